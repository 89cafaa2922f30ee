#pragma once

#include "shared-views/textviews/codeediting.h"
#include "shared-views/textviews/sourcescan.h"

#include <QHash>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

class CodeView;

// The line-number margin of a code view: numbers for the visible lines only,
// right-aligned, on the surface colour.
class LineNumbers : public QWidget
{
    Q_OBJECT

public:
    explicit LineNumbers(CodeView &view);

    const std::vector<qsizetype> &starts() const { return m_starts; }
    // New line starts; the thickness follows their count.
    void setStarts(std::vector<qsizetype> starts);
    int thickness() const { return m_thickness; }
    // The breaks of the document's LFs when some are soft: a piece after a
    // soft break gets no number and numbers count real lines only. Must
    // outlive its use; none numbers every block.
    void setBreaks(const std::vector<LineEndingMap::Break> *breaks);
    // The number shown beside a block, 0 for none.
    qsizetype numberOf(int blockNumber) const;
    // The real line a block belongs to, from 1.
    qsizetype lineOf(int blockNumber) const;
    bool isPiece(int blockNumber) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeView &m_view;
    std::vector<qsizetype> m_starts { 0 };
    const std::vector<LineEndingMap::Break> *m_breaks = nullptr;
    int m_thickness = 44;
};

// The text view of the code viewer: monospaced, unwrapped plain text whose
// document holds LF line breaks only. Paints find matches and diff bands for
// the visible lines, and, when editable, runs the line commands (Tab,
// Shift+Tab, Ctrl+/, Ctrl+D) each as one undo step that also restores the
// selection of its moment. Offsets are document offsets. GUI thread.
class CodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    CodeView(bool editable, const QString &language, QWidget *parent = nullptr);

    bool isEditable() const { return m_editable; }
    bool isDiff() const { return m_isDiff; }
    const QString &language() const { return m_language; }
    LineNumbers &lineNumbers() { return *m_lineNumbers; }

    // Ascending, non-overlapping document ranges.
    const QList<TextRange> &matches() const { return m_matches; }
    void setMatches(QList<TextRange> matches);
    int selectedMatch() const { return m_selectedMatch; }
    // Selects match k and scrolls it into view; nothing when k is out of range.
    void selectMatch(int k);

    // An input-method composition is in progress.
    bool hasMarkedText() const { return m_composing; }
    // Replaces the whole text from outside: no edit is reported and the undo
    // history is emptied.
    void replaceText(const QString &documentText);
    // Appends text from outside as replaceText does: no edit is reported. The
    // undo history is emptied: edits made before it can no longer be undone.
    void appendText(const QString &documentText);
    // Makes the edits that turned given into the text of range one undo step,
    // the only one; the text, the caret and what is reported stay as they are.
    void recordAsOneStep(TextRange range, const QString &given);
    // Scrolls so that the line holding offset is the first visible one.
    void scrollToOffset(qsizetype offset);
    // The character range of the visible lines.
    TextRange visibleRange() const;
    // The text between two document offsets, LF line breaks.
    QString documentText(TextRange range) const;

    QList<TextRange> selectedRanges() const;
    void setSelectedRanges(const QList<TextRange> &ranges);
    // Builds the command's edits from the selection and applies them.
    void perform(LineCommand command);
    // Applies edits as one undo step; the selection afterwards is given or
    // mapped from the current one. False when edits is empty or the view is read-only.
    bool apply(const QList<CodeEdit> &edits, const std::optional<QList<TextRange>> &selection = std::nullopt);
    void undoStep();
    void redoStep();

    // Set when the view asks for focus as it is first shown.
    bool focusOnAttach = false;

Q_SIGNALS:
    // The text changed by typing, pasting, undo or a command.
    void edited();
    // The same change in detail: at position, removed units were replaced by
    // added ones, and the block count moved by blockDelta.
    void changed(int position, int removed, int added, int blockDelta);
    // The visible range may have changed.
    void scrolled();
    // The palette turned light or dark: colours must be resolved again.
    void appearanceChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class LineNumbers;
    // Undo counts items, not edit blocks: a command spans stepsBefore to its key.
    struct StepSelections
    {
        int stepsBefore = 0;
        QList<TextRange> before;
        QList<TextRange> after;
    };

    bool isCommandKey(const QKeyEvent &event) const;
    // The whole lines the ranges touch.
    TextRange linesOf(const QList<TextRange> &ranges) const;
    CodeEditStep lineStep(const std::function<CodeEditStep(const QString &, const QList<TextRange> &)> &command) const;
    void applyColours();
    void updateMargins();
    void paintMatches(QPainter &painter, const QRect &area);
    void paintDiffBands(QPainter &painter, const QRect &area);
    QList<QRectF> rangeRects(TextRange range) const;

    const bool m_editable;
    const bool m_isDiff;
    const QString m_language;
    LineNumbers *m_lineNumbers;
    QList<TextRange> m_matches;
    int m_selectedMatch = 0;
    bool m_composing = false;
    bool m_replacing = false;
    bool m_applyingPalette = false;
    int m_blockCount = 1;
    // Selections around each command, by the undo item count after it.
    QHash<int, StepSelections> m_stepSelections;
};

} // namespace tolvane
