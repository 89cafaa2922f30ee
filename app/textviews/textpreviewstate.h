#pragma once

#include "core/data/delimitedtable.h"
#include "core/text/loglevel.h"
#include "core/text/textsource.h"
#include "platform/pasteboard/pasteboard.h"
#include "shared-views/data/structurededitnode.h"
#include "shared-views/textviews/environmenteditor.h"
#include "shared-views/textviews/tableeditor.h"
#include "shared-views/textviews/textformat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

namespace tolvane {

class DocumentSession;

// How the user looks at a text document.
enum class TextEditMode {
    preview,
    formatted,
    source,
};

// The state of one document of the text category in a document view: its
// format, the text as read and as edited, the per-format view settings, the
// formatted editor while the user edits, and the asynchronous load. The
// session replaces it with every open and reloads through load(); the load
// installs the session's save and discard callbacks. GUI thread.
class TextPreviewState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    // The formatted editor of the document: a table, an environment form or
    // the root node of a structured tree.
    using Editor = std::variant<std::shared_ptr<TableEditor>, std::shared_ptr<EnvironmentEditor>, std::shared_ptr<StructuredEditNode>>;
    // An editor set aside with the text it stood for.
    struct Suspended
    {
        QString source;
        Editor editor;
    };

    // The format is fixed from url's name (source without a URL).
    explicit TextPreviewState(const QUrl &url = {});
    ~TextPreviewState() override;

    TextFormat format() const { return m_format; }
    // The path extension in lower case; empty without a URL.
    const QString &fileExtension() const { return m_fileExtension; }

    // Reads url for session off the GUI thread and replaces a load in
    // progress, except one for the same session, URL and edit revision: that
    // one finishes and exactly one more load runs after it, so a file that
    // changes faster than it is read still shows its latest text. The result
    // is applied only while session still shows this state for url, does not
    // record it as deleted, and its edit revision is the one taken now; then
    // the session accepts the file as current. A table also gets its preview
    // table. Only regular files are read: anything else fails at once.
    void load(const QUrl &url, DocumentSession &session);
    // Stops a running load; its result is dropped.
    void cancelLoading();
    bool isLoading() const { return m_loading.has_value(); }

    // Identity of the loaded content; moves on with every reload that rebuilds the view.
    int revision() const { return m_revision; }
    // A load has completed at least once.
    bool loaded() const { return m_loaded; }
    // Why the first load failed.
    const std::optional<QString> &loadError() const { return m_loadError; }
    // The current text, with unsaved edits; an edit reported lazily is built now.
    const QString &source() const;
    void setSource(const QString &source);
    // Builds the text of an edit reported lazily, before the editor that knows it goes.
    void settleSource() const;
    // Texts built from lazily reported edits so far.
    int sourceBuilds() const { return m_sourceBuilds; }
    // The text as last read from or written to disk.
    const QString &savedText() const { return m_savedText; }
    // The last successful read, which writes the text back in the file's own form.
    const std::optional<TextSource> &readSource() const { return m_readSource; }

    // --- Editors

    const std::optional<Editor> &editor() const { return m_editor; }
    TableEditor *tableEditor() const;
    EnvironmentEditor *environmentEditor() const;
    StructuredEditNode::Ptr treeRoot() const;
    const std::optional<Suspended> &suspended() const { return m_suspended; }
    // Why the last editor build failed.
    const std::optional<QString> &editorError() const { return m_editorError; }
    // While editing: the raw text is edited instead of a formatted editor.
    bool editingSource() const { return m_editingSource; }

    // Builds the formatted editor for the current text when there is none,
    // bringing back the suspended one when its text is unchanged. Table,
    // environment and structured text is parsed off the GUI thread; the editor is installed
    // only while no editor exists, the raw text is not being edited and the
    // text is what the build started from.
    void makeEditor();
    bool isBuildingEditor() const { return m_building.has_value(); }
    void setEditing(TextEditMode mode, DocumentSession &session);
    // Commits a cell or form field being edited in session's window.
    void endFieldEditing(DocumentSession &session);
    // The raw-text editor's edit callback.
    void applySourceEdit(const QString &text, DocumentSession &session);
    // The same for an editor that builds its whole text only on demand:
    // current gives it when first needed, modified tells whether it differs
    // from the saved text. Costs nothing in proportion to the text.
    void applySourceEdit(std::function<QString()> current, bool modified, DocumentSession &session);
    // The document as text, from the editor when there is one. validating
    // checks raw table and JSON text first and throws the parser's error.
    QString serializedText(bool validating) const;
    // The session's discard callback: back to the saved text, editors dropped.
    void discardChanges();

    // --- View settings

    bool showsTree() const { return m_showsTree; }
    void setShowsTree(bool value) { assign(m_showsTree, value, &TextPreviewState::showsTreeChanged); }
    bool pretty() const { return m_pretty; }
    void setPretty(bool value) { assign(m_pretty, value, &TextPreviewState::prettyChanged); }
    // The preview table of a table file; none until the load read it.
    const std::optional<DelimitedTableReadResult> &tableResult() const { return m_tableResult; }
    void setTableResult(std::optional<DelimitedTableReadResult> value);
    const std::optional<QList<qsizetype>> &previewIndices() const { return m_previewIndices; }
    void setPreviewIndices(const std::optional<QList<qsizetype>> &value) { assign(m_previewIndices, value, &TextPreviewState::previewIndicesChanged); }
    const std::optional<DelimitedTable::Sort> &tableSort() const { return m_tableSort; }
    void setTableSort(const std::optional<DelimitedTable::Sort> &value) { assign(m_tableSort, value, &TextPreviewState::tableSortChanged); }
    bool filteringTable() const { return m_filteringTable; }
    void setFilteringTable(bool value) { assign(m_filteringTable, value, &TextPreviewState::filteringTableChanged); }
    bool showsSecrets() const { return m_showsSecrets; }
    void setShowsSecrets(bool value) { assign(m_showsSecrets, value, &TextPreviewState::showsSecretsChanged); }
    // Rows of the environment viewer revealed one at a time; the viewer decides what the numbers name.
    const QSet<int> &revealedRows() const { return m_revealedRows; }
    void setRevealedRows(const QSet<int> &value) { assign(m_revealedRows, value, &TextPreviewState::revealedRowsChanged); }
    LogLevel level() const { return m_level; }
    void setLevel(LogLevel value) { assign(m_level, value, &TextPreviewState::levelChanged); }
    bool followTail() const { return m_followTail; }
    void setFollowTail(bool value) { assign(m_followTail, value, &TextPreviewState::followTailChanged); }

    // The rows shown: the table editor's projection while it exists, else previewIndices.
    std::optional<QList<qsizetype>> visibleRowIndices() const;
    // Whether the active view filters rows instead of highlighting text.
    bool showsFormattedView(bool editing) const;
    // Shows or masks every environment value; masking closes the find bar.
    void toggleSecrets(DocumentSession &session);
    // Copies the rows (every row without indices) as JSON or as a Markdown
    // table, exported off the GUI thread; a failure goes to the session's
    // error line. pasteboard must outlive the copy.
    void copyRows(const DelimitedTable &table, bool asJSON, const std::optional<QList<qsizetype>> &indices, DocumentSession &session,
        platform::Pasteboard &pasteboard = platform::Pasteboard::general());

Q_SIGNALS:
    void revisionChanged();
    void loadedChanged();
    // A read ended, whether it brought text, a failure or nothing new.
    void loadFinished();
    void loadErrorChanged();
    void sourceChanged();
    void savedTextChanged();
    void editorChanged();
    void editorErrorChanged();
    void editingSourceChanged();
    void showsTreeChanged();
    void prettyChanged();
    void tableResultChanged();
    void previewIndicesChanged();
    void tableSortChanged();
    void filteringTableChanged();
    void showsSecretsChanged();
    void revealedRowsChanged();
    void levelChanged();
    void followTailChanged();

private:
    struct Built;

    template<typename T, typename Signal> void assign(T &field, const T &value, Signal signal)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*signal)();
    }

    void applyText(std::uint64_t generation, const QUrl &url, quint64 editRevision, const TextSource &read, std::optional<DelimitedTableReadResult> table);
    void applyFailure(std::uint64_t generation, const QUrl &url, const QString &description);
    void finishLoad(std::uint64_t generation);
    bool isCurrentFor(std::uint64_t generation, const QUrl &url) const;
    void installSessionCallbacks(DocumentSession &session, const TextSource &read);
    void setLoaded(bool loaded);
    void setLoadError(const std::optional<QString> &error);
    void setSavedText(const QString &text);
    void setEditor(std::optional<Editor> editor);
    void setEditorError(const std::optional<QString> &error) { assign(m_editorError, error, &TextPreviewState::editorErrorChanged); }
    void setEditingSource(bool value) { assign(m_editingSource, value, &TextPreviewState::editingSourceChanged); }
    void cancelEditorBuild();
    void installBuilt(std::uint64_t build, const QString &snapshot, Built built);
    void installEditor(Editor editor);
    static EditorHistory &historyOf(const Editor &editor);

    const TextFormat m_format;
    const QString m_fileExtension;
    QPointer<DocumentSession> m_session;
    std::optional<std::stop_source> m_loading;
    std::uint64_t m_loadGeneration = 0;
    // What the running load reads, to tell a repeated reload from a new one.
    QUrl m_loadingURL;
    quint64 m_loadingRevision = 0;
    // A reload arrived while the same load ran: one more runs when it ends.
    bool m_reloadQueued = false;
    int m_revision = 0;
    bool m_loaded = false;
    std::optional<QString> m_loadError;
    mutable QString m_source;
    mutable std::function<QString()> m_pendingSource;
    mutable int m_sourceBuilds = 0;
    QString m_savedText;
    std::optional<TextSource> m_readSource;

    std::optional<Editor> m_editor;
    std::optional<Suspended> m_suspended;
    std::optional<QString> m_editorError;
    bool m_editingSource = false;
    std::optional<std::stop_source> m_building;
    std::uint64_t m_buildGeneration = 0;

    bool m_showsTree = true;
    bool m_pretty = true;
    std::optional<DelimitedTableReadResult> m_tableResult;
    std::optional<QList<qsizetype>> m_previewIndices;
    std::optional<DelimitedTable::Sort> m_tableSort;
    bool m_filteringTable = false;
    bool m_showsSecrets = false;
    QSet<int> m_revealedRows;
    LogLevel m_level = LogLevel::all;
    bool m_followTail = true;
};

} // namespace tolvane
