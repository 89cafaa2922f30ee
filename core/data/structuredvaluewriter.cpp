// Writing StructuredValue trees as JSON, JSON Lines and XML property lists.
#include "core/data/structuredvalue.h"

#include "core/base/cnumericlocale.h"
#include "core/data/iso8601utcformat.h"
#include "core/data/jsonwriter.h"
#include "core/data/plistfullvalues_p.h"
#include "core/data/plistpointer.h"
#include "core/files/fileerror.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace tolvane {

namespace {

// In seconds, counted on the Unix time scale; toPlistDate multiplies it by 1000 before subtracting
// it from a time in milliseconds.
constexpr qint64 plistEpoch = 978307200;

// Member positions in ascending key order; repeated keys keep their order.
std::vector<size_t> sortedOrder(const StructuredValue::Members &members)
{
    std::vector<std::pair<QByteArray, size_t>> keys;
    keys.reserve(members.size());
    // Each sort key is computed once here and stored with its position, so the comparisons below
    // do not build keys again.
    for (size_t i = 0; i < members.size(); ++i)
        keys.emplace_back(JsonWriter::sortKey(members[i].first), i);
    // Only the keys are compared, and the stable sort leaves equal ones in member order. If the
    // sort keys are b, a, b, the result is 1, 0, 2.
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const auto &key : keys)
        order.push_back(key.second);
    return order;
}

void encodeNumber(const StructuredNumber &number, JsonWriter &writer)
{
    // JSON has no literal for NaN or the infinities, so these go out as quoted text; a finite
    // number goes out bare.
    if (!number.isFinite())
        writer.string(number.text());
    else
        writer.number(number.jsonText());
}

QByteArray plistText(const QString &text, const char *what)
{
    // The callers pass the bytes to libplist as a C string, which would end at the first NUL and
    // silently lose the rest. The label opens the message, as in "a key holds a NUL character".
    if (text.contains(QChar(u'\0')))
        throw PropertyListWriteError(QStringLiteral("%1 holds a NUL character").arg(QLatin1String(what)));
    return text.toUtf8();
}

plist_t toPlist(const StructuredValue &value);

// Keys are written in ascending order, as the platform's writer does.
plist_t toPlistDict(const StructuredValue::Members &members)
{
    // The pointer owns the dictionary while it is being filled, because a nested toPlist may
    // throw. Only release() hands the finished node to the caller.
    PlistPointer dict(plist_new_dict());
    std::set<QString> seen;
    for (const size_t i : sortedOrder(members)) {
        const auto &[key, member] = members[i];
        // A dictionary keeps one value per key: refuse rather than drop one.
        if (!seen.insert(key).second)
            throw PropertyListWriteError(QStringLiteral("repeated key %1").arg(key));
        // Converted ahead of the call below: as an argument there, it could throw after toPlist
        // had already built a node that nothing owns yet.
        const QByteArray utf8 = plistText(key, "a key");
        // The dictionary takes ownership of the member's node, so that node must not be freed
        // separately.
        plist_dict_set_item(dict.get(), utf8.constData(), toPlist(member));
    }
    return dict.release();
}

// Property-list integers are 64-bit, signed or unsigned; longer integers are
// refused rather than rounded.
plist_t toPlistNumber(const StructuredNumber &number)
{
    switch (number.kind()) {
    case StructuredNumber::Kind::signedInteger:
        return plist_new_uint(static_cast<uint64_t>(number.toInt64()));
    case StructuredNumber::Kind::unsignedInteger:
        // Values up to 9223372036854775807 also fit a signed 64-bit integer and take the ordinary
        // constructor. From 9223372036854775808 on, newPlistUnsigned has to supply the node.
        if (number.toUInt64() <= quint64(std::numeric_limits<qint64>::max()))
            return plist_new_uint(number.toUInt64());
        // A null node leaves the switch and ends in the same exception as a decimal, so the caller
        // gets an error instead of a changed number.
        if (plist_t node = newPlistUnsigned(number.toUInt64()))
            return node;
        break;
    case StructuredNumber::Kind::floatingPoint:
        return plist_new_real(number.toDouble());
    case StructuredNumber::Kind::decimal:
        break;
    }
    throw PropertyListWriteError(QStringLiteral("integer %1 out of range").arg(number.text()));
}

plist_t toPlistDate(const QDateTime &time)
{
    // The subtraction is done in whole milliseconds and only the difference becomes a double,
    // which keeps the fraction of a second. A time of 978307201500 ms gives 1500 / 1000 = 1.5
    // seconds.
    const double seconds = double(time.toMSecsSinceEpoch() - plistEpoch * 1000) / 1000;
    if (plist_t node = newPlistDate(seconds))
        return node;
    throw PropertyListWriteError(QStringLiteral("date %1 out of range").arg(iso8601UTCFormat(time)));
}

// Builds the node for a value and, through toPlistDict and the array case, for everything below
// it. The caller owns the result and must put it in a container or a PlistPointer. A value that
// cannot be represented throws, at whatever depth it sits, so no partial tree is returned.
plist_t toPlist(const StructuredValue &value)
{
    switch (value.kind()) {
    case StructuredValue::Kind::object:
        return toPlistDict(value.members());
    case StructuredValue::Kind::array: {
        // Held by a PlistPointer for the same reason as in toPlistDict: an element that throws
        // must not leak the elements already appended.
        PlistPointer array(plist_new_array());
        for (const StructuredValue &element : value.elements())
            plist_array_append_item(array.get(), toPlist(element));
        return array.release();
    }
    case StructuredValue::Kind::string:
        return plist_new_string(plistText(value.stringValue(), "a string").constData());
    case StructuredValue::Kind::number:
        return toPlistNumber(value.numberValue());
    case StructuredValue::Kind::boolean:
        return plist_new_bool(value.boolValue() ? 1 : 0);
    case StructuredValue::Kind::date:
        return toPlistDate(value.dateValue());
    case StructuredValue::Kind::data:
        return plist_new_data(value.dataValue().constData(), uint64_t(value.dataValue().size()));
    // Property lists have no null, so it is refused; leaving the member out would change the data
    // unnoticed.
    case StructuredValue::Kind::null:
        break;
    }
    throw PropertyListWriteError(QStringLiteral("null"));
}

// The sign of every real zero, in the order the XML writer meets them.
void collectZeroSigns(const StructuredValue &value, std::vector<bool> &negative)
{
    switch (value.kind()) {
    case StructuredValue::Kind::object:
        // Must walk the members in the order toPlistDict inserts them, since withNegativeZeros
        // pairs signs with elements purely by position.
        for (const size_t i : sortedOrder(value.members()))
            collectZeroSigns(value.members()[i].second, negative);
        break;
    case StructuredValue::Kind::array:
        for (const StructuredValue &element : value.elements())
            collectZeroSigns(element, negative);
        break;
    case StructuredValue::Kind::number:
        // Comparing with 0 matches both 0.0 and -0.0, and signbit then tells them apart. Integer
        // zeros are left out because they are not written as real elements.
        if (value.numberValue().kind() == StructuredNumber::Kind::floatingPoint && value.numberValue().toDouble() == 0)
            negative.push_back(std::signbit(value.numberValue().toDouble()));
        break;
    default:
        break;
    }
}

// libplist writes -0.0 as 0.0; texts are escaped, so each unescaped zero
// element is one real zero of the tree, in tree order.
QByteArray withNegativeZeros(QByteArray xml, const StructuredValue &value)
{
    std::vector<bool> negative;
    collectZeroSigns(value, negative);
    // Without a negative zero there is nothing to patch, and the search through the text is
    // skipped.
    if (std::find(negative.begin(), negative.end(), true) == negative.end())
        return xml;
    const QByteArray zero = QByteArrayLiteral("<real>0.0</real>");
    std::vector<qsizetype> positions;
    for (qsizetype at = xml.indexOf(zero); at >= 0; at = xml.indexOf(zero, at + zero.size()))
        positions.push_back(at);
    // With different counts the n-th sign no longer belongs to the n-th element. The text is then
    // returned unchanged, so no minus is put on the wrong number.
    if (positions.size() != negative.size())
        return xml;
    // Runs from the last position to the first, because an insertion shifts everything after it.
    // With zeros at 10 and 40, inserting at 46 first leaves the position 10 valid.
    for (size_t i = positions.size(); i-- > 0;) {
        // The 6 skips the characters of "<real>", so the element becomes <real>-0.0</real>.
        if (negative[i])
            xml.insert(positions[i] + 6, '-');
    }
    return xml;
}

QString propertyListSource(const StructuredValue &value)
{
    const PlistPointer root(toPlist(value));
    char *xml = nullptr;
    uint32_t length = 0;
    // Declared before plist_to_xml and alive until the function returns. The search in
    // withNegativeZeros relies on reals being printed with a decimal point; "0,0" would not match.
    const CNumericLocale numbers;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml)
        throw FileError(FileErrorCode::fileWriteUnknown, QStringLiteral("property list"));
    // Copies the text, so libplist's buffer can be released at once with libplist's own function.
    QByteArray bytes(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return QString::fromUtf8(withNegativeZeros(std::move(bytes), value));
}

} // namespace

// Feeds the tree to the writer depth first, with object members in sortedOrder. Repeated keys are
// all passed on, whereas toPlistDict refuses them.
void StructuredValue::encode(JsonWriter &writer) const
{
    switch (kind()) {
    case Kind::object: {
        const Members &all = members();
        writer.beginObject();
        for (const size_t i : sortedOrder(all)) {
            writer.key(all[i].first);
            all[i].second.encode(writer);
        }
        writer.endObject();
        return;
    }
    case Kind::array:
        writer.beginArray();
        for (const StructuredValue &element : elements())
            element.encode(writer);
        writer.endArray();
        return;
    case Kind::string:
        writer.string(stringValue());
        return;
    case Kind::number:
        encodeNumber(numberValue(), writer);
        return;
    case Kind::boolean:
        writer.boolean(boolValue());
        return;
    case Kind::date:
        // JSON has no date or binary type, so dates become ISO 8601 strings and data becomes
        // Base64 strings. In the output nothing marks them off from ordinary strings.
        writer.string(iso8601UTCFormat(dateValue()));
        return;
    case Kind::data:
        writer.string(QString::fromLatin1(dataValue().toBase64()));
        return;
    case Kind::null:
        writer.null();
        return;
    }
}

QString StructuredValue::json(bool pretty) const
{
    JsonWriter writer(pretty);
    encode(writer);
    return QString::fromUtf8(writer.utf8());
}

QString StructuredValue::source(const QString &extension) const
{
    // The match is exact, including case and the absence of a dot. Anything other than "plist" and
    // "jsonl" falls through to pretty JSON with a final newline.
    if (extension == QLatin1String("plist"))
        return propertyListSource(*this);
    if (extension == QLatin1String("jsonl")) {
        // JSON Lines has one line per element, so only an array at the top can be written this
        // way. An empty array gives an empty text.
        if (kind() != Kind::array)
            throw FileError(FileErrorCode::fileWriteInapplicableStringEncoding);
        QByteArray text;
        for (const StructuredValue &element : elements()) {
            // A new compact writer for each element makes every line a JSON document of its own;
            // pretty output would spread an element over several lines.
            JsonWriter writer(false);
            element.encode(writer);
            text += writer.utf8();
            text += '\n';
        }
        return QString::fromUtf8(text);
    }
    return json(true) + u'\n';
}

} // namespace tolvane
