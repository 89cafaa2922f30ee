/*
 * Connects a log table to a session's text state and search. Changes of source, level, follow flag
 * or query all lead to one refresh, which reads the four values afresh and passes them to the
 * table. Row counts and copied text flow back through callbacks that hold their targets weakly.
 */
#include "app/textviews/logpreviewview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "shared-views/textviews/logtable.h"
#include "shared-views/textviews/previewsearch.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tolvane {

LogPreviewView::LogPreviewView(DocumentSession &session, QWidget *parent) : QWidget(parent), m_session(session), m_table(new LogTable(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    QPointer<PreviewSearch> search(session.search().get());
    // Set before the first refresh below, so the count from that filtering already reaches the
    // search.
    m_table->countChanged = [search](int count) {
        if (search)
            search->setMatchCount(count);
    };
    QPointer<DocumentSession> weak(&session);
    m_table->setCopy([weak](const QString &text) {
        if (weak)
            static_cast<void>(weak->copyToPasteboard(text, false));
    });
    TextPreviewState *state = session.text().get();
    connect(state, &TextPreviewState::sourceChanged, this, &LogPreviewView::refresh);
    connect(state, &TextPreviewState::levelChanged, this, &LogPreviewView::refresh);
    connect(state, &TextPreviewState::followTailChanged, this, &LogPreviewView::refresh);
    connect(session.search().get(), &PreviewSearch::queryChanged, this, &LogPreviewView::refresh);
    refresh();
}

void LogPreviewView::refresh()
{
    // Needs the session alive with its text state and search in place. Reading source() also
    // builds the text of a source edit still pending.
    const TextPreviewState &state = *m_session.text();
    m_table->setFollowTail(state.followTail());
    m_table->setFilter(state.source(), state.level(), m_session.search()->query());
}

} // namespace tolvane
