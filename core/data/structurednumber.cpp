/*
 * Makes numbers of four kinds and turns them into doubles, JSON text and display text. The kind
 * says which member of the union is valid, while m_decimal carries the digits of a decimal or the
 * text a double was parsed from. fromLiteral() keeps a text only after valueOfLiteral() has parsed
 * it to its end, and jsonText() later returns it unchanged; text() reuses that form.
 */
#include "core/data/structurednumber.h"

#include "core/base/cnumericlocale.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tolvane {

StructuredNumber StructuredNumber::fromInt64(qint64 value)
{
    StructuredNumber number;
    number.m_kind = Kind::signedInteger;
    number.m_value.signedValue = value;
    return number;
}

StructuredNumber StructuredNumber::fromUInt64(quint64 value)
{
    StructuredNumber number;
    number.m_kind = Kind::unsignedInteger;
    number.m_value.unsignedValue = value;
    return number;
}

StructuredNumber StructuredNumber::fromDouble(double value)
{
    StructuredNumber number;
    number.m_kind = Kind::floatingPoint;
    number.m_value.doubleValue = value;
    return number;
}

// The whole text has to parse: "1.5x" stops both parsers at the x and gives nothing. "1e-400"
// fails in from_chars and comes back from strtod_l as 0, while "1e400" becomes infinity and is
// refused.
std::optional<double> StructuredNumber::valueOfLiteral(QByteArrayView literal)
{
    const char *begin = literal.data();
    const char *end = begin + literal.size();
    double value = 0;
    const std::from_chars_result parsed = std::from_chars(begin, end, value);
    if (parsed.ec == std::errc() && parsed.ptr == end)
        return value;
    // Out of range for from_chars: strtod rounds an underflow to zero and an
    // overflow to infinity, which JSON cannot hold.
    const QByteArray terminated = literal.toByteArray();
    char *stop = nullptr;
    value = strtod_l(terminated.constData(), &stop, CNumericLocale::cLocale());
    // Empty text needs its own test: strtod_l converts nothing and leaves stop at the start, which
    // is then also the end.
    if (literal.isEmpty() || stop != terminated.constData() + terminated.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<StructuredNumber> StructuredNumber::fromLiteral(QByteArrayView literal)
{
    const std::optional<double> value = valueOfLiteral(literal);
    if (!value)
        return std::nullopt;
    // The text stays beside the value, so "1.00" counts as 1 but is written back as 1.00.
    StructuredNumber number = fromDouble(*value);
    number.m_decimal = literal.toByteArray();
    return number;
}

StructuredNumber StructuredNumber::fromDecimal(QByteArray digits)
{
    StructuredNumber number;
    number.m_kind = Kind::decimal;
    number.m_decimal = std::move(digits);
    return number;
}

double StructuredNumber::toDouble() const
{
    switch (m_kind) {
    case Kind::signedInteger:
        return double(m_value.signedValue);
    case Kind::unsignedInteger:
        return double(m_value.unsignedValue);
    case Kind::floatingPoint:
        return m_value.doubleValue;
    case Kind::decimal:
        break;
    }
    return strtod_l(m_decimal.constData(), nullptr, CNumericLocale::cLocale());
}

bool StructuredNumber::isFinite() const
{
    return m_kind != Kind::floatingPoint || std::isfinite(m_value.doubleValue);
}

QByteArray StructuredNumber::jsonText() const
{
    switch (m_kind) {
    case Kind::signedInteger:
        return QByteArray::number(m_value.signedValue);
    case Kind::unsignedInteger:
        return QByteArray::number(m_value.unsignedValue);
    case Kind::floatingPoint:
        if (!m_decimal.isEmpty())
            return m_decimal;
        // "-0" would read back as the integer 0.
        if (m_value.doubleValue == 0 && std::signbit(m_value.doubleValue))
            return QByteArrayLiteral("-0.0");
        return QByteArray::number(m_value.doubleValue, 'g', QLocale::FloatingPointShortest);
    case Kind::decimal:
        return m_decimal;
    }
    return {};
}

QString StructuredNumber::text() const
{
    return QString::fromLatin1(jsonText());
}

// Kinds must match, so signed 1 equals neither unsigned 1 nor the double 1. Doubles compare by
// value and not by literal: 1.0 equals 1.00, 0.0 equals -0.0, and NaN equals NaN here, unlike with
// the built-in operator.
bool StructuredNumber::operator==(const StructuredNumber &other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::signedInteger:
        return m_value.signedValue == other.m_value.signedValue;
    case Kind::unsignedInteger:
        return m_value.unsignedValue == other.m_value.unsignedValue;
    case Kind::floatingPoint:
        return m_value.doubleValue == other.m_value.doubleValue || (std::isnan(m_value.doubleValue) && std::isnan(other.m_value.doubleValue));
    case Kind::decimal:
        return m_decimal == other.m_decimal;
    }
    return false;
}

} // namespace tolvane
