/*
 * Builds the refused-folder screen in the constructor and turns its inputs into calls to the
 * owner. The retry button reaches onRetry directly, while the poll timer and the application's
 * return to the foreground pass through probeAndRetry, which asks the probe first. Those two share
 * m_retried, so together they call onRetry at most once in the view's life. The settings button
 * tells the owner and then runs m_openSettings.
 */
#include "app/preview/folderaccessdeniedview.h"

#include "app/chrome/cadrokit.h"
#include "app/session/systemhelpers.h"
#include "core/files/textpathlink.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvane {

namespace {

const AdaptiveColor amber { 0xA15B08, 0xF9BB62 };
const AdaptiveColor titleInk { 0x141518, 0xF5F6F8 };
const AdaptiveColor detailInk { 0x6B6E76, 0x8B91A1 };
const AdaptiveColor gradientCentre { 0xFFFFFF, 0x161A23 };
const AdaptiveColor gradientEdge { 0xF3F3F1, 0x0A0B0E };

} // namespace

// An empty openSettings is replaced by openPrivacySettings, so m_openSettings is called without a
// test. The two owner callbacks may be empty and are tested at each call. The probe has no
// fallback and must be callable, since the first timer tick uses it.
FolderAccessDeniedView::FolderAccessDeniedView(const QUrl &url, const std::optional<QString> &folderName, std::function<void()> onOpenSettings,
    std::function<void(AnalyticsRetryKind)> onRetry, Probe probe, OpenSettings openSettings, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_folderName(folderName)
    , m_onOpenSettings(std::move(onOpenSettings))
    , m_onRetry(std::move(onRetry))
    , m_probe(std::move(probe))
    , m_openSettings(openSettings ? std::move(openSettings) : OpenSettings(&openPrivacySettings))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(14);
    column->addStretch(1);

    column->addWidget(new CadroIconTile("folder.badge.questionmark"_sym, 46, amber, false), 0, Qt::AlignHCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *title = new InkLabel(titleInk);
    title->setObjectName("title");
    title->setFont(chromeFont(16, QFont::DemiBold));
    // The title carries a folder's name, and a QLabel left to detect the format could read such a
    // name as markup.
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setText(titleFor(folderName));
    auto *detail = new InkLabel(detailInk);
    detail->setObjectName("detail");
    detail->setFont(chromeFont(12.5));
    detail->setTextFormat(Qt::PlainText);
    detail->setAlignment(Qt::AlignCenter);
    detail->setWordWrap(true);
    // Both labels are fixed to the same 420 that heightForWidth is asked about below, so the
    // minimum heights match the real wrapping. Change the number in all four places together, and
    // keep the texts and fonts set before the heights are taken.
    detail->setFixedWidth(420);
    title->setFixedWidth(420);
    detail->setText(qtTrId("permission.files.denied_detail"));
    // Centred wrapped labels keep the height of all their lines.
    title->setMinimumHeight(title->heightForWidth(420));
    detail->setMinimumHeight(detail->heightForWidth(420));
    texts->addWidget(title, 0, Qt::AlignHCenter);
    texts->addWidget(detail, 0, Qt::AlignHCenter);
    column->addLayout(texts);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *settings = new AccentActionButton(qtTrId("permission.files.open_settings"), 31, 16, 12);
    settings->setObjectName("openSettingsButton");
    auto *retry = new CadroPillButton(qtTrId("permission.files.retry"), CadroPillButton::Appearance::glass);
    retry->setObjectName("retryButton");
    connect(settings, &QAbstractButton::clicked, this, &FolderAccessDeniedView::openSettings);
    connect(retry, &QAbstractButton::clicked, this, &FolderAccessDeniedView::retry);
    buttons->addStretch(1);
    buttons->addWidget(settings);
    buttons->addWidget(retry);
    buttons->addStretch(1);
    column->addSpacing(4);
    column->addLayout(buttons);
    column->addStretch(1);

    // Polls while the view lives; the timer goes with it.
    m_poll.setInterval(pollIntervalMs);
    // Qt's default coarse timer may be off by about 5 percent, here 50 ms a tick.
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, [this] { probeAndRetry(AnalyticsRetryKind::automatic); });
    m_poll.start();
    // With this as the context object the connection ends with the view, although qGuiApp lives
    // on.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            probeAndRetry(AnalyticsRetryKind::foreground);
    });
}

QString FolderAccessDeniedView::titleFor(const std::optional<QString> &folderName)
{
    if (folderName && !folderName->isEmpty())
        return qtTrId("permission.files.denied_title_fmt").arg(*folderName);
    return qtTrId("permission.files.denied_title_generic");
}

void FolderAccessDeniedView::openSettings()
{
    // The callback runs before m_url and m_folderName are read below, so it must not delete this
    // view on the spot.
    if (m_onOpenSettings)
        m_onOpenSettings();
    // The folder shown is the file's own, not that of the link it is read through.
    m_openSettings(TextPathLink::fileFor(m_url), m_folderName, true);
}

// A click neither probes nor sets m_retried: each one reaches the owner, and polling goes on.
void FolderAccessDeniedView::retry()
{
    if (m_onRetry)
        m_onRetry(AnalyticsRetryKind::manual);
}

void FolderAccessDeniedView::probeAndRetry(AnalyticsRetryKind kind)
{
    // One automatic retry per view: the owner's reopen replaces it.
    if (m_retried || m_probe(m_url).kind != ReadAccessProbe::Kind::readable)
        return;
    // The flag and the timer are settled before the callback, so a re-entrant call returns early.
    // No member is touched after it, which leaves the owner free to replace the view there.
    m_retried = true;
    m_poll.stop();
    if (m_onRetry)
        m_onRetry(kind);
}

void FolderAccessDeniedView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // An elliptical gradient: centre at (0.5, 0.45), reaching the edge colour at half the size.
    QRadialGradient gradient(QPointF(0, 0), 1.0);
    gradient.setColorAt(0, gradientCentre.resolve(this));
    gradient.setColorAt(1, gradientEdge.resolve(this));
    painter.save();
    // The unit circle at the origin is stretched into the ellipse. At 800 by 600 the centre is
    // (400, 270) and the scale (400, 300), so y runs from 270 - 0.9 * 300 = 0 to 270 + 1.1 * 300 =
    // 600. The scale is at least 1, which keeps the transform invertible for an empty widget.
    painter.translate(bounds.width() * 0.5, bounds.height() * 0.45);
    painter.scale(std::max<qreal>(1, bounds.width() * 0.5), std::max<qreal>(1, bounds.height() * 0.5));
    // The widget spans x in [-1, 1] and y in [-0.9, 1.1] now.
    painter.fillRect(QRectF(-1, -0.9, 2, 2), gradient);
    painter.restore();
}

} // namespace tolvane
