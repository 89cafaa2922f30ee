// Cell references of DelimitedTable and the byte scanner its parser and
// writer share. For core/data only.
#pragma once

#include "core/data/delimitedtable.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvane::tablecell {

// Bit 63: an edited cell, the low bits index the edited texts. Otherwise bit
// 62 marks doubled quotes, bits 24-61 hold the value's byte offset and bits
// 0-23 its length; longer values are kept as edited cells.
constexpr quint64 editedFlag = quint64(1) << 63;
constexpr quint64 escapedFlag = quint64(1) << 62;
constexpr int offsetShift = 24;
constexpr quint64 lengthMask = (quint64(1) << offsetShift) - 1;
constexpr qsizetype maximumLength = qsizetype(lengthMask);
constexpr quint64 offsetMask = (quint64(1) << 38) - 1;
constexpr qsizetype maximumOffset = qsizetype(offsetMask);
// The empty cell that pads short rows.
constexpr quint64 empty = 0;

inline quint64 source(qsizetype offset, qsizetype length, bool escaped)
{
    return (escaped ? escapedFlag : 0) | (quint64(offset) << offsetShift) | quint64(length);
}

inline quint64 edited(qsizetype index)
{
    return editedFlag | quint64(index);
}

inline bool isEdited(quint64 cell)
{
    return cell & editedFlag;
}

inline bool isEscaped(quint64 cell)
{
    return !isEdited(cell) && (cell & escapedFlag);
}

inline qsizetype editedIndex(quint64 cell)
{
    return qsizetype(cell & ~editedFlag);
}

inline qsizetype offset(quint64 cell)
{
    return qsizetype((cell >> offsetShift) & offsetMask);
}

inline qsizetype length(quint64 cell)
{
    return qsizetype(cell & lengthMask);
}

// The first delimiter, line feed or carriage return in [from, size), or size.
inline qsizetype findFieldEnd(const char *data, qsizetype from, qsizetype size, char delimiter)
{
#if defined(__SSE2__)
    const __m128i delimiters = _mm_set1_epi8(delimiter);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    while (from + 16 <= size) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, delimiters), _mm_cmpeq_epi8(chunk, lineFeeds)), _mm_cmpeq_epi8(chunk, returns));
        if (const int mask = _mm_movemask_epi8(hits))
            return from + __builtin_ctz(unsigned(mask));
        from += 16;
    }
#endif
    for (; from < size; ++from) {
        const char byte = data[from];
        if (byte == delimiter || byte == '\n' || byte == '\r')
            break;
    }
    return from;
}

// Whether [data, data + size) holds a delimiter, line feed, carriage return
// or double quote; readable bytes from data on may be read, size or more.
inline bool needsQuoting(const char *data, qsizetype size, qsizetype readable, char delimiter)
{
#if defined(__SSE2__)
    if (size <= 16 && readable >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
        const __m128i breaks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(delimiter)), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))),
            _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')));
        const __m128i hits = _mm_or_si128(breaks, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')));
        return unsigned(_mm_movemask_epi8(hits)) & ((1u << size) - 1);
    }
#else
    Q_UNUSED(readable);
#endif
    return findFieldEnd(data, 0, size, delimiter) < size || std::memchr(data, '"', size_t(size));
}

// The first double quote in [from, size), or size. Most quoted values are
// short: a few inline steps before handing long runs to memchr.
inline qsizetype findQuote(const char *data, qsizetype from, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"');
    for (int step = 0; step < 4 && from + 16 <= size; ++step) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
        if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quotes)))
            return from + __builtin_ctz(unsigned(mask));
        from += 16;
    }
#endif
    if (from >= size)
        return size;
    const void *found = std::memchr(data + from, '"', size_t(size - from));
    return found ? static_cast<const char *>(found) - data : size;
}

// Copies raw to out and returns the end of the copy. A short value is moved
// as one 16-byte block: out needs room for 16 bytes more than raw, and
// readable bytes from raw's start must be readable (16 or more for the block).
inline char *copyValue(QByteArrayView raw, qsizetype readable, char *out)
{
#if defined(__SSE2__)
    if (raw.size() <= 16 && readable >= 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_loadu_si128(reinterpret_cast<const __m128i *>(raw.data())));
        return out + raw.size();
    }
#else
    Q_UNUSED(readable);
#endif
    std::memcpy(out, raw.data(), size_t(raw.size()));
    return out + raw.size();
}

// Writes raw with every double quote doubled; returns the end of what it wrote.
inline char *doubledQuotes(QByteArrayView raw, char *out)
{
    for (const char c : raw) {
        *out++ = c;
        if (c == '"')
            *out++ = '"';
    }
    return out;
}

// A value with its doubled quotes made single, in one pass.
inline QByteArray unescaped(QByteArrayView raw)
{
    QByteArray out(raw.size(), Qt::Uninitialized);
    char *write = out.data();
    const char *read = raw.data();
    const char *end = read + raw.size();
    while (read < end) {
        const void *found = std::memchr(read, '"', size_t(end - read));
        const char *stop = found ? static_cast<const char *>(found) + 1 : end;
        std::memcpy(write, read, size_t(stop - read));
        write += stop - read;
        // Skip the second quote of the pair.
        read = found && stop < end ? stop + 1 : end;
    }
    out.truncate(write - out.data());
    return out;
}

} // namespace tolvane::tablecell

namespace tolvane {

inline QByteArrayView DelimitedTable::cellBytes(quint64 cell) const
{
    return QByteArrayView(m_text.constData() + tablecell::offset(cell), tablecell::length(cell));
}

} // namespace tolvane
