#include "app/filesystem/inlinefilepreview.h"

#include "app/preview/filepreviewcontent.h"
#include "app/session/documentsession.h"
#include "core/files/fileerror.h"
#include "core/files/fileidentity.h"
#include "core/files/pathname.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"

#include <QHideEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace tolvane {

InlineFilePreview::InlineFilePreview(const QUrl &url, QWidget *parent)
    : QWidget(parent), m_url(url.adjusted(QUrl::NormalizePathSegments)), m_session(std::make_unique<DocumentSession>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(m_session.get(), &DocumentSession::fileURLChanged, this, &InlineFilePreview::follow);
    connect(m_session.get(), &DocumentSession::loadTokenChanged, this, &InlineFilePreview::follow);
    connect(m_session.get(), &DocumentSession::errorMessageChanged, this, &InlineFilePreview::follow);
}

InlineFilePreview::~InlineFilePreview()
{
    clearShown();
    m_session->resetState();
}

bool InlineFilePreview::isSafeToOpen(const QUrl &url)
{
    struct stat info {};
    if (::stat(nativePath(url).constData(), &info) != 0)
        // Missing files open into the session's own "not found" error.
        return true;
    return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode);
}

void InlineFilePreview::setUrl(const QUrl &url)
{
    const QUrl next = url.adjusted(QUrl::NormalizePathSegments);
    if (next == m_url)
        return;
    m_url = next;
    if (isVisible())
        open();
}

void InlineFilePreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_opened)
        open();
}

void InlineFilePreview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden preview keeps nothing running; it opens again when shown. A
    // minimised window hides it only spontaneously.
    if (!m_opened || event->spontaneous())
        return;
    m_opened = false;
    clearShown();
    m_session->resetState();
}

void InlineFilePreview::open()
{
    m_opened = true;
    m_refused = !isSafeToOpen(m_url);
    if (m_refused) {
        m_session->resetState();
        clearShown();
        m_failure = new PreviewFailure(FileError(FileErrorCode::fileReadUnknown).description(), this);
        layout()->addWidget(m_failure);
        return;
    }
    clearShown();
    m_session->setReadOnlyInline(true);
    m_session->open(m_url, m_session->analyticsSource(), AnalyticsSurface::inline_);
    follow();
}

void InlineFilePreview::follow()
{
    if (!m_opened || m_refused)
        return;
    // A failure shows here, once: the preview inside another one raises no alert.
    if (m_session->errorMessage()) {
        if (m_failure)
            return;
        clearShown();
        m_failure = new PreviewFailure(*m_session->errorMessage(), this);
        layout()->addWidget(m_failure);
        return;
    }
    const bool matches = isSameItem(m_session->fileURL(), m_url);
    if (matches) {
        if (m_content && m_shownToken == m_session->loadToken())
            return;
        clearShown();
        m_shownToken = m_session->loadToken();
        m_content = new FilePreviewContent(m_url, *m_session, true, defaultRevealFile(), this);
        layout()->addWidget(m_content);
        return;
    }
    if (m_spinner)
        return;
    clearShown();
    m_spinner = new QWidget(this);
    layout()->addWidget(m_spinner);
}

void InlineFilePreview::clearShown()
{
    const auto drop = [](QWidget *shown) {
        if (shown) {
            shown->hide();
            shown->deleteLater();
        }
    };
    drop(m_content);
    drop(m_failure);
    drop(m_spinner);
    m_content = nullptr;
    m_failure = nullptr;
    m_spinner = nullptr;
}

void InlineFilePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
}

} // namespace tolvane
