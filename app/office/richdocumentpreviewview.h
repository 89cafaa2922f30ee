#pragma once

#include "app/office/richdocumentpreviewstate.h"

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace tolvane {

class DocumentSession;
class DocumentTextView;
class RichTextFind;

// The viewer of rich-text documents: a progress indicator while the first
// read runs, the failure, or the page with the text. It reloads on the
// session's outside-reload token, answers its preview requests (a long PDF
// export shows its progress and can be cancelled) and finds the session's
// search text in the page.
class RichDocumentPreviewView : public QWidget
{
    Q_OBJECT

public:
    RichDocumentPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~RichDocumentPreviewView() override;

    RichDocumentPreviewState &state() { return m_state; }
    DocumentTextView &textView() const { return *m_text; }
    RichTextFind &find() const { return *m_find; }
    // The progress of the running export, while one runs.
    QProgressDialog *exportProgress() const { return m_progress; }

private:
    void refresh();
    void exportStarted();

    QPointer<DocumentSession> m_session;
    RichDocumentPreviewState m_state;
    QStackedLayout *m_stack;
    // Holds the PreviewFailure of the last failed read.
    QWidget *m_failure;
    QString m_failureMessage;
    QWidget *m_page;
    DocumentTextView *m_text;
    RichTextFind *m_find;
    QPointer<QProgressDialog> m_progress;
};

} // namespace tolvane
