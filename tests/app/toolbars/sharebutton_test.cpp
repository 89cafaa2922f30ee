/*
 * Drives the share button through its real menu and checks three things: what reaches the
 * pasteboard or the mail program, the busy flag on the panel, and the analytics events. The
 * fixture opens a file and builds a button with a recording pasteboard and a replaceable mail
 * program. Its menu hook picks an entry or closes the menu, steered by the pick member, which must
 * be set before the click. Entry 0 mails the file, 1 copies the file and 2 copies its path.
 */
#include "app/toolbars/sharebutton.h"

#include "app/toolbars/busypanel.h"
#include "core/files/pathname.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// Keeps the last data written so that a test can inspect it. writeObjects takes ownership even
// when accept is false and it reports failure, so the caller must not delete the data in either
// case.
class RecordingPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override { data.reset(); }
    bool writeObjects(QMimeData *written) override
    {
        data.reset(written);
        return accept;
    }
    std::unique_ptr<QMimeData> data;
    bool accept = true;
};

// Minimal panel whose flag the button sets while a share is under way.
class Panel : public QWidget, public BusyPanel
{
public:
    bool isSharing() const override { return sharing; }
    void setSharing(bool value) override { sharing = value; }
    bool sharing = false;
};

class ShareButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The space in the name matters: it shows whether the path stays one argument for the mail
        // program and whether the copied URL is encoded.
        file = fixture.write(QStringLiteral("my report.txt"), "x");
        fixture.open(file);
        // Drops what opening the file logged; results() expects nothing but share events.
        fixture.analytics.takeEvents();
    }

    // The caller owns the button and destroys it at the end of the test body, before the panel it
    // was given, which is a member of the fixture.
    std::unique_ptr<SystemShareButton> makeButton(const QString &mailProgram = QStringLiteral("xdg-email"))
    {
        ShareServices services;
        services.analytics = fixture.analytics.service.get();
        services.pasteboard = &pasteboard;
        services.mailProgram = mailProgram;
        auto button = std::make_unique<SystemShareButton>(file, &fixture.session, services, &panel);
        button->resize(30, 24);
        button->setMenuHook([this](QMenu &menu) {
            items = menu.actions().size();
            // The click does not return while the menu is up, so the choice is made from a zero
            // timer that fires once the menu's event loop runs. With pick at -1 the menu is just
            // closed. Using the menu as the context object drops the callback if the menu is gone
            // first.
            QTimer::singleShot(0, &menu, [&menu, this] {
                sharingWhileUp = panel.sharing;
                if (pick >= 0)
                    menu.actions().at(pick)->trigger();
                menu.close();
            });
        });
        panel.show();
        return button;
    }

    // The "result" values logged since the last call.
    QStringList results()
    {
        QStringList out;
        for (const QString &event : fixture.analytics.takeEvents()) {
            EXPECT_TRUE(event.contains(QLatin1String("file_command=share"))) << event.toStdString();
            EXPECT_TRUE(event.contains(QLatin1String("surface=window"))) << event.toStdString();
            // Takes the word after "result=", which is 7 characters long, up to the next space. An
            // event with result=failed and failure_kind=other becomes "failed/other".
            const qsizetype at = event.indexOf(QLatin1String("result="));
            out.append(event.mid(at + 7).section(QLatin1Char(' '), 0, 0) + (event.contains(QLatin1String("failure_kind=other")) ? QStringLiteral("/other") : QString()));
        }
        return out;
    }

    test::ToolbarSession fixture;
    QUrl file;
    RecordingPasteboard pasteboard;
    Panel panel;
    int items = 0;
    int pick = -1;
    bool sharingWhileUp = false;
};

TEST_F(ShareButtonTest, ClosingTheMenuWithoutAChoiceIsCancelled)
{
    auto button = makeButton();
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(items, 3);
    // The panel is marked as sharing while the menu is still open, not just after a choice, and
    // the mark is taken back on cancel.
    EXPECT_TRUE(sharingWhileUp);
    EXPECT_FALSE(panel.sharing);
    EXPECT_EQ(results(), (QStringList { "started", "cancelled" }));
}

TEST_F(ShareButtonTest, SpaceAndAltDownOpenTheMenu)
{
    auto button = makeButton();
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(button.get(), Qt::Key_Space);
    EXPECT_EQ(items, 3);
    // Reset so that the second count proves that Alt+Down opened a menu of its own.
    items = 0;
    QTest::keyClick(button.get(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(items, 3);
    EXPECT_EQ(results(), (QStringList { "started", "cancelled", "started", "cancelled" }));
}

TEST_F(ShareButtonTest, CopyFileGivesFileManagersAPasteableFile)
{
    auto button = makeButton();
    pick = 1;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(pasteboard.data);
    EXPECT_EQ(pasteboard.data->urls(), QList<QUrl> { file });
    // File managers of the GNOME family read this format: the word copy, a line feed and the
    // encoded URL, which here ends in my%20report.txt.
    EXPECT_EQ(pasteboard.data->data(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + file.toEncoded());
    EXPECT_EQ(results(), (QStringList { "started", "success" }));

    // A pasteboard that refuses the data has to be logged as a failure, not as a success.
    pasteboard.accept = false;
    pick = 2;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(results(), (QStringList { "started", "failed/other" }));
}

// A name that is not UTF-8: the copied file is the file itself by its bytes,
// the copied path the one shown, never the link the window reads it through.
TEST_F(ShareButtonTest, ANameThatIsNotUtf8IsCopiedAsItsOwnFile)
{
    // The byte 0xFF cannot occur in UTF-8, so the path is kept as raw bytes and the file is
    // created with the system call instead of through a QString.
    const QByteArray raw = nativePath(file.adjusted(QUrl::RemoveFilename)) + "notes\xFF.txt";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QUrl own = fileUrlFromNativePath(raw);
    fixture.open(own);
    ASSERT_FALSE(fixture.session.errorMessage());
    // The button is built from the URL that the session reports, yet the pasteboard must carry
    // own, the URL made from the raw bytes.
    file = fixture.session.fileURL();
    fixture.analytics.takeEvents();
    auto button = makeButton();
    pick = 1;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(pasteboard.data);
    EXPECT_EQ(pasteboard.data->urls(), QList<QUrl> { own });
    EXPECT_EQ(pasteboard.data->data(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + own.toEncoded());
    EXPECT_EQ(pasteboard.data->text(), displayName(raw));
    pick = 2;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(pasteboard.data);
    EXPECT_EQ(pasteboard.data->text(), displayName(raw));
}

TEST_F(ShareButtonTest, MailProgramGetsTheFileAsOneArgument)
{
    const QString dir = test::makeTempDir();
    const QString script = dir + QStringLiteral("/mail.sh");
    // The script writes each argument on a line of its own. For "my report.txt" two lines are
    // expected, --attach and the full path; a path split at the space would give three.
    test::writeFile(script, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > " + dir + "/args\n").toUtf8());
    QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto button = makeButton(script);
    pick = 0;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(button->isSharing()) << "until the program ends";
    EXPECT_TRUE(panel.sharing);
    // A second click while it runs does nothing.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
    // The program runs on after the click returns, so its output and the final event are read once
    // the button is idle again. A single started event then shows that the second click was
    // ignored.
    ASSERT_TRUE(test::waitUntil([&] { return !button->isSharing(); }));
    EXPECT_FALSE(panel.sharing);
    QFile args(dir + QStringLiteral("/args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QStringLiteral("--attach\n") + file.toLocalFile() + QLatin1Char('\n'));
    EXPECT_EQ(results(), (QStringList { "started", "success" }));
}

// Covers two ways to fail: a program that cannot be started and one that starts but exits with a
// nonzero status. Both must end the busy state and log the same result.
TEST_F(ShareButtonTest, MissingOrFailingMailProgramIsAFailure)
{
    for (const QString &program : { QStringLiteral("/nonexistent/xdg-email"), QStringLiteral("/bin/false") }) {
        SCOPED_TRACE(program.toStdString());
        auto button = makeButton(program);
        pick = 0;
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(test::waitUntil([&] { return !button->isSharing(); }));
        EXPECT_EQ(results(), (QStringList { "started", "failed/other" }));
    }
}

} // namespace
