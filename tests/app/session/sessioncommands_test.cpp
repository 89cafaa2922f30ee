#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "app/shell/editcommands.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/ipc/ipcpeer/privatebus.h"
#include "tests/platform/filemanager/fakefilemanager.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::startPrivateSessionBus();
}

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace tolvane;
using Answer = DialogProvider::UnsavedAnswer;

namespace {

QByteArray pngBytes()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class FakePDFView final : public PreviewPDFView
{
public:
    using PreviewPDFView::PreviewPDFView;
    QString selectionString() const override { return selection; }
    void copy() override { ++copies; }
    void selectAll() override { ++selectAlls; }

    QString selection;
    int copies = 0;
    int selectAlls = 0;
};

class RecordingPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override
    {
        ++clears;
        data.reset();
    }
    bool writeObjects(QMimeData *written) override
    {
        std::unique_ptr<QMimeData> owned(written);
        if (refuses)
            return false;
        data = std::move(owned);
        return true;
    }

    bool refuses = false;
    int clears = 0;
    std::unique_ptr<QMimeData> data;
};

QKeyEvent key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    return QKeyEvent(QEvent::KeyPress, code, modifiers, text);
}

class SessionCommandsTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    QUrl open(const QString &name, const QByteArray &bytes = "text\n")
    {
        const QUrl url = test::writeFile(path(name), bytes);
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        analytics.takeEvents();
        return url;
    }

    test::SessionAnalytics analytics;
    test::ScriptedDialogs dialogs;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

TEST_F(SessionCommandsTest, FindTakesOnlyCommandF)
{
    open(QStringLiteral("notes.txt"));
    const struct
    {
        const char *label;
        Qt::KeyboardModifiers modifiers;
        bool consumed;
    } rows[] = {
        { "command_shift", Qt::ControlModifier | Qt::ShiftModifier, false },
        { "command_option", Qt::ControlModifier | Qt::AltModifier, false },
        { "control_is_meta", Qt::MetaModifier, false },
        { "plain", Qt::NoModifier, false },
        { "command_keypad", Qt::ControlModifier | Qt::KeypadModifier, true },
        { "command", Qt::ControlModifier, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        session.search()->setPresented(false);
        // Ctrl+F types the control character U+0006: the key decides, never the text.
        EXPECT_EQ(session.handleKeyDown(key(Qt::Key_F, row.modifiers, QStringLiteral("\x06"))), row.consumed);
        EXPECT_EQ(session.search()->isPresented(), row.consumed);
    }
}

TEST_F(SessionCommandsTest, OtherKindsDoNotTakeKeys)
{
    open(QStringLiteral("photo.png"), pngBytes());
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_F, Qt::ControlModifier)));
    session.search()->setPresented(true);
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_Escape)));
    EXPECT_TRUE(session.search()->isPresented());
    DocumentSession empty(*analytics.service);
    EXPECT_FALSE(empty.handleKeyDown(key(Qt::Key_F, Qt::ControlModifier)));
}

TEST_F(SessionCommandsTest, EscapeClosesThePopoverThenTheFindBar)
{
    const QUrl url = open(QStringLiteral("doc.pdf"), "%PDF-1.4\n%%EOF\n");
    ASSERT_EQ(session.fileInfo()->category, FileCategory::pdf);
    PDFPreviewState::open(url, session);
    session.pdf()->setShowingAppearance(true);
    session.search()->present();
    session.search()->setQuery(QStringLiteral("needle"));
    session.search()->setMatchCount(4);
    session.search()->advance(2);

    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_Escape, Qt::ShiftModifier)));
    EXPECT_FALSE(session.pdf()->showingAppearance());
    EXPECT_TRUE(session.search()->isPresented()) << "one thing per press";

    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_Escape)));
    EXPECT_FALSE(session.search()->isPresented());
    EXPECT_EQ(session.search()->query(), QString());
    EXPECT_EQ(session.search()->count(), 0);
    EXPECT_EQ(session.search()->index(), 0);

    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_Escape))) << "nothing left to close";
}

class SessionCommandsPDF : public SessionCommandsTest
{
protected:
    void SetUp() override
    {
        const QUrl url = open(QStringLiteral("doc.pdf"), "%PDF-1.4\n%%EOF\n");
        PDFPreviewState::open(url, session);
        auto *layout = new QVBoxLayout(&window);
        view = new FakePDFView;
        field = new QLineEdit;
        layout->addWidget(view);
        layout->addWidget(field);
        view->setFocusPolicy(Qt::StrongFocus);
        session.pdf()->setView(view);
        window.show();
    }

    QWidget window;
    FakePDFView *view = nullptr;
    QLineEdit *field = nullptr;
};

TEST_F(SessionCommandsPDF, CopyNeedsASelection)
{
    view->setFocus();
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_C, Qt::ControlModifier), &window));
    EXPECT_EQ(view->copies, 0);
    view->selection = QStringLiteral("selected words");
    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")), &window));
    EXPECT_EQ(view->copies, 1);
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier), &window));
}

TEST_F(SessionCommandsPDF, SelectAllFocusesTheViewWithOrWithoutASelection)
{
    auto *button = new QWidget(&window);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFocus();
    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_A, Qt::ControlModifier), &window));
    EXPECT_EQ(view->selectAlls, 1);
    EXPECT_EQ(window.focusWidget(), view);
    view->selection = QStringLiteral("x");
    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_A, Qt::ControlModifier), &window));
    EXPECT_EQ(view->selectAlls, 2);
}

TEST_F(SessionCommandsPDF, TheEditMenusCopyAndSelectAllReachTheView)
{
    view->setFocus();
    EXPECT_FALSE(sendEditCommand(EditCommand::copy, view->viewport())) << "nothing selected";
    view->selection = QStringLiteral("selected words");
    EXPECT_TRUE(sendEditCommand(EditCommand::copy, view->viewport()));
    EXPECT_EQ(view->copies, 1);
    EXPECT_TRUE(sendEditCommand(EditCommand::selectAll, view->viewport()));
    EXPECT_EQ(view->selectAlls, 1);
    EXPECT_FALSE(sendEditCommand(EditCommand::paste, view->viewport()));

    // The focus outside the view: the session's PDF still takes the menu's commands.
    auto *button = new QWidget(&window);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFocus();
    EXPECT_FALSE(sendEditCommand(EditCommand::copy, button));
    EXPECT_TRUE(session.performEditCommand(EditCommand::copy, &window));
    EXPECT_EQ(view->copies, 2);
    EXPECT_FALSE(session.performEditCommand(EditCommand::paste, &window));
}

TEST_F(SessionCommandsPDF, AnEditedTextFieldKeepsItsOwnCopyAndSelectAll)
{
    view->selection = QStringLiteral("selected words");
    field->setFocus();
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_C, Qt::ControlModifier), &window));
    EXPECT_FALSE(session.handleKeyDown(key(Qt::Key_A, Qt::ControlModifier), &window));
    EXPECT_EQ(view->copies, 0);
    EXPECT_EQ(view->selectAlls, 0);
    EXPECT_EQ(window.focusWidget(), field);
    EXPECT_TRUE(session.handleKeyDown(key(Qt::Key_F, Qt::ControlModifier), &window)) << "find still works";
}

TEST_F(SessionCommandsTest, CopiedTextIsConcealedOnRequestAndFailuresAreShown)
{
    open(QStringLiteral("secrets.env"), "TOKEN=abc\n");
    RecordingPasteboard pasteboard;
    EXPECT_TRUE(session.copyToPasteboard(QStringLiteral("abc"), true, pasteboard));
    ASSERT_NE(pasteboard.data, nullptr);
    EXPECT_EQ(pasteboard.data->text(), QStringLiteral("abc"));
    EXPECT_EQ(pasteboard.data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArrayLiteral("secret"));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));

    EXPECT_TRUE(session.copyToPasteboard(QStringLiteral("plain"), false, pasteboard));
    EXPECT_EQ(pasteboard.data->formats(), QStringList { QStringLiteral("text/plain") });

    pasteboard.refuses = true;
    session.setStatusMessage(std::nullopt);
    EXPECT_FALSE(session.copyToPasteboard(QStringLiteral("lost"), true, pasteboard));
    EXPECT_EQ(session.errorMessage(), FileError(FileErrorCode::fileWriteUnknown).description());
    EXPECT_FALSE(session.statusMessage());
    EXPECT_EQ(pasteboard.data->text(), QStringLiteral("plain")) << "untouched";
}

TEST_F(SessionCommandsTest, PNGCopyReplacesInOneWriteAndARefusalKeepsTheOldContents)
{
    open(QStringLiteral("photo.png"), pngBytes());
    RecordingPasteboard pasteboard;
    session.copyPNGToPasteboard(pngBytes(), pasteboard);
    ASSERT_NE(pasteboard.data, nullptr);
    EXPECT_EQ(pasteboard.data->data(QStringLiteral("image/png")), pngBytes());
    EXPECT_EQ(pasteboard.clears, 0);
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));

    ASSERT_TRUE(session.copyToPasteboard(QStringLiteral("what the user had"), false, pasteboard));
    pasteboard.refuses = true;
    try {
        session.copyPNGToPasteboard(pngBytes(), pasteboard);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileWriteUnknown);
    }
    ASSERT_NE(pasteboard.data, nullptr) << "not cleared";
    EXPECT_EQ(pasteboard.data->text(), QStringLiteral("what the user had"));
    EXPECT_EQ(pasteboard.clears, 0);
}

TEST_F(SessionCommandsTest, RevealSelectsTheFileInTheFileManager)
{
    test::FakeFileManager fileManager;
    const QUrl url = open(QStringLiteral("report 1.txt"));
    session.revealInFinder();
    ASSERT_TRUE(test::waitUntil([&] { return !fileManager.calls.isEmpty(); }));
    EXPECT_EQ(fileManager.calls[0].method, QStringLiteral("ShowItems"));
    EXPECT_EQ(QUrl(fileManager.calls[0].uris.value(0)), url);
    EXPECT_EQ(analytics.takeEvents(),
        QStringList {
            QStringLiteral("event file_action file_command=reveal file_kind=text preview_source=os_open result=requested surface=window text_mode=source") });

    QFile::remove(url.toLocalFile());
    ASSERT_TRUE(test::waitUntil([&] { return session.externalChange() == DocumentSession::ExternalChange::deletedOnDisk; }));
    analytics.takeEvents();
    session.revealInFinder();
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(fileManager.calls.size(), 1) << "a deleted file is not revealed";
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
}

TEST_F(SessionCommandsTest, SiblingsWrapAroundAndAskAboutUnsavedChanges)
{
    const QUrl a = test::writeFile(path(QStringLiteral("a.png")), pngBytes());
    const QUrl b = test::writeFile(path(QStringLiteral("b.png")), pngBytes());
    const QUrl c = test::writeFile(path(QStringLiteral("c.png")), pngBytes());
    session.open(a, AnalyticsPreviewSource::drop, AnalyticsSurface::panel);
    ASSERT_EQ(session.siblingURLs(), (QList<QUrl> { a, b, c }));
    analytics.clock->advance(std::chrono::milliseconds(400));
    analytics.takeEvents();

    session.showSibling(-1);
    EXPECT_EQ(session.fileURL(), c) << "back from the first is the last";
    EXPECT_EQ(session.currentSiblingIndex(), 2);
    EXPECT_EQ(session.analyticsSurface(), AnalyticsSurface::panel);
    EXPECT_EQ(session.analyticsSource(), AnalyticsPreviewSource::sibling);
    session.showSibling(1);
    EXPECT_EQ(session.fileURL(), a) << "on from the last is the first";

    session.setHasUnsavedChanges(true);
    dialogs.unsavedAnswers = { Answer::cancel };
    session.showSibling(1);
    EXPECT_EQ(session.fileURL(), a);
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(dialogs.unsavedAsked, 1);
    dialogs.unsavedAnswers = { Answer::discard };
    session.showSibling(1);
    EXPECT_EQ(session.fileURL(), b);

    session.setReadOnlyInline(true);
    session.showSibling(1);
    EXPECT_EQ(session.fileURL(), b) << "inline previews do not step";
}

TEST_F(SessionCommandsTest, ASingleImageDoesNotStep)
{
    const QUrl only = open(QStringLiteral("only.png"), pngBytes());
    session.setHasUnsavedChanges(true);
    session.showSibling(1);
    EXPECT_EQ(session.fileURL(), only);
    EXPECT_EQ(dialogs.unsavedAsked, 0);
}

} // namespace
