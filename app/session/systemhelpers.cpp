/*
 * Leads the user to help outside the viewer: the file manager and the permission guide for a
 * refused folder, the mail application for feedback. Feedback collects its texts and services in
 * an environment, builds a mailto URL from them and, when that is not opened, copies the address
 * and shows it in a dialog.
 */
#include "app/session/systemhelpers.h"

#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/session/dialogprovider.h"
#include "core/base/localization.h"
#include "platform/filemanager/filemanager.h"
#include "platform/gio/urlschemehandler.h"
#include "platform/pasteboard/pasteboard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUrlQuery>

namespace tolvane {

namespace {

QString manifestString(const QJsonObject &manifest, const char *key, const char *fallback)
{
    // A value of another type counts as absent: a version stored as the number 7 gives the
    // fallback, not "7".
    const QJsonValue value = manifest.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString::fromLatin1(fallback);
}

} // namespace

void openPrivacySettings(const std::optional<QUrl> &targetURL, const std::optional<QString> &folderName, bool showGuide)
{
    // A missing or remote URL skips the file manager, but the guide still receives it.
    if (targetURL && targetURL->isLocalFile())
        platform::showFolders({ *targetURL });
    if (showGuide)
        AccessibilityPermissionGuideController::shared().show(AccessibilityPermissionGuideController::FilesAndFolders { targetURL, folderName });
}

QString feedbackAddress()
{
    return QStringLiteral(BREVIX_FEEDBACK_ADDRESS);
}

FeedbackEnvironment FeedbackEnvironment::current()
{
    // Stays empty when the resource cannot be opened or parsed, so the fallbacks "1.0" and "1"
    // apply.
    QJsonObject manifest;
    QFile file(QStringLiteral(":/tolvane/Info.json"));
    if (file.open(QIODevice::ReadOnly))
        manifest = QJsonDocument::fromJson(file.readAll()).object();
    // The values follow the field order of FeedbackEnvironment; the first four are all strings, so
    // swapping two would still compile.
    return {
        feedbackAddress(),
        manifestString(manifest, "CFBundleShortVersionString", "1.0"),
        manifestString(manifest, "CFBundleVersion", "1"),
        QSysInfo::prettyProductName(),
        [](const QUrl &url) { return platform::hasDefaultHandlerForScheme(url.scheme()) && QDesktopServices::openUrl(url); },
        &platform::Pasteboard::general(),
        &DialogProvider::shared(),
    };
}

QUrl feedbackMailURL(const QString &address, const QString &version, const QString &build, const QString &systemVersion)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), localizedString("feedback.email.subject_fmt").arg(version));
    // The three-value arg fills the placeholders in one pass, so a "%1" inside a value is not
    // replaced again.
    query.addQueryItem(QStringLiteral("body"), localizedString("feedback.email.body_fmt").arg(version, build, systemVersion));
    url.setQuery(query);
    return url;
}

void sendFeedback(const FeedbackEnvironment &environment)
{
    const QUrl url = feedbackMailURL(environment.address, environment.version, environment.build, environment.systemVersion);
    // An invalid URL, an unset opener and a refused open all lead to the fallback below.
    if (url.isValid() && environment.openUrl && environment.openUrl(url))
        return;
    if (environment.pasteboard)
        platform::copyString(environment.address, *environment.pasteboard, false);
    if (environment.dialogs)
        environment.dialogs->showInfo(localizedString("feedback.fallback.title"), localizedString("feedback.fallback.message_fmt").arg(environment.address),
            QApplication::activeWindow());
}

void sendFeedback()
{
    sendFeedback(FeedbackEnvironment::current());
}

} // namespace tolvane
