/*
 * Builds the widget tree of a preview once, then keeps it in step with the session through the
 * session's signals. Signals about the file, its info, its load or denied access meet in one
 * queued call to updateContent, which picks the welcome page, the folder-access view or a viewer
 * and rebuilds a view only when its token or identity changed. Banner, minimum size, toast and
 * overlays have their own slots that run at once. A drop or a recent file goes to the session's
 * open, and the view follows from the session's state rather than from the call itself.
 */
#include "app/preview/previewrootview.h"

#include "app/chrome/cadrokit.h"
#include "app/preview/outsidechangebanner.h"
#include "app/preview/previewheaderbar.h"
#include "app/preview/previewheaderfacts.h"
#include "app/preview/sessionerroralert.h"
#include "app/preview/statustoast.h"
#include "app/preview/updatepilloverlay.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/toolbars/findbarhost.h"
#include "app/toolbars/previewtoolbar.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/readingcanvastheme.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// A full-width rule one point high.
class ChromeRule : public QWidget
{
public:
    // The colour is kept in its adaptive form and resolved against this widget at each paint, not
    // fixed at construction.
    ChromeRule(const AdaptiveColor &colour, QWidget *parent = nullptr) : QWidget(parent), m_colour(colour) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour.resolve(this));
    }

private:
    AdaptiveColor m_colour;
};

// The dashed outline over the content while a file is dragged over it.
class DropOutline : public QWidget
{
public:
    // The outline covers the whole view, so it must let mouse events through to the widgets below
    // it.
    explicit DropOutline(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(SwissPalette::accentFill().resolve(this), 2);
        // Qt counts dash lengths in pen widths: 6 / 2 is 3 widths of a pen 2 wide, which draws
        // dashes and gaps 6 long.
        pen.setDashPattern({ 6.0 / 2, 6.0 / 2 });
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 12, 12);
        painter.drawPath(outline);
    }
};

// The first dragged URL that names a local file.
std::optional<QUrl> firstLocalFile(const QMimeData *data)
{
    // Data that is null or has no URLs counts as no file, so callers can pass an event's mime data
    // unchecked.
    if (!data || !data->hasUrls())
        return std::nullopt;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url;
        // Only the first URL counts; a web link is refused.
        return std::nullopt;
    }
    // Reached only with an empty list, as the first pass through the loop returns either way.
    return std::nullopt;
}

} // namespace

// The callbacks and services are moved into members, so the body must read the members; the
// parameters of the same purpose are no longer usable there. The widgets are created before the
// signals are connected, because the slots use the banner, toast and outline without null checks.
PreviewRootView::PreviewRootView(DocumentSession &session, bool isQuickGlimPanel, std::function<void()> onOpenFile,
    std::function<void(std::optional<SettingsTab>)> onOpenSettings, std::function<void()> onPromoteToWindow, std::function<void()> onCloseQuickGlim,
    PreviewRootServices services, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_isQuickGlimPanel(isQuickGlimPanel)
    , m_onOpenFile(std::move(onOpenFile))
    , m_onOpenSettings(std::move(onOpenSettings))
    , m_onPromoteToWindow(std::move(onPromoteToWindow))
    , m_onCloseQuickGlim(std::move(onCloseQuickGlim))
    , m_services(std::move(services))
{
    setAcceptDrops(true);
    // The home screen is built the first time there is no file to show.
    m_pages = new QStackedLayout(this);

    m_document = new QWidget;
    m_document->setObjectName("document");
    auto *stack = new QVBoxLayout(m_document);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_header = new PreviewHeaderBar(session, isQuickGlimPanel);
    stack->addWidget(m_header);
    PreviewToolbarServices toolbarServices;
    toolbarServices.isQuickGlimPanel = isQuickGlimPanel;
    toolbarServices.onPromoteToWindow = m_onPromoteToWindow;
    toolbarServices.onCloseQuickGlim = m_onCloseQuickGlim;
    // The toolbar's callback names no tab, so it passes none on. The outer check is made at the
    // time of the call, as the owner may have given no settings callback.
    toolbarServices.openSettings = [this] {
        if (m_onOpenSettings)
            m_onOpenSettings(std::nullopt);
    };
    toolbarServices.updates = m_services.updates;
    toolbarServices.analytics = m_services.analytics;
    // This is a function and not a colour so that each call reads the current category and reading
    // theme. Until file info is there, the category is unknown and the plain surface colour
    // applies.
    toolbarServices.capsuleFill = [this] {
        // The capsules take the surface colour of the document's reading theme.
        const FileCategory category = m_session.fileInfo() ? m_session.fileInfo()->category : FileCategory::unknown;
        if (category == FileCategory::richDocument)
            return surfaceBackground(m_session.richCanvas());
        if (category == FileCategory::markdown)
            return surfaceBackground(AppPreferences::shared().markdownCanvasTheme());
        return SwissPalette::surface();
    };
    m_toolbar = new PreviewToolbar(session, std::move(toolbarServices));
    // The slot must already have a layout at this point; the header bar provides it.
    m_header->toolbarSlot()->layout()->addWidget(m_toolbar);
    connect(m_header, &PreviewHeaderBar::toolbarRoomChanged, m_toolbar, &PreviewToolbar::setAvailableWidth);
    stack->addWidget(new ChromeRule(SwissPalette::hairline()));
    m_banner = new OutsideChangeBanner(session, m_onCloseQuickGlim);
    // The divider is a widget of its own below the banner, so updateBanner has to show and hide
    // the two together.
    m_bannerDivider = new ChromeRule(SwissPalette::strongHairline());
    stack->addWidget(m_banner);
    stack->addWidget(m_bannerDivider);
    m_findBarSlot = new QWidget;
    m_findBarSlot->setObjectName("findBarSlot");
    auto *findBar = new QVBoxLayout(m_findBarSlot);
    findBar->setContentsMargins(0, 0, 0, 0);
    findBar->setSpacing(0);
    // A hidden widget takes no room in the box layout, so the content moves up to the banner or
    // the hairline while the slot is hidden.
    m_findBarSlot->hide();
    stack->addWidget(m_findBarSlot);
    m_findBar = new FindBarHost(session, m_findBarSlot);
    m_content = new QStackedWidget;
    // The stretch of 1 gives the content all the height that the bars above leave.
    stack->addWidget(m_content, 1);
    m_pages->addWidget(m_document);

    // The outline is a child of this view but in no layout, so placeOverlays has to set its
    // geometry and that of the toast after each resize.
    m_dropOutline = new DropOutline(this);
    m_dropOutline->hide();
    m_toast = new StatusToast(this);
    if (m_services.updates)
        m_updatePill = new UpdatePillOverlay(*this, session, *m_services.updates, isQuickGlimPanel);

    // The five signals below share one slot, which folds a burst of them into a single update.
    connect(&session, &DocumentSession::fileURLChanged, this, &PreviewRootView::scheduleContentUpdate);
    connect(&session, &DocumentSession::loadTokenChanged, this, &PreviewRootView::scheduleContentUpdate);
    connect(&session, &DocumentSession::externalReloadTokenChanged, this, &PreviewRootView::scheduleContentUpdate);
    connect(&session, &DocumentSession::fileInfoChanged, this, &PreviewRootView::scheduleContentUpdate);
    connect(&session, &DocumentSession::accessDeniedFolderChanged, this, &PreviewRootView::scheduleContentUpdate);
    connect(&session, &DocumentSession::externalChangeChanged, this, &PreviewRootView::updateBanner);
    connect(&session, &DocumentSession::fileInfoChanged, this, &PreviewRootView::updateMinimumSize);
    connect(&session, &DocumentSession::fileURLChanged, this, &PreviewRootView::updateMinimumSize);
    connect(&session, &DocumentSession::statusMessageChanged, this, &PreviewRootView::updateToast);
    connect(&session, &DocumentSession::imageOverlayChanged, this, &PreviewRootView::placeOverlays);
    // An outside change also alters the toast's offset, so this signal is connected a second time,
    // besides the banner.
    connect(&session, &DocumentSession::externalChangeChanged, this, &PreviewRootView::placeOverlays);
    // A repaint is enough here, since paintEvent asks for the canvas colour anew. The overload
    // without arguments has to be picked because QWidget has several update functions.
    connect(&session, &DocumentSession::richCanvasChanged, this, qOverload<>(&QWidget::update));
    connect(&AppPreferences::shared(), &AppPreferences::markdownCanvasThemeChanged, this, qOverload<>(&QWidget::update));

    new SessionErrorAlert(session, this);
    // Signals report only later changes, so the state the session already has is applied by hand.
    // Calling updateContent directly, not queued, means the right page is in place when the
    // constructor returns.
    updateContent();
    updateBanner();
    updateMinimumSize();
    updateToast();
}

PreviewRootView::~PreviewRootView() = default;

QSize PreviewRootView::minimumSizeFor(bool isQuickGlimPanel, std::optional<FileCategory> category)
{
    // A window has one minimum for all categories. In the panel, the listed categories may shrink
    // to 460 by 360; other categories, an unknown one and no file at all give 500 by 380.
    if (!isQuickGlimPanel)
        return QSize(520, 380);
    if (category) {
        switch (*category) {
        case FileCategory::image:
        case FileCategory::video:
        case FileCategory::audio:
        case FileCategory::bundleInfo:
        case FileCategory::font:
            return QSize(460, 360);
        default:
            break;
        }
    }
    return QSize(500, 380);
}

QStringList PreviewRootView::titleDetailAlternatives(const QString &facts) const
{
    // The namespace is needed: the plain name would find this member function and hide the free
    // one.
    return tolvane::titleDetailAlternatives(facts, headerFactsInput(m_session));
}

bool PreviewRootView::showsWelcome() const
{
    // Before the first update without a file there is no welcome page, and the answer is false.
    return m_welcome && m_pages->currentWidget() == m_welcome;
}

void PreviewRootView::scheduleContentUpdate()
{
    // An open changes several fields one after the other; the content follows once they settled.
    if (m_contentUpdatePending)
        return;
    m_contentUpdatePending = true;
    // A queued call runs from the event loop, after the code that raised the signals has returned.
    // Qt drops it if this view is destroyed first.
    QMetaObject::invokeMethod(this, &PreviewRootView::updateContent, Qt::QueuedConnection);
}

void PreviewRootView::updateContent()
{
    // The flag is cleared before any work, so a signal raised during this update queues a further
    // one and is not lost. The rest can run again at no cost: with an unchanged identity or token
    // the current view stays. Views that no longer apply are removed first, then the one needed is
    // built.
    m_contentUpdatePending = false;
    const bool hasFile = !m_session.fileURL().isEmpty();
    if (!hasFile && !m_welcome) {
        m_welcome = makeWelcomeHome();
        m_pages->addWidget(m_welcome);
    }
    m_pages->setCurrentWidget(hasFile ? m_document : m_welcome);

    // Replaced views go later: a view may be the one whose action led here.
    auto retire = [this](QWidget *view) {
        if (!view)
            return;
        // Removing a view from the stack does not delete it; it stays a child of the stack, so
        // deleteLater is what ends its life.
        m_content->removeWidget(view);
        view->hide();
        view->deleteLater();
    };

    const bool denied = hasFile && m_session.accessDeniedFolder().has_value();
    if (!denied && m_folderAccess) {
        retire(m_folderAccess);
        // The QPointer turns null only when the object is really deleted, which deleteLater puts
        // off. Without this line, later checks would still find the retired view.
        m_folderAccess = nullptr;
        m_folderAccessToken = {};
    }
    // The viewer goes when access is denied as well as when there is no file, so that it is built
    // afresh once access is given.
    if ((denied || !hasFile) && m_router) {
        retire(m_router);
        m_router = nullptr;
        m_routedIdentity = {};
    }
    if (!hasFile)
        return;

    if (denied) {
        // The token tells one load from the next: updates during the same load keep the view,
        // while a new load that is denied again replaces it.
        if (m_folderAccess && m_folderAccessToken == m_session.loadToken())
            return;
        retire(m_folderAccess);
        const QString name = *m_session.accessDeniedFolder();
        // An empty folder name is handed on as no name, not as an empty text.
        m_folderAccess = new FolderAccessDeniedView(
            m_session.fileURL(), name.isEmpty() ? std::nullopt : std::optional(name),
            [this] {
                // Surface and source are read when the callback runs, so they are those of the
                // session at that time.
                AnalyticsParameters parameters;
                parameters.set(AnalyticsParamKey::surface, toRaw(m_session.analyticsSurface()))
                    .set(AnalyticsParamKey::previewSource, toRaw(m_session.analyticsSource()))
                    .set(AnalyticsParamKey::accessStage, QStringLiteral("settings"));
                AnalyticsService &analytics = m_services.analytics ? *m_services.analytics : AnalyticsService::shared();
                analytics.log(AnalyticsEvent::folderAccess, parameters);
            },
            [this](AnalyticsRetryKind kind) { m_session.retryOpen(kind); }, m_services.probe, m_services.openSettings);
        m_folderAccessToken = m_session.loadToken();
        ++m_folderAccessBuilds;
        m_content->addWidget(m_folderAccess);
        m_content->setCurrentWidget(m_folderAccess);
        return;
    }

    const QUuid identity = m_session.previewIdentity();
    // File info can arrive after the viewer was built and leads here again; with the same identity
    // the viewer object is kept.
    if (m_router && m_routedIdentity == identity)
        return;
    // On the first build there is nothing to retire and the lambda returns at once. The pointer
    // needs no reset, as the next line replaces it.
    retire(m_router);
    m_router = new FilePreviewContent(m_session.fileURL(), m_session, m_isQuickGlimPanel, m_services.reveal);
    m_routedIdentity = identity;
    ++m_routerBuilds;
    m_content->addWidget(m_router);
    m_content->setCurrentWidget(m_router);
}

void PreviewRootView::updateBanner()
{
    const bool shown = m_session.externalChange().has_value();
    m_banner->setVisible(shown);
    m_bannerDivider->setVisible(shown);
}

void PreviewRootView::updateMinimumSize()
{
    // An empty category means no file, while a file without info yet counts as unknown.
    std::optional<FileCategory> category;
    if (!m_session.fileURL().isEmpty())
        category = m_session.fileInfo() ? m_session.fileInfo()->category : FileCategory::unknown;
    setMinimumSize(minimumSizeFor(m_isQuickGlimPanel, category));
    // The canvas colour depends on the category too, so the same signals must cause a repaint.
    update();
}

void PreviewRootView::updateToast()
{
    // The message is set first because placeOverlays reads the toast's size hint.
    m_toast->setMessage(m_session.statusMessage());
    placeOverlays();
}

void PreviewRootView::placeOverlays()
{
    m_dropOutline->setGeometry(rect());
    const QSize size = m_toast->sizeHint();
    // The offset depends on the image overlay and the outside change, which is why the signals of
    // both lead here. The toast is centred: in a view 880 wide, a toast 300 wide starts at 290.
    const int top = StatusToast::topOffset(m_session.imageOverlay() != nullptr, m_session.externalChange().has_value());
    // The capsule, not the shadow around it, sits at the offset.
    m_toast->setGeometry(QRect(QPoint((width() - size.width()) / 2, top - StatusToast::shadowMargin), size));
    m_toast->raise();
    // Raised last, so that the outline lies above the toast.
    m_dropOutline->raise();
}

void PreviewRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

AdaptiveColor PreviewRootView::pageCanvas() const
{
    // The reading theme's page colour is used only for rich documents and markdown. Without a file
    // the default canvas applies whatever the category says.
    const FileCategory category = m_session.fileInfo() ? m_session.fileInfo()->category : FileCategory::unknown;
    if (m_session.fileURL().isEmpty())
        return SwissPalette::canvas();
    if (category == FileCategory::richDocument)
        return pageBackground(m_session.richCanvas());
    if (category == FileCategory::markdown)
        return pageBackground(AppPreferences::shared().markdownCanvasTheme());
    return SwissPalette::canvas();
}

void PreviewRootView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), pageCanvas().resolve(this));
}

QWidget *PreviewRootView::makeWelcomeHome()
{
    // Runs once per view, when updateContent first finds no file and no welcome page. The result
    // is stored under two pointers to the same widget: one for the page stack, one typed for calls
    // such as setDropTargeted.
    WelcomeHomeActions actions;
    actions.openFile = m_onOpenFile;
    // The actions below each hold a copy of this lambda, so they stay valid after this function
    // has returned.
    auto settings = [this](std::optional<SettingsTab> tab) {
        if (m_onOpenSettings)
            m_onOpenSettings(tab);
    };
    actions.openSettings = [settings] { settings(std::nullopt); };
    actions.openSpaceSettings = [settings] { settings(SettingsTab::spaceGlim); };
    actions.openDefaultAppsSettings = [settings] { settings(SettingsTab::defaultApps); };
    actions.reveal = m_services.reveal;
    actions.openRecent = [this](const QUrl &url) { openRecent(url); };
    // The models are copied so that the read function holds its own and does not reach back into
    // the services.
    const std::optional<WelcomeHomeModels> models = m_services.welcome;
    std::function<WelcomeHomeState()> read = [models] { return models ? readWelcomeHomeState(*models) : WelcomeHomeState {}; };
    // This must come before the actions are moved into the view, and watchWelcomeHome after the
    // view exists.
    if (models)
        fillWelcomeHomeActions(*models, actions);
    m_welcomeView = new WelcomeHomeView(std::move(read), std::move(actions));
    m_welcomeView->setUpdates(m_services.updates);
    if (models)
        watchWelcomeHome(m_welcomeView, *models);
    return m_welcomeView;
}

void PreviewRootView::openRecent(const QUrl &url)
{
    m_session.open(url, AnalyticsPreviewSource::recent, m_isQuickGlimPanel ? AnalyticsSurface::panel : AnalyticsSurface::window);
    // Without welcome models the recent files are left alone; there is no fallback to the shared
    // preferences here, unlike in openDropped.
    AppPreferences *prefs = m_services.welcome ? m_services.welcome->prefs : nullptr;
    if (!prefs)
        return;
    // The open is synchronous: without a file now, the entry is stale.
    if (m_session.fileURL().isEmpty())
        prefs->removeRecentFile(url);
    else
        prefs->addRecentFile(m_session.fileURL());
}

// Both places are set on every call, so passing false clears the drop state wherever it was shown.
// The welcome view is null as long as a file has been open from the start.
void PreviewRootView::setDropTargeted(bool targeted)
{
    m_dropTargeted = targeted;
    if (m_welcomeView)
        m_welcomeView->setDropTargeted(targeted && m_session.fileURL().isEmpty());
    // Without a file the welcome page shows the drop state itself.
    m_dropOutline->setVisible(targeted && !m_session.fileURL().isEmpty());
    if (m_dropOutline->isVisible())
        m_dropOutline->raise();
}

void PreviewRootView::dragEnterEvent(QDragEnterEvent *event)
{
    // A web link has URLs too; only a drag that would open a file shows the drop state.
    if (!firstLocalFile(event->mimeData())) {
        // A widget has to accept the enter event to be sent the move and drop events that follow.
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDropTargeted(true);
}

void PreviewRootView::dragMoveEvent(QDragMoveEvent *event)
{
    // The same test as on entry, so the answer does not change while the drag moves.
    if (firstLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreviewRootView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    setDropTargeted(false);
}

void PreviewRootView::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the drop state is cleared here, before either way
    // out.
    setDropTargeted(false);
    const std::optional<QUrl> url = firstLocalFile(event->mimeData());
    if (!url) {
        event->ignore();
        return;
    }
    // The drag is answered before anything opens. The queued lambda holds its own copy of the URL,
    // since the local one is gone by the time it runs.
    event->acceptProposedAction();
    // The question about unsaved edits runs after the drag has ended.
    QMetaObject::invokeMethod(this, [this, url = *url] { openDropped(url); }, Qt::QueuedConnection);
}

void PreviewRootView::openDropped(const QUrl &url)
{
    // A drop can land on an open file with edits. If the user keeps them, neither the session nor
    // the recent files change.
    if (!m_session.confirmDiscardingChanges())
        return;
    m_session.open(url, AnalyticsPreviewSource::drop, m_isQuickGlimPanel ? AnalyticsSurface::panel : AnalyticsSurface::window);
    if (m_services.addRecentFile)
        m_services.addRecentFile(url);
    else
        AppPreferences::shared().addRecentFile(url);
}

} // namespace tolvane
