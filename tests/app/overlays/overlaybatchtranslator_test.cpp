/*
 * Drives a batch translator against a recording session that stores each request, so the test
 * decides when and how it is answered. A batch starts through setInput, setLanguages or start, is
 * known by its activeID while it runs, and ends with a result, an error or a cancel. Tests then
 * read output, error and the counters raised by the two callbacks. Batches with nothing to send
 * finish from the event loop, so their tests must let events run before looking at the output.
 */
#include "app/overlays/overlaybatchtranslator.h"

#include "tests/app/overlays/recordingtranslationsession.h"
#include "tests/support/testsupport.h"

#include "core/base/localization.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using platform::TranslationError;
using platform::TranslationErrorCode;
using platform::TranslationResponse;

// Each test gets a new fixture, so the recorded calls start empty and both counters at zero. Rows
// looped over inside one test share the fixture, which is why those loops compare against earlier
// counts or take the last call.
class OverlayBatchTranslatorTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite and dereferences qApp, so the application
    // object must exist by then.
    static void SetUpTestSuite() { installTranslations(*qApp); }

    OverlayBatchTranslatorTest()
    {
        translator.setOnTranslated([this] { ++translatedCalls; });
        translator.setOnLanguagesChanged([this] { ++languageCalls; });
    }

    // Lets queued deliveries run.
    static void settle()
    {
        // The condition never holds, so the wait runs for its whole timeout and events are handled
        // meanwhile.
        test::waitUntil([] { return false; }, 50);
    }

    static QString upper(const QString &text) { return text.toUpper(); }

    // Declared before the translator because members are initialised in declaration order and the
    // translator's initialiser reads it. The test keeps its own share, so the calls stay readable
    // after a translator is gone.
    std::shared_ptr<test::RecordingTranslationSession> session = std::make_shared<test::RecordingTranslationSession>();
    OverlayBatchTranslator translator { session };
    int translatedCalls = 0;
    int languageCalls = 0;
};

// Output and error are optionals: absent means no result yet, which differs from an empty list as
// a result.
TEST_F(OverlayBatchTranslatorTest, StartsFromEnglishToSimplifiedChineseWithNothingTranslated)
{
    EXPECT_EQ(translator.source(), TranslationLanguageOption::english);
    EXPECT_EQ(translator.target(), TranslationLanguageOption::zhHans);
    EXPECT_TRUE(translator.input().isEmpty());
    EXPECT_FALSE(translator.output());
    EXPECT_FALSE(translator.error());
    EXPECT_FALSE(translator.isTranslating());
    EXPECT_FALSE(translator.activeID());
}

TEST_F(OverlayBatchTranslatorTest, TranslatesABatchAndPublishesItInOrder)
{
    // The input is still empty here, so this starts a batch that would finish from the event loop.
    // setInput replaces it before any event runs, which is why calls[0] holds the three texts and
    // translatedCalls ends at 1 rather than 2.
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    const QStringList texts = { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") };
    translator.setInput(texts);
    EXPECT_TRUE(translator.isTranslating());
    ASSERT_EQ(session->calls.size(), 1) << "the batch of the empty input never asks the session";
    const auto &call = session->calls.last();
    EXPECT_EQ(call.source, QStringLiteral("en"));
    EXPECT_EQ(call.target, QStringLiteral("es"));
    ASSERT_EQ(call.requests.size(), 3);
    // The identifier is the text's index in the input, written in decimal: the third text gets
    // "2".
    EXPECT_EQ(call.requests[2].clientIdentifier, QStringLiteral("2"));

    // The session may answer in any order: identifiers map the answers back.
    session->answer(0,
        QList<TranslationResponse> {
            { QStringLiteral("2"), QStringLiteral("tres") }, { QStringLiteral("0"), QStringLiteral("uno") }, { QStringLiteral("1"), QStringLiteral("dos") } });
    // The answers came as 2, 0, 1. "tres" goes to slot 2, "uno" to slot 0 and "dos" to slot 1, so
    // the output follows the input order and not the arrival order.
    EXPECT_EQ(translator.output(), (QStringList { QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres") }));
    EXPECT_FALSE(translator.isTranslating());
    EXPECT_FALSE(translator.activeID());
    EXPECT_FALSE(translator.error());
    EXPECT_EQ(translatedCalls, 1);
}

// Equal input is not a no-op, unlike an equal language pair in setLanguages: it gets a new id and
// a new session call.
TEST_F(OverlayBatchTranslatorTest, TheSameInputStartsANewBatchAndTheOldResultIsDropped)
{
    const QStringList texts = { QStringLiteral("hello") };
    translator.setInput(texts);
    // Copied before the second setInput, which replaces the active id.
    const QUuid first = *translator.activeID();
    translator.setInput(texts);
    ASSERT_TRUE(translator.activeID());
    EXPECT_NE(*translator.activeID(), first);
    ASSERT_EQ(session->calls.size(), 2);
    EXPECT_TRUE(*session->calls[0].cancelled) << "the replaced batch stops its work";

    // Plays a late delivery of the replaced batch. Its id no longer matches the active one, so the
    // result is dropped and the running batch goes on.
    translator.finish(first, QStringList { QStringLiteral("stale") });
    EXPECT_FALSE(translator.output());
    EXPECT_TRUE(translator.isTranslating());
    session->answerEach(1, upper);
    EXPECT_EQ(translator.output(), QStringList { QStringLiteral("HELLO") });
}

TEST_F(OverlayBatchTranslatorTest, SendsOnlyTextsThatNeedTranslation)
{
    struct Row
    {
        const char *text;
        bool sent;
    };
    // URLs and paths into a user's home stay as they are, as does text without letters. The scheme
    // match is case-sensitive, so the upper-case URL is sent, and so is a path outside the home
    // folders. The Japanese row shows that letters need not be Latin. Keep the texts distinct,
    // because the identifier check looks each one up with indexOf.
    const Row rows[] = {
        { "Hello", true },
        { "https://example.com/path", false },
        { "http://example.com", false },
        { "postgres://user@db/x", false },
        { "/Users/anna/notes.txt", false },
        { "/home/anna/notes.txt", false },
        { "HTTPS://EXAMPLE.COM", true },
        { "12.5 % - 3", false },
        { "", false },
        { "日本語", true },
        { "/usr/share/doc", true },
    };
    QStringList texts;
    for (const Row &row : rows)
        texts.append(QString::fromUtf8(row.text));
    translator.setInput(texts);
    ASSERT_EQ(session->calls.size(), 1);
    QStringList sent;
    for (const auto &request : session->calls[0].requests) {
        sent.append(request.sourceText);
        // Identifiers count positions in the full input, skipped texts included: the sent texts
        // carry 0, 6, 9 and 10, not 0 to 3.
        EXPECT_EQ(request.clientIdentifier, QString::number(texts.indexOf(request.sourceText)));
    }
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(sent.contains(QString::fromUtf8(row.text)), row.sent);
    }
    session->answerEach(0, upper);
    ASSERT_TRUE(translator.output());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        // The output has an entry for each input, with unsent texts copied through at their own
        // index. Upper-casing leaves the Japanese text and the upper-case URL unchanged, so for
        // those two rows only the check on the sent list tells the cases apart.
        EXPECT_EQ((*translator.output())[i], rows[i].sent ? texts[i].toUpper() : texts[i]);
    }
}

TEST_F(OverlayBatchTranslatorTest, ABatchWithoutSendableTextNeverAsksTheSession)
{
    // The dash in the first row is not ASCII and still counts as no letter. The second row is an
    // empty input, whose result must be an empty list and not an absent one.
    const QStringList rows[] = { { QStringLiteral("42"), QStringLiteral("3.14 — 7") }, {} };
    for (const QStringList &texts : rows) {
        SCOPED_TRACE(texts.join(QLatin1Char('|')).toStdString());
        const int before = translatedCalls;
        // Even with the pair reported as unsupported the batch succeeds, since it has nothing to
        // send.
        session->availability = platform::LanguageAvailabilityStatus::unsupported;
        translator.setInput(texts);
        EXPECT_TRUE(translator.isTranslating());
        EXPECT_FALSE(translator.output()) << "the result arrives from the event loop";
        settle();
        EXPECT_EQ(translator.output(), texts);
        EXPECT_FALSE(translator.isTranslating());
        EXPECT_EQ(translatedCalls, before + 1);
    }
    EXPECT_TRUE(session->calls.isEmpty());
}

TEST_F(OverlayBatchTranslatorTest, DetectionSetsTheSourceAndPicksTheTarget)
{
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    struct Row
    {
        const char *name;
        QStringList texts;
        TranslationLanguageOption source, target;
    };
    // The target follows from the detected source and overrides the chosen Spanish: Chinese goes
    // to English, while French and English go to Simplified Chinese.
    const Row rows[] = {
        { "chinese", { QStringLiteral("今天天气很好"), QStringLiteral("我们去散步吧") }, TranslationLanguageOption::zhHans,
            TranslationLanguageOption::english },
        { "french", { QStringLiteral("Le temps est magnifique aujourd'hui et nous allons nous promener le long de la rivière.") },
            TranslationLanguageOption::french, TranslationLanguageOption::zhHans },
        { "english after a chosen target", { QStringLiteral("The weather is lovely today and we are going for a walk.") }, TranslationLanguageOption::english,
            TranslationLanguageOption::zhHans },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        translator.setInput(row.texts, true);
        EXPECT_EQ(translator.source(), row.source);
        EXPECT_EQ(translator.target(), row.target);
        EXPECT_EQ(session->calls.last().source, toRaw(row.source));
        EXPECT_EQ(session->calls.last().target, toRaw(row.target));
        // Restores the pair for the next row. The input is kept, so this starts a batch of its
        // own, and the checks above must therefore read the last call instead of indexing by row.
        translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    }
    const int before = session->calls.size();
    // Chinese text without the flag keeps the pair as set, and one call is made.
    translator.setInput({ QStringLiteral("今天天气很好") }, false);
    EXPECT_EQ(translator.target(), TranslationLanguageOption::spanish) << "no detection without the flag";
    EXPECT_EQ(session->calls.size(), before + 1);
}

TEST_F(OverlayBatchTranslatorTest, SetLanguagesWithTheCurrentPairDoesNothing)
{
    // A changed activeID would reveal a new batch even when the session is not called, as happens
    // with empty input.
    QSignalSpy active(&translator, &OverlayBatchTranslator::activeIDChanged);
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::zhHans);
    EXPECT_EQ(languageCalls, 0);
    EXPECT_EQ(active.count(), 0);
    EXPECT_TRUE(session->calls.isEmpty());

    QSignalSpy target(&translator, &OverlayBatchTranslator::targetChanged);
    QSignalSpy source(&translator, &OverlayBatchTranslator::sourceChanged);
    translator.setLanguages(TranslationLanguageOption::english, TranslationLanguageOption::spanish);
    EXPECT_EQ(languageCalls, 1);
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(source.count(), 0) << "an equal value does not notify";
    // Changing the pair starts a batch by itself, here for the empty input.
    EXPECT_TRUE(translator.isTranslating());
}

TEST_F(OverlayBatchTranslatorTest, CancelClearsEverythingAndDropsLateResults)
{
    translator.setInput({ QStringLiteral("hello") });
    // Taken before cancel, after which there is no active id to read.
    const QUuid batch = *translator.activeID();
    translator.cancel();
    EXPECT_TRUE(*session->calls[0].cancelled);
    EXPECT_FALSE(translator.isTranslating());
    EXPECT_FALSE(translator.activeID());
    // With no active batch even the id that was valid a moment ago is refused, and the callback
    // stays silent.
    translator.finish(batch, QStringList { QStringLiteral("late") });
    EXPECT_FALSE(translator.output());
    EXPECT_FALSE(translator.error());
    EXPECT_EQ(translatedCalls, 0);
    EXPECT_EQ(translator.input(), QStringList { QStringLiteral("hello") }) << "the input stays for a retry";
}

TEST_F(OverlayBatchTranslatorTest, SetBlocksShowsKeptTranslationsWithoutTranslating)
{
    // Leaves a batch running, so that setBlocks has something to stop.
    translator.setInput({ QStringLiteral("running") });
    translator.setBlocks({});
    EXPECT_EQ(translator.input(), QStringList());
    EXPECT_EQ(translator.output(), QStringList()) << "an empty list, not absent";
    EXPECT_FALSE(translator.isTranslating());
    EXPECT_TRUE(*session->calls[0].cancelled);

    const OverlayRGBColor white { 1, 1, 1 }, black { 0, 0, 0 };
    // Each block gives its source text to the input and its translation to the output, in block
    // order. The second block has an empty rectangle and still counts.
    translator.setBlocks({ OverlayTranslationBlock(QUuid::createUuid(), QRectF(0, 0, 1, 1), QStringLiteral("Hallo"), QStringLiteral("Hello"), white, black, 1),
        OverlayTranslationBlock(QUuid::createUuid(), QRectF(), QStringLiteral("Welt"), QStringLiteral("World"), white, black, 1) });
    EXPECT_EQ(translator.input(), (QStringList { QStringLiteral("Hallo"), QStringLiteral("Welt") }));
    EXPECT_EQ(translator.output(), (QStringList { QStringLiteral("Hello"), QStringLiteral("World") }));
    EXPECT_EQ(translatedCalls, 0);
    // The single call is the one from "running"; showing blocks adds none.
    EXPECT_EQ(session->calls.size(), 1);
}

TEST_F(OverlayBatchTranslatorTest, MismatchedResponsesFailTheWholeBatch)
{
    struct Row
    {
        const char *name;
        QList<TranslationResponse> responses;
    };
    // Two texts are sent, so a valid answer holds "0" and "1" exactly once each. The first three
    // rows have the right count and fail on their identifiers; the last two fail on the count.
    const Row rows[] = {
        { "duplicated", { { QStringLiteral("0"), QStringLiteral("a") }, { QStringLiteral("0"), QStringLiteral("b") } } },
        { "missing identifier", { { QStringLiteral("0"), QStringLiteral("a") }, { QString(), QStringLiteral("b") } } },
        { "unknown identifier", { { QStringLiteral("0"), QStringLiteral("a") }, { QStringLiteral("7"), QStringLiteral("b") } } },
        { "too few", { { QStringLiteral("0"), QStringLiteral("a") } } },
        { "too many",
            { { QStringLiteral("0"), QStringLiteral("a") }, { QStringLiteral("1"), QStringLiteral("b") }, { QStringLiteral("1"), QStringLiteral("c") } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        translator.setInput({ QStringLiteral("first"), QStringLiteral("second") });
        session->answer(session->calls.size() - 1, row.responses);
        EXPECT_FALSE(translator.output()) << "no partial result";
        EXPECT_EQ(translator.error(), localizedString("file.error.read_corrupt"));
        EXPECT_FALSE(translator.isTranslating());
    }
    EXPECT_EQ(translatedCalls, 0);
}

TEST_F(OverlayBatchTranslatorTest, NonNumericIdentifiersFailTheBatch)
{
    // A session that answers with its own identifier.
    translator.setInput({ QStringLiteral("first") });
    // One answer for one text: the count fits, so only the identifier that is not a number can
    // cause the failure.
    session->answer(0, QList<TranslationResponse> { { QStringLiteral("x"), QStringLiteral("a") } });
    EXPECT_EQ(translator.error(), localizedString("file.error.read_corrupt"));
}

TEST_F(OverlayBatchTranslatorTest, FailuresBecomeTheirMessages)
{
    struct Row
    {
        const char *name;
        TranslationError error;
        QString message;
    };
    // Only the "not installed" message carries the detail of its error, the package name. The
    // detail "exit 3" does not appear in the expected text for "failed".
    const Row rows[] = {
        { "unsupported", TranslationError(TranslationErrorCode::unsupportedLanguagePairing), qtTrId("image.translate.unsupported_pair") },
        { "not installed", TranslationError(TranslationErrorCode::notInstalled, QStringLiteral("apertium-fr-es")),
            qtTrId("image.translate.not_installed").arg(QStringLiteral("apertium-fr-es")) },
        { "failed", TranslationError(TranslationErrorCode::failed, QStringLiteral("exit 3")), qtTrId("image.translate.failed") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        translator.setInput({ QStringLiteral("Bonjour") });
        session->answer(session->calls.size() - 1, row.error);
        EXPECT_EQ(translator.error(), row.message);
        EXPECT_FALSE(translator.output());
        EXPECT_FALSE(translator.isTranslating());
        EXPECT_EQ(translator.input(), QStringList { QStringLiteral("Bonjour") });
    }
    EXPECT_TRUE(rows[1].message.contains(QLatin1String("apertium-fr-es"))) << "the message names the package";
    // qtTrId returns the id itself when no translation is loaded. Both sides of the comparison in
    // the loop would then still agree, so this check is what proves that real messages were
    // compared.
    EXPECT_NE(rows[1].message, QLatin1String("image.translate.not_installed")) << "the English table is loaded";

    // The input survived the failure, so start can run it again. The error goes away at the start,
    // not when the new result arrives.
    translator.start();
    EXPECT_FALSE(translator.error()) << "a retry clears the failure";
    EXPECT_TRUE(translator.isTranslating());
}

TEST_F(OverlayBatchTranslatorTest, ACallbackMayStartTheNextBatch)
{
    int restarts = 0;
    translator.setOnTranslated([&] {
        // Counts callback runs, not restarts: the first run starts a batch and the second only
        // raises the count to 2. Without the condition each answer would start yet another batch.
        if (restarts++ == 0)
            translator.start();
    });
    translator.setInput({ QStringLiteral("hello") });
    session->answerEach(0, upper);
    ASSERT_EQ(session->calls.size(), 2);
    // The first batch must not reset the running state after its callback returns, or it would
    // wipe out the batch just started.
    EXPECT_TRUE(translator.isTranslating());
    session->answerEach(1, upper);
    settle();
    EXPECT_EQ(translator.output(), QStringList { QStringLiteral("HELLO") });
    EXPECT_EQ(restarts, 2);
}

TEST_F(OverlayBatchTranslatorTest, DestroyingTheTranslatorStopsItsBatch)
{
    auto owned = std::make_unique<OverlayBatchTranslator>(session);
    owned->setInput({ QStringLiteral("hello") });
    owned.reset();
    // The fixture's own translator got no input, so calls[0] belongs to the destroyed one.
    EXPECT_TRUE(*session->calls[0].cancelled);
}

} // namespace
} // namespace tolvane
