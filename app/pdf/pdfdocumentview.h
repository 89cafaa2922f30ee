#pragma once

#include "app/pdf/pdfpagelayout.h"
#include "app/pdf/pdfpageshield.h"
#include "app/pdf/previewpdfview.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace tolvane {

class PDFPreviewState;
class PDFViewRelay;

// The PDF view: continuous pages in a scroll area, drawn in tiles on a small
// pool of threads from each page's recorded content. Only what is on screen
// and one screen ahead is drawn; a tile whose page left the screen stops.
class PDFDocumentView final : public PreviewPDFView
{
    Q_OBJECT

public:
    explicit PDFDocumentView(PDFPreviewState &state, QWidget *parent = nullptr);
    ~PDFDocumentView() override;

    QString selectionString() const override { return m_selectionText; }
    void copy() override;
    void selectAll() override;
    void zoomIn() override;
    void zoomOut() override;
    void setAutoScales(bool on) override;
    void applyPaper(PDFPaper paper) override;
    void revealArea(int page, const QRectF &area) override;
    QList<std::pair<int, QRectF>> visiblePageRects() const override;

    bool autoScales() const { return m_autoScales; }
    double scale() const { return m_layout.scale(); }
    void setScale(double scale);
    void goToPage(int page, const QPointF &target = {}) override;
    const PDFPageLayout &layout() const { return m_layout; }
    const PDFTileCache &tiles() const { return m_tiles; }
    // The page's links and text have been read.
    bool hasLinks(int page) const { return m_links.contains(page); }
    // Tiles asked of the pool and not yet back.
    int pendingTiles() const { return int(m_pending.size()); }
    // The page failed to be drawn or read: it shows its failure and is not
    // asked of the engine again.
    bool pageFailed(int page) const;
    // Laid over the view while a swapped page is drawn again; null otherwise.
    PDFPageShield *pageShield() const { return m_shield; }

    // The selected text's lines, each the bounds of its characters in its
    // page's shown points; empty without a selection.
    QList<std::pair<int, QRectF>> selectedLines() const;
    // The bounds of the page's read characters that meet area (shown
    // points); empty when none does.
    QRectF textBoundsIn(int page, const QRectF &area) const;
    void clearSelection();

    // Opens web and mail links; a test may replace it.
    std::function<void(const QUrl &)> openExternal;

Q_SIGNALS:
    // A tile came back and was drawn.
    void tileArrived();
    // The text selection changed (also when it went).
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Pending
    {
        std::shared_ptr<platform::PdfCookie> cookie;
        int generation = 0;
    };

    void documentChanged();
    void pageSwapped(int index);
    // Draws again the pages whose file annotations the editor hides changed.
    void updateHiddenAnnotations();
    void dismissShield();
    void relayout(double scale, std::optional<QPointF> anchor = std::nullopt);
    void updateScrollBars();
    void requestTiles();
    void takeTile(PDFTileKey key, int generation, QImage tile);
    void requestLinks(int page);
    void mirrorPage();
    double deviceZoom() const;
    QPointF documentOffset() const;
    // The link under a viewport point, with its page; none without.
    std::optional<platform::PdfDocument::Link> linkAt(const QPoint &point) const;
    std::shared_ptr<platform::PdfDocument::DisplayList> listFor(int page, platform::PdfCookie *cookie);

    QPointer<PDFPreviewState> m_state;
    std::shared_ptr<platform::PdfDocument> m_document;
    std::shared_ptr<platform::PdfPageDocument> m_pages;
    QList<PDFPageGeometry> m_geometry;
    PDFPageLayout m_layout;
    PDFTileCache m_tiles;
    PDFPaper m_paper = PDFPaper::swiss;
    PDFPaperTable m_table;
    // The scale follows the width: at first, until the sidebar comes or
    // goes or the user zooms, and from when the user chooses to fit on.
    bool m_autoScales = true;
    bool m_fitChosen = false;
    int m_generation = 0;
    QHash<PDFTileKey, Pending> m_pending;
    // By page, the file's annotations left out of its drawing.
    QHash<int, QList<platform::PdfAnnotationKey>> m_hidden;
    // Tiles shown while a page is drawn again, until their new ones arrive.
    QHash<PDFTileKey, QImage> m_standIns;
    QHash<int, QList<platform::PdfDocument::Link>> m_links;
    QSet<int> m_linksAsked;
    QString m_selectionText;
    // Each read page's text, its quads in the page's shown points.
    QHash<int, platform::PdfDocument::PageText> m_texts;
    // A drag selects characters of one page, from and to in its text.
    struct Selection
    {
        int page = -1;
        qsizetype from = 0;
        qsizetype to = -1;
    } m_selection;
    std::optional<std::pair<int, QPointF>> m_pressAt;
    bool m_dragged = false;
    // The page and point in its shown coordinates under a viewport point.
    std::optional<std::pair<int, QPointF>> pagePoint(const QPoint &point) const;
    qsizetype characterNear(int page, const QPointF &point) const;
    QPointer<PDFPageShield> m_shield;
    int m_shieldPage = -1;
    // The workers of every PDF view: a view that goes never waits for them.
    static QThreadPool &pool();
    // Hands the workers' results to this view while it lives.
    std::shared_ptr<PDFViewRelay> m_relay;
    // Stops the reading of links and text of this document; a new one with
    // every document.
    std::shared_ptr<platform::PdfCookie> m_textCookie = std::make_shared<platform::PdfCookie>();
    // Recorded pages shared by the workers; guarded by m_listsMutex.
    std::shared_ptr<struct PDFListCache> m_lists;
};

} // namespace tolvane
