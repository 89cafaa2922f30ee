#include "quicklook/qllocalfilewebview.h"

#include "core/base/localization.h"
#include "core/base/logging.h"
#include "core/markdown/markdownrenderer.h"
#include "platform/web/isolatedwebpage.h"
#include "platform/web/localcontentrules.h"
#include "shared-views/chrome/palette.h"

#include <QDir>
#include <QLoggingCategory>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

Q_LOGGING_CATEGORY(lcLocalFileWeb, TOLVANE_IDENTIFIER_PREFIX ".app.quicklook.LocalFileWeb", QtInfoMsg)

namespace tolvane {

QLLocalFileWebView::QLLocalFileWebView(const QUrl &fileURL, std::optional<QString> markdown, std::function<void(const QString &)> onError, QWidget *parent)
    : QWidget(parent)
    , m_fileURL(fileURL)
    , m_markdown(std::move(markdown))
    , m_onError(std::move(onError))
    , m_folder(readAccessFolder(fileURL))
    , m_profile(platform::IsolatedWebPage::makeIsolatedProfile())
    , m_view(new QWebEngineView(this))
    , m_page(new platform::IsolatedWebPage(m_profile.get(), m_view))
{
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, !m_markdown.has_value());
    // The canvas colour under the page until it paints; a transparent one
    // leaves a file page unpainted on X11 with software rendering.
    m_page->setBackgroundColor(SwissPalette::canvas().resolve(this));
    m_page->setContentRules(std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::forRoot(m_folder, false)));
    m_view->setPage(m_page);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &QLLocalFileWebView::onLoadingChanged);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (std::exchange(m_rendererGone, true))
            return;
        if (m_onError)
            m_onError(localizedString("quicklook.load_failed"));
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The caller places the view in its window first; a page loaded before that never paints.
    QTimer::singleShot(0, this, &QLLocalFileWebView::load);
}

QLLocalFileWebView::~QLLocalFileWebView()
{
    disconnect(m_page, nullptr, this, nullptr);
    // A page that never loaded has no engine side yet; stopping would make one.
    if (m_loadStarted)
        m_page->triggerAction(QWebEnginePage::Stop);
    // The page goes before its profile.
    delete m_view;
    m_view = nullptr;
    m_page = nullptr;
}

QUrl QLLocalFileWebView::readAccessFolder(const QUrl &fileURL)
{
    const QFileInfo file(fileURL.toLocalFile());
    QString folder = file.dir().canonicalPath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(file.absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QUrl::fromLocalFile(folder);
}

QByteArray QLLocalFileWebView::markdownPage(const QString &markdown, const QUrl &fileURL, const QUrl &folder)
{
    const QString title = QFileInfo(fileURL.toLocalFile()).fileName();
    QString html = MarkdownRenderer::renderHTMLDocument(markdown, title, false);
    // Relative references resolve against the document's folder.
    const QString base = QStringLiteral("<base href=\"") + MarkdownRenderer::escapeHTML(QString::fromUtf8(folder.toEncoded())) + QStringLiteral("\">");
    const qsizetype head = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        html.insert(head + 6, base);
    else
        html.prepend(base);
    return html.toUtf8();
}

void QLLocalFileWebView::load()
{
    m_loadStarted = true;
    if (m_markdown) {
        const QString name = QFileInfo(m_fileURL.toLocalFile()).fileName();
        m_page->load(m_page->publishLocalPage(markdownPage(*m_markdown, m_fileURL, m_folder), name.isEmpty() ? QStringLiteral("document.html") : name + QStringLiteral(".html")));
    } else {
        m_page->load(m_fileURL);
    }
}

void QLLocalFileWebView::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    qCDebug(lcLocalFileWeb) << "Load" << info.status() << info.errorCode() << info.errorDomain();
    // The renderer's end fails the load it was on; that was said once already.
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || m_rendererGone)
        return;
    if (m_onError)
        m_onError(info.errorString());
}

} // namespace tolvane
