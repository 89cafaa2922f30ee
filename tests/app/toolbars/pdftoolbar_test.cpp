#include "app/toolbars/pdftoolbar.h"

#include "app/pdf/pdfpreviewstate.h"
#include "platform/pdf/pdfdocument.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfsamples.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using test::commandIds;

namespace {

class RecordingPDFView final : public PreviewPDFView
{
public:
    QString selectionString() const override { return selection; }
    void copy() override { }
    void selectAll() override { }
    void zoomIn() override { ++zoomIns; }
    void zoomOut() override { ++zoomOuts; }
    void setAutoScales(bool on) override { autoScales = on; }
    void applyPaper(PDFPaper paper) override { applied.push_back(paper); }

    QString selection;
    int zoomIns = 0;
    int zoomOuts = 0;
    bool autoScales = false;
    std::vector<PDFPaper> applied;
};

TEST(ZoomPercent, RoundsHalvesAwayFromZero)
{
    const std::pair<double, const char *> rows[] = { { 1.125, "113%" }, { 0.625, "63%" }, { 0.5, "50%" }, { 1.0, "100%" }, { 2.004, "200%" } };
    for (const auto &[scale, text] : rows) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(zoomPercentText(scale), QString::fromLatin1(text));
    }
}

class PDFToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QUrl url = fixture.write(QStringLiteral("doc.pdf"), "%PDF-1.4\n");
        fixture.open(url);
        // The PDF viewer makes the state once it shows the document.
        session.setPdf(std::make_shared<PDFPreviewState>(url, session));
        pdf = session.pdf().get();
        pdf->setView(&view);
    }

    ToolbarCommand control(const char *id)
    {
        const ToolbarCommands commands = pdfControlCommands(session, *pdf);
        const ToolbarCommand *found = test::findCommand(commands, QString::fromLatin1(id));
        EXPECT_TRUE(found) << id;
        return found ? *found : ToolbarCommand();
    }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    RecordingPDFView view;
    PDFPreviewState *pdf = nullptr;
};

TEST_F(PDFToolbarTest, ControlsInOrderWithTheFindButton)
{
    EXPECT_EQ(commandIds(pdfControlCommands(session, *pdf)), (QStringList { "sidebar", "find", "appearance", "translate" }));
    control("sidebar").action();
    EXPECT_TRUE(pdf->sidebarVisible());
    EXPECT_TRUE(control("sidebar").active);
    control("find").action();
    EXPECT_TRUE(session.search()->isPresented());
}

TEST_F(PDFToolbarTest, AppearanceStaysActiveWhileTinted)
{
    EXPECT_FALSE(control("appearance").active);
    control("appearance").action();
    EXPECT_TRUE(pdf->showingAppearance());
    EXPECT_TRUE(control("appearance").active);
    pdf->setPaper(PDFPaper::night);
    pdf->setShowingAppearance(false);
    EXPECT_TRUE(control("appearance").active);
    pdf->setPaper(PDFPaper::swiss);
    EXPECT_FALSE(control("appearance").active);
}

TEST_F(PDFToolbarTest, ChoosingTheSamePaperTintsAgainWithoutNotifying)
{
    pdf->setPaper(PDFPaper::sepia);
    QSignalSpy changes(pdf, &PDFPreviewState::paperChanged);
    PDFAppearancePopover popover(*pdf);
    QAbstractButton *sepia = popover.swatch(PDFPaper::sepia);
    QTest::mouseClick(sepia, Qt::LeftButton, {}, sepia->rect().center());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(view.applied, (std::vector { PDFPaper::sepia, PDFPaper::sepia }));
    QAbstractButton *green = popover.swatch(PDFPaper::green);
    QTest::mouseClick(green, Qt::LeftButton, {}, green->rect().center());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pdf->paper(), PDFPaper::green);
}

TEST_F(PDFToolbarTest, TranslateIsActiveWhileATranslationExists)
{
    // The page translation needs a page to translate.
    pdf->setDocument(platform::PdfDocument::open(pdfsample::document({})), {});
    EXPECT_FALSE(control("translate").active);
    control("translate").action();
    EXPECT_TRUE(pdf->overlayTranslator());
    EXPECT_TRUE(control("translate").active);
    control("translate").action();
    EXPECT_FALSE(pdf->overlayTranslator());
    EXPECT_FALSE(control("translate").active);
    view.selection = QStringLiteral("Bonjour");
    control("translate").action();
    EXPECT_TRUE(pdf->drawerTranslator());
    EXPECT_TRUE(control("translate").active);
}

TEST_F(PDFToolbarTest, ZoomCommandsDriveTheView)
{
    const ToolbarCommands zoom = pdfZoomCommands(*pdf);
    ASSERT_EQ(commandIds(zoom), (QStringList { "zoomOut", "fit", "zoomIn" }));
    zoom[0].action();
    zoom[2].action();
    zoom[2].action();
    zoom[1].action();
    EXPECT_EQ(view.zoomOuts, 1);
    EXPECT_EQ(view.zoomIns, 2);
    EXPECT_TRUE(view.autoScales);
    pdf->setScale(1.125);
    EXPECT_EQ(pdfZoomCommands(*pdf)[1].label, QStringLiteral("113%"));
}

TEST_F(PDFToolbarTest, ZoomCapsuleOnlyWhenAskedAndNothingWithoutAPDF)
{
    PDFDocumentToolbar toolbar(session, false);
    toolbar.show();
    EXPECT_TRUE(toolbar.controls()->isVisibleTo(&toolbar));
    EXPECT_FALSE(toolbar.zoom()->parentWidget()->isVisibleTo(&toolbar));
    toolbar.setShowsZoom(true);
    EXPECT_TRUE(toolbar.zoom()->parentWidget()->isVisibleTo(&toolbar));
    QAbstractButton *fit = toolbar.zoom()->button(QStringLiteral("fit"));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->text(), QStringLiteral("100%"));
    pdf->setScale(0.625);
    ASSERT_TRUE(test::waitUntil([&] {
        QAbstractButton *now = toolbar.zoom()->button(QStringLiteral("fit"));
        return now && now->text() == QStringLiteral("63%");
    }));

    // The appearance button opens the popover; closing it ends the state.
    QAbstractButton *appearance = toolbar.controls()->button(QStringLiteral("appearance"));
    QTest::mouseClick(appearance, Qt::LeftButton, {}, appearance->rect().center());
    ASSERT_TRUE(test::waitUntil([&] { return toolbar.appearancePopover() != nullptr; }));
    toolbar.appearancePopover()->close();
    EXPECT_FALSE(pdf->showingAppearance());

    fixture.open(fixture.write(QStringLiteral("a.txt"), "x"));
    EXPECT_FALSE(session.pdf());
    EXPECT_FALSE(toolbar.controls()->parentWidget()->isVisibleTo(&toolbar));
}

TEST_F(PDFToolbarTest, OnlyTheShownToolbarOpensTheAppearancePopover)
{
    // The toolbar keeps one row per width; the rows it hides share the session.
    PDFDocumentToolbar shown(session, true);
    PDFDocumentToolbar hidden(session, false);
    shown.show();
    pdf->setShowingAppearance(true);
    ASSERT_TRUE(test::waitUntil([&] { return shown.appearancePopover() != nullptr; }));
    EXPECT_EQ(hidden.appearancePopover(), nullptr);
    shown.appearancePopover()->close();
    EXPECT_FALSE(pdf->showingAppearance());
}

} // namespace
