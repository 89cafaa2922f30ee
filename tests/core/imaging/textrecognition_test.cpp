/*
 * Checks text recognition and the cutout decision, mostly against a scripted request. A Script
 * holds the devices and the outcome of each attempt, the factory makes FakeRequests that refer to
 * it, and each perform records its settings there before the outcome returns or throws. From these
 * records the tests read the fallback order, the settings of the line, mosaic and preview
 * variants, and that no attempt was made where none should be. The last tests use the system's
 * recogniser on drawn pictures.
 */
#include "core/imaging/textrecognition_p.h"

#include "core/files/fileerror.h"
#include "core/imaging/visionerror.h"
#include "tests/support/textimages.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace tolvane;
using namespace tolvane::ImageProcessingEngine;
namespace vision = tolvane::platform::vision;

namespace {

// The settings of one perform call, as the request had them when it was called. hadDevice tells an
// attempt on a chosen device from one that left the choice to the system; without it the default
// of device would look like a chosen CPU.
struct Attempt
{
    bool hadDevice = false;
    vision::ComputeDeviceKind device = vision::ComputeDeviceKind::cpu;
    double minimumTextHeight = 0;
    bool correction = false;
    bool automatic = false;
    int revision = 0;
    QStringList languages;
    vision::RecognitionLevel level = vision::RecognitionLevel::accurate;
};

// A recogniser whose devices and outcome per attempt the test sets.
struct Script
{
    vision::ComputeStageDevices devices;
    // Called for each perform, with the attempt number; throws or returns lines.
    std::function<std::optional<std::vector<vision::RecognizedTextObservation>>(int, const Attempt &)> outcome;
    std::vector<Attempt> attempts;
    bool installed = true;
};

// Keeps a reference to the Script, so the script has to outlive the requests made from it.
class FakeRequest : public vision::TextRecognitionRequest
{
public:
    explicit FakeRequest(Script &script) : m_script(script) { }
    vision::ComputeStageDevices supportedComputeStageDevices() const override { return m_script.devices; }
    void setComputeDevice(vision::ComputeStage, const vision::ComputeDevice &device) override
    {
        m_attempt.hadDevice = true;
        m_attempt.device = device.kind;
    }
    bool hasInstalledLanguages() const override { return m_script.installed; }
    const std::optional<std::vector<vision::RecognizedTextObservation>> &results() const override { return m_results; }
    void cancel() override { }
    void perform(const QImage &) override
    {
        m_attempt.minimumTextHeight = minimumTextHeight;
        m_attempt.correction = usesLanguageCorrection;
        m_attempt.automatic = automaticallyDetectsLanguage;
        m_attempt.revision = revision;
        m_attempt.languages = recognitionLanguages;
        m_attempt.level = recognitionLevel;
        // Recorded before the outcome is asked for, so attempts that throw are counted too, and
        // the first attempt has number 0.
        m_script.attempts.push_back(m_attempt);
        // If the outcome throws, m_results isn't assigned.
        m_results = m_script.outcome(int(m_script.attempts.size()) - 1, m_attempt);
    }

private:
    Script &m_script;
    Attempt m_attempt;
    std::optional<std::vector<vision::RecognizedTextObservation>> m_results;
};

// Each call gives a new request on the same script, so the attempts of several requests end up in
// one list.
TextRequestFactory factoryFor(Script &script)
{
    return [&script] { return std::make_shared<FakeRequest>(script); };
}

const vision::ComputeStageDevices cpuAndGpu { { vision::ComputeStage::main,
    { vision::ComputeDevice { vision::ComputeDeviceKind::gpu, 0 }, vision::ComputeDevice { vision::ComputeDeviceKind::cpu, 0 } } } };
const vision::ComputeStageDevices cpuOnly { { vision::ComputeStage::main, { vision::ComputeDevice { vision::ComputeDeviceKind::cpu, 0 } } } };

std::vector<vision::RecognizedTextObservation> oneLine(const QString &text)
{
    return { vision::RecognizedTextObservation { text, 0.9f, QRectF(0.1, 0.5, 0.3, 0.1), {} } };
}

// Marked noreturn so that a lambda with a declared return type can end in this call without a
// return statement.
[[noreturn]] void failVision(int code)
{
    throw vision::VisionRequestError(code, QStringLiteral("failed"));
}

QImage picture()
{
    QImage image(200, 100, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(ComputeFallback, SystemFailureFallsBackToTheGpuSilently)
{
    // The first attempt sets no device. Its failure leads to a second one on the GPU, whose lines
    // are returned with no sign of the failure.
    Script script { cpuAndGpu, [](int attempt, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                       if (attempt == 0)
                           failVision(9);
                       return oneLine(QStringLiteral("from gpu"));
                   } };
    const auto lines = recognizeTextLines(picture(), {}, factoryFor(script));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().text, QStringLiteral("from gpu"));
    ASSERT_EQ(script.attempts.size(), 2u);
    EXPECT_FALSE(script.attempts[0].hadDevice);
    EXPECT_TRUE(script.attempts[1].hadDevice);
    EXPECT_EQ(script.attempts[1].device, vision::ComputeDeviceKind::gpu);
}

// With no GPU in the list the fallback goes straight to the CPU, so there are two attempts and not
// three.
TEST(ComputeFallback, OneCpuDeviceSkipsTheGpuAttempt)
{
    Script script { cpuOnly, [](int attempt, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                       if (attempt == 0)
                           failVision(9);
                       return oneLine(QStringLiteral("from cpu"));
                   } };
    const auto lines = recognizeTextLines(picture(), {}, factoryFor(script));
    ASSERT_EQ(script.attempts.size(), 2u);
    EXPECT_EQ(script.attempts[1].device, vision::ComputeDeviceKind::cpu);
    EXPECT_EQ(lines.front().text, QStringLiteral("from cpu"));
}

TEST(ComputeFallback, CancelDuringTheGpuAttemptNeverTriesTheCpu)
{
    std::stop_source stop;
    Script script { cpuAndGpu, [&](int attempt, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                       // The stop comes during the GPU attempt, which then fails with an ordinary
                       // code. The caller must get the cancellation and not that failure, and the
                       // CPU, which would be next, isn't tried.
                       if (attempt == 1)
                           stop.request_stop();
                       failVision(9);
                   } };
    EXPECT_THROW(recognizeTextLines(picture(), stop.get_token(), factoryFor(script)), CancellationError);
    EXPECT_EQ(script.attempts.size(), 2u);
}

TEST(ComputeFallback, CancelledRequestCodeIsTheCancellationError)
{
    Script script { cpuAndGpu, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { failVision(1); } };
    EXPECT_THROW(recognizeTextLines(picture(), {}, factoryFor(script)), CancellationError);
    // A cancelled request isn't a failing device, so no other device is tried.
    EXPECT_EQ(script.attempts.size(), 1u);
}

TEST(ComputeFallback, NoDeviceAfterASystemFailureThrowsThatFailure)
{
    // An empty device list leaves nothing to fall back to. The first failure is passed on as a
    // VisionError with the same code, 11.
    Script script { {}, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { failVision(11); } };
    try {
        recognizeTextLines(picture(), {}, factoryFor(script));
        FAIL() << "no error";
    } catch (const VisionError &error) {
        EXPECT_EQ(error.code(), 11);
        EXPECT_EQ(error.key(), QStringLiteral("imaging.vision_failed"));
    }
    EXPECT_EQ(script.attempts.size(), 1u);
}

TEST(ComputeFallback, NoResultsIsAFailureButEmptyResultsAreNot)
{
    Script none { cpuAndGpu, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return std::nullopt; } };
    try {
        recognizeTextLines(picture(), {}, factoryFor(none));
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadUnknown);
    }
    // Missing results count as a failure of the attempt: the default, the GPU and the CPU are each
    // tried once before the error is thrown. An empty list below is a valid answer for a picture
    // without text and ends after one attempt.
    EXPECT_EQ(none.attempts.size(), 3u);

    Script empty { cpuAndGpu, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                      return std::vector<vision::RecognizedTextObservation> {};
                  } };
    EXPECT_TRUE(recognizeTextLines(picture(), {}, factoryFor(empty)).empty());
    EXPECT_EQ(empty.attempts.size(), 1u);
}

TEST(RecognizeTextLines, AsksForTheTenLanguagesWithCorrectionAndKeepsNonEmptyLines)
{
    Script script { cpuOnly, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                       // Three observations: one with spaces around its text, one without text,
                       // and one whose box has no width. Only the first is kept, and its spaces
                       // stay, since trimming isn't done at this level.
                       return std::vector<vision::RecognizedTextObservation> { { QStringLiteral(" kept "), 0.9f, QRectF(0, 0, 0.5, 0.1), {} },
                           { QString(), 0.9f, QRectF(0, 0, 0.5, 0.1), {} }, { QStringLiteral("no box"), 0.9f, QRectF(0.2, 0.2, 0, 0.1), {} } };
                   } };
    const auto lines = recognizeTextLines(picture(), {}, factoryFor(script));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().text, QStringLiteral(" kept "));
    EXPECT_EQ(script.attempts.front().languages, lineRecognitionLanguages());
    EXPECT_EQ(script.attempts.front().languages.size(), 10);
    EXPECT_TRUE(script.attempts.front().correction);
}

TEST(RecognizeText, JoinsLinesAndTrimsOnlyTheEnds)
{
    Script script { cpuOnly, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                       return std::vector<vision::RecognizedTextObservation> { { QStringLiteral("  first "), 0.9f, QRectF(0, 0.5, 0.5, 0.1), {} },
                           { QStringLiteral(" second "), 0.9f, QRectF(0, 0.2, 0.5, 0.1), {} } };
                   } };
    // The joined text is "  first \n second ". Trimming takes the spaces at its two ends and
    // leaves those beside the line break.
    EXPECT_EQ(recognizeText(picture(), {}, factoryFor(script)), QStringLiteral("first \n second"));
}

TEST(RecognizeMosaicText, MinimumHeightOnlyFromTwelveHundredPixels)
{
    // From 1200 pixels on, the limit corresponds to text 8 pixels high, given as a share of the
    // picture's height: 8 / 1200 is about 0.0067 and 8 / 2400 about 0.0033. One pixel less and
    // there is no limit.
    const std::pair<int, double> rows[] = { { 1199, 0.0 }, { 1200, 8.0 / 1200 }, { 2400, 8.0 / 2400 } };
    for (const auto &[height, expected] : rows) {
        SCOPED_TRACE(height);
        // A new script and state for each row, so that attempts holds just the one call of this
        // row.
        Script script { cpuOnly, [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> {
                           return std::vector<vision::RecognizedTextObservation> {};
                       } };
        SmartMosaicRunState state;
        QImage image(10, height, QImage::Format_RGBA8888);
        recognizeMosaicText(image, state, {}, factoryFor(script));
        ASSERT_EQ(script.attempts.size(), 1u);
        EXPECT_DOUBLE_EQ(script.attempts.front().minimumTextHeight, expected);
        EXPECT_FALSE(script.attempts.front().correction);
        EXPECT_TRUE(script.attempts.front().automatic);
        EXPECT_EQ(script.attempts.front().revision, 3);
    }
}

TEST(RecognizeMosaicText, CancelledStateIsTheCancellationError)
{
    Script script { cpuOnly,
        [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return oneLine(QStringLiteral("x")); } };
    SmartMosaicRunState state;
    state.isCancelled = true;
    EXPECT_THROW(recognizeMosaicText(picture(), state, {}, factoryFor(script)), CancellationError);
    // The state is looked at before the first attempt, so the recogniser isn't started at all.
    EXPECT_TRUE(script.attempts.empty());
}

TEST(PreviewTextLines, LevelsSetRevisionAndLanguagesAsTheyShould)
{
    // Both levels use the same script, so attempt 0 is the fast call and attempt 1 the accurate
    // one.
    Script script { cpuOnly,
        [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return oneLine(QStringLiteral("x")); } };
    ASSERT_EQ(previewTextLines(picture(), TextRecognitionLevel::fast, {}, factoryFor(script)).size(), 1);
    ASSERT_EQ(previewTextLines(picture(), TextRecognitionLevel::accurate, {}, factoryFor(script)).size(), 1);
    ASSERT_EQ(script.attempts.size(), 2u);
    EXPECT_EQ(script.attempts[0].level, vision::RecognitionLevel::fast);
    // The fast level leaves languages and revision at their defaults, while the accurate one fixes
    // revision 2 and three languages in this order.
    EXPECT_TRUE(script.attempts[0].languages.isEmpty());
    EXPECT_EQ(script.attempts[0].revision, vision::TextRecognitionRequest::defaultRevision);
    EXPECT_EQ(script.attempts[1].revision, 2);
    EXPECT_EQ(script.attempts[1].languages, (QStringList { QStringLiteral("zh-Hans"), QStringLiteral("en-US"), QStringLiteral("zh-Hant") }));
    for (const Attempt &attempt : script.attempts) {
        EXPECT_FALSE(attempt.correction);
        // A preview chooses the CPU from its first attempt, unlike the full recognition, which
        // starts without a chosen device.
        EXPECT_EQ(attempt.device, vision::ComputeDeviceKind::cpu);
        EXPECT_TRUE(attempt.hadDevice);
    }
}

// A preview that can't run gives an empty list instead of an error, and finds that out before it
// performs a request.
TEST(PreviewTextLines, NoLinesWithoutACpuDeviceOrWithoutItsLanguages)
{
    Script gpuOnly { { { vision::ComputeStage::main, { vision::ComputeDevice { vision::ComputeDeviceKind::gpu, 0 } } } },
        [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return oneLine(QStringLiteral("x")); } };
    EXPECT_TRUE(previewTextLines(picture(), TextRecognitionLevel::fast, {}, factoryFor(gpuOnly)).isEmpty());
    EXPECT_TRUE(gpuOnly.attempts.empty());

    Script missing { cpuOnly,
        [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return oneLine(QStringLiteral("x")); } };
    // The CPU is there this time, so the missing languages alone stop the accurate level.
    missing.installed = false;
    EXPECT_TRUE(previewTextLines(picture(), TextRecognitionLevel::accurate, {}, factoryFor(missing)).isEmpty());
    EXPECT_TRUE(missing.attempts.empty());
}

TEST(PreviewTextLines, AlreadyCancelledThrows)
{
    Script script { cpuOnly,
        [](int, const Attempt &) -> std::optional<std::vector<vision::RecognizedTextObservation>> { return oneLine(QStringLiteral("x")); } };
    std::stop_source stop;
    stop.request_stop();
    // Cancellation is still thrown and isn't turned into an empty list, so a caller can tell it
    // from a preview without lines.
    EXPECT_THROW(previewTextLines(picture(), TextRecognitionLevel::fast, stop.get_token(), factoryFor(script)), CancellationError);
}

// One face decides for a cutout even against a strong document label. Without faces, subject
// labels are weighed against document labels: art at 0.35 beats document at 0.30, and illustration
// at 0.19 beats 0.15, but a dog at 0.17 doesn't, although it is ahead. So a lead alone isn't
// enough.
TEST(CutoutDecision, WeighsFacesDocumentAndSubjectLabels)
{
    using Labels = QList<vision::ClassificationObservation>;
    const struct
    {
        const char *name;
        int faces;
        Labels labels;
        bool expected;
    } rows[] = {
        { "face beats document", 1, { { QStringLiteral("document"), 0.9f } }, true },
        { "screenshot outweighs people", 0, { { QStringLiteral("screenshot"), 0.5f }, { QStringLiteral("people"), 0.3f } }, false },
        { "art outweighs document", 0, { { QStringLiteral("document"), 0.30f }, { QStringLiteral("art"), 0.35f } }, true },
        { "weak document, illustration", 0, { { QStringLiteral("document"), 0.15f }, { QStringLiteral("illustration"), 0.19f } }, true },
        { "weak document, weak dog", 0, { { QStringLiteral("document"), 0.15f }, { QStringLiteral("dog"), 0.17f } }, false },
        { "letter case", 0, { { QStringLiteral("Dog"), 0.5f } }, true },
        { "below counting", 0, { { QStringLiteral("dog"), 0.11f }, { QStringLiteral("cat"), 0.11f } }, false },
        { "nothing", 0, {}, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cutoutDecision(row.faces, row.labels), row.expected);
    }
}

TEST(ShouldPromoteCutout, PromotesThePortraitButNotAScreenshot)
{
    // Goes through the real analysis, so the fixture has to load; the portrait stands for a
    // subject and the screenshot for a document.
    EXPECT_TRUE(shouldPromoteCutout(QImage(QStringLiteral(TOLVANE_FIXTURES_DIR "/imaging/astronaut.jpg"))));
    EXPECT_FALSE(shouldPromoteCutout(test::screenshotPicture().image));
}

TEST(RecognizeText, ReadsADrawnPictureAndGivesEmptyTextWithoutText)
{
    const auto drawn
        = test::drawTextLines(QSize(900, 300), { QStringLiteral("Invoice number 4711"), QStringLiteral("Delivery to Berlin tomorrow") }, 32, 40, 60, 90);
    // The lines have to come back in reading order, joined by one line break.
    EXPECT_EQ(ImageProcessingEngine::recognizeText(drawn.image), QStringLiteral("Invoice number 4711\nDelivery to Berlin tomorrow"));
    EXPECT_EQ(ImageProcessingEngine::recognizeText(picture()), QString());
}

TEST(RecognizeMosaicText, CancellingADensePageOnTheTextQueueGivesTheCancellationError)
{
    const QImage page = test::densePagePicture().image;
    std::stop_source stop;
    std::thread canceller([&] {
        // The page has to keep the recogniser busy for longer than this, or a result is returned
        // and the expected error never comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        stop.request_stop();
    });
    // run supplies the state that recognizeMosaicText works with, so a stop on the token has to
    // reach the real request on the text queue while it is running.
    EXPECT_THROW(SmartMosaicDetector::run(
                     SmartMosaicDetector::shared().textQueue(), stop.get_token(), [&](SmartMosaicRunState &state) { return recognizeMosaicText(page, state); }),
        CancellationError);
    canceller.join();
}

TEST(RecognizeMosaicText, ObservationsKeepTheirSymbols)
{
    const auto drawn = test::drawTextLines(QSize(900, 200), { QStringLiteral("Card 4111 done") }, 40, 40, 60, 90);
    SmartMosaicRunState state;
    const auto observations = recognizeMosaicText(drawn.image, state);
    ASSERT_EQ(observations.size(), 1u);
    EXPECT_EQ(observations.front().text, QStringLiteral("Card 4111 done"));
    // Characters 5 to 8 are "4111".
    const std::optional<QRectF> digits = observations.front().boundingBoxFor({ 5, 4 });
    ASSERT_TRUE(digits.has_value());
    // If the symbols were lost and the whole line's box came back, the two left edges would be
    // equal. The digits have to start at least 0.05 further right, which is 45 of the 900 pixels,
    // past "Card ".
    EXPECT_GT(digits->left(), observations.front().boundingBox.left() + 0.05);
}
