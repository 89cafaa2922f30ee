/*
 * Builds a document's commands as data from its DocumentSession, for the toolbar's leading group
 * and for the overflow menu, and holds the session changes they trigger. leadingGroupCommands
 * chooses by leadingGroupKind, categoryCommands by the document's models and category, and both
 * draw on the same small builders. Active, busy and enabled are read while a list is built, so the
 * list has to be rebuilt when that state changes. Actions run later; those that need the session
 * or a model hold a weak reference and test it first.
 */
#include "app/toolbars/toolbargroups.h"

#include "app/pdf/pdfpreviewstate.h"
#include "app/preview/previewheaderfacts.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/toolbars/mediapopovers.h"
#include "app/toolbars/readonlytoolbar.h"
#include "app/textviews/textpreviewstate.h"
#include "app/toolbars/texttoolbar.h"
#include "app/web/htmlviewportmode.h"
#include "app/pdf/previewpdfview.h"
#include "shared-views/chrome/symbols.h"

#include <QFileInfo>
#include <QPointer>

#include <cmath>

namespace tolvane {

namespace {

// Scales are factors, with 1.0 as 100%. From there three steps out reach the minimum and twelve
// steps in reach the maximum.
constexpr double zoomStep = 0.25;
constexpr double minimumZoom = 0.25;
constexpr double maximumZoom = 4.0;

// Puts the same title into label, help and menuTitle; callers then overwrite the ones that differ.
// The other fields keep their defaults, so a command starts enabled, inactive and not busy.
ToolbarCommand command(const QString &id, ToolbarCommand::Kind kind, const QString &symbol, const QString &title, std::function<void()> action)
{
    ToolbarCommand made;
    made.id = id;
    made.kind = kind;
    made.symbol = symbol;
    made.label = title;
    made.help = title;
    made.menuTitle = title;
    made.action = std::move(action);
    return made;
}

ToolbarCommand submenu(const QString &id, const QString &symbol, const QString &title, ToolbarCommands items)
{
    // The action stays empty because the button or the menu entry opens the items itself.
    ToolbarCommand made = command(id, ToolbarCommand::Kind::submenu, symbol, title, {});
    made.items = std::move(items);
    return made;
}

// A menu row that shows a check mark while it is the selection.
ToolbarCommand pickerRow(const QString &id, const QString &title, bool selected, std::function<void()> action)
{
    ToolbarCommand row = command(id, ToolbarCommand::Kind::text, QString(), title, std::move(action));
    row.twoState = true;
    row.active = selected;
    return row;
}

ToolbarCommand separator()
{
    ToolbarCommand made;
    made.kind = ToolbarCommand::Kind::separator;
    return made;
}

// A QPointer turns null when the session is destroyed. Buttons and menu entries keep their actions
// as long as they exist, so the actions capture this instead of a reference and test it before
// use.
QPointer<DocumentSession> guarded(DocumentSession &session)
{
    return QPointer<DocumentSession>(&session);
}

// Writes only a changed value, so a step at a limit leaves the session alone: at 4.0 a step in is
// capped to 4.0 again and no setter runs.
void setZoom(DocumentSession &session, double scale)
{
    if (scale != session.imageZoomScale())
        session.setImageZoomScale(scale);
}

ToolbarCommands markdownExportCommands(DocumentSession &session)
{
    auto s = guarded(session);
    // The id and key are turned into strings while the row is built; the action keeps just the
    // guarded session and the format.
    auto row = [s](const char *id, const char *key, MarkdownExportFormat format) {
        return command(QString::fromLatin1(id), ToolbarCommand::Kind::text, QString(), qtTrId(key), [s, format] {
            if (s)
                invokeSessionAction(s->onExportMarkdown(), format);
        });
    };
    return { row("export.pdf", "md.export.pdf", MarkdownExportFormat::pdf), row("export.png", "md.export.png", MarkdownExportFormat::png),
        row("export.html", "md.export.html", MarkdownExportFormat::html), row("export.docx", "md.export.docx", MarkdownExportFormat::docx) };
}

// One command serves both forms: the toolbar makes an icon button of it, while addCommandsToMenu
// pays no heed to the icon kind and shows menuTitle.
ToolbarCommand richCopyCommand(DocumentSession &session)
{
    auto s = guarded(session);
    return command(QStringLiteral("richCopy"), ToolbarCommand::Kind::icon, "doc.on.clipboard"_sym, qtTrId("md.copy_rich_text"), [s] {
        if (s)
            invokeSessionAction(s->onCopyRichText());
    });
}

ToolbarCommand markdownExportMenu(DocumentSession &session)
{
    // The symbol also selects the look: makeCommandButton gives a submenu with "arrow.down.doc"
    // the export label.
    return submenu(QStringLiteral("export"), "arrow.down.doc"_sym, qtTrId("md.export.title"), markdownExportCommands(session));
}

QString viewportSymbol(HTMLViewportMode mode)
{
    switch (mode) {
    case HTMLViewportMode::tablet:
        return "ipad"_sym;
    case HTMLViewportMode::mobile:
        return "iphone"_sym;
    // Leaves the switch for the fallback below, which also covers a value outside the enumerators.
    case HTMLViewportMode::desktop:
        break;
    }
    return "macbook"_sym;
}

// False without a document, before it is ready and while an export runs. The last condition keeps
// the copy button and the export menu from starting a second export during the first.
bool canExportHTML(const DocumentSession &session)
{
    const auto &html = session.htmlDocument();
    return html && html->isReady() && !html->isExporting();
}

// Builds one row per mode, with ids such as "viewport.tablet". A row carries its device symbol,
// and because it is two-state, the check mark takes that symbol's place in the menu while the mode
// is current.
ToolbarCommand viewportPicker(DocumentSession &session)
{
    auto s = guarded(session);
    ToolbarCommands rows;
    for (const HTMLViewportMode mode : allHTMLViewportModes) {
        ToolbarCommand row = pickerRow(QStringLiteral("viewport.") + viewportAnalyticsValue(mode), viewportRowTitle(mode),
            session.htmlViewportMode() == mode, [s, mode] {
                if (s)
                    selectViewport(*s, mode);
            });
        row.symbol = viewportSymbol(mode);
        rows.push_back(std::move(row));
    }
    ToolbarCommand picker = submenu(QStringLiteral("viewport"), viewportSymbol(session.htmlViewportMode()), qtTrId("html.viewport"), std::move(rows));
    // The toolbar's menu shows the current mode's symbol alone.
    picker.label.clear();
    // menuTitle is untouched, so the overflow menu still names the picker although its label is
    // empty.
    return picker;
}

// Takes a plain pointer because the guarded session converts to one. It is null once the session
// is gone, and then nothing happens.
void exportHTML(DocumentSession *session, HTMLExportAction action)
{
    if (session)
        invokeSessionAction(session->onExportHTML(), action);
}

ToolbarCommand htmlExportMenu(DocumentSession &session)
{
    auto s = guarded(session);
    auto exportRow = [s](const char *id, const char *key, HTMLExportAction action) {
        return command(QString::fromLatin1(id), ToolbarCommand::Kind::text, QString(), qtTrId(key), [s, action] { exportHTML(s, action); });
    };
    ToolbarCommand exports = submenu(QStringLiteral("export"), "arrow.down.doc"_sym, qtTrId("html.export"),
        { exportRow("export.copyPNG", "html.copy_png", HTMLExportAction::copyPNG), exportRow("export.savePNG", "html.save_png", HTMLExportAction::savePNG),
            exportRow("export.pdf", "md.export.pdf", HTMLExportAction::pdf) });
    // Disables the submenu as a whole, so one test covers its three entries.
    exports.enabled = canExportHTML(session);
    return exports;
}

ToolbarCommand reloadHTMLCommand(DocumentSession &session)
{
    auto s = guarded(session);
    return command(QStringLiteral("reload"), ToolbarCommand::Kind::icon, "arrow.clockwise"_sym, qtTrId("action.reload"), [s] {
        if (s)
            invokeSessionAction(s->onReloadHTML());
    });
}

// The url is copied when the command is built. The command keeps opening that address until the
// list is rebuilt with another.
ToolbarCommand openInBrowserCommand(DocumentSession &session, const QUrl &url)
{
    auto s = guarded(session);
    return command(QStringLiteral("openInBrowser"), ToolbarCommand::Kind::icon, "globe"_sym, qtTrId("action.open_in_browser"), [s, url] {
        if (s)
            openInBrowser(*s, url);
    });
}

ToolbarCommand copySourceCommand(DocumentSession &session)
{
    auto s = guarded(session);
    return command(QStringLiteral("copySource"), ToolbarCommand::Kind::icon, "doc.on.doc"_sym, qtTrId("html.copy_source"), [s] {
        if (s)
            copyHTMLSource(*s);
    });
}

// The toolbar asks for the labeled kind, the menu for text. The action flips the state it finds at
// the click, not the one read at build time, so an older command still toggles from the current
// state.
ToolbarCommand sourceToggle(DocumentSession &session, ToolbarCommand::Kind kind)
{
    auto s = guarded(session);
    ToolbarCommand source = command(QStringLiteral("source"), kind, "chevron.left.forwardslash.chevron.right"_sym, qtTrId("html.source"), [s] {
        if (s)
            s->setHtmlShowingSource(!s->htmlShowingSource());
    });
    source.twoState = true;
    source.active = session.htmlShowingSource();
    // Tests whether a save handler is set; it does not call it.
    source.enabled = bool(session.saveHandler());
    return source;
}

// The overflow menu's HTML block.
ToolbarCommands htmlBlock(DocumentSession &session, const QUrl &url)
{
    ToolbarCommands block { viewportPicker(session) };
    if (!session.isEditing())
        block.push_back(sourceToggle(session, ToolbarCommand::Kind::text));
    // The menu lists this whether or not the source is showing; the toolbar adds it just while the
    // source shows.
    ToolbarCommand copySource = copySourceCommand(session);
    copySource.enabled = bool(session.saveHandler());
    block.push_back(copySource);
    block.push_back(reloadHTMLCommand(session));
    block.push_back(openInBrowserCommand(session, url));
    block.push_back(htmlExportMenu(session));
    return block;
}

// The playback model, or null when there is none or when it has fallen back to WebKit. The pointer
// is borrowed from the session for the time a list is built; actions keep a weak_ptr instead.
const MediaPlayback *nativePlayback(const DocumentSession &session)
{
    const auto &media = session.media();
    return media && !media->webKitFallback() ? media.get() : nullptr;
}

// A frame task in progress makes this false, so the commands offer one capture at a time.
bool frameCaptureEnabled(const MediaPlayback &media)
{
    return media.video() && media.canEdit() && !media.frameTask();
}

void captureVideoFrame(DocumentSession *session, VideoFrameAction action)
{
    if (session)
        invokeSessionAction(session->onCaptureVideoFrame(), action);
}

// Used by the overflow menu's frame submenu and by the chevron beside the toolbar's capture
// button, so both offer the same ids and actions.
ToolbarCommands videoFrameCommands(DocumentSession &session)
{
    auto s = guarded(session);
    auto row = [s](const char *id, const char *key, VideoFrameAction action) {
        return command(QString::fromLatin1(id), ToolbarCommand::Kind::text, QString(), qtTrId(key), [s, action] { captureVideoFrame(s, action); });
    };
    return { row("frame.copy", "video.frame.copy", VideoFrameAction::copy), row("frame.save", "video.frame.save", VideoFrameAction::save),
        row("frame.annotate", "video.frame.annotate", VideoFrameAction::annotate) };
}

ToolbarCommand videoFrameMenu(DocumentSession &session)
{
    ToolbarCommand frame = submenu(QStringLiteral("frame"), "photo"_sym, qtTrId("video.frame"), videoFrameCommands(session));
    const auto &media = session.media();
    // media is tested before it is dereferenced; without a model the submenu is merely disabled.
    frame.enabled = media && frameCaptureEnabled(*media);
    frame.busy = media && media->frameTask().has_value();
    return frame;
}

// media must not be null, as it is read at once. The symbol shows the present state and the title
// the change a click makes: while muted, "speaker.slash" stands with the text for unmuting. The
// weak_ptr keeps a button from holding the playback alive.
ToolbarCommand muteCommand(const std::shared_ptr<MediaPlayback> &media)
{
    std::weak_ptr<MediaPlayback> weak = media;
    ToolbarCommand mute = command(QStringLiteral("mute"), ToolbarCommand::Kind::icon, media->isMuted() ? "speaker.slash"_sym : "speaker.wave.2"_sym,
        qtTrId(media->isMuted() ? "media.unmute" : "media.mute"), [weak] {
            if (auto playback = weak.lock())
                playback->setMuted(!playback->isMuted());
        });
    mute.active = media->isMuted();
    return mute;
}

// The export button of the toolbar (labelled) or the menu's entry (text).
ToolbarCommand mediaExportCommand(const MediaPlayback &media, ToolbarCommand::Kind kind, bool open, std::function<void()> toggle)
{
    const bool audio = media.category() == FileCategory::audio;
    const QString help = qtTrId(audio ? "audio.export.title" : "video.export.title");
    ToolbarCommand made = command(QStringLiteral("mediaExport"), kind, "arrow.down.doc"_sym, help, std::move(toggle));
    // The toolbar button gets the short text; tooltip and menu entry keep the longer title for
    // audio or video.
    if (kind == ToolbarCommand::Kind::labeled)
        made.label = qtTrId("action.export");
    made.active = open;
    made.enabled = media.canEdit();
    // A running clip task shows as busy but does not disable the command; that depends on
    // canEdit() alone.
    made.busy = media.clipTask().has_value();
    return made;
}

ToolbarCommand audioInfoCommand(const MediaPlayback &media, ToolbarCommand::Kind kind, bool open, std::function<void()> toggle)
{
    ToolbarCommand info = command(QStringLiteral("audioInfo"), kind, "info.circle"_sym, qtTrId("audio.info"), std::move(toggle));
    info.active = open;
    // Off until the stream was probed.
    info.enabled = media.audio().has_value();
    return info;
}

} // namespace

// These strings go into analytics events and into the picker's command ids, so changing one
// changes both.
QString viewportAnalyticsValue(HTMLViewportMode mode)
{
    switch (mode) {
    case HTMLViewportMode::tablet:
        return QStringLiteral("tablet");
    case HTMLViewportMode::mobile:
        return QStringLiteral("mobile");
    case HTMLViewportMode::desktop:
        break;
    }
    return QStringLiteral("desktop");
}

QString viewportRowTitle(HTMLViewportMode mode)
{
    return qtTrId("%@ · %lldpx").arg(title(mode)).arg(qint64(layoutWidth(mode)));
}

// Decides which builder leadingGroupCommands calls; without file info the answer is none. For most
// categories the category settles it, but audio and video also depend on the playback model, and
// bundle info on the file's suffix.
LeadingGroupKind leadingGroupKind(const DocumentSession &session)
{
    const auto &info = session.fileInfo();
    if (!info)
        return LeadingGroupKind::none;
    switch (info->category) {
    case FileCategory::markdown:
        return LeadingGroupKind::markdown;
    case FileCategory::html:
        return LeadingGroupKind::html;
    case FileCategory::image:
        return LeadingGroupKind::image;
    case FileCategory::text:
        return LeadingGroupKind::text;
    case FileCategory::pdf:
        return LeadingGroupKind::pdf;
    case FileCategory::video:
    case FileCategory::audio:
        // Tested first, because a model exists in the fallback too and would otherwise count as
        // native media.
        if (session.media() && session.media()->webKitFallback())
            return LeadingGroupKind::none;
        // Without a playback model the read-only toolbar stands in.
        return session.media() ? LeadingGroupKind::media : LeadingGroupKind::readOnly;
    case FileCategory::bundleInfo: {
        // suffix() is the part after the last dot, lowered here so that case does not matter:
        // "Disk.DMG" gives "dmg" and the read-only group, while a suffix other than these two
        // gives none.
        const QString extension = QFileInfo(session.fileURL().fileName()).suffix().toLower();
        return extension == QLatin1String("iso") || extension == QLatin1String("dmg") ? LeadingGroupKind::readOnly : LeadingGroupKind::none;
    }
    case FileCategory::folder:
    case FileCategory::archive:
    case FileCategory::spreadsheet:
    case FileCategory::font:
    case FileCategory::richDocument:
    case FileCategory::presentation:
        return LeadingGroupKind::readOnly;
    case FileCategory::unknown:
        break;
    }
    return LeadingGroupKind::none;
}

// PDF has a kind of its own, but leadingGroupCommands returns nothing for it, so it counts as
// having no group.
bool hasLeadingGroup(const DocumentSession &session)
{
    const LeadingGroupKind kind = leadingGroupKind(session);
    return kind != LeadingGroupKind::none && kind != LeadingGroupKind::pdf;
}

// A text document that is being edited leaves through its text model, which is handed the session.
// Other cases, including a text document without a model, clear the session's flag directly. The
// early return keeps the two paths apart.
void leaveEditing(DocumentSession &session)
{
    const auto &info = session.fileInfo();
    if (info && info->category == FileCategory::text && session.isEditing() && session.text()) {
        session.text()->setEditing(TextEditMode::preview, session);
        return;
    }
    session.setEditing(false);
}

void enterEditing(DocumentSession &session)
{
    // Already editing: the state is set again, but no second started event is logged.
    if (session.isEditing()) {
        session.setEditing(true);
        return;
    }
    // Flushes a pending quick-panel open of this load first.
    session.logDocumentEvent(AnalyticsEvent::featureUsed,
        AnalyticsParameters().set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started)).set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::edit)));
    // Comes after the event, which is therefore logged while the session is not yet editing.
    session.setEditing(true);
}

// An image has to be open and a rich document needs its preview ready. Other categories, and a
// session without file info, can switch at once.
bool canChooseEditSegment(const DocumentSession &session)
{
    const auto &info = session.fileInfo();
    if (info && info->category == FileCategory::image)
        return imageOpened(session);
    return !info || info->category != FileCategory::richDocument || session.previewReady();
}

bool imageOpened(const DocumentSession &session)
{
    // An image that did not open installs none of its actions.
    return bool(session.onExportImage());
}

// At 3.9 the sum 4.15 is capped to 4.0.
void zoomInImage(DocumentSession &session)
{
    setZoom(session, std::min(session.imageZoomScale() + zoomStep, maximumZoom));
}

// At 0.4 the difference 0.15 is raised to 0.25, so steps out cannot reach zero or a negative
// scale.
void zoomOutImage(DocumentSession &session)
{
    setZoom(session, std::max(session.imageZoomScale() - zoomStep, minimumZoom));
}

void resetImageZoom(DocumentSession &session)
{
    setZoom(session, 1.0);
}

void toggleFilmstrip(DocumentSession &session)
{
    session.setImageShowFilmstrip(!session.imageShowFilmstrip());
}

// Cuts the fraction off instead of rounding, so 1.259 gives 125%. The tiny addend makes up for
// binary rounding: 0.29 * 100 comes out just below 29 and would be cut to 28%.
QString imageZoomLabel(double scale)
{
    return QString::number(qint64(std::trunc(scale * 100 + 1e-9))) + QLatin1Char('%');
}

ToolbarCommands markdownGroupCommands(DocumentSession &session, bool appearanceOpen, std::function<void()> toggleAppearance)
{
    ToolbarCommand appearance = command(QStringLiteral("appearance"), ToolbarCommand::Kind::text, QString(), qtTrId("reading.sample"), std::move(toggleAppearance));
    appearance.help = qtTrId("md.appearance.title");
    // Also active with the popover closed while the canvas theme is something other than swiss, so
    // a changed canvas can be told from the button.
    appearance.active = appearanceOpen || AppPreferences::shared().markdownCanvasTheme() != ReadingCanvasTheme::swiss;
    return { richCopyCommand(session), markdownExportMenu(session), appearance };
}

// The order is relied on: categoryCommands takes the last command to be the export and replaces
// its action. The shortcuts are text for the menu and the tooltips; nothing here binds the keys.
ToolbarCommands imageActionCommands(DocumentSession &session, std::function<void()> activate)
{
    auto s = guarded(session);
    // A running OCR disables both OCR and translation. The cutout has a running flag of its own
    // and stays available meanwhile.
    const bool ocrRunning = session.imageOCRTask().has_value();
    const bool cutout = session.imageShowingCutout();

    ToolbarCommand ocr = command(QStringLiteral("ocr"), ToolbarCommand::Kind::labeled, "text.viewfinder"_sym, qtTrId("image.action.ocr_short"), [s] {
        if (s)
            invokeSessionAction(s->onRunOCR());
    });
    ocr.help = qtTrId("image.action.ocr") + QStringLiteral(" (Ctrl+T)");
    ocr.active = session.imageDrawer().has_value();
    ocr.busy = ocrRunning;
    // An image that did not open installs none of its actions.
    ocr.enabled = !ocrRunning && session.onRunOCR();
    ocr.shortcut = QStringLiteral("Ctrl+T");

    ToolbarCommand translate = command(QStringLiteral("translate"), ToolbarCommand::Kind::labeled, "translate"_sym, qtTrId("image.translate.action"), [s] {
        if (s)
            invokeSessionAction(s->onTranslateImage());
    });
    translate.help = qtTrId("image.translate.title") + QStringLiteral(" (Shift+Ctrl+T)");
    translate.active = session.imageOverlay() != nullptr;
    translate.busy = session.imageOverlayIsBusy();
    // The handler is tested, not called; an unset one counts as false and disables the command.
    translate.enabled = !ocrRunning && session.onTranslateImage();
    translate.shortcut = QStringLiteral("Shift+Ctrl+T");

    // The text names what a click leads to: the original while the cutout shows, the cutout
    // otherwise. For the latter, the button uses the short wording, the tooltip and the menu entry
    // the full one.
    ToolbarCommand cut = command(QStringLiteral("cutout"), ToolbarCommand::Kind::labeled, "person.crop.rectangle"_sym,
        qtTrId(cutout ? "image.action.original" : "image.action.cutout_short"), [s] {
            if (s)
                invokeSessionAction(s->onToggleCutout());
        });
    cut.help = qtTrId(cutout ? "image.action.original" : "image.action.cutout") + QStringLiteral(" (Ctrl+B)");
    cut.menuTitle = qtTrId(cutout ? "image.action.original" : "image.action.cutout");
    cut.active = cutout;
    cut.busy = session.imageIsRunningCutout();
    cut.enabled = !session.imageIsRunningCutout() && session.onToggleCutout();
    cut.shortcut = QStringLiteral("Ctrl+B");

    ToolbarCommand exportImage = command(QStringLiteral("export"), ToolbarCommand::Kind::labeled, "arrow.down.doc"_sym, qtTrId("action.export"),
        [s, activate = std::move(activate)] {
            // Tested because calling an empty std::function throws. It runs ahead of the export
            // handler.
            if (activate)
                activate();
            if (s)
                invokeSessionAction(s->onExportImage());
        });
    exportImage.help = qtTrId("image.export.title");
    exportImage.enabled = bool(session.onExportImage());
    return { ocr, translate, cut, exportImage };
}

ToolbarCommands imageZoomCommands(DocumentSession &session)
{
    auto s = guarded(session);
    // The pill doubles as a display: its label is the current scale, such as 125%, and a click
    // resets it to 1.0. In a menu it reads as the "zoom.fit" text instead of the number.
    ToolbarCommand reset = command(QStringLiteral("zoomReset"), ToolbarCommand::Kind::pill, QString(), imageZoomLabel(session.imageZoomScale()), [s] {
        if (s)
            resetImageZoom(*s);
    });
    reset.help = qtTrId("zoom.fit");
    reset.menuTitle = qtTrId("zoom.fit");
    ToolbarCommands commands {
        command(QStringLiteral("zoomOut"), ToolbarCommand::Kind::icon, "minus"_sym, qtTrId("zoom.out"),
            [s] {
                if (s)
                    zoomOutImage(*s);
            }),
        reset,
        command(QStringLiteral("zoomIn"), ToolbarCommand::Kind::icon, "plus"_sym, qtTrId("zoom.in"),
            [s] {
                if (s)
                    zoomInImage(*s);
            }),
    };
    // There is nothing to zoom until the image has opened.
    for (ToolbarCommand &zoom : commands)
        zoom.enabled = imageOpened(session);
    return commands;
}

// Viewport, source, reload and browser come before the divider, the export commands after it.
// While editing, the source commands are left out; otherwise the copy command joins the toggle
// once the source shows.
ToolbarCommands htmlGroupCommands(DocumentSession &session, const QUrl &url)
{
    ToolbarCommands commands { viewportPicker(session) };
    if (!session.isEditing()) {
        commands.push_back(sourceToggle(session, ToolbarCommand::Kind::labeled));
        if (session.htmlShowingSource())
            commands.push_back(copySourceCommand(session));
    }
    commands.push_back(reloadHTMLCommand(session));
    commands.push_back(openInBrowserCommand(session, url));
    commands.push_back(separator());
    const auto &html = session.htmlDocument();
    // While an export runs, the spinner takes the place of the copy button. The export menu after
    // it stays in the row but is disabled, because canExportHTML is false for that time.
    if (html && html->isExporting()) {
        // The running export stands where its button was.
        ToolbarCommand progress = command(QStringLiteral("exportProgress"), ToolbarCommand::Kind::progress, QString(), qtTrId("html.export"), {});
        progress.enabled = false;
        commands.push_back(progress);
    } else {
        auto s = guarded(session);
        // The export menu's first entry, as a button.
        ToolbarCommand copy = command(QStringLiteral("export.copyPNG"), ToolbarCommand::Kind::icon, "photo.on.rectangle"_sym, qtTrId("html.copy_png"),
            [s] { exportHTML(s, HTMLExportAction::copyPNG); });
        copy.enabled = canExportHTML(session);
        commands.push_back(copy);
    }
    commands.push_back(htmlExportMenu(session));
    return commands;
}

ToolbarCommands mediaMenuCommands(DocumentSession &session)
{
    // Also guarantees the model that muteCommand needs further down.
    const MediaPlayback *media = nativePlayback(session);
    if (!media)
        return {};
    std::weak_ptr<MediaPlayback> weak = session.media();
    ToolbarCommands speeds;
    // These values are exact in binary, so == finds the current one; a speed that is not listed
    // leaves the rows unchecked. QString::number drops trailing zeros, so 1.0 gives the id
    // "speed.1" and the title "1×".
    for (const double speed : { 0.5, 0.75, 1.0, 1.25, 1.5, 2.0 }) {
        speeds.push_back(pickerRow(QStringLiteral("speed.") + QString::number(speed), QString::number(speed) + QStringLiteral("\u00D7"),
            media->speed() == speed, [weak, speed] {
                if (auto playback = weak.lock())
                    playback->setSpeed(speed);
            }));
    }
    ToolbarCommand speed = submenu(QStringLiteral("speed"), "slider.horizontal.3"_sym, qtTrId("media.speed"), std::move(speeds));
    return { speed, muteCommand(session.media()), videoFrameMenu(session) };
}

// Audio gets its info button and the export. Video gets mute, frame capture, a chevron with the
// other frame commands, and the export. The narrow form drops mute with its divider and the
// chevron, which leaves capture and export. In both cases the export is absent while editing.
ToolbarCommands mediaGroupCommands(DocumentSession &session, bool narrow, const MediaPopoverHooks &hooks)
{
    const MediaPlayback *media = nativePlayback(session);
    if (!media)
        return {};
    if (media->category() == FileCategory::audio) {
        ToolbarCommands commands { audioInfoCommand(*media, ToolbarCommand::Kind::icon, hooks.audioInfoOpen, hooks.toggleAudioInfo) };
        if (!session.isEditing()) {
            commands.push_back(separator());
            commands.push_back(mediaExportCommand(*media, ToolbarCommand::Kind::labeled, hooks.exportOpen, hooks.toggleExport));
        }
        return commands;
    }
    ToolbarCommands commands;
    if (!narrow) {
        commands.push_back(muteCommand(session.media()));
        commands.push_back(separator());
    }
    auto s = guarded(session);
    // The same command as the menu's first entry, so it has the entry's id.
    ToolbarCommand capture = command(QStringLiteral("frame.copy"), ToolbarCommand::Kind::labeled, "camera"_sym, qtTrId("video.frame"),
        [s] { captureVideoFrame(s, VideoFrameAction::copy); });
    capture.help = qtTrId("video.frame.copy");
    // Shows the spinner on the button during a capture; frameCaptureEnabled is false at the same
    // time, so a second click does nothing.
    capture.busy = media->frameTask().has_value();
    capture.enabled = frameCaptureEnabled(*media);
    commands.push_back(capture);
    if (!narrow) {
        ToolbarCommand actions = submenu(QStringLiteral("frame"), "chevron.down"_sym, qtTrId("video.frame"), videoFrameCommands(session));
        // With an empty label makeCommandButton picks the symbol form, and the width of 20, being
        // below 30, makes it paint the small bold chevron.
        actions.label.clear();
        actions.width = 20;
        actions.enabled = capture.enabled;
        commands.push_back(actions);
    }
    if (!session.isEditing())
        commands.push_back(mediaExportCommand(*media, ToolbarCommand::Kind::labeled, hooks.exportOpen, hooks.toggleExport));
    return commands;
}

// Builds the toolbar form. showsZoom affects images and narrowMedia affects media; the other kinds
// disregard them. toggleAppearance is handed to the markdown group and mediaPopovers to the media
// group.
ToolbarCommands leadingGroupCommands(DocumentSession &session, const QUrl &url, bool showsZoom, bool narrowMedia, bool appearanceOpen,
    std::function<void()> toggleAppearance, const MediaPopoverHooks &mediaPopovers)
{
    switch (leadingGroupKind(session)) {
    case LeadingGroupKind::markdown:
        return markdownGroupCommands(session, appearanceOpen, std::move(toggleAppearance));
    case LeadingGroupKind::html:
        return htmlGroupCommands(session, url);
    case LeadingGroupKind::image: {
        ToolbarCommands commands = imageActionCommands(session);
        if (showsZoom) {
            commands.push_back(separator());
            // The returned list is a temporary that lives until the loop ends, so its entries can
            // be moved out.
            for (ToolbarCommand &zoom : imageZoomCommands(session))
                commands.push_back(std::move(zoom));
        }
        return commands;
    }
    case LeadingGroupKind::media:
        return mediaGroupCommands(session, narrowMedia, mediaPopovers);
    case LeadingGroupKind::text:
        return textToolbarCommands(session, false);
    case LeadingGroupKind::readOnly:
        return readOnlyToolbarCommands(session, url, false);
    case LeadingGroupKind::pdf:
    case LeadingGroupKind::none:
        break;
    }
    return {};
}

// The order of the tests decides. A PDF is recognised by its model before the category is looked
// at. Then come text, markdown, image and HTML, then native playback, and last the read-only
// commands for what still has a leading group. Audio or video on the WebKit fallback passes
// through to the empty list.
ToolbarCommands categoryCommands(DocumentSession &session, const QUrl &url, const MediaPopoverHooks &compactPopovers)
{
    auto s = guarded(session);
    if (const auto &pdf = session.pdf()) {
        // The PDF actions depend on the preview state rather than the session; once the state is
        // destroyed, lock() gives null and they do nothing.
        std::weak_ptr<PDFPreviewState> weak = pdf;
        ToolbarCommand sidebar = command(QStringLiteral("sidebar"), ToolbarCommand::Kind::text, QString(), qtTrId("pdf.sidebar"), [weak] {
            if (auto state = weak.lock())
                state->setSidebarVisible(!state->sidebarVisible());
        });
        sidebar.twoState = true;
        sidebar.active = pdf->sidebarVisible();
        ToolbarCommands papers;
        for (const PDFPaper paper : allPDFPapers) {
            // Indexed by the enumerator's value, so the keys must match PDFPaper in order and
            // number. mid(10) cuts off "pdf.paper.", so "pdf.paper.sepia" leads to the id
            // "paper.sepia".
            static constexpr const char *keys[] = { "pdf.paper.swiss", "pdf.paper.sepia", "pdf.paper.green", "pdf.paper.night" };
            papers.push_back(pickerRow(QStringLiteral("paper.") + QString::fromLatin1(keys[int(paper)]).mid(10), qtTrId(keys[int(paper)]),
                pdf->paper() == paper, [weak, paper] {
                    if (auto state = weak.lock())
                        state->setPaper(paper);
                }));
        }
        return { sidebar, submenu(QStringLiteral("appearance"), QString(), qtTrId("pdf.appearance"), std::move(papers)),
            command(QStringLiteral("translate"), ToolbarCommand::Kind::text, QString(), qtTrId("pdf.translate"), [weak] {
                if (auto state = weak.lock())
                    state->toggleTranslation();
            }) };
    }
    const std::optional<FileCategory> category = session.fileInfo() ? std::optional(session.fileInfo()->category) : std::nullopt;
    if (category == FileCategory::text)
        return textToolbarCommands(session, true);
    if (category == FileCategory::markdown) {
        ToolbarCommands canvases;
        for (const ReadingCanvasTheme theme : allReadingCanvasThemes) {
            // Must match the order and number of ReadingCanvasTheme. mid(14) cuts off
            // "md.appearance.", which gives ids such as "canvas.green".
            static constexpr const char *keys[] = { "md.appearance.swiss", "md.appearance.sepia", "md.appearance.green" };
            // The choice goes to the shared preferences, not to the document, so the action needs
            // no session to guard.
            canvases.push_back(pickerRow(QStringLiteral("canvas.") + QString::fromLatin1(keys[int(theme)]).mid(14), qtTrId(keys[int(theme)]),
                AppPreferences::shared().markdownCanvasTheme() == theme, [theme] { AppPreferences::shared().setMarkdownCanvasTheme(theme); }));
        }
        return { richCopyCommand(session), markdownExportMenu(session),
            submenu(QStringLiteral("appearance"), QString(), qtTrId("md.appearance.canvas"), std::move(canvases)) };
    }
    if (category == FileCategory::image) {
        // Relies on the export being the last command of this list; an entry added after it would
        // get the export's action instead.
        ToolbarCommands block = imageActionCommands(session);
        // The menu's export goes straight to the viewer.
        block.back().action = [s] {
            if (s)
                invokeSessionAction(s->onExportImage());
        };
        block.back().menuTitle = qtTrId("action.export");
        return block;
    }
    if (category == FileCategory::html)
        return htmlBlock(session, url);
    if (const MediaPlayback *media = nativePlayback(session)) {
        // The menu's entries open the compact popovers, without the reopen guard.
        ToolbarCommands block;
        // Both kinds pass false for the open state, so a menu entry is not marked active while its
        // popover shows.
        if (media->category() == FileCategory::audio)
            block.push_back(audioInfoCommand(*media, ToolbarCommand::Kind::text, false, compactPopovers.toggleAudioInfo));
        else
            block = mediaMenuCommands(session);
        if (!session.isEditing())
            block.push_back(mediaExportCommand(*media, ToolbarCommand::Kind::text, false, compactPopovers.toggleExport));
        return block;
    }
    // Reached by the read-only categories and by audio or video that has no playback model.
    if (hasLeadingGroup(session))
        return readOnlyToolbarCommands(session, url, true);
    return {};
}

// Further menu entries for an image, beside those of categoryCommands. omitsZoom keeps the zoom
// commands from appearing twice when the row already shows them.
ToolbarCommands imageCommands(DocumentSession &session, bool omitsZoom)
{
    auto s = guarded(session);
    ToolbarCommand copy = command(QStringLiteral("copyPNG"), ToolbarCommand::Kind::text, QString(), qtTrId("image.action.copy_png_plain"), [s] {
        if (s)
            invokeSessionAction(s->onCopyImagePNG());
    });
    copy.shortcut = QStringLiteral("Shift+Ctrl+C");
    ToolbarCommands backdrops;
    for (const ImageBackdropMode mode : allImageBackdropModes) {
        // The mode's raw text forms both the id and the translation key, so a new mode needs a
        // text under "image.backdrop." plus that value. The temporary byte array lives until the
        // whole statement ends, which is long enough for qtTrId to read it.
        backdrops.push_back(pickerRow(QStringLiteral("backdrop.") + toRaw(mode), qtTrId(("image.backdrop." + toRaw(mode)).toLatin1().constData()),
            session.imageBackdropMode() == mode, [s, mode] {
                if (s)
                    s->setImageBackdropMode(mode);
            }));
    }
    ToolbarCommands block { copy, submenu(QStringLiteral("backdrop"), QString(), qtTrId("image.backdrop.title"), std::move(backdrops)) };
    // With fewer than two sibling URLs, or in a read-only inline session, the entry is left out
    // rather than disabled.
    if (!session.isReadOnlyInline() && session.siblingURLs().size() >= 2) {
        block.push_back(command(QStringLiteral("filmstrip"), ToolbarCommand::Kind::text, QString(),
            qtTrId(session.imageShowFilmstrip() ? "image.action.filmstrip_hide" : "image.action.filmstrip_show"), [s] {
                if (s)
                    toggleFilmstrip(*s);
            }));
    }
    if (!omitsZoom) {
        for (ToolbarCommand &zoom : imageZoomCommands(session)) {
            // The icons and the pill become text entries like the rest of the block; ids, titles
            // and actions stay the same.
            zoom.kind = ToolbarCommand::Kind::text;
            block.push_back(std::move(zoom));
        }
    }
    return block;
}

ToolbarCommands pdfZoomMenuCommands(DocumentSession &session)
{
    const auto &pdf = session.pdf();
    if (!pdf)
        return {};
    std::weak_ptr<PDFPreviewState> weak = pdf;
    // step can be a plain function pointer because the lambdas passed below capture nothing. The
    // view is looked up at the click, not at build time; if the state or its view is missing by
    // then, the entry does nothing.
    auto row = [weak](const char *id, const char *key, void (*step)(PreviewPDFView &)) {
        return command(QString::fromLatin1(id), ToolbarCommand::Kind::text, QString(), qtTrId(key), [weak, step] {
            if (auto state = weak.lock(); state && state->view())
                step(*state->view());
        });
    };
    return { row("zoomOut", "zoom.out", [](PreviewPDFView &view) { view.zoomOut(); }),
        row("fit", "zoom.fit", [](PreviewPDFView &view) { view.setAutoScales(true); }),
        row("zoomIn", "zoom.in", [](PreviewPDFView &view) { view.zoomIn(); }) };
}

// Logs a started event, copies, then logs the outcome, so one copy leaves a pair of events.
// Without an HTML document it neither copies nor logs.
void copyHTMLSource(DocumentSession &session)
{
    const auto &html = session.htmlDocument();
    if (!html)
        return;
    const QString source = html->source();
    AnalyticsParameters started;
    started.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::started))
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::copy))
        .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::html));
    session.logDocumentEvent(AnalyticsEvent::documentOutput, started);
    const bool copied = session.copyToPasteboard(source, false);
    AnalyticsParameters finished;
    finished.set(AnalyticsParamKey::result, toRaw(copied ? AnalyticsResult::success : AnalyticsResult::failed))
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::copy))
        .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::html));
    // The stage and kind of a failure are added for failed copies; a successful event goes without
    // these fields.
    if (!copied) {
        finished.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::copy))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
    }
    session.logDocumentEvent(AnalyticsEvent::documentOutput, finished);
}

namespace {

// Logs straight to analytics() and not through logDocumentEvent, so surface, source and file kind
// are set here by hand. A nullopt failure leaves both failure fields out.
void logBrowserAction(DocumentSession &session, AnalyticsResult result, std::optional<AnalyticsFailureKind> failure)
{
    const auto &info = session.fileInfo();
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::surface, toRaw(session.analyticsSurface()))
        .set(AnalyticsParamKey::result, toRaw(result))
        .set(AnalyticsParamKey::previewSource, toRaw(session.analyticsSource()))
        .set(AnalyticsParamKey::fileKind, analyticsFileKind(info ? std::optional(info->category) : std::nullopt))
        .set(AnalyticsParamKey::fileCommand, toRaw(AnalyticsFileAction::browser));
    if (failure) {
        parameters.set(AnalyticsParamKey::failureStage, QStringLiteral("open")).set(AnalyticsParamKey::failureKind, toRaw(*failure));
    }
    session.analytics().log(AnalyticsEvent::fileAction, parameters);
}

} // namespace

void openInBrowser(DocumentSession &session, const QUrl &url, const BrowserLauncher &launch)
{
    QString error;
    // An empty launcher is treated like a missing browser, which avoids calling an empty
    // std::function. Both failures set an error message: a failed launch shows the launcher's own
    // text, or the general one if that is empty. A successful launch is logged as requested and
    // sets no message.
    switch (launch ? launch(url, &error) : platform::BrowserLaunch::missing) {
    case platform::BrowserLaunch::missing:
        session.setErrorMessage(qtTrId("html.link_failed"));
        logBrowserAction(session, AnalyticsResult::failed, AnalyticsFailureKind::missing);
        return;
    case platform::BrowserLaunch::failed:
        logBrowserAction(session, AnalyticsResult::failed, AnalyticsFailureKind::other);
        session.setErrorMessage(error.isEmpty() ? qtTrId("html.link_failed") : error);
        return;
    case platform::BrowserLaunch::launched:
        logBrowserAction(session, AnalyticsResult::requested, std::nullopt);
        return;
    }
}

// The static is created on the first call and handed out by reference. Assigning to it replaces
// the launcher for later calls of the two-argument openInBrowser, which reads it anew each time.
BrowserLauncher &sharedBrowserLauncher()
{
    static BrowserLauncher launcher = platform::launchInDefaultBrowser;
    return launcher;
}

void openInBrowser(DocumentSession &session, const QUrl &url)
{
    openInBrowser(session, url, sharedBrowserLauncher());
}

void selectViewport(DocumentSession &session, HTMLViewportMode mode)
{
    // Choosing the current mode again neither writes to the session nor logs an event.
    if (session.htmlViewportMode() == mode)
        return;
    session.setHtmlViewportMode(mode);
    AnalyticsParameters extra;
    extra.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success))
        .set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::viewport))
        .set(AnalyticsParamKey::viewportMode, viewportAnalyticsValue(mode));
    // The context carries surface, source, file kind and text mode; a pending panel open goes first.
    session.logDocumentEvent(AnalyticsEvent::featureUsed, extra);
}

} // namespace tolvane
