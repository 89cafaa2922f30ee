#include "app/image/annotationlayer.h"

#include "app/image/annotationgeometry.h"
#include "tests/app/image/editviewfixture.h"

#include "app/image/imageedittoolbar.h"
#include "app/image/inlinetextentry.h"
#include "core/base/localization.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/ghostbuttons.h"

#include <QPainter>

namespace tolvane {
namespace {

class AnnotationLayerTest : public test::EditViewFixture
{ };

bool isGrey(QRgb pixel)
{
    return std::abs(qRed(pixel) - 128) < 6 && std::abs(qGreen(pixel) - 128) < 6 && std::abs(qBlue(pixel) - 128) < 6;
}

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
    for (const auto &row : rows) {
        SCOPED_TRACE(qPrintable(toRaw(row.tool)));
        model().setSelectedTool(row.tool);
        const qsizetype before = model().annotations().size();
        drag(at(0.1, row.y), at(0.6, row.y + 0.1));
        ASSERT_EQ(model().annotations().size(), before + 1);
        EXPECT_EQ(model().annotations().back().kind(), row.kind);
    }
    EXPECT_EQ(model().undoStack().size(), 4);
    model().setSelectedAnnotationID(std::nullopt);
    const QImage image = grab();
    // On the pen stroke (its start) and well off it.
    const QPoint penStart = at(0.1, 0.55);
    EXPECT_TRUE(isReddish(image.pixel(penStart))) << std::hex << image.pixel(penStart);
    EXPECT_TRUE(isGrey(image.pixel(at(0.9, 0.05))));
    // The highlight is translucent: red over grey, not full red.
    const QRgb highlight = image.pixel(at(0.1, 0.75));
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
    for (int y = int(r.top() + 0.35 * r.height()); y < int(r.top() + 0.55 * r.height()); ++y) {
        const QRgb p = selected.pixel(frameX, y);
        accent += qBlue(p) > 180 && qRed(p) < 110;
    }
    EXPECT_GT(accent, 5);

    // Deselect, then hover: the lighter outline 3 points out.
    model().setSelectedAnnotationID(std::nullopt);
    view->editor().selectTool(ImageEditTool::arrow);
    hover(at(0.3, 0.45));
    ASSERT_EQ(model().hoveredAnnotationID(), model().annotations().front().id());
    const QImage hovered = grab();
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
    EXPECT_NEAR(moved.front().y(), 0.7, 0.01);
    EXPECT_NEAR(moved.back().y(), 0.7, 0.01);
    // The end handle.
    drag(at(0.6, 0.7), at(0.8, 0.2));
    const QList<QPointF> resized = model().annotations().front().points();
    EXPECT_NEAR(resized.back().x(), 0.8, 0.01);
    EXPECT_NEAR(resized.back().y(), 0.2, 0.01);
    EXPECT_NEAR(resized.front().x(), 0.2, 0.01);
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

TEST(AnnotationDrawingTest, TextAndMosaicsDrawAsTheyShould)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // A mosaic without previews is a gray box.
        drawAnnotation(painter,
            ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::mosaic, 0, 0, 0, 1, 26, { { 0.5, 0.1 }, { 0.9, 0.9 } }, std::nullopt,
                ImageMosaicStyle::pixelate),
            image.size(), false, false);
        // A text without text draws nothing.
        drawAnnotation(painter,
            ImageAnnotationItem(QUuid::createUuid(), ImageAnnotationKind::text, 1, 0, 0, 1, 2.2, { { 0.0, 0.0 } }, QString(), ImageMosaicStyle::pixelate),
            image.size(), false, false);
    }
    EXPECT_NEAR(qAlpha(image.pixel(140, 50)), 166, 2);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
}

TEST_F(AnnotationLayerTest, GrabsInLightAndDark)
{
    const QString target = qEnvironmentVariable("BREVIX_GRAB_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVIX_GRAB_DIR to look at the editor";
    installTranslations(*qApp);
    for (const auto &[mode, name] : { std::pair { platform::Appearance::Mode::light, "light" }, std::pair { platform::Appearance::Mode::dark, "dark" } }) {
        platform::Appearance::shared().setMode(mode);
        show(800, 600, QSize(1000, 700));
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
        QTest::keyClick(view->textEntry()->field(), Qt::Key_Return);
        editor.selectTool(ImageEditTool::arrow);
        model().setSelectedAnnotationID(model().annotations()[1].id());
        hover(at(0.1, 0.6));
        save(QStringLiteral("selected"));
        editor.selectTool(ImageEditTool::crop);
        save(QStringLiteral("crop"));
        editor.selectTool(ImageEditTool::crop);
        view->resize(560, 600);
        QTest::mouseClick(view->editToolbar()->optionsButton(), Qt::LeftButton);
        QTest::qWait(150);
        if (view->editToolbar()->popup())
            view->editToolbar()->popup()->grab().save(target + QStringLiteral("/annotation-popup-%1.png").arg(QLatin1String(name)));
        save(QStringLiteral("narrow"));
        session.setImageShowingInspector(false);
        session.setEditing(false);
        session.setHasUnsavedChanges(false);
        view.reset();
    }
    platform::Appearance::shared().setMode(platform::Appearance::Mode::system);
}

} // namespace
} // namespace tolvane
