#pragma once

#include "core/data/structurednumber.h"
#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>
#include <utility>
#include <variant>
#include <vector>

namespace tolvane {

class JsonWriter;

// The tree of a JSON document, a JSON Lines file or a property list. Object
// members are kept in order (decoders sort them by key); a key may appear
// more than once when the source text repeats it.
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
    using Members = std::vector<Member>;
    using Elements = std::vector<StructuredValue>;
    struct Match;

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

    Kind kind() const { return Kind(m_storage.index()); }
    // Each accessor requires the matching kind.
    const Members &members() const { return std::get<Members>(m_storage); }
    const Elements &elements() const { return std::get<Elements>(m_storage); }
    const QString &stringValue() const { return std::get<QString>(m_storage); }
    const StructuredNumber &numberValue() const { return std::get<StructuredNumber>(m_storage); }
    bool boolValue() const { return std::get<bool>(m_storage); }
    const QDateTime &dateValue() const { return std::get<QDateTime>(m_storage); }
    const QByteArray &dataValue() const { return std::get<QByteArray>(m_storage); }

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
    using Storage = std::variant<Members, Elements, QString, StructuredNumber, bool, QDateTime, QByteArray, std::monostate>;
    explicit StructuredValue(Storage storage) : m_storage(std::move(storage)) { }

    Storage m_storage = std::monostate();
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
