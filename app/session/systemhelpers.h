#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace tolvane {

class DialogProvider;
namespace platform {
class Pasteboard;
}

// Linux has no per-application folder privacy: a refusal comes from file
// permissions. Shows the protected folder in the file manager and then, when
// asked, the guide in its files-and-folders mode.
void openPrivacySettings(const std::optional<QUrl> &targetURL, const std::optional<QString> &folderName, bool showGuide);

// Everything the feedback mail needs; the defaults are those of the running application.
struct FeedbackEnvironment
{
    QString address;
    QString version;
    QString build;
    QString systemVersion;
    // Opens the mail URL; false when no mail application took it.
    std::function<bool(const QUrl &)> openUrl;
    platform::Pasteboard *pasteboard = nullptr;
    DialogProvider *dialogs = nullptr;

    static FeedbackEnvironment current();
};

// The build's feedback address.
QString feedbackAddress();

// mailto:ADDRESS?subject=...&body=... with the version, build and system filled in.
QUrl feedbackMailURL(const QString &address, const QString &version, const QString &build, const QString &systemVersion);

// Opens a new mail to the feedback address; without a mail application, copies the
// address and says so in an alert.
void sendFeedback(const FeedbackEnvironment &environment);
void sendFeedback();

} // namespace tolvane
