#include "core/imaging/smartmosaiccategory.h"

#include <gtest/gtest.h>

using namespace tolvane;

TEST(SmartMosaicCategory, RawValuesReadBackExactly)
{
    EXPECT_EQ(smartMosaicCategoryFromRaw(u"ipAddress"), SmartMosaicCategory::ipAddress);
    EXPECT_EQ(displayName(SmartMosaicCategory::ipAddress), QStringLiteral("IP address"));
    EXPECT_EQ(smartMosaicCategoryFromRaw(u"IpAddress"), std::nullopt);
    EXPECT_EQ(smartMosaicCategoryFromRaw(u""), std::nullopt);
    EXPECT_EQ(smartMosaicSceneFromRaw(u"developerConfig"), SmartMosaicScene::developerConfig);
    EXPECT_EQ(smartMosaicSceneFromRaw(u"developerconfig"), std::nullopt);
}

TEST(SmartMosaicCategory, EveryCaseRoundTripsInListOrder)
{
    ASSERT_EQ(allSmartMosaicCategories.size(), 29u);
    EXPECT_EQ(allSmartMosaicCategories.front(), SmartMosaicCategory::email);
    EXPECT_EQ(allSmartMosaicCategories.back(), SmartMosaicCategory::barcode);
    for (const SmartMosaicCategory category : allSmartMosaicCategories) {
        SCOPED_TRACE(toRaw(category).toStdString());
        EXPECT_EQ(smartMosaicCategoryFromRaw(toRaw(category)), category);
        EXPECT_FALSE(displayName(category).isEmpty());
    }
    EXPECT_EQ(toRaw(SmartMosaicCategory::taxOrNationalID), QStringLiteral("taxOrNationalID"));
    EXPECT_EQ(displayName(SmartMosaicCategory::secretKey).size(), 12);
    EXPECT_EQ(displayName(SmartMosaicCategory::barcode), QStringLiteral("QR code or barcode"));
    for (const SmartMosaicScene scene : allSmartMosaicScenes)
        EXPECT_EQ(smartMosaicSceneFromRaw(toRaw(scene)), scene);
    EXPECT_EQ(displayName(SmartMosaicScene::identityDocument), QStringLiteral("ID document or identity form"));
    ASSERT_EQ(allSmartMosaicLabelKinds.size(), 16u);
    EXPECT_EQ(allSmartMosaicLabelKinds.front(), SmartMosaicLabelKind::password);
    EXPECT_EQ(allSmartMosaicLabelKinds.back(), SmartMosaicLabelKind::address);
}
