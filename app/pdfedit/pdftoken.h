#pragma once

#include "app/pdfedit/pdfref.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

struct PDFDictionary;

// One parsed value and the half-open byte range [start, end) it was read from.
class PDFToken
{
public:
    enum class Kind { word, name, string, array, dictionary, ref };

    Kind kind = Kind::word;
    // word: its bytes; name: the decoded name bytes (each byte one character
    // of the same code); string: the decoded string bytes.
    QByteArray text;
    PDFRef ref;
    std::shared_ptr<const std::vector<PDFToken>> elements;
    std::shared_ptr<const PDFDictionary> dictionary;
    qsizetype start = 0;
    qsizetype end = 0;
    // On dictionary values only: the position of the entry's key slash.
    std::optional<qsizetype> keyStart;

    bool isWord(QByteArrayView word) const { return kind == Kind::word && text == word; }
    bool isName(QByteArrayView name) const { return kind == Kind::name && text == name; }

    // The entry under key of a dictionary token, with its keyStart; none for
    // other kinds or a missing key. References are not followed.
    std::optional<PDFToken> entry(QByteArrayView key) const;

    // The integer of a word token; none for every other kind.
    std::optional<qint64> intValue() const;
    // The finite value of a word token that is wholly a C-locale floating-point
    // literal; none for other text and every other kind.
    std::optional<double> numberValue() const;
};

// Entries in the order they were first stored; a later duplicate key replaces
// the earlier entry in its slot.
struct PDFDictionary
{
    std::vector<std::pair<QByteArray, PDFToken>> entries;
    QHash<QByteArray, std::size_t> index;

    const PDFToken *find(QByteArrayView key) const;
    void insert(QByteArray key, PDFToken value);
    // Entries by the start of their value's range: their order in the file.
    std::vector<const std::pair<QByteArray, PDFToken> *> inFileOrder() const;
};

// A whole text that is an optional sign and one or more ASCII digits fitting 64 bits.
std::optional<qint64> pdfInteger(QByteArrayView text);

// Decimal text of an integer, locale-free.
QByteArray pdfDecimal(qint64 value);

} // namespace tolvane
