#include "app/office/richtextfind.h"

#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "shared-views/textviews/previewsearch.h"

#include <QTextDocument>
#include <QTextEdit>

namespace tolvane {

namespace {

const QColor currentMatch(255, 149, 0, int(0.7 * 255));
const QColor otherMatch(255, 204, 0, int(0.36 * 255));

} // namespace

RichTextFind::RichTextFind(DocumentSession &session, QTextEdit &view, QObject *parent)
    : QObject(parent), m_session(&session), m_view(view), m_matches(std::make_shared<const std::vector<qsizetype>>())
{
    m_changed.setSingleShot(true);
    m_changed.setInterval(0);
    connect(&m_changed, &QTimer::timeout, this, &RichTextFind::search);
    connect(&session, &DocumentSession::searchChanged, this, &RichTextFind::watchSearch);
    watchSearch();
    documentReplaced();
}

std::vector<qsizetype> RichTextFind::findMatches(const QString &text, const QString &query, std::stop_token stop)
{
    std::vector<qsizetype> found;
    if (query.isEmpty())
        return found;
    for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0; at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive)) {
        if ((found.size() & 0x3ff) == 0)
            throwIfCancelled(stop);
        found.push_back(at);
    }
    return found;
}

void RichTextFind::watchSearch()
{
    for (const QMetaObject::Connection &connection : m_searchConnections)
        disconnect(connection);
    m_searchConnections.clear();
    if (!m_session)
        return;
    PreviewSearch *found = m_session->search().get();
    m_searchConnections.append(connect(found, &PreviewSearch::queryChanged, this, &RichTextFind::search));
    m_searchConnections.append(connect(found, &PreviewSearch::isPresentedChanged, this, &RichTextFind::search));
    m_searchConnections.append(connect(found, &PreviewSearch::indexChanged, this, &RichTextFind::showCurrent));
    search();
}

void RichTextFind::documentReplaced()
{
    disconnect(m_documentChanged);
    m_view.setExtraSelections({});
    m_document = m_view.document();
    if (m_document)
        m_documentChanged = connect(m_document, &QTextDocument::contentsChanged, this, [this] {
            m_textDirty = true;
            m_changed.start();
        });
    m_textDirty = true;
    m_text = QString();
    m_query = QString();
    m_task.cancel();
    m_matches = std::make_shared<const std::vector<qsizetype>>();
    m_length = 0;
    search();
}

void RichTextFind::search()
{
    if (!m_session || !m_document)
        return;
    PreviewSearch &search = *m_session->search();
    const QString query = search.isPresented() ? search.query() : QString();
    if (m_textDirty) {
        m_textDirty = false;
        QString text = m_document->toPlainText();
        if (text == m_text && query == m_query)
            return;
        m_text = std::move(text);
    } else if (query == m_query) {
        return;
    }
    m_query = query;
    const QString text = m_text;
    if (query.isEmpty()) {
        m_task.cancel();
        m_matches = std::make_shared<const std::vector<qsizetype>>();
        m_length = 0;
        if (search.count() != 0)
            search.setMatchCount(0);
        showMatches();
        return;
    }
    m_task.start([text, query](std::stop_token stop) { return findMatches(text, query, stop); },
        [this, length = query.size()](TaskOutcome<std::vector<qsizetype>> outcome) {
            if (!outcome.value || !m_session)
                return;
            PreviewSearch &search = *m_session->search();
            // The same matches after an edit elsewhere keep the current one.
            const bool same = *outcome.value == *m_matches && length == m_length && search.count() == int(outcome.value->size());
            m_matches = std::make_shared<const std::vector<qsizetype>>(std::move(*outcome.value));
            m_length = length;
            if (!same)
                search.setMatchCount(int(m_matches->size()));
            showMatches();
            showCurrent();
        });
}

void RichTextFind::showMatches()
{
    QList<QTextEdit::ExtraSelection> selections;
    const int current = m_session ? m_session->search()->index() : 0;
    const std::size_t shown = std::min<std::size_t>(m_matches->size(), highlightLimit);
    selections.reserve(qsizetype(shown));
    for (std::size_t i = 0; i < shown; ++i) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_document);
        selection.cursor.setPosition(int((*m_matches)[i]));
        selection.cursor.setPosition(int((*m_matches)[i] + m_length), QTextCursor::KeepAnchor);
        selection.format.setBackground(int(i) == current ? currentMatch : otherMatch);
        selections.append(selection);
    }
    m_view.setExtraSelections(selections);
}

void RichTextFind::showCurrent()
{
    if (!m_session || m_matches->empty() || !m_document)
        return;
    const int index = m_session->search()->index();
    if (index < 0 || std::size_t(index) >= m_matches->size())
        return;
    QList<QTextEdit::ExtraSelection> selections = m_view.extraSelections();
    for (qsizetype i = 0; i < selections.size(); ++i) {
        const bool isCurrent = i == index;
        if ((selections[i].format.background().color() == currentMatch) != isCurrent) {
            selections[i].format.setBackground(isCurrent ? currentMatch : otherMatch);
        }
    }
    m_view.setExtraSelections(selections);
    QTextCursor cursor(m_document);
    cursor.setPosition(int((*m_matches)[std::size_t(index)]));
    cursor.setPosition(int((*m_matches)[std::size_t(index)] + m_length), QTextCursor::KeepAnchor);
    m_view.setTextCursor(cursor);
    m_view.ensureCursorVisible();
}

} // namespace tolvane
