#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStackedLayout;

namespace tolvane {

class DocumentSession;

// The content of a preview window until the preview root takes over: a
// welcome line without a file; otherwise the file's name, its size and, for
// text, the text (read by the session off the GUI thread), editable only
// while the session edits.
class PreviewContentStandIn : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewContentStandIn(DocumentSession &session, QWidget *parent = nullptr);

    QPlainTextEdit *textView() const { return m_text; }

private:
    void update();
    void watchText();
    void showText();
    void textEdited();

    DocumentSession &m_session;
    QLabel *m_welcome = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_error = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QStackedLayout *m_pages = nullptr;
    QMetaObject::Connection m_textConnection;
    bool m_applyingText = false;
};

} // namespace tolvane
