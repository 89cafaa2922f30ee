#include "app/toolbars/openwithbutton.h"

#include "app/session/documentsession.h"
#include "app/toolbars/busypanel.h"
#include "app/toolbars/openwithlistlookup.h"
#include "platform/gio/openwithentries.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QFutureWatcher>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QtConcurrent>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int partHeight = 24;

QFont textFont()
{
    return chromeFont(11.5, QFont::Medium);
}

QString sentence(const OpenWithApps::Application &app)
{
    return qtTrId("action.open_with_app").arg(app.name);
}

} // namespace

void fillOpenWithMenu(QMenu &menu, const std::vector<OpenWithApps::Application> &apps, const std::function<void(const QUrl &)> &choose)
{
    if (apps.empty()) {
        QAction *none = menu.addAction(qtTrId("file.no_apps"));
        none->setObjectName(QStringLiteral("noApps"));
        none->setEnabled(false);
        return;
    }
    for (const OpenWithApps::Application &app : apps) {
        QAction *item = menu.addAction(app.icon, app.name);
        item->setData(app.url);
        item->setIconVisibleInMenu(true);
        QObject::connect(item, &QAction::triggered, &menu, [item, choose] {
            const QVariant data = item->data();
            if (data.canConvert<QUrl>() && choose)
                choose(data.toUrl());
        });
        if (app.isDefault && apps.size() > 1)
            menu.addSeparator();
    }
}

void execMenuUnder(QMenu &menu, QWidget *anchor)
{
    BusyPanel *panel = busyPanelOf(anchor);
    const QPointer<QWidget> window = panel ? anchor->window() : nullptr;
    if (panel)
        panel->setSharing(true);
    menu.exec(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
    if (panel && window)
        panel->setSharing(false);
}

void openWithApplication(DocumentSession &session, const QUrl &fileURL, const QUrl &appURL, const LaunchApplication &launch,
    std::function<void(bool started)> done, QThreadPool *pool)
{
    // The program gets the file by its own bytes, not the link its readers
    // take for a name that is not UTF-8, so that it can save it in place.
    const QUrl file = session.fileURL() == fileURL ? session.shownFileURL() : fileURL;
    using Outcome = std::pair<bool, QString>;
    // A child of the session: once it is gone, the worker's answer reaches no one.
    auto *watcher = new QFutureWatcher<Outcome>(&session);
    QObject::connect(watcher, &QFutureWatcherBase::finished, &session, [watcher, owner = &session, fileURL, done = std::move(done)] {
        watcher->deleteLater();
        const auto [started, error] = watcher->result();
        AnalyticsParameters extra;
        extra.set(AnalyticsParamKey::fileCommand, toRaw(AnalyticsFileAction::openWith));
        if (started) {
            extra.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::requested));
            owner->logDocumentEvent(AnalyticsEvent::fileAction, extra);
        } else {
            extra.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::failed))
                .set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::open))
                .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
            owner->logDocumentEvent(AnalyticsEvent::fileAction, extra);
            if (owner->fileURL() == fileURL)
                owner->setErrorMessage(error);
        }
        if (done)
            done(started);
    });
    // GIO reads the desktop entry and may start the program over the bus.
    watcher->setFuture(QtConcurrent::run(pool ? pool : platform::workerPool(), [launch, appURL, file] {
        QString error;
        const bool started = launch ? launch(appURL, file, &error) : platform::launchEntry(appURL.toLocalFile(), file, &error);
        return Outcome(started, error);
    }));
}

OpenWithButton::OpenWithButton(const QUrl &url, std::optional<OpenWithApps::Application> defaultApp, bool compact, bool iconOnly,
    std::function<void(const QUrl &)> open, QWidget *parent)
    : QAbstractButton(parent)
    , m_url(url)
    , m_defaultApp(std::move(defaultApp))
    , m_compact(compact)
    , m_iconOnly(iconOnly)
    , m_open(std::move(open))
{
    setListApplications({});
    setObjectName(QStringLiteral("openWith"));
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(hasPrimary() ? primaryToolTip() : qtTrId("action.open_with"));
}

OpenWithButton::~OpenWithButton() = default;

void OpenWithButton::setListApplications(ListApplications list, QThreadPool *pool)
{
    // A child: an answer that comes after this button is gone reaches no one.
    delete m_lookup;
    m_lookup = new OpenWithListLookup(this, std::move(list), pool);
    connect(m_lookup, &OpenWithListLookup::found, this, &OpenWithButton::takeApplications);
}

void OpenWithButton::setDefaultApplication(std::optional<OpenWithApps::Application> app)
{
    m_defaultApp = std::move(app);
    m_hoveringPrimary = m_pressedPrimary = false;
    setAccessibleName(hasPrimary() ? primaryToolTip() : qtTrId("action.open_with"));
    updateGeometry();
    update();
}

QString OpenWithButton::primaryText() const
{
    if (!m_defaultApp || m_iconOnly)
        return {};
    return m_compact ? m_defaultApp->name : sentence(*m_defaultApp);
}

QString OpenWithButton::primaryToolTip() const
{
    return m_defaultApp ? sentence(*m_defaultApp) : QString();
}

int OpenWithButton::primaryWidth() const
{
    if (!m_defaultApp)
        return 0;
    const int icon = m_compact || m_iconOnly ? 14 : 15;
    const int leading = m_iconOnly ? 7 : m_compact ? 8 : 10;
    const int trailing = m_iconOnly ? 6 : 8;
    int text = 0;
    if (!m_iconOnly) {
        const int room = m_compact ? 86 : 164;
        text = 5 + std::min(room, int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(primaryText()))));
    }
    return leading + icon + text + trailing;
}

int OpenWithButton::menuWidth() const
{
    if (m_defaultApp)
        return 24;
    const int padding = m_iconOnly ? 7 : 8;
    const int label = m_iconOnly ? 14 : int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(qtTrId("action.open_with"))));
    return padding + label + 4 + 9 + padding;
}

QRect OpenWithButton::primaryRect() const
{
    return QRect(0, 0, primaryWidth(), partHeight);
}

QRect OpenWithButton::menuRect() const
{
    const int start = m_defaultApp ? primaryWidth() + 1 : 0;
    return QRect(start, 0, menuWidth(), partHeight);
}

QSize OpenWithButton::sizeHint() const
{
    return { menuRect().right() + 1, partHeight };
}

void OpenWithButton::fillMenu(QMenu &menu) const
{
    menu.clear();
    const QPointer<const OpenWithButton> self(this);
    const auto choose = [self](const QUrl &app) {
        if (self && self->m_open)
            self->m_open(app);
    };
    if (m_known) {
        fillOpenWithMenu(menu, *m_known, choose);
        return;
    }
    if (m_defaultApp) {
        OpenWithApps::Application known = *m_defaultApp;
        known.isDefault = true;
        fillOpenWithMenu(menu, { known }, choose);
        menu.addSeparator();
    }
    QAction *finding = menu.addAction(qtTrId("file.apps_finding"));
    finding->setObjectName(QStringLiteral("findingApps"));
    finding->setEnabled(false);
}

void OpenWithButton::takeApplications(const QUrl &url, const std::vector<OpenWithApps::Application> &apps)
{
    if (url != m_url)
        return;
    const auto same = [](const std::vector<OpenWithApps::Application> &a, const std::vector<OpenWithApps::Application> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
            return x.url == y.url && x.name == y.name && x.isDefault == y.isDefault;
        });
    };
    // The items under the pointer stay as they are when nothing changed.
    if (m_known && same(*m_known, apps))
        return;
    m_known = apps;
    if (m_menu)
        fillMenu(*m_menu);
}

void OpenWithButton::showMenu()
{
    if (!isEnabled())
        return;
    // Not a child: the button may be taken down while the menu is up.
    QMenu menu;
    menu.setObjectName(QStringLiteral("openWithMenu"));
    const QPointer<OpenWithButton> self(this);
    m_menu = &menu;
    fillMenu(menu);
    // Asked again at every open, so an application installed since is listed.
    m_lookup->start(m_url);
    if (m_menuHook)
        m_menuHook(menu);
    execMenuUnder(menu, this);
    if (!self)
        return;
    m_menu = nullptr;
    m_hoveringMenu = false;
    update();
}

bool OpenWithButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // As text: an entry's name may read as markup, a picture's included, which Qt would read here.
        const QString text = hasPrimary() && primaryRect().contains(help->pos()) ? primaryToolTip() : qtTrId("action.open_with");
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), this);
        return true;
    }
    return QAbstractButton::event(event);
}

void OpenWithButton::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_F4 || event->key() == Qt::Key_Menu
        || ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && event->modifiers() & Qt::AltModifier);
    const bool press = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (menuKey || (press && !hasPrimary() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))) {
        event->accept();
        showMenu();
        return;
    }
    if (press && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        if (isEnabled() && m_open && m_defaultApp)
            m_open(m_defaultApp->url);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void OpenWithButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press did the work; the base class would click on Space's release.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void OpenWithButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    if (menuRect().contains(event->position().toPoint())) {
        showMenu();
        return;
    }
    m_pressedPrimary = hasPrimary() && primaryRect().contains(event->position().toPoint());
}

void OpenWithButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressedPrimary && primaryRect().contains(event->position().toPoint());
    m_pressedPrimary = false;
    if (click && m_open && m_defaultApp)
        m_open(m_defaultApp->url);
}

void OpenWithButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool primary = hasPrimary() && primaryRect().contains(at);
    const bool menu = menuRect().contains(at);
    if (primary != m_hoveringPrimary || menu != m_hoveringMenu) {
        m_hoveringPrimary = primary;
        m_hoveringMenu = menu;
        update();
    }
}

void OpenWithButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hoveringPrimary = m_hoveringMenu = false;
    update();
}

void OpenWithButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ink = isEnabled() ? SwissPalette::ink().resolve(this) : SwissPalette::mutedInk().withOpacity(0.45).resolve(this);
    const QColor hover = SwissPalette::ink().withOpacity(0.08).resolve(this);
    auto fillHover = [&](const QRect &part, bool hovered) {
        if (hovered && isEnabled())
            painter.fillPath(capsulePath(QRectF(part)), hover);
    };
    painter.setPen(ink);
    painter.setFont(textFont());
    if (m_defaultApp) {
        const QRect primary = primaryRect();
        fillHover(primary, m_hoveringPrimary);
        const int iconSize = m_compact || m_iconOnly ? 14 : 15;
        const int leading = m_iconOnly ? 7 : m_compact ? 8 : 10;
        const QRect iconRect(leading, (partHeight - iconSize) / 2, iconSize, iconSize);
        // A desktop file may name an icon the theme does not have.
        if (!m_defaultApp->icon.pixmap(iconRect.size(), devicePixelRatioF()).isNull())
            m_defaultApp->icon.paint(&painter, iconRect);
        else
            Symbols::paint(painter, QRectF(iconRect), "arrow.up.forward.app"_sym, 12, ink);
        if (!m_iconOnly) {
            const QRect textRect(iconRect.right() + 1 + 5, 0, primary.width() - iconRect.right() - 1 - 5 - 8, partHeight);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(textFont()).elidedText(primaryText(), Qt::ElideRight, textRect.width()));
        }
        painter.fillRect(QRectF(primary.right() + 1, (partHeight - 13) / 2.0, 1, 13), SwissPalette::strongHairline().withOpacity(isEnabled() ? 0.85 : 0.4).resolve(this));
        const QRect chevron = menuRect();
        fillHover(chevron, m_hoveringMenu);
        Symbols::paint(painter, QRectF(chevron), "chevron.down"_sym, 9.5, ink, true);
        return;
    }
    const QRect part = menuRect();
    fillHover(part, m_hoveringMenu);
    const int padding = m_iconOnly ? 7 : 8;
    int x = padding;
    if (m_iconOnly) {
        Symbols::paint(painter, QRectF(x, 5, 14, 14), "arrow.up.forward.app"_sym, 12, ink);
        x += 14;
    } else {
        const QString label = qtTrId("action.open_with");
        const int width = int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(label)));
        painter.drawText(QRect(x, 0, width, partHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += width;
    }
    Symbols::paint(painter, QRectF(x + 4, 7, 9, 10), "chevron.down"_sym, 9, ink, true);
}

} // namespace tolvane
