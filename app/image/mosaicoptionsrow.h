#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <array>

class QTimer;

namespace tolvane {

class GhostIconButton;
class ImageMosaicTool;
class ImagePreviewModel;

// A text segment of the mosaic style or strength picker.
class MosaicSegmentButton : public QAbstractButton
{
    Q_OBJECT

public:
    MosaicSegmentButton(const QString &text, int padding, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_padding;
};

// The smart-mosaic button: the sparkles and its title, or a spinner while a scan runs.
class SmartMosaicButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SmartMosaicButton(QWidget *parent = nullptr);
    void setScanning(bool scanning);
    bool isScanning() const { return m_scanning; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title() const;

    bool m_scanning = false;
    int m_step = 0;
    QTimer *m_spinner;
};

// The mosaic tool's options: smart mosaic, the style and strength pickers and
// the delete button.
class MosaicOptionsRow : public QWidget
{
    Q_OBJECT

public:
    MosaicOptionsRow(ImagePreviewModel &model, ImageMosaicTool &tool, QWidget *parent = nullptr);

    SmartMosaicButton *smartButton() const { return m_smart; }
    // pixelate, blur
    MosaicSegmentButton *styleButton(int index) const { return m_styles[std::size_t(index)]; }
    MosaicSegmentButton *strengthButton(int preset) const { return m_strengths[std::size_t(preset)]; }
    GhostIconButton *deleteButton() const { return m_delete; }
    void sync();

private:
    ImagePreviewModel &m_model;
    SmartMosaicButton *m_smart;
    std::array<MosaicSegmentButton *, 2> m_styles {};
    std::array<MosaicSegmentButton *, 3> m_strengths {};
    GhostIconButton *m_delete;
};

} // namespace tolvane
