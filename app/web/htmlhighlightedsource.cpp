/*
 * Loads the bundled listing page into an isolated web view and runs a script there that numbers
 * and highlights the stored text. The constructor sets background, navigation policy and content
 * rules first and then starts the load. Until loadFinished sets m_loaded, setSource just stores
 * the text; from then on a new text or palette runs render again. render sends the expression
 * built by renderScript to the page and turns its answer into the rendered or the failed signal.
 */
#include "app/web/htmlhighlightedsource.h"

#include "core/files/fileerror.h"
#include "core/markdown/markdownassetbundle.h"
#include "platform/web/isolatedwebpage.h"
#include "shared-views/chrome/palette.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantMap>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace tolvane {

HTMLHighlightedSource::HTMLHighlightedSource(QWidget *parent) : HTMLHighlightedSource(MarkdownAssetBundle::assetsDirectoryURL(), parent) { }

HTMLHighlightedSource::HTMLHighlightedSource(const std::optional<QUrl> &assetsFolder, QWidget *parent)
    : QWidget(parent)
    , m_profile(platform::IsolatedWebPage::makeIsolatedProfile())
    , m_webView(new QWebEngineView(this))
    , m_page(new platform::IsolatedWebPage(m_profile.get(), m_webView))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    m_webView->setPage(m_page);
    m_webView->setAcceptDrops(false);
    // Opaque in the page colour: a transparent web view is drawn above its
    // siblings, the page beneath among them.
    m_page->setBackgroundColor(pageColour());
    m_page->setNavigationPolicy([this](const platform::IsolatedWebPage::NavigationRequest &request) {
        // Only the listing itself; its links go nowhere.
        return request.isMainFrame && request.url == m_pageURL && request.type != QWebEnginePage::NavigationTypeLinkClicked;
    });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            Q_EMIT failed(FileError(FileErrorCode::fileReadNoSuchFile).description());
            return;
        }
        m_loaded = true;
        render();
    });
    if (!assetsFolder) {
        // Queued, since nobody can have connected to failed while the constructor still runs; a
        // direct emit would be lost. m_loaded stays false on this path, so render is not reached.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT failed(FileError(FileErrorCode::fileReadNoSuchFile).description()); }, Qt::QueuedConnection);
        return;
    }
    QUrl folder = *assetsFolder;
    // QUrl::resolved replaces whatever follows the last slash: without this, "/a/assets" would
    // give "/a/html_source.html" instead of "/a/assets/html_source.html".
    if (!folder.path().endsWith(QLatin1Char('/')))
        folder.setPath(folder.path() + QLatin1Char('/'));
    m_page->setContentRules(std::make_shared<const platform::LocalContentRules>(platform::LocalContentRules::forRoot(folder, false)));
    // Must be set before load: the navigation policy compares each request with m_pageURL and
    // would refuse the listing itself.
    m_pageURL = folder.resolved(QUrl(QStringLiteral("html_source.html")));
    m_page->load(m_pageURL);
}

// The explicit delete is needed because m_profile is released with the members, before ~QWidget
// deletes the child widgets.
HTMLHighlightedSource::~HTMLHighlightedSource()
{
    // The page must go before its profile.
    delete m_webView;
}

void HTMLHighlightedSource::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (m_loaded)
        render();
}

// The script writes the plain text before it highlights, so if hljs throws, the listing still
// shows the source and its numbers while {error} goes back. CRLF, CR and LF each count as one
// break: "a\r\nb\n" gives 3 lines, the last one empty, and an empty source gives 1.
QString HTMLHighlightedSource::renderScript(const QString &source, bool dark)
{
    // Passed as a JSON literal: the page's own world takes no arguments.
    QByteArray literal = QJsonDocument(QJsonArray { source }).toJson(QJsonDocument::Compact);
    // Strips the array's brackets, leaving a quoted and escaped string: ["a\"b"] becomes "a\"b".
    literal = literal.mid(1, literal.size() - 2);
    // Joined, not filled in: the file's text never goes through a placeholder substitution.
    return QStringLiteral("(() => { try {\nconst source = ") + QString::fromUtf8(literal) + QStringLiteral(";\nconst dark = ")
        + (dark ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(R"JS(;
const code = document.getElementById('source');
const lines = document.getElementById('lines');
if (!code || !lines) throw new Error('The listing page lacks its elements.');
document.documentElement.classList.toggle('dark', dark);
document.body.classList.toggle('dark', dark);
const light = document.getElementById('hljs-light'), darkStyle = document.getElementById('hljs-dark');
if (light) light.disabled = dark;
if (darkStyle) darkStyle.disabled = !dark;
const count = source.split(/\r\n|\r|\n/).length;
lines.textContent = Array.from({ length: count }, (_, i) => String(i + 1)).join('\n');
code.textContent = source;
code.innerHTML = hljs.highlight(source, { language: 'xml', ignoreIllegals: true }).value;
return { lines: count };
} catch (e) { return { error: String((e && e.message) || e) }; } })())JS");
}

void HTMLHighlightedSource::render()
{
    // The answer arrives through a callback, by which time the widget may have been deleted.
    QPointer<HTMLHighlightedSource> self(this);
    const QString source = m_source;
    m_page->evaluateInPage(renderScript(source, isDarkPalette(palette())), [self, source](const QVariant &result) {
        if (!self)
            return;
        const QVariantMap map = result.toMap();
        // A result that is no map converts to an empty one, lacks "lines" and so counts as a
        // failure, reported with the generic text.
        if (map.contains(QStringLiteral("error")) || !map.contains(QStringLiteral("lines"))) {
            const QString error = map.value(QStringLiteral("error")).toString();
            Q_EMIT self->failed(error.isEmpty() ? FileError(FileErrorCode::fileReadUnknown).description() : error);
            return;
        }
        Q_EMIT self->rendered(map.value(QStringLiteral("lines")).toInt());
    });
}

QColor HTMLHighlightedSource::pageColour() const
{
    return dynamicColor(palette(), 0x111113, 0xFFFFFF);
}

void HTMLHighlightedSource::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), pageColour());
}

void HTMLHighlightedSource::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    m_page->setBackgroundColor(pageColour());
    if (m_loaded)
        render();
}

} // namespace tolvane
