/*
 * Keeps an editable tree over a structured value and turns it back into a value. Child nodes are
 * built from the stored value when first asked for, and edits stay on the nodes as new values,
 * text drafts or child lists. Each edit marks its node and the ancestors, and resolvedValue()
 * rebuilds only marked nodes, checking drafts and duplicate keys as it goes. Children refer to
 * their parent weakly, so whoever uses the tree must hold its root. Snapshots exchange a node's
 * state for undo and redo.
 */
#include "shared-views/data/structurededitnode.h"

#include "core/base/localization.h"
#include "core/files/fileerror.h"

#include <QDateTime>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <unordered_set>

namespace tolvane {

namespace StructuredKinds {

const char *titleKey(Kind kind)
{
    switch (kind) {
    case Kind::string:
        return "structure.string";
    case Kind::number:
        return "structure.number";
    case Kind::boolean:
        return "structure.boolean";
    case Kind::null:
        return "structure.null";
    case Kind::object:
        return "structure.dictionary";
    case Kind::array:
        return "structure.list";
    case Kind::date:
        return "structure.date";
    case Kind::data:
        return "structure.data";
    }
    return "structure.null";
}

QString title(Kind kind)
{
    return localizedString(titleKey(kind));
}

std::vector<Kind> available(bool propertyList)
{
    std::vector<Kind> kinds;
    for (Kind kind : allCases) {
        const bool plistOnly = kind == Kind::date || kind == Kind::data;
        // Property lists get every kind but null; other formats get every kind but date and data.
        if (propertyList ? kind != Kind::null : !plistOnly)
            kinds.push_back(kind);
    }
    return kinds;
}

} // namespace StructuredKinds

namespace {

// The whole text is a finite number in C notation: optional sign, then a
// decimal or 0x-prefixed hexadecimal number; no blanks.
bool isFiniteNumberText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    // from_chars takes neither a leading plus nor a 0x prefix, so both are stripped by hand. It
    // does take a minus, which is why a second sign such as "+-5" is refused below.
    if (begin != end && (*begin == '+' || *begin == '-'))
        ++begin;
    if (begin == end || *begin == '+' || *begin == '-')
        return false;
    auto format = std::chars_format::general;
    // "0x1F" is read as hexadecimal 1F, which is 31. A bare "0x" is too short for this branch and
    // fails as a decimal, because parsing stops at the x.
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        begin += 2;
        format = std::chars_format::hex;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, format);
    // Reaching the end rules out trailing text such as "12a", and isfinite rules out "inf" and
    // "nan", which from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::optional<QDateTime> strictDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape. "2024-02-30T10:00:00Z" gets past it and is refused here
    // because there is no such day.
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QByteArray> strictBase64(const QString &text)
{
    static const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    // Padding is required: "QUI=" decodes to the bytes AB, while "QUI" fails on its length. Empty
    // text passes and gives empty data.
    if (text.size() % 4 != 0 || !alphabet.match(text).hasMatch())
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace

StructuredEditNode::EditError::EditError(Case errorCase, const QString &key, StructuredValue::Kind kind)
    : TolvaneError(QString::fromLatin1(errorCase == Case::duplicate ? "structure.duplicate_key" : "structure.invalid_value"), key)
    , m_case(errorCase)
    , m_kind(kind)
{ }

StructuredEditNode::EditError StructuredEditNode::EditError::duplicate(const QString &key)
{
    // The kind plays no part in a duplicate error, so null only fills the argument.
    return EditError(Case::duplicate, key, StructuredValue::Kind::null);
}

StructuredEditNode::EditError StructuredEditNode::EditError::invalid(const QString &key, StructuredValue::Kind kind)
{
    return EditError(Case::invalid, key, kind);
}

QString StructuredEditNode::EditError::description() const
{
    const QString format = localizedString(this->key());
    if (!format.contains(QLatin1String("%1")))
        return localizedMessage(this->key(), nodeKey());
    if (m_case == Case::duplicate)
        return format.arg(nodeKey());
    // Passing both arguments in one call keeps a node key that contains "%2" from being filled in
    // a second time.
    return format.arg(nodeKey(), StructuredKinds::title(m_kind));
}

// Nodes have to be owned by a shared pointer, since children() and addChild() call
// shared_from_this().
StructuredEditNode::Ptr StructuredEditNode::make(QString key, StructuredValue value, const Ptr &parent)
{
    return std::make_shared<StructuredEditNode>(Private(), std::move(key), std::move(value), parent);
}

StructuredEditNode::StructuredEditNode(Private, QString key, StructuredValue value, const Ptr &parent)
    : m_key(std::move(key)), m_value(std::move(value)), m_parent(parent)
{ }

void StructuredEditNode::setKey(const QString &key)
{
    m_key = key;
    markEdited();
}

void StructuredEditNode::setValue(const StructuredValue &value)
{
    m_value = value;
    markEdited();
}

void StructuredEditNode::setDraft(const std::optional<QString> &draft)
{
    m_draft = draft;
    markEdited();
}

// Unlike the other setters this does not mark the node as edited, because children() also comes
// through here when it merely expands a node. Callers that change the list mark it themselves.
// Passing nullopt returns the node to its unexpanded state.
void StructuredEditNode::setChildren(std::optional<Children> children)
{
    m_expandedChildren = std::move(children);
    if (!m_expandedChildren)
        return;
    for (size_t i = 0; i < m_expandedChildren->size(); ++i)
        (*m_expandedChildren)[i]->m_row = qsizetype(i);
}

// The returned reference points into the node's own list, so it holds only until the next
// setChildren() call.
const StructuredEditNode::Children &StructuredEditNode::children()
{
    static const Children none;
    if (m_expandedChildren)
        return *m_expandedChildren;
    const Ptr self = shared_from_this();
    Children built;
    if (m_value.kind() == StructuredValue::Kind::array) {
        const auto elements = m_value.elements();
        built.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            built.push_back(make(QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), elements[i], self));
    } else if (m_value.kind() == StructuredValue::Kind::object) {
        const auto members = m_value.members();
        built.reserve(members.size());
        for (size_t i = 0; i < members.size(); ++i)
            built.push_back(make(members.key(i), members.value(i), self));
    } else {
        // A scalar keeps its child list unset; resolvedValue() would otherwise take it for a
        // container.
        return none;
    }
    setChildren(std::move(built));
    return *m_expandedChildren;
}

qsizetype StructuredEditNode::childCount() const
{
    // Once expanded, the list is what counts, since adding or removing children leaves m_value
    // unchanged.
    if (m_expandedChildren)
        return qsizetype(m_expandedChildren->size());
    return m_value.count().value_or(0);
}

bool StructuredEditNode::isContainer() const
{
    const auto kind = m_value.kind();
    return kind == StructuredValue::Kind::object || kind == StructuredValue::Kind::array;
}

QString StructuredEditNode::path() const
{
    const Ptr parent = m_parent.lock();
    if (!parent)
        return m_key.startsWith(QLatin1Char('$')) ? m_key : QStringLiteral("$");
    // Element keys already carry their brackets, so the third element of a root array gives
    // "$[2]".
    if (parent->m_value.kind() == StructuredValue::Kind::array)
        return parent->path() + m_key;
    return parent->path() + StructuredValue::component(m_key);
}

QString StructuredEditNode::displayText() const
{
    if (m_draft)
        return *m_draft;
    return m_value.scalar().value_or(QString());
}

// The mark has to reach the root, because resolvedValue() returns the stored value of an unmarked
// node without looking at its children. The walk stops at a node that is already marked.
void StructuredEditNode::markEdited()
{
    for (StructuredEditNode *node = this; node && !node->m_edited;) {
        node->m_edited = true;
        const Ptr parent = node->m_parent.lock();
        node = parent.get();
    }
}

StructuredEditNode::Ptr StructuredEditNode::addChild()
{
    QString key = QLatin1Char('[') + QString::number(childCount()) + QLatin1Char(']');
    const Children &existing = children();
    if (m_value.kind() == StructuredValue::Kind::object) {
        QSet<QString> taken;
        for (const Ptr &child : existing)
            taken.insert(child->m_key);
        // Takes the first free name in the order "key", "key2", "key3".
        key = QStringLiteral("key");
        for (int suffix = 2; taken.contains(key); ++suffix)
            key = QStringLiteral("key") + QString::number(suffix);
    }
    Ptr child = make(key, StructuredValue::string(QString()), shared_from_this());
    // Works on a copy because setChildren() replaces the list that existing refers to.
    Children next = existing;
    next.push_back(child);
    setChildren(std::move(next));
    markEdited();
    return child;
}

void StructuredEditNode::removeChild(const StructuredEditNode *child, bool renumber)
{
    if (m_expandedChildren) {
        Children next;
        next.reserve(m_expandedChildren->size());
        for (const Ptr &node : *m_expandedChildren) {
            if (node.get() != child)
                next.push_back(node);
        }
        setChildren(std::move(next));
    }
    markEdited();
    if (renumber)
        renumberElements();
}

void StructuredEditNode::renumberElements()
{
    if (m_value.kind() != StructuredValue::Kind::array || !m_expandedChildren)
        return;
    for (size_t i = 0; i < m_expandedChildren->size(); ++i) {
        const QString key = QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
        StructuredEditNode &child = *(*m_expandedChildren)[i];
        // Elements whose index did not change are left unmarked. After "[1]" is removed from three
        // elements, "[2]" is renamed to "[1]" and "[0]" is not touched.
        if (child.m_key != key)
            child.setKey(key);
    }
}

void StructuredEditNode::setKind(StructuredValue::Kind kind)
{
    using Kind = StructuredValue::Kind;
    // The text must be read before the draft and value are replaced, as the new value may be
    // converted from it.
    const QString text = m_draft ? *m_draft : m_value.scalar().value_or(QString());
    setDraft(std::nullopt);
    // Children left over from the old kind would take precedence over the new value in
    // resolvedValue().
    setChildren(std::nullopt);
    switch (kind) {
    case Kind::string:
        setValue(StructuredValue::string(text));
        break;
    case Kind::number:
        // Zero stands in until the text is resolved: "42" is kept as a draft, while "abc" is
        // dropped and leaves 0.
        setValue(StructuredValue::number(StructuredNumber::fromInt64(0)));
        if (isFiniteNumberText(text))
            setDraft(text);
        break;
    case Kind::boolean:
        // "TRUE" and "1" give true; all other text gives false.
        setValue(StructuredValue::boolean(text.toLower() == u"true" || text == u"1"));
        break;
    case Kind::null:
        setValue(StructuredValue::null());
        break;
    case Kind::object:
        setValue(StructuredValue::object({}));
        break;
    case Kind::array:
        setValue(StructuredValue::array({}));
        break;
    case Kind::date:
        setValue(StructuredValue::date(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC)));
        break;
    case Kind::data:
        setValue(StructuredValue::data(QByteArray()));
        break;
    }
}

void StructuredEditNode::toggleBool()
{
    if (m_value.kind() == StructuredValue::Kind::boolean)
        setValue(StructuredValue::boolean(!m_value.boolValue()));
}

StructuredEditNode::Snapshot StructuredEditNode::snapshot() const
{
    // The child list is copied as pointers, so a snapshot does not preserve what is inside the
    // children.
    return { m_key, m_value, m_draft, m_expandedChildren, m_edited };
}

// Exchanges the node's state with the box, so a second call with the same box reverses the first.
void StructuredEditNode::swapState(Snapshot &box)
{
    Snapshot current = snapshot();
    setKey(box.key);
    setValue(box.value);
    setDraft(box.draft);
    setChildren(std::move(box.expandedChildren));
    // Has to follow the setters above, each of which marks the node as edited.
    m_edited = box.edited;
    box = std::move(current);
    // Children in the restored list may have been given other index keys in the meantime.
    renumberElements();
}

StructuredValue StructuredEditNode::resolvedValue() const
{
    using Kind = StructuredValue::Kind;
    // An untouched subtree is returned exactly as it was stored, with no rebuilding or checking.
    if (!m_edited)
        return m_value;
    if (m_expandedChildren) {
        if (m_value.kind() == Kind::array) {
            StructuredValue::Elements elements;
            elements.reserve(m_expandedChildren->size());
            for (const Ptr &child : *m_expandedChildren)
                elements.push_back(child->resolvedValue());
            return StructuredValue::array(std::move(elements));
        }
        StructuredValue::Members members;
        members.reserve(m_expandedChildren->size());
        // Nodes may share a key while being edited; the clash is raised only here, when the object
        // is rebuilt.
        std::unordered_set<QString> seen;
        for (const Ptr &child : *m_expandedChildren) {
            if (!seen.insert(child->m_key).second)
                throw EditError::duplicate(child->m_key);
            members.emplace_back(child->m_key, child->resolvedValue());
        }
        return StructuredValue::object(std::move(members));
    }
    if (!m_draft)
        return m_value;
    const QString &draft = *m_draft;
    switch (m_value.kind()) {
    case Kind::string:
        return StructuredValue::string(draft);
    case Kind::number: {
        StructuredValue parsed;
        try {
            // The draft is decoded as a JSON document of its own. Text such as "true" decodes
            // without an error and is then refused by the kind check.
            parsed = StructuredValue::decode(draft, QStringLiteral("json"), PreviewScope::application);
        } catch (const FileError &) {
            throw EditError::invalid(m_key, Kind::number);
        }
        if (parsed.kind() != Kind::number)
            throw EditError::invalid(m_key, Kind::number);
        // An edited number is written from its value, not as it was typed.
        if (parsed.numberValue().kind() == StructuredNumber::Kind::floatingPoint)
            return StructuredValue::number(StructuredNumber::fromDouble(parsed.numberValue().toDouble()));
        return parsed;
    }
    case Kind::date:
        if (auto time = strictDate(draft))
            return StructuredValue::date(*time);
        throw EditError::invalid(m_key, Kind::date);
    case Kind::data:
        if (auto bytes = strictBase64(draft))
            return StructuredValue::data(*bytes);
        throw EditError::invalid(m_key, Kind::data);
    default:
        // Kinds that take no text draft keep their stored value.
        return m_value;
    }
}

QString StructuredEditNode::exportText(const StructuredValue &value, bool asDocument)
{
    if (!asDocument) {
        // A value without scalar text falls through to JSON even when no document was asked for.
        if (auto text = value.scalar())
            return *text;
    }
    return value.json(true);
}

EditorHistory &StructuredEditNode::history()
{
    // Created on first use, so nodes that are never asked for a history do not carry one.
    if (!m_history)
        m_history = std::make_unique<EditorHistory>();
    return *m_history;
}

} // namespace tolvane
