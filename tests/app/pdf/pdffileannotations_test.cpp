// Text boxes and highlights that a file already holds: read into the editor,
// edited like the session's own, hidden from the engine's drawing while
// edited, and taken off or left alone by a save.
#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfannotationsave.h"
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/pdf/pdfpreviewview.h"
#include "platform/appearance/appearance.h"
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/peertools.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tolvane {
namespace {

using platform::PdfFileAnnotation;
using test::runTool;

// Builds a form XObject, the drawing an annotation points to with /AP. Its font resource is fixed
// to object 3, so a file using it must have the font there. The stream length is taken from the
// content, so the content can be changed freely.
QByteArray appearance(const QByteArray &bbox, const QByteArray &content)
{
    return "<< /Type /XObject /Subtype /Form /BBox " + bbox + " /Resources << /Font << /Helv 3 0 R >> >> /Length " + QByteArray::number(content.size())
        + " >>\nstream\n" + content + "\nendstream";
}

// Two pages of 300 x 400 points. Page 1: a link, a filled blue text box
// "Original note", a green highlight and a hidden text box. Page 2: an
// unfilled text box "Untouched note" and a pink highlight over two lines.
// Written once by the engine, so that its objects are as a save writes them.
QByteArray annotatedSample()
{
    // The order of the bodies gives the object numbers: 1 catalog, 2 page tree, 3 font, 4 and 5
    // the first page and its content, 6 and 7 the second. References here and the numbers used by
    // the save tests depend on it, so a new object belongs at the end.
    QList<QByteArray> bodies;
    bodies << "<< /Type /Catalog /Pages 2 0 R >>";
    bodies << "<< /Type /Pages /Kids [4 0 R 6 0 R] /Count 2 >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // The order in /Annots matters: link, text box, highlight, hidden box. The text box is
    // therefore at index 1 and the highlight at index 2, although they are the first two that the
    // reader reports.
    bodies << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources << /Font << /F1 3 0 R >> >> /Contents 5 0 R"
              " /Annots [12 0 R 8 0 R 10 0 R 13 0 R] >>";
    bodies << pdfsample::stream("BT /F1 12 Tf 10 370 Td (Page 1 needle) Tj ET\n");
    bodies << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources << /Font << /F1 3 0 R >> >> /Contents 7 0 R"
              " /Annots [14 0 R 16 0 R] >>";
    bodies << pdfsample::stream("BT /F1 12 Tf 10 370 Td (Page 2 needle) Tj ET\n");
    // 8, 9: the filled text box and its appearance.
    bodies << "<< /Type /Annot /Subtype /FreeText /Rect [40 300 200 340] /Contents (Original note) /DA (/Helv 14 Tf 0 0 1 rg)"
              " /C [1 1 0.8] /AP << /N 9 0 R >> >>";
    // The box measures 160 by 40, the same as its /Rect from 40,300 to 200,340, so the drawing is
    // not scaled. The fill 1 1 0.8 is 255, 255, 204 in the pixel checks.
    bodies << appearance("[0 0 160 40]", "1 1 0.8 rg 0 0 160 40 re f BT /Helv 14 Tf 0 0 1 rg 4 14 Td (Original note) Tj ET");
    // 10, 11: the green highlight.
    bodies << "<< /Type /Annot /Subtype /Highlight /Rect [10 60 120 90] /QuadPoints [10 90 120 90 10 60 120 60] /C [0.65 0.92 0.58]"
              " /AP << /N 11 0 R >> >>";
    bodies << appearance("[10 60 120 90]", "0.65 0.92 0.58 rg 10 60 110 30 re f");
    // 12: a link; 13: a hidden text box.
    bodies << "<< /Type /Annot /Subtype /Link /Rect [250 10 290 30] /Border [0 0 0] /A << /S /URI /URI (https://example.org/) >> >>";
    // /F 2 is the Hidden flag of the PDF standard. This annotation must neither be read into the
    // editor nor be lost by a save.
    bodies << "<< /Type /Annot /Subtype /FreeText /F 2 /Rect [40 200 200 230] /Contents (Hidden note) /DA (/Helv 12 Tf 0 g) >>";
    // 14, 15: the unfilled text box of page 2.
    bodies << "<< /Type /Annot /Subtype /FreeText /Rect [20 200 180 230] /Contents (Untouched note) /DA (/Helv 12 Tf 0 g) /AP << /N 15 0 R >> >>";
    bodies << appearance("[0 0 160 30]", "BT /Helv 12 Tf 0 g 4 10 Td (Untouched note) Tj ET");
    // 16, 17: the pink highlight of page 2, two lines.
    bodies << "<< /Type /Annot /Subtype /Highlight /Rect [10 100 150 140] /QuadPoints [10 140 150 140 10 120 150 120 10 120 90 120 10 100 90 100]"
              " /C [1 0.68 0.78] /AP << /N 17 0 R >> >>";
    // The two rectangles repeat the two quads in /QuadPoints: 140 wide from y 120 to 140, then 80
    // wide from y 100 to 120.
    bodies << appearance("[10 100 150 140]", "1 0.68 0.78 rg 10 120 140 20 re f 10 100 80 20 re f");
    return platform::writePdfWithMarks(pdfsample::assemble(bodies), {});
}

// The body of object number of a file written by the engine.
QByteArray objectBytes(const QByteArray &file, int number)
{
    // The leading line break keeps a search for object 3 from stopping at "13 0 obj". An absent
    // object gives an empty array, which the tests also use to prove that it was removed.
    const QByteArray head = '\n' + QByteArray::number(number) + " 0 obj";
    const qsizetype start = file.indexOf(head);
    const qsizetype end = start < 0 ? -1 : file.indexOf("endobj", start);
    return end < 0 ? QByteArray() : file.mid(start, end - start);
}

// A file that cannot be opened or parsed gives an empty list, so callers check the number of pages
// before they index into it.
QList<QList<PdfFileAnnotation>> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto document = platform::PdfDocument::open(file.readAll());
    return document ? platform::readPdfAnnotations(*document) : QList<QList<PdfFileAnnotation>>();
}

// Returns the text of the whole page, for the caller to search. It is empty when the file, the
// document or the page text cannot be read.
QString wordOnPageText(const QString &path, int page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto document = platform::PdfDocument::open(file.readAll());
    const auto text = document ? document->pageText(page) : std::nullopt;
    return text ? text->text : QString();
}

// The subtype is compared without its leading slash, in the form the reader stores it. Hidden
// annotations are not counted, since the reader leaves them out.
int countOf(const QList<PdfFileAnnotation> &page, const QByteArray &subtype)
{
    return int(std::count_if(page.begin(), page.end(), [&](const PdfFileAnnotation &a) { return a.key.subtype == subtype; }));
}

// Tests start with open(), which writes the sample, reads it through the session and fills in the
// four references, or with writeSample() when a preview page is to do the reading. Saves go to
// another file in a temporary folder, so the bytes in source stay valid for comparison.
class PDFFileAnnotationsTest : public ::testing::Test
{
protected:
    // The sample written as the session's file.
    void writeSample()
    {
        source = annotatedSample();
        url = fixture.write(QStringLiteral("annotated.pdf"), source);
    }

    // The sample's PDF state read, with the file's text box and highlight of each page.
    void open()
    {
        writeSample();
        fixture.open(url);
        PDFPreviewState::open(url, session);
        // Waiting for either outcome ends the wait as soon as a read fails; the next line then
        // tells failure from success. An ASSERT here leaves only this helper, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(test::waitUntil([this] { return session.pdf() && (session.pdf()->document() || session.pdf()->failed()); }));
        ASSERT_TRUE(session.pdf()->document());
        findSampleAnnotations(*session.pdf());
    }

    void findSampleAnnotations(PDFPreviewState &pdf)
    {
        // Page and kind identify an annotation here because the sample has one visible text box
        // and one highlight on each page. A second one of the same kind would make the result
        // depend on the editor's order.
        box = find(pdf, 0, PDFAnnotation::Kind::textBox);
        green = find(pdf, 0, PDFAnnotation::Kind::highlight);
        plain = find(pdf, 1, PDFAnnotation::Kind::textBox);
        pink = find(pdf, 1, PDFAnnotation::Kind::highlight);
        ASSERT_TRUE(box && green && plain && pink);
    }

    // The editor's annotation read from the file at that page whose text or
    // subtype is given.
    PDFAnnotationRef find(PDFPreviewState &pdf, int page, PDFAnnotation::Kind kind) const
    {
        // Annotations with an origin came from a file; those made in the editor have none and are
        // passed over. The first match wins, and null means there is none.
        for (const PDFAnnotationRef &annotation : pdf.editor().annotations().all())
            if (annotation->origin && annotation->page == page && annotation->kind == kind)
                return annotation;
        return nullptr;
    }

    QString saved() const { return dir.filePath(QStringLiteral("out.pdf")); }

    // Each call writes to the same path, so a later save replaces the earlier result. The bytes
    // are read back from disk, and an empty array means the file could not be opened.
    QByteArray save(PDFPreviewState &pdf)
    {
        savePDFDocument(pdf, saved());
        QFile file(saved());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    QUrl url;
    QByteArray source;
    QTemporaryDir dir;
    // Page 1's filled text box and green highlight, page 2's unfilled box and pink highlight.
    PDFAnnotationRef box, green, plain, pink;
};

TEST(PDFFileAnnotationsRead, TheEngineReadsTextBoxesAndHighlightsOfEachPage)
{
    const auto document = platform::PdfDocument::open(annotatedSample());
    ASSERT_TRUE(document);
    const QList<QList<PdfFileAnnotation>> pages = platform::readPdfAnnotations(*document);
    ASSERT_EQ(pages.size(), 2);
    ASSERT_EQ(pages[0].size(), 2) << "the link and the hidden box are left out";
    ASSERT_EQ(pages[1].size(), 2);
    // The column at is the place in the reader's result, while index is the place in the page's
    // /Annots array. For the first box they are 0 and 1, because the skipped link still takes a
    // place in the array.
    struct Row
    {
        int page, at, index;
        QByteArray subtype;
        QRectF rect;
        QString contents;
        double fontSize;
        QColor textColor, color;
        int lines;
    };
    // Rectangles are in the file's own points, counted from the bottom left: /Rect 40 300 200 340
    // becomes x 40, y 300, width 160, height 40. A box without /C must give an invalid colour, not
    // black or white.
    const Row rows[] = {
        { 0, 0, 1, "FreeText", QRectF(40, 300, 160, 40), QStringLiteral("Original note"), 14, QColor::fromRgbF(0, 0, 1), QColor::fromRgbF(1, 1, 0.8f), 0 },
        { 0, 1, 2, "Highlight", QRectF(10, 60, 110, 30), QString(), 0, QColor(), QColor::fromRgbF(0.65f, 0.92f, 0.58f), 1 },
        { 1, 0, 0, "FreeText", QRectF(20, 200, 160, 30), QStringLiteral("Untouched note"), 12, QColor(Qt::black), QColor(), 0 },
        { 1, 1, 1, "Highlight", QRectF(10, 100, 140, 40), QString(), 0, QColor(), QColor::fromRgbF(1, 0.68f, 0.78f), 2 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.page * 10 + row.at);
        const PdfFileAnnotation &read = pages[row.page][row.at];
        EXPECT_EQ(read.key.index, row.index);
        EXPECT_EQ(read.key.subtype, row.subtype);
        EXPECT_EQ(read.key.rect, row.rect);
        EXPECT_EQ(read.contents, row.contents);
        EXPECT_DOUBLE_EQ(read.fontSize, row.fontSize);
        EXPECT_EQ(read.textColor.rgb(), row.textColor.rgb());
        EXPECT_EQ(read.color.isValid(), row.color.isValid());
        if (row.color.isValid()) {
            EXPECT_EQ(read.color.rgb(), row.color.rgb());
        }
        EXPECT_EQ(read.lines.size(), row.lines);
    }
    // The second quad runs from 10,100 to 90,120, so the second line is shorter than the rectangle
    // around the whole highlight.
    EXPECT_EQ(pages[1][1].lines.value(1), QRectF(10, 100, 80, 20));
}

TEST(PDFFileAnnotationsRead, AHiddenAnnotationIsLeftOutOfThePageDrawing)
{
    const auto document = platform::PdfDocument::open(annotatedSample());
    ASSERT_TRUE(document);
    const QList<QList<PdfFileAnnotation>> pages = platform::readPdfAnnotations(*document);
    ASSERT_EQ(pages.value(0).size(), 2);
    // Page 1 at 1 pixel a point; a point inside the box's fill, away from its text.
    const QTransform toImage(1, 0, 0, -1, 0, 400);
    // The transform turns y round, so image row 96 is y 304 on the page. That is just above the
    // box's lower edge at 300 and below the text's baseline at 314. Row 315 is y 85, inside the
    // highlight from 60 to 90.
    const QPoint inFill(190, 96);
    const QPoint inHighlight(115, 315);
    // Hidden annotations are left out when the display list is made, not when it is rendered. The
    // image starts white, so white at a sampled point means that nothing was drawn there.
    auto draw = [&](const QList<platform::PdfAnnotationKey> &hidden) {
        QImage image(300, 400, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::white);
        const auto list = document->displayList(0, hidden);
        EXPECT_TRUE(list && platform::PdfDocument::render(*list, image, toImage));
        return image;
    };
    const QImage all = draw({});
    EXPECT_EQ(all.pixelColor(inFill).rgb(), QColor(255, 255, 204).rgb());
    EXPECT_NE(all.pixelColor(inHighlight).rgb(), QColor(Qt::white).rgb());
    const QImage withoutBox = draw({ pages[0][0].key });
    EXPECT_EQ(withoutBox.pixelColor(inFill).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(withoutBox.pixelColor(inHighlight).rgb(), all.pixelColor(inHighlight).rgb()) << "the other one is still drawn";
    // A key whose array place moved is found by its subtype and rectangle.
    platform::PdfAnnotationKey moved = pages[0][1].key;
    // Index 0 is really the link. The key must still hide the highlight, so the index alone does
    // not decide which annotation is meant.
    moved.index = 0;
    EXPECT_EQ(draw({ moved }).pixelColor(inHighlight).rgb(), QColor(Qt::white).rgb());
}

TEST(PDFFileAnnotationsWrite, ARemovedOneGoesWithItsPopUpAndAMissingOneFailsTheWrite)
{
    QList<QByteArray> bodies;
    bodies << "<< /Type /Catalog /Pages 2 0 R >>";
    bodies << "<< /Type /Pages /Kids [4 0 R] /Count 1 >>";
    bodies << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    bodies << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Contents 5 0 R /Annots [6 0 R 7 0 R 8 0 R] >>";
    bodies << pdfsample::stream("");
    // Highlight and pop-up refer to each other, as objects 6 and 7. Removing just the highlight
    // would leave a pop-up whose parent is gone.
    bodies << "<< /Type /Annot /Subtype /Highlight /Rect [10 60 120 90] /QuadPoints [10 90 120 90 10 60 120 60] /C [1 1 0] /Popup 7 0 R >>";
    bodies << "<< /Type /Annot /Subtype /Popup /Parent 6 0 R /Rect [150 60 250 120] >>";
    bodies << "<< /Type /Annot /Subtype /FreeText /Rect [20 200 180 230] /Contents (Kept) /DA (/Helv 12 Tf 0 g) >>";
    const QByteArray source = pdfsample::assemble(bodies);
    const auto document = platform::PdfDocument::open(source);
    ASSERT_TRUE(document);
    const QList<QList<PdfFileAnnotation>> read = platform::readPdfAnnotations(*document);
    // Three annotations are on the page but two are read, because the pop-up is neither a text box
    // nor a highlight.
    ASSERT_EQ(read.value(0).size(), 2);

    platform::PdfPageMarks marks;
    marks.page = 0;
    marks.removals = { read[0][0].key };
    const QByteArray written = platform::writePdfWithMarks(source, { marks });
    ASSERT_FALSE(written.isEmpty());
    const auto reopened = platform::PdfDocument::open(written);
    ASSERT_TRUE(reopened);
    const QList<QList<PdfFileAnnotation>> after = platform::readPdfAnnotations(*reopened);
    ASSERT_EQ(after.value(0).size(), 1);
    EXPECT_EQ(after[0][0].contents, QStringLiteral("Kept"));
    // The kept box was third in the array, at index 2. Index 0 shows that both entries before it
    // went.
    EXPECT_EQ(after[0][0].key.index, 0) << "the pop-up left the page too";
    EXPECT_FALSE(written.contains("/Popup"));

    // What is not on the page any more is never guessed at.
    platform::PdfPageMarks missing = marks;
    // Index and subtype fit the real highlight, but the rectangle does not. The write then gives
    // back no bytes at all and does not take off the nearest candidate.
    missing.removals = { { 0, "Highlight", QRectF(0, 0, 5, 5) } };
    EXPECT_TRUE(platform::writePdfWithMarks(source, { missing }).isEmpty());
}

TEST(PDFFileAnnotationsRead, ABoxTextTurnsWithItsPageAndItsOwnRotation)
{
    struct Row
    {
        int pageRotate, boxRotate, turn;
    };
    // The turn is the page's rotation less the box's own, brought into 0 to 359: 270 - 180 gives
    // 90, and 0 - 90 gives 270. When both are 90 the text stands upright again.
    const Row rows[] = { { 0, 0, 0 }, { 90, 0, 90 }, { 90, 90, 0 }, { 0, 90, 270 }, { 180, 0, 180 }, { 270, 0, 270 }, { 270, 180, 90 } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.pageRotate * 1000 + row.boxRotate);
        pdfsample::Options options;
        options.pages = 1;
        options.width = 300;
        options.height = 400;
        options.rotate = row.pageRotate;
        const auto document = platform::PdfDocument::open(pdfsample::document(options));
        ASSERT_TRUE(document);
        const std::optional<QTransform> toShown = document->displayTransform(0);
        ASSERT_TRUE(toShown);
        // The annotation is filled in by hand and its font size left unset, so that the default
        // size is checked along the way.
        PdfFileAnnotation read;
        read.key = { 0, "FreeText", QRectF(40, 300, 160, 40) };
        read.contents = QStringLiteral("Turned");
        read.rotate = row.boxRotate;
        const QList<PDFAnnotationRef> made = pdfAnnotationsFromFile({ { read } }, { PDFPageGeometry { QSizeF(), *toShown } });
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(made[0]->turn, row.turn);
        // The bounds are the file's rectangle taken through the page's display transform. On an
        // unrotated page 400 points high, y 300 to 340 becomes 60 to 100 from the top; a quarter
        // turn also swaps width and height.
        EXPECT_EQ(made[0]->bounds, toShown->mapRect(read.key.rect));
        EXPECT_EQ(made[0]->fontSize, 18) << "no font size counts as 18 points";
        // A turn that comes from the file is no edit. If it counted as one, opening a rotated page
        // would already mark its boxes as changed.
        EXPECT_TRUE(pdfAnnotationAsInFile(*made[0]));
    }
}

TEST_F(PDFFileAnnotationsTest, TheEditorHoldsTheFileAnnotationsInShownPoints)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    ASSERT_EQ(editor.annotations().all().size(), 4);
    // Shown points count from the top left. The box's upper edge at y 340 on a page 400 high is
    // therefore shown at 60, and the pink lines with their tops at 140 and 120 begin at 260 and
    // 280.
    EXPECT_EQ(box->bounds, QRectF(40, 60, 160, 40));
    EXPECT_EQ(box->text, QStringLiteral("Original note"));
    EXPECT_EQ(box->fontSize, 14);
    EXPECT_EQ(box->ink.rgb(), QColor(Qt::blue).rgb());
    EXPECT_EQ(box->turn, 0);
    // A box without a fill has a transparent one here, so its alpha tells the two cases apart.
    EXPECT_EQ(plain->fill.alpha(), 0);
    EXPECT_EQ(pink->lines, (QList<QRectF> { QRectF(10, 260, 140, 20), QRectF(10, 280, 80, 20) }));
    EXPECT_EQ(pink->bounds, QRectF(10, 260, 140, 40));
    EXPECT_FALSE(pdf.undoManager().isDirty()) << "reading is no edit";
    EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty()) << "the engine draws them as read";
    for (const PDFAnnotationRef &annotation : editor.annotations().all())
        EXPECT_TRUE(pdfAnnotationAsInFile(*annotation));

    // Selecting takes their style, the colours by nearest.
    EXPECT_EQ(editor.annotations().at(0, QPointF(60, 80)), box);
    editor.select(box);
    EXPECT_EQ(editor.fontSize(), 14);
    // The flag says that the box has a fill, even though the colour is a pale yellow and not
    // white. The colour itself is kept as read from the file.
    EXPECT_TRUE(editor.whiteFill());
    EXPECT_EQ(editor.fillColor().rgb(), QColor(255, 255, 204).rgb());
    editor.select(pink);
    // The file's 1 0.68 0.78 need not equal one of the editor's own colours; the nearest one is
    // selected, and the annotation itself stays as it was.
    EXPECT_EQ(editor.highlightColor(), PDFHighlightColor::pink);
    editor.select(green);
    EXPECT_EQ(editor.highlightColor(), PDFHighlightColor::green);
    editor.endEditing();
    EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty()) << "selecting is no change";
}

TEST_F(PDFFileAnnotationsTest, EveryEditHidesTheEngineDrawingAndItsUndoRestoresTheOriginal)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    struct Edit
    {
        const char *name;
        PDFAnnotationRef target;
        std::function<void()> run;
    };
    // Each row is one complete gesture that must form a single undo step. The rows share box and
    // green, so each has to end with the file's own state restored, or the next would start from
    // an edited one.
    const Edit edits[] = {
        { "move", box,
            [&] {
                editor.select(box);
                // The second argument chooses between moving and resizing: false drags the whole
                // box, here by 30 to the right and 20 down, and true in the next row pulls its
                // lower right corner.
                editor.beginDrag(QPointF(60, 80), false);
                editor.dragTo(QPointF(90, 100));
                editor.endDrag();
            } },
        { "resize", box,
            [&] {
                editor.select(box);
                editor.beginDrag(box->bounds.bottomRight(), true);
                editor.dragTo(box->bounds.bottomRight() + QPointF(20, 30));
                editor.endDrag();
            } },
        { "retype", box,
            [&] {
                editor.select(box);
                editor.beginTyping(false);
                editor.typeText(QStringLiteral("Edited note"));
                editor.endEditing();
            } },
        { "font size", box,
            [&] {
                editor.select(box);
                editor.setFontSize(20);
            } },
        { "ink", box,
            [&] {
                editor.select(box);
                editor.setInk(Qt::red);
            } },
        { "fill", box,
            [&] {
                editor.select(box);
                editor.toggleWhiteFill();
            } },
        { "delete box", box,
            [&] {
                editor.select(box);
                editor.deleteSelected();
            } },
        { "recolour", green,
            [&] {
                editor.select(green);
                editor.setHighlightColor(PDFHighlightColor::purple);
            } },
        { "delete highlight", green,
            [&] {
                editor.select(green);
                editor.deleteSelected();
            } },
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        // A copy of the values, not another reference. The edit changes the object behind target,
        // so a second reference would show the changed values too and the comparison after the
        // undo would prove nothing.
        const PDFAnnotation before = *edit.target;
        edit.run();
        editor.endEditing();
        EXPECT_TRUE(pdf.undoManager().isDirty());
        EXPECT_FALSE(pdfAnnotationAsInFile(*edit.target));
        const auto hidden = editor.hiddenFileAnnotations();
        // Exactly one key is expected. It is the origin's key, the one found in the file, and not
        // one computed from the edited bounds, because the engine has to recognise the annotation
        // as it stands in the file.
        EXPECT_EQ(hidden.value(0), QList { edit.target->origin->key });
        // This holds for the two delete rows as well: a deleted annotation is marked and stays in
        // the collection, so the undo can bring it back and a save knows what to take off.
        EXPECT_TRUE(editor.annotations().contains(edit.target));
        pdf.undoManager().undo();
        EXPECT_FALSE(pdf.undoManager().canUndo()) << "one step";
        EXPECT_TRUE(pdfAnnotationAsInFile(*edit.target));
        EXPECT_EQ(edit.target->bounds, before.bounds);
        EXPECT_EQ(edit.target->text, before.text);
        EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty());
        EXPECT_FALSE(pdf.undoManager().isDirty());
        // Ends whatever editing or selection remains after the undo before the next row begins.
        editor.endEditing();
    }
    // Typing hides it from the engine as long as the input is open, even unchanged.
    editor.select(box);
    editor.beginTyping(false);
    EXPECT_EQ(editor.hiddenFileAnnotations().value(0).size(), 1);
    editor.endTyping();
    EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty());
    // A deleted one is no longer hit nor selected.
    editor.deleteSelected();
    EXPECT_EQ(editor.annotations().at(0, QPointF(60, 80)), nullptr);
    editor.select(box);
    EXPECT_EQ(editor.selected(), nullptr);
}

TEST_F(PDFFileAnnotationsTest, AnEditedOneIsReplacedOnceAndUntouchedOnesKeepTheirObjects)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    editor.select(box);
    editor.beginTyping(false);
    editor.typeText(QStringLiteral("Edited note"));
    editor.endEditing();
    editor.select(green);
    editor.setHighlightColor(PDFHighlightColor::blue);
    editor.endEditing();

    // Saved twice: the second save starts from the file as read again.
    save(pdf);
    const QByteArray written = save(pdf);
    ASSERT_FALSE(written.isEmpty());
    const QList<QList<PdfFileAnnotation>> pages = readFile(saved());
    ASSERT_EQ(pages.size(), 2);
    // The edited box became page text; the recoloured highlight one new highlight.
    EXPECT_EQ(countOf(pages[0], "FreeText"), 0);
    ASSERT_EQ(countOf(pages[0], "Highlight"), 1);
    EXPECT_EQ(nearestPDFHighlightColor(pages[0][0].color), PDFHighlightColor::blue);
    EXPECT_EQ(pages[1].size(), 2) << "page 2 untouched";
    // Their objects as they were, under the same numbers.
    for (int number : { 13, 14, 15, 16, 17 }) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(objectBytes(source, number).isEmpty());
        EXPECT_EQ(objectBytes(written, number), objectBytes(source, number));
    }
    // The outside tools are extra witnesses: their checks run only when runTool gives a result,
    // and the test goes on without them otherwise.
    if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
        EXPECT_EQ(check->first, 0) << check->second.toStdString();
    }
    if (const auto text = runTool(QStringLiteral("pdftotext"), { saved(), QStringLiteral("-") })) {
        EXPECT_EQ(text->second.count("Edited note"), 1) << text->second.toStdString();
        EXPECT_FALSE(text->second.contains("Original note"));
    }
    if (const auto objects = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), saved(), QStringLiteral("grep") })) {
        EXPECT_FALSE(objects->second.contains("Original note")) << objects->second.toStdString();
        // Objects 13 and 14 are the two text boxes left. For the highlights it is the new blue one
        // and the pink one on page 2.
        EXPECT_EQ(objects->second.count("/Subtype/FreeText"), 2) << "the untouched and the hidden box";
        EXPECT_EQ(objects->second.count("/Subtype/Highlight"), 2);
    }

    // Opened again, the file's annotations are the untouched ones and the new highlight.
    test::ToolbarSession again;
    again.open(QUrl::fromLocalFile(saved()));
    PDFPreviewState::open(QUrl::fromLocalFile(saved()), again.session);
    ASSERT_TRUE(test::waitUntil([&] { return again.session.pdf() && again.session.pdf()->document(); }));
    const QList<PDFAnnotationRef> &read = again.session.pdf()->editor().annotations().all();
    // Three remain: the new highlight on page 1 and both annotations of page 2. The edited box is
    // absent because it is page text now, and the hidden box because it is not read.
    EXPECT_EQ(read.size(), 3);
    EXPECT_EQ(std::count_if(read.begin(), read.end(), [](const PDFAnnotationRef &a) { return a->text == QStringLiteral("Untouched note"); }), 1);
    const auto text = again.session.pdf()->document()->pageText(0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text.count(QStringLiteral("Edited note")), 1);
}

TEST_F(PDFFileAnnotationsTest, DeletedOnesLeaveTheFileAndUndoBringsTheFileBack)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    for (const PDFAnnotationRef &annotation : { box, green }) {
        editor.select(annotation);
        editor.deleteSelected();
    }
    // Both keys are listed under page 0, since the hidden annotations are grouped by page.
    EXPECT_EQ(editor.hiddenFileAnnotations().value(0).size(), 2);
    const QByteArray written = save(pdf);
    const QList<QList<PdfFileAnnotation>> pages = readFile(saved());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].isEmpty());
    EXPECT_EQ(pages[1].size(), 2);
    // 8 and 10 are the annotations, 9 and 11 their appearances. Checking the bytes shows that the
    // objects themselves were dropped and not merely left out of the page's /Annots array.
    for (int number : { 8, 9, 10, 11 })
        EXPECT_TRUE(objectBytes(written, number).isEmpty()) << number << " is gone from the file";
    EXPECT_EQ(objectBytes(written, 14), objectBytes(source, 14));
    if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
        EXPECT_EQ(check->first, 0) << check->second.toStdString();
    }
    if (const auto text = runTool(QStringLiteral("pdftotext"), { saved(), QStringLiteral("-") })) {
        EXPECT_FALSE(text->second.contains("Original note"));
        EXPECT_TRUE(text->second.contains("Page 1 needle"));
    }

    // Two deletions are two undo steps. With both undone, the save has to give the very bytes that
    // were read, not just an equivalent file.
    pdf.undoManager().undo();
    pdf.undoManager().undo();
    EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty());
    EXPECT_EQ(save(pdf), pdf.sourceBytes()) << "with every change undone the file is written as read";
}

TEST_F(PDFFileAnnotationsTest, APageTurnKeepsAnUntouchedOneAsReadAndMovesWithItsPage)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    editor.select(box);
    // The box on the first page is deleted before the pages are rearranged, to see that a deletion
    // which is not saved yet follows its page.
    editor.deleteSelected();
    // Rotating and moving act on the current page, so the second page is made current before each
    // of them.
    pdf.setPage(1, pdf.pageCount());
    pdf.rotateCurrentPage();
    // The box now appears turned by 90, yet it still counts as being as in the file: the rotation
    // belongs to the page, so the annotation's own object needs no rewriting.
    EXPECT_EQ(plain->turn, 90);
    EXPECT_TRUE(pdfAnnotationAsInFile(*plain));
    pdf.setPage(1, pdf.pageCount());
    pdf.moveCurrentPage(-1);
    EXPECT_EQ(plain->page, 0);
    EXPECT_EQ(box->page, 1) << "a deleted one follows its page too";
    save(pdf);
    const QList<QList<PdfFileAnnotation>> pages = readFile(saved());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].size(), 2) << "the turned page, first now, keeps both";
    // The former first page is now at index 1. Its text box was deleted, and its highlight stayed.
    EXPECT_EQ(countOf(pages[1], "FreeText"), 0);
    EXPECT_EQ(countOf(pages[1], "Highlight"), 1);
}

// Through the overlay, in edit mode, with the pointer and keys.
TEST_F(PDFFileAnnotationsTest, ThePointerAndKeysEditTheFileBoxesAsTheirOwn)
{
    writeSample();
    fixture.open(url);
    // The preview page creates the state and the view itself, so open() is not used and the
    // sample's annotations are looked up once the document is there.
    PDFPreviewView page(url, session, false);
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(test::waitUntil([&] { return page.documentView() != nullptr && session.pdf() && session.pdf()->document(); }));
    PDFDocumentView *view = page.documentView();
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    session.setEditing(true);
    QCoreApplication::processEvents();
    view->setFocus();
    ASSERT_NO_FATAL_FAILURE(findSampleAnnotations(pdf));
    // Shown points are scaled, placed at the page's corner and shifted back by the scroll offset.
    // The result is rounded to whole pixels, which is why the drag below is compared with a
    // tolerance of one point.
    auto toViewport = [&](const QPointF &point) {
        const QRectF rect = view->layout().pageRect(0);
        const QPointF offset(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        return (rect.topLeft() + point * view->layout().scale() - offset).toPoint();
    };
    QWidget *viewport = view->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, toViewport(box->bounds.center()));
    ASSERT_TRUE(editor.isTyping());
    EXPECT_EQ(editor.selected(), box);
    // The double click opened the box with its old text. The first key replaces that text, since
    // the result is "Typed" alone, and Return ends the input without adding a line.
    QTest::keyClicks(view, QStringLiteral("Typed"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(box->text, QStringLiteral("Typed"));
    EXPECT_FALSE(pdfAnnotationAsInFile(*box));

    const QPointF before = box->bounds.topLeft();
    const QPoint from = toViewport(box->bounds.center());
    const QPoint to = toViewport(box->bounds.center() + QPointF(20, 10));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The move carries the left button as held down, which is what makes it a drag. It is sent
    // straight to the viewport, between the press and the release.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    EXPECT_NEAR(box->bounds.left() - before.x(), 20, 1);
    EXPECT_NEAR(box->bounds.top() - before.y(), 10, 1);

    QTest::keyClick(view, Qt::Key_Delete);
    // The reference stays usable after the deletion, which only sets a mark on the annotation;
    // three undo steps then lead back to the state in the file.
    EXPECT_TRUE(box->deleted);
    EXPECT_EQ(editor.selected(), nullptr);
    // Delete, move and typing: three steps back to the file's own.
    for (int i = 0; i < 3; ++i)
        pdf.undoManager().undo();
    EXPECT_TRUE(pdfAnnotationAsInFile(*box));
    EXPECT_FALSE(pdf.undoManager().isDirty());
}

// The view alone, without the editor's overlay: what the engine draws.
TEST_F(PDFFileAnnotationsTest, TheViewDrawsThePageWithoutTheOneBeingEdited)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    // A local view is gone before the fixture and its session are, so the state it refers to
    // outlives it.
    PDFDocumentView view(pdf);
    pdf.setView(&view);
    view.resize(500, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto settled = [&] { return test::waitUntil([&] { return view.pendingTiles() == 0 && view.tiles().count() > 0; }); };
    ASSERT_TRUE(settled());
    auto pixel = [&](const QPointF &onPage) {
        const QRectF rect = view.layout().pageRect(0);
        return view.viewport()->grab().toImage().pixelColor((rect.topLeft() + onPage * view.layout().scale()).toPoint());
    };
    // Inside the box's fill, right of its text.
    const QPointF inFill(190, 64);
    const QColor filled = pixel(inFill);
    EXPECT_EQ(filled.rgb(), QColor(255, 255, 204).rgb());

    PDFAnnotationEditor &editor = pdf.editor();
    editor.select(box);
    EXPECT_TRUE(settled());
    // Selecting must not hide the box from the engine. In this view without an overlay, a box
    // hidden too early would show as a white hole.
    EXPECT_EQ(pixel(inFill).rgb(), filled.rgb()) << "selected, the engine still draws it";
    editor.beginTyping(false);
    // Waiting for the tiles alone could succeed before the redraw has been requested, with the old
    // picture still shown. The colour is therefore part of the condition here and in the waits
    // that follow.
    ASSERT_TRUE(test::waitUntil([&] { return view.pendingTiles() == 0 && pixel(inFill).rgb() == QColor(Qt::white).rgb(); }));
    editor.endEditing();
    ASSERT_TRUE(test::waitUntil([&] { return view.pendingTiles() == 0 && pixel(inFill).rgb() == filled.rgb(); })) << "unchanged, it is the engine's again";
    editor.select(box);
    editor.deleteSelected();
    ASSERT_TRUE(test::waitUntil([&] { return view.pendingTiles() == 0 && pixel(inFill).rgb() == QColor(Qt::white).rgb(); }));
    pdf.undoManager().undo();
    ASSERT_TRUE(test::waitUntil([&] { return view.pendingTiles() == 0 && pixel(inFill).rgb() == filled.rgb(); }));
}

TEST_F(PDFFileAnnotationsTest, GrabsForLooking)
{
    // This test compares no pictures; it writes them for a person to look at. Without a target
    // folder in the environment it is skipped.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the file's annotations in editing";
    writeSample();
    for (const auto &[mode, modeName] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        // The appearance is shared by the whole process. Each pass sets its own mode, and light is
        // set again after the loop for the tests that follow.
        platform::Appearance::shared().setMode(mode);
        fixture.open(url);
        PDFPreviewView page(url, session, false);
        page.resize(900, 700);
        page.show();
        ASSERT_TRUE(test::waitUntil([&] { return page.documentView() != nullptr && session.pdf() && session.pdf()->document(); }));
        session.setEditing(true);
        PDFAnnotationEditor &editor = session.pdf()->editor();
        ASSERT_NO_FATAL_FAILURE(findSampleAnnotations(*session.pdf()));
        editor.select(box);
        // The result of this wait is not checked: if it ran out, the picture would show unfinished
        // tiles, but the test would go on.
        test::waitUntil([&] { return page.documentView()->pendingTiles() == 0; });
        QTest::qWait(300);
        page.grab().save(QStringLiteral("%1/pdf-file-annotation-selected-%2.png").arg(target, QString::fromLatin1(modeName)));
        editor.beginTyping(false);
        editor.typeText(QStringLiteral("Edited note"));
        test::waitUntil([&] { return page.documentView()->pendingTiles() == 0; });
        QTest::qWait(300);
        page.grab().save(QStringLiteral("%1/pdf-file-annotation-typing-%2.png").arg(target, QString::fromLatin1(modeName)));
        editor.endEditing();
        // Both passes use the same session, so editing is switched off before the file is opened
        // again in the other mode.
        session.setEditing(false);
    }
    platform::Appearance::shared().setMode(platform::Appearance::Mode::light);
}

// Pages merged from a file bring its text boxes and highlights, edited and
// saved like the document's own.
TEST_F(PDFFileAnnotationsTest, AnnotationsOfMergedPagesAreEditable)
{
    ASSERT_NO_FATAL_FAILURE(open());
    PDFPreviewState &pdf = *session.pdf();
    PDFAnnotationEditor &editor = pdf.editor();
    // The merged file is the same sample once more, so pages 3 and 4 repeat pages 1 and 2 and
    // their annotations have the same places and texts. The checks must therefore tell them apart
    // by page.
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(annotatedSample());
    }
    pdf.appendPages(PDFPreviewState::loadAppendable({ other }));
    ASSERT_EQ(pdf.pageCount(), 4);
    const PDFAnnotationRef mergedBox = find(pdf, 2, PDFAnnotation::Kind::textBox);
    const PDFAnnotationRef mergedPink = find(pdf, 3, PDFAnnotation::Kind::highlight);
    ASSERT_TRUE(mergedBox && mergedPink);
    EXPECT_EQ(mergedBox->bounds, box->bounds);
    EXPECT_TRUE(editor.hiddenFileAnnotations().isEmpty());
    editor.select(mergedBox);
    editor.setInk(Qt::red);
    editor.endEditing();
    // Hidden annotations are listed under the page as shown, index 2, and not under the index 0
    // that it had in the merged file.
    EXPECT_TRUE(editor.hiddenFileAnnotations().contains(2)) << "the engine no longer draws the merged box";

    save(pdf);
    const QList<QList<PdfFileAnnotation>> pages = readFile(saved());
    ASSERT_EQ(pages.size(), 4);
    // The document's own box has the same key values as the merged one, so a removal applied to
    // the wrong page would show up here as a missing box.
    EXPECT_EQ(countOf(pages[0], "FreeText"), 1) << "the document's own box stays";
    EXPECT_EQ(countOf(pages[2], "FreeText"), 0) << "the edited merged box left its annotation";
    EXPECT_EQ(countOf(pages[2], "Highlight"), 1) << "the merged page keeps its highlight";
    EXPECT_EQ(countOf(pages[3], "FreeText"), 1);
    EXPECT_EQ(countOf(pages[3], "Highlight"), 1);
    // The colour was changed and not the words, so the same text must now be found in the page's
    // content.
    EXPECT_TRUE(wordOnPageText(saved(), 2).contains(QStringLiteral("Original note")));

    // Undone, the merge takes its annotations along.
    pdf.undoManager().undo();
    pdf.undoManager().undo();
    ASSERT_EQ(pdf.pageCount(), 2);
    for (const PDFAnnotationRef &annotation : editor.annotations().all())
        EXPECT_LT(annotation->page, 2);
}

// After each page operation a new box, a new highlight and an edit of one of
// the file's boxes are saved on the pages as shown.
TEST_F(PDFFileAnnotationsTest, MarksAreSavedAfterEveryPageOperation)
{
    pdfsample::Options options;
    options.pages = 1;
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfsample::document(options));
    }
    // Reads the other file anew on each call, so each row merges fresh pages. They bring the text
    // "Page 1" and no text box of the sample.
    const auto merge = [&](PDFPreviewState &pdf) { pdf.appendPages(PDFPreviewState::loadAppendable({ other })); };
    // The texts show both order and origin of the pages: after a merge the last one reads "Page 1"
    // again. The insert row deletes a page and undoes it, so the page is put back in by the undo.
    const struct
    {
        const char *name;
        std::function<void(PDFPreviewState &)> operation;
        // The needle text of each page afterwards.
        QStringList pages;
    } rows[] = {
        { "delete", [](PDFPreviewState &pdf) { pdf.setPage(1, 2), pdf.deleteCurrentPage(); }, { "Page 1" } },
        { "move", [](PDFPreviewState &pdf) { pdf.setPage(1, 2), pdf.moveCurrentPage(-1); }, { "Page 2", "Page 1" } },
        { "rotate", [](PDFPreviewState &pdf) { pdf.setPage(0, 2), pdf.rotateCurrentPage(); }, { "Page 1", "Page 2" } },
        { "insert", [](PDFPreviewState &pdf) { pdf.setPage(0, 2), pdf.deleteCurrentPage(), pdf.undoManager().undo(); }, { "Page 1", "Page 2" } },
        { "merge", merge, { "Page 1", "Page 2", "Page 1" } },
        { "delete and merge", [&](PDFPreviewState &pdf) { pdf.setPage(1, 2), pdf.deleteCurrentPage(), merge(pdf); }, { "Page 1", "Page 1" } },
        { "rotate and merge", [&](PDFPreviewState &pdf) { pdf.setPage(1, 2), pdf.rotateCurrentPage(), merge(pdf); }, { "Page 1", "Page 2", "Page 1" } },
        { "move and delete", [](PDFPreviewState &pdf) { pdf.setPage(1, 2), pdf.moveCurrentPage(-1), pdf.deleteCurrentPage(); }, { "Page 1" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The state of the previous row is dropped first. Otherwise the wait in open() could be
        // satisfied by the old document, whose pages were already rearranged.
        session.setPdf(nullptr);
        ASSERT_NO_FATAL_FAILURE(open());
        PDFPreviewState &pdf = *session.pdf();
        PDFAnnotationEditor &editor = pdf.editor();
        row.operation(pdf);
        ASSERT_EQ(pdf.pageCount(), row.pages.size());
        // The new box goes on the first page and the new highlight on the last, so a mark written
        // to the wrong page is noticed. In rows that leave one page, both land on it.
        const int last = pdf.pageCount() - 1;
        editor.createTextBox(0, { 40, 120 });
        editor.typeText(QStringLiteral("Boxed words"));
        editor.endEditing();
        editor.addHighlights(PDFHighlightColor::green, { { last, { 8, 40, 90, 16 } } });
        // One of the file's boxes still shown, recoloured.
        PDFAnnotationRef edited;
        // The origin excludes the box just typed, and the deleted mark excludes boxes that are
        // gone. The first one left is taken, whichever page the operation moved it to.
        for (const PDFAnnotationRef &annotation : editor.annotations().all())
            if (annotation->origin && annotation->kind == PDFAnnotation::Kind::textBox && !annotation->deleted && !edited)
                edited = annotation;
        ASSERT_TRUE(edited);
        editor.select(edited);
        editor.setInk(Qt::red);
        editor.endEditing();

        // An exception from the save is reported as a failure under the name of this row, which
        // tells which page operation led to it.
        ASSERT_NO_THROW(save(pdf));
        QFile file(saved());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto reopened = platform::PdfDocument::open(file.readAll());
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), row.pages.size());
        for (int i = 0; i < row.pages.size(); ++i)
            EXPECT_TRUE(reopened->pageText(i)->text.contains(row.pages[i])) << i;
        EXPECT_TRUE(reopened->pageText(0)->text.contains(QStringLiteral("Boxed words")));
        // The annotation's page is its place after the operation, so it can be used directly as an
        // index into the saved file.
        EXPECT_TRUE(reopened->pageText(edited->page)->text.contains(edited->text)) << "the edited box is page text now";
        const QList<QList<PdfFileAnnotation>> pages = platform::readPdfAnnotations(*reopened);
        ASSERT_EQ(pages.size(), row.pages.size());
        // At least one, since the last page may already carry a highlight of the sample beside the
        // new one.
        EXPECT_GE(countOf(pages[last], "Highlight"), 1);
        // The sample's two visible boxes have different texts, so the one that was not edited may
        // remain an annotation without tripping this check.
        for (const QList<PdfFileAnnotation> &page : pages)
            for (const PdfFileAnnotation &annotation : page)
                EXPECT_NE(annotation.contents, edited->text) << "the edited box left its annotation";
        if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
            EXPECT_EQ(check->first, 0) << check->second.toStdString();
        }
        if (const auto text = runTool(QStringLiteral("pdftotext"), { saved(), QStringLiteral("-") })) {
            EXPECT_TRUE(text->second.contains("Boxed words")) << text->second.toStdString();
        }
    }
}

} // namespace
} // namespace tolvane
