#include "platform/workerpool.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tolvane {
namespace {

// Qt splits a large smooth scale over the global pool and waits for the
// parts on the calling thread; with every worker busy, the GUI thread's
// paint must still go on.
TEST(WorkerPool, ASmoothScaleOnTheGuiThreadDoesNotWaitForBusyWorkers)
{
    const int threads = platform::workerPool()->maxThreadCount();
    QSemaphore started;
    QSemaphore release;
    // Every thread held, and more work queued behind them.
    for (int i = 0; i < threads * 2; ++i) {
        platform::workerPool()->start([&] {
            started.release();
            release.acquire();
        });
    }
    started.acquire(threads);

    // Lets the workers go in the end whatever happens, so that a failure is reported instead of a hang.
    QSemaphore scaledOnce;
    std::atomic<bool> released = false;
    std::thread releaser([&] {
        if (!scaledOnce.tryAcquire(1, 30000))
            released = true;
        release.release(threads * 2);
    });

    QImage source(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::darkCyan);
    const QImage scaled = source.scaled(3000, 2250, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool waited = released;
    scaledOnce.release();
    releaser.join();
    platform::workerPool()->waitForDone();

    EXPECT_FALSE(waited) << "the scale waited for the workers";
    EXPECT_EQ(scaled.size(), QSize(3000, 2250));
    EXPECT_EQ(scaled.pixelColor(1500, 1000), QColor(Qt::darkCyan));
}

// Background work started without naming a pool lands on the global one.
TEST(WorkerPool, NoSourceRunsItsWorkOnTheGlobalPool)
{
    const QString root = QStringLiteral(TOLVANE_FIXTURES_DIR "/../..");
    const QRegularExpression unnamed(QStringLiteral(
        R"(QtConcurrent::(run|map\w*|filter\w*|blocking\w*)\((?!\s*((platform::)?workerPool\(\)|m_pool|pool\b|\w+Pool\(\)))|QtConcurrent::task\(|QtFuture::Launch::Async)"));
    QStringList found;
    int read = 0;
    for (const char *folder : { "app", "core", "platform", "shared-views", "quicklook" }) {
        QDirIterator it(root + u'/' + QLatin1String(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            ++read;
            if (text.contains(u"QThreadPool::globalInstance()") || unnamed.match(text).hasMatch())
                found << it.filePath().mid(root.size() + 1);
        }
    }
    ASSERT_GT(read, 100) << "the sources were not found under " << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u", ").toStdString();
}

} // namespace
} // namespace tolvane
