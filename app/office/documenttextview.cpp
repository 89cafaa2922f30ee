#include "app/office/documenttextview.h"

#include "app/office/richtexteditor.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/readingcanvastheme.h"

#include <QEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvane {

namespace {

constexpr double darkComponent = 0.16;
constexpr int pageInset = 36;
constexpr quint32 lightPaletteInk = 0x18181B;
constexpr quint32 darkPaletteInk = 0xE4E4E7;
// Text over shading must read at least this well (the body-text contrast of WCAG).
constexpr double readableContrast = 4.5;
// Below this an author's colour is hard to read at all (the contrast WCAG asks of large text).
constexpr double legibleContrast = 3.0;

double linear(double component)
{
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// A brush that covers what is behind it; a faint one lets the page show.
std::optional<QColor> covering(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush || brush.color().alpha() < 128)
        return std::nullopt;
    return brush.color();
}

// What a block's text sits on besides its runs' own shading: the
// paragraph's, then its table cells' and frames' outwards; none where the
// page shows through.
std::optional<QColor> blockShading(const QTextBlock &block)
{
    if (const std::optional<QColor> paragraph = covering(block.blockFormat().background()))
        return paragraph;
    const QTextCursor cursor(block);
    for (QTextFrame *frame = cursor.currentFrame(); frame; frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            const QTextTableCell cell = table->cellAt(block.position());
            if (const std::optional<QColor> shading = cell.isValid() ? covering(cell.format().background()) : std::nullopt)
                return shading;
        }
        if (const std::optional<QColor> shading = covering(frame->frameFormat().background()))
            return shading;
    }
    return std::nullopt;
}

std::optional<QColor> ownForeground(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush || !format.foreground().color().isValid())
        return std::nullopt;
    return format.foreground().color();
}

// The ink a run that does not keep its own colour is shown in, given the
// shading under its block.
QColor runInk(const QTextCharFormat &format, const std::optional<QColor> &underBlock, const QColor &primary)
{
    const std::optional<QColor> shading = covering(format.background()) ? covering(format.background()) : underBlock;
    return shading ? DocumentTextView::inkOver(*shading, primary, ownForeground(format)) : primary;
}

// The dark reading: the primary ink is the light one.
bool isDarkReading(const QColor &primary)
{
    return luminance(primary) > 0.5;
}

// The pages text stands on where nothing shades it: the reading canvases' pages in the appearance.
std::vector<QColor> pages(bool dark)
{
    std::vector<QColor> found;
    for (const ReadingCanvasTheme theme : allReadingCanvasThemes)
        found.push_back(pageBackground(theme).resolve(dark));
    return found;
}

// The colour a run is shown in, or none where it stays as it is. Dark runs
// take the primary ink or the ink that reads on their shading. The dark
// reading makes any other ink that reads under 4.5:1 on what is behind it
// (its shading, else the page) readable; the light one keeps the author's
// colours unless they read under 3:1, where they are made readable too.
std::optional<QColor> shownInk(const QTextCharFormat &format, const std::optional<QColor> &underBlock, const QColor &primary)
{
    const bool keeps = DocumentTextView::keepsForeground(format);
    const bool dark = isDarkReading(primary);
    const QColor ink = keeps ? *ownForeground(format) : runInk(format, underBlock, primary);
    const std::optional<QColor> shading = covering(format.background()) ? covering(format.background()) : underBlock;
    const double bound = dark ? readableContrast : legibleContrast;
    const std::vector<QColor> grounds = shading ? std::vector<QColor> { *shading } : pages(dark);
    const bool faint = std::any_of(grounds.begin(), grounds.end(), [&](const QColor &ground) { return DocumentTextView::contrastRatio(ink, ground) < bound; });
    // Each step only moves further from the grounds, so the ink ends up reading on all of them.
    QColor shown = ink;
    for (const QColor &ground : faint ? grounds : std::vector<QColor> {})
        shown = DocumentTextView::readableInk(shown, ground);
    if (keeps && shown == ink)
        return std::nullopt;
    return shown;
}

// A text edit whose pastes carry pictures only when the editor allows attachments.
class RichTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

    bool allowsAttachments = false;

    void setInset(int inset) { setViewportMargins(inset, inset, inset, inset); }

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        if (source->hasImage() && !allowsAttachments && !source->hasText())
            return false;
        return QTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (allowsAttachments || !source->hasImage()) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        if (source->hasText())
            textCursor().insertText(source->text());
    }
};

} // namespace

// Display-only colours over the editor's live text: the formats it sets are
// never part of the document, so they are never saved.
class DarkTextHighlighter : public QSyntaxHighlighter
{
public:
    DarkTextHighlighter(QTextDocument *document, QColor primary) : QSyntaxHighlighter(document), m_primary(primary) { }

    void setPrimary(QColor primary)
    {
        m_primary = primary;
        rehighlight();
    }

protected:
    void highlightBlock(const QString &) override
    {
        const QTextBlock block = currentBlock();
        const std::optional<QColor> underBlock = blockShading(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::optional<QColor> shown = shownInk(fragment.charFormat(), underBlock, m_primary);
            if (!shown)
                continue;
            const QColor ink = *shown;
            // Runs without a colour of their own take the view's text ink
            // already; leaving them alone keeps large documents from being
            // laid out again block by block.
            if (!fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush) && ink == m_primary)
                continue;
            QTextCharFormat format = fragment.charFormat();
            format.setForeground(ink);
            setFormat(fragment.position() - block.position(), fragment.length(), format);
        }
    }

private:
    QColor m_primary;
};

DocumentTextView::DocumentTextView(QWidget *parent) : QWidget(parent), m_edit(new RichTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setLineWrapMode(QTextEdit::WidgetWidth);
    static_cast<RichTextEdit *>(m_edit)->setInset(pageInset);
    m_edit->setAcceptRichText(true);
    m_edit->setReadOnly(true);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->viewport()->setAutoFillBackground(false);
    applyInk();
}

void DocumentTextView::applyInk()
{
    // The page colour shows through; uncoloured text takes the primary ink.
    QPalette ink = m_edit->palette();
    ink.setColor(QPalette::Base, Qt::transparent);
    ink.setColor(QPalette::Text, primaryTextColor(palette()));
    m_edit->setPalette(ink);
}

DocumentTextView::~DocumentTextView() = default;

void DocumentTextView::show(const std::shared_ptr<QTextDocument> &document, RichTextEditor *editor, bool editing)
{
    auto *edit = static_cast<RichTextEdit *>(m_edit);
    const bool editable = editing && editor;
    if (edit->isReadOnly() == editable) {
        edit->setReadOnly(!editable);
        edit->setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (editable)
            edit->setFocus();
    }
    if (m_displayed.lock() == document && m_editor == editor)
        return;
    m_displayed = document;
    m_source = document;
    m_editor = editor;
    delete m_highlighter;
    m_highlighter = nullptr;
    if (editor) {
        edit->allowsAttachments = editor->allowsAttachments();
        edit->setDocument(&editor->storage());
        m_highlighter = new DarkTextHighlighter(&editor->storage(), primaryTextColor(palette()));
        connect(editor, &RichTextEditor::storageReplaced, this, [this] {
            if (!m_editor)
                return;
            delete m_highlighter;
            m_edit->setDocument(&m_editor->storage());
            m_highlighter = new DarkTextHighlighter(&m_editor->storage(), primaryTextColor(palette()));
            Q_EMIT documentInstalled();
        });
        m_copy.reset();
        Q_EMIT documentInstalled();
    } else {
        edit->allowsAttachments = false;
        installDisplayCopy();
    }
}

void DocumentTextView::installDisplayCopy()
{
    if (!m_source)
        return;
    std::unique_ptr<QTextDocument> copy = displayCopy(*m_source, primaryTextColor(palette()));
    m_edit->setDocument(copy.get());
    m_copy = std::move(copy);
    m_edit->moveCursor(QTextCursor::Start);
    Q_EMIT documentInstalled();
}

void DocumentTextView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    applyInk();
    if (m_highlighter)
        m_highlighter->setPrimary(primaryTextColor(palette()));
    else if (m_copy)
        installDisplayCopy();
}

QColor DocumentTextView::primaryTextColor(const QPalette &palette)
{
    return dynamicColor(palette, darkPaletteInk, lightPaletteInk);
}

bool DocumentTextView::keepsForeground(const QTextCharFormat &format)
{
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
        return false;
    const QColor colour = format.foreground().color().toRgb();
    if (!colour.isValid())
        return false;
    // QColor keeps 16 bits per component: 0.16 itself comes back a hair above it.
    return std::max({ colour.redF(), colour.greenF(), colour.blueF() }) > darkComponent + 1.0 / 65535;
}

double DocumentTextView::contrastRatio(const QColor &a, const QColor &b)
{
    const double one = luminance(a) + 0.05;
    const double other = luminance(b) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

QColor DocumentTextView::inkOver(const QColor &shading, const QColor &primary, const std::optional<QColor> &own)
{
    if (contrastRatio(primary, shading) >= readableContrast)
        return primary;
    if (own && contrastRatio(*own, shading) >= readableContrast)
        return *own;
    const QColor onLight = srgbColor(lightPaletteInk);
    const QColor onDark = srgbColor(darkPaletteInk);
    return contrastRatio(onLight, shading) >= contrastRatio(onDark, shading) ? onLight : onDark;
}

QColor DocumentTextView::readableInk(const QColor &ink, const QColor &behind)
{
    if (contrastRatio(ink, behind) >= readableContrast)
        return ink;
    // Lightness alone moves, toward white on a dark ground and toward black on
    // a light one, to the first step that reads; the ends always do.
    const QColor hsl = ink.toHsl();
    const bool lighten = luminance(behind) < 0.18;
    const double target = lighten ? 1.0 : 0.0;
    double near = hsl.lightnessF();
    double far = target;
    for (int step = 0; step < 24; ++step) {
        const double middle = (near + far) / 2;
        if (contrastRatio(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), middle), behind) >= readableContrast)
            far = middle;
        else
            near = middle;
    }
    QColor readable = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), far).toRgb();
    // Rounding to 16-bit components may land a hair short of the bound.
    if (contrastRatio(readable, behind) < readableContrast)
        readable = lighten ? QColor(Qt::white) : QColor(Qt::black);
    return readable;
}

std::unique_ptr<QTextDocument> DocumentTextView::displayCopy(const QTextDocument &document, const QColor &primary)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    QTextCursor cursor(copy.get());
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        const std::optional<QColor> underBlock = blockShading(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const std::optional<QColor> shown = shownInk(fragment.charFormat(), underBlock, primary);
            if (!shown)
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(*shown);
            cursor.mergeCharFormat(format);
        }
    }
    copy->setModified(false);
    copy->clearUndoRedoStacks();
    return copy;
}

bool DocumentTextView::performFormattingShortcut(QTextEdit &view, const QString &key)
{
    if (key == QStringLiteral("f")) {
        for (QObject *at = &view; at; at = at->parent())
            if (auto *host = qobject_cast<DocumentTextView *>(at)) {
                Q_EMIT host->findRequested();
                break;
            }
        return true;
    }
    if (view.isReadOnly() || key.isEmpty() || view.textCursor().block().layout()->preeditAreaText().size() > 0)
        return false;
    const QTextCharFormat typing = view.currentCharFormat();
    QTextCharFormat change;
    if (key == QStringLiteral("u"))
        change.setFontUnderline(!typing.fontUnderline());
    else if (key == QStringLiteral("b"))
        change.setFontWeight(typing.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
    else if (key == QStringLiteral("i"))
        change.setFontItalic(!typing.fontItalic());
    else
        return false;
    // The typing format decides; a selection changes as a whole.
    view.mergeCurrentCharFormat(change);
    return true;
}

} // namespace tolvane
