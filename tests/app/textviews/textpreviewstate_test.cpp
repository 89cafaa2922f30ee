#include "app/textviews/textpreviewstate.h"

#include "app/session/documentsession.h"
#include "core/base/previewscope.h"
#include "core/text/filebytes.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tolvane;

namespace {

class TextPreviewStateTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    void open(const QUrl &url)
    {
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        // Outside changes are driven by hand here.
        session.fileWatcher().stop();
    }

    static void resize(const QString &path, qint64 size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size));
    }

    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };

private:
    QString m_dir = test::makeTempDir();
};

TEST_F(TextPreviewStateTest, FormatAndExtensionComeFromTheName)
{
    const TextPreviewState none;
    EXPECT_EQ(none.format(), TextFormat::source);
    EXPECT_TRUE(none.fileExtension().isEmpty());
    const TextPreviewState json(QUrl::fromLocalFile(QStringLiteral("/data/Data.JSON")));
    EXPECT_EQ(json.format(), TextFormat::structured);
    EXPECT_EQ(json.fileExtension(), QStringLiteral("json"));
}

TEST_F(TextPreviewStateTest, NamedPipeFailsAtOnceInsteadOfBlockingAReader)
{
    const QString fifo = path(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QElapsedTimer clock;
    clock.start();
    open(QUrl::fromLocalFile(fifo));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(session.text()->loadError());
    EXPECT_FALSE(session.text()->loaded());
    EXPECT_FALSE(session.text()->isLoading());
}

TEST_F(TextPreviewStateTest, FileAboveTheWholeReadLimitFailsThenLoadsOnceSmallAgain)
{
    const QString name = path(QStringLiteral("huge.txt"));
    test::writeFile(name);
    resize(name, FileBytes::wholeFileReadLimit + 1); // sparse: nothing is written
    open(QUrl::fromLocalFile(name));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loadError().has_value(); }));
    EXPECT_EQ(session.text()->loadError(), PreviewLimitError().description());
    EXPECT_FALSE(session.text()->loaded());

    resize(name, 0);
    test::writeFile(name, "small\n");
    session.reloadFromDisk();
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    EXPECT_FALSE(session.text()->loadError());
    EXPECT_EQ(session.text()->source(), QStringLiteral("small\n"));
}

TEST_F(TextPreviewStateTest, FailedReloadKeepsTheTextAndTellsTheSession)
{
    const QString name = path(QStringLiteral("a.txt"));
    open(test::writeFile(name, "kept\n"));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    resize(name, FileBytes::wholeFileReadLimit + 1);
    session.reloadFromDisk();
    ASSERT_TRUE(test::waitUntil([&] { return session.errorMessage().has_value(); }));
    EXPECT_EQ(session.errorMessage(), PreviewLimitError().description());
    EXPECT_EQ(session.text()->source(), QStringLiteral("kept\n"));
    EXPECT_EQ(session.text()->savedText(), QStringLiteral("kept\n"));
    EXPECT_FALSE(session.text()->loadError());
}

TEST_F(TextPreviewStateTest, ResultsForAnotherDocumentOrADeletedFileAreDropped)
{
    open(test::writeFile(path(QStringLiteral("a.txt")), "a\n"));
    const std::shared_ptr<TextPreviewState> first = session.text();
    open(test::writeFile(path(QStringLiteral("b.txt")), "b\n"));
    ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
    QTest::qWait(100);
    EXPECT_FALSE(first->loaded());

    const QString name = path(QStringLiteral("b.txt"));
    test::writeFile(name, "b changed\n");
    session.reloadFromDisk();
    session.handleFileEvent(FileChangeEvent::deleted, session.fileURL());
    QTest::qWait(300);
    EXPECT_EQ(session.text()->source(), QStringLiteral("b\n"));
    EXPECT_EQ(session.externalChange(), DocumentSession::ExternalChange::deletedOnDisk);
}

TEST_F(TextPreviewStateTest, ReloadRebuildsTheViewExceptForAViewedLog)
{
    const struct
    {
        const char *name;
        bool editing;
        int revisionStep;
    } rows[] = {
        { "server.log", false, 0 },
        { "server2.log", true, 1 },
        { "notes.txt", false, 1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = path(QString::fromLatin1(row.name));
        open(test::writeFile(name, "one\n"));
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->loaded(); }));
        session.setEditing(row.editing);
        session.search()->setMatchCount(4);
        const int revision = session.text()->revision();
        test::writeFile(name, "one\ntwo\n");
        session.reloadFromDisk();
        ASSERT_TRUE(test::waitUntil([&] { return session.text()->source() == QStringLiteral("one\ntwo\n"); }));
        EXPECT_EQ(session.text()->revision(), revision + row.revisionStep);
        EXPECT_EQ(session.search()->count(), 0);
    }
}

} // namespace
