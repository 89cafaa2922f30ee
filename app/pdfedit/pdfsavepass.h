#pragma once

#include "app/pdfedit/pdfpageaccess.h"
#include "platform/pdf/pdfpagebytes.h"

#include <QByteArray>
#include <QList>

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

namespace platform {
class PdfPageDocument;
}

namespace PDFContentStreamEraser {

// Edits by page index, in the order given within a page.
std::map<int, std::vector<TextEdit>> groupByPage(const std::vector<TextEdit> &edits);

// Finishes the bytes written for document: repairs the newest classic table's
// in-use entries at offset 0 as free ones, then appends one incremental
// update that puts each edit's drawing on its page as forms and brings back
// ActualText spans the written content lost. Throws PDFReadError:
// unsupportedStream with edits on bytes without a classic newest table,
// invalidReference for edits of pages the document does not have.
void finalizeSavedData(QByteArray &data, platform::PdfPageDocument &document, const std::vector<TextEdit> &edits);

} // namespace PDFContentStreamEraser

// Where each page of document comes from, with its rotation as it is now
// (from rotations, by page, when it has one for each); none for a page
// without a source.
std::optional<std::vector<platform::PdfPagePlacement>> pdfPagePlacements(platform::PdfPageDocument &document, const QList<int> &rotations = {});

// The document written whole with its pages as shown, edited pages included;
// none when the engine cannot write it.
std::optional<QByteArray> pdfDocumentData(platform::PdfPageDocument &document);

// The bytes to write for a save: pdfDocumentData, finalizeSavedData (left
// out for an encrypted file without edits), and a check that the result
// opens with the same page count and without repair. Throws PDFReadError;
// nothing is written anywhere.
QByteArray pdfSavedData(platform::PdfPageDocument &document, const std::vector<PDFContentStreamEraser::TextEdit> &edits);
// The same with the placements read before, for a worker that writes a
// frozen copy of the document while its pages' rotations go on changing.
QByteArray pdfSavedData(
    platform::PdfPageDocument &document, const std::vector<platform::PdfPagePlacement> &placements, const std::vector<PDFContentStreamEraser::TextEdit> &edits);

} // namespace tolvane
