#pragma once

#include "app/pdfedit/pdffontmetrics.h"
#include "app/pdfedit/pdfoperation.h"
#include "app/pdfedit/pdfref.h"
#include "app/pdfedit/pdftoken.h"

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

class PDFByteDocument;

namespace PDFContentStreamEraser {

// The part of the graphics state that places glyphs.
struct Graphics
{
    PDFAffine ctm;
    std::shared_ptr<const PDFFontMetrics> font;
    double size = 0;
    double leading = 0;
    double charSpace = 0;
    double wordSpace = 0;
    double scale = 1;
    double rise = 0;
};

struct Style
{
    QString font;
    double size = 0;
    int rotation = 0;
    double spacing = 0;
};

// One erase of a page, carried through every nested form.
struct Edit
{
    // In the space the page's content starts in; the minimum edges are inside.
    QRectF target;
    PDFByteDocument *pdf = nullptr;
    int count = 0;
    // Spacing recorded from an earlier version of the page, by text-operation index.
    QHash<qsizetype, double> sourceSpacing;
    std::optional<Style> style;
    std::vector<QPointF> glyphCenters;
    QSet<PDFRef> activeForms;
    PDFWorkBudget budget;
};

inline constexpr int maximumActiveForms = 64;

// The content with the glyphs under the target removed, and the complete new
// resources dictionary when copies of forms were added. Throws PDFReadError.
std::pair<QByteArray, std::optional<QByteArray>> rewrite(
    QByteArrayView content, const std::optional<PDFToken> &resources, const Graphics &graphics, Edit &edit);

// Walks one shown string, advancing textMatrix past it; the replacement for
// the string operand, none when nothing of it was erased. Throws PDFReadError.
std::optional<QByteArray> eraseGlyphs(QByteArrayView shown, const Graphics &graphics, PDFAffine &textMatrix, Edit &edit);

// " %.6f " in the C locale.
QByteArray shiftNumber(double value);

} // namespace PDFContentStreamEraser

// "12 0 R".
QByteArray pdfReferenceText(const PDFRef &ref);

} // namespace tolvane
