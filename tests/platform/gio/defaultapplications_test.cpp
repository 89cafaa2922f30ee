#include "platform/gio/defaultapplications.h"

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

} // namespace
} // namespace tolvane
