#include "core/data/structuredvalue.h"

#include "core/data/iso8601utcformat.h"
#include "core/base/localization.h"

namespace tolvane {

namespace {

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
    if (!format.contains(QLatin1String("%2")))
        return localizedMessage(key(), QString::number(m_line) + QLatin1String(": ") + detail());
    return format.arg(QString::number(m_line), detail());
}

StructuredValue StructuredValue::object(Members members)
{
    return StructuredValue(Storage(std::in_place_type<Members>, std::move(members)));
}

StructuredValue StructuredValue::array(Elements elements)
{
    return StructuredValue(Storage(std::in_place_type<Elements>, std::move(elements)));
}

StructuredValue StructuredValue::string(QString text)
{
    return StructuredValue(Storage(std::in_place_type<QString>, std::move(text)));
}

StructuredValue StructuredValue::number(StructuredNumber number)
{
    return StructuredValue(Storage(std::in_place_type<StructuredNumber>, std::move(number)));
}

StructuredValue StructuredValue::boolean(bool value)
{
    return StructuredValue(Storage(std::in_place_type<bool>, value));
}

StructuredValue StructuredValue::date(QDateTime time)
{
    return StructuredValue(Storage(std::in_place_type<QDateTime>, std::move(time)));
}

StructuredValue StructuredValue::data(QByteArray bytes)
{
    return StructuredValue(Storage(std::in_place_type<QByteArray>, std::move(bytes)));
}

StructuredValue StructuredValue::null()
{
    return StructuredValue();
}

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
    escaped.replace(u'\\', QLatin1String("\\\\"));
    escaped.replace(u'\'', QLatin1String("\\'"));
    return QLatin1String("['") + escaped + QLatin1String("']");
}

bool StructuredValue::operator==(const StructuredValue &other) const
{
    return m_storage == other.m_storage;
}

} // namespace tolvane
