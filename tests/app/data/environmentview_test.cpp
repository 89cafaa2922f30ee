/*
 * Drives an EnvironmentView over a real .env file opened through a DocumentSession and checks its
 * rows, search count, revealing, copying and painting. Each test first calls open(), which writes
 * the file, waits for the session's text and then for the view's rows; the helpers that look rows
 * up by label rely on that. The session's text state and search are shared by test and view: a
 * test changes them directly or clicks a button in a row, then reads the outcome from widgets,
 * accessible texts or the clipboard.
 */
#include "app/data/environmentview.h"

#include "app/session/documentsession.h"
#include "app/textviews/textpreviewstate.h"
#include "platform/appearance/appearance.h"
#include "platform/pasteboard/pasteboard.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/textviews/previewsearch.h"
#include "tests/app/data/envtestsupport.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Six lines: two comments, one of which looks like an assignment, a blank line, and three
// assignments that differ in quoting, export and a trailing comment. A full view makes 5 rows of
// them, an inline one 3.
constexpr auto fileText = "# database\nexport DB_PASSWORD=\"s3cr3t-Hunter2\"\n\n# OLD=retired\nHOST=example.org # the host\nTOKEN='tok-777'\n";
const QString secret = QStringLiteral("s3cr3t-Hunter2");

class EnvironmentViewTest : public ::testing::Test
{
protected:
    void open(bool inline_ = false)
    {
        const QString file = m_dir + QStringLiteral("/.env");
        test::writeFile(file, fileText);
        session.setReadOnlyInline(inline_);
        session.open(QUrl::fromLocalFile(file), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        session.fileWatcher().stop();
        ASSERT_TRUE(test::waitUntil([&] { return session.text() && session.text()->loaded(); }));
        view = std::make_unique<EnvironmentView>(session);
        view->resize(520, 320);
        view->show();
        // The rows come some time after the view is shown and rows() is null until then, so idOf
        // and buttonIn can be used only after this wait.
        ASSERT_TRUE(test::waitUntil([&] { return view->rows() != nullptr; }));
    }

    // Gives the first entry with this label. A missing label fails the test without stopping it,
    // and -1 is returned.
    qint64 idOf(const QString &label) const
    {
        for (const EnvironmentEntry &entry : view->entries())
            if (entry.label == label)
                return entry.id;
        ADD_FAILURE() << "no row " << qPrintable(label);
        return -1;
    }

    // Tells the buttons of a row apart by their translated tool tip, so help has to come from the
    // same text id as the button's. Null means the row has no such button.
    QAbstractButton *buttonIn(qint64 id, const QString &help) const
    {
        for (auto *button : view->rows()->rowWidget(id)->findChildren<GhostButton *>())
            if (button->toolTip() == help)
                return button;
        return nullptr;
    }

    // Asks isHidden() and not isVisible(), so the count follows the filter alone and does not
    // depend on whether the view itself is on screen.
    int shownRows() const
    {
        int shown = 0;
        for (const EnvironmentEntry &entry : view->entries())
            if (QWidget *row = view->rows()->rowWidget(entry.id); row && !row->isHidden())
                ++shown;
        return shown;
    }

    test::SessionAnalytics analytics;
    // Declared after analytics, whose service it is given, and before view, so the view is
    // destroyed while the session still exists.
    DocumentSession session { *analytics.service };
    std::unique_ptr<EnvironmentView> view;

private:
    QString m_dir = test::makeTempDir();
};

TEST_F(EnvironmentViewTest, BlankLinesAreDroppedAndTheMatchCountFollowsTheQuery)
{
    open();
    ASSERT_EQ(view->entries().size(), 5);
    for (const EnvironmentEntry &entry : view->entries())
        EXPECT_FALSE(entry.label.isEmpty());
    EXPECT_EQ(session.search()->count(), 5);
    session.search()->setQuery(QStringLiteral("host"));
    // Only the HOST line contains the word, in capitals as the label, so one row stays and the
    // other four are hidden.
    EXPECT_EQ(session.search()->count(), 1);
    EXPECT_EQ(shownRows(), 1);
    session.search()->setQuery(QString());
    EXPECT_EQ(session.search()->count(), 5);
}

TEST_F(EnvironmentViewTest, AValueIsFoundOnlyWhileEveryValueIsRevealed)
{
    open();
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    session.text()->setRevealedRows({ int(password) });
    session.search()->setQuery(QStringLiteral("HUNTER2"));
    EXPECT_EQ(session.search()->count(), 0) << "a row revealed alone does not take part in the search";
    // The query stays in place: the switch alone brings the count from 0 to 1, and HUNTER2 finds
    // s3cr3t-Hunter2 despite the different case.
    session.text()->setShowsSecrets(true);
    EXPECT_EQ(session.search()->count(), 1);
    EXPECT_FALSE(view->rows()->rowWidget(password)->isHidden());
}

TEST_F(EnvironmentViewTest, TheRevealButtonFlipsItsRowAgainstTheRevealAllSwitch)
{
    open();
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    const qint64 token = idOf(QStringLiteral("TOKEN"));
    EXPECT_FALSE(test::exposesText(*view, secret));

    QTest::mouseClick(buttonIn(password, qtTrId("env.show_value")), Qt::LeftButton);
    // The set holds the rows that differ from the switch: with the switch off, a listed row is the
    // one shown.
    EXPECT_EQ(session.text()->revealedRows(), QSet<int> { int(password) });
    EXPECT_TRUE(test::exposesText(*view, secret));
    EXPECT_FALSE(test::exposesText(*view, QStringLiteral("tok-777")));

    // All shown except the flipped row, which is masked now.
    session.text()->toggleSecrets(session);
    // Toggling the switch empties the set, so both values show until TOKEN is flipped on its own.
    EXPECT_TRUE(session.text()->revealedRows().isEmpty());
    EXPECT_TRUE(test::exposesText(*view, QStringLiteral("tok-777")));
    QTest::mouseClick(buttonIn(token, qtTrId("env.hide_value")), Qt::LeftButton);
    EXPECT_FALSE(test::exposesText(*view, QStringLiteral("tok-777")));
    EXPECT_TRUE(test::exposesText(*view, secret));

    // TOKEN was flipped while everything was shown. Had the flip outlived the switch, its value
    // would now be the one exposed.
    session.text()->toggleSecrets(session);
    EXPECT_FALSE(test::exposesText(*view, secret));
    EXPECT_FALSE(test::exposesText(*view, QStringLiteral("tok-777")));
}

TEST_F(EnvironmentViewTest, InlinePreviewsShowAssignmentsOnlyAndNothingCanBeRevealed)
{
    open(true);
    ASSERT_EQ(view->entries().size(), 3);
    for (const EnvironmentEntry &entry : view->entries()) {
        SCOPED_TRACE(entry.label.toStdString());
        EXPECT_TRUE(entry.isAssignment());
        EXPECT_EQ(view->rows()->rowWidget(entry.id)->findChild<RevealButton *>(), nullptr);
        EXPECT_NE(buttonIn(entry.id, qtTrId("quicklook.copy_key")), nullptr);
    }
    // An inline preview keeps its values masked even when the switch is set from outside the view.
    session.text()->setShowsSecrets(true);
    EXPECT_FALSE(test::exposesText(*view, secret));
}

TEST_F(EnvironmentViewTest, ValueCopiesAreMarkedSecretAndKeyCopiesArePlain)
{
    open(true);
    const qint64 password = idOf(QStringLiteral("DB_PASSWORD"));
    QClipboard *clipboard = QGuiApplication::clipboard();

    QTest::mouseClick(buttonIn(password, qtTrId("text.copy_value")), Qt::LeftButton);
    const QMimeData *value = clipboard->mimeData();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), secret);
    EXPECT_EQ(value->data(QString::fromLatin1(platform::passwordManagerHintType)), QByteArray("secret"));

    QTest::mouseClick(buttonIn(password, qtTrId("quicklook.copy_key")), Qt::LeftButton);
    // Fetched again because the earlier pointer belongs to what the clipboard held before this
    // click.
    const QMimeData *key = clipboard->mimeData();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QStringLiteral("DB_PASSWORD"));
    EXPECT_FALSE(key->hasFormat(QString::fromLatin1(platform::passwordManagerHintType)));
}

TEST_F(EnvironmentViewTest, AParseOfTextThatChangedMeanwhileIsDropped)
{
    open();
    view->hide();
    auto fresh = std::make_unique<EnvironmentView>(session);
    fresh->show();
    // The source changes before the event loop runs again, so work that the new view began on the
    // old text can only end after the change.
    session.text()->setSource(QStringLiteral("OTHER=1\n"));
    // That nothing appears cannot be waited for as a condition, so a fixed time is left for a late
    // result to arrive.
    QTest::qWait(200);
    EXPECT_TRUE(fresh->entries().isEmpty());
    EXPECT_EQ(fresh->rows(), nullptr);
}

// Text colours follow the palette: the darkest pixel of the light grab is the
// key ink, the lightest of the dark grab its dark counterpart. BREVIX_SCREENSHOTS
// names a folder to keep the grabs in.
TEST_F(EnvironmentViewTest, RowsRedrawInTheDarkPalette)
{
    open();
    session.text()->setRevealedRows({ int(idOf(QStringLiteral("HOST"))) });
    const QString out = qEnvironmentVariable("BREVIX_SCREENSHOTS");
    // Indexed by dark: the first starts at 255 and falls to the darkest grey, the second starts at
    // 0 and rises to the lightest.
    int extremes[2] = { 255, 0 };
    for (const bool dark : { false, true }) {
        view->setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        view->setAutoFillBackground(true);
        // Lets the view handle the palette change before it is grabbed.
        QTest::qWait(20);
        const QImage image = view->grab().toImage();
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                extremes[dark] = dark ? std::max(extremes[1], grey) : std::min(extremes[0], grey);
            }
        if (!out.isEmpty())
            image.save(out + (dark ? QStringLiteral("/envview-dark.png") : QStringLiteral("/envview-light.png")));
    }
    EXPECT_LT(extremes[0], 40);
    // Mirrors the light limit, as 255 - 40 = 215. Text that kept its dark ink on the dark ground
    // would leave this maximum low.
    EXPECT_GT(extremes[1], 215);
}

} // namespace
