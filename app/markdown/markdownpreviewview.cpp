/*
 * Shows a Markdown document as either an editor web view or a failure view, and refresh() alone
 * decides which. Signals from the document, session, preferences and system appearance lead there;
 * it asks the document for a complete set of values and hands them to the web view. What happens
 * in the page travels the other way, through callbacks that forward to the document or to
 * MarkdownExporter. The constructor ends with its own refresh(), so one of the two child views
 * exists when it returns.
 */
#include "app/markdown/markdownpreviewview.h"

#include "app/markdown/markdownexport.h"
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsservice.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "shared-views/web/unifiedmarkdownwebview.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tolvane {

MarkdownPreviewView::MarkdownPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : MarkdownPreviewView(url, session, AppPreferences::shared(), AnalyticsService::shared(), MarkdownLinkOpener::standard(), parent)
{ }

MarkdownPreviewView::MarkdownPreviewView(
    const QUrl &url, DocumentSession &session, AppPreferences &preferences, AnalyticsService &analytics, MarkdownLinkOpener opener, QWidget *parent)
    : QWidget(parent), m_session(session), m_preferences(preferences), m_document(new MarkdownDocument(url, session, analytics, std::move(opener), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(m_document, &MarkdownDocument::changed, this, &MarkdownPreviewView::refresh);
    connect(&session, &DocumentSession::editingChanged, this, &MarkdownPreviewView::refresh);
    connect(&session, &DocumentSession::isReadOnlyInlineChanged, this, &MarkdownPreviewView::refresh);
    // The canvas theme and the dark setting affect two surfaces: update() repaints the background
    // that paintEvent() fills, and refresh() passes the new values to the page. Font size leaves
    // the background alone, so it needs refresh() only.
    connect(&preferences, &AppPreferences::markdownCanvasThemeChanged, this, [this] {
        update();
        refresh();
    });
    connect(&preferences, &AppPreferences::markdownFontSizeChanged, this, &MarkdownPreviewView::refresh);
    connect(&platform::Appearance::shared(), &platform::Appearance::darkChanged, this, [this] {
        update();
        refresh();
    });
    // The connections above come first so that a change signalled during appear() is not lost; the
    // refresh() after it covers the case where nothing is signalled.
    m_document->appear();
    refresh();
}

MarkdownPreviewView::~MarkdownPreviewView() = default;

bool MarkdownPreviewView::isDark() const
{
    return platform::Appearance::shared().isDark();
}

void MarkdownPreviewView::refresh()
{
    if (const std::optional<QString> &error = m_document->loadError()) {
        // Deleting the widget clears the QPointer, so a later refresh() without an error finds it
        // null and builds a new web view. When it is already null, the delete does nothing.
        delete m_webView;
        if (!m_failure) {
            m_failure = new PreviewFailure(*error, this);
            layout()->addWidget(m_failure);
        }
        return;
    }
    delete m_failure;
    const MarkdownEditorValues values = m_document->editorValues(toRaw(m_preferences.markdownCanvasTheme()), m_preferences.markdownFontSize(), isDark());
    if (!m_webView) {
        // The callbacks hold a guarded pointer because document and web view are both children of
        // this widget and may be destroyed one before the other; a late callback then does
        // nothing.
        QPointer<MarkdownDocument> document(m_document);
        // The callbacks are matched by position. The last four take the same QString parameter, so
        // a swapped pair would still compile and send, for example, a link to the toast handler.
        MarkdownEditorCallbacks callbacks {
            [document](UnifiedMarkdownWebView &view, MarkdownExportFormat format) {
                if (document)
                    MarkdownExporter::present(*document, view, format);
            },
            [document](const QString &text) {
                if (document)
                    document->handleMarkdownChange(text);
            },
            [document](const QString &href) {
                if (document)
                    document->openLink(href);
            },
            [document](const QString &text) {
                if (document)
                    document->handleToast(text);
            },
            [document](const QString &text) {
                if (document)
                    document->handleError(text);
            },
        };
        m_webView = new UnifiedMarkdownWebView(values, std::move(callbacks), this);
        layout()->addWidget(m_webView);
    }
    // A new web view gets its values here too, although it was built from them: copy and export
    // requests are acted on in setValues(), not in its constructor.
    m_webView->setValues(values);
}

void MarkdownPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), pageBackground(m_preferences.markdownCanvasTheme()).resolve(isDark()));
}

} // namespace tolvane
