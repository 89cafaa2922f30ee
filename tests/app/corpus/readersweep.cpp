// Every file of the real-file corpus (scripts/gather-corpus.sh, gathered into
// the build folder by scripts/test.sh) goes through its readers in a child
// process of its own, bounded in time and memory. A file passes when each
// reader gave its result or one of our error types.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <deque>
#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int timeLimitMs = 240000;
#else
constexpr int timeLimitMs = 60000;
#endif
constexpr qint64 memoryLimitMiB = 3072;

// Kinds whose readers are still to come: a failure there is expected until
// they land. Every other failure fails the sweep.
const QMap<QString, QString> &expectedFailures()
{
    static const QMap<QString, QString> kinds {};
    return kinds;
}

// The kinds the application shows today, each of which the corpus must hold
// at least ten files of; so must each of the corpus's own kind folders
// ("image-gif", "jsonl", "bundle-iso"), all of which have a viewer.
const QStringList shownKinds { QStringLiteral("markdown"), QStringLiteral("html"), QStringLiteral("image"), QStringLiteral("text"),
    QStringLiteral("spreadsheet"), QStringLiteral("presentation"), QStringLiteral("richDocument"), QStringLiteral("pdf"), QStringLiteral("audio"),
    QStringLiteral("folder"), QStringLiteral("font"), QStringLiteral("archive"), QStringLiteral("bundleInfo") };

struct Item
{
    QString path;
    QString category = QStringLiteral("?");
    QString failure;
};

QStringList corpusItems(const QString &root)
{
    QStringList items;
    const QDir dir(root);
    for (const QString &kind : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir kindDir(dir.filePath(kind));
        for (const QString &name : kindDir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            items.append(kindDir.filePath(name));
    }
    return items;
}

// Resident memory of a running process, in MiB; 0 when it has gone.
qint64 residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return 0;
}

QString describeFailure(const QProcess &process, bool timedOut, bool tooLarge, const QString &output)
{
    if (tooLarge)
        return QStringLiteral("memory past %1 MiB resident").arg(memoryLimitMiB);
    if (timedOut)
        return QStringLiteral("hang: no result within %1 s").arg(timeLimitMs / 1000);
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crash: %1").arg(process.error() == QProcess::Crashed ? QStringLiteral("killed by a signal") : process.errorString());
    if (process.exitCode() == 0)
        return {};
    QStringList foreign;
    for (const QString &line : output.split(u'\n')) {
        if (line.contains(QLatin1String(": FOREIGN ")))
            foreign.append(line);
    }
    if (!foreign.isEmpty())
        return QStringLiteral("exception of another type: ") + foreign.join(QStringLiteral("; "));
    const QString tail = output.right(400).simplified();
    return QStringLiteral("exit code %1: %2").arg(process.exitCode()).arg(tail);
}

} // namespace

TEST(CorpusReaderSweep, EveryFileGivesItsResultOrOneOfOurErrors)
{
    const QString root = QStringLiteral(BREVIX_CORPUS_DIR);
    ASSERT_TRUE(QFileInfo(root).isDir()) << "no corpus at " << qPrintable(root) << ": run scripts/gather-corpus.sh " << qPrintable(root);
    const QStringList paths = corpusItems(root);
    ASSERT_GE(paths.size(), 300) << "the corpus is too small; was it gathered on a machine set up by scripts/install-deps.sh?";

    std::vector<Item> items;
    for (const QString &path : paths)
        items.push_back(Item { path });
    std::deque<size_t> waiting;
    for (size_t index = 0; index < items.size(); ++index)
        waiting.push_back(index);

    struct Running
    {
        size_t index;
        std::unique_ptr<QProcess> process;
        qint64 startedMs;
    };
    std::vector<Running> running;
    const int parallel = std::max(2, QThread::idealThreadCount());
    QElapsedTimer clock;
    clock.start();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));

    const auto finish = [&](Running &run, bool timedOut, bool tooLarge) {
        Item &item = items[run.index];
        if (timedOut || tooLarge) {
            run.process->kill();
            run.process->waitForFinished(5000);
        }
        const QString output = QString::fromUtf8(run.process->readAllStandardOutput()) + QString::fromUtf8(run.process->readAllStandardError());
        static const QRegularExpression categoryLine(QStringLiteral("^category (\\w+)$"), QRegularExpression::MultilineOption);
        if (const QRegularExpressionMatch match = categoryLine.match(output); match.hasMatch())
            item.category = match.captured(1);
        item.failure = describeFailure(*run.process, timedOut, tooLarge, output);
    };

    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && int(running.size()) < parallel) {
            Running run { waiting.front(), std::make_unique<QProcess>(), clock.elapsed() };
            waiting.pop_front();
            run.process->setProcessEnvironment(environment);
            run.process->setProgram(QStringLiteral(READER_SWEEP_CHILD));
            run.process->setArguments({ items[run.index].path });
            run.process->start();
            running.push_back(std::move(run));
        }
        for (auto it = running.begin(); it != running.end();) {
            const bool done = it->process->waitForFinished(0) || it->process->state() == QProcess::NotRunning;
            const bool late = clock.elapsed() - it->startedMs > timeLimitMs;
            const bool tooLarge = !done && residentMiB(it->process->processId()) > memoryLimitMiB;
            if (done || late || tooLarge) {
                finish(*it, !done && late, tooLarge);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        QThread::msleep(20);
    }

    QMap<QString, int> perFolder;
    for (const Item &item : items)
        ++perFolder[QFileInfo(QFileInfo(item.path).path()).fileName()];
    QMap<QString, int> perKind;
    QMap<QString, int> failedPerKind;
    QStringList unexpected;
    for (const Item &item : items) {
        ++perKind[item.category];
        if (item.failure.isEmpty())
            continue;
        ++failedPerKind[item.category];
        const bool expected = expectedFailures().contains(item.category);
        std::printf("%s: %s: %s%s\n", expected ? "expected" : "FAILED", qPrintable(item.path), qPrintable(item.failure),
            expected ? qPrintable(QStringLiteral(" (") + expectedFailures().value(item.category) + u')') : "");
        if (!expected)
            unexpected.append(item.path);
    }
    for (auto it = perKind.cbegin(); it != perKind.cend(); ++it)
        std::printf("%-14s %4d files, %d failed\n", qPrintable(it.key()), it.value(), failedPerKind.value(it.key()));
    std::printf("the corpus per folder:");
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it)
        std::printf(" %s %d", qPrintable(it.key()), it.value());
    std::printf("\n%d passed, %d failed\n", int(items.size()) - int(unexpected.size()), int(unexpected.size()));
    for (const QString &kind : shownKinds)
        EXPECT_GE(perKind.value(kind), 10) << "the corpus holds too few files of kind " << qPrintable(kind);
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it)
        EXPECT_GE(it.value(), 10) << "the corpus holds too few files in " << qPrintable(it.key());
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " files failed; see the lines above";
}
