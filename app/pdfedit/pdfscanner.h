#pragma once

#include "app/pdfedit/pdfoperation.h"
#include "app/pdfedit/pdftoken.h"

#include <QByteArrayView>

namespace tolvane {

// A cursor into PDF bytes it does not own; copies are independent.
class PDFScanner
{
public:
    // Containers deeper than this hold nothing.
    static constexpr int maximumDepth = 63;

    PDFScanner(QByteArrayView bytes, qsizetype position = 0, bool allowsReferences = true)
        : bytes(bytes), position(position), allowsReferences(allowsReferences)
    { }

    QByteArrayView bytes;
    qsizetype position = 0;
    bool allowsReferences = true;
    // Charged for every operation read and every inline Flate image inflated.
    PDFWorkBudget *budget = nullptr;

    // Moves past white space and comments; true when a byte remains.
    bool skipWhitespace();
    // One word after white space and comments; empty at the end or before a delimiter.
    QByteArray nextWord();
    // One object at position; throws PDFReadError(syntax).
    PDFToken parseObject(int depth = 0);
    // Moves past one JPEG image starting at position; throws PDFReadError(syntax).
    void skipJPEG();
    // The next content-stream operation; none at the end. Throws PDFReadError.
    std::optional<PDFOperation> nextOperation();
    // From just past "BI" to just past the image's "EI". Throws PDFReadError.
    void skipInlineImage();

    static bool isWhitespace(unsigned char c) { return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }
    static bool isDelimiter(unsigned char c)
    {
        return c == '%' || c == '(' || c == ')' || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}';
    }

private:
    unsigned char at(qsizetype i) const { return static_cast<unsigned char>(bytes[i]); }
    QByteArray literalString();
    QByteArray hexString();
    QByteArray name();
};

// The integer after the last "startxref" of data, read from at most 32 bytes.
std::optional<qint64> startXRefOffset(QByteArrayView data);

} // namespace tolvane
