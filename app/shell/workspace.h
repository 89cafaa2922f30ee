#pragma once

#include <QUrl>

namespace tolvane {

// The desktop's own handlers: the browser, a file's default application and
// the file manager. Tests install a recording one.
class Workspace
{
public:
    virtual ~Workspace() = default;
    // The default browser (or the scheme's handler).
    virtual void openURL(const QUrl &url) = 0;
    // The file's default application; never runs the file itself.
    virtual void openWithDefaultApplication(const QUrl &fileURL) = 0;
    // Brings the file manager to the front, starting it when needed.
    virtual void openFileManager() = 0;
};

// QDesktopServices, GIO and org.freedesktop.FileManager1.
class DesktopWorkspace : public Workspace
{
public:
    void openURL(const QUrl &url) override;
    void openWithDefaultApplication(const QUrl &fileURL) override;
    void openFileManager() override;
};

} // namespace tolvane
