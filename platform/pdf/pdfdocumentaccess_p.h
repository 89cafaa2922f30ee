#pragma once

// The engine's own types, for the platform layer's PDF sources only.
#include <QByteArray>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct fz_context;
struct pdf_document;
struct pdf_obj;

namespace tolvane::platform {

class PdfDocument;
struct PdfAnnotationKey;

struct PdfDocumentAccess
{
    // Runs work with the document's engine context and document, under the
    // document's lock. work must catch the engine's errors itself.
    static void withDocument(PdfDocument &document, const std::function<void(fz_context *, pdf_document *)> &work);
};

// Counts one write of a whole document on the calling thread, for
// pdfDocumentWritesOnThisThread.
void countPdfDocumentWrite();

// The index in page's annotation array of the annotation key names: the
// one at key.index when its subtype and rectangle match, else the first
// other one that matches; -1 for none. Throws the engine's errors.
int pdfFindAnnotation(fz_context *ctx, pdf_obj *page, const PdfAnnotationKey &key);

// Kids a walk of doc's page tree looks at before the pages found so far are
// taken as all there are: four per object of the file, so that an honest
// tree is walked whole and a small file whose branches list each other over
// and over stops early; never fewer than 2^16 nor more than 2^21.
std::size_t pdfPageTreeVisitBudget(fz_context *ctx, pdf_document *doc);

// The pages doc holds: the count its page tree claims, bounded by the leaves
// a walk of the tree finds, each page counted as often as it is listed, a
// branch that is its own ancestor skipped, the walk bounded in the kids it
// looks at, so that a count the tree does not hold is never believed (nor a
// negative one). A kid that is no dictionary is no page and leaves the tree
// in memory. When the claim differs, the tree's count is set to that number
// in memory, so that the engine's own lookups and the page index it builds
// agree. With pages, the page objects found are added to it in order, each
// kept (the caller drops them). Catches the engine's errors.
int pdfSettlePageCount(fz_context *ctx, pdf_document *doc, std::vector<pdf_obj *> *pages = nullptr);

// Gives each page of doc's tree its own object: when the tree lists a page
// (or a branch above it) more than once, the tree becomes one flat list of
// the pages pdfSettlePageCount finds, each listing after the first a copy of
// the page (its annotations copied too, with no pop-up, reply or field to
// share), every page with its inherited entries and the root as its parent.
// A tree without such a page stays as it is. pages gets the page objects in
// order, each kept (the caller drops them). The copies and their annotations
// are bounded by four times pdfPageTreeVisitBudget: false past it, or when
// the engine fails, with pages emptied; separated says whether the tree changed. Catches the engine's errors.
bool pdfSeparateSharedPages(fz_context *ctx, pdf_document *doc, std::vector<pdf_obj *> &pages, bool *separated = nullptr);

// doc written whole (never incrementally) with the engine's write options, the
// free entries of its table repaired as repairWrittenFreeEntries does; none
// when the engine fails. Catches the engine's errors.
std::optional<QByteArray> pdfWriteWhole(fz_context *ctx, pdf_document *doc, const char *options);

} // namespace tolvane::platform
