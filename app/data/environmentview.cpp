/*
 * Parses a snapshot of the text on the worker pool and brings the result back to the GUI thread
 * through a future watcher. apply then replaces the rows widget, and update refreshes and filters
 * it whenever the query or the reveal state changes. The generation number lets only the latest
 * load through, while the stop source merely asks older ones to end early.
 */
#include "app/data/environmentview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "platform/workerpool.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/textviews/previewsearch.h"

#include <QFutureWatcher>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace tolvane {

EnvironmentView::EnvironmentView(DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_session(&session), m_text(session.text().get()), m_layout(new QVBoxLayout(this))
{
    setLayoutDirection(Qt::LeftToRight);
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (PreviewSearch *search = session.search().get())
        connect(search, &PreviewSearch::queryChanged, this, &EnvironmentView::update);
    if (m_text) {
        connect(m_text, &TextPreviewState::showsSecretsChanged, this, &EnvironmentView::update);
        connect(m_text, &TextPreviewState::revealedRowsChanged, this, &EnvironmentView::update);
    }
}

EnvironmentView::~EnvironmentView()
{
    // The watcher is a child of this view and goes with it, so no result arrives afterwards; the
    // request spares the worker the rest of the parse.
    if (m_loading)
        m_loading->request_stop();
}

void EnvironmentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a minimised window being restored,
    // and do not parse again.
    if (!event->spontaneous())
        load();
}

void EnvironmentView::load()
{
    if (!m_session || !m_text)
        return;
    if (m_loading)
        m_loading->request_stop();
    std::stop_source stop;
    // Copies of a stop source share one state, so a request through m_loading reaches the token
    // given to the worker.
    m_loading = stop;
    const std::uint64_t generation = ++m_generation;
    const QString snapshot = m_text->source();
    const bool assignmentsOnly = m_session->isReadOnlyInline();
    auto *watcher = new QFutureWatcher<QList<EnvironmentEntry>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, snapshot] {
        watcher->deleteLater();
        apply(generation, snapshot, watcher->result());
    });
    // The task captures values and not this, so it may outlive the view.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [snapshot, assignmentsOnly, token = stop.get_token()] {
        QList<EnvironmentEntry> entries = EnvironmentEntry::parse(snapshot, assignmentsOnly, token);
        entries.removeIf([](const EnvironmentEntry &entry) { return entry.label.isEmpty(); });
        return entries;
    }));
}

void EnvironmentView::apply(std::uint64_t generation, const QString &snapshot, QList<EnvironmentEntry> entries)
{
    // A stopped load still finishes. If load 1 ends after load 2 began, it finds the generation at
    // 2 and leaves m_loading to the newer one.
    if (generation != m_generation)
        return;
    m_loading.reset();
    // Only while this view still shows the state and the text it parsed.
    if (!m_session || !m_text || m_session->text().get() != m_text || m_text->source() != snapshot)
        return;
    m_entries = std::move(entries);
    std::optional<EnvironmentRows::Disclosure> disclosure;
    if (!m_session->isReadOnlyInline()) {
        QPointer<TextPreviewState> text = m_text;
        disclosure = EnvironmentRows::Disclosure {
            [text](qint64 id) { return text && environmentValueVisible(text->showsSecrets(), text->revealedRows().contains(int(id))); },
            [text](qint64 id) {
                if (text)
                    text->setRevealedRows(environmentFlippedRows(text->revealedRows(), id));
            },
        };
    }
    QPointer<DocumentSession> session = m_session;
    auto *rows = new EnvironmentRows(m_entries, disclosure, [session](const QString &text, bool concealed) {
        if (session)
            session->copyToPasteboard(text, concealed);
    });
    if (m_rows) {
        m_layout->replaceWidget(m_rows, rows);
        delete m_rows;
    } else {
        m_layout->addWidget(rows);
    }
    m_rows = rows;
    // New rows need their count reported even if it equals the last one.
    m_reportedCount = -1;
    update();
    Q_EMIT loaded();
}

// Hides QWidget::update, which is not virtual: inside this class the name means refreshing and
// filtering the rows, not a repaint request.
void EnvironmentView::update()
{
    if (!m_rows || !m_session || !m_text)
        return;
    m_rows->refresh();
    const QString query = m_session->search() ? m_session->search()->query() : QString();
    const bool showsSecrets = m_text->showsSecrets();
    const int count = m_rows->filter([&](const EnvironmentEntry &entry) { return environmentRowMatches(entry, query, showsSecrets); });
    if (count != m_reportedCount) {
        m_reportedCount = count;
        if (m_session->search())
            m_session->search()->setMatchCount(count);
    }
}

} // namespace tolvane
