#include "app/filesystem/filesystemcommands.h"

#include "platform/filemanager/filemanager.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

namespace tolvane {

bool startTerminal(const QUrl &folder, const QString &program)
{
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(program, {}, folder.toLocalFile());
}

FileSystemCommands &FileSystemCommands::shared()
{
    static FileSystemCommands commands {
        {},
        [](const QUrl &folder) { return startTerminal(folder); },
        [](const QUrl &item) { platform::revealItems({ item }); },
        [](QWidget *window, const QUrl &startFolder, std::function<void(std::optional<QUrl>)> done) {
            auto *panel = new QFileDialog(window);
            panel->setDirectoryUrl(startFolder);
            panel->setAttribute(Qt::WA_DeleteOnClose);
            panel->setWindowModality(Qt::WindowModal);
            panel->setFileMode(QFileDialog::Directory);
            panel->setOption(QFileDialog::ShowDirsOnly);
            panel->setLabelText(QFileDialog::Accept, qtTrId("archive.extract"));
            QObject::connect(panel, &QFileDialog::finished, panel, [panel, done = std::move(done)](int result) {
                const QList<QUrl> urls = panel->selectedUrls();
                done(result == QDialog::Accepted && !urls.isEmpty() && urls.first().isLocalFile() ? std::optional<QUrl>(urls.first()) : std::nullopt);
            });
            panel->open();
        },
    };
    return commands;
}

} // namespace tolvane
