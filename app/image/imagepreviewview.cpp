/*
 * Builds the viewer for one image and keeps its widgets in step with the model and the session.
 * The widgets hold no editing state: a button or shortcut calls the model, the model or session
 * signals a change, and refresh() reads the result back into visibility, enabled states, the
 * filmstrip and the export sheet. The constructor's order matters, because later parts take
 * references to earlier ones and the column shows widgets in the order they are added. The
 * destructor undoes part of that by hand, before Qt deletes the remaining children.
 */
#include "app/image/imagepreviewview.h"

#include "app/image/annotationeditor.h"
#include "app/image/annotationlayer.h"
#include "app/image/croplayer.h"
#include "app/image/imagecanvas.h"
#include "app/image/imageedittoolbar.h"
#include "app/image/inlinetextentry.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/imagetextviews.h"
#include "app/overlays/imageexportsheet.h"
#include "app/overlays/imagefilmstripview.h"
#include "app/session/documentsession.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace tolvane {

namespace {

constexpr int editRowHeight = 48;
constexpr int editRowPadding = 14;

// A 1-point line in the hairline colour.
class Hairline : public QWidget
{
public:
    explicit Hairline(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The page colour goes down first, so a hairline colour with some transparency blends with
        // the page and not with whatever was painted behind the widget.
        painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
        painter.fillRect(rect(), SwissPalette::hairline().resolve(this));
    }
};

// The edit row's page-coloured band.
class EditRow : public QWidget
{
public:
    explicit EditRow(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedHeight(editRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
    }
};

} // namespace

// Members are initialised in the order the class declares them: the buttons need m_editRow as
// their parent and the canvas needs m_model, so those two must stay declared ahead of them.
ImagePreviewView::ImagePreviewView(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, QWidget *parent)
    : QWidget(parent)
    , m_model(new ImagePreviewModel(url, session, isQuickGlimPanel, this))
    , m_column(new QVBoxLayout(this))
    , m_editRow(new EditRow(this))
    , m_editDivider(new Hairline(this))
    , m_rotate(new GhostIconButton("rotate.right"_sym, 30, false, qtTrId("edit.rotate_right"), m_editRow))
    , m_undo(new GhostIconButton("arrow.uturn.backward"_sym, 30, false, qtTrId("edit.undo"), m_editRow))
    , m_redo(new GhostIconButton("arrow.uturn.forward"_sym, 30, false, qtTrId("edit.redo"), m_editRow))
    , m_canvas(new ImageCanvas(*m_model, this))
    , m_filmstripDivider(new Hairline(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader names the view, which Tab reaches, after its file.
    setAccessibleName(m_model->url().fileName());
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    auto *row = new QHBoxLayout(m_editRow);
    row->setContentsMargins(editRowPadding, 0, editRowPadding, 0);
    row->setSpacing(10);
    // The stretch takes up the spare width and pushes the buttons to the right end.
    row->addStretch(1);
    for (GhostIconButton *button : { m_rotate, m_undo, m_redo }) {
        // With Tab focus only, a click on a button leaves the focus where it was, so edit commands
        // keep reaching the view after a click.
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
    }
    connect(m_rotate, &QAbstractButton::clicked, m_model, &ImagePreviewModel::rotateRight);
    connect(m_undo, &QAbstractButton::clicked, this, &ImagePreviewView::undo);
    connect(m_redo, &QAbstractButton::clicked, this, &ImagePreviewView::redo);

    m_column->addWidget(m_editRow);
    m_column->addWidget(m_editDivider);
    // The text views receive the column half filled: whatever they append while being built lands
    // between the edit divider above and the filmstrip divider below.
    m_textViews = new ImageTextViews(*m_model, *m_canvas, *m_column, this);
    m_column->addWidget(m_filmstripDivider);

    // The editor comes before the layers, the text entry and the toolbar, which all take a
    // reference to it.
    m_editor = std::make_unique<ImageAnnotationEditor>(*m_model);
    m_annotationLayer = std::make_unique<AnnotationCanvasLayer>(*m_model, *m_editor);
    m_cropLayer = std::make_unique<CropCanvasLayer>(*m_model, *m_editor);
    // The canvas gets plain pointers while the view keeps ownership, so each layer added here has
    // to be removed again in the destructor.
    m_canvas->addLayer(m_annotationLayer.get());
    m_canvas->addLayer(m_cropLayer.get());
    m_textEntry = new InlineTextEntry(*m_model, *m_editor, *m_canvas);
    m_toolbar = new ImageEditToolbar(*m_model, *m_editor, m_editRow, { m_rotate, m_undo, m_redo }, this);

    m_escape = addCommand({ QKeySequence(Qt::Key_Escape) }, &ImagePreviewModel::cancelCurrentInteraction);
    m_delete = addCommand({ QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Delete) }, &ImagePreviewModel::deleteSelectedAnnotation);
    m_return = addCommand({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }, &ImagePreviewModel::applyCrop);

    connect(m_model, &ImagePreviewModel::changed, this, &ImagePreviewView::refresh);
    connect(&session, &DocumentSession::editingChanged, this, &ImagePreviewView::refresh);
    // Edit mode's Undo and Redo reach the focused widget.
    connect(&session, &DocumentSession::editingChanged, this, [this] {
        // The signal also fires when editing ends, hence the test. Qt runs slots in connection
        // order, so refresh() has already shown the edit row by now.
        if (m_model->session().isEditing())
            takeFocusUnlessTyping();
    });
    connect(&session, &DocumentSession::siblingURLsChanged, this, &ImagePreviewView::updateFilmstrip);
    connect(&session, &DocumentSession::imageShowFilmstripChanged, this, &ImagePreviewView::updateFilmstrip);
    // This first pass sets the starting state. It has to follow the addCommand() calls, since
    // refresh() dereferences the three actions.
    refresh();

    // The decode starts with the viewer, so that it runs while the window is being
    // mapped; the quick first decode covers the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_model->setPreviewBounds((QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize());
    // The bounds set just before are in device pixels: a screen of 1440 by 900 at a ratio of 2
    // gives 2880 by 1800. showEvent() makes this same call again, so the model must accept it more
    // than once.
    m_model->viewerAppeared();
}

ImagePreviewView::~ImagePreviewView()
{
    // The canvas is a Qt child and outlives this body, while the layers go with the members. They
    // leave the canvas here so that it never holds a pointer to a destroyed layer.
    m_canvas->removeLayer(m_cropLayer.get());
    m_canvas->removeLayer(m_annotationLayer.get());
    // The text entry and the toolbar refer to the editor, so they are deleted before it and not
    // left to the later deletion of children.
    delete m_textEntry;
    delete m_toolbar;
    m_editor.reset();
    if (m_exportSheet)
        delete m_exportSheet;
}

// The key goes straight to the model operation with no check at that moment. The guard is the
// enabled state, which starts as false and is set by refresh(); a disabled action leaves its key
// to the focused widget.
QAction *ImagePreviewView::addCommand(const QList<QKeySequence> &keys, void (ImagePreviewModel::*operation)())
{
    auto *action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setEnabled(false);
    connect(action, &QAction::triggered, m_model, operation);
    addAction(action);
    return action;
}

// Everything is read afresh from the model, so repeated calls do no harm and callers need not say
// what changed.
void ImagePreviewView::refresh()
{
    const ImagePreviewModel &model = *m_model;
    const bool editing = model.session().isEditing();
    m_editRow->setVisible(editing);
    m_editDivider->setVisible(editing);
    m_undo->setEnabled(model.canUndo());
    m_redo->setEnabled(model.canRedo());
    m_escape->setEnabled(model.canCancelInteraction());
    m_delete->setEnabled(model.canDeleteSelection());
    m_return->setEnabled(model.canApplyCrop());
    updateFilmstrip();
    updateExportSheet();
}

void ImagePreviewView::updateFilmstrip()
{
    const bool shows = m_model->showsFilmstrip();
    // The strip is built or removed only when the wanted state differs from the present one;
    // otherwise a call just sets the divider again.
    if (shows && !m_filmstrip) {
        ImagePreviewModel *model = m_model;
        m_filmstrip = new ImageFilmstripView(model->session().siblingURLs(), model->url(), [model](const QUrl &url) { model->openFilmstripImage(url); }, this);
        m_column->addWidget(m_filmstrip);
    } else if (!shows && m_filmstrip) {
        // Later: the strip may be the one whose click led here.
        m_column->removeWidget(m_filmstrip);
        m_filmstrip->hide();
        m_filmstrip->deleteLater();
        // Cleared at once, although the widget lives until the event loop deletes it, so that a
        // call in between sees no strip and can build a new one.
        m_filmstrip = nullptr;
    }
    m_filmstripDivider->setVisible(shows);
}

// The export sheet, up while the model holds a composite.
void ImagePreviewView::updateExportSheet()
{
    const bool wanted = m_model->exportCompositeImage() != nullptr;
    // A sheet that is already up stays untouched, so the frequent calls from refresh() neither
    // reopen it nor change its inputs.
    if (wanted == bool(m_exportSheet))
        return;
    if (!wanted) {
        // The call can come from the sheet's own finished signal by way of the model, so deletion
        // waits for the event loop. The pointer is cleared now, or the next call would still count
        // the sheet as up.
        m_exportSheet->deleteLater();
        m_exportSheet = nullptr;
        return;
    }
    DocumentSession &session = m_model->session();
    ImageExportSheetModel::Inputs inputs;
    inputs.sourceURL = m_model->url();
    inputs.compositeImage = m_model->exportCompositeImage();
    inputs.originalByteCount = session.fileInfo() ? session.fileInfo()->fileSizeBytes : 0;
    inputs.preferTransparentFormat = session.imageShowingCutout();
    inputs.overlayBlocks = session.imageOverlayVisibleBlocks();
    inputs.overlayVisible = session.imageOverlayShowsTranslation();
    inputs.session = &session;
    // The callbacks hold a guarded pointer, so a message that arrives after the session is gone is
    // dropped.
    const QPointer<DocumentSession> owner(&session);
    inputs.onExported = [owner](const QString &text) {
        if (owner)
            owner->showStatus(text);
    };
    inputs.onError = [owner](const QString &text) {
        if (owner)
            owner->setErrorMessage(text);
    };
    auto *sheet = new ImageExportSheet(std::move(inputs), this);
    // The signal comes for acceptance and rejection alike, so either way of closing makes the
    // model drop its composite.
    connect(sheet, &QDialog::finished, m_model, &ImagePreviewModel::dismissExportSheet);
    m_exportSheet = sheet;
    // Returns at once, unlike exec(). The pointer is stored beforehand, so a refresh during
    // opening does not create a second sheet.
    sheet->open();
}

void ImagePreviewView::undo()
{
    // canPerformEditCommand() accepts undo and redo whatever the history holds, so the check has
    // to be made here.
    if (m_model->canUndo())
        m_model->undo();
}

void ImagePreviewView::redo()
{
    if (m_model->canRedo())
        m_model->redo();
}

void ImagePreviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    takeFocusUnlessTyping();
    // Restoring a minimised window also leads here, with no viewerDisappeared() before it, because
    // hideEvent() skips hides that come from the window system.
    m_model->viewerAppeared();
}

void ImagePreviewView::takeFocusUnlessTyping()
{
    // This is the window's own focus widget, which is known even while the window is inactive, so
    // a text field keeps its place then too.
    QWidget *focus = window()->focusWidget();
    if (focus && (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractScrollArea *>(focus)))
        return;
    setFocus(Qt::OtherFocusReason);
}

void ImagePreviewView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window keeps its viewer on screen.
    if (!event->spontaneous())
        m_model->viewerDisappeared();
}

} // namespace tolvane
