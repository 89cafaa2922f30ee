#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tolvane {

// A number of a structured value: a signed or unsigned 64-bit integer, a
// double, or a decimal integer too long for 64 bits (kept as its digits).
class StructuredNumber
{
public:
    enum class Kind {
        signedInteger,
        unsignedInteger,
        floatingPoint,
        decimal,
    };

    static StructuredNumber fromInt64(qint64 value);
    static StructuredNumber fromUInt64(quint64 value);
    static StructuredNumber fromDouble(double value);
    // digits: an optional minus sign and decimal digits.
    static StructuredNumber fromDecimal(QByteArray digits);

    Kind kind() const { return m_kind; }
    qint64 toInt64() const { return m_value.signedValue; }
    quint64 toUInt64() const { return m_value.unsignedValue; }
    double toDouble() const;
    const QByteArray &decimalDigits() const { return m_decimal; }

    // The standard text form: plain digits for integers, the shortest form
    // that reads back as the same double, "inf", "-inf" or "nan".
    QString text() const;
    // The JSON form; non-finite doubles have none (the caller writes text()).
    QByteArray jsonText() const;
    bool isFinite() const;

    bool operator==(const StructuredNumber &other) const;

private:
    Kind m_kind = Kind::signedInteger;
    union {
        qint64 signedValue;
        quint64 unsignedValue;
        double doubleValue;
    } m_value = { 0 };
    QByteArray m_decimal;
};

} // namespace tolvane
