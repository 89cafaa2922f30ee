#pragma once

#include "core/markdown/localimageschemehandler.h"

#include <QWebEngineUrlSchemeHandler>

namespace tolvane {

// Answers the web engine's "glim-local" requests with the framework's
// LocalImageSchemeHandler. Each Markdown web view's profile installs one.
// A request job that the engine deletes before the answer counts as stopped.
class WebEngineLocalImageHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    // Registers the scheme with the web engine (local pages only may load
    // from it); call before the application object is created.
    static void registerScheme();

    explicit WebEngineLocalImageHandler(QObject *parent = nullptr);
    explicit WebEngineLocalImageHandler(LocalImageSchemeHandler::Environment environment, QObject *parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    LocalImageSchemeHandler m_handler;
};

} // namespace tolvane
