/*
 * Drives the widget dialogs without a user and checks which folder a save panel proposes. Calls
 * that block in a modal loop are answered by a timer armed just before them, while alerts and
 * panels from the static make functions are inspected without running them. Arming has to come
 * first, since the blocking call does not return until something closes the dialog. The last test
 * needs no dialog: it builds files whose names are not valid UTF-8 and compares the proposed
 * folders.
 */
#include "app/session/dialogprovider.h"

#include "core/base/localization.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "platform/appearance/appearance.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <iostream>

using namespace tolvane;
using Answer = DialogProvider::UnsavedAnswer;

namespace {

// Acts on the first modal dialog once it is shown.
void whenModalShows(std::function<void(QWidget &)> act)
{
    // A modal dialog blocks its caller in a nested event loop, so the answer has to come from
    // inside that loop. The timer is polled there and keeps firing until a modal widget exists.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before acting, because the action may run events itself and another tick
            // would then act on the same dialog twice.
            timer->stop();
            timer->deleteLater();
            act(*modal);
        }
    });
    timer->start(10);
}

QPushButton *buttonWithText(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Sorting by x gives the order on screen, which can differ from the order of buttons() because the
// button box arranges by role and style. Positions are set by the layout, so show the alert and
// process events first.
QStringList buttonTextsInVisualOrder(const QMessageBox &alert)
{
    QList<QAbstractButton *> buttons = alert.buttons();
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) { return a->geometry().x() < b->geometry().x(); });
    QStringList texts;
    for (QAbstractButton *button : buttons)
        texts << button->text();
    return texts;
}

TEST(WidgetDialogProvider, UnsavedAlertAnswersByButtonAndClosingIsCancel)
{
    // The last row has no button text: closing the window must give the same answer as pressing
    // cancel, so that dismissing the alert cannot lose edits.
    const struct
    {
        const char *label;
        const char *button; // nullptr: close the alert
        Answer expected;
    } rows[] = {
        { "save", "alert.unsaved.save", Answer::save },
        { "discard", "alert.unsaved.discard", Answer::discard },
        { "cancel", "alert.unsaved.cancel", Answer::cancel },
        { "closed", nullptr, Answer::cancel },
    };
    WidgetDialogProvider provider;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.label);
        // Capturing the row by reference works because askUnsavedChanges() runs the modal loop and
        // returns within this same loop pass.
        whenModalShows([&](QWidget &dialog) {
            if (!row.button) {
                dialog.close();
                return;
            }
            QPushButton *button = buttonWithText(dialog, localizedString(row.button));
            ASSERT_NE(button, nullptr);
            button->click();
        });
        EXPECT_EQ(provider.askUnsavedChanges(nullptr), row.expected);
    }
}

TEST(WidgetDialogProvider, UnsavedAlertHasThreeButtonsWithSaveAsDefault)
{
    const std::unique_ptr<QMessageBox> alert = WidgetDialogProvider::makeUnsavedAlert(nullptr);
    ASSERT_EQ(alert->buttons().size(), 3);
    EXPECT_EQ(alert->defaultButton()->text(), localizedString("alert.unsaved.save"));
    EXPECT_EQ(alert->escapeButton()->text(), localizedString("alert.unsaved.cancel"));
    EXPECT_EQ(alert->icon(), QMessageBox::Warning);
    EXPECT_EQ(alert->text(), localizedString("alert.unsaved.title"));
    EXPECT_EQ(alert->informativeText(), localizedString("alert.unsaved.message"));
}

TEST(WidgetDialogProvider, SavePanelSuggestsNameFolderAndFilter)
{
    const QString folder = tolvane::test::makeTempDir();
    const std::unique_ptr<QFileDialog> panel = WidgetDialogProvider::makeSavePanel(
        { QStringLiteral("photo-cutout.png"), folder, { QStringLiteral("image/png") }, QStringLiteral("image.cutout.save_png_message") }, nullptr);
    EXPECT_TRUE(panel->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
    // Canonical paths on both sides keep the comparison true when the temporary folder is reached
    // through a symbolic link.
    EXPECT_EQ(QDir(panel->directory()).canonicalPath(), QDir(folder).canonicalPath());
    ASSERT_EQ(panel->nameFilters().size(), 1);
    EXPECT_TRUE(panel->nameFilters().constFirst().contains(QLatin1String("*.png")));
    // fileNameEdit is the object name Qt gives the name field of its own widget dialog. A native
    // dialog has no such child, which is why the option is checked above.
    const QLineEdit *name = panel->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("photo-cutout.png"));
    const QLabel *message = panel->findChild<QLabel *>(QStringLiteral("savePanelMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("image.cutout.save_png_message"));

    // With an empty message the label must be absent altogether, not present and blank.
    const std::unique_ptr<QFileDialog> plain = WidgetDialogProvider::makeSavePanel({ QStringLiteral("notes.txt"), folder, {}, {} }, nullptr);
    EXPECT_EQ(plain->findChild<QLabel *>(QStringLiteral("savePanelMessage")), nullptr);
}

TEST(WidgetDialogProvider, SavePanelReturnsTheChosenFileOrNothing)
{
    const QString folder = tolvane::test::makeTempDir();
    WidgetDialogProvider provider;
    // QFileDialog makes accept() protected. Calling through QDialog, where it is public, still
    // reaches the override, so the panel does its usual checks on the typed name.
    whenModalShows([](QWidget &dialog) { static_cast<QDialog &>(dialog).accept(); });
    const std::optional<QUrl> chosen = provider.runSavePanel({ QStringLiteral("notes copy.txt"), folder, {}, {} }, nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(chosen->toLocalFile()).fileName(), QStringLiteral("notes copy.txt"));
    EXPECT_EQ(QFileInfo(chosen->toLocalFile()).dir().canonicalPath(), QDir(folder).canonicalPath());

    whenModalShows([](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
    EXPECT_EQ(provider.runSavePanel({ QStringLiteral("notes.txt"), folder, {}, {} }, nullptr), std::nullopt);
}

TEST(WidgetDialogProvider, InfoAlertHasOneOkButton)
{
    const std::unique_ptr<QMessageBox> alert
        = WidgetDialogProvider::makeInfoAlert(QStringLiteral("feedback.fallback.title"), QStringLiteral("feedback@brevix.io"), nullptr);
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons().constFirst()->text(), localizedString("action.ok"));
    WidgetDialogProvider provider;
    bool shown = false;
    whenModalShows([&](QWidget &dialog) {
        // Set from inside the dialog, so the test fails if showInfo() returns without having
        // opened one.
        shown = true;
        buttonWithText(dialog, localizedString("action.ok"))->click();
    });
    provider.showInfo(QStringLiteral("t"), QStringLiteral("m"), nullptr);
    EXPECT_TRUE(shown);
}

// Writes the dialogs to PNG files when BREVIX_GRAB_DIR names a folder, in light and dark.
TEST(WidgetDialogProvider, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the dialogs";
    installTranslations(*qApp);
    const QString folder = tolvane::test::makeTempDir();
    tolvane::test::writeFile(folder + QStringLiteral("/photo.jpg"), "x");
    tolvane::test::writeFile(folder + QStringLiteral("/notes.txt"), "x");
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        const std::unique_ptr<QMessageBox> alert = WidgetDialogProvider::makeUnsavedAlert(nullptr);
        alert->show();
        // Lets the layout and first paint happen before the picture is taken and before the button
        // positions are read.
        QApplication::processEvents();
        alert->grab().save(target + QStringLiteral("/unsaved-alert-%1.png").arg(QLatin1String(name)));
        std::cout << "unsaved alert buttons, left to right: " << buttonTextsInVisualOrder(*alert).join(QStringLiteral(", ")).toStdString() << '\n';
        alert->close();
        const std::unique_ptr<QFileDialog> panel = WidgetDialogProvider::makeSavePanel(
            { QStringLiteral("photo-cutout.png"), folder, { QStringLiteral("image/png") }, localizedString("image.cutout.save_png_message") }, nullptr);
        panel->resize(760, 460);
        panel->show();
        // The condition is never true, so this is a plain wait with events running. The file
        // dialog fills its list from a background thread and would otherwise be grabbed empty.
        tolvane::test::waitUntil([] { return false; }, 300);
        panel->grab().save(target + QStringLiteral("/save-panel-%1.png").arg(QLatin1String(name)));
        panel->close();
    }
    // The appearance object is shared, so the mode is put back for tests that run later in the
    // same process.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace

TEST(ProposedSaveFolder, IsTheFilesOwnFolderNotTheLinksItIsReadThrough)
{
    const QByteArray base = QFile::encodeName(test::makeTempDir());
    // The byte FF cannot occur in UTF-8, so neither this folder nor the files below can be named
    // by ordinary text.
    const QByteArray oddFolder = base + "/odd\xFF";
    ASSERT_EQ(::mkdir(oddFolder.constData(), 0755), 0);
    const auto make = [](const QByteArray &path) {
        // Opened through the system call with raw bytes, because a QString path could not carry FF
        // unchanged. O_EXCL makes a leftover file an error.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0);
        ::close(fd);
        return fileUrlFromNativePath(path);
    };
    const std::unique_ptr<TextPathLink> inTextFolder = TextPathLink::create(make(base + "/note\xFF.md"));
    const std::unique_ptr<TextPathLink> inOddFolder = TextPathLink::create(make(oddFolder + "/note\xFF.md"));
    ASSERT_TRUE(inTextFolder && inOddFolder);

    // These three inputs need no files on disk. A file directly under the root gives "/" rather
    // than an empty string, and a URL that is not local falls back to the home folder.
    EXPECT_EQ(proposedSaveFolder(QUrl::fromLocalFile(QStringLiteral("/home/a/notes/Notes.md"))), QStringLiteral("/home/a/notes"));
    EXPECT_EQ(proposedSaveFolder(QUrl::fromLocalFile(QStringLiteral("/Notes.md"))), QStringLiteral("/"));
    EXPECT_EQ(proposedSaveFolder(QUrl(QStringLiteral("https://example.org/Notes.md"))), QDir::homePath());
    // The link's address and the file's own address must lead to the same folder, the one holding
    // the file.
    EXPECT_EQ(proposedSaveFolder(inTextFolder->url()), QFile::decodeName(base));
    EXPECT_EQ(proposedSaveFolder(inTextFolder->file()), QFile::decodeName(base));
    EXPECT_EQ(proposedSaveFolder(inOddFolder->url()), QDir::homePath()) << "a folder whose path is not text cannot be proposed";
}
