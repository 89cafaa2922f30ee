// The suite passes on a loaded machine: no test holds a wall-clock time to a
// bound that a machine running other work can miss. Speeds are the
// benchmarks' to show; a test waits for an outcome with a bound of seconds
// (ten at least), or compares two times measured in the same run.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// An upper bound on a measured time ("clock.elapsed()", "elapsed",
// "shownMs"), in a check, against a number of milliseconds. Processor time
// ("cpuMs") is not wall-clock time.
const QRegularExpression upperBound(QStringLiteral(R"((?:EXPECT|ASSERT)_(?:LT|LE)\(\s*([^,;]*(?:[eE]lapsed|\b(?!cpu)\w+Ms\b)[^,;]*),\s*(\d+)\s*\))"));
// The same with the bound first.
const QRegularExpression lowerBoundForm(
    QStringLiteral(R"((?:EXPECT|ASSERT)_(?:GT|GE)\(\s*(\d+)\s*,\s*([^,;]*(?:[eE]lapsed|\b(?!cpu)\w+Ms\b)[^,;]*)\))"));
constexpr int leastWaitMs = 10000;

QStringList tightBoundsIn(const QString &text)
{
    QStringList found;
    for (const QRegularExpression *pattern : { &upperBound, &lowerBoundForm }) {
        const int numberGroup = pattern == &upperBound ? 2 : 1;
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(numberGroup).toLongLong() < leastWaitMs)
                found << match.captured(0);
        }
    }
    return found;
}

TEST(TestSuiteTimeBounds, TheCheckFindsTightBoundsAndLeavesGenerousAndRelativeOnes)
{
    const struct {
        const char *line;
        bool flagged;
    } cases[] = {
        { "EXPECT_LT(clock.elapsed(), 1000);", true },
        { "EXPECT_LE(elapsed, 2500);", true },
        { "ASSERT_LT(retitle.elapsed(), 300) << \"the follow\";", true },
        { "EXPECT_GT(300, timer.elapsed());", true },
        { "EXPECT_LT(shownMs, 999);", true },
        { "EXPECT_LT(clock.elapsed(), 20000);", false },
        { "EXPECT_LT(closing.elapsed(), onePage);", false },
        { "EXPECT_GE(m_reports[0].atMs - lastWrite, 150);", false },
        { "EXPECT_LT(cpuMs(after) - cpuMs(before), 300);", false },
        { "EXPECT_LT(image.width(), 300);", false },
        { "EXPECT_LT(qRed(twoItems.pixel(200, 150)), 90);", false },
        { "EXPECT_LT(m_reports[0].atMs - lastWrite, 600);", true },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(!tightBoundsIn(QString::fromLatin1(row.line)).isEmpty(), row.flagged);
    }
}

TEST(TestSuiteTimeBounds, NoTestBoundsAWallClockTimeBelowTenSeconds)
{
    const QString root = QDir::cleanPath(QStringLiteral(TOLVANE_FIXTURES_DIR "/.."));
    QStringList found;
    int read = 0;
    QDirIterator it(root, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/fixtures/")) || path.endsWith(QLatin1String("/timebounds_test.cpp")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++read;
        for (const QString &bound : tightBoundsIn(QString::fromUtf8(file.readAll())))
            found << path.mid(root.size() + 1) + QStringLiteral(": ") + bound;
    }
    ASSERT_GT(read, 100) << "the tests were not found under " << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace
