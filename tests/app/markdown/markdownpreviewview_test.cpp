/*
 * Drives the Markdown preview view on real files, with a live document session and a loaded editor
 * page. A fixture writes the sample, opens it in a new session and builds the view on that
 * session; the tests then look at the page through scripts, or at the widget through grabbed
 * images. Edits travel from key presses in the page to the session and from there to disk. Theme
 * and appearance are settings shared by the whole process, so a change made in one test lasts into
 * the next unless it is put back.
 */
#include "app/markdown/markdownpreviewview.h"

#include "app/session/appreferences.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/web/markdownviewtestsupport.h"
#include "tests/support/linebreakcases.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>

#include <QDir>
#include <QImage>
#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// Has one of each kind of block that a theme styles: heading, quotation, task list, table, code
// and picture. The relative chart.png is found because SetUp writes it beside the document.
const char *const sample = "# Quarterly notes\n\nA paragraph with **bold**, *italic*, `code` and a [link](https://example.org).\n\n"
                           "> A quotation that spans\n> two lines.\n\n- [x] shipped\n- [ ] pending\n\n"
                           "| Region | Units | Share |\n|---|---:|---:|\n| North | 1,204 | 38% |\n| South | 980 | 31% |\n\n"
                           "```python\ndef total(rows):\n    return sum(r.units for r in rows)\n```\n\n![chart](chart.png)\n";

class MarkdownPreviewViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        QImage chart(240, 80, QImage::Format_RGB32);
        chart.fill(QColor(70, 130, 180));
        ASSERT_TRUE(chart.save(m_dir + QStringLiteral("/chart.png")));
        m_url = test::writeFile(m_dir + QStringLiteral("/notes.md"), sample);
    }

    // Opens the file in a new session before the view is built on it. Each call replaces the
    // session, so a view from an earlier call must be gone by then; the loops below get this by
    // keeping the view local to one pass.
    std::unique_ptr<MarkdownPreviewView> makeView(const QUrl &url)
    {
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        auto view = std::make_unique<MarkdownPreviewView>(url, *m_session, AppPreferences::shared(), *m_analytics.service, MarkdownLinkOpener {});
        view->resize(1000, 760);
        view->show();
        return view;
    }

    // Gives false at once when the view has no web view, as after a failed read. The spy sees only
    // signals sent after it was made, so call this soon after makeView: if the page has already
    // reported ready, the wait can run its full 20 seconds and fail.
    bool waitForEditor(MarkdownPreviewView &view)
    {
        if (!view.webView())
            return false;
        QSignalSpy ready(view.webView(), &UnifiedMarkdownWebView::editorReady);
        return ready.wait(20000);
    }

    QString m_dir;
    QUrl m_url;
    test::SessionAnalytics m_analytics;
    // Uses the analytics service of the member above, so it has to stay below it in order to be
    // destroyed first.
    std::unique_ptr<DocumentSession> m_session;
};

TEST_F(MarkdownPreviewViewTest, AFailedReadShowsTheFailureUntilAReloadSucceeds)
{
    // Nothing has been written at this address yet, so the first read fails and the view shows its
    // failure in place of a page.
    const QUrl later = QUrl::fromLocalFile(m_dir + QStringLiteral("/later.md"));
    auto view = makeView(later);
    EXPECT_TRUE(view->failureView());
    EXPECT_FALSE(view->webView());
    test::writeFile(later.toLocalFile(), "# Arrived\n");
    // The first pair of parentheses fetches the reload handler and the second runs it.
    m_session->onReloadFromDisk()();
    EXPECT_FALSE(view->failureView());
    ASSERT_TRUE(waitForEditor(*view));
}

// The whole road: the page's editor joins its lines with LF, the document
// writes the file's own breaks back.
TEST_F(MarkdownPreviewViewTest, EditingInThePageKeepsTheFilesLineBreaks)
{
    for (const test::LineBreakCase &row : test::lineBreakCases()) {
        SCOPED_TRACE(row.name);
        const QString path = m_dir + QStringLiteral("/breaks_%1.md").arg(QString::fromLatin1(row.name));
        const QUrl url = test::writeFile(path, row.bytes);
        auto view = makeView(url);
        ASSERT_TRUE(waitForEditor(*view));
        m_session->setEditing(true);
        ASSERT_TRUE(test::waitUntil([&] { return test::callInView(*view->webView(), QStringLiteral("return !!document.querySelector('.cm-content')")).toBool(); }, 10000));
        m_session->setEditing(false);
        // Leaves time for a delayed change report from the page, which would otherwise come after
        // the check and go unnoticed.
        QTest::qWait(600);
        EXPECT_FALSE(m_session->hasUnsavedChanges()) << "entering and leaving editing changes nothing";

        m_session->setEditing(true);
        // Puts the cursor at the end of the last line, so that the typed letter lands behind all
        // existing text and its line breaks.
        test::callInView(*view->webView(), QStringLiteral("const c = document.querySelector('.cm-content'); c.focus(); "
                                                          "const last = c.lastChild; window.getSelection().collapse(last, last.childNodes.length); return true"));
        // The web view hands its keyboard focus to an inner widget, and key events have to be sent
        // to that one to reach the page.
        QWidget *target = view->webView()->webView().focusProxy() ? view->webView()->webView().focusProxy() : &view->webView()->webView();
        QTest::keyClicks(target, QStringLiteral("X"));
        m_session->setEditing(false);
        // The typed text comes back from the page asynchronously, so saving before the session
        // knows of the change would write the old content.
        ASSERT_TRUE(test::waitUntil([&] { return m_session->hasUnsavedChanges(); }, 5000));
        ASSERT_TRUE(m_session->save());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Compares raw bytes: a file "a\r\nb" must come back as "a\r\nbX", with its own break and
        // not a bare LF.
        EXPECT_EQ(saved.readAll(), row.bytes + "X");
    }
}

TEST_F(MarkdownPreviewViewTest, TheBackgroundIsTheThemesPageColour)
{
    AppPreferences::shared().setMarkdownCanvasTheme(ReadingCanvasTheme::green);
    platform::Appearance::shared().setMode(platform::Appearance::Mode::light);
    auto view = makeView(m_url);
    ASSERT_TRUE(waitForEditor(*view));
    // With the page hidden, the grabbed pixel shows what the view itself paints behind it, which
    // is what a reader sees before the page has drawn.
    view->webView()->hide();
    const QImage image = view->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0xE3, 0xED, 0xCD));
    AppPreferences::shared().setMarkdownCanvasTheme(ReadingCanvasTheme::swiss);
}

// WCAG's contrast of two colours the page gives as "rgb(r, g, b)".
double contrastOf(const QString &ink, const QString &ground)
{
    const auto luminance = [](const QString &css) {
        // Keeps only digits, dots and commas, so "rgb(31, 56, 100)" splits into 31, 56 and 100. A
        // fourth part, the alpha of an rgba value, is not used, and fewer than three parts count
        // as black.
        QList<double> parts;
        for (const QString &piece : QString(css).remove(QRegularExpression(QStringLiteral("[^0-9.,]"))).split(u','))
            parts << piece.toDouble();
        // Undoes the sRGB curve for one channel, because luminance is a weighted sum of linear
        // light and not of the stored values.
        const auto linear = [](double value) {
            const double c = value / 255;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return parts.size() < 3 ? 0.0 : 0.2126 * linear(parts[0]) + 0.7152 * linear(parts[1]) + 0.0722 * linear(parts[2]);
    };
    // The added 0.05 is part of WCAG's formula and keeps the divisor above zero: white on black
    // gives 1.05 / 0.05 = 21. The lighter colour goes on top, so the order of the arguments does
    // not matter.
    const double one = luminance(ink) + 0.05;
    const double other = luminance(ground) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

// Cells that paint their own background, light and dark, in both appearances.
TEST_F(MarkdownPreviewViewTest, CellsWithTheirOwnBackgroundGetInkThatReadsOnIt)
{
    const QUrl url = test::writeFile(m_dir + QStringLiteral("/cells.md"),
        "# Cells\n\n<table><tr><td bgcolor=\"#eeeeee\">pale</td><td bgcolor=\"#1f3864\">navy</td></tr>"
        "<tr><th bgcolor=\"#ffff99\">head</th><td bgcolor=\"lightgray\">grey <a href=\"https://example.org\">link</a></td></tr></table>\n");
    for (const auto mode : { platform::Appearance::Mode::light, platform::Appearance::Mode::dark }) {
        SCOPED_TRACE(mode == platform::Appearance::Mode::dark ? "dark" : "light");
        platform::Appearance::shared().setMode(mode);
        auto view = makeView(url);
        ASSERT_TRUE(waitForEditor(*view));
        QJsonArray cells;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                // Reads text, ink and ground for each cell and for the link inside one. The ground
                // comes from the nearest element with a bgcolor, which is the cell itself or, for
                // the link, the cell around it.
                cells = test::callInView(*view->webView(),
                    QStringLiteral("return Array.from(document.querySelectorAll('#rendered [bgcolor], #rendered [bgcolor] a')).map(e => "
                                   "[e.textContent, getComputedStyle(e).color, getComputedStyle(e.closest('[bgcolor]')).backgroundColor])"))
                            .toArray();
                // Four cells and one link. Fewer means that the document is not rendered yet, so
                // the query is repeated.
                return cells.size() == 5;
            },
            10000));
        for (const QJsonValue &cell : cells) {
            const QJsonArray row = cell.toArray();
            SCOPED_TRACE(row.at(0).toString().toStdString());
            // 4.5 is the least contrast that WCAG's level AA allows for text of normal size.
            EXPECT_GE(contrastOf(row.at(1).toString(), row.at(2).toString()), 4.5) << row.at(1).toString().toStdString() << " on " << row.at(2).toString().toStdString();
        }
    }
    // The appearance is shared, so it is put back for the tests that follow.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::light);
}

TEST_F(MarkdownPreviewViewTest, GrabsForLooking)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    // Makes pictures for a person to look at and compares nothing, so it is skipped unless a
    // folder is given.
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the Markdown view";
    installTranslations(*qApp);
    for (const auto &[mode, modeName] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        for (const ReadingCanvasTheme theme : allReadingCanvasThemes) {
            AppPreferences::shared().setMarkdownCanvasTheme(theme);
            auto view = makeView(m_url);
            ASSERT_TRUE(waitForEditor(*view));
            // A ready editor does not mean that everything is painted; the pause lets the picture
            // and the styles appear before the grab.
            test::settle(800);
            view->grab().save(QStringLiteral("%1/markdown-%2-%3.png").arg(target, toRaw(theme), QString::fromLatin1(modeName)));
        }
        AppPreferences::shared().setMarkdownCanvasTheme(ReadingCanvasTheme::swiss);
        auto view = makeView(m_url);
        // Editing is switched on before the page is ready, so the page opens straight in the
        // editor for this picture.
        m_session->setEditing(true);
        ASSERT_TRUE(waitForEditor(*view));
        test::settle(800);
        view->grab().save(QStringLiteral("%1/markdown-edit-%2.png").arg(target, QString::fromLatin1(modeName)));
    }
}

} // namespace
} // namespace tolvane
