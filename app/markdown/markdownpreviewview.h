#pragma once

#include "app/markdown/markdowndocument.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/web/unifiedmarkdownwebview.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace tolvane {

class AnalyticsService;
class AppPreferences;
class DocumentSession;

// The viewer of a Markdown file: the reading theme's page colour under the
// editor web view, or the failure view when the first read failed. Its
// state is a MarkdownDocument; the web view gets its values on every change
// of the document, the session or the preferences. GUI thread.
class MarkdownPreviewView : public QWidget
{
    Q_OBJECT

public:
    MarkdownPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    MarkdownPreviewView(const QUrl &url, DocumentSession &session, AppPreferences &preferences, AnalyticsService &analytics, MarkdownLinkOpener opener,
        QWidget *parent = nullptr);
    ~MarkdownPreviewView() override;

    MarkdownDocument &document() const { return *m_document; }
    // Nothing while the failure view shows.
    UnifiedMarkdownWebView *webView() const { return m_webView; }
    PreviewFailure *failureView() const { return m_failure; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    bool isDark() const;

    DocumentSession &m_session;
    AppPreferences &m_preferences;
    MarkdownDocument *m_document;
    QPointer<UnifiedMarkdownWebView> m_webView;
    QPointer<PreviewFailure> m_failure;
};

} // namespace tolvane
