#include "platform/pdf/pdfdocument.h"

#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfpage.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

// Two pages from Qt's own PDF writer: 100 x 50 points with a red square in
// the top-left corner, then 60 x 80 points plain.
QByteArray writerPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(100, 50), QPageSize::Point));
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
    writer.setPageSize(QPageSize(QSizeF(60, 80), QPageSize::Point));
    writer.newPage();
    painter.end();
    return buffer.data();
}

TEST(PdfDocument, ReadsPagesAndMediaBoxes)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(writerPdf());
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 2);
    EXPECT_EQ(document->mediaBox(0), QRectF(0, 0, 100, 50));
    EXPECT_EQ(document->mediaBox(1), QRectF(0, 0, 60, 80));
    EXPECT_EQ(document->mediaBox(2), std::nullopt);
    EXPECT_EQ(document->mediaBox(-1), std::nullopt);
}

TEST(PdfDocument, RendersThroughTheGivenTransformOverExistingPixels)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(writerPdf());
    ASSERT_TRUE(document);
    // Page user space (y up) to pixels at scale 3, offset by 5 pixels each way.
    const QTransform transform(3, 0, 0, -3, 5, 5 + 150);
    QImage target(320, 170, QImage::Format_RGBA8888_Premultiplied);
    target.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(0, target, transform));
    EXPECT_EQ(target.pixel(2, 2), QColor(Qt::blue).rgba()) << "outside the page stays as it was";
    EXPECT_EQ(target.pixel(20, 20), QColor(Qt::red).rgba());
    EXPECT_EQ(target.pixel(40, 40), QColor(Qt::blue).rgba()) << "the page itself has no background";
    // Drawing the same page again (from its recorded content) gives the same image.
    QImage again(320, 170, QImage::Format_RGBA8888_Premultiplied);
    again.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(1, again, transform));
    again.fill(Qt::blue);
    ASSERT_TRUE(document->renderPage(0, again, transform));
    EXPECT_EQ(again, target);
    EXPECT_FALSE(document->renderPage(5, again, transform));
}

// --- Page geometry and text

// A one-page PDF written by hand; the engine repairs its missing cross-reference table.
QByteArray handPdf(const QByteArray &pageEntries, const QByteArray &parentEntries = {})
{
    return "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
           "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 " + parentEntries + " >> endobj\n"
           "3 0 obj << /Type /Page /Parent 2 0 R " + pageEntries + " >> endobj\n"
           "trailer << /Root 1 0 R >>\n%%EOF\n";
}

TEST(PdfDocument, ReadsCropBoxAndRotation)
{
    struct Row
    {
        const char *name;
        QByteArray page, parent;
        QRectF crop;
        int rotation;
        QSizeF shown;
    };
    const Row rows[] = {
        { "plain", "/MediaBox [0 0 200 100]", {}, QRectF(0, 0, 200, 100), 0, QSizeF(200, 100) },
        { "crop box", "/MediaBox [0 0 200 100] /CropBox [10 20 150 90]", {}, QRectF(10, 20, 140, 70), 0, QSizeF(140, 70) },
        { "crop box beyond the media box", "/MediaBox [0 0 200 100] /CropBox [-50 50 100 300]", {}, QRectF(0, 50, 100, 50), 0, QSizeF(100, 50) },
        { "inherited", {}, "/MediaBox [0 0 200 100] /CropBox [0 0 100 100] /Rotate 90", QRectF(0, 0, 100, 100), 90, QSizeF(100, 100) },
        { "rotated", "/MediaBox [0 0 200 100] /Rotate 90", {}, QRectF(0, 0, 200, 100), 90, QSizeF(100, 200) },
        { "negative", "/MediaBox [0 0 200 100] /Rotate -90", {}, QRectF(0, 0, 200, 100), 270, QSizeF(100, 200) },
        { "beyond a turn", "/MediaBox [0 0 200 100] /Rotate 540", {}, QRectF(0, 0, 200, 100), 180, QSizeF(200, 100) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<PdfDocument> document = PdfDocument::open(handPdf(row.page, row.parent));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->cropBox(0), row.crop);
        EXPECT_EQ(document->rotation(0), row.rotation);
        const std::optional<QTransform> shown = document->displayTransform(0);
        ASSERT_TRUE(shown);
        // The rotated crop box lands on (0, 0, width, height).
        const QRectF mapped = shown->mapRect(row.crop);
        EXPECT_NEAR(mapped.left(), 0, 0.01);
        EXPECT_NEAR(mapped.top(), 0, 0.01);
        EXPECT_NEAR(mapped.width(), row.shown.width(), 0.01);
        EXPECT_NEAR(mapped.height(), row.shown.height(), 0.01);
        const std::optional<PdfDocument::PageText> text = document->pageText(0);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->text.isEmpty()) << "no text layer";
        EXPECT_TRUE(text->characters.isEmpty());
    }
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(writerPdf());
    EXPECT_EQ(document->cropBox(2), std::nullopt);
    EXPECT_EQ(document->displayTransform(-1), std::nullopt);
    EXPECT_EQ(document->pageText(2), std::nullopt);
}

// Every page's boxes in one pass match the page-by-page answers, through a
// nested page tree with inherited entries, and leave those answers intact.
TEST(PdfDocument, ReadsEveryPageBoxInOnePass)
{
    const QByteArray pdf = "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                           "2 0 obj << /Type /Pages /Kids [3 0 R 4 0 R] /Count 4 /MediaBox [0 0 200 100] >> endobj\n"
                           "3 0 obj << /Type /Pages /Parent 2 0 R /Kids [5 0 R 6 0 R] /Count 2 /Rotate 90 >> endobj\n"
                           "4 0 obj << /Type /Pages /Parent 2 0 R /Kids [7 0 R 8 0 R] /Count 2 /CropBox [10 20 150 90] >> endobj\n"
                           "5 0 obj << /Type /Page /Parent 3 0 R >> endobj\n"
                           "6 0 obj << /Type /Page /Parent 3 0 R /MediaBox [0 0 50 60] /Rotate 180 >> endobj\n"
                           "7 0 obj << /Type /Page /Parent 4 0 R >> endobj\n"
                           "8 0 obj << /Type /Page /Parent 4 0 R /MediaBox [0 0 300 400] /CropBox [0 0 300 400] >> endobj\n"
                           "trailer << /Root 1 0 R >>\n%%EOF\n";
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(pdf);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), 4);
    const QList<std::optional<PdfDocument::PageBox>> boxes = document->pageBoxes();
    ASSERT_EQ(boxes.size(), 4);
    const QRectF crops[] = { QRectF(0, 0, 200, 100), QRectF(0, 0, 50, 60), QRectF(10, 20, 140, 70), QRectF(0, 0, 300, 400) };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(boxes[page]);
        EXPECT_EQ(boxes[page]->cropBox, crops[page]);
        EXPECT_EQ(document->cropBox(page), boxes[page]->cropBox);
        EXPECT_EQ(document->displayTransform(page), boxes[page]->displayTransform);
    }
    EXPECT_EQ(document->rotation(0), 90);
    EXPECT_EQ(document->rotation(1), 180);
    EXPECT_EQ(document->pageBoxes().size(), 4) << "a second pass indexes the tree again";
}

struct PeerWord
{
    QString text;
    QRectF box;
};

// The words pdftotext finds on page 1, in its y-down coordinates of the rotated page.
QList<PeerWord> pdftotextWords(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), path, QStringLiteral("-") });
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PeerWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({ m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())) });
    }
    return words;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page of 400 x 300 points with three words on a line, one far to the
// right, and a second line with an accented word.
QByteArray textPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(400, 300), QPageSize::Point));
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(QPointF(40, 60), QStringLiteral("Hello brave"));
    painter.drawText(QPointF(300, 60), QStringLiteral("Column"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QPointF(40, 160), QStringLiteral("Second line: café"));
    painter.end();
    return buffer.data();
}

TEST(PdfDocument, PageTextMatchesPdftotextUprightAndRotated)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/pdfdocument-text-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    const QString upright = dir + QStringLiteral("/upright.pdf");
    const QString rotated = dir + QStringLiteral("/rotated.pdf");
    {
        QFile file(upright);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(textPdf());
    }
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), { QStringLiteral("--rotate=+90"), upright, rotated });
    ASSERT_TRUE(qpdf.waitForFinished(20000));
    ASSERT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardError().toStdString();

    for (const auto &[path, rotation] : { std::pair { upright, 0 }, std::pair { rotated, 90 } }) {
        SCOPED_TRACE(path.toStdString());
        const std::unique_ptr<PdfDocument> document = PdfDocument::open(readFile(path));
        ASSERT_TRUE(document);
        EXPECT_EQ(document->rotation(0), rotation);
        const std::optional<PdfDocument::PageText> text = document->pageText(0);
        ASSERT_TRUE(text);
        const QTransform shown = *document->displayTransform(0);

        const QList<PeerWord> words = pdftotextWords(path);
        ASSERT_EQ(words.size(), 6) << text->text.toStdString();
        for (const PeerWord &word : words) {
            SCOPED_TRACE(word.text.toStdString());
            // The words are unique on the page.
            const qsizetype start = text->text.indexOf(word.text);
            ASSERT_GE(start, 0) << text->text.toStdString();
            const qsizetype from = start + word.text.size();
            QRectF bounds;
            for (const PdfDocument::TextCharacter &character : text->characters) {
                if (character.position >= start && character.position < from)
                    bounds = bounds.united(shown.map(character.quad).boundingRect());
            }
            // Both read the glyph boxes from the font: advances agree
            // closely, ascent and descent within a couple of points.
            EXPECT_NEAR(bounds.center().x(), word.box.center().x(), 2.0);
            EXPECT_NEAR(bounds.center().y(), word.box.center().y(), 2.0);
            if (rotation == 0)
                EXPECT_NEAR(bounds.width(), word.box.width(), 1.0);
            else
                EXPECT_NEAR(bounds.height(), word.box.height(), 1.0);
        }
        // Lines are ranges of the text, each character inside one.
        ASSERT_FALSE(text->lines.isEmpty());
        for (const PdfDocument::TextLine &line : text->lines)
            EXPECT_FALSE(text->text.mid(line.start, line.length).contains(QLatin1Char('\n')));
        EXPECT_TRUE(text->text.contains(QStringLiteral("café")));
    }
    QDir(dir).removeRecursively();
}

TEST(PdfDocument, RefusesWhatIsNotAPdf)
{
    for (const QByteArray &bytes : { QByteArray(), QByteArray("%PDF-1.4\n"), QByteArray(4096, '\0'), QByteArray("<html></html>") }) {
        SCOPED_TRACE(bytes.left(16).toStdString());
        const std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes);
        EXPECT_TRUE(!document || document->pageCount() == 0);
    }
}

// A page tree whose count is negative: the engine asks for a block of a size
// near the largest there is, which must be refused, not wrapped to a small one.
TEST(PdfDocument, ANegativePageCountIndexesNoPages)
{
    for (const int count : { -1, -2, -3, -16 }) {
        SCOPED_TRACE(count);
        const QList<QByteArray> objects {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count " + QByteArray::number(count) + " >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>",
        };
        QByteArray bytes = "%PDF-1.7\n";
        QList<qsizetype> offsets;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            offsets << bytes.size();
            bytes += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        }
        const qsizetype xref = bytes.size();
        bytes += "xref\n0 4\n0000000000 65535 f \n";
        for (const qsizetype offset : offsets)
            bytes += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        bytes += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        const std::unique_ptr<PdfDocument> document = PdfDocument::open(bytes);
        ASSERT_TRUE(document);
        EXPECT_LE(document->pageBoxes().size(), 1);
    }
}

// The page tree's count is believed only as far as the tree holds pages,
// each page shown as often as it is listed, as other readers show it, a
// branch that is its own ancestor skipped: a forged count over one page
// opens as that page, its boxes and annotations read within an engine
// budget far below what the claimed pages would take (their index alone,
// 16 GB). A tree of branches each listing the next twice holds more pages
// than the claim; its walk stops after the least budget of 2^16 kids
// (four per object of so small a file would be fewer) with the pages found.
// A kid that names no object, or is not a dictionary, is no page; a branch's
// count is the pages under it, so that each index names one page throughout.
TEST(PdfDocument, APageCountTheTreeDoesNotHoldIsBoundedByItsPages)
{
    QFile fixture(test::fixturePath(QStringLiteral("pdf/page-count-of-two-billion-over-one-page.pdf")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>";
    const auto sized = [](int width) { return "<< /Type /Page /MediaBox [0 0 " + QByteArray::number(width) + " 100] >>"; };
    QByteArray listedOften = "<< /Type /Pages /Kids [";
    for (int i = 0; i < 5000; ++i)
        listedOften += "3 0 R ";
    listedOften += "] /Count 2000000000 >>";
    QList<QByteArray> doubling { catalog };
    const int depth = 40;
    for (int level = 0; level < depth; ++level) {
        const int remaining = depth - level;
        const QByteArray count = level == 0 || remaining > 30 ? QByteArray("2000000000") : QByteArray::number(1 << remaining);
        const QByteArray parent = level ? " /Parent " + QByteArray::number(level + 1) + " 0 R" : QByteArray();
        const QByteArray kid = QByteArray::number(level + 3) + " 0 R ";
        doubling << "<< /Type /Pages" + parent + " /Kids [" + kid + kid + "] /Count " + count + " >>";
    }
    doubling << "<< /Type /Page /Parent " + QByteArray::number(depth + 1) + " 0 R /MediaBox [0 0 200 100] >>";
    const struct
    {
        const char *name;
        QByteArray bytes;
        int pages;
    } cases[] = {
        { "a count of two billion over one page", fixture.readAll(), 1 },
        { "the count forged in a branch too",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R] /Count 2000000000 >>",
                "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 2000000000 >>", "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 200 100] >>" }),
            1 },
        { "a tree that lists itself", pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2000000000 >>", page }), 1 },
        { "one page listed five thousand times", pdfsample::assemble({ catalog, listedOften, page }), 5000 },
        { "one page listed twice beside another",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R 3 0 R] /Count 3 >>", page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 100] >>" }),
            3 },
        { "a branch listed twice",
            pdfsample::assemble(
                { catalog, "<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 2000000000 >>", "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 2 >>",
                    "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 200 100] >>", "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 300 100] >>" }),
            4 },
        { "forty branches each listed twice", pdfsample::assemble(doubling), 32755 },
        { "a branch counting fewer pages than it holds",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 3 >>", "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 1 >>",
                sized(100), sized(200), sized(300) }),
            3 },
        { "a branch counting more pages than it holds",
            pdfsample::assemble(
                { catalog, "<< /Type /Pages /Kids [3 0 R 5 0 R 6 0 R] /Count 3 >>", "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] /Count 3 >>", sized(100), sized(200), sized(300) }),
            3 },
        { "two branches sharing kids with a null among them",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 6 >>", "<< /Type /Pages /Parent 2 0 R /Kids 5 0 R /Count 3 >>",
                "<< /Type /Pages /Parent 2 0 R /Kids 5 0 R /Count 3 >>", "[6 0 R null 7 0 R]", sized(100), sized(200) }),
            4 },
        { "two branches sharing kids that list one of them",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 3 >>", "<< /Type /Pages /Parent 2 0 R /Kids 5 0 R /Count 2 >>",
                "<< /Type /Pages /Parent 2 0 R /Kids 5 0 R /Count 2 >>", "[6 0 R 4 0 R]", sized(100) }),
            2 },
        { "a branch listing its parent",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 9 >>", "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 2 0 R] /Count 7 >>",
                sized(100), sized(200) }),
            2 },
        { "kids that name no object or are no dictionary",
            pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 9 0 R 4 (page) 3 0 R] /Count 5 >>", page }), 2 },
        { "a true count", pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>", page, page }), 2 },
        { "a count below the tree's pages", pdfsample::assemble({ catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 1 >>", page, page }), 1 },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const std::shared_ptr<PdfDocument> document = PdfDocument::open(row.bytes, std::size_t(16) << 20);
        ASSERT_TRUE(document);
        ASSERT_EQ(document->pageCount(), row.pages);
        const QList<std::optional<PdfDocument::PageBox>> boxes = document->pageBoxes();
        ASSERT_EQ(boxes.size(), row.pages);
        for (int index = 0; index < row.pages; ++index) {
            SCOPED_TRACE(index);
            const std::optional<PdfDocument::PageBox> &box = boxes[index];
            ASSERT_TRUE(box && !box->cropBox.isEmpty());
            // The page drawn and read at an index is the page its box is of.
            EXPECT_EQ(document->mediaBox(index), box->cropBox);
        }
        EXPECT_EQ(readPdfAnnotations(*document).size(), row.pages) << "the annotation reader counts the pages the tree holds";
        EXPECT_EQ(PdfPageDocument::create(document)->pageCount(), row.pages);
        EXPECT_TRUE(document->displayList(0));
        EXPECT_FALSE(document->displayList(row.pages));
    }
}

} // namespace
} // namespace tolvane::platform

namespace tolvane::platform {
namespace {

QByteArray ligaturePdf(const QString &family, const QString &words, QColor color)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(300, 60), QPageSize::Point));
    QPainter painter(&writer);
    QFont font(family);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(10, 40), words);
    painter.end();
    return buffer.data();
}

} // namespace

// Forty branches each listing the next twice, down to an empty branch: 2^40
// listings without a page. The document's walk stops at its budget and finds
// none; every reader then goes by that walk, never down every listing.
TEST(PdfDocument, ATreeOfDoublingBranchesWithoutPagesIsReadByEveryReader)
{
    QFile file(test::fixturePath(QStringLiteral("pdf/forty-branches-each-listed-twice-down-to-no-page.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // As the document fuzzer opens it.
    const std::unique_ptr<PdfDocument> document = PdfDocument::open(file.readAll(), std::size_t(256) << 20, 150'000);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pageCount(), 0);
    EXPECT_TRUE(document->pageBoxes().isEmpty());
    EXPECT_TRUE(readPdfAnnotations(*document).isEmpty());
    EXPECT_FALSE(document->cropBox(0));
    EXPECT_FALSE(document->displayList(0));
    EXPECT_FALSE(document->pageText(0));
    EXPECT_TRUE(document->search(0, QStringLiteral("the")).isEmpty());
    EXPECT_TRUE(document->links(0).isEmpty());
    EXPECT_TRUE(document->outline().isEmpty());
    EXPECT_TRUE(writePdfWithMarks(document->bytes(), { PdfPageMarks { 0, {}, { PdfAnnotationKey { 0, "Text", QRectF(0, 0, 10, 10) } }, {} } }).isEmpty())
        << "no page to take an annotation off";
}

TEST(PdfDocument, EveryCharacterKnowsItsGlyphFontSizeAndColour)
{
    const std::unique_ptr<PdfDocument> document
        = PdfDocument::open(ligaturePdf(QStringLiteral("DejaVu Serif"), QStringLiteral("office staff"), QColor(0x12, 0x34, 0x56)));
    ASSERT_TRUE(document);
    const std::optional<PdfDocument::PageText> text = document->pageText(0);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->characters.size(), text->text.size());
    QString glyphs;
    int ligatures = 0;
    for (const PdfDocument::TextCharacter &character : text->characters) {
        SCOPED_TRACE(character.position);
        // A glyph of no width takes no letters: they went to the glyph before it.
        const double width = QLineF(character.quad[0], character.quad[1]).length();
        if (width < 0.01 * character.fontSize)
            EXPECT_TRUE(character.text.isEmpty());
        else
            glyphs += character.text;
        if (character.text.size() > 1)
            ++ligatures;
        EXPECT_NEAR(character.fontSize, 20, 0.5);
        EXPECT_EQ(character.color, 0x123456u);
        EXPECT_TRUE(character.fontName.contains(QStringLiteral("DejaVu"))) << character.fontName.toStdString();
    }
    EXPECT_EQ(text->text, QStringLiteral("office staff"));
    EXPECT_EQ(glyphs, QStringLiteral("office staff")) << "the letters of every glyph wider than nothing";
    EXPECT_GE(ligatures, 2) << "office and staff are written with ligatures";
}

} // namespace tolvane::platform
