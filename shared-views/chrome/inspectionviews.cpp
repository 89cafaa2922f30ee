/*
 * Builds the small widgets around a file preview: a failure message, a search field, a titled
 * card, rows of label and value, a badge and a count of files and folders. The failure view and
 * the search field place their children by hand on each resize, while the card and the rows use Qt
 * layouts. Several paintEvent() methods repeat the numbers of a layout or sizeHint() method, so
 * the two must change together. In the search field, text changes pass through the line edit's
 * textChanged signal, which drives both the clear button and queryChanged().
 */
#include "shared-views/chrome/inspectionviews.h"

#include "core/tolvaneconfig.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

// The prefix must be a string literal, since it is joined to the rest at compile time. Messages
// from info level up are on by default.
Q_LOGGING_CATEGORY(lcPreviewFailure, TOLVANE_IDENTIFIER_PREFIX ".Brevix.PreviewFailure", QtInfoMsg)

namespace tolvane {

// Lays each paragraph out and counts wrapped lines across all of them. Wrapped lines are joined
// without a break, so the caller must wrap the result at the same width and font to get the same
// lines. With maxLines 6 and one paragraph of eight lines, five are kept as they are and the sixth
// ends in the ellipsis.
QString cutToLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    QStringList kept;
    int lines = 0;
    const QFontMetricsF metrics(font);
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QString paragraphKept;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so textStart() and textLength() can be used
            // only after this.
            line.setLineWidth(width);
            const QString lineText = paragraphs[p].mid(line.textStart(), line.textLength());
            ++lines;
            if (lines == maxLines) {
                // Something is left over if this paragraph goes on or another follows. Text that
                // ends exactly on the last allowed line stays whole.
                const bool more = line.textStart() + line.textLength() < paragraphs[p].size() || p + 1 < paragraphs.size();
                if (more) {
                    layout.endLayout();
                    // Trimming drops the space at the wrap, so the ellipsis directly follows the
                    // word. Adding it before eliding gives one even when the line fits; eliding
                    // then shortens a line that the extra character makes too wide.
                    kept.append(paragraphKept + metrics.elidedText(lineText.trimmed() + QChar(0x2026), Qt::ElideRight, width));
                    return kept.join(QLatin1Char('\n'));
                }
            }
            paragraphKept += lineText;
        }
        layout.endLayout();
        if (paragraphs[p].isEmpty())
            ++lines;
        kept.append(paragraphKept);
        if (lines >= maxLines && p + 1 < paragraphs.size()) {
            kept.last() += QChar(0x2026);
            return kept.join(QLatin1Char('\n'));
        }
    }
    return kept.join(QLatin1Char('\n'));
}

namespace {

constexpr int failureLines = 6;

// Shared by the label and cutToLines(), which must measure in the font that is drawn.
QFont failureMessageFont()
{
    return chromeFont(13);
}

} // namespace

PreviewFailure::PreviewFailure(const QString &message, QWidget *parent)
    : QWidget(parent), m_message(message), m_title(new InkLabel(SwissPalette::ink(), this)), m_description(new InkLabel(SwissPalette::mutedInk(), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_title->setText(qtTrId("error.load_failed"));
    m_title->setFont(chromeFont(17, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignCenter);
    m_description->setFont(failureMessageFont());
    m_description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Fills the description at once, so shownMessage() has its text before the first resize.
    layoutMessage();
    qCInfo(lcPreviewFailure).noquote() << "Showing the failure view:" << message;
}

QString PreviewFailure::shownMessage() const
{
    return m_description->text();
}

void PreviewFailure::layoutMessage()
{
    // At most 420 wide, with 20 free on each side, but not under 120: a view 300 wide gives 260,
    // one 800 wide gives 420.
    const int textWidth = qMax(120, qMin(width() - 40, 420));
    // Cuts from the full m_message and not from the label's text, so words lost in a narrow view
    // come back when it widens.
    m_description->setText(cutToLines(m_message, failureMessageFont(), textWidth, failureLines));
    const int titleHeight = m_title->sizeHint().height();
    const int descriptionHeight = m_description->heightForWidth(textWidth);
    const int total = 34 + 10 + titleHeight + 6 + descriptionHeight;
    // Centres symbol, title and message as one block. At height 400, with a title of 22 and a
    // message of 18, total is 90 and top 155, which puts the title at 199 and the message at 227.
    // A block taller than the view starts at 0.
    const int top = qMax(0, (height() - total) / 2);
    m_title->setGeometry(0, top + 44, width(), titleHeight);
    m_description->setGeometry((width() - textWidth) / 2, top + 44 + titleHeight + 6, textWidth, descriptionHeight);
}

void PreviewFailure::resizeEvent(QResizeEvent *)
{
    layoutMessage();
}

void PreviewFailure::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Finds the block's top from the title: 44 is the symbol's 34 plus the gap of 10, as in
    // layoutMessage().
    const QRectF symbol(0, m_title->y() - 44, width(), 34);
    Symbols::paint(painter, symbol, "exclamationmark.triangle"_sym, 34, SwissPalette::mutedInk().resolve(this));
}

namespace {

class ClearButton : public QAbstractButton
{
public:
    explicit ClearButton(QWidget *parent) : QAbstractButton(parent)
    {
        setAccessibleName(qtTrId("file.clear"));
        setToolTip(qtTrId("file.clear"));
        // A click leaves the focus in the line edit, so typing can go on.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        // layoutParts() only moves the button and reads its size, so the size has to be set here.
        resize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, QRectF(rect()), "xmark.circle.fill"_sym, 12, SwissPalette::mutedInk().resolve(this));
    }
};

constexpr int fieldInset = 10;
constexpr int fieldSpacing = 6;
constexpr int fieldSymbol = 12;

} // namespace

PreviewSearchField::PreviewSearchField(QWidget *parent) : QWidget(parent), m_edit(new QLineEdit(this)), m_clear(new ClearButton(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(qtTrId("file.search"));
    m_edit->setFont(chromeFont(12));
    // The capsule outline in paintEvent() shows the focus in place of the macOS ring.
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // No background of its own; the text colours still come from the inherited palette.
    QPalette editPalette = m_edit->palette();
    editPalette.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(editPalette);
    m_edit->installEventFilter(this);
    m_clear->hide();
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Visibility comes first because layoutParts() reads it to make room for the button. The
        // signal goes last, so listeners find the field up to date.
        m_clear->setVisible(!text.isEmpty());
        layoutParts();
        Q_EMIT queryChanged(text);
    });
    // Clearing emits textChanged, so the handler above hides the button and reports the empty
    // query.
    connect(m_clear, &QAbstractButton::clicked, this, [this] { m_edit->clear(); });
    // Ctrl+F anywhere in the window focuses the field.
    auto *focusAction = new QAction(qtTrId("file.search"), this);
    focusAction->setShortcut(QKeySequence::Find);
    focusAction->setShortcutContext(Qt::WindowShortcut);
    connect(focusAction, &QAction::triggered, this, [this] { m_edit->setFocus(Qt::ShortcutFocusReason); });
    // The shortcut works only once the action is added to a widget. Its window context lets it
    // fire wherever the focus is in that window.
    addAction(focusAction);
}

QString PreviewSearchField::query() const
{
    return m_edit->text();
}

void PreviewSearchField::setQuery(const QString &query)
{
    // QLineEdit::setText() moves the cursor to the end and drops the selection and undo history.
    // Equal text is therefore left alone, for example when a listener of queryChanged() hands the
    // same query back while the user types.
    if (query != m_edit->text())
        m_edit->setText(query);
}

bool PreviewSearchField::isFocused() const
{
    return m_edit->hasFocus();
}

QSize PreviewSearchField::sizeHint() const
{
    return { 220, 27 };
}

QSize PreviewSearchField::minimumSizeHint() const
{
    return { 100, 27 };
}

bool PreviewSearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        // Sees Escape before the line edit does. Returning true ends the key press here, so a
        // dialog around the field does not act on it. Escape with a modifier passes through.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            if (!m_edit->text().isEmpty())
                m_edit->clear();
            else
                m_edit->clearFocus();
            return true;
        }
        // This widget paints the outline but the line edit has the focus, so the repaint must be
        // asked for here. The event itself still reaches the edit.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewSearchField::layoutParts()
{
    // At 220 wide the edit runs from 28 to 210, or to 188 with the clear button shown, which then
    // sits at 194.
    const int left = fieldInset + fieldSymbol + fieldSpacing;
    int right = width() - fieldInset;
    // Asks whether the button was explicitly hidden. isVisible() would also be false for a button
    // that is due to show while the field itself is not yet on screen.
    if (!m_clear->isHidden()) {
        m_clear->move(right - m_clear->width(), (height() - m_clear->height()) / 2);
        right -= m_clear->width() + fieldSpacing;
    }
    m_edit->setGeometry(left, 0, qMax(0, right - left), height());
}

void PreviewSearchField::resizeEvent(QResizeEvent *)
{
    layoutParts();
}

void PreviewSearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half point of inset keeps the 1-wide outline inside the widget; on the edge itself its
    // outer half would be clipped.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(capsulePath(capsule), SwissPalette::surface().resolve(this));
    if (m_edit->hasFocus())
        painter.strokePath(capsulePath(capsule), QPen(SwissPalette::strongHairline().resolve(this), 1));
    Symbols::paint(painter, QRectF(fieldInset, 0, fieldSymbol, height()), "magnifyingglass"_sym, fieldSymbol, SwissPalette::mutedInk().resolve(this));
}

InspectionCard::InspectionCard(const QString &title, QWidget *content, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_title(new InkLabel(SwissPalette::ink(), this))
{
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(12);
    m_title->setText(title);
    m_title->setFont(chromeFont(13, QFont::DemiBold));
    m_layout->addWidget(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (content)
        setContent(content);
}

void InspectionCard::setContent(QWidget *content)
{
    // The card owns its content: the old widget is deleted at once, so a pointer taken earlier
    // from content() is no longer valid after a replacement.
    if (m_content) {
        m_layout->removeWidget(m_content);
        delete m_content;
    }
    m_content = content;
    // Left alignment gives the content its own preferred width instead of stretching it across the
    // card.
    m_layout->addWidget(content, 0, Qt::AlignLeft);
}

void InspectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 13, 13);
    painter.fillPath(background, SwissPalette::surface().resolve(this));
}

// Whether the row shows is decided once, here. An absent value and an empty string both hide it,
// while a single space still counts as a value.
DetailField::DetailField(const QString &label, const std::optional<QString> &value, QWidget *parent)
    : QWidget(parent)
    , m_shown(value && !value->isEmpty())
    , m_label(new InkLabel(SwissPalette::mutedInk(), this))
    , m_value(new InkLabel(SwissPalette::secondaryInk(), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    m_label->setText(label);
    m_label->setFont(chromeFont(12.5));
    // The fixed column lines up the values of stacked rows at 132 + 14 = 146.
    m_label->setFixedWidth(132);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_value->setText(value.value_or(QString()));
    m_value->setFont(chromeFont(12.5));
    m_value->setWordWrap(true);
    m_value->setTextFormat(Qt::PlainText);
    m_value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    row->addWidget(m_label, 0, Qt::AlignTop);
    row->addWidget(m_value, 1, Qt::AlignTop);
    if (!m_shown) {
        // Nothing drawn and no space taken.
        setVisible(false);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

InfoBadge::InfoBadge(const QString &text, const std::optional<QString> &symbol, QWidget *parent) : QWidget(parent), m_text(text), m_symbol(symbol)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize InfoBadge::sizeHint() const
{
    const qreal text = QFontMetricsF(chromeFont(11, QFont::Medium)).horizontalAdvance(m_text);
    // A symbol adds its 11 and a gap of 4. Text 30.2 wide gives 46.2, so 47, without a symbol and
    // 61.2, so 62, with one. paintEvent() steps through the same numbers.
    const qreal symbol = m_symbol ? 11 + 4 : 0;
    return { int(std::ceil(8 + symbol + text + 8)), 21 };
}

void InfoBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::hairline().resolve(this));
    const QColor ink = SwissPalette::secondaryInk().resolve(this);
    qreal x = 8;
    if (m_symbol) {
        Symbols::paint(painter, QRectF(x, 0, 11, height()), *m_symbol, 11, ink);
        x += 11 + 4;
    }
    painter.setPen(ink);
    painter.setFont(chromeFont(11, QFont::Medium));
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

CountStrip::CountStrip(int files, int folders, QWidget *parent) : QWidget(parent), m_files(files), m_folders(folders)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CountStrip::filesText(int files)
{
    // Only 1 has wording of its own; 0 and the rest use the counted form with the number filled
    // in.
    return files == 1 ? qtTrId("file.one") : qtTrId("file.count").arg(files);
}

QString CountStrip::foldersText(int folders)
{
    return folders == 1 ? qtTrId("folder.one") : qtTrId("folder.count").arg(folders);
}

namespace {

constexpr qreal countSymbol = 12;

} // namespace

QSize CountStrip::sizeHint() const
{
    const QFontMetricsF metrics(chromeFont(12, QFont::Medium));
    // Texts 40 and 50 wide give 16 + 40 + 12 + 16 + 50 = 134, where each 16 is a symbol and its
    // gap.
    const qreal width
        = countSymbol + 4 + metrics.horizontalAdvance(filesText(m_files)) + 12 + countSymbol + 4 + metrics.horizontalAdvance(foldersText(m_folders));
    return { int(std::ceil(width)), int(std::ceil(qMax(metrics.height(), countSymbol))) };
}

void CountStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = SwissPalette::secondaryInk().resolve(this);
    const QFont font = chromeFont(12, QFont::Medium);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    qreal x = 0;
    // Draws one symbol with its text and moves x on, so the order of the calls is the order on
    // screen. After a files text 40 wide the folder symbol starts at 16 + 40 + 12 = 68. The extra
    // 1 in the text rectangle is slack and is not added to x, which keeps the positions in step
    // with sizeHint().
    const auto label = [&](const QString &symbol, const QString &text) {
        Symbols::paint(painter, QRectF(x, 0, countSymbol, height()), symbol, countSymbol, ink);
        x += countSymbol + 4;
        painter.setPen(ink);
        painter.drawText(QRectF(x, 0, metrics.horizontalAdvance(text) + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + 12;
    };
    label("doc"_sym, filesText(m_files));
    label("folder"_sym, foldersText(m_folders));
}

} // namespace tolvane
