#pragma once

#include "app/analytics/analyticsvalues.h"

#include <QUrl>

#include <functional>

class QWidget;

namespace tolvane {

// What an HTML page's followed links may make the application do. The
// application shell fills the preview-window opener; tests put fakes in.
struct HTMLLinkOpener
{
    // Opens a file in a preview window of the application, not in editing mode.
    std::function<void(const QUrl &file, AnalyticsPreviewSource source)> openInPreviewWindow;
    // Opens a web address in the desktop's browser; false when that failed.
    std::function<bool(const QUrl &address)> openInBrowser;
    // Asks before opening a web address that the page's source does not
    // show; true to open it.
    std::function<bool(const QUrl &address, QWidget *parent)> confirmWebLink;

    // The opener new documents start with: the desktop's browser, a question
    // box, and no preview windows until the shell installs its opener.
    static HTMLLinkOpener &shared();
};

} // namespace tolvane
