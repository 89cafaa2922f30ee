#include "app/overlays/imageexportsheet.h"

#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/files/fileinfosummary.h"
#include "core/imaging/imageprocessingengine.h"
#include "platform/appearance/appearance.h"
#include "tests/app/image/imageusagetestsupport.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/imaging/imagingtestsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace tolvane {
namespace {

using Model = ImageExportSheetModel;

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(200, 60, 40));
    gradient.setColorAt(1, QColor(30, 90, 200));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Records each encode it is asked for and answers with its own bytes.
struct RecordingEncoder
{
    struct Call
    {
        ImageExportFormat format;
        double quality;
        double scale;
        bool strip;
        qsizetype blocks;
    };
    std::mutex mutex;
    QList<Call> calls;
    bool fails = false;

    Model::Encoder encoder()
    {
        return [this](const QImage &, ImageExportFormat format, double quality, double scale, bool strip, const std::optional<QUrl> &,
                   const QList<OverlayTranslationBlock> &blocks) {
            std::lock_guard lock(mutex);
            calls.append({ format, quality, scale, strip, blocks.size() });
            if (fails)
                throw FileError(FileErrorCode::fileWriteUnknown);
            return QByteArray(1000 + int(calls.size()), 'x');
        };
    }
    qsizetype count()
    {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    Call last()
    {
        std::lock_guard lock(mutex);
        return calls.last();
    }
};

OverlayTranslationBlock block()
{
    return OverlayTranslationBlock(QUuid::createUuid(), QRectF(0.1, 0.1, 0.5, 0.2), QStringLiteral("Hallo"), QStringLiteral("Hello"), { 1, 1, 1 }, { 0, 0, 0 }, 1);
}

class ImageExportSheetTest : public ::testing::Test
{
protected:
    ImageExportSheetTest()
    {
        installTranslations(*qApp);
        QDir().mkpath(m_dir);
        source = test::writeFile(m_dir + QStringLiteral("/holiday.jpg"), test::encodedBytes(picture(64, 48), "jpeg"));
        session.open(source, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        analytics.takeEvents();
    }
    ~ImageExportSheetTest() override { session.resetState(); }

    Model::Inputs inputs(bool cutout = false, QList<OverlayTranslationBlock> blocks = {}, bool overlayVisible = false)
    {
        Model::Inputs in;
        in.sourceURL = source;
        in.compositeImage = makeImageBitmap(picture(64, 48));
        in.originalByteCount = 1000;
        in.preferTransparentFormat = cutout;
        in.overlayBlocks = std::move(blocks);
        in.overlayVisible = overlayVisible;
        in.session = &session;
        in.onExported = [this](const QString &text) { exported.append(text); };
        in.onError = [this](const QString &text) { errors.append(text); };
        return in;
    }

    std::unique_ptr<Model> make(Model::Inputs in)
    {
        auto model = std::make_unique<Model>(std::move(in));
        model->setEncoder(encoder.encoder());
        return model;
    }

    static void waitForEstimate(Model &model) { EXPECT_TRUE(test::waitUntil([&] { return !model.isEstimating(); })); }

    QString m_dir = test::makeTempDir() + QStringLiteral("/export");
    QUrl source;
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    RecordingEncoder encoder;
    QStringList exported;
    QStringList errors;
};

TEST_F(ImageExportSheetTest, OutputSizesRoundHalfAwayFromZero)
{
    struct Case
    {
        QSize size;
        int percent;
        QSize expected;
    };
    for (const Case &c : { Case { { 3, 3 }, 25, { 1, 1 } }, Case { { 1001, 999 }, 50, { 501, 500 } }, Case { { 1, 1 }, 25, { 1, 1 } },
             Case { { 6000, 4000 }, 75, { 4500, 3000 } } }) {
        SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(c.size.width()).arg(c.size.height()).arg(c.percent).toStdString());
        EXPECT_EQ(Model::outputPixelSize(c.size, c.percent), c.expected);
    }
}

TEST_F(ImageExportSheetTest, TheChangeSuffixComparesWithTheSourceFile)
{
    struct Case
    {
        qint64 count;
        qint64 original;
        const char *suffix;
    };
    for (const Case &c : { Case { 1005, 1000, " (+1%)" }, Case { 1004, 1000, " (0%)" }, Case { 1000, 1000, " (0%)" }, Case { 996, 1000, " (0%)" },
             Case { 995, 1000, " (-1%)" }, Case { 630, 1000, " (-37%)" }, Case { 630, 0, "" }, Case { 630, -5, "" } }) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Model::changeSuffix(c.count, c.original), QString::fromUtf8(c.suffix));
    }
    EXPECT_EQ(Model::qualityPercent(0.825), 83);
    EXPECT_EQ(Model::qualityPercent(0.82), 82);
}

TEST_F(ImageExportSheetTest, TheFirstAppearanceSetsTheFormatAndTheOverlaySwitch)
{
    auto photo = make(inputs());
    photo->appeared();
    EXPECT_EQ(photo->selectedFormat(), ImageExportFormat::jpeg);
    EXPECT_DOUBLE_EQ(photo->quality(), 0.82);
    EXPECT_FALSE(photo->showsOverlaySwitch());

    auto cutout = make(inputs(true, { block() }, true));
    cutout->appeared();
    EXPECT_EQ(cutout->selectedFormat(), ImageExportFormat::png);
    EXPECT_TRUE(cutout->includeOverlay());
    EXPECT_TRUE(cutout->showsOverlaySwitch());
    // A later appearance keeps what the user chose.
    cutout->setSelectedFormat(ImageExportFormat::tiff);
    cutout->setIncludeOverlay(false);
    cutout->disappeared();
    cutout->appeared();
    EXPECT_EQ(cutout->selectedFormat(), ImageExportFormat::tiff);
    EXPECT_FALSE(cutout->includeOverlay());
}

TEST_F(ImageExportSheetTest, ManyQuickChangesEncodeOnceWithTheFinalValues)
{
    auto model = make(inputs(false, { block() }, true));
    model->appeared();
    for (int step = 16; step >= 10; --step) {
        model->setQuality(step * 0.05);
        EXPECT_TRUE(model->isEstimating());
        EXPECT_FALSE(model->canSave());
        QTest::qWait(10);
    }
    model->setScalePercent(50);
    model->setStripMetadata(false);
    waitForEstimate(*model);
    ASSERT_EQ(encoder.count(), 1);
    const RecordingEncoder::Call call = encoder.last();
    EXPECT_EQ(call.format, ImageExportFormat::jpeg);
    EXPECT_DOUBLE_EQ(call.quality, 0.5);
    EXPECT_DOUBLE_EQ(call.scale, 0.5);
    EXPECT_FALSE(call.strip);
    EXPECT_EQ(call.blocks, 1);
    ASSERT_TRUE(model->encodedData());
    EXPECT_EQ(model->encodedData()->size(), 1001);
    EXPECT_TRUE(model->estimateText().endsWith(QStringLiteral(" (0%)")));
    EXPECT_TRUE(model->canSave());

    // Without the switch the blocks stay out.
    model->setIncludeOverlay(false);
    waitForEstimate(*model);
    EXPECT_EQ(encoder.last().blocks, 0);
}

TEST_F(ImageExportSheetTest, AnEstimateStartedBeforeAChangeIsDropped)
{
    auto model = make(inputs());
    // The first encode is slow; the second, scheduled meanwhile, wins.
    std::atomic<int> started = 0;
    model->setEncoder([&started](const QImage &, ImageExportFormat format, double, double, bool, const std::optional<QUrl> &, const QList<OverlayTranslationBlock> &) {
        if (started++ == 0)
            QThread::msleep(300);
        return QByteArray(format == ImageExportFormat::png ? 7 : 5, 'x');
    });
    model->appeared();
    ASSERT_TRUE(test::waitUntil([&] { return started == 1; }));
    model->setSelectedFormat(ImageExportFormat::png);
    waitForEstimate(*model);
    ASSERT_TRUE(model->encodedData());
    EXPECT_EQ(model->encodedData()->size(), 7);
    QTest::qWait(400);
    EXPECT_EQ(model->encodedData()->size(), 7) << "the late first result is dropped";
}

TEST_F(ImageExportSheetTest, AFailedEstimateShowsItsErrorAndDisablesSaveAs)
{
    encoder.fails = true;
    auto model = make(inputs());
    model->appeared();
    waitForEstimate(*model);
    EXPECT_FALSE(model->canSave());
    EXPECT_EQ(model->estimateError(), FileError(FileErrorCode::fileWriteUnknown).description());
    encoder.fails = false;
    model->setQuality(0.9);
    EXPECT_FALSE(model->estimateError()) << "cleared when the next estimate starts";
    waitForEstimate(*model);
    EXPECT_TRUE(model->canSave());
}

TEST_F(ImageExportSheetTest, SaveAsWritesTheShownBytesAndReportsEachOutcome)
{
    session.setAnalyticsLastFeature(AnalyticsFeature::crop);
    auto model = make(inputs());
    model->appeared();
    waitForEstimate(*model);
    const QByteArray shown = *model->encodedData();
    QSignalSpy finished(model.get(), &Model::finished);

    // Cancelled: the sheet stays, no callback.
    dialogs.savePanelAnswers.push_back(std::nullopt);
    model->save(nullptr);
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(dialogs.savePanelRequests[0].name, QStringLiteral("holiday_export.jpg"));
    EXPECT_EQ(dialogs.savePanelRequests[0].mimeTypes, QStringList({ QStringLiteral("image/jpeg") }));
    EXPECT_TRUE(exported.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(finished.count(), 0);

    // A folder that does not exist: the error goes to the callback, the bytes stay.
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(m_dir + QStringLiteral("/missing/out.jpg")));
    model->save(nullptr);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(model->canSave());

    // Written: exactly the estimate's bytes.
    const QString target = m_dir + QStringLiteral("/out.jpg");
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(target));
    model->save(nullptr);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), shown);
    EXPECT_EQ(exported, QStringList({ localizedString("status.exported") }));
    EXPECT_EQ(finished.count(), 1);

    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({
            QStringLiteral("document_output result=started feature=crop output_action=export output_format=jpeg"),
            QStringLiteral("document_output result=cancelled feature=crop output_action=export output_format=jpeg"),
            QStringLiteral("document_output result=started feature=crop output_action=export output_format=jpeg"),
            QStringLiteral("document_output result=failed feature=crop output_action=export output_format=jpeg failure_stage=export failure_kind=disk"),
            QStringLiteral("document_output result=started feature=crop output_action=export output_format=jpeg"),
            QStringLiteral("document_output result=success feature=crop output_action=export output_format=jpeg"),
        }));
}

TEST_F(ImageExportSheetTest, TheEventFeatureFollowsOverlayThenCutoutThenTheLastEdit)
{
    session.setAnalyticsLastFeature(AnalyticsFeature::rotate);
    struct Case
    {
        const char *name;
        bool cutout;
        QList<OverlayTranslationBlock> blocks;
        bool include;
        std::optional<AnalyticsFeature> feature;
    };
    const Case cases[] = {
        { "overlay over a cut-out", true, { block() }, true, AnalyticsFeature::imageTranslate },
        { "overlay left out", true, { block() }, false, AnalyticsFeature::cutout },
        { "switch on without blocks", false, {}, true, AnalyticsFeature::rotate },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = make(inputs(c.cutout, c.blocks, c.include));
        model->appeared();
        model->setIncludeOverlay(c.include);
        EXPECT_EQ(model->exportFeature(), c.feature);
    }
    session.setAnalyticsLastFeature(std::nullopt);
    EXPECT_EQ(make(inputs())->exportFeature(), std::nullopt);
    // Without a session nothing is logged, and the export still works.
    Model::Inputs alone = inputs();
    alone.session = nullptr;
    auto model = make(std::move(alone));
    model->appeared();
    waitForEstimate(*model);
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(m_dir + QStringLiteral("/alone.jpg")));
    model->save(nullptr);
    EXPECT_TRUE(QFile::exists(m_dir + QStringLiteral("/alone.jpg")));
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
}

TEST_F(ImageExportSheetTest, InTheQuickPanelThePendingOpenEventComesFirst)
{
    session.setAnalyticsSurface(AnalyticsSurface::panel);
    auto model = make(inputs());
    model->appeared();
    waitForEstimate(*model);
    dialogs.savePanelAnswers.push_back(std::nullopt);
    model->save(nullptr);
    const QStringList events = analytics.takeEvents();
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events.last().contains(QStringLiteral("surface=panel")));
}

TEST_F(ImageExportSheetTest, ARealHeicExportIsExactlyTheEstimatedSize)
{
    auto model = std::make_unique<Model>(inputs());
    model->appeared();
    model->setSelectedFormat(ImageExportFormat::heic);
    ASSERT_TRUE(test::waitUntil([&] { return !model->isEstimating(); }, 20000));
    ASSERT_TRUE(model->encodedData()) << model->estimateError().value_or(QString()).toStdString();
    const QString target = m_dir + QStringLiteral("/holiday_export.heic");
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(target));
    model->save(nullptr);
    EXPECT_EQ(QFileInfo(target).size(), model->encodedData()->size());
    EXPECT_TRUE(model->estimateText().startsWith(formattedByteCount(model->encodedData()->size())));
}

TEST_F(ImageExportSheetTest, AnExportKeepsOrLeavesOutTheMetadataAsAsked)
{
    // The source carries a maker tag, orientation 6 and a thumbnail.
    const QString path = source.toLocalFile();
    test::writeFile(m_dir + QStringLiteral("/holiday-thumb.jpg"), test::encodedBytes(picture(8, 6), "jpeg"));
    int exitCode = -1;
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Orientation Short 6"), QStringLiteral("-M"),
                                               QStringLiteral("set Exif.Image.Make Ascii Testmaker"), path }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-it"), path }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    for (const bool strip : { false, true }) {
        SCOPED_TRACE(strip ? "stripped" : "kept");
        auto model = std::make_unique<Model>(inputs());
        model->appeared();
        model->setStripMetadata(strip);
        ASSERT_TRUE(test::waitUntil([&] { return !model->isEstimating(); }, 20000));
        ASSERT_TRUE(model->encodedData());
        const QString target = m_dir + (strip ? QStringLiteral("/stripped.jpg") : QStringLiteral("/kept.jpg"));
        dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(target));
        model->save(nullptr);
        const QString tags = test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-q"), QStringLiteral("-pt"), target });
        EXPECT_EQ(test::exivValue(target, QStringLiteral("Exif.Image.Make")), strip ? QString() : QStringLiteral("Testmaker")) << tags.toStdString();
        EXPECT_FALSE(tags.contains(QStringLiteral("Exif.Thumbnail"))) << tags.toStdString();
        if (!strip) {
            EXPECT_EQ(test::exivValue(target, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("1"));
            EXPECT_EQ(test::exivValue(target, QStringLiteral("Exif.Photo.PixelXDimension")), QStringLiteral("64"));
        }
    }
}

TEST_F(ImageExportSheetTest, TheSheetIsWindowModalAndFollowsTheModel)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto *sheet = new ImageExportSheet(inputs(true), &window);
    sheet->model().setEncoder(encoder.encoder());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->open();
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    waitForEstimate(sheet->model());
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    EXPECT_FALSE(sheet->qualityRow()->isVisible()) << "PNG has no quality";
    EXPECT_EQ(sheet->pixelSizeLabel()->text(), qtTrId("image.export.pixel_size").arg(64).arg(48));
    QTest::mouseClick(sheet->formatButtons()[1], Qt::LeftButton);
    EXPECT_EQ(sheet->model().selectedFormat(), ImageExportFormat::jpeg);
    EXPECT_TRUE(sheet->qualityRow()->isVisible());
    QTest::mouseClick(sheet->scaleButtons()[3], Qt::LeftButton);
    EXPECT_EQ(sheet->model().scalePercent(), 25);
    EXPECT_EQ(sheet->pixelSizeLabel()->text(), qtTrId("image.export.pixel_size").arg(16).arg(12));
    sheet->qualitySlider()->setValue(10);
    EXPECT_DOUBLE_EQ(sheet->model().quality(), 0.5);
    sheet->cancelButton()->click();
    EXPECT_FALSE(sheet->isVisible());
    QTest::qWait(200);
    const qsizetype encodes = encoder.count();
    QTest::qWait(200);
    EXPECT_EQ(encoder.count(), encodes) << "closing drops the pending estimate";
    delete sheet;
}

TEST_F(ImageExportSheetTest, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the export sheet";
    installTranslations(*qApp);
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        QCoreApplication::processEvents();
        ImageExportSheet sheet(inputs(false, { block() }, true));
        sheet.show();
        waitForEstimate(sheet.model());
        QTest::qWait(100);
        sheet.grab().save(target + QStringLiteral("/export-%1.png").arg(QLatin1String(name)));
    }
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
