#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tolvane {

// A number of a structured value: a signed or unsigned 64-bit integer, a
// double, or a decimal integer too long for 64 bits (kept as its digits). A
// double read from a file keeps its text there, which is written back.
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
    // A double by the text of a JSON number, kept with it; absent when the
    // text is no number or out of range.
    static std::optional<StructuredNumber> fromLiteral(QByteArrayView literal);
    static std::optional<double> valueOfLiteral(QByteArrayView literal);
    // digits: an optional minus sign and decimal digits.
    static StructuredNumber fromDecimal(QByteArray digits);

    Kind kind() const { return m_kind; }
    qint64 toInt64() const { return m_value.signedValue; }
    quint64 toUInt64() const { return m_value.unsignedValue; }
    double toDouble() const;
    const QByteArray &decimalDigits() const { return m_decimal; }
    // The text a double was read from; empty for one made from its value.
    QByteArray literal() const { return m_kind == Kind::floatingPoint ? m_decimal : QByteArray(); }

    // The standard text form: plain digits for integers, the literal of a
    // double read from a file, else the shortest form that reads back as the
    // same double, "inf", "-inf" or "nan".
    QString text() const;
    // The JSON form; non-finite doubles have none (the caller writes text()).
    // Equal numbers may have different forms (1.0 and 1.00).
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
    // The digits of a decimal, or the literal of a double.
    QByteArray m_decimal;
};

} // namespace tolvane
