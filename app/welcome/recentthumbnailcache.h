#pragma once

#include <QDateTime>
#include <QImage>
#include <QUrl>

#include <deque>
#include <optional>

namespace tolvane {

// The recent files' thumbnails made so far, keyed by file and modification time,
// least recently used first. Used on the GUI thread only.
class RecentThumbnailCache
{
public:
    static constexpr std::size_t capacity = 24;

    // The image for url made at mtime, which then becomes the most recently used.
    std::optional<QImage> take(const QUrl &url, const std::optional<QDateTime> &mtime);
    void insert(const QUrl &url, const std::optional<QDateTime> &mtime, const QImage &image);

    std::size_t size() const { return m_entries.size(); }
    void clear()
    {
        m_entries.clear();
        m_failures.clear();
    }

    // Files no thumbnail could be made of, by modification time and size, so
    // that a broken file is not decoded again until it changes.
    bool hasFailed(const QUrl &url, const std::optional<QDateTime> &mtime, qint64 bytes) const;
    // True when the file was not remembered yet.
    bool rememberFailure(const QUrl &url, const std::optional<QDateTime> &mtime, qint64 bytes);

    static RecentThumbnailCache &shared();

private:
    struct Entry
    {
        QUrl url;
        std::optional<QDateTime> mtime;
        QImage image;
    };
    struct Failure
    {
        QUrl url;
        std::optional<QDateTime> mtime;
        qint64 bytes;
        bool operator==(const Failure &) const = default;
    };
    std::deque<Entry> m_entries;
    std::deque<Failure> m_failures;
};

} // namespace tolvane
