#pragma once

#include <QString>
#include <QUrl>

namespace tolvane::platform {

enum class BrowserLaunch {
    launched,
    missing, // no application handles https addresses
    failed,  // the browser did not start; error says why
};

// Opens url in the desktop's default web browser (the handler of https
// addresses), handing it the URL as one argument; no shell runs.
BrowserLaunch launchInDefaultBrowser(const QUrl &url, QString *error);

} // namespace tolvane::platform
