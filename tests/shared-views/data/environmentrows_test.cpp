/*
 * Checks the rule functions for environment entries directly, then drives an EnvironmentRows
 * widget built from parsed text and reads back its labels, buttons and copies. The widget tests
 * share one path: parse a fixture, look up an entry's id by label, and use that id to reach the
 * row and its children. A Recorder stands behind the widget's callbacks, holding the flipped ids
 * and logging toggles and copies. Where a test changes the flipped set, it calls refresh before
 * reading the labels again. Concealment is judged by searching widget and accessibility texts, not
 * only the visible label.
 */
#include "shared-views/data/environmentrows.h"

#include "platform/appearance/appearance.h"
#include "shared-views/chrome/symbols.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Must equal the DB_PASSWORD value in the fixture without its quotes. If the two drift apart, the
// leak checks would search for text that can't occur and pass without testing anything.
constexpr auto secret = "s3cr3t-Hunter2";

// Covers a comment line, an exported and quoted value, a blank line, an empty value and a value
// followed by a trailing comment. The filter test counts on these five lines, so adding one here
// changes its total.
QList<EnvironmentEntry> fixture()
{
    return EnvironmentEntry::parse(u"# database\nexport DB_PASSWORD=\"s3cr3t-Hunter2\"\n\nEMPTY=\nHOST=example.org # the host\n", false);
}

// Returns the first match, so labels should be unique in a fixture. A missing label records a
// failure without stopping the test, which carries on with -1.
qint64 idOf(const QList<EnvironmentEntry> &entries, const QString &label)
{
    for (const EnvironmentEntry &entry : entries)
        if (entry.label == label)
            return entry.id;
    ADD_FAILURE() << "no entry " << qPrintable(label);
    return -1;
}

// Finds the label by its object name and gives null when the row or the label is absent, so
// callers assert on it before dereferencing where absence is possible.
QLabel *valueLabel(EnvironmentRows &rows, qint64 id)
{
    QWidget *row = rows.rowWidget(id);
    return row ? row->findChild<QLabel *>(QStringLiteral("value")) : nullptr;
}

RevealButton *revealButton(EnvironmentRows &rows, qint64 id)
{
    QWidget *row = rows.rowWidget(id);
    return row ? row->findChild<RevealButton *>() : nullptr;
}

QAbstractButton *button(EnvironmentRows &rows, qint64 id, const char *name)
{
    QWidget *row = rows.rowWidget(id);
    return row ? row->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
}

// Walks the accessibility tree depth first. The null check covers both a root without an interface
// and a child that can't be returned.
void collectAccessibleTexts(QAccessibleInterface *node, QStringList &texts)
{
    if (!node)
        return;
    for (QAccessible::Text kind : { QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help })
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        collectAccessibleTexts(node->child(i), texts);
}

// Every place outside the drawn pixels where a widget could hand the value on.
QStringList exposedTexts(QWidget &root)
{
    QStringList texts;
    QList<QWidget *> widgets = root.findChildren<QWidget *>();
    // findChildren searches all descendants but leaves out the root, whose own tooltip or
    // description could carry the value too.
    widgets << &root;
    for (QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription() << widget->whatsThis();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text() << label->selectedText();
    }
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(&root), texts);
    return texts;
}

// Needs a non-empty value, because every string contains the empty one and the result would then
// be true for any widget.
bool leaks(QWidget &root, const QString &value)
{
    for (const QString &text : exposedTexts(root))
        if (text.contains(value))
            return true;
    return false;
}

// The callbacks capture this, so a Recorder has to outlive the rows using them. Tests declare it
// before the rows, which makes it the later of the two to be destroyed.
struct Recorder
{
    QSet<qint64> flipped;
    QList<qint64> toggles;
    QList<QPair<QString, bool>> copies;

    EnvironmentRows::Disclosure disclosure()
    {
        return { [this](qint64 id) { return flipped.contains(id); },
            [this](qint64 id) {
                toggles << id;
                // remove reports whether the id was present, so one call both tests and clears it:
                // the first click on a row inserts its id, the second takes it out again.
                if (!flipped.remove(id))
                    flipped.insert(id);
            } };
    }
    EnvironmentRows::Copy copy()
    {
        return [this](const QString &text, bool concealed) { copies << qMakePair(text, concealed); };
    }
};

TEST(EnvironmentRules, AValueIsVisibleWhenTheSwitchAndTheRowFlipDiffer)
{
    EXPECT_FALSE(environmentValueVisible(false, false));
    EXPECT_TRUE(environmentValueVisible(false, true));
    EXPECT_TRUE(environmentValueVisible(true, false));
    EXPECT_FALSE(environmentValueVisible(true, true));
    // Toggling is symmetric: 2 is in { 1, 2 } and drops out, while 3 is not in { 1 } and joins it.
    EXPECT_EQ(environmentFlippedRows({ 1, 2 }, 2), QSet<int> { 1 });
    EXPECT_EQ(environmentFlippedRows({ 1 }, 3), (QSet<int> { 1, 3 }));
}

TEST(EnvironmentRules, SearchReachesValuesOnlyWhileAllAreRevealed)
{
    EnvironmentEntry entry;
    entry.label = QStringLiteral("API_TOKEN");
    entry.value = QStringLiteral("Abc-XYZ");
    // Its value stays unset, which differs from an empty one: this is how a caption is told from a
    // variable.
    EnvironmentEntry comment;
    comment.label = QStringLiteral("# tokens");
    struct Case
    {
        const char *name;
        const EnvironmentEntry *entry;
        const char *query;
        bool showsSecrets;
        bool kept;
    };
    const Case cases[] = {
        { "empty query keeps all", &entry, "", false, true },
        { "label case-insensitive", &entry, "api_tok", false, true },
        { "value hidden from search", &entry, "xyz", false, false },
        { "value searched when all revealed", &entry, "xyz", true, true },
        { "no match", &entry, "nothing", true, false },
        { "caption label", &comment, "TOKENS", false, true },
        { "caption without value", &comment, "xyz", true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(environmentRowMatches(*c.entry, QString::fromUtf8(c.query), c.showsSecrets), c.kept);
    }
}

TEST(EnvironmentRows, WithoutADisclosureEveryValueStaysMaskedAndKeysCanBeCopied)
{
    const auto entries = fixture();
    Recorder recorder;
    EnvironmentRows rows(entries, std::nullopt, recorder.copy());
    rows.resize(480, 300);
    rows.show();

    for (const EnvironmentEntry &entry : entries) {
        SCOPED_TRACE(entry.label.toStdString());
        // Entries without a value get no row at all in this mode, whereas the test with a
        // disclosure expects a row for the "# database" caption.
        if (!entry.value) {
            EXPECT_EQ(rows.rowWidget(entry.id), nullptr);
            continue;
        }
        ASSERT_NE(valueLabel(rows, entry.id), nullptr);
        EXPECT_EQ(valueLabel(rows, entry.id)->text(), entry.value->isEmpty() ? QString() : qtTrId("env.mask")) << "an empty value hides nothing";
        EXPECT_EQ(revealButton(rows, entry.id), nullptr);
        EXPECT_NE(button(rows, entry.id, "copyKey"), nullptr);
    }
    EXPECT_FALSE(leaks(rows, QString::fromLatin1(secret)));

    const qint64 password = idOf(entries, QStringLiteral("DB_PASSWORD"));
    QTest::mouseClick(button(rows, password, "copyKey"), Qt::LeftButton);
    QTest::mouseClick(button(rows, password, "copyValue"), Qt::LeftButton);
    // Order matters here: the key comes first, unconcealed, then the real value flagged as
    // concealed although its label shows only the mask.
    const QList<QPair<QString, bool>> expected { { QStringLiteral("DB_PASSWORD"), false }, { QString::fromLatin1(secret), true } };
    EXPECT_EQ(recorder.copies, expected);
}

TEST(EnvironmentRows, RevealingOneRowShowsOnlyThatValueAndHidingRemovesItEverywhere)
{
    const auto entries = fixture();
    Recorder recorder;
    EnvironmentRows rows(entries, recorder.disclosure(), recorder.copy());
    rows.resize(480, 300);
    rows.show();
    const qint64 password = idOf(entries, QStringLiteral("DB_PASSWORD"));
    const qint64 host = idOf(entries, QStringLiteral("HOST"));

    EXPECT_EQ(button(rows, password, "copyKey"), nullptr);
    EXPECT_NE(rows.rowWidget(idOf(entries, QStringLiteral("# database"))), nullptr);
    EXPECT_FALSE(leaks(rows, QString::fromLatin1(secret)));
    ASSERT_NE(revealButton(rows, password), nullptr);
    EXPECT_EQ(revealButton(rows, password)->symbol(), "eye"_sym);
    EXPECT_EQ(revealButton(rows, password)->toolTip(), qtTrId("env.show_value"));

    QTest::mouseClick(revealButton(rows, password), Qt::LeftButton);
    EXPECT_EQ(recorder.toggles, QList<qint64> { password });
    // A click only edits the recorder's set, so the rows must read it again before the label is
    // checked.
    rows.refresh();
    EXPECT_EQ(valueLabel(rows, password)->text(), QString::fromLatin1(secret));
    EXPECT_TRUE(valueLabel(rows, password)->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(revealButton(rows, password)->symbol(), "eye.slash"_sym);
    EXPECT_EQ(revealButton(rows, password)->toolTip(), qtTrId("env.hide_value"));
    EXPECT_EQ(valueLabel(rows, host)->text(), qtTrId("env.mask"));
    EXPECT_FALSE(valueLabel(rows, host)->textInteractionFlags() & Qt::TextSelectableByMouse);

    QTest::mouseClick(revealButton(rows, password), Qt::LeftButton);
    rows.refresh();
    EXPECT_EQ(valueLabel(rows, password)->text(), qtTrId("env.mask"));
    EXPECT_FALSE(leaks(rows, QString::fromLatin1(secret)));

    // Copying a masked value still hands on the real value, marked concealed.
    QTest::mouseClick(button(rows, password, "copyValue"), Qt::LeftButton);
    // Stops the test if nothing was copied, since first() may not be called on an empty list.
    ASSERT_EQ(recorder.copies.size(), 1);
    EXPECT_EQ(recorder.copies.first(), qMakePair(QString::fromLatin1(secret), true));
}

TEST(EnvironmentRows, AnEmptyValueShowsAsEmptyMaskedOrNot)
{
    const auto entries = fixture();
    Recorder recorder;
    EnvironmentRows rows(entries, recorder.disclosure(), recorder.copy());
    const qint64 empty = idOf(entries, QStringLiteral("EMPTY"));
    ASSERT_NE(valueLabel(rows, empty), nullptr);
    EXPECT_EQ(valueLabel(rows, empty)->text(), QString()) << "nothing to hide";
    // Flips the row directly in the set, bypassing the button, so toggles stays empty.
    recorder.flipped.insert(empty);
    rows.refresh();
    EXPECT_EQ(valueLabel(rows, empty)->text(), QString());
    EXPECT_EQ(valueLabel(rows, idOf(entries, QStringLiteral("HOST")))->text(), qtTrId("env.mask")) << "a value is still masked";
}

TEST(EnvironmentRows, FilterHidesRowsInPlaceAndCountsTheShownOnes)
{
    const auto entries = fixture();
    Recorder recorder;
    EnvironmentRows rows(entries, recorder.disclosure(), recorder.copy());
    // isVisible is true only when the ancestors are shown as well, so without this the host row
    // would count as hidden whatever the filter did.
    rows.show();
    QWidget *hostRow = rows.rowWidget(idOf(entries, QStringLiteral("HOST")));
    EXPECT_EQ(rows.filter([](const EnvironmentEntry &e) { return environmentRowMatches(e, QStringLiteral("host"), false); }), 1);
    EXPECT_TRUE(hostRow->isVisible());
    EXPECT_FALSE(rows.rowWidget(idOf(entries, QStringLiteral("DB_PASSWORD")))->isVisible());
    // "Hunter" is only in a value: not found while the switch is off.
    EXPECT_EQ(rows.filter([](const EnvironmentEntry &e) { return environmentRowMatches(e, QStringLiteral("hunter"), false); }), 0);
    EXPECT_EQ(rows.filter([](const EnvironmentEntry &) { return true; }), 5) << "the caption row counts too";
    // The same pointer after three filter runs shows that rows are hidden and shown again rather
    // than rebuilt.
    EXPECT_EQ(rows.rowWidget(idOf(entries, QStringLiteral("HOST"))), hostRow);
}

TEST(EnvironmentRows, ALongKeyStaysOnOneLineElidedInTheMiddle)
{
    // 305 characters in total, far too wide for 400 pixels, with distinct ends so the test can
    // tell which part was cut.
    const QString key = QStringLiteral("K") + QString(300, QLatin1Char('X')) + QStringLiteral("_END");
    const auto entries = EnvironmentEntry::parse(QString(key + QStringLiteral("=v\n")), false);
    EnvironmentRows rows(entries, std::nullopt, [](const QString &, bool) {});
    rows.resize(400, 200);
    rows.show();
    // Lets pending layout and resize events run, so the label text and row height reflect the
    // final width.
    QTest::qWait(0);
    QWidget *row = rows.rowWidget(entries.first().id);
    ASSERT_NE(row, nullptr);
    const auto labels = row->findChildren<QLabel *>();
    // The key label is recognised as the first one not named "value".
    auto keyLabel = std::find_if(labels.begin(), labels.end(), [](QLabel *l) { return l->objectName() != QLatin1String("value"); });
    ASSERT_NE(keyLabel, labels.end());
    const QString shown = (*keyLabel)->text();
    EXPECT_TRUE(shown.startsWith(QLatin1Char('K')));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("_END")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // Leaves room for padding around one line, while a key wrapped over several lines would exceed
    // it.
    EXPECT_LT(row->height(), 3 * (*keyLabel)->fontMetrics().height());
}

TEST(EnvironmentRows, KeysHaveTextsInBothExecutables)
{
    // The shared views' tables, which both executables load.
    const test::InstalledStringTables tables;
    ASSERT_GT(tables.count(), 0);
    for (const char *key : { "env.show_value", "env.hide_value", "quicklook.copy_key", "text.copy_value" }) {
        SCOPED_TRACE(key);
        // qtTrId returns the id itself when no translation is found, so a differing result proves
        // the text exists.
        EXPECT_NE(qtTrId(key), QLatin1String(key));
    }
}

} // namespace
