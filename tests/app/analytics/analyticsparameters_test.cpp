/*
 * Pins the texts that analytics may send and the limits on a set of parameters. It covers the raw
 * value of enum cases, the way back from text, the parameters that describe a document, the count
 * and length rules of a packet, and the texts that each key accepts. Most checks are tables: a row
 * struct with a label, a PrintTo for failure messages, a parameterized test and a list of rows.
 * The label also becomes the test's name, so it must be unique in its table and use only letters,
 * digits and underscores.
 */
#include "app/analytics/analyticsparameters.h"

#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsuserproperty.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tolvane;

namespace {

// actual is already converted when the row is built, so one table can mix many enum types.
struct RawCase
{
    const char *label;
    QString actual;
    const char *expected;
};

void PrintTo(const RawCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsRawValue : public testing::TestWithParam<RawCase>
{
};

TEST_P(AnalyticsRawValue, MatchesTheWireText)
{
    // The comparison is between whole strings; a change of case or an added underscore in a raw
    // value fails here.
    EXPECT_EQ(GetParam().actual, QLatin1String(GetParam().expected));
}

// Names whose raw value is not a plain lower-casing, keyword-named cases and the ends of long tables.
INSTANTIATE_TEST_SUITE_P(Vocabulary, AnalyticsRawValue,
    testing::Values(RawCase { "space_settings", toRaw(AnalyticsSurface::spaceSettings), "space_settings" },
        RawCase { "inline_surface", toRaw(AnalyticsSurface::inline_), "inline" }, RawCase { "tap_failed", toRaw(AnalyticsSpaceState::tapFailed), "tap_failed" },
        RawCase { "space_glim", toRaw(AnalyticsPreviewSource::spaceGlim), "space_glim" },
        RawCase { "os_open", toRaw(AnalyticsPreviewSource::osOpen), "os_open" },
        RawCase { "panel_picker", toRaw(AnalyticsPreviewSource::panelPicker), "panel_picker" },
        RawCase { "ql_handoff", toRaw(AnalyticsPreviewSource::qlHandoff), "ql_handoff" },
        RawCase { "system_reclaim", toRaw(AnalyticsPreviewSource::systemReclaim), "system_reclaim" },
        RawCase { "bundle_info", analyticsFileKind(FileCategory::bundleInfo), "bundle_info" },
        RawCase { "rich_document", analyticsFileKind(FileCategory::richDocument), "rich_document" },
        RawCase { "mp4_h264", toRaw(AnalyticsOutputFormat::mp4H264), "mp4_h264" }, RawCase { "mp4_hevc", toRaw(AnalyticsOutputFormat::mp4Hevc), "mp4_hevc" },
        RawCase { "no_text", toRaw(AnalyticsFailureKind::noText), "no_text" },
        RawCase { "model_unavailable", toRaw(AnalyticsFailureKind::modelUnavailable), "model_unavailable" },
        RawCase { "jpeg_png", toRaw(AnalyticsAssocGroup::jpegPng), "jpeg_png" },
        RawCase { "logs_diff_env", toRaw(AnalyticsAssocGroup::logsDiffEnv), "logs_diff_env" },
        RawCase { "explicit_setting", toRaw(AnalyticsSettingValue::explicit_), "explicit" },
        RawCase { "export_action", toRaw(AnalyticsOutputAction::export_), "export" }, RawCase { "first_event", toRaw(AnalyticsEvent::appLaunch), "app_launch" },
        RawCase { "last_event", toRaw(AnalyticsEvent::updateInstalled), "update_installed" },
        RawCase { "last_param_key", toRaw(AnalyticsParamKey::updateAction), "update_action" },
        RawCase { "last_user_property", toRaw(AnalyticsUserProperty::autoCheckEnabled), "auto_check_enabled" },
        RawCase { "last_feature", toRaw(AnalyticsFeature::reload), "reload" },
        RawCase { "last_output_action", toRaw(AnalyticsOutputAction::settings), "settings" },
        RawCase { "last_file_action", toRaw(AnalyticsFileAction::openPanel), "open_panel" }),
    [](const auto &info) { return std::string(info.param.label); });

// Parsing must be exact, because a text that is merely close counts as unknown. Other case, a
// space on either side and an empty text all give no value.
TEST(AnalyticsVocabulary, ConversionTakesOnlyTheExactRawValue)
{
    EXPECT_EQ(analyticsCheckModeFromRaw(u"manual"), AnalyticsCheckMode::manual);
    for (const QString &text : { QStringLiteral("Manual"), QStringLiteral("manual "), QStringLiteral(" manual"), QString(), QStringLiteral("MANUAL") }) {
        // Names the text in the failure message, since the loop runs the same expectation for five
        // inputs.
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(analyticsCheckModeFromRaw(text).has_value());
    }
    EXPECT_EQ(analyticsAssocGroupFromRaw(u"recommended"), AnalyticsAssocGroup::recommended);
    // The first group has the number 0, so a found value must be told from none by the optional
    // and not by being non-zero.
    EXPECT_EQ(static_cast<int>(*analyticsAssocGroupFromRaw(u"recommended")), 0);
    EXPECT_EQ(analyticsAssocGroupFromRaw(u"fonts"), AnalyticsAssocGroup::fonts);
    EXPECT_FALSE(analyticsAssocGroupFromRaw(u"images").has_value());
    // "appLaunch" is the name of the enumerator; its raw value is "app_launch", and only that is
    // accepted.
    EXPECT_FALSE(analyticsEventFromRaw(u"appLaunch").has_value());
}

TEST(AnalyticsVocabulary, FileKindFollowsTheCategoryOrder)
{
    // The texts stand in the order of allFileCategories, so a category that is added or moved
    // there needs the same change here.
    const char *expected[] = { "markdown", "html", "image", "pdf", "video", "audio", "text", "folder", "archive", "bundle_info", "spreadsheet", "font",
        "rich_document", "presentation", "unknown" };
    // Stops the test before the loop could read past the end of the shorter list.
    ASSERT_EQ(std::size(expected), allFileCategories.size());
    for (std::size_t i = 0; i < allFileCategories.size(); ++i)
        EXPECT_EQ(analyticsFileKind(allFileCategories[i]), QLatin1String(expected[i])) << i;
    // No category at all gives the same text as the unknown category.
    EXPECT_EQ(analyticsFileKind(std::optional<FileCategory>()), QLatin1String("unknown"));
}

// Input and result for one document. textMode is a plain string that is empty when no mode is
// known, while expectedTextMode without a value means that the key must not appear at all.
struct ContextCase
{
    const char *label;
    std::optional<FileCategory> category;
    QString textMode;
    const char *fileKind;
    std::optional<QString> expectedTextMode;
};

void PrintTo(const ContextCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsDocumentContext : public testing::TestWithParam<ContextCase>
{
};

TEST_P(AnalyticsDocumentContext, CarriesSurfaceSourceKindAndKnownTextMode)
{
    const ContextCase &row = GetParam();
    // Surface and source are the same for every row; only the category and the text mode vary.
    const auto context = AnalyticsParameters::documentContext(AnalyticsSurface::panel, AnalyticsPreviewSource::spaceGlim, row.category, row.textMode);
    EXPECT_EQ(context.values.at(AnalyticsParamKey::surface), QLatin1String("panel"));
    EXPECT_EQ(context.values.at(AnalyticsParamKey::previewSource), QLatin1String("space_glim"));
    EXPECT_EQ(context.values.at(AnalyticsParamKey::fileKind), QLatin1String(row.fileKind));
    const auto mode = context.values.find(AnalyticsParamKey::textMode);
    if (row.expectedTextMode) {
        // An assertion and not an expectation, because the next line dereferences the iterator.
        ASSERT_NE(mode, context.values.end());
        EXPECT_EQ(mode->second, *row.expectedTextMode);
    } else {
        EXPECT_EQ(mode, context.values.end()) << "text_mode must be absent, not empty";
    }
}

// The markdown row passes "source" as its mode and still expects no text_mode: the mode is
// reported for the text category and dropped for markdown. Without a category the kind is
// "unknown".
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsDocumentContext,
    testing::Values(ContextCase { "text_with_known_format", FileCategory::text, QStringLiteral("log"), "text", QStringLiteral("log") },
        ContextCase { "text_format_not_known", FileCategory::text, QString(), "text", std::nullopt },
        ContextCase { "markdown_never_has_mode", FileCategory::markdown, QStringLiteral("source"), "markdown", std::nullopt },
        ContextCase { "no_file_facts", std::nullopt, QString(), "unknown", std::nullopt }),
    [](const auto &info) { return std::string(info.param.label); });

// count is the number of units, not of QChars. The family emoji takes 8 QChars, so 100 of them
// make a string of 800 that still counts as 100 characters.
QString repeated(const QString &unit, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

// Takes the first count keys of allAnalyticsParamKeys, so count must not exceed the length of that
// list. Distinct keys matter, as setting one key twice would not add an entry.
AnalyticsParameters withCount(int count)
{
    AnalyticsParameters parameters;
    for (int i = 0; i < count; ++i)
        parameters.set(allAnalyticsParamKeys[std::size_t(i)], QStringLiteral("x"));
    return parameters;
}

struct LimitCase
{
    const char *label;
    AnalyticsParameters parameters;
    bool accepted;
};

void PrintTo(const LimitCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsPacketLimits : public testing::TestWithParam<LimitCase>
{
};

// A set is passed on complete or not at all. An accepted set must come back with as many pairs as
// it had entries, so that no pair is dropped without notice.
TEST_P(AnalyticsPacketLimits, DropsTheWholeSetWhenOneRuleBreaks)
{
    const LimitCase &row = GetParam();
    const auto pairs = analyticsPacketParams(row.parameters);
    ASSERT_EQ(pairs.has_value(), row.accepted);
    if (pairs) {
        EXPECT_EQ(pairs->size(), row.parameters.values.size());
    }
}

const QString combiningE = QStringLiteral("e\u0301"); // two code points, one character
const QString familyEmoji = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // five code points, one character

// The limits are 12 parameters and 100 characters per value, each tested at the limit and one
// above it. Length counts visible characters: 100 combining letters are 200 code points and pass,
// while 101 fail. An empty value is refused, and one such value among good ones refuses the whole
// set. A run of "a" is accepted as an origin, so this function does not look at the vocabulary of
// the key.
INSTANTIATE_TEST_SUITE_P(Rules, AnalyticsPacketLimits,
    testing::Values(LimitCase { "no_parameters", {}, true }, LimitCase { "twelve_parameters", withCount(12), true },
        LimitCase { "thirteen_parameters", withCount(13), false },
        LimitCase { "ascii_100", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(QStringLiteral("a"), 100)), true },
        LimitCase { "ascii_101", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(QStringLiteral("a"), 101)), false },
        LimitCase { "combining_100", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(combiningE, 100)), true },
        LimitCase { "combining_101", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(combiningE, 101)), false },
        LimitCase { "emoji_100", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(familyEmoji, 100)), true },
        LimitCase { "emoji_101", AnalyticsParameters().set(AnalyticsParamKey::origin, repeated(familyEmoji, 101)), false },
        LimitCase { "empty_value", AnalyticsParameters().set(AnalyticsParamKey::origin, QString()), false },
        LimitCase { "one_bad_among_good", withCount(3).set(AnalyticsParamKey::updateAction, QString()), false }),
    [](const auto &info) { return std::string(info.param.label); });

// The pairs carry the raw text of the key, "launch_kind", and not the enumerator or its name.
TEST(AnalyticsPacketParams, PairsCarryKeyRawValues)
{
    const auto pairs = analyticsPacketParams(AnalyticsParameters().set(AnalyticsParamKey::launchKind, QStringLiteral("first")));
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 1u);
    EXPECT_EQ(pairs->front().first, QLatin1String("launch_kind"));
    EXPECT_EQ(pairs->front().second, QLatin1String("first"));
}

// value is judged together with key, because the same text can be right for one key and wrong for
// another.
struct VocabularyCase
{
    const char *label;
    AnalyticsParamKey key;
    const char *value;
    bool accepted;
};

void PrintTo(const VocabularyCase &row, std::ostream *os)
{
    *os << row.label;
}

class AnalyticsVocabularyValue : public testing::TestWithParam<VocabularyCase>
{
};

// This check keeps free text out of analytics: a value passes only if it belongs to the fixed list
// of its key.
TEST_P(AnalyticsVocabularyValue, AcceptsOnlyTheTextsOfItsKey)
{
    EXPECT_EQ(isAnalyticsVocabularyValue(GetParam().key, QString::fromUtf8(GetParam().value)), GetParam().accepted);
}

// "save_as" is accepted as an output action but refused as a failure stage, and "panel", which is
// a surface, is refused as an origin. The path, file name and URL rows stand for user data that
// must not pass. "Makefile" has neither a slash nor a dot, so looking for such signs would not be
// enough; "Success" shows that case counts.
INSTANTIATE_TEST_SUITE_P(Values, AnalyticsVocabularyValue,
    testing::Values(VocabularyCase { "launch_kind_first", AnalyticsParamKey::launchKind, "first", true },
        VocabularyCase { "step_name_defaults", AnalyticsParamKey::stepName, "defaults", true },
        VocabularyCase { "prior_state_some", AnalyticsParamKey::priorState, "some", true },
        VocabularyCase { "text_mode_environment", AnalyticsParamKey::textMode, "environment", true },
        VocabularyCase { "file_kind_bundle_info", AnalyticsParamKey::fileKind, "bundle_info", true },
        VocabularyCase { "handoff_promote", AnalyticsParamKey::handoffAction, "promote", true },
        VocabularyCase { "transport_local", AnalyticsParamKey::transport, "local", true },
        VocabularyCase { "viewport_mobile", AnalyticsParamKey::viewportMode, "mobile", true },
        VocabularyCase { "output_action_save_as", AnalyticsParamKey::outputAction, "save_as", true },
        VocabularyCase { "failure_stage_save_as", AnalyticsParamKey::failureStage, "save_as", false },
        VocabularyCase { "failure_stage_association", AnalyticsParamKey::failureStage, "association", true },
        VocabularyCase { "setting_key_hide_dock", AnalyticsParamKey::settingKey, "hide_dock", true },
        VocabularyCase { "access_stage_still_denied", AnalyticsParamKey::accessStage, "still_denied", true },
        VocabularyCase { "update_action_dismiss", AnalyticsParamKey::updateAction, "dismiss", true },
        VocabularyCase { "value_of_another_key", AnalyticsParamKey::origin, "panel", false },
        VocabularyCase { "absolute_path", AnalyticsParamKey::fileKind, "/home/ada/notes.md", false },
        VocabularyCase { "file_name", AnalyticsParamKey::outputFormat, "report.pdf", false },
        VocabularyCase { "bare_file_name", AnalyticsParamKey::fileCommand, "Makefile", false },
        VocabularyCase { "file_url", AnalyticsParamKey::surface, "file:///tmp/a.txt", false },
        VocabularyCase { "wrong_case", AnalyticsParamKey::result, "Success", false }),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
