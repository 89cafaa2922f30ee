/*
 * Keeps a code view in step with a source text: it installs content, records edits so that the
 * source can be rebuilt, and colours, searches and numbers the text. Content goes through a line
 * ending map into the document, and the view's change signal updates the edit span, the breaks and
 * the highlight parts together. Highlighting, finding and line starts each have a generation
 * counter and a stop source, and a result is used only if its generation is still current. A long
 * text first shows its head while a timer appends the rest, so the map, the edit span and the
 * loaded position must change together.
 */
#include "shared-views/textviews/sourcetextview.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/textviews/futurereply.h"
#include "shared-views/textviews/previewsearch.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>

namespace tolvane {

// The initialisers depend on the order in which the members are declared: m_view tests onEdit
// before it is moved into m_onEdit, and m_pieces tests m_onEdit after that move.
SourceTextView::SourceTextView(const QString &language, PreviewSearch *search, EditCallback onEdit, TextCallback onError, QWidget *parent)
    : QWidget(parent)
    , m_view(new CodeView(bool(onEdit), language, this))
    , m_language(language)
    , m_search(search)
    , m_onEdit(std::move(onEdit))
    , m_onError(std::move(onError))
    , m_map(std::make_shared<const LineEndingMap>())
    , m_pieces(0, m_onEdit ? editablePieceLength : HighlightPieces::defaultPieceLength)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->focusOnAttach = m_view->isEditable() && (!search || !search->isPresented());
    m_editDelay.setSingleShot(true);
    m_editDelay.setInterval(0);
    m_findDelay.setSingleShot(true);
    m_findDelay.setInterval(editDelayMs);
    connect(&m_findDelay, &QTimer::timeout, this, [this] { runFind(m_query); });
    m_loadTimer.setInterval(0);
    connect(&m_loadTimer, &QTimer::timeout, this, &SourceTextView::loadMore);
    connect(m_view, &CodeView::changed, this, &SourceTextView::viewChanged);
    connect(m_view, &CodeView::scrolled, this, &SourceTextView::scheduleHighlight);
    // Token colours are chosen from the palette at paint time, so a new appearance needs a new
    // pass. The restart has to come first: it clears m_painted, which would otherwise make
    // scheduleHighlight return at once for a short text.
    connect(m_view, &CodeView::appearanceChanged, this, [this] {
        restartHighlight();
        scheduleHighlight();
    });
    if (search) {
        connect(search, &PreviewSearch::queryChanged, this, [this] { applySearch(false); });
        connect(search, &PreviewSearch::indexChanged, this, [this] { applySearch(false); });
    }
}

SourceTextView::~SourceTextView()
{
    // Providers handed out earlier may outlive the view, so the text is stored before their
    // pointer to it is cleared. The child view still exists here, because QWidget deletes its
    // children after this body has run.
    if (m_keeper) {
        m_keeper->kept = currentSource();
        m_keeper->view = nullptr;
    }
    // The line numbers hold a pointer to m_breaks. That member is destroyed before the child view
    // is, so the pointer has to go first.
    m_view->lineNumbers().setBreaks(nullptr);
    m_highlightStop.request_stop();
    m_findStop.request_stop();
    m_lineStop.request_stop();
}

void SourceTextView::setContent(const QString &source, const std::optional<FileJump> &jump)
{
    // The test for shared data comes first because it spares comparing two long strings unit by
    // unit.
    const bool sourceChanged = !m_lastSource || !(m_lastSource->isSharedWith(source) || *m_lastSource == source);
    // A jump given with the first content is where the view starts, not a request.
    const bool jumpChanged = m_lastSource.has_value() && m_jump != jump;
    m_jump = jump;
    // Only unedited content takes the route with the map built on the worker pool. After an edit
    // the whole map is built here, since the source has to be compared with the edited text first.
    if (sourceChanged && !m_view->hasMarkedText() && source.size() > progressiveLimit && !m_span.edited()) {
        cancelHighlight();
        installLong(source);
        restartHighlight();
        m_lastSource = source;
        startLineStarts();
        scheduleHighlight();
    } else if (sourceChanged) {
        auto map = std::make_shared<const LineEndingMap>(source, pieceLength);
        // While text is marked nothing is installed and m_lastSource stays as it was, so the same
        // source still counts as changed on the next call.
        if (!m_view->hasMarkedText()) {
            // The same text given back (after a save) keeps the document, its caret and its history.
            const bool same = m_lastSource && (m_span.edited() ? currentSource() == source : m_map->documentText() == map->documentText());
            if (!same) {
                cancelHighlight();
                install(map->documentText());
                restartHighlight();
            }
            // characterCount() includes the document's closing separator, hence the minus one. The
            // count is taken from the view and not from m_loadedUpTo because typing may have
            // changed the head: 131072 units loaded plus 10 typed make 131082 units of the new map
            // already shown.
            const qsizetype loaded = m_view->document()->characterCount() - 1;
            adopt(std::move(map));
            if (same && isLoading()) {
                // The same text while it comes in: the view holds the new map's head.
                ++m_mapGeneration;
                m_loadedUpTo = loaded;
                m_restFrom = -1;
                m_loadTimer.start();
            }
            m_lastSource = source;
        }
        startLineStarts();
        scheduleHighlight();
    }
    applySearch(sourceChanged);
    // The jump's offset counts source units, so it is clamped to the source before it is mapped to
    // the document.
    if (jumpChanged && jump && m_lastSource)
        m_view->scrollToOffset(m_map->toDocument(std::clamp<qsizetype>(jump->offset, 0, m_lastSource->size())));
}

// Shows a document text whose whole map the caller already has, and leaves the tracking of edits
// to the adopt() that must follow.
void SourceTextView::install(const QString &documentText)
{
    stopLoading();
    if (documentText.size() <= progressiveLimit)
        return m_view->replaceText(documentText);
    // The first part ends at a line break near its end, when there is one.
    qsizetype cut = documentText.lastIndexOf(u'\n', headLength);
    // A break in the second half of the head ends it, the break included: one at 131000 gives a
    // cut of 131001. With the last one at 50000, below 65536, the cut stays at 131072, so that a
    // very long line does not leave the head nearly empty.
    cut = cut > headLength / 2 ? cut + 1 : headLength;
    if (documentText[cut - 1].isHighSurrogate())
        ++cut;
    m_view->replaceText(documentText.left(cut));
    m_loadedUpTo = cut;
    // The timer fires only once control is back in the event loop, by which time the caller has
    // adopted the map that loadMore reads.
    m_loadTimer.start();
}

// Shows the head using a map of the head alone, while the worker pool builds the map of the whole
// source. Until that arrives m_map describes only the head and the load timer stays stopped. The
// source must not be empty, which the caller ensures by its length test.
void SourceTextView::installLong(const QString &source)
{
    stopLoading();
    // The head's document is a prefix of the whole one's: pieces and
    // breaks depend only on what comes before them.
    // A CRLF stays whole, so that the head's breaks are the whole one's.
    qsizetype cut = std::min(source.size(), headLength);
    if (source[cut - 1].isHighSurrogate() || (source[cut - 1] == u'\r' && cut < source.size() && source[cut] == u'\n'))
        ++cut;
    auto head = std::make_shared<const LineEndingMap>(source.left(cut), pieceLength);
    m_view->replaceText(head->documentText());
    m_loadedUpTo = head->documentText().size();
    // This is a source offset, while m_loadedUpTo is a document offset. In a head of 131072 source
    // units with 1000 CRLF breaks and no cut lines, m_restFrom is 131072 and m_loadedUpTo is
    // 130072.
    m_restFrom = cut;
    adopt(std::move(head));
    const std::uint64_t generation = ++m_mapGeneration;
    whenFinished(this, QtConcurrent::run(platform::workerPool(), [source] { return std::make_shared<const LineEndingMap>(source, pieceLength); }),
        [this, generation](const QFuture<std::shared_ptr<const LineEndingMap>> &future) {
            // stopLoading raises the generation too, so a map for content that has since been
            // replaced ends here.
            if (generation != m_mapGeneration || !isLoading())
                return;
            adoptWhole(future.result());
            m_loadTimer.start();
            // A find started earlier had only the head's map or the head's document to work with,
            // so it is run again over the whole.
            if (!m_query.isEmpty())
                runFind(m_query);
        });
}

// Without edits this is a plain adopt(). With edits m_breaks and m_span must survive, so both are
// only lengthened by what the whole map has beyond the head's.
void SourceTextView::adoptWhole(std::shared_ptr<const LineEndingMap> map)
{
    m_restFrom = -1;
    if (!m_span.edited())
        return adopt(std::move(map));
    // The head's document and breaks are a prefix of the whole one's: the
    // edits stay, and the breaks after the head follow them.
    const std::vector<LineEndingMap::Break> &all = map->breaks();
    // The count comes from the head's map, not from m_breaks, which edits may have changed. With
    // 3000 breaks in the head, 2 more typed and 90000 in the whole map, the last 87000 are
    // appended to 3002, giving 90002. For the same reason m_map is replaced only after the span is
    // extended.
    const std::size_t headBreaks = std::min(m_map->breaks().size(), all.size());
    m_breaks.insert(m_breaks.end(), all.begin() + qsizetype(headBreaks), all.end());
    m_span.extend(map->documentText().size() - m_map->documentText().size());
    m_map = std::move(map);
    // Set again because cut lines may occur only after the head.
    m_view->lineNumbers().setBreaks(m_map->hasSoftBreaks() ? &m_breaks : nullptr);
}

// Appends the next slice of the document. The loop tests its condition at the end, so each slice
// adds at least one part and loading advances however slow an append is.
void SourceTextView::loadMore()
{
    // Parts go in until the slice's time is spent; events come between slices.
    QElapsedTimer slice;
    slice.start();
    const QString &document = m_map->documentText();
    do {
        // An end that falls between the two halves of a surrogate pair moves on by one unit, so
        // that no part holds half a character.
        qsizetype end = std::min(m_loadedUpTo + loadChunk, document.size());
        if (end < document.size() && document[end - 1].isHighSurrogate())
            ++end;
        m_view->appendText(document.sliced(m_loadedUpTo, end - m_loadedUpTo));
        m_loadedUpTo = end;
    } while (m_loadedUpTo < document.size() && !slice.hasExpired(sliceBudgetMs));
    if (m_loadedUpTo < document.size())
        return;
    // The appended parts emptied the undo history: what was typed meanwhile becomes its one step.
    const TextRange current = m_span.current();
    const TextRange given = m_span.given();
    if (m_editedWhileLoading && m_span.edited() && current.length <= undoableLoadEdit && given.length <= undoableLoadEdit)
        m_view->recordAsOneStep(current, document.sliced(given.location, given.length));
    stopLoading();
    // The parts run over the whole text, from its start.
    m_pieces.reset(m_view->document()->characterCount() - 1);
    scheduleHighlight();
    Q_EMIT loadFinished();
}

// Ends loading without appending what is left. Raising the generation also discards a whole map
// still on its way.
void SourceTextView::stopLoading()
{
    if (!isLoading())
        return;
    ++m_mapGeneration;
    m_loadTimer.stop();
    m_loadedUpTo = -1;
    m_restFrom = -1;
    m_editedWhileLoading = false;
}

// While the whole map is being built this is 0, because m_map then ends with the head. The
// remaining source is then known only through m_restFrom.
qsizetype SourceTextView::pendingLength() const
{
    return isLoading() ? m_map->documentText().size() - m_loadedUpTo : 0;
}

// Makes a map the new unedited state. The map itself is shared and constant, so the breaks are
// copied to m_breaks, where edits can change them, and the saved breaks of the last removal are
// dropped because they belong to the old text.
void SourceTextView::adopt(std::shared_ptr<const LineEndingMap> map)
{
    m_map = std::move(map);
    m_breaks = m_map->breaks();
    m_span.reset(m_map->documentText().size());
    m_removedAt = -1;
    m_removed.clear();
    m_view->lineNumbers().setBreaks(m_map->hasSoftBreaks() ? &m_breaks : nullptr);
}

QString SourceTextView::wholeDocumentText() const
{
    ++m_wholeTextReads;
    QString text = m_view->toPlainText();
    if (isLoading())
        text += QStringView(m_map->documentText()).sliced(m_loadedUpTo);
    return text;
}

// Unedited text is returned as it was given. Otherwise the document is joined with its tracked
// breaks, and while only the head's map exists the untouched source from m_restFrom on is added
// behind it.
QString SourceTextView::currentSource() const
{
    if (!m_span.edited())
        return m_lastSource.value_or(QString());
    QString source = LineEndingMap::assemble(wholeDocumentText(), m_breaks, m_map->newBreak());
    if (m_restFrom >= 0 && m_lastSource)
        source += QStringView(*m_lastSource).sliced(m_restFrom);
    return source;
}

// All providers of one view share a single keeper, so the destructor has one place to leave the
// text for them.
std::function<QString()> SourceTextView::sourceProvider()
{
    if (!m_keeper)
        m_keeper = std::make_shared<Keeper>(Keeper { this, {} });
    return [keeper = m_keeper] { return keeper->view ? keeper->view->currentSource() : keeper->kept; };
}

// Goes from cheap tests to dearer ones: no edit, different length, different text in the edited
// span, and last different break styles. Only the span is read, never the whole document.
bool SourceTextView::isModified() const
{
    if (!m_span.edited())
        return false;
    if (m_span.length() != m_span.givenLength())
        return true;
    // Equal lengths: only the span between the untouched head and tail can differ.
    const TextRange span = m_span.current();
    const QStringView given = QStringView(m_map->documentText()).sliced(span.location, span.length);
    constexpr qsizetype chunk = 65536;
    qsizetype breaks = 0;
    for (qsizetype at = 0; at < span.length; at += chunk) {
        const qsizetype length = std::min(chunk, span.length - at);
        const QString current = m_view->documentText({ span.location + at, length });
        if (current != given.sliced(at, length))
            return true;
        breaks += current.count(u'\n');
    }
    // The text is equal here, but each LF may stand for another break than before, as when a CRLF
    // was deleted and typed again in another style. Without an LF in the span nothing can differ.
    if (breaks == 0)
        return false;
    // A block's number equals the number of breaks before it. A span that starts in block 4 and
    // holds 2 breaks is therefore compared at entries 4 and 5 of both lists.
    const auto first = std::size_t(m_view->document()->findBlock(int(span.location)).blockNumber());
    const std::vector<LineEndingMap::Break> &read = m_map->breaks();
    if (first + std::size_t(breaks) > read.size() || first + std::size_t(breaks) > m_breaks.size())
        return true;
    return !std::equal(m_breaks.begin() + qsizetype(first), m_breaks.begin() + qsizetype(first) + breaks, read.begin() + qsizetype(first));
}

// Scans only for a new query or a new source. A step from one match to the next just moves the
// selection. Once the search object is gone the query reads as empty, which clears the matches.
void SourceTextView::applySearch(bool sourceChanged)
{
    const QString query = m_search ? m_search->query() : QString();
    const int index = m_search ? m_search->index() : 0;
    if (query != m_query || (sourceChanged && !query.isEmpty())) {
        m_query = query;
        runFind(query);
    } else if (index != m_view->selectedMatch()) {
        m_view->selectMatch(index);
    }
}

// Brings all state that holds document offsets in line with one edit. Passes and finds under way
// are cancelled first, as their results refer to offsets from before it.
void SourceTextView::viewChanged(int position, int removed, int added, int blockDelta)
{
    cancelHighlight();
    ++m_findGeneration;
    m_findStop.request_stop();
    m_view->setMatches({});
    m_painted.reset();
    m_editedWhileLoading = m_editedWhileLoading || isLoading();
    // The part still to come is the end of the text as edited.
    const qsizetype shown = m_view->document()->characterCount() - 1;
    const qsizetype length = shown + pendingLength();
    const qsizetype at = std::clamp<qsizetype>(position, 0, shown);
    // Qt may count the document's closing separator in a change.
    const qsizetype inserted = std::clamp<qsizetype>(added, 0, shown - at);
    const qsizetype deleted = std::clamp<qsizetype>(removed - (added - inserted), 0, m_span.length() - std::min(at, m_span.length()));
    m_span.edit(at, deleted, inserted);
    m_pieces.edit(at, deleted, inserted);
    m_highlightFailed = false;
    m_afterEdit = true;
    // A change the numbers do not explain leaves the whole text in question.
    if (m_span.length() != length) {
        m_span.edit(0, m_span.length(), length);
        m_pieces.reset(shown);
    }
    // The breaks of the changed lines: kept when their number stays, the
    // ones an undo brings back as they were, new ones in the first style.
    const qsizetype addedBreaks = inserted > 0 ? m_view->documentText({ at, inserted }).count(u'\n') : 0;
    // The block delta is added minus removed breaks, so pasting 3 breaks over 1 gives a delta of
    // 2, and 3 - 2 = 1 removed.
    const qsizetype removedBreaks = std::max<qsizetype>(0, addedBreaks - blockDelta);
    const qsizetype first = std::min<qsizetype>(m_view->document()->findBlock(int(at)).blockNumber(), qsizetype(m_breaks.size()));
    // Without breaks added or removed the edit lies within one line, which carryColours needs.
    if (addedBreaks == 0 && blockDelta == 0)
        carryColours(at, deleted, inserted);
    if (addedBreaks != removedBreaks) {
        const auto from = m_breaks.begin() + first;
        const auto to = from + std::min<qsizetype>(removedBreaks, qsizetype(m_breaks.size()) - first);
        std::vector<LineEndingMap::Break> taken(from, to);
        m_breaks.erase(from, to);
        // Deleting 2 breaks at entry 4 saves them with that position. An edit that adds 2 breaks
        // at entry 4 again gets those two back, and any other one gets new breaks.
        if (addedBreaks > 0 && first == m_removedAt && qsizetype(m_removed.size()) == addedBreaks) {
            m_breaks.insert(m_breaks.begin() + first, m_removed.begin(), m_removed.end());
            m_removedAt = -1;
            m_removed.clear();
        } else {
            m_breaks.insert(m_breaks.begin() + first, std::size_t(addedBreaks), m_map->newBreak());
        }
        if (!taken.empty()) {
            m_removedAt = first;
            m_removed = std::move(taken);
        }
    }
    // Comes after the span and the breaks are updated, because isModified reads both.
    if (m_onEdit)
        m_onEdit(isModified());
    if (!m_query.isEmpty())
        m_findDelay.start();
    scheduleHighlight();
}

// Makes the running pass's result stale and clears the busy flag so that another can start at
// once. m_painted and m_pieces stay, so a caller that wants the text coloured anew must reset them
// as well.
void SourceTextView::cancelHighlight()
{
    ++m_highlightGeneration;
    m_highlightStop.request_stop();
    m_editDelay.stop();
    m_highlightBusy = false;
}

void SourceTextView::restartHighlight()
{
    cancelHighlight();
    m_painted.reset();
    m_highlightFailed = false;
    m_pieces.reset(m_view->document()->characterCount() - 1);
}

// For a short text m_painted also marks that a pass was started, so repeated calls from scrolling
// do nothing until an edit or a restart clears it.
void SourceTextView::scheduleHighlight()
{
    if (m_language.isEmpty() || m_view->hasMarkedText())
        return;
    const qsizetype length = m_view->document()->characterCount() - 1;
    if (length <= 0)
        return;
    if (length > wholeTextLimit)
        return scheduleLongHighlight(length);
    if (m_painted)
        return;
    m_painted = TextRange { 0, length };
    cancelHighlight();
    // Read after cancelHighlight, which has just raised it. An earlier value would make startPass
    // refuse its own pass.
    const std::uint64_t generation = m_highlightGeneration;
    ++m_passes;
    if (!m_view->isEditable())
        return startPass(generation, Pass::whole, { 0, length });
    // The timer is shared with the long text's wait, so the old connection must go, or one timeout
    // would run both.
    m_editDelay.disconnect(this);
    connect(&m_editDelay, &QTimer::timeout, this, [this, generation, length] { startPass(generation, Pass::whole, { 0, length }); });
    m_editDelay.start();
}

// Chooses between a window around the visible lines and the next part from the start. It is called
// again after each successful part or window, and so works through the text one pass at a time. A
// failure stops it until an edit or a restart.
void SourceTextView::scheduleLongHighlight(qsizetype length)
{
    if (m_highlightBusy || m_highlightFailed || m_editDelay.isActive())
        return;
    if (m_afterEdit && m_view->isEditable()) {
        // Typing goes on undisturbed: the pass after an edit waits a moment.
        m_afterEdit = false;
        m_editDelay.disconnect(this);
        connect(&m_editDelay, &QTimer::timeout, this, &SourceTextView::scheduleHighlight);
        m_editDelay.start();
        return;
    }
    m_afterEdit = false;
    // The visible lines first: highlighted on their own, from the top level,
    // when the parts from the start will not reach them with the next one.
    const TextRange visible = m_view->visibleRange();
    const bool shown = visible.end() <= m_pieces.doneUpTo() || (m_painted && m_painted->location <= visible.location && visible.end() <= m_painted->end());
    // No parts are requested during loading, since m_pieces gets the full length only when
    // loadMore ends. Windows are still highlighted meanwhile.
    const std::optional<HighlightPieces::Request> request = isLoading() ? std::nullopt : m_pieces.next();
    // A part ends at the last good place before its limit, mostly near it.
    const bool nextPieceShowsThem = request && visible.end() <= request->range.location + request->limit * 3 / 4;
    const std::uint64_t generation = m_highlightGeneration;
    if (!shown && !nextPieceShowsThem) {
        // Visible units 100000 to 103000 give a window from 95904, moved back to the start of its
        // line, to 107096.
        qsizetype start = std::max<qsizetype>(m_pieces.start(), visible.location - windowMargin);
        start = m_view->document()->findBlock(int(start)).position();
        qsizetype end = std::min(visible.end() + windowMargin, length);
        // Whole surrogate pairs only.
        const QString tail = m_view->documentText({ std::max<qsizetype>(0, end - 1), 2 });
        if (end < length && tail.size() == 2 && tail[0].isHighSurrogate())
            ++end;
        m_painted = TextRange { start, end - start };
        m_highlightBusy = true;
        ++m_passes;
        return startPass(generation, Pass::window, *m_painted);
    }
    if (!request)
        return;
    m_highlightBusy = true;
    ++m_passes;
    startPass(generation, Pass::piece, { request->range.location, request->range.length });
}

void SourceTextView::startPass(std::uint64_t generation, Pass pass, TextRange range)
{
    if (generation != m_highlightGeneration)
        return;
    m_highlightStop = std::stop_source();
    const QString text = range.location == 0 && range.length == m_view->document()->characterCount() - 1 ? m_view->toPlainText() : m_view->documentText(range);
    SourceHighlighter &highlighter = SourceHighlighter::shared();
    QFuture<SourceHighlighter::Piece> future;
    if (pass == Pass::piece) {
        // The part asked for in scheduleLongHighlight is still the next one, because nothing has
        // been taken in between.
        future = highlighter.piece(text, m_language, m_pieces.next()->limit, m_highlightStop.get_token());
    } else {
        // Wrapping the tokens as a piece lets one callback serve all passes. The 0 is not read, as
        // only the piece pass hands its result to m_pieces.
        future = highlighter.tokens(text, m_language, m_highlightStop.get_token()).then(QtFuture::Launch::Sync, [](std::vector<SourceHighlighter::Token> tokens) {
            return SourceHighlighter::Piece { std::move(tokens), 0 };
        });
    }
    whenFinished(this, future, [this, generation, pass, range](const QFuture<SourceHighlighter::Piece> &done) {
        if (generation != m_highlightGeneration)
            return;
        // Cleared only after the generation test, since after a cancel the flag may already belong
        // to a newer pass.
        m_highlightBusy = false;
        SourceHighlighter::Piece piece;
        try {
            piece = done.result();
        } catch (const CancellationError &) {
            return;
        } catch (const TolvaneError &error) {
            m_highlightFailed = true;
            if (m_onError)
                m_onError(error.description());
            Q_EMIT highlightFinished();
            return;
        } catch (...) {
            m_highlightFailed = true;
            if (m_onError)
                m_onError(localizedMessage(QStringLiteral("text.highlight_failed")));
            Q_EMIT highlightFinished();
            return;
        }
        if (m_view->hasMarkedText())
            return;
        // The next pass runs while this one is painted: painting leaves the text as it is.
        if (pass == Pass::piece) {
            // The result is taken before scheduling, so that the next request follows on from this
            // part. The range may come back empty, and then nothing is painted.
            const HighlightPieces::Paint part = m_pieces.take(piece);
            scheduleHighlight();
            if (part.range.length > 0)
                paint({ part.range.location, part.range.length }, part.tokens);
        } else {
            if (pass == Pass::window)
                scheduleHighlight();
            paint(range, piece.tokens);
        }
        Q_EMIT highlightFinished();
        if (pass == Pass::piece && m_pieces.isDone())
            Q_EMIT wholeTextHighlighted();
    });
}

// Sets the colours as formats on each line's layout, which leaves the text and its undo history
// alone. Tokens must be in order of position, because the search for a line's tokens only moves
// forward and stops at the first one past its end.
void SourceTextView::paint(TextRange range, const std::vector<SourceHighlighter::Token> &tokens)
{
    QTextDocument *document = m_view->document();
    const bool dark = isDarkPalette(m_view->palette());
    QHash<quint64, QColor> colours;
    std::size_t first = 0;
    for (QTextBlock block = document->findBlock(int(range.location)); block.isValid() && block.position() < range.end(); block = block.next()) {
        QTextLayout *layout = block.layout();
        const qsizetype blockStart = block.position();
        const qsizetype blockEnd = blockStart + block.length() - 1;
        // Formats of the block outside the painted range stay.
        QList<QTextLayout::FormatRange> formats;
        for (const QTextLayout::FormatRange &old : layout->formats())
            if (blockStart + old.start + old.length <= range.location || blockStart + old.start >= range.end())
                formats.append(old);
        // Only tokens that end before the line are passed over, so one that spans lines is met
        // again in each. A token at 1020 to 1070 colours 1020 to 1040 in a line whose separator is
        // at 1040, and 1041 to 1070 in the next.
        while (first < tokens.size() && range.location + tokens[first].range.location + tokens[first].range.length <= blockStart)
            ++first;
        const qsizetype kept = formats.size();
        for (std::size_t i = first; i < tokens.size(); ++i) {
            const SourceHighlighter::Token &token = tokens[i];
            const qsizetype start = range.location + token.range.location;
            if (start >= blockEnd)
                break;
            const qsizetype from = std::max(start, blockStart);
            const qsizetype to = std::min(start + token.range.length, blockEnd);
            if (to <= from)
                continue;
            // Both colours go into one key, light in the upper 32 bits and dark in the lower, so
            // each pair is converted once per call.
            const quint64 key = (quint64(token.light) << 32) | token.dark;
            auto colour = colours.find(key);
            if (colour == colours.end())
                colour = colours.insert(key, srgbColor(dark ? token.dark : token.light));
            // Neighbours of one colour share a range: the text engine shapes
            // and draws each range on its own, at a cost per range. Kept
            // ranges are left whole, so that none reaches into the painted range.
            if (formats.size() > kept && formats.constLast().start + formats.constLast().length == int(from - blockStart)
                && formats.constLast().format.foreground().color() == *colour) {
                formats.last().length += int(to - from);
                continue;
            }
            QTextLayout::FormatRange format;
            format.start = int(from - blockStart);
            format.length = int(to - from);
            format.format.setForeground(*colour);
            formats.append(format);
        }
        layout->setFormats(formats);
    }
    document->markContentsDirty(int(range.location), int(range.length));
    m_view->viewport()->update();
}

// The layout's formats still have their offsets from before the edit. For a colour over 0 to 3,
// one unit added at 1 makes it 0 to 4, added at 0 moves it to 1 to 4, and added at 3 leaves it as
// it is.
void SourceTextView::carryColours(qsizetype at, qsizetype removed, qsizetype added)
{
    const QTextBlock block = m_view->document()->findBlock(int(at));
    if (!block.isValid() || block.layout()->formats().isEmpty())
        return;
    // Offsets in the line before the edit: the removed units go, the ones
    // after them move; a colour the edit falls inside takes the added units,
    // one that ends or starts where units are added does not.
    const int from = int(at - block.position());
    const int to = from + int(removed);
    const int delta = int(added - removed);
    const auto movedStart = [&](int offset) { return offset < from ? offset : offset >= to ? offset + delta : from; };
    const auto movedEnd = [&](int offset) { return offset <= from ? offset : offset >= to ? offset + delta : from; };
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    QList<QTextLayout::FormatRange> carried;
    carried.reserve(formats.size());
    for (QTextLayout::FormatRange format : formats) {
        const int start = movedStart(format.start);
        const int end = movedEnd(format.start + format.length);
        // A colour whose text was wholly deleted has both ends moved to the place of the edit and
        // is dropped.
        if (end <= start)
            continue;
        format.start = start;
        format.length = end - start;
        carried.append(format);
    }
    block.layout()->setFormats(carried);
    m_view->document()->markContentsDirty(block.position(), block.length());
}

// Replaces any find under way or waiting. Every new search clears the old marks at once, and an
// empty query ends there with a count of 0.
void SourceTextView::runFind(const QString &query)
{
    ++m_findGeneration;
    m_findStop.request_stop();
    m_findDelay.stop();
    m_view->setMatches({});
    if (query.isEmpty()) {
        if (m_search)
            m_search->setMatchCount(0);
        Q_EMIT findFinished();
        return;
    }
    // A stop request cannot be taken back, so each find needs a new source.
    m_findStop = std::stop_source();
    const std::uint64_t generation = m_findGeneration;
    // An edited text is searched in its document form, which needs no mapping.
    const bool edited = m_span.edited();
    const QString text = edited ? wholeDocumentText() : m_lastSource.value_or(QString());
    std::shared_ptr<const LineEndingMap> map = edited ? nullptr : m_map;
    whenFinished(this,
        QtConcurrent::run(platform::workerPool(), [text, map, query, stop = m_findStop.get_token()] {
            QList<TextRange> found = SourceScan::findMatches(text, query, stop);
            if (map) {
                for (TextRange &match : found)
                    match = map->toDocument(match);
            }
            return found;
        }),
        [this, generation](const QFuture<QList<TextRange>> &future) {
            QList<TextRange> found = future.result();
            if (generation != m_findGeneration)
                return;
            const int count = int(found.size());
            m_view->setMatches(std::move(found));
            if (m_search)
                m_search->setMatchCount(count);
            m_view->selectMatch(0);
            Q_EMIT findFinished();
        });
}

// Reads m_lastSource, so setContent has to store the new source before calling this. The starts
// are those of the content given and are not computed again after an edit.
void SourceTextView::startLineStarts()
{
    ++m_lineGeneration;
    m_lineStop.request_stop();
    m_lineStop = std::stop_source();
    const std::uint64_t generation = m_lineGeneration;
    whenFinished(this,
        QtConcurrent::run(platform::workerPool(), [source = m_lastSource.value_or(QString()), stop = m_lineStop.get_token()] { return SourceScan::lineStarts(source, stop); }),
        [this, generation](const QFuture<std::vector<qsizetype>> &future) {
            std::vector<qsizetype> starts = future.result();
            if (generation != m_lineGeneration)
                return;
            m_view->lineNumbers().setStarts(std::move(starts));
            Q_EMIT lineStartsFinished();
        });
}

} // namespace tolvane
