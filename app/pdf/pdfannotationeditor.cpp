/*
 * Edits the text boxes and highlights laid over PDF pages, with one selected annotation as the
 * target of typing, dragging, styling and deletion. A change to a text box first goes through
 * recordTextChange, which takes the state undo returns to, and only then writes to the box. Steps
 * handed to the undo manager end the running edit before they change anything, so undo never works
 * on a half-typed box. A pending edit can lend its box to the typing code: the first change
 * commits it, and ending the edit before that cancels it and removes the box.
 */
#include "app/pdf/pdfannotationeditor.h"

#include "app/pdf/pdfundomanager.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvane {

PDFAnnotationEditor::PDFAnnotationEditor(PDFUndoManager &undo, QObject *parent) : QObject(parent), m_undo(undo)
{ }

void PDFAnnotationEditor::setPages(QList<QSizeF> sizes)
{
    m_pages = std::move(sizes);
}

void PDFAnnotationEditor::reset()
{
    // The document a pending edit would restore is gone.
    m_pending.reset();
    m_pendingBox.reset();
    // With m_pending already empty, this clears the selection, the typing and the drag without
    // calling cancel() on the pending edit.
    endEditing();
    m_annotations.clear();
    Q_EMIT changed();
}

// Takes annotations in without an undo step, so undo can't remove them. An empty list sends no
// signal.
void PDFAnnotationEditor::addFileAnnotations(const QList<PDFAnnotationRef> &annotations)
{
    for (const PDFAnnotationRef &annotation : annotations)
        m_annotations.add(annotation);
    if (!annotations.isEmpty())
        Q_EMIT changed();
}

// Collects, by page, the keys of file annotations that pdfAnnotationAsInFile no longer accepts as
// they were read. Annotations made here have no origin and are skipped, and a page with nothing to
// hide has no entry.
QHash<int, QList<platform::PdfAnnotationKey>> PDFAnnotationEditor::hiddenFileAnnotations() const
{
    QHash<int, QList<platform::PdfAnnotationKey>> hidden;
    for (const PDFAnnotationRef &annotation : m_annotations.all())
        if (annotation->origin && !pdfAnnotationAsInFile(*annotation))
            hidden[annotation->page].append(annotation->origin->key);
    return hidden;
}

// An unknown page gives an empty rectangle, which createTextBox, dragTo and addHighlights take as
// the sign to do nothing.
QRectF PDFAnnotationEditor::pageRect(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return {};
    return QRectF(QPointF(0, 0), m_pages[page]);
}

// Wraps a change so that both directions end the running edit first and send changed() last; the
// closures passed in need do neither.
void PDFAnnotationEditor::record(std::function<void()> undo, std::function<void()> redo)
{
    // The steps may outlive the editor, and the closures passed in hold a plain this. The guarded
    // pointer is tested before they run, so a late undo does nothing.
    QPointer<PDFAnnotationEditor> self(this);
    // Undo and redo end the running edit before they change anything.
    m_undo.record(
        [self, undo = std::move(undo)] {
            if (!self)
                return;
            self->endEditing();
            undo();
            Q_EMIT self->changed();
        },
        [self, redo = std::move(redo)] {
            if (!self)
                return;
            self->endEditing();
            redo();
            Q_EMIT self->changed();
        });
    Q_EMIT changeRecorded();
}

// Selecting also loads the annotation's style into the current settings, so the next new box or
// highlight takes it over. Null, deleted and unlisted annotations are ignored, which is why undo
// closures put an annotation back before they select it.
void PDFAnnotationEditor::select(const PDFAnnotationRef &annotation)
{
    if (!annotation || annotation->deleted || !m_annotations.contains(annotation))
        return;
    // Must run before m_selected changes, because endTyping sets shown again on the box that
    // m_selected still points to.
    if (annotation != m_selected)
        endTyping();
    m_selected = annotation;
    if (annotation->kind == PDFAnnotation::Kind::textBox) {
        m_fontSize = annotation->fontSize;
        m_ink = annotation->ink.isValid() ? annotation->ink : QColor(Qt::black);
        // An almost transparent fill counts as none, and the remembered fill color then falls back
        // to white for the next toggle.
        m_whiteFill = annotation->fill.alphaF() > 0.01f;
        m_fillColor = m_whiteFill ? annotation->fill : QColor(Qt::white);
    } else {
        m_highlightColor = nearestPDFHighlightColor(annotation->color);
    }
    Q_EMIT changed();
}

// Leaves typed text in place, since it is already in the box and recorded. Only the uncommitted
// input-method text and the uncommitted widening are lost.
void PDFAnnotationEditor::endTyping()
{
    if (!m_typing)
        return;
    m_typing = false;
    m_widenWhileTyping = false;
    m_preedit.clear();
    m_preeditCaret = 0;
    m_selectingText = false;
    // Widened bounds no change committed are dropped.
    m_fitted.reset();
    if (m_selected)
        m_selected->shown = true;
    Q_EMIT changed();
}

// Ends typing, selection, adding mode and drag together, and cancels a pending edit that no change
// has committed. When none of these is active it returns without a signal.
void PDFAnnotationEditor::endEditing()
{
    endTyping();
    if (!m_selected && !m_addingText && !m_drag && !m_pending)
        return;
    m_selected.reset();
    m_addingText = false;
    m_drag.reset();
    // Moving the edit out leaves m_pending empty before cancel() runs, so a nested call can't
    // cancel it a second time.
    if (std::unique_ptr<PDFPendingEdit> pending = std::move(m_pending)) {
        if (const PDFAnnotationRef box = std::exchange(m_pendingBox, nullptr))
            m_annotations.remove(box);
        pending->cancel();
    }
    Q_EMIT changed();
}

// Shows box for typing without an undo step of its own. The first change reaches recordTextChange,
// which commits pending instead of recording an ordinary step.
void PDFAnnotationEditor::beginPendingEdit(const PDFAnnotationRef &box, std::unique_ptr<PDFPendingEdit> pending)
{
    endEditing();
    if (!box || !pending)
        return;
    m_annotations.add(box);
    m_pending = std::move(pending);
    m_pendingBox = box;
    select(box);
    beginTyping(false);
    // Set only after beginTyping, so its first fit can't grow the box to the left. It stays false
    // if typing didn't start, as with a box that isn't a text box.
    m_widenWhileTyping = m_typing;
}

void PDFAnnotationEditor::toggleAddingText()
{
    // Read before endEditing, which clears m_addingText; read afterwards, the mode could never be
    // switched off.
    const bool adding = !m_addingText;
    endEditing();
    m_addingText = adding;
    Q_EMIT changed();
}

// Places the new box with its top left corner at point, moved back as far as needed to stay on the
// page. At font size 12 the height is 1.5 * 12 + 8 = 26, so on a page 800 high a press at y = 790
// puts the top at 774.
PDFAnnotationRef PDFAnnotationEditor::createTextBox(int page, const QPointF &point)
{
    const QRectF area = pageRect(page);
    if (area.isEmpty())
        return nullptr;
    const double width = std::min(area.width(), newBoxWidth);
    const double height = std::min(area.height(), 1.5 * m_fontSize + 8);
    auto box = std::make_shared<PDFAnnotation>();
    box->kind = PDFAnnotation::Kind::textBox;
    box->page = page;
    box->bounds = QRectF(std::max(area.left(), std::min(area.right() - width, point.x())),
                         std::max(area.top(), std::min(area.bottom() - height, point.y())), width, height);
    box->fontSize = m_fontSize;
    box->ink = m_ink;
    box->fill = m_whiteFill ? m_fillColor : QColor(Qt::transparent);
    m_annotations.add(box);
    // The closures share the box itself, so text typed right after creation belongs to this step:
    // undo removes the box with its text, and redo brings both back.
    record([this, box] { m_annotations.remove(box); },
           [this, box] {
               m_annotations.add(box);
               select(box);
           });
    select(box);
    beginTyping(true);
    return box;
}

// Starts typing in the selected text box. Pass recorded as true when an undo step already covers
// the coming text, as for a new box; otherwise the first change records one.
void PDFAnnotationEditor::beginTyping(bool recorded)
{
    if (!m_selected || m_selected->kind != PDFAnnotation::Kind::textBox || m_typing)
        return;
    m_typing = true;
    m_typingRecorded = recorded;
    m_selected->shown = false;
    m_fitted.reset();
    // This fit goes to m_fitted, not to the box, so opening a box and leaving it unchanged keeps
    // its old bounds.
    if (!recorded)
        fitBoxToText(0, true);
    // The whole text is selected, so typing replaces it.
    m_anchor = 0;
    m_caret = int(m_selected->text.size());
    Q_EMIT changed();
}

void PDFAnnotationEditor::typeText(const QString &text)
{
    if (!m_typing || !m_selected)
        return;
    replaceTypedText(0, int(m_selected->text.size()), text);
}

// The text changes of typing, pasting, deleting and input methods all end up here; callers have
// checked that a box is selected and typing is on. Replacing 1 to 3 of "abcd" with "X" gives "aXd"
// and puts the caret at 2. If the text stays the same, only the caret moves and no step is
// recorded.
void PDFAnnotationEditor::replaceTypedText(int from, int to, const QString &text)
{
    const QString &old = m_selected->text;
    from = std::clamp(from, 0, int(old.size()));
    // Clamped against the already clamped from, so the range can be empty but never reversed.
    to = std::clamp(to, from, int(old.size()));
    const QString updated = old.left(from) + text + old.mid(to);
    const int caret = from + int(text.size());
    if (updated == old) {
        if (caret != m_caret || caret != m_anchor) {
            m_caret = m_anchor = caret;
            Q_EMIT changed();
        }
        return;
    }
    if (!m_typingRecorded) {
        recordTextChange(m_selected);
        // Set after the call, because recordTextChange itself resets the flag. Later keystrokes
        // then join the same undo step.
        m_typingRecorded = true;
    }
    m_selected->text = updated;
    m_caret = m_anchor = caret;
    // A printed line's box widens with its one line as far as it can.
    fitBoxToText(0, m_widenWhileTyping);
    // The text has changed, so the widened bounds are now kept with it; the state undo returns to
    // was taken before either.
    commitFittedBounds();
    Q_EMIT changed();
}

QRectF PDFAnnotationEditor::shownBounds() const
{
    if (!m_selected)
        return {};
    return m_typing && m_fitted ? *m_fitted : m_selected->bounds;
}

// A copy of the box as it is shown, so caret positions are worked out against the same line
// wrapping the user sees while a widening is still uncommitted.
PDFAnnotation PDFAnnotationEditor::layoutBox() const
{
    PDFAnnotation box = m_selected ? *m_selected : PDFAnnotation();
    if (m_typing && m_fitted)
        box.bounds = *m_fitted;
    return box;
}

// Adds the input method's unfinished text at the caret, in the copy only. The stored text and the
// undo steps never contain it.
PDFAnnotation PDFAnnotationEditor::typingBox() const
{
    PDFAnnotation box = layoutBox();
    if (m_typing && !m_preedit.isEmpty())
        box.text.insert(std::clamp(m_caret, 0, int(box.text.size())), m_preedit);
    return box;
}

QString PDFAnnotationEditor::selectedTypedText() const
{
    if (!hasTextSelection() || !m_selected)
        return {};
    const int from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    return m_selected->text.mid(from, to - from);
}

// Finds the next or previous caret stop. Single steps go by grapheme, so a surrogate pair or a
// letter with combining marks is never split. In "one two" a forward word move from 3 passes 4,
// which only starts a word, and stops at 7. With no further boundary the result is the end or the
// start of the text.
int PDFAnnotationEditor::boundary(int position, bool forward, bool word) const
{
    const QString &text = m_selected->text;
    QTextBoundaryFinder finder(word ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::clamp(position, 0, int(text.size())));
    for (;;) {
        const qsizetype next = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
        if (next < 0)
            return forward ? int(text.size()) : 0;
        if (!word)
            return int(next);
        // A word move stops at the start (backward) or the end (forward) of a word.
        const auto reasons = finder.boundaryReasons();
        if ((forward && (reasons & QTextBoundaryFinder::EndOfItem)) || (!forward && (reasons & QTextBoundaryFinder::StartOfItem)))
            return int(next);
    }
}

// Moves the caret; with extend the anchor stays and the text between them is selected, otherwise
// both move and the selection is gone. An unchanged position sends no signal.
void PDFAnnotationEditor::setCaret(int position, bool extend)
{
    if (!m_typing || !m_selected)
        return;
    position = std::clamp(position, 0, int(m_selected->text.size()));
    const int anchor = extend ? m_anchor : position;
    if (position == m_caret && anchor == m_anchor)
        return;
    m_caret = position;
    m_anchor = anchor;
    Q_EMIT changed();
}

void PDFAnnotationEditor::moveCaret(CaretMove move, bool extend)
{
    if (!m_typing || !m_selected)
        return;
    const int from = std::min(m_caret, m_anchor), to = std::max(m_caret, m_anchor);
    const PDFAnnotation box = layoutBox();
    int position = m_caret;
    switch (move) {
    case CaretMove::left:
        // Without shift an arrow collapses a selection to its edge.
        position = !extend && from != to ? from : boundary(m_caret, false, false);
        break;
    case CaretMove::right:
        position = !extend && from != to ? to : boundary(m_caret, true, false);
        break;
    case CaretMove::wordLeft:
        position = boundary(m_caret, false, true);
        break;
    case CaretMove::wordRight:
        position = boundary(m_caret, true, true);
        break;
    case CaretMove::up:
        position = pdfTextBoxPositionOnLine(box, m_caret, -1);
        break;
    case CaretMove::down:
        position = pdfTextBoxPositionOnLine(box, m_caret, 1);
        break;
    case CaretMove::lineStart:
        position = pdfTextBoxLineBounds(box, m_caret).first;
        break;
    case CaretMove::lineEnd:
        position = pdfTextBoxLineBounds(box, m_caret).second;
        break;
    case CaretMove::textStart:
        position = 0;
        break;
    case CaretMove::textEnd:
        position = int(m_selected->text.size());
        break;
    }
    setCaret(position, extend);
}

void PDFAnnotationEditor::selectAllText()
{
    if (!m_typing || !m_selected)
        return;
    m_anchor = 0;
    setCaret(int(m_selected->text.size()), true);
}

void PDFAnnotationEditor::insertText(const QString &text)
{
    if (!m_typing || !m_selected)
        return;
    // Line breaks of pasted text become line feeds.
    QString lines = text;
    // The pair has to go first: the other way round, "\r\n" would become two line feeds and each
    // pasted line would be followed by an empty one.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    replaceTypedText(std::min(m_caret, m_anchor), std::max(m_caret, m_anchor), lines);
}

// A selection is deleted as a whole, whatever word says, by inserting empty text over it. At the
// start of the text the range is empty and nothing is recorded.
void PDFAnnotationEditor::deleteBackward(bool word)
{
    if (!m_typing || !m_selected)
        return;
    if (m_caret != m_anchor)
        return insertText({});
    replaceTypedText(boundary(m_caret, false, word), m_caret, {});
}

void PDFAnnotationEditor::deleteForward(bool word)
{
    if (!m_typing || !m_selected)
        return;
    if (m_caret != m_anchor)
        return insertText({});
    replaceTypedText(m_caret, boundary(m_caret, true, word), {});
}

// Handles finished and unfinished input-method text in one call: commit goes into the box through
// insertText, while preedit is only kept for showing. A negative preeditCaret means the end of
// preedit.
void PDFAnnotationEditor::inputMethodText(const QString &commit, const QString &preedit, int preeditCaret, int replaceStart, int replaceLength)
{
    if (!m_typing || !m_selected)
        return;
    if (!commit.isEmpty() || replaceLength > 0) {
        if (replaceLength > 0) {
            // The replaced range counts from the caret and is turned into a selection for
            // insertText to overwrite. With the caret at 5, a start of -2 and a length of 2 select
            // 3 to 5. The anchor is computed first because it needs the old caret.
            m_anchor = std::clamp(m_caret + replaceStart, 0, int(m_selected->text.size()));
            m_caret = std::clamp(m_anchor + replaceLength, 0, int(m_selected->text.size()));
        }
        insertText(commit);
    }
    const int caret = preeditCaret < 0 ? int(preedit.size()) : std::min(preeditCaret, int(preedit.size()));
    if (preedit == m_preedit && caret == m_preeditCaret)
        return;
    m_preedit = preedit;
    m_preeditCaret = caret;
    Q_EMIT changed();
}

// The resize handle wins over the text where they overlap. Dividing by scale keeps the moving
// border equally wide on screen: at scale 2 it is 1.5 page units.
bool PDFAnnotationEditor::onTypedText(const QPointF &at, double scale) const
{
    if (!m_typing || !m_selected || !(scale > 0) || onHandle(at, scale))
        return false;
    // The outer 3 screen points of the box stay with moving it.
    const double inset = 3 / scale;
    return shownBounds().adjusted(inset, inset, -inset, -inset).contains(at);
}

void PDFAnnotationEditor::pressText(const QPointF &at, bool extend)
{
    if (!m_typing || !m_selected)
        return;
    m_selectingText = true;
    setCaret(pdfTextBoxPositionAt(layoutBox(), at), extend);
}

void PDFAnnotationEditor::dragText(const QPointF &at)
{
    if (!m_selectingText)
        return;
    setCaret(pdfTextBoxPositionAt(layoutBox(), at), true);
}

void PDFAnnotationEditor::selectWordAt(const QPointF &at)
{
    if (!m_typing || !m_selected)
        return;
    const int position = pdfTextBoxPositionAt(layoutBox(), at);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, m_selected->text);
    finder.setPosition(position);
    // A position that already starts a word is kept, because a backward move from there would
    // reach the word before. In "one two", position 4 stays 4, while position 5 goes back to 4;
    // both select 4 to 7.
    const int start = finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) ? position : boundary(position, false, true);
    m_anchor = start;
    setCaret(boundary(start, true, true), true);
    // The anchor was written directly, so setCaret may find nothing to change and stay silent when
    // the caret was already at the word's end.
    Q_EMIT changed();
}

// Tests from the most specific area outwards: handle, then text, then the rest of the box. While
// typing, the inside shows the text cursor and only the border offers moving; otherwise the whole
// box does.
PDFAnnotationEditor::Cursor PDFAnnotationEditor::cursorAt(int page, const QPointF &at, double scale) const
{
    if (m_selected && m_selected->kind == PDFAnnotation::Kind::textBox && m_selected->page == page) {
        if (onHandle(at, scale))
            return Cursor::crosshair;
        if (onTypedText(at, scale))
            return Cursor::text;
        if (onSelection(at, scale))
            return Cursor::openHand;
    }
    return m_addingText ? Cursor::crosshair : Cursor::none;
}

// These five fields are what undo restores for a text box. A newly editable field must be added
// both here and in apply, or undo would leave it changed.
PDFAnnotationEditor::TextState PDFAnnotationEditor::stateOf(const PDFAnnotation &box)
{
    return { box.bounds, box.text, box.fontSize, box.ink, box.fill };
}

void PDFAnnotationEditor::apply(const TextState &state, PDFAnnotation &box)
{
    box.bounds = state.bounds;
    box.text = state.text;
    box.fontSize = state.fontSize;
    box.ink = state.ink;
    box.fill = state.fill;
}

// Call this before changing the box, since it takes the box's present state as the one undo
// returns to.
void PDFAnnotationEditor::recordTextChange(const PDFAnnotationRef &box)
{
    // The first change of a pending edit's box commits the edit: one step.
    if (m_pending && box == m_pendingBox) {
        // Taken out of the members first, so an endEditing from now on neither cancels the edit
        // nor removes its box. If commit returns false, the change is recorded as an ordinary step
        // below.
        const std::unique_ptr<PDFPendingEdit> pending = std::move(m_pending);
        m_pendingBox.reset();
        if (pending->commit(false)) {
            m_typingRecorded = false;
            commitFittedBounds();
            Q_EMIT changeRecorded();
            return;
        }
    }
    // One body for undo and redo: each run exchanges the stored and the shown state.
    auto stored = std::make_shared<TextState>(stateOf(*box));
    // After a size change from 12 to 14, stored holds 12; undo puts 12 into the box and 14 into
    // stored, and redo swaps them back. Selecting the box also brings the current style settings
    // in line.
    auto swap = [this, box, stored] {
        const TextState current = stateOf(*box);
        apply(*stored, *box);
        *stored = current;
        select(box);
    };
    record(swap, swap);
    // A style change or a drag in the middle of typing is a step of its own, so the next keystroke
    // has to start a new one.
    m_typingRecorded = false;
    // Runs after the state was taken, so undo also takes back the widening.
    commitFittedBounds();
}

void PDFAnnotationEditor::commitFittedBounds()
{
    if (m_fitted && m_selected)
        m_selected->bounds = *m_fitted;
    m_fitted.reset();
}

// Grows the selected box until its text fits. With widen the result goes to m_fitted, for the
// caller to commit or drop; without it the box is changed at once. minHeight is a lower limit for
// the height, measured along the text's own direction.
void PDFAnnotationEditor::fitBoxToText(double minHeight, bool widen)
{
    if (!m_selected || m_selected->kind != PDFAnnotation::Kind::textBox)
        return;
    const QRectF area = pageRect(m_selected->page);
    QRectF bounds = m_selected->bounds;
    const QString &text = m_selected->text;
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
    // Only an upright box widens along its lines.
    if (widen && m_selected->turn == 0 && !area.isEmpty() && !text.isEmpty() && !text.contains(lineBreak)) {
        // Rounding up and adding 1 leaves a little room beyond the measured line: a text width of
        // 100.2 counts as 102, plus the inset on both sides.
        const double width = 2 * pdfTextBoxInset + std::ceil(pdfTextOneLineWidth(*m_selected)) + 1;
        double right = std::min(bounds.left() + width, area.right());
        if (bounds.right() < right) {
            // Up to 2 points before page text or another box to the right.
            const QRectF strip(bounds.right(), bounds.top(), right - bounds.right() + 2, bounds.height());
            if (m_pageText)
                if (const QRectF text = m_pageText(m_selected->page, strip); !text.isEmpty())
                    right = std::min(text.left() - 2, right);
            // Hidden and deleted boxes don't stand in the way. If the box ends at 200 and wants to
            // reach 300, another one starting at 250 stops it at 248.
            for (const PDFAnnotationRef &other : m_annotations.onPage(m_selected->page))
                if (other != m_selected && other->kind == PDFAnnotation::Kind::textBox && other->shown && !other->deleted && other->bounds.intersects(strip))
                    right = std::min(other->bounds.left() - 2, right);
            // A neighbor closer than 2 points puts right inside the present box: with the edge at
            // 200 and a neighbor at 201, right is 199. Taking the larger width keeps the box from
            // shrinking.
            bounds.setWidth(std::max(bounds.width(), right - bounds.left()));
        }
        // A printed line stays on its line: stopped by the page's edge, not
        // by text or a box, its box grows to the left.
        if (m_widenWhileTyping && right >= area.right() && bounds.left() + width > area.right()) {
            // On a page 600 wide, a box at 500 that needs 180 gets the range 420 to 600. Text
            // wider than the page stops at the left edge.
            bounds.setLeft(std::max(area.left(), area.right() - width));
            bounds.setRight(area.right());
        }
    }
    PDFAnnotation fitted = *m_selected;
    fitted.bounds = bounds;
    const QSizeF frame = pdfTextBoxFrameSize(fitted);
    const double needed = std::max(minHeight, std::ceil(pdfTextBoxNeededHeight(*m_selected, frame.width())));
    // A box grows below its text's last line and never shrinks; at the
    // page's edge it grows the other way.
    if (frame.height() < needed) {
        // Built in the text's own coordinates and then mapped to the page, so a turned box grows
        // in the direction in which its lines follow each other.
        QRectF grown = pdfTextBoxFrame(fitted).mapRect(QRectF(QPointF(0, 0), QSizeF(frame.width(), needed)));
        if (!area.isEmpty()) {
            // Cut to the page size first, so that the moves below can always bring it fully onto
            // the page. An upright box at 770 that needs 40 on a page 800 high moves up to 760.
            grown.setSize(grown.size().boundedTo(area.size()));
            grown.moveLeft(std::max(area.left(), std::min(grown.left(), area.right() - grown.width())));
            grown.moveTop(std::max(area.top(), std::min(grown.top(), area.bottom() - grown.height())));
        }
        bounds = grown;
    }
    if (widen) {
        if (bounds != m_selected->bounds)
            m_fitted = bounds;
    } else {
        m_selected->bounds = bounds;
    }
}

// The handle is a square around the bottom right corner. Its size is divided by scale, so it stays
// equally easy to hit at every zoom.
bool PDFAnnotationEditor::onHandle(const QPointF &at, double scale) const
{
    if (!m_selected || m_selected->kind != PDFAnnotation::Kind::textBox || !(scale > 0))
        return false;
    const QPointF corner = shownBounds().bottomRight();
    const double half = (handleSize / 2 + pressTolerance) / scale;
    return QRectF(corner - QPointF(half, half), QSizeF(2 * half, 2 * half)).contains(at);
}

bool PDFAnnotationEditor::onSelection(const QPointF &at, double scale) const
{
    if (!m_selected || !(scale > 0))
        return false;
    const double tolerance = pressTolerance / scale;
    // The handle is tested separately because it reaches beyond the box's corner.
    return onHandle(at, scale) || shownBounds().adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(at);
}

void PDFAnnotationEditor::beginDrag(const QPointF &at, bool resizing)
{
    if (!m_selected || m_selected->kind != PDFAnnotation::Kind::textBox)
        return;
    // Keeps the press point and the bounds at that moment. dragTo works from these each time, so
    // clamping at a page edge doesn't add up over many moves.
    m_drag = Drag { at, m_selected->bounds, resizing, false };
}

void PDFAnnotationEditor::dragTo(const QPointF &at)
{
    if (!m_drag || !m_selected)
        return;
    const QPointF d = at - m_drag->start;
    // A press without movement records nothing. Once a step exists, a return to the start must
    // still pass, or the box would stay at its last position.
    if (d.isNull() && !m_drag->recorded)
        return;
    const QRectF area = pageRect(m_selected->page);
    if (area.isEmpty())
        return;
    const QRectF b = m_drag->box;
    QRectF moved;
    if (m_drag->resizing) {
        // The minimum first, then the page edge.
        // A turned box's minimum turns with its text.
        const bool across = m_selected->turn % 180 != 0;
        // For a quarter-turned box the line height runs across the page, so the two minimums trade
        // places. At font size 12 the one for the line height is 1.45 * 12 + 4 = 21.4.
        const double minWidth = across ? 1.45 * m_fontSize + 4 : minimumBoxWidth;
        const double minHeight = across ? minimumBoxWidth : 1.45 * m_fontSize + 4;
        const double width = std::min(std::max(minWidth, b.width() + d.x()), area.right() - b.left());
        const double height = std::min(std::max(minHeight, b.height() + d.y()), area.bottom() - b.top());
        moved = QRectF(b.topLeft(), QSizeF(width, height));
    } else {
        // The left limit is applied last, so a box wider than the page sits at its left edge; the
        // top works the same way.
        const double x = std::max(area.left(), std::min(area.right() - b.width(), b.left() + d.x()));
        const double y = std::max(area.top(), std::min(area.bottom() - b.height(), b.top() + d.y()));
        moved = QRectF(QPointF(x, y), b.size());
    }
    if (moved == m_selected->bounds)
        return;
    // Recorded once per drag, at the first real change, so the whole drag is undone in one step.
    if (!m_drag->recorded) {
        recordTextChange(m_selected);
        m_drag->recorded = true;
    }
    // Must follow recordTextChange, which reads the old bounds and may also write the fitted ones
    // into the box.
    m_selected->bounds = moved;
    Q_EMIT changed();
}

void PDFAnnotationEditor::endDrag()
{
    m_drag.reset();
}

// Sets the size for new boxes and, if a text box is selected, changes that one as an undo step.
// The negated test also turns away a NaN.
void PDFAnnotationEditor::setFontSize(double size)
{
    if (size == m_fontSize || !(size > 0))
        return;
    m_fontSize = size;
    if (m_selected && m_selected->kind == PDFAnnotation::Kind::textBox) {
        recordTextChange(m_selected);
        m_selected->fontSize = size;
        // Makes room for at least one line of the new size, 33 high at size 20. A smaller size
        // leaves the box as high as it was.
        fitBoxToText(size * 1.45 + 4);
    }
    Q_EMIT changed();
}

void PDFAnnotationEditor::setInk(const QColor &color)
{
    if (color == m_ink || !color.isValid())
        return;
    m_ink = color;
    if (m_selected && m_selected->kind == PDFAnnotation::Kind::textBox) {
        recordTextChange(m_selected);
        m_selected->ink = color;
    }
    Q_EMIT changed();
}

void PDFAnnotationEditor::toggleWhiteFill()
{
    m_whiteFill = !m_whiteFill;
    if (m_selected && m_selected->kind == PDFAnnotation::Kind::textBox) {
        recordTextChange(m_selected);
        // The fill switched on is the remembered m_fillColor, which can be another color than
        // white if select took it from a box.
        m_selected->fill = m_whiteFill ? m_fillColor : QColor(Qt::transparent);
    }
    Q_EMIT changed();
}

void PDFAnnotationEditor::setCanHighlight(bool value)
{
    if (value == m_canHighlight)
        return;
    m_canHighlight = value;
    // Selecting text ends the running edit.
    if (value)
        endEditing();
    Q_EMIT changed();
}

// Makes one highlight for each usable rectangle but a single undo step for all of them. Without a
// color the current one is used; empty rectangles and unknown pages are skipped, and if nothing is
// left no step is recorded.
void PDFAnnotationEditor::addHighlights(std::optional<PDFHighlightColor> color, const QList<std::pair<int, QRectF>> &lines)
{
    if (color && *color != m_highlightColor) {
        m_highlightColor = *color;
        Q_EMIT changed();
    }
    const QColor value = pdfHighlightColorValue(m_highlightColor);
    QList<PDFAnnotationRef> made;
    for (const auto &[page, rect] : lines) {
        if (rect.isEmpty() || pageRect(page).isEmpty())
            continue;
        auto highlight = std::make_shared<PDFAnnotation>();
        highlight->kind = PDFAnnotation::Kind::highlight;
        highlight->page = page;
        highlight->bounds = rect;
        highlight->lines = { rect };
        highlight->color = value;
        made.append(highlight);
    }
    if (made.isEmpty())
        return;
    for (const PDFAnnotationRef &highlight : std::as_const(made))
        m_annotations.add(highlight);
    record(
        [this, made] {
            for (const PDFAnnotationRef &highlight : made)
                m_annotations.remove(highlight);
        },
        [this, made] {
            for (const PDFAnnotationRef &highlight : made)
                m_annotations.add(highlight);
        });
    Q_EMIT changed();
}

void PDFAnnotationEditor::applyHighlightColor(const PDFAnnotationRef &highlight, const QColor &color)
{
    highlight->color = color;
    m_highlightColor = nearestPDFHighlightColor(color);
    Q_EMIT changed();
}

// Sets the current color, then either highlights the given lines, when highlighting is possible,
// or recolors the selected highlight.
void PDFAnnotationEditor::setHighlightColor(PDFHighlightColor color, const QList<std::pair<int, QRectF>> &lines)
{
    if (color != m_highlightColor) {
        m_highlightColor = color;
        Q_EMIT changed();
    }
    if (m_canHighlight) {
        addHighlights(color, lines);
        return;
    }
    if (!m_selected || m_selected->kind != PDFAnnotation::Kind::highlight)
        return;
    // The exact old color is kept, not its nearest palette color, so undo restores a highlight
    // whose color is outside the palette.
    const QColor old = m_selected->color;
    const QColor value = pdfHighlightColorValue(color);
    if (old == value)
        return;
    // The closures need their own reference, since m_selected may be empty or point elsewhere by
    // the time they run.
    const PDFAnnotationRef highlight = m_selected;
    applyHighlightColor(highlight, value);
    record([this, highlight, old] { applyHighlightColor(highlight, old); },
           [this, highlight, value] { applyHighlightColor(highlight, value); });
}

void PDFAnnotationEditor::deleteSelected()
{
    // A copy of the reference, because endEditing clears m_selected before the annotation is
    // removed or marked.
    const PDFAnnotationRef annotation = m_selected;
    if (!annotation)
        return;
    // Deleting a pending edit's box keeps the edit, without the box.
    if (m_pending && annotation == m_pendingBox) {
        // Moved out first, so the endEditing below doesn't cancel an edit that has just been
        // committed. If commit refuses, the box is deleted like any other.
        const std::unique_ptr<PDFPendingEdit> pending = std::move(m_pending);
        m_pendingBox.reset();
        if (pending->commit(true)) {
            endEditing();
            m_annotations.remove(annotation);
            Q_EMIT changeRecorded();
            Q_EMIT changed();
            return;
        }
    }
    endEditing();
    if (annotation->origin) {
        // The file's own stays in the set, marked, for the save to take off its page.
        annotation->deleted = true;
        record(
            [this, annotation] {
                // Cleared before selecting, because select ignores deleted annotations.
                annotation->deleted = false;
                select(annotation);
            },
            [annotation] { annotation->deleted = true; });
        Q_EMIT changed();
        return;
    }
    m_annotations.remove(annotation);
    // An annotation without an origin leaves the set entirely; the closures' references keep it
    // alive for undo.
    record(
        [this, annotation] {
            m_annotations.add(annotation);
            select(annotation);
        },
        [this, annotation] { m_annotations.remove(annotation); });
    Q_EMIT changed();
}

void PDFAnnotationEditor::turnPage(int page, int quarterTurns)
{
    if (page < 0 || page >= m_pages.size())
        return;
    // A drag and a fitted box hold coordinates of the unturned page, so they have to go before
    // anything turns.
    endEditing();
    // Brings the count into 0 to 3, since % keeps the sign: -1 gives (-1 + 4) % 4 = 3, one turn
    // back as three forward.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    for (int i = 0; i < turns; ++i) {
        // A clockwise quarter turn takes (x, y) of a page h high to (h - y, x).
        const double height = m_pages[page].height();
        // On a page 800 high, a rectangle at (10, 20) that is 100 wide and 30 high goes to (750,
        // 10) and is 30 wide and 100 high.
        const auto turned = [height](const QRectF &r) { return QRectF(height - r.bottom(), r.left(), r.height(), r.width()); };
        const auto turn = [&turned](PDFAnnotation &annotation) {
            annotation.bounds = turned(annotation.bounds);
            for (QRectF &line : annotation.lines)
                line = turned(line);
            if (annotation.kind == PDFAnnotation::Kind::textBox)
                annotation.turn = (annotation.turn + 90) % 360;
        };
        for (const PDFAnnotationRef &annotation : m_annotations.onPage(page)) {
            turn(*annotation);
            // What the file holds turns along, so an untouched one stays as read.
            if (annotation->origin)
                turn(annotation->origin->asRead);
        }
        // Done after the page's annotations have turned and before the next round, which needs the
        // new height: a page of 600 by 800 is 800 by 600 for the second turn.
        m_pages[page].transpose();
    }
    if (turns)
        Q_EMIT changed();
}

// Gives the box's whole text, whatever part of it is selected for typing; for a highlight or no
// selection it is empty.
QString PDFAnnotationEditor::selectedText() const
{
    return m_selected && m_selected->kind == PDFAnnotation::Kind::textBox ? m_selected->text : QString();
}

} // namespace tolvane
