/*
 * Checks what leaves the image preview: PNG copies to the pasteboard and saves back to a file.
 * Each test writes a small picture, loads it through the session into a model and then copies or
 * saves. Copies are encoded away from the calling thread, so their results are awaited through the
 * event loop, whereas a save has finished when it returns. The tests look at the bytes written,
 * the reported events and what remains of edits, undo history and cached cutout.
 */
#include "app/image/imagecutoutsessioncache.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/base/tolvaneerror.h"
#include "core/imaging/imageprocessingengine.h"
#include "platform/pasteboard/pasteboard.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/image/imageusagetestsupport.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/core/imaging/imagingtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace tolvane {
namespace {

// Keeps what it is given, or refuses it.
class StandInPasteboard final : public platform::Pasteboard
{
public:
    void clearContents() override { data.reset(); }
    bool writeObjects(QMimeData *written) override
    {
        // Takes ownership before deciding, so refused data is freed as well.
        std::unique_ptr<QMimeData> owned(written);
        if (refuses)
            return false;
        data = std::move(owned);
        // Counts accepted writes; a refused one leaves both the count and the earlier data alone.
        ++writes;
        return true;
    }

    bool refuses = false;
    int writes = 0;
    std::unique_ptr<QMimeData> data;
};

ImageAnnotationItem blackBox()
{
    // The corners lie at 0.2 and 0.8 of the picture, so the outline is clear of its edges.
    return ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::rectangle, 0, 0, 0, 1, 6, { { 0.2, 0.2 }, { 0.8, 0.8 } }, std::nullopt,
        ImageMosaicStyle::pixelate);
}

// The pixel where the composite differs most from the base.
QPoint mostChanged(const QImage &base, const QImage &composite)
{
    QPoint best;
    // Starts below any real difference, so the first pixel is taken even when the pictures are
    // equal. On a tie the earlier pixel in row order stays. The composite must be at least as
    // large as the base.
    int bestDistance = -1;
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const int d = std::abs(qGray(base.pixel(x, y)) - qGray(composite.pixel(x, y)));
            if (d > bestDistance) {
                bestDistance = d;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

class ImageOutputTest : public ::testing::Test
{
protected:
    // The output folder below the temporary one does not exist until it is made here.
    ImageOutputTest() { QDir().mkpath(m_dir); }
    ~ImageOutputTest() override
    {
        // The pasteboard is declared after the model and would be destroyed first. Releasing the
        // model here keeps its pointer to the pasteboard valid for its whole life, and does the
        // same for its reference to the session.
        model.reset();
        session.resetState();
    }

    QUrl write(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir + QLatin1Char('/') + name, bytes); }

    // Returns once loading has ended. The events of opening are discarded, so tests can compare
    // whole event lists.
    ImagePreviewModel &show(const QUrl &file)
    {
        session.open(file, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        // Copies go to the test's own pasteboard, not to the system's.
        model->setPasteboard(&pasteboard);
        model->viewerAppeared();
        EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
        analytics.takeEvents();
        return *model;
    }

    void addMark(const ImageAnnotationItem &item)
    {
        // The snapshot holds the state before the mark, so it has to be taken before the list
        // changes.
        model->pushUndoSnapshot();
        QList<ImageAnnotationItem> marks = model->annotations();
        marks.append(item);
        model->setAnnotations(marks);
        session.setHasUnsavedChanges(true);
    }

    QString m_dir = test::makeTempDir() + QStringLiteral("/output");
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
    StandInPasteboard pasteboard;
};

TEST_F(ImageOutputTest, CopyPutsThePNGOfTheCompositeOnThePasteboard)
{
    show(write(QStringLiteral("q.png"), test::pngBytes(test::quadrantImage(40, 30))));
    ASSERT_TRUE(session.onCopyImagePNG());
    // The session hands out the copy action as a function, hence the second pair of parentheses.
    session.onCopyImagePNG()();
    // No events have run since the call, so a write at this point would have been made by the call
    // itself.
    EXPECT_EQ(pasteboard.writes, 0) << "encoding is not on the caller's thread";
    ASSERT_TRUE(test::waitUntil([this] { return pasteboard.writes == 1; }));
    ASSERT_TRUE(pasteboard.data->hasFormat(QStringLiteral("image/png")));
    const QByteArray png = pasteboard.data->data(QStringLiteral("image/png"));
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const QImage copied = QImage::fromData(png, "PNG");
    EXPECT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(session.statusMessage(), localizedString("status.copied"));
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("document_output result=started output_action=copy output_format=png"),
            QStringLiteral("document_output result=success output_action=copy output_format=png") }))
        << "a freshly loaded file has no feature";
}

TEST_F(ImageOutputTest, ACopyCommitsTheOpenTextEntryFirstAndCarriesTheLastFeature)
{
    show(write(QStringLiteral("q.png"), test::pngBytes(test::quadrantImage(40, 30))));
    // Makes rotate the last feature, which the copy events below have to name. The rotation's own
    // events are dropped next.
    model->rotateRight();
    analytics.takeEvents();
    QStringList order;
    // Records when the commit happens and clears the anchor, as a commit has to end the open
    // entry.
    model->commitPendingTextHandler = [&order](ImagePreviewModel &m) {
        order.append(QStringLiteral("commit"));
        m.setPendingTextAnchor(std::nullopt);
    };
    model->setPendingTextAnchor(QPointF(0.5, 0.5));
    model->copyImageAsPNG();
    order.append(QStringLiteral("copy started"));
    // The commit runs inside the copy call, before the picture is handed over for encoding; later
    // the typed text would be missing from the copy.
    EXPECT_EQ(order, QStringList({ QStringLiteral("commit"), QStringLiteral("copy started") }));
    ASSERT_TRUE(test::waitUntil([this] { return pasteboard.writes == 1; }));
    EXPECT_EQ(QImage::fromData(pasteboard.data->data(QStringLiteral("image/png"))).size(), QSize(30, 40)) << "the turned picture";
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("document_output result=started feature=rotate output_action=copy output_format=png"),
            QStringLiteral("document_output result=success feature=rotate output_action=copy output_format=png") }));

    // The export sheet's composite also takes the typed text.
    order.clear();
    model->setPendingTextAnchor(QPointF(0.5, 0.5));
    // No event loop is needed here: both the commit and the composite are there when the call
    // returns.
    model->prepareExport();
    EXPECT_EQ(order, QStringList({ QStringLiteral("commit") }));
    EXPECT_TRUE(model->exportCompositeImage());
}

TEST_F(ImageOutputTest, ARefusedCopyReportsFailedAndShowsTheError)
{
    show(write(QStringLiteral("q.png"), test::pngBytes(test::quadrantImage(40, 30))));
    pasteboard.refuses = true;
    model->copyImageAsPNG();
    // A refused write never raises the count, so the test waits for the error message instead.
    ASSERT_TRUE(test::waitUntil([this] { return session.errorMessage().has_value(); }));
    EXPECT_EQ(test::briefEvents(analytics.takeEvents()),
        QStringList({ QStringLiteral("document_output result=started output_action=copy output_format=png"),
            QStringLiteral("document_output result=failed output_action=copy output_format=png failure_stage=copy failure_kind=other") }));
}

TEST_F(ImageOutputTest, ACopyThatArrivesAfterAnotherLoadIsDropped)
{
    show(write(QStringLiteral("q.png"), test::pngBytes(test::quadrantImage(400, 300))));
    model->copyImageAsPNG();
    // Follows the copy with no event loop turn between, so the copy's result cannot have been
    // delivered before the session moves on to another file.
    session.open(write(QStringLiteral("other.png"), test::pngBytes(test::quadrantImage(10, 10))), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    // Drops the started event of the copy and those of the second load; any event after this would
    // come from the stale copy.
    analytics.takeEvents();
    // The absence of a write cannot be waited for, so a fixed time gives the encoder the chance to
    // finish.
    QTest::qWait(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(pasteboard.writes, 0);
    EXPECT_TRUE(analytics.takeEvents().isEmpty());
}

TEST_F(ImageOutputTest, SaveChoosesTheFormatByExtensionAndCutout)
{
    // The extension is compared without regard to case. A cutout changes the format for JPEG
    // alone, which cannot store transparency and becomes PNG; HEIC and TIFF stay as they are.
    // Other extensions, or none, fall back to PNG.
    struct Case
    {
        const char *name;
        bool cutout;
        ImageExportFormat format;
    };
    const Case cases[] = {
        { "a.jpg", false, ImageExportFormat::jpeg },
        { "a.JPEG", false, ImageExportFormat::jpeg },
        { "a.jpg", true, ImageExportFormat::png },
        { "a.heic", true, ImageExportFormat::heic },
        { "a.TIF", false, ImageExportFormat::tiff },
        { "a.tiff", true, ImageExportFormat::tiff },
        { "a.png", false, ImageExportFormat::png },
        { "a.bmp", false, ImageExportFormat::png },
        { "noextension", false, ImageExportFormat::png },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.cutout ? " cut out" : ""));
        EXPECT_EQ(ImagePreviewModel::saveFormat(QUrl::fromLocalFile(QStringLiteral("/tmp/") + QLatin1String(c.name)), c.cutout), c.format);
    }
}

TEST_F(ImageOutputTest, SavingATaggedJpegWritesItUprightWithoutThumbnailAndEndsTheHistory)
{
    // Stored sideways with orientation 6, so it shows 30 wide and 40 high, with
    // a maker tag and an embedded thumbnail put in by exiv2 itself.
    const QUrl file = write(QStringLiteral("photo.jpg"), test::encoded(test::quadrantImage(40, 30), "jpeg"));
    const QString path = file.toLocalFile();
    // exiv2 -it takes the thumbnail from a file beside the picture with -thumb.jpg after its base
    // name, so this name has to match photo.jpg.
    write(QStringLiteral("photo-thumb.jpg"), test::encoded(test::quadrantImage(8, 6), "jpeg"));
    int exitCode = -1;
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Orientation Short 6"), QStringLiteral("-M"),
                                               QStringLiteral("set Exif.Image.Make Ascii Testmaker"), path }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-it"), path }, &exitCode);
    ASSERT_EQ(exitCode, 0);
    // Proves that the thumbnail got in; without this its absence after the save would mean
    // nothing.
    ASSERT_TRUE(test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-q"), QStringLiteral("-pt"), path }).contains(QStringLiteral("Exif.Thumbnail")));
    show(file);
    // The loaded base is already turned upright, so the save must not leave orientation 6 in the
    // file.
    ASSERT_EQ(model->baseCGImage()->size(), QSize(30, 40));
    session.setEditing(true);
    addMark(blackBox());
    // Base and composite are kept from before the save, because saving clears the annotations.
    const QImage base = *model->baseCGImage();
    const QImage expected = ImageProcessingEngine::renderComposite(base, model->annotations());
    // The strongest change is the place where the mark is surest to show through JPEG losses.
    const QPoint marked = mostChanged(base, expected);
    QStringList order;
    model->commitPendingTextHandler = [&order](ImagePreviewModel &m) {
        order.append(QStringLiteral("commit"));
        m.setPendingTextAnchor(std::nullopt);
    };
    model->setPendingTextAnchor(QPointF(0.5, 0.5));
    ASSERT_TRUE(session.save());
    EXPECT_EQ(order, QStringList({ QStringLiteral("commit") }));

    const QString tags = test::runTool(QStringLiteral("exiv2"), { QStringLiteral("-q"), QStringLiteral("-pt"), path });
    EXPECT_EQ(test::exivValue(path, QStringLiteral("Exif.Image.Make")), QStringLiteral("Testmaker")) << "metadata is carried: " << tags.toStdString();
    // The pixels are written upright, so the tag has to become 1. A 6 carried over would make
    // viewers turn the picture again.
    EXPECT_EQ(test::exivValue(path, QStringLiteral("Exif.Image.Orientation")), QStringLiteral("1")) << tags.toStdString();
    EXPECT_FALSE(tags.contains(QStringLiteral("Exif.Thumbnail"))) << tags.toStdString();
    // The size tags follow the turned pixels, 30 × 40, not the stored 40 × 30.
    EXPECT_EQ(test::exivValue(path, QStringLiteral("Exif.Photo.PixelXDimension")), QStringLiteral("30")) << tags.toStdString();
    EXPECT_EQ(test::exivValue(path, QStringLiteral("Exif.Photo.PixelYDimension")), QStringLiteral("40")) << tags.toStdString();
    QImageReader reader(path);
    // Makes the reader obey the orientation tag, so a leftover 6 would give 40 × 30 and fail the
    // size check.
    reader.setAutoTransform(true);
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), QSize(30, 40)) << "upright, not turned twice";
    EXPECT_LT(std::abs(qGray(saved.pixel(marked)) - qGray(expected.pixel(marked))), 60) << "the mark is burnt in";
    // Shows that the check above can tell the two apart: the unmarked base is more than 60 grey
    // levels from the expected value here.
    EXPECT_GT(std::abs(qGray(base.pixel(marked)) - qGray(expected.pixel(marked))), 60);

    // The marks are part of the file now. Keeping them or their undo steps would draw them a
    // second time on the saved picture.
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(model->baseEdited());
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(ImageOutputTest, SavingAShownCutoutAsTiffKeepsTheTransparencyAndClearsTheCache)
{
    const QUrl file = write(QStringLiteral("picture.tiff"), test::encoded(test::quadrantImage(40, 30), "tiff"));
    show(file);
    // Replaces the real cutout with one that makes a single corner pixel transparent, so its alpha
    // can be followed into the file.
    model->setCutoutMaker([](const ImageBitmap &source, std::stop_token) {
        QImage cut = source->convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        cut.setPixel(0, 0, qRgba(0, 0, 0, 0));
        return ImagePreviewModel::CutoutOutcome { ImagePreviewModel::CutoutOutcome::Kind::cutout, makeImageBitmap(cut), {} };
    });
    session.onToggleCutout()();
    ASSERT_TRUE(test::waitUntil([this] { return session.imageShowingCutout(); }));
    // The cache must hold the cutout first, so that its absence at the end is the work of the
    // save.
    ASSERT_TRUE(ImageCutoutSessionCache::shared().entry(session.fileURL()));
    ASSERT_TRUE(session.save());
    const QImage saved(file.toLocalFile());
    ASSERT_EQ(saved.size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    EXPECT_FALSE(session.imageShowingCutout());
    EXPECT_FALSE(model->cutoutCGImage());
    // The file now contains the cutout, so an entry made from the earlier picture would no longer
    // fit it.
    EXPECT_FALSE(ImageCutoutSessionCache::shared().entry(session.fileURL()));
}

TEST_F(ImageOutputTest, AFailedWriteLeavesTheEditsAndTheHistory)
{
    show(write(QStringLiteral("q.png"), test::pngBytes(test::quadrantImage(40, 30))));
    addMark(blackBox());
    // The parent folders do not exist, so the file cannot be created.
    const QUrl nowhere = QUrl::fromLocalFile(m_dir + QStringLiteral("/missing/folder/out.png"));
    try {
        // Called on the model directly, so that the target can be chosen and the error reaches the
        // test as an exception.
        model->saveImage(nowhere);
        FAIL() << "no error";
    } catch (const TolvaneError &error) {
        EXPECT_EQ(error.key(), QStringLiteral("file.error.write_unknown"));
    }
    // The edits are given up after a successful write and not before, so the user can try again or
    // undo.
    EXPECT_EQ(model->annotations().size(), 1);
    EXPECT_TRUE(model->canUndo());
    EXPECT_TRUE(session.hasUnsavedChanges());
}

} // namespace
} // namespace tolvane
