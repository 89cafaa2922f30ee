/*
 * Supplies a lookup table, built once, that replaces Cyrillic letters with Latin letters of
 * similar shape.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Cyrillic letters and the Latin letters they look like.
const QHash<QChar, QChar> &confusableFolds()
{
    // Case is kept, with separate entries for capitals and small letters. Each key and value is a
    // single UTF-16 unit, so replacing characters through the table leaves a text's length and
    // offsets unchanged.
    static const QHash<QChar, QChar> table {
        { u'\u0410', u'A' },
        { u'\u0430', u'a' },
        { u'\u0412', u'B' },
        { u'\u0421', u'C' },
        { u'\u0441', u'c' },
        { u'\u0415', u'E' },
        { u'\u0435', u'e' },
        { u'\u041D', u'H' },
        { u'\u043D', u'h' },
        { u'\u0406', u'I' },
        { u'\u0456', u'i' },
        { u'\u0408', u'J' },
        { u'\u0458', u'j' },
        { u'\u041A', u'K' },
        { u'\u043A', u'k' },
        { u'\u041C', u'M' },
        { u'\u043C', u'm' },
        { u'\u041E', u'O' },
        { u'\u043E', u'o' },
        { u'\u0420', u'P' },
        { u'\u0440', u'p' },
        { u'\u0405', u'S' },
        { u'\u0455', u's' },
        { u'\u0422', u'T' },
        { u'\u0442', u't' },
        { u'\u0425', u'X' },
        { u'\u0445', u'x' },
        { u'\u0423', u'Y' },
        { u'\u0443', u'y' },
    };
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
