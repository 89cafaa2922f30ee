#include "core/inspectors/archivetext_p.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace tolvane {

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), bytes.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<qint64> parseInteger(QByteArrayView text, int base)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Accumulate as a negative number so that the smallest value fits too.
    qint64 value = 0;
    const qint64 lowest = std::numeric_limits<qint64>::min();
    for (const char c : text) {
        const int digit = c - '0';
        if (digit < 0 || digit >= base)
            return std::nullopt;
        if (value < (lowest + digit) / base)
            return std::nullopt;
        value = value * base - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace tolvane
