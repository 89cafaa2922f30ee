/*
 * Shows recognised text and its translation as two tabs over one stack of pages. Setters, clicks
 * and translator signals change some state and then call refresh(), which reads it all again,
 * picks the page through body() and fills it. The driver decides when a translation is requested
 * or dropped: it acts only between show and hide, and leaves a shared translator alone. Clicks on
 * the tabs and the bilingual button change the drawer first and are then announced by signals;
 * closing and copying are only requested from the owner.
 */
#include "app/overlays/imageocrtranslationdrawer.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/translationlanguagepair.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

constexpr int pagePadding = 16;

// Takes the Unicode line and paragraph separators as well as the ASCII breaks. A "\r\n" counts as
// two breaks with an empty piece between them, which sourceLines() drops.
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

bool isBlank(QChar c)
{
    return c.isSpace() && !isLineBreak(c);
}

// A button painted as a rounded label: fill, ink, optional symbol before the text.
class DrawerPill : public QAbstractButton
{
public:
    DrawerPill(QFont font, int padding, int height, qreal radius, QWidget *parent)
        : QAbstractButton(parent)
        , m_font(std::move(font))
        , m_padding(padding)
        , m_radius(radius)
    {
        setFixedHeight(height);
        setFocusPolicy(Qt::NoFocus);
    }

    // The font may change the text's width, as when a selected tab turns demi-bold, so the layout
    // has to measure again and a repaint alone is not enough.
    void setLook(std::optional<AdaptiveColor> fill, AdaptiveColor ink, QFont font, bool shadow = false)
    {
        m_fill = fill;
        m_ink = ink;
        m_font = std::move(font);
        m_shadow = shadow;
        updateGeometry();
        update();
    }
    void setSymbol(const QString &symbol, qreal size)
    {
        m_symbol = symbol;
        m_symbolSize = size;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        // paintEvent() uses the same gap of 4 after the symbol. With a symbol of 11, padding 11
        // and a text 60 wide, the pill is 60 + 15 + 22 = 97 wide.
        const qreal symbolWidth = m_symbol.isEmpty() ? 0 : m_symbolSize + 4;
        return { int(std::ceil(QFontMetricsF(m_font).horizontalAdvance(text()) + symbolWidth)) + 2 * m_padding, height() };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.4);
        // The shadow is the same shape moved down by 0.5. The shape gives up 0.5 at the bottom so
        // that the shadow still fits inside the widget.
        const QRectF shape = QRectF(rect()).adjusted(0, 0, 0, m_shadow ? -0.5 : 0);
        if (m_shadow) {
            QPainterPath shadow;
            shadow.addRoundedRect(shape.translated(0, 0.5), m_radius, m_radius);
            painter.fillPath(shadow, QColor(0, 0, 0, 18));
        }
        if (m_fill) {
            QPainterPath path;
            path.addRoundedRect(shape, m_radius, m_radius);
            painter.fillPath(path, m_fill->resolve(this));
        }
        const QColor ink = m_ink.resolve(this);
        QRectF inner = shape.adjusted(m_padding, 0, -m_padding, 0);
        if (!m_symbol.isEmpty()) {
            Symbols::paint(painter, QRectF(inner.left(), inner.center().y() - m_symbolSize / 2, m_symbolSize, m_symbolSize), m_symbol, m_symbolSize, ink);
            inner.setLeft(inner.left() + m_symbolSize + 4);
        }
        painter.setFont(m_font);
        painter.setPen(ink);
        // After a symbol the text starts right behind it; alone it is centred between the
        // paddings.
        painter.drawText(inner, (m_symbol.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, text());
    }

private:
    QFont m_font;
    int m_padding;
    qreal m_radius;
    std::optional<AdaptiveColor> m_fill;
    AdaptiveColor m_ink;
    bool m_shadow = false;
    QString m_symbol;
    qreal m_symbolSize = 0;
};

// A symbol alone in a square that takes clicks everywhere.
class SymbolButton : public QAbstractButton
{
public:
    SymbolButton(QString symbol, qreal size, int side, QWidget *parent)
        : QAbstractButton(parent)
        , m_symbol(std::move(symbol))
        , m_size(size)
    {
        setFixedSize(side, side);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Painted alike whether enabled or not, so the failure page can use a disabled one as a
        // plain icon.
        Symbols::paint(painter, rect(), m_symbol, m_size, SwissPalette::mutedInk().resolve(this));
    }

private:
    QString m_symbol;
    qreal m_size;
};

// A band of one colour: header, footer, language bar, hairline.
class Band : public QWidget
{
public:
    Band(AdaptiveColor fill, std::optional<AdaptiveColor> under, QWidget *parent, qreal radius = 0)
        : QWidget(parent)
        , m_fill(fill)
        , m_under(under)
        , m_radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A translucent fill needs an opaque colour below it: the language bar lays its surface at
        // 0.55 over the canvas.
        if (m_under)
            painter.fillRect(rect(), m_under->resolve(this));
        if (m_radius > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
            painter.fillPath(path, m_fill.resolve(this));
        } else {
            painter.fillRect(rect(), m_fill.resolve(this));
        }
    }

private:
    AdaptiveColor m_fill;
    std::optional<AdaptiveColor> m_under;
    qreal m_radius;
};

QWidget *hairline(QWidget *parent)
{
    auto *line = new Band(SwissPalette::hairline(), SwissPalette::canvas(), parent);
    line->setFixedHeight(1);
    return line;
}

QTextEdit *makeTextPage(QWidget *parent)
{
    auto *page = new QTextEdit(parent);
    page->setReadOnly(true);
    page->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    page->setFrameShape(QFrame::NoFrame);
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The padding belongs to the document and not to the widget, so it scrolls with the text and
    // the scroll bar stays at the edge.
    page->document()->setDocumentMargin(pagePadding);
    // Read-only text: selectable, without a blinking caret.
    page->setCursorWidth(0);
    // The page paints no background of its own; the canvas filled by the drawer's paintEvent()
    // shows through.
    page->viewport()->setAutoFillBackground(false);
    page->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    return page;
}

// Takes a colour that is already resolved, so inserted text keeps it until refresh() builds the
// document again.
QTextCharFormat charFormat(const QFont &font, const QColor &colour)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

// lineSpacing is extra distance between the lines, not a total line height; topMargin sets a
// paragraph apart from the one above it.
QTextBlockFormat blockFormat(qreal lineSpacing, qreal topMargin)
{
    QTextBlockFormat format;
    format.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
    format.setTopMargin(topMargin);
    return format;
}

} // namespace

namespace ocrdrawer {

// The order of the tests is the priority. Recognition state covers both tabs, while a translator
// error or output matters only on the translation tab once recognition is through. An error wins
// over output that is still there.
Body body(bool showingTranslation, bool isRecognizing, bool hasRecognitionFailure, const OverlayBatchTranslator &translator)
{
    if (!showingTranslation && !isRecognizing && !hasRecognitionFailure)
        return Body::sourceText;
    // Work in progress hides an earlier failure: with a recognition failure set and a translation
    // running, the progress page shows.
    if (isRecognizing || translator.isTranslating())
        return Body::progress;
    if (hasRecognitionFailure)
        return Body::recognitionFailure;
    if (translator.error())
        return Body::translatorError;
    if (translator.output())
        return Body::translationList;
    return Body::empty;
}

// Splits at line breaks, trims the blanks of each piece and drops the empty ones: " one \r\n\n
// two" gives "one" and "two". The order is kept, and the bilingual list relies on it when it pairs
// output with input by index.
QStringList sourceLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    auto take = [&](qsizetype end) {
        qsizetype first = start, last = end;
        while (first < last && isBlank(text[first]))
            ++first;
        while (last > first && isBlank(text[last - 1]))
            --last;
        if (last > first)
            lines.append(text.mid(first, last - first));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            take(i);
            start = i + 1;
        }
    }
    // The last piece has no break behind it, so the loop does not take it.
    take(text.size());
    return lines;
}

// Counts what a reader sees as characters, not UTF-16 units: "e" with a combining accent followed
// by "a" has boundaries at 2 and 3 and counts 2. At the end the finder returns -1, so an empty
// text gives 0.
int characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Nothing means there is no output yet; an output of no lines gives an empty string instead.
// copyText() and shownCharacterCount() treat the two differently.
std::optional<QString> translatedText(const OverlayBatchTranslator &translator)
{
    if (!translator.output())
        return std::nullopt;
    return translator.output()->join(QLatin1Char('\n'));
}

} // namespace ocrdrawer

// With a shared translation somebody else fills the translator, so none of the driver's methods
// changes it. A null translator turns them into no-ops as well.
DrawerTranslationDriver::DrawerTranslationDriver(OverlayBatchTranslator *translator, bool usesSharedTranslation)
    : m_translator(translator)
    , m_shared(usesSharedTranslation)
{ }

void DrawerTranslationDriver::appeared(bool showingTranslation, const QString &sourceText)
{
    translateIfNeeded(showingTranslation, sourceText);
}

void DrawerTranslationDriver::showingTranslationChanged(bool showingTranslation, const QString &sourceText)
{
    translateIfNeeded(showingTranslation, sourceText);
}

void DrawerTranslationDriver::sourceTextChanged(bool showingTranslation, const QString &sourceText)
{
    if (m_shared || !m_translator)
        return;
    // The old lines go first, on either tab, because they belong to the former text. On the text
    // tab no new request follows; translateIfNeeded() makes it when the translation tab is opened.
    clear();
    if (showingTranslation)
        m_translator->setInput(ocrdrawer::sourceLines(sourceText), true);
}

// A translator of the drawer's own is emptied and cancelled when the drawer goes; a shared one
// keeps its work for its other users.
void DrawerTranslationDriver::disappeared()
{
    if (!m_shared && m_translator)
        clear();
}

void DrawerTranslationDriver::translateIfNeeded(bool showingTranslation, const QString &sourceText)
{
    if (m_shared || !m_translator || !showingTranslation)
        return;
    // Output that exists or is on its way is kept, so going back and forth between the tabs does
    // not request the same translation again.
    if (m_translator->output() || m_translator->isTranslating())
        return;
    m_translator->setInput(ocrdrawer::sourceLines(sourceText), true);
}

// Uses the translator unchecked: callers test it for null and for sharing first.
void DrawerTranslationDriver::clear()
{
    m_translator->setInput({});
    m_translator->cancel();
}

ImageOCRTranslationDrawer::ImageOCRTranslationDrawer(OverlayBatchTranslator *translator, bool usesSharedTranslation, QWidget *parent)
    : QWidget(parent)
    , m_translator(translator)
    , m_driver(translator, usesSharedTranslation)
{
    setFixedWidth(drawerWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(hairline(this));
    column->addWidget(makeLanguageBar());
    m_languageRule = hairline(this);
    column->addWidget(m_languageRule);

    // The stack must exist before the progress and failure pages are made, because they take it as
    // their parent.
    m_body = new QStackedWidget(this);
    m_source = makeTextPage(m_body);
    m_list = makeTextPage(m_body);
    // The order of these five calls fixes the indexes that refresh() switches to: 0 source text, 1
    // progress, 2 failure, 3 translation list, 4 empty. A page added in between shifts the later
    // ones.
    m_body->addWidget(m_source);
    m_body->addWidget(makeProgressPage());
    m_body->addWidget(makeFailurePage());
    m_body->addWidget(m_list);
    m_body->addWidget(new QWidget(m_body));
    column->addWidget(m_body, 1);
    column->addWidget(hairline(this));
    column->addWidget(makeFooter());
    m_runner = new OverlayTranslationRunner(translator, this);

    // All four signals lead to the same refresh(), which reads the translator afresh, so the order
    // in which they arrive does not matter.
    if (translator) {
        for (auto signal : { &OverlayBatchTranslator::isTranslatingChanged, &OverlayBatchTranslator::errorChanged, &OverlayBatchTranslator::outputChanged,
                 &OverlayBatchTranslator::inputChanged })
            connect(translator, signal, this, &ImageOCRTranslationDrawer::refresh);
    }
    // Has to come last: refresh() uses the tabs, labels, buttons and pages made above without
    // checking them.
    refresh();
}

// When the base destructor hides a visible drawer, this class's hideEvent() is no longer reached,
// so the driver is told here. The child widgets still exist at this point, so a refresh() set off
// by the translator's signals finds them.
ImageOCRTranslationDrawer::~ImageOCRTranslationDrawer()
{
    if (m_onScreen)
        m_driver.disappeared();
}

QWidget *ImageOCRTranslationDrawer::makeHeader()
{
    auto *header = new Band(SwissPalette::canvas(), std::nullopt, this);
    header->setFixedHeight(40);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);

    auto *group = new Band(SwissPalette::surface(), std::nullopt, header, 7);
    // 26 less the margins of 2 above and below leaves exactly the 22 of the tabs.
    group->setFixedHeight(26);
    auto *tabs = new QHBoxLayout(group);
    tabs->setContentsMargins(2, 2, 2, 2);
    tabs->setSpacing(2);
    auto *textTab = new DrawerPill(chromeFont(11.5), 10, 22, 5.5, group);
    auto *translationTab = new DrawerPill(chromeFont(11.5), 10, 22, 5.5, group);
    textTab->setText(qtTrId("image.drawer.tab_ocr"));
    translationTab->setText(qtTrId("image.translate.action"));
    tabs->addWidget(textTab);
    tabs->addWidget(translationTab);
    m_textTab = textTab;
    m_translationTab = translationTab;
    // The state changes before the signal goes out. If the owner answers by setting the same
    // value, setShowingTranslation() returns at its comparison and no loop arises. The signal is
    // sent even when the tab was already selected.
    connect(textTab, &QAbstractButton::clicked, this, [this] {
        setShowingTranslation(false);
        Q_EMIT showingTranslationRequested(false);
    });
    connect(translationTab, &QAbstractButton::clicked, this, [this] {
        setShowingTranslation(true);
        Q_EMIT showingTranslationRequested(true);
    });
    row->addWidget(group, 0, Qt::AlignVCenter);
    row->addStretch(1);

    auto *close = new SymbolButton("xmark"_sym, 11.5, 24, header);
    close->setToolTip(qtTrId("action.close"));
    close->setAccessibleName(qtTrId("action.close"));
    // Closing is only requested; the drawer does not hide itself.
    connect(close, &QAbstractButton::clicked, this, &ImageOCRTranslationDrawer::closeRequested);
    m_close = close;
    row->addWidget(close);
    return header;
}

QWidget *ImageOCRTranslationDrawer::makeLanguageBar()
{
    m_languageBar = new Band(SwissPalette::surface().withOpacity(0.55), SwissPalette::canvas(), this);
    m_languageBar->setFixedHeight(36);
    auto *row = new QHBoxLayout(m_languageBar);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(6);
    m_pair = new TranslationLanguagePair(m_translator, m_languageBar);
    row->addWidget(m_pair);
    row->addStretch(1);
    auto *bilingual = new DrawerPill(chromeFont(11), 7, 22, 5, m_languageBar);
    bilingual->setText(qtTrId("image.translate.bilingual"));
    connect(bilingual, &QAbstractButton::clicked, this, [this] {
        // Kept in a local because the setter changes m_bilingual: negating it again for the signal
        // would send the old value.
        const bool value = !m_bilingual;
        setShowBilingualSource(value);
        Q_EMIT showBilingualSourceRequested(value);
    });
    m_bilingualButton = bilingual;
    row->addWidget(bilingual);
    return m_languageBar;
}

QWidget *ImageOCRTranslationDrawer::makeFooter()
{
    auto *footer = new Band(SwissPalette::canvas(), std::nullopt, this);
    footer->setFixedHeight(38);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    m_count = new QLabel(footer);
    // The system font's digits are already of one width.
    m_count->setFont(chromeFont(11));
    row->addWidget(m_count);
    row->addStretch(1);
    auto *copy = new DrawerPill(chromeFont(11.5, QFont::Medium), 11, 25, 6, footer);
    copy->setSymbol("doc.on.doc"_sym, 11);
    // Set once, since this look does not depend on the drawer's state; a disabled pill dims itself
    // when it paints.
    copy->setLook(SwissPalette::accentFill(), SwissPalette::onAccent(), chromeFont(11.5, QFont::Medium));
    // The text is put together at the click, so it matches the tab and the output of that moment.
    connect(copy, &QAbstractButton::clicked, this, [this] {
        if (canCopy())
            Q_EMIT copyRequested(copyText());
    });
    m_copy = copy;
    row->addWidget(copy);
    return footer;
}

QWidget *ImageOCRTranslationDrawer::makeProgressPage()
{
    auto *page = new QWidget(m_body);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(10);
    column->addStretch(1);
    auto *indicator = new TranslationProgressIndicator(page);
    column->addWidget(indicator, 0, Qt::AlignHCenter);
    m_progressLabel = new QLabel(page);
    m_progressLabel->setFont(chromeFont(12));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(m_progressLabel);
    column->addStretch(1);
    return page;
}

// Serves both kinds of failure. refresh() puts in the message of the one that applies, and retry()
// picks the matching action.
QWidget *ImageOCRTranslationDrawer::makeFailurePage()
{
    auto *page = new QWidget(m_body);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->setContentsMargins(20, 0, 20, 0);
    column->addStretch(1);
    auto *icon = new SymbolButton("exclamationmark.circle"_sym, 22, 26, page);
    // Only an icon here: it takes no clicks and lets the mouse through to the page.
    icon->setEnabled(false);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    m_failureMessage = new QLabel(page);
    m_failureMessage->setFont(chromeFont(12));
    m_failureMessage->setAlignment(Qt::AlignCenter);
    m_failureMessage->setWordWrap(true);
    column->addWidget(m_failureMessage);
    auto *retry = new DrawerPill(chromeFont(12, QFont::Medium), 14, 28, 7, page);
    retry->setText(qtTrId("image.translate.retry"));
    retry->setLook(SwissPalette::surface(), SwissPalette::ink(), chromeFont(12, QFont::Medium));
    connect(retry, &QAbstractButton::clicked, this, &ImageOCRTranslationDrawer::retry);
    m_retry = retry;
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

void ImageOCRTranslationDrawer::setSourceText(const QString &text)
{
    // Without this return, setting the same text again would make the driver throw away a finished
    // translation.
    if (text == m_sourceText)
        return;
    // Stored before the driver runs, because the translator's signals may call refresh() from
    // within that call. Off screen the driver is not told; appeared() receives the stored text at
    // the next show.
    m_sourceText = text;
    if (m_onScreen)
        m_driver.sourceTextChanged(m_showingTranslation, m_sourceText);
    refresh();
}

// Leaving the translation tab does not stop a running translation: the driver does nothing when
// the value is false.
void ImageOCRTranslationDrawer::setShowingTranslation(bool value)
{
    if (value == m_showingTranslation)
        return;
    m_showingTranslation = value;
    if (m_onScreen)
        m_driver.showingTranslationChanged(m_showingTranslation, m_sourceText);
    refresh();
}

void ImageOCRTranslationDrawer::setShowBilingualSource(bool value)
{
    if (value == m_bilingual)
        return;
    m_bilingual = value;
    refresh();
}

void ImageOCRTranslationDrawer::setRecognizing(bool value)
{
    m_isRecognizing = value;
    refresh();
}

// Independent of the recognising flag. While both are set the progress page shows, and the failure
// appears once the flag is cleared.
void ImageOCRTranslationDrawer::setRecognitionFailure(const std::optional<RecognitionFailure> &failure)
{
    m_recognitionFailure = failure;
    refresh();
}

ocrdrawer::Body ImageOCRTranslationDrawer::body() const
{
    // Without a translator the tab alone decides, and the translation tab stays empty.
    if (!m_translator)
        return m_showingTranslation ? ocrdrawer::Body::empty : ocrdrawer::Body::sourceText;
    return ocrdrawer::body(m_showingTranslation, m_isRecognizing, m_recognitionFailure.has_value(), *m_translator);
}

// Counts the text of the selected tab, but falls back to the source while the translation is
// missing or empty, so the footer does not drop to 0 while one is being made.
int ImageOCRTranslationDrawer::shownCharacterCount() const
{
    const std::optional<QString> translated = m_translator ? ocrdrawer::translatedText(*m_translator) : std::nullopt;
    if (m_showingTranslation && translated && !translated->isEmpty())
        return ocrdrawer::characterCount(*translated);
    return ocrdrawer::characterCount(m_sourceText);
}

// Unlike the count, this returns a translation that is there but empty as it is; only a missing
// one falls back to the source.
QString ImageOCRTranslationDrawer::copyText() const
{
    const std::optional<QString> translated = m_translator ? ocrdrawer::translatedText(*m_translator) : std::nullopt;
    if (m_showingTranslation && translated)
        return *translated;
    return m_sourceText;
}

// Recognition that is running or has failed blocks both tabs. After that the text tab can copy,
// while the translation tab needs output, so the source is not copied under the translation's
// label.
bool ImageOCRTranslationDrawer::canCopy() const
{
    if (m_isRecognizing || m_recognitionFailure)
        return false;
    return !m_showingTranslation || (m_translator && m_translator->output());
}

// Asks about the recognition failure first, as body() does, so the button acts on the failure
// whose message is shown. A failure without a retry function makes the click do nothing.
void ImageOCRTranslationDrawer::retry()
{
    if (m_recognitionFailure) {
        if (m_recognitionFailure->retry)
            m_recognitionFailure->retry();
    } else if (m_translator) {
        m_translator->start();
    }
}

// Rebuilds everything from the current state and keeps none of its own, so it can be called at any
// time after construction and repeated without harm.
void ImageOCRTranslationDrawer::refresh()
{
    // The casts hold because makeHeader() creates both tabs as DrawerPill; another button type
    // there would break them.
    auto *textTab = static_cast<DrawerPill *>(m_textTab);
    auto *translationTab = static_cast<DrawerPill *>(m_translationTab);
    auto tabLook = [](DrawerPill *tab, bool selected) {
        // The selected tab gets the raised fill, the heavier weight and the shadow together; the
        // other has no fill, so the group's surface shows through.
        tab->setLook(selected ? std::optional(SwissPalette::raisedSurface()) : std::nullopt, selected ? SwissPalette::ink() : SwissPalette::mutedInk(),
            chromeFont(11.5, selected ? QFont::DemiBold : QFont::Normal), selected);
    };
    tabLook(textTab, !m_showingTranslation);
    tabLook(translationTab, m_showingTranslation);

    m_languageBar->setVisible(m_showingTranslation);
    m_languageRule->setVisible(m_showingTranslation);
    // The languages cannot be changed while there is no recognised text to translate, during
    // recognition or after it failed.
    m_pair->setEnabled(!m_isRecognizing && !m_recognitionFailure);
    static_cast<DrawerPill *>(m_bilingualButton)
        ->setLook(m_bilingual ? std::optional(SwissPalette::raisedSurface()) : std::nullopt, m_bilingual ? SwissPalette::ink() : SwissPalette::mutedInk(),
            chromeFont(11, m_bilingual ? QFont::DemiBold : QFont::Normal));

    const ocrdrawer::Body shown = body();
    const QColor muted = SwissPalette::mutedInk().resolve(this);
    QPalette labels = palette();
    labels.setColor(QPalette::WindowText, muted);
    m_progressLabel->setPalette(labels);
    m_failureMessage->setPalette(labels);
    m_count->setPalette(labels);
    switch (shown) {
    case ocrdrawer::Body::sourceText: {
        m_source->clear();
        QTextCursor cursor(m_source->document());
        // Set before the text goes in: each line feed in it starts a new block that inherits this
        // format, so one call covers the whole text.
        cursor.setBlockFormat(blockFormat(5.5, 0));
        cursor.insertText(m_sourceText, charFormat(chromeFont(13.5), SwissPalette::secondaryInk().resolve(this)));
        m_body->setCurrentIndex(0);
        break;
    }
    case ocrdrawer::Body::progress:
        m_progressLabel->setText(qtTrId(m_isRecognizing ? "image.ocr.scanning" : "image.translate.running"));
        m_body->setCurrentIndex(1);
        break;
    case ocrdrawer::Body::recognitionFailure:
        // The value is there because body() returns this case only with a failure set. The error
        // and the output read in the cases below are covered in the same way, and so is the
        // translator itself, since body() yields neither case without one.
        m_failureMessage->setText(m_recognitionFailure->message);
        m_body->setCurrentIndex(2);
        break;
    case ocrdrawer::Body::translatorError:
        m_failureMessage->setText(*m_translator->error());
        m_body->setCurrentIndex(2);
        break;
    case ocrdrawer::Body::translationList: {
        m_list->clear();
        QTextCursor cursor(m_list->document());
        const QStringList &output = *m_translator->output();
        const QStringList &input = m_translator->input();
        // The cleared document already has one empty block, which takes the first line; inserting
        // a block for it too would leave a blank paragraph at the top.
        for (qsizetype i = 0; i < output.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            // Replaces the format inherited from the block above. Two translated lines in
            // bilingual mode make four blocks with top margins 0, 5, 14 and 5, so each source line
            // sits close to its translation and the pairs stand apart.
            cursor.setBlockFormat(blockFormat(4.5, i > 0 ? 14 : 0));
            cursor.insertText(output[i], charFormat(chromeFont(13.5), SwissPalette::ink().resolve(this)));
            // Input and output can differ in length; a translated line without a partner is shown
            // alone.
            if (m_bilingual && i < input.size()) {
                cursor.insertBlock(blockFormat(4.5, 5));
                cursor.insertText(input[i], charFormat(chromeFont(12.5), muted));
            }
        }
        m_body->setCurrentIndex(3);
        break;
    }
    case ocrdrawer::Body::empty:
        m_body->setCurrentIndex(4);
        break;
    }

    // The number passed along selects the plural form and fills the placeholder in the translated
    // string.
    m_count->setText(qtTrId("image.drawer.char_count", shownCharacterCount()));
    m_copy->setText(qtTrId(m_showingTranslation ? "image.translate.copy_translated" : "image.translate.copy_source"));
    m_copy->setEnabled(canCopy());
    m_copy->updateGeometry();
}

// Also the background of the text pages and of the empty page, which paint none themselves.
void ImageOCRTranslationDrawer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
}

void ImageOCRTranslationDrawer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored, and
    // do not count as appearing. The flag keeps appeared() and disappeared() in strict
    // alternation.
    if (event->spontaneous() || m_onScreen)
        return;
    m_onScreen = true;
    m_driver.appeared(m_showingTranslation, m_sourceText);
}

void ImageOCRTranslationDrawer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising the window must not end the translation; only a hide made by the program does.
    if (event->spontaneous() || !m_onScreen)
        return;
    m_onScreen = false;
    m_driver.disappeared();
}

} // namespace tolvane
