#pragma once

#include "app/image/imageviewertypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

// The subject cut-outs of recently shown image files, for as long as each
// file on disk is unchanged: reopening a file (in any window or the quick
// panel) brings its cut-out back, shown or hidden as it was left. Only
// cut-outs of an unedited image are kept. In memory only; GUI thread.
class ImageCutoutSessionCache
{
public:
    // A file's modification time in nanoseconds since the epoch: a quick
    // rewrite within one millisecond still counts as a change.
    using ModificationTime = qint64;

    struct Entry
    {
        ModificationTime mtime = 0;
        ImageBitmap cutoutCGImage;
        bool isActive = false;
    };

    static constexpr int maxEntries = 12;

    static ImageCutoutSessionCache &shared();

    // The entry while the file is unchanged; a stale or unreadable file
    // drops its entry. A hit becomes the most recently used.
    std::optional<Entry> entry(const QUrl &url);
    // Stores the cut-out with the file's current modification time; evicts the
    // least recently used entries beyond maxEntries. Nothing is stored when
    // the file cannot be read.
    void store(const ImageBitmap &cutout, bool isActive, const QUrl &url);
    // Changes an existing entry only, and makes it the most recently used.
    void setActive(bool isActive, const QUrl &url);
    void remove(const QUrl &url);
    // Whether the entry of url holds cutout as active; neither validates nor touches it.
    bool holdsActive(const ImageBitmap &cutout, const QUrl &url) const;

    // Keys, least recently used first.
    const QList<QString> &lruOrder() const { return m_lruOrder; }
    qsizetype count() const { return m_entries.size(); }

    // The path both spellings of one file share: cleaned, links left as they are.
    static QString key(const QUrl &url);
    static std::optional<ModificationTime> modificationDate(const QString &key);

private:
    void touch(const QString &key);

    QHash<QString, Entry> m_entries;
    // Invariant: exactly the keys of m_entries, each once.
    QList<QString> m_lruOrder;
};

} // namespace tolvane
