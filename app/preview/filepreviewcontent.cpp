/*
 * Chooses the viewer for a previewed file and replaces it when the session's state calls for
 * another kind. routeInput reduces the session to a few plain facts, previewViewKind maps them to
 * a kind, and makeViewer builds the widget. refresh runs this chain at construction and on four
 * session signals, and leaves the current viewer alone while the kind stays the same.
 */
#include "app/preview/filepreviewcontent.h"

#include "app/audio/mediapreviewview.h"
#include "app/filesystem/archivepreviewview.h"
#include "app/filesystem/bundleinfopreviewview.h"
#include "app/filesystem/fontpreviewview.h"
#include "app/filesystem/folderpreviewview.h"
#include "app/image/imagepreviewview.h"
#include "app/markdown/markdownpreviewview.h"
#include "app/office/presentationpreviewview.h"
#include "app/office/richdocumentpreviewview.h"
#include "app/office/spreadsheetpreviewview.h"
#include "app/pdf/pdfpreviewview.h"
#include "app/preview/unavailableviews.h"
#include "app/session/documentsession.h"
#include "app/textviews/textpreviewview.h"
#include "app/web/htmlpreviewview.h"
#include "core/files/fileidentity.h"
#include "platform/filemanager/filemanager.h"

#include <QVBoxLayout>

namespace tolvane {

// Depends on its input alone. A kind whose viewer needs a model from the session is given only
// when that model is there, which makeViewer relies on.
PreviewViewKind previewViewKind(const PreviewRouteInput &input)
{
    switch (input.category) {
    case FileCategory::markdown:
        return PreviewViewKind::markdown;
    case FileCategory::html:
        // Stays empty until the document exists; htmlDocumentChanged then leads to another refresh
        // that can build the viewer.
        return input.hasHtmlDocument ? PreviewViewKind::html : PreviewViewKind::empty;
    case FileCategory::image:
        return PreviewViewKind::image;
    case FileCategory::pdf:
        return PreviewViewKind::pdf;
    case FileCategory::video:
    case FileCategory::audio:
        return input.hasMedia ? PreviewViewKind::media : PreviewViewKind::empty;
    case FileCategory::text:
        return PreviewViewKind::text;
    case FileCategory::folder:
        return PreviewViewKind::folder;
    case FileCategory::archive:
        return PreviewViewKind::archive;
    case FileCategory::bundleInfo:
        return PreviewViewKind::bundleInfo;
    case FileCategory::spreadsheet:
        return PreviewViewKind::spreadsheet;
    case FileCategory::font:
        return PreviewViewKind::font;
    case FileCategory::richDocument:
        return PreviewViewKind::richDocument;
    case FileCategory::presentation:
        return PreviewViewKind::presentation;
    case FileCategory::unknown:
        // An unknown file gets the unsupported view unless the session is read-only inline. In
        // that case a summary is shown, which needs the file info.
        if (!input.isReadOnlyInline)
            return PreviewViewKind::unsupported;
        return input.hasFileInfo ? PreviewViewKind::inlineSummary : PreviewViewKind::empty;
    }
    // Reached only by a category value that none of the cases names.
    return PreviewViewKind::unsupported;
}

RevealFile defaultRevealFile()
{
    return [](const QUrl &url) { platform::revealItems({ url }); };
}

FilePreviewContent::FilePreviewContent(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, RevealFile reveal, QWidget *parent)
    : QWidget(parent), m_url(url), m_session(session), m_isQuickGlimPanel(isQuickGlimPanel), m_reveal(std::move(reveal))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The models a kind depends on; anything else of the session leaves the viewer alone.
    connect(&session, &DocumentSession::fileInfoChanged, this, &FilePreviewContent::refresh);
    connect(&session, &DocumentSession::htmlDocumentChanged, this, &FilePreviewContent::refresh);
    connect(&session, &DocumentSession::mediaChanged, this, &FilePreviewContent::refresh);
    connect(&session, &DocumentSession::isReadOnlyInlineChanged, this, &FilePreviewContent::refresh);
    // The signals report later changes, so the present state is applied here. The viewerBuilt of
    // this first run is emitted before any caller can connect to it.
    refresh();
}

PreviewRouteInput FilePreviewContent::routeInput(const DocumentSession &session)
{
    PreviewRouteInput input;
    // Missing file info counts as unknown, so the kind is then unsupported, or empty for a
    // read-only inline session.
    input.category = session.fileInfo() ? session.fileInfo()->category : FileCategory::unknown;
    input.isReadOnlyInline = session.isReadOnlyInline();
    input.hasFileInfo = session.fileInfo().has_value();
    input.hasHtmlDocument = session.htmlDocument() != nullptr;
    input.hasMedia = session.media() != nullptr;
    return input;
}

void FilePreviewContent::refresh()
{
    PreviewViewKind kind = previewViewKind(routeInput(m_session));
    // The common case of a signal that changes nothing for the routing ends here, before any files
    // are compared.
    if (m_built && kind == m_kind)
        return;
    // The session went on to another file, or let this one go: this content is
    // about to be replaced and builds no viewer for it, of its own file or another.
    // The session may hold the file through a private text-path link: files are compared by identity.
    const QUrl &held = m_session.fileURL();
    // A session without a URL is accepted for the first build but means empty after it. With a
    // URL, the kind is kept only if it is the same item as m_url.
    if (held.isEmpty() ? m_built : !isSameItem(held, m_url))
        kind = PreviewViewKind::empty;
    // Needed a second time because kind may just have become empty, and an already empty content
    // should not announce another build.
    if (m_built && kind == m_kind)
        return;
    m_built = true;
    m_kind = kind;
    // The old viewer goes before the new one is made, so the two never use the session side by
    // side. Deleting it also takes it out of the layout.
    delete m_viewer;
    m_viewer = makeViewer(kind);
    // Viewers are made without a parent; adding them to the layout makes this widget their parent
    // and owner.
    if (m_viewer)
        layout()->addWidget(m_viewer);
    // Sent for the empty kind too, when there is no viewer.
    Q_EMIT viewerBuilt();
}

// Returns null for the empty kind. The html, media and inline summary cases take their model
// straight from the session, so kind must come from previewViewKind for the session's present
// state.
QWidget *FilePreviewContent::makeViewer(PreviewViewKind kind)
{
    // Viewers read the file by the path its readers take, which for a name that
    // is not UTF-8 is the session's link to it.
    const QUrl url = !m_session.fileURL().isEmpty() && isSameFile(m_session.fileURL(), m_url) ? m_session.fileURL() : m_url;
    switch (kind) {
    case PreviewViewKind::text:
        return new TextPreviewView(url, m_session);
    case PreviewViewKind::unsupported:
        // Takes m_url rather than the session's link, so that revealing leads to the URL this
        // content was made for.
        return new UnsupportedFileView(m_url, m_reveal);
    case PreviewViewKind::inlineSummary:
        // The dereference relies on previewViewKind giving this kind only when hasFileInfo is
        // true.
        return new InlineFileSummaryCard(*m_session.fileInfo());
    case PreviewViewKind::empty:
        return nullptr;
    case PreviewViewKind::image:
        return new ImagePreviewView(url, m_session, m_isQuickGlimPanel);
    case PreviewViewKind::spreadsheet:
        return new SpreadsheetPreviewView(url, m_session);
    case PreviewViewKind::presentation:
        return new PresentationPreviewView(url, m_session);
    case PreviewViewKind::richDocument:
        return new RichDocumentPreviewView(url, m_session);
    case PreviewViewKind::markdown:
        return new MarkdownPreviewView(url, m_session);
    case PreviewViewKind::html:
        return new HTMLPreviewView(m_session.htmlDocument(), m_session);
    case PreviewViewKind::archive:
        return new ArchivePreviewView(url, m_session);
    case PreviewViewKind::folder:
        return new FolderPreviewView(url, m_session);
    case PreviewViewKind::font:
        return new FontPreviewView(url, m_session);
    case PreviewViewKind::pdf:
        return new PDFPreviewView(url, m_session, m_isQuickGlimPanel);
    case PreviewViewKind::media:
        return new MediaPreviewView(m_session.media(), m_session);
    case PreviewViewKind::bundleInfo:
        return new BundleInfoPreviewView(url, m_session);
    }
    return nullptr;
}

} // namespace tolvane
