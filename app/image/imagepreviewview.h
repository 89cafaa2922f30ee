#pragma once

#include "shared-views/chrome/editcommandhandler.h"
#include <QDialog>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>

class QAction;
class QVBoxLayout;

namespace tolvane {

class AnnotationCanvasLayer;
class CropCanvasLayer;
class DocumentSession;
class GhostIconButton;
class ImageAnnotationEditor;
class ImageEditToolbar;
class InlineTextEntry;
class ImageCanvas;
class ImageFilmstripView;
class ImageTextViews;
class ImagePreviewModel;

// The image viewer and editor of one file: the edit row in edit mode, the
// image area and the filmstrip, over an ImagePreviewModel that holds all of
// its state. The window's Edit menu reaches undo() and redo() as edit commands of
// the focused widget (this view takes the focus); the Escape, Delete and Return
// commands are actions that take their key only while they apply.
class ImagePreviewView : public QWidget, public EditCommandHandler
{
    Q_OBJECT

public:
    ImagePreviewView(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, QWidget *parent = nullptr);
    ~ImagePreviewView() override;

    ImagePreviewModel &model() const { return *m_model; }
    ImageCanvas *canvas() const { return m_canvas; }
    // The row shown in edit mode; the tools add their controls before the history buttons.
    QWidget *editRow() const { return m_editRow; }
    GhostIconButton *rotateButton() const { return m_rotate; }
    GhostIconButton *undoButton() const { return m_undo; }
    GhostIconButton *redoButton() const { return m_redo; }
    ImageFilmstripView *filmstrip() const { return m_filmstrip; }
    QAction *escapeAction() const { return m_escape; }
    QAction *deleteAction() const { return m_delete; }
    QAction *returnAction() const { return m_return; }
    ImageAnnotationEditor &editor() const { return *m_editor; }
    ImageEditToolbar *editToolbar() const { return m_toolbar; }
    InlineTextEntry *textEntry() const { return m_textEntry; }
    AnnotationCanvasLayer *annotationLayer() const { return m_annotationLayer.get(); }
    // The export sheet while it is up.
    QDialog *exportSheet() const { return m_exportSheet; }
    // The translation bar, overlay and text drawer.
    ImageTextViews *textViews() const { return m_textViews; }

    bool canPerformEditCommand(EditCommand command) const override { return command == EditCommand::undo || command == EditCommand::redo; }
    void performEditCommand(EditCommand command) override { command == EditCommand::redo ? redo() : undo(); }

public Q_SLOTS:
    // The Edit menu's Undo and Redo (Ctrl+Z, Ctrl+Shift+Z); nothing while they do not apply.
    void undo();
    void redo();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    // Takes the focus unless a text field or text view of the window holds it.
    void takeFocusUnlessTyping();
    void updateFilmstrip();
    void updateExportSheet();
    QAction *addCommand(const QList<QKeySequence> &keys, void (ImagePreviewModel::*operation)());

    ImagePreviewModel *m_model;
    QVBoxLayout *m_column;
    QWidget *m_editRow;
    QWidget *m_editDivider;
    GhostIconButton *m_rotate;
    GhostIconButton *m_undo;
    GhostIconButton *m_redo;
    ImageCanvas *m_canvas;
    QWidget *m_filmstripDivider;
    ImageFilmstripView *m_filmstrip = nullptr;
    QAction *m_escape;
    QAction *m_delete;
    QAction *m_return;
    QPointer<QDialog> m_exportSheet;
    std::unique_ptr<ImageAnnotationEditor> m_editor;
    std::unique_ptr<AnnotationCanvasLayer> m_annotationLayer;
    std::unique_ptr<CropCanvasLayer> m_cropLayer;
    InlineTextEntry *m_textEntry = nullptr;
    ImageEditToolbar *m_toolbar = nullptr;
    ImageTextViews *m_textViews = nullptr;
};

} // namespace tolvane
