#include "app/pdf/pdfannotationsave.h"

#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfsavepass.h"
#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/session/usercancellederror.h"
#include "core/text/filebytes.h"
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/pdf/pdfpagebytes.h"
#include "platform/pdf/pdfpagesize.h"
#include "platform/workerpool.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <map>
#include <vector>

namespace tolvane {

QByteArray renderPDFTextBoxes(const QList<PDFAnnotationRef> &boxes, const QRectF &mediaBox, const QTransform &userToShown)
{
    if (mediaBox.isEmpty() || !userToShown.isInvertible())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool fits = true;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(mediaBox.size(), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        // Shown points to user space, then to the writer's page (y downward
        // from the top of the media box).
        const QTransform userToWriter(1, 0, 0, -1, -mediaBox.left(), mediaBox.bottom());
        painter.setTransform(userToShown.inverted() * userToWriter);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const PDFAnnotationRef &box : boxes)
            fits = drawPDFTextBox(painter, *box) && fits;
        painter.end();
    }
    if (!fits || buffer.data().isEmpty())
        return {};
    // The writer rounds the page to whole points.
    return platform::withPageSize(buffer.data(), mediaBox.size());
}

namespace {

// A page whose printed text was edited: its boxes go into its content
// through the save-time pass.
bool printedTextEdited(const platform::PdfPage &page)
{
    const auto *edited = dynamic_cast<const platform::EditablePDFPage *>(&page);
    return edited && edited->snapshot();
}

// The bytes the marks go on: the file as read, or, once its pages were
// rotated, moved, removed, added or swapped, the pages as shown written whole
// with the edits' drawings in their content. Read here, written by writePDFSave.
void gatherBase(PDFPreviewState &state, PDFSaveJob &job)
{
    const std::shared_ptr<platform::PdfPageDocument> &pages = state.pages();
    bool asRead = state.pagesRevision() == 0 && pages && pages->pageCount() == state.document()->pageCount();
    for (int i = 0; asRead && i < pages->pageCount(); ++i) {
        const std::shared_ptr<platform::PdfPage> page = pages->page(i);
        asRead = page && page->source() == state.document() && page->sourceIndex() == i;
    }
    if (asRead && job.edits.empty()) {
        job.asRead = state.sourceBytes();
        return;
    }
    if (!pages)
        throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
    job.pages = pages->frozenCopy();
    // The rotations as shown, without a lookup in the engine's page tree each.
    QList<int> rotations;
    rotations.reserve(state.pageGeometry().size());
    for (const PDFPageGeometry &page : state.pageGeometry())
        rotations.append(page.rotation);
    std::optional<std::vector<platform::PdfPagePlacement>> placements = pdfPagePlacements(*job.pages, rotations);
    if (!placements)
        throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
    job.placements = std::move(*placements);
}

} // namespace

PDFSaveJob preparePDFSave(PDFPreviewState &state)
{
    const std::shared_ptr<platform::PdfDocument> &document = state.document();
    if (!document)
        throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
    PDFAnnotationEditor &editor = state.editor();
    // A printed line opened but not changed is put back as it was.
    if (editor.hasPendingEdit())
        editor.endEditing();
    else
        editor.endTyping();
    const QList<PDFPageGeometry> &geometry = state.pageGeometry();
    // Marks go on the pages as shown, which page operations change.
    const std::shared_ptr<platform::PdfPageDocument> &pages = state.pages();
    PDFSaveJob job;
    job.pageCount = pages ? pages->pageCount() : document->pageCount();
    std::map<int, platform::PdfPageMarks> marks;
    std::map<int, QList<PDFAnnotationRef>> boxes;
    for (const PDFAnnotationRef &annotation : editor.annotations().all()) {
        if (annotation->page < 0 || annotation->page >= geometry.size() || annotation->page >= job.pageCount)
            throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
        const QTransform shownToUser = geometry[annotation->page].userToShown.inverted();
        if (annotation->origin) {
            // The file's own stays as it is until it is changed; then it is
            // taken off its page and written as if made here.
            if (pdfAnnotationAsInFile(*annotation))
                continue;
            platform::PdfPageMarks &page = marks[annotation->page];
            page.page = annotation->page;
            page.removals.append(annotation->origin->key);
            if (annotation->deleted)
                continue;
        }
        if (annotation->kind == PDFAnnotation::Kind::highlight) {
            platform::PdfPageMarks::Highlight highlight;
            for (const QRectF &line : annotation->lines)
                highlight.lines.append(shownToUser.mapRect(line));
            highlight.color = annotation->color;
            platform::PdfPageMarks &page = marks[annotation->page];
            page.page = annotation->page;
            page.highlights.append(std::move(highlight));
        } else if (!annotation->text.isEmpty()) {
            // A box without text is left out.
            boxes[annotation->page].append(annotation);
        }
    }
    // The pass reads no encrypted file; the mark writer keeps the encryption.
    const bool throughPass = !boxes.empty() && !platform::pdfIsEncrypted(*document);
    for (const auto &[index, pageBoxes] : boxes) {
        const std::shared_ptr<platform::PdfPage> shown = pages ? pages->page(index) : nullptr;
        const std::optional<QRectF> mediaBox = shown && shown->source() ? shown->source()->mediaBox(shown->sourceIndex()) : document->mediaBox(index);
        if (!mediaBox)
            throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
        QByteArray overlay = renderPDFTextBoxes(pageBoxes, *mediaBox, geometry[index].userToShown);
        if (overlay.isEmpty())
            throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
        if (throughPass && shown && printedTextEdited(*shown)) {
            job.edits.push_back({ index, QRectF(QPointF(0, 0), mediaBox->size()), std::move(overlay) });
            continue;
        }
        platform::PdfPageMarks &page = marks[index];
        page.page = index;
        page.overlay = std::move(overlay);
    }
    gatherBase(state, job);
    for (auto &[index, page] : marks)
        job.marks.append(std::move(page));
    return job;
}

QByteArray writePDFSave(const PDFSaveJob &job)
{
    QByteArray base;
    if (job.asRead) {
        base = *job.asRead;
    } else {
        if (!job.pages)
            throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
        try {
            base = pdfSavedData(*job.pages, job.placements, job.edits);
        } catch (const PDFReadError &) {
            throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
        }
    }
    if (job.marks.isEmpty())
        return base;
    QByteArray bytes = platform::writePdfWithMarks(base, job.marks);
    // What is written must open again with every page.
    const std::unique_ptr<platform::PdfDocument> check
        = bytes.isEmpty() ? nullptr : platform::PdfDocument::open(bytes, platform::PdfDocument::readerAllocationBudget);
    if (!check || check->pageCount() != job.pageCount)
        throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
    return bytes;
}

QByteArray annotatedPDFBytes(PDFPreviewState &state)
{
    return writePDFSave(preparePDFSave(state));
}

namespace {

void writeSaved(const PDFSaveJob &job, const QString &path)
{
    const QByteArray bytes = writePDFSave(job);
    if (bytes.isEmpty())
        throw PDFPreviewState::PDFError(PDFPreviewState::PDFError::write);
    FileBytes::writeAtomically(path, bytes);
}

// The write of job to path on a worker; the session's write ends when it
// does, and the state is marked saved as it stood when the job was made.
void writeOnWorker(PDFPreviewState &state, DocumentSession &session, DocumentSession::WriteCompletion done, PDFSaveJob job, const QString &path)
{
    const std::optional<QUuid> written = state.undoManager().changeID();
    const int revision = state.documentRevision();
    const QPointer<PDFPreviewState> self(&state);
    // Goes with the session: a state is never without one.
    auto *watcher = new QFutureWatcher<std::exception_ptr>(&session);
    QObject::connect(watcher, &QFutureWatcherBase::finished, &session, [watcher, done, written, revision, self] {
        watcher->deleteLater();
        const std::exception_ptr failure = watcher->future().resultCount() > 0 ? watcher->result() : nullptr;
        done(failure);
        // Edits made while it was written stay unsaved.
        if (!failure && self && self->documentRevision() == revision)
            self->undoManager().markSaved(written);
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [job = std::move(job), path]() -> std::exception_ptr {
        try {
            writeSaved(job, path);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }));
}

} // namespace

void savePDFDocument(PDFPreviewState &state, const QString &path)
{
    writeSaved(preparePDFSave(state), path);
    state.markSaved();
}

void savePDFDocumentForSession(PDFPreviewState &state, const QUrl &target)
{
    const QString path = QDir::cleanPath(target.toLocalFile());
    const bool overOriginal = !path.isEmpty() && path == QDir::cleanPath(state.url().toLocalFile());
    // The answer found off the GUI thread; while a search runs the file is taken as signed.
    if (overOriginal && !state.signatureLossAccepted() && state.holdsSignature().value_or(true)) {
        DocumentSession *session = state.session();
        const QFileInfo file(path);
        DialogProvider::SavePanelRequest request;
        request.name = qtTrId("pdf.signed.copy_name").arg(file.completeBaseName()) + QStringLiteral(".pdf");
        request.directory = proposedSaveFolder(state.url());
        request.mimeTypes = { QStringLiteral("application/pdf") };
        request.message = qtTrId("pdf.signed.save_message");
        const std::optional<QUrl> chosen = DialogProvider::shared().runSavePanel(request, session ? session->previewWindow() : nullptr);
        if (!chosen || !chosen->isLocalFile())
            throw UserCancelledError();
        const QString copy = QDir::cleanPath(chosen->toLocalFile());
        if (copy != path) {
            // The session writes the copy and goes on with it; this write ends.
            if (session)
                session->write(QUrl::fromLocalFile(copy), DocumentWriteMode::saveAs, AnalyticsOutputFormat::original, false);
            throw UserCancelledError();
        }
        state.acceptSignatureLoss();
    }
    DocumentSession *session = state.session();
    PDFSaveJob job = preparePDFSave(state);
    DocumentSession::WriteCompletion done = session ? session->deferWrite() : nullptr;
    if (!done) {
        writeSaved(job, path);
        state.markSaved();
        return;
    }
    writeOnWorker(state, *session, std::move(done), std::move(job), path);
}

} // namespace tolvane
