/*
 * Builds the commands for text files and keeps a row of buttons and a separate find button in step
 * with them. textToolbarCommands() chooses by mode first: an editing session gets the editor
 * pills, a reading one the commands of its text format. Actions capture the shared models and act
 * on them when clicked; the models' signals then refresh the row, which asks for a new list. The
 * session can replace its text and search models, so both widgets reconnect when it announces a
 * new one. Opening and closing the find bar goes through the same two helpers everywhere.
 */
#include "app/toolbars/texttoolbar.h"

#include "app/session/documentsession.h"
#include "core/base/tolvaneerror.h"
#include "core/files/fileerror.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/symbols.h"

#include <QFutureWatcher>
#include <QKeySequence>
#include <QtConcurrent>

namespace tolvane {

namespace {

QString addShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
}

// Only a TolvaneError brings a text of its own. Any other exception, such as std::bad_alloc, is
// shown as the unknown file write error.
QString describeFailure(const std::exception &error)
{
    if (const auto *known = dynamic_cast<const TolvaneError *>(&error))
        return known->description();
    return FileError(FileErrorCode::fileWriteUnknown).description();
}

ToolbarCommand pill(const QString &id, const QString &title, bool active, std::function<void()> action)
{
    ToolbarCommand command;
    command.id = id;
    command.kind = ToolbarCommand::Kind::pill;
    command.label = title;
    command.help = title;
    command.menuTitle = title;
    command.active = active;
    command.twoState = true;
    command.action = std::move(action);
    return command;
}

// A labelled button whose menu item is titled with its help text.
ToolbarCommand labeled(const QString &id, const QString &symbol, const QString &label, const QString &help, std::function<void()> action)
{
    ToolbarCommand command;
    command.id = id;
    command.kind = ToolbarCommand::Kind::labeled;
    command.symbol = symbol;
    command.label = label;
    command.help = help;
    command.menuTitle = help;
    command.action = std::move(action);
    return command;
}

// Makes a plain button without an on or off state; a caller that needs one, such as follow, sets
// twoState and active afterwards.
ToolbarCommand icon(const QString &id, const QString &symbol, const QString &help, std::function<void()> action)
{
    ToolbarCommand command;
    command.id = id;
    command.kind = ToolbarCommand::Kind::icon;
    command.symbol = symbol;
    command.help = help;
    command.menuTitle = help;
    command.action = std::move(action);
    return command;
}

// The array is indexed by the enumerator's number, so the names must stay in the order of
// LogLevel, and a new level needs a name here. The result is an id such as level.warn.
QString levelId(LogLevel level)
{
    static const char *const names[] = { "all", "error", "warn", "info", "debug" };
    return QStringLiteral("level.") + QLatin1String(names[int(level)]);
}

// A table can be copied once it has been read in full, has headers and no filter run is under way.
// The result may be missing or hold no table, so both are checked before the table is used.
bool canCopyTable(const TextPreviewState &text)
{
    const auto &result = text.tableResult();
    if (!result || !result->table || text.filteringTable())
        return false;
    return result->table->isComplete() && !result->table->headers().isEmpty();
}

// Resolves the tree, exports it off the GUI thread and copies the text.
void copyFormatted(const StructuredEditNode::Ptr &root, DocumentSession &session)
{
    StructuredValue value;
    try {
        // Resolving can throw, so it is done here on the calling thread, where the failure can go
        // straight to the session's error message. Nothing is copied in that case.
        value = root->resolvedValue();
    } catch (const std::exception &error) {
        session.setErrorMessage(describeFailure(error));
        return;
    }
    const QPointer<DocumentSession> weak(&session);
    auto *watcher = new QFutureWatcher<QString>(&session);
    // Connected before setFuture(), so that a result which is ready very quickly is not missed.
    // The watcher belongs to the session and deletes itself after use.
    QObject::connect(watcher, &QFutureWatcherBase::finished, &session, [watcher, weak] {
        watcher->deleteLater();
        if (weak)
            weak->copyToPasteboard(watcher->result(), false);
    });
    // The worker gets its own copy of the resolved value and no pointer to the tree or the
    // session, so editing can go on while the text is being made.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [value] { return StructuredEditNode::exportText(value, true); }));
}

void appendEditing(ToolbarCommands &commands, DocumentSession &session, const std::shared_ptr<TextPreviewState> &text)
{
    // A format without an editor title has no formatted editor to switch to, so neither pill is
    // added.
    const std::optional<QString> title = editorTitle(text->format());
    if (!title)
        return;
    DocumentSession *s = &session;
    // Exactly one of the two pills is active. Each action looks at the mode again when clicked, so
    // pressing the pill that is already active does not call setEditing() a second time.
    commands.push_back(pill(QStringLiteral("editor"), *title, !text->editingSource(),
        [s, text] {
            if (text->editingSource())
                text->setEditing(TextEditMode::formatted, *s);
        }));
    commands.push_back(pill(QStringLiteral("source"), qtTrId("editor.source"), text->editingSource(),
        [s, text] {
            if (!text->editingSource())
                text->setEditing(TextEditMode::source, *s);
        }));
    // The pills are there even before an editor exists; the commands below need one to act on.
    if (!text->editor())
        return;
    // The editor is a variant, and only these two alternatives add buttons. The shared pointer
    // goes into the actions by value, so the editor outlives a replacement in the model for as
    // long as the command does.
    if (std::holds_alternative<std::shared_ptr<EnvironmentEditor>>(*text->editor())) {
        const auto form = std::get<std::shared_ptr<EnvironmentEditor>>(*text->editor());
        ToolbarCommand add = labeled(QStringLiteral("addEntry"), "plus"_sym, qtTrId("env.add"), qtTrId("env.add"), [s, form] {
            closeFindBar(*s->search());
            form->addRow();
        });
        add.shortcut = addShortcut();
        commands.push_back(add);
    } else if (std::holds_alternative<std::shared_ptr<TableEditor>>(*text->editor())) {
        const auto table = std::get<std::shared_ptr<TableEditor>>(*text->editor());
        ToolbarCommand add = labeled(QStringLiteral("addRow"), "plus"_sym, qtTrId("table.add_row"), qtTrId("table.add_row"), [s, text, table] {
            // The order matters: the open field is ended before the table changes under it, and
            // the table's query is emptied before the row is appended, so no filter text is in
            // force when the new row arrives.
            text->endFieldEditing(*s);
            closeFindBar(*s->search());
            table->setQuery(QString());
            table->appendRow();
        });
        add.shortcut = addShortcut();
        commands.push_back(add);
        ToolbarCommand remove = labeled(QStringLiteral("deleteRows"), "trash"_sym, qtTrId("table.delete_row"), qtTrId("table.delete_row"), [s, text, table] {
            text->endFieldEditing(*s);
            // The selection is tested again at the click, since enabled below is only a snapshot
            // from when the list was built.
            if (!table->selection().isEmpty())
                table->deleteSelectedRows();
        });
        remove.enabled = !table->selection().isEmpty();
        commands.push_back(remove);
    }
}

void appendStructured(ToolbarCommands &commands, DocumentSession &session, const std::shared_ptr<TextPreviewState> &text)
{
    // Both pills set a fixed value instead of toggling, so a click on the active one leaves the
    // view as it is.
    commands.push_back(pill(QStringLiteral("tree"), qtTrId("structure.tree"), text->showsTree(), [text] { text->setShowsTree(true); }));
    commands.push_back(pill(QStringLiteral("raw"), qtTrId("structure.raw"), !text->showsTree(), [text] { text->setShowsTree(false); }));
    const StructuredEditNode::Ptr root = text->treeRoot();
    // Formatting and copying belong to the raw view and need a parsed tree. While the tree is
    // shown, or as long as there is no root, the list ends with the two pills.
    if (text->showsTree() || !root)
        return;
    const bool pretty = text->pretty();
    // Symbol and help name what a click will do, not the present state: pretty text offers minify,
    // minified text offers format.
    commands.push_back(icon(QStringLiteral("formatOrMinify"), pretty ? "arrow.right.and.line.vertical.and.arrow.left"_sym : "text.alignleft"_sym,
        qtTrId(pretty ? "structure.minify" : "structure.format"), [text] { text->setPretty(!text->pretty()); }));
    DocumentSession *s = &session;
    commands.push_back(icon(QStringLiteral("copyFormatted"), "doc.on.doc"_sym, qtTrId("structure.copy_formatted"), [s, root] { copyFormatted(root, *s); }));
}

void appendTableCopies(ToolbarCommands &commands, DocumentSession &session, const std::shared_ptr<TextPreviewState> &text)
{
    DocumentSession *s = &session;
    const bool enabled = canCopyTable(*text);
    for (const bool asJSON : { false, true }) {
        ToolbarCommand copy = labeled(asJSON ? QStringLiteral("copyJSON") : QStringLiteral("copyMarkdown"),
            asJSON ? "curlybraces"_sym : "tablecells"_sym, qtTrId(asJSON ? "table.json" : "table.markdown"),
            qtTrId(asJSON ? "table.copy_json" : "table.copy_markdown"), [s, text, asJSON] {
                // Fetched again at the click, because the result may have been replaced or dropped
                // since the button was built. The visible row indices are read at the same moment,
                // so the copy follows the filter as it is then.
                const auto &result = text->tableResult();
                if (result && result->table)
                    text->copyRows(*result->table, asJSON, text->visibleRowIndices(), *s);
            });
        copy.enabled = enabled;
        commands.push_back(copy);
    }
}

void appendLog(ToolbarCommands &commands, const std::shared_ptr<TextPreviewState> &text, bool inMenu)
{
    // In a menu the levels become a submenu titled with the current level, which is how the choice
    // shows there; its items carry no checkmark. This form offers all of allLogLevels.
    if (inMenu) {
        ToolbarCommand levels;
        levels.id = QStringLiteral("level");
        levels.kind = ToolbarCommand::Kind::submenu;
        levels.menuTitle = title(text->level());
        for (const LogLevel level : allLogLevels) {
            ToolbarCommand item;
            item.id = levelId(level);
            item.menuTitle = title(level);
            item.action = [text, level] { text->setLevel(level); };
            levels.items.push_back(item);
        }
        commands.push_back(levels);
    } else {
        // The row has room for four pills and leaves out debug. If the menu has set that level, no
        // pill is active.
        for (const LogLevel level : { LogLevel::all, LogLevel::error, LogLevel::warn, LogLevel::info })
            commands.push_back(
                pill(levelId(level), title(level), text->level() == level, [text, level] { text->setLevel(level); }));
    }
    ToolbarCommand follow = icon(QStringLiteral("follow"), "arrow.down.to.line"_sym, qtTrId("log.follow"), [text] { text->setFollowTail(!text->followTail()); });
    follow.active = text->followTail();
    follow.twoState = true;
    commands.push_back(follow);
}

} // namespace

// Clears the query and the match count along with the flag, so no old search stays behind a closed
// bar. The add buttons of the editors use it as well.
void closeFindBar(PreviewSearch &search)
{
    search.setPresented(false);
    search.setQuery(QString());
    search.setMatchCount(0);
}

void toggleFindBar(PreviewSearch &search)
{
    if (search.isPresented())
        closeFindBar(search);
    else
        search.present();
}

// The shortcut is written into the help text in brackets, as in (Ctrl+F); the key itself is not
// bound here. FindButton takes its tooltip text from this command too.
ToolbarCommand findCommand(DocumentSession &session)
{
    DocumentSession *s = &session;
    const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_F).toString(QKeySequence::NativeText);
    // The search model is looked up at the click, so the action works on the current one even if
    // the session has replaced it since.
    ToolbarCommand find = icon(QStringLiteral("find"), "magnifyingglass"_sym, qtTrId("find.search") + QStringLiteral(" (") + shortcut + QLatin1Char(')'),
        [s] { toggleFindBar(*s->search()); });
    find.active = session.search()->isPresented();
    return find;
}

ToolbarCommands textToolbarCommands(DocumentSession &session, bool inMenu)
{
    ToolbarCommands commands;
    // Leaves before text() is touched for any other category or when no file is open. An empty
    // list is returned, without even the find command.
    if (!session.fileInfo() || session.fileInfo()->category != FileCategory::text)
        return commands;
    const std::shared_ptr<TextPreviewState> text = session.text();
    if (session.isEditing()) {
        appendEditing(commands, session, text);
    } else {
        switch (text->format()) {
        case TextFormat::structured:
            appendStructured(commands, session, text);
            break;
        case TextFormat::table:
            appendTableCopies(commands, session, text);
            break;
        case TextFormat::log:
            appendLog(commands, text, inMenu);
            break;
        case TextFormat::environment:
        case TextFormat::diff:
        case TextFormat::source:
            break;
        }
    }
    // Stands outside the switch so that it serves both reading and the form editor. It is left out
    // only while the source is being edited.
    if (text->format() == TextFormat::environment && !text->editingSource()) {
        DocumentSession *s = &session;
        const bool shown = text->showsSecrets();
        // The label says what a click will do. The row swaps the eye for a crossed one while
        // values are shown, whereas the menu keeps the plain eye and relies on the active state.
        ToolbarCommand values = labeled(QStringLiteral("values"), inMenu || !shown ? "eye"_sym : "eye.slash"_sym,
            qtTrId(shown ? "env.hide" : "env.show"), qtTrId(shown ? "env.hide" : "env.show"), [s, text] { text->toggleSecrets(*s); });
        values.menuTitle = values.label;
        values.active = shown;
        values.twoState = true;
        commands.push_back(values);
    }
    if (!inMenu)
        commands.push_back(findCommand(session));
    return commands;
}

// The command source captures the session, not this object, so it does not depend on members that
// are initialised after the base class.
TextToolbarGroup::TextToolbarGroup(DocumentSession &session, QWidget *parent)
    : CommandRow([&session] { return textToolbarCommands(session, false); }, 4, parent), m_session(session)
{
    for (auto signal : { &DocumentSession::editingChanged, &DocumentSession::fileInfoChanged })
        connect(&session, signal, this, &CommandRow::refresh);
    connect(&session, &DocumentSession::textChanged, this, &TextToolbarGroup::watchModels);
    connect(&session, &DocumentSession::searchChanged, this, &TextToolbarGroup::watchModels);
    watchModels();
    rebuild();
}

// Connects the row to the models the session holds now, both of which must exist. It starts by
// dropping the former connections, since otherwise each call would add another set and a replaced
// model could still refresh the row.
void TextToolbarGroup::watchModels()
{
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    TextPreviewState *text = m_session.text().get();
    for (auto signal : { &TextPreviewState::editorChanged, &TextPreviewState::editingSourceChanged, &TextPreviewState::showsTreeChanged,
             &TextPreviewState::prettyChanged, &TextPreviewState::tableResultChanged, &TextPreviewState::filteringTableChanged,
             &TextPreviewState::showsSecretsChanged, &TextPreviewState::levelChanged, &TextPreviewState::followTailChanged })
        m_modelConnections.append(connect(text, signal, this, &CommandRow::refresh));
    m_modelConnections.append(connect(m_session.search().get(), &PreviewSearch::isPresentedChanged, this, &CommandRow::refresh));
    // The delete command follows the table editor's selection.
    m_modelConnections.append(connect(text, &TextPreviewState::editorChanged, this, &TextToolbarGroup::watchModels));
    // The table editor comes and goes with the editor, which is why editorChanged leads back into
    // this method: a new editor's selection has to be watched, or the enabled state of the delete
    // button would go stale.
    if (TableEditor *table = text->tableEditor())
        m_modelConnections.append(connect(table, &TableEditor::selectionChanged, this, &CommandRow::refresh));
    refresh();
}

FindButton::FindButton(DocumentSession &session, QWidget *parent)
    : GhostIconButton("magnifyingglass"_sym, 30, false, findCommand(session).help, parent), m_session(session)
{
    setObjectName(QStringLiteral("find"));
    connect(this, &QAbstractButton::clicked, this, [this] { toggleFindBar(*m_session.search()); });
    connect(&session, &DocumentSession::searchChanged, this, &FindButton::watchSearch);
    watchSearch();
}

// Moves the single connection over to the session's current search. On the first call m_presented
// is still empty, and disconnecting it does nothing.
void FindButton::watchSearch()
{
    disconnect(m_presented);
    PreviewSearch *search = m_session.search().get();
    // The lambda may hold a bare pointer because it runs only when that same search emits the
    // signal.
    m_presented = connect(search, &PreviewSearch::isPresentedChanged, this, [this, search] { setActive(search->isPresented()); });
    // The signal reports later changes only, so the present state is taken over by hand.
    setActive(search->isPresented());
}

} // namespace tolvane
