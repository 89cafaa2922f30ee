#include "app/chrome/filecolumntable.h"

#include "shared-views/chrome/chromestyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tolvane {

namespace {

constexpr double headerInset = 18;
constexpr double dividerWidth = 12;
constexpr double headerHeight = 28;
constexpr double compactLimit = 580;

} // namespace

std::optional<FileColumn> fileColumnFromRaw(int raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return FileColumn(raw);
}

QString title(FileColumn column)
{
    switch (column) {
    case FileColumn::name:
        return qtTrId("folder.name");
    case FileColumn::kind:
        return qtTrId("folder.kind");
    case FileColumn::size:
        return qtTrId("file.size");
    case FileColumn::modified:
        break;
    }
    return qtTrId("folder.modified");
}

Qt::Alignment headerAlignment(FileColumn column)
{
    const bool leading = column == FileColumn::name || column == FileColumn::kind;
    return (leading ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

const FileColumnWidths &FileColumnWidths::minimums()
{
    static const FileColumnWidths widths { { 124, 54, 62, 78 } };
    return widths;
}

const FileColumnWidths &FileColumnWidths::compact()
{
    static const FileColumnWidths widths { { 0, 68, 70, 86 } };
    return widths;
}

const FileColumnWidths &FileColumnWidths::regular()
{
    static const FileColumnWidths widths { { 0, 116, 80, 145 } };
    return widths;
}

FileColumnWidths FileColumnWidths::fitted(const std::optional<FileColumnWidths> &stored, double width)
{
    FileColumnWidths result = stored ? *stored : (width < compactLimit ? compact() : regular());
    const double available = width - 2 * headerInset - 3 * dividerWidth;
    const double others = result.widths[1] + result.widths[2] + result.widths[3];
    result.widths[0] = std::max(minimums().widths[0], available - others);
    double overflow = std::accumulate(result.widths.begin(), result.widths.end(), 0.0) - available;
    for (int i = 3; i >= 0 && overflow > 0; --i) {
        const double spare = std::max(0.0, result.widths[std::size_t(i)] - minimums().widths[std::size_t(i)]);
        const double taken = std::min(overflow, spare);
        result.widths[std::size_t(i)] -= taken;
        overflow -= taken;
    }
    return result;
}

FileColumnWidths FileColumnWidths::resized(FileColumn column, double displacement) const
{
    const auto c = std::size_t(column);
    if (column == FileColumn::modified)
        return *this;
    const double lowest = minimums().widths[c] - widths[c];
    const double highest = widths[c + 1] - minimums().widths[c + 1];
    const double moved = std::max(lowest, std::min(displacement, highest));
    FileColumnWidths result = *this;
    result.widths[c] += moved;
    result.widths[c + 1] -= moved;
    return result;
}

ColumnDividerGrip::ColumnDividerGrip(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setFixedSize(12, 28);
}

void ColumnDividerGrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double x = std::floor(width() / 2.0);
    // The separator colour: black or white at a tenth, by the palette's lightness.
    static const AdaptiveColor separator { 0x000000, 0xFFFFFF, 0.1, 0.1 };
    painter.fillRect(QRectF(x, 6, 1, height() - 12), separator.resolve(this));
}

void ColumnDividerGrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_resize)
        return;
    const double start = event->scenePosition().x();
    auto resize = m_resize;
    m_drag = [start, resize](double x) { resize(double(std::lround(x - start))); };
}

void ColumnDividerGrip::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::SplitHCursor);
    if (m_drag)
        m_drag(event->scenePosition().x());
}

void ColumnDividerGrip::mouseReleaseEvent(QMouseEvent *)
{
    m_drag = nullptr;
}

namespace {

class TitleCell : public QWidget
{
public:
    explicit TitleCell(FileColumn column) : m_column(column) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(SwissPalette::mutedInk().resolve(this));
        const QFont font = chromeFont(11, QFont::Medium);
        painter.setFont(font);
        const QString text = QFontMetricsF(font).elidedText(title(m_column), Qt::ElideRight, width());
        painter.drawText(rect(), int(headerAlignment(m_column)), text);
    }

private:
    FileColumn m_column;
};

} // namespace

QWidget *FileColumnTable::titleCell(FileColumn column)
{
    return new TitleCell(column);
}

FileColumnTable::FileColumnTable(HeaderBuilder header, QWidget *rows, QWidget *parent) : QWidget(parent), m_rows(rows)
{
    for (FileColumn column : allFileColumns) {
        QWidget *cell = header(column);
        cell->setParent(this);
        m_cells[std::size_t(column)] = cell;
    }
    for (ColumnDividerGrip *&grip : m_dividers)
        grip = new ColumnDividerGrip(this);
    if (m_rows)
        m_rows->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ColumnDividerGrip *FileColumnTable::divider(FileColumn column) const
{
    return column == FileColumn::modified ? nullptr : m_dividers[std::size_t(column)];
}

int FileColumnTable::headerRowWidth() const
{
    const double columns = std::accumulate(m_fitted.widths.begin(), m_fitted.widths.end(), 0.0);
    return int(std::lround(2 * headerInset + 3 * dividerWidth + columns));
}

QSize FileColumnTable::sizeHint() const
{
    return { 580, 240 };
}

void FileColumnTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), headerHeight), SwissPalette::surface().resolve(this));
}

void FileColumnTable::resizeEvent(QResizeEvent *)
{
    relayout();
}

void FileColumnTable::relayout()
{
    m_fitted = FileColumnWidths::fitted(m_resized, width());
    // Each layout hands the grips a function over its own widths; a drag keeps the
    // one of the layout it began in, so every event recomputes from the same start.
    for (std::size_t i = 0; i < m_dividers.size(); ++i) {
        m_dividers[i]->setResize([this, i, widths = m_fitted](double displacement) {
            m_resized = widths.resized(FileColumn(i), displacement);
            relayout();
        });
    }
    const int rowWidth = headerRowWidth();
    double x = (width() - rowWidth) / 2.0 + headerInset;
    for (FileColumn column : allFileColumns) {
        const auto c = std::size_t(column);
        const int left = int(std::lround(x));
        const int right = int(std::lround(x + m_fitted.widths[c]));
        m_cells[c]->setGeometry(left, 0, right - left, int(headerHeight));
        x += m_fitted.widths[c];
        if (column != FileColumn::modified) {
            m_dividers[c]->move(int(std::lround(x)), 0);
            x += dividerWidth;
        }
    }
    if (m_rows)
        m_rows->setGeometry(0, int(headerHeight), width(), qMax(0, height() - int(headerHeight)));
    Q_EMIT widthsChanged(m_fitted);
}

} // namespace tolvane
