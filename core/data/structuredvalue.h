#pragma once

#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"
#include "core/data/structurednumber.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <iterator>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace tolvane {

class JsonWriter;
struct StructuredTree;

// The tree of a JSON document, a JSON Lines file or a property list. Object
// members are kept in order (decoders sort them by key); a key may appear
// more than once when the source text repeats it.
//
// A value is a handle to a node of an immutable, shared tree: a decoded
// document is one compact block of nodes with its strings kept as UTF-8, so
// copies are cheap and a string or key becomes a QString only when asked for.
//
// The decoders work on the UTF-8 bytes of text the caller already decoded and
// block; callers run them off the GUI thread and cancel through the token,
// which is checked at every object and array and before every JSON Lines line.
class StructuredValue
{
public:
    enum class Kind {
        object,
        array,
        string,
        number,
        boolean,
        date,
        data,
        null,
    };

    using Member = std::pair<QString, StructuredValue>;
    // What the builders below take.
    using Members = std::vector<Member>;
    using Elements = std::vector<StructuredValue>;
    // What members() and elements() give: read-only views that make each
    // member or element on access.
    class MemberView;
    class ElementView;
    struct Match;
    class TextProbe;

    // A JSON Lines line the JSON reader rejected.
    class LineError : public TolvaneError
    {
    public:
        LineError(qint64 line, QString details);
        qint64 line() const { return m_line; }
        const QString &details() const { return detail(); }
        QString description() const override;

    private:
        qint64 m_line;
    };

    StructuredValue() = default;
    static StructuredValue object(Members members);
    static StructuredValue array(Elements elements);
    static StructuredValue string(QString text);
    static StructuredValue number(StructuredNumber number);
    static StructuredValue boolean(bool value);
    static StructuredValue date(QDateTime time);
    static StructuredValue data(QByteArray bytes);
    static StructuredValue null();

    Kind kind() const;
    // Each accessor requires the matching kind.
    MemberView members() const;
    ElementView elements() const;
    QString stringValue() const;
    StructuredNumber numberValue() const;
    bool boolValue() const;
    QDateTime dateValue() const;
    QByteArray dataValue() const;

    // Members of an object or elements of an array; nothing otherwise.
    std::optional<qsizetype> count() const;
    // Display text of a scalar; nothing for objects and arrays.
    std::optional<QString> scalar() const;
    // A key written as one step of a path: .name or ['key'].
    static QString component(const QString &key);

    // The extension is compared exactly with "jsonl" and "plist"; anything
    // else is JSON. Throws the reader's FileError, LineError,
    // PreviewLimitError (over the scope's value budget) or CancellationError.
    static StructuredValue decode(QByteArrayView utf8, const QString &extension, PreviewScope scope, std::stop_token token = {});
    static StructuredValue decode(const QString &text, const QString &extension, PreviewScope scope, std::stop_token token = {});
    static StructuredValue parse(QByteArrayView utf8, const QString &extension, PreviewScope scope, std::stop_token token = {})
    {
        return decode(utf8, extension, scope, std::move(token));
    }
    // The first 64 records of a large JSON or JSON Lines text, found within its
    // first 128 KiB; nothing for small texts and property lists.
    static std::optional<StructuredValue> firstRecords(QByteArrayView utf8, const QString &extension, PreviewScope scope, std::stop_token token = {});

    // Writes the value's JSON form. Members appear in ascending key order;
    // repeated keys are all written.
    void encode(JsonWriter &writer) const;
    QString json(bool pretty) const;
    // The whole file in the format of the extension ("plist", "jsonl", else
    // pretty JSON). Throws FileError or PropertyListWriteError.
    QString source(const QString &extension) const;

    // Nodes whose component or scalar text holds the query, in document order.
    // Throws CancellationError.
    std::vector<Match> matches(const QString &query, std::stop_token token = {}) const;

    bool operator==(const StructuredValue &other) const;

private:
    friend class StructuredTreeBuilder;
    friend class MemberView;
    friend class ElementView;
    friend class TextProbe;
    StructuredValue(std::shared_ptr<const StructuredTree> tree, quint32 node) : m_tree(std::move(tree)), m_node(node) { }

    // No tree: null.
    std::shared_ptr<const StructuredTree> m_tree;
    quint32 m_node = 0;
};

// Iterates a view by index; dereferencing makes the item.
template<typename View, typename Item> class StructuredViewIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Item;

    StructuredViewIterator(const View *view, size_t index) : m_view(view), m_index(index) { }
    Item operator*() const { return (*m_view)[m_index]; }
    StructuredViewIterator &operator++()
    {
        ++m_index;
        return *this;
    }
    bool operator==(const StructuredViewIterator &other) const { return m_index == other.m_index; }

private:
    const View *m_view;
    size_t m_index;
};

class StructuredValue::MemberView
{
public:
    using iterator = StructuredViewIterator<MemberView, Member>;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Member operator[](size_t index) const { return { key(index), value(index) }; }
    Member at(size_t index) const;
    Member front() const { return (*this)[0]; }
    Member back() const { return (*this)[m_size - 1]; }
    QString key(size_t index) const;
    StructuredValue value(size_t index) const;
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_size); }
    // A copy of every member, for code that wants them all at once.
    operator Members() const;

private:
    friend class StructuredValue;
    explicit MemberView(StructuredValue object);

    StructuredValue m_object;
    size_t m_size;
};

class StructuredValue::ElementView
{
public:
    using iterator = StructuredViewIterator<ElementView, StructuredValue>;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    StructuredValue operator[](size_t index) const;
    StructuredValue at(size_t index) const;
    StructuredValue front() const { return (*this)[0]; }
    StructuredValue back() const { return (*this)[m_size - 1]; }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_size); }
    operator Elements() const;

private:
    friend class StructuredValue;
    explicit ElementView(StructuredValue array);

    StructuredValue m_array;
    size_t m_size;
};

// Tests keys, element steps ("[n]") and scalar texts against one query,
// ignoring case as QString::contains does, by reading the tree in place:
// no handles are copied and ASCII text is compared without making strings.
// Immutable once made, so threads may share one.
class StructuredValue::TextProbe
{
public:
    explicit TextProbe(const QString &query);

    // The scalar text of value holds the query; never for objects and arrays.
    bool scalarHolds(const StructuredValue &value) const;
    // The key or step of child index of an object or array, its scalar text
    // or anything below it holds the query.
    bool childHolds(const StructuredValue &container, size_t index) const;
    // Anything below value, at any depth, holds the query.
    bool holdsBelow(const StructuredValue &value) const;

private:
    bool textHolds(QByteArrayView utf8) const;
    bool textHolds(const QString &text) const;
    bool nodeHolds(const StructuredTree *tree, quint32 node) const;
    bool childHolds(const StructuredTree &tree, quint32 node, size_t index) const;
    bool belowHolds(const StructuredTree *tree, quint32 node) const;

    QString m_query;
    // The query in lower case when it is ASCII, for the in-place compare.
    QByteArray m_lowerAscii;
    bool m_ascii = false;
    // Whether the query can be held by an element step or a number's text.
    bool m_indexSteps = false;
    bool m_numbers = false;
};

struct StructuredValue::Match
{
    QString path;
    StructuredValue value;
};

// A value that a property list cannot hold (null, a repeated key, a NUL
// character, a date out of range); the detail says which.
class PropertyListWriteError : public TolvaneError
{
public:
    explicit PropertyListWriteError(QString detail) : TolvaneError(QStringLiteral("structure.plist_unsupported"), std::move(detail)) { }
};

} // namespace tolvane
