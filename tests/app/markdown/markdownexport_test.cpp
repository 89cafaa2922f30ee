/*
 * Checks how a rendered Markdown document is turned into PDF, PNG, HTML and DOCX, from the pure
 * naming and colour helpers up to whole exports read back by outside programs. The DOCX and
 * inline-HTML cases feed a prepared HTML fragment straight to the exporter and need no page. The
 * view cases load a real editor page, run an export on it and wait for an outcome that arrives
 * through a callback. These results come from the event loop, so each wait polls with a time
 * limit. The file needs pandoc, unzip, pdfinfo, pdftotext and pngcheck in /usr/bin.
 */
#include "app/markdown/markdownexport.h"

#include "core/files/fileerror.h"
#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "platform/workerpool.h"
#include "shared-views/web/markdowneditorpage.h"
#include "shared-views/web/unifiedmarkdownwebview.h"
#include "shared-views/web/webenginelocalimagehandler.h"
#include "tests/platform/web/webtestsupport.h"
#include "tests/shared-views/web/markdownviewtestsupport.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <atomic>

// Qt WebEngine takes custom URL schemes only before the application object exists, so this work
// cannot move into a fixture's SetUp.
void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngine();
    tolvane::WebEngineLocalImageHandler::registerScheme();
}

namespace tolvane {
namespace {

// Builds the address under which a page asks for a local picture. The path is percent-encoded
// before it becomes a query value, so that an ampersand or a hash sign in a file name cannot end
// the value early.
QString localImageURL(const QString &path)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("path"), QString::fromUtf8(QUrl::toPercentEncoding(path)));
    return QStringLiteral("glim-local:image?") + query.toString(QUrl::FullyEncoded);
}

// Writes a small picture of one colour and returns its path, so that a call can fill a field
// directly. The check is EXPECT because the ASSERT macros work only in functions that return void.
QString writePNG(const QString &path, const QColor &color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

TEST(MarkdownExportTest, ImageBackgroundsFollowThemeAndAppearance)
{
    struct Row
    {
        const char *theme;
        bool dark;
        QColor expected;
    };
    // The last row fixes the fallback: an unknown theme name in dark mode gives the same colour as
    // swiss in dark mode, (20, 20, 22).
    const Row rows[] = {
        { "sepia", false, QColor(247, 240, 226) },
        { "sepia", true, QColor(30, 26, 22) },
        { "green", false, QColor(227, 237, 205) },
        { "green", true, QColor(21, 29, 23) },
        { "swiss", false, QColor(255, 255, 255) },
        { "swiss", true, QColor(20, 20, 22) },
        { "unknown", true, QColor(20, 20, 22) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.theme) + (row.dark ? " dark" : " light"));
        EXPECT_EQ(MarkdownExport::exportBackground(QString::fromLatin1(row.theme), row.dark), row.expected);
    }
}

// A PNG encode of a window that was closed runs on for nothing and holds the application's exit.
TEST(MarkdownExportTest, BackgroundWorkIsStoppedWhenItsContextGoes)
{
    auto context = std::make_unique<QObject>();
    QSemaphore started;
    std::atomic<bool> stopped = false;
    bool reported = false;
    MarkdownExporter::runInBackground(
        context.get(),
        [&](std::stop_token token) {
            started.release();
            // Gives up after 30 s, so that a failure is reported instead of a hang.
            for (int i = 0; i < 3000 && !token.stop_requested(); ++i)
                QThread::msleep(10);
            stopped = token.stop_requested();
            return QByteArray("png");
        },
        std::make_shared<std::stop_source>(), [&](const MarkdownExporter::Outcome &) { reported = true; });
    // The context may go only once the work is running. Work that never started would leave the
    // stopped flag false and prove nothing about the stop request.
    ASSERT_TRUE(started.tryAcquire(1, 30000));
    context.reset();
    // The work writes to locals of this test through references, so it must have ended before they
    // are read or go out of scope. Events are handled afterwards, so that a report queued for this
    // thread would still show up in the flag.
    platform::workerPool()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stopped) << "the work was not asked to stop";
    EXPECT_FALSE(reported);
}

TEST(MarkdownExportTest, ProposedNamesKeepTheDocumentsBaseName)
{
    const QUrl notes = QUrl::fromLocalFile(QStringLiteral("/home/a/Notes.md"));
    EXPECT_EQ(MarkdownExport::baseName(notes), QStringLiteral("Notes"));
    EXPECT_EQ(MarkdownExport::proposedFileName(notes, MarkdownExportFormat::pdf), QStringLiteral("Notes.pdf"));
    EXPECT_EQ(MarkdownExport::proposedFileName(notes, MarkdownExportFormat::html), QStringLiteral("Notes.html"));
    EXPECT_EQ(MarkdownExport::proposedFileName(QUrl::fromLocalFile(QStringLiteral("/a/v1.2 plan.markdown")), MarkdownExportFormat::docx),
        QStringLiteral("v1.2 plan.docx"));
    EXPECT_EQ(MarkdownExport::baseName(QUrl::fromLocalFile(QStringLiteral("/a/.hidden"))), QStringLiteral(".hidden"));
}

TEST(MarkdownExportTest, TheSavePanelOpensInTheDocumentsFolder)
{
    EXPECT_EQ(MarkdownExport::proposedFolder(QUrl::fromLocalFile(QStringLiteral("/home/a/notes/Notes.md"))), QStringLiteral("/home/a/notes"));
    // A document that is not a local file has no folder to offer, so the home folder is proposed.
    EXPECT_EQ(MarkdownExport::proposedFolder(QUrl(QStringLiteral("https://example.org/Notes.md"))), QDir::homePath());
    {
        // A document whose name is not UTF-8 is read through a link in a scratch folder.
        const QString own = test::makeTempDir();
        // The byte 0xFF never occurs in UTF-8, so the name is put together as native bytes; a
        // QString could not carry it unchanged.
        const QUrl document = fileUrlFromNativePath(QFile::encodeName(own) + "/note\xFF.md");
        test::writeNativeFile(nativePath(document), "# T\n");
        const std::unique_ptr<TextPathLink> link = TextPathLink::create(document);
        ASSERT_TRUE(link);
        // The link's own address lies in the scratch folder, yet the folder proposed must be the
        // one that holds the real document.
        EXPECT_EQ(MarkdownExport::proposedFolder(link->url()), own);
    }

    const QString folder = test::makeTempDir();
    // Two levels of optional: the outer one tells whether the callback has run at all, the inner
    // one is the path it was given, which may be absent.
    std::optional<std::optional<QString>> answer;
    MarkdownExporter::savePanel()(nullptr, folder, QStringLiteral("Notes.pdf"), MarkdownExport::nameFilter(MarkdownExportFormat::pdf),
        [&](std::optional<QString> path) { answer = path; });
    QFileDialog *dialog = nullptr;
    // The panel call hands back no dialog, so the dialog is looked up among the application's
    // visible top-level windows.
    ASSERT_TRUE(test::waitUntil([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
                dialog = found;
        }
        return dialog != nullptr;
    }));
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, which would make equal folders compare as different text.
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(), QFileInfo(folder).canonicalFilePath()) << "not the working folder";
    // QFileDialog declares accept as protected, so it is invoked by name through the meta-object.
    // On the same thread this is a direct call, and the answer is expected as soon as it returns.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(**answer, folder + QStringLiteral("/Notes.pdf"));
    QCoreApplication::processEvents();
}

TEST(MarkdownExportTest, TheSavePanelAddsTheFormatsExtensionToABareName)
{
    const QString folder = test::makeTempDir();
    // A bare "out" is completed to "out.pdf", while "report.pdf" must not grow into
    // "report.pdf.pdf".
    const struct
    {
        const char *typed;
        const char *saved;
    } rows[] = { { "out", "out.pdf" }, { "report.pdf", "report.pdf" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        std::optional<std::optional<QString>> answer;
        MarkdownExporter::savePanel()(nullptr, folder, QStringLiteral("Notes.pdf"), MarkdownExport::nameFilter(MarkdownExportFormat::pdf),
            [&](std::optional<QString> path) { answer = path; });
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                // The visibility check matters from the second row on: a dialog accepted for an
                // earlier row is hidden but may still exist, and must not be picked again.
                if (auto *found = qobject_cast<QFileDialog *>(widget); found && found->isVisible())
                    dialog = found;
            }
            return dialog != nullptr;
        }));
        dialog->setDirectory(folder);
        // Stands in for typing, and replaces the proposed name "Notes.pdf" that the panel opened
        // with.
        dialog->selectFile(QString::fromLatin1(row.typed));
        QMetaObject::invokeMethod(dialog, "accept");
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ(**answer, folder + QLatin1Char('/') + QString::fromLatin1(row.saved));
        QCoreApplication::processEvents();
    }
}

// Sets up three separate folders: one with the picture a document may show, one with files that
// must not reach an export, and an empty one for output. Keeping the output folder empty lets a
// test list it and see exactly what was copied.
class MarkdownDocxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_docs = test::makeTempDir();
        m_secretDir = test::makeTempDir();
        m_folder = test::makeTempDir();
        m_picture = writePNG(m_docs + QStringLiteral("/picture.png"), Qt::red);
        m_secret = writePNG(m_secretDir + QStringLiteral("/secret.png"), Qt::blue);
        test::writeFile(m_secretDir + QStringLiteral("/notes.txt"), "private words\n");
    }

    // Gives a fragment with one picture that should be kept and several references that should
    // not: a file address, a text file asked for as a picture, a web picture, a missing file, a
    // video and a frame. Each rejected image has its own alt text, by which the tests recognise
    // what took its place.
    QString hostileFragment() const
    {
        // All values go into a single arg call, which fills the places in one pass. With chained
        // calls, a percent sequence inside an already inserted address, such as "%2F", could be
        // taken for place 2.
        return QStringLiteral("<h1>Report</h1><p>Body text here.</p>"
                              "<p><img src=\"%1\" alt=\"local picture\"></p>"
                              "<p><img src=\"file://%2\" alt=\"file secret\"></p>"
                              "<p><img src=\"%3\" alt=\"not an image\"></p>"
                              "<p><img src=\"http://%4/badge.png\" alt=\"web badge\"></p>"
                              "<p><img src=\"%5\" alt=\"missing\"></p>"
                              "<video src=\"http://%4/clip.mp4\">clip</video><iframe src=\"file://%6\"></iframe>")
            .arg(localImageURL(m_picture), m_secret, localImageURL(m_secretDir + QStringLiteral("/notes.txt")), m_server.origin(),
                localImageURL(m_docs + QStringLiteral("/gone.png")), m_secretDir + QStringLiteral("/notes.txt"));
    }

    QString m_docs;
    QString m_secretDir;
    QString m_folder;
    QString m_picture;
    QString m_secret;
    // Counts the connections made to it, which shows whether a conversion tried to fetch the web
    // picture or the video.
    test::LoopbackServer m_server;
};

TEST_F(MarkdownDocxTest, OnlyAcceptedLocalImagesAreCopiedAndEveryOtherBecomesItsText)
{
    const QString html = MarkdownExport::docxInput(hostileFragment(), m_folder);
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"image-1.png\" alt=\"local picture\">")));
    // Of the five images in the fragment only the first stays an image; the other four must
    // survive as their alt text alone.
    EXPECT_EQ(html.count(QStringLiteral("<img")), 1);
    for (const char *alt : { "file secret", "not an image", "web badge", "missing" })
        EXPECT_TRUE(html.contains(QString::fromLatin1(alt))) << alt;
    EXPECT_FALSE(html.contains(QStringLiteral("file://")));
    EXPECT_FALSE(html.contains(QStringLiteral("http://")));
    EXPECT_FALSE(html.contains(QStringLiteral("<iframe")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:14pt")));
    QStringList copied = QDir(m_folder).entryList(QDir::Files);
    // Lists the whole folder, so that a rejected file that was copied but not referenced would
    // also be noticed.
    EXPECT_EQ(copied, QStringList { QStringLiteral("image-1.png") });
    QFile copy(m_folder + QStringLiteral("/image-1.png"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile original(m_picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The bytes are compared, not the pixels: the picture has to be copied as it is, without being
    // encoded again.
    EXPECT_EQ(copy.readAll(), original.readAll());
}

TEST_F(MarkdownDocxTest, StandaloneHTMLCarriesLocalImagesAsData)
{
    // The arg call binds to the added link alone and not to the joined text, so percent sequences
    // in the fragment are left untouched. The link brings the local scheme into an href as well,
    // where it must vanish just as it does from an image source.
    const QString html = MarkdownExport::inlineLocalImages(hostileFragment() + QStringLiteral("<a href=\"%1\">x</a>").arg(localImageURL(m_picture)));
    EXPECT_FALSE(html.contains(QStringLiteral("glim-local")));
    EXPECT_EQ(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 1);
    EXPECT_FALSE(html.contains(QStringLiteral("file://%1").arg(m_secret)));
    EXPECT_TRUE(html.contains(QStringLiteral("web badge")));
    QFile original(m_picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.contains(QString::fromLatin1(original.readAll().toBase64())));
}

TEST_F(MarkdownDocxTest, PandocWritesADocumentThatReadsNothingElse)
{
    const QByteArray docx = MarkdownExport::convertToDocx(hostileFragment());
    // A DOCX file is a ZIP archive, and those begin with the letters PK. This has to hold before
    // the other programs are given the file.
    ASSERT_TRUE(docx.startsWith("PK"));
    const QString path = m_folder + QStringLiteral("/out.docx");
    MarkdownExport::writeAtomically(path, docx);

    // Reads the document back as plain text with pandoc. The alt text of the web picture must be
    // there, and the words of the text file that the frame and one image point to must not.
    QProcess plain;
    plain.start(QStringLiteral("/usr/bin/pandoc"), { QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"), QStringLiteral("plain"), path });
    ASSERT_TRUE(plain.waitForFinished(60000));
    const QString text = QString::fromUtf8(plain.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Body text here.")));
    EXPECT_TRUE(text.contains(QStringLiteral("web badge")));
    EXPECT_FALSE(text.contains(QStringLiteral("private words")));

    QProcess list;
    list.start(QStringLiteral("/usr/bin/unzip"), { QStringLiteral("-l"), path });
    ASSERT_TRUE(list.waitForFinished(30000));
    const QString members = QString::fromUtf8(list.readAllStandardOutput());
    // Embedded pictures are stored under word/media/, so one entry means that only the accepted
    // picture went in.
    EXPECT_EQ(members.count(QStringLiteral("word/media/")), 1) << members.toStdString();

    QProcess styles;
    styles.start(QStringLiteral("/usr/bin/unzip"), { QStringLiteral("-p"), path, QStringLiteral("word/styles.xml") });
    ASSERT_TRUE(styles.waitForFinished(30000));
    const QByteArray xml = styles.readAllStandardOutput();
    // Word gives font sizes in half-points, so 28 is the 14pt that the DOCX input asks for in its
    // style.
    EXPECT_TRUE(xml.contains("<w:sz w:val=\"28\""));
    EXPECT_TRUE(xml.contains("w:line=\"384\""));

    // Leaves time for a late connection to arrive before the count is read; the fragment names
    // this server twice, so any fetch would raise it above zero.
    test::settle(200);
    EXPECT_EQ(m_server.connections(), 0);
}

TEST_F(MarkdownDocxTest, AWriteThatFailsLeavesTheOldFile)
{
    const QString path = m_folder + QStringLiteral("/keep.docx");
    test::writeFile(path, "old");
    // A target whose parent folder does not exist is reported by an exception of type FileError,
    // not by a return value.
    EXPECT_THROW(MarkdownExport::writeAtomically(m_folder + QStringLiteral("/no/such/dir/out.docx"), "new"), FileError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

// Runs a program to its end and returns its standard output followed by its error output, so that
// a failed check can print what the tool complained about. The exit code is stored only if the
// caller passes a place for it.
QString runProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// A document shown in the editor view, for the exports that capture it.
class MarkdownExportViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = test::makeTempDir();
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(m_dir + QStringLiteral("/logo.png"), "PNG"));
        // The document itself is never written; the view gets its text directly. The address still
        // matters, because "logo.png" is resolved beside it and the exported HTML takes its title
        // from its base name.
        m_values.documentURL = QUrl::fromLocalFile(m_dir + QStringLiteral("/doc.md"));
    }

    // Shows the text in a new view and returns once the page's editor is ready. Errors from the
    // page are collected from the start, so that a wait that runs out can say why.
    void make(const QString &markdown)
    {
        m_values.markdownText = markdown;
        m_values.reloadTrigger = QUuid::createUuid();
        m_values.copyRichTextTrigger = QUuid::createUuid();
        MarkdownEditorCallbacks callbacks;
        callbacks.onError = [this](const QString &text) { m_errors << text; };
        m_view = std::make_unique<UnifiedMarkdownWebView>(m_values, std::move(callbacks));
        m_view->resize(900, 700);
        m_view->show();
        QSignalSpy ready(m_view.get(), &UnifiedMarkdownWebView::editorReady);
        ASSERT_TRUE(ready.wait(20000)) << m_errors.join(QLatin1Char('\n')).toStdString();
    }

    // Runs the text as the body of a function in the page, so it needs a return statement to give
    // a value, and it may use await.
    QJsonValue call(const QString &body) { return test::callInView(*m_view, body); }

    QString m_dir;
    MarkdownEditorValues m_values;
    QStringList m_errors;
    // Declared last and therefore destroyed first: the view's error callback appends to the list
    // above, which must outlive it.
    std::unique_ptr<UnifiedMarkdownWebView> m_view;
};

TEST_F(MarkdownExportViewTest, ExportsOpenInTheirPeers)
{
    // 120 paragraphs make the page taller than 2000 pixels, well beyond the 700 of the view, so an
    // export that caught only the visible part would fail the size checks.
    QString long_;
    for (int i = 0; i < 120; ++i)
        long_ += QStringLiteral("Paragraph %1 with some words to wrap around the page.\n\n").arg(i);
    make(QStringLiteral("# Export\n\n![logo](logo.png)\n\n") + long_);
    m_values.canvasTheme = QStringLiteral("sepia");
    m_view->setValues(m_values);
    // Measures the page in its export layout, which is the layout the files are compared with, and
    // then restores it so that the exports below start from the normal state.
    const QJsonObject metrics = call(QStringLiteral("await window.GlimEditor.prepareForExport(); const m = window.GlimEditor.getDocumentMetrics(); "
                                                    "window.GlimEditor.restoreAfterExport(); return m"))
                                    .toObject();
    const int width = metrics.value(QStringLiteral("width")).toInt();
    const int height = metrics.value(QStringLiteral("height")).toInt();
    ASSERT_GT(height, 2000);

    // Runs one export and waits up to a minute for its outcome. It uses EXPECT because it returns
    // a path, so a failed export is reported here and the checks after it still run.
    auto exportTo = [&](MarkdownExportFormat format, const QString &name) {
        std::optional<MarkdownExporter::Outcome> outcome;
        const QString path = m_dir + QLatin1Char('/') + name;
        MarkdownExporter::run(*m_view, format, path, [&](const MarkdownExporter::Outcome &o) { outcome = o; });
        EXPECT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 60000));
        EXPECT_TRUE(outcome && outcome->ok) << (outcome ? outcome->error.toStdString() : std::string("no answer"));
        return path;
    };

    const QString pdf = exportTo(MarkdownExportFormat::pdf, QStringLiteral("out.pdf"));
    const QString info = runProgram(QStringLiteral("/usr/bin/pdfinfo"), { pdf });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // CSS counts 96 pixels to the inch and PDF 72 points, hence the factor 0.75: a width of 900
    // pixels gives 675 points. The whole document is one page, so its height follows the same
    // rule.
    EXPECT_NEAR(size.captured(1).toDouble(), width * 0.75, 1.5);
    EXPECT_NEAR(size.captured(2).toDouble(), height * 0.75, 1.5);
    // The loop numbers the paragraphs from 0, so 119 is the last one and proves that the end of
    // the document was captured.
    EXPECT_TRUE(runProgram(QStringLiteral("/usr/bin/pdftotext"), { pdf, QStringLiteral("-") }).contains(QStringLiteral("Paragraph 119")));

    const QString png = exportTo(MarkdownExportFormat::png, QStringLiteral("out.png"));
    int pngStatus = -1;
    const QString check = runProgram(QStringLiteral("/usr/bin/pngcheck"), { png }, &pngStatus);
    EXPECT_EQ(pngStatus, 0) << check.toStdString();
    const QImage image(png);
    // The PNG has two pixels for each CSS pixel in both directions: a page 900 wide gives an image
    // about 1800 wide.
    EXPECT_NEAR(image.width(), 2 * width, 3);
    EXPECT_NEAR(image.height(), 2 * height, 3);
    // The sepia page colour, within the PDF renderer's rounding.
    const QColor corner = image.pixelColor(2, image.height() - 3);
    EXPECT_NEAR(corner.red(), 247, 2);
    EXPECT_NEAR(corner.green(), 240, 2);
    EXPECT_NEAR(corner.blue(), 226, 2);

    const QString html = exportTo(MarkdownExportFormat::html, QStringLiteral("other name.html"));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("glim-local")));
    // The title comes from the document, doc.md, and not from the name chosen for the export,
    // "other name.html".
    EXPECT_TRUE(text.contains(QStringLiteral("<title>doc</title>")));
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"data:image/png;base64,")));
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraph 119")));

    EXPECT_FALSE(call(QStringLiteral("return document.documentElement.classList.contains('exporting')")).toBool()) << "restored";
}

TEST_F(MarkdownExportViewTest, ExportFailsWhenThePageReportsNoSize)
{
    make(QStringLiteral("text\n"));
    // A width of zero makes the size unusable. The page's own restore function is still in place
    // here, so the check below can show that the page leaves its export state even when the export
    // fails.
    call(QStringLiteral("window.GlimEditor.getDocumentMetrics = () => ({ width: 0, height: 10 }); return true"));
    std::optional<MarkdownExporter::Outcome> outcome;
    MarkdownExporter::renderPDF(*m_view, [&](const MarkdownExporter::Outcome &o) { outcome = o; });
    ASSERT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 15000));
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(outcome->error, FileError(FileErrorCode::fileWriteUnknown).description());
    EXPECT_FALSE(call(QStringLiteral("return document.documentElement.classList.contains('exporting')")).toBool());

    // Now the size is valid and the step that restores the page throws. The export must then fail
    // as well, and pass on the page's own message.
    call(QStringLiteral("window.GlimEditor.restoreAfterExport = () => { throw new Error('restore broke'); }; "
                        "window.GlimEditor.getDocumentMetrics = () => ({ width: 100, height: 100 }); return true"));
    // Without this the next wait would end at once on the outcome of the first run.
    outcome.reset();
    MarkdownExporter::renderPDF(*m_view, [&](const MarkdownExporter::Outcome &o) { outcome = o; });
    ASSERT_TRUE(test::waitUntil([&] { return outcome.has_value(); }, 15000));
    EXPECT_FALSE(outcome->ok);
    EXPECT_TRUE(outcome->error.contains(QStringLiteral("restore broke")));
}

} // namespace
} // namespace tolvane
