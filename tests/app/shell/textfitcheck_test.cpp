// The check of shown texts against their widgets' room: a text wider or
// taller than its widget is found, one that fits, is hidden or is elided by
// its widget to the widget's width is not.
#include "app/shell/textfitcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tolvane;

namespace {

// One word without a space, so wrapping cannot make it narrower.
const QString longText = QStringLiteral("Dateisystemberechtigungseinstellungen");

struct Case
{
    const char *name;
    // Makes one child of the window, placed and sized.
    std::function<QWidget *(QWidget *window)> make;
    // True when exactly one cut must be reported, false when none may be.
    bool cut;
};

// The window is the parent, so it deletes the label. The default height of 24 is meant for one
// line; rows about height pass their own.
QLabel *label(QWidget *window, const QString &text, int width, int height = 24)
{
    auto *widget = new QLabel(text, window);
    widget->setGeometry(10, 10, width, height);
    return widget;
}

// Measures with the widget's own font, so a width derived from it holds whatever font the style
// picks.
int textWidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

const Case cases[] = {
    { "label narrower than its text", [](QWidget *w) { return label(w, longText, 40); }, true },
    { "label as wide as its hint", [](QWidget *w) { auto *l = label(w, longText, 10); l->resize(l->minimumSizeHint().width(), 24); return l; }, false },
    { "hidden label narrower than its text", [](QWidget *w) { auto *l = label(w, longText, 40); l->hide(); return l; }, false },
    { "label elided to its width",
        [](QWidget *w) {
            // The label starts empty because the elided text needs the label's own font metrics.
            auto *l = label(w, {}, 80);
            // Elided to 78 pixels in a label 80 wide, which leaves 2 pixels to spare. The text
            // shown is already short, so nothing more is cut.
            l->setText(l->fontMetrics().elidedText(longText, Qt::ElideMiddle, 80 - 2));
            return l;
        },
        false },
    { "wrapped label given the height it needs",
        [](QWidget *w) {
            auto *l = label(w, QStringLiteral("Ein paar kurze Wörter, die umbrechen dürfen, wo sie wollen"), 120);
            l->setWordWrap(true);
            // Word wrap has to be on before this call, or the height would be worked out for
            // unwrapped text.
            l->resize(120, l->heightForWidth(120));
            return l;
        },
        false },
    { "wrapped label lower than its lines",
        [](QWidget *w) {
            // The same text and width as the row above, but only 10 pixels high: here the height
            // alone is too small.
            auto *l = label(w, QStringLiteral("Ein paar kurze Wörter, die umbrechen dürfen, wo sie wollen"), 120, 10);
            l->setWordWrap(true);
            return l;
        },
        true },
    { "wrapped label narrower than one of its words",
        [](QWidget *w) {
            // A height of 400 leaves plenty of room for lines, so the cut can come only from the
            // long word, which does not fit in 60 pixels.
            auto *l = label(w, QStringLiteral("Die ") + longText, 60, 400);
            l->setWordWrap(true);
            return l;
        },
        true },
    { "push button narrower than its text",
        [](QWidget *w) {
            auto *b = new QPushButton(longText, w);
            b->setGeometry(10, 10, 60, 30);
            return b;
        },
        true },
    { "push button at its size hint",
        [](QWidget *w) {
            // The ampersand marks the shortcut letter and is not drawn, so it must not count as
            // part of the text's width.
            auto *b = new QPushButton(QStringLiteral("&") + longText, w);
            b->setGeometry(QRect(QPoint(10, 10), b->sizeHint()));
            return b;
        },
        false },
    // Narrower than the style's least button width, wide enough for its text.
    { "short push button",
        [](QWidget *w) {
            auto *b = new QPushButton(QStringLiteral("OK"), w);
            // The 24 pixels beyond the text leave room for the button's frame and margins.
            b->setGeometry(10, 10, textWidth(*b, QStringLiteral("OK")) + 24, 30);
            return b;
        },
        false },
    { "check box narrower than its text",
        [](QWidget *w) {
            auto *b = new QCheckBox(longText, w);
            b->setGeometry(10, 10, 80, 24);
            return b;
        },
        true },
    { "check box at its size hint",
        [](QWidget *w) {
            auto *b = new QCheckBox(longText, w);
            b->setGeometry(QRect(QPoint(10, 10), b->sizeHint()));
            return b;
        },
        false },
    { "tool button showing its text, too narrow",
        [](QWidget *w) {
            auto *b = new QToolButton(w);
            b->setText(longText);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setGeometry(10, 10, 50, 24);
            return b;
        },
        true },
    { "tool button showing only its icon",
        [](QWidget *w) {
            auto *b = new QToolButton(w);
            b->setText(longText);
            // The text is set but not painted in this style, so a width of 24 cuts nothing.
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            b->setGeometry(10, 10, 24, 24);
            return b;
        },
        false },
    { "combo box narrower than its choice",
        [](QWidget *w) {
            auto *c = new QComboBox(w);
            c->addItem(longText);
            c->setGeometry(10, 10, 90, 28);
            return c;
        },
        true },
    { "combo box at its size hint",
        [](QWidget *w) {
            auto *c = new QComboBox(w);
            c->addItem(longText);
            c->setGeometry(QRect(QPoint(10, 10), c->sizeHint()));
            return c;
        },
        false },
};

// Each row gets a window of its own, so a cut that is reported can come only from that row's
// widget.
TEST(TextFitCheck, FindsTheTextsTheirWidgetsCut)
{
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        auto window = std::make_unique<QWidget>();
        window->resize(900, 500);
        QWidget *child = row.make(window.get());
        // Showing the window shows its children as well, except one that was hidden explicitly;
        // that is how the hidden label stays hidden.
        window->show();
        const std::vector<CutText> cuts = cutTexts(*window);
        // On a mismatch the message describes the first cut found, if there is one.
        EXPECT_EQ(cuts.size(), row.cut ? 1u : 0u) << (cuts.empty() ? std::string() : describe(cuts.front()).toStdString());
        // The second condition keeps front() off an empty list when the count above was already
        // wrong.
        if (row.cut && !cuts.empty()) {
            // The report's widget text has to begin with the class name, such as QLabel or
            // QComboBox.
            EXPECT_TRUE(cuts.front().widget.startsWith(QString::fromLatin1(child->metaObject()->className())));
            EXPECT_GT(cuts.front().needed, cuts.front().available);
        }
    }
}

// Arabic lays the same widgets out from the right; their room is the same.
TEST(TextFitCheck, MeasuresRightToLeftAsLeftToRight)
{
    // The label is too narrow and the button has its full size hint, so both directions must give
    // one cut, the label's.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(int(direction));
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(600, 200);
        label(&window, QStringLiteral("إعدادات نظام الملفات والأذونات المتقدمة"), 60);
        auto *fits = new QPushButton(QStringLiteral("فتح"), &window);
        // The label ends at y = 34 and the button starts at y = 60, so they do not overlap.
        fits->setGeometry(QRect(QPoint(10, 60), fits->sizeHint()));
        window.show();
        const std::vector<CutText> cuts = cutTexts(window);
        // An assertion that ends the test, because front() below needs an element.
        ASSERT_EQ(cuts.size(), 1u);
        EXPECT_TRUE(cuts.front().widget.startsWith(QLatin1String("QLabel")));
    }
}

} // namespace
