/*
 * Holds the text of one previewed file and moves it between disk, editor models and source mode.
 * load reads on a worker thread and applyText or applyFailure takes the result on the GUI thread;
 * makeEditor likewise parses the text off thread and installBuilt turns it into an editor. Both
 * paths carry a generation number, so a superseded result is dropped on arrival. The current text,
 * the last saved text and the editor's history together decide whether the session counts as
 * changed. Saving and discarding come in through callbacks installed after each successful load.
 */
#include "app/textviews/textpreviewstate.h"

#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/previewscope.h"
#include "core/data/structuredvalue.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/text/environmententry.h"
#include "core/text/textsource.h"
#include "platform/workerpool.h"
#include "shared-views/textviews/previewsearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>

namespace tolvane {

namespace {

// Named pipes, sockets and devices pass the read-access probe, but reading
// one whole could block a pool thread for ever.
bool isNonRegularFile(const QUrl &url)
{
    // stat follows symbolic links, so a link to a pipe is caught too. When stat fails, as for a
    // missing file, the answer is false and the read that follows reports the error.
    struct stat status;
    return ::stat(QFile::encodeName(url.toLocalFile()).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

QString describe(const std::exception &error)
{
    // Only the program's own errors carry text fit to show; any other exception becomes the
    // general read error.
    if (const auto *known = dynamic_cast<const TolvaneError *>(&error))
        return known->description();
    return FileError(FileErrorCode::fileReadUnknown).description();
}

// Texts of a large table are often the same string: then nothing is compared.
bool sameText(const QString &a, const QString &b)
{
    return a.isSharedWith(b) || a == b;
}

std::uint8_t delimiterFor(const QString &extension)
{
    // Expects the lower-case extension the constructor stores; everything but tsv counts as
    // comma-separated.
    return extension == u"tsv" ? DelimitedTable::tab : DelimitedTable::comma;
}

} // namespace

// What an editor build parsed off the GUI thread.
struct TextPreviewState::Built
{
    // A successful build fills one of table, entries and structured, according to the format. With
    // error or cancelled set, installBuilt looks at none of them.
    std::optional<DelimitedTable> table;
    std::optional<QList<EnvironmentEntry>> entries;
    std::optional<QString> error;
    bool cancelled = false;
    std::optional<StructuredValue> structured;
};

TextPreviewState::TextPreviewState(const QUrl &url)
    : m_format(textFormat(url)), m_fileExtension(url.isEmpty() ? QString() : pathExtension(lastPathComponent(url)).toLower())
{ }

TextPreviewState::~TextPreviewState()
{
    // Both calls only request a stop and do not wait. A load still finishing finds its weak guard
    // empty.
    cancelLoading();
    cancelEditorBuild();
}

// --- Loading

void TextPreviewState::load(const QUrl &url, DocumentSession &session)
{
    // Compared before m_session is overwritten on the next line; afterwards the answer would
    // always be true.
    const bool sameSession = m_session == &session;
    m_session = &session;
    const quint64 editRevision = session.editRevision();
    // The same file at the same edit revision is already being read, so that read is left to
    // finish and one more is noted for finishLoad. Several such requests collapse into one reload.
    if (m_loading && sameSession && m_loadingURL == url && m_loadingRevision == editRevision) {
        m_reloadQueued = true;
        return;
    }
    cancelLoading();
    // Results tagged with an earlier number no longer pass isCurrentFor, even when already queued
    // to the GUI thread.
    const std::uint64_t generation = ++m_loadGeneration;
    if (isNonRegularFile(url)) {
        applyFailure(generation, url, FileError(FileErrorCode::fileReadUnsupportedScheme).description());
        return;
    }
    std::stop_source stop;
    m_loading = stop;
    m_loadingURL = url;
    m_loadingRevision = editRevision;
    const bool isTable = m_format == TextFormat::table;
    // The pool thread only carries the weak guard along: the result is queued
    // to the application object, and the guard is checked on the GUI thread.
    QPointer<TextPreviewState> self(this);
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, url, editRevision, generation, isTable, token = stop.get_token()] {
        std::optional<TextSource> text;
        std::optional<DelimitedTableReadResult> table;
        QString failure;
        try {
            text = TextSource::read(url, std::nullopt, token);
        } catch (const CancellationError &) {
            // Nothing is posted for a cancelled read: cancelLoading has already cleared the
            // loading state.
            return;
        } catch (const std::exception &error) {
            failure = describe(error);
        }
        if (text && isTable)
            table = DelimitedTable::read(text->decoded().text(), url, true, PreviewScope::application, token);
        if (token.stop_requested())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, url, editRevision, generation, text = std::move(text), table = std::move(table), failure] {
                if (!self)
                    return;
                if (text)
                    self->applyText(generation, url, editRevision, *text, table);
                else
                    self->applyFailure(generation, url, failure);
            },
            Qt::QueuedConnection);
    }));
}

void TextPreviewState::cancelLoading()
{
    m_reloadQueued = false;
    if (m_loading) {
        m_loading->request_stop();
        m_loading.reset();
    }
}

bool TextPreviewState::isCurrentFor(std::uint64_t generation, const QUrl &url) const
{
    // Besides the generation, the session must still hold this very state and still show url; it
    // may have moved to another file while the read ran.
    return generation == m_loadGeneration && m_session && m_session->text().get() == this && m_session->fileURL() == url;
}

void TextPreviewState::finishLoad(std::uint64_t generation)
{
    // Cleared before the signal, so a listener that calls load again starts a new read instead of
    // queueing behind a finished one.
    m_loading.reset();
    Q_EMIT loadFinished();
    if (!std::exchange(m_reloadQueued, false) || !m_session)
        return;
    // Edits made meanwhile have moved the revision and turned the change
    // into a recorded outside change: then nothing is read over them.
    DocumentSession &session = *m_session;
    // If the read began at revision 7 and the user has typed since, the revision is 8 and the
    // queued reload is dropped. The generation test covers a load started by a loadFinished
    // listener.
    if (session.editRevision() == m_loadingRevision && !session.hasUnsavedChanges() && generation == m_loadGeneration)
        session.reloadFromDisk();
}

void TextPreviewState::applyText(
    std::uint64_t generation, const QUrl &url, quint64 editRevision, const TextSource &read, std::optional<DelimitedTableReadResult> table)
{
    if (!isCurrentFor(generation, url))
        return;
    DocumentSession &session = *m_session;
    // The text read is thrown away when the file is marked as deleted or the user edited
    // meanwhile, so it cannot overwrite their work. The load still has to be finished, or
    // m_loading would stay set.
    if (session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk || session.editRevision() != editRevision) {
        finishLoad(generation);
        return;
    }
    // On a re-read, everything derived from the old text goes first: a running build, the open and
    // suspended editors, sort, row indices and matches.
    if (m_loaded) {
        cancelEditorBuild();
        setEditor(std::nullopt);
        m_suspended.reset();
        setTableSort(std::nullopt);
        setEditorError(std::nullopt);
        setPreviewIndices(std::nullopt);
        setFilteringTable(false);
        setRevealedRows({});
        session.search()->setMatchCount(0);
        // A log that is only viewed keeps its view as it grows.
        if (m_format != TextFormat::log || session.isEditing()) {
            ++m_revision;
            Q_EMIT revisionChanged();
        }
    }
    setTableResult(std::move(table));
    m_readSource = read;
    const QString &text = read.decoded().text();
    setSource(text);
    setSavedText(text);
    session.acceptExternalChange();
    setLoadError(std::nullopt);
    setLoaded(true);
    installSessionCallbacks(session, read);
    // Bytes taken as text only because every byte decodes are never edited.
    if (read.isBinary() && session.isEditing())
        session.setEditing(false);
    finishLoad(generation);
}

void TextPreviewState::applyFailure(std::uint64_t generation, const QUrl &url, const QString &description)
{
    if (!isCurrentFor(generation, url))
        return;
    // Once a text is on screen it stays there and the failure goes to the session's error message.
    // Only a failed first load becomes the load error.
    if (m_loaded)
        m_session->setErrorMessage(description);
    else
        setLoadError(description);
    finishLoad(generation);
}

void TextPreviewState::installSessionCallbacks(DocumentSession &session, const TextSource &read)
{
    const QPointer<DocumentSession> weakSession(&session);
    const QPointer<TextPreviewState> self(this);
    // The handler keeps its own copy of what was read and writes through it. Each successful load
    // installs a new handler over the previous one.
    session.setSaveHandler([weakSession, self, read](const QUrl &destination) {
        // Throws rather than returns, so the save cannot pass for done.
        if (!weakSession || !self)
            throw FileError(FileErrorCode::fileNoSuchFile);
        // Must come before the change check: text still in a focused field would otherwise be
        // missing from both the check and the file.
        self->endFieldEditing(*weakSession);
        const QString text = weakSession->hasUnsavedChanges() ? self->serializedText(true) : self->m_savedText;
        // Serializing and writing come before any state changes. If either throws, source, saved
        // text and history stay as they were and the edits remain unsaved.
        read.save(text, destination);
        self->setSource(text);
        self->setSavedText(text);
        // The open editor's history is the one marked. Without an open editor, a suspended one
        // qualifies only if it stands for exactly the text written; otherwise it is dropped.
        EditorHistory *clean = nullptr;
        if (self->m_editor)
            clean = &historyOf(*self->m_editor);
        else if (self->m_suspended && self->m_suspended->source == text)
            clean = &historyOf(self->m_suspended->editor);
        else
            self->m_suspended.reset();
        if (clean)
            clean->markSaved();
    });
    session.setOnDiscardChanges([self] {
        if (self)
            self->discardChanges();
    });
}

// --- Editors

EditorHistory &TextPreviewState::historyOf(const Editor &editor)
{
    // Compiles only while every alternative of Editor points to a model with a history() method,
    // which a new editor kind must offer too.
    return std::visit([](const auto &model) -> EditorHistory & { return model->history(); }, editor);
}

TableEditor *TextPreviewState::tableEditor() const
{
    if (!m_editor)
        return nullptr;
    const auto *table = std::get_if<std::shared_ptr<TableEditor>>(&*m_editor);
    return table ? table->get() : nullptr;
}

EnvironmentEditor *TextPreviewState::environmentEditor() const
{
    if (!m_editor)
        return nullptr;
    const auto *form = std::get_if<std::shared_ptr<EnvironmentEditor>>(&*m_editor);
    return form ? form->get() : nullptr;
}

StructuredEditNode::Ptr TextPreviewState::treeRoot() const
{
    if (!m_editor)
        return nullptr;
    const auto *root = std::get_if<std::shared_ptr<StructuredEditNode>>(&*m_editor);
    return root ? *root : nullptr;
}

void TextPreviewState::setEditor(std::optional<Editor> editor)
{
    m_editor = std::move(editor);
    Q_EMIT editorChanged();
}

void TextPreviewState::cancelEditorBuild()
{
    if (m_building) {
        m_building->request_stop();
        m_building.reset();
    }
    // Raised even when no build is running, so a finished build whose signal is still on its way
    // is refused as well.
    ++m_buildGeneration;
}

void TextPreviewState::makeEditor()
{
    if (m_editor || m_building)
        return;
    setEditorError(std::nullopt);
    if (m_suspended) {
        // An editor set aside by setEditing returns, undo history included, only if the source is
        // still the text it was suspended with. After a change in source mode it is dropped and a
        // new one is built.
        if (sameText(m_suspended->source, source())) {
            Editor editor = std::move(m_suspended->editor);
            m_suspended.reset();
            setEditor(std::move(editor));
            return;
        }
        m_suspended.reset();
    }
    const QString snapshot = source();
    const std::uint64_t build = ++m_buildGeneration;
    switch (m_format) {
    case TextFormat::table:
        // A table that was read completely is used directly, without a worker. A partial one would
        // lose rows on saving, so the whole source is parsed without limits instead.
        if (m_tableResult && m_tableResult->table && m_tableResult->table->isComplete()) {
            installBuilt(build, snapshot, Built { m_tableResult->table, std::nullopt, std::nullopt, false });
            return;
        }
        break;
    case TextFormat::environment:
    case TextFormat::structured:
        break;
    case TextFormat::log:
    case TextFormat::diff:
    case TextFormat::source:
        return;
    }
    std::stop_source stop;
    m_building = stop;
    const TextFormat format = m_format;
    const std::uint8_t delimiter = delimiterFor(m_fileExtension);
    auto *watcher = new QFutureWatcher<Built>(this);
    // Connected before setFuture, so that even a very quick build cannot finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, build, snapshot] {
        watcher->deleteLater();
        if (build != m_buildGeneration)
            return;
        m_building.reset();
        installBuilt(build, snapshot, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [format, delimiter, snapshot, extension = m_fileExtension, token = stop.get_token()] {
        Built built;
        try {
            if (format == TextFormat::table)
                built.table = DelimitedTable::parse(snapshot, delimiter, DelimitedTable::unlimited, token);
            else if (format == TextFormat::structured)
                built.structured = StructuredValue::decode(snapshot, extension, PreviewScope::application, token);
            else
                built.entries = EnvironmentEntry::parse(snapshot, false, token);
            // A parser may return normally after a stop request; its result then counts as
            // cancelled too.
            if (token.stop_requested())
                throw CancellationError();
        } catch (const CancellationError &) {
            built.cancelled = true;
        } catch (const std::exception &error) {
            built.error = describe(error);
        }
        return built;
    }));
}

void TextPreviewState::installBuilt(std::uint64_t build, const QString &snapshot, Built built)
{
    if (build != m_buildGeneration || built.cancelled)
        return;
    if (built.error) {
        setEditorError(built.error);
        return;
    }
    // The text may have changed, or source mode or another editor begun, while the worker parsed.
    // An editor made from the old snapshot would then bring back outdated text.
    if (m_editingSource || m_editor || !sameText(source(), snapshot))
        return;
    if (built.table) {
        auto editor = std::make_shared<TableEditor>(std::move(*built.table));
        if (m_tableSort)
            editor->setSort(m_tableSort);
        installEditor(std::move(editor));
    } else if (built.entries) {
        installEditor(std::make_shared<EnvironmentEditor>(std::move(*built.entries)));
    } else if (built.structured) {
        // The name of the tree's root row: a localized label for property lists, "$" for the other
        // structured formats.
        const QString key = m_fileExtension == u"plist" ? localizedString("structure.root") : QStringLiteral("$");
        installEditor(StructuredEditNode::make(key, std::move(*built.structured)));
    }
}

void TextPreviewState::installEditor(Editor editor)
{
    // Without a saved point the history has no clean state to return to, which is what a text
    // differing from the file needs.
    EditorHistory &history = historyOf(editor);
    // A new editor is dirty exactly when its text already differs from the file.
    history.setSaved(sameText(m_savedText, source()) ? std::optional(history.change()) : std::nullopt);
    const QPointer<TextPreviewState> self(this);
    history.onDirtyChange = [self](bool dirty) {
        // Editors can outlive their turn in the session, so the flag is passed on only while the
        // session still holds this state.
        if (self && self->m_session && self->m_session->text().get() == self)
            self->m_session->setHasUnsavedChanges(dirty);
    };
    setEditor(std::move(editor));
}

void TextPreviewState::setEditing(TextEditMode mode, DocumentSession &session)
{
    // First of all, so that a value still being typed is part of the text folded below.
    endFieldEditing(session);
    if (session.hasUnsavedChanges()) {
        QString folded;
        // A draft that cannot be serialized stops the switch before anything is changed: the
        // editor stays open with the draft and the session shows the error.
        try {
            folded = serializedText(false);
        } catch (const std::exception &error) {
            session.setErrorMessage(describe(error));
            return;
        }
        setSource(folded);
        // Decided by comparing texts, not by the history: edits that cancel each other out leave
        // the session unchanged.
        session.setHasUnsavedChanges(source() != m_savedText);
    } else {
        setSource(m_savedText);
    }
    if (m_editor) {
        if (TableEditor *table = tableEditor())
            setTableSort(table->currentSort());
        // Copying the variant shares the model through its pointer. It is stored with the folded
        // source, the text makeEditor later compares.
        m_suspended = Suspended { source(), *m_editor };
    }
    // Views refresh as the editor goes: in source mode they must not bring it back.
    if (mode == TextEditMode::source)
        setEditingSource(true);
    cancelEditorBuild();
    // The table from the load may no longer match the source; left in place, makeEditor would take
    // it for the new editor.
    setTableResult(std::nullopt);
    setPreviewIndices(std::nullopt);
    setFilteringTable(false);
    setEditor(std::nullopt);
    setEditorError(std::nullopt);
    setRevealedRows({});
    setEditingSource(mode == TextEditMode::source);
    session.search()->setMatchCount(0);
    if (mode == TextEditMode::preview)
        session.setEditing(false);
}

void TextPreviewState::endFieldEditing(DocumentSession &session)
{
    if (EnvironmentEditor *form = environmentEditor())
        form->endTyping();
    // Taking the focus from a cell's or form field's line edit makes its
    // delegate commit the text.
    if (QWidget *window = session.previewWindow()) {
        QWidget *focus = window->focusWidget();
        if (qobject_cast<QLineEdit *>(focus))
            focus->clearFocus();
    }
}

void TextPreviewState::applySourceEdit(std::function<QString()> current, bool modified, DocumentSession &session)
{
    if (session.text().get() != this || !current)
        return;
    // Only the function is kept; the text is built when source() is next called, so a run of edits
    // nobody reads costs no conversion. That is why the caller supplies modified: comparing here
    // would force the build.
    m_pendingSource = std::move(current);
    Q_EMIT sourceChanged();
    session.setHasUnsavedChanges(modified);
}

void TextPreviewState::applySourceEdit(const QString &text, DocumentSession &session)
{
    if (session.text().get() != this)
        return;
    setSource(text);
    // The text is at hand here, so typing back to the saved text clears the flag.
    session.setHasUnsavedChanges(text != m_savedText);
}

QString TextPreviewState::serializedText(bool validating) const
{
    if (const EnvironmentEditor *form = environmentEditor())
        return form->document().serialized();
    if (const TableEditor *table = tableEditor())
        return table->table().serialized();
    if (const StructuredEditNode::Ptr root = treeRoot()) {
        // An unedited tree stands for the text as it is; an edited one is
        // rebuilt, and a draft that does not parse refuses the save.
        if (root->edited())
            return root->resolvedValue().source(m_fileExtension);
        return source();
    }
    // Reached only without an open editor, as when saving from source mode. The parsed result is
    // discarded; what counts is that malformed text throws and so stops the save before writing.
    if (validating) {
        if (m_format == TextFormat::table) {
            const QByteArray utf8 = source().toUtf8();
            static_cast<void>(DelimitedTable::decode(utf8, delimiterFor(m_fileExtension), DelimitedTable::unlimited, DelimitedTable::unlimited));
        } else if (m_format == TextFormat::structured && m_fileExtension != u"plist") {
            static_cast<void>(StructuredValue::decode(source(), m_fileExtension, PreviewScope::application));
        }
    }
    return source();
}

void TextPreviewState::discardChanges()
{
    // Stops a running build first, as its result belongs to the text being thrown away. setSource
    // then drops a pending source edit without building it.
    cancelEditorBuild();
    setSource(m_savedText);
    setEditor(std::nullopt);
    m_suspended.reset();
}

// --- View settings

void TextPreviewState::setTableResult(std::optional<DelimitedTableReadResult> value)
{
    m_tableResult = std::move(value);
    Q_EMIT tableResultChanged();
}

std::optional<QList<qsizetype>> TextPreviewState::visibleRowIndices() const
{
    // An open table editor has its own row order and filter, which take precedence over the
    // preview's.
    if (const TableEditor *table = tableEditor())
        return table->indices();
    return m_previewIndices;
}

bool TextPreviewState::showsFormattedView(bool editing) const
{
    // While editing, the format must have an editor and source mode must be off; a structured file
    // also needs its tree switched on. JSON with the tree off therefore shows as text whether
    // editing or not.
    if (editing)
        return editorTitle(m_format).has_value() && !m_editingSource && (m_format != TextFormat::structured || m_showsTree);
    switch (m_format) {
    case TextFormat::table:
    case TextFormat::environment:
    case TextFormat::log:
        return true;
    case TextFormat::structured:
        return m_showsTree;
    case TextFormat::diff:
    case TextFormat::source:
        break;
    }
    return false;
}

void TextPreviewState::toggleSecrets(DocumentSession &session)
{
    // Hiding also closes the search and empties its query and count. Rows revealed one by one are
    // reset in both directions, so none stays readable after a hide.
    if (m_showsSecrets) {
        PreviewSearch &search = *session.search();
        search.setPresented(false);
        search.setQuery(QString());
        search.setMatchCount(0);
    }
    setShowsSecrets(!m_showsSecrets);
    setRevealedRows({});
}

void TextPreviewState::copyRows(
    const DelimitedTable &table, bool asJSON, const std::optional<QList<qsizetype>> &indices, DocumentSession &session, platform::Pasteboard &pasteboard)
{
    struct Exported
    {
        QString text;
        std::optional<QString> error;
    };
    const QPointer<DocumentSession> weakSession(&session);
    auto *watcher = new QFutureWatcher<Exported>(this);
    // The pasteboard is captured by reference and must outlive the export. The watcher is a child
    // of this state, so if the state goes first nothing is copied.
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, weakSession, &pasteboard] {
        watcher->deleteLater();
        const Exported exported = watcher->result();
        if (!weakSession)
            return;
        if (exported.error)
            weakSession->setErrorMessage(exported.error);
        else
            weakSession->copyToPasteboard(exported.text, false, pasteboard);
    });
    // Table and indices are copied into the task, so edits made during the export do not show up
    // in it.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [table, asJSON, indices] {
        Exported exported;
        try {
            exported.text = table.exportRows(asJSON, indices);
        } catch (const std::exception &error) {
            exported.error = describe(error);
        }
        return exported;
    }));
}

// --- Plain setters

const QString &TextPreviewState::source() const
{
    settleSource();
    return m_source;
}

void TextPreviewState::settleSource() const
{
    if (!m_pendingSource)
        return;
    // Taken out before it is called, so a call to source() from inside the function finds nothing
    // pending and does not recurse.
    const std::function<QString()> current = std::exchange(m_pendingSource, nullptr);
    m_source = current();
    ++m_sourceBuilds;
}

void TextPreviewState::setSource(const QString &source)
{
    // A pending edit has already been announced but never built, so there is no text to compare
    // with: it is dropped and the signal goes out regardless. Otherwise an equal text changes
    // nothing, and the shared-data test spares comparing long strings.
    if (m_pendingSource) {
        m_pendingSource = nullptr;
    } else if (m_source.isSharedWith(source) || m_source == source) {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
}

void TextPreviewState::setSavedText(const QString &text)
{
    // Like the two setters below, silent when nothing changes, so listeners are not refreshed for
    // an equal value.
    if (m_savedText == text)
        return;
    m_savedText = text;
    Q_EMIT savedTextChanged();
}

void TextPreviewState::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    Q_EMIT loadedChanged();
}

void TextPreviewState::setLoadError(const std::optional<QString> &error)
{
    // An empty optional clears the error, as applyText does after a successful read.
    if (m_loadError == error)
        return;
    m_loadError = error;
    Q_EMIT loadErrorChanged();
}

} // namespace tolvane
