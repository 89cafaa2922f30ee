#include "app/shell/handoffdispatcher.h"

#include "app/launcher/instanceforwarding.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsservice.h"
#include "app/shell/previewwindowcontroller.h"
#include "app/shell/shellpreferences.h"
#include "app/shell/windowmanager.h"
#include "app/shell/workspace.h"
#include "core/files/filecategory.h"
#include "core/base/localization.h"
#include "core/files/pathname.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <limits>

namespace tolvane {

namespace {

// An absolute, cleaned path for path, or nothing when it is relative and base is not absolute.
std::optional<QString> resolvedPath(const QString &path, const QString &base)
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    if (!QDir::isAbsolutePath(base))
        return std::nullopt;
    return QDir::cleanPath(base + QLatin1Char('/') + path);
}

} // namespace

HandoffDispatcher::HandoffDispatcher(WindowManager &windows, ShellPreferences &preferences, Workspace &workspace, AnalyticsService &analytics, QObject *parent)
    : QObject(parent), m_windows(windows), m_preferences(preferences), m_workspace(workspace), m_analytics(analytics)
{ }

bool HandoffDispatcher::isAppScheme(const QString &scheme)
{
    return InstanceForwarding::isAppScheme(scheme);
}

std::optional<QString> HandoffDispatcher::firstQueryValue(const QString &name, const QUrl &url)
{
    if (!url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
    return std::nullopt;
}

std::optional<int> HandoffDispatcher::parseDecimalInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

std::optional<MarkdownExportFormat> HandoffDispatcher::exportFormatFromHandoffName(QStringView name)
{
    return markdownExportFormatFromRaw(name);
}

void HandoffDispatcher::openIncomingURLs(const QList<QUrl> &urls, const QString &workingDirectory)
{
    for (const QUrl &url : urls) {
        if (isAppScheme(url.scheme())) {
            handleAppURL(url, workingDirectory);
        } else if (url.isLocalFile() && !hasTextPath(url)) {
            // Kept as bytes: the decoded path would name another file.
            if (nativePath(url).startsWith('/'))
                m_windows.open(cleanedFileUrl(url), false, nullptr, AnalyticsPreviewSource::osOpen);
        } else if (url.isLocalFile()) {
            if (const auto path = resolvedPath(url.toLocalFile(), workingDirectory))
                m_windows.open(QUrl::fromLocalFile(*path), false, nullptr, AnalyticsPreviewSource::osOpen);
        }
    }
}

void HandoffDispatcher::handleAppURL(const QUrl &url, const QString &workingDirectory)
{
    if (!url.isValid() || !url.hasQuery())
        return;
    const std::optional<QString> path = firstQueryValue(QStringLiteral("path"), url);
    if (!path)
        return;
    const QString host = url.host();
    if (host == QLatin1String("export") || host == QLatin1String("edit")) {
        QuickLookHandoffPayload payload;
        payload.action = host;
        payload.target = *path;
        payload.format = firstQueryValue(QStringLiteral("format"), url);
        payload.theme = firstQueryValue(QStringLiteral("theme"), url);
        if (const auto size = firstQueryValue(QStringLiteral("fontSize"), url))
            payload.fontSize = parseDecimalInteger(*size);
        dispatchHandoff(payload, HandoffTransport::url);
        return;
    }
    const std::optional<QString> resolved = resolvedPath(*path, workingDirectory);
    if (!resolved)
        return;
    const QUrl fileURL = QUrl::fromLocalFile(*resolved);
    logHandoff(fileURL, QStringLiteral("open_file"), HandoffTransport::url);
    m_windows.open(fileURL, false, nullptr, AnalyticsPreviewSource::qlHandoff);
}

void HandoffDispatcher::dispatchHandoff(const QuickLookHandoffPayload &payload, HandoffTransport transport)
{
    if (payload.theme) {
        if (const auto theme = readingCanvasThemeFromRaw(*payload.theme))
            m_preferences.setMarkdownCanvasTheme(*theme);
    }
    if (payload.fontSize && *payload.fontSize >= 12 && *payload.fontSize <= 22)
        m_preferences.setMarkdownFontSize(*payload.fontSize);

    const QString &action = payload.action;
    if (action == QLatin1String("openWeb")) {
        const QUrl url(payload.target, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || scheme.isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
            return;
        if (!m_linkPrompt || m_asking)
            return;
        // What a preview says it was asked for is not a click the user made.
        m_asking = true;
        m_linkPrompt(url, [self = QPointer<HandoffDispatcher>(this), url, transport](bool open) {
            if (!self)
                return;
            self->m_asking = false;
            if (!open)
                return;
            self->m_analytics.log(AnalyticsEvent::previewHandoff,
                AnalyticsParameters().set(AnalyticsParamKey::handoffAction, QStringLiteral("open_web")).set(AnalyticsParamKey::transport, toRaw(transport)));
            self->m_workspace.openURL(url);
        });
        return;
    }
    if (action != QLatin1String("openFile") && action != QLatin1String("edit") && action != QLatin1String("export"))
        return;
    if (!payload.target.startsWith(QLatin1Char('/')))
        return;
    const QUrl fileURL = QUrl::fromLocalFile(QDir::cleanPath(payload.target));
    const QFileInfo info(fileURL.toLocalFile());
    if (!info.exists() || info.isDir())
        return;
    logHandoff(fileURL, action == QLatin1String("openFile") ? QStringLiteral("open_file") : action, transport);
    // A file of any kind opens in the application's own window, where Open
    // With stays the user's choice: the desktop's default handler may run it.
    if (action == QLatin1String("openFile")) {
        m_windows.open(fileURL, false, nullptr, AnalyticsPreviewSource::qlHandoff);
    } else if (action == QLatin1String("edit")) {
        m_windows.open(fileURL, true, nullptr, AnalyticsPreviewSource::qlHandoff);
    } else {
        m_windows.open(fileURL, false, nullptr, AnalyticsPreviewSource::qlHandoff);
        if (payload.format) {
            if (const auto format = exportFormatFromHandoffName(*payload.format))
                scheduleExport(fileURL, *format);
        }
    }
}

void HandoffDispatcher::askInBox(const QUrl &url, std::function<void(bool open)> answered)
{
    auto *box = new QMessageBox(QMessageBox::Question, localizedString("handoff.link_confirm.title"), localizedString("handoff.link_confirm.message"),
        QMessageBox::Open | QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(url.toDisplayString());
    box->setDefaultButton(QMessageBox::Cancel);
    QObject::connect(box, &QMessageBox::finished, box, [answered = std::move(answered)](int result) { answered(result == QMessageBox::Open); });
    box->open();
}

void HandoffDispatcher::logHandoff(const QUrl &fileURL, const QString &action, HandoffTransport transport)
{
    m_analytics.log(AnalyticsEvent::previewHandoff,
        AnalyticsParameters()
            .set(AnalyticsParamKey::fileKind, analyticsFileKind(detectFileCategory(fileURL)))
            .set(AnalyticsParamKey::handoffAction, action)
            .set(AnalyticsParamKey::transport, toRaw(transport)));
}

void HandoffDispatcher::scheduleExport(const QUrl &fileURL, MarkdownExportFormat format)
{
    QPointer<WindowManager> windows(&m_windows);
    QTimer::singleShot(exportDelayMs, &m_windows, [windows, fileURL, format] {
        if (!windows)
            return;
        PreviewWindowController *controller = windows->controller(fileURL);
        if (controller && controller->session().onExportMarkdown())
            controller->session().onExportMarkdown()(format);
    });
}

} // namespace tolvane
