/*
 * Checks how feedback is sent and how the privacy settings are opened. The feedback tests give
 * sendFeedback an opener whose result picks the path: true leaves the pasteboard and the dialogs
 * untouched, false leads to a copied address and a message that names it. Recording doubles keep
 * what was copied and said. The privacy test sends its call over the session bus to a fake file
 * manager and watches the shared guide controller with a signal spy, which is why a private bus is
 * started before the application.
 */
#include "app/session/systemhelpers.h"

#include "app/quickpanel/accessibilitypermissionguidecontroller.h"
#include "app/session/dialogprovider.h"
#include "core/base/localization.h"
#include "platform/pasteboard/pasteboard.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/platform/filemanager/fakefilemanager.h"
#include "tests/support/testsupport.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace tolvane;

// The bus has to stand before anything in the process connects to the session bus; a connection
// made earlier could lead to the desktop's own bus and its real file manager.
void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

namespace {

// The format texts need their English tables.
class TranslationsEnvironment : public ::testing::Environment
{
public:
    // Runs once the tests start, when the application exists; during static initialisation qApp is
    // still null.
    void SetUp() override { installTranslations(*qApp); }
};
// The variable is there to make the registration run before main. GoogleTest takes ownership of
// the environment and deletes it.
const auto *const translations = ::testing::AddGlobalTestEnvironment(new TranslationsEnvironment);

class RecordingPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override { data.reset(); }
    bool writeObjects(QMimeData *written) override
    {
        // Takes ownership of the written object and deletes the one held before. A null pointer in
        // data therefore means that nothing was written or that the contents were cleared.
        data.reset(written);
        return true;
    }
    std::unique_ptr<QMimeData> data;
};

class RecordingDialogs final : public DialogProvider
{
public:
    // The questions get fixed declining answers, so no test waits for a user.
    UnsavedAnswer askUnsavedChanges(QWidget *) override { return UnsavedAnswer::cancel; }
    std::optional<QUrl> runSavePanel(const SavePanelRequest &, QWidget *) override { return std::nullopt; }
    void showInfo(const QString &message, const QString &informativeText, QWidget *) override { infos.append({ message, informativeText }); }

    QList<std::pair<QString, QString>> infos;
};

TEST(Feedback, MailUrlCarriesSubjectAndBodyEncoded)
{
    // The values hold the characters that would break a query if left bare: an ampersand would
    // start another item, and a hash would cut off the rest as a fragment.
    const QUrl url = feedbackMailURL(
        QStringLiteral("feedback@brevix.io"), QStringLiteral("1.2 & more"), QStringLiteral("7+8"), QStringLiteral("Debian GNU/Linux 12 (bookworm) #1=x?"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("feedback@brevix.io"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItems().at(0).first, QStringLiteral("subject"));
    // FullyDecoded undoes the remaining percent escapes, so the comparison is with the plain text.
    // A plus sign stays a plus sign in QUrlQuery, so 7+8 must come back unchanged.
    EXPECT_EQ(
        query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), localizedString("feedback.email.subject_fmt").arg(QStringLiteral("1.2 & more")));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        localizedString("feedback.email.body_fmt")
            .arg(QStringLiteral("1.2 & more"), QStringLiteral("7+8"), QStringLiteral("Debian GNU/Linux 12 (bookworm) #1=x?")));
    // The encoded form is what a mail program receives. Its single ampersand joins subject and
    // body; those inside "1.2 & more" have to appear as %26.
    const QByteArray encoded = url.toEncoded();
    EXPECT_FALSE(encoded.contains(' '));
    EXPECT_FALSE(encoded.contains('#'));
    EXPECT_EQ(encoded.count('&'), 1) << encoded.constData();
}

TEST(Feedback, OpenedMailCopiesNothing)
{
    RecordingPasteboard pasteboard;
    RecordingDialogs dialogs;
    QList<QUrl> opened;
    sendFeedback({ QStringLiteral("feedback@brevix.io"), QStringLiteral("0.1.0"), QStringLiteral("1"), QStringLiteral("Linux"),
        [&](const QUrl &url) {
            opened << url;
            return true;
        },
        &pasteboard, &dialogs });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(pasteboard.data, nullptr);
    EXPECT_TRUE(dialogs.infos.isEmpty());
}

TEST(Feedback, WithoutMailAppTheAddressIsCopiedAndNamed)
{
    RecordingPasteboard pasteboard;
    RecordingDialogs dialogs;
    // An opener that returns false stands for a desktop without a mail program.
    sendFeedback({ QStringLiteral("help@example.org"), QStringLiteral("0.1.0"), QStringLiteral("1"), QStringLiteral("Linux"),
        [](const QUrl &) { return false; }, &pasteboard, &dialogs });
    ASSERT_NE(pasteboard.data, nullptr);
    EXPECT_EQ(pasteboard.data->text(), QStringLiteral("help@example.org"));
    // A single format, so pasting gives the bare address and no link or rich text.
    EXPECT_EQ(pasteboard.data->formats(), QStringList { QStringLiteral("text/plain") }) << "exactly the address";
    ASSERT_EQ(dialogs.infos.size(), 1);
    EXPECT_EQ(dialogs.infos[0].first, localizedString("feedback.fallback.title"));
    EXPECT_TRUE(dialogs.infos[0].second.contains(QLatin1String("help@example.org")));
}

TEST(Feedback, RunningEnvironmentHasAddressAndVersions)
{
    const FeedbackEnvironment environment = FeedbackEnvironment::current();
    EXPECT_EQ(environment.address, feedbackAddress());
    EXPECT_TRUE(environment.address.contains(QLatin1Char('@')));
    EXPECT_EQ(environment.version, QStringLiteral("1.0")) << "a test program has no manifest";
    EXPECT_EQ(environment.build, QStringLiteral("1"));
    // The text depends on the machine, so the check asks just that there is some.
    EXPECT_FALSE(environment.systemVersion.isEmpty());
}

TEST(PrivacySettings, ShowsTheFolderThenTheGuide)
{
    tolvane::test::FakeFileManager fileManager;
    AccessibilityPermissionGuideController &guide = AccessibilityPermissionGuideController::shared();
    QSignalSpy shown(&guide, &AccessibilityPermissionGuideController::shown);
    const QUrl folder = QUrl::fromLocalFile(tolvane::test::makeTempDir());

    openPrivacySettings(folder, QStringLiteral("Projects"), true);
    // The call arrives over the bus, so the test has to wait for it before it reads the first
    // entry.
    ASSERT_TRUE(tolvane::test::waitUntil([&] { return !fileManager.calls.isEmpty(); }));
    EXPECT_EQ(fileManager.calls[0].method, QStringLiteral("ShowFolders"));
    EXPECT_EQ(QUrl(fileManager.calls[0].uris.value(0)), folder);
    ASSERT_EQ(shown.count(), 1);
    // get_if gives null when the guide is in another mode; the assertion below stops the test
    // before the pointer is used.
    const auto *mode = std::get_if<AccessibilityPermissionGuideController::FilesAndFolders>(&*guide.mode());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->targetURL, folder);
    EXPECT_EQ(mode->folderName, QStringLiteral("Projects"));

    // The permission guide's own call: no folder, no guide.
    openPrivacySettings(std::nullopt, std::nullopt, false);
    // The condition is never true, so this spends the full 200 ms and gives an unwanted call time
    // to arrive. Both counts must then still be 1 from the first half.
    tolvane::test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(fileManager.calls.size(), 1);
    EXPECT_EQ(shown.count(), 1);
}

} // namespace
