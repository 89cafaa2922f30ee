#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QListView>
#include <QSet>
#include <QUrl>

#include <functional>

namespace tolvane {

// The thumbnails of a filmstrip: one row per URL, decoded at 140 pixels on
// the thread pool when a cell is first painted, and kept for the strip's life.
class ImageFilmstripModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int thumbnailPixelSize = 140;
    enum Role {
        urlRole = Qt::UserRole + 1,
        thumbnailRole,
        isCurrentRole,
    };

    ImageFilmstripModel(QList<QUrl> urls, QUrl currentURL, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QList<QUrl> &urls() const { return m_urls; }
    // The row of the current URL, compared standardised; -1 when absent.
    int currentRow() const;
    bool isCurrent(const QUrl &url) const;
    // Starts the decode of a row's thumbnail unless it is there or on its way.
    void requestThumbnail(int row);
    bool hasThumbnail(const QUrl &url) const { return m_thumbnails.contains(url); }

private:
    void storeThumbnail(const QUrl &url, const QImage &image);

    QList<QUrl> m_urls;
    QUrl m_currentURL;
    QHash<QUrl, QImage> m_thumbnails;
    QSet<QUrl> m_loading;
};

// The strip of sibling images below the image viewer; clicking another image
// asks the viewer to open it.
class ImageFilmstripView : public QListView
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 66;

    ImageFilmstripView(QList<QUrl> urls, QUrl currentURL, std::function<void(const QUrl &)> onSelect, QWidget *parent = nullptr);

    ImageFilmstripModel &filmstripModel() const { return *m_model; }
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyBackground();

    ImageFilmstripModel *m_model;
    std::function<void(const QUrl &)> m_onSelect;
    bool m_centred = false;
};

} // namespace tolvane
