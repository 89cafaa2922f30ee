/*
 * Checks the OCR translation drawer at two levels: the free functions that split, count and choose
 * the body, and the widget driven through its setters and buttons. The translator sends its work
 * to a recording session, which holds each call open until a test answers it, so "running",
 * "failed" and "finished" are states a test can stop in. A second constructor argument of false
 * lets the drawer start and cancel runs on the translator; true makes it leave the translator
 * alone.
 */
#include "app/overlays/imageocrtranslationdrawer.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/translationlanguagepair.h"
#include "tests/app/overlays/recordingtranslationsession.h"

#include "core/base/localization.h"
#include "platform/appearance/appearance.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using platform::TranslationError;
using platform::TranslationErrorCode;
using Body = ocrdrawer::Body;

// Serves as the translation in these tests: the result differs from its source yet can be
// predicted, as "one" becomes "ONE".
QString upper(const QString &text)
{
    return text.toUpper();
}

TEST(ImageOCRTranslationDrawerLogicTest, SourceLinesSplitAtEveryLineBreakAndDropBlanks)
{
    struct Row
    {
        const char *name;
        QString text;
        QStringList lines;
    };
    for (const Row &row : {
             // A break inside CR LF yields an empty piece, which is dropped like any blank line,
             // so the pair still gives two lines. Trimming covers the no-break space U+00A0 and
             // the em space U+2003 as well as ASCII blanks, but leaves spaces inside a line alone.
             Row { "plain", QStringLiteral("one\ntwo"), { QStringLiteral("one"), QStringLiteral("two") } },
             Row { "crlf leaves an empty piece", QStringLiteral("one\r\ntwo"), { QStringLiteral("one"), QStringLiteral("two") } },
             Row { "trimmed", QStringLiteral("  one \t\n\u00A0two\u2003"), { QStringLiteral("one"), QStringLiteral("two") } },
             Row { "unicode separators", QStringLiteral("one\u2028two\u2029three\u0085four"),
                 { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four") } },
             Row { "only blank lines", QStringLiteral("  \n\t\n\r\n"), {} },
             Row { "inner spaces stay", QStringLiteral("a  b"), { QStringLiteral("a  b") } },
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ocrdrawer::sourceLines(row.text), row.lines);
    }
}

TEST(ImageOCRTranslationDrawerLogicTest, CountsUserPerceivedCharacters)
{
    EXPECT_EQ(ocrdrawer::characterCount(QString()), 0);
    EXPECT_EQ(ocrdrawer::characterCount(QStringLiteral("abc")), 3);
    // e with a combining acute, a family of four, a flag, and CR LF.
    EXPECT_EQ(ocrdrawer::characterCount(QStringLiteral("e\u0301")), 1);
    // Four emoji joined by three zero-width joiners: 4 * 2 + 3 = 11 UTF-16 units, yet one
    // character to the reader.
    EXPECT_EQ(ocrdrawer::characterCount(QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")), 1);
    // Two regional indicators make one flag, though they take four UTF-16 units.
    EXPECT_EQ(ocrdrawer::characterCount(QStringLiteral("\U0001F1EA\U0001F1F8")), 1);
    // CR LF counts as a single character, so this is "a", the break and "b".
    EXPECT_EQ(ocrdrawer::characterCount(QStringLiteral("a\r\nb")), 3);
}

class ImageOCRTranslationDrawerTest : public ::testing::Test
{
protected:
    // The character count label is looked up by translation id, and without a loaded catalogue
    // qtTrId returns the id itself.
    static void SetUpTestSuite() { installTranslations(*qApp); }

    // Answers the newest call, so a run must have been started first; with no calls the index
    // would be -1.
    void answerLast() { session->answerEach(session->calls.size() - 1, upper); }

    std::shared_ptr<test::RecordingTranslationSession> session = std::make_shared<test::RecordingTranslationSession>();
    // Built from session, so it has to stay declared after it: members are initialised in
    // declaration order.
    OverlayBatchTranslator translator { session };
};

// Several conditions can hold at once, and the rows fix which one wins. A running translation
// doesn't disturb the text tab, while recognition progress and recognition failure show there too.
// In the translation tab a recognition failure hides a translator error.
TEST_F(ImageOCRTranslationDrawerTest, BodyTakesTheFirstRowThatApplies)
{
    struct Row
    {
        const char *name;
        bool translationTab;
        bool recognizing;
        bool failure;
        std::function<void()> prepare;
        Body body;
    };
    const auto translating = [this] { translator.setInput({ QStringLiteral("hi") }); };
    // setInput opens a call at once, which is why the error can be given to the last call straight
    // away.
    const auto failed = [this] {
        translator.setInput({ QStringLiteral("hi") });
        session->answer(session->calls.size() - 1, TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
    };
    const auto translated = [this] {
        translator.setInput({ QStringLiteral("hi") });
        answerLast();
    };
    const auto nothing = [] {};
    for (const Row &row : {
             Row { "text tab", false, false, false, translating, Body::sourceText },
             Row { "text tab while recognising", false, true, false, nothing, Body::progress },
             Row { "text tab after a failure", false, false, true, nothing, Body::recognitionFailure },
             Row { "translating", true, false, false, translating, Body::progress },
             Row { "recognition failure beats the error", true, false, true, failed, Body::recognitionFailure },
             Row { "translator error", true, false, false, failed, Body::translatorError },
             Row { "translated", true, false, false, translated, Body::translationList },
             Row { "nothing yet", true, false, false, nothing, Body::empty },
         }) {
        SCOPED_TRACE(row.name);
        // The rows share one translator. Without this reset the final row would still see the
        // output of the "translated" row instead of an empty translator.
        translator.cancel();
        row.prepare();
        EXPECT_EQ(ocrdrawer::body(row.translationTab, row.recognizing, row.failure, translator), row.body);
    }
}

TEST_F(ImageOCRTranslationDrawerTest, OpeningInTheTranslationTabStartsOneRun)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.setSourceText(QStringLiteral("Hello\n\nWorld"));
    drawer.setShowingTranslation(true);
    // A hidden drawer only remembers its text and tab; the run begins when it is shown.
    EXPECT_TRUE(session->calls.isEmpty());
    drawer.show();
    ASSERT_EQ(session->calls.size(), 1);
    // The blank line between the words never reaches the translator, so the copied result further
    // down has one line break rather than two.
    EXPECT_EQ(translator.input(), (QStringList { QStringLiteral("Hello"), QStringLiteral("World") }));
    EXPECT_EQ(drawer.body(), Body::progress);

    // Back and forth while it runs, and after it finished: nothing new.
    drawer.setShowingTranslation(false);
    drawer.setShowingTranslation(true);
    EXPECT_EQ(session->calls.size(), 1);
    // Before this answer the repeated tab switches meet a running translation, after it a finished
    // one; neither may add a call.
    answerLast();
    drawer.setShowingTranslation(false);
    drawer.setShowingTranslation(true);
    EXPECT_EQ(session->calls.size(), 1);
    EXPECT_EQ(drawer.body(), Body::translationList);
    EXPECT_EQ(drawer.copyText(), QStringLiteral("HELLO\nWORLD"));
}

TEST_F(ImageOCRTranslationDrawerTest, TheTextTabStartsNothingUntilTheTranslationTabIsChosen)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.setSourceText(QStringLiteral("Hello"));
    drawer.show();
    EXPECT_TRUE(session->calls.isEmpty());
    EXPECT_EQ(drawer.body(), Body::sourceText);
    drawer.translationTab()->click();
    EXPECT_TRUE(drawer.showingTranslation());
    EXPECT_EQ(session->calls.size(), 1);
}

TEST_F(ImageOCRTranslationDrawerTest, ChangingTheTextCancelsAndClearsTheTranslator)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.setSourceText(QStringLiteral("Hello"));
    drawer.setShowingTranslation(true);
    drawer.show();
    answerLast();
    // Makes sure there is output to lose; otherwise the checks after the text change would prove
    // nothing.
    ASSERT_TRUE(translator.output());

    drawer.setShowingTranslation(false);
    // The text changes while the text tab is open, so the old result is dropped but no new run
    // starts until the translation tab returns.
    drawer.setSourceText(QStringLiteral("Other"));
    EXPECT_FALSE(translator.output());
    EXPECT_TRUE(translator.input().isEmpty());
    EXPECT_FALSE(translator.isTranslating());
    drawer.setShowingTranslation(true);
    EXPECT_EQ(translator.input(), QStringList { QStringLiteral("Other") });
    EXPECT_TRUE(translator.isTranslating());
}

TEST_F(ImageOCRTranslationDrawerTest, LeavingTheScreenCancelsItsOwnTranslator)
{
    {
        ImageOCRTranslationDrawer drawer(&translator, false);
        drawer.setSourceText(QStringLiteral("Hello"));
        drawer.setShowingTranslation(true);
        drawer.show();
        // The drawer is still visible when this scope ends, so its destruction alone has to cancel
        // the run. The translator belongs to the fixture and outlives it.
        ASSERT_TRUE(translator.isTranslating());
    }
    EXPECT_FALSE(translator.isTranslating());
    EXPECT_TRUE(translator.input().isEmpty());
}

TEST_F(ImageOCRTranslationDrawerTest, SharedModeNeverTouchesTheTranslator)
{
    // This run belongs to somebody other than the drawer and is left unanswered, so a cancel or
    // restart by the drawer would show in the translator's state or in the call count.
    translator.setInput({ QStringLiteral("page text") });
    const qsizetype calls = session->calls.size();
    {
        ImageOCRTranslationDrawer drawer(&translator, true);
        drawer.setSourceText(QStringLiteral("Hello"));
        drawer.setShowingTranslation(true);
        drawer.show();
        drawer.setSourceText(QStringLiteral("Other"));
        drawer.setShowingTranslation(false);
        drawer.setShowingTranslation(true);
        // Hiding and then destroying the drawer covers both ways of leaving the screen in shared
        // mode.
        drawer.hide();
    }
    EXPECT_EQ(session->calls.size(), calls);
    EXPECT_TRUE(translator.isTranslating());
    EXPECT_EQ(translator.input(), QStringList { QStringLiteral("page text") });
}

TEST_F(ImageOCRTranslationDrawerTest, CountAndCopyFollowTheTab)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    QSignalSpy copied(&drawer, &ImageOCRTranslationDrawer::copyRequested);
    // The padding and the empty line tell the two tabs apart: the raw text has 17 characters,
    // while its translation is made from trimmed, non-blank lines.
    const QString source = QStringLiteral("  Héllo \n\n wörld ");
    drawer.setSourceText(source);
    drawer.show();
    drawer.copyButton()->click();
    ASSERT_EQ(copied.size(), 1);
    // The text tab hands over the text unchanged.
    EXPECT_EQ(copied[0][0].toString(), source);
    EXPECT_EQ(drawer.shownCharacterCount(), ocrdrawer::characterCount(source));

    drawer.setShowingTranslation(true);
    // Until a translation exists the count is the source's, and copy is off.
    EXPECT_EQ(drawer.shownCharacterCount(), ocrdrawer::characterCount(source));
    EXPECT_FALSE(drawer.copyButton()->isEnabled());
    answerLast();
    EXPECT_TRUE(drawer.copyButton()->isEnabled());
    EXPECT_EQ(drawer.shownCharacterCount(), ocrdrawer::characterCount(QStringLiteral("HÉLLO\nWÖRLD")));
    drawer.copyButton()->click();
    ASSERT_EQ(copied.size(), 2);
    EXPECT_EQ(copied[1][0].toString(), QStringLiteral("HÉLLO\nWÖRLD"));
    // "HÉLLO", a line break and "WÖRLD" give 5 + 1 + 5 = 11.
    EXPECT_EQ(drawer.characterCountLabel()->text(), qtTrId("image.drawer.char_count", 11));
}

TEST_F(ImageOCRTranslationDrawerTest, TheCountTakesThePluralFormOfItsNumber)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.show();
    // Zero takes the plural form in English. The expected strings are literal English, so this
    // test depends on the language that the suite installed.
    const std::pair<const char *, const char *> rows[] = { { "x", "1 character" }, { "xy", "2 characters" }, { "", "0 characters" } };
    for (const auto &[text, shown] : rows) {
        SCOPED_TRACE(text);
        // The drawer is already on screen, so the label has to refresh with each new text.
        drawer.setSourceText(QString::fromUtf8(text));
        EXPECT_EQ(drawer.characterCountLabel()->text(), QString::fromUtf8(shown));
    }
}

TEST_F(ImageOCRTranslationDrawerTest, BilingualEntriesPutTheSourceBelowEachTranslation)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.setSourceText(QStringLiteral("one\ntwo"));
    drawer.setShowingTranslation(true);
    drawer.show();
    answerLast();
    EXPECT_EQ(drawer.translationList()->toPlainText(), QStringLiteral("ONE\nTWO"));
    QSignalSpy bilingual(&drawer, &ImageOCRTranslationDrawer::showBilingualSourceRequested);
    drawer.bilingualButton()->click();
    ASSERT_EQ(bilingual.size(), 1);
    EXPECT_TRUE(bilingual[0][0].toBool());
    // Only the spy listens to the signal, so the drawer has rebuilt its list by itself, without
    // its owner handing the setting back.
    EXPECT_EQ(drawer.translationList()->toPlainText(), QStringLiteral("ONE\none\nTWO\ntwo"));
}

TEST_F(ImageOCRTranslationDrawerTest, RecognitionLocksCopyAndThePair)
{
    ImageOCRTranslationDrawer drawer(&translator, false);
    drawer.setSourceText(QStringLiteral("Hello"));
    drawer.show();
    // The drawer holds text by now, so copy is off because of the recognition and not for want of
    // something to copy.
    drawer.setRecognizing(true);
    EXPECT_FALSE(drawer.copyButton()->isEnabled());
    EXPECT_FALSE(drawer.languagePair()->isEnabled());
    drawer.setRecognizing(false);
    int retries = 0;
    // The failure carries its own retry action, which the retry button runs; the counter is
    // captured by reference and shows that one click runs it once.
    drawer.setRecognitionFailure(RecognitionFailure { QStringLiteral("no recogniser"), [&] { ++retries; } });
    EXPECT_EQ(drawer.body(), Body::recognitionFailure);
    EXPECT_FALSE(drawer.copyButton()->isEnabled());
    drawer.retryButton()->click();
    EXPECT_EQ(retries, 1);
}

TEST_F(ImageOCRTranslationDrawerTest, GrabsInLightAndDark)
{
    // Renders pictures for a person to look at and asserts nothing, so it is skipped unless a
    // target directory is given.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the drawer";
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        // The translator outlives each drawer, and the light pass ends with a failed run that must
        // not leak into the dark one.
        translator.cancel();
        ImageOCRTranslationDrawer drawer(&translator, false);
        drawer.resize(ImageOCRTranslationDrawer::drawerWidth, 460);
        drawer.setSourceText(QStringLiteral("Quarterly report\nRevenue grew by 12 percent\nSee the appendix for details"));
        drawer.show();
        // Runs the event loop for a moment so that pending layout and painting are done before the
        // grab.
        QTest::qWait(50);
        drawer.grab().save(target + QStringLiteral("/drawer-text-%1.png").arg(QLatin1String(name)));
        drawer.setShowingTranslation(true);
        translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
        // Answers whichever call is newest once the languages are set, so the order of these two
        // steps matters.
        session->answerEach(session->calls.size() - 1, [](const QString &text) { return QStringLiteral("ES: ") + text; });
        drawer.setShowBilingualSource(true);
        QTest::qWait(50);
        drawer.grab().save(target + QStringLiteral("/drawer-translation-%1.png").arg(QLatin1String(name)));
        drawer.setShowBilingualSource(false);
        // The target changes before the error is given, so that the failure goes to a run for the
        // new pair and not to the Spanish one already answered.
        translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::zhHans);
        session->answer(session->calls.size() - 1, TranslationError(TranslationErrorCode::unsupportedLanguagePairing));
        QTest::qWait(50);
        drawer.grab().save(target + QStringLiteral("/drawer-failure-%1.png").arg(QLatin1String(name)));
    }
}

} // namespace
} // namespace tolvane
