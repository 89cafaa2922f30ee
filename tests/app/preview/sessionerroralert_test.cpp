/*
 * Drives a SessionErrorAlert through its DocumentSession: setting an error message must put up one
 * window-modal QMessageBox, and dropping the message must take it away. The link is checked both
 * ways, since dismissing the box has to empty the session's message too. The fixture owns the
 * session and window, and each test builds its alert as a local, so the alert goes before both.
 */
#include "app/preview/sessionerroralert.h"

#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class SessionErrorAlertTest : public ::testing::Test
{
protected:
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    QWidget window;
};

TEST_F(SessionErrorAlertTest, ShowsWhileThereIsAMessageAndDismissalClearsIt)
{
    window.show();
    SessionErrorAlert alert(session, &window);
    EXPECT_EQ(alert.alert(), nullptr);
    session.setErrorMessage(QStringLiteral("first"));
    ASSERT_NE(alert.alert(), nullptr);
    EXPECT_TRUE(alert.alert()->isVisible());
    EXPECT_EQ(alert.alert()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(alert.alert()->parentWidget(), &window);
    EXPECT_EQ(alert.alert()->text(), QStringLiteral("first"));

    // Kept to compare identity: the second message must reuse this box, not stack another on top.
    QPointer<QMessageBox> shown = alert.alert();
    session.setErrorMessage(QStringLiteral("second"));
    EXPECT_EQ(alert.alert(), shown.data()) << "a new message replaces the text";
    EXPECT_EQ(shown->text(), QStringLiteral("second"));

    shown->reject();
    EXPECT_FALSE(session.errorMessage().has_value());
    EXPECT_EQ(alert.alert(), nullptr);

    session.setErrorMessage(QStringLiteral("third"));
    ASSERT_NE(alert.alert(), nullptr);
    ASSERT_EQ(alert.alert()->buttons().size(), 1);
    alert.alert()->buttons().front()->click();
    EXPECT_FALSE(session.errorMessage().has_value());
}

TEST_F(SessionErrorAlertTest, AMessageClearedElsewhereClosesTheAlert)
{
    window.show();
    SessionErrorAlert alert(session, &window);
    session.setErrorMessage(QStringLiteral("gone soon"));
    // A QPointer turns null when the box is deleted, so the check below can accept either a
    // deleted or a hidden box.
    QPointer<QMessageBox> shown = alert.alert();
    session.setErrorMessage(std::nullopt);
    // Runs pending deleteLater calls now, as no event loop turns here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_FALSE(session.errorMessage().has_value());
}

} // namespace
} // namespace tolvane
