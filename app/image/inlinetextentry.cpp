/*
 * Lets the user type a text annotation directly on the picture. The model holds the anchor and the
 * text; sync() turns them into a field with the font, colour and place the text will have on the
 * image. Typing goes through the editor into the model and then back into sync(), which measures
 * the text again. Return commits through the editor and Escape cancels through the model, and once
 * the anchor is gone the next sync() discards the field and hands the focus back to the canvas.
 */
#include "app/image/inlinetextentry.h"

#include "app/image/annotationeditor.h"
#include "app/image/annotationgeometry.h"
#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace tolvane {

namespace ag = annotationgeometry;

// --- CanvasEditableTextField

CanvasEditableTextField::CanvasEditableTextField(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    // With no frame, padding or margins the field adds little of its own around the text, which
    // sync() sizes by font metrics alone.
    setTextMargins(0, 0, 0, 0);
}

void CanvasEditableTextField::inputMethodEvent(QInputMethodEvent *event)
{
    // Set before the base call, since committing a composition there can emit textEdited and so
    // run sync(), which asks isComposing().
    m_composing = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void CanvasEditableTextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT cancelled();
        // Escape stops here and reaches neither QLineEdit nor the parent widgets.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CanvasEditableTextField::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    focusOnceIfNeeded();
}

void CanvasEditableTextField::focusOnceIfNeeded()
{
    // A field that is not visible yet leaves the flag unset, so a later show tries again.
    if (m_didAutoFocus || !window() || !isVisible())
        return;
    // Set before the timer fires: showEvent() and sync() may both call in one turn, and later
    // syncs must not pull the focus back once the user has moved it.
    m_didAutoFocus = true;
    QPointer<CanvasEditableTextField> field(this);
    QPointer<QWidget> window(this->window());
    QTimer::singleShot(0, this, [field, window] {
        if (!field || !window)
            return;
        window->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    });
}

// --- InlineTextEntry

namespace {

// Room between the field and the dashed outline on each side: a field of 100 by 20 gets an entry
// of 108 by 24.
constexpr int outlineInsetX = 4;
constexpr int outlineInsetY = 2;

} // namespace

InlineTextEntry::InlineTextEntry(ImagePreviewModel &model, ImageAnnotationEditor &editor, ImageCanvas &canvas)
    : QWidget(&canvas)
    , m_model(model)
    , m_editor(editor)
    , m_canvas(canvas)
{
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    connect(&model, &ImagePreviewModel::changed, this, &InlineTextEntry::sync);
}

// Safe to repeat: an open field is kept and only its font, colour, text and place are updated.
void InlineTextEntry::sync()
{
    const std::optional<QPointF> &anchor = m_model.pendingTextAnchor();
    const QRectF imageRect = m_canvas.imageRect();
    if (!anchor || !m_model.session().isEditing() || imageRect.isEmpty()) {
        if (m_field) {
            // A later entry gets a fresh field, which takes the focus again.
            m_field->deleteLater();
            // Reset at once, so that an entry opened before the deferred deletion runs does not
            // reuse the old field. The deletion is deferred because the field's own signals can
            // lead here.
            m_field = nullptr;
            m_canvas.setFocus(Qt::OtherFocusReason);
        }
        hide();
        return;
    }
    if (!m_field) {
        m_field = new CanvasEditableTextField(this);
        m_field->setPlaceholderText(qtTrId("image.text.placeholder"));
        m_field->setText(m_model.pendingTextValue());
        // textEdited fires for the user's edits but not for setText(), so writing the model's text
        // into the field below cannot loop.
        connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_editor.setPendingTextValue(text);
            sync();
        });
        connect(m_field, &QLineEdit::returnPressed, this, [this] { m_editor.commitPendingText(); });
        connect(m_field, &CanvasEditableTextField::cancelled, this, [this] { m_model.cancelCurrentInteraction(); });
    }
    // The field shows the type at the size it takes on the image.
    const double width = m_model.currentStrokeWidth();
    const QSize pixels = m_model.displayedPixelSize();
    const QFont font = ag::textFont(width, imageRect.size(), pixels);
    const SwatchColor swatch = m_model.currentSwatch();
    m_field->setFont(font);
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Text, QColor::fromRgbF(float(swatch.r), float(swatch.g), float(swatch.b)));
    m_field->setPalette(palette);
    // Written only when it differs, because setText() moves the cursor to the end and clears the
    // undo history.
    if (!m_field->isComposing() && m_field->text() != m_model.pendingTextValue())
        m_field->setText(m_model.pendingTextValue());
    const QFontMetricsF metrics(font);
    // An empty entry is measured by its placeholder, so the hint fits.
    const QString measured = m_model.pendingTextValue().isEmpty() ? m_field->placeholderText() : m_field->text();
    const InlineTextFieldGeometry geometry = ImageAnnotationEditor::inlineTextFieldGeometry(*anchor, imageRect.size(), ag::textFontSize(width, imageRect.size(), pixels),
        metrics.horizontalAdvance(measured), metrics.ascent() + metrics.descent() + metrics.leading());
    // Moves from image to canvas coordinates, then out by the insets: an image at (50, 30) and a
    // field origin of (10, 20) put the entry at (56, 48).
    const QPointF origin = imageRect.topLeft() + geometry.origin - QPointF(outlineInsetX, outlineInsetY);
    setGeometry(QRectF(origin, QSizeF(geometry.width + 2 * outlineInsetX, geometry.height + 2 * outlineInsetY)).toAlignedRect());
    m_field->setGeometry(outlineInsetX, outlineInsetY, int(std::ceil(geometry.width)), int(geometry.height));
    show();
    raise();
    m_field->show();
    m_field->focusOnceIfNeeded();
}

void InlineTextEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor accent = ag::selectionAccent();
    accent.setAlphaF(0.75f);
    QPen pen(accent, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths, here 3 pixels drawn and 2 left open.
    pen.setDashPattern({ 3, 2 });
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half pixel puts the centre of the one-pixel pen inside the widget, so the outer half of
    // the line is not cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

} // namespace tolvane
