#pragma once

#include "app/image/imageedittool.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>

namespace tolvane {

class GhostIconButton;
class ImageAnnotationEditor;
class MosaicOptionsRow;
class ImagePreviewModel;

// One button of the tool picker: the tool's symbol, with its title in the
// labelled picker; a filled capsule while its tool is active.
class ToolPickerButton : public QAbstractButton
{
    Q_OBJECT

public:
    ToolPickerButton(ImageEditTool tool, QWidget *parent = nullptr);

    ImageEditTool tool() const { return m_tool; }
    bool isLabelled() const { return m_labelled; }
    void setLabelled(bool labelled);
    bool isSelectedTool() const { return m_selected; }
    void setSelectedTool(bool selected);
    QSize sizeHint() const override;
    QSize sizeHintFor(bool labelled) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImageEditTool m_tool;
    bool m_labelled = true;
    bool m_selected = false;
};

// The capsule of the seven tool buttons.
class ImageToolPicker : public QWidget
{
    Q_OBJECT

public:
    ImageToolPicker(ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *parent = nullptr);

    bool isLabelled() const { return m_labelled; }
    void setLabelled(bool labelled);
    QSize sizeHintFor(bool labelled) const;
    ToolPickerButton *button(ImageEditTool tool) const;
    void sync();
    // The row picks a variant that fits; it never holds the window wide.
    QSize minimumSizeHint() const override { return { 0, sizeHint().height() }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImagePreviewModel &m_model;
    std::array<ToolPickerButton *, 7> m_buttons {};
    bool m_labelled = true;
};

// The options of the active tool: colours and stroke widths with the delete
// button, the mosaic options, or the crop size with Cancel and Apply.
class ToolOptionsRow : public QWidget
{
    Q_OBJECT

public:
    ToolOptionsRow(ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *parent = nullptr);

    QAbstractButton *swatchButton(int index) const;
    QAbstractButton *strokeButton(int preset) const;
    GhostIconButton *deleteButton() const { return m_delete; }
    QLabel *cropLabel() const { return m_cropLabel; }
    QAbstractButton *cropCancelButton() const { return m_cropCancel; }
    QAbstractButton *cropApplyButton() const { return m_cropApply; }
    MosaicOptionsRow *mosaicRow() const { return m_mosaic; }
    void sync();
    QSize minimumSizeHint() const override { return { 0, sizeHint().height() }; }

private:
    ImagePreviewModel &m_model;
    ImageAnnotationEditor &m_editor;
    QWidget *m_colorStroke;
    QWidget *m_capsule;
    std::array<QAbstractButton *, 6> m_swatches {};
    std::array<QAbstractButton *, 3> m_strokes {};
    GhostIconButton *m_delete;
    QWidget *m_crop;
    QLabel *m_cropLabel;
    QAbstractButton *m_cropCancel;
    QAbstractButton *m_cropApply;
    MosaicOptionsRow *m_mosaic;
};

// The edit row's tools: the picker, the options area (inline, or behind a
// button that opens the same row in a popup) before the history buttons. The
// row chooses by size hints against its width whenever it is resized.
class ImageEditToolbar : public QObject
{
    Q_OBJECT

public:
    // row: the edit row, a box layout holding the history buttons, which the
    // tools go before. The toolbar is a child of parent.
    ImageEditToolbar(ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *row, std::array<QWidget *, 3> historyButtons, QObject *parent);

    ImageToolPicker *picker() const { return m_picker; }
    ToolOptionsRow *optionsRow() const { return m_options; }
    GhostIconButton *optionsButton() const { return m_optionsButton; }
    // The popup while it is up.
    QFrame *popup() const { return m_popup; }
    ToolOptionsRow *popupRow() const { return m_popupRow; }
    void relayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();
    void syncPopup();

    QWidget *m_row;
    std::array<QWidget *, 3> m_history;
    ImagePreviewModel &m_model;
    ImageAnnotationEditor &m_editor;
    ImageToolPicker *m_picker;
    ToolOptionsRow *m_options;
    GhostIconButton *m_optionsButton;
    QPointer<QFrame> m_popup;
    ToolOptionsRow *m_popupRow = nullptr;
};

} // namespace tolvane
