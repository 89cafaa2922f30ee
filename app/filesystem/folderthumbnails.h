#pragma once

#include "core/files/filecategory.h"
#include "core/inspectors/folderscanner.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <list>
#include <memory>

namespace tolvane {

// The desktop theme's icon of a file's type, found from its name alone (the
// content is never read), else its generic icon; folders take the folder icon.
QIcon workspaceIcon(const QUrl &url, FileCategory category);

// Pictures kept by key, evicting the least recently used beyond a count and a
// total cost. GUI thread.
class ThumbnailCache
{
public:
    ThumbnailCache(int countLimit, qint64 costLimit) : m_countLimit(countLimit), m_costLimit(costLimit) { }

    static ThumbnailCache &shared();
    static constexpr int sharedCountLimit = 384;
    static constexpr qint64 sharedCostLimit = 33554432;

    // The picture for key, now the most recently used; null when absent.
    QImage find(const QString &key);
    void insert(const QString &key, const QImage &image, qint64 cost);
    int count() const { return int(m_order.size()); }
    qint64 totalCost() const { return m_cost; }

private:
    struct Slot
    {
        QString key;
        QImage image;
        qint64 cost = 0;
    };
    void evict();

    int m_countLimit;
    qint64 m_costLimit;
    qint64 m_cost = 0;
    std::list<Slot> m_order;
    QHash<QString, std::list<Slot>::iterator> m_slots;
};

// The cache key of an item's picture: URL, modification time, size, side and scale.
QString thumbnailKey(const FolderScanner::Item &item, int side, qreal scale);
// The requested side of a size class: 48 up to 32 points, else 160.
int thumbnailSide(int dimension);
// The estimated bitmap bytes of a picture at side and scale.
qint64 thumbnailCost(int side, qreal scale);

// The picture of an item, off the GUI thread: an image scaled down, a PDF's
// first page, a video's frame, an audio file's artwork, a font's "Aa"; a null image for kinds that take the workspace
// icon and for failures. Files are opened without blocking (FIFOs and devices
// refused); stop ends the work early.
QImage renderThumbnail(const FolderScanner::Item &item, int pixels, const std::atomic_bool &stop);

// Loads the pictures of visible entries on a small shared pool, a cancelled
// flag per request, and keeps them in the shared cache. Never waits for a
// render. GUI thread.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailLoader(QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The picture now (cached or the workspace icon); starts a load when the
    // kind has a thumbnail that is not cached yet.
    QImage picture(const FolderScanner::Item &item, int dimension, qreal scale);
    // Cancels every load in flight.
    void cancelAll();

Q_SIGNALS:
    void loaded(const QString &key);

private:
    QHash<QString, std::shared_ptr<std::atomic_bool>> m_running;
};

} // namespace tolvane
