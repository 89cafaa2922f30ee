/*
 * Feeds gesture values straight into the image editor and checks what reaches the preview model
 * and the document session. The fixture opens a PNG, waits until the model has loaded it and puts
 * an editor on top. Press, move and release are given in canvas points, while the model keeps
 * marks as fractions of the picture, so the expected numbers are points divided by 400 and 300.
 * Three traces come back in test after test: the list of marks, the undo stack and the session's
 * unsaved flag. The closing table needs no fixture and checks where the inline text field goes.
 */
#include "app/image/annotationeditor.h"

#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/base/localization.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// Points are fractions of the picture, and the default ink is red at width 3.8. Tests on swatch
// adoption pass another colour, such as 0.15, 0.39, 0.92 for blue, so that a swatch taken from the
// mark can be told from one that was already set.
ImageAnnotationItem mark(ImageAnnotationKind kind, QList<QPointF> points, double red = 0.93, double green = 0.26, double blue = 0.26,
    std::optional<QString> text = std::nullopt)
{
    return ImageAnnotationItem(QUuid::createUuid(), kind, red, green, blue, 1, 3.8, std::move(points), std::move(text), ImageMosaicStyle::pixelate);
}

// The canvas every gesture here works on: 400 × 300 points.
const QSizeF canvas(400, 300);

// Holds the whole chain for one test: the session opens the file, the model is built on the
// session, and the editor is built on the model. Gestures enter through drag() and click(); add()
// prepares marks without a gesture.
class ImageAnnotationEditorTest : public ::testing::Test
{
protected:
    ImageAnnotationEditorTest()
    {
        // 800 × 600 is exactly twice the canvas on both axes, so the picture has the canvas's
        // shape and one point covers two pixels.
        const QUrl url = test::writeFile(m_dir + QStringLiteral("/a.png"), test::pngBytes(test::quadrantImage(800, 600)));
        session.open(url, AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, false);
        model->viewerAppeared();
        // Loading goes on after viewerAppeared() returns, so the constructor waits for it before
        // an editor is made. It has to be EXPECT, as googletest's fatal ASSERT macros cannot be
        // used in a constructor.
        EXPECT_TRUE(test::waitUntil([this] { return !model->isLoading(); }));
        editor = std::make_unique<ImageAnnotationEditor>(*model);
        session.setEditing(true);
    }
    ~ImageAnnotationEditorTest() override
    {
        // Taken down from the top: the editor stands on the model and the model on the session, so
        // both are gone before the session's state is reset.
        editor.reset();
        model.reset();
        session.resetState();
    }

    // A press at from, moves in steps to to, and the release.
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        // The first change has no movement and stands for the press. With 4 steps the editor gets
        // five changes, the press and then 1/4, 1/2, 3/4 and the full way, and the release repeats
        // the last position.
        editor->handleCanvasDragChanged({ from, from }, canvas);
        for (int i = 1; i <= steps; ++i)
            editor->handleCanvasDragChanged({ from, from + (to - from) * (double(i) / steps) }, canvas);
        editor->handleCanvasDragEnded({ from, to }, canvas);
    }
    // With zero steps the loop is skipped, which leaves a press and a release at one point and no
    // move between them.
    void click(QPointF at) { drag(at, at, 0); }
    // Puts a mark into the model without the editor, as a test's starting state. The tests count
    // on this adding no undo step and leaving the document unmodified. The id is read before the
    // item is moved into the list.
    QUuid add(ImageAnnotationItem item)
    {
        QList<ImageAnnotationItem> items = model->annotations();
        const QUuid id = item.id();
        items.append(std::move(item));
        model->setAnnotations(items);
        return id;
    }

    QString m_dir = test::makeTempDir();
    test::ScriptedDialogs dialogs;
    // Must stay above the session, whose initializer dereferences analytics.service; members are
    // built in the order they are declared.
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
    std::unique_ptr<ImageAnnotationEditor> editor;
};

TEST_F(ImageAnnotationEditorTest, DrawingStartsAtFivePointsAndIsOneUndoStep)
{
    model->setSelectedTool(ImageEditTool::pen);
    editor->handleCanvasDragChanged({ { 100, 100 }, { 100, 100 } }, canvas);
    // 4.9 points is just short of the threshold, so there is no active mark and no unsaved flag
    // yet. The next change, at 105, is exactly 5 away and already counts.
    editor->handleCanvasDragChanged({ { 100, 100 }, { 104.9, 100 } }, canvas);
    EXPECT_FALSE(model->activeAnnotation());
    EXPECT_FALSE(session.hasUnsavedChanges());
    editor->handleCanvasDragChanged({ { 100, 100 }, { 105, 100 } }, canvas);
    ASSERT_TRUE(model->activeAnnotation());
    // A stroke opens with the press and the current position, so the travel before the threshold
    // is not lost.
    EXPECT_EQ(model->activeAnnotation()->points().size(), 2);
    editor->handleCanvasDragChanged({ { 100, 100 }, { 110, 100 } }, canvas);
    // The same position is sent twice and is stored twice: 2 points plus 2 further moves make 4.
    editor->handleCanvasDragChanged({ { 100, 100 }, { 110, 100 } }, canvas);
    EXPECT_EQ(model->activeAnnotation()->points().size(), 4);
    // Until the release the stroke exists as the active annotation, and no snapshot has been
    // pushed.
    EXPECT_TRUE(model->undoStack().isEmpty());
    editor->handleCanvasDragEnded({ { 100, 100 }, { 110, 100 } }, canvas);
    ASSERT_EQ(model->annotations().size(), 1);
    const ImageAnnotationItem &stroke = model->annotations().front();
    EXPECT_EQ(stroke.kind(), ImageAnnotationKind::pen);
    EXPECT_DOUBLE_EQ(stroke.lineWidth(), 3.8);
    // The press at (100, 100) is 100 / 400 = 0.25 across and 100 / 300 down. QPointF compares with
    // a small tolerance, so rounding in the last digits does not fail the check.
    EXPECT_EQ(stroke.points().front(), QPointF(0.25, 100.0 / 300));
    EXPECT_EQ(model->selectedAnnotationID(), stroke.id());
    EXPECT_EQ(model->undoStack().size(), 1);
    // The snapshot is the state before the stroke, hence without marks.
    EXPECT_TRUE(model->undoStack().front().annotations.isEmpty());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_FALSE(model->dragSession());
}

TEST_F(ImageAnnotationEditorTest, EachDrawingToolMakesItsKindAndHighlightIsFourTimesWider)
{
    // The point counts follow from the five changes of a drag. The press is under the threshold,
    // the first move opens a pen or highlight stroke with 2 points and the other three add one
    // each, which makes 5; the release adds none. The other kinds keep 2 points and move the
    // second. Widths are 4 × 3.8 = 15.2 for the highlight and a separate 26 for the mosaic.
    const struct
    {
        ImageEditTool tool;
        ImageAnnotationKind kind;
        double width;
        int points;
    } rows[] = {
        { ImageEditTool::arrow, ImageAnnotationKind::arrow, 3.8, 2 },
        { ImageEditTool::rectangle, ImageAnnotationKind::rectangle, 3.8, 2 },
        { ImageEditTool::pen, ImageAnnotationKind::pen, 3.8, 5 },
        { ImageEditTool::highlight, ImageAnnotationKind::highlight, 15.2, 5 },
        { ImageEditTool::mosaic, ImageAnnotationKind::mosaic, 26, 2 },
    };
    // Each drag drops by 20 and the next starts 50 lower, so a press is at least 30 points from
    // the mark drawn before it and begins a new mark instead of grabbing the old one.
    double y = 20;
    for (const auto &row : rows) {
        SCOPED_TRACE(qPrintable(toRaw(row.tool)));
        model->setSelectedTool(row.tool);
        const qsizetype before = model->annotations().size();
        drag({ 20, y }, { 200, y + 20 });
        ASSERT_EQ(model->annotations().size(), before + 1);
        const ImageAnnotationItem &made = model->annotations().back();
        EXPECT_EQ(made.kind(), row.kind);
        EXPECT_DOUBLE_EQ(made.lineWidth(), row.width);
        EXPECT_EQ(made.points().size(), row.points);
        EXPECT_EQ(made.points().back(), QPointF(0.5, (y + 20) / 300));
        y += 50;
    }
}

TEST_F(ImageAnnotationEditorTest, ClicksSelectDeselectAndNeverDirty)
{
    model->setSelectedTool(ImageEditTool::arrow);
    // Without travel the threshold is not reached, so a click on bare picture leaves no arrow of
    // zero length behind.
    click({ 200, 150 });
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_TRUE(model->undoStack().isEmpty());
    const QUuid id = add(mark(ImageAnnotationKind::arrow, { { 0.1, 0.5 }, { 0.9, 0.5 } }, 0.15, 0.39, 0.92));
    // The shaft lies at y = 150 from x = 40 to 360, so this click is 2 points off it. The later
    // click at y = 40 is 110 points away and clears the selection.
    click({ 200, 152 });
    EXPECT_EQ(model->selectedAnnotationID(), id);
    // The selection's colour is adopted by the swatches.
    EXPECT_EQ(model->selectedSwatchID(), QStringLiteral("blue"));
    EXPECT_TRUE(model->undoStack().isEmpty());
    EXPECT_FALSE(session.hasUnsavedChanges());
    click({ 200, 40 });
    EXPECT_FALSE(model->selectedAnnotationID());
}

TEST_F(ImageAnnotationEditorTest, MovingShiftsEveryPointClampedAndPushesOneSnapshot)
{
    model->setSelectedTool(ImageEditTool::arrow);
    // On the canvas the arrow runs from (200, 150) to (360, 150). A press at x = 280 is 80 points
    // from both ends, so it takes hold of the body and not of a handle.
    const QUuid id = add(mark(ImageAnnotationKind::arrow, { { 0.5, 0.5 }, { 0.9, 0.5 } }));
    // Less than 0.002 of the image on both axes: nothing.
    drag({ 280, 150 }, { 280.6, 150.5 }, 2);
    EXPECT_TRUE(model->undoStack().isEmpty());
    EXPECT_FALSE(session.hasUnsavedChanges());
    // 80 points right and 30 down are 0.2 and 0.1 of the picture. The first point goes from 0.5 to
    // 0.7, the second from 0.9 to 1.1 and is cut to 1, so the arrow gets shorter. Six moves share
    // one snapshot.
    drag({ 280, 150 }, { 360, 180 }, 6);
    EXPECT_EQ(model->undoStack().size(), 1);
    const QList<QPointF> &points = model->annotations().front().points();
    EXPECT_DOUBLE_EQ(points[0].x(), 0.7);
    // Pushed past the right edge, each point stops at 1 by itself.
    EXPECT_DOUBLE_EQ(points[1].x(), 1.0);
    EXPECT_DOUBLE_EQ(points[1].y(), 0.6);
    EXPECT_EQ(model->selectedAnnotationID(), id);
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(ImageAnnotationEditorTest, AHandleOfTheSelectionResizesEvenOnAClick)
{
    model->setSelectedTool(ImageEditTool::pen);
    const QUuid id = add(mark(ImageAnnotationKind::rectangle, { { 0.25, 0.25 }, { 0.75, 0.75 } }));
    model->setSelectedAnnotationID(id);
    // The start handle is at (100, 75), 8 points to the left. Handles have no five-point
    // threshold: even without a move the corner goes to the pointer, 108 / 400 = 0.27. This comes
    // before drawing, although the pen is the current tool.
    click({ 108, 75 });
    EXPECT_EQ(model->undoStack().size(), 1);
    EXPECT_EQ(model->annotations().front().points().front(), QPointF(0.27, 0.25));
    drag({ 300, 225 }, { 340, 260 });
    EXPECT_EQ(model->undoStack().size(), 2);
    EXPECT_EQ(model->annotations().front().points().back(), QPointF(0.85, 260.0 / 300));
}

TEST_F(ImageAnnotationEditorTest, TextToolPlacesAClampedEntryAndCommitsTrimmedText)
{
    model->setSelectedTool(ImageEditTool::text);
    // The anchor is held within 0.01…0.9 across and 0.01…0.92 down. A click at x = 399 would be
    // 0.9975 and becomes 0.9; y = 299 would be 0.9967 and becomes 0.92.
    const struct
    {
        const char *name;
        QPointF at;
        QPointF anchor;
    } rows[] = {
        { "centre", { 200, 150 }, { 0.5, 0.5 } },
        { "right edge", { 399, 150 }, { 0.9, 0.5 } },
        { "bottom edge", { 200, 299 }, { 0.5, 0.92 } },
        { "top-left corner", { 0, 0 }, { 0.01, 0.01 } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each pass ends by cancelling the interaction, so the next click does not meet an entry
        // that is still open.
        click(row.at);
        ASSERT_TRUE(model->pendingTextAnchor());
        EXPECT_EQ(*model->pendingTextAnchor(), row.anchor);
        EXPECT_FALSE(model->editingTextAnnotationID());
        model->cancelCurrentInteraction();
    }
    click({ 200, 150 });
    editor->setPendingTextValue(QStringLiteral("  Hello  "));
    editor->commitPendingText();
    ASSERT_EQ(model->annotations().size(), 1);
    EXPECT_EQ(model->annotations().front().text(), QStringLiteral("Hello"));
    EXPECT_EQ(model->annotations().front().points(), QList<QPointF> { QPointF(0.5, 0.5) });
    EXPECT_FALSE(model->pendingTextAnchor());
    EXPECT_EQ(model->undoStack().size(), 1);
}

TEST_F(ImageAnnotationEditorTest, AnEmptyNewTextLeavesTheDocumentClean)
{
    model->setSelectedTool(ImageEditTool::text);
    click({ 200, 150 });
    editor->setPendingTextValue(QStringLiteral("x"));
    EXPECT_TRUE(session.hasUnsavedChanges());
    // Spaces count as empty, because the commit trims the value before deciding whether there is a
    // text to add.
    editor->setPendingTextValue(QStringLiteral("   "));
    editor->commitPendingText();
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_TRUE(model->undoStack().isEmpty());
    // Typing set the flag; nothing was added, so the document is clean again.
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(ImageAnnotationEditorTest, ClickingATextReopensItAndAnEmptiedReEditDeletesIt)
{
    model->setSelectedTool(ImageEditTool::arrow);
    const QUuid id = add(mark(ImageAnnotationKind::text, { { 0.25, 0.25 } }, 0.06, 0.72, 0.51, QStringLiteral("Note")));
    // The text is anchored at (100, 75), and the click lands 10 right of and 5 below that, inside
    // its box. Reopening does not need the text tool; value, anchor and swatch are taken over from
    // the mark.
    click({ 110, 80 });
    EXPECT_EQ(model->editingTextAnnotationID(), id);
    EXPECT_EQ(model->pendingTextValue(), QStringLiteral("Note"));
    EXPECT_EQ(model->pendingTextAnchor(), QPointF(0.25, 0.25));
    EXPECT_EQ(model->selectedSwatchID(), QStringLiteral("green"));
    // An unchanged re-edit still takes one undo step.
    editor->commitPendingText();
    EXPECT_EQ(model->undoStack().size(), 1);
    EXPECT_EQ(model->annotations().front().text(), QStringLiteral("Note"));
    click({ 110, 80 });
    // An empty value deletes here because the entry belongs to an existing mark. The deletion is
    // an undo step of its own, and undoing it brings the mark back under the same id.
    editor->setPendingTextValue(QString());
    editor->commitPendingText();
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_FALSE(model->selectedAnnotationID());
    model->undo();
    ASSERT_EQ(model->annotations().size(), 1);
    EXPECT_EQ(model->annotations().front().id(), id);
}

TEST_F(ImageAnnotationEditorTest, APressCommitsAnOpenEntryFirst)
{
    model->setSelectedTool(ImageEditTool::text);
    click({ 200, 150 });
    editor->setPendingTextValue(QStringLiteral("First"));
    // One press does two things in order: it stores "First" at its own anchor, then opens a new
    // entry at 40 / 400 = 0.1 and 40 / 300. Opening first would replace the old anchor before the
    // text was stored.
    click({ 40, 40 });
    ASSERT_EQ(model->annotations().size(), 1);
    EXPECT_EQ(model->annotations().front().text(), QStringLiteral("First"));
    ASSERT_TRUE(model->pendingTextAnchor());
    EXPECT_EQ(*model->pendingTextAnchor(), QPointF(0.1, 40.0 / 300));
}

TEST_F(ImageAnnotationEditorTest, RotationCommitsAnOpenEntrySoTheTextTurnsWithThePicture)
{
    model->setSelectedTool(ImageEditTool::text);
    click({ 200, 150 });
    editor->setPendingTextValue(QStringLiteral("Turned"));
    // The rotation is asked of the model, and the text still open in the editor has to be
    // committed before the picture turns. That makes two snapshots, one before the text and one
    // before the turn; the newer one, at the back, therefore holds one mark.
    model->rotateRight();
    EXPECT_FALSE(model->pendingTextAnchor());
    // The text was committed, then burnt into the turned picture.
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_EQ(model->undoStack().size(), 2);
    EXPECT_EQ(model->undoStack().back().annotations.size(), 1);
}

TEST_F(ImageAnnotationEditorTest, SwatchAndStrokeChoicesRestyleTheSelection)
{
    // Without a selection: only the option changes.
    editor->selectSwatch(ImagePreviewModel::swatches()[3]);
    EXPECT_EQ(model->selectedSwatchID(), QStringLiteral("blue"));
    EXPECT_TRUE(model->undoStack().isEmpty());
    EXPECT_FALSE(session.hasUnsavedChanges());

    const QUuid highlight = add(mark(ImageAnnotationKind::highlight, { { 0.1, 0.1 }, { 0.5, 0.1 } }));
    model->setSelectedAnnotationID(highlight);
    model->setSelectedTool(ImageEditTool::arrow);
    // The width follows the kind of the selected mark and not the current arrow tool: 24 is the
    // highlight's factor of 4 on a preset width of 6.
    editor->selectStrokePreset(2);
    EXPECT_DOUBLE_EQ(model->annotations().front().lineWidth(), 24.0);
    editor->selectSwatch(ImagePreviewModel::swatches()[1]);
    EXPECT_DOUBLE_EQ(model->annotations().front().red(), 0.96);
    // Restyling keeps the id, so the selection goes on naming the same mark.
    EXPECT_EQ(model->annotations().front().id(), highlight);
    // The same swatch again is still one step.
    editor->selectSwatch(ImagePreviewModel::swatches()[1]);
    // One step for the width and one for each of the two swatch choices.
    EXPECT_EQ(model->undoStack().size(), 3);

    const QUuid mosaic = add(mark(ImageAnnotationKind::mosaic, { { 0.5, 0.5 }, { 0.7, 0.7 } }));
    model->setSelectedAnnotationID(mosaic);
    // Colour and stroke choices pass a selected mosaic by: the stack stays at 3 and the width at
    // 3.8.
    editor->selectSwatch(ImagePreviewModel::swatches()[0]);
    editor->selectStrokePreset(0);
    EXPECT_EQ(model->undoStack().size(), 3);
    EXPECT_DOUBLE_EQ(model->annotations().back().lineWidth(), 3.8);
}

TEST_F(ImageAnnotationEditorTest, ChoosingToolsTogglesAndSetsTheDefaultCrop)
{
    const QUuid id = add(mark(ImageAnnotationKind::arrow, { { 0.1, 0.1 }, { 0.5, 0.5 } }));
    model->setSelectedAnnotationID(id);
    // Crop drops the selection and starts with a rectangle inset by 0.1 on each side. Choosing
    // crop again switches the tool off, and going over to another tool removes the rectangle too.
    // The picture is not changed by this, so no undo step appears.
    editor->selectTool(ImageEditTool::crop);
    EXPECT_EQ(model->selectedTool(), ImageEditTool::crop);
    EXPECT_EQ(model->cropRect(), QRectF(0.1, 0.1, 0.8, 0.8));
    EXPECT_FALSE(model->selectedAnnotationID());
    editor->selectTool(ImageEditTool::crop);
    EXPECT_FALSE(model->selectedTool());
    EXPECT_FALSE(model->cropRect());
    editor->selectTool(ImageEditTool::crop);
    editor->selectTool(ImageEditTool::pen);
    EXPECT_FALSE(model->cropRect());
    EXPECT_TRUE(model->undoStack().isEmpty());
}

// One crop gesture: press and to are canvas points, expected is in fractions of the picture.
struct CropRow
{
    const char *name;
    QPointF press;
    QPointF to;
    QRectF expected;
};

TEST_F(ImageAnnotationEditorTest, CropDragsMoveResizeAndDraw)
{
    // The rectangle 0.25…0.75 is (100, 75)–(300, 225) on the canvas.
    const CropRow rows[] = {
        { "top-left corner, grabbed from 18 outside", { 100 - 18, 75 }, { 60, 30 }, QRectF(QPointF(0.15, 0.1), QPointF(0.75, 0.75)) },
        { "top-left past the bottom-right stops 0.05 short", { 100, 75 }, { 390, 290 }, QRectF(QPointF(0.7, 0.7), QPointF(0.75, 0.75)) },
        { "top-right", { 300, 75 }, { 340, 60 }, QRectF(QPointF(0.25, 0.2), QPointF(0.85, 0.75)) },
        { "bottom-left", { 100, 225 }, { 80, 255 }, QRectF(QPointF(0.2, 0.25), QPointF(0.75, 0.85)) },
        { "bottom-right", { 300, 225 }, { 320, 240 }, QRectF(QPointF(0.25, 0.25), QPointF(0.8, 0.8)) },
        { "move slides along the edge", { 200, 150 }, { 400, 150 }, QRectF(0.5, 0.25, 0.5, 0.5) },
        { "draw new outside", { 20, 20 }, { 60, 50 }, QRectF(0.05, 20.0 / 300, 0.1, 0.1) },
        { "a tiny new rectangle is 0.05 square", { 20, 20 }, { 21, 20 }, QRectF(0.05, 20.0 / 300, 0.05, 0.05) },
    };
    model->setSelectedTool(ImageEditTool::crop);
    for (const CropRow &row : rows) {
        SCOPED_TRACE(row.name);
        model->setCropRect(QRectF(0.25, 0.25, 0.5, 0.5));
        // What is being dragged depends on the press and not on where the pointer is now. The
        // second change jumps straight to the target, which in the second row lies beyond the
        // opposite corner.
        editor->handleCropDragChanged({ row.press, row.press + QPointF(1, 0) }, canvas);
        editor->handleCropDragChanged({ row.press, row.to }, canvas);
        editor->handleCropDragEnded();
        ASSERT_TRUE(model->cropRect());
        EXPECT_NEAR(model->cropRect()->left(), row.expected.left(), 1e-9);
        EXPECT_NEAR(model->cropRect()->top(), row.expected.top(), 1e-9);
        EXPECT_NEAR(model->cropRect()->width(), row.expected.width(), 1e-9);
        EXPECT_NEAR(model->cropRect()->height(), row.expected.height(), 1e-9);
        EXPECT_FALSE(model->cropDragMode());
    }
    EXPECT_TRUE(model->undoStack().isEmpty());
}

TEST_F(ImageAnnotationEditorTest, ApplyingACropBurnsInTheMarksAndUndoRestoresThem)
{
    add(mark(ImageAnnotationKind::rectangle, { { 0.3, 0.3 }, { 0.6, 0.6 } }));
    editor->selectTool(ImageEditTool::crop);
    model->setCropRect(QRectF(0.25, 0.25, 0.5, 0.5));
    EXPECT_EQ(editor->cropPixelSize(), QSize(400, 300));
    editor->applyCrop();
    EXPECT_EQ(model->baseCGImage()->size(), QSize(400, 300));
    EXPECT_EQ(session.imagePixelSize(), QSize(400, 300));
    EXPECT_TRUE(model->annotations().isEmpty());
    EXPECT_FALSE(model->cropRect());
    EXPECT_FALSE(model->selectedTool());
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(session.analyticsLastFeature(), AnalyticsFeature::crop);
    // One undo has to bring back both the uncropped picture and its marks, since the crop replaced
    // the one and emptied the other.
    model->undo();
    EXPECT_EQ(model->baseCGImage()->size(), QSize(800, 600));
    EXPECT_EQ(model->annotations().size(), 1);
}

TEST_F(ImageAnnotationEditorTest, ACropOutsideTheImageFailsAndChangesNothing)
{
    editor->selectTool(ImageEditTool::crop);
    // 0.995 × 800 is pixel 796, so only 4 of the 40 columns asked for are inside the picture. The
    // failed crop leaves the rectangle and the tool as they were, so the user can go on adjusting.
    model->setCropRect(QRectF(0.995, 0.2, 0.05, 0.05));
    // Apply is offered, yet almost all of the rectangle lies past the edge.
    EXPECT_TRUE(editor->canPressApply());
    editor->applyCrop();
    EXPECT_EQ(model->baseCGImage()->size(), QSize(800, 600));
    EXPECT_TRUE(model->cropRect());
    EXPECT_EQ(model->selectedTool(), ImageEditTool::crop);
    EXPECT_TRUE(model->undoStack().isEmpty());
    // 0.01 of the width is 8 pixels, too thin for Apply even with half the picture's height.
    model->setCropRect(QRectF(0.2, 0.2, 0.01, 0.5));
    EXPECT_FALSE(editor->canPressApply());
}

// The anchor is a fraction of size; the other numbers are in points.
struct FieldRow
{
    const char *name;
    QPointF anchor;
    QSizeF size;
    qreal font;
    qreal textWidth;
    QPointF origin;
    qreal width;
};

TEST(InlineTextFieldGeometryTest, PlacesAndSizesTheField)
{
    // The rows fit these rules. Width is the text plus 18 and at least 64: 80 + 18 = 98, while 10
    // + 18 becomes 64. It ends 8 before the right edge, 400 − 200 − 8 = 192, but that limit does
    // not go below 72; at x = 360 the field is 72 wide and moves left to 328. Near the bottom, 276
    // is pulled up to 300 − 19.76 − 10 = 270.24. Neither origin coordinate goes below 4, which
    // decides the narrow, low and left-edge rows.
    const FieldRow rows[] = {
        { "centre of 400 × 300", { 0.5, 0.5 }, { 400, 300 }, 19.76, 80, { 200, 150 }, 98 },
        { "near the right edge", { 0.9, 0.5 }, { 400, 300 }, 19.76, 80, { 328, 150 }, 72 },
        { "narrow canvas", { 0.5, 0.5 }, { 70, 300 }, 19.76, 200, { 4, 150 }, 72 },
        { "at the bottom", { 0.5, 0.92 }, { 400, 300 }, 19.76, 10, { 200, 300 - 19.76 - 10 }, 64 },
        { "low canvas", { 0.5, 0.5 }, { 400, 30 }, 19.76, 10, { 200, 4 }, 64 },
        { "long text stops at the right edge", { 0.5, 0.5 }, { 400, 300 }, 19.76, 900, { 200, 150 }, 192 },
        { "left edge", { 0.005, 0.5 }, { 400, 300 }, 16, 10, { 4, 150 }, 64 },
    };
    for (const FieldRow &row : rows) {
        SCOPED_TRACE(row.name);
        const InlineTextFieldGeometry geometry = ImageAnnotationEditor::inlineTextFieldGeometry(row.anchor, row.size, row.font, row.textWidth, 23.2);
        EXPECT_NEAR(geometry.origin.x(), row.origin.x(), 1e-9);
        EXPECT_NEAR(geometry.origin.y(), row.origin.y(), 1e-9);
        EXPECT_NEAR(geometry.width, row.width, 1e-9);
        EXPECT_EQ(geometry.height, 28);
    }
}

} // namespace
} // namespace tolvane
