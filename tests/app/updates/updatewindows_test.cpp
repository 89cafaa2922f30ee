#include "app/updates/updatewindows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using platform::UpdateError;
using platform::UpdateErrorCode;

namespace {

QPushButton *buttonTitled(QMessageBox &box, const QString &title)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

TEST(UpdateAlerts, UpToDateNamesTheRunningVersionWithOneButton)
{
    QPointer<QMessageBox> box = showUpToDateAlert(QStringLiteral("0.1.0"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), qtTrId("update.up_to_date.title"));
    EXPECT_EQ(box->informativeText(), qtTrId("update.up_to_date.message_fmt").arg(QStringLiteral("0.1.0")));
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), qtTrId("action.ok"));
    box->buttons().front()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box);
}

TEST(UpdateAlerts, TheMoveAlertOpensTheInstallationFolderOnlyFromItsFirstButton)
{
    for (const bool open : { true, false }) {
        SCOPED_TRACE(open ? "open" : "cancel");
        QStringList opened;
        QPointer<QMessageBox> box = showMoveAlert(QStringLiteral("/opt/brevix"), [&opened](const QString &folder) { opened << folder; });
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), qtTrId("update.move_apps.title"));
        EXPECT_EQ(box->informativeText(), qtTrId("update.move_apps.message"));
        QPushButton *openButton = buttonTitled(*box, qtTrId("update.move_apps.open_folder"));
        QPushButton *cancel = buttonTitled(*box, qtTrId("action.cancel"));
        ASSERT_TRUE(openButton && cancel);
        EXPECT_EQ(box->buttons().indexOf(openButton) < box->buttons().indexOf(cancel), true);
        (open ? openButton : cancel)->click();
        EXPECT_EQ(opened, open ? QStringList{ QStringLiteral("/opt/brevix") } : QStringList{});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(StandardUpdateUserDriver, ShowsProgressAndCancelsThroughItsButton)
{
    StandardUpdateUserDriver driver;
    int cancelled = 0;
    driver.showDownloadInitiated([&cancelled] { ++cancelled; });
    driver.showDownloadDidReceiveExpectedContentLength(200);
    driver.showDownloadDidReceiveData(50);
    ASSERT_NE(driver.dialog(), nullptr);
    EXPECT_TRUE(driver.dialog()->isVisible());
    EXPECT_EQ(driver.statusKey(), QStringLiteral("update.progress.downloading"));
    auto *progress = driver.dialog()->findChild<QProgressBar *>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value() * 4, progress->maximum());
    auto *button = driver.dialog()->findChild<QPushButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), qtTrId("action.cancel"));
    button->click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(driver.dialog()->isVisible());
    // Closing again does not cancel twice.
    driver.dialog()->reject();
    EXPECT_EQ(cancelled, 1);
}

TEST(StandardUpdateUserDriver, AnErrorIsAcknowledgedOnceWhenItsWindowCloses)
{
    StandardUpdateUserDriver driver;
    int acknowledged = 0;
    driver.showUpdaterError(UpdateError(UpdateErrorCode::signatureFailed, QStringLiteral("update.error.signature")), [&acknowledged] { ++acknowledged; });
    ASSERT_NE(driver.dialog(), nullptr);
    EXPECT_TRUE(driver.dialog()->findChild<QLabel *>()->text() == qtTrId("update.error.signature"));
    EXPECT_EQ(acknowledged, 0);
    driver.dialog()->reject();
    EXPECT_EQ(acknowledged, 1);
    driver.dialog()->reject();
    EXPECT_EQ(acknowledged, 1);
}

} // namespace
