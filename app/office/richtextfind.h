#pragma once

#include "shared-views/office/keyedtask.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <stop_token>
#include <vector>

class QTextDocument;
class QTextEdit;

namespace tolvane {

class DocumentSession;
class PreviewSearch;

// Finds the session's search text in a rich text view: every match gets a
// highlight, the current one a stronger one and the selection, scrolled
// into view; the count goes to the search, whose arrows step (and wrap).
// Matching ignores case and runs off the GUI thread; only the newest query's
// matches are shown. It follows the view's document and its edits.
class RichTextFind : public QObject
{
    Q_OBJECT

public:
    RichTextFind(DocumentSession &session, QTextEdit &view, QObject *parent = nullptr);

    // Where query starts in text, ignoring case, without overlaps. Throws
    // CancellationError when stop is requested. Any thread.
    static std::vector<qsizetype> findMatches(const QString &text, const QString &query, std::stop_token stop = {});
    // Matches past this many are counted but not highlighted.
    static constexpr int highlightLimit = 10000;

    const std::vector<qsizetype> &matches() const { return *m_matches; }
    qsizetype matchLength() const { return m_length; }

    // The view shows another document (or the same one changed).
    void documentReplaced();

private:
    void watchSearch();
    void search();
    void showMatches();
    void showCurrent();

    QPointer<DocumentSession> m_session;
    QTextEdit &m_view;
    QPointer<QTextDocument> m_document;
    QMetaObject::Connection m_documentChanged;
    QList<QMetaObject::Connection> m_searchConnections;
    QTimer m_changed;
    KeyedTask m_task;
    QString m_text;
    bool m_textDirty = true;
    QString m_query;
    std::shared_ptr<const std::vector<qsizetype>> m_matches;
    qsizetype m_length = 0;
};

} // namespace tolvane
