/*
 * Runs a document session through saving, saving as, failing, cancelling and discarding, and
 * checks the bytes on disk, the session's state, the logged events and the file watcher after each
 * kind of outcome. A fixture opens a file, installs a save handler that does the actual write, and
 * queues the answers the scripted dialogs will give. Answers have to be queued before the call
 * that asks for them. Reading the events also empties the recorder, so helpers drain it after
 * opening and editing, and a test then sees just what its own save logged. Two parameterised
 * suites cover the write failures and the image formats.
 */
#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "app/session/usercancellederror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/files/previewdirectory.h"
#include "core/text/textsource.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QSettings>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Found by argument-dependent lookup, so it has to sit in the global namespace beside QString and
// not in the unnamed one below.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tolvane;
using Answer = DialogProvider::UnsavedAnswer;

namespace {

// The marker text keeps a missing or unreadable file from passing as an empty one in a comparison.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray imageBytes(const char *format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One session over a text file whose handler writes through TextSource::save,
// with scripted dialogs and recorded analytics.
class DocumentSavingTest : public ::testing::Test
{
protected:
    // The preferences object outlives a single test, and several tests expect the recent list to
    // be empty or to start with the file they just saved.
    void SetUp() override { AppPreferences::shared().clearRecentFiles(); }

    // An empty name gives the test folder with a trailing slash, which several tests use as the
    // folder itself.
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Loading finishes later, from the event loop, so the wait comes before the handler and the
    // edits that need the loaded text.
    void openText(const QString &name, const QByteArray &bytes)
    {
        session.open(test::writeFile(path(name), bytes), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
        session.setSaveHandler([this](const QUrl &target) {
            // Counted before the write, so an attempt that throws is counted too. The failure
            // tests rely on this and expect exactly one call.
            ++handlerCalls;
            session.text()->readSource()->save(session.text()->source(), target);
        });
        analytics.takeEvents();
    }

    // Puts the document into the state typing would leave: edit mode on, new text, dirty flag set.
    // The events this causes are dropped, so a later events() call starts with the save.
    void edit(const QString &text)
    {
        session.setEditing(true);
        session.text()->setSource(text);
        session.setHasUnsavedChanges(true);
        analytics.takeEvents();
    }

    // The watcher is running: an outside write shows up within the coalescing delay.
    bool noticesOutsideWrite(const QString &file, const QByteArray &bytes)
    {
        test::writeFile(file, bytes);
        // What to wait for depends on the dirty flag. A clean document reloads and shows the new
        // text; one with edits keeps them and reports the change instead. Either way the result
        // proves that the watcher is alive.
        if (session.hasUnsavedChanges())
            return test::waitUntil([&] { return session.externalChange() == DocumentSession::ExternalChange::modifiedOnDisk; });
        return test::waitUntil([&] { return session.text()->source() == QString::fromUtf8(bytes); });
    }

    // Events with the document context left out.
    QStringList events()
    {
        QStringList result;
        for (QString event : analytics.takeEvents()) {
            // The leading space goes with the removed word, so "document_output file_kind=text
            // result=started" becomes "document_output result=started" with single spaces.
            // feature=edit is left in, because tests check whether it is there.
            for (const char *context : { " file_kind=text", " file_kind=image", " preview_source=os_open", " surface=window", " text_mode=source" })
                event.remove(QLatin1String(context));
            result << event;
        }
        return result;
    }

    // Order matters: members are built from top to bottom, and the session takes a reference to
    // the analytics service, which therefore has to exist first and be destroyed last.
    test::SessionAnalytics analytics;
    test::ScriptedDialogs dialogs;
    DocumentSession session { *analytics.service };
    int handlerCalls = 0;

private:
    QString m_dir = test::makeTempDir();
};

// Saving a clean document counts as success, so closing can go ahead, yet it must not touch the
// file, ask a question or log an event.
TEST_F(DocumentSavingTest, CleanDocumentSavesWithoutWriting)
{
    openText(QStringLiteral("a.txt"), "one\n");
    EXPECT_TRUE(session.save());
    EXPECT_TRUE(session.confirmDiscardingChanges());
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(dialogs.unsavedAsked, 0);
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
}

TEST_F(DocumentSavingTest, SaveWritesInPlaceWithTheWatcherQuietOnlyDuringTheWrite)
{
    openText(QStringLiteral("a.txt"), "one\n");
    edit(QStringLiteral("two\n"));
    // Taken after the edit, so the increase checked below can come from nothing but the save.
    const quint64 revision = session.editRevision();
    EXPECT_TRUE(session.save());
    EXPECT_EQ(readBytes(path(QStringLiteral("a.txt"))), "two\n");
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_GT(session.editRevision(), revision);
    EXPECT_EQ(session.statusMessage(), localizedString("status.saved"));
    EXPECT_FALSE(session.errorMessage());
    EXPECT_EQ(events(),
        (QStringList { "event document_output feature=edit output_action=save output_format=original result=started",
            "event document_output feature=edit output_action=save output_format=original result=success" }));
    EXPECT_TRUE(AppPreferences::shared().recentFileURLs().isEmpty()) << "saving in place records nothing";

    // The session's own write never comes back as an outside change...
    test::waitUntil([] { return false; }, 400);
    EXPECT_FALSE(session.externalChange());
    EXPECT_EQ(session.text()->source(), QStringLiteral("two\n"));
    // ...and the watch goes on afterwards.
    EXPECT_TRUE(noticesOutsideWrite(path(QStringLiteral("a.txt")), "three\n"));
}

// A clean document normally has nothing to save, but here the text survives in memory alone. The
// save must therefore offer a new place instead of reporting success.
TEST_F(DocumentSavingTest, FileDeletedOnDiskGoesToSaveAsEvenWhenClean)
{
    openText(QStringLiteral("gone.txt"), "one\n");
    QFile::remove(path(QStringLiteral("gone.txt")));
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk; }));
    analytics.takeEvents();
    // An empty answer is a dismissed panel, which makes the save return false.
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(dialogs.savePanelRequests[0].name, QStringLiteral("gone.txt"));
    EXPECT_EQ(QDir(dialogs.savePanelRequests[0].directory).canonicalPath(), QDir(path(QString())).canonicalPath());
    EXPECT_EQ(dialogs.savePanelRequests[0].mimeTypes, QStringList { QStringLiteral("text/plain") });
    // There is no feature=edit in these lines because the document was never put into edit mode.
    EXPECT_EQ(events(),
        (QStringList { "event document_output output_action=save_as output_format=original result=started",
            "event document_output output_action=save_as output_format=original result=cancelled" }));
    EXPECT_EQ(handlerCalls, 0);
}

TEST_F(DocumentSavingTest, EditsOverAnOutsideChangeAreSavedAsANewFile)
{
    openText(QStringLiteral("shared.txt"), "one\n");
    edit(QStringLiteral("mine\n"));
    ASSERT_TRUE(noticesOutsideWrite(path(QStringLiteral("shared.txt")), "theirs\n"));
    QWidget window;
    session.setPreviewWindow(&window);
    // The folder sub is not created. The path has to be reduced to mine.txt in the test folder
    // before it becomes the document's address, as checked below.
    const QString copy = path(QStringLiteral("sub/../mine.txt"));
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(copy));

    EXPECT_TRUE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1) << "never overwrites what another program changed";
    EXPECT_EQ(readBytes(path(QStringLiteral("shared.txt"))), "theirs\n");
    EXPECT_EQ(readBytes(path(QStringLiteral("mine.txt"))), "mine\n");
    EXPECT_EQ(session.fileURL(), QUrl::fromLocalFile(path(QStringLiteral("mine.txt")))) << "standardised";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("mine.txt"));
    // Unlike a save in place, moving to another file puts the new address at the head of the
    // recent list.
    EXPECT_EQ(AppPreferences::shared().recentFileURLs().value(0), session.fileURL());
    EXPECT_FALSE(session.externalChange());
    EXPECT_FALSE(session.hasUnsavedChanges());
    ASSERT_TRUE(session.fileInfo());
    EXPECT_EQ(session.fileInfo()->name, QStringLiteral("mine.txt"));
    EXPECT_EQ(events(),
        (QStringList { "event document_output feature=edit output_action=save_as output_format=original result=started",
            "event document_output feature=edit output_action=save_as output_format=original result=success" }));

    // The watch moved to the new file.
    test::writeFile(path(QStringLiteral("shared.txt")), "old file again\n");
    // That nothing happens cannot be waited for, so the test lets the full time pass and then
    // checks that the text is still the saved one.
    test::waitUntil([] { return false; }, 400);
    EXPECT_EQ(session.text()->source(), QStringLiteral("mine\n"));
    EXPECT_TRUE(noticesOutsideWrite(path(QStringLiteral("mine.txt")), "new file changed\n"));
}

// Choosing the current file in the panel is not a move: the title and the recent list stay as they
// were, and just the file details are read again.
TEST_F(DocumentSavingTest, SaveAsToTheSameFileRefreshesOnly)
{
    openText(QStringLiteral("same.txt"), "one\n");
    QWidget window;
    // A title the session would not choose itself, so setting it again to same.txt would show.
    window.setWindowTitle(QStringLiteral("kept"));
    session.setPreviewWindow(&window);
    edit(QStringLiteral("longer text\n"));
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(path(QStringLiteral("same.txt"))));
    EXPECT_TRUE(session.saveAs());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("kept"));
    EXPECT_TRUE(AppPreferences::shared().recentFileURLs().isEmpty());
    // "longer text" is 11 bytes and the newline makes 12, where the file opened with 4. The old
    // size would mean the details were not refreshed.
    EXPECT_EQ(session.fileInfo()->fileSizeBytes, 12);
}

TEST_F(DocumentSavingTest, SaveEndsTheTypingUndoStepOfTheFocusedEditor)
{
    openText(QStringLiteral("typed.txt"), "a\n");
    QWidget window;
    auto *editor = new QPlainTextEdit(&window);
    // The window is not shown, so this merely records the editor as the window's focus widget.
    editor->setFocus();
    session.setPreviewWindow(&window);
    editor->insertPlainText(QStringLiteral("x"));
    edit(QStringLiteral("xa\n"));
    ASSERT_TRUE(session.save());
    editor->insertPlainText(QStringLiteral("y"));
    // The text document can merge neighbouring insertions into one undo step. If the save did not
    // end that step, undo would take away x together with y and leave the editor empty.
    editor->undo();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("x")) << "typing after the save is a step of its own";
}

struct FailureRow
{
    // Selects the setup branch in the test body and also becomes part of the test's name, so it
    // may hold letters, digits and underscores but no spaces or dashes.
    const char *label;
    // The failure_kind expected in the logged event.
    const char *kind;
};

void PrintTo(const FailureRow &row, std::ostream *os)
{
    *os << row.label;
}

class DocumentSavingFailure : public DocumentSavingTest, public ::testing::WithParamInterface<FailureRow>
{
};

// The three causes differ in setup but share the checks: the bytes on disk, the address and the
// dirty flag are unchanged, and the user sees the text of the error.
TEST_P(DocumentSavingFailure, LeavesTheFileAsItWasAndTheDocumentDirty)
{
    const FailureRow &row = GetParam();
    const std::string label = row.label;
    QByteArray original = "one\n";
    std::optional<FileErrorCode> expectedCode;

    if (label == "latin1_euro") {
        original = "caf\xe9\n"; // Latin-1 without a character beyond it
        openText(QStringLiteral("latin1.txt"), original);
        // The euro sign is U+20AC and Latin-1 ends at U+00FF, so the edited text cannot be written
        // back in the file's encoding.
        edit(session.text()->source() + QStringLiteral("€"));
        expectedCode = FileErrorCode::fileWriteInapplicableStringEncoding;
    } else if (label == "parent_is_a_file") {
        openText(QStringLiteral("a.txt"), original);
        edit(QStringLiteral("two\n"));
        // The panel's answer treats this plain file as a folder, so the target plain-file/a.txt
        // cannot be created.
        test::writeFile(path(QStringLiteral("plain-file")), "x");
        dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(path(QStringLiteral("plain-file/a.txt"))));
        expectedCode = FileErrorCode::fileWriteUnknown;
    } else {
        // A real EACCES: the write runs in a child that is not root, in a
        // folder and over a file it may not write.
        const QString folder = test::makeUnprivilegedTempDir();
        const QUrl locked = test::writeFile(folder + QStringLiteral("/locked.txt"), original);
        // Without root the test's user owns the file and could write it, so the mode bits have to
        // take that right away. The folder is locked as well, because a save that goes through a
        // temporary file needs write access there, not to the old file.
        if (::geteuid() != 0) {
            ASSERT_EQ(::chmod(QFile::encodeName(locked.toLocalFile()).constData(), 0444), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        }
        session.open(locked, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
        session.setSaveHandler([this](const QUrl &target) {
            ++handlerCalls;
            // Source and text are copied out before the child starts, so the code it runs uses
            // plain values and leaves the session alone.
            const TextSource source = *session.text()->readSource();
            const QString text = session.text()->source();
            // An exception cannot cross from one process to another. The child reports 0 for
            // success, 13 for a refused permission and 1 for another file error, and the parent
            // throws the matching error for the session to catch.
            const int status = test::runUnprivileged([&] {
                try {
                    source.save(text, target);
                    return 0;
                } catch (const FileError &error) {
                    return error.code() == FileErrorCode::fileWriteNoPermission ? 13 : 1;
                }
            });
            if (status != 0)
                throw FileError(status == 13 ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown);
        });
        analytics.takeEvents();
        edit(QStringLiteral("two\n"));
        expectedCode = FileErrorCode::fileWriteNoPermission;
    }
    // Remembered before the attempt, because a failed save as must leave the document at this
    // address and not at the one chosen in the panel.
    const QUrl url = session.fileURL();
    const bool viaPanel = label == "parent_is_a_file";

    EXPECT_FALSE(viaPanel ? session.saveAs() : session.save());
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(readBytes(url.toLocalFile()), original) << "byte-identical";
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.fileURL(), url);
    ASSERT_TRUE(session.errorMessage());
    // Just the first line is compared; the message may go on after a line break.
    EXPECT_EQ(session.errorMessage()->section(QLatin1Char('\n'), 0, 0), localizedString(fileErrorKey(*expectedCode))) << "the error's own text";
    const QString action = viaPanel ? QStringLiteral("save_as") : QStringLiteral("save");
    const QStringList logged = events();
    ASSERT_FALSE(logged.isEmpty());
    // The started event comes earlier in the list, so the outcome is the last entry.
    EXPECT_EQ(logged.constLast(),
        QStringLiteral("event document_output failure_kind=%1 failure_stage=save feature=edit output_action=%2 output_format=original result=failed")
            .arg(QLatin1String(row.kind), action));
    // Hidden files are listed too, since a temporary file may begin with a dot.
    EXPECT_FALSE(QDir(QFileInfo(url.toLocalFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden).join(u' ').contains(QLatin1String(".tmp")))
        << "nothing left aside";
    // The locked file is left out because this process may not be able to write it either, so no
    // outside change could be made.
    if (label != "permission") {
        // The watcher was started again: an outside change is recorded, the edits are kept.
        EXPECT_TRUE(noticesOutsideWrite(url.toLocalFile(), "outside\n"));
    }
}

// Two different error codes share the kind "disk": the logged kinds are coarser than the codes,
// while the message still tells the codes apart.
const FailureRow failureRows[] = {
    { "permission", "permission" },
    { "parent_is_a_file", "disk" },
    { "latin1_euro", "disk" },
};

INSTANTIATE_TEST_SUITE_P(Causes, DocumentSavingFailure, ::testing::ValuesIn(failureRows), [](const auto &info) { return std::string(info.param.label); });

TEST_F(DocumentSavingTest, HandlerCancelShowsNothingAndKeepsWatching)
{
    openText(QStringLiteral("a.txt"), "one\n");
    // A handler signals a change of mind by throwing this. It takes the failure path out of the
    // write but must be logged as cancelled and show no error.
    session.setSaveHandler([](const QUrl &) { throw UserCancelledError(); });
    edit(QStringLiteral("two\n"));
    EXPECT_FALSE(session.save());
    EXPECT_FALSE(session.errorMessage());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(events(),
        (QStringList { "event document_output feature=edit output_action=save output_format=original result=started",
            "event document_output feature=edit output_action=save output_format=original result=cancelled" }));
    // The watcher has to be running again after a cancelled write as well, and the edits are still
    // there, so the outside write is reported rather than loaded.
    EXPECT_TRUE(noticesOutsideWrite(path(QStringLiteral("a.txt")), "outside\n"));
}

TEST_F(DocumentSavingTest, ANameThatIsNotUtf8IsNeverSavedInPlaceButSavesAsANewFile)
{
    // Built as bytes, since the name holds FF and has no exact form as text.
    const QByteArray raw = QFile::encodeName(path(QString())) + QByteArray("notes\xFF.txt");
    const int created = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(created, 0);
    ASSERT_EQ(::write(created, "one\n", 4), 4);
    ::close(created);
    session.open(fileUrlFromNativePath(raw), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    session.setSaveHandler([this](const QUrl &target) {
        ++handlerCalls;
        session.text()->readSource()->save(session.text()->source(), target);
    });
    edit(QStringLiteral("two\n"));

    // The session knows the file by a link with a readable name. Saving in place is refused before
    // the handler runs, so neither the link nor the file behind it is replaced.
    EXPECT_FALSE(session.save());
    EXPECT_EQ(session.errorMessage(), localizedString("file.save_name_not_utf8"));
    EXPECT_EQ(handlerCalls, 0);
    // Kept now, because the save as below changes the session's address and the link's folder
    // could no longer be derived from it.
    const QString linkFolder = QFileInfo(session.fileURL().toLocalFile()).absolutePath();
    // Hidden and System widen the listing to dot files and broken links, so a stray temporary file
    // would show up. The link's own name spells the byte out as a backslash followed by xFF.
    const QStringList beside = QDir(linkFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    EXPECT_EQ(beside, QStringList { QStringLiteral("notes\\xFF.txt") }) << "nothing written beside the link";
    // Eight zeroed bytes with four read leave a terminator after the text, which the QByteArray
    // built from the pointer below needs to find its end.
    char bytes[8] = {};
    const int fd = ::open(raw.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::read(fd, bytes, sizeof bytes), 4);
    ::close(fd);
    EXPECT_EQ(QByteArray(bytes), QByteArray("one\n"));

    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(session.saveAs());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1u);
    // path() with an empty name ends in a slash, so both sides are cleaned before they are
    // compared.
    EXPECT_EQ(QDir::cleanPath(dialogs.savePanelRequests[0].directory), QDir::cleanPath(path(QString()))) << "the file's folder, not the link's";
    EXPECT_EQ(readBytes(path(QStringLiteral("notes.txt"))), "two\n");
    EXPECT_EQ(session.fileURL(), QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))));
    EXPECT_FALSE(QFileInfo::exists(linkFolder)) << "the link goes with the name it stood for";
}

TEST_F(DocumentSavingTest, ArchiveEntryAsksToExtractAndLeavesTheWatcherAlone)
{
    openText(QStringLiteral("entry.txt"), "one\n");
    // With a preview directory attached the session treats the file as an archive entry, and a
    // save asks the user to extract it first.
    session.setPreviewDirectory(std::make_shared<PreviewDirectory>(QUrl::fromLocalFile(path(QString()))));
    edit(QStringLiteral("two\n"));
    EXPECT_FALSE(session.save());
    EXPECT_EQ(session.errorMessage(), localizedString("archive.extract_to_edit"));
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(events(),
        (QStringList { "event document_output output_action=save output_format=original result=started",
            "event document_output failure_kind=permission failure_stage=save output_action=save output_format=original result=failed" }))
        << "an archive entry never enters edit mode";
    // Saving as is turned down before anything is logged, unlike the plain save above, which
    // records a start and a failure.
    EXPECT_FALSE(session.saveAs()) << "an archive entry cannot be edited";
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
    EXPECT_TRUE(noticesOutsideWrite(path(QStringLiteral("entry.txt")), "outside\n"));
}

TEST_F(DocumentSavingTest, NothingToWriteWithRefusesSilently)
{
    // A session that has opened no file has nothing to save, and both calls must cope with that.
    DocumentSession empty(*analytics.service);
    EXPECT_FALSE(empty.save());
    EXPECT_FALSE(empty.saveAs());

    openText(QStringLiteral("a.txt"), "one\n");
    edit(QStringLiteral("two\n"));
    // The document is dirty but no handler is left. Even write() called directly has to refuse,
    // not just the two calls built for the menu.
    session.setSaveHandler(nullptr);
    EXPECT_FALSE(session.save());
    EXPECT_FALSE(session.write(session.fileURL(), DocumentWriteMode::save, AnalyticsOutputFormat::original, false));
    // A working handler is put back so that the read-only flag alone explains the next refusals.
    session.setSaveHandler([](const QUrl &) {});
    session.setReadOnlyInline(true);
    EXPECT_FALSE(session.save());
    EXPECT_FALSE(session.saveAs());
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
    EXPECT_TRUE(dialogs.savePanelRequests.isEmpty());
}

TEST_F(DocumentSavingTest, UnsavedAlertSaveDiscardAndCancel)
{
    openText(QStringLiteral("a.txt"), "one\n");
    int discarded = 0;
    session.setOnDiscardChanges([&] { ++discarded; });

    edit(QStringLiteral("two\n"));
    dialogs.unsavedAnswers = { Answer::cancel };
    // Cancel means the caller must not close, so the result is false and the edits stay.
    EXPECT_FALSE(session.confirmDiscardingChanges());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_TRUE(analytics.takeEvents().isEmpty());

    // The edits from before are still pending, so no new edit is needed. Discarding runs the
    // callback once, clears the dirty flag and leaves the file with its first content.
    dialogs.unsavedAnswers = { Answer::discard };
    EXPECT_TRUE(session.confirmDiscardingChanges());
    EXPECT_EQ(discarded, 1);
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_EQ(readBytes(path(QStringLiteral("a.txt"))), "one\n");
    EXPECT_EQ(events(), QStringList { "event feature_used feature=discard result=success" });

    // The discard left the document clean, and a clean one would not be asked about, so it has to
    // be edited again.
    edit(QStringLiteral("three\n"));
    dialogs.unsavedAnswers = { Answer::save };
    EXPECT_TRUE(session.confirmDiscardingChanges());
    EXPECT_EQ(readBytes(path(QStringLiteral("a.txt"))), "three\n");
    // One question for each of the three answers, and none repeated.
    EXPECT_EQ(dialogs.unsavedAsked, 3);
}

// --- Images

struct ImageRow
{
    const char *label;
    const char *fileName;
    const char *format;
    // Whether the picture with its background removed is showing, which decides if the result
    // needs transparency.
    bool cutout;
    // True when the save may overwrite the file it came from; otherwise the panel must open with a
    // PNG name.
    bool inPlace;
    const char *suggested; // the panel's name when not in place
    // Whether the panel explains the change of format, which in the table goes with a cutout that
    // cannot stay in its file.
    bool message;
};

void PrintTo(const ImageRow &row, std::ostream *os)
{
    *os << row.label;
}

const ImageRow imageRows[] = {
    { "jpeg_cutout", "photo.jpg", "JPEG", true, false, "photo-cutout.png", true },
    { "jpeg_upper_case_cutout", "photo.JPEG", "JPEG", true, false, "photo-cutout.png", true },
    { "png_cutout", "photo.png", "PNG", true, true, nullptr, false },
    { "jpeg_edit", "photo.jpg", "JPEG", false, true, nullptr, false },
    { "gif_edit", "anim.gif", "GIF", false, false, "anim.png", false },
    { "bmp_edit", "scan.bmp", "BMP", false, false, "scan.png", false },
    { "bmp_cutout", "scan.bmp", "BMP", true, false, "scan-cutout.png", true },
    { "two_dots", "archive.v2.gif", "GIF", false, false, "archive.v2.png", false },
};

class DocumentSavingImage : public DocumentSavingTest, public ::testing::WithParamInterface<ImageRow>
{
};

TEST_P(DocumentSavingImage, SavesInPlaceOrAsPNG)
{
    const ImageRow &row = GetParam();
    const QUrl url = test::writeFile(path(QString::fromLatin1(row.fileName)), imageBytes(row.format));
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_EQ(session.fileInfo()->category, FileCategory::image);
    QList<QUrl> written;
    // Records the target without writing, as the test is about where a save would go.
    session.setSaveHandler([&](const QUrl &target) { written << target; });
    session.setImageShowingCutout(row.cutout);
    // The dirty flag is set directly instead of through edit(), which works on the text model.
    session.setHasUnsavedChanges(true);
    analytics.takeEvents();

    EXPECT_EQ(session.requiresSaveAs(), !row.inPlace);
    if (row.inPlace) {
        EXPECT_TRUE(session.save());
        EXPECT_EQ(written, QList<QUrl> { url });
        EXPECT_TRUE(dialogs.savePanelRequests.isEmpty());
        return;
    }
    // The panel is dismissed on purpose: its request is what gets checked, and the handler must
    // not have been called.
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1);
    const DialogProvider::SavePanelRequest &request = dialogs.savePanelRequests[0];
    EXPECT_EQ(request.name, QString::fromLatin1(row.suggested));
    EXPECT_EQ(request.mimeTypes, QStringList { QStringLiteral("image/png") });
    EXPECT_EQ(request.message.isEmpty(), !row.message);
    if (row.message) {
        EXPECT_EQ(request.message, localizedString("image.cutout.save_png_message"));
    }
    EXPECT_EQ(events(),
        (QStringList { "event document_output output_action=save_as output_format=png result=started",
            "event document_output output_action=save_as output_format=png result=cancelled" }));
    EXPECT_TRUE(written.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, DocumentSavingImage, ::testing::ValuesIn(imageRows), [](const auto &info) { return std::string(info.param.label); });

// The refusal has to travel back through two dialogs: the alert is answered with save, the save
// needs a panel, the panel is dismissed, and the caller must then be told not to close.
TEST_F(DocumentSavingTest, AlertSaveOfAnImageThatMustBecomePNGCancelledKeepsItOpen)
{
    const QUrl url = test::writeFile(path(QStringLiteral("photo.jpg")), imageBytes("JPEG"));
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // The handler itself fails the test, so a write before or despite the dismissed panel cannot
    // go unnoticed.
    session.setSaveHandler([](const QUrl &) { ADD_FAILURE() << "nothing may be written"; });
    session.setImageShowingCutout(true);
    session.setHasUnsavedChanges(true);
    dialogs.unsavedAnswers = { Answer::save };
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.confirmDiscardingChanges());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.fileURL(), url);
}

TEST_F(DocumentSavingTest, ImageSavedElsewhereFollowsTheNewFolder)
{
    const QUrl url = test::writeFile(path(QStringLiteral("a/photo.jpg")), imageBytes("JPEG"));
    test::writeFile(path(QStringLiteral("a/other.jpg")), imageBytes("JPEG"));
    for (const char *name : { "b/x.png", "b/y.png" })
        test::writeFile(path(QString::fromLatin1(name)), imageBytes("PNG"));
    session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_EQ(session.siblingURLs().size(), 2);
    // Writes a real file, because the session lists the new folder afterwards and the saved image
    // has to be found there.
    session.setSaveHandler([](const QUrl &target) { test::writeFile(target.toLocalFile(), imageBytes("PNG")); });
    session.setImageShowingCutout(true);
    session.setHasUnsavedChanges(true);
    const QUrl target = QUrl::fromLocalFile(path(QStringLiteral("b/photo-cutout.png")));
    dialogs.savePanelAnswers.push_back(target);
    EXPECT_TRUE(session.save());
    EXPECT_EQ(session.fileURL(), target);
    // x.png and y.png were there already and the saved cutout makes three. The old folder had two,
    // so a list that was not rebuilt would be noticed.
    EXPECT_EQ(session.siblingURLs().size(), 3) << "the images of the new folder";
    // The index has to be worked out again along with the list, or stepping to the next image
    // would start from the wrong place.
    EXPECT_EQ(session.siblingURLs().value(session.currentSiblingIndex()), target);
    EXPECT_EQ(AppPreferences::shared().recentFileURLs().value(0), target);
}

} // namespace
