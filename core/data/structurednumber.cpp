#include "core/data/structurednumber.h"

#include "core/base/cnumericlocale.h"

#include <QLocale>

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
