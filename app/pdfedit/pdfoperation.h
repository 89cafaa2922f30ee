#pragma once

#include "app/pdfedit/pdftoken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPointF>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

// One content-stream operation: operands, then the operator word. The range
// runs from the first operand (the operator without any) to just past the
// operator; for an inline image, to just past its "EI".
struct PDFOperation
{
    QByteArray name;
    std::vector<PDFToken> operands;
    qsizetype start = 0;
    qsizetype end = 0;
};

// The work one erase or scan may do, stated in one place. Past the operation
// count it throws PDFReadError(invalidReference), past the decoded bytes
// PDFReadError(compression).
class PDFWorkBudget
{
public:
    static constexpr qint64 maximumOperations = 5000000;
    static constexpr qint64 maximumDecodedBytes = qint64(256) * 1024 * 1024;
    // A form drawn costs as much as this many operations of its own (its
    // stream is decoded and its resources looked up at every drawing).
    static constexpr qint64 operationsPerForm = 16;

    void countOperation() { countOperations(1); }
    void countOperations(qint64 count);
    void countDecoded(qint64 bytes);
    qint64 decodedLeft() const { return maximumDecodedBytes - m_decoded; }

private:
    qint64 m_operations = 0;
    qint64 m_decoded = 0;
};

// Six numbers (a, b, c, d, tx, ty) in the row-vector convention: a point
// maps to (x·a + y·c + tx, x·b + y·d + ty), and A * B applies A first.
struct PDFAffine
{
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    PDFAffine operator*(const PDFAffine &then) const
    {
        return { a * then.a + b * then.c, a * then.b + b * then.d, c * then.a + d * then.c, c * then.b + d * then.d, tx * then.a + ty * then.c + then.tx,
            tx * then.b + ty * then.d + then.ty };
    }
    QPointF map(double x, double y) const { return { x * a + y * c + tx, x * b + y * d + ty }; }
    // [1 0 0 1 dx dy] * this.
    PDFAffine translated(double dx, double dy) const { return PDFAffine { 1, 0, 0, 1, dx, dy } * *this; }
    friend bool operator==(const PDFAffine &, const PDFAffine &) = default;
};

// Exactly six number operands give the transform; anything else throws
// PDFReadError(syntax).
PDFAffine affineTransform(const std::vector<PDFToken> &operands);

// What a content stream shows, for comparing and carrying marked content and
// spacing across rewrites.
struct PDFTextOperations
{
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0;
        friend bool operator==(const Range &, const Range &) = default;
    };
    // The bytes of each text-showing operation whose text is not empty.
    std::vector<QByteArray> texts;
    // Parallel to texts: first operand to just past the operator.
    std::vector<Range> ranges;
    // Index into texts to the string token of an ActualText around exactly that text.
    std::map<qsizetype, Range> actualTexts;
    // Parallel to texts: the text-operation index and the spacing in user space.
    std::vector<std::pair<qsizetype, double>> spacings;
};

namespace PDFContentStreamEraser {

// Throws PDFReadError.
PDFTextOperations textOperations(QByteArrayView content);

} // namespace PDFContentStreamEraser

} // namespace tolvane
