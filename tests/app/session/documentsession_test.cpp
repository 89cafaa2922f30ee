/*
 * Drives a DocumentSession against real files in a temporary folder and compares what it shows,
 * what it lets the user edit and which analytics events it logs. The usual path is to write a
 * file, open its URL, let the load land, then change the file or the session and look at the state
 * again. Text loads and file watching finish later, so checks on them poll with waitUntil, while
 * summary, tokens, pixel size and errors are read straight after the open. Event lists are
 * compared whole, and takeEvents empties the list, so events of the set-up steps have to be
 * drained first. Several tests stop the watcher before they call reloadFromDisk, so that the
 * reload they start is the one they observe.
 */
#include "app/session/documentsession.h"
#include "core/base/localization.h"

#include "app/session/quickpanelvisibility.h"
#include "app/textviews/textpreviewstate.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "platform/analytics/analyticsserviceclient.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/app/audio/mediatestsupport.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

using Change = DocumentSession::ExternalChange;

// Truncates and refills the same file, so a watcher sees a change of content and not a new file
// under the old name. The bytes are flushed when the QFile goes out of scope. A failed assertion
// here leaves this helper but not the calling test, which carries on.
void rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// As editors save: written aside and renamed over the old file.
void rewriteAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file, and commit() puts it in the place of the old one.
    // Without the commit the destructor throws the new bytes away and the old content stays.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.commit());
}

// Encodes a plain red image in memory. The size passed in is what the session should read back as
// imagePixelSize, so tests choose sizes that tell one image from another.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Shared fixture. GoogleTest builds a new one for each test, so no session or event list carries
// over. The member order matters: the session is constructed from the analytics service and must
// be destroyed before it, so analytics is declared first.
class DocumentSessionTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    // Writes the file before handing back its URL, so a call can be nested inside open(). Tests
    // that do not care about the content get one short line of text.
    QUrl file(const QString &name, const QByteArray &bytes = "text\n") { return test::writeFile(path(name), bytes); }

    // Opens with the osOpen source, which is why the expected events of these tests carry
    // preview_source=os_open. Tests for another source call session.open themselves.
    void open(const QUrl &url, AnalyticsSurface surface = AnalyticsSurface::window) { session.open(url, AnalyticsPreviewSource::osOpen, surface); }

    // Opens a text file and waits for its first load.
    void openText(const QUrl &url)
    {
        open(url);
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
        // Drops the opened event, so a later takeEvents returns what happened after the load and
        // nothing else.
        analytics.takeEvents();
    }

    bool showsText(const QString &text)
    {
        // The three conditions must hold at the same moment: the new text is in, no banner for an
        // outside change is up, and the document counts as clean. Text that arrived but left the
        // document dirty makes this time out and return false.
        return test::waitUntil([&] { return session.text()->source() == text && !session.externalChange() && !session.hasUnsavedChanges(); });
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

// --- Opening

TEST(DocumentSessionTexts, EveryKeyTheSessionShowsHasAnEnglishText)
{
    // A key that comes back from localizedString unchanged counts as having no text, so each
    // result is compared with the key itself.
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(APP_SESSION_QM)));
    QCoreApplication::installTranslator(&translator);
    for (const char *key : { "error.file_not_found", "file.watch_failed", "folder.desktop", "folder.documents", "folder.downloads" }) {
        SCOPED_TRACE(key);
        EXPECT_NE(localizedString(key), QLatin1String(key));
    }
    // The translator is installed for the whole application, so it is taken out again before other
    // tests compare localized messages.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(DocumentSessionTest, OpeningTextLoadsSummaryWatcherAndTextStateAndLogsTheOpen)
{
    // The spy has to exist before the open, or the single token change it should count would be
    // missed.
    QSignalSpy tokenSpy(&session, &DocumentSession::loadTokenChanged);
    const QUuid before = session.loadToken();
    const QUrl url = file(QStringLiteral("notes.txt"), "hello\n");
    // The folder sub is not created, so the path can only be cleaned up by its spelling: dropping
    // "./" and "sub/.." leaves notes.txt in the temporary folder, which equals the plain URL
    // checked next.
    open(QUrl::fromLocalFile(path(QStringLiteral("./sub/../notes.txt"))));

    EXPECT_EQ(session.fileURL(), url) << "the URL is standardised";
    ASSERT_TRUE(session.fileInfo());
    EXPECT_EQ(session.fileInfo()->category, FileCategory::text);
    EXPECT_NE(session.loadToken(), before);
    // An open gives both tokens the same value. They part later, when a reload from disk moves the
    // external token alone.
    EXPECT_EQ(session.externalReloadToken(), session.loadToken());
    EXPECT_EQ(tokenSpy.count(), 1);
    EXPECT_EQ(session.textFormat(), TextFormat::source);
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    EXPECT_EQ(session.text()->source(), QStringLiteral("hello\n"));
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_EQ(
        analytics.takeEvents(), QStringList { QStringLiteral("event preview_opened file_kind=text preview_source=os_open surface=window text_mode=source") });
}

TEST_F(DocumentSessionTest, TextModeIsSentOnlyForTheTextCategory)
{
    // Two opens in a row give one event each, in order. The Markdown event ends after the surface,
    // while the log file, which belongs to the text category, adds text_mode=log.
    open(file(QStringLiteral("page.md"), "# Title\n"));
    open(file(QStringLiteral("server.log"), "line\n"), AnalyticsSurface::panel);
    EXPECT_EQ(analytics.takeEvents(),
        (QStringList {
            QStringLiteral("event preview_opened file_kind=markdown preview_source=os_open surface=window"),
            QStringLiteral("event preview_opened file_kind=text preview_source=os_open surface=panel text_mode=log"),
        }));
    EXPECT_EQ(session.textFormat(), TextFormat::log);
}

TEST_F(DocumentSessionTest, MissingFileKeepsTheWindowsDocumentAndReportsNotFound)
{
    const QUrl shown = file(QStringLiteral("shown.txt"));
    openText(shown);
    const QUuid token = session.loadToken();

    // The earlier document is loaded and its events are drained, so what changes from here on
    // comes from the failed open: an error message and one operation_failed event, with URL and
    // token as they were.
    open(QUrl::fromLocalFile(path(QStringLiteral("gone.txt"))));
    EXPECT_EQ(session.fileURL(), shown);
    EXPECT_EQ(session.loadToken(), token);
    EXPECT_EQ(session.errorMessage(), localizedString("error.file_not_found"));
    EXPECT_EQ(analytics.takeEvents(),
        QStringList { QStringLiteral("event operation_failed failure_kind=missing failure_stage=open preview_source=os_open result=failed surface=window") });
}

TEST_F(DocumentSessionTest, MissingFileEmptiesAnInlineSession)
{
    // The mode is set before the opens because a missing file is handled differently here: an
    // inline session drops the document it had, where a window keeps it.
    session.setReadOnlyInline(true);
    open(file(QStringLiteral("shown.txt")));
    open(QUrl::fromLocalFile(path(QStringLiteral("gone.txt"))));
    EXPECT_TRUE(session.fileURL().isEmpty());
    EXPECT_FALSE(session.fileInfo());
    EXPECT_TRUE(session.errorMessage());
    // open() passes the window surface, yet the event says inline. The inline mode overrides the
    // surface that the caller gives.
    EXPECT_TRUE(analytics.takeEvents().last().endsWith(QStringLiteral("surface=inline")));
}

TEST_F(DocumentSessionTest, ANameThatIsNotUtf8ShowsItsOwnFileUnderItsMarkedName)
{
    // Names that differ only in bytes that are not UTF-8, and the name they would all decode to.
    const QByteArray names[] = { "report\xFF.txt", "report\xFE.txt", "report\xC3\x28.txt", "report\xEF\xBF\xBD.txt", "bad\xFF\xFEname.txt" };
    // An empty name makes path() return the folder with a trailing slash, so raw file names can be
    // appended directly. The work is done in bytes because a QString cannot carry these names
    // through unchanged.
    const QByteArray folder = QFile::encodeName(path(QString()));
    for (const QByteArray &name : names) {
        // O_EXCL makes the creation fail if two of the names ended up as the same file, so the
        // loop also proves that the names are distinct on disk.
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        // Each file holds the hex form of its own name. Opening a neighbour by mistake would
        // therefore show up as the wrong text, even where the displayed names look alike.
        const QByteArray text = "the text of " + name.toHex() + "\n";
        ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
    }

    // Both modes go through the same names on one session, so each open also replaces the document
    // of the previous round.
    for (const bool inlineSession : { false, true }) {
        for (const QByteArray &name : names) {
            SCOPED_TRACE((inlineSession ? "inline " : "window ") + name.toHex().toStdString());
            session.setReadOnlyInline(inlineSession);
            const QUrl url = fileUrlFromNativePath(folder + name);
            open(url);
            EXPECT_FALSE(session.errorMessage());
            EXPECT_EQ(session.shownFileURL(), url) << "the file itself, for reveal and copy path";
            EXPECT_EQ(lastPathComponent(session.fileURL()), displayName(name)) << "its readers see the marked name";
            ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
            EXPECT_EQ(session.text()->source(), QString::fromLatin1("the text of " + name.toHex() + "\n"));
        }
    }
    // A name that is not there is a file that is gone, as any other.
    open(fileUrlFromNativePath(folder + "gone\xFF.txt"));
    EXPECT_EQ(session.errorMessage(), localizedString("error.file_not_found"));
    open(fileUrlFromNativePath(folder + "report\xFF.txt"));
    // Waiting for the error to go as well shows that a successful open clears the message left by
    // the missing file.
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded() && !session.errorMessage(); }));

    // The link goes when the session shows another file.
    const QString linkFolder = QFileInfo(session.fileURL().toLocalFile()).absolutePath();
    // The folder of fileURL belongs to the link and not to the real file. Its existence is checked
    // first, because otherwise the later check that it is gone would prove nothing.
    ASSERT_TRUE(QFileInfo(linkFolder).isDir());
    open(file(QStringLiteral("plain.txt")));
    EXPECT_FALSE(QFileInfo::exists(linkFolder));
}

TEST_F(DocumentSessionTest, ImageGetsItsPixelSizeAndSortedSiblings)
{
    // The names tell numeric order from plain character order: by number they sort b2, b9, b10, by
    // character b10 would come first. The text file must be left out of the siblings. All of them
    // are written before the open, which is when the list is read.
    file(QStringLiteral("b10.png"), pngBytes(3, 2));
    file(QStringLiteral("b2.png"), pngBytes(3, 2));
    file(QStringLiteral("notes.txt"));
    const QUrl shown = file(QStringLiteral("b9.png"), pngBytes(40, 30));
    session.setImageShowFilmstrip(true);
    open(shown);
    EXPECT_EQ(session.imagePixelSize(), QSize(40, 30));
    EXPECT_EQ(session.siblingURLs(),
        (QList<QUrl> { QUrl::fromLocalFile(path(QStringLiteral("b2.png"))), shown, QUrl::fromLocalFile(path(QStringLiteral("b10.png"))) }));
    // The shown b9.png stands between b2.png and b10.png, hence index 1.
    EXPECT_EQ(session.currentSiblingIndex(), 1);
    EXPECT_TRUE(session.canNavigateSiblings());
    EXPECT_TRUE(session.imageShowFilmstrip()) << "an image keeps the filmstrip of the image before it";

    // A file that has an image name but does not decode gives a size of 0 by 0. This differs from
    // a default QSize, which is -1 by -1 and would fail the comparison.
    open(file(QStringLiteral("broken.png"), "not an image"));
    EXPECT_EQ(session.imagePixelSize(), QSize(0, 0));

    open(file(QStringLiteral("other.txt")));
    EXPECT_FALSE(session.imageShowFilmstrip()) << "a non-image turns the filmstrip off";
    EXPECT_TRUE(session.siblingURLs().isEmpty());
}

TEST_F(DocumentSessionTest, HiddenImageGetsIndexZeroAndAnInlineImageNoSiblings)
{
    file(QStringLiteral("a.png"), pngBytes(2, 2));
    open(file(QStringLiteral(".hidden.png"), pngBytes(2, 2)));
    // The hidden file is not in its own sibling list, yet the index is 0. An index of 0 therefore
    // does not prove that the first sibling is the shown file.
    EXPECT_EQ(session.currentSiblingIndex(), 0);
    EXPECT_FALSE(session.siblingURLs().contains(session.fileURL()));

    // A second session on the same service, put inline before its open. The folder holds another
    // image, so the empty sibling list comes from the mode and not from a lack of neighbours.
    DocumentSession inlineSession(*analytics.service);
    inlineSession.setReadOnlyInline(true);
    inlineSession.open(file(QStringLiteral("b.png"), pngBytes(2, 2)), AnalyticsPreviewSource::archive, AnalyticsSurface::window);
    EXPECT_TRUE(inlineSession.siblingURLs().isEmpty());
    EXPECT_FALSE(inlineSession.canNavigateSiblings());
    EXPECT_EQ(inlineSession.analyticsSurface(), AnalyticsSurface::inline_);
}

TEST_F(DocumentSessionTest, ResetClearsTheDocumentButKeepsFilmstripAndAnalyticsFields)
{
    openText(file(QStringLiteral("a.txt")));
    // From here each field gets a value that differs from its cleared state, so the checks after
    // the reset can tell a cleared field from one that was untouched.
    session.setImageShowFilmstrip(true);
    session.setSaveHandler([](const QUrl &) {});
    session.setImageZoomScale(3);
    session.setPreviewRequest(previewrequest::CopyText {});
    session.showStatus(QStringLiteral("copied"));
    // Kept for comparison. The reset puts new search and text objects in place instead of emptying
    // the old ones, so code that holds on to either must fetch it again.
    const auto search = session.search();
    const auto text = session.text();
    // The revision goes on by one at the reset and does not return to its start, so a number taken
    // before the reset does not match afterwards.
    const quint64 revision = session.editRevision();

    session.resetState();
    EXPECT_TRUE(session.fileURL().isEmpty());
    EXPECT_FALSE(session.fileInfo());
    EXPECT_FALSE(session.saveHandler());
    EXPECT_EQ(session.imageZoomScale(), 1.0);
    EXPECT_FALSE(session.previewRequest());
    EXPECT_FALSE(session.statusMessage());
    EXPECT_FALSE(session.isStatusClearPending());
    EXPECT_NE(session.search(), search);
    EXPECT_NE(session.text(), text);
    EXPECT_EQ(session.editRevision(), revision + 1);
    // The filmstrip choice outlives the reset because it is meant to carry from one image to the
    // next. Opening a file that is not an image is what turns it off.
    EXPECT_TRUE(session.imageShowFilmstrip());
    EXPECT_EQ(session.externalReloadToken(), session.loadToken());
}

TEST_F(DocumentSessionTest, DeferredOpenEventKeepsOnlyTheLastOpenWhileThePanelShows)
{
    // The visibility callback is shared by the whole process and not owned by the session, so the
    // test has to put it back at its end.
    setQuickPanelVisibility([] { return true; });
    const DocumentOpenOptions deferred { .defersOpenedEvent = true };
    // Both opens happen before the test clock moves. The second replaces the waiting event of the
    // first, so after 350 ms one event is logged, for the PDF, and none for the Markdown file.
    session.open(file(QStringLiteral("a.md")), AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel, deferred);
    session.open(file(QStringLiteral("b.pdf")), AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel, deferred);
    // The delay runs on the test's own clock, so the event falls due without any real waiting.
    analytics.clock->advance(std::chrono::milliseconds(350));
    EXPECT_EQ(analytics.takeEvents(), QStringList { QStringLiteral("event preview_opened file_kind=pdf preview_source=space_glim surface=panel") });

    setQuickPanelVisibility([] { return false; });
    session.open(file(QStringLiteral("c.pdf")), AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel, deferred);
    // This open asks for no event at all and follows a deferred one. With the panel hidden,
    // neither of the two may leave an event once the delay has passed.
    session.open(file(QStringLiteral("d.pdf")), AnalyticsPreviewSource::spaceGlim, AnalyticsSurface::panel, { .suppressesOpenedEvent = true });
    analytics.clock->advance(std::chrono::milliseconds(350));
    EXPECT_TRUE(analytics.takeEvents().isEmpty()) << "a hidden panel gets no event";
    // Left in place, the callback would report a hidden panel to whatever runs next in this
    // process.
    setQuickPanelVisibility(nullptr);
}

// --- Refused read permission

class DocumentSessionAccessTest : public DocumentSessionTest
{
protected:
    // The file is written while the folder is still open, since nothing can be created in a folder
    // once it is locked.
    void SetUp() override
    {
        m_folder = test::makeTempDir() + QStringLiteral("/Locked");
        m_url = test::writeFile(m_folder + QStringLiteral("/secret-name.txt"), "inside\n");
        lock(true);
    }
    // Gives the owner access again whatever state the test ended in, as the folder's content
    // cannot be removed while it is locked.
    void TearDown() override { lock(false); }

    // Takes the rights from the folder and leaves those of the file alone. Without the execute
    // right on the folder a path through it cannot be resolved, so even looking up the file inside
    // is refused. Unlocking gives read, write and execute back to the owner.
    void lock(bool locked)
    {
        QFile::setPermissions(m_folder, locked ? QFileDevice::Permissions() : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString m_folder;
    QUrl m_url;
};

TEST_F(DocumentSessionAccessTest, RefusalNamesTheFolderThenRetryReportsStillDeniedAndRecovered)
{
    // This scope object must live across every open or retry that is expected to be refused. Here
    // it lasts to the end of the test.
    test::FilePermissionsEnforced enforced;
    open(m_url);
    // The refusal gives the folder's last name and not its path. The session takes on the refused
    // URL although there is no summary yet, and retryOpen, which is called without a URL, relies
    // on that.
    EXPECT_EQ(session.accessDeniedFolder(), QStringLiteral("Locked"));
    EXPECT_EQ(session.fileURL(), m_url);
    EXPECT_FALSE(session.fileInfo());
    EXPECT_FALSE(session.canEdit());
    EXPECT_EQ(analytics.takeEvents(), QStringList { QStringLiteral("event folder_access access_stage=denied preview_source=os_open surface=window") });

    open(m_url);
    EXPECT_TRUE(analytics.takeEvents().isEmpty()) << "a second refusal without a retry logs nothing";

    // A retry logs two events, first that it was tried and then how it ended, both with the kind
    // of retry. The source is still os_open from the first open.
    session.retryOpen(AnalyticsRetryKind::manual);
    EXPECT_TRUE(session.accessDeniedFolder());
    EXPECT_EQ(analytics.takeEvents(),
        (QStringList {
            QStringLiteral("event folder_access access_stage=retry preview_source=os_open retry_kind=manual surface=window"),
            QStringLiteral("event folder_access access_stage=still_denied preview_source=os_open retry_kind=manual surface=window"),
        }));

    // After the unlock the retry ends in recovered, and the opened event follows it. This is the
    // first preview_opened of the test, because a refused open does not count as one.
    lock(false);
    session.retryOpen(AnalyticsRetryKind::foreground);
    EXPECT_FALSE(session.accessDeniedFolder());
    ASSERT_TRUE(session.fileInfo());
    EXPECT_EQ(analytics.takeEvents(),
        (QStringList {
            QStringLiteral("event folder_access access_stage=retry preview_source=os_open retry_kind=foreground surface=window"),
            QStringLiteral("event folder_access access_stage=recovered preview_source=os_open retry_kind=foreground surface=window"),
            QStringLiteral("event preview_opened file_kind=text preview_source=os_open surface=window text_mode=source"),
        }));
    // The content check shows that the retry really read the file and did not just clear the
    // refusal.
    EXPECT_TRUE(test::waitUntil([&] { return session.text()->source() == QStringLiteral("inside\n"); }));
}

TEST_F(DocumentSessionAccessTest, AnUnreadableFileWhoseNameIsNotUtf8NamesItsOwnFolder)
{
    // Its folder's name as the file system gives it, and as the refusal shows it.
    const std::pair<QByteArray, QString> folders[] = {
        { "Plain", QStringLiteral("Plain") },
        { "Odd\xFF", QStringLiteral("Odd\\xFF") },
    };
    // Unlike the other tests of this fixture, the refusal here comes from the file: its folder has
    // mode 0755 and can be entered. The second row shows the byte that is not UTF-8 written out in
    // the folder's name, so Odd followed by that byte reads as Odd\xFF.
    for (const auto &[folderName, shown] : folders) {
        SCOPED_TRACE(folderName.toHex().toStdString());
        // Built from bytes, because the folder name of the second row has no exact QString form.
        const QByteArray folder = QFile::encodeName(test::makeTempDir()) + '/' + folderName;
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const QByteArray file = folder + "/secret\xFF.txt";
        // Mode 0 leaves the new file with no rights for anyone. The creating call still gets its
        // descriptor, since the mode applies to later opens.
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const QUrl url = fileUrlFromNativePath(file);

        test::FilePermissionsEnforced enforced;
        open(url);
        EXPECT_EQ(session.accessDeniedFolder(), shown);
        EXPECT_EQ(session.shownFileURL(), url);
    }
}

TEST_F(DocumentSessionAccessTest, AccessGrantedWithoutRetryIsRecoveredAutomaticallyAndVanishedFileIsMissing)
{
    {
        // The scope ends right after the refused open, so that the next open is free to succeed.
        test::FilePermissionsEnforced enforced;
        open(m_url);
    }
    lock(false);
    // A plain open, not a retry. The session remembers that this file was refused and reports the
    // recovery with the kind automatic. The takeEvents below also drains the first refusal.
    open(m_url);
    EXPECT_TRUE(analytics.takeEvents().contains(
        QStringLiteral("event folder_access access_stage=recovered preview_source=os_open retry_kind=automatic surface=window")));

    // Written before the folder is locked again. A second file is used so that its refusal starts
    // from the beginning with a denied event.
    const QUrl other = test::writeFile(m_folder + QStringLiteral("/other.txt"));
    lock(true);
    {
        test::FilePermissionsEnforced enforced;
        open(other);
    }
    // The folder has to be unlocked before the file is removed, because deleting a file needs the
    // write right on its folder.
    lock(false);
    QFile::remove(other.toLocalFile());
    session.retryOpen(AnalyticsRetryKind::manual);
    // The retry finds no file and ends in the stage missing. It does not log the operation_failed
    // event that a plain open of a missing file gives, although the error message is the same.
    EXPECT_EQ(analytics.takeEvents(),
        (QStringList {
            QStringLiteral("event folder_access access_stage=denied preview_source=os_open surface=window"),
            QStringLiteral("event folder_access access_stage=retry preview_source=os_open retry_kind=manual surface=window"),
            QStringLiteral("event folder_access access_stage=missing preview_source=os_open retry_kind=manual surface=window"),
        }));
    EXPECT_EQ(session.errorMessage(), localizedString("error.file_not_found"));
}

// The visible check: the analytics client's own JSON-lines sink of an open, a
// refusal and two retries holds those events and nothing that names the file.
TEST_F(DocumentSessionAccessTest, SinkFileHoldsTheAccessEventsAndNoPathOrName)
{
    const QString sink = test::makeTempDir() + QStringLiteral("/analytics.jsonl");
    // Set before the client is created and taken away after it is destroyed, so that the client of
    // this block writes to the file and those of other tests do not.
    qputenv(platform::AnalyticsServiceClient::sinkFileEnvironment, sink.toLocal8Bit());
    {
        test::SessionAnalytics sinkAnalytics(std::make_shared<platform::AnalyticsServiceClient>());
        DocumentSession sinkSession(*sinkAnalytics.service);
        const QUrl readable = file(QStringLiteral("visible-name.txt"));
        sinkSession.open(readable, AnalyticsPreviewSource::recent, AnalyticsSurface::window);
        {
            // Covers the first open and the first retry, which must both be refused. The retry
            // after the block then finds the folder open.
            test::FilePermissionsEnforced enforced;
            sinkSession.open(m_url, AnalyticsPreviewSource::drop, AnalyticsSurface::window);
            sinkSession.retryOpen(AnalyticsRetryKind::manual);
        }
        lock(false);
        sinkSession.retryOpen(AnalyticsRetryKind::manual);
        // Events are delivered in the background, so the file may be read only after this wait.
        // Without it the last lines could still be missing.
        sinkAnalytics.service->waitForDelivery();
    }
    qunsetenv(platform::AnalyticsServiceClient::sinkFileEnvironment);

    QFile file(sink);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QStringList stages;
    // Splitting leaves an empty piece after a final newline. It parses to a null document whose
    // object is empty, so its name does not match and it is skipped without a special case.
    for (const QByteArray &line : contents.split('\n')) {
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record.value(QStringLiteral("name")) == QStringLiteral("folder_access"))
            stages << record.value(QStringLiteral("parameters")).toObject().value(QStringLiteral("access_stage")).toString();
    }
    // The refused open gives denied, the first retry gives retry and still_denied, and the second
    // gives retry and recovered, which makes five stages in order.
    EXPECT_EQ(stages,
        (QStringList {
            QStringLiteral("denied"), QStringLiteral("retry"), QStringLiteral("still_denied"), QStringLiteral("retry"), QStringLiteral("recovered") }));
    // Shows that the open events reached the file too, so the checks for forbidden words below do
    // not pass merely because little was written.
    EXPECT_TRUE(contents.contains("\"preview_opened\""));
    // The list holds parts of both file names, the locked folder's name and pieces of the
    // temporary path, so a leak of a path fails even if it was shortened.
    for (const char *forbidden : { "secret-name", "visible-name", "Locked", "/tmp", "tolvane-test" })
        EXPECT_FALSE(contents.contains(forbidden)) << forbidden;
    EXPECT_FALSE(contents.contains(test::sandboxHome().toUtf8()));
}

// --- Edit state and messages

struct CanEditCase
{
    // Becomes the last part of the generated test's name, so it must be unique within the table
    // and made of letters, digits and underscores.
    const char *label;
    const char *name;
    // True creates a directory at this path in place of a file.
    bool folder;
    // Stands for canEdit and also for whether setEditing(true) takes effect.
    bool expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the row type.
// Failures then print the label and not the raw bytes of the struct.
void PrintTo(const CanEditCase &row, std::ostream *os)
{
    *os << row.label;
}

class DocumentSessionCanEdit : public DocumentSessionTest, public ::testing::WithParamInterface<CanEditCase>
{
};

TEST_P(DocumentSessionCanEdit, FollowsTheCategory)
{
    const CanEditCase &row = GetParam();
    const QString name = QString::fromLatin1(row.name);
    QUrl url = QUrl::fromLocalFile(path(name));
    if (row.folder)
        QDir().mkpath(url.toLocalFile());
    else
        url = file(name);
    // The files hold a line of plain text whatever their name says, so the result rests on the
    // category taken from the name and not on valid content.
    open(url);
    EXPECT_EQ(session.canEdit(), row.expected);
    // A request to edit a file that cannot be edited is ignored without an error. For a.zip the
    // flag stays false, for a.txt it turns true and goes back to false on request.
    session.setEditing(true);
    EXPECT_EQ(session.isEditing(), row.expected);
    session.setEditing(false);
    EXPECT_FALSE(session.isEditing());
}

// Categories do not decide alone: among the document formats RTF can be edited, while doc and pptx
// cannot. The row B.RTF guards against a comparison of the suffix that depends on case.
const CanEditCase canEditCases[] = {
    { "markdown", "a.md", false, true },
    { "html", "a.html", false, true },
    { "image", "a.png", false, true },
    { "pdf", "a.pdf", false, true },
    { "video", "a.mp4", false, true },
    { "audio", "a.mp3", false, true },
    { "text", "a.txt", false, true },
    { "folder", "Folder", true, false },
    { "archive", "a.zip", false, false },
    { "spreadsheet", "a.xlsx", false, false },
    { "font", "a.ttf", false, false },
    { "rtf", "a.rtf", false, true },
    { "rtf_upper_case", "B.RTF", false, true },
    { "doc", "a.doc", false, false },
    { "presentation", "a.pptx", false, false },
};

// The lambda names each instance after its label, so a failing row can be picked out with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Categories, DocumentSessionCanEdit, ::testing::ValuesIn(canEditCases), [](const auto &info) { return std::string(info.param.label); });

// Bytes the text reader took as text only because every byte decodes would not
// survive an edit and a save: such a file is shown, never edited.
TEST_F(DocumentSessionTest, NoEditingForBytesTheTextReaderTookAsBinary)
{
    // The lengths are given by hand because a QByteArray made from a bare literal stops at the
    // first zero byte: "a\0b" would become one byte, not three. One literal is split in two
    // because the letters f and c after \x01 would otherwise be read as part of the hex escape.
    const struct {
        const char *name;
        QByteArray bytes;
        bool editable;
    } cases[] = {
        { "plain.log", "one\ntwo\n", true },
        { "utf16.txt", QByteArray("\xFF\xFEh\0i\0", 6), true },
        { "nul.log", QByteArray("\x01" "fcp\x08\0\0\0\xFF\xFE", 10), false },
        { "latin1.txt", QByteArray("caf\xE9\0", 5), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The load must be finished before canEdit is asked, because the verdict depends on what
        // the reader found in the bytes and not on the name alone.
        openText(file(QLatin1String(c.name), c.bytes));
        EXPECT_EQ(session.canEdit(), c.editable);
        session.setEditing(true);
        EXPECT_EQ(session.isEditing(), c.editable);
        session.setEditing(false);
    }
    // Editing asked for before the read finished ends when the read says binary.
    const QUrl binary = file(QStringLiteral("late.log"), QByteArray("a\0b", 3));
    // Opened without waiting, so the request to edit arrives while the content is still unknown.
    // The finished read then takes the editing state back, which means callers cannot count on it
    // lasting until the load is done.
    open(binary);
    session.setEditing(true);
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    EXPECT_FALSE(session.isEditing());
}

TEST_F(DocumentSessionTest, NoEditingInlineForScratchCopiesOrBrokenMedia)
{
    const QUrl text = file(QStringLiteral("a.txt"));
    open(text);
    // While a preview directory is set, the shown file counts as a scratch copy. Taking the
    // directory away restores editing at once, without opening the file again.
    session.setPreviewDirectory(std::make_shared<PreviewDirectory>(QUrl::fromLocalFile(path(QString()))));
    EXPECT_FALSE(session.canEdit()) << "scratch copy from an archive";
    session.setPreviewDirectory(nullptr);
    EXPECT_TRUE(session.canEdit());

    open(file(QStringLiteral("a.mp4")));
    session.setEditing(true);
    // The editing state is handed on to the player as its mode. That link matters later, when a
    // reload replaces the player and the mode has to carry over.
    EXPECT_EQ(session.media()->mode(), MediaPlayback::Mode::edit);
    session.media()->setWebKitFallback(true);
    EXPECT_FALSE(session.canEdit());
    // The fallback is switched off before the error is set, so that each of the two causes is
    // shown to block editing by itself.
    session.media()->setWebKitFallback(false);
    session.media()->setError(QStringLiteral("decoder"));
    EXPECT_FALSE(session.canEdit());

    session.setReadOnlyInline(true);
    // The same text file could be edited above, so the refusal here is due to the inline mode.
    open(text);
    EXPECT_FALSE(session.canEdit());
}

TEST_F(DocumentSessionTest, MediaFilesGetAPlayerWithItsCallbacks)
{
    // Put in place before the first media file is opened and kept to the end, so that the players
    // of this test are fakes.
    const test::FakePlayerScope fakePlayers;
    open(file(QStringLiteral("a.mp4")));
    ASSERT_TRUE(session.media());
    ASSERT_TRUE(session.onToggleMediaPlayback());
    // With autoplay off, the rate that is not zero below can only come from the toggle callback.
    session.media()->setAutoplay(false);
    test::loadWith(*session.media(), test::videoFacts(4));
    // The getter returns the stored callable and the second pair of parentheses runs it.
    session.onToggleMediaPlayback()();
    EXPECT_NE(session.media()->player().rate(), 0) << "the callback plays";
    EXPECT_TRUE(session.onCaptureVideoFrame()) << "frame actions for video";

    // Holding the old player keeps it alive after the session lets go of it, so the test can still
    // ask whether it was torn down.
    const auto video = session.media();
    open(file(QStringLiteral("a.mp3")));
    EXPECT_TRUE(video->isTornDown());
    EXPECT_EQ(session.media()->category(), FileCategory::audio);
    EXPECT_FALSE(session.onCaptureVideoFrame()) << "none for audio";

    open(file(QStringLiteral("a.txt")));
    EXPECT_FALSE(session.media());
    EXPECT_FALSE(session.onToggleMediaPlayback());
}

TEST_F(DocumentSessionTest, DirtyFlagMovesTheRevisionAndLogsOneEditCommit)
{
    openText(file(QStringLiteral("a.json"), "{}"));
    quint64 revision = session.editRevision();

    // Setting the flag to false on a clean document is no change, so the revision stays where it
    // is.
    session.setHasUnsavedChanges(false);
    EXPECT_EQ(session.editRevision(), revision) << "clean to clean changes nothing";

    // From a start of n, turning dirty gives n + 1 and turning clean gives n + 2. The edit event
    // needs the editing state as well, so nothing is logged here.
    session.setHasUnsavedChanges(true);
    EXPECT_EQ(session.editRevision(), ++revision);
    EXPECT_TRUE(analytics.takeEvents().isEmpty()) << "dirty while not editing logs nothing";
    session.setHasUnsavedChanges(false);
    EXPECT_EQ(session.editRevision(), ++revision);

    // These three calls raise the revision by two in all, but log a single edit event. Repeating
    // the dirty flag within one dirty period must not count as another edit in the analytics.
    session.setEditing(true);
    session.setHasUnsavedChanges(true);
    session.setHasUnsavedChanges(true);
    EXPECT_EQ(session.editRevision(), revision + 2);
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::edit);
    EXPECT_EQ(analytics.takeEvents(),
        QStringList {
            QStringLiteral("event feature_used feature=edit file_kind=text preview_source=os_open result=success surface=window text_mode=structured") });

    // Going clean forgets the last feature, and that is what allows the next dirty period to log
    // its own event.
    session.setHasUnsavedChanges(false);
    EXPECT_FALSE(session.analyticsLastFeature());
    session.setHasUnsavedChanges(true);
    EXPECT_EQ(analytics.takeEvents().size(), 1) << "a new dirty period logs again";
}

TEST_F(DocumentSessionTest, StatusLineClearsOnlyItsOwnMessage)
{
    // The first message would be cleared at 2500 ms. The second is shown at 1000 ms and is due at
    // 3500 ms, so the check at 2700 ms falls between the two. The wait after it runs to about 4200
    // ms, which leaves room for the second clearing.
    session.showStatus(QStringLiteral("first"));
    QTest::qWait(1000);
    session.showStatus(QStringLiteral("second"));
    QTest::qWait(1700); // past the first message's 2.5 s, before the second's
    EXPECT_EQ(session.statusMessage(), QStringLiteral("second")) << "the first clearing was cancelled";
    EXPECT_TRUE(test::waitUntil([&] { return !session.statusMessage(); }, 1500));

    session.showStatus(QStringLiteral("copied"));
    // A message set directly has no timer of its own, and the one still running for "copied" must
    // not wipe it. The wait goes 300 ms past that timer to prove it.
    session.setStatusMessage(QStringLiteral("set directly"));
    QTest::qWait(DocumentSession::statusDurationMs + 300);
    EXPECT_EQ(session.statusMessage(), QStringLiteral("set directly"));
}

TEST_F(DocumentSessionTest, ObservedFieldsNotifyOnlyOnChangeAndCallbacksOnEveryAssignment)
{
    // The scale starts at 1.0, so the first call is no change, the second is one and the third
    // repeats it, which gives a count of 1.
    QSignalSpy zoom(&session, &DocumentSession::imageZoomScaleChanged);
    session.setImageZoomScale(1.0);
    session.setImageZoomScale(2.0);
    session.setImageZoomScale(2.0);
    EXPECT_EQ(zoom.count(), 1);

    QSignalSpy request(&session, &DocumentSession::previewRequestChanged);
    const ArchiveEntry entry { .path = QStringLiteral("a/b.txt") };
    // The same entry twice counts once, although a new request object is built for each call. The
    // empty entry differs and makes the count 2.
    session.setPreviewRequest(previewrequest::Extract { entry });
    session.setPreviewRequest(previewrequest::Extract { entry });
    session.setPreviewRequest(previewrequest::Extract {});
    EXPECT_EQ(request.count(), 2) << "payloads are compared";

    QSignalSpy overlay(&session, &DocumentSession::imageOverlayChanged);
    // Both translators are freshly made and equal in content, yet replacing one with the other
    // notifies. Setting the same pointer again does not.
    const auto translator = std::make_shared<OverlayBatchTranslator>();
    session.setImageOverlay(translator);
    session.setImageOverlay(translator);
    session.setImageOverlay(std::make_shared<OverlayBatchTranslator>());
    EXPECT_EQ(overlay.count(), 2) << "objects are compared by identity";

    QSignalSpy callback(&session, &DocumentSession::onRunOCRChanged);
    // Callables cannot be compared for equality, so each assignment is reported, even null over
    // null. Listeners must therefore cope with signals that bring nothing new.
    session.setOnRunOCR(nullptr);
    session.setOnRunOCR(nullptr);
    EXPECT_EQ(callback.count(), 2);
}

TEST_F(DocumentSessionTest, OverlayShowsBlocksOnlyOnceTheTranslatorHasOutput)
{
    const auto translator = std::make_shared<OverlayBatchTranslator>();
    session.setImageOverlay(translator);
    const OverlayRGBColor white { 1, 1, 1 }, black { 0, 0, 0 };
    // These are recognised blocks without a translation, the second with an empty rectangle.
    // Giving them to the session is not enough to make anything visible.
    session.setImageOverlayBlocks({ OverlayTranslationBlock(QUuid::createUuid(), QRectF(0, 0, 1, 1), QStringLiteral("Hallo"), QString(), white, black, 1),
                                    OverlayTranslationBlock(QUuid::createUuid(), QRectF(), QStringLiteral("Welt"), QString(), white, black, 1) });
    EXPECT_TRUE(session.imageOverlayVisibleBlocks().isEmpty());
    EXPECT_FALSE(session.imageOverlayShowsTranslation());
    // Gives the translator its output. The visible blocks are now taken from there and not from
    // the session's two blocks, hence one block, with the text Hello.
    translator->setBlocks({ OverlayTranslationBlock(QUuid::createUuid(), QRectF(0, 0, 1, 1), QStringLiteral("Hallo"), QStringLiteral("Hello"), white, black, 1) });
    const auto visible = session.imageOverlayVisibleBlocks();
    ASSERT_EQ(visible.size(), 1);
    EXPECT_EQ(visible[0].translatedText(), QStringLiteral("Hello"));
    EXPECT_TRUE(session.imageOverlayShowsTranslation());

    // Copies of a stop_source share one state, so the test can see through its own copy that the
    // session asked for the stop.
    std::stop_source recognition;
    session.setImageOverlayRecognition(recognition);
    EXPECT_TRUE(session.imageOverlayIsBusy());
    // Clearing does more than drop the pointer: it stops the running recognition, empties the
    // translator's output and forgets the blocks. The test still holds the translator and so can
    // look at it afterwards.
    session.clearImageOverlay();
    EXPECT_TRUE(recognition.stop_requested());
    EXPECT_FALSE(session.imageOverlay());
    EXPECT_FALSE(translator->output());
    EXPECT_TRUE(session.imageOverlayBlocks().isEmpty());
}

// --- Outside changes on real files

TEST_F(DocumentSessionTest, CleanTextFileFollowsEveryOutsideRewrite)
{
    const QString name = path(QStringLiteral("notes.txt"));
    openText(file(QStringLiteral("notes.txt"), "one\n"));
    const QUuid identity = session.previewIdentity();

    // The order of the three rewrites matters. A rename puts a new file under the name, so the
    // write in place after it is seen only if watching moved on to that new file. The third
    // rewrite shows that following goes on beyond one replacement.
    rewriteAtomically(name, "two\n");
    ASSERT_TRUE(showsText(QStringLiteral("two\n")));
    rewriteInPlace(name, "three, longer\n");
    ASSERT_TRUE(showsText(QStringLiteral("three, longer\n")));
    rewriteAtomically(name, "four, the third rewrite\n");
    ASSERT_TRUE(showsText(QStringLiteral("four, the third rewrite\n")));

    // The last text has 24 bytes with its newline, so a summary left over from an earlier version
    // would show another size.
    EXPECT_EQ(session.fileInfo()->fileSizeBytes, 24) << "the summary is fresh";
    EXPECT_EQ(session.previewIdentity(), identity) << "text reloads in place";
    EXPECT_FALSE(session.pendingReloadRevision());
}

// A log that keeps growing is followed while it grows; other text waits until
// the writes settle.
TEST_F(DocumentSessionTest, OnlyALogIsReloadedWhileItKeepsChanging)
{
    for (const char *name : { "server.log", "notes.txt" }) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        // The qualified call is needed because the local string named file hides the fixture's
        // method.
        openText(this->file(QString::fromLatin1(name), "start\n"));
        bool reloadedDuringWrites = false;
        // Twenty appends 40 ms apart keep the file changing for about 800 ms, with pauses too
        // short for the writes to count as settled.
        for (int i = 0; i < 20; ++i) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::Append));
            out.write("line\n");
            out.close();
            QTest::qWait(40);
            // Remembers a reload seen at any step, since a single look at the end could not tell a
            // reload during the writes from one after them.
            reloadedDuringWrites = reloadedDuringWrites || session.text()->source() != QStringLiteral("start\n");
        }
        EXPECT_EQ(reloadedDuringWrites, QString::fromLatin1(name).endsWith(u".log"));
        // Either way no line may be lost: once the writes stop, both files end up showing all
        // twenty.
        EXPECT_TRUE(test::waitUntil([&] { return session.text()->source().count(QStringLiteral("line")) == 20; }));
    }
}

TEST_F(DocumentSessionTest, DeletedFileIsRecordedThenReloadsWhenItReappears)
{
    const QString name = path(QStringLiteral("notes.txt"));
    openText(file(QStringLiteral("notes.txt"), "one\n"));
    QFile::remove(name);
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == Change::deletedOnDisk; }));
    EXPECT_EQ(session.text()->source(), QStringLiteral("one\n")) << "nothing is reloaded";
    session.keepLocalVersion();
    EXPECT_EQ(session.externalChange(), Change::deletedOnDisk) << "Keep does nothing for a deletion";

    // The path stays watched after the deletion, so a file that returns under the same name is
    // loaded and the record of the deletion goes away without any call from the user.
    test::writeFile(name, "back\n");
    ASSERT_TRUE(showsText(QStringLiteral("back\n")));
}

TEST_F(DocumentSessionTest, DirtyDocumentRecordsTheChangeKeepKeepsEditsReloadReplacesThem)
{
    const QString name = path(QStringLiteral("notes.txt"));
    openText(file(QStringLiteral("notes.txt"), "one\n"));
    session.setEditing(true);
    // Changing the text does not mark the document dirty here, so the flag is set separately on
    // the next line.
    session.text()->setSource(QStringLiteral("my edit\n"));
    session.setHasUnsavedChanges(true);
    // Drains the event of the edit itself, so that the keep event stands alone below.
    analytics.takeEvents();

    rewriteInPlace(name, "theirs\n");
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == Change::modifiedOnDisk; }));
    // Keeping removes the banner but leaves the document dirty, because the local text still
    // differs from the file.
    session.keepLocalVersion();
    EXPECT_FALSE(session.externalChange());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.text()->source(), QStringLiteral("my edit\n"));
    EXPECT_EQ(analytics.takeEvents(),
        QStringList { QStringLiteral("event feature_used feature=keep file_kind=text preview_source=os_open result=success surface=window text_mode=source") });

    // Keep covers the change it was asked about and no later one, so the next outside write brings
    // the banner back.
    rewriteInPlace(name, "theirs again\n");
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == Change::modifiedOnDisk; }));
    session.reloadFromDisk();
    ASSERT_TRUE(showsText(QStringLiteral("theirs again\n")));
    // The saved text must follow the reload too, as it is the version on disk that the reload has
    // just taken over.
    EXPECT_EQ(session.text()->savedText(), QStringLiteral("theirs again\n"));
}

TEST_F(DocumentSessionTest, EditDuringAReloadDropsItsResultAndShowsTheBanner)
{
    const QString name = path(QStringLiteral("notes.txt"));
    openText(file(QStringLiteral("notes.txt"), "one\n"));
    // With the watcher running, the rewrite could start a reload or raise the banner by itself,
    // and the test could not tell which step caused what.
    session.fileWatcher().stop();
    rewriteInPlace(name, "two\n");

    session.reloadFromDisk();
    // Text is read in the background. The pending revision shows that a reload is under way and
    // which state of the document it was started for.
    ASSERT_TRUE(session.pendingReloadRevision());
    // The edit moves the revision on, so the running reload no longer fits the document. The
    // banner comes up at once, without waiting for the read to finish.
    session.setHasUnsavedChanges(true);
    EXPECT_EQ(session.externalChange(), Change::modifiedOnDisk);
    // Gives the outdated read time to finish. If its result were taken over, the text would now be
    // "two" and the edit would be lost.
    QTest::qWait(300);
    EXPECT_EQ(session.text()->source(), QStringLiteral("one\n"));
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(DocumentSessionTest, ReloadOfAVanishedFileRecordsTheDeletion)
{
    openText(file(QStringLiteral("notes.txt")));
    // The deletion must be found by the reload itself and not reported by the watcher. It is
    // recorded before the call returns, so no wait is needed.
    session.fileWatcher().stop();
    QFile::remove(path(QStringLiteral("notes.txt")));
    session.reloadFromDisk();
    EXPECT_EQ(session.externalChange(), Change::deletedOnDisk);
}

TEST_F(DocumentSessionTest, MediaWithPendingClipEditsShowsTheBannerInsteadOfReloading)
{
    const QString name = path(QStringLiteral("clip.mp3"));
    open(file(QStringLiteral("clip.mp3"), "ID3"));
    session.setEditing(true);
    const auto first = session.media();
    first->setAudio(MediaAudioFacts { QStringLiteral("MP3"), 44100, 2, 128000, 10 });
    first->setClipEnd(10);
    // Moving the start away from 0 is the pending edit that holds back the reload. The dirty flag
    // is not set by this test.
    first->setClipStart(1);
    rewriteInPlace(name, "ID3 changed");
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == Change::modifiedOnDisk; }));
    EXPECT_EQ(session.media(), first);

    session.keepLocalVersion();
    // With the start back at 0 there is no pending edit any more, so the next outside change
    // replaces the player instead of raising the banner.
    first->setClipStart(0);
    const QUuid identity = session.previewIdentity();
    rewriteInPlace(name, "ID3 changed again");
    // The old player is still held here, so the new one cannot share its address and the
    // comparison is reliable.
    ASSERT_TRUE(test::waitUntil([&] { return session.media() != first; }));
    EXPECT_TRUE(first->isTornDown());
    EXPECT_NE(session.previewIdentity(), identity) << "the player is re-created";
    EXPECT_EQ(session.media()->mode(), MediaPlayback::Mode::edit) << "the mode carries over";
    EXPECT_FALSE(session.externalChange());
}

struct ReloadIdentityCase
{
    // Also picks out the rich document row in the test body, so renaming that label would silently
    // drop its token check.
    const char *label;
    const char *name;
    bool folder;
    // A new preview identity means that the viewer is built again. Where this is false the viewer
    // stays and takes the new content in by itself.
    bool identityChanges;
    // The viewer facts start over.
    bool resetsFacts;
};

void PrintTo(const ReloadIdentityCase &row, std::ostream *os)
{
    *os << row.label;
}

class DocumentSessionReloadIdentity : public DocumentSessionTest, public ::testing::WithParamInterface<ReloadIdentityCase>
{
};

TEST_P(DocumentSessionReloadIdentity, RebuildsOnlyTheViewersWithoutAReloadOfTheirOwn)
{
    const ReloadIdentityCase &row = GetParam();
    const QString name = QString::fromLatin1(row.name);
    QUrl url = QUrl::fromLocalFile(path(name));
    if (row.folder)
        QDir().mkpath(url.toLocalFile());
    else
        url = file(name, pngBytes(4, 4));
    open(url);
    session.fileWatcher().stop();
    // Stands in for the facts a viewer reports. A reload that starts them over sets it back to
    // false, one that keeps them leaves it true.
    session.setPreviewReady(true);
    const QUuid identity = session.previewIdentity();
    const QUuid reloadToken = session.externalReloadToken();
    // The file was not changed, so the results show how each kind is reloaded and do not depend on
    // new content.
    session.reloadFromDisk();
    EXPECT_EQ(session.previewIdentity() != identity, row.identityChanges);
    EXPECT_EQ(session.previewReady(), !row.resetsFacts);
    if (!row.identityChanges && QString::fromLatin1(row.label) == u"rich_document") {
        EXPECT_NE(session.externalReloadToken(), reloadToken) << "the rich view reloads on the token";
    }
}

// In most rows identity and facts go together. Video is the exception: the viewer is built again
// while the facts stay.
const ReloadIdentityCase reloadIdentityCases[] = {
    { "folder", "Folder", true, true, true },
    { "archive", "a.zip", false, true, true },
    { "font", "a.ttf", false, true, true },
    { "video", "a.mp4", false, true, false },
    { "image", "a.png", false, false, false },
    { "pdf", "a.pdf", false, false, false },
    { "rich_document", "a.rtf", false, false, false },
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentSessionReloadIdentity, ::testing::ValuesIn(reloadIdentityCases), [](const auto &info) { return std::string(info.param.label); });

TEST_F(DocumentSessionTest, ImageReloadUsesTheViewersCallbackOrRefreshesThePixelSize)
{
    const QString name = path(QStringLiteral("a.png"));
    open(file(QStringLiteral("a.png"), pngBytes(4, 4)));
    session.fileWatcher().stop();
    rewriteInPlace(name, pngBytes(8, 6));
    // No viewer callback is set yet, so the session reads the size itself, and 4 by 4 becomes 8 by
    // 6 by the time the call returns.
    session.reloadFromDisk();
    EXPECT_EQ(session.imagePixelSize(), QSize(8, 6));

    int calls = 0;
    // Stands in for the image viewer. The first call returns normally, as a viewer does that has
    // started its decode, and the second throws to play a file that cannot be read.
    session.setOnReloadFromDisk([&] {
        if (++calls == 2)
            throw FileError(FileErrorCode::fileReadCorruptFile);
    });
    session.setHasUnsavedChanges(true);
    session.reloadFromDisk();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(session.errorMessage());
    // When the callback returns, the reload is only under way. The pending revision equals the
    // current one until acceptExternalChange ends it, so a viewer that does not call it would
    // leave the reload open.
    EXPECT_EQ(session.pendingReloadRevision(), session.editRevision()) << "the viewer's decode is still running";
    EXPECT_TRUE(session.hasUnsavedChanges()) << "only the viewer accepts the change, once its decode landed";
    session.acceptExternalChange();
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_FALSE(session.pendingReloadRevision());

    session.setHasUnsavedChanges(true);
    // The exception does not leave reloadFromDisk. Its description becomes the error message and
    // the pending revision is cleared, while the unsaved edits stay.
    session.reloadFromDisk();
    EXPECT_EQ(session.errorMessage(), FileError(FileErrorCode::fileReadCorruptFile).description());
    EXPECT_TRUE(session.hasUnsavedChanges()) << "a failed reload changes nothing";
    EXPECT_FALSE(session.pendingReloadRevision());
}

TEST_F(DocumentSessionTest, EventsForAnotherFileAreDropped)
{
    const QUrl first = file(QStringLiteral("a.txt"));
    openText(first);
    open(file(QStringLiteral("b.txt")));
    // Plays an event that was raised for the first file but arrives after the second was opened.
    // The URL passed along is compared with the shown file, so the deletion is not recorded
    // against b.txt.
    session.handleFileEvent(FileChangeEvent::deleted, first);
    EXPECT_FALSE(session.externalChange());
}

} // namespace
