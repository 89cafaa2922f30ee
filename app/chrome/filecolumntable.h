#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace tolvane {

// The columns of file listings, in order; also the sort key of the folder listing.
enum class FileColumn {
    name,
    kind,
    size,
    modified,
};

inline constexpr std::array<FileColumn, 4> allFileColumns = { FileColumn::name, FileColumn::kind, FileColumn::size, FileColumn::modified };

inline int toRaw(FileColumn column)
{
    return int(column);
}
std::optional<FileColumn> fileColumnFromRaw(int raw);

// The localised title of the column.
QString title(FileColumn column);
// Leading for name and kind, trailing for size and modified.
Qt::Alignment headerAlignment(FileColumn column);

// The four column widths, in column order.
struct FileColumnWidths
{
    std::array<double, 4> widths {};

    double operator[](FileColumn column) const { return widths[std::size_t(column)]; }

    static const FileColumnWidths &minimums();
    // Defaults for tables narrower than 580 and for the rest; the name width is a placeholder.
    static const FileColumnWidths &compact();
    static const FileColumnWidths &regular();

    // The widths to lay out a table of width with: the stored widths (or the
    // default set for the width), the name column taking the rest, overflow
    // taken back from the last column first down to the minimums.
    static FileColumnWidths fitted(const std::optional<FileColumnWidths> &stored, double width);

    // The widths with the divider after column moved by displacement, clamped to
    // keep both neighbours at their minimums; the last column has no divider.
    FileColumnWidths resized(FileColumn column, double displacement) const;

    bool operator==(const FileColumnWidths &) const = default;
};

// The 12-point draggable divider of the header. A drag reports the whole
// displacement since the mouse went down, rounded to a whole point, to the
// resize handler held at mouse-down.
class ColumnDividerGrip : public QWidget
{
    Q_OBJECT

public:
    explicit ColumnDividerGrip(QWidget *parent = nullptr);

    void setResize(std::function<void(double)> resize) { m_resize = std::move(resize); }

    QSize sizeHint() const override { return { 12, 28 }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void(double)> m_resize;
    std::function<void(double)> m_drag;
};

// The four-column header with draggable dividers over the caller's rows. The
// header cells come from header(column); the rows widget is laid out below and
// receives the fitted widths through widthsChanged (emitted on every layout).
class FileColumnTable : public QWidget
{
    Q_OBJECT

public:
    using HeaderBuilder = std::function<QWidget *(FileColumn)>;

    FileColumnTable(HeaderBuilder header, QWidget *rows, QWidget *parent = nullptr);

    // The header cell that shows the column's title (11, medium, muted).
    static QWidget *titleCell(FileColumn column);

    FileColumnWidths fittedWidths() const { return m_fitted; }
    std::optional<FileColumnWidths> resizedWidths() const { return m_resized; }
    ColumnDividerGrip *divider(FileColumn column) const;
    QWidget *headerCell(FileColumn column) const { return m_cells[std::size_t(column)]; }
    QWidget *rows() const { return m_rows; }
    // The header row's own width (wider than the table when even the minimums do not fit).
    int headerRowWidth() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void widthsChanged(const tolvane::FileColumnWidths &widths);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    std::array<QWidget *, 4> m_cells {};
    std::array<ColumnDividerGrip *, 3> m_dividers {};
    QWidget *m_rows;
    std::optional<FileColumnWidths> m_resized;
    FileColumnWidths m_fitted;
};

} // namespace tolvane
