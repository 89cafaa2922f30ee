#include "app/toolbars/previewtoolbar.h"

#include "app/preview/glasssegmentbutton.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/shell/appmenuactions.h"
#include "app/updates/appupdatemanager.h"
#include "app/shell/previewshortcuts.h"
#include "app/toolbars/defaultapplicationlookup.h"
#include "app/toolbars/mediapopovers.h"
#include "app/toolbars/pdftoolbar.h"
#include "app/toolbars/readonlytoolbar.h"
#include "app/toolbars/sharebutton.h"
#include "app/toolbars/texttoolbar.h"
#include "app/toolbars/toolbargroups.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/readingpickers.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/office/presentationstate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace tolvane {

namespace {

AdaptiveColor neutralSurface()
{
    return SwissPalette::surface();
}

// The 1 × 14 divider between clusters.
class ToolbarDivider : public QWidget
{
public:
    explicit ToolbarDivider(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(1, 14); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::strongHairline().resolve(this));
    }
};

// The quick panel's open-in-window button: a capsule with a symbol and, unless dense, the text.
class PromoteButton : public QAbstractButton
{
public:
    PromoteButton(bool canEdit, bool dense, std::function<AdaptiveColor()> fill, QWidget *parent)
        : QAbstractButton(parent), m_symbol(canEdit ? "pencil"_sym : "arrow.up.right.square"_sym), m_dense(dense), m_fill(std::move(fill))
    {
        setObjectName(QStringLiteral("promote"));
        setText(qtTrId(canEdit ? "mode.edit" : "quickglim.open_window"));
        setToolTip(text());
        setAccessibleName(text());
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const qreal symbol = m_dense ? 12 : 11;
        qreal width = symbol + 2 * (m_dense ? 9 : 11);
        if (!m_dense)
            width += 4 + QFontMetricsF(chromeFont(11.5, QFont::DemiBold)).horizontalAdvance(text());
        return { int(std::ceil(width)), 28 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.45);
        painter.fillPath(capsulePath(QRectF(rect())), m_fill().resolve(this));
        const QColor ink = SwissPalette::ink().resolve(this);
        const qreal symbol = m_dense ? 12 : 11;
        qreal x = m_dense ? 9 : 11;
        Symbols::paint(painter, QRectF(x, (height() - symbol) / 2, symbol, symbol), m_symbol, symbol, ink);
        if (!m_dense) {
            x += symbol + 4;
            painter.setFont(chromeFont(11.5, QFont::DemiBold));
            painter.setPen(ink);
            painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        }
    }

private:
    QString m_symbol;
    bool m_dense;
    std::function<AdaptiveColor()> m_fill;
};

OverflowServices overflowServices(DocumentSession &session, const PreviewToolbarServices &services)
{
    OverflowServices made;
    made.isQuickGlimPanel = services.isQuickGlimPanel;
    if (AppUpdateManager *updates = services.updates) {
        made.updatePhase = updates->phase();
        made.showsUpdateBadge = updates->showsBadge();
        QPointer<AppUpdateManager> guarded(updates);
        made.performUpdate = [guarded, panel = services.isQuickGlimPanel] {
            if (guarded)
                guarded->performUpdateAction(panel, AnalyticsSurface::menu);
        };
    }
    made.saveAs = services.saveAs;
    if (!made.saveAs && AppMenuActions::current()) {
        QPointer<DocumentSession> s(&session);
        made.saveAs = [s] {
            if (AppMenuActions *actions = AppMenuActions::current(); actions && actions->action(MenuCommand::saveAs))
                actions->action(MenuCommand::saveAs)->trigger();
            else if (s)
                s->saveAs();
        };
    }
    made.openSettings = services.openSettings;
    made.sendFeedback = services.sendFeedback;
    made.analytics = services.analytics;
    return made;
}

} // namespace

ToolbarCapsule::ToolbarCapsule(QWidget *content, QMargins margins, std::function<AdaptiveColor()> fill, QWidget *parent)
    : QWidget(parent), m_fill(fill ? std::move(fill) : neutralSurface)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToolbarCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsulePath(QRectF(rect())), m_fill().resolve(this));
}

AdaptiveColor updateDotColour(const AppUpdatePhase &phase)
{
    if (phase.kind == AppUpdatePhase::Kind::requiresApplicationsFolder || phase.kind == AppUpdatePhase::Kind::retryableFailure)
        return AdaptiveColor { 0xA15B08, 0xF9BB62 };
    return AdaptiveColor { 0x067856, 0x5ADCB0 };
}

OverflowButton::OverflowButton(std::function<ToolbarCommands()> build, AppUpdateManager *updates, QWidget *parent)
    : QAbstractButton(parent), m_build(std::move(build)), m_updates(updates)
{
    setObjectName(QStringLiteral("more"));
    setToolTip(qtTrId("file.more"));
    setAccessibleName(qtTrId("file.more"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (updates)
        connect(updates, &AppUpdatePhaseSource::phaseChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, &OverflowButton::showMenu);
}

void OverflowButton::fillMenu(QMenu &menu) const
{
    menu.clear();
    addCommandsToMenu(menu, m_build ? m_build() : ToolbarCommands());
}

std::optional<AdaptiveColor> OverflowButton::dotColour() const
{
    if (!m_updates || !m_updates->showsBadge())
        return std::nullopt;
    return updateDotColour(m_updates->phase());
}

void OverflowButton::showMenu()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("overflowMenu"));
    // Built as it opens, from the session, the update manager and the row's flags.
    connect(&menu, &QMenu::aboutToShow, &menu, [this, &menu] {
        fillMenu(menu);
        if (m_menuHook)
            m_menuHook(menu);
    });
    execMenuUnder(menu, this);
}

void OverflowButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || isDown())
        painter.fillPath(capsulePath(QRectF(rect()).adjusted(1, 1, -1, -1)), SwissPalette::hairline().resolve(this));
    Symbols::paint(painter, QRectF(rect()).adjusted(8, 6, -8, -6), "ellipsis"_sym, 13, SwissPalette::secondaryInk().resolve(this), true);
    if (const std::optional<AdaptiveColor> dot = dotColour()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot->resolve(this));
        // Over the top-trailing corner, 5 in and 5 down.
        painter.drawEllipse(QRectF(width() - 5 - 5.5, 5, 5.5, 5.5));
    }
}

PreviewToolbarRow::PreviewToolbarRow(DocumentSession &session, const QUrl &url, int arrangement, const PreviewToolbarServices &services,
    std::optional<OpenWithApps::Application> defaultApp, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_url(url)
    , m_arrangement(arrangement)
    , m_flags(toolbarArrangement(arrangement, services.isQuickGlimPanel,
          session.fileInfo() ? std::optional(session.fileInfo()->category) : std::nullopt))
    , m_services(services)
{
    setObjectName(QStringLiteral("arrangement%1").arg(arrangement));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(m_flags.minimal ? 6 : (m_flags.dense ? 4 : 8));

    m_leading = makeLeadingSlot();
    if (m_leading)
        row->addWidget(m_leading);
    if (!services.isQuickGlimPanel && session.canEdit()) {
        m_editCapsule = makeEditCapsule(m_flags.minimal || m_flags.compact || m_flags.dense);
        row->addWidget(m_editCapsule);
    }
    {
        m_save = new PillButton(qtTrId("action.save"), true, qtTrId("action.save"));
        m_save->setObjectName(QStringLiteral("save"));
        QPointer<DocumentSession> s(&session);
        connect(m_save, &QAbstractButton::clicked, this, [s, save = services.save] {
            // The main menu's action owns Ctrl+S; the pill only triggers it.
            if (save)
                save();
            else if (AppMenuActions *actions = AppMenuActions::current(); actions && actions->action(MenuCommand::save))
                actions->action(MenuCommand::save)->trigger();
            else if (s)
                s->save();
        });
        row->addWidget(m_save);
        // Shown only while there are unsaved changes; toggling it needs no new row.
        m_save->setVisible(session.hasUnsavedChanges());
    }
    if (services.isQuickGlimPanel && services.onPromoteToWindow) {
        m_promote = new PromoteButton(session.canEdit(), m_flags.dense, services.capsuleFill ? services.capsuleFill : neutralSurface, nullptr);
        m_promote->setEnabled(session.externalChange() != DocumentSession::ExternalChange::deletedOnDisk);
        connect(m_promote, &QAbstractButton::clicked, this, [promote = services.onPromoteToWindow] { promote(); });
        row->addWidget(m_promote);
    }
    row->addWidget(makeFileActionCapsule(std::move(defaultApp)));
}

QWidget *PreviewToolbarRow::makeLeadingSlot()
{
    const LeadingGroupKind kind = leadingGroupKind(m_session);
    const auto fill = m_services.capsuleFill;
    if (m_flags.minimal) {
        const FileCategory category = m_session.fileInfo() ? m_session.fileInfo()->category : FileCategory::unknown;
        if (category == FileCategory::text || category == FileCategory::pdf) {
            auto *find = new FindButton(m_session);
            return new ToolbarCapsule(find, QMargins(), fill);
        }
        if (PresentationState *deck = m_session.presentation().get()) {
            QPointer<PresentationState> guarded(deck);
            auto *slides = new CommandRow([guarded] { return guarded ? slideNavigationCommands(*guarded) : ToolbarCommands(); }, 4);
            slides->rebuild();
            m_ownRows.append(slides);
            return new ToolbarCapsule(slides, QMargins(6, 2, 6, 2), fill);
        }
        return nullptr;
    }
    if (kind == LeadingGroupKind::pdf)
        return new PDFDocumentToolbar(m_session, m_flags.showsZoom);
    if (kind == LeadingGroupKind::none)
        return nullptr;

    QWidget *content = nullptr;
    const int spacing = m_flags.iconOnly ? 2 : 4;
    if (kind == LeadingGroupKind::text) {
        content = new TextToolbarGroup(m_session);
    } else if (kind == LeadingGroupKind::readOnly) {
        content = new ReadOnlyToolbar(m_session, m_url);
    } else {
        QPointer<DocumentSession> s(&m_session);
        const QUrl url = m_url;
        const bool showsZoom = m_flags.showsZoom;
        const bool narrowMedia = m_flags.narrowMedia;
        QPointer<PreviewToolbarRow> self(this);
        auto *commands = new CommandRow(
            [s, url, showsZoom, narrowMedia, self] {
                if (!s)
                    return ToolbarCommands();
                const bool open = self && self->m_appearancePopover;
                return leadingGroupCommands(
                    *s, url, showsZoom, narrowMedia, open,
                    [self] {
                        if (self)
                            self->toggleAppearance();
                    },
                    self ? self->mediaPopoverHooks(false) : MediaPopoverHooks());
            },
            spacing);
        if (kind == LeadingGroupKind::image) {
            // The image export brings the application forward first.
            commands->setButtonFactory([activate = m_services.activate, s](const ToolbarCommand &command, QWidget *parent) -> QAbstractButton * {
                if (command.id != QLatin1String("export") || !activate)
                    return nullptr;
                ToolbarCommand copy = command;
                copy.action = [activate, s] {
                    activate();
                    if (s)
                        invokeSessionAction(s->onExportImage());
                };
                return makeCommandButton(copy, parent);
            });
        }
        commands->rebuild();
        m_ownRows.append(commands);
        content = commands;
    }
    auto *capsule = new ToolbarCapsule(content, QMargins(m_flags.iconOnly ? 4 : 7, 2, m_flags.iconOnly ? 4 : 7, 2), fill);
    capsule->setObjectName(QStringLiteral("leadingGroup"));
    ToolbarIconOnlyKey::set(capsule, m_flags.iconOnly);
    return capsule;
}

QWidget *PreviewToolbarRow::makeEditCapsule(bool compact)
{
    auto *segments = new QWidget;
    auto *layout = new QHBoxLayout(segments);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const bool editing = m_session.isEditing();
    auto *preview = new GlassSegmentButton(qtTrId("mode.preview"), compact ? "eye"_sym : QString(), !editing);
    preview->setObjectName(QStringLiteral("mode.preview"));
    auto *edit = new GlassSegmentButton(qtTrId("mode.edit"), compact ? "pencil"_sym : QString(), editing);
    edit->setObjectName(QStringLiteral("mode.edit"));
    edit->setToolTip(qtTrId("mode.edit") + QStringLiteral(" (Ctrl+E)"));
    QPointer<DocumentSession> s(&m_session);
    edit->setEnabled(canChooseEditSegment(m_session));
    connect(preview, &QAbstractButton::clicked, this, [s] {
        if (s)
            leaveEditing(*s);
    });
    connect(edit, &QAbstractButton::clicked, this, [s] {
        if (s)
            enterEditing(*s);
    });
    layout->addWidget(preview);
    layout->addWidget(edit);
    auto *capsule = new ToolbarCapsule(segments, QMargins(2, 2, 2, 2), m_services.capsuleFill);
    capsule->setObjectName(QStringLiteral("editCapsule"));
    return capsule;
}

QWidget *PreviewToolbarRow::makeFileActionCapsule(std::optional<OpenWithApps::Application> defaultApp)
{
    const FileActionFlags actions = fileActionFlags(m_flags);
    const bool deleted = m_session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk;
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    QPointer<DocumentSession> s(&m_session);
    const bool panel = m_services.isQuickGlimPanel;
    auto open = [s, panel, launch = m_services.launch, close = m_services.onCloseQuickGlim, file = m_url](const QUrl &app) {
        if (!s)
            return;
        openWithApplication(*s, file, app, launch, [s, panel, close, file](bool started) {
            // The panel closes only while it still shows the file that went away.
            if (started && panel && close && s && s->fileURL() == file)
                close();
        });
    };
    m_openWith = new OpenWithButton(m_url, std::move(defaultApp), actions.commandsInMenu || actions.compact, actions.iconOnly, open);
    m_openWith->setFixedHeight(26);
    m_openWith->setEnabled(!deleted);
    layout->addWidget(m_openWith);
    layout->addWidget(new ToolbarDivider);
    auto *share = new SystemShareButton(m_url, &m_session);
    share->setFixedSize(30, 26);
    share->setEnabled(!deleted);
    layout->addWidget(share);
    QPointer<PreviewToolbarRow> self(this);
    m_overflow = new OverflowButton([self] { return self ? self->overflowCommands() : ToolbarCommands(); }, m_services.updates);
    layout->addWidget(m_overflow);
    auto *capsule = new ToolbarCapsule(content, QMargins(6, 1, 6, 1), m_services.capsuleFill);
    capsule->setObjectName(QStringLiteral("fileActions"));
    return capsule;
}

PreviewToolbarRow::~PreviewToolbarRow()
{
    // A closing popover refreshes the rows: close the open ones while the rows still exist.
    for (const QPointer<QWidget> &popover : m_mediaPopovers)
        delete popover.data();
    delete m_appearancePopover.data();
}

ToolbarCommands PreviewToolbarRow::overflowCommands() const
{
    OverflowServices services = overflowServices(m_session, m_services);
    services.compactPopovers = const_cast<PreviewToolbarRow *>(this)->mediaPopoverHooks(true);
    return overflowMenuCommands(m_session, m_url, fileActionFlags(m_flags), services);
}

std::shared_ptr<PopoverToggleState> PreviewToolbarRow::mediaPopoverState(MediaPopover which) const
{
    switch (which) {
    case MediaPopover::audioInfo:
        return m_services.audioInfoPopover;
    case MediaPopover::mediaExport:
        return m_services.mediaExportPopover;
    case MediaPopover::compactAudioInfo:
        return m_services.compactAudioInfoPopover;
    case MediaPopover::compactMediaExport:
        return m_services.compactMediaExportPopover;
    }
    return {};
}

MediaPopoverHooks PreviewToolbarRow::mediaPopoverHooks(bool compact)
{
    const MediaPopover info = compact ? MediaPopover::compactAudioInfo : MediaPopover::audioInfo;
    const MediaPopover exports = compact ? MediaPopover::compactMediaExport : MediaPopover::mediaExport;
    QPointer<PreviewToolbarRow> self(this);
    MediaPopoverHooks hooks;
    const auto infoState = mediaPopoverState(info);
    const auto exportState = mediaPopoverState(exports);
    hooks.audioInfoOpen = infoState && infoState->isPresented();
    hooks.exportOpen = exportState && exportState->isPresented();
    hooks.toggleAudioInfo = [self, info] {
        if (self)
            self->toggleMediaPopover(info);
    };
    hooks.toggleExport = [self, exports] {
        if (self)
            self->toggleMediaPopover(exports);
    };
    return hooks;
}

void PreviewToolbarRow::refreshOwnRows()
{
    for (CommandRow *row : m_ownRows)
        row->refresh();
}

void PreviewToolbarRow::toggleMediaPopover(MediaPopover which)
{
    const std::shared_ptr<PopoverToggleState> state = mediaPopoverState(which);
    if (!state)
        return;
    const bool compact = which == MediaPopover::compactAudioInfo || which == MediaPopover::compactMediaExport;
    QPointer<QWidget> &shown = m_mediaPopovers[int(which)];
    if (compact) {
        // Opened from the overflow menu: no reopen guard.
        state->setPresented(true);
    } else {
        state->toggle();
    }
    if (!state->isPresented()) {
        if (shown)
            shown->close();
        refreshOwnRows();
        return;
    }
    if (shown)
        return;
    const bool info = which == MediaPopover::audioInfo || which == MediaPopover::compactAudioInfo;
    QWidget *content = info ? makeAudioInfoContent(m_session, m_url) : makeMediaExportContent(m_session);
    if (!content) {
        // Nothing to show (facts not loaded, no clip to export).
        state->setPresented(false);
        refreshOwnRows();
        return;
    }
    QWidget *anchor = m_overflow;
    if (!compact && !m_ownRows.isEmpty()) {
        if (QAbstractButton *button = m_ownRows.first()->button(info ? QStringLiteral("audioInfo") : QStringLiteral("mediaExport")))
            anchor = button;
    }
    auto *popover = new QWidget(this, Qt::Popup);
    popover->setObjectName(info ? QStringLiteral("audioInfo") : QStringLiteral("mediaExport"));
    popover->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(popover);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    QPointer<PreviewToolbarRow> self(this);
    std::weak_ptr<PopoverToggleState> weakState = state;
    connect(popover, &QObject::destroyed, this, [self, weakState] {
        // Closed by a click outside or by its button: a press right after does not reopen it.
        if (const auto closed = weakState.lock())
            closed->setPresented(false);
        if (self)
            self->refreshOwnRows();
    });
    shown = popover;
    popover->adjustSize();
    const QPoint below = anchor ? anchor->mapToGlobal(QPoint(anchor->width() / 2 - popover->width() / 2, anchor->height() + 4)) : mapToGlobal(QPoint(0, height()));
    popover->move(below);
    popover->show();
    refreshOwnRows();
}

void PreviewToolbarRow::toggleAppearance()
{
    const std::shared_ptr<PopoverToggleState> state = m_services.appearancePopover;
    if (!state)
        return;
    state->toggle();
    if (!state->isPresented()) {
        if (m_appearancePopover)
            m_appearancePopover->close();
        return;
    }
    if (m_appearancePopover)
        return;
    QAbstractButton *anchor = m_ownRows.isEmpty() ? nullptr : m_ownRows.first()->button(QStringLiteral("appearance"));
    auto *popover = new QWidget(this, Qt::Popup);
    popover->setObjectName(QStringLiteral("appearancePopover"));
    popover->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(popover);
    column->setContentsMargins(12, 12, 12, 12);
    auto &preferences = AppPreferences::shared();
    column->addWidget(new ReadingAppearancePicker({ [&preferences] { return preferences.markdownCanvasTheme(); },
                                                      [&preferences](ReadingCanvasTheme theme) { preferences.setMarkdownCanvasTheme(theme); } },
        { [&preferences] { return preferences.markdownFontSize(); }, [&preferences](int size) { preferences.setMarkdownFontSize(size); } }));
    QPointer<PreviewToolbarRow> self(this);
    std::weak_ptr<PopoverToggleState> weakState = state;
    connect(popover, &QObject::destroyed, this, [self, weakState] {
        // Closed by a click outside or by the button: a press right after does not reopen it.
        if (const auto closed = weakState.lock())
            closed->setPresented(false);
        if (self && !self->m_ownRows.isEmpty())
            self->m_ownRows.first()->refresh();
    });
    m_appearancePopover = popover;
    popover->adjustSize();
    const QPoint below = anchor ? anchor->mapToGlobal(QPoint(anchor->width() / 2 - popover->width() / 2, anchor->height() + 4)) : mapToGlobal(QPoint(0, height()));
    popover->move(below);
    popover->show();
    if (!m_ownRows.isEmpty())
        m_ownRows.first()->refresh();
}

PreviewToolbar::PreviewToolbar(DocumentSession &session, PreviewToolbarServices services, QWidget *parent)
    : QWidget(parent), m_session(session), m_services(std::move(services))
{
    setObjectName(QStringLiteral("previewToolbar"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    for (auto signal : { &DocumentSession::fileURLChanged, &DocumentSession::fileInfoChanged, &DocumentSession::loadTokenChanged,
             &DocumentSession::externalReloadTokenChanged, &DocumentSession::pdfChanged, &DocumentSession::presentationChanged,
             &DocumentSession::mediaChanged, &DocumentSession::editingChanged, &DocumentSession::previewReadyChanged,
             &DocumentSession::externalChangeChanged, &DocumentSession::saveHandlerChanged, &DocumentSession::isReadOnlyInlineChanged,
             &DocumentSession::onExportImageChanged })
        connect(&session, signal, this, &PreviewToolbar::scheduleBuild);
    for (auto signal : { &DocumentSession::imageZoomScaleChanged, &DocumentSession::imageShowingCutoutChanged, &DocumentSession::imageIsRunningCutoutChanged,
             &DocumentSession::imageOCRTaskChanged, &DocumentSession::imageDrawerChanged, &DocumentSession::imageOverlayChanged,
             &DocumentSession::imageOverlayRecognitionChanged, &DocumentSession::htmlViewportModeChanged, &DocumentSession::htmlShowingSourceChanged,
             &DocumentSession::htmlDocumentChanged, &DocumentSession::onCaptureVideoFrameChanged, &DocumentSession::onRunOCRChanged,
             &DocumentSession::onTranslateImageChanged, &DocumentSession::onToggleCutoutChanged, &DocumentSession::onExportImageChanged })
        connect(&session, signal, this, &PreviewToolbar::refreshOwnRows);
    connect(&session, &DocumentSession::htmlDocumentChanged, this, &PreviewToolbar::watchModels);
    for (auto signal : { &DocumentSession::fileInfoChanged, &DocumentSession::imageIsRunningCutoutChanged, &DocumentSession::onToggleCutoutChanged,
             &DocumentSession::onCopyImagePNGChanged, &DocumentSession::onExportImageChanged })
        connect(&session, signal, this, &PreviewToolbar::updateShortcuts);
    connect(&AppPreferences::shared(), &AppPreferences::markdownCanvasThemeChanged, this, &PreviewToolbar::refreshOwnRows);
    connect(&session, &DocumentSession::hasUnsavedChangesChanged, this, [this] {
        for (PreviewToolbarRow *row : m_rows) {
            if (row)
                row->saveButton()->setVisible(m_session.hasUnsavedChanges());
        }
        measure();
    });

    // Each sequence has this one owner; the overflow menu only shows it.
    m_cutout = new QAction(this);
    m_cutout->setObjectName(QStringLiteral("cutoutShortcut"));
    m_cutout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_cutout->setShortcutContext(Qt::WindowShortcut);
    connect(m_cutout, &QAction::triggered, this, [this] { invokeSessionAction(m_session.onToggleCutout()); });
    addAction(m_cutout);
    m_copyPNG = new QAction(this);
    m_copyPNG->setObjectName(QStringLiteral("copyPNGShortcut"));
    m_copyPNG->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyPNG->setShortcutContext(Qt::WindowShortcut);
    connect(m_copyPNG, &QAction::triggered, this, [this] { invokeSessionAction(m_session.onCopyImagePNG()); });
    addAction(m_copyPNG);
    m_edit = new QAction(this);
    m_edit->setObjectName(QStringLiteral("editShortcut"));
    m_edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_edit->setShortcutContext(Qt::WindowShortcut);
    m_edit->setAutoRepeat(false);
    connect(m_edit, &QAction::triggered, this, [this] { enterEditing(m_session); });
    addAction(m_edit);
    updateShortcuts();
    build();
}

PreviewToolbar::~PreviewToolbar() = default;

void PreviewToolbar::updateShortcuts()
{
    const bool image = m_session.fileInfo() && m_session.fileInfo()->category == FileCategory::image;
    m_cutout->setEnabled(image && m_session.onToggleCutout() && !m_session.imageIsRunningCutout());
    m_copyPNG->setEnabled(image && bool(m_session.onCopyImagePNG()));
    const std::optional<FileCategory> category = m_session.fileInfo() ? std::optional(m_session.fileInfo()->category) : std::nullopt;
    m_edit->setEnabled(!m_services.isQuickGlimPanel && !windowTogglesEditing(category) && m_session.canEdit() && canChooseEditSegment(m_session));
}

void PreviewToolbar::scheduleBuild()
{
    if (m_buildPending)
        return;
    m_buildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_buildPending)
                build();
        },
        Qt::QueuedConnection);
}

void PreviewToolbar::scheduleMeasure()
{
    if (m_measurePending)
        return;
    m_measurePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_measurePending)
                measure();
        },
        Qt::QueuedConnection);
}

void PreviewToolbar::flush()
{
    if (m_buildPending)
        build();
    for (PreviewToolbarRow *row : m_rows) {
        if (!row)
            continue;
        for (CommandRow *commands : row->findChildren<CommandRow *>())
            commands->rebuild();
    }
    measure();
}

void PreviewToolbar::build()
{
    m_buildPending = false;
    ++m_builds;
    for (PreviewToolbarRow *&row : m_rows) {
        if (!row)
            continue;
        // A row's button may be the one whose click led here.
        m_layout->removeWidget(row);
        row->hide();
        row->deleteLater();
        row = nullptr;
    }
    m_widths.fill(0);
    updateShortcuts();
    const QUrl url = m_session.fileURL();
    if (url.isEmpty()) {
        updateGeometry();
        return;
    }
    if (url != m_handlerURL) {
        m_handlerURL = url;
        if (m_services.defaultApplication) {
            m_handler = m_services.defaultApplication(url);
        } else {
            // The desktop's entries are read on a worker; the buttons fill in when they arrive.
            m_handler.reset();
            if (!m_lookup) {
                m_lookup = new DefaultApplicationLookup(this, m_services.findDefaultApplication);
                connect(m_lookup, &DefaultApplicationLookup::found, this, &PreviewToolbar::takeDefaultApplication);
            }
            m_lookup->start(url);
        }
    }
    for (int index = 0; index < toolbarArrangementCount; ++index) {
        auto *row = new PreviewToolbarRow(m_session, url, index + 1, m_services, m_handler);
        row->setVisible(false);
        m_layout->addWidget(row);
        m_rows[index] = row;
        for (CommandRow *commands : row->findChildren<CommandRow *>())
            connect(commands, &CommandRow::rebuilt, this, &PreviewToolbar::scheduleMeasure);
    }
    watchModels();
    measure();
}

void PreviewToolbar::takeDefaultApplication(const QUrl &url, const std::optional<OpenWithApps::Application> &app)
{
    if (url != m_handlerURL)
        return;
    m_handler = app;
    for (PreviewToolbarRow *row : m_rows) {
        if (!row || !row->openWithButton())
            continue;
        row->openWithButton()->setDefaultApplication(app);
        // A hidden row's layouts keep the measures they cached when a button
        // in them grows, until they are next shown: each widget between the
        // button and the row is measured again now.
        for (QWidget *widget = row->openWithButton(); widget && widget != this; widget = widget->parentWidget()) {
            widget->updateGeometry();
            if (widget->layout())
                widget->layout()->invalidate();
        }
    }
    measure();
}

void PreviewToolbar::watchModels()
{
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    if (const auto &media = m_session.media()) {
        // Mute, speed, stream facts and running tasks change the media entries.
        for (auto signal : { &MediaPlayback::mutedChanged, &MediaPlayback::speedChanged, &MediaPlayback::factsChanged, &MediaPlayback::tasksChanged })
            m_modelConnections.append(connect(media.get(), signal, this, &PreviewToolbar::refreshOwnRows));
    }
    if (const auto &html = m_session.htmlDocument()) {
        // Readiness and exports enable the export entries; a running export shows its progress.
        for (auto signal : { &HTMLDocument::isReadyChanged, &HTMLDocument::exportingChanged })
            m_modelConnections.append(connect(html.get(), signal, this, &PreviewToolbar::refreshOwnRows));
    }
}

void PreviewToolbar::refreshOwnRows()
{
    for (PreviewToolbarRow *row : m_rows) {
        if (!row)
            continue;
        for (CommandRow *commands : row->ownRows())
            commands->refresh();
    }
}

void PreviewToolbar::measure()
{
    m_measurePending = false;
    ++m_measures;
    for (int index = 0; index < toolbarArrangementCount; ++index)
        m_widths[index] = m_rows[index] ? m_rows[index]->sizeHint().width() : 0;
    choose();
}

void PreviewToolbar::setAvailableWidth(int width)
{
    if (width == m_available)
        return;
    m_available = width;
    choose();
}

void PreviewToolbar::choose()
{
    if (!m_rows[0]) {
        m_current = 0;
        updateGeometry();
        return;
    }
    const int chosen = firstFittingArrangement(m_widths, m_available);
    const bool changed = chosen != m_current || !m_rows[chosen]->isVisibleTo(this);
    m_current = chosen;
    if (changed) {
        for (int index = 0; index < toolbarArrangementCount; ++index)
            m_rows[index]->setVisible(index == chosen);
    }
    updateGeometry();
}

QSize PreviewToolbar::sizeHint() const
{
    if (PreviewToolbarRow *row = currentRow())
        return row->sizeHint();
    return { 0, 0 };
}

QSize PreviewToolbar::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace tolvane
