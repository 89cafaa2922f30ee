#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace tolvane::platform {

class PdfDocument;

// The engine writes each free entry with its generation plus one, so the head
// of the free list becomes "0000000000 65536 f", which strict readers refuse.
// Turns every "65536 f" entry of the newest classic table into "65535 f", in
// place: no offset moves. Bytes without such a table stay as they are.
void repairWrittenFreeEntries(QByteArray &bytes);

// The page as a one-page PDF: grafted into a new document, written whole with
// a classic table. The page keeps its own coordinates. None when the engine fails.
std::optional<QByteArray> pdfSinglePageBytes(PdfDocument &document, int index);

// A page's decoded content as the engine reads it: one stream's bytes, or the
// bytes of each stream of an array followed by a line feed; empty bytes for a
// page without content.
struct PdfPageContents
{
    enum Status { read, unreadable, tooLarge };
    Status status = unreadable;
    QByteArray bytes;
};
// Unreadable when an element is not a stream or does not decode; tooLarge
// when the whole content passes limit bytes.
PdfPageContents pdfPageContents(PdfDocument &document, int index, qint64 limit);

// Where a page of a written document comes from.
struct PdfPagePlacement
{
    std::shared_ptr<PdfDocument> source;
    int index = 0;
    // The page's rotation in the written file; none keeps the one it has.
    std::optional<int> rotation;
    // The index of the base page this one is an edited copy of: wherever it
    // stands, it takes that page's object when that page left the list, so
    // every destination to it (point and zoom included) leads to the copy.
    std::optional<int> replaces;
};

// base written whole, never incrementally, with the given pages in this
// order; a page that is base's own page at its own index stays as it is. An
// edited copy of a base page that left the list (replaces) gives that page
// its content, resources and own boxes, and the page keeps the rest
// (annotations, rotation); any other page is copied in whole, with its
// annotations less what reaches other pages (as pdfSinglePageBytes). The
// file's encryption is kept. When base's pages are rearranged or leave the
// list, the page tree is written flat and a base page that left is gone from
// the file: outline items pointing to it are removed (their children take
// their place), links and named destinations to it are cleared, and objects
// nothing refers to any more are dropped. None when the engine fails.
std::optional<QByteArray> pdfWriteDocument(PdfDocument &base, const std::vector<PdfPagePlacement> &pages);
// How often pdfWriteDocument and writePdfWithMarks ran on the calling thread.
int pdfDocumentWritesOnThisThread();

// Objects pdfHasSignedField looks at before it gives up: far more than a
// real file's fields, pages and annotations, a fraction of a second.
constexpr int pdfSignatureSearchBudget = 200000;

// The document holds a signature field with a value (a signature
// dictionary), in its form's fields or as a widget among a page's
// annotations: a write over the file breaks that signature. Each object is
// looked at once; a file that needs more than budget objects looked at is
// taken as signed. Takes the document's lock: call it off the GUI thread.
bool pdfHasSignedField(PdfDocument &document, int budget = pdfSignatureSearchBudget);
// How often pdfHasSignedField ran on the calling thread.
int pdfSignedFieldChecksOnThisThread();

// The document's file is encrypted (also with the empty password): the
// engine's writes keep that encryption.
bool pdfIsEncrypted(PdfDocument &document);

// bytes open as a PDF with at least one page, its page 0 and that page's
// content load, and the engine repaired nothing on the way.
bool pdfOpensWithoutRepair(const QByteArray &bytes);

} // namespace tolvane::platform
