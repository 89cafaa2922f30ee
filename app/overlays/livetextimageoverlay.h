#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include "app/overlays/livetextanalysis.h"
#include "core/imaging/imageprocessingengine.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

class QAction;

namespace tolvane {

namespace livetext {

// Where a recognised line (bounds normalised, origin bottom-left) lies over
// the picture drawn in imageRect (origin top-left).
QRectF lineRect(const QRectF &bounds, const QRectF &imageRect);

} // namespace livetext

// One recognised line laid invisibly over the picture where it stands: its
// text is set at 40 points and scaled onto the line, so a selection shows as
// a translucent highlight over the picture. The window's Copy (Ctrl+C, the
// Edit menu) and the line's context menu copy the selection; the line claims
// no key of its own.
class PreviewTextLine : public QWidget, public EditCommandHandler
{
    Q_OBJECT

public:
    static constexpr qreal textPointSize = 40;
    static constexpr qreal highlightAlpha = 0.55;

    PreviewTextLine(const ImageProcessingEngine::TextLine &line, QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    // Normalised, origin bottom-left.
    const QRectF &region() const { return m_region; }
    // The text's natural size at 40 points, each side rounded up plus 2.
    const QSizeF &textSize() const { return m_textSize; }
    QString selectedText() const;
    void setSelection(int start, int end);
    bool hasSelection() const { return m_anchor != m_cursor; }
    // The line is obsolete: it goes once it loses the focus.
    bool removeOnResign() const { return m_removeOnResign; }
    void setRemoveOnResign(bool value) { m_removeOnResign = value; }
    // The context menu's Copy.
    QAction *copyAction() const { return m_copy; }

    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::copy || command == EditCommand::selectAll; }
    void performEditCommand(EditCommand command) override;

public Q_SLOTS:
    // The Edit commands that reach the line while it has the focus.
    void copy() const;
    void selectAll();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int positionAt(const QPointF &point) const;

    QString m_text;
    QRectF m_region;
    QSizeF m_textSize;
    QTextLayout m_layout;
    int m_anchor = 0;
    int m_cursor = 0;
    bool m_removeOnResign = false;
    QAction *m_copy;
};

// Live Text over a picture drawn by host: after a 150 ms settle the picture is
// reduced to 1600 pixels (an opaque 8-bit picture in sRGB that fits goes as
// it is, with no copy) and analysed once per process and file; quick
// temporary lines come first, the analysis's lines replace them. A line the
// user is selecting in stays until it loses the focus. GUI thread.
class LiveTextImageView : public QObject
{
    Q_OBJECT

public:
    static constexpr int settleMs = 150;
    static constexpr int temporaryLinesDelayMs = 450;
    static constexpr double maxPixelDimension = 1600;
    using LineRecognizer = std::function<QList<ImageProcessingEngine::TextLine>(const QImage &, std::stop_token)>;

    // The picture the recognisers are given for image.
    static QImage recognisersPicture(const QImage &image);

    explicit LiveTextImageView(QWidget *host, LiveTextAnalysis &analysis = LiveTextAnalysis::shared());
    ~LiveTextImageView() override;

    // The picture (by identity), the file it shows (none while edited, so
    // never cached) and where host draws it. The same picture only moves lines.
    void configure(const std::shared_ptr<const QImage> &image, const std::optional<FileInfoSummary> &source, const QRectF &imageRect);
    // Stops all work and removes every line.
    void reset();

    const QList<QPointer<PreviewTextLine>> &lines() const { return m_lines; }
    // The analysis was applied.
    bool isReady() const { return m_ready; }
    void setTemporaryLineRecognizer(LineRecognizer recognizer) { m_temporary = std::move(recognizer); }

Q_SIGNALS:
    // Lines were shown or replaced.
    void linesChanged();

private:
    void start();
    void startTemporaryLines(const QImage &normalized, std::stop_token stop);
    void showLines(const QList<ImageProcessingEngine::TextLine> &lines, bool temporary);
    void applyAnalysis(const LiveTextResult &result);
    void layoutLines();
    bool isSelecting() const;

    QPointer<QWidget> m_host;
    LiveTextAnalysis &m_analysis;
    std::shared_ptr<const QImage> m_image;
    std::optional<FileInfoSummary> m_source;
    QRectF m_imageRect;
    QTimer m_settle;
    std::optional<std::stop_source> m_stop;
    QList<QPointer<PreviewTextLine>> m_lines;
    bool m_ready = false;
    LineRecognizer m_temporary;
};

} // namespace tolvane
