// Decoding JSON, JSON Lines and property lists into StructuredValue trees, and
// the quick first-records cut of large texts.
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"
#include "core/base/cnumericlocale.h"
#include "core/data/binarypropertylistcheck.h"
#include "core/data/jsonwriter.h"
#include "core/data/plistfullvalues_p.h"
#include "core/data/plistpointer.h"
#include "core/data/structuredtree_p.h"
#include "core/data/xmlpropertylistcheck.h"
#include "core/files/fileerror.h"
#include "core/text/utf8text.h"

// RapidJSON's stack adds to its null pointer before the first allocation,
// which clang's UBSan reports; the sum is never used.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
#include <plist/plist.h>

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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
        if (!take())
            throw PreviewLimitError();
    }

    // One unit, when one is left.
    bool take()
    {
        if (m_left <= 0)
            return false;
        --m_left;
        return true;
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

// The reader recurses, but never deeper than the nesting refusal lets it.
constexpr unsigned jsonFlags = rapidjson::kParseNumbersAsStringsFlag;

[[noreturn]] void invalidJson(const QString &message)
{
    throw FileError(FileErrorCode::propertyListReadCorrupt, message);
}

bool asciiOnly(QByteArrayView bytes)
{
    unsigned char seen = 0;
    for (const char c : bytes)
        seen |= static_cast<unsigned char>(c);
    return !(seen & 0x80);
}

bool isIntegerText(QByteArrayView raw)
{
    const qsizetype start = !raw.isEmpty() && raw.front() == '-' ? 1 : 0;
    return raw.size() > start && std::all_of(raw.begin() + start, raw.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Looks up keys by their bytes.
struct KeyHash
{
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

} // namespace

// Builds one compact tree from the JSON reader's events: a node per value,
// children linked once their container closes, object members sorted by key
// (repeated keys kept in source order), strings kept as UTF-8. Keys that
// repeat across objects share one node. Used for one JSON text or for every
// line of a JSON Lines text.
class StructuredTreeBuilder
{
    static constexpr size_t recentKeys = 251;
    static constexpr quint32 noNode = std::numeric_limits<quint32>::max();

    static std::array<quint32, recentKeys> filledWith(quint32 value)
    {
        std::array<quint32, recentKeys> entries;
        entries.fill(value);
        return entries;
    }

public:
    using Ch = char;
    using Node = StructuredTree::Node;
    using Kind = StructuredValue::Kind;

    StructuredTreeBuilder(Budget &budget, const std::stop_token &token) : m_budget(budget), m_token(token) { }

    // Reads one JSON text (a fragment is fine) and returns its root node.
    // Throws FileError for the reader's errors, then PreviewLimitError when
    // the values do not fit the budget, or CancellationError.
    // expectedTotal is the size of the whole text and readBefore what earlier
    // calls read of it, so that the tree's growth is projected over the whole.
    quint32 read(QByteArrayView utf8, qsizetype expectedTotal, qsizetype readBefore = 0)
    {
        // The reader skips a byte-order mark, as common JSON readers do.
        if (utf8.startsWith("\xEF\xBB\xBF"))
            utf8 = utf8.sliced(3);
        if (!utf8.isValidUtf8())
            invalidJson(QStringLiteral("invalid UTF-8 byte sequence"));
        rapidjson::MemoryStream stream(utf8.data() ? utf8.data() : "", size_t(utf8.size()));
        m_stream = &stream;
        m_expectedTotal = expectedTotal;
        m_readBefore = readBefore;
        m_error.clear();
        m_stack.clear();
        m_scratch.clear();
        rapidjson::Reader reader;
        const rapidjson::ParseResult result = reader.Parse<jsonFlags>(stream, *this);
        m_stream = nullptr;
        if (m_cancelled)
            throw CancellationError();
        if (result.IsError()) {
            if (m_error.isEmpty())
                m_error
                    = QStringLiteral("%1 (at byte %2)").arg(QString::fromUtf8(rapidjson::GetParseError_En(result.Code())), QString::number(result.Offset()));
            invalidJson(m_error);
        }
        // The reader takes a NUL byte for the end of the text.
        if (qsizetype(stream.Tell()) != utf8.size())
            invalidJson(QStringLiteral("unexpected NUL byte (at byte %1)").arg(stream.Tell()));
        if (m_overBudget)
            throw PreviewLimitError();
        return m_root;
    }

    // The array of the given record roots, as the tree's root.
    quint32 addArray(const std::vector<quint32> &records)
    {
        const quint32 node = addNode({ quint8(Kind::array), StructuredTree::linked, quint32(records.size()), quint64(m_tree->links.size()) });
        m_tree->links.insert(m_tree->links.end(), records.begin(), records.end());
        return node;
    }

    StructuredValue take(quint32 root)
    {
        m_keys.clear();
        m_recentKeys = filledWith(noNode);
        m_knownOrders = {};
        return StructuredValue(std::move(m_tree), root);
    }

    // The reader's events.
    bool Null() { return add({ quint8(Kind::null), 0, 0, 0 }); }
    bool Bool(bool value) { return add({ quint8(Kind::boolean), 0, 0, value ? 1u : 0u }); }
    bool Int(int value) { return Int64(value); }
    bool Uint(unsigned value) { return Uint64(value); }
    bool Int64(int64_t value) { return add({ quint8(Kind::number), quint8(StructuredNumber::Kind::signedInteger), 0, quint64(value) }); }
    bool Uint64(uint64_t value) { return add({ quint8(Kind::number), quint8(StructuredNumber::Kind::unsignedInteger), 0, value }); }
    bool Double(double value) { return add(doubleNode(value)); }
    bool RawNumber(const char *text, rapidjson::SizeType length, bool) { return number(QByteArrayView(text, length)); }
    bool String(const char *text, rapidjson::SizeType length, bool)
    {
        const QByteArrayView bytes(text, length);
        if (hasLoneSurrogate(bytes))
            return fail(QStringLiteral("a \\u escape holds a lone surrogate (at byte %1)").arg(m_stream->Tell()));
        if (!countValue())
            return true;
        return place(addNode(textNode(Kind::string, 0, bytes)));
    }
    bool Key(const char *text, rapidjson::SizeType length, bool)
    {
        const QByteArrayView bytes(text, length);
        if (!m_overBudget && knownKey(bytes))
            return true;
        if (hasLoneSurrogate(bytes))
            return fail(QStringLiteral("a \\u escape holds a lone surrogate (at byte %1)").arg(m_stream->Tell()));
        if (!m_overBudget)
            m_scratch.push_back(keyNode(bytes));
        return true;
    }
    bool StartObject() { return open(true); }
    bool EndObject(rapidjson::SizeType) { return close(true); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) { return close(false); }

private:
    struct Frame
    {
        quint32 node = 0;
        size_t start = 0;
    };

    struct Pair
    {
        quint32 key = 0;
        quint32 value = 0;
    };

    static bool hasLoneSurrogate(QByteArrayView bytes)
    {
        // The reader writes a \u escape of a lone low surrogate as UTF-8 of
        // its own; valid input holds no such bytes, so only escapes make them.
        bool lead = false;
        for (const char c : bytes)
            lead |= c == '\xED';
        if (!lead)
            return false;
        for (qsizetype at = bytes.indexOf('\xED'); at >= 0 && at + 1 < bytes.size(); at = bytes.indexOf('\xED', at + 1)) {
            if (static_cast<unsigned char>(bytes[at + 1]) >= 0xA0)
                return true;
        }
        return false;
    }

    bool fail(QString message)
    {
        m_error = std::move(message);
        return false;
    }

    static Node doubleNode(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return { quint8(Kind::number), quint8(StructuredNumber::Kind::floatingPoint), 0, bits };
    }

    // A number from its exact text: a 64-bit integer when it fits, its digits
    // when an integer does not (or is -0), else a double kept with its text
    // (refused when out of range).
    bool number(QByteArrayView text)
    {
        const char *begin = text.data();
        const char *end = begin + text.size();
        if (isIntegerText(text)) {
            // No integer type holds -0: it keeps its digits, as one too wide does.
            if (text.front() == '-') {
                int64_t value = 0;
                if (text != QByteArrayView("-0") && std::from_chars(begin, end, value).ec == std::errc())
                    return Int64(value);
            } else {
                uint64_t value = 0;
                if (std::from_chars(begin, end, value).ec == std::errc())
                    return Uint64(value);
            }
            if (!countValue())
                return true;
            return place(addNode(textNode(Kind::number, quint8(StructuredNumber::Kind::decimal), text)));
        }
        if (!StructuredNumber::valueOfLiteral(text))
            return fail(QStringLiteral("number overflow: %1 (at byte %2)").arg(QString::fromUtf8(text), QString::number(m_stream->Tell())));
        if (!countValue())
            return true;
        return place(addNode(textNode(Kind::number, quint8(StructuredNumber::Kind::floatingPoint), text)));
    }

    // Counts a value against the budget; false when it no longer fits, after
    // which nothing more is stored but the text is still checked to its end.
    bool countValue()
    {
        if (m_overBudget)
            return false;
        if (!m_budget.take()) {
            m_overBudget = true;
            m_tree = std::make_shared<StructuredTree>();
            m_stack.clear();
            m_scratch.clear();
            m_keys.clear();
            m_recentKeys = filledWith(noNode);
            m_knownOrders = {};
            return false;
        }
        return true;
    }

    bool add(const Node &node)
    {
        if (!countValue())
            return true;
        return place(addNode(node));
    }

    quint32 addNode(const Node &node)
    {
        if (m_tree->nodes.size() >= std::numeric_limits<quint32>::max())
            invalidJson(QStringLiteral("too many values"));
        if (m_tree->nodes.size() == reserveAfterNodes)
            reserveForRest();
        m_tree->nodes.push_back(node);
        return quint32(m_tree->nodes.size() - 1);
    }

    Node textNode(Kind kind, quint8 form, QByteArrayView bytes)
    {
        const quint64 offset = quint64(m_tree->text.size());
        m_tree->text.append(bytes.data(), size_t(bytes.size()));
        return { quint8(kind), form, quint32(bytes.size()), offset };
    }

    // A key seen lately, found without hashing it: pushes its node.
    bool knownKey(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return false;
        const quint32 node = m_recentKeys[recentSlot(bytes)];
        if (node == noNode || keyBytes(node) != bytes)
            return false;
        m_scratch.push_back(node);
        return true;
    }

    static size_t recentSlot(QByteArrayView bytes)
    {
        const auto first = static_cast<unsigned char>(bytes.front());
        const auto last = static_cast<unsigned char>(bytes.back());
        return (size_t(bytes.size()) * 31 + first * 7 + last) % recentKeys;
    }

    quint32 keyNode(QByteArrayView bytes)
    {
        const quint32 node = sharedKeyNode(bytes);
        if (!bytes.isEmpty())
            m_recentKeys[recentSlot(bytes)] = node;
        return node;
    }

    quint32 sharedKeyNode(QByteArrayView bytes)
    {
        const std::string_view key(bytes.data(), size_t(bytes.size()));
        const bool shared = bytes.size() <= maximumSharedKey;
        if (shared) {
            if (const auto found = m_keys.find(key); found != m_keys.end())
                return found->second;
        }
        const quint32 node = addNode(textNode(Kind::string, StructuredTree::inText, bytes));
        if (shared && m_keys.size() < maximumSharedKeys)
            m_keys.emplace(std::string(key), node);
        return node;
    }

    // Sizes the tree for the whole text from what its first part took, so
    // its lists need not grow (and be copied) while a large text is read.
    void reserveForRest()
    {
        const qsizetype read = m_readBefore + (m_stream ? qsizetype(m_stream->Tell()) : 0);
        if (read <= 0 || m_expectedTotal < read * 4)
            return;
        const double scale = double(m_expectedTotal) / double(read) * 1.1;
        m_tree->nodes.reserve(size_t(double(m_tree->nodes.size()) * scale));
        m_tree->links.reserve(size_t(double(m_tree->links.size() + m_scratch.size()) * scale));
        m_tree->text.reserve(size_t(double(m_tree->text.size()) * scale));
    }

    bool place(quint32 node)
    {
        if (m_stack.empty())
            m_root = node;
        else
            m_scratch.push_back(node);
        return true;
    }

    bool open(bool isObject)
    {
        if (m_token.stop_requested()) {
            m_cancelled = true;
            return false;
        }
        if (m_depth >= maximumDepth)
            return fail(QStringLiteral("too many nested arrays or objects (more than %1)").arg(maximumDepth));
        ++m_depth;
        if (!countValue())
            return true;
        const quint32 node = addNode({ quint8(isObject ? Kind::object : Kind::array), StructuredTree::linked, 0, 0 });
        m_stack.push_back({ node, m_scratch.size() });
        return true;
    }

    bool close(bool isObject)
    {
        --m_depth;
        if (m_overBudget)
            return true;
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        const size_t children = m_scratch.size() - frame.start;
        if (isObject)
            sortMembers(frame.start, children / 2);
        Node &node = m_tree->nodes[frame.node];
        node.count = quint32(isObject ? children / 2 : children);
        node.payload = m_tree->links.size();
        m_tree->links.insert(m_tree->links.end(), m_scratch.begin() + qsizetype(frame.start), m_scratch.end());
        m_scratch.resize(frame.start);
        return place(frame.node);
    }

    QByteArrayView keyBytes(quint32 node) const { return m_tree->textOf(m_tree->nodes[node]); }

    // Sorts the (key, value) pairs on the scratch list from start on by key:
    // byte order for ASCII keys, the writer's order (normalised scalar
    // values) otherwise. Stable, so repeated keys keep their source order.
    void sortMembers(size_t start, size_t count)
    {
        Pair *pairs = reinterpret_cast<Pair *>(m_scratch.data() + start);
        static_assert(sizeof(Pair) == 2 * sizeof(quint32));
        if (count < 2)
            return;
        // Records of one file mostly repeat the same keys in the same order,
        // and the same key nodes sort the same way.
        KnownOrder &known = m_knownOrders[(count * 7 + pairs[0].key) % m_knownOrders.size()];
        const bool sameKeys = known.keys.size() == count
            && std::equal(known.keys.begin(), known.keys.end(), pairs, [](quint32 key, const Pair &pair) { return key == pair.key; });
        if (!sameKeys) {
            known.keys.resize(count);
            for (size_t i = 0; i < count; ++i)
                known.keys[i] = pairs[i].key;
            known.order = sortedOrder(pairs, count);
        }
        if (known.order.empty())
            return;
        m_sorted.resize(count);
        for (size_t i = 0; i < count; ++i)
            m_sorted[i] = pairs[known.order[i]];
        std::copy(m_sorted.begin(), m_sorted.end(), pairs);
    }

    // Source positions in sorted order; empty when already sorted.
    std::vector<quint32> sortedOrder(const Pair *pairs, size_t count) const
    {
        std::vector<quint32> order(count);
        for (size_t i = 0; i < count; ++i)
            order[i] = quint32(i);
        bool ascii = true;
        for (size_t i = 0; i < count && ascii; ++i)
            ascii = asciiOnly(keyBytes(pairs[i].key));
        if (ascii) {
            const auto byBytes = [&](quint32 a, quint32 b) { return keyBytes(pairs[a].key) < keyBytes(pairs[b].key); };
            if (std::is_sorted(order.begin(), order.end(), byBytes))
                return {};
            std::stable_sort(order.begin(), order.end(), byBytes);
            return order;
        }
        std::vector<QByteArray> keys;
        keys.reserve(count);
        for (size_t i = 0; i < count; ++i)
            keys.push_back(JsonWriter::sortKey(utf8Text(keyBytes(pairs[i].key))));
        std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return keys[a] < keys[b]; });
        return order;
    }

    static constexpr size_t reserveAfterNodes = 1 << 15;
    static constexpr qsizetype maximumSharedKey = 64;
    static constexpr size_t maximumSharedKeys = 1 << 16;

    Budget &m_budget;
    const std::stop_token &m_token;
    std::shared_ptr<StructuredTree> m_tree = std::make_shared<StructuredTree>();
    rapidjson::MemoryStream *m_stream = nullptr;
    qsizetype m_expectedTotal = 0;
    qsizetype m_readBefore = 0;
    std::vector<Frame> m_stack;
    // Children of the open containers, innermost last; a key node and a value
    // node per object member.
    std::vector<quint32> m_scratch;
    std::unordered_map<std::string, quint32, KeyHash, std::equal_to<>> m_keys;
    std::array<quint32, recentKeys> m_recentKeys = filledWith(noNode);
    // Key nodes of objects sorted lately and the source positions of their
    // members in sorted order (empty: already in order).
    struct KnownOrder
    {
        std::vector<quint32> keys;
        std::vector<quint32> order;
    };
    std::array<KnownOrder, 16> m_knownOrders;
    std::vector<Pair> m_sorted;
    size_t m_depth = 0;
    quint32 m_root = 0;
    bool m_overBudget = false;
    bool m_cancelled = false;
    QString m_error;
};

namespace {

StructuredValue decodeJson(QByteArrayView utf8, Budget &budget, const std::stop_token &token)
{
    StructuredTreeBuilder builder(budget, token);
    return builder.take(builder.read(utf8, utf8.size()));
}

bool isBlankLine(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

StructuredValue decodeJsonLines(QByteArrayView utf8, Budget &budget, const std::stop_token &token)
{
    StructuredTreeBuilder builder(budget, token);
    std::vector<quint32> records;
    qsizetype start = 0;
    qint64 number = 0;
    while (start < utf8.size()) {
        ++number;
        throwIfCancelled(token);
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        const QByteArrayView line = utf8.sliced(start, end - start);
        const qsizetype lineStart = start;
        start = end + 1;
        if (isBlankLine(line))
            continue;
        try {
            records.push_back(builder.read(line, utf8.size(), lineStart));
        } catch (const FileError &error) {
            throw StructuredValue::LineError(number, error.description());
        }
    }
    return builder.take(builder.addArray(records));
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
        entries.emplace_back(utf8Text(key), item);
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
        return StructuredValue::string(utf8Text(QByteArrayView(text, qsizetype(length))));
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
