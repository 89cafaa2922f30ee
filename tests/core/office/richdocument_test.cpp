/*
 * Exercises RichDocument from the outside: the choice of reader, the quick-look limits, RTFD
 * folders, writing back, PDF output and conversion through LibreOffice. The tests build small
 * inputs in temporary folders, read them through readPath, and compare either the plain text or
 * the failure string that keyOf makes from an exception. RichDocumentRtfd lays out the same folder
 * before each of its tests, while RichDocumentConverter puts the process-wide sandbox tool back
 * after each of its own. Conversion tests first make their input with an unsandboxed soffice and
 * then let RichDocument convert the result.
 */
#include "core/office/richdocument.h"

#include "core/files/fileerror.h"
#include "core/office/rtfwriter.h"
#include "tests/core/office/officefixtures.h"
#include "tests/core/office/richfixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include <unistd.h>

namespace tolvane {
namespace {

QString keyOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const FileError &error) {
        return QStringLiteral("file:%1").arg(toRaw(error.code()));
    } catch (...) {
        // The bare throw rethrows the exception being handled, which lets failureOf sort out its
        // type. It works because the lambda is called while this handler is still active.
        return fixtures::failureOf([&] { throw; });
    }
    return QStringLiteral("<none>");
}

// The default scope is the full application; tests of the quick-look limits must pass the other
// scope themselves.
RichDocument readPath(const QString &path, PreviewScope scope = PreviewScope::application)
{
    return RichDocument::read(QUrl::fromLocalFile(path), scope);
}

// Drops the document, so this tells how a read fails and not what it yields.
QString readKey(const QString &path, PreviewScope scope = PreviewScope::application)
{
    return keyOf([&] { readPath(path, scope); });
}

// Runs LibreOffice on input outside any sandbox, to make peer files.
QString officeConvert(const QString &input, const QString &format, const QString &folder)
{
    QProcess office;
    // The profile lies inside the caller's folder, so this run neither touches the user's
    // LibreOffice profile nor hands its work to an instance already running on that one.
    office.start(QStringLiteral("/usr/bin/soffice"),
        { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/peer-profile")).toString(), QStringLiteral("--convert-to"),
            format, QStringLiteral("--outdir"), folder, input });
    office.waitForFinished(120000);
    // Rebuilds the name soffice gives its output: source.rtf with the format "doc:MS Word 97"
    // becomes source.doc, since the part after the colon names the export filter and is not an
    // extension.
    return folder + u'/' + QFileInfo(input).completeBaseName() + u'.' + format.section(u':', 0, 0);
}

// All four files hold RTF, so the differing outcomes come from the name and the scope. The
// extension is matched without regard to case, and .html and .txt are refused although their
// content would parse.
TEST(RichDocument, ChoosesTheReaderByExtension)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/UPPER.RTF"), "{\\rtf1 upper}");
    test::writeFile(folder + QStringLiteral("/page.html"), "{\\rtf1 html}");
    test::writeFile(folder + QStringLiteral("/notes.txt"), "{\\rtf1 txt}");
    test::writeFile(folder + QStringLiteral("/text.odt"), "{\\rtf1 odt}");
    EXPECT_EQ(readPath(folder + QStringLiteral("/UPPER.RTF")).text()->toPlainText(), QStringLiteral("upper"));
    EXPECT_EQ(readKey(folder + QStringLiteral("/page.html")), QStringLiteral("rich.unreadable"));
    EXPECT_EQ(readKey(folder + QStringLiteral("/notes.txt")), QStringLiteral("rich.unreadable"));
    // Quick look refuses the very file that the application scope reads below.
    EXPECT_EQ(readKey(folder + QStringLiteral("/text.odt"), PreviewScope::quickLook), QStringLiteral("rich.unreadable"));
    // An RTF signature inside an .odt is read in-process, never converted.
    EXPECT_EQ(readPath(folder + QStringLiteral("/text.odt")).text()->toPlainText(), QStringLiteral("odt"));
}

// Pins the quick-look bound as inclusive: a file of exactly 16 MiB is read, one byte more is
// refused, and the application scope takes both sizes.
TEST(RichDocument, QuickLookFileSizeBound)
{
    const QString folder = test::makeTempDir();
    const QByteArray head = "{\\rtf1 ok{\\*\\pad ";
    // The padding is what remains of 16 << 20 = 16,777,216 bytes after the head and the two
    // closing braces. It sits in a starred group with an unknown word, so the reader skips it and
    // the text stays "ok".
    QByteArray exact = head + QByteArray((16 << 20) - head.size() - 2, 'x') + "}}";
    ASSERT_EQ(exact.size(), 16 << 20);
    test::writeFile(folder + QStringLiteral("/exact.rtf"), exact);
    // The extra space follows the last brace. It changes the size to 16,777,217 bytes but not the
    // text, so the size alone can cause the refusal.
    test::writeFile(folder + QStringLiteral("/over.rtf"), exact + ' ');
    EXPECT_EQ(readPath(folder + QStringLiteral("/exact.rtf"), PreviewScope::quickLook).text()->toPlainText(), QStringLiteral("ok"));
    EXPECT_EQ(readKey(folder + QStringLiteral("/over.rtf"), PreviewScope::quickLook), QStringLiteral("limit"));
    EXPECT_EQ(readPath(folder + QStringLiteral("/over.rtf")).text()->toPlainText(), QStringLiteral("ok"));
}

TEST(RichDocument, QuickLookPackageBudget)
{
    // The second part holds 16,777,217 bytes, one more than 16 MiB, so the contents exceed that
    // size whatever the zip file itself weighs on disk.
    const QString package = fixtures::writePackage({ { "_rels/.rels", "<Relationships/>" }, { "big.bin", QByteArray((16 << 20) + 1, '\0') } });
    const QString docx = package + QStringLiteral(".docx");
    // The reader is chosen by extension, so the package needs its .docx name before it is read.
    ASSERT_TRUE(QFile::rename(package, docx));
    EXPECT_EQ(readKey(docx, PreviewScope::quickLook), QStringLiteral("limit"));
}

// Gives each test a doc.rtfd folder with an ordinary picture, ok.png, and a symbolic link,
// link.png, that leads to a picture beside the folder. TXT.rtf is not made here: a test has to
// call writeText before a read can succeed.
class RichDocumentRtfd : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root = test::makeTempDir();
        m_folder = m_root + QStringLiteral("/doc.rtfd");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The outside picture is a valid PNG like ok.png, so when it fails to appear the reason is
        // its place and not its data.
        test::writeFile(m_root + QStringLiteral("/outside.png"), fixtures::pngOf(3, 3));
        test::writeFile(m_folder + QStringLiteral("/ok.png"), fixtures::pngOf(3, 3));
        ASSERT_EQ(::symlink(QFile::encodeName(m_root + QStringLiteral("/outside.png")).constData(),
                      QFile::encodeName(m_folder + QStringLiteral("/link.png")).constData()),
            0);
    }

    void writeText(const QByteArray &names)
    {
        QByteArray rtf = "{\\rtf1 ";
        for (const QByteArray &name : names.split(','))
            rtf += "[{{\\NeXTGraphic " + name + " \\width100 \\height100}\\'ac}]";
        test::writeFile(m_folder + QStringLiteral("/TXT.rtf"), rtf + "}");
    }

    QString m_root;
    QString m_folder;
};

TEST_F(RichDocumentRtfd, AttachmentsArePlainFilesInTheFolder)
{
    // The names are a plain file, a path through the parent, a symbolic link, an absolute path and
    // the folder itself. The last four leave empty brackets, and the read as a whole still
    // succeeds.
    writeText("ok.png,../outside.png,link.png,/etc/passwd,.");
    const RichDocument document = readPath(m_folder);
    EXPECT_EQ(document.text()->toPlainText(), QStringLiteral("[\ufffc][][][][]"));
}

// Changes the folder step by step, so the order matters: each quick-look refusal must have a
// single cause, and that cause is removed before the next one is tried.
TEST_F(RichDocumentRtfd, QuickLookRefusesLinksFoldersAndTooManyItems)
{
    writeText("ok.png");
    // The link is enough for a refusal even though the text does not mention it.
    EXPECT_EQ(readKey(m_folder, PreviewScope::quickLook), QStringLiteral("rich.unreadable"));
    ASSERT_TRUE(QFile::remove(m_folder + QStringLiteral("/link.png")));
    EXPECT_EQ(readPath(m_folder, PreviewScope::quickLook).text()->toPlainText(), QStringLiteral("[\ufffc]"));
    ASSERT_TRUE(QDir().mkpath(m_folder + QStringLiteral("/sub")));
    EXPECT_EQ(readKey(m_folder, PreviewScope::quickLook), QStringLiteral("rich.unreadable"));
    // The application scope accepts the same folder with its subfolder, so the refusal above
    // belongs to quick look.
    EXPECT_EQ(readPath(m_folder).text()->toPlainText(), QStringLiteral("[\ufffc]"));
    ASSERT_TRUE(QDir().rmdir(m_folder + QStringLiteral("/sub")));
    // Together with ok.png and TXT.rtf these make 257 entries. The link and the subfolder are gone
    // by now, so the number of items is what gives "limit" here.
    for (int i = 0; i < 255; ++i)
        test::writeFile(m_folder + QStringLiteral("/f%1").arg(i), "x");
    EXPECT_EQ(readKey(m_folder, PreviewScope::quickLook), QStringLiteral("limit"));
}

TEST_F(RichDocumentRtfd, MissingTextIsUnreadable)
{
    // SetUp leaves the folder without TXT.rtf; pictures alone do not make a document.
    EXPECT_EQ(readKey(m_folder), QStringLiteral("rich.unreadable"));
}

std::unique_ptr<QTextDocument> pictureDocument(const QString &text)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    cursor.insertText(text);
    // The image format below carries just the name "p"; the picture itself is found through this
    // resource, so the two names must match.
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p")), QImage::fromData(fixtures::pngOf(4, 4)));
    QTextImageFormat image;
    image.setName(QStringLiteral("p"));
    cursor.insertImage(image);
    return document;
}

// The written text comes from the edited document, while the page attributes come from the
// RichDocument that write is called on. That is why the original is empty but has a paper size.
TEST(RichDocument, WritesRtfAndRtfdThatReadBack)
{
    const QString folder = test::makeTempDir();
    const RichDocument original(std::make_shared<QTextDocument>(), { QSizeF(500, 700), std::nullopt });
    const auto edited = pictureDocument(QStringLiteral("edited"));

    const QUrl rtf = QUrl::fromLocalFile(folder + QStringLiteral("/a.rtf"));
    original.write(*edited, rtf);
    const RichDocument rtfBack = RichDocument::read(rtf, PreviewScope::application);
    EXPECT_EQ(rtfBack.text()->toPlainText(), QStringLiteral("edited\ufffc"));
    // RTF stores twentieths of a point, so 500 by 700 points become the whole numbers 10,000 and
    // 14,000 and come back without rounding.
    EXPECT_EQ(rtfBack.attributes().paperSize, QSizeF(500, 700));

    const QUrl rtfd = QUrl::fromLocalFile(folder + QStringLiteral("/b.rtfd"));
    original.write(*edited, rtfd);
    EXPECT_EQ(fixtures::imageCount(*RichDocument::read(rtfd, PreviewScope::application).text()), 1);
}

// Writing over an existing RTFD replaces the folder rather than adding to it: the old picture must
// not survive beside the new text.
TEST(RichDocument, RtfdIsSwappedInWhole)
{
    const QString folder = test::makeTempDir();
    const QString target = folder + QStringLiteral("/c.rtfd");
    ASSERT_TRUE(QDir().mkpath(target));
    test::writeFile(target + QStringLiteral("/TXT.rtf"), "{\\rtf1 old}");
    test::writeFile(target + QStringLiteral("/stale.png"), fixtures::pngOf(2, 2));
    const RichDocument original(std::make_shared<QTextDocument>(), {});
    original.write(*pictureDocument(QStringLiteral("new")), QUrl::fromLocalFile(target));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/stale.png")));
    EXPECT_EQ(RichDocument::read(QUrl::fromLocalFile(target), PreviewScope::application).text()->toPlainText(), QStringLiteral("new\ufffc"));
    // Hidden entries are listed too, so a temporary or backup folder left beside the target would
    // fail this check.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { QStringLiteral("c.rtfd") });
}

// A refused format must fail before the target is touched, so the bytes already in the file are
// compared as well as the error.
TEST(RichDocument, OtherFormatsAreNotWritten)
{
    const QString folder = test::makeTempDir();
    const QString path = folder + QStringLiteral("/d.docx");
    test::writeFile(path, "original");
    const RichDocument original(std::make_shared<QTextDocument>(), {});
    EXPECT_EQ(keyOf([&] { original.write(QTextDocument(QStringLiteral("x")), QUrl::fromLocalFile(path)); }),
        QStringLiteral("file:%1").arg(toRaw(FileErrorCode::fileWriteUnsupportedScheme)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "original");
}

TEST(RichDocument, RefusedWriteIsAPermissionError)
{
    // The unprivileged child may not write in the folder.
    const QString folder = test::makeUnprivilegedTempDir();
    test::withholdWriteFromTheChild(folder);
    const RichDocument original(std::make_shared<QTextDocument>(), {});
    // Worked out before the child runs, in the same "file:" form that keyOf returns.
    const QString expected = QStringLiteral("file:%1").arg(toRaw(FileErrorCode::fileWriteNoPermission));
    // The lambda reports through its return value: it counts the names whose outcome was not the
    // expected error, so 0 means that both the single file and the folder format were refused
    // properly.
    const int status = test::runUnprivileged([&] {
        int failures = 0;
        for (const char *name : { "/e.rtf", "/e.rtfd" }) {
            QTextDocument text(QStringLiteral("x"));
            failures += keyOf([&] { original.write(text, QUrl::fromLocalFile(folder + QLatin1String(name))); }) == expected ? 0 : 1;
        }
        return failures;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// Returns what pdfinfo prints about the PDF. If the tool cannot run, the result is empty and the
// callers' patterns do not match, so the test fails rather than passing unnoticed.
QString pdfInfo(const QByteArray &pdf)
{
    const QString path = test::makeTempDir() + QStringLiteral("/out.pdf");
    test::writeFile(path, pdf);
    QProcess info;
    info.start(QStringLiteral("/usr/bin/pdfinfo"), { path });
    info.waitForFinished(30000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

TEST(RichDocument, PdfHasOneA4PagePerPage)
{
    QTextDocument three;
    QTextCursor cursor(&three);
    cursor.insertText(QStringLiteral("one"));
    // The break belongs to the block format, so each of the two blocks inserted with it starts a
    // new page. With the first block that makes three pages.
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breakBefore);
    cursor.insertText(QStringLiteral("two"));
    cursor.insertBlock(breakBefore);
    cursor.insertText(QStringLiteral("three"));
    const QString info = pdfInfo(RichDocument::pdf(three));
    // The newline in the pattern ends the number; without it a count such as 30 would match too.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    // A4 in points. The pattern wants whole numbers, so a page reported with decimals would not
    // match.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts")))) << info.toStdString();

    // An empty document still gives one page and not a PDF without pages.
    const QString empty = pdfInfo(RichDocument::pdf(QTextDocument()));
    EXPECT_TRUE(empty.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << empty.toStdString();
}

// With a dark palette in force, uncoloured text is still drawn black.
TEST(RichDocument, PdfTextIsBlackInDarkMode)
{
    // The palette belongs to the whole application, so it is saved here and put back right after
    // the PDF is made, before any check can leave the test.
    const QPalette saved = QGuiApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(dark);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat big;
    // Large letters leave enough dark pixels at the low resolution used below: 72 points at 20
    // dots per inch are 20 pixels.
    big.setFontPointSize(72);
    cursor.insertText(QStringLiteral("MMMM"), big);
    const QByteArray pdf = RichDocument::pdf(document);
    QGuiApplication::setPalette(saved);

    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/dark.pdf"), pdf);
    QProcess raster;
    // With -singlefile the tool writes dark.png without a page number, which is the name loaded
    // below.
    raster.start(QStringLiteral("/usr/bin/pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-singlefile"), folder + QStringLiteral("/dark.pdf"),
            folder + QStringLiteral("/dark") });
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QImage page(folder + QStringLiteral("/dark.png"));
    ASSERT_FALSE(page.isNull());
    // Counts pixels with a grey value below 64 of 255. White text on a white page would leave
    // none, while more than 20 show that the letters were really drawn dark.
    int dark_ = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark_ += qGray(page.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(dark_, 20);
}

// Restores the sandbox tool after each test. The setting is static, so a tool replaced by one test
// would otherwise stay in force for the conversions that follow.
class RichDocumentConverter : public testing::Test
{
protected:
    void TearDown() override { RichDocument::setSandboxTool(QStringLiteral("/usr/bin/bwrap")); }
};

TEST_F(RichDocumentConverter, ConvertsWordAndOpenDocumentFiles)
{
    const QString folder = test::makeTempDir();
    const QString source = folder + QStringLiteral("/source.rtf");
    test::writeFile(source, "{\\rtf1\\ansi Converted {\\b text}\\par second}");
    for (const QString &format : { QStringLiteral("doc:MS Word 97"), QStringLiteral("odt") }) {
        SCOPED_TRACE(format.toStdString());
        const QString converted = officeConvert(source, format, folder);
        ASSERT_TRUE(QFileInfo::exists(converted));
        // The time is printed for information and not checked, so a slow machine does not fail the
        // test.
        const auto started = std::chrono::steady_clock::now();
        const RichDocument document = readPath(converted);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::cout << "conversion of " << format.toStdString() << " took " << took.count() << " ms" << std::endl;
        // Trimmed because a conversion may add blank paragraphs at the ends; the break between the
        // two paragraphs has to survive.
        EXPECT_EQ(document.text()->toPlainText().trimmed(), QStringLiteral("Converted text\nsecond"));
        // A converted document reports no paper size of its own.
        EXPECT_FALSE(document.attributes().paperSize);
        // The first letter tells the formats apart: "doc:MS Word 97" expects
        // "quicklook.unsupported" and "odt" expects "rich.unreadable". Neither is converted for
        // quick look.
        EXPECT_EQ(
            readKey(converted, PreviewScope::quickLook), format.startsWith(u'd') ? QStringLiteral("quicklook.unsupported") : QStringLiteral("rich.unreadable"));
    }
}

// LibreOffice fetches linked remote pictures while it converts; in the
// sandbox it has no network, so the local server sees nothing.
TEST_F(RichDocumentConverter, ConvertsWithoutNetwork)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Accepting is enough: a connection already proves that something tried to fetch the picture,
    // so the socket is closed without an answer.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            socket->close();
        }
    });
    const QString folder = test::makeTempDir();
    const QString page = folder + QStringLiteral("/linked.html");
    test::writeFile(page,
        QStringLiteral("<html><body><p>Linked</p><img src=\"http://127.0.0.1:%1/pic.png\" width=\"20\" height=\"20\"></body></html>")
            .arg(server.serverPort())
            .toUtf8());
    // Started by hand instead of through officeConvert, whose blocking wait would keep this thread
    // from serving the local server while soffice asks it for the picture.
    QProcess office;
    office.start(QStringLiteral("/usr/bin/soffice"),
        { QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder + QStringLiteral("/peer-profile")).toString(), QStringLiteral("--convert-to"),
            QStringLiteral("odt:writer8"), QStringLiteral("--infilter=HTML (StarWriter)"), QStringLiteral("--outdir"), folder, page });
    while (office.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString odt = folder + QStringLiteral("/linked.odt");
    ASSERT_TRUE(QFileInfo::exists(odt));
    // The unsandboxed conversion above may have fetched the picture, so the count starts again and
    // covers just the read under test.
    connections = 0;

    // The server answers on this thread while the read runs on another.
    std::atomic<bool> done = false;
    // Written by the reader thread and looked at here after join, which makes the access ordered
    // without a lock.
    QString text;
    // The error is caught inside the thread because an exception that leaves a thread function
    // ends the whole process. Its key and detail go into the text, where the failing check will
    // print them.
    std::thread reader([&] {
        try {
            text = readPath(odt).text()->toPlainText();
        } catch (const TolvaneError &error) {
            text = error.key() + u' ' + error.detail();
        }
        // Set last, after the text is complete, since it ends the event loop below.
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    reader.join();
    // One more pass picks up a connection that arrived just before the flag was set.
    QCoreApplication::processEvents();
    // Without this check a read that failed early would also show zero connections and the test
    // would prove nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("Linked"))) << text.toStdString();
    EXPECT_EQ(connections, 0);
}

// Tells two failures apart. broken.doc has a beginning that gets it as far as the converter, which
// makes nothing of it; plain.doc lacks that beginning and is reported as unreadable.
TEST_F(RichDocumentConverter, NothingWrittenIsACommandFailure)
{
    const QString folder = test::makeTempDir();
    test::writeFile(folder + QStringLiteral("/broken.doc"), QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, 'z'));
    EXPECT_EQ(readKey(folder + QStringLiteral("/broken.doc")), QStringLiteral("inspection.command_failed"));
    test::writeFile(folder + QStringLiteral("/plain.doc"), "just text");
    EXPECT_EQ(readKey(folder + QStringLiteral("/plain.doc")), QStringLiteral("rich.unreadable"));
}

// Checks a sandbox tool that does not exist and one that starts but exits with an error. Both must
// end in a failure, with no fallback to running LibreOffice unconfined.
TEST_F(RichDocumentConverter, WithoutTheSandboxNothingConverts)
{
    const QString folder = test::makeTempDir();
    const QString source = folder + QStringLiteral("/s.rtf");
    test::writeFile(source, "{\\rtf1 x}");
    // officeConvert does not use the sandbox tool, so the input can be made whatever the tool is
    // set to afterwards.
    const QString converted = officeConvert(source, QStringLiteral("odt"), folder);
    RichDocument::setSandboxTool(folder + QStringLiteral("/no-such-bwrap"));
    EXPECT_EQ(readKey(converted), QStringLiteral("inspection.command_failed"));
    RichDocument::setSandboxTool(QStringLiteral("/bin/false"));
    EXPECT_EQ(readKey(converted), QStringLiteral("inspection.command_failed"));
}

} // namespace
} // namespace tolvane
