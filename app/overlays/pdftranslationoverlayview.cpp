/*
 * Draws translated blocks over a PDF view by pulling everything from a source object at paint
 * time. Attaching makes the overlay a child of the view and filters the view's events to follow
 * its size; a refresh only schedules a repaint. The paint asks which visible pages have cached
 * blocks, tints those blocks to match the reading paper, and hands each page to the engine in
 * page-local coordinates. The source is held as a plain pointer, so it has to outlive its use
 * here.
 */
#include "app/overlays/pdftranslationoverlayview.h"

#include "app/pdf/pdfpagelayout.h"
#include "core/imaging/overlaytranslationengine.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tolvane {

PDFTranslationOverlayView::PDFTranslationOverlayView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PDFTranslationOverlayView::attach(PDFTranslationOverlaySource *source, QWidget *view, QWidget *editor)
{
    m_source = source;
    // The filter must leave the previous view first, or its resizes would still arrive here.
    if (m_view)
        m_view->removeEventFilter(this);
    m_view = view;
    if (!view)
        return;
    setParent(view);
    setGeometry(view->rect());
    view->installEventFilter(this);
    // Stacking works only between siblings, so an editor with another parent is left alone.
    if (editor && editor->parentWidget() == view)
        stackUnder(editor);
    // Changing the parent hides a widget, hence the explicit show.
    show();
    refresh();
}

bool PDFTranslationOverlayView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        setGeometry(m_view->rect());
    return QWidget::eventFilter(watched, event);
}

void PDFTranslationOverlayView::refresh()
{
    update();
}

QList<PDFTranslationOverlayView::DrawnPage> PDFTranslationOverlayView::pagesToDraw(const QRectF &dirty) const
{
    QList<DrawnPage> pages;
    if (!m_source || m_source->showOriginal())
        return pages;
    const auto languages = m_source->languages();
    if (!languages)
        return pages;
    const PDFPageTranslationCache &cache = m_source->pageCache();
    for (const PDFTranslationOverlaySource::VisiblePage &page : m_source->visiblePages()) {
        // The key carries both languages, so blocks cached for another pair are not found and the
        // page stays bare.
        const auto found = cache.constFind(PDFPageTranslationKey { page.page, languages->first, languages->second });
        if (found == cache.constEnd() || !page.rect.intersects(dirty))
            continue;
        pages.append({ page.rect, *found });
    }
    return pages;
}

namespace {

OverlayRGBColor tintedColor(const OverlayRGBColor &color, const PDFPaperTable &table)
{
    const QColor shown = tinted(QColor::fromRgbF(float(color.r), float(color.g), float(color.b)), table);
    return { shown.redF(), shown.greenF(), shown.blueF() };
}

} // namespace

QList<OverlayTranslationBlock> pdfTintedBlocks(QList<OverlayTranslationBlock> blocks, PDFPaper paper)
{
    if (paper == PDFPaper::swiss)
        return blocks;
    const PDFPaperTable table = pdfPaperTable(paper);
    for (OverlayTranslationBlock &block : blocks) {
        // The constructor takes no source lines, so they are carried over separately after the
        // rebuild.
        OverlayTranslationBlock shown(block.id(), block.normalizedRect(), block.sourceText(), block.translatedText(),
            tintedColor(block.backgroundColor(), table), tintedColor(block.textColor(), table), block.estimatedLineCount());
        shown.setSourceLines(block.sourceLines());
        block = std::move(shown);
    }
    return blocks;
}

void PDFTranslationOverlayView::paintEvent(QPaintEvent *event)
{
    QList<DrawnPage> pages = pagesToDraw(QRectF(event->rect()));
    if (pages.isEmpty())
        return;
    // The pages under the blocks are tinted: so are the blocks.
    for (DrawnPage &page : pages)
        page.blocks = pdfTintedBlocks(std::move(page.blocks), m_source->paper());
    QPainter painter(this);
    for (const DrawnPage &page : pages) {
        painter.save();
        // The clip is in view coordinates and must precede the translation, which moves the origin
        // to the page's corner.
        painter.setClipRect(page.rect, Qt::IntersectClip);
        painter.translate(page.rect.topLeft());
        OverlayTranslationEngine::drawBlocks(page.blocks, painter, page.rect.size());
        painter.restore();
    }
}

} // namespace tolvane
