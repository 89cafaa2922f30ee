/*
 * Shows the faces of a font: a sample text at several sizes, the face's details and a paged grid
 * of its characters. FontSpecimen holds the faces and the sample field; a new text or face runs
 * shapeLines, whose task makes the drawings and hands them to the size lines. A new face also
 * replaces the details card and the GlyphBrowser. In the browser, user actions change the pager
 * first and then call refresh, which brings the widgets in line with it and has a changed page
 * outlined in a second task. The browser loads its characters when shown and drops its drawn cells
 * when hidden.
 */
#include "shared-views/filesystem/fontspecimen.h"

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

// The least width of a column and also the fixed height of a cell; layoutGrid stretches only the
// width.
constexpr int cellMinimum = 68;
constexpr int cellSpacing = 6;

// The size is read back from chromeFont, so fixed-pitch text is as large as chrome text asked for
// with the same number.
QFont monoFont(qreal points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(chromeFont(points).pointSizeF());
    return font;
}

// A QLabel guesses by default whether its text is markup; family names and characters such as <
// have to show as they are. The label has no parent until a layout takes it.
InkLabel *plainLabel(const AdaptiveColor &ink, const QFont &font)
{
    auto *label = new InkLabel(ink);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// A sample chip: a capsule, filled when its text is the sample.
class SampleChip : public QAbstractButton
{
public:
    explicit SampleChip(const QString &label, QWidget *parent = nullptr) : QAbstractButton(parent)
    {
        setText(label);
        setCheckable(true);
        setFont(chromeFont(11.5, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
    }

    // Ten pixels of room on each side of the text; the width is rounded up so that a fraction of a
    // pixel does not cut the last letter.
    QSize sizeHint() const override { return { int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 20, 25 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        painter.fillPath(capsulePath(bounds), (isChecked() ? SwissPalette::accentFill() : SwissPalette::surface()).resolve(this));
        painter.setPen((isChecked() ? SwissPalette::onAccent() : SwissPalette::secondaryInk()).resolve(this));
        painter.drawText(bounds, Qt::AlignCenter, text());
    }
};

// A one-pixel rule in the hairline colour.
class HairlineRule : public QWidget
{
public:
    HairlineRule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::hairline().resolve(this)); }
};

// The sample field's rounded surface with its hairline border.
class SampleFrame : public QWidget
{
public:
    // The layout makes the field a child of this frame. The field gives up its own frame and
    // background, so the rounded surface painted below shows through it.
    explicit SampleFrame(QLineEdit *field)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(13, 13, 13, 13);
        field->setFrame(false);
        field->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        field->setPalette(palette);
        layout->addWidget(field);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A one-pixel pen lies half on each side of its path; the half-pixel inset puts the border
        // on whole pixels inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(shape, SwissPalette::surface().resolve(this));
        painter.strokePath(shape, QPen(SwissPalette::hairline().resolve(this), 1));
    }
};

// The details' lines: as wide as the card lets them be, so values wrap at its edge.
class DetailList : public QWidget
{
public:
    // 960 is the column's greatest width of 1008 less its margins of 24 on both sides.
    QSize sizeHint() const override { return { 960, QWidget::sizeHint().height() }; }
};

// One size line's drawing, made off the GUI thread.
struct ShapedLine
{
    QPainterPath path;
    // Null when the line is too tall or the image could not be made; the line then fills the path
    // on each paint.
    QImage coverage;
    // Wins over the path and the coverage when it is not null.
    FontImage image;
};

// Draws a face's image with its origin at the painter's origin: colour glyphs
// as they are, a mask in the ink.
void drawFontImage(QPainter &painter, const FontImage &image, const QColor &ink)
{
    if (image.isNull())
        return;
    if (image.isColour) {
        painter.drawImage(image.origin, image.image);
        return;
    }
    // The copy shares its pixels until the painter below opens on it and detaches it, so the mask
    // kept by the caller stays untinted and can take another ink later.
    QImage inked = image.image;
    {
        // The painter has to end before the image is drawn, hence the block.
        QPainter tint(&inked);
        // SourceIn takes the colour from the ink and scales it by the alpha already in the image:
        // where the mask is half covered, an opaque ink comes out half transparent.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(inked.rect(), ink);
    }
    painter.drawImage(image.origin, inked);
}

// Draws one glyph cell: the character at 28 over its code point.
class GlyphCellDelegate : public QStyledItemDelegate
{
public:
    // The browser is the parent as well as the source of the cells, so the pointer stays good for
    // as long as the delegate paints.
    explicit GlyphCellDelegate(GlyphBrowser *browser) : QStyledItemDelegate(browser), m_browser(browser) { }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const char32_t scalar = char32_t(index.data(GlyphPageModel::scalarRole).toUInt());
        const QWidget *widget = m_browser;
        const QRectF cell = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(cell, 7, 7);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(shape, SwissPalette::surface().resolve(widget));
        if (m_browser->pager().selection() == scalar)
            painter->strokePath(shape, QPen(SwissPalette::accentFill().resolve(widget), 1));
        const QFont codeFont = monoFont(10);
        const qreal codeHeight = QFontMetricsF(codeFont).height();
        const qreal glyphBox = 34;
        const qreal top = cell.center().y() - (glyphBox + 5 + codeHeight) / 2;
        // No cell is there until the page's task has delivered; the code point is drawn alone
        // until then.
        if (const GlyphCell *glyph = m_browser->cell(scalar)) {
            const QRectF bounds = glyph->image.isNull() ? glyph->path.boundingRect() : glyph->image.bounds();
            // Centres what is drawn, not the advance width, so that a glyph with uneven side
            // bearings still sits in the middle.
            const qreal advanceLeft = cell.center().x() - bounds.center().x();
            painter->translate(advanceLeft, top + GlyphBrowser::glyphSize);
            // A face that draws images has its glyphs there; its outlines are a fallback.
            if (glyph->image.isNull())
                painter->fillPath(glyph->path, SwissPalette::ink().resolve(widget));
            else
                drawFontImage(*painter, glyph->image, SwissPalette::ink().resolve(widget));
            // Taken back by hand, since the code line below is placed in cell coordinates.
            painter->translate(-advanceLeft, -(top + GlyphBrowser::glyphSize));
        }
        painter->setFont(codeFont);
        painter->setPen(SwissPalette::mutedInk().resolve(widget));
        painter->drawText(QRectF(cell.left(), top + glyphBox + 5, cell.width(), codeHeight), Qt::AlignCenter, unicodeText(scalar));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return { m_browser->cellWidth(), cellMinimum }; }

private:
    GlyphBrowser *m_browser;
};

// The line's height comes from the size, so rows keep it for every text.
qreal lineAscent(qreal size)
{
    // The least height above the baseline. With lineDescent it gives a line of size 40 at least 40
    // + 12 = 52 px, even without any text.
    return std::ceil(size * 1.0);
}

qreal lineDescent(qreal size)
{
    return std::ceil(size * 0.3);
}

// The text starts at x 0, so the right edge of the bounds gives the width. At size 20, bounds with
// top -15, bottom 4 and right 100 give 102 by 26; an accent reaching up to -24 raises the height
// to 30. Empty bounds give 3 by 26.
QSize lineSize(const QRectF &bounds, qreal size)
{
    const qreal width = std::max<qreal>(bounds.right(), 1) + 2;
    const qreal above = std::max(lineAscent(size), -bounds.top());
    const qreal below = std::max(lineDescent(size), bounds.bottom());
    return { int(std::ceil(width)), int(std::ceil(above + below)) };
}

// Where the baseline lies in the line.
qreal lineBaseline(const QRectF &bounds, qreal size)
{
    // Has to use the same bounds and size as lineSize: a glyph taller than the ascent moves the
    // baseline down by as much as it makes the line grow.
    return std::max(lineAscent(size), -bounds.top());
}

} // namespace

FaceTextLine::FaceTextLine(qreal size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The tinted copy belongs to the old coverage and is dropped here; paintEvent makes it again when
// needed. The size hint depends on the new shape, so the layout is told as well.
void FaceTextLine::setShape(QPainterPath path, QImage coverage, FontImage image)
{
    m_path = std::move(path);
    m_image = std::move(image);
    m_coverage = std::move(coverage);
    m_inked = QImage();
    updateGeometry();
    update();
}

// Runs on the task's thread, which works because it paints on a QImage and touches no widget. A
// null result is no failure: paintEvent falls back to the path.
QImage FaceTextLine::coverage(const QPainterPath &path, qreal size, qreal devicePixelRatio)
{
    const QRectF bounds = path.boundingRect();
    const QSize logical = lineSize(bounds, size);
    // A line this tall would need a large image, so its path is filled directly instead.
    if (logical.height() > 1024)
        return {};
    // A line has no scroll bar: of a sample far wider than any window only
    // the start can be seen, and the coverage ends there.
    const int width = std::min(logical.width(), 4096);
    QImage image(QSize(int(std::ceil(width * devicePixelRatio)), int(std::ceil(logical.height() * devicePixelRatio))),
        QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // Set before the painter opens, so that the painter works in logical coordinates and the path
    // needs no scaling here.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    {
        // Only the alpha survives the conversion below, so black stands for any ink. The block
        // ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, lineBaseline(bounds, size));
        painter.fillPath(path, Qt::black);
    }
    return image.convertToFormat(QImage::Format_Alpha8);
}

QSize FaceTextLine::sizeHint() const
{
    // The image's bounds come first, as in paintEvent; with other bounds the baseline and the
    // widget's height would not match.
    return lineSize(m_image.isNull() ? m_path.boundingRect() : m_image.bounds(), m_size);
}

void FaceTextLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor ink = SwissPalette::ink().resolve(this);
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(0, lineBaseline(m_image.bounds(), m_size));
        drawFontImage(painter, m_image, ink);
        return;
    }
    // A coverage made for another pixel ratio, as after a move to another screen, would be
    // resampled and look soft; the outlines are filled instead until the line is shaped again.
    if (!m_coverage.isNull() && qFuzzyCompare(m_coverage.devicePixelRatio(), devicePixelRatioF())) {
        // Painting the coverage in the ink costs a table look-up a pixel,
        // far less than filling the outlines again.
        if (m_inked.isNull() || ink != m_ink) {
            QRgb table[256];
            for (int alpha = 0; alpha < 256; ++alpha) {
                QColor shade = ink;
                // One entry for each possible coverage byte, premultiplied as the target format
                // asks: for opaque white ink, coverage 51 gives alpha 0.2 and the pixel 51, 51,
                // 51, 51.
                shade.setAlphaF(ink.alphaF() * alpha / 255.0);
                table[alpha] = qPremultiply(shade.rgba());
            }
            m_inked = QImage(m_coverage.size(), QImage::Format_ARGB32_Premultiplied);
            m_inked.setDevicePixelRatio(m_coverage.devicePixelRatio());
            for (int y = 0; y < m_coverage.height(); ++y) {
                // Alpha8 holds one byte a pixel, so the byte read is the index into the table.
                // Both images have the same size, and rows are fetched one by one because scan
                // lines can be padded.
                const uchar *from = m_coverage.constScanLine(y);
                auto *to = reinterpret_cast<QRgb *>(m_inked.scanLine(y));
                for (int x = 0; x < m_coverage.width(); ++x)
                    to[x] = table[from[x]];
            }
            // Remembered so that a change of the palette, which resolves to another ink, tints the
            // coverage again.
            m_ink = ink;
        }
        painter.drawImage(QPointF(0, 0), m_inked);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, lineBaseline(m_path.boundingRect(), m_size));
    painter.fillPath(m_path, ink);
}

// A reset, not row changes: the whole page is replaced, and indexes the view still holds become
// invalid.
void GlyphPageModel::setCharacters(QList<char32_t> characters)
{
    beginResetModel();
    m_characters = std::move(characters);
    endResetModel();
}

int GlyphPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_characters.size());
}

// Answers the character alone; text, glyph and selection are drawn by the delegate from the
// browser's state. The number goes out as quint32, which readers take back with toUInt.
QVariant GlyphPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_characters.size())
        return {};
    if (role == scalarRole)
        return quint32(m_characters[index.row()]);
    return {};
}

// The widgets are made without parents and get them below, when layouts or the stack take them in.
// The face is copied, so the browser does not depend on the caller's list.
GlyphBrowser::GlyphBrowser(const FontFace &face, int pageSize, QWidget *parent)
    : QWidget(parent), m_face(face), m_pager(pageSize), m_task(this), m_pageTask(this), m_groupPicker(new QComboBox), m_stack(new QStackedLayout),
      m_message(plainLabel(SwissPalette::mutedInk(), chromeFont(12.5))), m_browsing(new QWidget), m_busy(new QWidget),
      m_detailGlyph(new FaceTextLine(detailSize)), m_detailText(plainLabel(SwissPalette::ink(), monoFont(12))), m_pagerRow(new QWidget),
      m_back(new GhostIconButton("chevron.left"_sym, 30, false, qtTrId("font.previous"))),
      m_forward(new GhostIconButton("chevron.right"_sym, 30, false, qtTrId("font.next"))), m_pageLabel(plainLabel(SwissPalette::mutedInk(), chromeFont(11))),
      m_grid(new QListView), m_model(new GlyphPageModel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    auto *title = plainLabel(SwissPalette::ink(), chromeFont(13, QFont::DemiBold));
    title->setText(qtTrId("font.characters"));
    header->addWidget(title);
    header->addStretch(1);
    // Rows follow allGroups: a chosen row is looked up there by its index, while refresh selects
    // the row int(group). Both agree only if allGroups lists the groups by their numbers from 0. A
    // standard item model is used because its items can be disabled one by one.
    auto *groups = new QStandardItemModel(m_groupPicker);
    for (const FontInspector::Group group : FontInspector::allGroups) {
        auto *item = new QStandardItem(qtTrId(glyphGroupLabelKey(group)));
        item->setData(int(group));
        groups->appendRow(item);
    }
    m_groupPicker->setModel(groups);
    m_groupPicker->setMaximumWidth(200);
    m_groupPicker->setAccessibleName(qtTrId("font.group"));
    header->addWidget(m_groupPicker);
    column->addLayout(header);
    // activated comes from the user's choice only, so setCurrentIndex in refresh does not lead
    // back here.
    connect(m_groupPicker, &QComboBox::activated, this, [this](int index) { setGroup(FontInspector::allGroups[index]); });

    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stack->addWidget(m_busy);
    m_stack->addWidget(m_browsing);
    m_stack->addWidget(m_message);
    auto *busyLayout = new QHBoxLayout(m_busy);
    auto *spinner = new QProgressBar;
    // An empty range makes the bar a busy indicator, as the load reports no progress.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(80, 6);
    busyLayout->addWidget(spinner, 0, Qt::AlignLeft | Qt::AlignTop);
    column->addLayout(m_stack);

    auto *browsing = new QVBoxLayout(m_browsing);
    browsing->setContentsMargins(0, 0, 0, 0);
    browsing->setSpacing(12);
    auto *detail = new QHBoxLayout;
    detail->setSpacing(12);
    m_detailGlyph->setMinimumWidth(56);
    detail->addWidget(m_detailGlyph, 0, Qt::AlignVCenter);
    m_detailText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detail->addWidget(m_detailText, 0, Qt::AlignVCenter);
    detail->addStretch(1);
    auto *pagerLayout = new QHBoxLayout(m_pagerRow);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    pagerLayout->setSpacing(6);
    pagerLayout->addWidget(m_back);
    pagerLayout->addWidget(m_pageLabel);
    pagerLayout->addWidget(m_forward);
    detail->addWidget(m_pagerRow);
    auto *detailHolder = new QWidget;
    // Keeps the row's height when no character is shown, so the grid below does not jump.
    detailHolder->setMinimumHeight(58);
    detailHolder->setLayout(detail);
    browsing->addWidget(detailHolder);
    connect(m_back, &QAbstractButton::clicked, this, &GlyphBrowser::goBack);
    connect(m_forward, &QAbstractButton::clicked, this, &GlyphBrowser::goForward);

    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new GlyphCellDelegate(this));
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setUniformItemSizes(true);
    // The selection lives in the pager and the delegate draws it; the view's own would be a
    // second, competing one.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSpacing(0);
    m_grid->viewport()->setAutoFillBackground(false);
    m_grid->setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, entered would come only while a mouse button is held, and the tool tips
    // depend on it.
    m_grid->setMouseTracking(true);
    // The grid's resize events reach eventFilter, which works out the columns again.
    m_grid->installEventFilter(this);
    connect(m_grid, &QListView::clicked, this, [this](const QModelIndex &index) { select(char32_t(index.data(GlyphPageModel::scalarRole).toUInt())); });
    connect(m_grid, &QListView::entered, this, [this](const QModelIndex &index) {
        const char32_t scalar = char32_t(index.data(GlyphPageModel::scalarRole).toUInt());
        const GlyphCell *cell = this->cell(scalar);
        // Before the page is drawn there is no glyph to tell about, so the tip gives just the code
        // point.
        m_grid->viewport()->setToolTip(cell ? glyphDetailText(scalar, cell->glyph) : unicodeText(scalar));
    });
    browsing->addWidget(m_grid);
    // Shows the pager's opening state; the load itself waits for showEvent, so a browser that is
    // never shown does not read the face's characters.
    refresh();
}

// The pointer leads into m_cells and is valid only until the hash changes, as in outlinePage and
// hideEvent: use it at once and do not keep it. nullptr means not drawn yet, or failed.
const GlyphCell *GlyphBrowser::cell(char32_t scalar) const
{
    const auto it = m_cells.constFind(scalar);
    return it == m_cells.constEnd() ? nullptr : &*it;
}

// Comparing the pages tells cells of the page now in the model from cells that were cleared or
// belong to another page.
bool GlyphBrowser::isPageDrawn() const
{
    return m_pager.shown() == GlyphPager::Shown::browsing && !m_pageTask.isRunning() && m_cellsPage == m_model->characters();
}

void GlyphBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A load already running is left alone, and a browser that has its characters or shows a
    // message does not load again.
    if (m_pager.shown() == GlyphPager::Shown::loading && !m_task.isRunning())
        load();
}

void GlyphBrowser::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Both tasks are cancelled before the pager and the cells are reset, and refresh comes last so
    // that the widgets show the state the pager is left in. showEvent loads again if that state is
    // loading.
    m_task.cancel();
    m_pageTask.cancel();
    m_pager.leave();
    m_cells.clear();
    m_cellsPage.clear();
    refresh();
}

// The task works on its own copy of the face and reports back through the pager. An outcome
// without an error has to carry a value, which is moved out. loaded is emitted after refresh, and
// for a failed load too.
void GlyphBrowser::load()
{
    m_task.start(
        [face = m_face](std::stop_token stop) { return FontInspector::characters(face.coverage(), stop); },
        [this](TaskOutcome<std::map<FontInspector::Group, QList<char32_t>>> outcome) {
            if (outcome.error)
                m_pager.setFailed(*outcome.error);
            else
                m_pager.setLoaded(std::move(*outcome.value));
            refresh();
            Q_EMIT loaded();
        });
}

void GlyphBrowser::outlinePage(const QList<char32_t> &page)
{
    // Old glyphs go at once, so the new page shows bare code points until its own cells arrive
    // together.
    m_cells.clear();
    m_cellsPage.clear();
    m_pageTask.start(
        [face = m_face, page](std::stop_token stop) {
            FaceOutliner outliner(face);
            QHash<char32_t, GlyphCell> cells;
            cells.reserve(page.size());
            for (const char32_t scalar : page) {
                // Asked for each character, so a cancelled page stops after the glyph in hand
                // instead of running to its end.
                throwIfCancelled(stop);
                // A character above U+FFFF takes two QChars, so the string is built from the whole
                // scalar and not from one QChar.
                const QString text = QString::fromUcs4(&scalar, 1);
                cells.insert(scalar, { outliner.outline(text, glyphSize), outliner.image(text, glyphSize), outliner.glyphID(scalar) });
            }
            return cells;
        },
        [this, page](TaskOutcome<QHash<char32_t, GlyphCell>> outcome) {
            // A face that fails here keeps its cells without glyphs.
            if (outcome.value)
                m_cells = std::move(*outcome.value);
            // Set after a failure as well, so that isPageDrawn does not wait forever for a face
            // that cannot be drawn.
            m_cellsPage = page;
            showDetail();
            m_grid->viewport()->update();
            Q_EMIT pageDrawn();
        });
}

void GlyphBrowser::setGroup(FontInspector::Group group)
{
    // The picker disables such rows, but a call from elsewhere can still name a group that is not
    // enabled; the pager then stays as it is.
    if (!m_pager.isGroupEnabled(group))
        return;
    m_pager.setGroup(group);
    refresh();
}

void GlyphBrowser::goBack()
{
    m_pager.goBack();
    refresh();
}

void GlyphBrowser::goForward()
{
    m_pager.goForward();
    refresh();
}

void GlyphBrowser::select(char32_t scalar)
{
    m_pager.select(scalar);
    refresh();
}

// Brings all widgets in line with the pager and has to follow each change of it. Calling it again
// without a change is cheap: a page is outlined only when its characters differ from the model's.
void GlyphBrowser::refresh()
{
    auto *groups = static_cast<QStandardItemModel *>(m_groupPicker->model());
    for (int row = 0; row < groups->rowCount(); ++row)
        groups->item(row)->setEnabled(m_pager.isGroupEnabled(FontInspector::allGroups[row]));
    m_groupPicker->setCurrentIndex(int(m_pager.group()));

    switch (m_pager.shown()) {
    case GlyphPager::Shown::loading:
        m_stack->setCurrentWidget(m_busy);
        // Emptying the model makes the next page with characters count as changed, so it is
        // outlined again even if it is the page shown before.
        m_model->setCharacters({});
        return;
    case GlyphPager::Shown::message:
        m_message->setText(m_pager.error().value_or(QString()));
        m_stack->setCurrentWidget(m_message);
        m_model->setCharacters({});
        return;
    case GlyphPager::Shown::browsing:
        break;
    }
    m_stack->setCurrentWidget(m_browsing);
    m_pagerRow->setVisible(m_pager.showsPager());
    m_pageLabel->setText(m_pager.pageLabel());
    m_back->setEnabled(m_pager.canGoBack());
    m_forward->setEnabled(m_pager.canGoForward());
    const QList<char32_t> page = m_pager.pageCharacters();
    if (page != m_model->characters()) {
        m_model->setCharacters(page);
        outlinePage(page);
    } else {
        // The page is the same, as after a click on another character: only the ring around the
        // selection moves, and a repaint is enough.
        m_grid->viewport()->update();
    }
    // Comes after outlinePage, which has cleared the cells of a changed page: the detail shows the
    // code point first and is filled in when the task calls showDetail again.
    showDetail();
    layoutGrid();
}

void GlyphBrowser::showDetail()
{
    // The detail character is always on the page shown, so its cell gives
    // the outline (scaled up: unhinted outlines scale with the size) and the number.
    const std::optional<char32_t> shown = m_pager.detailCharacter();
    const GlyphCell *detail = shown ? cell(*shown) : nullptr;
    m_detailGlyph->setVisible(shown.has_value());
    m_detailText->setVisible(shown.has_value());
    if (!shown)
        return;
    const QString text = QString::fromUcs4(&*shown, 1);
    const QString facts = detail ? glyphDetailText(*shown, detail->glyph) : unicodeText(*shown);
    // Nothing to do for the same character with the same facts. The text alone would not do, as
    // the facts can change for the same character once its cell arrives.
    if (m_detailGlyph->text() == text && m_detailText->text() == facts)
        return;
    m_detailGlyph->setText(text);
    const qreal scale = detailSize / glyphSize;
    FontImage image;
    if (detail && !detail->image.isNull()) {
        image = detail->image;
        // An image cannot be scaled like an outline, so it is resampled. Its origin is scaled with
        // it, or the glyph would leave the baseline.
        image.image = image.image.scaled((QSizeF(image.image.size()) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.origin *= scale;
    }
    // No coverage is passed, so paintEvent fills this one glyph's path directly. Without a cell
    // the shape is empty.
    m_detailGlyph->setShape(detail ? QTransform::fromScale(scale, scale).map(detail->path) : QPainterPath(), {}, std::move(image));
    m_detailText->setText(facts);
}

// Watches without consuming the event. layoutGrid sets the grid's height and so causes another
// resize, but the height depends only on the width and the row count, so the second pass changes
// nothing at an equal width.
bool GlyphBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        layoutGrid();
    return QWidget::eventFilter(watched, event);
}

void GlyphBrowser::layoutGrid()
{
    // Adaptive columns of at least 68 that share the width, 6 apart; the grid
    // is as tall as its page, the surrounding scroll area scrolls it.
    const int width = std::max(m_grid->width(), cellMinimum);
    // n columns need n * 68 + (n - 1) * 6 px, so one gap is added before dividing by 74: a width
    // of 500 gives 506 / 74 = 6 columns of (500 - 30) / 6 = 78 px.
    const int columns = std::max(1, (width + cellSpacing) / (cellMinimum + cellSpacing));
    const int cell = (width - (columns - 1) * cellSpacing) / columns;
    // A new grid size makes the view lay out its items again, so it is set only when the width
    // really changed. The gap is part of the grid size, while the delegate's size hint leaves it
    // out.
    if (cell != m_cellWidth) {
        m_cellWidth = cell;
        m_grid->setGridSize(QSize(cell + cellSpacing, cellMinimum + cellSpacing));
    }
    // Rounds up for a last row that is not full: 20 characters in 6 columns give 25 / 6 = 4 rows,
    // or 296 px. An empty page gives 0 rows and no height.
    const int rows = int((m_model->rowCount() + columns - 1) / columns);
    m_grid->setFixedHeight(std::max(0, rows * (cellMinimum + cellSpacing)));
}

FontSpecimen::FontSpecimen(QList<FontFace> faces, QWidget *parent)
    : QWidget(parent), m_faces(std::move(faces)), m_column(new QVBoxLayout), m_title(plainLabel(SwissPalette::ink(), chromeFont(23, QFont::DemiBold))),
      m_sampleField(new QLineEdit), m_shaping(this)
{
    // The caller has to pass at least one face: the badge, showFace and shapeLines all read one
    // without asking.
    Q_ASSERT(!m_faces.isEmpty());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *canvas = new QWidget;
    scroll->viewport()->setAutoFillBackground(false);
    auto *centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    auto *columnWidget = new QWidget;
    columnWidget->setMaximumWidth(960 + 48);
    columnWidget->setLayout(m_column);
    // The column takes the width up to its maximum; the rest goes to both sides.
    centring->addStretch(1);
    // Against stretches of 1 on both sides, 1000 gives the column nearly all the width until it
    // reaches its maximum.
    centring->addWidget(columnWidget, 1000, Qt::AlignTop);
    centring->addStretch(1);
    scroll->setWidget(canvas);
    // setWidget turns on the canvas's own background, so this has to come after it; otherwise the
    // canvas would cover the colour that paintEvent fills.
    canvas->setAutoFillBackground(false);
    m_column->setContentsMargins(24, 24, 24, 24);
    m_column->setSpacing(20);

    auto *titleRow = new QHBoxLayout;
    m_title->setWordWrap(true);
    titleRow->addWidget(m_title, 1, Qt::AlignBottom);
    if (m_faces.size() < 2) {
        titleRow->addWidget(new InfoBadge(m_faces.constFirst().style, std::nullopt), 0, Qt::AlignBottom);
    } else {
        m_facePicker = new QComboBox;
        m_facePicker->setMaximumWidth(180);
        m_facePicker->setAccessibleName(qtTrId("font.face"));
        // Only the count matters here: the labels depend on the selected face, and showFace writes
        // them.
        for (int i = 0; i < m_faces.size(); ++i)
            m_facePicker->addItem(QString());
        connect(m_facePicker, &QComboBox::activated, this, &FontSpecimen::setSelectedFace);
        titleRow->addWidget(m_facePicker, 0, Qt::AlignBottom);
    }
    m_column->addLayout(titleRow);

    auto *sampleBlock = new QVBoxLayout;
    sampleBlock->setSpacing(10);
    m_sampleField->setPlaceholderText(qtTrId("font.type"));
    m_sampleField->setFont(chromeFont(15));
    // Set before textChanged is connected, so nothing is shaped while the lines do not exist yet.
    m_sampleField->setText(qtTrId("font.pangram_text"));
    sampleBlock->addWidget(new SampleFrame(m_sampleField));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addStretch(1);
    for (const FontSpecimenText::Sample &sample : FontSpecimenText::samples) {
        auto *chip = new SampleChip(qtTrId(sample.labelKey));
        const char *textKey = sample.textKey;
        connect(chip, &QAbstractButton::clicked, this, [this, textKey] { setSample(qtTrId(textKey)); });
        chips->addWidget(chip);
        // Chips stand in the order of the samples, since selectedSample answers an index that is
        // compared with the chip's.
        m_chips.append(chip);
    }
    chips->addStretch(1);
    sampleBlock->addLayout(chips);
    m_column->addLayout(sampleBlock);

    auto *sizes = new QVBoxLayout;
    sizes->setSpacing(0);
    for (const int size : FontSpecimenText::sizes) {
        sizes->addWidget(new HairlineRule);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 9, 0, 9);
        row->setSpacing(12);
        auto *points = plainLabel(SwissPalette::mutedInk(), chromeFont(11));
        points->setText(qtTrId("font.points").arg(size));
        points->setFixedWidth(42);
        row->addWidget(points, 0, Qt::AlignVCenter);
        auto *line = new FaceTextLine(size);
        // Cuts a long line off at the edge, where a plain widget would widen the column. The area
        // does not resize its widget, so the line keeps the size that shapeLines gives it.
        auto *lineScroll = new QScrollArea;
        lineScroll->setFrameShape(QFrame::NoFrame);
        lineScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lineScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lineScroll->setWidget(line);
        line->setAutoFillBackground(false);
        lineScroll->viewport()->setAutoFillBackground(false);
        lineScroll->setAutoFillBackground(false);
        // The line is still empty, so this is the height that comes from the size alone, and it
        // stays fixed when text arrives.
        lineScroll->setFixedHeight(line->sizeHint().height());
        row->addWidget(lineScroll, 1);
        m_lines.append(line);
        sizes->addLayout(row);
    }
    m_column->addLayout(sizes);
    connect(m_sampleField, &QLineEdit::textChanged, this, [this](const QString &) {
        // No value when the text is not one of the samples; it equals no index, so typing a text
        // of one's own clears all chips.
        const std::optional<int> chosen = FontSpecimenText::selectedSample(sample());
        for (int i = 0; i < m_chips.size(); ++i) {
            m_chips[i]->setChecked(chosen == i);
            m_chips[i]->update();
        }
        shapeLines();
    });
    // Has to be in place before showFace, which takes the column's last item for this stretch.
    m_column->addStretch(1);
    showFace();
    // Sent by hand because the opening text was set before the connection: it checks the chip for
    // that text.
    Q_EMIT m_sampleField->textChanged(m_sampleField->text());
}

void FontSpecimen::shapeLines()
{
    const QString text = FontSpecimenText::lineText(sample());
    for (FaceTextLine *line : std::as_const(m_lines))
        line->setText(text);
    // Face, text and ratio are captured by value, so the task does not touch the widget or its
    // list of faces while they may change on the GUI thread.
    m_shaping.start(
        [face = m_faces[m_selectedFace], text, ratio = devicePixelRatioF()](std::stop_token stop) {
            FaceOutliner outliner(face);
            QList<ShapedLine> lines;
            for (const int size : FontSpecimenText::sizes) {
                throwIfCancelled(stop);
                QPainterPath path = outliner.outline(text, size);
                QImage coverage = FaceTextLine::coverage(path, size, ratio);
                // The coverage is made before this, as the path is moved away here. Outlines are
                // taken at the logical size, since coverage applies the ratio; the image has to be
                // asked for in device pixels.
                lines.append({ std::move(path), std::move(coverage), outliner.image(text, size * ratio) });
                // The image is made at device pixels and shown at the line's size.
                FontImage &image = lines.back().image;
                image.image.setDevicePixelRatio(ratio);
                // At ratio 2 a line of size 24 has its image made at 48, shown at half that, and
                // an origin of 0, -40 becomes 0, -20.
                image.origin /= ratio;
            }
            return lines;
        },
        [this](TaskOutcome<QList<ShapedLine>> outcome) {
            for (int i = 0; i < m_lines.size(); ++i) {
                // m_lines and the result both follow FontSpecimenText::sizes, so the index pairs
                // them. After a failure the lines are emptied, so that no drawing of the former
                // face stays under the new title.
                if (outcome.value && i < outcome.value->size())
                    m_lines[i]->setShape(std::move((*outcome.value)[i].path), std::move((*outcome.value)[i].coverage), std::move((*outcome.value)[i].image));
                else
                    m_lines[i]->setShape({});
                // The line sits in a scroll area that does not resize it, so a new size hint alone
                // would have no effect.
                m_lines[i]->resize(m_lines[i]->sizeHint());
            }
            Q_EMIT shaped();
        });
}

void FontSpecimen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), SwissPalette::canvas().resolve(this));
}

QString FontSpecimen::sample() const
{
    return m_sampleField->text();
}

void FontSpecimen::setSample(const QString &sample)
{
    m_sampleField->setText(sample);
}

void FontSpecimen::setSelectedFace(int index)
{
    // Choosing the current face again would throw away the browser with its page and selection, so
    // it is ignored, as is an index outside the list.
    if (index < 0 || index >= m_faces.size() || index == m_selectedFace)
        return;
    m_selectedFace = index;
    showFace();
}

// Shows the face at m_selectedFace in the title, the picker, the lines, the card and the browser.
// The constructor calls it once all fixed parts are in the column, and setSelectedFace for each
// change.
void FontSpecimen::showFace()
{
    const FontFace &face = m_faces[m_selectedFace];
    m_title->setText(face.family);
    if (m_facePicker) {
        for (int i = 0; i < m_faces.size(); ++i)
            m_facePicker->setItemText(i, FontSpecimenText::pickerLabel(m_faces[i], face));
        m_facePicker->setCurrentIndex(m_selectedFace);
    }
    shapeLines();

    // The card and the browser belong to the face: both are made anew.
    const int stretchIndex = m_column->count() - 1;
    // The column first holds title, sample, sizes and stretch, so the card goes in at 3 and the
    // browser at 4, before the stretch. Later the old card's place is used again.
    int insertAt = stretchIndex;
    if (m_details) {
        insertAt = m_column->indexOf(m_details);
        m_column->removeWidget(m_details);
        // Removing a widget from the layout does not delete it. deleteLater waits for the event
        // loop, so events still under way do not meet a deleted object.
        m_details->deleteLater();
    }
    if (m_browser) {
        m_column->removeWidget(m_browser);
        // Hiding a shown browser runs its hideEvent, which cancels its tasks now and not only when
        // it is deleted.
        m_browser->hide();
        m_browser->deleteLater();
    }
    auto *fields = new DetailList;
    auto *list = new QVBoxLayout(fields);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    for (const FontSpecimenText::Detail &detail : FontSpecimenText::details(face)) {
        auto *field = new DetailField(detail.label, detail.value);
        // The values come from the face and are shown as they are, not read as markup. Not each
        // field has a value label.
        if (field->valueLabel())
            field->valueLabel()->setTextFormat(Qt::PlainText);
        list->addWidget(field);
    }
    m_details = new InspectionCard(qtTrId("font.details"), fields);
    m_column->insertWidget(insertAt, m_details);
    // Pages hold up to 192 characters. The new browser gets its parent from the layout and starts
    // its load when it is first shown.
    m_browser = new GlyphBrowser(face, 192);
    m_column->insertWidget(insertAt + 1, m_browser);
}

} // namespace tolvane
