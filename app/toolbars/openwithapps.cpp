#include "app/toolbars/openwithapps.h"

#include "core/files/filecategory.h"
#include "core/imaging/userimagereader.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPixmap>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace tolvane {

namespace {

// An icon's own file, read where the entries are: a pipe or device there
// is never opened, and a large picture is read at a menu's size.
QImage iconPicture(const QString &path)
{
    constexpr int largest = 256;
    struct stat status {};
    if (!path.startsWith(QLatin1Char('/')) || ::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    UserImageReader opened(path);
    QImageReader &reader = opened.reader();
    if (!reader.device())
        return {};
    if (const QSize size = reader.size(); size.isValid() && std::max(size.width(), size.height()) > largest)
        reader.setScaledSize(size.scaled(largest, largest, Qt::KeepAspectRatio));
    return reader.read();
}

QIcon iconOf(const QString &icon)
{
    // An icon given by its file comes read with the entry.
    if (icon.isEmpty() || icon.startsWith(QLatin1Char('/')))
        return {};
    // g_icon_to_string gives a themed icon's names separated by spaces.
    for (const QString &name : icon.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return QIcon(themed.pixmap(16, 16));
    }
    return {};
}

bool runsExecutable(const platform::DesktopEntry &entry, const QString &ownExecutable)
{
    const QString program = QFileInfo(entry.executable).fileName();
    if (program == QLatin1String("brevix"))
        return true;
    const QString own = QFileInfo(ownExecutable).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(entry.executable).canonicalFilePath() == own;
}

// The admission rule: this application, broken or Exec-less entries and an id seen before are refused.
std::optional<OpenWithApps::Choice> admit(const platform::DesktopEntry &entry, bool isDefault, QSet<QString> &admitted, const QString &ownExecutable)
{
    if (entry.path.isEmpty() || entry.id.isEmpty() || entry.executable.isEmpty())
        return std::nullopt;
    if (entry.id.compare(QLatin1String(OpenWithApps::ownDesktopId), Qt::CaseInsensitive) == 0
        || QFileInfo(entry.path).fileName().compare(QLatin1String(OpenWithApps::ownDesktopId), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    if (runsExecutable(entry, ownExecutable))
        return std::nullopt;
    if (admitted.contains(entry.id))
        return std::nullopt;
    admitted.insert(entry.id);
    return OpenWithApps::Choice { entry, isDefault, iconPicture(entry.icon) };
}

} // namespace

const std::array<const char *, 10> OpenWithApps::folderApplicationIdentifiers = {
    "thunar.desktop",
    "xfce4-terminal.desktop",
    "org.gnome.Terminal.desktop",
    "com.mitchellh.ghostty.desktop",
    "dev.warp.Warp.desktop",
    "code.desktop",
    "cursor.desktop",
    "dev.zed.Zed.desktop",
    "sublime_text.desktop",
    "org.kde.konsole.desktop",
};

OpenWithApps::Workspace OpenWithApps::systemWorkspace()
{
    return { platform::defaultEntryForType, platform::entriesForType, platform::entryForId, QCoreApplication::applicationFilePath() };
}

QString OpenWithApps::contentType(const QUrl &url)
{
    const QFileInfo info(url.toLocalFile());
    if (info.isDir())
        return QStringLiteral("inode/directory");
    return QMimeDatabase().mimeTypeForFile(info).name();
}

std::vector<OpenWithApps::Choice> OpenWithApps::choices(const QUrl &url, const Workspace &workspace)
{
    const QString type = contentType(url);
    const std::optional<platform::DesktopEntry> defaultEntry = workspace.defaultEntry(type);
    std::vector<platform::DesktopEntry> candidates;
    if (defaultEntry)
        candidates.push_back(*defaultEntry);
    for (const platform::DesktopEntry &entry : workspace.entries(type))
        candidates.push_back(entry);
    if (detectFileCategory(url) == FileCategory::folder) {
        for (const char *id : folderApplicationIdentifiers) {
            if (std::optional<platform::DesktopEntry> entry = workspace.entryForId(QString::fromLatin1(id)))
                candidates.push_back(*entry);
        }
    }

    QSet<QString> admitted;
    std::vector<Choice> kept;
    for (const platform::DesktopEntry &entry : candidates) {
        const bool isDefault = defaultEntry && entry.path == defaultEntry->path && entry.id == defaultEntry->id;
        if (std::optional<Choice> choice = admit(entry, isDefault, admitted, workspace.ownExecutable))
            kept.push_back(*choice);
    }
    // The C locale's collation knows no numbers.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(), [&collator](const Choice &a, const Choice &b) {
        if (a.isDefault != b.isDefault)
            return a.isDefault;
        return collator.compare(a.entry.displayName, b.entry.displayName) < 0;
    });
    return kept;
}

std::optional<OpenWithApps::Choice> OpenWithApps::defaultChoice(const QUrl &url, const Workspace &workspace)
{
    if (const std::optional<platform::DesktopEntry> entry = workspace.defaultEntry(contentType(url))) {
        QSet<QString> admitted;
        if (std::optional<Choice> choice = admit(*entry, true, admitted, workspace.ownExecutable))
            return choice;
    }
    std::vector<Choice> all = choices(url, workspace);
    if (all.empty())
        return std::nullopt;
    return all.front();
}

OpenWithApps::Application OpenWithApps::application(const Choice &choice)
{
    const platform::DesktopEntry &entry = choice.entry;
    const QIcon icon = choice.iconImage.isNull() ? iconOf(entry.icon) : QIcon(QPixmap::fromImage(choice.iconImage));
    return { QUrl::fromLocalFile(entry.path), entry.displayName, icon, choice.isDefault, entry.id };
}

std::vector<OpenWithApps::Application> OpenWithApps::applications(const QUrl &url, const Workspace &workspace)
{
    std::vector<Application> apps;
    for (const Choice &choice : choices(url, workspace))
        apps.push_back(application(choice));
    return apps;
}

std::optional<OpenWithApps::Application> OpenWithApps::defaultApplication(const QUrl &url, const Workspace &workspace)
{
    if (const std::optional<Choice> choice = defaultChoice(url, workspace))
        return application(*choice);
    return std::nullopt;
}

} // namespace tolvane
