#include "app/filesystem/fontpreviewview.h"

#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/media/fontinspector.h"
#include "core/files/previewdirectory.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/filesystem/fontspecimen.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

const QString dejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString twoFaces = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

// Keeps every thread of the worker pool busy until released, so that work
// started meanwhile waits in the pool's queue.
class PoolHold
{
public:
    PoolHold() : m_count(platform::workerPool()->maxThreadCount())
    {
        for (int i = 0; i < m_count; ++i) {
            platform::workerPool()->start([started = m_started, release = m_release] {
                started->release();
                release->acquire();
            });
        }
        m_started->acquire(m_count);
    }
    ~PoolHold() { release(); }
    void release()
    {
        m_release->release(m_count);
        m_count = 0;
    }

private:
    int m_count;
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_release = std::make_shared<QSemaphore>();
};

bool shaped(const FontSpecimen &specimen)
{
    return test::waitUntil([&] { return specimen.isShaped(); }, 30000);
}

bool pageDrawn(const GlyphBrowser &browser)
{
    return test::waitUntil([&] { return browser.isPageDrawn(); }, 30000);
}

class FontPreviewViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        savedData = qgetenv("XDG_DATA_HOME");
        savedCache = qgetenv("XDG_CACHE_HOME");
        dataHome = test::makeTempDir();
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(test::makeTempDir()));
    }

    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", savedData);
        qputenv("XDG_CACHE_HOME", savedCache);
    }

    std::unique_ptr<FontPreviewView> open(const QString &path)
    {
        session.open(QUrl::fromLocalFile(path), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<FontPreviewView>(QUrl::fromLocalFile(path), session);
        view->resize(900, 700);
        view->show();
        EXPECT_TRUE(test::waitUntil([&] { return !view->faces().isEmpty() || view->error(); }, 30000));
        return view;
    }

    void request(const PreviewRequest &request)
    {
        session.setPreviewRequest(request);
        ASSERT_TRUE(test::waitUntil([&] { return !session.previewRequest(); }, 60000));
    }

    QByteArray savedData;
    QByteArray savedCache;
    QString dataHome;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
};

TEST_F(FontPreviewViewTest, oneFaceShowsItsStyleBadgeAndReadiesTheToolbar)
{
    auto view = open(dejaVuSans);
    ASSERT_EQ(view->faces().size(), 1);
    ASSERT_TRUE(view->specimen());
    EXPECT_TRUE(session.previewReady());
    EXPECT_FALSE(view->specimen()->facePicker());
    EXPECT_EQ(view->specimen()->title()->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(view->specimen()->title()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view->specimen()->sizeLines().size(), 8);
}

TEST_F(FontPreviewViewTest, theSecondFaceOfACollectionChangesTitleAndBrowserButKeepsTheSample)
{
    auto view = open(twoFaces);
    ASSERT_EQ(view->faces().size(), 2);
    FontSpecimen *specimen = view->specimen();
    ASSERT_TRUE(specimen->facePicker());
    ASSERT_EQ(specimen->facePicker()->count(), 2);
    EXPECT_EQ(specimen->facePicker()->itemText(0), view->faces()[0].style);
    EXPECT_EQ(specimen->facePicker()->itemText(1), view->faces()[1].displayName.value_or(view->faces()[1].postScriptName));
    specimen->setSample(QStringLiteral("Hello 你好"));
    GlyphBrowser *first = specimen->glyphBrowser();
    specimen->setSelectedFace(1);
    EXPECT_EQ(specimen->title()->text(), view->faces()[1].family);
    EXPECT_EQ(specimen->sample(), QStringLiteral("Hello 你好"));
    EXPECT_NE(specimen->glyphBrowser(), first);
    EXPECT_EQ(specimen->sizeLines()[3]->text(), QStringLiteral("Hello 你好"));
}

TEST_F(FontPreviewViewTest, clearingTheSampleKeepsEveryRowAndTypingAChipsTextSelectsIt)
{
    auto view = open(dejaVuSans);
    FontSpecimen *specimen = view->specimen();
    ASSERT_TRUE(specimen->chips().first()->isChecked());
    ASSERT_TRUE(shaped(*specimen));
    QList<int> heights;
    for (FaceTextLine *line : specimen->sizeLines()) {
        ASSERT_FALSE(line->shape().isEmpty());
        heights.append(line->sizeHint().height());
    }
    specimen->sampleField()->clear();
    ASSERT_TRUE(shaped(*specimen));
    for (int i = 0; i < specimen->sizeLines().size(); ++i) {
        EXPECT_EQ(specimen->sizeLines()[i]->text(), QStringLiteral(" "));
        EXPECT_EQ(specimen->sizeLines()[i]->sizeHint().height(), heights[i]);
    }
    for (QAbstractButton *chip : specimen->chips())
        EXPECT_FALSE(chip->isChecked());
    specimen->sampleField()->setText(qtTrId("font.numbers_text"));
    EXPECT_TRUE(specimen->chips()[2]->isChecked());
    EXPECT_FALSE(specimen->chips()[0]->isChecked());
}

TEST_F(FontPreviewViewTest, theGlyphBrowserPagesTheGroupAndShowsTheGlyphNumber)
{
    auto view = open(dejaVuSans);
    GlyphBrowser *browser = view->specimen()->glyphBrowser();
    ASSERT_TRUE(test::waitUntil([&] { return browser->pager().shown() == GlyphPager::Shown::browsing; }, 30000));
    EXPECT_EQ(browser->pager().group(), FontInspector::Group::latin);
    ASSERT_TRUE(pageDrawn(*browser));
    EXPECT_EQ(browser->detailText()->text(), glyphDetailText(U'A', view->faces()[0].glyphID(U'A')));
    EXPECT_LE(browser->grid()->model()->rowCount(), 192);
    browser->setGroup(FontInspector::Group::extended);
    ASSERT_TRUE(browser->pager().showsPager());
    EXPECT_FALSE(browser->backButton()->isEnabled());
    EXPECT_EQ(browser->grid()->model()->rowCount(), 192);
    browser->goForward();
    EXPECT_EQ(browser->pageLabel()->text(), QStringLiteral("2 / %1").arg(browser->pager().pageCount()));
    EXPECT_TRUE(browser->backButton()->isEnabled());
    ASSERT_TRUE(browser->pager().selection());
    ASSERT_TRUE(pageDrawn(*browser));
    EXPECT_EQ(browser->detailText()->text(), glyphDetailText(*browser->pager().selection(), view->faces()[0].glyphID(*browser->pager().selection())));
    view->hide();
    EXPECT_EQ(browser->pager().shown(), GlyphPager::Shown::loading);
    view->show();
    EXPECT_TRUE(test::waitUntil([&] { return browser->pager().shown() == GlyphPager::Shown::browsing; }, 30000));
}

TEST_F(FontPreviewViewTest, theSamplesAndGlyphsAreOutlinedOffTheGuiThreadAndFillInWhenTheyCome)
{
    const QList<FontFace> faces = FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application);
    PoolHold hold;
    FontSpecimen specimen(faces);
    // With no worker free, the view is made but has nothing outlined yet.
    EXPECT_FALSE(specimen.isShaped());
    for (const FaceTextLine *line : specimen.sizeLines()) {
        EXPECT_EQ(line->text(), specimen.sample());
        EXPECT_TRUE(line->shape().isEmpty());
    }
    hold.release();
    specimen.resize(900, 2400);
    specimen.show();

    ASSERT_TRUE(shaped(specimen));
    GlyphBrowser *browser = specimen.glyphBrowser();
    FaceOutliner outliner(faces[0]);
    for (const FaceTextLine *line : specimen.sizeLines())
        EXPECT_EQ(line->shape(), outliner.outline(specimen.sample(), line->pixelSize())) << line->pixelSize();
    ASSERT_TRUE(pageDrawn(*browser));
    for (const char32_t scalar : browser->pager().pageCharacters()) {
        const GlyphCell *cell = browser->cell(scalar);
        ASSERT_TRUE(cell) << quint32(scalar);
        EXPECT_EQ(cell->path, outliner.outline(QString::fromUcs4(&scalar, 1), GlyphBrowser::glyphSize)) << quint32(scalar);
        EXPECT_EQ(cell->glyph, outliner.glyphID(scalar)) << quint32(scalar);
    }
    EXPECT_EQ(browser->detailText()->text(), glyphDetailText(U'A', outliner.glyphID(U'A')));
    EXPECT_FALSE(browser->detailGlyph()->shape().isEmpty());
}

// The largest difference of any channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    if (left.size() != right.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return largest;
}

// Pixels of an image that differ from its top-left corner, which is the background.
int inkedPixels(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background ? 1 : 0;
    }
    return count;
}

// Bitmap and colour faces have no outlines: every size line and glyph cell
// draws their glyphs as images, colour ones in their colours.
TEST_F(FontPreviewViewTest, bitmapAndColourFacesDrawEverySizeAndGlyphCell)
{
    const struct {
        const char *label;
        QString path;
        QString sample;
        bool coloured;
    } cases[] = {
        { "pcf", test::fixturePath(QStringLiteral("fonts/tiny.pcf")), QStringLiteral("ABBA"), false },
        { "bdf", test::fixturePath(QStringLiteral("fonts/tiny.bdf")), QStringLiteral("BA"), false },
        { "emoji", QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"), QStringLiteral("\U0001F600\U0001F34E"), true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        auto view = open(c.path);
        ASSERT_FALSE(view->faces().isEmpty());
        FontSpecimen *specimen = view->specimen();
        specimen->setSample(c.sample);
        ASSERT_TRUE(shaped(*specimen));
        for (FaceTextLine *line : specimen->sizeLines()) {
            SCOPED_TRACE(line->pixelSize());
            ASSERT_FALSE(line->image().isNull());
            EXPECT_EQ(line->image().isColour, c.coloured);
            const QImage grabbed = line->grab().toImage();
            EXPECT_GT(inkedPixels(grabbed), 0);
        }
        GlyphBrowser *browser = specimen->glyphBrowser();
        ASSERT_TRUE(test::waitUntil([&] { return browser->pager().shown() == GlyphPager::Shown::browsing; }, 30000));
        ASSERT_TRUE(pageDrawn(*browser));
        const QList<char32_t> &page = static_cast<GlyphPageModel *>(browser->grid()->model())->characters();
        ASSERT_FALSE(page.isEmpty());
        for (const char32_t scalar : page.mid(0, 8)) {
            const GlyphCell *cell = browser->cell(scalar);
            ASSERT_NE(cell, nullptr);
            EXPECT_FALSE(cell->image.isNull()) << quint32(scalar);
        }
        EXPECT_FALSE(browser->detailGlyph()->image().isNull());
    }
}

TEST_F(FontPreviewViewTest, aLineDrawnFromItsCoverageLooksAsItsOutlinesFilledInEitherAppearance)
{
    const QList<FontFace> faces = FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application);
    FaceOutliner outliner(faces[0]);
    QMap<qreal, QImage> light;
    for (const bool dark : { false, true }) {
        for (const qreal size : { 12.0, 72.0 }) {
            const QPainterPath path = outliner.outline(QStringLiteral("Sphinx of black quartz, judge my vow"), size);
            FaceTextLine filled(size);
            FaceTextLine covered(size);
            filled.setShape(path);
            covered.setShape(path, FaceTextLine::coverage(path, size, covered.devicePixelRatioF()));
            for (FaceTextLine *line : { &filled, &covered }) {
                QPalette palette = line->palette();
                palette.setColor(QPalette::Window, dark ? Qt::black : Qt::white);
                line->setPalette(palette);
                line->resize(line->sizeHint());
            }
            const QImage expected = filled.grab().toImage();
            EXPECT_EQ(expected.size(), covered.grab().toImage().size());
            EXPECT_LE(largestDifference(covered.grab().toImage(), expected), 2) << dark << ' ' << size;
            // The ink changes with the appearance.
            if (dark)
                EXPECT_GT(largestDifference(covered.grab().toImage(), light[size]), 100) << size;
            else
                light[size] = covered.grab().toImage();
        }
    }
}

// A pasted paragraph as the sample: its line has no scroll bar, so only its
// start can be seen, and that start is drawn from coverage made off the GUI
// thread rather than by filling every glyph's outline at each paint.
TEST_F(FontPreviewViewTest, aSampleFarWiderThanAnyWindowIsDrawnFromTheCoverageOfItsStart)
{
    const QList<FontFace> faces = FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application);
    FaceOutliner outliner(faces[0]);
    const QPainterPath path = outliner.outline(QString(4000, QLatin1Char('W')), 72.0);
    ASSERT_GT(path.boundingRect().width(), 100000);
    const QImage coverage = FaceTextLine::coverage(path, 72.0, 1.0);
    ASSERT_FALSE(coverage.isNull()) << "the whole outline would be filled at every paint";
    EXPECT_LE(coverage.width(), 4096);
    bool inked = false;
    for (int y = 0; y < coverage.height() && !inked; ++y) {
        for (int x = 0; x < coverage.width() && !inked; ++x)
            inked = coverage.pixelColor(x, y).alpha() > 128;
    }
    EXPECT_TRUE(inked);
}

TEST_F(FontPreviewViewTest, aPageLeftBeforeItsOutlinesComeNeverShowsThem)
{
    const QList<FontFace> faces = FontInspector::faces(QUrl::fromLocalFile(dejaVuSans), PreviewScope::application);
    FontSpecimen specimen(faces);
    specimen.show();
    GlyphBrowser *browser = specimen.glyphBrowser();
    ASSERT_TRUE(pageDrawn(*browser));
    browser->setGroup(FontInspector::Group::extended);
    ASSERT_TRUE(pageDrawn(*browser));
    ASSERT_GE(browser->pager().pageCount(), 3);
    PoolHold hold;
    browser->goForward();
    const QList<char32_t> left = browser->pager().pageCharacters();
    EXPECT_FALSE(browser->isPageDrawn());
    EXPECT_FALSE(browser->cell(left.first()));
    // The code points show while the outlines are on their way.
    EXPECT_EQ(browser->detailText()->text(), unicodeText(left.first()));
    browser->goForward();
    hold.release();
    ASSERT_TRUE(pageDrawn(*browser));
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    for (const char32_t scalar : left)
        EXPECT_FALSE(browser->cell(scalar)) << quint32(scalar);
    for (const char32_t scalar : browser->pager().pageCharacters())
        EXPECT_TRUE(browser->cell(scalar)) << quint32(scalar);
}

TEST_F(FontPreviewViewTest, aSpecimenClosedBeforeItsWorkersAnswerIsLeftInPeace)
{
    const QList<FontFace> faces = FontInspector::faces(QUrl::fromLocalFile(twoFaces), PreviewScope::application);
    {
        auto specimen = std::make_unique<FontSpecimen>(faces);
        specimen->show();
        ASSERT_TRUE(pageDrawn(*specimen->glyphBrowser()));
        PoolHold hold;
        // A new page and a new sample, both waiting for a worker, when the view goes.
        specimen->glyphBrowser()->setGroup(FontInspector::Group::cjk);
        specimen->setSample(QStringLiteral("Hello 你好"));
        EXPECT_FALSE(specimen->isShaped());
        EXPECT_FALSE(specimen->glyphBrowser()->isPageDrawn());
        specimen.reset();
        hold.release();
    }
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SUCCEED();
}

TEST_F(FontPreviewViewTest, anUnreadableFileShowsTheFailureAndLeavesTheToolbarDisabled)
{
    const QString path = test::makeTempDir() + QStringLiteral("/broken.ttf");
    test::writeFile(path, "not a font at all");
    auto view = open(path);
    ASSERT_TRUE(view->error());
    EXPECT_EQ(*view->error(), localizedMessage("font.unreadable"));
    EXPECT_FALSE(view->specimen());
    EXPECT_TRUE(view->findChild<PreviewFailure *>());
    EXPECT_FALSE(session.previewReady());
}

TEST_F(FontPreviewViewTest, installLinksTheFontAndASecondInstallReportsTheName)
{
    const QString source = test::makeTempDir() + QStringLiteral("/BrevixViewSans.ttf");
    ASSERT_TRUE(QFile::copy(dejaVuSans, source));
    auto view = open(source);
    request(previewrequest::InstallFont {});
    EXPECT_EQ(session.statusMessage(), qtTrId("font.installed"));
    EXPECT_FALSE(session.errorMessage());
    EXPECT_TRUE(QFileInfo(dataHome + QStringLiteral("/fonts/BrevixViewSans.ttf")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(source));
    request(previewrequest::InstallFont {});
    ASSERT_TRUE(session.errorMessage());
    EXPECT_TRUE(session.errorMessage()->startsWith(qtTrId("font.install_exists")));
}

TEST_F(FontPreviewViewTest, anExtractedCopyIsNeverInstalled)
{
    auto view = open(dejaVuSans);
    session.setPreviewDirectory(std::make_shared<PreviewDirectory>(QUrl::fromLocalFile(test::makeTempDir())));
    request(previewrequest::InstallFont {});
    EXPECT_EQ(session.errorMessage(), qtTrId("font.temporary"));
    EXPECT_FALSE(QFileInfo::exists(dataHome + QStringLiteral("/fonts")));
}

TEST_F(FontPreviewViewTest, aRequestOfAnotherKindIsClearedAndChangesNothing)
{
    auto view = open(dejaVuSans);
    request(previewrequest::CopyText {});
    EXPECT_FALSE(session.errorMessage());
    EXPECT_FALSE(session.statusMessage());
    EXPECT_EQ(view->faces().size(), 1);
}

} // namespace
} // namespace tolvane
