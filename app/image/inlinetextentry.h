#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace tolvane {

class ImageAnnotationEditor;
class ImageCanvas;
class ImagePreviewModel;

// The inline text field: frameless and transparent, takes the focus once,
// on the next turn of the event loop after it is placed in a window. While an
// input method composes (a preedit is under way), the model's text is never
// written into it.
class CanvasEditableTextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit CanvasEditableTextField(QWidget *parent = nullptr);

    bool isComposing() const { return m_composing; }
    bool didAutoFocus() const { return m_didAutoFocus; }
    void focusOnceIfNeeded();

Q_SIGNALS:
    void cancelled();

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_composing = false;
    bool m_didAutoFocus = false;
};

// The entry layer: the field in its dashed outline at the anchor, while a text
// entry is open in edit mode. Follows the model; sizes itself by the text.
class InlineTextEntry : public QWidget
{
    Q_OBJECT

public:
    InlineTextEntry(ImagePreviewModel &model, ImageAnnotationEditor &editor, ImageCanvas &canvas);

    CanvasEditableTextField *field() const { return m_field; }
    // Re-reads the model: shows, places and fills the field, or hides it.
    void sync();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImagePreviewModel &m_model;
    ImageAnnotationEditor &m_editor;
    ImageCanvas &m_canvas;
    CanvasEditableTextField *m_field = nullptr;
};

} // namespace tolvane
