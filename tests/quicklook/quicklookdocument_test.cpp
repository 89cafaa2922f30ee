#include "quicklook/quicklookdocument.h"
#include "quicklook/quicklookdump.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tolvane;

namespace {

QString dumpTool()
{
    return QStringLiteral(BREVIX_QUICKLOOK_EXECUTABLE);
}

// The document as BrevixQuickLook --dump prints it.
QJsonObject dumpedByTool(const QString &path)
{
    QProcess tool;
    tool.start(dumpTool(), { QStringLiteral("--dump"), path });
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
}

} // namespace

// ---- limitedPrefix

struct PrefixCase
{
    const char *name;
    QString text;
    qint64 budget;
    qsizetype lines;
    QString kept;
    bool cut;
};

TEST(QuickLookPrefix, KeepsWholeClustersWithinTheBudgetAndLineLimit)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes, 2 units
    const QString eAcute = QString::fromUtf8("e\xCC\x81"); // e + combining acute: one cluster, 3 bytes
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"); // man ZWJ woman: 11 bytes
    const PrefixCase cases[] = {
        { "empty text is not cut", QString(), 0, 0, QString(), false },
        { "fits exactly", QStringLiteral("abc"), 3, 10, QStringLiteral("abc"), false },
        { "one byte over", QStringLiteral("abcd"), 3, 10, QStringLiteral("abc"), true },
        { "a 4-byte character that does not fit is left out whole", QStringLiteral("ab") + emoji, 5, 10, QStringLiteral("ab"), true },
        { "a combining sequence stays together", QStringLiteral("x") + eAcute + QStringLiteral("y"), 3, 10, QStringLiteral("x"), true },
        { "a joined emoji sequence is one cluster", family + QStringLiteral("z"), 11, 10, family, true },
        { "CR LF is one break", QStringLiteral("a\r\nb\r\nc"), 100, 2, QStringLiteral("a\r\nb\r\n"), true },
        { "a lone U+2028 is a break", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), 100, 1, QStringLiteral("a") + QChar(0x2028), true },
        { "the last character a break at the limit keeps everything", QStringLiteral("a\nb\n"), 100, 2, QStringLiteral("a\nb\n"), false },
        { "one more character after the limit is cut", QStringLiteral("a\nb\nc"), 100, 2, QStringLiteral("a\nb\n"), true },
        { "U+0085, VT and FF are breaks", QString(QChar(0x85)) + QStringLiteral("\v\fx"), 100, 3, QString(QChar(0x85)) + QStringLiteral("\v\f"), true },
        { "an unpaired surrogate counts three bytes", QString(QChar(0xD800)) + QStringLiteral("a"), 3, 10, QString(QChar(0xD800)), true },
    };
    for (const PrefixCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QuickLookDocument::Prefix prefix = QuickLookDocument::limitedPrefix(c.text, c.budget, c.lines);
        EXPECT_EQ(prefix.text, c.kept);
        EXPECT_EQ(prefix.wasCut, c.cut);
        EXPECT_LE(prefix.text.toUtf8().size(), c.budget);
    }
}

// ---- the loader, at and around its caps

struct LoaderCase
{
    const char *name;
    QString fileName;
    QByteArray bytes;
    QString content;
    QString noticeKey;
    QString failureKey;
    // For text cases: the UTF-8 bytes and line breaks kept; -1 when not checked.
    qint64 keptBytes = -1;
    qint64 keptLines = -1;
};

namespace {

QByteArray lines(int count, const QByteArray &line = "line\n")
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line;
    return out;
}

std::vector<LoaderCase> loaderCases()
{
    const QByteArray mib(1 << 20, 'a');
    std::vector<LoaderCase> cases;
    cases.push_back({ "html of exactly the limit is shown", "page.html", QByteArray(8 << 20, ' '), "html", {}, {} });
    cases.push_back({ "html one byte over the limit is refused", "page.html", QByteArray((8 << 20) + 1, ' '), "failure", {}, "inspection.too_large" });
    cases.push_back({ "markdown within the cap", "notes.md", "# Title\n\nText\n", "markdown", {}, {}, 14, 3 });
    cases.push_back({ "markdown over the cap is refused", "notes.md", mib + "b", "failure", {}, "inspection.too_large" });
    cases.push_back({ "a log whose 10,000th break is its last character is whole", "app.log", lines(10000), "log", {}, {}, 50000, 10000 });
    cases.push_back({ "a log with more after its 10,000th break is cut there", "app.log", lines(10000) + "x", "log", "quicklook.log_limit", {}, 50000, 10000 });
    cases.push_back({ "a log over its byte cap is cut with the notice", "app.log", mib + mib, "log", "quicklook.log_limit", {}, 1 << 20, 0 });
    cases.push_back({ "source under both limits is whole", "main.cpp", lines(3999), "source", {}, {}, 3999 * 5, 3999 });
    cases.push_back({ "source past 4,000 breaks is cut after the 4,000th", "main.cpp", lines(4001), "source", "quicklook.source_limit", {}, 4000 * 5, 4000 });
    cases.push_back({ "source over 200 KiB always carries the notice", "main.cpp", QByteArray(300 * 1024, 'x'), "source", "quicklook.source_limit", {}, 200 * 1024, 0 });
    cases.push_back({ "a diff is source text", "change.diff", "--- a\n+++ b\n", "source", {}, {}, 12, 2 });
    cases.push_back({ "invalid UTF-8 still shows as text", "bad.txt", "ok \xff\xfe\xfd end\n", "source", {}, {} });
    cases.push_back({ "a binary log shows as a log", "bin.log", QByteArray("\x00\x01\x02ERROR x\n\x00", 12), "log", {}, {} });
    cases.push_back({ "an empty source file", "empty.txt", QByteArray(), "source", {}, {}, 0, 0 });
    cases.push_back({ "an environment file keeps only assignments", ".env", "# c\nA=1\n\nexport B=2\nnot an assignment\n", "environment", {}, {} });
    cases.push_back({ "an environment file over its cap is refused", ".env", QByteArray((256 << 10) + 10, '#'), "failure", {}, "inspection.too_large" });
    cases.push_back({ "a property list over 1 MiB is refused, never read by first records", "big.plist",
                      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>" + lines(200000, "<string>abcdef</string>") + "</array></plist>", "failure", {},
                      "inspection.too_large" });
    cases.push_back({ "small JSON decodes whole", "data.json", "{\"a\": [1, 2, 3]}", "structured", {}, {} });
    cases.push_back({ "a table of more rows than the scope keeps shows them with the notice", "rows.csv", "a,b\n" + lines(1500, "1,2\n"), "table", "quicklook.table_limit", {} });
    cases.push_back({ "a table cut at its cap that still reads complete is refused", "one.csv", QByteArray(3 << 20, 'x'), "failure", {}, "inspection.too_large" });
    cases.push_back({ "a PDF is not previewed", "doc.pdf", "%PDF-1.4\n", "failure", {}, "quicklook.unsupported" });
    cases.push_back({ "a video is not previewed", "clip.mp4", "....ftypisom", "failure", {}, "quicklook.unsupported" });
    cases.push_back({ "audio is not previewed", "song.mp3", "ID3", "failure", {}, "quicklook.unsupported" });
    cases.push_back({ "an image that does not decode is a damaged file", "broken.png", "\x89PNG\r\n\x1a\nnot really", "failure", {}, "file.error.read_corrupt" });
    return cases;
}

} // namespace

class QuickLookLoader : public ::testing::TestWithParam<LoaderCase>
{
};

TEST_P(QuickLookLoader, ReadsEachKindWithinItsCaps)
{
    const LoaderCase &c = GetParam();
    const QString dir = test::makeTempDir();
    const QUrl url = test::writeFile(dir + QLatin1Char('/') + c.fileName, c.bytes);

    const QuickLookDocument document = QuickLookDocument::load(url);
    const QJsonObject dumped = dumpQuickLookDocument(document);
    EXPECT_EQ(dumped.value(QLatin1String("case")).toString(), c.content) << QJsonDocument(dumped).toJson().toStdString();
    EXPECT_EQ(dumped.value(QLatin1String("noticeKey")).toString(), c.noticeKey);
    EXPECT_EQ(document.notice.has_value(), !c.noticeKey.isEmpty());
    EXPECT_EQ(dumped.value(QLatin1String("failureKey")).toString(), c.failureKey);
    if (c.keptBytes >= 0) {
        EXPECT_EQ(dumped.value(QLatin1String("keptBytes")).toInteger(), c.keptBytes);
    }
    if (c.keptLines >= 0) {
        EXPECT_EQ(dumped.value(QLatin1String("keptLines")).toInteger(), c.keptLines);
    }
}

INSTANTIATE_TEST_SUITE_P(Caps, QuickLookLoader, ::testing::ValuesIn(loaderCases()), [](const auto &info) {
    QString name = QString::fromLatin1(info.param.name);
    for (QChar &c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name.toStdString();
});

TEST(QuickLookLoaderContent, EnvironmentEntriesAreTheAssignmentsAlone)
{
    const QString dir = test::makeTempDir();
    const QuickLookDocument document = QuickLookDocument::load(test::writeFile(dir + QStringLiteral("/.env"), "# c\nA=1\n\nexport B=2\nnoise\n"));
    const auto *environment = std::get_if<QuickLookDocument::Environment>(&document.content);
    ASSERT_NE(environment, nullptr);
    ASSERT_EQ(environment->entries.size(), 2);
}

TEST(QuickLookLoaderContent, TableNoticeCountsTheRowsReadAndTheHeaders)
{
    const QString dir = test::makeTempDir();
    const QuickLookDocument document = QuickLookDocument::load(test::writeFile(dir + QStringLiteral("/rows.csv"), "a,b,c\n" + lines(1500, "1,2,3\n")));
    const auto *table = std::get_if<QuickLookDocument::Table>(&document.content);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->table.isComplete());
    EXPECT_EQ(document.notice, QuickLookDocument::tableLimitNotice(table->table.rowCount(), 3));
}

TEST(QuickLookLoaderContent, LargeJsonArraysShowTheirFirstRecordsWithTheNotice)
{
    QByteArray json = "[";
    for (int i = 0; i < 70000; ++i)
        json += (i ? ",{\"n\":" : "{\"n\":") + QByteArray::number(i) + "}";
    json += "]";
    const QString dir = test::makeTempDir();
    const QuickLookDocument document = QuickLookDocument::load(test::writeFile(dir + QStringLiteral("/big.json"), json));
    const auto *structured = std::get_if<QuickLookDocument::Structured>(&document.content);
    ASSERT_NE(structured, nullptr);
    EXPECT_EQ(structured->rootKey, QStringLiteral("$"));
    EXPECT_EQ(document.noticeKey, QStringLiteral("quicklook.records_limit"));
}

TEST(QuickLookLoaderContent, SourceCarriesTheHighlighterLanguage)
{
    const QString dir = test::makeTempDir();
    const QuickLookDocument document = QuickLookDocument::load(test::writeFile(dir + QStringLiteral("/main.py"), "print(1)\n"));
    const auto *source = std::get_if<QuickLookDocument::Source>(&document.content);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->language.isEmpty());
}

// A FIFO blocks an open until a writer comes, and a link to a device reads as
// the device: both must fail at once, before any reader opens them.
TEST(QuickLookLoaderContent, SpecialFilesFailAtOnceAsDamaged)
{
    const QString dir = test::makeTempDir();
    const QString fifo = dir + QStringLiteral("/notes.log");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir + QStringLiteral("/zero.txt");
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(zero).constData()), 0);

    for (const QString &path : { fifo, zero }) {
        SCOPED_TRACE(path.toStdString());
        const QuickLookDocument document = QuickLookDocument::load(QUrl::fromLocalFile(path));
        const auto *failure = std::get_if<QuickLookDocument::Failure>(&document.content);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->key, QStringLiteral("file.error.read_corrupt"));
    }
}

TEST(QuickLookLoaderContent, AFolderIsNotPreviewedButNotCalledDamaged)
{
    const QuickLookDocument document = QuickLookDocument::load(QUrl::fromLocalFile(test::makeTempDir()));
    const auto *failure = std::get_if<QuickLookDocument::Failure>(&document.content);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->key, QStringLiteral("quicklook.unsupported"));
}

TEST(QuickLookLoaderContent, AStoppedLoadEndsAsFailureContent)
{
    const QString dir = test::makeTempDir();
    std::stop_source stop;
    stop.request_stop();
    const QuickLookDocument document = QuickLookDocument::load(test::writeFile(dir + QStringLiteral("/main.cpp"), "int x;\n"), stop.get_token());
    const auto *failure = std::get_if<QuickLookDocument::Failure>(&document.content);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->key, QStringLiteral("error.cancelled"));
}

// ---- the same table through the executable

TEST(QuickLookDumpTool, PrintsTheLoaderTableAsOneJsonObject)
{
    const QString dir = test::makeTempDir();
    for (const LoaderCase &c : loaderCases()) {
        // The tool reads the file again in its own process; the big cases add nothing here.
        if (c.bytes.size() > (1 << 21))
            continue;
        SCOPED_TRACE(c.name);
        const QString path = dir + QLatin1Char('/') + QString::number(qHash(QByteArray(c.name))) + QLatin1Char('/') + c.fileName;
        test::writeFile(path, c.bytes);
        const QJsonObject dumped = dumpedByTool(path);
        EXPECT_EQ(dumped.value(QLatin1String("case")).toString(), c.content);
        EXPECT_EQ(dumped.value(QLatin1String("noticeKey")).toString(), c.noticeKey);
        EXPECT_EQ(dumped.value(QLatin1String("failureKey")).toString(), c.failureKey);
        if (c.keptBytes >= 0) {
            EXPECT_EQ(dumped.value(QLatin1String("keptBytes")).toInteger(), c.keptBytes);
        }
        // The tool loads its string tables: failures and notices are texts, not keys.
        if (!c.failureKey.isEmpty()) {
            EXPECT_NE(dumped.value(QLatin1String("failure")).toString(), c.failureKey);
        }
        if (!c.noticeKey.isEmpty()) {
            EXPECT_NE(dumped.value(QLatin1String("notice")).toString(), c.noticeKey);
        }
    }
}

TEST(QuickLookDumpTool, TheTableNoticeNamesTheRowsThenTheColumns)
{
    const QString dir = test::makeTempDir();
    test::writeFile(dir + QStringLiteral("/rows.csv"), "a,b\n" + lines(1500, "1,2\n"));
    const QString notice = dumpedByTool(dir + QStringLiteral("/rows.csv")).value(QLatin1String("notice")).toString();
    EXPECT_TRUE(notice.contains(QLatin1String("1000 rows and 2 columns"))) << notice.toStdString();
}

// The framework's refusals keep their key, but the extension words them its own
// way, sending the user to the application.
TEST(QuickLookDumpTool, RefusalsSendTheUserToTheApplication)
{
    const QString dir = test::makeTempDir();
    struct Row
    {
        const char *fileName;
        QByteArray bytes;
        const char *key;
        const char *text;
    };
    const Row rows[] = {
        { "page.html", QByteArray((8 << 20) + 1, ' '), "inspection.too_large",
            "This file is too large for Quick Look. Open it in Brevix to see all of it." },
        { "doc.pdf", "%PDF-1.4\n", "quicklook.unsupported", "Open the file in Brevix for this." },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fileName);
        const QJsonObject dumped = dumpedByTool(test::writeFile(dir + QLatin1Char('/') + QLatin1String(row.fileName), row.bytes).toLocalFile());
        EXPECT_EQ(dumped.value(QLatin1String("failureKey")).toString(), QLatin1String(row.key));
        EXPECT_EQ(dumped.value(QLatin1String("failure")).toString(), QString::fromUtf8(row.text));
    }
}

TEST(QuickLookDumpTool, AFifoIsAnsweredWithoutAWriter)
{
    const QString dir = test::makeTempDir();
    const QString fifo = dir + QStringLiteral("/notes.log");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(dumpedByTool(fifo).value(QLatin1String("failureKey")).toString(), QStringLiteral("file.error.read_corrupt"));
}
