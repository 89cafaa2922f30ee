#include "app/office/officechrome.h"

#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "platform/pasteboard/pasteboard.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"

#include <QFileDialog>
#include <QPainter>
#include <QTimer>
#include <QSaveFile>

namespace tolvane::officechrome {

QString formatRawValue(XLSXParser::Format format)
{
    return format == XLSXParser::Format::markdown ? QStringLiteral("markdown") : QStringLiteral("csv");
}

std::optional<XLSXParser::Format> formatFromRaw(const QString &raw)
{
    if (raw == u"csv")
        return XLSXParser::Format::csv;
    if (raw == u"markdown")
        return XLSXParser::Format::markdown;
    return std::nullopt;
}

void copyText(const QString &text, DocumentSession &session, platform::Pasteboard &pasteboard)
{
    if (platform::copyString(text, pasteboard, false))
        session.showStatus(localizedString("status.copied"));
    else
        session.setErrorMessage(localizedString("file.copy_failed"));
}

void copyText(const QString &text, DocumentSession &session)
{
    copyText(text, session, platform::Pasteboard::general());
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(file.error() == QFileDevice::PermissionsError ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown);
}

QString safeFileName(QString name)
{
    name.replace(u'/', u'_');
    name.replace(QChar(0), u'_');
    return name;
}

RequestResponder::RequestResponder(DocumentSession &session, Handler handler, QObject *parent)
    : QObject(parent), m_session(&session), m_handler(std::move(handler)), m_identity(session.previewIdentity())
{
    connect(&session, &DocumentSession::previewRequestChanged, this, &RequestResponder::answer);
    // A request waiting when the viewer appears is answered too, unless a newer one came first.
    if (session.previewRequest())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_running)
                    answer();
            },
            Qt::QueuedConnection);
}

RequestResponder::~RequestResponder()
{
    if (m_running)
        m_running->request_stop();
}

void RequestResponder::answer()
{
    if (!m_session || !m_session->previewRequest())
        return;
    if (m_running)
        m_running->request_stop();
    if (m_session->previewIdentity() != m_identity) {
        m_running.reset();
        return;
    }
    m_running.emplace();
    const quint64 generation = ++m_generation;
    const PreviewRequest request = *m_session->previewRequest();
    const std::stop_token stop = m_running->get_token();
    QPointer<RequestResponder> self(this);
    auto finished = std::make_shared<bool>(false);
    m_handler(request, stop, [self, generation, request, stop, finished](std::optional<QString> failure) {
        if (*finished || !self || !self->m_session)
            return;
        *finished = true;
        DocumentSession &session = *self->m_session;
        const bool current = session.previewIdentity() == self->m_identity;
        if (failure && current && !stop.stop_requested())
            session.setErrorMessage(failure);
        if (generation == self->m_generation)
            self->m_running.reset();
        if (current && session.previewRequest() == request)
            session.setPreviewRequest(std::nullopt);
    });
}

namespace {

class DialogChooser final : public SaveChooser
{
public:
    void choose(const DialogProvider::SavePanelRequest &request, QWidget *parent, std::function<void(std::optional<QUrl>)> done) override
    {
        QFileDialog *panel = WidgetDialogProvider::makeSavePanel(request, parent).release();
        panel->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(panel, &QFileDialog::finished, panel, [panel, done = std::move(done)](int result) {
            const QList<QUrl> urls = panel->selectedUrls();
            done(result == QDialog::Accepted && !urls.isEmpty() && urls.first().isLocalFile() ? std::optional<QUrl>(urls.first()) : std::nullopt);
        });
        panel->open();
    }
};

SaveChooser *g_chooser = nullptr;

} // namespace

SaveChooser &SaveChooser::shared()
{
    static DialogChooser dialogs;
    return g_chooser ? *g_chooser : dialogs;
}

void SaveChooser::setShared(SaveChooser *chooser)
{
    g_chooser = chooser;
}

ProgressPane::ProgressPane(int side, QWidget *parent) : QWidget(parent), m_side(side), m_timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_timer->setInterval(83);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

void ProgressPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF box(width() / 2.0 - m_side / 2.0, height() / 2.0 - m_side / 2.0, m_side, m_side);
    paintSpinner(painter, box, SwissPalette::mutedInk().resolve(this), m_step);
}

void ProgressPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer->start();
}

void ProgressPane::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

} // namespace tolvane::officechrome
