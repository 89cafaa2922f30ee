#pragma once

#include <QWidget>

namespace tolvane {

class DocumentSession;
class LogTable;

// The log viewer of a session: the log table over the text state's source,
// level and follow flag and the find query; the find count is the number of
// rows shown, and copies go to the pasteboard.
class LogPreviewView : public QWidget
{
    Q_OBJECT

public:
    explicit LogPreviewView(DocumentSession &session, QWidget *parent = nullptr);

    LogTable &table() { return *m_table; }

private:
    void refresh();

    DocumentSession &m_session;
    LogTable *m_table;
};

} // namespace tolvane
