#include "app/welcome/recentthumbnailcache.h"

#include "core/files/fileidentity.h"

#include <algorithm>

namespace tolvane {

std::optional<QImage> RecentThumbnailCache::take(const QUrl &given, const std::optional<QDateTime> &mtime)
{
    const QUrl url = identityUrl(given);
    const auto match = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.url == url && e.mtime == mtime; });
    if (match == m_entries.end())
        return std::nullopt;
    Entry entry = std::move(*match);
    m_entries.erase(match);
    m_entries.push_back(std::move(entry));
    return m_entries.back().image;
}

void RecentThumbnailCache::insert(const QUrl &url, const std::optional<QDateTime> &mtime, const QImage &image)
{
    // Kept by the file's identity: one file is one entry whatever URL names it.
    if (m_entries.size() >= capacity)
        m_entries.pop_front();
    m_entries.push_back({ identityUrl(url), mtime, image });
}

bool RecentThumbnailCache::hasFailed(const QUrl &url, const std::optional<QDateTime> &mtime, qint64 bytes) const
{
    return std::find(m_failures.begin(), m_failures.end(), Failure { identityUrl(url), mtime, bytes }) != m_failures.end();
}

bool RecentThumbnailCache::rememberFailure(const QUrl &url, const std::optional<QDateTime> &mtime, qint64 bytes)
{
    if (hasFailed(url, mtime, bytes))
        return false;
    if (m_failures.size() >= capacity)
        m_failures.pop_front();
    m_failures.push_back({ identityUrl(url), mtime, bytes });
    return true;
}

RecentThumbnailCache &RecentThumbnailCache::shared()
{
    static RecentThumbnailCache cache;
    return cache;
}

} // namespace tolvane
