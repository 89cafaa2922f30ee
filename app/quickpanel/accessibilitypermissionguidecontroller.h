#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace tolvane {

// The guide that leads the user to grant access. Until the guide panel exists,
// show() only records and announces the mode it was asked for.
class AccessibilityPermissionGuideController : public QObject
{
    Q_OBJECT

public:
    struct FilesAndFolders
    {
        std::optional<QUrl> targetURL;
        std::optional<QString> folderName;
    };
    struct Accessibility
    {
    };
    using Mode = std::variant<FilesAndFolders, Accessibility>;

    static AccessibilityPermissionGuideController &shared();

    void show(const Mode &mode);
    // Ends the guide at once; safe when nothing is open. The mode stays.
    void close();
    bool isOpen() const { return m_open; }
    const std::optional<Mode> &mode() const { return m_mode; }

Q_SIGNALS:
    void shown();

private:
    using QObject::QObject;

    std::optional<Mode> m_mode;
    bool m_open = false;
};

} // namespace tolvane
