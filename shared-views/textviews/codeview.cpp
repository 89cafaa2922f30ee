/*
 * Shows monospaced source text with a line-number margin, find matches and diff bands, and edits
 * it through line commands that undo together with their selections. A command key becomes an edit
 * list built from the selected lines alone, is moved to document offsets and is applied from back
 * to front in one edit block. The selections around it are stored under the undo count it leaves,
 * where undoStep and redoStep look them up. Changes from outside run under m_replacing, which
 * silences the edit signals. The margin is a child widget that reads the view's block geometry, so
 * scrolls, repaints and resizes have to be passed on to it.
 */
#include "shared-views/textviews/codeview.h"

#include "shared-views/chrome/palette.h"
#include "shared-views/textviews/sourcescan.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int horizontalInset = 9;
// The document margin gives 9 on every side; the viewport adds the rest of 14.
constexpr int extraVerticalInset = 5;

QFont codeFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

QFont numberFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    return font;
}

// The space after the three signs is part of the test: "+++ b/x" is a header, while "+++i;" is the
// added line "++i;" and keeps its band.
bool isDiffHeader(const QString &line)
{
    return line.startsWith(QLatin1String("+++ ")) || line.startsWith(QLatin1String("--- "));
}

} // namespace

LineNumbers::LineNumbers(CodeView &view) : QWidget(&view), m_view(view)
{ }

void LineNumbers::setStarts(std::vector<qsizetype> starts)
{
    m_starts = std::move(starts);
    // The count is read from m_starts, because the parameter has been moved from by now. The
    // view's margins are laid out again only when the thickness really changes.
    const int thickness = SourceScan::rulerThickness(qsizetype(m_starts.size()));
    if (thickness != m_thickness) {
        m_thickness = thickness;
        m_view.updateMargins();
    }
    update();
}

void LineNumbers::setBreaks(const std::vector<LineEndingMap::Break> *breaks)
{
    m_breaks = breaks;
    update();
}

// Break n - 1 is the one that ends block n - 1 and so starts block n. Block 0 follows no break and
// is never a piece, and neither is a block beyond the end of the table.
bool LineNumbers::isPiece(int blockNumber) const
{
    return m_breaks && blockNumber > 0 && std::size_t(blockNumber) <= m_breaks->size()
        && (*m_breaks)[std::size_t(blockNumber - 1)] == LineEndingMap::Break::soft;
}

// Counts the breaks before the block and leaves out the soft ones. With breaks hard, soft, hard,
// block 2 gives 1 + 2 - 1 = 2, the same line as block 1, and block 3 gives 1 + 3 - 1 = 3. A block
// number beyond the table is cut to its size.
qsizetype LineNumbers::lineOf(int blockNumber) const
{
    if (!m_breaks)
        return blockNumber + 1;
    const auto end = m_breaks->begin() + std::min<qsizetype>(blockNumber, qsizetype(m_breaks->size()));
    return 1 + (end - m_breaks->begin()) - std::count(m_breaks->begin(), end, LineEndingMap::Break::soft);
}

qsizetype LineNumbers::numberOf(int blockNumber) const
{
    return isPiece(blockNumber) ? 0 : lineOf(blockNumber);
}

// Walks the blocks from the first visible one to the bottom of the viewport. lineOf, which counts
// from the start of the table, runs once for the first block; from there the loop counts on by
// itself, so painting far down a long text stays cheap.
void LineNumbers::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::surface().resolve(&m_view));
    painter.setFont(numberFont());
    painter.setPen(SwissPalette::mutedInk().resolve(&m_view));
    const QFontMetrics metrics(painter.font());
    // The viewport sits lower than this widget by the top margin. Block positions are relative to
    // the viewport, so this difference turns them into the widget's own coordinates.
    const int top = m_view.viewport()->y() - y();
    QTextBlock block = m_view.firstVisibleBlock();
    const QPointF offset = m_view.contentOffset();
    // Pieces of a cut line carry no number; real lines count on.
    qsizetype line = block.isValid() ? lineOf(block.blockNumber()) - (isPiece(block.blockNumber()) ? 0 : 1) : 0;
    while (block.isValid()) {
        const bool piece = isPiece(block.blockNumber());
        if (!piece)
            ++line;
        const qsizetype shown = piece ? 0 : line;
        const QRectF box = m_view.blockBoundingGeometry(block).translated(offset);
        if (box.top() > m_view.viewport()->height())
            break;
        if (block.isVisible() && block.layout()->lineCount() > 0) {
            // The number is centred on the block's first text line, since its font is smaller than
            // the code font. The baseline is the middle less half the font height plus the ascent,
            // and the right edge stays 10 pixels inside the margin.
            const QTextLine line = block.layout()->lineAt(0);
            const QString number = shown > 0 ? QString::number(shown) : QString();
            const int width = metrics.horizontalAdvance(number);
            const qreal mid = top + box.top() + line.y() + line.height() / 2;
            painter.drawText(QPointF(m_thickness - width - 10, mid - metrics.height() / 2.0 + metrics.ascent()), number);
        }
        block = block.next();
    }
}

// The margin widget is created in the initialiser list because updateMargins and the connections
// below already use it. It is a child of the view, which deletes it.
CodeView::CodeView(bool editable, const QString &language, QWidget *parent)
    : QPlainTextEdit(parent), m_editable(editable), m_isDiff(language == u"diff"), m_language(language), m_lineNumbers(new LineNumbers(*this))
{
    setLayoutDirection(Qt::LeftToRight);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(codeFont());
    // Four spaces wide, measured in the font set just above, so setFont has to come first.
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u' ') * 4);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(horizontalInset);
    setReadOnly(!editable);
    if (!editable) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Selectable, but no caret: nothing can be typed here.
        setCursorWidth(0);
    }
    setUndoRedoEnabled(editable);
    applyColours();
    updateMargins();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_lineNumbers->update();
        Q_EMIT scrolled();
    });
    // Moves of the caret (Ctrl+End, Page Down, a jump) scroll the text without
    // the scroll bar's signal: the view reports every scroll and repaint here.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        // A non-zero dy is a scroll, which moves every number, so the whole margin is repainted.
        // Otherwise only the strip beside the changed rectangle is, shifted from viewport to
        // margin coordinates.
        if (dy != 0) {
            m_lineNumbers->update();
            Q_EMIT scrolled();
            return;
        }
        const int top = viewport()->y() - m_lineNumbers->y();
        m_lineNumbers->update(0, top + rect.y(), m_lineNumbers->width(), rect.height());
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CodeView::scrolled);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        // The stored block count is exchanged even while m_replacing is set, so the next reported
        // delta starts from the right number. Pasting a text with one line break into a single
        // block takes the count from 1 to 2 and reports a delta of 1.
        const int blocks = document()->blockCount();
        const int delta = blocks - std::exchange(m_blockCount, blocks);
        if (!m_replacing && (removed > 0 || added > 0)) {
            Q_EMIT changed(position, removed, added, delta);
            Q_EMIT edited();
        }
    });
    connect(document(), &QTextDocument::blockCountChanged, m_lineNumbers, qOverload<>(&QWidget::update));
    // A new undo item ends the redo branch, so selections stored at its count or above belong to
    // commands that can no longer be redone. If a command left the count at 3, was undone to 2 and
    // typing then makes it 3 again, the entry under 3 has to go, or undoing the typing could
    // restore the wrong selection.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        const int steps = document()->availableUndoSteps();
        m_stepSelections.removeIf([steps](QHash<int, StepSelections>::iterator entry) { return entry.key() >= steps; });
    });
}

void CodeView::applyColours()
{
    // setPalette sends a PaletteChange back to changeEvent. The flag marks it as the view's own,
    // without which the two would call each other endlessly.
    m_applyingPalette = true;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, SwissPalette::canvas().resolve(colours));
    colours.setColor(QPalette::Text, SwissPalette::secondaryInk().resolve(colours));
    setPalette(colours);
    m_applyingPalette = false;
}

// Reserves room to the left of the viewport and puts the number widget there. No layout manages
// that widget, so this has to run again after each resize and each change of thickness.
void CodeView::updateMargins()
{
    setViewportMargins(m_lineNumbers->thickness(), extraVerticalInset, 0, extraVerticalInset);
    const QRect area = contentsRect();
    m_lineNumbers->setGeometry(area.left(), area.top(), m_lineNumbers->thickness(), area.height());
}

void CodeView::setMatches(QList<TextRange> matches)
{
    m_matches = std::move(matches);
    m_selectedMatch = 0;
    viewport()->update();
}

// Scrolls only as far as needed: vertically when the match isn't wholly within the visible lines,
// then sideways when its first rectangle sticks out of the viewport.
void CodeView::selectMatch(int k)
{
    if (k < 0 || k >= m_matches.size())
        return;
    m_selectedMatch = k;
    viewport()->update();
    const TextRange match = m_matches.at(k);
    const QTextBlock block = document()->findBlock(int(match.location));
    if (!block.isValid())
        return;
    const TextRange visible = visibleRange();
    if (match.location < visible.location || match.end() > visible.end()) {
        const int lines = std::max(1, int(viewport()->height() / QFontMetricsF(font()).lineSpacing()));
        verticalScrollBar()->setValue(block.firstLineNumber() - lines / 2);
    }
    // Rectangles depend on the scroll position, so they are taken after the vertical scroll.
    const QList<QRectF> rects = rangeRects(match);
    if (!rects.isEmpty()) {
        const QRectF r = rects.front();
        // Places the match a third of the way in. In a viewport 900 wide, a match at x 1200
        // scrolls by 1200 - 300 = 900 and lands at 300.
        if (r.left() < 0 || r.right() > viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(r.left()) - viewport()->width() / 3);
    }
}

// setPlainText also clears the undo history, so the selections stored by undo count are dropped
// with it. The block count is read again for the next reported delta.
void CodeView::replaceText(const QString &documentText)
{
    m_replacing = true;
    setPlainText(documentText);
    m_replacing = false;
    m_blockCount = document()->blockCount();
    m_stepSelections.clear();
    m_lineNumbers->update();
}

void CodeView::appendText(const QString &documentText)
{
    m_replacing = true;
    // Switching undo off empties the history and keeps the insertion out of it. It is switched on
    // again only for an editable view.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(documentText);
    document()->setUndoRedoEnabled(m_editable);
    m_replacing = false;
    m_blockCount = document()->blockCount();
    m_lineNumbers->update();
}

// Puts given back with undo switched off, then replaces it with the current text with undo on, so
// the second replacement is all the history holds. With given "ab" and current "abc", the document
// goes abc, ab, abc, and one undo leads to "ab". The start of range must lie within the document,
// as it isn't clamped here.
void CodeView::recordAsOneStep(TextRange range, const QString &given)
{
    const QString current = documentText(range);
    // Both replacements move the view's cursor, so its two ends are saved as numbers. Anchor and
    // position are kept apart to restore the direction of the selection too.
    const QTextCursor caret = textCursor();
    const int position = caret.position();
    const int anchor = caret.anchor();
    m_replacing = true;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    // Uses the length of the text actually read, since documentText may have cut the range at the
    // end of the document.
    cursor.setPosition(int(range.location + current.size()), QTextCursor::KeepAnchor);
    cursor.insertText(given);
    document()->setUndoRedoEnabled(m_editable);
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.location + given.size()), QTextCursor::KeepAnchor);
    cursor.insertText(current);
    m_replacing = false;
    m_blockCount = document()->blockCount();
    m_stepSelections.clear();
    QTextCursor restored(document());
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

void CodeView::scrollToOffset(qsizetype offset)
{
    // characterCount includes the separator that ends the last block, so the last valid cursor
    // position is one less. The same limit is used wherever offsets are clamped here.
    const qsizetype clamped = std::clamp<qsizetype>(offset, 0, std::max(0, document()->characterCount() - 1));
    const QTextBlock block = document()->findBlock(int(clamped));
    if (!block.isValid())
        return;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(block.firstLineNumber());
}

// Runs from the start of the first visible block to the end of the last one whose top is within
// the viewport, so a line cut off at the bottom counts as visible. The final block's separator is
// left out. Without a valid block the range is empty.
TextRange CodeView::visibleRange() const
{
    QTextBlock block = firstVisibleBlock();
    if (!block.isValid())
        return {};
    const qsizetype start = block.position();
    qsizetype end = block.position() + block.length() - 1;
    const QPointF offset = contentOffset();
    const int height = viewport()->height();
    for (; block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(offset).top() > height)
            break;
        end = block.position() + block.length() - 1;
    }
    return { start, end - start };
}

QString CodeView::documentText(TextRange range) const
{
    const qsizetype limit = std::max(0, document()->characterCount() - 1);
    const qsizetype from = std::clamp<qsizetype>(range.location, 0, limit);
    const qsizetype to = std::clamp<qsizetype>(range.end(), from, limit);
    QTextCursor cursor(document());
    cursor.setPosition(int(from));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    // selectedText gives block breaks as U+2029. Each is replaced by one LF, so the length stays
    // the same and offsets into the result match document offsets less the start.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Gives exactly one range, empty for a bare caret, so linesOf can rely on a first element. The
// direction of the selection is lost.
QList<TextRange> CodeView::selectedRanges() const
{
    const QTextCursor cursor = textCursor();
    return { { cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart() } };
}

void CodeView::setSelectedRanges(const QList<TextRange> &ranges)
{
    if (ranges.isEmpty())
        return;
    // One selection: the view has a single cursor; the first range wins.
    const int limit = document()->characterCount() - 1;
    QTextCursor cursor(document());
    // The anchor goes to the start and the caret to the end. Clamping lets ranges computed for a
    // longer text be set without leaving the document.
    cursor.setPosition(std::clamp(int(ranges.front().location), 0, limit));
    cursor.setPosition(std::clamp(int(ranges.front().end()), 0, limit), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

namespace {

// A command's edits and selection moved from a span of lines to the whole document.
CodeEditStep shifted(CodeEditStep step, qsizetype by)
{
    for (CodeEdit &edit : step.edits)
        edit.range.location += by;
    if (step.selection) {
        for (TextRange &range : *step.selection)
            range.location += by;
    }
    return step;
}

} // namespace

// Needs at least one range. In "ab\ncd", a selection from 1 to 4 touches both blocks and gives 0
// to 5, while a caret at 1 gives 0 to 3, with the line break. A range that ends right at the start
// of a line takes that line in as well.
TextRange CodeView::linesOf(const QList<TextRange> &ranges) const
{
    qsizetype from = ranges.front().location;
    qsizetype to = ranges.front().end();
    for (const TextRange &range : ranges) {
        from = std::min(from, range.location);
        to = std::max(to, range.end());
    }
    const QTextBlock first = document()->findBlock(int(from));
    const QTextBlock last = document()->findBlock(int(to));
    if (!first.isValid() || !last.isValid())
        return { 0, document()->characterCount() - 1 };
    const qsizetype start = first.position();
    // The line break after the last line belongs to the span, as in the whole text.
    const qsizetype end = std::min<qsizetype>(last.position() + last.length(), document()->characterCount() - 1);
    return { start, end - start };
}

// Hands the command the text of the touched lines and the selection relative to it, then moves the
// result back. For lines starting at 100, a caret at 120 is passed as 20, and an edit returned at
// 0 lands at 100.
CodeEditStep CodeView::lineStep(const std::function<CodeEditStep(const QString &, const QList<TextRange> &)> &command) const
{
    // Only the lines of the selection are read, never the whole document.
    const QList<TextRange> selection = selectedRanges();
    const TextRange span = linesOf(selection);
    QList<TextRange> local = selection;
    for (TextRange &range : local)
        range.location -= span.location;
    return shifted(command(documentText(span), local), span.location);
}

void CodeView::perform(LineCommand command)
{
    const CodeEditStep step
        = lineStep([&](const QString &text, const QList<TextRange> &selection) { return CodeEditing::lineCommand(command, text, selection, m_language); });
    apply(step.edits, step.selection);
}

// Edits must be ascending and free of overlaps. They run from last to first, so each one leaves
// the offsets of those still to come valid, and the limit taken before the first edit holds for
// them all.
bool CodeView::apply(const QList<CodeEdit> &edits, const std::optional<QList<TextRange>> &selection)
{
    if (edits.isEmpty() || !m_editable || isReadOnly())
        return false;
    const QList<TextRange> before = selectedRanges();
    // Mapped before the document changes, because both the current selection and the edit ranges
    // are in offsets of the old text.
    const QList<TextRange> after = selection ? *selection : CodeEditing::mapSelection(before, edits);
    const int stepsBefore = document()->availableUndoSteps();
    const qsizetype limit = std::max(0, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        const qsizetype from = std::clamp<qsizetype>(it->range.location, 0, limit);
        cursor.setPosition(int(from));
        cursor.setPosition(int(std::clamp<qsizetype>(it->range.end(), from, limit)), QTextCursor::KeepAnchor);
        cursor.insertText(it->replacement);
    }
    cursor.endEditBlock();
    setSelectedRanges(after);
    // Stored only after the edit block has ended, because undo items added during it make the
    // undoCommandAdded handler remove entries at this count or above.
    m_stepSelections.insert(document()->availableUndoSteps(), { stepsBefore, before, after });
    return true;
}

// The count before the undo is the key of the command about to be undone. If a command took the
// count from 4 to 7, its entry is under 7 and applies only when the undo arrives at 4. Plain
// typing has no entry and keeps the selection that undo itself leaves.
void CodeView::undoStep()
{
    const int steps = document()->availableUndoSteps();
    undo();
    const auto it = m_stepSelections.constFind(steps);
    if (it != m_stepSelections.cend() && it->stepsBefore == document()->availableUndoSteps())
        setSelectedRanges(it->before);
}

// The mirror of undoStep: the key is the count after the redo, and the count before it must equal
// stepsBefore. A redo from 4 to 7 restores the selection that the command had left.
void CodeView::redoStep()
{
    const int steps = document()->availableUndoSteps();
    redo();
    const auto it = m_stepSelections.constFind(document()->availableUndoSteps());
    if (it != m_stepSelections.cend() && it->stepsBefore == steps)
        setSelectedRanges(it->after);
}

bool CodeView::isCommandKey(const QKeyEvent &event) const
{
    // Only these four modifiers are compared, so the keypad flag doesn't matter and Ctrl with the
    // keypad's slash works too. Any further one, such as Shift, rules the key out.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return m_editable && !m_composing && mods == Qt::ControlModifier && (event.key() == Qt::Key_Slash || event.key() == Qt::Key_D);
}

// Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of triggering
// a shortcut, and keyPressEvent then handles it.
bool CodeView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The view's own history and commands win over window shortcuts.
        if (isCommandKey(*key) || (m_editable && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)))) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

// Undo and redo are caught here because the base class would run them without restoring the stored
// selections. While a composition is in progress, or when the view is read-only, every key goes to
// the base class.
void CodeView::keyPressEvent(QKeyEvent *event)
{
    if (!m_editable || m_composing)
        return QPlainTextEdit::keyPressEvent(event);
    if (isCommandKey(*event)) {
        perform(event->key() == Qt::Key_Slash ? LineCommand::toggleComment : LineCommand::duplicate);
        return event->accept();
    }
    if (event->matches(QKeySequence::Undo)) {
        undoStep();
        return event->accept();
    }
    if (event->matches(QKeySequence::Redo)) {
        redoStep();
        return event->accept();
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        const CodeEditStep step = lineStep([&](const QString &text, const QList<TextRange> &selection) { return CodeEditing::tab(text, selection, m_language); });
        apply(step.edits, step.selection);
        return event->accept();
    }
    // Qt reports Shift+Tab as its own key, Key_Backtab, so the test for a plain Tab above never
    // sees it.
    if (event->key() == Qt::Key_Backtab) {
        perform(LineCommand::outdent);
        return event->accept();
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The preedit text is empty once a composition is committed or cancelled, which turns the command
// keys on again.
void CodeView::inputMethodEvent(QInputMethodEvent *event)
{
    QPlainTextEdit::inputMethodEvent(event);
    m_composing = !event->preeditString().isEmpty();
}

// Gives one rectangle per block, in viewport coordinates at the current scroll position. One line
// per block is enough because the text isn't wrapped.
QList<QRectF> CodeView::rangeRects(TextRange range) const
{
    QList<QRectF> rects;
    const QPointF offset = contentOffset();
    for (QTextBlock block = document()->findBlock(int(range.location)); block.isValid() && block.position() < range.end(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            continue;
        const int from = int(std::max<qsizetype>(range.location - block.position(), 0));
        // The end is cut before the block's separator. A range holding only the line break after
        // "ab" gives from 2 and to 2, and is then drawn half a space wide so that it can still be
        // seen.
        const int to = int(std::min<qsizetype>(range.end() - block.position(), block.length() - 1));
        const QTextLine line = layout->lineForTextPosition(from);
        if (!line.isValid())
            continue;
        const QPointF origin = blockBoundingGeometry(block).translated(offset).topLeft() + layout->position();
        const qreal x1 = line.cursorToX(from);
        const qreal x2 = to > from ? line.cursorToX(to) : x1 + QFontMetricsF(font()).horizontalAdvance(u' ') / 2;
        rects.append(QRectF(origin.x() + x1, origin.y() + line.y(), x2 - x1, line.height()));
    }
    return rects;
}

void CodeView::paintMatches(QPainter &painter, const QRect &area)
{
    const TextRange visible = visibleRange();
    // Finds the first match that ends after the visible start, so one that begins above the
    // viewport and reaches into it is included. With ends at 10, 25 and 40 and a visible start of
    // 25, it is the third. The search relies on the matches being ascending and without overlaps.
    auto it = std::upper_bound(m_matches.cbegin(), m_matches.cend(), visible.location, [](qsizetype start, const TextRange &m) { return start < m.end(); });
    const QColor selected = QColor(255, 149, 0, int(0.7 * 255));
    const QColor other = QColor(255, 204, 0, int(0.36 * 255));
    for (; it != m_matches.cend() && it->location < visible.end(); ++it) {
        const QColor colour = (it - m_matches.cbegin()) == m_selectedMatch ? selected : other;
        for (const QRectF &r : rangeRects(*it))
            if (r.intersects(area))
                painter.fillRect(r, colour);
    }
}

void CodeView::paintDiffBands(QPainter &painter, const QRect &area)
{
    const QColor added(52, 199, 89, int(0.11 * 255));
    const QColor removed(255, 59, 48, int(0.11 * 255));
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > area.bottom())
            break;
        const QString text = block.text();
        if (text.isEmpty() || (text[0] != u'+' && text[0] != u'-') || isDiffHeader(text))
            continue;
        // The band starts at 0 and spans the viewport, so it covers the full width however far the
        // text is scrolled sideways.
        painter.fillRect(QRectF(0, box.top(), viewport()->width(), box.height()), text[0] == u'+' ? added : removed);
    }
}

void CodeView::paintEvent(QPaintEvent *event)
{
    if (m_isDiff || !m_matches.isEmpty()) {
        // Matches and bands are drawn first so that the text lies on top of them. The painter has
        // to be gone when this block ends, because the base class opens its own on the same
        // viewport.
        QPainter painter(viewport());
        paintMatches(painter, event->rect());
        if (m_isDiff)
            paintDiffBands(painter, event->rect());
    }
    QPlainTextEdit::paintEvent(event);
}

void CodeView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    updateMargins();
    // A new height shows more or fewer lines even when no scroll bar moves, so listeners are told
    // here.
    Q_EMIT scrolled();
}

void CodeView::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    if (focusOnAttach) {
        // Cleared before the focus is taken, so the request works once and later shows leave the
        // focus alone.
        focusOnAttach = false;
        setFocus(Qt::OtherFocusReason);
    }
}

void CodeView::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // Reacts only to palette changes from elsewhere. The view's colours are set again before
    // appearanceChanged is sent, so receivers find the new palette in place.
    if (event->type() == QEvent::PaletteChange && !m_applyingPalette) {
        applyColours();
        m_lineNumbers->update();
        Q_EMIT appearanceChanged();
    }
}

} // namespace tolvane
