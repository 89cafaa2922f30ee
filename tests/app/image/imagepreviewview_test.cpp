/*
 * Drives an ImagePreviewView in a real window on small pictures written to a temporary directory,
 * and checks it against the session and the model. The view, its model and the session share
 * state: clicks, key presses and menu commands go in at the view, and the results are read back
 * from the session's size, flags and URL or from the model. show() opens a file and waits for its
 * load to end, so a test calls it before touching any control. The last case checks no behaviour
 * and saves screenshots when asked to.
 */
#include "app/image/imagepreviewview.h"

#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/overlays/imagefilmstripview.h"
#include "app/session/documentsession.h"
#include "app/shell/appmenuactions.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class ImagePreviewViewTest : public ::testing::Test
{
protected:
    // The view holds on to the session, so it goes first; otherwise resetState() would change the
    // session under a living viewer.
    ~ImagePreviewViewTest() override
    {
        view.reset();
        session.resetState();
    }

    QUrl png(const QString &name, int width = 40, int height = 30)
    {
        return test::writeFile(m_dir + QLatin1Char('/') + name, test::pngBytes(test::quadrantImage(width, height)));
    }
    // Returns once the load has ended either way, so a broken file can be shown too. The check is
    // an EXPECT because ASSERT macros need a function returning void. On a second call the new
    // view is built before the old one is destroyed.
    ImagePreviewView &show(const QUrl &url, bool panel = false)
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        view = std::make_unique<ImagePreviewView>(session.fileURL(), session, panel);
        view->resize(480, 360);
        view->show();
        EXPECT_TRUE(test::waitUntil([this] { return view->model().baseCGImage() || view->model().loadError(); }));
        return *view;
    }
    // Follows the order of a real edit: the snapshot is taken before the list changes, so undo has
    // the state without the mark to return to. Points are fractions of the picture: on 40 × 30 the
    // rectangle runs from (4, 3) to (20, 15).
    void addMark()
    {
        ImagePreviewModel &model = view->model();
        model.pushUndoSnapshot();
        QList<ImageAnnotationItem> marks = model.annotations();
        marks.append(ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::rectangle, 1, 0, 0, 1, 3.8, { { 0.1, 0.1 }, { 0.5, 0.5 } },
            std::nullopt, ImageMosaicStyle::pixelate));
        model.setAnnotations(marks);
        session.setHasUnsavedChanges(true);
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Built from the analytics service, so it must be declared after analytics. The view comes
    // last for the same reason and is destroyed first.
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewView> view;
};

TEST_F(ImagePreviewViewTest, TheEditRowRotatesUndoesAndRedoes)
{
    // The sides differ on purpose: a quarter turn swaps them to 30 × 40, so the size alone tells
    // whether a rotation is in force.
    show(png(QStringLiteral("a.png"), 40, 30));
    EXPECT_FALSE(view->editRow()->isVisible());
    session.setEditing(true);
    ASSERT_TRUE(view->editRow()->isVisible());
    EXPECT_EQ(view->editRow()->height(), 48);
    EXPECT_FALSE(view->undoButton()->isEnabled());
    EXPECT_FALSE(view->redoButton()->isEnabled());

    QTest::mouseClick(view->rotateButton(), Qt::LeftButton);
    EXPECT_EQ(session.imagePixelSize(), QSize(30, 40));
    EXPECT_TRUE(session.hasUnsavedChanges());
    ASSERT_TRUE(view->undoButton()->isEnabled());
    QTest::mouseClick(view->undoButton(), Qt::LeftButton);
    EXPECT_EQ(session.imagePixelSize(), QSize(40, 30));
    EXPECT_FALSE(session.hasUnsavedChanges()) << "back at the loaded state";
    ASSERT_TRUE(view->redoButton()->isEnabled());
    QTest::mouseClick(view->redoButton(), Qt::LeftButton);
    EXPECT_EQ(session.imagePixelSize(), QSize(30, 40));
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(ImagePreviewViewTest, TheEditMenusUndoAndRedoReachTheFocusedViewer)
{
    show(png(QStringLiteral("a.png")));
    session.setEditing(true);
    view->model().rotateRight();
    view->activateWindow();
    // The viewer took the focus itself.
    ASSERT_TRUE(test::waitUntil([this] { return QApplication::focusWidget() == view.get(); }));
    // The command goes to whichever widget has the focus, which is why the wait above must succeed
    // first.
    EXPECT_TRUE(AppMenuActions::invokeOnFocusWidget(EditCommand::undo));
    EXPECT_EQ(session.imagePixelSize(), QSize(40, 30));
    EXPECT_TRUE(AppMenuActions::invokeOnFocusWidget(EditCommand::redo));
    EXPECT_EQ(session.imagePixelSize(), QSize(30, 40));

    // The redo above left the picture at 30 × 40. The command still reports that it was handled,
    // yet the size stays, so a blocked undo is swallowed rather than passed on.
    view->model().setPendingTextAnchor(QPointF(0.5, 0.5));
    EXPECT_TRUE(AppMenuActions::invokeOnFocusWidget(EditCommand::undo));
    EXPECT_EQ(session.imagePixelSize(), QSize(30, 40)) << "an open text entry blocks undo";
}

TEST_F(ImagePreviewViewTest, TheKeyCommandsAreEnabledOnlyWhileTheyApply)
{
    show(png(QStringLiteral("a.png")));
    EXPECT_FALSE(view->escapeAction()->isEnabled());
    EXPECT_FALSE(view->deleteAction()->isEnabled());
    EXPECT_FALSE(view->returnAction()->isEnabled());
    session.setEditing(true);
    addMark();
    view->model().setSelectedAnnotationID(view->model().annotations().front().id());
    EXPECT_TRUE(view->escapeAction()->isEnabled());
    ASSERT_TRUE(view->deleteAction()->isEnabled());
    // List equality depends on order, so Backspace must stay the first shortcut.
    EXPECT_EQ(view->deleteAction()->shortcuts(), (QList<QKeySequence> { QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete) }));

    // Qt matches window shortcuts against the active window, so the key click below reaches the
    // action only once activation is confirmed.
    view->activateWindow();
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_TRUE(view->model().annotations().isEmpty());
    EXPECT_FALSE(view->deleteAction()->isEnabled());

    // Return depends on the rectangle, not on the tool alone: choosing crop leaves it disabled
    // until a crop rectangle is set.
    view->model().setSelectedTool(ImageEditTool::crop);
    EXPECT_FALSE(view->returnAction()->isEnabled()) << "no crop rectangle yet";
    view->model().setCropRect(QRectF(0.1, 0.1, 0.5, 0.5));
    EXPECT_TRUE(view->returnAction()->isEnabled());
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(view->model().selectedTool());
    EXPECT_FALSE(view->escapeAction()->isEnabled());
}

TEST_F(ImagePreviewViewTest, TheFilmstripOpensAnotherImage)
{
    const QUrl a = png(QStringLiteral("a.png"));
    const QUrl b = png(QStringLiteral("b.png"));
    session.setImageShowFilmstrip(true);
    show(a);
    ImageFilmstripView *strip = view->filmstrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), ImageFilmstripView::stripHeight);
    // Row 0 is a.png, the open file, and row 1 is b.png. visualRect() answers in viewport
    // coordinates, so the click goes to the viewport and not to the strip itself.
    const QRect second = strip->visualRect(strip->model()->index(1, 0));
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(test::waitUntil([&] { return session.fileURL() == b; }));
}

TEST_F(ImagePreviewViewTest, TheQuickPanelLeavesOutTheArrowsAndTheFilmstrip)
{
    png(QStringLiteral("a.png"));
    session.setImageShowFilmstrip(true);
    show(png(QStringLiteral("b.png")), true);
    // Shows that the session did find both files, so the missing filmstrip comes from the panel
    // flag and not from a lack of neighbours.
    ASSERT_EQ(session.siblingURLs().size(), 2);
    EXPECT_EQ(view->filmstrip(), nullptr);
    EXPECT_FALSE(view->canvas()->nextButton()->isVisible());
}

TEST_F(ImagePreviewViewTest, ExportShowsTheSheetUntilItIsClosed)
{
    show(png(QStringLiteral("a.png")));
    session.onExportImage()();
    ASSERT_NE(view->exportSheet(), nullptr);
    EXPECT_EQ(view->exportSheet()->windowModality(), Qt::WindowModal);
    // The model's export flag must drop as soon as the sheet is rejected, while the sheet itself
    // may last until pending events have run.
    view->exportSheet()->reject();
    EXPECT_FALSE(view->model().exportCompositeImage());
    QCoreApplication::processEvents();
    EXPECT_EQ(view->exportSheet(), nullptr);
}

TEST_F(ImagePreviewViewTest, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the image viewer";
    installTranslations(*qApp);
    png(QStringLiteral("a.png"), 40, 30);
    const QUrl photo = png(QStringLiteral("b.png"), 1200, 800);
    png(QStringLiteral("c.png"), 300, 500);
    // The header claims 100000 × 100000 pixels but no data follows, so show() ends its wait on the
    // load error.
    const QUrl broken = test::writeFile(m_dir + QStringLiteral("/broken.png"), test::pngHeaderBomb());
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        // Waits a little so the window can settle before the grab. The file name joins state and
        // mode, for instance image-arrows-dark.png.
        auto save = [&](const QString &what) {
            QTest::qWait(250);
            view->grab().save(target + QStringLiteral("/image-%1-%2.png").arg(what, QLatin1String(name)));
        };
        show(photo);
        session.setImageShowFilmstrip(true);
        for (const ImageBackdropMode backdrop : allImageBackdropModes) {
            session.setImageBackdropMode(backdrop);
            save(toRaw(backdrop));
        }
        session.setImageBackdropMode(ImageBackdropMode::adaptive);
        // Set by hand because no real pointer is over the canvas.
        view->model().setHoveringCanvas(true);
        save(QStringLiteral("arrows"));
        session.setEditing(true);
        view->model().rotateRight();
        save(QStringLiteral("editing"));
        session.setEditing(false);
        // The rotation marked the session as changed; the flag is dropped so that the next file
        // opens without pending edits.
        session.setHasUnsavedChanges(false);
        show(broken);
        save(QStringLiteral("failure"));
    }
    // The appearance is shared by the whole process, so a mode left on dark would carry over into
    // later tests.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
