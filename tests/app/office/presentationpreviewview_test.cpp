/*
 * Drives PresentationPreviewView as a user would, with real windows, keys, clicks, menus and
 * requests on generated decks. A test writes a deck into a temporary folder, opens it in the
 * session and the view, and waits for the DeckView, which appears once the deck has loaded. View
 * and toolbar meet in the shared session: its presentation state holds the slide index and what is
 * shown, and its preview request is cleared when the view has answered. Save dialogs are replaced
 * by a ScriptedChooser, whose answers have to be set before the request.
 */
#include "app/office/presentationpreviewview.h"

#include "app/session/documentsession.h"
#include "app/toolbars/readonlytoolbar.h"
#include "core/base/localization.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/office/slideartwork.h"
#include "shared-views/office/slidecanvas.h"
#include "tests/app/office/officetestsupport.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/shared-views/office/grabsupport.h"
#include "tests/shared-views/office/slidefixtures.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Numbers the titles from 1, while slide indexes in the state count from 0.
QStringList titles(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("Slide title %1").arg(i + 1));
    return out;
}

// The view lives in the test body and the session in the fixture, so the view is destroyed before
// the session it refers to.
class PresentationPreviewViewTest : public testing::Test
{
protected:
    std::unique_ptr<PresentationPreviewView> open(const QString &path, int width = 960, int height = 600)
    {
        session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<PresentationPreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(width, height);
        view->show();
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. The wait
        // matters for the tests that read visibility, geometry or focus.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    DeckView *deck(PresentationPreviewView &view)
    {
        // Loading goes on after the constructor returns, and deckView() stays null until it is
        // done. After a timeout this returns null.
        EXPECT_TRUE(test::waitUntil([&] { return view.deckView() != nullptr; }, 20000));
        return view.deckView();
    }

    void request(const PreviewRequest &value)
    {
        session.setPreviewRequest(value);
        // Returns once the request has been answered, so callers can check the clipboard, files
        // and messages right away. A failing ASSERT leaves this helper and not the calling test.
        ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 30000));
    }

    static QString writeDeck(const fixtures::DeckDescription &deck, const QString &name)
    {
        const QString path = test::makeTempDir() + u'/' + name;
        // The copy gives the deck the name the test asks for, which the export test needs because
        // the proposed PDF name comes from it.
        QFile::copy(fixtures::writeDeck(deck), path);
        return path;
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

TEST_F(PresentationPreviewViewTest, LoadingStoresAFreshStateAndAFailureShowsTheMessage)
{
    auto view = open(writeDeck(fixtures::titledDeck(titles(3)), QStringLiteral("deck.pptx")));
    deck(*view);
    ASSERT_NE(session.presentation(), nullptr);
    EXPECT_EQ(session.presentation()->index(), 0);
    EXPECT_TRUE(session.presentation()->showsThumbnails());
    EXPECT_FALSE(session.presentation()->showsNotes());
    EXPECT_TRUE(session.previewReady());

    // A second session keeps the failure apart from the state that the first deck stored.
    DocumentSession other { *analytics.service };
    const QString broken = test::makeTempDir() + QStringLiteral("/broken.pptx");
    // Starts with the two letters of a zip archive but holds none, so the failure has to come from
    // reading the file and not from its extension.
    test::writeFile(broken, "PK no deck");
    PresentationPreviewView failed(QUrl::fromLocalFile(broken), other);
    ASSERT_TRUE(test::waitUntil([&] { return failed.error().has_value(); }, 20000));
    EXPECT_NE(failed.findChild<PreviewFailure *>(), nullptr);
    EXPECT_EQ(failed.deckView(), nullptr);
}

TEST_F(PresentationPreviewViewTest, BelowSixHundredFiftyTheRailMovesAboveTheCanvasKeepingItsViews)
{
    auto view = open(writeDeck(fixtures::titledDeck(titles(4)), QStringLiteral("deck.pptx")), 650, 500);
    DeckView *decks = deck(*view);
    // Guarded pointers turn null when their widget is deleted. Comparing them after the resize
    // shows that the rail and canvas were moved and not rebuilt.
    QPointer<SlideRail> rail = decks->rail();
    QPointer<SlideCanvas> canvas = decks->canvas();
    EXPECT_FALSE(decks->isCompact());
    EXPECT_EQ(decks->arrangement()->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(rail->width(), 172);
    EXPECT_EQ(rail->thumbnailSize(), QSize(118, 76));
    // 650 is the narrowest width with the rail at the side, 649 the widest with it on top. The
    // thumbnails shrink from 118 by 76 to 82 by 52 at the same step.
    view->resize(649, 500);
    QApplication::processEvents();
    EXPECT_TRUE(decks->isCompact());
    EXPECT_EQ(decks->arrangement()->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(rail->height(), 76);
    EXPECT_EQ(rail->thumbnailSize(), QSize(82, 52));
    EXPECT_EQ(decks->rail(), rail.data());
    EXPECT_EQ(decks->canvas(), canvas.data());
    EXPECT_EQ(decks->separator()->height(), 1);

    // Changing the state alone has to hide the rail together with its separator, without a call on
    // the view.
    session.presentation()->setShowsThumbnails(false);
    EXPECT_FALSE(rail->isVisible());
    EXPECT_FALSE(decks->separator()->isVisible());
}

TEST_F(PresentationPreviewViewTest, ArrowKeysAndThumbnailClicksStepThroughTheSlides)
{
    auto view = open(writeDeck(fixtures::titledDeck(titles(3)), QStringLiteral("deck.pptx")));
    DeckView *decks = deck(*view);
    // Key handling depends on focus, and a widget holds the keyboard focus only in an active
    // window.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    decks->setFocus();
    PresentationState &state = *session.presentation();
    // Stepping back from the first slide stays at 0 and does not wrap round to the last.
    QTest::keyClick(decks, Qt::Key_Left);
    QTest::keyClick(decks, Qt::Key_Up);
    EXPECT_EQ(state.index(), 0);
    // Three steps forward from 0 in a deck of three slides: 1, then 2, and the last one stays at
    // 2.
    QTest::keyClick(decks, Qt::Key_Right);
    QTest::keyClick(decks, Qt::Key_Down);
    QTest::keyClick(decks, Qt::Key_Down);
    EXPECT_EQ(state.index(), 2);
    QTest::keyClick(decks, Qt::Key_Up);
    EXPECT_EQ(state.index(), 1);

    SlideRail *rail = decks->rail();
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the rail itself.
    const QRect first = rail->visualRect(rail->model()->index(0, 0));
    QTest::mouseClick(rail->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(state.index(), 0);
    EXPECT_EQ(rail->currentIndex().row(), 0);
    // Row 2 is the third slide, and the label counts from 1.
    EXPECT_EQ(rail->model()->index(2, 0).data(Qt::AccessibleTextRole).toString(), PresentationState::positionLabel(3, 3));
}

TEST_F(PresentationPreviewViewTest, CopyTextJoinsEverySlideWithABlankLine)
{
    fixtures::DeckDescription description;
    // The slide in the middle has no text, which shows whether empty slides are skipped or keep
    // their place.
    for (const QByteArray &text : { QByteArray("A"), QByteArray(), QByteArray("C") })
        description.slides.push_back({ text.isEmpty() ? QByteArray() : fixtures::shapeXml(0, 0, 100000, 100000, fixtures::paragraphXml(text)), {}, {}, {}, true });
    auto view = open(writeDeck(description, QStringLiteral("deck.pptx")));
    deck(*view);
    // Cleared first, so text left by an earlier copy cannot pass for the result.
    QGuiApplication::clipboard()->clear();
    request(previewrequest::CopyText {});
    // The empty slide still counts: "A", a blank line, nothing, a blank line, "C" gives four line
    // breaks in a row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\n\n\n\nC"));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
}

TEST_F(PresentationPreviewViewTest, ExportProposesThePdfNameAndWritesTheDeck)
{
    EXPECT_EQ(PresentationPreviewView::pdfName(QUrl::fromLocalFile(QStringLiteral("/d/Quarterly.pptx"))), QStringLiteral("Quarterly.pdf"));
    EXPECT_EQ(PresentationPreviewView::pdfName(QUrl::fromLocalFile(QStringLiteral("/d/Quarterly"))), QStringLiteral("Quarterly.pdf"));
    // Takes the place of the shared save chooser for as long as it lives, so no dialog opens.
    test::ScriptedChooser chooser;
    auto view = open(writeDeck(fixtures::titledDeck(titles(2)), QStringLiteral("Quarterly.pptx")));
    deck(*view);
    // An empty answer stands for cancel. The request must still end, and without a status message,
    // since nothing was written.
    chooser.answers = { QString() };
    request(previewrequest::ExportPDF {});
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].name, QStringLiteral("Quarterly.pdf"));
    EXPECT_EQ(chooser.requests[0].mimeTypes, QStringList { QStringLiteral("application/pdf") });
    EXPECT_FALSE(session.statusMessage());

    const QString target = test::makeTempDir() + QStringLiteral("/out.pdf");
    chooser.answers = { target };
    request(previewrequest::ExportPDF {});
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(session.statusMessage(), localizedString("status.exported"));
}

TEST_F(PresentationPreviewViewTest, TheToolbarsExportButtonWritesADeckAPeerReads)
{
    test::ScriptedChooser chooser;
    const QString path = writeDeck(fixtures::titledDeck(titles(3)), QStringLiteral("Board.pptx"));
    auto view = open(path);
    deck(*view);
    // The toolbar knows the session and the file but not the view. Its click leaves a request in
    // the session, which the view answers.
    ReadOnlyToolbar toolbar(session, QUrl::fromLocalFile(path));
    QAbstractButton *exportPDF = toolbar.button(QStringLiteral("exportPDF"));
    ASSERT_NE(exportPDF, nullptr);
    ASSERT_TRUE(exportPDF->isEnabled());
    const QString target = test::makeTempDir() + QStringLiteral("/board.pdf");
    // Set before the click, because a chooser without answers cancels.
    chooser.answers = { target };
    QTest::mouseClick(exportPDF, Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 30000));
    // One page for each of the three slides, counted by a separate PDF reader. A file it cannot
    // read gives -1 and fails as well.
    EXPECT_EQ(test::pdfPageCount(target), 3);
    EXPECT_EQ(session.statusMessage(), localizedString("status.exported"));
    EXPECT_FALSE(session.errorMessage());
}

TEST_F(PresentationPreviewViewTest, TheContextMenuHoldsTheCompactToolbarAndItsItemsAct)
{
    fixtures::DeckDescription description;
    for (const QByteArray &text : { QByteArray("First"), QByteArray("Second") })
        description.slides.push_back({ fixtures::shapeXml(0, 0, 100000, 100000, fixtures::paragraphXml(text)), {}, {}, {}, true });
    const QString path = writeDeck(description, QStringLiteral("menu.pptx"));
    auto view = open(path);
    DeckView *deckView = deck(*view);
    std::unique_ptr<QMenu> menu = deckView->makeContextMenu();
    ASSERT_TRUE(menu);
    QMenu expected;
    // True asks for the compact form. Comparing ids with a menu built from the toolbar's own
    // commands keeps the two in step when commands change.
    addCommandsToMenu(expected, readOnlyToolbarCommands(session, QUrl::fromLocalFile(path), true));
    EXPECT_EQ(test::menuIds(*menu), test::menuIds(expected));
    EXPECT_TRUE(test::menuIds(*menu).contains(QStringLiteral("copyText")));
    EXPECT_FALSE(test::menuIds(*menu).contains(QStringLiteral("next"))) << "the compact form leaves the slide steps to the arrow keys";

    QGuiApplication::clipboard()->clear();
    QAction *copy = menu->findChild<QAction *>(QStringLiteral("copyText"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 30000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("First\n\nSecond"));

    // Assigning the new menu deletes the old one with its actions, so the copy action must not be
    // used from here on.
    menu = deckView->makeContextMenu();
    QAction *thumbnails = menu->findChild<QAction *>(QStringLiteral("thumbnails"));
    ASSERT_NE(thumbnails, nullptr);
    thumbnails->trigger();
    EXPECT_FALSE(session.presentation()->showsThumbnails());
    EXPECT_TRUE(deckView->railBox()->isHidden());

    // A right click opens it without waiting.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), deckView->mapToGlobal(QPoint(10, 10)));
    // sendEvent() delivers at once and returns when the handler does. A menu run with its own
    // event loop would hold the test here, so finding it open afterwards shows that it does not
    // block.
    QApplication::sendEvent(deckView, &click);
    QMenu *open = deckView->findChild<QMenu *>();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    open->close();
}

TEST_F(PresentationPreviewViewTest, TheRailRendersOnlyVisibleThumbnailsAndDropsThoseScrolledAway)
{
    auto view = open(writeDeck(fixtures::titledDeck(titles(60)), QStringLiteral("long.pptx")), 960, 500);
    SlideRail *rail = deck(*view)->rail();
    // Rows are chosen first and their images follow. Equal counts above zero mean that the visible
    // rows have all been rendered.
    ASSERT_TRUE(test::waitUntil([&] { return rail->imageCount() > 0 && rail->imageCount() == int(rail->renderedRows().size()); }, 20000));
    const std::vector<int> top = rail->renderedRows();
    EXPECT_LT(top.size(), 10u);
    EXPECT_EQ(top.front(), 0);
    rail->verticalScrollBar()->setValue(rail->verticalScrollBar()->maximum());
    // Scrolled to the end of 60 slides, the first rendered row has to lie beyond 40, so the rows
    // from the top are no longer held.
    ASSERT_TRUE(test::waitUntil([&] { return !rail->renderedRows().empty() && rail->renderedRows().front() > 40; }, 20000));
    // Still under ten after scrolling, so the cost follows the size of the window and not the
    // length of the deck.
    EXPECT_LT(rail->renderedRows().size(), 10u);
}

TEST_F(PresentationPreviewViewTest, GrabsTheDeckWideAndCompactWithNotesOpen)
{
    auto view = open(writeDeck(fixtures::titledDeck(titles(6), { QStringLiteral("Open with the quarter's headline.\nThen hand over to finance.") }),
                         QStringLiteral("deck.pptx")),
        1000, 620);
    DeckView *decks = deck(*view);
    session.presentation()->setShowsNotes(true);
    // The artwork is tested before its image because it may still be null while the slide is being
    // prepared.
    ASSERT_TRUE(test::waitUntil([&] { return decks->canvas()->artwork() && !decks->canvas()->artwork()->rendering().image().isNull(); }, 20000));
    QTest::qWait(300);
    test::keepGrab(*view, QStringLiteral("deck-wide-light"));
    view->setPalette(test::darkPalette());
    QTest::qWait(50);
    test::keepGrab(*view, QStringLiteral("deck-wide-dark"));
    view->resize(600, 620);
    QApplication::processEvents();
    // The new layout uses another thumbnail size, so both the slide and the rail need their images
    // again before the grab.
    ASSERT_TRUE(test::waitUntil([&] { return !decks->canvas()->artwork()->rendering().image().isNull() && decks->rail()->imageCount() > 0; }, 20000));
    QTest::qWait(300);
    test::keepGrab(*view, QStringLiteral("deck-compact-dark"));
    // A default palette undoes the dark one, so the compact layout is grabbed in both appearances.
    view->setPalette(QPalette());
    QTest::qWait(50);
    test::keepGrab(*view, QStringLiteral("deck-compact-light"));
    EXPECT_TRUE(decks->isCompact());
}

} // namespace
} // namespace tolvane
