#pragma once

#include "app/office/officechrome.h"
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
    // Copy, rich copy and PDF export, through the session's request loop.
    void answerRequest(const PreviewRequest &request, officechrome::RequestResponder::Finish finish);

    QPointer<DocumentSession> m_session;
    RichDocumentPreviewState m_state;
    QStackedLayout *m_stack;
    // Holds the PreviewFailure of the last failed read.
    QWidget *m_failure;
    QString m_failureMessage;
    QWidget *m_page;
    DocumentTextView *m_text;
};

} // namespace tolvane
