/*
 * Hands links, files and the home folder to the desktop's own handlers. The calls return nothing:
 * a refused link or file launch leaves a warning in the log.
 */
#include "app/shell/workspace.h"

#include "core/tolvaneconfig.h"
#include "platform/filemanager/filemanager.h"
#include "platform/gio/defaulthandler.h"

#include <QDesktopServices>
#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWorkspace, TOLVANE_IDENTIFIER_PREFIX ".Brevix.Workspace", QtInfoMsg)

namespace tolvane {

void DesktopWorkspace::openURL(const QUrl &url)
{
    // Logs the scheme alone, so the link itself stays out of the log.
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcWorkspace) << "No handler took a link of scheme" << url.scheme();
}

void DesktopWorkspace::openWithDefaultApplication(const QUrl &fileURL)
{
    QString error;
    // The URI is passed fully percent-encoded, so a space in a file name travels as %20.
    if (!platform::launchDefaultForURI(fileURL.toString(QUrl::FullyEncoded), &error))
        qCWarning(lcWorkspace) << "No default application opened the file:" << error;
}

void DesktopWorkspace::openFileManager()
{
    platform::showFolders({ QUrl::fromLocalFile(QDir::homePath()) });
}

} // namespace tolvane
