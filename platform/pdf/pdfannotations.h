#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace tolvane::platform {

class PdfDocument;

// Which annotation of a page: its place in the page's annotation array, and
// its subtype and rectangle, to find it again where the array was rebuilt.
struct PdfAnnotationKey
{
    int index = -1;
    QByteArray subtype;
    // /Rect as the file gives it, PDF user space.
    QRectF rect;
    bool operator==(const PdfAnnotationKey &) const = default;
};

// A text box (FreeText) or highlight annotation as a file holds it, in PDF
// user space. What the file does not say is left invalid or 0.
struct PdfFileAnnotation
{
    PdfAnnotationKey key;
    // A highlight: the bounds of each of its quads, else its rectangle.
    QList<QRectF> lines;
    // A text box: its text, font size and text colour from its default
    // appearance, its /Rotate (degrees, counter-clockwise).
    QString contents;
    double fontSize = 0;
    QColor textColor;
    int rotate = 0;
    // /C: a text box's fill, a highlight's colour.
    QColor color;
};

// The FreeText and Highlight annotations of every page, in page order and
// within a page in the order of its annotation array; hidden ones and ones
// without a rectangle are left out. A page that cannot be read has none.
QList<QList<PdfFileAnnotation>> readPdfAnnotations(PdfDocument &document);
// How often readPdfAnnotations ran on the calling thread.
int pdfAnnotationReadsOnThisThread();

// What is added to one page of a PDF when it is written.
struct PdfPageMarks
{
    int page = -1;
    // Highlight annotations, one per line rectangle, in PDF user space.
    struct Highlight
    {
        QList<QRectF> lines;
        QColor color;
    };
    QList<Highlight> highlights;
    // Annotations of the page taken off it (with their pop-ups), before
    // anything is added.
    QList<PdfAnnotationKey> removals;
    // A one-page PDF whose media box is (0, 0, the page's media box size),
    // drawn over the page's content: it becomes part of the page.
    QByteArray overlay;
};

// The document in source with marks added, written whole (unused objects
// collected, streams compressed, a classic cross-reference table). Empty
// when source or an overlay cannot be read, a page is missing, an annotation
// to remove is not on its page, or the engine fails to write.
QByteArray writePdfWithMarks(const QByteArray &source, const QList<PdfPageMarks> &marks);

} // namespace tolvane::platform
