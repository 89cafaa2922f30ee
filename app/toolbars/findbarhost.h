#pragma once

#include "app/analytics/analyticsvalues.h"
#include "app/toolbars/previewsearchbar.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace tolvane {

class DocumentSession;

// Fills a slot with the find bar and a divider while the session's search is
// presented, and empties it when the search closes or is replaced. The bar
// filters while the text document shows its formatted view, and its settled
// search is logged as the "search" feature of the document.
class FindBarHost : public QObject
{
    Q_OBJECT

public:
    // slot must have a vertical box layout; the host lives as long as slot.
    FindBarHost(DocumentSession &session, QWidget *slot, int settleMs = 400);

    PreviewSearchBar *bar() const { return m_bar; }
    // Whether a bar for the session's document would filter.
    static bool filters(const DocumentSession &session);
    // The analytics step of a settled search.
    static void logSettledSearch(DocumentSession &session, AnalyticsSearchOutcome outcome);

private:
    void watchSearch();
    void watchText();
    void update();
    void updateFiltering();

    DocumentSession &m_session;
    QWidget *m_slot;
    int m_settleMs;
    QPointer<PreviewSearchBar> m_bar;
    QPointer<QWidget> m_divider;
    QMetaObject::Connection m_presented;
    QList<QMetaObject::Connection> m_textConnections;
};

} // namespace tolvane
