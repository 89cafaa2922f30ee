// Decoding JSON, JSON Lines and property lists into StructuredValue trees, and
// the quick first-records cut of large texts.
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"
#include "core/base/cnumericlocale.h"
#include "core/data/binarypropertylistcheck.h"
#include "core/data/jsonwriter.h"
#include "core/data/plistfullvalues_p.h"
#include "core/data/plistpointer.h"
#include "core/data/xmlpropertylistcheck.h"
#include "core/files/fileerror.h"

#include <nlohmann/json.hpp>
#include <plist/plist.h>

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace tolvane {

namespace {

constexpr qint64 quickLookBudget = 20000;
// Deeper nesting is refused: every later walk of the tree recurses.
constexpr size_t maximumDepth = 512;
constexpr qsizetype firstRecordsThreshold = 512 * 1024;
constexpr qsizetype firstRecordsScan = 128 * 1024;
constexpr int firstRecordsCount = 64;
// Seconds from 1970 to the property-list epoch, 2001-01-01.
constexpr qint64 plistEpoch = 978307200;
// About 300,000 years either side, well inside what QDateTime holds.
constexpr double maximumDateSeconds = 1e13;

// Values left for one decode; shared by every record of a JSON Lines text.
class Budget
{
public:
    explicit Budget(PreviewScope scope) : m_left(scope == PreviewScope::quickLook ? quickLookBudget : std::numeric_limits<qint64>::max()) { }

    void consume()
    {
        if (m_left <= 0)
            throw PreviewLimitError();
        --m_left;
    }

    // A container of count members, after consuming its own unit.
    void reserve(qint64 count) const
    {
        if (count > m_left)
            throw PreviewLimitError();
    }

private:
    qint64 m_left;
};


template<typename T> bool allAscii(const std::vector<std::pair<QString, T>> &entries)
{
    for (const auto &entry : entries) {
        for (const QChar c : entry.first) {
            if (c.unicode() >= 0x80)
                return false;
        }
    }
    return true;
}

// Sorts (key, value) pairs by key, keeping repeated keys in their source order.
template<typename T> void sortByKey(std::vector<std::pair<QString, T>> &entries)
{
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (allAscii(entries)) {
        if (std::is_sorted(entries.begin(), entries.end(), byKey))
            return;
        if (entries.size() > 16) {
            std::stable_sort(entries.begin(), entries.end(), byKey);
            return;
        }
        // Small objects: a stable insertion sort needs no buffer.
        for (size_t i = 1; i < entries.size(); ++i) {
            for (size_t j = i; j > 0 && byKey(entries[j], entries[j - 1]); --j)
                std::swap(entries[j], entries[j - 1]);
        }
        return;
    }
    std::vector<std::pair<QByteArray, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(JsonWriter::sortKey(entries[i].first), i);
    std::stable_sort(keys.begin(), keys.end(), byKey);
    std::vector<std::pair<QString, T>> sorted;
    sorted.reserve(entries.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(entries[key.second]));
    entries = std::move(sorted);
}

bool isIntegerText(const std::string &raw)
{
    const size_t start = !raw.empty() && raw.front() == '-' ? 1 : 0;
    return raw.size() > start && std::all_of(raw.begin() + qsizetype(start), raw.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QString readerMessage(const std::string &what)
{
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    const size_t close = what.rfind("] ", 64);
    return QString::fromUtf8(what.substr(what.front() == '[' && close != std::string::npos ? close + 2 : 0));
}

// Builds the tree from the JSON reader's events. Repeated keys are kept.
class JsonTreeBuilder
{
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    JsonTreeBuilder(Budget &budget, const std::stop_token &token) : m_budget(budget), m_token(token) { }

    bool null() { return add(StructuredValue::null()); }
    bool boolean(bool value) { return add(StructuredValue::boolean(value)); }
    bool number_integer(number_integer_t value) { return add(StructuredValue::number(StructuredNumber::fromInt64(value))); }
    bool number_unsigned(number_unsigned_t value) { return add(StructuredValue::number(StructuredNumber::fromUInt64(value))); }
    bool number_float(number_float_t value, const string_t &raw)
    {
        // An integer too long for 64 bits reaches here as a double; keep its digits.
        if (isIntegerText(raw))
            return add(StructuredValue::number(StructuredNumber::fromDecimal(QByteArray::fromStdString(raw))));
        return add(StructuredValue::number(StructuredNumber::fromDouble(value)));
    }
    bool string(string_t &value) { return add(StructuredValue::string(QString::fromUtf8(value.data(), qsizetype(value.size())))); }
    bool binary(binary_t &) { return false; }

    bool start_object(std::size_t) { return open(true); }
    bool key(string_t &value)
    {
        m_stack.back().key = QString::fromUtf8(value.data(), qsizetype(value.size()));
        return true;
    }
    bool end_object()
    {
        const auto start = m_members.begin() + qsizetype(m_stack.back().start);
        StructuredValue::Members members(std::make_move_iterator(start), std::make_move_iterator(m_members.end()));
        m_members.erase(start, m_members.end());
        m_stack.pop_back();
        sortByKey(members);
        return place(StructuredValue::object(std::move(members)));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array()
    {
        const auto start = m_elements.begin() + qsizetype(m_stack.back().start);
        StructuredValue::Elements elements(std::make_move_iterator(start), std::make_move_iterator(m_elements.end()));
        m_elements.erase(start, m_elements.end());
        m_stack.pop_back();
        return place(StructuredValue::array(std::move(elements)));
    }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &error)
    {
        m_error = readerMessage(error.what());
        return false;
    }

    const QString &error() const { return m_error; }
    StructuredValue takeRoot() { return std::move(m_root); }

private:
    // An open container; its finished members or elements sit on the shared
    // scratch stacks from start on, so each container is allocated once, at its size.
    struct Frame
    {
        bool isObject = false;
        size_t start = 0;
        QString key;
    };

    bool open(bool isObject)
    {
        m_budget.consume();
        throwIfCancelled(m_token);
        if (m_stack.size() >= maximumDepth) {
            m_error = QStringLiteral("too many nested arrays or objects (more than %1)").arg(maximumDepth);
            return false;
        }
        m_stack.push_back({ isObject, isObject ? m_members.size() : m_elements.size(), {} });
        return true;
    }

    bool add(StructuredValue value)
    {
        m_budget.consume();
        return place(std::move(value));
    }

    bool place(StructuredValue value)
    {
        if (m_stack.empty()) {
            m_root = std::move(value);
            return true;
        }
        Frame &frame = m_stack.back();
        if (frame.isObject)
            m_members.emplace_back(std::move(frame.key), std::move(value));
        else
            m_elements.push_back(std::move(value));
        return true;
    }

    Budget &m_budget;
    const std::stop_token &m_token;
    std::vector<Frame> m_stack;
    StructuredValue::Members m_members;
    StructuredValue::Elements m_elements;
    StructuredValue m_root;
    QString m_error;
};

StructuredValue decodeJson(QByteArrayView utf8, Budget &budget, const std::stop_token &token)
{
    JsonTreeBuilder builder(budget, token);
    const char *begin = utf8.data() ? utf8.data() : "";
    if (!nlohmann::json::sax_parse(begin, begin + utf8.size(), &builder, nlohmann::json::input_format_t::json, true, false)) {
        QString message = builder.error();
        if (message.isEmpty())
            message = QStringLiteral("invalid JSON");
        throw FileError(FileErrorCode::propertyListReadCorrupt, message);
    }
    return builder.takeRoot();
}

bool isBlankLine(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

StructuredValue decodeJsonLines(QByteArrayView utf8, Budget &budget, const std::stop_token &token)
{
    StructuredValue::Elements records;
    qsizetype start = 0;
    qint64 number = 0;
    while (start < utf8.size()) {
        ++number;
        throwIfCancelled(token);
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        const QByteArrayView line = utf8.sliced(start, end - start);
        start = end + 1;
        if (isBlankLine(line))
            continue;
        try {
            records.push_back(decodeJson(line, budget, token));
        } catch (const FileError &error) {
            throw StructuredValue::LineError(number, error.description());
        }
    }
    return StructuredValue::array(std::move(records));
}

[[noreturn]] void corruptPropertyList(const char *detail)
{
    throw FileError(FileErrorCode::propertyListReadCorrupt, QString::fromLatin1(detail));
}

StructuredValue convertPlist(plist_t node, Budget &budget, const std::stop_token &token, size_t depth);

StructuredValue convertPlistDict(plist_t node, Budget &budget, const std::stop_token &token, size_t depth)
{
    budget.reserve(plist_dict_get_size(node));
    std::vector<std::pair<QString, plist_t>> entries;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char *key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        entries.emplace_back(QString::fromUtf8(key), item);
        std::free(key);
    }
    std::free(iter);
    sortByKey(entries);
    StructuredValue::Members converted;
    converted.reserve(entries.size());
    for (auto &entry : entries)
        converted.emplace_back(std::move(entry.first), convertPlist(entry.second, budget, token, depth + 1));
    return StructuredValue::object(std::move(converted));
}

StructuredValue convertPlist(plist_t node, Budget &budget, const std::stop_token &token, size_t depth)
{
    budget.consume();
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
    case PLIST_ARRAY:
        throwIfCancelled(token);
        if (depth >= maximumDepth)
            corruptPropertyList("too many nested arrays or dictionaries");
        if (plist_get_node_type(node) == PLIST_DICT)
            return convertPlistDict(node, budget, token, depth);
        {
            const uint32_t size = plist_array_get_size(node);
            budget.reserve(size);
            StructuredValue::Elements elements;
            elements.reserve(size);
            for (uint32_t i = 0; i < size; ++i)
                elements.push_back(convertPlist(plist_array_get_item(node, i), budget, token, depth + 1));
            return StructuredValue::array(std::move(elements));
        }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return StructuredValue::boolean(value != 0);
    }
    case PLIST_UINT: {
        // The library keeps integers as 64-bit patterns: signed, unless the
        // file holds a wide unsigned integer.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        if (value > quint64(std::numeric_limits<qint64>::max()) && plistIntegerIsLargeUnsigned(node))
            return StructuredValue::number(StructuredNumber::fromUInt64(value));
        return StructuredValue::number(StructuredNumber::fromInt64(static_cast<qint64>(value)));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return StructuredValue::number(StructuredNumber::fromDouble(value));
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return StructuredValue::string(QString::fromUtf8(text, qsizetype(length)));
    }
    case PLIST_DATE: {
        const std::optional<double> seconds = plistDateSeconds(node);
        if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > maximumDateSeconds)
            corruptPropertyList("date out of range");
        const qint64 msecs = plistEpoch * 1000 + std::llround(*seconds * 1000);
        return StructuredValue::date(QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc()));
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *bytes = plist_get_data_ptr(node, &length);
        return StructuredValue::data(QByteArray(bytes, qsizetype(length)));
    }
    default:
        corruptPropertyList("unsupported property-list value");
    }
}

// libplist expands shared references and recurses while it parses, before
// the budget and the depth limit can act: refuse from the object table first.
void checkBinaryShape(QByteArrayView bytes, const Budget &budget)
{
    const std::optional<BinaryPropertyListShape> shape = measureBinaryPropertyList(bytes);
    if (!shape)
        corruptPropertyList("not a property list");
    if (shape->hasNulKey)
        corruptPropertyList("a dictionary key holds a NUL character");
    if (shape->containerDepth >= qint64(maximumDepth))
        corruptPropertyList("too many nested arrays or dictionaries");
    if (shape->exceedsExpansionCeiling(bytes.size()))
        throw PreviewLimitError();
    budget.reserve(qint64(std::min<quint64>(shape->values, std::numeric_limits<qint64>::max())));
}

StructuredValue decodePropertyList(QByteArrayView bytes, Budget &budget, const std::stop_token &token)
{
    if (bytes.size() > qsizetype(std::numeric_limits<uint32_t>::max()))
        corruptPropertyList("property list too large");
    if (bytes.startsWith("bplist00"))
        checkBinaryShape(bytes, budget);
    else if (xmlPropertyListNestsDeeperThan(bytes, int(maximumDepth) - 1))
        corruptPropertyList("too many nested arrays or dictionaries");
    plist_t raw = nullptr;
    const CNumericLocale numbers;
    plist_from_memory(bytes.data(), uint32_t(bytes.size()), &raw);
    const PlistPointer root(raw);
    if (!root)
        corruptPropertyList("not a property list");
    return convertPlist(root.get(), budget, token, 0);
}

// Where the 64th record boundary lies in the first 128 KiB, and the closers
// open there (innermost first).
std::optional<std::pair<qsizetype, QByteArray>> recordCut(QByteArrayView utf8, bool lines)
{
    const qsizetype scan = std::min(utf8.size(), firstRecordsScan);
    QByteArray stack;
    bool inString = false;
    int boundaries = 0;
    for (qsizetype i = 0; i < scan; ++i) {
        const char byte = utf8[i];
        if (inString) {
            if (byte == '\\')
                ++i;
            else if (byte == '"')
                inString = false;
            continue;
        }
        bool boundary = false;
        switch (byte) {
        case '"':
            inString = true;
            break;
        case '[':
            stack.append(']');
            break;
        case '{':
            stack.append('}');
            break;
        case ']':
        case '}':
            if (!stack.isEmpty())
                stack.chop(1);
            break;
        case '\n':
            boundary = lines;
            break;
        case ',':
            boundary = !lines && !stack.isEmpty() && (stack.size() == 1 || stack.back() == ']');
            break;
        default:
            break;
        }
        if (boundary && ++boundaries == firstRecordsCount) {
            std::reverse(stack.begin(), stack.end());
            return std::make_pair(i, stack);
        }
    }
    return std::nullopt;
}

} // namespace

StructuredValue StructuredValue::decode(QByteArrayView utf8, const QString &extension, PreviewScope scope, std::stop_token token)
{
    Budget budget(scope);
    if (extension == QLatin1String("jsonl"))
        return decodeJsonLines(utf8, budget, token);
    if (extension == QLatin1String("plist"))
        return decodePropertyList(utf8, budget, token);
    return decodeJson(utf8, budget, token);
}

StructuredValue StructuredValue::decode(const QString &text, const QString &extension, PreviewScope scope, std::stop_token token)
{
    const QByteArray utf8 = text.toUtf8();
    return decode(QByteArrayView(utf8), extension, scope, std::move(token));
}

std::optional<StructuredValue> StructuredValue::firstRecords(QByteArrayView utf8, const QString &extension, PreviewScope scope, std::stop_token token)
{
    if (utf8.size() <= firstRecordsThreshold || extension == QLatin1String("plist"))
        return std::nullopt;
    const auto cut = recordCut(utf8, extension == QLatin1String("jsonl"));
    if (!cut)
        return std::nullopt;
    QByteArray text = utf8.first(cut->first).toByteArray();
    text += cut->second;
    return decode(QByteArrayView(text), extension, scope, std::move(token));
}

} // namespace tolvane
