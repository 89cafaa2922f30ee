/*
 * The raw strings of the annotation kinds and mosaic styles are pinned in both directions, along
 * with their order in the lists of all values. A last test checks that an item keeps what its
 * constructor and setters receive and builds its colour from the stored components.
 */
#include "core/imaging/imageannotationitem.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace tolvane;

namespace {

// Satisfied when a == b compiles for T, which lets a static_assert demand that the operator is
// absent.
template<typename T>
concept EqualityComparable = requires(const T &a, const T &b)
{
    a == b;
};

TEST(ImageAnnotationKind, RawValuesInDeclarationOrder)
{
    const char *raws[] = { "arrow", "rectangle", "pen", "highlight", "mosaic", "text" };
    // This has to be an ASSERT, because the loop indexes both arrays with one count.
    ASSERT_EQ(std::size(raws), allImageAnnotationKinds.size());
    for (size_t i = 0; i < allImageAnnotationKinds.size(); ++i) {
        SCOPED_TRACE(raws[i]);
        EXPECT_EQ(toRaw(allImageAnnotationKinds[i]), QLatin1String(raws[i]));
        EXPECT_EQ(id(allImageAnnotationKinds[i]), QLatin1String(raws[i]));
        EXPECT_EQ(imageAnnotationKindFromRaw(QString::fromLatin1(raws[i])), allImageAnnotationKinds[i]);
    }
    // Parsing is case-sensitive and accepts no abbreviations.
    EXPECT_FALSE(imageAnnotationKindFromRaw(u"Arrow"));
    EXPECT_FALSE(imageAnnotationKindFromRaw(u"rect"));
}

TEST(ImageMosaicStyle, RawValuesInDeclarationOrder)
{
    ASSERT_EQ(allImageMosaicStyles.size(), 2u);
    EXPECT_EQ(allImageMosaicStyles[0], ImageMosaicStyle::pixelate);
    EXPECT_EQ(allImageMosaicStyles[1], ImageMosaicStyle::blur);
    EXPECT_EQ(imageMosaicStyleFromRaw(u"blur"), ImageMosaicStyle::blur);
    EXPECT_EQ(imageMosaicStyleFromRaw(u"pixelate"), ImageMosaicStyle::pixelate);
    EXPECT_FALSE(imageMosaicStyleFromRaw(u"Blur"));
    // A style hashes like its raw string under the same seed.
    EXPECT_EQ(qHash(ImageMosaicStyle::blur, 3), qHash(QStringLiteral("blur"), 3));
}

TEST(ImageAnnotationItem, KeepsItsFieldsAndOffersNoEquality)
{
    static_assert(!EqualityComparable<ImageAnnotationItem>);
    const QUuid id = QUuid::createUuid();
    ImageAnnotationItem item(id, ImageAnnotationKind::text, 0.25, 0.5, 1.0, 0.75, 3, { QPointF(0.1, 0.2) }, QStringLiteral("Hi"), ImageMosaicStyle::blur);
    EXPECT_EQ(item.id(), id);
    EXPECT_EQ(item.kind(), ImageAnnotationKind::text);
    EXPECT_EQ(item.lineWidth(), 3);
    EXPECT_EQ(item.text(), QStringLiteral("Hi"));
    item.setPoints({ QPointF(0.3, 0.4), QPointF(0.5, 0.6) });
    item.setText(std::nullopt);
    item.setMosaicStyle(ImageMosaicStyle::pixelate);
    EXPECT_EQ(item.points().size(), 2);
    EXPECT_FALSE(item.text());
    EXPECT_EQ(item.mosaicStyle(), ImageMosaicStyle::pixelate);

    const QColor color = item.cgColor();
    EXPECT_EQ(color.spec(), QColor::Rgb);
    // QColor keeps 16 bits per channel for RGB, so a stored component can be off by about 1e-5,
    // well within the tolerance.
    EXPECT_NEAR(color.redF(), 0.25, 1e-4);
    EXPECT_NEAR(color.greenF(), 0.5, 1e-4);
    EXPECT_NEAR(color.blueF(), 1.0, 1e-4);
    EXPECT_NEAR(color.alphaF(), 0.75, 1e-4);
}

} // namespace
