#pragma once

#include "app/office/richdocumentpreviewstate.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace tolvane {

class DocumentSession;
class DocumentTextView;

// The viewer of rich-text documents: a progress indicator while the first
// read runs, the failure, or the page with the text. It reloads on the
// session's outside-reload token and answers its preview requests.
class RichDocumentPreviewView : public QWidget
{
    Q_OBJECT

public:
    RichDocumentPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~RichDocumentPreviewView() override;

    RichDocumentPreviewState &state() { return m_state; }
    DocumentTextView &textView() const { return *m_text; }

private:
    void refresh();
    void answerRequest();

    QPointer<DocumentSession> m_session;
    RichDocumentPreviewState m_state;
    QStackedLayout *m_stack;
    QLabel *m_failure;
    QWidget *m_page;
    DocumentTextView *m_text;
};

} // namespace tolvane
