#include "platform/vision/facedetector.h"

#include "tests/support/textimages.h"

#include <gtest/gtest.h>

using namespace tolvane::platform::vision;

TEST(FaceRectangleRequest, FindsTheAstronautsFace)
{
    const QImage photo(QStringLiteral(TOLVANE_FIXTURES_DIR "/imaging/astronaut.jpg"));
    ASSERT_FALSE(photo.isNull());
    FaceRectangleRequest request;
    request.perform(photo);
    ASSERT_TRUE(request.results().has_value());
    ASSERT_EQ(request.results()->size(), 1);
    // The face sits in the upper middle of the photo; boxes are bottom-left based.
    const QRectF face = request.results()->front();
    EXPECT_GT(face.y(), 0.4);
    EXPECT_GT(face.x(), 0.3);
    EXPECT_LT(face.right(), 0.8);
}

TEST(FaceRectangleRequest, FindsNoFaceInAScreenshot)
{
    const auto picture = tolvane::test::screenshotPicture();
    FaceRectangleRequest request;
    request.perform(picture.image);
    ASSERT_TRUE(request.results().has_value());
    EXPECT_TRUE(request.results()->isEmpty());
}

TEST(FaceRectangleRequest, CancelledBeforeItStartsFailsWithCodeOne)
{
    FaceRectangleRequest request;
    request.cancel();
    try {
        request.perform(QImage(QStringLiteral(TOLVANE_FIXTURES_DIR "/imaging/astronaut.jpg")));
        FAIL() << "no error";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::requestCancelled);
    }
}
