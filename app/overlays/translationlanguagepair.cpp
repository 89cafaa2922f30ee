/*
 * Shows a source chip, a swap button and a target chip for a translator's language pair. The
 * translator holds the pair: menu choices and the swap only send it a new one, and its change
 * signals bring the widget back to refresh the check marks, labels and positions. Labels switch
 * between full names and short codes depending on the width available, and the size hints report
 * both arrangements to the surrounding layout.
 */
#include "app/overlays/translationlanguagepair.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace tolvane {

namespace {

constexpr int spacing = 5;
constexpr int chipHeight = 22;
constexpr int chipPadding = 7;
constexpr int chevronGap = 3;
constexpr qreal chevronSize = 8.5;
constexpr int swapSize = 22;

QFont chipFont()
{
    return chromeFont(11.5, QFont::Medium);
}

// The swap control: the two-arrow symbol in a square that takes clicks everywhere.
class SwapButton : public QAbstractButton
{
public:
    explicit SwapButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(swapSize, swapSize);
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(qtTrId("image.translate.swap"));
        setAccessibleName(qtTrId("image.translate.swap"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!isEnabled())
            painter.setOpacity(0.4);
        Symbols::paint(painter, rect(), "arrow.left.arrow.right"_sym, 10.5, SwissPalette::mutedInk().resolve(this));
    }
};

} // namespace

namespace languagepair {

// Choosing the language that is already the target swaps the pair, so both sides don't end up the
// same: from English to Chinese, choosing Chinese as source gives Chinese to English, while
// choosing Japanese gives Japanese to Chinese.
Pair choosingSource(Pair current, TranslationLanguageOption source)
{
    if (source == current.second)
        return { source, current.first };
    return { source, current.second };
}

// The mirror case: choosing the present source as target moves the old target to the source side.
Pair choosingTarget(Pair current, TranslationLanguageOption target)
{
    if (target == current.first)
        return { current.second, target };
    return { current.first, target };
}

// Reduces a tag to its two-letter language code in capitals, so "zh-Hans" becomes "ZH" and "en"
// becomes "EN".
QString compactLabel(TranslationLanguageOption option)
{
    const QString raw = toRaw(option);
    const QLocale locale(raw);
    // QLocale falls back to the C locale for a tag it doesn't know; the tag itself is then the
    // label.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return raw;
    const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    return code.isEmpty() ? raw : code.toUpper();
}

} // namespace languagepair

TranslationLanguageChip::TranslationLanguageChip(QWidget *parent)
    : QAbstractButton(parent)
    , m_menu(new QMenu(this))
{
    setFocusPolicy(Qt::NoFocus);
    // The menu opens with its corner at the chip's bottom left, in global coordinates as popup
    // expects.
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(0, height()))); });
}

// Takes the label as an argument rather than the current text, so the parent can measure an
// arrangement it isn't showing. A label 40.2 wide needs 40.2 + 3 + 8.5 + 14 = 65.7, rounded up to
// 66 so that the text isn't elided for a fraction of a pixel.
int TranslationLanguageChip::widthFor(const QString &label) const
{
    const QFontMetricsF metrics(chipFont());
    return int(std::ceil(metrics.horizontalAdvance(label) + chevronGap + chevronSize + 2 * chipPadding));
}

QSize TranslationLanguageChip::sizeHint() const
{
    return { widthFor(text()), chipHeight };
}

void TranslationLanguageChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    QPainterPath chip;
    chip.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(chip, SwissPalette::raisedSurface().resolve(this));
    painter.setFont(chipFont());
    painter.setPen(SwissPalette::ink().resolve(this));
    // The text gives up the gap and chevron on the right, the same parts widthFor adds, so the two
    // must change together.
    const QRectF inner = QRectF(rect()).adjusted(chipPadding, 0, -chipPadding, 0);
    const QRectF textRect = inner.adjusted(0, 0, -(chevronGap + chevronSize), 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(chipFont()).elidedText(text(), Qt::ElideRight, textRect.width()));
    const QRectF chevron(inner.right() - chevronSize, inner.center().y() - chevronSize / 2, chevronSize, chevronSize);
    Symbols::paint(painter, chevron, "chevron.down"_sym, chevronSize, SwissPalette::mutedInk().resolve(this), true);
}

TranslationLanguagePair::TranslationLanguagePair(OverlayBatchTranslator *translator, QWidget *parent)
    : QWidget(parent)
    , m_translator(translator)
    , m_source(new TranslationLanguageChip(this))
    , m_swap(new SwapButton(this))
    , m_target(new TranslationLanguageChip(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fillMenu(m_source, true);
    fillMenu(m_target, false);
    connect(m_swap, &QAbstractButton::clicked, this, &TranslationLanguagePair::swap);
    if (translator) {
        connect(translator, &OverlayBatchTranslator::sourceChanged, this, &TranslationLanguagePair::refresh);
        connect(translator, &OverlayBatchTranslator::targetChanged, this, &TranslationLanguagePair::refresh);
    }
    // Fills in the labels and check marks at once, since the signals report only later changes.
    refresh();
}

void TranslationLanguagePair::fillMenu(TranslationLanguageChip *chip, bool isSource)
{
    for (TranslationLanguageOption option : allTranslationLanguageOptions) {
        QAction *action = chip->menu()->addAction(displayName(option));
        action->setCheckable(true);
        action->setData(toRaw(option));
        // The option is captured by value, because the loop variable is gone by the time an action
        // fires.
        connect(action, &QAction::triggered, this, [this, option, isSource] { isSource ? chooseSource(option) : chooseTarget(option); });
    }
}

void TranslationLanguagePair::chooseSource(TranslationLanguageOption option)
{
    if (!m_translator)
        return;
    const auto [source, target] = languagepair::choosingSource({ m_translator->source(), m_translator->target() }, option);
    // Both languages go over in one call, as a choice on one side may also change the other.
    m_translator->setLanguages(source, target);
}

void TranslationLanguagePair::chooseTarget(TranslationLanguageOption option)
{
    if (!m_translator)
        return;
    const auto [source, target] = languagepair::choosingTarget({ m_translator->source(), m_translator->target() }, option);
    m_translator->setLanguages(source, target);
}

void TranslationLanguagePair::swap()
{
    if (m_translator)
        m_translator->setLanguages(m_translator->target(), m_translator->source());
}

// Measures either arrangement from the translator's pair, not from the chips' present texts.
// Without a translator it assumes English to Chinese, so the size hints still have a width.
int TranslationLanguagePair::arrangementWidth(bool compact) const
{
    const TranslationLanguageOption source = m_translator ? m_translator->source() : TranslationLanguageOption::english;
    const TranslationLanguageOption target = m_translator ? m_translator->target() : TranslationLanguageOption::zhHans;
    auto label = [compact](TranslationLanguageOption option) { return compact ? languagepair::compactLabel(option) : displayName(option); };
    return m_source->widthFor(label(source)) + spacing + swapSize + spacing + m_target->widthFor(label(target));
}

QSize TranslationLanguagePair::sizeHint() const
{
    return { arrangementWidth(false), chipHeight };
}

QSize TranslationLanguagePair::minimumSizeHint() const
{
    // The minimum is the compact width, which lets a layout squeeze the widget below its full
    // names and so trigger the short codes.
    return { arrangementWidth(true), chipHeight };
}

void TranslationLanguagePair::refresh()
{
    if (!m_translator)
        return;
    const TranslationLanguageOption source = m_translator->source();
    // Check marks are compared by tag, the data each action was given when the menus were filled.
    const TranslationLanguageOption target = m_translator->target();
    for (QAction *action : m_source->menu()->actions())
        action->setChecked(action->data().toString() == toRaw(source));
    for (QAction *action : m_target->menu()->actions())
        action->setChecked(action->data().toString() == toRaw(target));
    // New labels change the size hints, so the layout is told. The children are also placed
    // directly, because no resize event comes if the widget keeps its size.
    updateGeometry();
    placeChildren();
}

void TranslationLanguagePair::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void TranslationLanguagePair::placeChildren()
{
    if (!m_translator)
        return;
    // With chips of 60 and 50 the full names need 60 + 5 + 22 + 5 + 50 = 142, so a width of 142
    // keeps them and 141 switches to codes.
    m_compact = width() < arrangementWidth(false);
    auto label = [this](TranslationLanguageOption option) { return m_compact ? languagepair::compactLabel(option) : displayName(option); };
    // The texts must be set before the geometry below, since each chip's size hint measures its
    // current text.
    m_source->setText(label(m_translator->source()));
    m_target->setText(label(m_translator->target()));
    // The tooltip keeps the full name within reach when the chip shows only a code.
    m_source->setToolTip(displayName(m_translator->source()));
    m_target->setToolTip(displayName(m_translator->target()));
    const int top = (height() - chipHeight) / 2;
    int x = 0;
    // Chips take their hinted width and are packed from the left; spare width stays empty on the
    // right.
    m_source->setGeometry(x, top, m_source->sizeHint().width(), chipHeight);
    x += m_source->width() + spacing;
    m_swap->move(x, (height() - swapSize) / 2);
    x += swapSize + spacing;
    m_target->setGeometry(x, top, m_target->sizeHint().width(), chipHeight);
}

} // namespace tolvane
