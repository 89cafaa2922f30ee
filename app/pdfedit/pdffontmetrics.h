#pragma once

#include "app/pdfedit/pdfcodepage.h"
#include "app/pdfedit/pdfstandardfont.h"
#include "app/pdfedit/pdftoken.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace tolvane {

class PDFByteDocument;

// What glyph walking needs of one font: its name, the bytes per code and the
// advance widths in thousandths of a text-space unit.
class PDFFontMetrics
{
public:
    struct Range
    {
        qint64 first = 0;
        qint64 last = 0;
        double width = 0;
    };

    // From a resolved font dictionary of document. Throws PDFReadError.
    PDFFontMetrics(const PDFToken &font, PDFByteDocument &document);

    QString name;
    int codeSize = 1;
    QHash<qint64, double> widths;
    std::vector<Range> ranges;
    double defaultWidth = 0;
    // Only for simple fonts without Widths; none when no such font is installed.
    std::shared_ptr<const PDFStandardFont> standardFont;
    PDFTextEncoding encoding = PDFTextEncoding::windows1252;
    // Whether the font has no Widths and falls back to an installed font of its name.
    bool usesStandardFont = false;

    double width(qint64 code) const;

private:
    void readComposite(const PDFToken &font, PDFByteDocument &document);
    void readSimple(const PDFToken &font, PDFByteDocument &document);
};

} // namespace tolvane
