/*
 * Turns the session's state into lists of ToolbarCommand, chosen by the open file's category, and
 * shows such a list as a row of buttons. The builder functions keep nothing themselves: they read
 * the session or the deck when called, and the actions they create write back to it later. A
 * change signal then makes the row ask for a new list, so enabled and active are snapshots that
 * hold until the next refresh. One-shot work is posted to the session as a preview request, and
 * gated commands stay disabled while one is pending. The row itself keeps only the popover and its
 * flag.
 */
#include "app/toolbars/readonlytoolbar.h"

#include "app/session/documentsession.h"
#include "shared-views/chrome/readingpickers.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/office/presentationstate.h"

#include <QFileInfo>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// An icon or labelled switch; the menu form shows "checkmark" while it is active.
ToolbarCommand control(ToolbarCommand::Kind kind, const QString &id, const QString &symbol, const QString &text, bool active, std::function<void()> action)
{
    ToolbarCommand command;
    command.id = id;
    command.kind = kind;
    command.symbol = symbol;
    // Only a labelled control shows its text on the button. For an icon the label stays empty, and
    // the text is found in help and menuTitle alone.
    command.label = kind == ToolbarCommand::Kind::labeled ? text : QString();
    command.help = text;
    command.menuTitle = text;
    command.active = active;
    command.twoState = true;
    command.action = std::move(action);
    return command;
}

ToolbarCommand iconControl(const QString &id, const QString &symbol, const char *key, bool active, std::function<void()> action)
{
    return control(ToolbarCommand::Kind::icon, id, symbol, qtTrId(key), active, std::move(action));
}

ToolbarCommand labeledControl(const QString &id, const QString &symbol, const char *key, bool active, std::function<void()> action)
{
    return control(ToolbarCommand::Kind::labeled, id, symbol, qtTrId(key), active, std::move(action));
}

// Leaves kind, symbol and twoState at their defaults, so a caller that wants a checkmark has to
// set twoState itself, as the canvas menu does.
ToolbarCommand plainItem(const QString &id, const char *key, std::function<void()> action, bool enabled = true)
{
    ToolbarCommand command;
    command.id = id;
    command.menuTitle = qtTrId(key);
    command.help = command.menuTitle;
    command.action = std::move(action);
    command.enabled = enabled;
    return command;
}

ToolbarCommand separator()
{
    ToolbarCommand command;
    command.kind = ToolbarCommand::Kind::separator;
    return command;
}

// The request is built now and copied into the action, which hands it to the session when
// triggered. The session is held as a bare pointer, so it must outlive the command.
std::function<void()> post(DocumentSession &session, PreviewRequest request)
{
    DocumentSession *s = &session;
    return [s, request] { s->setPreviewRequest(request); };
}

// The two mode switches set a fixed value instead of toggling, so clicking the active one again
// keeps the mode. The readme button is a toggle and reads its flag at the click, not when the list
// is built.
ToolbarCommands folderCommands(DocumentSession &session)
{
    DocumentSession *s = &session;
    ToolbarCommands commands;
    commands.push_back(iconControl(QStringLiteral("listMode"), "list.bullet"_sym, "folder.list_mode", !session.folderGridMode(),
        [s] { s->setFolderGridMode(false); }));
    commands.push_back(iconControl(QStringLiteral("gridMode"), "square.grid.2x2"_sym, "folder.grid_mode", session.folderGridMode(),
        [s] { s->setFolderGridMode(true); }));
    if (session.folderHasReadme())
        commands.push_back(labeledControl(QStringLiteral("readme"), "book"_sym, "folder.readme", session.folderShowReadme(),
            [s] { s->setFolderShowReadme(!s->folderShowReadme()); }));
    return commands;
}

ToolbarCommands bundleCommands(DocumentSession &session, const QUrl &url)
{
    // Hashing is offered for disk images only, judged by the last suffix without regard to case:
    // Setup.ISO gives iso and passes, while app.dmg.zip gives zip and gets an empty list.
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension != QLatin1String("iso") && extension != QLatin1String("dmg"))
        return {};
    DocumentSession *s = &session;
    // One button both starts and cancels. Its id stays the same while symbol, text and active
    // follow this value; the action negates the flag as it stands at the click.
    const bool running = session.computingHash();
    return { labeledControl(QStringLiteral("hash"), running ? "stop.circle"_sym : "number"_sym,
        running ? "bundle.cancel_hash" : "bundle.hash", running, [s] { s->setComputingHash(!s->computingHash()); }) };
}

ToolbarCommands spreadsheetCommands(DocumentSession &session, bool compact, bool gate)
{
    if (compact) {
        // The compact form is one flat list without an export submenu. sheetCommands knows nothing
        // of the gate, so it is written over each item here, the separator included.
        ToolbarCommands items = sheetCommands(session, false);
        for (ToolbarCommand &item : items)
            item.enabled = gate;
        return items;
    }
    ToolbarCommands commands;
    commands.push_back(labeledControl(QStringLiteral("copyCSV"), "doc.on.doc"_sym, "sheet.copy_csv", false,
        post(session, previewrequest::Spreadsheet { QStringLiteral("csv"), false })));
    commands.push_back(labeledControl(QStringLiteral("copyMarkdown"), "tablecells"_sym, "sheet.copy_md", false,
        post(session, previewrequest::Spreadsheet { QStringLiteral("markdown"), false })));
    ToolbarCommand exportMenu;
    exportMenu.id = QStringLiteral("export");
    exportMenu.kind = ToolbarCommand::Kind::submenu;
    exportMenu.symbol = "arrow.down.doc"_sym;
    exportMenu.help = qtTrId("sheet.export");
    exportMenu.menuTitle = exportMenu.help;
    exportMenu.items = sheetCommands(session, true);
    commands.push_back(exportMenu);
    // This loop reaches the top level only. The entries inside the export submenu stay enabled as
    // plainItem made them, so the gate on their parent is what holds them back.
    for (ToolbarCommand &command : commands)
        command.enabled = gate;
    return commands;
}

ToolbarCommands fontCommands(DocumentSession &session, bool gate)
{
    ToolbarCommand install = labeledControl(QStringLiteral("installFont"), "plus"_sym, "font.install", false, post(session, previewrequest::InstallFont {}));
    install.enabled = gate;
    return { install, iconControl(QStringLiteral("fontBook"), "arrow.up.forward.app"_sym, "font.book", false, post(session, previewrequest::FontBook {})) };
}

ToolbarCommands richCommands(DocumentSession &session, bool compact, bool showCanvas, bool gate)
{
    DocumentSession *s = &session;
    ToolbarCommands commands;
    if (compact) {
        ToolbarCommand canvas;
        canvas.id = QStringLiteral("canvas");
        canvas.kind = ToolbarCommand::Kind::submenu;
        canvas.menuTitle = qtTrId("md.appearance.canvas");
        for (const ReadingCanvasTheme theme : { ReadingCanvasTheme::swiss, ReadingCanvasTheme::sepia, ReadingCanvasTheme::green }) {
            // The theme is captured by value, so each item sets the canvas it was built for,
            // whatever the loop variable goes on to hold.
            ToolbarCommand item = plainItem(QStringLiteral("canvas.") + toRaw(theme), readingSwatch(theme).nameKey, [s, theme] { s->setRichCanvas(theme); });
            item.twoState = true;
            item.active = session.richCanvas() == theme;
            canvas.items.push_back(item);
        }
        commands.push_back(canvas);
    } else {
        // No action is set in this form. ReadOnlyToolbar looks the button up by its id and
        // connects the click to the popover, so the id has to stay the same in both places.
        ToolbarCommand canvas;
        canvas.id = QStringLiteral("canvas");
        canvas.kind = ToolbarCommand::Kind::text;
        canvas.label = qtTrId("reading.sample");
        canvas.help = qtTrId("md.appearance.title");
        // Lit while the popover is open, and also whenever a canvas other than swiss is in use:
        // sepia with the popover closed gives true, swiss with it closed gives false.
        canvas.active = showCanvas || session.richCanvas() != ReadingCanvasTheme::swiss;
        commands.push_back(canvas);
    }
    ToolbarCommand copy;
    copy.id = QStringLiteral("copy");
    copy.kind = ToolbarCommand::Kind::submenu;
    copy.label = qtTrId("rich.copy");
    copy.help = copy.label;
    copy.menuTitle = copy.label;
    copy.enabled = gate;
    copy.items = { plainItem(QStringLiteral("copyRichText"), "rich.copy_rich_text", post(session, previewrequest::CopyRichText {})),
        plainItem(QStringLiteral("copyText"), "rich.copy_text", post(session, previewrequest::CopyText {})) };
    commands.push_back(copy);
    ToolbarCommand exportPDF = labeledControl(QStringLiteral("exportPDF"), "arrow.down.doc"_sym, "rich.export", false, post(session, previewrequest::ExportPDF {}));
    exportPDF.enabled = gate;
    commands.push_back(exportPDF);
    return commands;
}

ToolbarCommands presentationCommands(DocumentSession &session, bool compact, bool gate)
{
    // The shared pointer is copied into the thumbnails and notes actions, which keeps the deck's
    // state alive as long as those commands exist. Without a presentation there is nothing to act
    // on and the list is empty.
    const std::shared_ptr<PresentationState> state = session.presentation();
    if (!state)
        return {};
    ToolbarCommands commands;
    commands.push_back(iconControl(QStringLiteral("thumbnails"), "rectangle.stack"_sym, "presentation.thumbnails", state->showsThumbnails(),
        [state] { state->setShowsThumbnails(!state->showsThumbnails()); }));
    if (!compact) {
        for (const ToolbarCommand &command : slideNavigationCommands(*state))
            commands.push_back(command);
    }
    const int index = state->index();
    // The range check must come before the slide lookup: in an empty deck index 0 fails 0 < 0, and
    // slides() is not indexed. The button exists only on slides that have notes, so paging can
    // change the length of the list.
    if (index >= 0 && index < state->slideCount() && !state->deck().slides()[size_t(index)].notes.isEmpty())
        commands.push_back(iconControl(QStringLiteral("notes"), "note.text"_sym, "presentation.notes", state->showsNotes(),
            [state] { state->setShowsNotes(!state->showsNotes()); }));
    ToolbarCommand copy = iconControl(QStringLiteral("copyText"), "doc.on.doc"_sym, "rich.copy_text", false, post(session, previewrequest::CopyText {}));
    copy.enabled = gate;
    commands.push_back(copy);
    ToolbarCommand exportPDF = labeledControl(QStringLiteral("exportPDF"), "arrow.down.doc"_sym, "rich.export", false, post(session, previewrequest::ExportPDF {}));
    exportPDF.enabled = gate;
    commands.push_back(exportPDF);
    return commands;
}

// The reading-canvas popover under its button.
class CanvasPopover : public QWidget
{
public:
    CanvasPopover(DocumentSession &session, std::function<void()> onClose, QWidget *parent)
        : QWidget(parent, Qt::Popup), m_onClose(std::move(onClose))
    {
        DocumentSession *s = &session;
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(14, 14, 14, 14);
        // The binding reads and writes the canvas straight through the session, so no second copy
        // of the choice is kept here that could drift from it.
        auto *picker = new ReadingCanvasPicker(Binding<ReadingCanvasTheme> { [s] { return s->richCanvas(); }, [s](ReadingCanvasTheme theme) { s->setRichCanvas(theme); } }, this);
        // Repaints the picker when the canvas changes, whoever changed it. QWidget has several
        // update() overloads, and qOverload<>() selects the one without arguments.
        connect(&session, &DocumentSession::richCanvasChanged, picker, qOverload<>(&QWidget::update));
        column->addWidget(picker);
        setFixedWidth(276);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::raisedSurface().resolve(this));
    }
    // A popup can be dismissed by a click outside it or by Escape, without the row asking for it.
    // Reporting each hide lets the row reset its flag in those cases too.
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        if (m_onClose)
            m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

// Keeps a gated command from replacing a request that is still pending. The commands come back
// once the session drops the request and previewRequestChanged refreshes the row.
bool requestCommandsEnabled(const DocumentSession &session)
{
    return session.previewReady() && !session.previewRequest();
}

// The actions keep a bare pointer to state, so the caller has to make sure it outlives the
// returned commands.
ToolbarCommands slideNavigationCommands(PresentationState &state)
{
    PresentationState *p = &state;
    ToolbarCommand previous = iconControl(QStringLiteral("previous"), "chevron.left"_sym, "presentation.previous", false, [p] { p->step(-1); });
    // Paging stops at both ends. In a deck of 10, index 0 disables previous (0 > 0 is false) and
    // index 9 disables next (10 < 10 is false); an empty deck at index 0 disables both.
    previous.enabled = state.index() > 0;
    ToolbarCommand next = iconControl(QStringLiteral("next"), "chevron.right"_sym, "presentation.next", false, [p] { p->step(1); });
    next.enabled = state.index() + 1 < state.slideCount();
    return { previous, next };
}

// Items come back enabled, and the gate is left to the caller. The second field of the Spreadsheet
// request tells an export (true) from a copy (false) of the same format.
ToolbarCommands sheetCommands(DocumentSession &session, bool exportOnly)
{
    ToolbarCommands commands;
    if (!exportOnly) {
        commands.push_back(plainItem(QStringLiteral("copyCSV"), "sheet.copy_csv", post(session, previewrequest::Spreadsheet { QStringLiteral("csv"), false })));
        commands.push_back(plainItem(QStringLiteral("copyMarkdown"), "sheet.copy_md", post(session, previewrequest::Spreadsheet { QStringLiteral("markdown"), false })));
        commands.push_back(separator());
    }
    commands.push_back(plainItem(QStringLiteral("exportCSV"), "sheet.export_csv", post(session, previewrequest::Spreadsheet { QStringLiteral("csv"), true })));
    commands.push_back(plainItem(QStringLiteral("exportMarkdown"), "sheet.export_md", post(session, previewrequest::Spreadsheet { QStringLiteral("markdown"), true })));
    return commands;
}

// compact changes the spreadsheet, rich document and presentation lists; the other categories look
// the same in both forms. showCanvas affects only the full rich document form.
ToolbarCommands readOnlyToolbarCommands(DocumentSession &session, const QUrl &url, bool compact, bool showCanvas)
{
    // fileInfo() is dereferenced below, so this check has to stay first.
    if (!session.fileInfo())
        return {};
    const bool gate = requestCommandsEnabled(session);
    switch (session.fileInfo()->category) {
    case FileCategory::folder:
        return folderCommands(session);
    case FileCategory::archive: {
        ToolbarCommand all = labeledControl(QStringLiteral("extractAll"), "arrow.down.doc"_sym, "archive.all", false, post(session, previewrequest::Extract {}));
        all.enabled = gate;
        return { all };
    }
    case FileCategory::bundleInfo:
        return bundleCommands(session, url);
    case FileCategory::spreadsheet:
        return spreadsheetCommands(session, compact, gate);
    case FileCategory::font:
        return fontCommands(session, gate);
    case FileCategory::richDocument:
        return richCommands(session, compact, showCanvas, gate);
    case FileCategory::presentation:
        return presentationCommands(session, compact, gate);
    default:
        return {};
    }
}

// The lambda reads members that are initialised after the base class, so no list may be asked for
// until the base constructor has returned.
ReadOnlyToolbar::ReadOnlyToolbar(DocumentSession &session, const QUrl &url, QWidget *parent)
    : CommandRow([this] { return readOnlyToolbarCommands(m_session, m_url, false, m_showCanvas); }, 4, parent), m_session(session), m_url(url)
{
    // A session value that the builders read needs its change signal in this list, or the row goes
    // on showing the old state. The braces also require the signals to share one member pointer
    // type.
    for (auto signal : { &DocumentSession::fileInfoChanged, &DocumentSession::folderGridModeChanged, &DocumentSession::folderHasReadmeChanged,
             &DocumentSession::folderShowReadmeChanged, &DocumentSession::computingHashChanged, &DocumentSession::richCanvasChanged,
             &DocumentSession::previewReadyChanged, &DocumentSession::previewRequestChanged })
        connect(&session, signal, this, &CommandRow::refresh);
    connect(&session, &DocumentSession::presentationChanged, this, &ReadOnlyToolbar::watchPresentation);
    watchPresentation();
    // The canvas button toggles the popover; the row is rebuilt with new buttons each time.
    connect(this, &CommandRow::rebuilt, this, [this] {
        if (QAbstractButton *canvas = button(QStringLiteral("canvas")))
            connect(canvas, &QAbstractButton::clicked, this, [this] { setShowCanvas(!m_showCanvas); });
    });
    // Comes after the rebuilt handler is connected, so that the canvas button of this row gets its
    // click wired as well.
    rebuild();
}

// Runs at construction and whenever the session's presentation changes. Old connections go first;
// otherwise a replaced deck that is still alive would keep refreshing this row. With no deck the
// connection list stays empty, and the last refresh takes the deck's commands away.
void ReadOnlyToolbar::watchPresentation()
{
    for (const QMetaObject::Connection &connection : m_deckConnections)
        disconnect(connection);
    m_deckConnections.clear();
    if (PresentationState *state = m_session.presentation().get()) {
        for (auto signal : { &PresentationState::indexChanged, &PresentationState::showsThumbnailsChanged, &PresentationState::showsNotesChanged })
            m_deckConnections.append(connect(state, signal, this, &CommandRow::refresh));
    }
    refresh();
}

void ReadOnlyToolbar::setShowCanvas(bool show)
{
    // Also ends the circle between row and popover: closing hides the popover, its callback calls
    // this method again with false, and by then the flag set below already is false.
    if (show == m_showCanvas)
        return;
    m_showCanvas = show;
    if (show) {
        QAbstractButton *anchor = button(QStringLiteral("canvas"));
        m_popover = new CanvasPopover(m_session, [this] { setShowCanvas(false); }, this);
        m_popover->setAttribute(Qt::WA_DeleteOnClose);
        // The size has to be settled before the position, which is worked out from the popover's
        // width.
        m_popover->adjustSize();
        // Centres the popover under the button with a gap of 4. For a button 40 wide and a popover
        // 276 wide, x is 20 - 138 = -118 from the button's left edge. Without a button it opens at
        // the lower left corner of the row.
        const QPoint below = anchor ? anchor->mapToGlobal(QPoint(anchor->width() / 2 - m_popover->width() / 2, anchor->height() + 4)) : mapToGlobal(QPoint(0, height()));
        m_popover->move(below);
        m_popover->show();
    } else if (m_popover) {
        // The member is cleared before close(), so canvasPopover() already gives null while the
        // close runs. WA_DeleteOnClose then frees the widget.
        QWidget *popover = m_popover;
        m_popover = nullptr;
        popover->close();
    }
    // The canvas button's active state depends on the flag, so both opening and closing need a
    // refresh.
    refresh();
}

} // namespace tolvane
