/*
 * Gives access to parsed PDF values and converts between integers and their text. A dictionary
 * keeps its entries in a vector and finds them through a hash from key to slot, so both must
 * change together, as insert does. The number readers accept a whole text or nothing.
 */
#include "app/pdfedit/pdftoken.h"

#include "core/base/cnumericlocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tolvane {

// Returns a copy, but nested arrays and dictionaries are held by shared pointer and are not
// duplicated.
std::optional<PDFToken> PDFToken::entry(QByteArrayView key) const
{
    if (kind != Kind::dictionary || !dictionary)
        return std::nullopt;
    if (const PDFToken *value = dictionary->find(key))
        return *value;
    return std::nullopt;
}

std::optional<qint64> PDFToken::intValue() const
{
    if (kind != Kind::word)
        return std::nullopt;
    return pdfInteger(text);
}

std::optional<double> PDFToken::numberValue() const
{
    // Empty text must be refused here: strtod would consume nothing, the end check below would
    // pass, and the result would be 0.
    if (kind != Kind::word || text.isEmpty())
        return std::nullopt;
    const char *begin = text.constData();
    const unsigned char first = static_cast<unsigned char>(*begin);
    // strtod would pass leading white space itself.
    if (first == ' ' || (first >= 9 && first <= 13))
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(begin, &end, CNumericLocale::cLocale());
    // Refuses trailing bytes, as in "12x", and values such as "1e999" that overflow to infinity.
    if (end != begin + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

const PDFToken *PDFDictionary::find(QByteArrayView key) const
{
    // A raw view of the key is enough for the lookup and allocates nothing.
    const auto it = index.constFind(QByteArray::fromRawData(key.data(), key.size()));
    return it == index.constEnd() ? nullptr : &entries[*it].second;
}

void PDFDictionary::insert(QByteArray key, PDFToken value)
{
    const auto it = index.constFind(key);
    if (it != index.constEnd()) {
        // The slot stays but the new value's start is later in the file, so slot order can differ
        // from file order; inFileOrder sorts for that reason.
        entries[*it].second = std::move(value);
        return;
    }
    // The size before the append is the slot the new entry will take.
    index.insert(key, entries.size());
    entries.emplace_back(std::move(key), std::move(value));
}

// The pointers lead into entries and become invalid when an insert makes the vector grow.
std::vector<const std::pair<QByteArray, PDFToken> *> PDFDictionary::inFileOrder() const
{
    std::vector<const std::pair<QByteArray, PDFToken> *> order;
    order.reserve(entries.size());
    for (const auto &entry : entries)
        order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) { return a->second.start < b->second.start; });
    return order;
}

std::optional<qint64> pdfInteger(QByteArrayView text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    bool negative = false;
    // from_chars takes no "+", so the sign is removed first; a sign alone then leaves no digits
    // and gives none.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    if (begin == end || !std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Negative values are read with their sign so that the smallest one fits.
    QByteArray digits;
    if (negative) {
        digits.reserve(end - begin + 1);
        digits.append('-');
        digits.append(begin, end - begin);
        begin = digits.constData();
        end = begin + digits.size();
    }
    qint64 value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

QByteArray pdfDecimal(qint64 value)
{
    // The longest text, that of the smallest 64-bit value, has 20 characters, so the conversion
    // cannot run out of room.
    char buffer[24];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_UNUSED(ec);
    return QByteArray(buffer, ptr - buffer);
}

} // namespace tolvane
