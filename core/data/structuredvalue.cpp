/*
 * Builds values from parts and reads them back, whatever tree they live in. Each builder that
 * needs storage fills a fresh tree whose node 0 is the value, then passes it to a handle that sees
 * it as const. The accessors choose the storage by the node's kind and form: children come from
 * externals, which are handles of their own, or through links to other nodes of the same tree.
 * count(), scalar() and operator== go through these accessors and so need not know the layout.
 */
#include "core/data/structuredvalue.h"

#include "core/data/structuredtree_p.h"

#include "core/base/localization.h"
#include "core/data/iso8601utcformat.h"
#include "core/text/utf8text.h"

#include <cstring>
#include <limits>

namespace tolvane {

namespace {

// Plain keys consist of ASCII letters, digits and underscores and do not start with a digit: "_a1"
// passes, while "1a", "a-b" and the empty key must be quoted by component().
bool isPlainKey(const QString &key)
{
    if (key.isEmpty() || key.front().isDigit())
        return false;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!letter && u != u'_' && !(u >= u'0' && u <= u'9'))
            return false;
    }
    return true;
}

} // namespace

StructuredValue::LineError::LineError(qint64 line, QString details) : TolvaneError(QStringLiteral("structure.line_error"), std::move(details)), m_line(line)
{ }

QString StructuredValue::LineError::description() const
{
    const QString format = localizedString(key());
    // A format without %2 has no separate place for the detail, so line and detail are passed as
    // one argument, such as "12: bad value".
    if (!format.contains(QLatin1String("%2")))
        return localizedMessage(key(), QString::number(m_line) + QLatin1String(": ") + detail());
    // Both arguments are replaced in one pass; with chained arg() calls, a "%2" or similar inside
    // the inserted text could be taken for a placeholder.
    return format.arg(QString::number(m_line), detail());
}

namespace {

using Node = StructuredTree::Node;

// The tree is still mutable here so that the builder can add the strings, children or bytes its
// node refers to. A payload of 0 then means the first entry of that storage.
std::shared_ptr<StructuredTree> singleNode(StructuredValue::Kind kind, quint8 form, quint32 count, quint64 payload)
{
    auto tree = std::make_shared<StructuredTree>();
    tree->nodes.push_back({ quint8(kind), form, count, payload });
    return tree;
}

// Node::count has 32 bits, so a size above 4294967295 would be cut off by the cast.
quint32 checkedCount(size_t count)
{
    Q_ASSERT(count <= std::numeric_limits<quint32>::max());
    return quint32(count);
}

} // namespace

// Key i goes to strings[i] and its value to externals[i], and MemberView relies on this pairing.
// Members keep the given order, and repeated keys stay.
StructuredValue StructuredValue::object(Members members)
{
    auto tree = singleNode(Kind::object, StructuredTree::external, checkedCount(members.size()), 0);
    tree->strings.reserve(members.size());
    tree->externals.reserve(members.size());
    for (Member &member : members) {
        tree->strings.push_back(std::move(member.first));
        tree->externals.push_back(std::move(member.second));
    }
    return StructuredValue(std::move(tree), 0);
}

StructuredValue StructuredValue::array(Elements elements)
{
    // The size must be read before the elements are moved into the tree.
    auto tree = singleNode(Kind::array, StructuredTree::external, checkedCount(elements.size()), 0);
    tree->externals = std::move(elements);
    return StructuredValue(std::move(tree), 0);
}

StructuredValue StructuredValue::string(QString text)
{
    auto tree = singleNode(Kind::string, StructuredTree::given, 0, 0);
    tree->strings.push_back(std::move(text));
    return StructuredValue(std::move(tree), 0);
}

StructuredValue StructuredValue::number(StructuredNumber number)
{
    const QByteArray literal = number.literal();
    // Numbers that have a text are stored as that text: 1.50 read from a file becomes count 4,
    // payload 0 and "1.50" in text. The nonzero count is what tells numberValue() that a double
    // has a literal.
    if (number.kind() == StructuredNumber::Kind::decimal || !literal.isEmpty()) {
        const QByteArray &text = literal.isEmpty() ? number.decimalDigits() : literal;
        auto tree = singleNode(Kind::number, quint8(number.kind()), checkedCount(size_t(text.size())), 0);
        tree->text = text.toStdString();
        return StructuredValue(std::move(tree), 0);
    }
    quint64 bits = 0;
    if (number.kind() == StructuredNumber::Kind::floatingPoint) {
        const double value = number.toDouble();
        std::memcpy(&bits, &value, sizeof bits);
    } else {
        // Signed values pass through as their bit pattern: -1 is stored as 18446744073709551615,
        // and numberValue() casts it back to -1.
        bits = number.toUInt64();
    }
    return StructuredValue(singleNode(Kind::number, quint8(number.kind()), 0, bits), 0);
}

StructuredValue StructuredValue::boolean(bool value)
{
    return StructuredValue(singleNode(Kind::boolean, 0, 0, value ? 1 : 0), 0);
}

StructuredValue StructuredValue::date(QDateTime time)
{
    auto tree = singleNode(Kind::date, 0, 0, 0);
    tree->dates.push_back(std::move(time));
    return StructuredValue(std::move(tree), 0);
}

StructuredValue StructuredValue::data(QByteArray bytes)
{
    auto tree = singleNode(Kind::data, 0, 0, 0);
    tree->blobs.push_back(std::move(bytes));
    return StructuredValue(std::move(tree), 0);
}

StructuredValue StructuredValue::null()
{
    return StructuredValue();
}

StructuredValue::Kind StructuredValue::kind() const
{
    // A handle without a tree and a node whose kind is null both read as null, so callers need not
    // tell them apart.
    return m_tree ? Kind(m_tree->nodes[m_node].kind) : Kind::null;
}

StructuredValue::MemberView StructuredValue::members() const
{
    Q_ASSERT(kind() == Kind::object);
    return MemberView(*this);
}

StructuredValue::ElementView StructuredValue::elements() const
{
    Q_ASSERT(kind() == Kind::array);
    return ElementView(*this);
}

// A given string is returned from the tree, whereas one kept as UTF-8 is converted again on each
// call; callers that need it repeatedly should hold on to the result.
QString StructuredValue::stringValue() const
{
    Q_ASSERT(kind() == Kind::string);
    const Node &node = m_tree->nodes[m_node];
    if (node.form == StructuredTree::given)
        return m_tree->strings[node.payload];
    return utf8Text(m_tree->textOf(node));
}

StructuredNumber StructuredValue::numberValue() const
{
    Q_ASSERT(kind() == Kind::number);
    const Node &node = m_tree->nodes[m_node];
    // For numbers the form field holds the StructuredNumber::Kind, not a StructuredTree::Form.
    switch (StructuredNumber::Kind(node.form)) {
    case StructuredNumber::Kind::signedInteger:
        return StructuredNumber::fromInt64(qint64(node.payload));
    case StructuredNumber::Kind::unsignedInteger:
        return StructuredNumber::fromUInt64(node.payload);
    case StructuredNumber::Kind::floatingPoint: {
        // Read from a file: its text, checked when it was read.
        if (node.count > 0) {
            if (std::optional<StructuredNumber> number = StructuredNumber::fromLiteral(m_tree->textOf(node)))
                return *number;
        }
        // With a count of 0 the payload is the double's own bits, not an offset into text; memcpy
        // takes them over unchanged, including the sign of zero.
        double value = 0;
        std::memcpy(&value, &node.payload, sizeof value);
        return StructuredNumber::fromDouble(value);
    }
    case StructuredNumber::Kind::decimal:
        break;
    }
    return StructuredNumber::fromDecimal(m_tree->textOf(node).toByteArray());
}

bool StructuredValue::boolValue() const
{
    Q_ASSERT(kind() == Kind::boolean);
    return m_tree->nodes[m_node].payload != 0;
}

QDateTime StructuredValue::dateValue() const
{
    Q_ASSERT(kind() == Kind::date);
    return m_tree->dates[m_tree->nodes[m_node].payload];
}

QByteArray StructuredValue::dataValue() const
{
    Q_ASSERT(kind() == Kind::data);
    return m_tree->blobs[m_tree->nodes[m_node].payload];
}

// The size is read from m_object because the parameter has already been moved from; this works
// since m_object is declared first and so initialized first. The stored handle keeps the tree
// alive even if the view came from a temporary value. Iterators point to the view, which must
// outlive them.
StructuredValue::MemberView::MemberView(StructuredValue object) : m_object(std::move(object)), m_size(m_object.m_tree->nodes[m_object.m_node].count)
{ }

QString StructuredValue::MemberView::key(size_t index) const
{
    const StructuredTree &tree = *m_object.m_tree;
    const Node &node = tree.nodes[m_object.m_node];
    if (node.form == StructuredTree::external)
        return tree.strings[index];
    // Each member takes two links, key then value: with payload 10, member 2 has its key node at
    // links[14] and its value node at links[15].
    const Node &key = tree.nodes[tree.links[node.payload + 2 * index]];
    return key.form == StructuredTree::given ? tree.strings[key.payload] : utf8Text(tree.textOf(key));
}

StructuredValue StructuredValue::MemberView::value(size_t index) const
{
    const StructuredTree &tree = *m_object.m_tree;
    const Node &node = tree.nodes[m_object.m_node];
    if (node.form == StructuredTree::external)
        return tree.externals[index];
    // The child handle shares ownership of the whole tree, so holding one small value keeps the
    // entire document in memory.
    return StructuredValue(m_object.m_tree, tree.links[node.payload + 2 * index + 1]);
}

// The index is checked by the assert alone; operator[] has no check.
StructuredValue::Member StructuredValue::MemberView::at(size_t index) const
{
    Q_ASSERT(index < m_size);
    return (*this)[index];
}

// Makes a QString and a handle for every member, which the view otherwise does only on access.
StructuredValue::MemberView::operator Members() const
{
    Members all;
    all.reserve(m_size);
    for (size_t i = 0; i < m_size; ++i)
        all.push_back((*this)[i]);
    return all;
}

StructuredValue::ElementView::ElementView(StructuredValue array) : m_array(std::move(array)), m_size(m_array.m_tree->nodes[m_array.m_node].count)
{ }

StructuredValue StructuredValue::ElementView::operator[](size_t index) const
{
    const StructuredTree &tree = *m_array.m_tree;
    const Node &node = tree.nodes[m_array.m_node];
    if (node.form == StructuredTree::external)
        return tree.externals[index];
    // Elements have no keys and take one link each, so with payload 10 element 2 is at links[12].
    return StructuredValue(m_array.m_tree, tree.links[node.payload + index]);
}

StructuredValue StructuredValue::ElementView::at(size_t index) const
{
    Q_ASSERT(index < m_size);
    return (*this)[index];
}

StructuredValue::ElementView::operator Elements() const
{
    Elements all;
    all.reserve(m_size);
    for (size_t i = 0; i < m_size; ++i)
        all.push_back((*this)[i]);
    return all;
}

// An empty container gives 0, which differs from the absent count of a scalar.
std::optional<qsizetype> StructuredValue::count() const
{
    switch (kind()) {
    case Kind::object:
        return qsizetype(members().size());
    case Kind::array:
        return qsizetype(elements().size());
    default:
        return std::nullopt;
    }
}

// The text does not reveal the kind: the string "null" and a null value both give null, so callers
// that care must ask kind().
std::optional<QString> StructuredValue::scalar() const
{
    switch (kind()) {
    case Kind::object:
    case Kind::array:
        return std::nullopt;
    case Kind::string:
        return stringValue();
    case Kind::number:
        return numberValue().text();
    case Kind::boolean:
        return boolValue() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::date:
        return iso8601UTCFormat(dateValue());
    case Kind::data:
        return QString::fromLatin1(dataValue().toBase64());
    case Kind::null:
        return QStringLiteral("null");
    }
    return std::nullopt;
}

QString StructuredValue::component(const QString &key)
{
    if (isPlainKey(key))
        return u'.' + key;
    QString escaped = key;
    // Backslashes are doubled before quotes are escaped; in the reverse order the backslash added
    // for a quote would be doubled too. The key it's becomes ['it\'s'].
    escaped.replace(u'\\', QLatin1String("\\\\"));
    escaped.replace(u'\'', QLatin1String("\\'"));
    return QLatin1String("['") + escaped + QLatin1String("']");
}

// Compares by content, so a built tree can equal a decoded one. Member order counts: the same
// members in another order are unequal, and repeated keys are compared position by position.
bool StructuredValue::operator==(const StructuredValue &other) const
{
    const Kind own = kind();
    if (own != other.kind())
        return false;
    switch (own) {
    case Kind::object: {
        const MemberView mine = members();
        const MemberView theirs = other.members();
        if (mine.size() != theirs.size())
            return false;
        for (size_t i = 0; i < mine.size(); ++i) {
            // The key is compared first, so a differing key spares the recursive comparison of the
            // values below it.
            if (mine.key(i) != theirs.key(i) || !(mine.value(i) == theirs.value(i)))
                return false;
        }
        return true;
    }
    case Kind::array: {
        const ElementView mine = elements();
        const ElementView theirs = other.elements();
        if (mine.size() != theirs.size())
            return false;
        for (size_t i = 0; i < mine.size(); ++i) {
            if (!(mine[i] == theirs[i]))
                return false;
        }
        return true;
    }
    case Kind::string:
        return stringValue() == other.stringValue();
    case Kind::number:
        return numberValue() == other.numberValue();
    case Kind::boolean:
        return boolValue() == other.boolValue();
    case Kind::date:
        // QDateTime compares points in time, so the same instant expressed in two time zones is
        // equal.
        return dateValue() == other.dateValue();
    case Kind::data:
        return dataValue() == other.dataValue();
    case Kind::null:
        return true;
    }
    return false;
}

} // namespace tolvane
