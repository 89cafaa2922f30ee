#include "app/pdf/pdfviewerrow.h"

#include "app/overlays/imageocrtranslationdrawer.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/overlaytranslationbar.h"
#include "app/overlays/pdfpagetranslation.h"
#include "app/pdf/pdfbookmarksview.h"
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/pdf/pdfpreviewview.h"
#include "app/pdf/pdfsidebar.h"
#include "app/pdf/pdfthumbnailsview.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "tests/app/overlays/recordingtranslationsession.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfoutlinesample.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class PDFViewerRowTest : public ::testing::Test
{
protected:
    PDFPreviewState &show(int width = 1000)
    {
        const QUrl url = fixture.write(QStringLiteral("doc.pdf"),
            pdfsample::outlinedDocument(
                6, { { "Introduction", 0, 0 }, { "Chapter one", 0, 1 }, { "A first section", 1, 1 }, { "A second section", 1, 3 }, { "Chapter two", 0, 4 } }));
        fixture.open(url);
        page = std::make_unique<PDFPreviewView>(url, session, false);
        page->resize(width, 600);
        page->show();
        EXPECT_TRUE(test::waitUntil([&] { return page->documentView() != nullptr; }));
        PDFPreviewState &pdf = *session.pdf();
        pdf.translation().setTranslatorFactory([this] { return std::make_shared<OverlayBatchTranslator>(translations); });
        return pdf;
    }

    PDFViewerRow &row() { return *page->viewerRow(); }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    std::shared_ptr<test::RecordingTranslationSession> translations = std::make_shared<test::RecordingTranslationSession>();
    std::unique_ptr<PDFPreviewView> page;
};

TEST_F(PDFViewerRowTest, BuildsTheSidebarForEveryRevisionAtItsWidth)
{
    PDFPreviewState &pdf = show(900);
    EXPECT_FALSE(row().sidebar());
    pdf.setSidebarVisible(true);
    QPointer<PDFSidebar> sidebar = row().sidebar();
    ASSERT_TRUE(sidebar);
    EXPECT_EQ(sidebar->width(), 198);
    EXPECT_TRUE(qobject_cast<PDFBookmarksView *>(sidebar->content()));

    // Another revision of the document: a new sidebar, the choice kept.
    pdf.setShowsOutline(false);
    pdf.setDocument(pdf.document(), pdf.pageGeometry(), pdf.document()->outline());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sidebar.isNull());
    ASSERT_TRUE(row().sidebar());
    EXPECT_TRUE(qobject_cast<PDFThumbnailsView *>(row().sidebar()->content()));

    pdf.setSidebarVisible(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row().sidebar());
}

TEST_F(PDFViewerRowTest, HostsTheTranslationBarAndTheDrawer)
{
    PDFPreviewState &pdf = show();
    pdf.toggleTranslation();
    ASSERT_TRUE(row().translationBar());
    EXPECT_EQ(row().translationBar()->translator(), pdf.overlayTranslator().get());
    EXPECT_FALSE(row().drawer());
    Q_EMIT row().translationBar()->drawerToggleRequested();
    ASSERT_TRUE(test::waitUntil([&] { return row().drawer() != nullptr; }));
    EXPECT_TRUE(pdf.translation().drawerSharesOverlay());
    Q_EMIT row().translationBar()->drawerToggleRequested();
    ASSERT_TRUE(test::waitUntil([&] { return !pdf.drawerTranslator(); })) << "a second press closes the drawer";
    Q_EMIT row().translationBar()->closeRequested();
    ASSERT_TRUE(test::waitUntil([&] { return !pdf.overlayTranslator(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row().translationBar());
}

TEST_F(PDFViewerRowTest, ACopyFromTheDrawerIsLoggedWithTheTranslationFeatureWhileTranslating)
{
    PDFPreviewState &pdf = show();
    pdf.translation().showDrawerTranslation(std::make_shared<OverlayBatchTranslator>(translations));
    ASSERT_TRUE(row().drawer());
    for (const bool translating : { true, false }) {
        SCOPED_TRACE(translating);
        pdf.translation().setTranslating(translating);
        fixture.analytics.takeEvents();
        Q_EMIT row().drawer()->copyRequested(QStringLiteral("Hola"));
        QStringList outputs;
        for (const QString &event : fixture.analytics.takeEvents()) {
            if (event.startsWith(QStringLiteral("event document_output"))) {
                EXPECT_TRUE(event.contains(QStringLiteral("output_action=copy")) && event.contains(QStringLiteral("output_format=plain")))
                    << event.toStdString();
                EXPECT_EQ(event.contains(QStringLiteral("feature=pdf_translate")), translating) << event.toStdString();
                outputs << event.section(QStringLiteral("result="), 1).section(QLatin1Char(' '), 0, 0);
            }
        }
        ASSERT_EQ(outputs.size(), 2);
        EXPECT_EQ(outputs[0], QStringLiteral("started"));
        EXPECT_TRUE(outputs[1] == QStringLiteral("success") || outputs[1] == QStringLiteral("failed")) << outputs[1].toStdString();
    }
}

TEST_F(PDFViewerRowTest, InANarrowWindowTheSidebarAndTheDrawerExcludeEachOther)
{
    const std::pair<int, bool> widths[] = { { 700, true }, { 740, false } };
    for (const auto &[width, narrow] : widths) {
        SCOPED_TRACE(width);
        PDFPreviewState &pdf = show(width);
        pdf.setSidebarVisible(true);
        pdf.translation().showDrawerTranslation(std::make_shared<OverlayBatchTranslator>(translations));
        EXPECT_EQ(pdf.sidebarVisible(), !narrow);
        pdf.setSidebarVisible(true);
        EXPECT_EQ(pdf.drawerTranslator() == nullptr, narrow);
        pdf.clearDrawerTranslation();
        page.reset();
        session.setPdf(nullptr);
    }
}

// The sidebar narrows the document view: the page in view stays, at the
// zoom it had, unless the user chose to fit the width.
TEST_F(PDFViewerRowTest, TheSidebarKeepsThePageAndTheZoomUnlessFitWasChosen)
{
    PDFPreviewState &pdf = show(1000);
    PDFDocumentView &view = *page->documentView();
    ASSERT_TRUE(test::waitUntil([&] { return view.viewport()->width() > 900; }));
    view.goToPage(3);
    ASSERT_EQ(pdf.pageIndex(), 3);
    const double zoom = view.scale();
    const int width = view.viewport()->width();
    pdf.setSidebarVisible(true);
    ASSERT_TRUE(test::waitUntil([&] { return view.viewport()->width() < width; }));
    EXPECT_DOUBLE_EQ(view.scale(), zoom);
    EXPECT_EQ(pdf.pageIndex(), 3);
    pdf.setSidebarVisible(false);
    ASSERT_TRUE(test::waitUntil([&] { return view.viewport()->width() == width; }));
    EXPECT_DOUBLE_EQ(view.scale(), zoom);
    EXPECT_EQ(pdf.pageIndex(), 3);

    // Fit chosen: the zoom follows the width.
    view.setAutoScales(true);
    pdf.setSidebarVisible(true);
    ASSERT_TRUE(test::waitUntil([&] { return view.viewport()->width() < width; }));
    EXPECT_LT(view.scale(), zoom);
    EXPECT_NEAR(view.scale(), view.layout().fitWidthScale(view.viewport()->width()), 1e-9);
}

TEST_F(PDFViewerRowTest, GrabsInLightAndDark)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the sidebar and the overlay";
    installTranslations(*qApp);
    PDFPreviewState &pdf = show(1000);
    pdf.setSidebarVisible(true);
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        pdf.setShowsOutline(true);
        page->documentView()->goToPage(3);
        QTest::qWait(300);
        page->grab().save(target + QStringLiteral("/pdfsidebar-outline-%1.png").arg(QLatin1String(name)));
        pdf.setShowsOutline(false);
        QTest::qWait(500);
        page->grab().save(target + QStringLiteral("/pdfsidebar-thumbnails-%1.png").arg(QLatin1String(name)));
        pdf.toggleTranslation();
        ASSERT_TRUE(test::waitUntil([&] { return !translations->calls.isEmpty() && !pdf.translation().isRecognizing(); }, 30000));
        pdf.overlayTranslator()->setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
        translations->answerEach(
            translations->calls.size() - 1, [](const QString &text) { return QStringLiteral("Página ") + text.section(QLatin1Char(' '), -1); });
        QTest::qWait(300);
        page->grab().save(target + QStringLiteral("/pdfoverlay-%1.png").arg(QLatin1String(name)));
        pdf.endTranslation();
        translations->calls.clear();
    }
}

} // namespace
} // namespace tolvane
