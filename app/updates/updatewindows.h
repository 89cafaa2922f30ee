#pragma once

#include "platform/update/updateuserdriver.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QString>

#include <functional>

class QMessageBox;

namespace tolvane {

// The updater's own windows: one small dialog with the step, its progress and a Cancel
// button, and the error of a failed step. Shown only while an install the user asked for
// runs (the immediate-install driver filters). GUI thread; never blocks it.
class StandardUpdateUserDriver : public platform::UpdateUserDriver
{
public:
    StandardUpdateUserDriver() = default;
    ~StandardUpdateUserDriver() override;

    // The dialog while it exists, for tests.
    QDialog *dialog() const { return m_dialog; }
    QString statusKey() const { return m_statusKey; }

    void showUserInitiatedUpdateCheck(std::function<void()> cancel) override;
    void showUpdateFound(const platform::AppcastItem &item, platform::UpdateStage stage, std::function<void(platform::UpdateChoice)> reply) override;
    void showUpdateNotFound(const platform::UpdateError &error, std::function<void()> acknowledge) override;
    void showUpdaterError(const platform::UpdateError &error, std::function<void()> acknowledge) override;
    void showDownloadInitiated(std::function<void()> cancel) override;
    void showDownloadDidReceiveExpectedContentLength(qint64 bytes) override;
    void showDownloadDidReceiveData(qint64 bytes) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double fraction) override;
    void showReadyToInstallAndRelaunch(std::function<void(platform::UpdateChoice)> reply) override;
    void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) override;
    void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledge) override;
    void dismissUpdateInstallation() override;
    void showUpdateInFocus() override;

private:
    void show(const char *statusKey, std::function<void()> cancel, bool busy);
    void ensureDialog();

    QPointer<QDialog> m_dialog;
    QPointer<QLabel> m_label;
    QPointer<QProgressBar> m_progress;
    QPointer<QPushButton> m_button;
    std::function<void()> m_buttonAction;
    QString m_statusKey;
    qint64 m_expected = 0;
    qint64 m_received = 0;
};

// "You're up to date" with the running version and one OK button; window-modal, not blocking.
QMessageBox *showUpToDateAlert(const QString &runningVersion);
// The installation folder cannot be written; its first button opens that folder.
QMessageBox *showMoveAlert(const QString &installationFolder, std::function<void(const QString &)> openFolder);

} // namespace tolvane
