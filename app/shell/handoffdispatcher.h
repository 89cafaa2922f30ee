#pragma once

#include "app/shell/handofftransport.h"
#include "core/ipc/quicklookhandoffpayload.h"
#include "core/markdown/markdownexportformat.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <functional>
#include <optional>

namespace tolvane {

class AnalyticsService;
class ShellPreferences;
class WindowManager;
class Workspace;

// Turns the application's URLs ("brevix:" and "tolvane:") and the extension's
// hand-offs into theme and font-size changes, a browser link or a preview
// window. Every refusal is silent. GUI thread only.
class HandoffDispatcher : public QObject
{
    Q_OBJECT

public:
    // Borrows everything; all must outlive the dispatcher.
    HandoffDispatcher(WindowManager &windows, ShellPreferences &preferences, Workspace &workspace, AnalyticsService &analytics, QObject *parent = nullptr);

    // Opens every URL in order: application URLs through handleAppURL, file
    // URLs in a preview window. Relative paths resolve against workingDirectory
    // (the requesting process's), and are dropped when it is not absolute.
    void openIncomingURLs(const QList<QUrl> &urls, const QString &workingDirectory);
    void handleAppURL(const QUrl &url, const QString &workingDirectory);
    // A preview's files open in a preview window, never in the desktop's
    // default application; its web links only once the user said yes to them.
    void dispatchHandoff(const QuickLookHandoffPayload &payload, HandoffTransport transport);

    // Shows the user url, which a preview asks to open, and calls answered
    // once with whether they agreed; never waits. The default is a question
    // box. While one is asked, a preview's other links are dropped.
    using LinkPrompt = std::function<void(const QUrl &url, std::function<void(bool open)> answered)>;
    void setLinkPrompt(LinkPrompt prompt) { m_linkPrompt = std::move(prompt); }
    static void askInBox(const QUrl &url, std::function<void(bool open)> answered);

    static bool isAppScheme(const QString &scheme);
    // The value of the first query item named name; nothing without one or without a value.
    static std::optional<QString> firstQueryValue(const QString &name, const QUrl &url);
    // A decimal integer: optional "+" or "-", then digits only; nothing on anything else or on overflow.
    static std::optional<int> parseDecimalInteger(QStringView text);
    static std::optional<MarkdownExportFormat> exportFormatFromHandoffName(QStringView name);

    // How long an export waits for the window's viewer to install its callback.
    static constexpr int exportDelayMs = 700;

private:
    void logHandoff(const QUrl &fileURL, const QString &action, HandoffTransport transport);
    void scheduleExport(const QUrl &fileURL, MarkdownExportFormat format);

    WindowManager &m_windows;
    ShellPreferences &m_preferences;
    Workspace &m_workspace;
    AnalyticsService &m_analytics;
    LinkPrompt m_linkPrompt = &HandoffDispatcher::askInBox;
    bool m_asking = false;
};

} // namespace tolvane
