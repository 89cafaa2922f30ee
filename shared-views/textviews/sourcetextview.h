#pragma once

#include "core/highlight/highlightpieces.h"
#include "core/highlight/sourcehighlighter.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/sourcescan.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

class PreviewSearch;

// The code view of every text-like preview: shows a source text highlighted
// with line numbers, marks the matches of the find query, shades diff lines
// and scrolls to jumps. A long text is highlighted from its start in parts
// that carry the state of the one before, behind the visible lines, which go
// first on their own. Offsets given and reported are offsets into the source as
// given (with its own line breaks); the document holds LF breaks only, and
// lines longer than pieceLength are shown cut into pieces. Edits are tracked
// as they happen: a key press costs work in proportion to the edit, and the
// whole text is built only when asked for. Editability and language are
// fixed at creation. GUI thread.
class SourceTextView : public QWidget
{
    Q_OBJECT

public:
    // A scroll request; a new id repeats a scroll to the same offset.
    struct FileJump
    {
        QUuid id;
        qsizetype offset = 0;
        bool operator==(const FileJump &) const = default;
    };
    using TextCallback = std::function<void(const QString &)>;
    // Reports an edit: whether the text now differs from the content given.
    using EditCallback = std::function<void(bool modified)>;

    // Texts up to this many UTF-16 units are highlighted whole.
    static constexpr qsizetype wholeTextLimit = 48000;
    // Units highlighted on each side of the visible lines of a longer text
    // before the parts from its start reach them.
    static constexpr qsizetype windowMargin = 4096;
    // The wait before an edited view finds again. Its highlight starts with
    // the next round of events, so that keys that come together share a pass,
    // and the colours of an edited line move with its text until it is back.
    static constexpr int editDelayMs = 120;
    // The parts an editable long text is highlighted in: the pass after an
    // edit waits for the part under way on the highlighter's thread.
    static constexpr qsizetype editablePieceLength = 1 << 13;
    // Lines longer than this many UTF-16 units are shown in pieces this long.
    static constexpr qsizetype pieceLength = 1024;
    // A longer document shows its first part at once and takes the rest in
    // slices between events, each appending parts of loadChunk units for at
    // most sliceBudgetMs. It is edited as it comes in: the text still to come
    // is the end of the text as edited, so keys typed meanwhile are in the
    // document, its modified state and its saves at once. They become one
    // undo step once the document is whole, when they changed at most
    // undoableLoadEdit units.
    static constexpr qsizetype progressiveLimit = 1 << 20;
    // About the units shown at once, before the slices.
    static constexpr qsizetype headLength = 1 << 17;
    static constexpr qsizetype loadChunk = 1 << 14;
    static constexpr int sliceBudgetMs = 8;
    static constexpr qsizetype undoableLoadEdit = 1 << 20;

    // onEdit present: editable, reporting every change.
    SourceTextView(const QString &language, PreviewSearch *search, EditCallback onEdit, TextCallback onError, QWidget *parent = nullptr);
    ~SourceTextView() override;

    // The latest description: installs a changed source, finds again and scrolls to a new jump.
    void setContent(const QString &source, const std::optional<FileJump> &jump = std::nullopt);

    CodeView &codeView() { return *m_view; }
    const LineEndingMap &lineEndings() const { return *m_map; }
    // The text as edited, with the line breaks of the content given where the
    // user did not touch them and its first break style for new lines.
    QString currentSource() const;
    // Builds currentSource() when called, also after the view is gone.
    std::function<QString()> sourceProvider();
    // The text differs from the content given (an edit typed back counts as none).
    bool isModified() const;
    // Times the whole document text was read since creation.
    int wholeTextReads() const { return m_wholeTextReads; }
    // The document range highlighted or being highlighted: the whole of a
    // short text, the last window of a long one.
    const std::optional<TextRange> &painted() const { return m_painted; }
    // A long text carries its final colours from its start up to here.
    qsizetype highlightedUpTo() const { return m_pieces.doneUpTo(); }
    // The parts of a long text highlighted again after a wrong guess.
    int highlightRetries() const { return m_pieces.retries(); }
    // Highlight passes started so far.
    int highlightPasses() const { return m_passes; }
    // The document is still taking in the rest of a long content.
    bool isLoading() const { return m_loadedUpTo >= 0; }

Q_SIGNALS:
    void highlightFinished();
    // The last part of a long text is painted.
    void wholeTextHighlighted();
    void findFinished();
    void lineStartsFinished();
    void loadFinished();

private:
    void applySearch(bool sourceChanged);
    void viewChanged(int position, int removed, int added, int blockDelta);
    void adopt(std::shared_ptr<const LineEndingMap> map);
    void install(const QString &documentText);
    void installLong(const QString &source);
    // Takes in a long content's whole map after its head, keeping the edits made to the head.
    void adoptWhole(std::shared_ptr<const LineEndingMap> map);
    void loadMore();
    void stopLoading();
    // Document units of the content not in the view yet.
    qsizetype pendingLength() const;
    // The whole text as edited in document form, the part still to come included.
    QString wholeDocumentText() const;
    enum class Pass { whole, window, piece };
    void restartHighlight();
    void scheduleHighlight();
    void scheduleLongHighlight(qsizetype length);
    void startPass(std::uint64_t generation, Pass pass, TextRange range);
    void paint(TextRange range, const std::vector<SourceHighlighter::Token> &tokens);
    // Moves the colours of the one line an edit changed with its text.
    void carryColours(qsizetype at, qsizetype removed, qsizetype added);
    void cancelHighlight();
    void runFind(const QString &query);
    void startLineStarts();

    CodeView *m_view;
    const QString m_language;
    QPointer<PreviewSearch> m_search;
    const EditCallback m_onEdit;
    const TextCallback m_onError;
    std::optional<QString> m_lastSource;
    std::optional<FileJump> m_jump;
    std::shared_ptr<const LineEndingMap> m_map;
    // The break of every LF of the document as edited.
    std::vector<LineEndingMap::Break> m_breaks;
    EditSpan m_span;
    // The breaks the last edit removed and where, so that undoing it brings them back as they were.
    qsizetype m_removedAt = -1;
    std::vector<LineEndingMap::Break> m_removed;
    mutable int m_wholeTextReads = 0;
    // What a source provider reads: the view, or the text it had when it went.
    struct Keeper
    {
        const SourceTextView *view = nullptr;
        QString kept;
    };
    std::shared_ptr<Keeper> m_keeper;
    QTimer m_findDelay;
    QTimer m_loadTimer;
    // How far into m_map's document text a long document has been taken in; -1 once it is whole.
    qsizetype m_loadedUpTo = -1;
    // The document was edited while it came in.
    bool m_editedWhileLoading = false;
    // Where the source after the head of a long content starts, while its whole map is built; -1 otherwise.
    qsizetype m_restFrom = -1;
    std::uint64_t m_mapGeneration = 0;
    QString m_query;
    std::optional<TextRange> m_painted;
    int m_passes = 0;

    QTimer m_editDelay;
    // A long text is highlighted in parts from its start, one pass at a time.
    HighlightPieces m_pieces;
    bool m_highlightBusy = false;
    bool m_highlightFailed = false;
    bool m_afterEdit = false;
    std::uint64_t m_highlightGeneration = 0;
    std::stop_source m_highlightStop;
    std::uint64_t m_findGeneration = 0;
    std::stop_source m_findStop;
    std::uint64_t m_lineGeneration = 0;
    std::stop_source m_lineStop;
};

} // namespace tolvane
