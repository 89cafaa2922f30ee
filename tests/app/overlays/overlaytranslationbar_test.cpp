/*
 * Checks the bar over a batch translator whose session is answered by the test. Recognition state
 * is set on the bar itself, while translation state reaches it through the translator; one status
 * derived from both decides about progress, retry and the language pair. Retry goes either to the
 * translator or to the action that came with a recognition failure. Closing, toggling the drawer
 * and switching to the original are only requested by signal, and the tests listen with spies.
 */
#include "app/overlays/overlaytranslationbar.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/translationlanguagepair.h"
#include "tests/app/overlays/recordingtranslationsession.h"
#include "tests/support/testsupport.h"

#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/ghostbuttons.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using platform::TranslationError;
using platform::TranslationErrorCode;
using Kind = TranslationStatus::Kind;

// The order of the members matters: the translator is built from the session and the bar points to
// the translator. Destruction runs in reverse, so the bar goes before the translator it uses.
class OverlayTranslationBarTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { installTranslations(*qApp); }

    // A translator that failed on the unsupported pair.
    void failTranslation()
    {
        translator.setInput({ QStringLiteral("hello") });
        // Answers the call that setInput has just added, whatever was recorded before it.
        session->answer(session->calls.size() - 1, TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
        // ASSERT macros need a function returning void, and a failure here leaves this helper
        // only, not the calling test.
        ASSERT_TRUE(translator.error());
    }

    std::shared_ptr<test::RecordingTranslationSession> session = std::make_shared<test::RecordingTranslationSession>();
    OverlayBatchTranslator translator { session };
    OverlayTranslationBar bar { &translator };
};

// The order is recognising, translating, recognition failure, translator error, none. Rows set
// lower-ranked inputs as well, so that a change in the order shows up.
TEST_F(OverlayTranslationBarTest, StatusTakesTheFirstThatApplies)
{
    struct Row
    {
        const char *name;
        bool recognizing;
        bool translating;
        std::optional<QString> recognitionFailure;
        std::optional<QString> translatorError;
        Kind kind;
        // Tells the two failures apart, since both have the same kind.
        bool isRecognitionFailure;
        QString message;
    };
    const QString ocr = QStringLiteral("ocr failed"), tr = QStringLiteral("pair unsupported");
    // Row is written out on each entry because a range-based for can only deduce the list type
    // from typed elements. The progress rows pass both error texts and expect an empty message.
    for (const Row &row : {
             Row { "idle", false, false, {}, {}, Kind::none, false, {} },
             Row { "recognising beats translating", true, true, ocr, tr, Kind::recognizing, false, {} },
             Row { "translating", false, true, ocr, tr, Kind::translating, false, {} },
             Row { "recognition failure beats the error", false, false, ocr, tr, Kind::failure, true, ocr },
             Row { "translator error", false, false, {}, tr, Kind::failure, false, tr },
         }) {
        SCOPED_TRACE(row.name);
        const TranslationStatus status = TranslationStatus::of(row.recognizing, row.translating, row.recognitionFailure, row.translatorError);
        EXPECT_EQ(status.kind, row.kind);
        EXPECT_EQ(status.isRecognitionFailure, row.isRecognitionFailure);
        EXPECT_EQ(status.message, row.message);
    }
}

TEST_F(OverlayTranslationBarTest, RecognisingShowsProgressAndLocksThePair)
{
    // A child counts as visible only when its parents are shown, so the isVisible checks need the
    // bar on screen.
    bar.show();
    bar.setRecognizing(true);
    EXPECT_TRUE(bar.progressIndicator()->isVisible());
    EXPECT_EQ(bar.progressIndicator()->toolTip(), qtTrId("image.ocr.scanning"));
    EXPECT_FALSE(bar.languagePair()->isEnabled());
    EXPECT_FALSE(bar.retryButton()->isVisible());

    // Must be switched off first: recognising outranks translating and would keep its own tooltip.
    bar.setRecognizing(false);
    translator.setInput({ QStringLiteral("hello") });
    EXPECT_TRUE(bar.progressIndicator()->isVisible());
    EXPECT_EQ(bar.progressIndicator()->toolTip(), qtTrId("image.translate.running"));
    // A running translation leaves the pair open, so the languages can be changed midway; only
    // recognition locks it.
    EXPECT_TRUE(bar.languagePair()->isEnabled());
}

TEST_F(OverlayTranslationBarTest, ATranslatorErrorRetriesTheTranslator)
{
    bar.show();
    failTranslation();
    EXPECT_FALSE(bar.progressIndicator()->isVisible());
    ASSERT_TRUE(bar.retryButton()->isVisible());
    // The tooltip joins the failure message and the retry label with one space.
    EXPECT_EQ(bar.retryButton()->toolTip(), *translator.error() + QLatin1Char(' ') + qtTrId("image.translate.retry"));
    const qsizetype before = session->calls.size();
    bar.retryButton()->click();
    // The click runs the kept input again, which shows as one more session call.
    EXPECT_EQ(session->calls.size(), before + 1);
    EXPECT_TRUE(translator.isTranslating());
}

TEST_F(OverlayTranslationBarTest, ARecognitionFailureWinsAndRetriesTheRecognition)
{
    bar.show();
    // The translator error stays set underneath, so the checks below prove that the recognition
    // failure outranks it.
    failTranslation();
    int retries = 0;
    // The failure brings its own retry action, which the button runs in place of the translator's.
    bar.setRecognitionFailure(RecognitionFailure { QStringLiteral("no recogniser"), [&] { ++retries; } });
    EXPECT_FALSE(bar.languagePair()->isEnabled());
    EXPECT_TRUE(bar.retryButton()->toolTip().startsWith(QStringLiteral("no recogniser ")));
    const qsizetype before = session->calls.size();
    bar.retryButton()->click();
    EXPECT_EQ(retries, 1);
    // No new session call: the translator is not retried as well.
    EXPECT_EQ(session->calls.size(), before);
}

TEST_F(OverlayTranslationBarTest, TheDrawerToggleSelectsItsWording)
{
    // The bar is not shown in this test, so isVisible would be false for any child. isHidden reads
    // the widget's own flag and works without a window.
    EXPECT_TRUE(bar.drawerToggle()->isHidden());
    EXPECT_EQ(bar.sourceSwitch()->sourceLabel(), qtTrId("image.action.original"));
    EXPECT_EQ(bar.sourceSwitch()->translationLabel(), qtTrId("image.overlay.translated"));

    bar.setDrawerTogglePresent(true);
    bar.setDrawerVisible(true);
    EXPECT_FALSE(bar.drawerToggle()->isHidden());
    EXPECT_TRUE(bar.drawerToggle()->isActive());
    EXPECT_EQ(bar.sourceSwitch()->sourceLabel(), qtTrId("image.translate.source_label"));
    EXPECT_EQ(bar.sourceSwitch()->translationLabel(), qtTrId("pdf.translated"));
    // The click is reported as a request; the spy counts it once.
    QSignalSpy toggled(&bar, &OverlayTranslationBar::drawerToggleRequested);
    bar.drawerToggle()->click();
    EXPECT_EQ(toggled.size(), 1);
}

TEST_F(OverlayTranslationBarTest, TheSwitchWorksOnlyWithATranslation)
{
    // The size is set before the segment rectangles are read, because the clicks aim at their
    // centres.
    bar.resize(600, OverlayTranslationBar::barHeight);
    bar.show();
    QSignalSpy requested(&bar, &OverlayTranslationBar::showOriginalRequested);
    SourceTranslationSwitch *sw = bar.sourceSwitch();
    // Nothing is translated yet, so the switch is disabled and the click below must produce no
    // request.
    EXPECT_FALSE(sw->isEnabled());
    QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, sw->segmentRect(0).center());
    EXPECT_EQ(requested.size(), 0);

    translator.setInput({ QStringLiteral("hello") });
    session->answerEach(session->calls.size() - 1, [](const QString &text) { return text.toUpper(); });
    ASSERT_TRUE(sw->isEnabled());
    QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, sw->segmentRect(0).center());
    QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, sw->segmentRect(1).center());
    // Stops here on a wrong count, since the next lines index into the recorded signals.
    ASSERT_EQ(requested.size(), 2);
    // The argument says whether to show the original: true for segment 0, false for segment 1.
    EXPECT_TRUE(requested[0][0].toBool());
    EXPECT_FALSE(requested[1][0].toBool());
}

TEST_F(OverlayTranslationBarTest, CloseAsksTheOwner)
{
    QSignalSpy closed(&bar, &OverlayTranslationBar::closeRequested);
    bar.closeButton()->click();
    EXPECT_EQ(closed.size(), 1);
    // The runner works on the same translator as the bar and takes no space in it.
    EXPECT_EQ(bar.runner()->translator(), &translator);
    EXPECT_TRUE(bar.runner()->isHidden());
}

TEST_F(OverlayTranslationBarTest, GrabsInLightAndDark)
{
    // Writes pictures for a person to look at and compares nothing, so it is skipped unless a
    // target folder is given.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the bar";
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        translator.setInput({ QStringLiteral("Open the settings") });
        // Each pass arrives here with Chinese as the target, by default or from the failure step
        // below, so this always changes the pair. The batch from setInput is replaced, and only
        // the last call is answered.
        translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
        session->answerEach(session->calls.size() - 1, [](const QString &text) { return text; });
        bar.setShowOriginal(false);
        // The failure step of the previous pass left the toggle present; without this reset the
        // dark pictures would differ from the light ones in more than colour.
        bar.setDrawerTogglePresent(false);
        bar.resize(640, OverlayTranslationBar::barHeight);
        bar.show();
        // Lets the event loop handle layout and painting before the grab.
        QTest::qWait(50);
        bar.grab().save(target + QStringLiteral("/translationbar-wide-%1.png").arg(QLatin1String(name)));
        bar.resize(300, OverlayTranslationBar::barHeight);
        QTest::qWait(50);
        bar.grab().save(target + QStringLiteral("/translationbar-narrow-%1.png").arg(QLatin1String(name)));
        // The new pair starts a batch for the same input, which is then failed to bring up the
        // retry state.
        translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::zhHans);
        session->answer(session->calls.size() - 1, TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
        bar.setDrawerTogglePresent(true);
        bar.resize(640, OverlayTranslationBar::barHeight);
        QTest::qWait(50);
        bar.grab().save(target + QStringLiteral("/translationbar-failure-%1.png").arg(QLatin1String(name)));
    }
}

} // namespace
} // namespace tolvane
