/*
 * Opens text lines of sample PDFs for editing and checks what happens on screen, in the undo
 * history and in the saved file. Most tests share one path: load a document into the session, call
 * beginPDFLineEdit to swap the line for a pending text box over an erased copy of the page, then
 * type, end, delete or save through the annotation editor. Until the first change the edit is only
 * pending and can vanish without trace; after it, it is an undoable step. Saved files are reopened
 * with the engine and, where the tools can be run, with qpdf, pdftotext and mutool. The last two
 * tests call the box and font helpers directly.
 */
#include "app/pdf/pdflineedit.h"

#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfdocumentview.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/pdf/pdfpreviewview.h"
#include "platform/pdf/pdfannotations.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpage.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfoutlinesample.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/peertools.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tolvane {
namespace {

using test::runTool;

// A page drawn at 2 pixels a point.
QImage rendered(platform::PdfPage &page)
{
    QImage image(400, 200, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::white);
    // The negative vertical scale flips PDF user space, whose y grows upwards, into image rows:
    // user y 100 lands on row 0 and user y 0 on row 200. The 400 by 200 image therefore covers a
    // page of 200 by 100 points exactly.
    page.render(image, QTransform(2, 0, 0, -2, 0, 200));
    return image;
}

// Holds one session, the document's URL and a scratch directory for the saved file. The members
// live for a single test, since gtest builds a new fixture object for each one, so no undo history
// or output carries over between tests.
class PDFLineEditTest : public ::testing::Test
{
protected:
    // Writes the two-page sample, opens it in the session and returns its preview state. It can't
    // use ASSERT macros, because those return void and this returns a reference, so callers follow
    // it with ASSERT_TRUE(pdf.document()) before touching any page.
    PDFPreviewState &openSample()
    {
        pdfsample::Options options;
        options.pages = 2;
        url = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
        fixture.open(url);
        PDFPreviewState::open(url, session);
        EXPECT_TRUE(session.pdf());
        // Loading may finish later, so the state is polled. Waiting for failure as well as success
        // ends the wait early on a file that can't be read; the caller's check of document() then
        // tells the two apart.
        EXPECT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        return *session.pdf();
    }

    // The double-click on "Page 2 needle" (baseline 70 of a page 100 high).
    bool openLine() { return beginPDFLineEdit(session.pdf(), 1, QPointF(20, 26)); }

    QString saved() const { return dir.filePath(QStringLiteral("out.pdf")); }
    void save()
    {
        // A fatal assertion leaves only this helper, not the test that called it, so a test goes
        // on to its own checks of the output file even when no save handler is set.
        ASSERT_TRUE(session.saveHandler());
        session.saveHandler()(QUrl::fromLocalFile(saved()));
    }
    QString savedText(int page) const
    {
        // Page numbers here count from zero. A file that can't be opened or parsed, or a page
        // without text, gives an empty string, so a check that some text is absent proves
        // something only beside one that other text is present.
        QFile file(saved());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = platform::PdfDocument::open(file.readAll());
        const auto text = document ? document->pageText(page) : std::nullopt;
        return text ? text->text : QString();
    }

    test::ToolbarSession fixture;
    // A reference into fixture, which must stay declared above it: members are initialised in
    // declaration order.
    DocumentSession &session = fixture.session;
    QUrl url;
    // Removed with its contents when the fixture object is destroyed, so saved() is a valid path
    // only during the test.
    QTemporaryDir dir;
};

TEST_F(PDFLineEditTest, ADoubleClickedLineBecomesABoxInItsStyleAndTypingThenSavingReplacesIt)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    // Pages are compared by pointer throughout: the same pointer means the very same page object
    // is shown again, not merely one that looks alike.
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);

    ASSERT_TRUE(openLine());
    EXPECT_TRUE(editor.hasPendingEdit());
    EXPECT_NE(pdf.page(1), original) << "the erased copy is shown";
    const PDFAnnotationRef box = editor.selected();
    ASSERT_TRUE(box);
    EXPECT_TRUE(editor.annotations().contains(box));
    EXPECT_EQ(box->page, 1);
    EXPECT_EQ(box->text, QStringLiteral("Page 2 needle"));
    EXPECT_DOUBLE_EQ(box->fontSize, 12);
    EXPECT_EQ(box->ink, QColor(Qt::black));
    EXPECT_FALSE(box->fontFamily.isEmpty());
    EXPECT_EQ(box->turn, 0);
    EXPECT_TRUE(box->bounds.contains(QPointF(20, 26)));
    EXPECT_TRUE(editor.isTyping());
    // The whole line starts out selected, which is why the first insertText below replaces it
    // rather than adding to it. The second one finds no selection and appends, giving "Page 2
    // changed!".
    EXPECT_EQ(editor.selectedTypedText(), box->text) << "typing replaces the line";
    EXPECT_FALSE(pdf.canUndo()) << "nothing is recorded while pending";
    EXPECT_FALSE(session.hasUnsavedChanges());

    // The first change commits: one step.
    editor.insertText(QStringLiteral("Page 2 changed"));
    EXPECT_FALSE(editor.hasPendingEdit());
    EXPECT_TRUE(pdf.canUndo());
    EXPECT_TRUE(session.hasUnsavedChanges());
    editor.insertText(QStringLiteral("!"));
    EXPECT_EQ(box->text, QStringLiteral("Page 2 changed!"));

    save();
    const QString text = savedText(1);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 changed!"))) << text.toStdString();
    // QString::contains is case-sensitive by default, so "needle" matches the edited line alone
    // and not "NEEDLE Needle", which has to survive on the same page.
    EXPECT_FALSE(text.contains(QStringLiteral("needle"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NEEDLE Needle"))) << "the other line stays";
    EXPECT_TRUE(savedText(0).contains(QStringLiteral("Page 1 needle")));
    // runTool gives an empty result when the tool can't be run, and the block is then skipped, so
    // the test still passes on a machine without qpdf. The same holds for the other tools used
    // below.
    if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
        EXPECT_EQ(check->first, 0) << check->second.toStdString();
    }
    if (const auto words = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-f"), QStringLiteral("2"), saved(), QStringLiteral("-") })) {
        EXPECT_TRUE(words->second.contains("Page 2 changed!")) << words->second.toStdString();
        EXPECT_FALSE(words->second.contains("Page 2 needle")) << words->second.toStdString();
    }

    // Undo takes the typing back, then the line edit: the unedited page, no box.
    while (pdf.canUndo())
        pdf.undoManager().undo();
    // After the last undo the original page object is back, not a fresh rendering of it. The
    // single redo that follows replays only the first step, the line edit, and it must restore the
    // erased page, the box and the selection together.
    EXPECT_EQ(pdf.page(1), original);
    EXPECT_FALSE(editor.annotations().contains(box));
    pdf.undoManager().redo();
    EXPECT_NE(pdf.page(1), original);
    EXPECT_TRUE(editor.annotations().contains(box));
    EXPECT_EQ(editor.selected(), box);
}

TEST_F(PDFLineEditTest, ALineTypedPastThePageEdgeStaysOnItsLine)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    ASSERT_TRUE(openLine());
    PDFAnnotationEditor &editor = pdf.editor();
    const PDFAnnotationRef box = editor.selected();
    ASSERT_TRUE(box);
    const QRectF before = box->bounds;
    const double page = pdf.pageGeometry().at(1).size.width();
    // A line wider than the room right of where it starts, narrower than the page.
    PDFAnnotation probe = *box;
    // Measures probe anew on each call, because it is captured by reference: the inset on both
    // sides, the text width rounded up, and one point to spare.
    const auto width = [&] { return 2 * pdfTextBoxInset + std::ceil(pdfTextOneLineWidth(probe)) + 1; };
    // Adds a space and an "i" in turn, narrow characters that let the width grow in small steps,
    // and stops at the first text that passes the right page edge. The limit of 400 keeps the loop
    // finite if the width fails to grow.
    for (int i = 0; i < 400 && before.left() + width() <= page; ++i)
        probe.text += QLatin1Char(i % 2 ? 'i' : ' ');
    // These two checks confirm the text is a useful one: too wide for the room right of the line's
    // start, yet narrower than the page. Only then can the box keep to one line by moving its left
    // edge, which is what the checks after typing look for.
    ASSERT_GT(before.left() + width(), page);
    ASSERT_LT(width(), page);
    editor.insertText(probe.text);
    ASSERT_EQ(box->text, probe.text);
    const QRectF after = editor.typingBox().bounds;
    EXPECT_LE(after.right(), page);
    EXPECT_LT(after.left(), before.left()) << "grown to the left";
    EXPECT_DOUBLE_EQ(after.height(), before.height()) << "still one line, over its own printed line";
    EXPECT_DOUBLE_EQ(after.top(), before.top());
}

TEST_F(PDFLineEditTest, EndingTheEditBeforeAChangePutsTheVeryPageBack)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);
    const QImage before = rendered(*original);

    // Escape, a page operation and a save each end a pending line.
    const std::function<void()> endings[] = {
        [&] { editor.endEditing(); },
        [&] { pdf.moveCurrentPage(1); pdf.undoManager().undo(); },
        [&] { save(); },
    };
    // All endings run on the same open document, so each must restore it completely or the next
    // openLine() starts from a changed page. The page operation is undone within its own entry, as
    // the move is itself a step and would leave canUndo() true and the pages in another order.
    for (size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(openLine());
        const PDFAnnotationRef box = editor.selected();
        EXPECT_NE(rendered(*pdf.page(1)), before) << "the line is erased";
        endings[i]();
        EXPECT_FALSE(editor.hasPendingEdit());
        EXPECT_EQ(pdf.page(1), original);
        EXPECT_FALSE(editor.annotations().contains(box));
        EXPECT_FALSE(editor.selected());
        // Compares pixels as well as the pointer above, which also shows that the original page
        // object was not drawn over while its erased copy was on screen.
        EXPECT_EQ(rendered(*pdf.page(1)), before);
        EXPECT_FALSE(pdf.canUndo());
        EXPECT_FALSE(session.hasUnsavedChanges());
    }
    // Only the last ending writes the file, so this reads what was saved while a line was still
    // pending.
    EXPECT_TRUE(savedText(1).contains(QStringLiteral("Page 2 needle"))) << "a save writes the line as it was";
}

TEST_F(PDFLineEditTest, DeletingThePendingBoxLeavesTheLineErasedAsOneStep)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);
    ASSERT_TRUE(openLine());
    // The erased copy is kept for comparison: deleting the box must leave this same page object in
    // place, and redo must bring it back instead of building another.
    const std::shared_ptr<platform::PdfPage> erased = pdf.page(1);
    // Deleting counts as a change, so it commits the pending edit. Erasing the line and dropping
    // the box form a single step: one undo returns the original page, with no box left over from
    // an intermediate state.
    editor.deleteSelected();
    EXPECT_FALSE(editor.hasPendingEdit());
    EXPECT_TRUE(editor.annotations().isEmpty());
    EXPECT_EQ(pdf.page(1), erased);
    ASSERT_TRUE(pdf.canUndo());
    pdf.undoManager().undo();
    EXPECT_FALSE(pdf.canUndo()) << "one step";
    EXPECT_EQ(pdf.page(1), original);
    pdf.undoManager().redo();
    EXPECT_EQ(pdf.page(1), erased);
    EXPECT_TRUE(editor.annotations().isEmpty());
}

TEST_F(PDFLineEditTest, NoLineUnderThePointChangesNothing)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);
    // Three ways to be refused: a point with no line under it, a page index past the two pages,
    // and a null state. Each returns false before anything is altered, so the page pointer, the
    // pending flag and the annotations stay as they were.
    EXPECT_FALSE(beginPDFLineEdit(session.pdf(), 1, QPointF(180, 90)));
    EXPECT_FALSE(beginPDFLineEdit(session.pdf(), 5, QPointF(20, 26)));
    EXPECT_FALSE(beginPDFLineEdit(nullptr, 1, QPointF(20, 26)));
    EXPECT_EQ(pdf.page(1), original);
    EXPECT_FALSE(pdf.editor().hasPendingEdit());
    EXPECT_TRUE(pdf.editor().annotations().isEmpty());
}

TEST_F(PDFLineEditTest, TheViewsDoubleClickInEditModeOpensTheLineAndEscapePutsItBack)
{
    pdfsample::Options options;
    options.pages = 2;
    const QUrl file = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
    fixture.open(file);
    PDFPreviewView page(file, session, false);
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(test::waitUntil([&] { return page.documentView() != nullptr; }));
    PDFDocumentView *view = page.documentView();
    PDFPreviewState &pdf = *session.pdf();
    view->setFocus();
    // Turns a point on a shown page, in points from its top left corner, into viewport pixels:
    // scale it, add the page's place in the layout, subtract the scroll offset. At scale 2, with
    // the page at (10, 250) and a vertical scroll of 100, (20, 26) becomes (50, 202).
    const auto toViewport = [&](int index, const QPointF &point) {
        const QPointF offset(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        return (view->layout().pageRect(index).topLeft() + point * view->layout().scale() - offset).toPoint();
    };
    const std::shared_ptr<platform::PdfPage> original = pdf.page(1);

    // Mouse events go to the viewport, because a scroll area receives them through it, while the
    // key events further down go to the view that holds the focus.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, toViewport(1, { 20, 26 }));
    EXPECT_FALSE(pdf.editor().hasPendingEdit()) << "only in edit mode";
    session.setEditing(true);
    // Lets events queued by the mode switch run before the next double-click is sent.
    QCoreApplication::processEvents();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, toViewport(1, { 20, 26 }));
    ASSERT_TRUE(pdf.editor().hasPendingEdit());
    EXPECT_TRUE(pdf.editor().isTyping());
    EXPECT_NE(pdf.page(1), original);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(pdf.editor().hasPendingEdit());
    EXPECT_EQ(pdf.page(1), original);
    EXPECT_TRUE(pdf.editor().annotations().isEmpty());

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, toViewport(1, { 20, 26 }));
    ASSERT_TRUE(pdf.editor().hasPendingEdit());
    QTest::keyClicks(view, QStringLiteral("Typed"));
    // Escape now follows a change, so it ends the typing but keeps the box. Its text is "Typed"
    // alone, since the first key replaced the selected line.
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_EQ(pdf.editor().annotations().all().size(), 1);
    EXPECT_EQ(pdf.editor().annotations().all().front()->text, QStringLiteral("Typed"));
    EXPECT_NE(pdf.page(1), original) << "a changed line stays";
    EXPECT_TRUE(pdf.canUndo());
}

TEST_F(PDFLineEditTest, AnEditedPageMovedAwayKeepsItsOutlineEntriesInTheSavedFile)
{
    const QUrl file = fixture.write(QStringLiteral("outlined.pdf"), pdfsample::outlinedDocument(3, { { "One", 0, 0 }, { "Three", 0, 2 } }));
    fixture.open(file);
    PDFPreviewState::open(file, session);
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    PDFPreviewState &pdf = *session.pdf();
    ASSERT_TRUE(beginPDFLineEdit(session.pdf(), 2, QPointF(15, 26)));
    pdf.editor().insertText(QStringLiteral("Edited"));
    // Makes the edited third page current, as moveCurrentPage acts on the current page. Moving it
    // by -2 takes it from index 2 to index 0 and pushes the first page to index 1.
    pdf.setPage(2, 3);
    pdf.moveCurrentPage(-2);
    ASSERT_EQ(pdf.pageIndex(), 0);

    save();
    QFile written(saved());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const auto document = platform::PdfDocument::open(written.readAll());
    ASSERT_TRUE(document);
    QStringList entries;
    for (const platform::PdfDocument::OutlineItem &item : document->outline())
        entries << item.title + QLatin1Char('@') + QString::number(item.page);
    // Each entry is written as title@page, with pages counted from zero. "One" pointed at page 0
    // and "Three" at page 2; after the move they must follow their pages to 1 and 0, in unchanged
    // outline order.
    EXPECT_EQ(entries.join(QLatin1Char(' ')), QStringLiteral("One@1 Three@0"));
    EXPECT_TRUE(savedText(0).contains(QStringLiteral("Edited")));
    EXPECT_FALSE(savedText(0).contains(QStringLiteral("Page 3")));
    // The last top-level entry is "Three", whose target is the page that was both edited and
    // moved. Its destination must still be an explicit one with a position.
    if (const auto dest = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), saved(), QStringLiteral("trailer/Root/Outlines/Last/Dest") })) {
        EXPECT_TRUE(dest->second.contains("/XYZ")) << dest->second.toStdString();
    }
    if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
        EXPECT_EQ(check->first, 0) << check->second.toStdString();
    }
}

// A line edited before or after each page operation is drawn into its page
// by the save-time pass, over the pages written as shown, with a highlight
// through the mark writer on top; the engine and the peer tools read it back.
TEST_F(PDFLineEditTest, AnEditedLineIsSavedThroughTheSaveTimePassAfterEveryPageOperation)
{
    pdfsample::Options options;
    options.pages = 1;
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfsample::document(options));
    }
    options.pages = 3;
    const QUrl file = fixture.write(QStringLiteral("three.pdf"), pdfsample::document(options));
    const auto merge = [&](PDFPreviewState &pdf) { pdf.appendPages(PDFPreviewState::loadAppendable({ other })); };
    // The page's "Page <n> needle" line, wherever the page is turned.
    const auto edit = [this](int index) {
        PDFPreviewState &pdf = *session.pdf();
        // Starts from user space, which rotation doesn't affect, and maps to the shown page, so
        // one point finds the line on any page. On an upright page 100 high, (20, 74) becomes (20,
        // 26), the point openLine() uses.
        const QPointF point = pdf.pageGeometry().at(index).userToShown.map(QPointF(20, 74));
        if (!beginPDFLineEdit(session.pdf(), index, point))
            return false;
        pdf.editor().insertText(QStringLiteral("Edited line"));
        // Ends the typing before the row's page operation runs. The edit was already committed by
        // insertText, so the line stays.
        pdf.editor().endEditing();
        return true;
    };
    // Builds a step that makes the given page current. The page count is read when the step runs,
    // so it is right even after an earlier deletion or merge.
    const auto at = [](int index) { return [index](PDFPreviewState &pdf) { pdf.setPage(index, pdf.pageCount()); }; };
    const std::function<void(PDFPreviewState &)> none = [](PDFPreviewState &) {};
    const struct
    {
        const char *name;
        std::function<void(PDFPreviewState &)> before;
        // Index of the page to edit, counted after the before step has run. In "a deletion, then
        // an edit" index 0 is thus the former second page, and the expected result is "Edited",
        // "Page 3".
        int edited;
        std::function<void(PDFPreviewState &)> after;
        // The needle text of each page afterwards; the edited one is "Edited line".
        QStringList pages;
        // Index of the turned page in the final order. With -1 no index matches, so the check
        // expects rotation 0 on all pages.
        int rotated = -1;
        bool highlight = true;
    } rows[] = {
        { "an edit alone", none, 1, none, { "Page 1", "Edited", "Page 3" }, -1, false },
        { "an edit, then another page deleted", none, 1, [&](PDFPreviewState &pdf) { at(0)(pdf), pdf.deleteCurrentPage(); }, { "Edited", "Page 3" } },
        { "an edit, then its page rotated", none, 1, [&](PDFPreviewState &pdf) { at(1)(pdf), pdf.rotateCurrentPage(); }, { "Page 1", "Edited", "Page 3" }, 1 },
        { "an edit, then its page moved", none, 1, [&](PDFPreviewState &pdf) { at(1)(pdf), pdf.moveCurrentPage(-1); }, { "Edited", "Page 1", "Page 3" } },
        { "an edit, then a merge", none, 1, merge, { "Page 1", "Edited", "Page 3", "Page 1" } },
        { "an edit, then a deletion and a merge", none, 2, [&](PDFPreviewState &pdf) { at(0)(pdf), pdf.deleteCurrentPage(), merge(pdf); },
            { "Page 2", "Edited", "Page 1" } },
        { "a deletion, then an edit", [&](PDFPreviewState &pdf) { at(0)(pdf), pdf.deleteCurrentPage(); }, 0, none, { "Edited", "Page 3" } },
        { "a rotation, then an edit", [&](PDFPreviewState &pdf) { at(2)(pdf), pdf.rotateCurrentPage(); }, 2, none, { "Page 1", "Page 2", "Edited" }, 2 },
        { "a move, then an edit", [&](PDFPreviewState &pdf) { at(2)(pdf), pdf.moveCurrentPage(-2); }, 0, none, { "Edited", "Page 1", "Page 2" } },
        { "a merge, then an edit of the merged page", merge, 3, none, { "Page 1", "Page 2", "Page 3", "Edited" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the previous row's state, so that its edits, page order and undo history don't
        // reach this row.
        session.setPdf(nullptr);
        fixture.open(file);
        PDFPreviewState::open(file, session);
        ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        PDFPreviewState &pdf = *session.pdf();
        row.before(pdf);
        ASSERT_TRUE(edit(row.edited));
        row.after(pdf);
        ASSERT_EQ(pdf.pageCount(), row.pages.size());
        // The highlight goes on page 0 whichever page was edited, so in some rows it shares the
        // page with the edited line and in others it doesn't.
        if (row.highlight)
            pdf.editor().addHighlights(PDFHighlightColor::green, { { 0, { 8, 20, 90, 16 } } });

        ASSERT_NO_THROW(save());
        QFile written(saved());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        EXPECT_TRUE(bytes.contains("/GlimText0")) << "the edited line is a form of the save-time pass";
        if (!row.highlight) {
            // Each section of an incrementally updated PDF ends with its own startxref, so two of
            // them mean a base file and one update. The count is checked only without a highlight,
            // whose marks are written separately.
            EXPECT_EQ(bytes.count("startxref"), 2) << "the pages written whole and one update";
        }
        const auto reopened = platform::PdfDocument::open(bytes);
        ASSERT_TRUE(reopened);
        ASSERT_EQ(reopened->pageCount(), row.pages.size());
        for (int i = 0; i < row.pages.size(); ++i) {
            const QString text = reopened->pageText(i)->text;
            EXPECT_TRUE(text.contains(row.pages[i])) << i << ": " << text.toStdString();
            // Compares two truth values, so it fails both when the edited page lacks the new line
            // and when another page has gained it.
            EXPECT_EQ(text.contains(QStringLiteral("Edited line")), row.pages[i] == QLatin1String("Edited")) << i << ": " << text.toStdString();
            EXPECT_EQ(reopened->rotation(i), i == row.rotated ? 90 : 0) << i;
        }
        const int edited = int(row.pages.indexOf(QStringLiteral("Edited")));
        EXPECT_FALSE(reopened->pageText(edited)->text.contains(QStringLiteral("needle"))) << "the old line is gone";
        // Only the highlight may come back as an annotation on page 0. Where the edited page ends
        // up first the count is still 1, which shows the line became page content and not a text
        // box annotation.
        EXPECT_EQ(platform::readPdfAnnotations(*reopened).value(0).size(), row.highlight ? 1 : 0);
        if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
            EXPECT_EQ(check->first, 0) << check->second.toStdString();
        }
        // The command line tools count pages from one: an edited page at index 1 is page "2" for
        // them.
        const QString page = QString::number(edited + 1);
        if (const auto words = runTool(QStringLiteral("pdftotext"), { QStringLiteral("-f"), page, QStringLiteral("-l"), page, saved(), QStringLiteral("-") })) {
            EXPECT_TRUE(words->second.contains("Edited line")) << words->second.toStdString();
            EXPECT_FALSE(words->second.contains("needle")) << words->second.toStdString();
        }
        if (const auto drawn = runTool(QStringLiteral("mutool"),
                { QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-"), saved(), page })) {
            EXPECT_EQ(drawn->first, 0);
            EXPECT_TRUE(drawn->second.contains("Edited line")) << drawn->second.toStdString();
        }
    }
}

// A line edited and its neighbour deleted saves from files of every make the
// viewer opens: object streams, linearized, encrypted with the empty
// password (which stays encrypted) and one whose table needed a repair.
TEST_F(PDFLineEditTest, AnEditedLineIsSavedFromFilesOfEveryMake)
{
    pdfsample::Options options;
    options.pages = 3;
    const QByteArray plain = pdfsample::document(options);
    const QString source = dir.filePath(QStringLiteral("plain.pdf"));
    test::writeFile(source, plain);
    // The plain file rewritten by qpdf; empty without qpdf.
    const auto rewritten = [&](const QString &name, QStringList arguments) {
        const QString out = dir.filePath(name);
        // The list is taken by value, so appending the input and output paths leaves the caller's
        // options alone. They go last, after the row's options, as qpdf expects its file names.
        arguments << source << out;
        if (!runTool(QStringLiteral("qpdf"), arguments))
            return QByteArray();
        // If qpdf ran but wrote nothing, the open fails and the result is empty, the same as when
        // it can't be run.
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray misplacedTable = plain;
    // Puts a 9 in front of the offset after startxref, so 812 would read 9812 and no longer point
    // at the cross-reference table. The reader has to find the objects another way.
    misplacedTable.replace("startxref\n", "startxref\n9");
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool encrypted = false;
    } rows[] = {
        { "object streams", rewritten(QStringLiteral("objstm.pdf"), { QStringLiteral("--object-streams=generate") }) },
        { "linearized", rewritten(QStringLiteral("linearized.pdf"), { QStringLiteral("--linearize") }) },
        { "encrypted",
            rewritten(QStringLiteral("encrypted.pdf"),
                { QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"), QStringLiteral("--") }),
            true },
        { "a table that needs a repair", misplacedTable },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // An empty entry means the variant could not be made here, so the row is passed over
        // instead of failing. The last row needs no tool and always runs.
        if (row.bytes.isEmpty())
            continue;
        session.setPdf(nullptr);
        const QUrl file = fixture.write(QStringLiteral("in.pdf"), row.bytes);
        fixture.open(file);
        PDFPreviewState::open(file, session);
        ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        PDFPreviewState &pdf = *session.pdf();
        ASSERT_TRUE(pdf.document());
        ASSERT_TRUE(openLine());
        pdf.editor().insertText(QStringLiteral("Edited line"));
        pdf.editor().endEditing();
        pdf.setPage(0, 3);
        // Deletes the first page, so the edited line moves from index 1 to 0 and the third page to
        // index 1, where the text checks below look for them.
        pdf.deleteCurrentPage();

        // All rows save to the same path. Without this, a save that wrote nothing would leave the
        // previous row's file to be checked in its place.
        QFile::remove(saved());
        ASSERT_NO_THROW(save());
        QFile written(saved());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Checked both ways: an encrypted input must stay encrypted, and the other kinds must not
        // become so.
        EXPECT_EQ(written.readAll().contains("/Encrypt"), row.encrypted);
        EXPECT_TRUE(savedText(0).contains(QStringLiteral("Edited line"))) << savedText(0).toStdString();
        EXPECT_FALSE(savedText(0).contains(QStringLiteral("needle"))) << savedText(0).toStdString();
        EXPECT_TRUE(savedText(1).contains(QStringLiteral("Page 3 needle")));
        if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
            EXPECT_EQ(check->first, 0) << check->second.toStdString();
        }
    }
}

TEST(PDFLineBox, TurnsWithTheLineOnTheShownPage)
{
    struct Case
    {
        int lineRotation;
        QTransform userToShown;
        int turn;
    };
    // A page 100 high, upright and turned a quarter clockwise.
    const QTransform upright(1, 0, 0, -1, 0, 100);
    // Swaps x and y: the point (10, 60) in user space is shown at (60, 10).
    const QTransform turned(0, 1, 1, 0, 0, 0);
    // Line rotation runs anticlockwise in user space and the box's turn clockwise on the shown
    // page, so on an upright page 90 becomes 360 - 90 = 270. A page turned a quarter adds 90. The
    // last case shows rounding to a quarter: 89 gives 271, which becomes 270.
    const Case cases[] = {
        { 0, upright, 0 },
        { 90, upright, 270 },
        { 180, upright, 180 },
        { 270, upright, 90 },
        { 0, turned, 90 },
        { 89, upright, 270 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lineRotation);
        PDFTextLine::Found line;
        line.bounds = QRectF(10, 60, 50, 12);
        line.text = QStringLiteral("Line");
        line.erased.fontSize = 9;
        line.erased.rotation = c.lineRotation;
        line.firstCharacter.color = 0x3366cc;
        const PDFAnnotationRef box = pdfLineBox(line, 2, PDFPageGeometry { QSizeF(200, 100), c.userToShown });
        EXPECT_EQ(box->turn, c.turn);
        EXPECT_EQ(box->page, 2);
        // The box is the line's rectangle as shown, widened by 2 on each side. Upright, (10, 60,
        // 50, 12) maps to (10, 28, 50, 12) and grows to (8, 26, 54, 16); turned, it maps to (60,
        // 10, 12, 50) and grows to (58, 8, 16, 54).
        EXPECT_EQ(box->bounds, c.userToShown.mapRect(line.bounds).adjusted(-2, -2, 2, 2));
        EXPECT_EQ(box->ink, QColor(0x33, 0x66, 0xcc));
        EXPECT_DOUBLE_EQ(box->fontSize, 9);
        // A fill with alpha 0 lets the page show through behind the text.
        EXPECT_EQ(box->fill.alpha(), 0);
    }
}

TEST(PDFNamedFont, FindsTheFamilyBehindASubsetName)
{
    // An unknown family gives no font at all rather than a substitute, and so does an empty name.
    // Both checks come before the skip below, as they don't depend on the installed fonts.
    EXPECT_FALSE(pdfNamedFont(QStringLiteral("ABCDEF+NoSuchFamily-Bold")));
    EXPECT_FALSE(pdfNamedFont(QString()));
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("DejaVu Serif")))
        GTEST_SKIP() << "DejaVu Serif is not installed";
    // Three things are undone to match the installed family: the six-letter subset tag up to the
    // plus sign, the style after the hyphen, which becomes weight and slant, and the missing space
    // in "DejaVuSerif". The plain name further down has neither tag nor style and must give normal
    // weight, upright.
    const std::optional<QFont> bold = pdfNamedFont(QStringLiteral("ABCDEF+DejaVuSerif-BoldItalic"));
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(bold->weight(), QFont::Bold);
    EXPECT_TRUE(bold->italic());
    const std::optional<QFont> plain = pdfNamedFont(QStringLiteral("DejaVuSerif"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->weight(), QFont::Normal);
    EXPECT_FALSE(plain->italic());
}

} // namespace
} // namespace tolvane
