// Every enumeration with raw values, in the framework and the application:
// each case has its own non-empty raw value, which reads back as that case and
// only exactly (case-sensitive, no surrounding white space).
#include "core/base/rawvalue.h"

#include "app/shell/analyticsevent.h"
#include "app/shell/analyticsparamkey.h"
#include "app/shell/analyticsuserproperty.h"
#include "app/shell/analyticsvalues.h"
#include "core/files/filecategory.h"
#include "core/ipc/sharedappearance.h"
#include "core/markdown/markdownexportformat.h"
#include "core/previewactions/previewactiondescriptor.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tolvane;

namespace {

// One enumeration, its cases reduced to their declaration index.
struct Enumeration
{
    const char *name;
    std::vector<QString> raws;
    std::function<std::optional<std::size_t>(QStringView)> parse;
    // The longest raw value allowed, 0 for no limit.
    qsizetype maxLength = 0;
};

void PrintTo(const Enumeration &row, std::ostream *os)
{
    *os << row.name;
}

template<typename E, std::size_t N>
Enumeration enumeration(const char *name, const std::array<E, N> &cases, std::optional<E> (*fromRaw)(QStringView), qsizetype maxLength = 0)
{
    std::vector<QString> raws;
    for (const E value : cases)
        raws.push_back(toRaw(value));
    return { name, std::move(raws), [fromRaw](QStringView raw) -> std::optional<std::size_t> {
                if (const std::optional<E> value = fromRaw(raw))
                    return static_cast<std::size_t>(*value);
                return std::nullopt;
            },
        maxLength };
}

// The analytics client takes names and values of up to 100 characters.
template<typename E, std::size_t N> Enumeration analytics(const char *name, const std::array<E, N> &cases, std::optional<E> (*fromRaw)(QStringView))
{
    return enumeration(name, cases, fromRaw, 100);
}

// The same letters in another case: upper case, or lower case when already upper.
QString otherCase(const QString &raw)
{
    const QString upper = raw.toUpper();
    return upper != raw ? upper : raw.toLower();
}

class RawValueEnumeration : public ::testing::TestWithParam<Enumeration>
{
};

TEST_P(RawValueEnumeration, RoundTripsUniqueAndExact)
{
    const Enumeration &row = GetParam();
    ASSERT_FALSE(row.raws.empty());
    const QSet<QString> all(row.raws.begin(), row.raws.end());
    QSet<QString> seen;
    for (std::size_t i = 0; i < row.raws.size(); ++i) {
        const QString &raw = row.raws[i];
        SCOPED_TRACE(raw.toStdString());
        EXPECT_FALSE(raw.isEmpty());
        if (row.maxLength > 0) {
            EXPECT_LE(raw.size(), row.maxLength);
        }
        EXPECT_FALSE(seen.contains(raw)) << "two cases share a raw value";
        seen.insert(raw);
        EXPECT_EQ(row.parse(raw), i);
        if (!all.contains(otherCase(raw))) {
            EXPECT_EQ(row.parse(otherCase(raw)), std::nullopt);
        }
        for (const QString &near : { raw + QLatin1Char(' '), QLatin1Char(' ') + raw, raw + QLatin1Char('\n'), raw.left(raw.size() - 1) }) {
            if (!all.contains(near)) {
                EXPECT_EQ(row.parse(near), std::nullopt) << near.toStdString();
            }
        }
    }
    EXPECT_EQ(row.parse(u""), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RawValueEnumeration,
    ::testing::Values(enumeration("file_category", allFileCategories, fileCategoryFromRaw),
        enumeration("preview_action_placement", allPreviewActionPlacements, previewActionPlacementFromRaw),
        enumeration("markdown_export_format", allMarkdownExportFormats, markdownExportFormatFromRaw),
        enumeration("shared_canvas_theme", allSharedCanvasThemes, sharedCanvasThemeFromRaw),
        analytics("analytics_event", allAnalyticsEvents, analyticsEventFromRaw),
        analytics("analytics_param_key", allAnalyticsParamKeys, analyticsParamKeyFromRaw),
        analytics("analytics_user_property", allAnalyticsUserProperties, analyticsUserPropertyFromRaw),
        analytics("analytics_origin", allAnalyticsOrigins, analyticsOriginFromRaw),
        analytics("analytics_surface", allAnalyticsSurfaces, analyticsSurfaceFromRaw),
        analytics("analytics_space_state", allAnalyticsSpaceStates, analyticsSpaceStateFromRaw),
        analytics("analytics_preview_source", allAnalyticsPreviewSources, analyticsPreviewSourceFromRaw),
        analytics("analytics_feature", allAnalyticsFeatures, analyticsFeatureFromRaw),
        analytics("analytics_retry_kind", allAnalyticsRetryKinds, analyticsRetryKindFromRaw),
        analytics("analytics_check_mode", allAnalyticsCheckModes, analyticsCheckModeFromRaw),
        analytics("analytics_defaults_coverage", allAnalyticsDefaultsCoverages, analyticsDefaultsCoverageFromRaw),
        analytics("analytics_search_outcome", allAnalyticsSearchOutcomes, analyticsSearchOutcomeFromRaw),
        analytics("analytics_result", allAnalyticsResults, analyticsResultFromRaw),
        analytics("analytics_assoc_group", allAnalyticsAssocGroups, analyticsAssocGroupFromRaw),
        analytics("analytics_output_format", allAnalyticsOutputFormats, analyticsOutputFormatFromRaw),
        analytics("analytics_file_action", allAnalyticsFileActions, analyticsFileActionFromRaw),
        analytics("analytics_setting_value", allAnalyticsSettingValues, analyticsSettingValueFromRaw),
        analytics("analytics_output_action", allAnalyticsOutputActions, analyticsOutputActionFromRaw),
        analytics("analytics_failure_kind", allAnalyticsFailureKinds, analyticsFailureKindFromRaw)),
    [](const auto &info) { return std::string(info.param.name); });

// Themes are stored in the shared appearance and sent in hand-offs: their text
// is the contract (export formats and analytics values pin theirs in their own tests).
TEST(RawValueText, CanvasThemesKeepTheirText)
{
    const std::pair<QString, const char *> pinned[] = {
        { toRaw(SharedCanvasTheme::swiss), "swiss" },
        { toRaw(SharedCanvasTheme::sepia), "sepia" },
        { toRaw(SharedCanvasTheme::green), "green" },
    };
    for (const auto &[actual, expected] : pinned)
        EXPECT_EQ(actual, QLatin1String(expected));
}

} // namespace
