/*
 * Tests the small views of an inspection panel: value rows, count texts, badges, failure messages
 * and the search field. Most cases build a view, give it a size or show it, and ask it what it
 * presents, without comparing pixels. The search tests need a real active window, because keyboard
 * focus is only given there, and they wait for activation before sending keys. Texts cut to a
 * number of lines are checked by counting line breaks or by laying the result out again.
 */
#include "shared-views/chrome/inspectionviews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tolvane;

// A missing value and an empty one both hide the field. A single space counts as text, so the
// value is not trimmed before the test for emptiness.
TEST(InspectionViewsTest, DetailFieldShowsNothingForAnEmptyOrMissingValue)
{
    const struct
    {
        const char *name;
        std::optional<QString> value;
        bool shown;
    } rows[] = {
        { "missing", std::nullopt, false },
        { "empty", QString(), false },
        { "one space", QStringLiteral(" "), true },
        { "text", QStringLiteral("42 KB"), true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QWidget list;
        auto *layout = new QVBoxLayout(&list);
        auto *field = new DetailField(QStringLiteral("Size"), row.value);
        layout->addWidget(field);
        // A child is only visible once its window is shown, so without this call the isVisible
        // check would fail for the rows that hold text.
        list.show();
        EXPECT_EQ(field->isShown(), row.shown);
        EXPECT_EQ(field->isVisible(), row.shown);
        if (row.shown) {
            EXPECT_TRUE(field->valueLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
    }
}

// Zero takes the plural key, like five; only exactly one takes the singular.
TEST(InspectionViewsTest, CountStripUsesSingularOnlyForOne)
{
    // Without a translator qtTrId gives the key, so the chosen key shows.
    const struct
    {
        int count;
        QString files;
        QString folders;
    } rows[] = {
        { 0, QStringLiteral("file.count"), QStringLiteral("folder.count") },
        { 1, QStringLiteral("file.one"), QStringLiteral("folder.one") },
        { 5, QStringLiteral("file.count"), QStringLiteral("folder.count") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(CountStrip::filesText(row.count), row.files);
        EXPECT_EQ(CountStrip::foldersText(row.count), row.folders);
    }
}

TEST(InspectionViewsTest, InfoBadgeIs21HighWithOrWithoutSymbol)
{
    InfoBadge plain(QStringLiteral("Signed"), std::nullopt);
    InfoBadge withSymbol(QStringLiteral("Signed"), QStringLiteral("lock.fill"));
    EXPECT_EQ(plain.sizeHint().height(), 21);
    EXPECT_EQ(withSymbol.sizeHint().height(), 21);
    // The symbol and its gap add 15 to the width and nothing to the height, so badges with and
    // without a symbol line up in a row.
    EXPECT_EQ(withSymbol.sizeHint().width() - plain.sizeHint().width(), 15);
}

TEST(InspectionViewsTest, FailureMessageIsCutAtSixLinesAndSelectable)
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line %1").arg(i);
    PreviewFailure failure(lines.join(QLatin1Char('\n')));
    // Wide enough that the short lines do not wrap, so the six lines counted are the first six of
    // the message itself.
    failure.resize(600, 400);
    const QString shown = failure.shownMessage();
    // Six lines have five breaks between them. The ellipsis belongs to the sixth line and does not
    // start a seventh.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 5);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("line 1\n")));
    EXPECT_FALSE(shown.contains(QStringLiteral("line 7")));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // A short message is shown whole.
    PreviewFailure shortFailure(QStringLiteral("Bad header"));
    shortFailure.resize(600, 400);
    EXPECT_EQ(shortFailure.shownMessage(), QStringLiteral("Bad header"));
}

TEST(InspectionViewsTest, CutToLinesCountsWrappedLines)
{
    const QFont font = chromeFont(13);
    // A thousand characters without a single line break, so the lines at a width of 200 come from
    // wrapping alone.
    const QString longText = QString(QStringLiteral("word ")).repeated(200);
    const QString cut = cutToLines(longText, font, 200, 6);
    EXPECT_LT(cut.size(), longText.size());
    EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
    // Re-cutting what was kept changes nothing more than the ellipsis: at most six lines.
    QTextLayout layout(cut, font);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the next createLine call, since it decides where this
        // line ends and the next begins.
        line.setLineWidth(200);
        ++count;
    }
    layout.endLayout();
    EXPECT_LE(count, 6);
}

TEST(InspectionViewsTest, SearchFieldEscapeClearsThenGivesUpFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QPushButton(QStringLiteral("other"));
    auto *field = new PreviewSearchField;
    layout->addWidget(other);
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so that the shortcut below has something to change.
    other->setFocus();
    EXPECT_FALSE(field->isFocused());

    // Ctrl+F focuses the field from anywhere in the window.
    QTest::keyClick(other, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(field->isFocused());

    // Uses isHidden, which tells the button's own state, rather than isVisible, which also depends
    // on the window.
    EXPECT_TRUE(field->clearButton()->isHidden());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("a"));
    EXPECT_EQ(field->query(), QStringLiteral("a"));
    EXPECT_FALSE(field->clearButton()->isHidden());

    // Escape works in two steps: with text in the field it clears the text and keeps the focus,
    // and only on an empty field does it let the focus go.
    QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(field->query(), QString());
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->clearButton()->isHidden());
    QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(field->isFocused());
}

TEST(InspectionViewsTest, ClearButtonEmptiesTheQueryAndKeepsTheFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new PreviewSearchField;
    layout->addWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->lineEdit()->setFocus();
    // Text set by code must be cleared in the same way as typed text.
    field->setQuery(QStringLiteral("report"));
    QAbstractButton *clear = field->clearButton();
    QTest::mouseClick(clear, Qt::LeftButton, {}, QPoint(clear->width() / 2, clear->height() / 2));
    EXPECT_EQ(field->query(), QString());
    // A click on a button can move the focus to it; here the user must be able to go on typing at
    // once.
    EXPECT_TRUE(field->isFocused());
}
