/*
 * Checks text recognition and image translation from the button press to the drawer, the overlay,
 * the messages and the analytics events. The fixture loads a real picture into a model and swaps
 * the recognisers and the translator for stubs that count calls, fail on demand or wait at a gate.
 * Recognition runs in the background and hands its result back through the event loop, so tests
 * call settle() before reading the session. Translation stops at a recording session until the
 * test answers a call by its index.
 */
#include "app/image/imagetextactions.h"

#include "app/image/imagepreviewmodel.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/imaging/visionerror.h"
#include "platform/workerpool.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/overlays/recordingtranslationsession.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QMutex>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>

namespace tolvane {
namespace {

using platform::TranslationError;
using platform::TranslationErrorCode;

// A box 0.6 wide and 0.1 high in fractions of the picture, with no translation yet. Each call
// draws a new id, so tests compare against the stored list and don't build the blocks again.
OverlayTranslationBlock block(const QString &text, double y)
{
    return OverlayTranslationBlock(QUuid::createUuid(), QRectF(0.1, y, 0.6, 0.1), text, QString(), { 1, 1, 1 }, { 0, 0, 0 }, 1);
}

class ImageTextActionsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { installTranslations(*qApp); }

    // The order matters: the file is opened, the model is made on it, and viewerAppeared() comes
    // before the wait for loading to end. The stubs go in last, before any test can start a
    // recognition.
    ImageTextActionsTest()
    {
        const QUrl url = test::writeFile(m_dir + QStringLiteral("/a.png"), test::pngBytes(test::quadrantImage(80, 60)));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        model->viewerAppeared();
        EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
        actions().setTextRecognizer([this](const QImage &image, std::stop_token stop) {
            ++textCalls;
            {
                // The stub runs on a worker thread while the test owns the fixture, so the image
                // is handed over under the lock.
                QMutexLocker lock(&mutex);
                seen = image;
            }
            // Waiting comes before the stop check, so a request cancelled while it is held at the
            // gate ends as cancelled. Stop is also checked before failure, so a cancelled run
            // can't turn into an engine error.
            if (gated)
                gate.acquire();
            if (stop.stop_requested())
                throw CancellationError();
            if (failure)
                throw VisionError(3, QStringLiteral("engine down"));
            return recognised;
        });
        // Ignores the stop token on purpose or not, a cancelled request still returns its blocks
        // here, so whoever receives them has to drop them.
        actions().setBlockRecognizer([this](const QImage &, std::stop_token) {
            ++blockCalls;
            if (gated)
                gate.acquire();
            if (failure)
                throw VisionError(3, QStringLiteral("engine down"));
            return blocks;
        });
        // Each overlay gets its own translator, but all of them talk to the one recording session,
        // so call indexes run on across overlays within a test.
        actions().setTranslatorFactory([this] { return std::make_shared<OverlayBatchTranslator>(translation); });
        // Throws away the events from opening the file, so a test sees just those it causes.
        analytics.takeEvents();
    }
    // A test that stops early at a failed ASSERT can leave workers held at the gate. They are let
    // through first, or waitForDone() would never return. The pool must be idle before the model
    // and the fixture's members go, because the stubs use them through this.
    ~ImageTextActionsTest() override
    {
        if (gated)
            gate.release(4);
        platform::workerPool()->waitForDone();
        model.reset();
        session.resetState();
    }

    ImageTextActions &actions() { return model->textActions(); }
    // Waits for the background work and what it hands back.
    void settle()
    {
        // Two stages: the pool finishes its work, then the event loop turns so that queued results
        // reach the session. The condition is never true, so the wait uses up its whole limit, and
        // its result is of no interest.
        platform::workerPool()->waitForDone();
        test::waitUntil([] { return false; }, 30);
    }
    // "feature=... result=..." of the feature_used events since the last call.
    QStringList featureEvents()
    {
        // Taking the events also empties the store, so a bare call serves to discard what came
        // before. Sorting the fields makes the text independent of the order in which they were
        // logged: a failed run reads "failure_kind=no_text failure_stage=tool feature=ocr
        // result=failed".
        QStringList result;
        for (const QString &event : analytics.takeEvents()) {
            if (!event.split(u' ').contains(QStringLiteral("feature_used")))
                continue;
            QStringList fields;
            for (const QString &part : event.split(u' ')) {
                if (part.startsWith(QStringLiteral("feature=")) || part.startsWith(QStringLiteral("result=")) || part.startsWith(QStringLiteral("failure_")))
                    fields.append(part);
            }
            fields.sort();
            result.append(fields.join(u' '));
        }
        return result;
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    // Needs the analytics service at construction, so analytics is declared above it. The model
    // refers to the session and is declared below it.
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
    std::shared_ptr<test::RecordingTranslationSession> translation = std::make_shared<test::RecordingTranslationSession>();

    QString recognised = QStringLiteral("Hello world");
    QList<OverlayTranslationBlock> blocks = { block(QStringLiteral("Hello"), 0.1), block(QStringLiteral("Goodbye"), 0.5) };
    // Makes both recognisers throw, whatever text or blocks are set.
    bool failure = false;
    bool gated = false;
    // Starts without permits, so while gated is set a recogniser blocks until the test releases
    // one.
    std::counting_semaphore<8> gate { 0 };
    std::atomic<int> textCalls = 0;
    std::atomic<int> blockCalls = 0;
    QMutex mutex;
    QImage seen;
};

TEST_F(ImageTextActionsTest, InstallsBothCommandsOnTheSession)
{
    ASSERT_TRUE(session.onRunOCR());
    ASSERT_TRUE(session.onTranslateImage());
    // Goes through the command stored on the session, the way a menu or button would, and not
    // through actions() directly.
    session.onRunOCR()();
    settle();
    EXPECT_TRUE(session.imageDrawer());
}

TEST_F(ImageTextActionsTest, RecognitionFillsTheDrawerWithWhatIsShown)
{
    // A mark over the red quadrant: the recogniser reads the composite.
    model->setAnnotations({ ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::rectangle, 4, 0, 0, 1, 12, { { 0.05, 0.05 }, { 0.4, 0.4 } },
        std::nullopt, ImageMosaicStyle::pixelate) });
    actions().runTextRecognition();
    EXPECT_TRUE(session.imageOCRTask());
    EXPECT_FALSE(session.imageDrawer()) << "the drawer waits for the text";
    settle();
    EXPECT_FALSE(session.imageOCRTask());
    ASSERT_TRUE(session.imageDrawer());
    EXPECT_EQ(session.imageDrawer()->text, recognised);
    ASSERT_TRUE(session.imageDrawer()->translator);
    // On 80 × 60 the mark runs from (4, 3) to (32, 24), inside the red quadrant of 40 × 30. A
    // difference from the base image proves that the mark was drawn in; the equal size proves that
    // the picture wasn't scaled or cropped on the way.
    EXPECT_NE(seen, *model->baseCGImage());
    EXPECT_EQ(seen.size(), model->baseCGImage()->size());
    EXPECT_EQ(featureEvents(), (QStringList { QStringLiteral("feature=ocr result=started"), QStringLiteral("feature=ocr result=success") }));
}

TEST_F(ImageTextActionsTest, NoTextOrAFailureLeavesTheDrawerClosed)
{
    // Finding no text is told to the user as a status message, not as an error, though analytics
    // counts it as a failed run.
    recognised.clear();
    actions().runTextRecognition();
    settle();
    EXPECT_FALSE(session.imageDrawer());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.ocr.empty"));
    EXPECT_EQ(featureEvents(),
        (QStringList { QStringLiteral("feature=ocr result=started"), QStringLiteral("failure_kind=no_text failure_stage=tool feature=ocr result=failed") }));

    // The recognised text is still empty, but the stub throws before returning it, so this run
    // takes the error path and reports another failure kind.
    failure = true;
    actions().runTextRecognition();
    settle();
    EXPECT_FALSE(session.imageDrawer());
    EXPECT_FALSE(session.imageOCRTask());
    EXPECT_EQ(session.errorMessage(), VisionError(3, QStringLiteral("engine down")).description());
    EXPECT_EQ(featureEvents(),
        (QStringList { QStringLiteral("feature=ocr result=started"), QStringLiteral("failure_kind=other failure_stage=tool feature=ocr result=failed") }));
}

TEST_F(ImageTextActionsTest, ClosingTheDrawerWhileRecognisingDropsTheResultSilently)
{
    // Holds the worker inside the recogniser, which leaves time to press again and close the
    // drawer while the task is still running.
    gated = true;
    actions().runTextRecognition();
    ASSERT_TRUE(session.imageOCRTask());
    // A second press while it runs does nothing.
    actions().runTextRecognition();
    session.closeImageDrawer();
    gate.release();
    gated = false;
    settle();
    // At most one and not exactly one: the first request may be stopped before it reaches the
    // recogniser, and the second press must not add another.
    EXPECT_LE(textCalls, 1);
    EXPECT_FALSE(session.imageDrawer());
    EXPECT_FALSE(session.errorMessage());
    // A cancelled run leaves its start without a matching result, neither success nor failure.
    EXPECT_EQ(featureEvents(), QStringList { QStringLiteral("feature=ocr result=started") });
}

TEST_F(ImageTextActionsTest, TheButtonTurnsTheTranslationBackToTextAndThenCloses)
{
    actions().runTextRecognition();
    settle();
    ASSERT_TRUE(session.imageDrawer());
    // The button has three steps from here: translation to text, text to closed, and recognition
    // again only from closed. The call count of 1 shows that going back to the text reuses what
    // was read.
    session.setImageDrawerShowingTranslation(true);
    actions().runTextRecognition();
    EXPECT_TRUE(session.imageDrawer());
    EXPECT_FALSE(session.imageDrawerShowingTranslation());
    actions().runTextRecognition();
    EXPECT_FALSE(session.imageDrawer());
    EXPECT_EQ(textCalls, 1);
}

TEST_F(ImageTextActionsTest, ACachedLiveTextTranscriptFillsTheDrawerAtOnce)
{
    std::optional<FileInfoSummary> asked;
    actions().setCachedTranscript([&](const std::optional<FileInfoSummary> &summary) -> std::optional<QString> {
        asked = summary;
        return QStringLiteral("cached text");
    });
    actions().runTextRecognition();
    // Read without settle(): a cached transcript must fill the drawer within the call itself, with
    // no task started.
    ASSERT_TRUE(session.imageDrawer());
    EXPECT_EQ(session.imageDrawer()->text, QStringLiteral("cached text"));
    EXPECT_FALSE(session.imageOCRTask());
    EXPECT_EQ(asked, session.fileInfo());
    EXPECT_EQ(featureEvents(), (QStringList { QStringLiteral("feature=ocr result=started"), QStringLiteral("feature=ocr result=success") }));
    settle();
    EXPECT_EQ(textCalls, 0);

    // With unsaved changes the picture may differ from the file: recognise it.
    session.closeImageDrawer();
    // The drawer was closed first because a press with the text showing would just close it. The
    // cache stub still offers its text, so the count of 1 below shows that unsaved changes bypass
    // it.
    session.setHasUnsavedChanges(true);
    actions().runTextRecognition();
    settle();
    EXPECT_EQ(textCalls, 1);
    EXPECT_EQ(session.imageDrawer()->text, recognised);
}

TEST_F(ImageTextActionsTest, AnEmptyCachedTranscriptFallsThroughToRecognition)
{
    // The optional holds a value here, but an empty one, which must count as no transcript and not
    // as an empty result.
    actions().setCachedTranscript([](const std::optional<FileInfoSummary> &) -> std::optional<QString> { return QString(); });
    actions().runTextRecognition();
    settle();
    EXPECT_EQ(textCalls, 1);
}

TEST_F(ImageTextActionsTest, AnOpenTextEntryIsCommittedBeforeTheTextIsRead)
{
    int commits = 0;
    // Clears the anchor as a real commit would, since the anchor is what marks the entry as open.
    model->commitPendingTextHandler = [&](ImagePreviewModel &m) {
        ++commits;
        m.setPendingTextAnchor(std::nullopt);
    };
    // Both commands share the rule. The counter runs on through the loop, so it stands at 1 after
    // recognition and at 2 after translation.
    for (const bool translate : { false, true }) {
        SCOPED_TRACE(translate);
        model->setPendingTextAnchor(QPointF(0.5, 0.5));
        translate ? actions().toggleImageTranslation() : actions().runTextRecognition();
        EXPECT_EQ(commits, translate ? 2 : 1);
        EXPECT_FALSE(model->pendingTextAnchor());
        settle();
    }
}

TEST_F(ImageTextActionsTest, TranslationRecognisesBlocksAndTranslatesThem)
{
    actions().runTextRecognition();
    settle();
    ASSERT_TRUE(session.imageDrawer());
    // Drops the events of the recognition above, so the list checked later holds translation
    // events alone.
    featureEvents();

    actions().toggleImageTranslation();
    EXPECT_FALSE(session.imageDrawer()) << "the overlay replaces the drawer";
    // The overlay is there at once with its recognition task running; the blocks follow when the
    // worker is done.
    ASSERT_TRUE(session.imageOverlay());
    EXPECT_TRUE(session.imageOverlayRecognition());
    settle();
    EXPECT_FALSE(session.imageOverlayRecognition());
    EXPECT_EQ(session.imageOverlayBlocks(), blocks);
    OverlayBatchTranslator &translator = *session.imageOverlay();
    // The translator's input keeps the order of the blocks, which is how each answer finds its
    // block again: the second, "Goodbye", comes back as "GOODBYE".
    EXPECT_EQ(translator.input(), (QStringList { QStringLiteral("Hello"), QStringLiteral("Goodbye") }));
    EXPECT_EQ(translator.source(), TranslationLanguageOption::english);
    EXPECT_EQ(translator.target(), TranslationLanguageOption::zhHans);
    ASSERT_EQ(translation->calls.size(), 1);

    translation->answerEach(0, [](const QString &text) { return text.toUpper(); });
    const QList<OverlayTranslationBlock> shown = session.imageOverlayVisibleBlocks();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].translatedText(), QStringLiteral("GOODBYE"));
    // A second pair translates again but reports nothing more.
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    translation->answerEach(1, [](const QString &text) { return text; });
    EXPECT_EQ(featureEvents(),
        (QStringList { QStringLiteral("feature=image_translate result=started"), QStringLiteral("feature=image_translate result=success") }));

    // The button again removes it and starts nothing.
    actions().toggleImageTranslation();
    EXPECT_FALSE(session.imageOverlay());
    settle();
    // Neither the change of languages nor the press that removed the overlay read the picture
    // again; the first set of blocks served both translations.
    EXPECT_EQ(blockCalls, 1);
}

TEST_F(ImageTextActionsTest, ATranslatorFailureReachesTheStatusLine)
{
    actions().toggleImageTranslation();
    settle();
    // Recognition succeeded here, so the failure arises in the answer to call 0 and has to travel
    // from the translator to the session.
    translation->answer(0, TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
    EXPECT_EQ(session.statusMessage(), qtTrId("image.translate.unsupported_pair"));
}

TEST_F(ImageTextActionsTest, NoBlocksOrAFailureRemovesTheOverlay)
{
    blocks.clear();
    actions().toggleImageTranslation();
    settle();
    EXPECT_FALSE(session.imageOverlay());
    EXPECT_EQ(session.statusMessage(), qtTrId("image.ocr.empty"));
    EXPECT_EQ(featureEvents(),
        (QStringList { QStringLiteral("feature=image_translate result=started"),
            QStringLiteral("failure_kind=no_text failure_stage=tool feature=image_translate result=failed") }));

    // The empty result has already removed the overlay, so this press starts a new run and doesn't
    // just switch the old one off.
    failure = true;
    actions().toggleImageTranslation();
    settle();
    EXPECT_FALSE(session.imageOverlay());
    EXPECT_EQ(session.errorMessage(), VisionError(3, QStringLiteral("engine down")).description());
}

TEST_F(ImageTextActionsTest, ClearingTheOverlayWhileRecognisingDropsTheBlocks)
{
    gated = true;
    actions().toggleImageTranslation();
    // The block stub doesn't look at its stop token and returns both blocks after the release.
    // They must reach neither the session nor the translator, hence the empty list and the absence
    // of calls.
    session.clearImageOverlay();
    gate.release();
    gated = false;
    settle();
    EXPECT_FALSE(session.imageOverlay());
    EXPECT_TRUE(session.imageOverlayBlocks().isEmpty());
    EXPECT_FALSE(session.errorMessage());
    EXPECT_TRUE(translation->calls.isEmpty());
}

TEST_F(ImageTextActionsTest, AnotherFileLoadedMeanwhileGetsNoSuccessEvent)
{
    actions().toggleImageTranslation();
    settle();
    // Holding a share keeps the translator alive after the session lets go of the overlay, so it
    // can still finish a batch. Call 0 is left unanswered, so no success has been reported yet.
    const std::shared_ptr<OverlayBatchTranslator> translator = session.imageOverlay();
    ASSERT_TRUE(translator);
    featureEvents();
    const QUrl other = test::writeFile(m_dir + QStringLiteral("/b.png"), test::pngBytes(test::quadrantImage(20, 20)));
    session.open(other, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    ASSERT_NE(session.loadToken(), QUuid());
    // The old translator still finishes a batch: its success belongs to the old file.
    // (The session emptied its input, so the batch answers from the event loop.)
    translator->start();
    ASSERT_TRUE(test::waitUntil([&] { return translator->output().has_value(); }));
    // Other features may log events while the new file opens; just those of the translation are
    // ruled out.
    for (const QString &event : featureEvents())
        EXPECT_FALSE(event.contains(QStringLiteral("image_translate"))) << qPrintable(event);
}

TEST_F(ImageTextActionsTest, CompositeFailuresAreCorruptFileErrors)
{
    // The stub recogniser would return an empty string without complaint, so the exception has to
    // come from making the composite of a null image. It is a FileError, not the VisionError used
    // for a failing engine.
    EXPECT_THROW(ImageTextActions::recognizeCompositeText(QImage(), {}, {}, [](const QImage &, std::stop_token) { return QString(); }), FileError);
}

} // namespace
} // namespace tolvane
