#include "platform/vision/foregroundmask.h"

#include "platform/vision/visionrequest.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvane::platform::vision {

namespace {

constexpr int iterations = 5;
// Below this a side leaves GrabCut too few pixels for its colour models.
constexpr int minimumSide = 8;

// Thrown inside the worker to end it early; never leaves this file.
struct Stopped
{
};

void stopIfRequested(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw Stopped();
}

// The GrabCut labels of pixels, on the worker thread.
cv::Mat segment(const cv::Mat &pixels, const std::stop_token &stop)
{
    const int w = pixels.cols;
    const int h = pixels.rows;
    cv::Mat labels(h, w, CV_8UC1, cv::Scalar(cv::GC_BGD));
    cv::Mat background;
    cv::Mat foreground;
    const cv::Rect seed(int(w * 0.1), int(h * 0.1), std::max(1, int(w * 0.8)), std::max(1, int(h * 0.8)));
    cv::grabCut(pixels, labels, seed, background, foreground, 1, cv::GC_INIT_WITH_RECT);
    for (int i = 1; i < iterations; ++i) {
        stopIfRequested(stop);
        cv::grabCut(pixels, labels, seed, background, foreground, 1, cv::GC_EVAL);
    }
    return labels;
}

// What the caller and its worker share; the worker may outlive the caller.
struct Job
{
    std::mutex mutex;
    std::condition_variable_any finished;
    bool done = false;
    bool stopped = false;
    cv::Mat labels;
    std::exception_ptr error;
};

// Workers whose caller gave up on them. Each one stops at its next check;
// the last are joined when the process ends, so none runs into teardown.
class AbandonedWorkers
{
public:
    static AbandonedWorkers &shared()
    {
        static AbandonedWorkers workers;
        return workers;
    }

    void adopt(std::thread thread, std::shared_ptr<Job> job)
    {
        const std::lock_guard lock(m_mutex);
        reapFinished();
        m_workers.push_back({ std::move(thread), std::move(job) });
    }

    ~AbandonedWorkers()
    {
        for (Worker &worker : m_workers)
            worker.thread.join();
    }

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<Job> job;
    };

    void reapFinished()
    {
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            bool done = false;
            {
                const std::lock_guard jobLock(it->job->mutex);
                done = it->job->done;
            }
            if (done) {
                it->thread.join();
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex m_mutex;
    std::list<Worker> m_workers;
};

// Clears the pieces of a 0/255 mask under a tenth of the largest one: bits
// of background that GrabCut kept, while subjects of like size stay together.
void dropSmallPieces(cv::Mat &mask)
{
    cv::Mat pieces;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(mask, pieces, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < count; ++i)
        largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
    std::vector<uchar> keep(size_t(count), 0);
    for (int i = 1; i < count; ++i)
        keep[size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) * 10 >= largest ? 255 : 0;
    for (int y = 0; y < mask.rows; ++y) {
        const int *piece = pieces.ptr<int>(y);
        uchar *out = mask.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x)
            out[x] = keep[size_t(piece[x])];
    }
}

[[noreturn]] void throwCancelled()
{
    throw VisionRequestError(VisionRequestError::requestCancelled, QStringLiteral("cancelled"));
}

void throwIfStopped(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throwCancelled();
}

// GrabCut cannot be interrupted inside an iteration, so it runs on a worker
// of its own: a stop returns here at once and leaves the worker to end at
// its next check, its result dropped. The worker uses OpenCV only.
cv::Mat runSegmentation(cv::Mat pixels, const std::stop_token &stop)
{
    auto job = std::make_shared<Job>();
    std::thread worker([job, pixels = std::move(pixels), stop] {
        cv::Mat labels;
        std::exception_ptr error;
        bool stopped = false;
        try {
            labels = segment(pixels, stop);
        } catch (const Stopped &) {
            stopped = true;
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(job->mutex);
        job->labels = std::move(labels);
        job->error = error;
        job->stopped = stopped;
        job->done = true;
        job->finished.notify_all();
    });

    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, stop, [&] { return job->done; });
    if (!job->done) {
        lock.unlock();
        AbandonedWorkers::shared().adopt(std::move(worker), std::move(job));
        throwCancelled();
    }
    lock.unlock();
    worker.join();
    if (job->stopped)
        throwCancelled();
    if (job->error) {
        try {
            std::rethrow_exception(job->error);
        } catch (const cv::Exception &error) {
            throw VisionRequestError(VisionRequestError::internalError, QString::fromStdString(error.msg));
        }
    }
    return job->labels;
}

} // namespace

QImage foregroundMask(const QImage &image, std::stop_token stop, int maxWorkingSize)
{
    if (image.isNull())
        throw VisionRequestError(VisionRequestError::internalError, QStringLiteral("no image"));
    if (image.width() < minimumSide || image.height() < minimumSide)
        return {};
    throwIfStopped(stop);
    QImage working = image;
    if (std::max(image.width(), image.height()) > maxWorkingSize)
        working = image.scaled(maxWorkingSize, maxWorkingSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    throwIfStopped(stop);
    working = working.convertToFormat(QImage::Format_RGB888);
    const int w = working.width();
    const int h = working.height();
    if (w < minimumSide || h < minimumSide)
        return {};

    const cv::Mat pixels(h, w, CV_8UC3, const_cast<uchar *>(working.constBits()), size_t(working.bytesPerLine()));
    const cv::Mat labels = runSegmentation(pixels.clone(), stop);
    throwIfStopped(stop);

    QImage mask(w, h, QImage::Format_Grayscale8);
    cv::Mat kept(h, w, CV_8UC1, mask.bits(), size_t(mask.bytesPerLine()));
    cv::compare(labels & 1, 1, kept, cv::CMP_EQ);
    // Thin seams where two background colours meet (a JPEG's blend of them
    // fits neither colour model) would stay as stray lines.
    cv::morphologyEx(kept, kept, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
    dropSmallPieces(kept);
    const qint64 subject = cv::countNonZero(kept);
    const double fraction = double(subject) / (double(w) * h);
    if (fraction < minimumSubjectFraction || fraction > maximumSubjectFraction)
        return {};
    if (mask.size() != image.size())
        mask = mask.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return mask;
}

} // namespace tolvane::platform::vision
