#pragma once

#include "core/highlight/sourcehighlighter.h"
#include "shared-views/textviews/codeview.h"
#include "shared-views/textviews/sourcescan.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <stop_token>

namespace tolvane {

class PreviewSearch;

// The code view of every text-like preview: shows a source text highlighted
// with line numbers, marks the matches of the find query, shades diff lines
// and scrolls to jumps. Long texts are highlighted in windows around the
// visible range. Offsets given and reported are offsets into the source as
// given (with its own line breaks); the document holds LF breaks only.
// Editability and language are fixed at creation. GUI thread.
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

    // Texts up to this many UTF-16 units are highlighted whole.
    static constexpr qsizetype wholeTextLimit = 48000;
    // Units highlighted on each side of the visible range of a longer text.
    static constexpr qsizetype windowMargin = 12000;
    // The wait before an editable view highlights.
    static constexpr int editDelayMs = 120;

    // onEdit present: editable, reporting every change with the whole text.
    SourceTextView(const QString &language, PreviewSearch *search, TextCallback onEdit, TextCallback onError, QWidget *parent = nullptr);
    ~SourceTextView() override;

    // The latest description: installs a changed source, finds again and scrolls to a new jump.
    void setContent(const QString &source, const std::optional<FileJump> &jump = std::nullopt);

    CodeView &codeView() { return *m_view; }
    const LineEndingMap &lineEndings() const { return m_map; }
    // The document range highlighted or being highlighted.
    const std::optional<TextRange> &painted() const { return m_painted; }
    // Highlight passes started so far.
    int highlightPasses() const { return m_passes; }

Q_SIGNALS:
    void highlightFinished();
    void findFinished();
    void lineStartsFinished();

private:
    void applySearch(bool sourceChanged);
    void viewChanged();
    void scheduleHighlight();
    void startPass(std::uint64_t generation, const QString &text, TextRange range);
    void paint(TextRange range, const std::vector<SourceHighlighter::Token> &tokens);
    void cancelHighlight();
    void runFind(const QString &query);
    void startLineStarts();

    CodeView *m_view;
    const QString m_language;
    QPointer<PreviewSearch> m_search;
    const TextCallback m_onEdit;
    const TextCallback m_onError;
    std::optional<QString> m_lastSource;
    std::optional<FileJump> m_jump;
    LineEndingMap m_map;
    QString m_query;
    std::optional<TextRange> m_painted;
    int m_passes = 0;

    QTimer m_editDelay;
    std::uint64_t m_highlightGeneration = 0;
    std::stop_source m_highlightStop;
    std::uint64_t m_findGeneration = 0;
    std::stop_source m_findStop;
    std::uint64_t m_lineGeneration = 0;
    std::stop_source m_lineStop;
};

} // namespace tolvane
