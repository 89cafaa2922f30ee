/*
 * Runs the annotation layer inside an edit view and judges it mostly by its pixels. Mouse, wheel
 * and pinch events go to the canvas, change the marks or the zoom, and a grab or render then shows
 * what the layer paints. at() turns fractions of the picture into canvas pixels. Three rules run
 * through the tests: committed marks are kept in a cached image that is rebuilt only when needed,
 * partial repaints add up to what a full paint gives, and the screen agrees with marks drawn
 * directly or burnt into the picture. The closing test writes screenshots and is skipped unless a
 * target folder is set.
 */
#include "app/image/annotationlayer.h"

#include "app/image/annotationgeometry.h"
#include "tests/app/image/editviewfixture.h"

#include "app/image/imageedittoolbar.h"
#include "app/image/inlinetextentry.h"
#include "core/base/localization.h"
#include "core/imaging/imageprocessingengine.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/ghostbuttons.h"

#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QWheelEvent>

#include <cmath>

namespace tolvane {
namespace {

class AnnotationLayerTest : public test::EditViewFixture
{ };

// Each channel may be up to 5 away from 128, the tone these tests take for bare picture.
bool isGrey(QRgb pixel)
{
    return std::abs(qRed(pixel) - 128) < 6 && std::abs(qGreen(pixel) - 128) < 6 && std::abs(qBlue(pixel) - 128) < 6;
}

// Grey 128 fails on the red channel, so bare picture is not mistaken for ink.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

TEST_F(AnnotationLayerTest, EveryDrawingToolDrawsWhereTheDragWent)
{
    show();
    const struct
    {
        ImageEditTool tool;
        ImageAnnotationKind kind;
        double y;
    } rows[] = {
        { ImageEditTool::arrow, ImageAnnotationKind::arrow, 0.15 },
        { ImageEditTool::rectangle, ImageAnnotationKind::rectangle, 0.35 },
        { ImageEditTool::pen, ImageAnnotationKind::pen, 0.55 },
        { ImageEditTool::highlight, ImageAnnotationKind::highlight, 0.75 },
    };
    // The strokes start 0.2 of the height apart and drop by 0.1, so a press does not land on the
    // mark before and turn into a move.
    for (const auto &row : rows) {
        SCOPED_TRACE(qPrintable(toRaw(row.tool)));
        model().setSelectedTool(row.tool);
        const qsizetype before = model().annotations().size();
        drag(at(0.1, row.y), at(0.6, row.y + 0.1));
        ASSERT_EQ(model().annotations().size(), before + 1);
        EXPECT_EQ(model().annotations().back().kind(), row.kind);
    }
    EXPECT_EQ(model().undoStack().size(), 4);
    // The highlight drawn last is still selected, and its start handle would cover the very pixel
    // sampled for translucency below.
    model().setSelectedAnnotationID(std::nullopt);
    const QImage image = grab();
    // On the pen stroke (its start) and well off it.
    const QPoint penStart = at(0.1, 0.55);
    EXPECT_TRUE(isReddish(image.pixel(penStart))) << std::hex << image.pixel(penStart);
    EXPECT_TRUE(isGrey(image.pixel(at(0.9, 0.05))));
    // The highlight is translucent: red over grey, not full red.
    const QRgb highlight = image.pixel(at(0.1, 0.75));
    // Bare grey 128 fails the lower limit on red. Opaque red ink, such as 237, 66, 66, fails the
    // upper limit on red and the limit on green.
    EXPECT_GT(qRed(highlight), 140);
    EXPECT_LT(qRed(highlight), 220);
    EXPECT_GT(qGreen(highlight), 80);
}

TEST_F(AnnotationLayerTest, TheSelectionShowsItsFrameAndHandlesAndHoverItsOutline)
{
    show();
    view->editor().selectTool(ImageEditTool::rectangle);
    drag(at(0.3, 0.3), at(0.6, 0.6));
    ASSERT_TRUE(model().selectedAnnotationID());
    const QImage selected = grab();
    // The start handle: a white disc with an accent ring.
    const QRgb handle = selected.pixel(at(0.3, 0.3));
    EXPECT_GT(qRed(handle), 230);
    EXPECT_GT(qBlue(handle), 230);
    // The dashed frame 4 points outside the rectangle's bounds, left edge.
    const QRectF r = imageRect();
    const int frameX = int(std::round(r.left() + 0.3 * r.width() - 4));
    int accent = 0;
    // The frame is dashed, so a single sample could fall into a gap. The scan counts accent pixels
    // down one column from 0.35 to 0.55, which keeps clear of the corners at 0.3 and 0.6 and of
    // the handles there.
    for (int y = int(r.top() + 0.35 * r.height()); y < int(r.top() + 0.55 * r.height()); ++y) {
        const QRgb p = selected.pixel(frameX, y);
        accent += qBlue(p) > 180 && qRed(p) < 110;
    }
    EXPECT_GT(accent, 5);

    // Deselect, then hover: the lighter outline 3 points out.
    model().setSelectedAnnotationID(std::nullopt);
    view->editor().selectTool(ImageEditTool::arrow);
    // The pointer has to be on the left edge, since the middle of a large rectangle lets the
    // pointer through.
    hover(at(0.3, 0.45));
    ASSERT_EQ(model().hoveredAnnotationID(), model().annotations().front().id());
    const QImage hovered = grab();
    // The hover outline is paler than the selection frame, so blue is compared with red in the
    // same pixel and not with fixed limits.
    int bluish = 0;
    const int outlineX = int(std::round(r.left() + 0.3 * r.width() - 3));
    for (int y = int(r.top() + 0.35 * r.height()); y < int(r.top() + 0.55 * r.height()); ++y)
        bluish += qBlue(hovered.pixel(outlineX, y)) > qRed(hovered.pixel(outlineX, y)) + 20;
    EXPECT_GT(bluish, 3);
    hover(at(0.9, 0.9));
    EXPECT_FALSE(model().hoveredAnnotationID());
}

TEST_F(AnnotationLayerTest, MovingAndResizingByTheMouse)
{
    show();
    model().setSelectedTool(ImageEditTool::arrow);
    drag(at(0.2, 0.5), at(0.6, 0.5));
    ASSERT_EQ(model().annotations().size(), 1);
    // Grab the shaft and move it down.
    drag(at(0.4, 0.5), at(0.4, 0.7));
    const QList<QPointF> moved = model().annotations().front().points();
    // at() yields whole pixels, so the stored fractions are slightly off the ones asked for; 0.01
    // allows for that.
    EXPECT_NEAR(moved.front().y(), 0.7, 0.01);
    EXPECT_NEAR(moved.back().y(), 0.7, 0.01);
    // The end handle.
    drag(at(0.6, 0.7), at(0.8, 0.2));
    const QList<QPointF> resized = model().annotations().front().points();
    EXPECT_NEAR(resized.back().x(), 0.8, 0.01);
    EXPECT_NEAR(resized.back().y(), 0.2, 0.01);
    EXPECT_NEAR(resized.front().x(), 0.2, 0.01);
    // Drawing, moving and resizing take one step each. The loop below undoes all three, after
    // which the session must count as unmodified again.
    EXPECT_EQ(model().undoStack().size(), 3);
    // Undo all the way back to a clean document.
    while (model().canUndo())
        view->undo();
    EXPECT_TRUE(model().annotations().isEmpty());
    EXPECT_FALSE(session.hasUnsavedChanges());
}

TEST_F(AnnotationLayerTest, TheCommittedLayerIsRebuiltOnlyWhenTheMarksOrSizeChange)
{
    show();
    view->editor().selectTool(ImageEditTool::pen);
    drag(at(0.1, 0.1), at(0.5, 0.5));
    // Painting once here puts the stroke into the cache, so the count read below is a settled
    // baseline.
    grab();
    AnnotationCanvasLayer &layer = *view->annotationLayer();
    const int builds = layer.cacheBuilds();
    // Hovering and selecting repaint over the cache.
    hover(at(0.9, 0.9));
    model().setSelectedAnnotationID(std::nullopt);
    grab();
    EXPECT_EQ(layer.cacheBuilds(), builds);
    // A new mark, then a zoom step, rebuild it.
    drag(at(0.6, 0.6), at(0.8, 0.9));
    grab();
    EXPECT_EQ(layer.cacheBuilds(), builds + 1);
    session.setImageZoomScale(1.5);
    grab();
    EXPECT_EQ(layer.cacheBuilds(), builds + 2);
}

// Paints into target only what the canvas asks for, as the window system would
// (render() places the region's top-left corner at the offset).
void paintPending(ImageCanvas &canvas, QImage &target)
{
    // Read before rendering, because painting empties it. The empty flags leave out child widgets
    // and the window background. Pixels outside the region keep what earlier passes left there, so
    // a repaint that was not asked for stays visible as an old pixel.
    const QRegion region = canvas.pendingRepaint();
    if (!region.isEmpty())
        canvas.render(&target, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
}

TEST_F(AnnotationLayerTest, RepaintingOnlyWhatChangedEndsAsAFullPaintWould)
{
    show();
    model().setAnnotations({ ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::rectangle, 0.15, 0.39, 0.92, 1, 3.8, { { 0.6, 0.6 }, { 0.8, 0.8 } },
                                 std::nullopt, ImageMosaicStyle::pixelate),
        ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::pen, 0.06, 0.72, 0.51, 1, 3.8, { { 0.1, 0.9 }, { 0.4, 0.85 }, { 0.5, 0.95 } },
            std::nullopt, ImageMosaicStyle::pixelate) });
    // Plays the part of the window: painted in full once, then only patched by paintPending()
    // until the comparison at the end.
    QImage target(canvas().size(), QImage::Format_RGB32);
    canvas().render(&target);
    ASSERT_TRUE(canvas().pendingRepaint().isEmpty());
    const QRect whole = canvas().rect();

    // A pen stroke: each move asks for a small rectangle around its new end.
    view->editor().selectTool(ImageEditTool::pen);
    const QPoint from = at(0.1, 0.1);
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, from);
    paintPending(canvas(), target);
    for (int i = 1; i <= 12; ++i) {
        // Twelve pixels to the right per step, up and down by 10. At the last step the stroke is
        // 144 wide, so a request under 60 cannot cover all of it.
        const QPoint p = from + QPoint(i * 12, (i % 2) * 10);
        // Built by hand so that the event reports the left button as held, which makes it a drag
        // and not a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(p), canvas().mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
        const QRect asked = canvas().pendingRepaint().boundingRect();
        // The first move is left out of the size check, because it passes the threshold and starts
        // the stroke.
        if (i > 1) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(asked.contains(p)) << "the new end";
            EXPECT_LT(asked.width(), 60) << "not the whole stroke";
        }
        paintPending(canvas(), target);
    }
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, from + QPoint(144, 0));
    paintPending(canvas(), target);

    // Moving the rectangle by its edge, then hovering the stroke.
    view->editor().selectTool(ImageEditTool::arrow);
    paintPending(canvas(), target);
    // Halfway down the left edge of the blue rectangle, since a press in its middle would go
    // through it.
    const QPoint edge = at(0.6, 0.7);
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, edge);
    paintPending(canvas(), target);
    for (int i = 1; i <= 6; ++i) {
        const QPoint p = edge - QPoint(i * 15, i * 8);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), canvas().mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
        // The place the mark leaves and the place it reaches both need painting, but that must not
        // grow to the whole canvas.
        EXPECT_NE(canvas().pendingRepaint().boundingRect(), whole);
        paintPending(canvas(), target);
    }
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, edge - QPoint(90, 48));
    paintPending(canvas(), target);
    // This is the middle point of the green stroke set up at the start, so the hover is sure to
    // find it.
    hover(at(0.4, 0.85));
    EXPECT_TRUE(model().hoveredAnnotationID());
    EXPECT_NE(canvas().pendingRepaint().boundingRect(), whole);
    paintPending(canvas(), target);
    hover(at(0.95, 0.05));
    paintPending(canvas(), target);

    // The comparison has no tolerance. If one of the requests above had left out a spot, the
    // patched image would still show old pixels there and differ from this fresh paint.
    QImage full(canvas().size(), QImage::Format_RGB32);
    canvas().render(&full);
    int differing = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            differing += full.pixel(x, y) != target.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    // A zoom step repaints everything.
    session.setImageZoomScale(1.2);
    EXPECT_EQ(canvas().pendingRepaint().boundingRect(), whole);
}

TEST_F(AnnotationLayerTest, APinchScalesTheCachedMarksAndRendersThemSharpWhenItEnds)
{
    show();
    view->editor().selectTool(ImageEditTool::rectangle);
    drag(at(0.2, 0.2), at(0.6, 0.6));
    grab();
    AnnotationCanvasLayer &layer = *view->annotationLayer();
    const int builds = layer.cacheBuilds();
    const QPointF centre = QRectF(canvas().rect()).center();
    // The value is the change of scale in one step: 0.1 multiplies the zoom by 1.1, so five steps
    // give about 1.61. Begin and End bracket the steps, and between them the layer may stretch the
    // image it already has.
    const auto gesture = [&](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, centre, centre, canvas().mapToGlobal(centre), value, QPointF());
        QCoreApplication::sendEvent(&canvas(), &event);
    };
    gesture(Qt::BeginNativeGesture, 0);
    for (int i = 0; i < 5; ++i) {
        gesture(Qt::ZoomNativeGesture, 0.1);
        const QImage image = grab();
        // The scaled layer still shows the rectangle's corner where it now lies.
        EXPECT_TRUE(isReddish(image.pixel(at(0.2, 0.4)))) << i;
    }
    EXPECT_NEAR(session.imageZoomScale(), std::pow(1.1, 5), 1e-9);
    EXPECT_EQ(layer.cacheBuilds(), builds) << "no rebuild during the pinch";
    gesture(Qt::EndNativeGesture, 0);
    // The end of the gesture brings no new zoom, yet the whole canvas must be painted again,
    // because the stretched image on screen is to give way to a sharp one.
    EXPECT_EQ(canvas().pendingRepaint().boundingRect(), canvas().rect());
    grab();
    EXPECT_EQ(layer.cacheBuilds(), builds + 1) << "sharp at the final zoom";
}

TEST_F(AnnotationLayerTest, AMarkBeingMovedIsDrawnOverTheCacheUntilReleased)
{
    show();
    view->editor().selectTool(ImageEditTool::rectangle);
    drag(at(0.2, 0.2), at(0.6, 0.6));
    // This stroke stays put, so the cache has something to hold while the rectangle is dragged
    // over it.
    view->editor().selectTool(ImageEditTool::pen);
    drag(at(0.1, 0.9), at(0.9, 0.9));
    view->editor().selectTool(ImageEditTool::arrow);
    grab();
    AnnotationCanvasLayer &layer = *view->annotationLayer();
    const int builds = layer.cacheBuilds();
    const QPoint edge = at(0.2, 0.4);
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, edge);
    grab();
    for (int i = 1; i <= 5; ++i) {
        const QPoint p = edge + QPoint(i * 6, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), canvas().mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas(), &move);
        const QImage image = grab();
        EXPECT_TRUE(isReddish(image.pixel(p))) << i;
        // Four pixels left of the old edge is the column where a selection frame would stand. The
        // first step already puts the edge 6 and its frame 2 to the right of the old edge, so bare
        // grey is due here from then on.
        EXPECT_TRUE(isGrey(image.pixel(edge - QPoint(4, 0)))) << "gone from where it was";
    }
    // The press takes the rectangle out of the cached image, which costs one build, and the five
    // moves reuse the result. The release puts it back, which is the second.
    EXPECT_EQ(layer.cacheBuilds(), builds + 1) << "once without it, at the press";
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(30, 0));
    grab();
    EXPECT_EQ(layer.cacheBuilds(), builds + 2);
}

// Tall enough that the cached layer is drawn in several bands; every mark
// crosses band seams, the translucent highlights many times and over themselves.
QList<ImageAnnotationItem> seamMarks()
{
    // Green and blue are fixed and red differs from mark to mark, so overlaps painted in another
    // order would show as a change of colour.
    const auto mark = [](ImageAnnotationKind kind, double red, double width, QList<QPointF> points, std::optional<QString> text = std::nullopt) {
        return ImageAnnotationItem(QUuid::createUuid(), kind, red, 0.3, 0.2, 1, width, std::move(points), std::move(text), ImageMosaicStyle::pixelate);
    };
    QList<QPointF> zigzag;
    QList<QPointF> loop;
    QList<QPointF> wave;
    // 61 points each. The zigzag jumps between 0.1 and 0.4 across while it runs from 0.02 to 0.98
    // down. The loop swings by 0.3 around x = 0.55 and by 0.45 around the middle height. The wave
    // makes about four full swings over the width, as 25 / 2π is close to 4.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        zigzag.append({ 0.1 + 0.3 * (i % 2), 0.02 + 0.96 * t });
        loop.append({ 0.55 + 0.3 * std::sin(t * 12.6), 0.5 + 0.45 * std::cos(t * 9.4) });
        wave.append({ 0.05 + 0.9 * t, 0.5 + 0.45 * std::sin(t * 25) });
    }
    return {
        mark(ImageAnnotationKind::highlight, 0.93, 15.2, zigzag),
        mark(ImageAnnotationKind::highlight, 0.2, 15.2, loop),
        mark(ImageAnnotationKind::pen, 0.9, 3.8, wave),
        mark(ImageAnnotationKind::arrow, 0.1, 3.8, { { 0.9, 0.05 }, { 0.6, 0.95 } }),
        mark(ImageAnnotationKind::rectangle, 0.5, 3.8, { { 0.3, 0.1 }, { 0.7, 0.9 } }),
        mark(ImageAnnotationKind::text, 0.8, 3.8, { { 0.2, 0.48 } }, QStringLiteral("Across")),
    };
}

// A pixel counts once if one of its three colour channels is off by more than tolerance; alpha is
// not looked at. The loops run over the size of a, so b must be at least as large.
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance || std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return differing;
}

TEST_F(AnnotationLayerTest, MarksAcrossBandSeamsShowAsDrawnInOnePass)
{
    show(500, 1000, QSize(700, 1201));
    view->editor().selectTool(ImageEditTool::pen);
    const QRectF r = imageRect();
    ASSERT_GE(r.height(), 640) << "room for several bands";
    ASSERT_EQ(r.topLeft(), r.topLeft().toPoint()) << "whole pixels, as the reference is drawn";
    // Taken before the marks are set, with the tool already chosen. Whatever else the canvas shows
    // is then the same on both sides of the comparison.
    const QImage base = grab();
    model().setAnnotations(seamMarks());
    const QImage banded = grab();
    // The same marks straight over the picture, with one painter.
    QImage reference = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is converted below. Moving the origin to the
        // picture's corner makes fractions fall on the same pixels as in the layer.
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(r.topLeft());
        for (const ImageAnnotationItem &item : model().annotations())
            drawAnnotation(painter, item, r.size(), model().displayedPixelSize(), true, true);
    }
    reference = reference.convertToFormat(QImage::Format_RGB32);
    // Compositing the layer apart rounds a little; a part drawn twice or left
    // out at a seam differs by far more.
    EXPECT_EQ(differingPixels(banded, reference, 3), 0);
    EXPECT_GT(differingPixels(banded, base, 3), 1000) << "the marks are there";
}

TEST_F(AnnotationLayerTest, EachZoomStepPaintsWhatAFreshLayerPaints)
{
    show(500, 1000, QSize(700, 1201));
    view->editor().selectTool(ImageEditTool::pen);
    model().setAnnotations(seamMarks());
    QImage target(canvas().size(), QImage::Format_RGB32);
    canvas().render(&target);
    const QPointF centre = QRectF(canvas().rect()).center();
    // Out, back, past the start (a larger layer) and out again.
    for (const int notch : { -120, 120, 120, 120, -120 }) {
        SCOPED_TRACE(session.imageZoomScale());
        QWheelEvent wheel(centre, canvas().mapToGlobal(centre), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&canvas(), &wheel);
        paintPending(canvas(), target);
        // Stands in for the used layer, so that the full image comes from a layer without any
        // cache history. As a local object it has to be off the canvas again before this pass
        // ends.
        AnnotationCanvasLayer fresh(model(), view->editor());
        AnnotationCanvasLayer *used = view->annotationLayer();
        canvas().removeLayer(used);
        canvas().addLayer(&fresh);
        QImage full(canvas().size(), QImage::Format_RGB32);
        canvas().render(&full);
        canvas().removeLayer(&fresh);
        canvas().addLayer(used);
        EXPECT_EQ(differingPixels(target, full, 0), 0);
        // Paints whatever is still pending after the two layers were exchanged, so the next notch
        // begins with nothing left over.
        paintPending(canvas(), target);
    }
    // A notch multiplies or divides the zoom by 1.1: 1, 0.909, 1, 1.1, 1.21 and back to 1.1.
    EXPECT_NEAR(session.imageZoomScale(), 1.1, 1e-9);
}

// The box of the red ink in image, in its pixels; the composite's grey shadow is not red.
QRectF redInk(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The ink used below is 0.93 red and 0.1 green, so a fully covered pixel gives 237 −
            // 26 = 211. Over white the difference shrinks with the cover, and 120 keeps pixels
            // that are more than about 57 % ink. White and grey give 0.
            if (qRed(pixel) - qGreen(pixel) > 120)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    // Without any red the box is empty. In QRectF right() is left plus width, while in QRect it is
    // one less, so the edges can be scaled only after this conversion.
    return QRectF(box);
}

TEST_F(AnnotationLayerTest, ATextMarkOnScreenCoversWhatTheSavedPictureBurnsIn)
{
    // Wider than 800 pixels, so that a reference unit is more than a pixel, and shown smaller than it is.
    QImage picture(1200, 600, QImage::Format_RGB32);
    // At 1200 pixels wide a reference unit is 1200 / 800 = 1.5 pixels, so width 3.8 gives a font
    // of 19.76 × 1.5 = 29.64 pixels in the saved picture.
    picture.fill(Qt::white);
    show(picture, QSize(900, 700));
    model().setAnnotations({ ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::text, 0.93, 0.1, 0.1, 1, 3.8, { { 0.55, 0.42 } },
        QStringLiteral("Edge of it"), ImageMosaicStyle::pixelate) });
    const QRectF burnt = redInk(ImageProcessingEngine::renderComposite(*model().baseCGImage(), model().annotations()));
    ASSERT_FALSE(burnt.isEmpty());
    for (const double zoom : { 1.0, 1.6, 2.5 }) {
        SCOPED_TRACE(zoom);
        session.setImageZoomScale(zoom);
        // Lets pending events run after the zoom change, before pixels and the picture's rectangle
        // are read.
        QCoreApplication::processEvents();
        const QRectF shown = redInk(grab());
        ASSERT_FALSE(shown.isEmpty());
        // Screen pixels to image pixels.
        const QRectF r = imageRect();
        // Shown 800 points wide, the picture has 1.5 pixels a point and the tolerance below is 2.
        // Shown larger than its own size, the floor of 1 applies and the tolerance is 1.5.
        const qreal pixelsPerPoint = picture.width() / r.width();
        const QRectF mapped((shown.left() - r.left()) * pixelsPerPoint, (shown.top() - r.top()) * pixelsPerPoint, shown.width() * pixelsPerPoint,
            shown.height() * pixelsPerPoint);
        // Within a pixel of the coarser of the two rasters.
        const qreal tolerance = std::max(1.0, pixelsPerPoint) + 0.5;
        EXPECT_NEAR(mapped.left(), burnt.left(), tolerance);
        EXPECT_NEAR(mapped.top(), burnt.top(), tolerance);
        EXPECT_NEAR(mapped.right(), burnt.right(), tolerance);
        EXPECT_NEAR(mapped.bottom(), burnt.bottom(), tolerance);
    }
}

TEST(AnnotationDrawingTest, TextAndMosaicsDrawAsTheyShould)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        // A mosaic without previews is a gray box.
        drawAnnotation(painter,
            ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, 26, { { 0.5, 0.1 }, { 0.9, 0.9 } }, std::nullopt,
                ImageMosaicStyle::pixelate),
            image.size(), image.size(), false, false);
        // A text without text draws nothing.
        drawAnnotation(painter,
            ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::text, 1, 0, 0, 1, 2.2, { { 0.0, 0.0 } }, QString(), ImageMosaicStyle::pixelate),
            image.size(), image.size(), false, false);
    }
    // The box spans 100 to 180 across and 10 to 90 down, so this is its centre. 166 of 255 is
    // about 65 % opaque.
    EXPECT_NEAR(qAlpha(image.pixel(140, 50)), 166, 2);
    // The text was anchored at (0, 0), so anything drawn for it would show in this corner.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
}

TEST_F(AnnotationLayerTest, GrabsInLightAndDark)
{
    // The pictures are meant for the eye and nothing is asserted about them, so the test runs only
    // when it is told where to put them.
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the editor";
    installTranslations(*qApp);
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        show(800, 600, QSize(1000, 700));
        // The wait lets layout and painting settle before the grab. Files are named after the step
        // and the mode, for example annotation-typing-light.png.
        const auto save = [&](const QString &what) {
            QTest::qWait(150);
            view->grab().save(target + QStringLiteral("/annotation-%1-%2.png").arg(what, QLatin1String(name)));
        };
        ImageAnnotationEditor &editor = view->editor();
        model().setSelectedTool(ImageEditTool::arrow);
        drag(at(0.1, 0.1), at(0.4, 0.3));
        editor.selectTool(ImageEditTool::rectangle);
        drag(at(0.5, 0.1), at(0.8, 0.4));
        editor.selectTool(ImageEditTool::pen);
        drag(at(0.1, 0.6), at(0.4, 0.8), 12);
        editor.selectTool(ImageEditTool::highlight);
        drag(at(0.5, 0.6), at(0.9, 0.6));
        editor.selectTool(ImageEditTool::mosaic);
        drag(at(0.6, 0.75), at(0.8, 0.9));
        editor.selectTool(ImageEditTool::text);
        QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::NoModifier, at(0.15, 0.45));
        QTest::keyClicks(view->textEntry()->field(), QStringLiteral("Look here"));
        save(QStringLiteral("typing"));
        // Return commits the typed text, so it is a finished mark in the pictures that follow.
        QTest::keyClick(view->textEntry()->field(), Qt::Key_Return);
        editor.selectTool(ImageEditTool::arrow);
        // Index 1 is the rectangle, the second mark drawn. With the pointer on the start of the
        // pen stroke, one picture shows both a selection and a hover.
        model().setSelectedAnnotationID(model().annotations()[1].id());
        hover(at(0.1, 0.6));
        save(QStringLiteral("selected"));
        editor.selectTool(ImageEditTool::crop);
        save(QStringLiteral("crop"));
        // Choosing crop a second time switches it off, so the narrow picture is taken without a
        // crop rectangle.
        editor.selectTool(ImageEditTool::crop);
        view->resize(560, 600);
        QTest::mouseClick(view->editToolbar()->optionsButton(), Qt::LeftButton);
        QTest::qWait(150);
        if (view->editToolbar()->popup())
            view->editToolbar()->popup()->grab().save(target + QStringLiteral("/annotation-popup-%1.png").arg(QLatin1String(name)));
        save(QStringLiteral("narrow"));
        // Inspector, editing and unsaved flag are reset before the view goes, so the dark pass
        // does not inherit them from the light one.
        session.setImageShowingInspector(false);
        session.setEditing(false);
        session.setHasUnsavedChanges(false);
        view.reset();
    }
    // The appearance object is shared and outlives this test, so a forced mode left in place would
    // carry over into tests that run later in the same process.
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
