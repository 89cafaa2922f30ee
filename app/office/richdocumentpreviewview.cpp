#include "app/office/richdocumentpreviewview.h"

#include "app/office/documenttextview.h"
#include "app/office/richtextfind.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/base/localization.h"
#include "platform/pasteboard/pasteboard.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "shared-views/textviews/previewsearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tolvane {

namespace {

constexpr int pageWidth = 840;
constexpr int pageGap = 12;

// The page: filled with the reading canvas's page colour and edged by a faint
// line inside; the space around it takes the canvas's surface colour.
class PageFrame : public QWidget
{
public:
    PageFrame(DocumentSession &session, QWidget *parent) : QWidget(parent), m_session(&session) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ReadingCanvasTheme theme = m_session ? m_session->richCanvas() : ReadingCanvasTheme::swiss;
        painter.fillRect(rect(), pageBackground(theme).resolve(this));
        painter.setPen(dynamicColor(palette(), 0xFFFFFF, 0x09090B, 0.09, 0.08));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QPointer<DocumentSession> m_session;
};

class CanvasSurface : public QWidget
{
public:
    CanvasSurface(DocumentSession &session, QWidget *parent) : QWidget(parent), m_session(&session) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ReadingCanvasTheme theme = m_session ? m_session->richCanvas() : ReadingCanvasTheme::swiss;
        painter.fillRect(rect(), surfaceBackground(theme).resolve(this));
    }

private:
    QPointer<DocumentSession> m_session;
};

} // namespace

RichDocumentPreviewView::RichDocumentPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(&session)
    , m_state(url, session)
    , m_stack(new QStackedLayout(this))
    , m_failure(new QWidget(this))
    , m_page(new PageFrame(session, this))
    , m_text(new DocumentTextView(m_page))
{
    auto *progress = new QProgressBar(this);
    progress->setRange(0, 0);
    progress->setMaximumWidth(200);
    auto *loading = new QWidget(this);
    auto *loadingLayout = new QHBoxLayout(loading);
    loadingLayout->addWidget(progress, 0, Qt::AlignCenter);
    auto *failureLayout = new QVBoxLayout(m_failure);
    failureLayout->setContentsMargins(0, 0, 0, 0);

    // The page: at most 840 wide, centred, 12 in from the sides and the top.
    auto *surface = new CanvasSurface(session, this);
    auto *row = new QHBoxLayout(surface);
    row->setContentsMargins(pageGap, pageGap, pageGap, 0);
    m_page->setMaximumWidth(pageWidth);
    m_page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *pageLayout = new QHBoxLayout(m_page);
    pageLayout->setContentsMargins(1, 1, 1, 1);
    pageLayout->addWidget(m_text);
    row->addStretch(1);
    row->addWidget(m_page, 1000);
    row->addStretch(1);

    m_stack->addWidget(loading);
    m_stack->addWidget(m_failure);
    m_stack->addWidget(surface);

    connect(&m_state, &RichDocumentPreviewState::changed, this, &RichDocumentPreviewView::refresh);
    connect(&session, &DocumentSession::externalReloadTokenChanged, &m_state, &RichDocumentPreviewState::load);
    connect(&session, &DocumentSession::editingChanged, this, &RichDocumentPreviewView::refresh);
    connect(&session, &DocumentSession::richCanvasChanged, this, [this] { update(); });
    onPreviewRequest(this, session, [this](const PreviewRequest &request, std::stop_token stop) {
        return m_state.respond(request, std::move(stop), platform::Pasteboard::general());
    });
    m_find = new RichTextFind(session, m_text->textEdit(), this);
    connect(m_text, &DocumentTextView::documentInstalled, m_find, &RichTextFind::documentReplaced);
    DocumentSession *s = &session;
    connect(m_text, &DocumentTextView::findRequested, this, [s] { s->search()->present(); });
    connect(&m_state, &RichDocumentPreviewState::exportStarted, this, &RichDocumentPreviewView::exportStarted);
    m_state.load();
    refresh();
}

RichDocumentPreviewView::~RichDocumentPreviewView()
{
    // The text edit shows the editor's text, which goes with the state: the
    // edit goes first.
    delete m_find;
    delete m_page;
}

void RichDocumentPreviewView::refresh()
{
    if (m_state.document()) {
        m_text->show(m_state.document(), m_state.editor(), m_session && m_session->isEditing() && m_session->canEdit());
        m_stack->setCurrentIndex(2);
    } else if (m_state.error()) {
        if (m_failureMessage != *m_state.error()) {
            m_failureMessage = *m_state.error();
            delete m_failure->findChild<PreviewFailure *>(QString(), Qt::FindDirectChildrenOnly);
            m_failure->layout()->addWidget(new PreviewFailure(m_failureMessage, m_failure));
        }
        m_stack->setCurrentIndex(1);
    } else {
        m_stack->setCurrentIndex(0);
    }
}

void RichDocumentPreviewView::exportStarted()
{
    delete m_progress;
    // Not modal: the window stays usable, and a short export never shows it.
    auto *progress = new QProgressDialog(localizedString("rich.export_progress"), localizedString("action.cancel"), 0, 0, window());
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(500);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    m_progress = progress;
    RichDocumentPreviewState *state = &m_state;
    connect(progress, &QProgressDialog::canceled, state, &RichDocumentPreviewState::cancelExport);
    connect(state, &RichDocumentPreviewState::exportProgress, progress, [progress](int page, int pages) {
        progress->setMaximum(pages);
        progress->setValue(page);
    });
    connect(state, &RichDocumentPreviewState::exportFinished, progress, [progress] {
        progress->hide();
        progress->deleteLater();
    });
}

} // namespace tolvane
