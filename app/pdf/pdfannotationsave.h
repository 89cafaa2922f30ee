#pragma once

#include "app/pdf/pdfannotations.h"
#include "app/pdfedit/pdfsavepass.h"
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfpagebytes.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QTransform>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

class PDFPreviewState;

// Draws text boxes of one page (in its shown coordinates, which userToShown
// maps from PDF user space) into a one-page PDF whose media box is the page's
// media box moved to the origin; the text stays text, its font embedded.
// Empty when a box's text does not fit it or nothing could be written.
QByteArray renderPDFTextBoxes(const QList<PDFAnnotationRef> &boxes, const QRectF &mediaBox, const QTransform &userToShown);

// What a save writes, gathered on the GUI thread from the state as it
// stands: the marks and drawn text boxes, and the base as read or a frozen
// copy of the pages with their placements. Its write reads nothing the
// window changes meanwhile.
struct PDFSaveJob
{
    std::optional<QByteArray> asRead;
    std::shared_ptr<platform::PdfPageDocument> pages;
    std::vector<platform::PdfPagePlacement> placements;
    std::vector<PDFContentStreamEraser::TextEdit> edits;
    QList<platform::PdfPageMarks> marks;
    int pageCount = 0;
};
// GUI thread. Throws PDFError::write when a box does not fit or a page
// cannot be placed.
PDFSaveJob preparePDFSave(PDFPreviewState &state);
// The job's bytes; any thread. Throws PDFError::write when the engine fails
// or what it wrote does not open with every page.
QByteArray writePDFSave(const PDFSaveJob &job);

// The bytes the state's document is written as: its source with the
// editor's highlights as annotations and its text boxes drawn into the page
// content (on a page whose printed text was edited, by the save-time pass
// over the pages written whole); the file's annotations that were changed
// or deleted are taken off their pages, the changed ones written as if made
// here. The source unchanged when there is nothing to add. Throws
// PDFError::write when a box does not fit or the engine fails.
QByteArray annotatedPDFBytes(PDFPreviewState &state);

// Writes annotatedPDFBytes to path atomically and marks the state saved;
// the state keeps showing its document with the annotations over it. Throws
// PDFError::write, or the file system's error (the old file stays).
void savePDFDocument(PDFPreviewState &state, const QString &path);

// The session's save of the state to target, written on a worker: the
// session's write ends when it does, and the state is marked saved as it
// stood when the save began (edits made meanwhile stay unsaved; a document
// read in meanwhile is not marked). Before the first save over
// the signed file the state was read from, the save panel says the
// signature breaks and proposes a copy: a copy chosen is written through the
// session, which goes on with it, and the original stays as it was; the
// original chosen again is written over. Throws UserCancelledError when the
// panel was cancelled or the copy was written instead, or PDFError::write as
// preparePDFSave; the write's own failures end the session's write.
void savePDFDocumentForSession(PDFPreviewState &state, const QUrl &target);

} // namespace tolvane
