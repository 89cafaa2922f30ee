/*
 * Checks how the title row shares its width between name, unsaved dot and facts, and how the
 * header keeps that row in step with a session. The row tests set texts and a width and read the
 * computed layout, so they need no painting. The header tests build the header before opening a
 * file, then change the session or a viewer's state and read the facts back, so each value has to
 * arrive through an update.
 */
#include "app/preview/previewheaderbar.h"

#include "app/audio/mediaplayback.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "shared-views/office/presentationstate.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/office/deckfixtures.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QHelpEvent>
#include <QLayout>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PreviewTitleRowTest, ALongNameIsElidedInTheMiddleAndTheFactsGiveWay)
{
    PreviewTitleRow row;
    row.setName(QStringLiteral("a-very-long-file-name-that-does-not-fit-anywhere-near-here.txt"));
    row.setFacts(QStringLiteral("12 KB"));
    // Wide enough for everything, which gives the unelided case to compare the narrow one with.
    row.resize(2000, PreviewHeaderBar::barHeight);
    PreviewTitleRow::Layout wide = row.currentLayout();
    EXPECT_EQ(wide.elidedName, row.name());
    EXPECT_TRUE(wide.showsFacts);
    EXPECT_GE(wide.factsRect.left(), wide.nameRect.right());

    row.resize(160, PreviewHeaderBar::barHeight);
    const PreviewTitleRow::Layout narrow = row.currentLayout();
    EXPECT_FALSE(narrow.showsFacts);
    EXPECT_TRUE(narrow.elidedName.startsWith(QStringLiteral("a-ve")));
    EXPECT_TRUE(narrow.elidedName.endsWith(QStringLiteral(".txt")));
    // U+2026 is the ellipsis. With the start and the extension both kept, the cut has to be in the
    // middle.
    EXPECT_TRUE(narrow.elidedName.contains(QChar(0x2026)));
    EXPECT_LE(narrow.nameRect.right(), 160);
}

// A file's name may read as markup: its tooltip shows it as it is, and a
// picture it names, a pipe here, is never read.
TEST(PreviewTitleRowTest, TheNamesToolTipShowsTheNameAsItIsAndReadsNoPictureItNames)
{
    const QString folder = test::makeTempDir();
    test::PipeReaders pipeReaders(QFile::encodeName(folder + QStringLiteral("/pipe.png")));
    // Percent-encoding turns each slash into %2F and leaves no space or quote, so the path is one
    // unquoted attribute value in the markup below. The single arg() call does not scan the
    // inserted text again, so its percent signs stay.
    const QString encodedPipe = QString::fromLatin1(QUrl::toPercentEncoding(folder + QStringLiteral("/pipe.png")));
    const QString names[] = {
        QStringLiteral("a <img src=file:%1>.txt").arg(encodedPipe),
        QStringLiteral("<b>bold</b> & <i>co</i>.md"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        PreviewTitleRow row;
        row.setName(name);
        row.resize(2000, PreviewHeaderBar::barHeight);
        row.show();
        // The name's rectangle has fractional coordinates, and the help event must land on the
        // name, so its centre is rounded to a point.
        const QPoint at = row.currentLayout().nameRect.center().toPoint();
        QHelpEvent help(QEvent::ToolTip, at, row.mapToGlobal(at));
        QCoreApplication::sendEvent(&row, &help);
        // Reading the tooltip back as HTML gives the name only if its markup was escaped; a raw
        // "<b>bold</b>" would come back as "bold".
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(), name.toStdString());
        // Hidden before the next round, which reads the same application-wide tooltip.
        QToolTip::hideText();
    }
    EXPECT_EQ(pipeReaders.count(), 0) << "the pipe was opened to read a picture";
}

TEST(PreviewTitleRowTest, TheUnsavedDotSitsBetweenNameAndFacts)
{
    PreviewTitleRow row;
    row.setName(QStringLiteral("notes.txt"));
    row.setFacts(QStringLiteral("1 KB"));
    row.resize(600, PreviewHeaderBar::barHeight);
    // With nothing unsaved the dot takes no place at all: its rectangle is null.
    EXPECT_TRUE(row.currentLayout().dotRect.isNull());
    row.setUnsaved(true);
    const PreviewTitleRow::Layout layout = row.currentLayout();
    EXPECT_EQ(layout.dotRect.size(), QSizeF(6, 6));
    // Both comparisons are strict, so the dot touches neither neighbour.
    EXPECT_GT(layout.dotRect.left(), layout.nameRect.right());
    EXPECT_GT(layout.factsRect.left(), layout.dotRect.right());
}

TEST(PreviewTitleRowTest, AShorterDetailShowsWhenTheFactsDoNotFit)
{
    PreviewTitleRow row;
    row.setName(QStringLiteral("people.csv"));
    row.setFacts(QStringLiteral("12,345 \u00D7 4 \u00B7 3.2 MB \u00B7 a long tail of facts"));
    // Ordered from longest to shortest. The empty last entry stands for showing nothing, so it
    // must never turn up in the texts collected below.
    row.setDetailAlternatives({ QStringLiteral("12,345 \u00D7 4 \u00B7 3.2 MB"), QStringLiteral("12,345 \u00D7 4"), QString() });
    row.resize(2000, PreviewHeaderBar::barHeight);
    EXPECT_EQ(row.currentLayout().shownFacts, *row.facts());
    QStringList seen;
    // Shrinks from 600 to 60 in steps of 5, 109 widths in all, fine enough for every alternative
    // to get its turn.
    for (int width = 600; width >= 60; width -= 5) {
        row.resize(width, PreviewHeaderBar::barHeight);
        const PreviewTitleRow::Layout layout = row.currentLayout();
        if (layout.showsFacts) {
            // The rectangle is fractional, so half a pixel of rounding is allowed at the right
            // edge.
            EXPECT_LE(layout.factsRect.right(), width + 0.5);
            // Only the first appearance of a text is kept, so the list gives the order in which
            // the texts took over.
            if (!seen.contains(layout.shownFacts))
                seen << layout.shownFacts;
        }
    }
    // Longest first, each in turn, then nothing.
    EXPECT_EQ(seen, QStringList({ *row.facts(), QStringLiteral("12,345 \u00D7 4 \u00B7 3.2 MB"), QStringLiteral("12,345 \u00D7 4") }));
    row.resize(60, PreviewHeaderBar::barHeight);
    EXPECT_FALSE(row.currentLayout().showsFacts);
}

TEST(PreviewHeaderBarTest, FollowsTheSession)
{
    test::SessionAnalytics analytics;
    DocumentSession session(*analytics.service);
    PreviewHeaderBar header(session, false);
    EXPECT_EQ(header.layout()->contentsMargins().left(), 14);
    EXPECT_EQ(header.height(), 40);
    session.open(test::writeFile(test::makeTempDir() + QStringLiteral("/notes.txt"), "abc"), AnalyticsPreviewSource::osOpen,
        AnalyticsSurface::window);
    // Name and facts are expected as soon as open() returns, before the text has loaded.
    EXPECT_EQ(header.titleRow()->name(), QStringLiteral("notes.txt"));
    EXPECT_EQ(header.titleRow()->facts(), session.fileInfo()->formattedSize());
    session.setDynamicSubtitle(QStringLiteral("subtitle"));
    // The subtitle replaces the size; it is not joined to it as the page and slide facts are in
    // the next test.
    EXPECT_EQ(header.titleRow()->facts(), QStringLiteral("subtitle"));
    // Editing is turned on only once the text is in.
    QTRY_VERIFY(session.text()->loaded());
    session.setEditing(true);
    session.setHasUnsavedChanges(true);
    EXPECT_TRUE(header.titleRow()->isUnsaved());
}

// The page, slide and media facts follow the viewers' own states, which
// change without the session noticing.
TEST(PreviewHeaderBarTest, FollowsThePageSlideAndMediaStates)
{
    test::SessionAnalytics analytics;
    DocumentSession session(*analytics.service);
    PreviewHeaderBar header(session, false);
    const QString dir = test::makeTempDir();
    session.open(test::writeFile(dir + QStringLiteral("/notes.txt"), "abc"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // The fixed tail of each facts string below; whatever a viewer contributes goes in front of
    // it.
    const QString size = session.fileInfo()->formattedSize();
    const QString dot = QStringLiteral(" \u00B7 ");

    // The test keeps its own reference, so the state lives on after the session drops it and can
    // still be changed.
    auto pdf = std::make_shared<PDFPreviewState>(session.fileURL(), session);
    session.setPdf(pdf);
    EXPECT_EQ(header.titleRow()->facts(), size) << "no page before the document is in";
    pdf->setPage(2, 12);
    // setPage() counts from 0 and the label from 1, so index 2 of 12 reads "3 / 12".
    EXPECT_EQ(header.titleRow()->facts(), QStringLiteral("3 / 12") + dot + size);
    session.setPdf(nullptr);
    // Were the header still listening, the facts would now start with "6 / 12".
    pdf->setPage(5, 12);
    EXPECT_EQ(header.titleRow()->facts(), size) << "a state the session let go of is not followed";

    fixtures::DeckDescription deck;
    // Three slides give the position a known total.
    for (int i = 0; i < 3; ++i) {
        fixtures::SlideSpec slide;
        slide.tree = fixtures::shapeXml(0, 0, 100, 100, fixtures::paragraphXml("Slide"));
        deck.slides.push_back(slide);
    }
    auto presentation = std::make_shared<PresentationState>(PPTXParser::open(QUrl::fromLocalFile(fixtures::writeDeck(deck)), PreviewScope::application));
    session.setPresentation(presentation);
    // A new presentation starts on its first slide, shown as 1 of 3. Index 2 below is then the
    // last, 3 of 3.
    EXPECT_EQ(header.titleRow()->facts(), PresentationState::positionLabel(1, 3) + dot + size);
    presentation->setIndex(2);
    EXPECT_EQ(header.titleRow()->facts(), PresentationState::positionLabel(3, 3) + dot + size);
    // Let go before the media part, so its position cannot mix into the facts expected there.
    session.setPresentation(nullptr);

    // The file is still the text file; the video facts are set by hand below, so no real stream is
    // needed.
    session.configureMedia(session.fileURL());
    ASSERT_TRUE(session.media());
    EXPECT_EQ(header.titleRow()->facts(), size) << "nothing known about the stream yet";
    // The duration is in seconds: 65 = 1 × 60 + 5, shown as 01:05.
    session.media()->setVideo(MediaVideoFacts { QSize(1920, 1080), 30, 65 });
    EXPECT_EQ(header.titleRow()->facts(), QStringLiteral("1920\u00D71080 \u00B7 30 fps \u00B7 01:05") + dot + size);
    // Clearing the video facts must remove their text and separator again, leaving the size alone.
    session.media()->setVideo(std::nullopt);
    EXPECT_EQ(header.titleRow()->facts(), size);
}

} // namespace
} // namespace tolvane
