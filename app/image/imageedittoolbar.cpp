/*
 * Builds the image editing bar: a tool picker, the options of the selected tool and a button that
 * shows those options in a popup when the row is too narrow. Clicks go to the annotation editor or
 * the model, and the model's changed signal leads back to sync(), which refreshes the controls and
 * then fits them to the row. Whether the popup should be open is kept in the document session, not
 * here: the button flips that flag, and syncPopup() creates or destroys the popup to match it.
 */
#include "app/image/imageedittoolbar.h"

#include "app/image/annotationeditor.h"
#include "app/image/imagepreviewmodel.h"
#include "app/image/mosaicoptionsrow.h"
#include "app/session/documentsession.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvane {

namespace {

const AdaptiveColor strongInk { 0x09090B, 0xFAFAFA };
const AdaptiveColor faintLine { 0x09090B, 0xFFFFFF, 0.15, 0.16 };
const AdaptiveColor plate { 0xFFFFFF, 0x222226 };

constexpr int pickerPadding = 2;
constexpr int pickerSpacing = 2;
constexpr int rowSpacing = 10;
constexpr int rowPadding = 14;
constexpr int spacerMinimum = 8;

// font when its digits share one width, else the same size of DejaVu Sans, whose digits do.
QFont tabularDigitsFont(const QFont &font)
{
    // Compares the advance of 1 to 9 with that of 0; one differing digit is enough to refuse the
    // font.
    const auto tabular = [](const QFont &candidate) {
        const QFontMetricsF metrics(candidate);
        const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(digit)), width))
                return false;
        }
        return true;
    };
    if (tabular(font))
        return font;
    QFont fallback(QStringLiteral("DejaVu Sans"));
    fallback.setPointSizeF(font.pointSizeF());
    fallback.setWeight(font.weight());
    // Measured again, because Qt substitutes another family when DejaVu Sans is not installed; if
    // that one fails too, the requested font stays.
    return tabular(fallback) ? fallback : font;
}

void paintCapsule(QPainter &painter, const QRectF &rect, const QColor &fill)
{
    // The caller's pen, brush and hints come back afterwards, while an opacity set before the call
    // still applies to the capsule.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(capsulePath(rect));
    painter.restore();
}

// A widget painting the row capsule behind its children.
class CapsuleWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colour is resolved at each paint, not stored.
        paintCapsule(painter, QRectF(rect()), SwissPalette::surface().resolve(this));
    }
};

// A colour dot of the swatch row.
class SwatchButton : public QAbstractButton
{
public:
    SwatchButton(const SwatchColor &swatch, QWidget *parent)
        : QAbstractButton(parent)
        , m_colour(QColor::fromRgbF(float(swatch.r), float(swatch.g), float(swatch.b)))
    {
        setCheckable(true);
        // Tab reaches every control of the edit bar; a click leaves the focus on the image, which takes the editing keys.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(swatch.id);
        setFixedSize(18, 22);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 14-pixel dot sits in the middle of the 18 x 22 button, from (2, 4) to (16, 18). That
        // leaves room at the sides for the outer half of the 2-pixel ring of a checked swatch.
        const QRectF circle(QRectF(rect()).center() - QPointF(7, 7), QSizeF(14, 14));
        painter.setBrush(m_colour);
        // The check mark follows the model: ToolOptionsRow::sync() sets it from the selected
        // swatch.
        painter.setPen(isChecked() ? QPen(strongInk.resolve(this), 2) : QPen(faintLine.resolve(this), 1));
        painter.drawEllipse(circle);
    }

private:
    QColor m_colour;
};

// A stroke-width dot.
class StrokeButton : public QAbstractButton
{
public:
    StrokeButton(int preset, QWidget *parent)
        : QAbstractButton(parent)
        , m_diameter(preset == 0 ? 4 : preset == 1 ? 6 : 8)
    {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleName(qtTrId(preset == 0 ? "image.stroke.thin" : preset == 1 ? "image.stroke.medium" : "image.stroke.thick"));
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPointF centre = QRectF(rect()).center();
        if (isChecked()) {
            QColor fill = plate.resolve(this);
            fill.setAlphaF(0.92f);
            painter.setBrush(fill);
            // A radius of 11 fills the whole 22-pixel button, so the plate lies behind the stroke
            // dot and has to be drawn first.
            painter.drawEllipse(centre, 11.0, 11.0);
        }
        painter.setBrush(isChecked() ? strongInk.resolve(this) : SwissPalette::mutedInk().withOpacity(0.6).resolve(this));
        // drawEllipse takes radii, hence the halving: the presets give dots 4, 6 and 8 pixels
        // wide.
        painter.drawEllipse(centre, m_diameter / 2, m_diameter / 2);
    }

private:
    qreal m_diameter;
};

// Cancel and Apply of the crop row: a capsule, plain or filled.
class CapsuleTextButton : public QAbstractButton
{
public:
    CapsuleTextButton(const QString &text, bool prominent, QWidget *parent)
        : QAbstractButton(parent)
        , m_prominent(prominent)
    {
        setText(text);
        setFocusPolicy(Qt::TabFocus);
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Twelve pixels on each side of the text, with its width rounded up so that a fraction is
        // not cut off.
        return { int(std::ceil(metrics.horizontalAdvance(text()))) + 24, 28 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor fill = m_prominent ? SwissPalette::accentFill().resolve(this) : SwissPalette::surface().resolve(this);
        if (m_prominent)
            fill.setAlphaF(0.92f);
        // Set before both the capsule and the text, so a disabled button fades as a whole.
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        paintCapsule(painter, QRectF(rect()), fill);
        painter.setFont(chromeFont(11.5, m_prominent ? QFont::DemiBold : QFont::Medium));
        painter.setPen(m_prominent ? SwissPalette::onAccent().resolve(this) : SwissPalette::ink().resolve(this));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    bool m_prominent;
};

} // namespace

// --- ToolPickerButton

ToolPickerButton::ToolPickerButton(ImageEditTool tool, QWidget *parent)
    : QAbstractButton(parent)
    , m_tool(tool)
{
    setFocusPolicy(Qt::TabFocus);
    // The title serves three times: the tooltip and the accessible name still tell the tool when
    // only its symbol shows, and text() is what the labelled form measures and draws.
    setToolTip(qtTrId(titleKey(tool).toUtf8().constData()));
    setAccessibleName(toolTip());
    setText(toolTip());
}

void ToolPickerButton::setLabelled(bool labelled)
{
    if (m_labelled == labelled)
        return;
    m_labelled = labelled;
    // The two forms differ in width, so the layout has to ask for the size again; a changed
    // selection needs a repaint alone.
    updateGeometry();
    update();
}

void ToolPickerButton::setSelectedTool(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

// Takes the form as an argument, so the toolbar can measure the labelled and the plain picker
// without switching between them.
QSize ToolPickerButton::sizeHintFor(bool labelled) const
{
    if (!labelled)
        return { 14 + 2 * 7, 26 };
    // Measured in the semibold face, so selecting never widens the picker.
    const QFontMetricsF metrics(chromeFont(11, QFont::DemiBold));
    // Symbol, gap, text and 8 pixels on each side: a text 40 wide gives 14 + 3.5 + 40 + 16 = 73.5,
    // rounded up to 74.
    return { int(std::ceil(14 + 3.5 + metrics.horizontalAdvance(text()) + 2 * 8)), 26 };
}

QSize ToolPickerButton::sizeHint() const
{
    return sizeHintFor(m_labelled);
}

void ToolPickerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selected)
        paintCapsule(painter, QRectF(rect()), SwissPalette::accentFill().resolve(this));
    const QColor ink = m_selected ? SwissPalette::onAccent().resolve(this) : SwissPalette::ink().withOpacity(0.78).resolve(this);
    const QString symbol = symbolName(m_tool);
    if (!m_labelled) {
        Symbols::paint(painter, QRectF(rect()), symbol, 11.5 + 2.5, ink, m_selected);
        return;
    }
    const QFont font = chromeFont(11, m_selected ? QFont::DemiBold : QFont::Normal);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    // Centres symbol, gap and text as one block. In a button 74 wide with a text of 40 it starts
    // at 8.25; the narrower normal face of an unselected tool just leaves more margin.
    const qreal left = (width() - (14 + 3.5 + textWidth)) / 2;
    Symbols::paint(painter, QRectF(left, 0, 14, height()), symbol, 14, ink, m_selected);
    painter.setFont(font);
    painter.setPen(ink);
    // The extra pixel gives the text room when its width is rounded.
    painter.drawText(QRectF(left + 14 + 3.5, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// --- ImageToolPicker

ImageToolPicker::ImageToolPicker(ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(pickerPadding, pickerPadding, pickerPadding, pickerPadding);
    layout->setSpacing(pickerSpacing);
    for (std::size_t i = 0; i < allImageEditTools.size(); ++i) {
        const ImageEditTool tool = allImageEditTools[i];
        auto *button = new ToolPickerButton(tool, this);
        // The editor is captured by reference, so it has to outlive these buttons.
        connect(button, &QAbstractButton::clicked, this, [&editor, tool] { editor.selectTool(tool); });
        layout->addWidget(button);
        // Filled in the order of the enumerators, since button() uses the enumerator's value as
        // the index.
        m_buttons[i] = button;
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    sync();
}

void ImageToolPicker::setLabelled(bool labelled)
{
    m_labelled = labelled;
    for (ToolPickerButton *button : m_buttons)
        button->setLabelled(labelled);
    updateGeometry();
}

QSize ImageToolPicker::sizeHintFor(bool labelled) const
{
    // The padding at both ends and the gaps between the buttons: for seven tools 4 + 12 = 16. With
    // symbols alone the picker is 16 + 7 * 28 = 212 wide and 30 high.
    int width = 2 * pickerPadding + pickerSpacing * int(m_buttons.size() - 1);
    for (ToolPickerButton *button : m_buttons)
        width += button->sizeHintFor(labelled).width();
    return { width, 26 + 2 * pickerPadding };
}

ToolPickerButton *ImageToolPicker::button(ImageEditTool tool) const
{
    return m_buttons[std::size_t(tool)];
}

void ImageToolPicker::sync()
{
    for (ToolPickerButton *button : m_buttons)
        button->setSelectedTool(m_model.selectedTool() == button->tool());
}

void ImageToolPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCapsule(painter, QRectF(rect()), SwissPalette::surface().resolve(this));
}

// --- ToolOptionsRow

ToolOptionsRow::ToolOptionsRow(ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_editor(editor)
    , m_colorStroke(new QWidget(this))
    , m_capsule(new CapsuleWidget(m_colorStroke))
    , m_delete(new GhostIconButton("trash"_sym, 28, false, qtTrId("edit.delete_selected"), m_colorStroke))
    , m_crop(new QWidget(this))
    , m_cropLabel(new QLabel(m_crop))
    , m_cropCancel(new CapsuleTextButton(qtTrId("image.crop.cancel"), false, m_crop))
    , m_cropApply(new CapsuleTextButton(qtTrId("image.crop.apply"), true, m_crop))
    , m_mosaic(new MosaicOptionsRow(model, editor.mosaicTool(), this))
{
    // Three groups share this row: colours and strokes, crop, and mosaic. sync() shows one of them
    // at a time, and a hidden group takes no space in the layout.
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_colorStroke);
    outer->addWidget(m_crop);
    outer->addWidget(m_mosaic);

    auto *colorStroke = new QHBoxLayout(m_colorStroke);
    colorStroke->setContentsMargins(0, 0, 0, 0);
    colorStroke->setSpacing(8);
    colorStroke->addWidget(m_capsule);
    colorStroke->addWidget(m_delete);
    m_delete->setFocusPolicy(Qt::TabFocus);
    connect(m_delete, &QAbstractButton::clicked, &model, &ImagePreviewModel::deleteSelectedAnnotation);

    auto *capsule = new QHBoxLayout(m_capsule);
    capsule->setContentsMargins(9, 3, 9, 3);
    capsule->setSpacing(8);
    auto *swatches = new QHBoxLayout;
    swatches->setSpacing(5);
    // swatches() must offer at least as many colours as m_swatches has places; sync() pairs the
    // two by index again.
    for (std::size_t i = 0; i < m_swatches.size(); ++i) {
        const SwatchColor swatch = ImagePreviewModel::swatches()[i];
        auto *button = new SwatchButton(swatch, m_capsule);
        connect(button, &QAbstractButton::clicked, this, [this, swatch] { m_editor.selectSwatch(swatch); });
        swatches->addWidget(button);
        m_swatches[i] = button;
    }
    capsule->addLayout(swatches);
    auto *divider = new QWidget(m_capsule);
    divider->setFixedSize(1, 14);
    // A plain QWidget paints no background by itself; with this it fills its one-pixel width with
    // the palette's window colour.
    divider->setAutoFillBackground(true);
    divider->setObjectName(QStringLiteral("divider"));
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, faintLine.resolve(this));
    divider->setPalette(dividerPalette);
    capsule->addWidget(divider);
    auto *strokes = new QHBoxLayout;
    strokes->setSpacing(2);
    for (int preset = 0; preset < 3; ++preset) {
        auto *button = new StrokeButton(preset, m_capsule);
        connect(button, &QAbstractButton::clicked, this, [this, preset] { m_editor.selectStrokePreset(preset); });
        strokes->addWidget(button);
        m_strokes[std::size_t(preset)] = button;
    }
    capsule->addLayout(strokes);

    auto *crop = new QHBoxLayout(m_crop);
    crop->setContentsMargins(0, 0, 0, 0);
    crop->setSpacing(8);
    crop->addWidget(m_cropLabel);
    crop->addWidget(m_cropCancel);
    crop->addWidget(m_cropApply);
    m_cropLabel->setFont(chromeFont(11.5, QFont::Medium));
    connect(m_cropCancel, &QAbstractButton::clicked, this, [this] { m_editor.cancelCrop(); });
    connect(m_cropApply, &QAbstractButton::clicked, this, [this] { m_editor.applyCrop(); });
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Comes last, because it goes through m_swatches and m_strokes, which the loops above fill.
    sync();
}

QAbstractButton *ToolOptionsRow::swatchButton(int index) const
{
    // The index is not checked here; it must be a position within the swatches.
    return m_swatches[std::size_t(index)];
}

QAbstractButton *ToolOptionsRow::strokeButton(int preset) const
{
    return m_strokes[std::size_t(preset)];
}

// Brings the whole row in line with the model and the editor. It only reads from them, so it can
// be called at any time and repeatedly, for the row in the bar as well as for the one in the
// popup.
void ToolOptionsRow::sync()
{
    const bool crop = m_model.selectedTool() == ImageEditTool::crop;
    const bool mosaic = m_model.selectedTool() == ImageEditTool::mosaic;
    m_crop->setVisible(crop);
    m_colorStroke->setVisible(!crop && !mosaic);
    m_mosaic->setVisible(mosaic);
    m_mosaic->sync();
    const QString swatchID = m_model.selectedSwatchID();
    for (std::size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setChecked(ImagePreviewModel::swatches()[i].id == swatchID);
    // A preset above 2 has no dot of its own and lights the thick one: preset 4 checks button 2.
    for (int preset = 0; preset < 3; ++preset)
        m_strokes[std::size_t(preset)]->setChecked(m_model.strokePreset() == preset || (preset == 2 && m_model.strokePreset() > 2));
    // Deleting needs a selected annotation.
    m_delete->setEnabled(bool(m_model.selectedAnnotationID()));

    QPalette labelPalette = m_cropLabel->palette();
    labelPalette.setColor(QPalette::WindowText, SwissPalette::mutedInk().resolve(this));
    m_cropLabel->setPalette(labelPalette);
    // With a crop size the label shows its pixels, otherwise the hint. Digits of equal width keep
    // the label, and with it the row, from changing width while the numbers change but keep their
    // length.
    if (const std::optional<QSize> size = m_editor.cropPixelSize()) {
        m_cropLabel->setFont(tabularDigitsFont(chromeFont(11.5, QFont::Medium)));
        m_cropLabel->setText(qtTrId("%lld × %lld px").arg(size->width()).arg(size->height()));
    } else {
        m_cropLabel->setFont(chromeFont(11.5));
        m_cropLabel->setText(qtTrId("image.crop.hint"));
    }
    m_cropApply->setEnabled(m_editor.canPressApply());
    // Last, since the visible group and the label's text decide the size that the row now needs.
    adjustSize();
}

// --- ImageEditToolbar

ImageEditToolbar::ImageEditToolbar(
    ImagePreviewModel &model, ImageAnnotationEditor &editor, QWidget *editRow, std::array<QWidget *, 3> historyButtons, QObject *parent)
    : QObject(parent)
    , m_row(editRow)
    , m_history(historyButtons)
    , m_model(model)
    , m_editor(editor)
    , m_picker(new ImageToolPicker(model, editor, editRow))
    , m_options(new ToolOptionsRow(model, editor, editRow))
    , m_optionsButton(new GhostIconButton("slider.horizontal.3"_sym, 30, false, qtTrId("image.tool_options"), editRow))
{
    // The edit row must already have a box layout. The five items go in front of what it holds:
    // picker, fixed space, stretch, options, options button.
    auto *row = qobject_cast<QBoxLayout *>(editRow->layout());
    row->insertWidget(0, m_picker);
    row->insertSpacing(1, spacerMinimum);
    row->insertStretch(2, 1);
    row->insertWidget(3, m_options);
    row->insertWidget(4, m_optionsButton);
    m_optionsButton->setFocusPolicy(Qt::TabFocus);
    // Hidden until relayout() finds that the options do not fit.
    m_optionsButton->hide();
    // Changes only the session's flag; its signal, connected below, reaches syncPopup(), so a
    // change of the flag from elsewhere opens or closes the popup in the same way.
    connect(m_optionsButton, &QAbstractButton::clicked, this, [this] {
        DocumentSession &session = m_model.session();
        session.setImageShowingInspector(!session.imageShowingInspector());
    });
    connect(&m_model.session(), &DocumentSession::imageShowingInspectorChanged, this, &ImageEditToolbar::syncPopup);
    connect(&m_model, &ImagePreviewModel::changed, this, &ImageEditToolbar::sync);
    // The width of the row decides the form of the bar, so its Resize and Show events are watched.
    editRow->installEventFilter(this);
    sync();
}

bool ImageEditToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        relayout();
    // A popup closes by itself on a click outside, and the flag has to follow. Over the options
    // button the flag is left alone: that click toggles it, and clearing it here first would make
    // the toggle open the popup again.
    if (watched == m_popup && event->type() == QEvent::Hide && m_model.session().imageShowingInspector() && !m_optionsButton->underMouse())
        m_model.session().setImageShowingInspector(false);
    // The event is only observed and still reaches its widget.
    return QObject::eventFilter(watched, event);
}

void ImageEditToolbar::sync()
{
    m_picker->sync();
    m_options->sync();
    if (m_popupRow)
        m_popupRow->sync();
    // Another tool can bring options of another width, so the fit is decided anew after the rows
    // are up to date.
    relayout();
}

// Chooses the roomiest of three forms that fits: labelled tools with the options inline, symbols
// with the options inline, or symbols with the options button.
void ImageEditToolbar::relayout()
{
    QWidget *row = m_row;
    int history = 0;
    for (QWidget *button : m_history)
        history += button->sizeHint().width();
    // Paddings, the seven gaps of the row and the spacers' minimum.
    const int fixed = 2 * rowPadding + history + 7 * rowSpacing + 2 * spacerMinimum;
    const int available = row->width() - fixed;
    // The hint can be read while the options are hidden, so widening the row brings them back.
    const int options = m_options->sizeHint().width();
    bool labelled = true;
    bool inlineOptions = true;
    // With 702 available, a labelled picker of 480 and options of 250 need 730, so the labels go;
    // the plain picker's 212 + 250 = 462 fits and the options stay inline.
    if (m_picker->sizeHintFor(true).width() + options > available) {
        labelled = false;
        inlineOptions = m_picker->sizeHintFor(false).width() + options <= available;
    }
    // Switched only on a change, as setLabelled() asks for a new layout.
    if (m_picker->isLabelled() != labelled)
        m_picker->setLabelled(labelled);
    m_options->setVisible(inlineOptions);
    m_optionsButton->setVisible(!inlineOptions);
    // Inline options make the popup needless. The flag is cleared too, or the popup would open by
    // itself the next time the row gets narrow.
    if (inlineOptions && m_model.session().imageShowingInspector())
        m_model.session().setImageShowingInspector(false);
    syncPopup();
}

// Makes the popup match the flag. It does nothing when they already agree, so it can be called
// from the signal and from relayout() in turn.
void ImageEditToolbar::syncPopup()
{
    // isVisible() is also false while a parent is hidden, so hiding the edit row counts as not
    // wanted.
    const bool wanted = m_model.session().imageShowingInspector() && m_optionsButton->isVisible();
    if (!wanted) {
        if (m_popup) {
            // The filter goes before hide(), or eventFilter() would take this closing for a
            // dismissal by the user and change the session's flag.
            m_popup->removeEventFilter(this);
            m_popup->hide();
            // Deleted later, because this can run while the popup is still handling its own Hide
            // event. The options row inside is its child and goes with it, so both pointers are
            // reset together.
            m_popup->deleteLater();
            m_popup = nullptr;
            m_popupRow = nullptr;
        }
        return;
    }
    // An open popup is kept; sync() refreshes its row.
    if (m_popup)
        return;
    auto *popup = new QFrame(m_optionsButton, Qt::Popup);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(popup);
    layout->setContentsMargins(12, 12, 12, 12);
    // A second options row on the same model and editor, so a choice made here acts exactly like
    // one made in the bar.
    m_popupRow = new ToolOptionsRow(m_model, m_editor, popup);
    layout->addWidget(m_popupRow);
    // Sized before it is placed, since centring needs the final width.
    popup->adjustSize();
    // Centred under the button with a gap of 4: for a bottom centre at (500, 80), a popup 300 wide
    // goes to (350, 84).
    const QPoint below = m_optionsButton->mapToGlobal(QPoint(m_optionsButton->width() / 2, m_optionsButton->height()));
    popup->move(below.x() - popup->width() / 2, below.y() + 4);
    popup->installEventFilter(this);
    // Set before show(), so eventFilter() recognises the popup from its first appearance.
    m_popup = popup;
    popup->show();
}

} // namespace tolvane
