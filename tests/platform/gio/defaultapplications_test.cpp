#include "platform/gio/defaultapplications.h"
#include "platform/gio/openwithentries.h"

#include "tests/support/standinfile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// GIO reads and writes mimeapps.list by its path: a pipe, a socket or a device
// there would hold the thread that asks for ever. The lookup finds nothing and
// the change fails, each saying so, without waiting.
TEST(DefaultApplications, AMimeappsListThatIsNotAFileIsRefusedWithoutWaiting)
{
    // An installed application, so that the change gets as far as the list.
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    test::writeFile(applications + QStringLiteral("/test-viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=/bin/true %f\nMimeType=text/plain;\n");
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
    for (const test::StandIn kind : test::allStandIns) {
        SCOPED_TRACE(test::standInName(kind));
        test::StandInFile standIn(list, kind);
        ASSERT_TRUE(standIn.isMade());
        QString error;
        EXPECT_FALSE(platform::setDefaultApplicationForType(QStringLiteral("test-viewer.desktop"), QStringLiteral("text/plain"), &error));
        EXPECT_TRUE(error.contains(QLatin1String(test::standInName(kind)))) << error.toStdString();
        EXPECT_FALSE(platform::defaultApplicationForType(QStringLiteral("text/plain")));
        EXPECT_FALSE(standIn.wasWaitedOn()) << "GIO waited for the " << test::standInName(kind);
    }
    // A file there again: the change goes through.
    QString error;
    EXPECT_TRUE(platform::setDefaultApplicationForType(QStringLiteral("test-viewer.desktop"), QStringLiteral("text/plain"), &error)) << error.toStdString();
    const std::optional<platform::DesktopApplication> app = platform::defaultApplicationForType(QStringLiteral("text/plain"));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->id, QStringLiteral("test-viewer.desktop"));
}

// GIO reads the desktop entry an association names by its path too: a pipe, a
// socket or a device standing as that entry holds every lookup the same way,
// the Open With menu's on the GUI thread among them. Each lookup finds
// nothing, and the change fails saying why, without waiting.
TEST(DefaultApplications, ADesktopEntryThatIsNotAFileIsRefusedWithoutWaiting)
{
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    test::writeFile(applications + QStringLiteral("/test-viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=/bin/true %f\nMimeType=text/plain;\n");
    const QString list = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
    test::writeFile(list, "[Default Applications]\ntext/x-standin=nested-test-standin.desktop\n[Added Associations]\ntext/x-standin=nested-test-standin.desktop;\n");
    const QString entry = applications + QStringLiteral("/nested/test-standin.desktop");
    for (const test::StandIn kind : test::allStandIns) {
        SCOPED_TRACE(test::standInName(kind));
        test::StandInFile standIn(entry, kind);
        ASSERT_TRUE(standIn.isMade());
        EXPECT_FALSE(platform::defaultApplicationForType(QStringLiteral("text/x-standin")));
        EXPECT_FALSE(platform::defaultEntryForType(QStringLiteral("text/x-standin")));
        EXPECT_TRUE(platform::entriesForType(QStringLiteral("text/x-standin")).empty());
        EXPECT_FALSE(platform::entryForId(QStringLiteral("nested-test-standin.desktop")));
        QString error;
        EXPECT_FALSE(platform::setDefaultApplicationForType(QStringLiteral("test-viewer.desktop"), QStringLiteral("text/plain"), &error));
        EXPECT_TRUE(error.contains(QLatin1String(test::standInName(kind)))) << error.toStdString();
        EXPECT_FALSE(standIn.wasWaitedOn()) << "GIO waited for the " << test::standInName(kind);
    }
    QFile::remove(list);
    QString error;
    EXPECT_TRUE(platform::setDefaultApplicationForType(QStringLiteral("test-viewer.desktop"), QStringLiteral("text/plain"), &error)) << error.toStdString();
    const std::optional<platform::DesktopEntry> found = platform::entryForId(QStringLiteral("test-viewer.desktop"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->displayName, QStringLiteral("Test Viewer"));
}

} // namespace
} // namespace tolvane
