#pragma once

#include "core/base/rawvalue.h"

#include <QColor>
#include <QString>

namespace tolvane {

// The reading tint of a PDF document; swiss is the untinted paper.
enum class PDFPaper {
    swiss,
    sepia,
    green,
    night,
};

inline constexpr auto allPDFPapers = rawvalue::cases<PDFPaper, 4>();

// A paper's swatch in the appearance popover: tile fill, sample ink and caption key.
struct PDFPaperSwatch
{
    QColor fill;
    QColor sampleInk;
    const char *captionKey;
};

inline PDFPaperSwatch pdfPaperSwatch(PDFPaper paper)
{
    switch (paper) {
    case PDFPaper::swiss:
        return { Qt::white, Qt::black, "pdf.paper.swiss" };
    case PDFPaper::sepia:
        return { QColor(247, 240, 226), Qt::black, "pdf.paper.sepia" };
    case PDFPaper::green:
        return { QColor(227, 237, 205), Qt::black, "pdf.paper.green" };
    case PDFPaper::night:
        return { QColor::fromRgbF(0.15f, 0.15f, 0.15f), Qt::white, "pdf.paper.night" };
    }
    return { Qt::white, Qt::black, "pdf.paper.swiss" };
}

} // namespace tolvane
