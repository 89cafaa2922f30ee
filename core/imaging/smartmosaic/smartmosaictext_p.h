#pragma once

// Character helpers of the sensitive-text engine: "characters" are grapheme
// clusters, Unicode properties are read per code point.

#include "platform/textchecking/textrange.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace tolvane::smartmosaic {

using platform::TextRange;

// The grapheme clusters of text, in order.
QList<QStringView> graphemes(QStringView text);
qsizetype graphemeCount(QStringView text);
// Whether both ends of range are grapheme boundaries of text (the text's ends count).
bool isGraphemeRange(QStringView text, TextRange range);

// Whether any code point of text passes test.
template<typename Test> bool anyCodePoint(QStringView text, Test test)
{
    for (const char32_t c : text.toUcs4())
        if (test(c))
            return true;
    return false;
}

bool isLetterOrNumber(char32_t c);
// The code point that ends before position, or that starts at it; 0 when there is none.
char32_t codePointBefore(QStringView text, qsizetype position);
char32_t codePointAt(QStringView text, qsizetype position);

// Spaces and tabs (Unicode space separators and the tab), not line breaks.
bool isHorizontalSpace(char32_t c);
QStringView trimmedHorizontalSpace(QStringView text);
// White space and line breaks.
QStringView trimmedSpace(QStringView text);

} // namespace tolvane::smartmosaic
