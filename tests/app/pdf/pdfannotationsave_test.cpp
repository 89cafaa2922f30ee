/*
 * Tests that write an edited PDF and then judge the result from the written bytes. Each one opens
 * a sample or signed file in a preview, edits it through the annotation editor or the page
 * operations, and saves through the session's handler, through the session itself, or by asking
 * for the bytes directly. The output is reopened with PdfDocument or given to command line tools,
 * so page text, positions, highlights and page counts come from the file and not from the view.
 * The later tests follow what surrounds a save: the question asked over a signed file, the search
 * for a signature off the GUI thread, and the write on a worker. Their order of steps matters,
 * because scripted dialog answers must be queued before the save that uses them, and counters are
 * read before the work they measure.
 */
#include "app/pdf/pdfannotationsave.h"

#include "app/pdf/pdfannotationeditor.h"
#include "app/pdf/pdfpreviewstate.h"
#include "core/base/localization.h"
#include "core/files/fileerror.h"
#include "core/text/filebytes.h"
#include "platform/pdf/pdfdocument.h"
#include "platform/pdf/pdfpagebytes.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/toolbars/toolbarstestsupport.h"
#include "tests/support/pdfsamples.h"
#include "tests/support/peertools.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvane {
namespace {

using test::runTool;

// The session belongs to the toolbar fixture, and a test sees it through a reference. Saved copies
// go to a temporary directory of the test's own, so a check that a file does not exist starts from
// an empty folder.
class PDFAnnotationSaveTest : public ::testing::Test
{
protected:
    // The returned reference points into the session, so it is good until another preview takes
    // its place. A function that returns a value cannot use the ASSERT macros, so a failed load is
    // recorded here but does not stop the test: callers assert document() before they use it.
    PDFPreviewState &openSample(int rotate = 0)
    {
        pdfsample::Options options;
        options.pages = 2;
        options.width = 300;
        options.height = 400;
        // The rotation is written into the sample page itself. With 90, a page of 300 by 400 is
        // shown as 400 by 300.
        options.rotate = rotate;
        url = fixture.write(QStringLiteral("doc.pdf"), pdfsample::document(options));
        fixture.open(url);
        PDFPreviewState::open(url, session);
        EXPECT_TRUE(session.pdf());
        // Waiting for failed() as well ends the wait early on a broken file instead of running
        // into the timeout.
        EXPECT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        return *session.pdf();
    }

    QString saved(const QString &name = QStringLiteral("out.pdf")) const { return dir.filePath(name); }

    // The session's save, waited for while it writes on a worker: whether it wrote.
    bool saveAndWait()
    {
        // save() returns false both when it was cancelled and when the write has gone to a worker.
        // isSaving() tells the two apart: if nothing is running, the returned value is the final
        // answer.
        const bool wrote = session.save();
        if (!session.isSaving())
            return wrote;
        // A failed write ends isSaving() too, so the end of the wait proves nothing alone. The
        // status message must also be the one for a finished save.
        return test::waitUntil([this] { return !session.isSaving(); }, 60000) && session.statusMessage() == localizedString("status.saved");
    }

    // Saves through the session's handler, as save, save as and export do.
    void save(const QString &path)
    {
        // This leaves the helper and not the test, but it keeps an empty handler from being
        // called.
        ASSERT_TRUE(session.saveHandler());
        // The handler has written the file by the time it returns, so tests read the path straight
        // after. It reports failure by throwing, which is what lets a test expect a PDFError from
        // this helper.
        session.saveHandler()(QUrl::fromLocalFile(path));
    }

    // The text of a written page, and where a word of it lies on the page as shown.
    static std::pair<QString, QRectF> wordOnPage(const QString &path, int page, const QString &word)
    {
        // Each failure on the way gives an empty text and empty bounds. Callers' text checks then
        // fail, and so do their bounds checks, since a QRectF never contains an empty one.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto document = platform::PdfDocument::open(file.readAll());
        if (!document)
            return {};
        const auto text = document->pageText(page);
        // Character quads are in the page's own space. This transform takes rotation into account,
        // so the bounds can be compared with annotation boxes, which are kept in shown
        // coordinates.
        const auto toShown = document->displayTransform(page);
        if (!text || !toShown)
            return {};
        // Finds the first occurrence only, so the word should be unique on the page. It is -1 when
        // the word is missing, and the test inside the loop then keeps the bounds empty.
        const qsizetype at = text->text.indexOf(word);
        QRectF bounds;
        // Joins the boxes of the characters whose positions lie in the word. A word of 5 letters
        // found at 14 takes positions 14 to 18. Uniting with the empty starting rectangle simply
        // gives the first character's box.
        for (const platform::PdfDocument::TextCharacter &character : text->characters)
            if (at >= 0 && character.position >= at && character.position < at + word.size())
                bounds = bounds.united(toShown->map(character.quad).boundingRect());
        return { text->text, bounds };
    }

    // Must be declared before the reference below, since members are initialised in this order and
    // the reference is bound to a part of the fixture.
    test::ToolbarSession fixture;
    DocumentSession &session = fixture.session;
    // The file on disk that was opened last. Tests that change the file behind the session's back
    // write to this path.
    QUrl url;
    QTemporaryDir dir;
};

TEST_F(PDFAnnotationSaveTest, BoxesBecomePageTextAndHighlightsStayAnnotations)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    // The page index counts from 0 and the point is on the page as shown. The returned ref goes on
    // pointing at the live box, so its bounds can be read after the save.
    const PDFAnnotationRef box = editor.createTextBox(0, { 40, 120 });
    editor.typeText(QStringLiteral("Boxed words"));
    editor.endEditing();
    // On the second page, from x 8 to 98 and y 316 to 332. The pixels sampled at the end are
    // chosen from these numbers.
    editor.addHighlights(PDFHighlightColor::green, { { 1, { 8, 316, 90, 16 } } });
    ASSERT_TRUE(pdf.undoManager().isDirty());
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::pdfAnnotate);

    save(saved());
    EXPECT_FALSE(pdf.undoManager().isDirty());
    // The view keeps its document and the edits stay editable.
    EXPECT_TRUE(editor.annotations().contains(box));
    // A save marks the present state as clean but must not empty the undo stack.
    EXPECT_TRUE(pdf.canUndo());

    const auto [text, bounds] = wordOnPage(saved(), 0, QStringLiteral("Boxed"));
    EXPECT_TRUE(text.contains(QStringLiteral("Boxed words"))) << text.toStdString();
    // The page's own text has to survive next to the text that was added.
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 needle")));
    // Where the view drew it.
    EXPECT_TRUE(box->bounds.contains(bounds)) << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' ' << bounds.height();
    // Being inside the box is not enough, the word must start on its first line. With a font size
    // of 10, its top has to lie less than 8 below the top of the box.
    EXPECT_LT(bounds.top() - box->bounds.top(), 0.8 * box->fontSize);

    // runTool gives no value when the tool cannot be run, so on a machine without it these outside
    // checks are skipped and the test rests on the checks above.
    if (const auto check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() })) {
        EXPECT_EQ(check->first, 0) << check->second.toStdString();
    }
    if (const auto text = runTool(QStringLiteral("pdftotext"), { saved(), QStringLiteral("-") })) {
        EXPECT_TRUE(text->second.contains("Boxed words")) << text->second.toStdString();
    }
    if (const auto objects = runTool(QStringLiteral("mutool"), { QStringLiteral("show"), saved(), QStringLiteral("grep") })) {
        // The box must have become page content, so no FreeText annotation may be left, while the
        // highlight stays a single annotation object.
        EXPECT_FALSE(objects->second.contains("/FreeText"));
        EXPECT_EQ(objects->second.count("/Subtype/Highlight"), 1) << objects->second.toStdString();
    }
    // At 72 dots per inch one pixel is one point, so page coordinates can be used as pixel
    // positions. pdftoppm counts pages from 1, so 2 here is index 1 above. With -singlefile the
    // name gets no page number, which gives page.png.
    if (runTool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("2"),
                                              QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              saved(), dir.filePath(QStringLiteral("page")) })) {
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(page.isNull());
        // Inside the highlight, away from the glyphs; and outside it.
        const QColor inside = page.pixelColor(94, 319);
        EXPECT_LT(inside.red(), 200);
        EXPECT_GT(inside.green(), 200);
        EXPECT_EQ(page.pixelColor(150, 250), QColor(Qt::white));
    }
}

TEST_F(PDFAnnotationSaveTest, RotatedPagesKeepTheBoxWhereItWasShown)
{
    PDFPreviewState &pdf = openSample(90);
    ASSERT_TRUE(pdf.document());
    // The geometry is that of the page as shown, with width and height swapped by the rotation.
    // The box below is placed in these coordinates.
    ASSERT_EQ(pdf.pageGeometry().value(0).size, QSizeF(400, 300));
    PDFAnnotationEditor &editor = pdf.editor();
    const PDFAnnotationRef box = editor.createTextBox(0, { 150, 60 });
    editor.typeText(QStringLiteral("Upright"));
    editor.endEditing();
    save(saved());
    const auto [text, bounds] = wordOnPage(saved(), 0, QStringLiteral("Upright"));
    EXPECT_TRUE(text.contains(QStringLiteral("Upright"))) << text.toStdString();
    // Both rectangles are in shown coordinates. If the writer ignored the page's rotation, the
    // word would land elsewhere or run the wrong way.
    EXPECT_TRUE(box->bounds.contains(bounds)) << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' ' << bounds.height();
    // Read left to right on the turned page: wider than tall.
    EXPECT_GT(bounds.width(), bounds.height());
}

TEST_F(PDFAnnotationSaveTest, ATurnedBoxIsSavedAlongItsTurnedLines)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    const PDFAnnotationRef box = editor.createTextBox(0, { 40, 60 });
    editor.typeText(QStringLiteral("Sideways"));
    editor.endEditing();
    // Swaps width and height and keeps the top left corner: a box of 100 by 20 at (40, 60) becomes
    // 20 by 100 at the same point. The box is changed through its ref, without the editor, so no
    // undo step is involved.
    box->bounds = box->bounds.transposed();
    box->turn = 90;
    save(saved());
    const auto [text, bounds] = wordOnPage(saved(), 0, QStringLiteral("Sideways"));
    EXPECT_TRUE(text.contains(QStringLiteral("Sideways"))) << text.toStdString();
    EXPECT_TRUE(box->bounds.contains(bounds)) << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' ' << bounds.height();
    // Its lines run down the page as the view draws them.
    EXPECT_GT(bounds.height(), bounds.width());
}

TEST_F(PDFAnnotationSaveTest, DeleteSaveUndoSave)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    const PDFAnnotationRef box = editor.createTextBox(1, { 20, 20 });
    editor.typeText(QStringLiteral("Fleeting"));
    editor.endEditing();
    // This first save makes the state with the box the clean one, which is why deleting the box
    // below counts as an unsaved change.
    save(saved());
    EXPECT_TRUE(wordOnPage(saved(), 1, QStringLiteral("Fleeting")).first.contains(QStringLiteral("Fleeting")));

    editor.select(box);
    editor.deleteSelected();
    EXPECT_TRUE(pdf.undoManager().isDirty());
    save(saved());
    QFile file(saved());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Comparing whole files also shows that the second save starts from the source bytes and not
    // from the file saved before, which held the box.
    EXPECT_EQ(written, pdf.sourceBytes()) << "with nothing added the source is written as it was";
    EXPECT_FALSE(wordOnPage(saved(), 1, QStringLiteral("Fleeting")).first.contains(QStringLiteral("Fleeting")));

    // The deletion can be undone even though it has been saved, and the restored box has to be
    // written again with its text.
    pdf.undoManager().undo();
    save(saved());
    EXPECT_TRUE(wordOnPage(saved(), 1, QStringLiteral("Fleeting")).first.contains(QStringLiteral("Fleeting")));
}

TEST_F(PDFAnnotationSaveTest, EmptyBoxesAreLeftOut)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    pdf.editor().createTextBox(0, { 20, 20 });
    pdf.editor().endEditing();
    // Asks for the bytes directly, with no file in between. A box without text must leave no
    // trace, not even a rewritten but equal document.
    EXPECT_EQ(annotatedPDFBytes(pdf), pdf.sourceBytes());
}

TEST_F(PDFAnnotationSaveTest, TextThatDoesNotFitFailsAndWritesNothing)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    const PDFAnnotationRef box = editor.createTextBox(0, { 20, 20 });
    editor.typeText(QStringLiteral("far too much text for one small box, line after line after line"));
    editor.endEditing();
    // Shrunk through the ref once editing has ended, so the save meets a long text in a box of 40
    // by 10.
    box->bounds = QRectF(20, 20, 40, 10);
    EXPECT_THROW(save(saved()), PDFPreviewState::PDFError);
    EXPECT_FALSE(QFile::exists(saved()));
    // A failed save must leave the state as it was: the edits still unsaved and the box still in
    // place for the user to enlarge.
    EXPECT_TRUE(pdf.undoManager().isDirty());
    EXPECT_TRUE(editor.annotations().contains(box));
}

TEST_F(PDFAnnotationSaveTest, WriteIntoAReadOnlyFolderFails)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    pdf.editor().createTextBox(0, { 20, 20 });
    pdf.editor().typeText(QStringLiteral("Locked out"));
    // Made before the restricted part, so the write is the only thing there that can fail. The box
    // is still being edited at this point, and its text has to be included all the same.
    const QByteArray bytes = annotatedPDFBytes(pdf);
    ASSERT_FALSE(bytes.isEmpty());
    const QString folder = test::makeUnprivilegedTempDir() + QStringLiteral("/closed");
    ASSERT_TRUE(QDir().mkpath(folder));
    // 0555 lets the folder be read and entered but not written to, so no new file can be created
    // in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QString target = folder + QStringLiteral("/out.pdf");
    // Root is not held back by permission bits, so the write has to run as an ordinary user. The
    // result comes back as a number: 0 for the expected permission error, 2 for another file error
    // and 1 if the write went through.
    const int status = test::runUnprivileged([&] {
        try {
            FileBytes::writeAtomically(target, bytes);
        } catch (const FileError &error) {
            return error.code() == FileErrorCode::fileWriteNoPermission ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PDFAnnotationSaveTest, PageOperationsAreSavedAndBoxesGoWithTheirPage)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    PDFAnnotationEditor &editor = pdf.editor();
    editor.createTextBox(1, { 20, 20 });
    editor.typeText(QStringLiteral("Travelling"));
    editor.endEditing();
    // Makes index 1 of 2 pages the current one, as the move works on the current page. Moving by
    // -1 puts it first, so in the saved file page 2 stands at index 0 and page 1 at index 1.
    pdf.setPage(1, 2);
    pdf.moveCurrentPage(-1);
    save(saved());
    EXPECT_TRUE(wordOnPage(saved(), 0, QStringLiteral("Page 2")).first.contains(QStringLiteral("Travelling"))) << "the box moved with its page";
    EXPECT_TRUE(wordOnPage(saved(), 1, QStringLiteral("Page 1")).first.contains(QStringLiteral("Page 1")));

    // Deleting the page takes its box along; undo brings both back.
    pdf.setPage(0, 2);
    pdf.deleteCurrentPage();
    save(saved());
    QFile file(saved());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Searches the raw bytes and not the page texts, so that content of the deleted page left
    // behind in the file would be noticed too.
    EXPECT_FALSE(written.contains("Page 2 needle"));
    const auto reopened = platform::PdfDocument::open(written);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->pageCount(), 1);
    EXPECT_FALSE(reopened->pageText(0)->text.contains(QStringLiteral("Travelling")));
    pdf.undoManager().undo();
    save(saved());
    EXPECT_TRUE(wordOnPage(saved(), 0, QStringLiteral("Page 2")).first.contains(QStringLiteral("Travelling")));
}

// A signed file as read: the first save over it asks for a copy, which the
// session goes on with; the signed file keeps its bytes and its signature.
TEST_F(PDFAnnotationSaveTest, ASaveOverASignedFileOffersACopyAndKeepsTheOriginal)
{
    QFile fixtureFile(test::fixturePath(QStringLiteral("pdf/signed.pdf")));
    ASSERT_TRUE(fixtureFile.open(QIODevice::ReadOnly));
    const QByteArray signedBytes = fixtureFile.readAll();
    {
        const auto document = platform::PdfDocument::open(signedBytes);
        ASSERT_TRUE(document);
        EXPECT_TRUE(platform::pdfHasSignedField(*document));
        pdfsample::Options options;
        // The opposite case: the check must say no to an ordinary sample, or the question would
        // come up for every file.
        EXPECT_FALSE(platform::pdfHasSignedField(*platform::PdfDocument::open(pdfsample::document(options))));
    }
    const QString original = dir.filePath(QStringLiteral("signed.pdf"));
    {
        QFile file(original);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(signedBytes);
    }
    const QUrl originalURL = QUrl::fromLocalFile(original);
    const QString copy = dir.filePath(QStringLiteral("copy.pdf"));
    // Reads from disk at each call, so it shows the file as it is at that moment. If it cannot be
    // opened the result is empty, which does not match the signed bytes.
    const auto originalBytes = [&] {
        QFile file(original);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Drops the present preview first, so that the original is read anew from disk with a fresh
    // undo state, then makes one edit so there is something to save.
    const auto editOpened = [&] {
        session.setPdf(nullptr);
        fixture.open(originalURL);
        PDFPreviewState::open(originalURL, session);
        EXPECT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
        session.pdf()->editor().createTextBox(0, { 20, 60 });
        session.pdf()->editor().typeText(QStringLiteral("Added later"));
        session.pdf()->editor().endEditing();
        EXPECT_TRUE(session.hasUnsavedChanges());
    };
    test::ScriptedDialogs dialogs;

    // Cancelled: nothing is written.
    ASSERT_NO_FATAL_FAILURE(editOpened());
    // An answer without a value stands for a cancelled panel. Answers are used up in the order
    // they were queued, one for each panel shown.
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1);
    EXPECT_FALSE(dialogs.savePanelRequests[0].message.isEmpty()) << "the panel says the signature breaks";
    // The suggested name must differ, so that accepting the panel as it stands does not aim at the
    // signed file.
    EXPECT_NE(dialogs.savePanelRequests[0].name, QStringLiteral("signed.pdf"));
    EXPECT_EQ(originalBytes(), signedBytes);
    EXPECT_TRUE(session.hasUnsavedChanges());

    // A copy: written there, and the session goes on with it.
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(copy));
    EXPECT_TRUE(saveAndWait());
    EXPECT_EQ(originalBytes(), signedBytes);
    EXPECT_EQ(session.fileURL(), QUrl::fromLocalFile(copy));
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_TRUE(wordOnPage(copy, 0, QStringLiteral("Added")).first.contains(QStringLiteral("Added later")));
    if (const auto check = runTool(QStringLiteral("pdfsig"), { original })) {
        EXPECT_TRUE(check->second.contains("Signature is Valid")) << check->second.toStdString();
    }
    // Later saves go to the copy without asking.
    session.pdf()->editor().createTextBox(0, { 20, 120 });
    session.pdf()->editor().typeText(QStringLiteral("Second"));
    session.pdf()->editor().endEditing();
    EXPECT_TRUE(saveAndWait());
    // Still the two panels from before, the cancelled one and the one answered with the copy.
    EXPECT_EQ(dialogs.savePanelRequests.size(), 2);
    EXPECT_EQ(originalBytes(), signedBytes);

    // The signed file chosen again is written over, and asked about once.
    ASSERT_NO_FATAL_FAILURE(editOpened());
    // Choosing the original is the user's consent to break its signature. From here on the file on
    // disk no longer equals the signed bytes, so it is not compared with them again.
    dialogs.savePanelAnswers.push_back(originalURL);
    EXPECT_TRUE(saveAndWait());
    EXPECT_EQ(dialogs.savePanelRequests.size(), 3);
    EXPECT_TRUE(wordOnPage(original, 0, QStringLiteral("Added")).first.contains(QStringLiteral("Added later")));
    session.pdf()->editor().createTextBox(0, { 20, 120 });
    session.pdf()->editor().typeText(QStringLiteral("Again"));
    session.pdf()->editor().endEditing();
    EXPECT_TRUE(saveAndWait());
    // The edit just made was saved with no new panel: the count stays at the one cancelled, the
    // one for the copy and the one for the original.
    EXPECT_EQ(dialogs.savePanelRequests.size(), 3);

    // A file without a signature saves without a word.
    PDFPreviewState &plain = openSample();
    ASSERT_TRUE(plain.document());
    plain.editor().createTextBox(0, { 20, 20 });
    plain.editor().typeText(QStringLiteral("Plain"));
    plain.editor().endEditing();
    EXPECT_TRUE(saveAndWait());
    EXPECT_EQ(dialogs.savePanelRequests.size(), 3);
}

// A signature whose widget is only among its page's annotations, not in the
// form's fields, is asked about as well, and its file keeps its bytes.
TEST_F(PDFAnnotationSaveTest, ASignatureOnlyOnItsPageIsAskedAboutToo)
{
    QFile fixtureFile(test::fixturePath(QStringLiteral("pdf/signature-only-in-page-annotations.pdf")));
    ASSERT_TRUE(fixtureFile.open(QIODevice::ReadOnly));
    const QByteArray signedBytes = fixtureFile.readAll();
    const QString original = dir.filePath(QStringLiteral("approved.pdf"));
    test::writeFile(original, signedBytes);
    const QUrl originalURL = QUrl::fromLocalFile(original);
    fixture.open(originalURL);
    PDFPreviewState::open(originalURL, session);
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    session.pdf()->editor().createTextBox(0, { 20, 60 });
    session.pdf()->editor().typeText(QStringLiteral("Added later"));
    session.pdf()->editor().endEditing();

    test::ScriptedDialogs dialogs;
    const QString copy = dir.filePath(QStringLiteral("approved copy.pdf"));
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(copy));
    // Counts the searches made on the calling thread, here the GUI thread. A search on a worker
    // does not raise it, so an equal number after the save means the GUI thread did none.
    const int checks = platform::pdfSignedFieldChecksOnThisThread();
    EXPECT_TRUE(saveAndWait());
    EXPECT_EQ(platform::pdfSignedFieldChecksOnThisThread(), checks) << "the signature was searched for on the GUI thread";
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1) << "the panel says the signature breaks";
    EXPECT_FALSE(dialogs.savePanelRequests[0].message.isEmpty());
    EXPECT_EQ(session.fileURL(), QUrl::fromLocalFile(copy));
    QFile originalFile(original);
    ASSERT_TRUE(originalFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(originalFile.readAll(), signedBytes);
    EXPECT_TRUE(wordOnPage(copy, 0, QStringLiteral("Added")).first.contains(QStringLiteral("Added later")));
    if (const auto check = runTool(QStringLiteral("pdfsig"), { original })) {
        EXPECT_TRUE(check->second.contains("Signature is Valid")) << check->second.toStdString();
    }
}

// The file is searched for a signature on a worker, as it is read and again
// when it changes on disk: a signed file that took the place of an unsigned
// one is asked about before the save goes over it, and the GUI thread never
// searches.
TEST_F(PDFAnnotationSaveTest, ASignedFileThatReplacedTheOneReadIsAskedAbout)
{
    QFile fixtureFile(test::fixturePath(QStringLiteral("pdf/signed.pdf")));
    ASSERT_TRUE(fixtureFile.open(QIODevice::ReadOnly));
    const QByteArray signedBytes = fixtureFile.readAll();
    // Taken before the file is opened, so the comparison at the end covers the opening, the change
    // on disk and the save together.
    const int checks = platform::pdfSignedFieldChecksOnThisThread();
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    // The answer is an optional. Comparing it with false holds only once the search has finished
    // and found nothing; an answer that is still missing would fail here.
    EXPECT_EQ(pdf.holdsSignature(), false);
    pdf.editor().createTextBox(0, { 20, 60 });
    pdf.editor().typeText(QStringLiteral("Kept here"));
    pdf.editor().endEditing();
    ASSERT_TRUE(session.hasUnsavedChanges());

    // Reported by the session's watcher where it runs, past its coalescing
    // delay; else as the watcher would.
    test::writeFile(url.toLocalFile(), signedBytes);
    if (!test::waitUntil([this] { return session.externalChange().has_value(); }, 600))
        session.handleFileEvent(FileChangeEvent::modified, url);
    ASSERT_EQ(session.externalChange(), DocumentSession::ExternalChange::modifiedOnDisk);
    // The change on disk makes the earlier answer stale, so the test waits for the new search to
    // deliver one before reading it.
    ASSERT_TRUE(test::waitUntil([&pdf] { return pdf.holdsSignature().has_value(); }));
    EXPECT_EQ(pdf.holdsSignature(), true);
    // Takes the banner away while the edits stay, so the save below goes for the file itself and
    // the only panel is the one about the signature. The answer is awaited again in case this
    // starts another search.
    session.keepLocalVersion();
    ASSERT_TRUE(test::waitUntil([&pdf] { return pdf.holdsSignature().has_value(); }));

    test::ScriptedDialogs dialogs;
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 1);
    EXPECT_FALSE(dialogs.savePanelRequests[0].message.isEmpty()) << "the panel says the signature breaks";
    QFile onDisk(url.toLocalFile());
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), signedBytes);
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(platform::pdfSignedFieldChecksOnThisThread(), checks) << "the signature was searched for on the GUI thread";
}

// While the change banner is up the session reports no further change: a
// signed file that replaces the changed one is searched again all the same,
// on a worker, and a save over it asks first.
TEST_F(PDFAnnotationSaveTest, ASecondChangeWhileTheBannerIsUpIsSearchedAgain)
{
    QFile fixtureFile(test::fixturePath(QStringLiteral("pdf/signed.pdf")));
    ASSERT_TRUE(fixtureFile.open(QIODevice::ReadOnly));
    const QByteArray signedBytes = fixtureFile.readAll();
    const int checks = platform::pdfSignedFieldChecksOnThisThread();
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    pdf.editor().createTextBox(0, { 20, 60 });
    pdf.editor().typeText(QStringLiteral("Kept here"));
    pdf.editor().endEditing();
    ASSERT_TRUE(session.hasUnsavedChanges());

    // Three pages instead of two, so the file really changes while still holding no signature.
    pdfsample::Options unsignedChange;
    unsignedChange.pages = 3;
    test::writeFile(url.toLocalFile(), pdfsample::document(unsignedChange));
    if (!test::waitUntil([this] { return session.externalChange().has_value(); }, 600))
        session.handleFileEvent(FileChangeEvent::modified, url);
    ASSERT_EQ(session.externalChange(), DocumentSession::ExternalChange::modifiedOnDisk);
    ASSERT_TRUE(test::waitUntil([&pdf] { return pdf.holdsSignature().has_value(); }));
    EXPECT_EQ(pdf.holdsSignature(), false);

    test::writeFile(url.toLocalFile(), signedBytes);
    // No event is sent by hand this time, because the session would report nothing new while the
    // banner is up. Comparing with true goes on waiting through both a missing answer and the old
    // answer of false.
    EXPECT_TRUE(test::waitUntil([&pdf] { return pdf.holdsSignature() == true; })) << "the second change was not searched";
    ASSERT_EQ(session.externalChange(), DocumentSession::ExternalChange::modifiedOnDisk) << "the banner is still up";

    // Save goes through the save panel while the banner is up; the original
    // chosen there, the signature's question comes.
    test::ScriptedDialogs dialogs;
    // Two answers for one save: the first picks the original in the panel the banner brings up,
    // the second cancels the question about the signature that follows.
    dialogs.savePanelAnswers.push_back(url);
    dialogs.savePanelAnswers.push_back(std::nullopt);
    EXPECT_FALSE(session.save());
    ASSERT_EQ(dialogs.savePanelRequests.size(), 2);
    // The second request is the one that must carry the warning.
    EXPECT_FALSE(dialogs.savePanelRequests[1].message.isEmpty()) << "the panel says the signature breaks";
    QFile onDisk(url.toLocalFile());
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), signedBytes);
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(platform::pdfSignedFieldChecksOnThisThread(), checks) << "the signature was searched for on the GUI thread";
}

// A small file whose branches list each other over and over opens as
// hundreds of listings of one page; with its first page deleted and a
// highlight added, the save writes a file whose every page is its own
// object, as qpdf and pdfinfo read it, the highlight on its page only.
// (Tens of thousands of listings are written by the writer's own tests:
// qpdf takes minutes over them.)
TEST_F(PDFAnnotationSaveTest, SharedBranchesAreSavedAsPagesOfTheirOwn)
{
    url = fixture.write(QStringLiteral("shared.pdf"), pdfsample::sharedBranches(8, 3));
    fixture.open(url);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(session.pdf());
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    PDFPreviewState &pdf = *session.pdf();
    ASSERT_TRUE(pdf.document());
    const int pages = pdf.document()->pageCount();
    // Three levels of 8 entries each give 8 x 8 x 8 = 512 listings.
    ASSERT_EQ(pages, 512);
    pdf.setPage(0, pages);
    pdf.deleteCurrentPage();
    // The preview's page list follows the edit, while the opened document goes on holding all 512.
    ASSERT_EQ(pdf.pages()->pageCount(), pages - 1);
    pdf.editor().addHighlights(PDFHighlightColor::green, { { 0, { 8, 40, 90, 16 } } });
    save(saved());
    QFile file(saved());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const auto reopened = platform::PdfDocument::open(written, platform::PdfDocument::readerAllocationBudget);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->pageCount(), pages - 1);
    EXPECT_EQ(written.count("/Subtype/Highlight"), 1);
    const std::optional<std::pair<int, QByteArray>> check = runTool(QStringLiteral("qpdf"), { QStringLiteral("--check"), saved() });
    // The tools are required here, unlike in the first test, since their reading of the page tree
    // is what this test is about.
    ASSERT_TRUE(check) << "qpdf missing";
    EXPECT_EQ(check->first, 0) << check->second.constData();
    EXPECT_FALSE(check->second.contains("more than once")) << check->second.constData();
    const std::optional<std::pair<int, QByteArray>> info = runTool(QStringLiteral("pdfinfo"), { saved() });
    ASSERT_TRUE(info) << "pdfinfo missing";
    EXPECT_EQ(info->first, 0);
    // The spaces are pdfinfo's own padding before the value, so they have to match exactly. The
    // expected number is 511.
    EXPECT_TRUE(info->second.contains("Pages:           " + QByteArray::number(pages - 1))) << info->second.constData();
}

// The session's save of a book with a page deleted is written on a worker:
// the GUI thread writes nothing of the document and turns on meanwhile. A
// second save and the close question are refused until it ends, the status
// says it saves, and an edit made meanwhile is not written and stays unsaved.
TEST_F(PDFAnnotationSaveTest, ASaveIsWrittenOnAWorkerWhileTheWindowGoesOn)
{
    pdfsample::Options options;
    options.pages = 60;
    url = fixture.write(QStringLiteral("book.pdf"), pdfsample::document(options));
    fixture.open(url);
    PDFPreviewState::open(url, session);
    ASSERT_TRUE(session.pdf());
    ASSERT_TRUE(test::waitUntil([this] { return session.pdf()->document() || session.pdf()->failed(); }));
    PDFPreviewState &pdf = *session.pdf();
    ASSERT_TRUE(pdf.document());
    pdf.setPage(0, pdf.pageCount());
    pdf.deleteCurrentPage();
    // Deleting one page of 60 leaves indices 0 to 58, so this marks the last page.
    pdf.editor().addHighlights(PDFHighlightColor::green, { { 58, { 8, 40, 90, 16 } } });
    ASSERT_TRUE(session.hasUnsavedChanges());

    test::ScriptedDialogs dialogs;
    const int writes = platform::pdfDocumentWritesOnThisThread();
    // False here means only that nothing is finished yet; isSaving() below shows that the save was
    // started.
    EXPECT_FALSE(session.save()) << "written before the save returned";
    EXPECT_EQ(platform::pdfDocumentWritesOnThisThread(), writes) << "the document was written on the GUI thread";
    ASSERT_TRUE(session.isSaving());
    EXPECT_EQ(session.statusMessage(), localizedString("status.saving"));
    // Each of the three is turned down without a dialog, as the empty counts below confirm. Asking
    // about unsaved changes now would concern edits that are just being written.
    EXPECT_FALSE(session.save());
    EXPECT_FALSE(session.saveAs());
    EXPECT_FALSE(session.confirmDiscardingChanges()) << "left while it is written";
    EXPECT_EQ(dialogs.unsavedAsked, 0);
    EXPECT_TRUE(dialogs.savePanelRequests.isEmpty());
    // Edits while it is written: a highlight and a turned page.
    pdf.editor().addHighlights(PDFHighlightColor::blue, { { 0, { 8, 40, 90, 16 } } });
    pdf.setPage(1, pdf.pageCount());
    pdf.rotateCurrentPage();

    ASSERT_TRUE(test::waitUntil([this] { return !session.isSaving(); }, 60000));
    EXPECT_EQ(platform::pdfDocumentWritesOnThisThread(), writes) << "the document was written on the GUI thread";
    EXPECT_EQ(session.statusMessage(), localizedString("status.saved"));
    EXPECT_FALSE(session.errorMessage());
    EXPECT_TRUE(session.hasUnsavedChanges()) << "the highlight added while it was written";
    QFile file(url.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const auto reopened = platform::PdfDocument::open(written);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->pageCount(), 59);
    EXPECT_FALSE(reopened->pageText(0)->text.contains(QStringLiteral("Page 1 needle")));
    // The green highlight alone, without the blue one added during the write.
    EXPECT_EQ(written.count("/Subtype/Highlight"), 1);
    EXPECT_EQ(reopened->rotation(1), 0) << "the page turned while it was written";
    pdf.undoManager().undo();
    pdf.undoManager().undo();
    // The clean mark belongs to the state the save started from, not to the one present when it
    // ended. Two undo steps therefore lead back to it exactly.
    EXPECT_FALSE(session.hasUnsavedChanges()) << "back at the state written";

    // Save answered when the window closes: it closes once written.
    pdf.editor().addHighlights(PDFHighlightColor::pink, { { 2, { 8, 40, 90, 16 } } });
    dialogs.unsavedAnswers.push_back(DialogProvider::UnsavedAnswer::save);
    bool left = false;
    // Returns false because the window cannot close yet. The callback runs once the save has
    // ended, so it must not have been called at this point.
    EXPECT_FALSE(session.confirmDiscardingChanges([&left] { left = true; }));
    EXPECT_EQ(dialogs.unsavedAsked, 1);
    EXPECT_FALSE(left);
    ASSERT_TRUE(test::waitUntil([&left] { return left; }, 60000));
    EXPECT_FALSE(session.hasUnsavedChanges());
    // With nothing unsaved the answer is yes at once, and no further question is asked.
    EXPECT_TRUE(session.confirmDiscardingChanges());
    QFile again(url.toLocalFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The green one saved earlier and the pink one just added. The blue one was undone and must
    // not show up.
    EXPECT_EQ(again.readAll().count("/Subtype/Highlight"), 2);
}

// A write that fails on the worker ends the save with its error: the file
// stays where it was, the edits unsaved, and the next save may start.
TEST_F(PDFAnnotationSaveTest, AWriteThatFailsOnTheWorkerEndsTheSaveWithItsError)
{
    PDFPreviewState &pdf = openSample();
    ASSERT_TRUE(pdf.document());
    pdf.setPage(0, pdf.pageCount());
    // Deleting a page gives the save something that is written on the worker, so the failure
    // arrives later and not from the call itself.
    pdf.deleteCurrentPage();
    test::ScriptedDialogs dialogs;
    // The folder named missing was never created, so the write cannot succeed.
    dialogs.savePanelAnswers.push_back(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing/out.pdf"))));
    EXPECT_FALSE(session.saveAs());
    ASSERT_TRUE(session.isSaving());
    ASSERT_TRUE(test::waitUntil([this] { return !session.isSaving(); }, 60000));
    EXPECT_TRUE(session.errorMessage());
    // The message about saving must not be left standing once the save has failed.
    EXPECT_FALSE(session.statusMessage());
    EXPECT_TRUE(session.hasUnsavedChanges());
    // The session moves to the new path only after a write that worked, so the save that follows
    // goes to the original file.
    EXPECT_EQ(session.fileURL(), url);
    EXPECT_TRUE(saveAndWait()) << "a save after the failed one";
    EXPECT_FALSE(session.hasUnsavedChanges());
}

} // namespace
} // namespace tolvane
