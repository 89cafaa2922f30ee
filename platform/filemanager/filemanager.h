#pragma once

#include <QList>
#include <QUrl>

#include <functional>

namespace tolvane::platform {

// How a request to the file manager ended: through org.freedesktop.FileManager1,
// through the folder's default handler (QDesktopServices), or not at all.
enum class FileManagerOutcome { fileManager, openedFolder, failed };

using FileManagerDone = std::function<void(FileManagerOutcome)>;

// Shows the files selected in their folder (FileManager1.ShowItems); without a
// file manager on the session bus, opens the first file's folder instead.
// Returns at once; done, when given, runs on the GUI thread.
void revealItems(const QList<QUrl> &files, FileManagerDone done = {});

// Opens the folders in the file manager (FileManager1.ShowFolders), else the first one with QDesktopServices.
void showFolders(const QList<QUrl> &folders, FileManagerDone done = {});

} // namespace tolvane::platform
