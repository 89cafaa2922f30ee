#include "app/office/documenttextview.h"

#include "app/office/richtexteditor.h"
#include "shared-views/chrome/palette.h"

#include <QEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>
#include <QVBoxLayout>

namespace tolvane {

namespace {

constexpr double darkComponent = 0.16;
constexpr int pageInset = 36;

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
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Runs without a colour of their own take the view's text ink
            // already; leaving them alone keeps large documents from being
            // laid out again block by block.
            if (!fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush) || DocumentTextView::keepsForeground(fragment.charFormat()))
                continue;
            QTextCharFormat format = fragment.charFormat();
            format.setForeground(m_primary);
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
    return dynamicColor(palette, 0xE4E4E7, 0x18181B);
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

std::unique_ptr<QTextDocument> DocumentTextView::displayCopy(const QTextDocument &document, const QColor &primary)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    QTextCursor cursor(copy.get());
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (keepsForeground(fragment.charFormat()))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setForeground(primary);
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
