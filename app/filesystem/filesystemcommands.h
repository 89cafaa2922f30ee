#pragma once

#include "app/analytics/analyticsvalues.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tolvane {

class PreviewDirectory;

// What the folder and archive previews ask of the desktop and the shell. The
// application fills the window opener; tests put fakes in.
struct FileSystemCommands
{
    // Opens a file in a preview window, not editing; a scratch folder goes with it.
    std::function<void(const QUrl &file, const std::shared_ptr<PreviewDirectory> &directory, AnalyticsPreviewSource source)> openInPreviewWindow;
    // Starts a terminal in folder; false when there is none.
    std::function<bool(const QUrl &folder)> openInTerminal;
    // Shows the file manager with the item selected.
    std::function<void(const QUrl &item)> reveal;
    // Asks for the folder to extract into (window-modal), starting in
    // startFolder; done runs once, with nothing when the user cancelled.
    std::function<void(QWidget *window, const QUrl &startFolder, std::function<void(std::optional<QUrl>)> done)> chooseExtractionFolder;

    // The terminal, the file manager and a folder dialog; no windows until the shell installs its opener.
    static FileSystemCommands &shared();
};

// The terminal the desktop chose, started detached in folder.
bool startTerminal(const QUrl &folder, const QString &program = QStringLiteral("/usr/bin/x-terminal-emulator"));

} // namespace tolvane
