#pragma once

#include "app/overlays/overlaybatchtranslator.h"
#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfoutline.h"
#include "app/pdf/pdfpagelayout.h"
#include "app/pdf/pdfundomanager.h"
#include "app/pdf/previewpdfview.h"
#include "core/base/tolvaneerror.h"
#include "core/files/filewatcher.h"
#include "shared-views/textviews/previewsearch.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

namespace platform {
class PdfCookie;
class PdfDocument;
class PdfPage;
class PdfPageDocument;
} // namespace platform

class DocumentSession;
class PDFPageTranslation;

// The per-document state of the PDF viewer, kept in the document session's
// pdf: the document, the page and zoom the view shows, undo, the tint and find.
class PDFPreviewState : public QObject
{
    Q_OBJECT

public:
    // The failures of reading, saving and exporting a document.
    class PDFError : public TolvaneError
    {
    public:
        enum Kind { read, write, exportImage };
        explicit PDFError(Kind kind);
        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    // One hit of find: its page and the quads it covers there, in the page's
    // shown coordinates (points, y downward).
    struct Match
    {
        int page = -1;
        QList<QPolygonF> quads;
    };

    // A state without a document yet; open() reads one.
    PDFPreviewState(const QUrl &url, DocumentSession &session);
    ~PDFPreviewState() override;

    // Stores a new state in session and reads url into it on a worker, or
    // reads url again into the existing state, which keeps showing its
    // document (and page and scale) until the new one is in. A file that is
    // not a PDF, is locked or has no pages fails: a new state then reports
    // failed(); a reload sets the session's error and keeps the document.
    static void open(const QUrl &url, DocumentSession &session);

    // The shown document; null until the first read finished.
    const std::shared_ptr<platform::PdfDocument> &document() const { return m_document; }
    // The shown document's pages, each an EditablePDFPage with an id of its
    // own that page operations move; null until the first read finished.
    const std::shared_ptr<platform::PdfPageDocument> &pages() const { return m_pages; }
    // The shown page at index; null outside the document.
    std::shared_ptr<platform::PdfPage> page(int index) const;
    // The index of a page of the shown document; none for any other page.
    std::optional<int> indexOfPage(const platform::PdfPage &page) const;
    // Replaces the page at index by incoming, page 0 of source; the outgoing
    // page goes to index 0 of source, so the same call with the outgoing page
    // undoes it. Each page moves under its own monitor. Nothing happens
    // without a page at index or when it is incoming already.
    void swapPage(int index, const std::shared_ptr<platform::PdfPage> &incoming, platform::PdfPageDocument &source);
    // Only while swapPage runs.
    bool isSwappingPage() const { return m_swappingPage; }
    // The first read failed; no document will come.
    bool failed() const { return m_failed; }
    // Each page's shown size and placement, read with the document.
    const QList<PDFPageGeometry> &pageGeometry() const { return m_pageGeometry; }
    // Swaps document in as open() does once it has read one; outline is the
    // engine's, read with it, whose destinations become the new pages, and
    // annotations the file's as read with it (none: read here).
    void setDocument(std::shared_ptr<platform::PdfDocument> document, QList<PDFPageGeometry> geometry, QList<platform::PdfDocument::OutlineItem> outline = {},
        std::optional<QList<QList<platform::PdfFileAnnotation>>> annotations = std::nullopt);
    // The outline's root, made with the document's pages; never null.
    const std::shared_ptr<PDFOutline> &outline() const { return m_outline; }

    struct Loaded
    {
        std::shared_ptr<platform::PdfDocument> document;
        QList<PDFPageGeometry> geometry;
        QByteArray bytes;
        QList<platform::PdfDocument::OutlineItem> outline;
        // The file's own text boxes and highlights by page, read with it.
        QList<QList<platform::PdfFileAnnotation>> annotations;
        // The file holds a signature a write over it breaks.
        bool holdsSignature = false;
    };
    // Reads and opens a file, as open() does on its worker; no document on failure.
    static Loaded load(const QString &path);

    const QUrl &url() const { return m_url; }
    // The bytes the shown document was read from; a save adds to them.
    const QByteArray &sourceBytes() const { return m_sourceBytes; }
    void setSourceBytes(QByteArray bytes) { m_sourceBytes = std::move(bytes); }
    // The text boxes and highlights edited over the document.
    PDFAnnotationEditor &editor() { return m_editor; }
    // The owning session; null once it is gone.
    DocumentSession *session() const;
    // Moves on with every document swapped in.
    int documentRevision() const { return m_documentRevision; }

    // The page shown, zero-based, and the document's page count (0 until a
    // document is in); notifies when either changes.
    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return m_pageCount; }
    void setPage(int index, int count);

    // The view showing the document, while there is one.
    PreviewPDFView *view() const { return m_view; }
    void setView(PreviewPDFView *view) { m_view = view; }
    // The reading-appearance popover is open.
    bool showingAppearance() const { return m_showingAppearance; }
    void setShowingAppearance(bool value)
    {
        if (value == m_showingAppearance)
            return;
        m_showingAppearance = value;
        Q_EMIT showingAppearanceChanged();
    }

    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool value);
    // The sidebar shows the outline (else the thumbnails); at first whether the document has one.
    bool showsOutline() const { return m_showsOutline; }
    void setShowsOutline(bool value);
    PDFPaper paper() const { return m_paper; }
    // Applies the tint to the view on every assignment; notifies only on change.
    void setPaper(PDFPaper paper);
    // The view's scale (1 is 100 %); a change of 0.0005 or less is not one.
    double scale() const { return m_scale; }
    void setScale(double scale);
    // Present while a page-overlay translation or a translation of the selection runs.
    const std::shared_ptr<OverlayBatchTranslator> &overlayTranslator() const { return m_overlayTranslator; }
    void setOverlayTranslator(std::shared_ptr<OverlayBatchTranslator> translator);
    const std::shared_ptr<OverlayBatchTranslator> &drawerTranslator() const { return m_drawerTranslator; }
    void setDrawerTranslator(std::shared_ptr<OverlayBatchTranslator> translator);
    // With selected text, translates it in the drawer; else ends a running
    // page translation; else starts translating the page in view.
    void toggleTranslation();
    // The selection and page translation: drawer switches, overlay, page cache.
    PDFPageTranslation &translation() { return *m_translation; }
    // Every PDF edit; its state tokens tell the session about unsaved changes.
    PDFUndoManager &undoManager() { return m_undoManager; }
    bool canUndo() const { return m_undoManager.canUndo(); }
    bool canRedo() const { return m_undoManager.canRedo(); }
    // The current edit state is the one written last: the session reports it clean.
    void markSaved() { m_undoManager.markSaved(); }
    // The user chose to save over the signed file as read, breaking its signature.
    bool signatureLossAccepted() const { return m_signatureLossAccepted; }
    void acceptSignatureLoss() { m_signatureLossAccepted = true; }
    // Whether the file at url() holds a signature, found as it was read, and
    // found again on a worker at each change on disk (also while an earlier
    // one is shown); none while that runs.
    std::optional<bool> holdsSignature() const { return m_holdsSignature; }

    // Find, over the session's shared search. cancelFind stops a running
    // find and clears its matches, highlights and count.
    void cancelFind();
    // Starts finding the shared query, case-insensitively, page by page on a
    // worker; with revealFirstMatch the first hit becomes current at once.
    void beginFind(bool revealFirstMatch);
    // Makes the match at the shared index current and scrolls to it.
    void showCurrentMatch();
    const QList<Match> &matches() const { return m_matches; }
    // Position in matches() of the match shown as current; -1 for none.
    int activeMatch() const { return m_activeMatch; }
    bool revealFirstMatch() const { return m_revealFirstMatch; }
    bool isFinding() const { return m_findWatcher != nullptr; }
    void clearDrawerTranslation();
    void endTranslation();

    // Page operations on the current page, each one undo step that moves the
    // very same page wrappers; after each, its undo and its redo, find runs
    // again and the view shows the target page. They refuse silently at
    // their limits: no page, a move past either end, the only page.
    void rotateCurrentPage();
    void moveCurrentPage(int offset);
    void deleteCurrentPage();
    // The files read for appendPages, in order. Throws PDFError(read) for
    // the first that is not a PDF with pages or is locked. Any thread.
    static std::vector<Loaded> loadAppendable(const QStringList &paths);
    // Appends every page of documents after the last page and shows the
    // first of them; nothing happens without a page.
    void appendPages(std::vector<Loaded> documents);
    // Writes the current page as a PNG whose longer side is at most 4096
    // pixels, whole or not at all. Throws PDFError(read) without a page,
    // PDFError(exportImage) when no PNG comes out, and the FileError of the
    // drawing or the write.
    void exportCurrentPage(const QString &path);
    // The name proposed for exporting page index of the document at url:
    // its name without the last extension, "_p", the page number, ".png".
    static QString exportFileName(const QUrl &url, int index);
    // Moves on with every page operation, undo and redo.
    int pagesRevision() const { return m_pagesRevision; }

Q_SIGNALS:
    void documentReplaced();
    // The page at index is another one now; the view redraws it under a shield.
    void pageSwapped(int index);
    void failedChanged();
    void undoStateChanged();
    // The match list or the current match changed.
    void matchesChanged();
    void findFinished();
    void pageChanged();
    void showingAppearanceChanged();
    void sidebarVisibleChanged();
    void showsOutlineChanged();
    void paperChanged();
    void scaleChanged();
    void overlayTranslatorChanged();
    void drawerTranslatorChanged();
    // Pages were rotated, moved, removed or inserted: the view lays out again.
    void pagesRearranged();

private:
    void read(const QUrl &url);
    void takeRead(const QUrl &url, Loaded loaded);
    // Searches the file at url() for a signature again, on a worker.
    void findSignatureOnDisk();
    void takePageMatches(const QList<Match> &matches);
    void finishFind();
    void undoStateUpdated();
    void performPageOperation(int target, const std::function<void()> &action);
    void recordPageOperation(int undoTarget, std::function<void()> undo, int redoTarget, std::function<void()> redo);

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    int m_documentRevision = 0;
    int m_pageIndex = 0;
    int m_pageCount = 0;
    QPointer<PreviewPDFView> m_view;
    bool m_showingAppearance = false;
    bool m_sidebarVisible = false;
    bool m_showsOutline = false;
    PDFPaper m_paper = PDFPaper::swiss;
    double m_scale = 1.0;
    std::shared_ptr<OverlayBatchTranslator> m_overlayTranslator;
    std::shared_ptr<OverlayBatchTranslator> m_drawerTranslator;
    std::shared_ptr<platform::PdfDocument> m_document;
    std::shared_ptr<platform::PdfPageDocument> m_pages;
    bool m_failed = false;
    QList<PDFPageGeometry> m_pageGeometry;
    bool m_swappingPage = false;
    std::shared_ptr<PDFOutline> m_outline = std::make_shared<PDFOutline>();
    QFutureWatcher<Loaded> *m_readWatcher = nullptr;
    PDFUndoManager m_undoManager;
    PDFAnnotationEditor m_editor { m_undoManager };
    QByteArray m_sourceBytes;
    QList<Match> m_matches;
    int m_activeMatch = -1;
    bool m_revealFirstMatch = true;
    QFutureWatcher<QList<Match>> *m_findWatcher = nullptr;
    // Stops the engine's search of the running find.
    std::shared_ptr<platform::PdfCookie> m_findCookie;
    int m_pagesRevision = 0;
    bool m_signatureLossAccepted = false;
    std::optional<bool> m_holdsSignature = false;
    QFutureWatcher<bool> *m_signatureWatcher = nullptr;
    // While the session shows a change on disk it reports no further one:
    // the file is watched here then, and searched again at each change.
    FileWatcher m_changedFileWatcher;
    // A child of this state.
    PDFPageTranslation *m_translation;
};

} // namespace tolvane
