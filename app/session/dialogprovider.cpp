/*
 * Builds and runs the application's modal alerts and save panel with Qt widgets, and decides which
 * provider answers for the process. Each dialog is put together by a make function that returns it
 * unshown; the asking methods run it with exec() and turn the outcome into an enum, a URL or
 * nothing. The buttons of the unsaved alert carry their answer as a dynamic property, written
 * while building and read back after the run. A separate helper picks the folder in which a
 * document's save panel starts.
 */
#include "app/session/dialogprovider.h"

#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>

namespace tolvane {

namespace {

// Not owned: a provider must be uninstalled before it is destroyed, or shared() would return a
// dangling reference.
DialogProvider *g_provider = nullptr;

// Ties a button to its answer, so that reading the result depends neither on the localised text
// nor on the button's position.
const char *const answerProperty = "tolvaneUnsavedAnswer";

} // namespace

DialogProvider &DialogProvider::shared()
{
    // Created on the first call, even when another provider is installed, and kept until the
    // process ends.
    static WidgetDialogProvider widgets;
    return g_provider ? *g_provider : widgets;
}

void DialogProvider::setShared(DialogProvider *provider)
{
    g_provider = provider;
}

std::unique_ptr<QMessageBox> WidgetDialogProvider::makeUnsavedAlert(QWidget *parent)
{
    auto alert = std::make_unique<QMessageBox>(parent);
    alert->setIcon(QMessageBox::Warning);
    alert->setWindowTitle(QCoreApplication::applicationName());
    alert->setText(localizedString("alert.unsaved.title"));
    alert->setInformativeText(localizedString("alert.unsaved.message"));
    const struct
    {
        const char *key;
        QMessageBox::ButtonRole role;
        UnsavedAnswer answer;
    } buttons[] = {
        { "alert.unsaved.save", QMessageBox::AcceptRole, UnsavedAnswer::save },
        { "alert.unsaved.discard", QMessageBox::DestructiveRole, UnsavedAnswer::discard },
        { "alert.unsaved.cancel", QMessageBox::RejectRole, UnsavedAnswer::cancel },
    };
    for (const auto &button : buttons) {
        QPushButton *added = alert->addButton(localizedString(button.key), button.role);
        added->setProperty(answerProperty, static_cast<int>(button.answer));
        // Return picks save; Escape or closing the window picks cancel, and clickedButton() then
        // reports the cancel button.
        if (button.answer == UnsavedAnswer::save)
            alert->setDefaultButton(added);
        if (button.answer == UnsavedAnswer::cancel)
            alert->setEscapeButton(added);
    }
    return alert;
}

DialogProvider::UnsavedAnswer WidgetDialogProvider::unsavedAnswer(const QMessageBox &alert)
{
    const QAbstractButton *clicked = alert.clickedButton();
    // No button was pressed, for instance on an alert that was built but not run: the document
    // stays as it is.
    if (!clicked)
        return UnsavedAnswer::cancel;
    const QVariant answer = clicked->property(answerProperty);
    if (answer.toInt() == static_cast<int>(UnsavedAnswer::save))
        return UnsavedAnswer::save;
    if (answer.toInt() == static_cast<int>(UnsavedAnswer::discard))
        return UnsavedAnswer::discard;
    return UnsavedAnswer::cancel;
}

DialogProvider::UnsavedAnswer WidgetDialogProvider::askUnsavedChanges(QWidget *parent)
{
    const std::unique_ptr<QMessageBox> alert = makeUnsavedAlert(parent);
    alert->exec();
    return unsavedAnswer(*alert);
}

std::unique_ptr<QFileDialog> WidgetDialogProvider::makeSavePanel(const SavePanelRequest &request, QWidget *parent)
{
    auto panel = std::make_unique<QFileDialog>(parent);
    // The panel drawn by Qt has a layout to which the message row below can be added; a native one
    // has none.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    if (!request.mimeTypes.isEmpty()) {
        panel->setMimeTypeFilters(request.mimeTypes);
        // A name typed without an extension gets the type's own.
        panel->setDefaultSuffix(QMimeDatabase().mimeTypeForName(request.mimeTypes.constFirst()).preferredSuffix());
    }
    panel->setDirectory(request.directory.isEmpty() ? QDir::homePath() : request.directory);
    panel->selectFile(request.name);
    if (!request.message.isEmpty()) {
        // The non-native panel is a grid; the message takes a row of its own under it.
        if (auto *grid = qobject_cast<QGridLayout *>(panel->layout())) {
            auto *label = new QLabel(request.message, panel.get());
            label->setObjectName(QStringLiteral("savePanelMessage"));
            label->setWordWrap(true);
            // rowCount() is the first row after the existing ones, so the label lands below them
            // and spans the full width.
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    return panel;
}

std::optional<QUrl> WidgetDialogProvider::runSavePanel(const SavePanelRequest &request, QWidget *parent)
{
    const std::unique_ptr<QFileDialog> panel = makeSavePanel(request, parent);
    if (panel->exec() != QDialog::Accepted)
        return std::nullopt;
    const QList<QUrl> urls = panel->selectedUrls();
    // A place that is no local file is treated like a cancelled panel.
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return std::nullopt;
    return urls.constFirst();
}

std::unique_ptr<QMessageBox> WidgetDialogProvider::makeInfoAlert(const QString &message, const QString &informativeText, QWidget *parent)
{
    auto alert = std::make_unique<QMessageBox>(parent);
    alert->setIcon(QMessageBox::Information);
    alert->setWindowTitle(QCoreApplication::applicationName());
    alert->setText(message);
    alert->setInformativeText(informativeText);
    QPushButton *ok = alert->addButton(localizedString("action.ok"), QMessageBox::AcceptRole);
    alert->setDefaultButton(ok);
    // The single button is also the escape button, so Return, Escape and closing the window all
    // end the alert.
    alert->setEscapeButton(ok);
    return alert;
}

void WidgetDialogProvider::showInfo(const QString &message, const QString &informativeText, QWidget *parent)
{
    makeInfoAlert(message, informativeText, parent)->exec();
}

QString proposedSaveFolder(const QUrl &document)
{
    if (!document.isLocalFile())
        return QDir::homePath();
    // Works on bytes, since a path that is not UTF-8 cannot pass through a QString without loss.
    const QByteArray path = nativePath(cleanedFileUrl(TextPathLink::fileFor(document)));
    // /home/u/a.txt gives /home/u. For /a.txt the last slash is at 0, and the minimum of 1 keeps
    // the root as / instead of an empty folder.
    const QByteArray folder = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 1));
    return QByteArrayView(folder).isValidUtf8() ? QString::fromUtf8(folder) : QDir::homePath();
}

} // namespace tolvane
