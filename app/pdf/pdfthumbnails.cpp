#include "app/pdf/pdfthumbnails.h"

#include "app/pdf/pdfpreviewstate.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "platform/workerpool.h"

#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace tolvane {

PDFThumbnails::PDFThumbnails(PDFPreviewState &pdf, QObject *parent)
    : QAbstractListModel(parent), m_pdf(&pdf), m_pages(pdf.pages()), m_count(m_pages ? m_pages->pageCount() : 0), m_current(pdf.pageIndex())
{
    connect(&pdf, &PDFPreviewState::pageChanged, this, [this] {
        if (!m_pdf || m_pdf->pageIndex() == m_current)
            return;
        const int before = m_current;
        m_current = m_pdf->pageIndex();
        for (const int row : { before, m_current }) {
            if (row >= 0 && row < m_count)
                Q_EMIT dataChanged(index(row), index(row), { currentRole });
        }
    });
}

PDFThumbnails::~PDFThumbnails()
{
    if (m_cookie)
        m_cookie->abort();
    if (m_watcher)
        m_watcher->disconnect(this);
}

QImage PDFThumbnails::render(platform::PdfPage &page, double devicePixelRatio, platform::PdfCookie *cookie)
{
    platform::PdfDocument &source = *page.source();
    const std::optional<QRectF> crop = source.cropBox(page.sourceIndex());
    const std::optional<QTransform> shown = source.displayTransform(page.sourceIndex());
    if (!crop || !shown)
        return {};
    const QSizeF size = shown->mapRect(*crop).size();
    if (!(size.width() > 0 && size.height() > 0) || !(devicePixelRatio > 0))
        return {};
    const double scale = std::min(thumbnailSize.width() / size.width(), thumbnailSize.height() / size.height()) * devicePixelRatio;
    const QSize pixels(std::max(1, int(std::ceil(size.width() * scale - 0.01))), std::max(1, int(std::ceil(size.height() * scale - 0.01))));
    const std::shared_ptr<platform::PdfDocument::DisplayList> list = page.displayList(cookie);
    if (!list)
        return {};
    QImage image(pixels, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    if (!platform::PdfDocument::render(*list, image, *shown * QTransform::fromScale(scale, scale), cookie))
        return {};
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void PDFThumbnails::setDevicePixelRatio(double ratio)
{
    if (!(ratio > 0) || ratio == m_ratio)
        return;
    m_ratio = ratio;
    // Every image is drawn again at the new density.
    const int first = m_first, last = m_last;
    setVisibleRows(0, -1);
    setVisibleRows(first, last);
}

void PDFThumbnails::setVisibleRows(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, m_count - 1);
    if (first == m_first && last == m_last)
        return;
    m_first = first;
    m_last = last;
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (wanted(it.key())) {
            ++it;
            continue;
        }
        const int row = it.key();
        it = m_images.erase(it);
        Q_EMIT dataChanged(index(row), index(row), { Qt::DecorationRole });
    }
    if (m_drawing && !wanted(*m_drawing) && m_cookie)
        m_cookie->abort();
    drawNext();
}

void PDFThumbnails::drawNext()
{
    if (m_drawing || !m_pages)
        return;
    int row = -1;
    for (int i = m_first; i <= m_last; ++i) {
        if (!m_images.contains(i)) {
            row = i;
            break;
        }
    }
    const std::shared_ptr<platform::PdfPage> page = row < 0 ? nullptr : m_pages->page(row);
    if (!page)
        return;
    m_drawing = row;
    m_cookie = std::make_shared<platform::PdfCookie>();
    auto *watcher = new QFutureWatcher<QImage>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, row] {
        watcher->deleteLater();
        m_watcher = nullptr;
        const bool stopped = m_cookie && m_cookie->aborted();
        m_drawing.reset();
        m_cookie.reset();
        if (!stopped)
            take(row, watcher->future().resultCount() > 0 ? watcher->result() : QImage());
        drawNext();
    });
    watcher->setFuture(
        QtConcurrent::run(platform::workerPool(), [page, cookie = m_cookie, ratio = m_ratio] { return cookie->aborted() ? QImage() : render(*page, ratio, cookie.get()); }));
}

void PDFThumbnails::take(int row, QImage image)
{
    if (!wanted(row))
        return;
    // A page that cannot be drawn keeps its placeholder, and is not asked again.
    m_images.insert(row, image.isNull() ? QImage() : std::move(image));
    Q_EMIT dataChanged(index(row), index(row), { Qt::DecorationRole });
}

int PDFThumbnails::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant PDFThumbnails::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole: {
        const QImage image = m_images.value(index.row());
        return image.isNull() ? QVariant() : QVariant(image);
    }
    case currentRole:
        return index.row() == m_current;
    default:
        return {};
    }
}

} // namespace tolvane
