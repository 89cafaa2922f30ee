// Searching a StructuredValue tree by key, index and scalar text.
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"
#include "core/data/iso8601utcformat.h"
#include "core/data/structuredtree_p.h"
#include "core/text/utf8text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tolvane {

namespace {

// Walks the tree depth first and records a match for a node before visiting its children, so
// results run parent first and then in member or element order. m_path holds the path of the
// current node's parent, and each visit adds its own step only while it walks its children. The
// token is held by reference and must outlive the search.
class Search
{
public:
    Search(const QString &query, const std::stop_token &token) : m_needle(query.toLower()), m_token(token) { }

    // component is the node's own text; written says whether it is already in path form.
    void visit(const StructuredValue &node, const QString &component, bool written)
    {
        throwIfCancelled(m_token);
        const QString step = written ? component : StructuredValue::component(component);
        // The query is tested against the raw key or "[n]", not against the form the key takes in
        // a path. An empty query matches every node.
        if (matches(node, component))
            m_matches.push_back({ m_path + step, node });
        const std::optional<qsizetype> count = node.count();
        if (!count || *count == 0)
            return;
        const qsizetype length = m_path.size();
        m_path += step;
        if (node.kind() == StructuredValue::Kind::object) {
            for (const auto &[key, member] : node.members())
                visit(member, key, false);
        } else {
            const StructuredValue::ElementView elements = node.elements();
            for (size_t i = 0; i < elements.size(); ++i)
                visit(elements[i], u'[' + QString::number(i) + u']', true);
        }
        // Siblings build on the same parent path, so the step has to come off again before
        // returning.
        m_path.truncate(length);
    }

    // Moves the list out, so it is meant to be called once, after the walk.
    std::vector<StructuredValue::Match> take() { return std::move(m_matches); }

private:
    bool matches(const StructuredValue &node, const QString &component) const
    {
        if (component.toLower().contains(m_needle))
            return true;
        const std::optional<QString> scalar = node.scalar();
        return scalar && scalar->toLower().contains(m_needle);
    }

    QString m_needle;
    const std::stop_token &m_token;
    QString m_path;
    std::vector<StructuredValue::Match> m_matches;
};

char asciiLower(char c)
{
    // Folds A to Z alone and independently of the locale; bytes from 0x80 up pass through
    // unchanged.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// needle is lower-case ASCII; bytes of multi-byte sequences never equal it.
bool asciiContains(QByteArrayView text, QByteArrayView needle)
{
    if (needle.isEmpty())
        return true;
    if (text.size() < needle.size())
        return false;
    const char first = needle.front();
    // Last start at which the needle still fits: 5 bytes of text and a needle of 2 give starts 0
    // to 3.
    const qsizetype last = text.size() - needle.size();
    for (qsizetype i = 0; i <= last; ++i) {
        if (asciiLower(text[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < needle.size() && asciiLower(text[i + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

bool isAscii(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (uchar(c) & 0x80) == 0; });
}

} // namespace

// Classifies the query once so that each later test can skip work that cannot succeed. An empty
// query passes all three checks and is held by every text.
StructuredValue::TextProbe::TextProbe(const QString &query) : m_query(query)
{
    m_ascii = std::all_of(query.begin(), query.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (m_ascii) {
        m_lowerAscii = query.toLatin1();
        for (char &c : m_lowerAscii)
            c = asciiLower(c);
    }
    // An element's step is "[n]": only a query of brackets and digits can hold it.
    m_indexSteps = std::all_of(query.begin(), query.end(), [](QChar c) { return c.isDigit() || c == u'[' || c == u']'; });
    // Number texts hold digits, signs, points, exponents and the letters of
    // "Infinity" and "NaN"; a query with anything else skips formatting them.
    m_numbers = std::all_of(query.begin(), query.end(), [](QChar c) { return c.isDigit() || QStringView(u".+-eEiInNfFtTyYaA").contains(c); });
}

// Tests the value's own text alone; an object or array gives false.
bool StructuredValue::TextProbe::scalarHolds(const StructuredValue &value) const
{
    return nodeHolds(value.m_tree.get(), value.m_node);
}

// Covers the child's key or "[n]" step, its own scalar text and everything beneath it. The index
// must be below the container's count, which is not checked here.
bool StructuredValue::TextProbe::childHolds(const StructuredValue &container, size_t index) const
{
    Q_ASSERT(container.kind() == Kind::object || container.kind() == Kind::array);
    return childHolds(*container.m_tree, container.m_node, index);
}

// Leaves out the value's own text, so a scalar gives false.
bool StructuredValue::TextProbe::holdsBelow(const StructuredValue &value) const
{
    return belowHolds(value.m_tree.get(), value.m_node);
}

bool StructuredValue::TextProbe::textHolds(QByteArrayView utf8) const
{
    // An ASCII query is held by ASCII text only through its ASCII letters;
    // other text takes Qt's own folding.
    if (m_ascii) {
        if (asciiContains(utf8, m_lowerAscii))
            return true;
        // A miss is final for pure ASCII text. Other text may still match through case folding, as
        // the Kelvin sign folds to "k", and goes on to the slower comparison.
        if (isAscii(utf8))
            return false;
    }
    return utf8Text(utf8).contains(m_query, Qt::CaseInsensitive);
}

bool StructuredValue::TextProbe::textHolds(const QString &text) const
{
    return text.contains(m_query, Qt::CaseInsensitive);
}

bool StructuredValue::TextProbe::nodeHolds(const StructuredTree *tree, quint32 index) const
{
    // A value without a tree stands for null and is searched as that word.
    if (!tree)
        return textHolds(QByteArrayView("null"));
    const StructuredTree::Node &node = tree->nodes[index];
    switch (Kind(node.kind)) {
    case Kind::object:
    case Kind::array:
        return false;
    case Kind::string:
        // The node's form decides where its text lives: payload is an index into strings for the
        // given form, otherwise the bytes come from the tree's text.
        return node.form == StructuredTree::given ? textHolds(tree->strings[node.payload]) : textHolds(tree->textOf(node));
    case Kind::number:
        if (!m_numbers)
            return false;
        if (StructuredNumber::Kind(node.form) == StructuredNumber::Kind::decimal)
            return textHolds(tree->textOf(node));
        // A handle that owns nothing, so no shared count is touched; the tree outlives it.
        return textHolds(StructuredValue(std::shared_ptr<const StructuredTree>(std::shared_ptr<const StructuredTree>(), tree), index).numberValue().text());
    case Kind::boolean:
        return textHolds(node.payload ? QByteArrayView("true") : QByteArrayView("false"));
    case Kind::date:
        return textHolds(iso8601UTCFormat(tree->dates[node.payload]));
    case Kind::data:
        // Binary data is searched as Base64, ignoring case: the bytes "ABC" become "QUJD", which
        // "quj" finds.
        return textHolds(QString::fromLatin1(tree->blobs[node.payload].toBase64()));
    case Kind::null:
        return textHolds(QByteArrayView("null"));
    }
    return false;
}

bool StructuredValue::TextProbe::childHolds(const StructuredTree &tree, quint32 index, size_t child) const
{
    const StructuredTree::Node &node = tree.nodes[index];
    const bool object = Kind(node.kind) == Kind::object;
    if (object) {
        // The external form keeps keys and values in strings and externals, indexed by the child
        // number directly, without a payload offset.
        if (node.form == StructuredTree::external) {
            if (textHolds(tree.strings[child]))
                return true;
        } else {
            // Links hold key and value alternately from payload on: with payload 10, member 2 has
            // its key at 14 and its value at 15.
            const StructuredTree::Node &key = tree.nodes[tree.links[node.payload + 2 * child]];
            if (key.form == StructuredTree::given ? textHolds(tree.strings[key.payload]) : textHolds(tree.textOf(key)))
                return true;
        }
    } else if (m_indexSteps) {
        // Room for both brackets and the 20 digits of the largest 64-bit index. The end passed to
        // to_chars keeps a byte free for the closing bracket, and the length is passed on because
        // no terminator is written.
        char step[24] = { '[' };
        char *end = std::to_chars(step + 1, step + sizeof step - 1, child).ptr;
        *end++ = ']';
        if (textHolds(QByteArrayView(step, end - step)))
            return true;
    }
    if (node.form == StructuredTree::external) {
        // An external child can belong to another tree or have none, so its own tree and node are
        // passed on.
        const StructuredValue &value = tree.externals[child];
        return nodeHolds(value.m_tree.get(), value.m_node) || belowHolds(value.m_tree.get(), value.m_node);
    }
    const quint32 value = tree.links[node.payload + (object ? 2 * child + 1 : child)];
    return nodeHolds(&tree, value) || belowHolds(&tree, value);
}

// Recurses through childHolds and stops at the first hit, so the depth of calls follows the
// nesting of the tree.
bool StructuredValue::TextProbe::belowHolds(const StructuredTree *tree, quint32 index) const
{
    if (!tree)
        return false;
    const StructuredTree::Node &node = tree->nodes[index];
    if (Kind(node.kind) != Kind::object && Kind(node.kind) != Kind::array)
        return false;
    for (size_t i = 0; i < node.count; ++i) {
        if (childHolds(*tree, index, i))
            return true;
    }
    return false;
}

std::vector<StructuredValue::Match> StructuredValue::matches(const QString &query, std::stop_token token) const
{
    // The search refers to this function's own copy of the token, which lives until the walk is
    // over.
    Search search(query, token);
    search.visit(*this, QStringLiteral("$"), true);
    return search.take();
}

} // namespace tolvane
