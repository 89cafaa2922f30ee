/*
 * Exercises the export of HTML pages to PNG and PDF, from two static helpers up to whole runs in a
 * live web view. The run tests share a fixture whose open() writes a page to disk, loads it
 * through a DocumentSession and waits until the document is ready; the other helpers need that
 * call first. An export is started through the session's onExportHTML() callback and finishes
 * later in the event loop, so the tests poll isExporting() before they look at results. They judge
 * a run by the file written, the session's error message, the analytics events, the save panel
 * requests and the state the view is left in.
 */
#include "app/web/htmlexport.h"

#include "app/session/documentsession.h"
#include "app/web/htmldocument.h"
#include "app/web/htmlviewport.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/text/filebytes.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QProcess>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// Qt WebEngine needs process-wide setup before the application object exists, so this cannot move
// into a fixture's SetUp(), where the application is already running.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
}

namespace tolvane {
namespace {

TEST(HTMLExportTest, AcceptsOnlyPagesWithinTheLimits)
{
    struct Row
    {
        const char *name;
        QJsonValue result;
        // No value means that pageSize() must throw for this row instead of returning a size.
        std::optional<QSize> expected;
    };
    // The area limit lies at 134217728 square points: 1024 x 131072 gives exactly that and passes,
    // while 1280 x 104858 gives 134218240 and fails. The width has its own limit, so 32769 x 1 is
    // refused although its area is tiny.
    const Row rows[] = {
        { "a page", QJsonArray { 1280, 3000 }, QSize(1280, 3000) },
        { "fractions round up", QJsonArray { 390.5, 10.2 }, QSize(391, 11) },
        { "widest", QJsonArray { 32768, 4096 }, QSize(32768, 4096) },
        { "too wide", QJsonArray { 32769, 1 }, std::nullopt },
        { "area at the limit", QJsonArray { 1024, 131072 }, QSize(1024, 131072) },
        { "area beyond the limit", QJsonArray { 1280, 104858 }, std::nullopt },
        { "empty width", QJsonArray { 0, 100 }, std::nullopt },
        { "negative height", QJsonArray { 100, -1 }, std::nullopt },
        { "three numbers", QJsonArray { 1, 2, 3 }, std::nullopt },
        { "strings", QJsonArray { "1", "2" }, std::nullopt },
        { "not a list", QJsonValue(5), std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.expected) {
            EXPECT_EQ(HTMLExport::pageSize(row.result), *row.expected);
            continue;
        }
        // Malformed results, such as three numbers or strings, are expected to give the same code
        // as a page that is really too large.
        try {
            HTMLExport::pageSize(row.result);
            ADD_FAILURE() << "accepted";
        } catch (const FileError &error) {
            EXPECT_EQ(error.code(), FileErrorCode::fileReadTooLarge);
        }
    }
}

// Just the last suffix is replaced, so a.b.htm keeps its inner dot and becomes a.b.png. A name
// without a suffix has the new one appended.
TEST(HTMLExportTest, ProposesTheDocumentsNameWithTheFormatsExtension)
{
    EXPECT_EQ(HTMLExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/x/report.html")), HTMLExportAction::savePNG), QStringLiteral("report.png"));
    EXPECT_EQ(HTMLExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/x/report.html")), HTMLExportAction::pdf), QStringLiteral("report.pdf"));
    EXPECT_EQ(HTMLExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/x/notes")), HTMLExportAction::pdf), QStringLiteral("notes.pdf"));
    EXPECT_EQ(HTMLExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/x/a.b.htm")), HTMLExportAction::savePNG), QStringLiteral("a.b.png"));
}

// A page with a sticky header, a fixed badge, a translucent gradient and no
// background of its own, 3000 points tall.
QByteArray fixturePage()
{
    QByteArray page = "<!doctype html><html><head><style>"
                      "html, body { margin: 0; }"
                      "header { position: sticky; top: 0; height: 50px; background: rgb(255, 0, 0); }"
                      "#badge { position: fixed; top: 100px; right: 0; width: 40px; height: 40px; background: rgb(0, 0, 255); }"
                      "#fade { height: 100px; background: linear-gradient(rgba(0, 255, 0, 0.5), rgba(0, 255, 0, 0.5)); }"
                      "p { margin: 0; height: 28px; font: 16px sans-serif; }"
                      "</style></head><body><header>Header</header><div id=badge></div><div id=fade></div>";
    // The heights add up to 3000: the header's 50, the gradient's 100, these 100 paragraphs of 28,
    // and a filler of 3000 - 150 - 2800 = 50. The badge is fixed and takes no room in the flow.
    // Changing one height moves the positions that the PNG test samples.
    for (int k = 1; k <= 100; ++k)
        page += "<p>Paragraph " + QByteArray::number(k) + "</p>";
    page += "<div style='height:" + QByteArray::number(3000 - 150 - 2800) + "px'></div></body></html>";
    return page;
}

class HTMLExportRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // expectError() compares the session's message with localized text, so the translations
        // must be in place before a session produces an error.
        installTranslations(*QCoreApplication::instance());
        m_dir = test::makeTempDir();
    }

    void TearDown() override
    {
        // A test that stops before open() has no session to reset.
        if (m_session)
            m_session->resetState();
    }

    // Loads page as report.html, the name from which the proposed export names follow, in a view
    // viewWidth wide and 600 tall. The viewport gets its size and is shown before the document is
    // attached, so the page loads at the width the test asked for. A timeout is reported with
    // EXPECT because the ASSERT macros work only in functions returning void.
    HTMLDocument &open(const QByteArray &page, int viewWidth)
    {
        const QUrl url = test::writeFile(m_dir + QStringLiteral("/report.html"), page);
        m_session = std::make_unique<DocumentSession>(*m_analytics.service);
        m_session->open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        HTMLDocument &document = *m_session->htmlDocument();
        document.viewport().resize(viewWidth, 600);
        document.viewport().show();
        document.attach(*m_session);
        EXPECT_TRUE(test::waitUntil([&] { return document.isReady(); }, 15000));
        // Counted once the page is ready and before an export starts, as the baseline for
        // expectRestored().
        m_labels = coverCandidates(document);
        return document;
    }

    // Runs action to its end; the save panel answers target.
    void run(HTMLDocument &document, HTMLExportAction action, const std::optional<QString> &target)
    {
        // A copy to the clipboard gets no scripted panel answer; one queued here would be left
        // over. An empty target queues a cancelled panel.
        if (action != HTMLExportAction::copyPNG)
            m_dialogs.savePanelAnswers.push_back(target ? std::optional(QUrl::fromLocalFile(*target)) : std::nullopt);
        m_session->onExportHTML()(action);
        // The document must be busy as soon as the callback returns. Without this check, an export
        // that never started would pass the wait below at once. A failed ASSERT leaves this helper
        // but not the calling test.
        ASSERT_TRUE(document.isExporting());
        ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 60000));
    }

    double scrollY(HTMLDocument &document)
    {
        // Stays at -1 if no answer arrives, which matches none of the positions the tests scroll
        // to.
        double y = -1;
        bool done = false;
        document.viewport().page().runJavaScript(QStringLiteral("scrollY"), [&](const QVariant &value) {
            y = value.toDouble();
            done = true;
        });
        // The script's answer comes through the event loop, so the value can be returned only
        // after waiting for the callback.
        EXPECT_TRUE(test::waitUntil([&] { return done; }, 10000));
        return y;
    }

    void scrollTo(HTMLDocument &document, int y)
    {
        document.viewport().page().runJavaScript(QStringLiteral("scrollTo(0, %1)").arg(y));
        // The script runs asynchronously, so the position is polled until the page reports it. The
        // match is exact: y must be a position the page can scroll to, or the wait runs out.
        ASSERT_TRUE(test::waitUntil([&] { return scrollY(document) == y; }, 10000));
    }

    // Counts the labels that sit beside the web view under the same parent. Labels unrelated to an
    // export may be among them, so a count means something only against an earlier one from the
    // same document.
    static qsizetype coverCandidates(HTMLDocument &document)
    {
        return document.viewport().webView().parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size();
    }

    // The viewport as the user sees it: web view frame, zoom, no cover, not capturing.
    void expectRestored(HTMLDocument &document, const QRect &frame, double zoom)
    {
        EXPECT_FALSE(document.isExporting());
        EXPECT_FALSE(document.viewport().isCapturing());
        EXPECT_EQ(document.viewport().webView().geometry(), frame);
        EXPECT_EQ(document.viewport().page().zoomFactor(), zoom);
        EXPECT_EQ(document.capture(), nullptr);
        EXPECT_EQ(coverCandidates(document), m_labels) << "cover removed";
    }

    // The first line of the session's error: the text of the error's key.
    void expectError(FileErrorCode code)
    {
        ASSERT_TRUE(m_session->errorMessage());
        EXPECT_EQ(m_session->errorMessage()->section(QLatin1Char('\n'), 0, 0), localizedString(fileErrorKey(code)));
        // A run also reports its start, so the outcome is looked for in the last document_output
        // event.
        const QStringList events = m_analytics.takeEvents().filter(QStringLiteral("document_output"));
        ASSERT_FALSE(events.isEmpty());
        EXPECT_TRUE(events.constLast().contains(QStringLiteral("result=failed")));
    }

    // Returns what the program prints. The program must be on the search path; if it cannot be
    // started, the wait fails the test and the text is empty.
    static QString runTool(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    test::SessionAnalytics m_analytics;
    test::ScriptedDialogs m_dialogs;
    QString m_dir;
    // Declared after m_analytics and m_dialogs so that it is destroyed before them; the session is
    // built on the analytics service.
    std::unique_ptr<DocumentSession> m_session;
    qsizetype m_labels = 0;
};

TEST_F(HTMLExportRunTest, LongPNGAtThePresetWidthFromANarrowerWindow)
{
    HTMLDocument &document = open(fixturePage(), 800);
    scrollTo(document, 400);
    const QRect frame = document.viewport().webView().geometry();
    const double zoom = document.viewport().page().zoomFactor();
    // The 800 wide window shows the 1280 wide layout scaled down. This makes sure that the export
    // really has to change the zoom and later put it back.
    ASSERT_LT(zoom, 1);
    const QString target = m_dir + QStringLiteral("/out.png");
    run(document, HTMLExportAction::savePNG, target);
    ASSERT_EQ(m_dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(m_dialogs.savePanelRequests[0].name, QStringLiteral("report.png"));
    EXPECT_EQ(m_dialogs.savePanelRequests[0].mimeTypes, QStringList { QStringLiteral("image/png") });
    EXPECT_EQ(m_session->errorMessage(), std::nullopt);

    const QImage image(target);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2 * 1280, 2 * 3000));
    EXPECT_TRUE(image.hasAlphaChannel());
    // Takes page points and reads the PNG at two pixels per point, so at(1260, 120) is pixel
    // (2520, 240). That is the middle of the badge, which covers 1240 to 1280 across and 100 to
    // 140 down.
    const auto at = [&](int x, int y) { return image.pixelColor(2 * x, 2 * y); };
    EXPECT_EQ(at(600, 25).rgb(), qRgb(255, 0, 0)) << "header in its place";
    EXPECT_EQ(at(1260, 120).rgb(), qRgb(0, 0, 255)) << "badge where the first screen had it";
    // This column crosses the badge but lies right of the short paragraph texts. With no page
    // background, the pixels here are fully transparent unless a later strip drew the badge again.
    EXPECT_EQ(at(1260, 620).alpha(), 0) << "badge drawn once";
    EXPECT_EQ(at(1260, 1150).alpha(), 0) << "badge drawn once";
    EXPECT_NE(at(600, 1040).rgb(), qRgb(255, 0, 0)) << "header not repeated on a later strip";
    EXPECT_EQ(at(1200, 2990).alpha(), 0) << "nothing painted under the page";
    // The gradient covers y 50 to 150, and x 1200 is left of the badge. An alpha of 0.5 is 127.5
    // out of 255, hence 128 with some room for rounding. Green must stay at 255, which it would
    // not if the colour had been blended with a backdrop.
    const QColor fade = at(1200, 100);
    EXPECT_NEAR(fade.alpha(), 128, 3) << "translucent gradient keeps its alpha";
    EXPECT_EQ(fade.green(), 255);

    EXPECT_EQ(document.viewport().webView().geometry(), frame);
    EXPECT_EQ(document.viewport().page().zoomFactor(), zoom);
    EXPECT_NEAR(scrollY(document), 400, 2);
    EXPECT_FALSE(document.viewport().isCapturing());
}

// Stripes 8 points tall whose colour tells their index, over a page with no
// background: every tile must come from the scroll position it asked for, so
// each stripe lands on its own 16 rows of the PNG, across the band seams and in
// the short last band that the page cannot scroll to.
QByteArray stripedPage(int stripes, bool keepsDrawing)
{
    QByteArray page = "<!doctype html><html><head><style>"
                      "html, body { margin: 0; } div { height: 8px; width: 1280px; }"
                      "#clock { position: fixed; top: 0; left: 0; width: 20px; height: 20px; }"
                      "</style></head><body>";
    // The division by 256 comes first, so green steps by 100 after each 256 stripes: stripe 300 is
    // rgb(44, 100, 200). The colours stay distinct up to 768 stripes; beyond that green would pass
    // 255.
    for (int k = 0; k < stripes; ++k)
        page += "<div style='background: rgb(" + QByteArray::number(k % 256) + ", " + QByteArray::number(k / 256 * 100) + ", 200)'></div>";
    if (keepsDrawing) {
        // A page that sends a frame on every refresh, whatever the export does.
        page += "<canvas id=clock width=20 height=20></canvas><script>"
                "const clock = document.getElementById('clock').getContext('2d');"
                "const tick = t => { clock.fillStyle = `hsl(${t % 360}, 80%, 50%)`; clock.fillRect(0, 0, 20, 20); requestAnimationFrame(tick); };"
                "requestAnimationFrame(tick);</script>";
    }
    return page + "</body></html>";
}

struct SeamCase
{
    const char *name;
    bool keepsDrawing;
};

class HTMLExportSeamTest : public HTMLExportRunTest, public ::testing::WithParamInterface<SeamCase>
{
};

// Stripe k covers 8 points, thus pixel rows 16k to 16k + 15; stripe 300 must fill rows 4800 to
// 4815. Checking its first and last row catches a tile that is off by a single pixel row.
TEST_P(HTMLExportSeamTest, EveryStripeLandsOnItsOwnRows)
{
    constexpr int stripes = 500;
    HTMLDocument &document = open(stripedPage(stripes, GetParam().keepsDrawing), 800);
    scrollTo(document, 1200);
    const QString target = m_dir + QStringLiteral("/stripes.png");
    run(document, HTMLExportAction::savePNG, target);
    EXPECT_EQ(m_session->errorMessage(), std::nullopt);
    const QImage image(target);
    ASSERT_EQ(image.size(), QSize(2 * 1280, 2 * 8 * stripes));
    int wrong = 0;
    // Stops after the stripe in which the count reaches 5, so that one shifted band does not flood
    // the output with failures.
    for (int k = 0; k < stripes && wrong < 5; ++k) {
        const QRgb expected = qRgb(k % 256, k / 256 * 100, 200);
        // The stripe's first and last row, at the left, middle and right.
        for (const int y : { 16 * k, 16 * k + 15 }) {
            // Column 40 is the first one right of the animated canvas, which is 20 points or 40
            // pixels wide. Column 2559 is the last of the image.
            for (const int x : { 40, 1280, 2559 }) {
                if (image.pixel(x, y) != expected) {
                    ADD_FAILURE() << "stripe " << k << " at (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y) << ", not " << expected;
                    ++wrong;
                }
            }
        }
    }
    EXPECT_NEAR(scrollY(document), 1200, 2);
}

// The generator puts the case name into the test's name in place of an index. GoogleTest accepts
// only letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Pages, HTMLExportSeamTest, ::testing::Values(SeamCase { "still", false }, SeamCase { "keepsDrawing", true }),
    [](const ::testing::TestParamInfo<SeamCase> &info) { return std::string(info.param.name); });

TEST_F(HTMLExportRunTest, PDFOfTheWholePageAtThePresetWidth)
{
    HTMLDocument &document = open(fixturePage(), 800);
    const QString target = m_dir + QStringLiteral("/out.pdf");
    run(document, HTMLExportAction::pdf, target);
    EXPECT_EQ(m_session->errorMessage(), std::nullopt);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const QString info = runTool(QStringLiteral("pdfinfo"), { target });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // PDF sizes are in points of 1/72 inch and CSS pixels are 1/96 inch, so the 1280 wide layout
    // gives 1280 x 72 / 96 = 960.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+960 x ")))) << info.toStdString();
    const QString text = runTool(QStringLiteral("pdftotext"), { target, QStringLiteral("-") });
    // The line break keeps Paragraph 10 and Paragraph 100 from matching.
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraph 1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraph 100")));
    EXPECT_EQ(text.count(QStringLiteral("Header")), 1);
}

TEST_F(HTMLExportRunTest, ATooLargePageFailsAndLeavesThePreview)
{
    // At the preset width of 1280, a height of 110000 makes 140800000 square points, above the
    // area limit of 134217728. Neither side is too long by itself.
    HTMLDocument &document = open("<!doctype html><body style='margin:0'><div style='height:110000px'>tall</div>", 800);
    const QRect frame = document.viewport().webView().geometry();
    const QString target = m_dir + QStringLiteral("/tall.png");
    m_session->onExportHTML()(HTMLExportAction::savePNG);
    ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 30000));
    EXPECT_EQ(m_session->errorMessage(), FileError(FileErrorCode::fileReadTooLarge).description());
    // The size is refused before a target is asked for, which is why no panel answer is queued
    // here.
    EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(document.viewport().webView().geometry(), frame);
}

TEST_F(HTMLExportRunTest, CancelledPanelWritesNothingAndABusyDocumentIgnoresRequests)
{
    HTMLDocument &document = open("<!doctype html><p>short", 800);
    // The export is started by hand instead of with run(), which would wait for the end and leave
    // no moment for a second request.
    m_dialogs.savePanelAnswers.push_back(std::nullopt);
    m_session->onExportHTML()(HTMLExportAction::pdf);
    ASSERT_TRUE(document.isExporting());
    // A second request while one runs is ignored.
    m_session->onExportHTML()(HTMLExportAction::savePNG);
    ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 30000));
    EXPECT_EQ(m_dialogs.savePanelRequests.size(), 1);
    EXPECT_EQ(m_session->errorMessage(), std::nullopt);
    EXPECT_TRUE(QDir(m_dir).entryList({ QStringLiteral("*.pdf"), QStringLiteral("*.png") }).isEmpty());
    const QStringList events = m_analytics.takeEvents().filter(QStringLiteral("document_output"));
    // Just the first request's start and cancellation are reported; the ignored one adds no event.
    // Cancelling is not an error, so the session's message stays empty.
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].contains(QStringLiteral("result=started")));
    EXPECT_TRUE(events[1].contains(QStringLiteral("result=cancelled")));
}

TEST_F(HTMLExportRunTest, ClosingDuringTheCaptureReportsNothingAndRestores)
{
    HTMLDocument &document = open(fixturePage(), 800);
    const QRect frame = document.viewport().webView().geometry();
    m_session->onExportHTML()(HTMLExportAction::savePNG);
    ASSERT_TRUE(document.isExporting());
    // Called straight after the start, with the export still pending. The export must wind down by
    // itself, putting the frame back without a save panel or an error message.
    document.close();
    ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 30000));
    EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty());
    EXPECT_EQ(m_session->errorMessage(), std::nullopt);
    EXPECT_EQ(document.viewport().webView().geometry(), frame);
}

TEST_F(HTMLExportRunTest, AThrowingPreparationFailsAndLeavesThePreview)
{
    // Without a root element the preparation throws on its first step.
    HTMLDocument &document = open("<!doctype html><body><p>gone<script>document.documentElement.remove()</script>", 800);
    const QRect frame = document.viewport().webView().geometry();
    const double zoom = document.viewport().page().zoomFactor();
    m_analytics.takeEvents();
    // Both formats go through the same preparation. The second round also shows that a failed
    // export leaves the document able to start another.
    for (const HTMLExportAction action : { HTMLExportAction::savePNG, HTMLExportAction::pdf }) {
        SCOPED_TRACE(action == HTMLExportAction::pdf ? "pdf" : "png");
        // Clears the first round's message, so that the second round cannot pass on an old error.
        m_session->setErrorMessage(std::nullopt);
        m_session->onExportHTML()(action);
        ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 30000));
        expectError(FileErrorCode::fileReadCorruptFile);
        EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty());
        expectRestored(document, frame, zoom);
    }
    EXPECT_TRUE(QDir(m_dir).entryList({ QStringLiteral("*.pdf"), QStringLiteral("*.png") }).isEmpty());
}

TEST_F(HTMLExportRunTest, ARenderProcessDyingMidCaptureFailsAndRestores)
{
    QByteArray page = "<!doctype html><body style='margin:0'>";
    // 400 rows of 50 make 20000 points, which stays within the area limit yet gives enough tiles
    // for the capture to be still running when the process is killed.
    for (int k = 0; k < 400; ++k)
        page += "<p style='height:50px;margin:0'>Row " + QByteArray::number(k) + "</p>";
    HTMLDocument &document = open(page, 800);
    const QRect frame = document.viewport().webView().geometry();
    const double zoom = document.viewport().page().zoomFactor();
    const qint64 renderer = document.viewport().page().renderProcessPid();
    // A pid of 0 would make kill() signal the test's own process group.
    ASSERT_GT(renderer, 0);
    m_analytics.takeEvents();
    m_session->onExportHTML()(HTMLExportAction::savePNG);
    // Once the page is prepared the view has the preset width at zoom 2.
    ASSERT_TRUE(test::waitUntil([&] { return document.viewport().page().zoomFactor() == 2; }, 15000));
    test::settle(300);
    ASSERT_TRUE(document.isExporting()) << "still capturing tiles";
    ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
    ASSERT_TRUE(test::waitUntil([&] { return !document.isExporting(); }, 30000));
    // Any error text will do here, unlike in expectError(), which checks for one given code.
    ASSERT_TRUE(m_session->errorMessage());
    const QStringList events = m_analytics.takeEvents().filter(QStringLiteral("document_output"));
    ASSERT_FALSE(events.isEmpty());
    EXPECT_TRUE(events.constLast().contains(QStringLiteral("result=failed")));
    EXPECT_TRUE(m_dialogs.savePanelRequests.isEmpty()) << "no partial image is offered";
    expectRestored(document, frame, zoom);
    EXPECT_TRUE(QDir(m_dir).entryList({ QStringLiteral("*.png") }).isEmpty());
}

TEST_F(HTMLExportRunTest, AFolderMadeReadOnlyBeforeTheWriteFailsAndWritesNothing)
{
    HTMLDocument &document = open(fixturePage(), 800);
    const QRect frame = document.viewport().webView().geometry();
    const double zoom = document.viewport().page().zoomFactor();
    const QString folder = test::makeUnprivilegedTempDir();
    const test::UnprivilegedUser user = test::unprivilegedUser();
    // The user who writes owns the folder, so the refusal comes from the missing write bit and not
    // from foreign ownership. Changing the owner needs a test process with the rights to do so.
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user.uid, user.gid), 0);
    const QString target = folder + QStringLiteral("/out.pdf");
    int writes = 0;
    // The write runs as a user that the folder's mode applies to.
    document.setFileWriter([&](const QString &path, const QByteArray &bytes) {
        ++writes;
        // The mode changes only now, after the panel has answered, so the folder was still
        // writable when the target was chosen.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        const int status = test::runUnprivileged([&] {
            try {
                FileBytes::writeAtomically(path, bytes);
                return 0;
            } catch (const FileError &error) {
                // The result comes back as a number: 0 for success, 13 for a refused permission
                // and 1 for another FileError. The lines below turn it into an exception again,
                // which the export sees as the writer's own failure.
                return error.code() == FileErrorCode::fileWriteNoPermission ? 13 : 1;
            }
        });
        if (status != 0)
            throw FileError(status == 13 ? FileErrorCode::fileWriteNoPermission : FileErrorCode::fileWriteUnknown);
    });
    m_analytics.takeEvents();
    run(document, HTMLExportAction::pdf, target);
    EXPECT_EQ(writes, 1);
    expectError(FileErrorCode::fileWriteNoPermission);
    expectRestored(document, frame, zoom);
    // Hidden files are listed too, so a temporary file with a leading dot left by the atomic write
    // would be noticed.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) << "nothing written, nothing left aside";
}

} // namespace
} // namespace tolvane
