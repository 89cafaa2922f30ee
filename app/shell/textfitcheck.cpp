#include "app/shell/textfitcheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <optional>

namespace tolvane {

namespace {

// Rounding of the metrics against the layout's whole pixels.
constexpr int slack = 1;

QString nameOf(const QWidget &widget)
{
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty())
        name += u'#' + widget.objectName();
    return name;
}

// The text as drawn: a mnemonic's '&' is not shown, "&&" shows one.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::optional<CutText> labelCut(const QLabel &label)
{
    if (label.text().isEmpty())
        return std::nullopt;
    if (label.wordWrap()) {
        // Wrapping needs its height, and a word wider than the label runs past its edge.
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height() + slack)
            return CutText { nameOf(label), label.text(), needed, label.height() };
        if (label.textFormat() == Qt::PlainText || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()))) {
            const int room = label.contentsRect().width() - 2 * label.margin();
            for (const QString &word : label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (const int wide = label.fontMetrics().horizontalAdvance(word); wide > room + slack)
                    return CutText { nameOf(label), word, wide, room };
            }
        }
        return std::nullopt;
    }
    // Without wrapping the label's least size is its text's extent and margins.
    const int needed = label.minimumSizeHint().width();
    if (needed > label.width() + slack)
        return CutText { nameOf(label), label.text(), needed, label.width() };
    return std::nullopt;
}

std::optional<CutText> pushButtonCut(const QPushButton &button)
{
    // The style's least width of a button with text may be wider than the
    // text needs (Fusion's 80 px): measure the text against the room the
    // style leaves for the label.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button.menu())
        option.features |= QStyleOptionButton::HasMenu;
    QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    int available = room.width();
    if (!option.icon.isNull())
        available -= option.iconSize.width() + 4;
    if (button.menu())
        available -= button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, &button);
    const int needed = widestLine(button.fontMetrics(), shownText(button.text()));
    if (needed > available + slack)
        return CutText { nameOf(button), button.text(), needed, available };
    return std::nullopt;
}

std::optional<CutText> buttonCut(const QAbstractButton &button)
{
    if (button.text().isEmpty())
        return std::nullopt;
    if (const auto *push = qobject_cast<const QPushButton *>(&button))
        return pushButtonCut(*push);
    if (const auto *tool = qobject_cast<const QToolButton *>(&button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return std::nullopt;
    // Tool buttons, check boxes, radio buttons and the buttons that paint
    // their own text hint the size of their text, indicator or icon and
    // margins, with no floor.
    const int needed = button.sizeHint().width();
    if (needed > button.width() + slack)
        return CutText { nameOf(button), button.text(), needed, button.width() };
    return std::nullopt;
}

std::optional<CutText> comboCut(const QComboBox &combo)
{
    if (combo.isEditable() || combo.currentText().isEmpty())
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.frame = combo.hasFrame();
    int available = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
    if (!option.currentIcon.isNull())
        available -= option.iconSize.width() + 4;
    const int needed = combo.fontMetrics().horizontalAdvance(combo.currentText());
    if (needed > available + slack)
        return CutText { nameOf(combo), combo.currentText(), needed, available };
    return std::nullopt;
}

std::optional<CutText> cutOf(const QWidget &widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return labelCut(*label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return buttonCut(*button);
    if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
        return comboCut(*combo);
    return std::nullopt;
}

// Walks the shown windows a moment after one of them shows, resizes or lays
// itself out again, and prints each cut text it has not printed before.
class TextFitReporter : public QObject
{
public:
    explicit TextFitReporter(QObject *parent) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(300);
        connect(&m_timer, &QTimer::timeout, this, &TextFitReporter::report);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest) && watched->isWidgetType()) {
            if (QWidget *window = static_cast<QWidget *>(watched)->window()) {
                if (!m_pending.contains(window))
                    m_pending.append(window);
                m_timer.start();
            }
        }
        return false;
    }

private:
    void report()
    {
        const QList<QPointer<QWidget>> windows = std::exchange(m_pending, {});
        for (const QPointer<QWidget> &window : windows) {
            if (!window || !window->isVisible())
                continue;
            for (const CutText &cut : cutTexts(*window)) {
                const QString line = QStringLiteral("brevix: text cut in \"%1\": %2").arg(window->windowTitle(), describe(cut));
                if (m_reported.contains(line))
                    continue;
                m_reported.insert(line);
                std::fprintf(stderr, "%s\n", qPrintable(line));
            }
        }
        std::fflush(stderr);
    }

    QTimer m_timer;
    QList<QPointer<QWidget>> m_pending;
    QSet<QString> m_reported;
};

} // namespace

std::vector<CutText> cutTexts(const QWidget &window)
{
    std::vector<CutText> cuts;
    if (!window.isVisible())
        return cuts;
    QList<const QWidget *> widgets { &window };
    for (const QWidget *child : window.findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : std::as_const(widgets)) {
        // A widget of another window (a popup, a dialog) is walked with it.
        if (widget->window() != &window || !widget->isVisible() || widget->width() <= 0)
            continue;
        if (std::optional<CutText> cut = cutOf(*widget))
            cuts.push_back(std::move(*cut));
    }
    return cuts;
}

QString describe(const CutText &cut)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4 px").arg(cut.widget, cut.text).arg(cut.needed).arg(cut.available);
}

void startTextFitCheckFromEnvironment()
{
    if (qEnvironmentVariableIntValue("BREVIX_TEXT_FIT_CHECK") > 0 && qApp)
        new TextFitReporter(qApp);
}

} // namespace tolvane
