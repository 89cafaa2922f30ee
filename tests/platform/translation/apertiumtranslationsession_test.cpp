#include "platform/translation/apertiumtranslationsession.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <signal.h>

namespace tolvane::platform {
namespace {

using test::waitUntil;

// Runs one batch to its end.
std::optional<TranslationResult> translate(
    TranslationSession &session, const QString &source, const QString &target, const QList<TranslationRequest> &requests, int timeoutMs = 10000)
{
    std::optional<TranslationResult> result;
    const auto task = session.translate(source, target, requests, [&](TranslationResult r) { result = std::move(r); });
    EXPECT_FALSE(result) << "results arrive through the event loop";
    waitUntil([&] { return result.has_value(); }, timeoutMs);
    return result;
}

// A folder with a stand-in for the apertium program and a modes folder
// holding the modes that are "installed".
class ApertiumTranslationSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = test::makeTempDir();
        QDir(dir).mkdir(QStringLiteral("modes"));
        for (const char *mode : { "eng-spa", "spa-eng", "es-fr" })
            test::writeFile(modes() + QLatin1Char('/') + QLatin1String(mode) + QLatin1String(".mode"), "lt-proc x\n");
    }

    QString modes() const { return dir + QLatin1String("/modes"); }
    QString log() const { return dir + QLatin1String("/arguments.log"); }

    // A program that logs its arguments, one run a line, then runs body.
    QString program(const QByteArray &body)
    {
        const QString path = dir + QLatin1String("/apertium");
        test::writeFile(path, "#!/bin/sh\necho \"$@\" >> '" + log().toUtf8() + "'\n" + body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QStringList loggedRuns() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QList<TranslationRequest> requests(const QStringList &texts)
    {
        QList<TranslationRequest> list;
        for (qsizetype i = 0; i < texts.size(); ++i)
            list.append({ texts[i], QStringLiteral("id%1").arg(i) });
        return list;
    }

    QString dir;
};

TEST_F(ApertiumTranslationSessionTest, ReportsAvailabilityByModeFiles)
{
    const ApertiumTranslationSession session(program("cat"), modes());
    struct Row
    {
        const char *source, *target;
        LanguageAvailabilityStatus status;
        QStringList missing;
    };
    const Row rows[] = {
        { "en", "es", LanguageAvailabilityStatus::installed, {} },
        { "es", "en", LanguageAvailabilityStatus::installed, {} },
        { "en", "fr", LanguageAvailabilityStatus::installed, {} },
        { "fr", "es", LanguageAvailabilityStatus::supported, { QStringLiteral("apertium-fr-es") } },
        { "fr", "en", LanguageAvailabilityStatus::supported, { QStringLiteral("apertium-fr-es") } },
        { "de", "en", LanguageAvailabilityStatus::unsupported, {} },
        { "en", "zh-Hans", LanguageAvailabilityStatus::unsupported, {} },
        { "en", "en", LanguageAvailabilityStatus::unsupported, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.source) + ">" + row.target);
        EXPECT_EQ(session.status(QString::fromLatin1(row.source), QString::fromLatin1(row.target)), row.status);
        EXPECT_EQ(session.missingPackages(QString::fromLatin1(row.source), QString::fromLatin1(row.target)), row.missing);
    }

    const ApertiumTranslationSession withoutProgram(dir + QLatin1String("/no-such-program"), modes());
    EXPECT_EQ(withoutProgram.status(QStringLiteral("en"), QStringLiteral("es")), LanguageAvailabilityStatus::supported);
    EXPECT_EQ(withoutProgram.missingPackages(QStringLiteral("en"), QStringLiteral("es")), QStringList { QStringLiteral("apertium") });
}

TEST_F(ApertiumTranslationSessionTest, RunsEachStageWithItsArgumentVectorAndSplitsAtTheMarkers)
{
    ApertiumTranslationSession session(program("tr 'a-z' 'A-Z'"), modes());
    const QStringList texts
        = { QStringLiteral("first text\nwith two lines"), QStringLiteral("second; $(rm -rf x) 'quoted'"), QStringLiteral("third\n\nwith a paragraph") };
    const auto result = translate(session, QStringLiteral("en"), QStringLiteral("fr"), requests(texts));
    ASSERT_TRUE(result);
    const auto *responses = std::get_if<QList<TranslationResponse>>(&*result);
    ASSERT_TRUE(responses);
    ASSERT_EQ(responses->size(), 3);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*responses)[i].clientIdentifier, QStringLiteral("id%1").arg(i));
        EXPECT_EQ((*responses)[i].targetText, texts[i].toUpper());
    }
    EXPECT_EQ(loggedRuns(), (QStringList { QStringLiteral("-u -f txt eng-spa"), QStringLiteral("-u -f txt es-fr") }));
}

TEST_F(ApertiumTranslationSessionTest, FailsTheBatchWhenTheOutputDoesNotSplit)
{
    struct Row
    {
        const char *name;
        QByteArray body;
    };
    const Row rows[] = {
        { "lost marker", "sed '/^<<<[0-9]*-1>>>$/d'" },
        { "repeated marker", "sed -e '/^<<<[0-9]*-0>>>$/p'" },
        { "swapped markers",
            "sed -e 's/^<<<\\([0-9]*\\)-0>>>$/<<<\\1-X>>>/' -e 's/^<<<\\([0-9]*\\)-1>>>$/<<<\\1-0>>>/' -e 's/^<<<\\([0-9]*\\)-X>>>$/<<<\\1-1>>>/'" },
        { "nothing", "cat > /dev/null" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ApertiumTranslationSession session(program(row.body), modes());
        const auto result = translate(session, QStringLiteral("en"), QStringLiteral("es"), requests({ QStringLiteral("a"), QStringLiteral("b") }));
        ASSERT_TRUE(result);
        const auto *error = std::get_if<TranslationError>(&*result);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code(), TranslationErrorCode::corruptResponse);
    }
}

TEST_F(ApertiumTranslationSessionTest, ReportsAFailingProgram)
{
    ApertiumTranslationSession session(program("echo 'mode broken' >&2; exit 3"), modes());
    const auto result = translate(session, QStringLiteral("en"), QStringLiteral("es"), requests({ QStringLiteral("a") }));
    ASSERT_TRUE(result);
    const auto *error = std::get_if<TranslationError>(&*result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), TranslationErrorCode::failed);
    EXPECT_TRUE(error->detail().contains(QLatin1String("mode broken"))) << error->detail().toStdString();
}

TEST_F(ApertiumTranslationSessionTest, AnUninstalledPairFailsAtOnceNamingItsPackage)
{
    ApertiumTranslationSession session(program("cat"), modes());
    const auto result = translate(session, QStringLiteral("fr"), QStringLiteral("en"), requests({ QStringLiteral("Bonjour") }), 1000);
    ASSERT_TRUE(result);
    const auto *error = std::get_if<TranslationError>(&*result);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), TranslationErrorCode::notInstalled);
    EXPECT_EQ(error->detail(), QStringLiteral("apertium-fr-es"));
    EXPECT_TRUE(loggedRuns().isEmpty()) << "no stage runs";

    const auto unsupported = translate(session, QStringLiteral("de"), QStringLiteral("en"), requests({ QStringLiteral("Hallo") }), 1000);
    ASSERT_TRUE(unsupported);
    ASSERT_TRUE(std::holds_alternative<TranslationError>(*unsupported));
    EXPECT_EQ(std::get<TranslationError>(*unsupported).code(), TranslationErrorCode::unsupportedLanguagePairing);
}

TEST_F(ApertiumTranslationSessionTest, CancelKillsTheStageAndItsChildren)
{
    const QString pidFile = dir + QLatin1String("/pids");
    ApertiumTranslationSession session(program("sleep 60 & echo $$ $! > '" + pidFile.toUtf8() + "'; wait"), modes());
    bool delivered = false;
    auto task = session.translate(QStringLiteral("en"), QStringLiteral("es"), requests({ QStringLiteral("a") }), [&](TranslationResult) { delivered = true; });
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(pidFile).size() > 0; }));
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList pids = QString::fromLatin1(file.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(pids.size(), 2);
    task->cancel();
    for (const QString &pid : pids) {
        SCOPED_TRACE(pid.toStdString());
        // Gone, or a zombie waiting for its parent: its state in /proc is Z.
        EXPECT_TRUE(waitUntil([&] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid.trimmed()));
            return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
        }));
    }
    task.reset();
    waitUntil([] { return false; }, 200);
    EXPECT_FALSE(delivered);
}

TEST_F(ApertiumTranslationSessionTest, ADestroyedTaskDeliversNothing)
{
    ApertiumTranslationSession session(program("cat"), modes());
    bool delivered = false;
    session.translate(QStringLiteral("en"), QStringLiteral("es"), requests({ QStringLiteral("a") }), [&](TranslationResult) { delivered = true; });
    session.translate(QStringLiteral("de"), QStringLiteral("es"), requests({ QStringLiteral("a") }), [&](TranslationResult) { delivered = true; });
    waitUntil([] { return false; }, 500);
    EXPECT_FALSE(delivered);
}

// The machine's own Apertium, where its pairs are installed.
class RealApertium : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (session.status(QStringLiteral("en"), QStringLiteral("es")) != LanguageAvailabilityStatus::installed
            || session.status(QStringLiteral("fr"), QStringLiteral("en")) != LanguageAvailabilityStatus::installed)
            GTEST_SKIP() << "Apertium's eng-spa and fr-es pairs are not installed";
    }
    ApertiumTranslationSession session;
};

TEST_F(RealApertium, TranslatesEnglishToSpanishAndFrenchToEnglish)
{
    struct Row
    {
        const char *source, *target;
        QStringList texts;
        QStringList expectedWords;
    };
    const Row rows[] = {
        { "en", "es", { QStringLiteral("The cat is on the table."), QStringLiteral("Good morning, my friend.") },
            { QStringLiteral("gato"), QStringLiteral("amigo") } },
        { "fr", "en", { QStringLiteral("Le chat est noir."), QStringLiteral("Merci beaucoup.") }, { QStringLiteral("cat"), QStringLiteral("Thank") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.source) + ">" + row.target);
        QList<TranslationRequest> list;
        for (qsizetype i = 0; i < row.texts.size(); ++i)
            list.append({ row.texts[i], QString::number(i) });
        const auto result = translate(session, QString::fromLatin1(row.source), QString::fromLatin1(row.target), list);
        ASSERT_TRUE(result);
        const auto *responses = std::get_if<QList<TranslationResponse>>(&*result);
        ASSERT_TRUE(responses);
        ASSERT_EQ(responses->size(), row.texts.size());
        for (qsizetype i = 0; i < responses->size(); ++i) {
            EXPECT_EQ((*responses)[i].clientIdentifier, QString::number(i));
            EXPECT_TRUE((*responses)[i].targetText.contains(row.expectedWords[i], Qt::CaseInsensitive)) << (*responses)[i].targetText.toStdString();
        }
    }
}

} // namespace
} // namespace tolvane::platform
