/*
 * Checks the usage events that the image model reports, compared as the text lines the test
 * analytics recorded. The model joins what the caller passes (result, feature, extra parameters)
 * with context about the open document, such as file kind, preview source and surface. Each test
 * calls show() first, which opens a small picture and empties the record, so only events caused by
 * the test itself are compared.
 */
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "tests/app/image/imagetestfiles.h"
#include "tests/app/session/scripteddialogs.h"
#include "tests/app/session/sessiontestsupport.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

class ImageUsageTest : public ::testing::Test
{
protected:
    ~ImageUsageTest() override
    {
        // The model was built on the session and must be gone before the session is reset.
        model.reset();
        session.resetState();
    }

    void show(AnalyticsSurface surface)
    {
        const QUrl url = test::writeFile(test::makeTempDir() + QStringLiteral("/q.png"), test::pngBytes(test::quadrantImage(20, 10)));
        session.open(url, AnalyticsPreviewSource::spaceGlim, surface);
        model = std::make_unique<ImagePreviewModel>(session.fileURL(), session, surface == AnalyticsSurface::panel);
        // Taking the events also removes them, which discards whatever opening the picture logged.
        analytics.takeEvents();
    }

    test::ScriptedDialogs dialogs;
    test::SessionAnalytics analytics;
    DocumentSession session { *analytics.service };
    std::unique_ptr<ImagePreviewModel> model;
};

TEST_F(ImageUsageTest, AnEventCarriesTheDocumentContextTheResultTheFeatureAndItsExtras)
{
    show(AnalyticsSurface::window);
    model->reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::failed, AnalyticsFeature::smartMosaic,
        AnalyticsParameters().set(AnalyticsParamKey::failureStage, QStringLiteral("tool")).set(AnalyticsParamKey::failureKind, QStringLiteral("no_text")));
    model->reportUsage(AnalyticsEvent::documentOutput, AnalyticsResult::started, std::nullopt,
        AnalyticsParameters().set(AnalyticsParamKey::outputAction, QStringLiteral("copy")).set(AnalyticsParamKey::outputFormat, QStringLiteral("png")));
    // The keys come out in alphabetical order, not in the order they were set: failure_stage is
    // set first yet stands after failure_kind.
    EXPECT_EQ(analytics.takeEvents(),
        QStringList({ QStringLiteral("event feature_used failure_kind=no_text failure_stage=tool feature=smart_mosaic file_kind=image "
                                     "preview_source=space_glim result=failed surface=window"),
            QStringLiteral("event document_output file_kind=image output_action=copy output_format=png preview_source=space_glim result=started surface=window") }))
        << "no text_mode for an image; no feature key without a feature";
}

TEST_F(ImageUsageTest, InTheQuickPanelThePendingOpenOfTheSameLoadGoesFirst)
{
    show(AnalyticsSurface::panel);
    // The open event is only scheduled here, under the token of the current load. The report that
    // follows must push it out ahead of its own event, or the log would show a file used before it
    // was opened.
    analytics.service->schedulePreviewOpened(session.loadToken(), AnalyticsParameters().set(AnalyticsParamKey::surface, QStringLiteral("panel")),
        [] { return true; });
    model->reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::success, AnalyticsFeature::rotate);
    const QStringList events = analytics.takeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].startsWith(QStringLiteral("event preview_opened")));
    EXPECT_TRUE(events[1].startsWith(QStringLiteral("event feature_used")));
}

TEST_F(ImageUsageTest, WithoutAFileSummaryTheKindIsUnknown)
{
    show(AnalyticsSurface::window);
    // The reset takes the file summary away while the model lives on, so the kind has to be looked
    // up when the event is reported and not remembered from construction.
    session.resetState();
    model->reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::success, AnalyticsFeature::crop);
    const QStringList events = analytics.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].contains(QStringLiteral("file_kind=unknown"))) << events[0].toStdString();
}

} // namespace
} // namespace tolvane
