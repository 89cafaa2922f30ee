#pragma once

#include "app/overlays/translationlanguageoption.h"
#include "app/pdf/pdfpaper.h"
#include "core/imaging/overlaytranslationblock.h"
#include "platform/pdf/pdfpage.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tolvane {

// The key of a page's translated blocks: the page's never-reused id, so a
// moved page keeps its translation and no other page takes it, and the
// language pair.
struct PDFPageTranslationKey
{
    platform::PdfPage::Id page = 0;
    TranslationLanguageOption source = TranslationLanguageOption::english;
    TranslationLanguageOption target = TranslationLanguageOption::zhHans;

    friend bool operator==(const PDFPageTranslationKey &, const PDFPageTranslationKey &) = default;
};

inline size_t qHash(const PDFPageTranslationKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.page, key.source, key.target);
}

using PDFPageTranslationCache = QHash<PDFPageTranslationKey, QList<OverlayTranslationBlock>>;

// What the overlay reads of the PDF viewer, at drawing time.
class PDFTranslationOverlaySource
{
public:
    struct VisiblePage
    {
        platform::PdfPage::Id page = 0;
        // The page's crop box as the PDF view shows it, in the view's coordinates.
        QRectF rect;
    };

    virtual ~PDFTranslationOverlaySource() = default;
    virtual bool showOriginal() const = 0;
    // The running translation's pair; none while nothing is translated.
    virtual std::optional<std::pair<TranslationLanguageOption, TranslationLanguageOption>> languages() const = 0;
    virtual const PDFPageTranslationCache &pageCache() const = 0;
    virtual QList<VisiblePage> visiblePages() const = 0;
    // The reading tint the pages are drawn in; the blocks take it too.
    virtual PDFPaper paper() const { return PDFPaper::swiss; }
};

// blocks with their card and text colours in paper's tint.
QList<OverlayTranslationBlock> pdfTintedBlocks(QList<OverlayTranslationBlock> blocks, PDFPaper paper);

// A transparent layer over the PDF view that draws the translated blocks of
// every visible page cached for the current pair, where the page stands now.
// Clicks pass through to the view below.
class PDFTranslationOverlayView : public QWidget
{
    Q_OBJECT

public:
    explicit PDFTranslationOverlayView(QWidget *parent = nullptr);

    // Lays the overlay over view, under editor (when given), resizing with the view.
    void attach(PDFTranslationOverlaySource *source, QWidget *view, QWidget *editor = nullptr);
    PDFTranslationOverlaySource *source() const { return m_source; }

    // The pages drawn for a dirty rectangle, with their blocks.
    struct DrawnPage
    {
        QRectF rect;
        QList<OverlayTranslationBlock> blocks;
    };
    QList<DrawnPage> pagesToDraw(const QRectF &dirty) const;

public Q_SLOTS:
    // Redraws from the source; the viewer calls it when pages move or the cache changes.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PDFTranslationOverlaySource *m_source = nullptr;
    QPointer<QWidget> m_view;
};

} // namespace tolvane
