/*
 * Shows the steps of an update in one reusable dialog and builds two message boxes that delete
 * themselves. Most step callbacks go through show(), which sets the text, the button and the bar
 * and stores the action the button will run; the dialog is built by the first step that needs it
 * and afterwards hidden, not destroyed. A stored action runs at most once, because both the button
 * and closing the window take it out before calling it. Download progress is summed up from the
 * zero that showDownloadInitiated sets.
 */
#include "app/updates/updatewindows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane {

StandardUpdateUserDriver::~StandardUpdateUserDriver()
{
    // The dialog has no parent, so it is deleted here, and its label, bar and button go with it.
    // If it is already gone the QPointer is null and the delete does nothing.
    delete m_dialog.data();
}

void StandardUpdateUserDriver::ensureDialog()
{
    if (m_dialog)
        return;
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("updateProgress"));
    dialog->setWindowTitle(qtTrId("update.progress.title"));
    dialog->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(dialog);
    m_label = new QLabel(dialog);
    m_label->setWordWrap(true);
    m_progress = new QProgressBar(dialog);
    m_progress->setTextVisible(false);
    m_button = new QPushButton(dialog);
    layout->addWidget(m_label);
    layout->addWidget(m_progress);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    // The dialog is the connection's context, so this lambda, which captures the driver, cannot
    // run after the dialog is destroyed.
    QObject::connect(m_button.data(), &QPushButton::clicked, dialog, [this] {
        // The action is taken out and the dialog hidden before the call, because the action may
        // lead to another show(): clearing or hiding afterwards would wipe out that new step.
        auto action = std::move(m_buttonAction);
        m_buttonAction = nullptr;
        if (m_dialog)
            m_dialog->hide();
        if (action)
            action();
    });
    // Closing the window is the button's action (cancel or acknowledge).
    QObject::connect(dialog, &QDialog::rejected, dialog, [this] {
        // Closing the window or pressing Escape has already hidden the dialog, so only the action
        // is left to run. hide() does not emit rejected, so a button click does not come through
        // here.
        auto action = std::move(m_buttonAction);
        m_buttonAction = nullptr;
        if (action)
            action();
    });
    m_dialog = dialog;
}

// busy tells a running step from a final message. Downloading has an action and is busy: bar and
// Cancel. Extracting is busy without an action: bar and no button. A failure is not busy: OK and
// no bar.
void StandardUpdateUserDriver::show(const char *statusKey, std::function<void()> action, bool busy)
{
    ensureDialog();
    m_statusKey = QString::fromLatin1(statusKey);
    m_label->setText(qtTrId(statusKey));
    // Replaces the previous step's action without calling it, so a cancel that belongs to a
    // finished step can no longer run.
    m_buttonAction = std::move(action);
    m_button->setText(busy ? qtTrId("action.cancel") : qtTrId("action.ok"));
    m_button->setVisible(bool(m_buttonAction) || !busy);
    m_progress->setVisible(busy);
    // A range of 0 to 0 makes the bar a moving busy indicator until a length or a fraction is
    // known.
    if (busy)
        m_progress->setRange(0, 0);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void StandardUpdateUserDriver::showUserInitiatedUpdateCheck(std::function<void()> cancel)
{
    show("update.progress.checking", std::move(cancel), true);
}

void StandardUpdateUserDriver::showUpdateFound(const platform::AppcastItem &, platform::UpdateStage, std::function<void(platform::UpdateChoice)> reply)
{
    // Only an install the user asked for reaches this driver.
    reply(platform::UpdateChoice::install);
}

void StandardUpdateUserDriver::showUpdateNotFound(const platform::UpdateError &, std::function<void()> acknowledge)
{
    if (m_dialog)
        m_dialog->hide();
    acknowledge();
}

void StandardUpdateUserDriver::showUpdaterError(const platform::UpdateError &error, std::function<void()> acknowledge)
{
    ensureDialog();
    show("update.progress.failed", std::move(acknowledge), false);
    // Has to follow show(), which puts the general failure text into the label. statusKey() keeps
    // the general key while the user reads the specific one.
    m_label->setText(qtTrId(error.key().toUtf8().constData()));
}

void StandardUpdateUserDriver::showDownloadInitiated(std::function<void()> cancel)
{
    m_expected = 0;
    m_received = 0;
    show("update.progress.downloading", std::move(cancel), true);
}

void StandardUpdateUserDriver::showDownloadDidReceiveExpectedContentLength(qint64 bytes)
{
    m_expected = bytes;
    // Without a positive length the bar stays a busy indicator, and showDownloadDidReceiveData
    // leaves it alone too.
    if (m_progress && bytes > 0)
        m_progress->setRange(0, 1000);
}

void StandardUpdateUserDriver::showDownloadDidReceiveData(qint64 bytes)
{
    // bytes is the size of the newly arrived piece, not the total so far.
    m_received += bytes;
    // Multiplying first keeps the integer division useful: 3,000,000 of 12,000,000 bytes gives 250
    // of 1000, where dividing first would give 0. The minimum caps the bar when more arrives than
    // was announced.
    if (m_progress && m_expected > 0)
        m_progress->setValue(int(std::min<qint64>(1000, m_received * 1000 / m_expected)));
}

void StandardUpdateUserDriver::showDownloadDidStartExtractingUpdate()
{
    show("update.progress.extracting", {}, true);
}

void StandardUpdateUserDriver::showExtractionReceivedProgress(double fraction)
{
    if (!m_progress)
        return;
    // Leaves the busy range that show() set; a fraction of 0.25 then stands at 250.
    m_progress->setRange(0, 1000);
    m_progress->setValue(int(fraction * 1000));
}

void StandardUpdateUserDriver::showReadyToInstallAndRelaunch(std::function<void(platform::UpdateChoice)> reply)
{
    reply(platform::UpdateChoice::install);
}

void StandardUpdateUserDriver::showInstallingUpdate(bool, std::function<void()>)
{
    show("update.progress.installing", {}, true);
}

void StandardUpdateUserDriver::showUpdateInstalledAndRelaunched(bool, std::function<void()> acknowledge)
{
    if (m_dialog)
        m_dialog->hide();
    acknowledge();
}

void StandardUpdateUserDriver::dismissUpdateInstallation()
{
    // The action is dropped, not run: dismissing calls neither cancel nor acknowledge.
    m_buttonAction = nullptr;
    if (m_dialog)
        m_dialog->hide();
}

void StandardUpdateUserDriver::showUpdateInFocus()
{
    if (!m_dialog || !m_dialog->isVisible())
        return;
    m_dialog->raise();
    m_dialog->activateWindow();
}

QMessageBox *showUpToDateAlert(const QString &runningVersion)
{
    auto *box = new QMessageBox(QMessageBox::Information, qtTrId("update.up_to_date.title"),
        qtTrId("update.up_to_date.message_fmt").arg(runningVersion), QMessageBox::NoButton, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("updateUpToDate"));
    box->setText(qtTrId("update.up_to_date.title"));
    box->setInformativeText(qtTrId("update.up_to_date.message_fmt").arg(runningVersion));
    box->addButton(qtTrId("action.ok"), QMessageBox::AcceptRole);
    // The box deletes itself when closed, so the returned pointer is good only until then and the
    // caller must not delete it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

QMessageBox *showMoveAlert(const QString &installationFolder, std::function<void(const QString &)> openFolder)
{
    auto *box = new QMessageBox(QMessageBox::Information, qtTrId("update.move_apps.title"), qtTrId("update.move_apps.title"), QMessageBox::NoButton,
        QApplication::activeWindow());
    box->setObjectName(QStringLiteral("updateMove"));
    box->setInformativeText(qtTrId("update.move_apps.message"));
    QPushButton *open = box->addButton(qtTrId("update.move_apps.open_folder"), QMessageBox::AcceptRole);
    box->addButton(qtTrId("action.cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(open);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The folder and the callback are captured by value, because the click comes after this
    // function has returned.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, open, installationFolder, openFolder](QAbstractButton *button) {
        Q_UNUSED(box);
        if (button == open && openFolder)
            openFolder(installationFolder);
    });
    box->open();
    return box;
}

} // namespace tolvane
