#include "app/analytics/analyticsvalues.h"

namespace tolvane {

namespace {

constexpr std::array<std::string_view, allAnalyticsOrigins.size()> originRaw = {
    "onboarding",
    "replay",
    "settings",
    "welcome",
    "menu",
    "external",
};

constexpr std::array<std::string_view, allAnalyticsSurfaces.size()> surfaceRaw = {
    "home",
    "general",
    "space_settings",
    "defaults",
    "panel",
    "window",
    "inline",
    "menu",
    "status",
};

constexpr std::array<std::string_view, allAnalyticsSpaceStates.size()> spaceStateRaw = {
    "off",
    "awaiting",
    "trusted",
    "ready",
    "revoked",
    "cancelled",
    "tap_failed",
};

constexpr std::array<std::string_view, allAnalyticsPreviewSources.size()> previewSourceRaw = {
    "space_glim",
    "os_open",
    "service",
    "panel_picker",
    "recent",
    "drop",
    "ql_handoff",
    "sibling",
    "folder",
    "archive",
    "system_reclaim",
};

constexpr std::array<std::string_view, allAnalyticsFeatures.size()> featureRaw = {
    "edit",
    "ocr",
    "image_translate",
    "cutout",
    "smart_mosaic",
    "crop",
    "rotate",
    "image_annotate",
    "pdf_translate",
    "pdf_annotate",
    "pdf_pages",
    "frame_capture",
    "trim",
    "playback",
    "speed",
    "strip_audio",
    "viewport",
    "search",
    "discard",
    "keep",
    "reload",
};

constexpr std::array<std::string_view, allAnalyticsRetryKinds.size()> retryKindRaw = {
    "manual",
    "foreground",
    "automatic",
};

constexpr std::array<std::string_view, allAnalyticsCheckModes.size()> checkModeRaw = {
    "manual",
    "background",
    "unknown",
};

constexpr std::array<std::string_view, allAnalyticsDefaultsCoverages.size()> defaultsCoverageRaw = {
    "none",
    "some",
    "all",
    "unknown",
};

constexpr std::array<std::string_view, allAnalyticsSearchOutcomes.size()> searchOutcomeRaw = {
    "hit",
    "miss",
    "unknown",
};

constexpr std::array<std::string_view, allAnalyticsResults.size()> resultRaw = {
    "started",
    "success",
    "failed",
    "cancelled",
    "dismissed",
    "partial",
    "requested",
    "current",
    "ready",
    "pending",
};

constexpr std::array<std::string_view, allAnalyticsAssocGroups.size()> assocGroupRaw = {
    "recommended",
    "markdown",
    "jpeg_png",
    "pdf",
    "plain_text",
    "data_config",
    "logs_diff_env",
    "video",
    "audio",
    "archives",
    "source",
    "html",
    "spreadsheets",
    "documents",
    "fonts",
};

constexpr std::array<std::string_view, allAnalyticsOutputFormats.size()> outputFormatRaw = {
    "original",
    "plain",
    "rich",
    "png",
    "jpeg",
    "heic",
    "tiff",
    "pdf",
    "html",
    "docx",
    "mp4_h264",
    "mp4_hevc",
    "mov",
    "gif",
    "m4a",
    "wav",
    "flac",
    "aiff",
    "alac",
    "csv",
    "markdown",
    "other",
};

constexpr std::array<std::string_view, allAnalyticsFileActions.size()> fileActionRaw = {
    "open_with",
    "share",
    "reveal",
    "browser",
    "install_font",
    "font_book",
    "feedback",
    "website",
    "clear_recent",
    "remove_recent",
    "open_panel",
};

constexpr std::array<std::string_view, allAnalyticsSettingValues.size()> settingValueRaw = {
    "on",
    "off",
    "system",
    "light",
    "dark",
    "explicit",
    "swiss",
    "sepia",
    "green",
    "increase",
    "decrease",
    "reset",
};

constexpr std::array<std::string_view, allAnalyticsOutputActions.size()> outputActionRaw = {
    "open",
    "render",
    "read",
    "edit",
    "save",
    "export",
    "copy",
    "share",
    "tool",
    "association",
    "tap",
    "handoff",
    "check",
    "download",
    "extract",
    "install",
    "relaunch",
    "settings",
};

constexpr std::array<std::string_view, allAnalyticsFailureKinds.size()> failureKindRaw = {
    "missing",
    "permission",
    "unsupported",
    "corrupt",
    "conflict",
    "no_text",
    "model_unavailable",
    "network",
    "disk",
    "location",
    "signature",
    "timeout",
    "other",
};

constexpr std::array<std::string_view, allFileCategories.size()> fileKindRaw = {
    "markdown",
    "html",
    "image",
    "pdf",
    "video",
    "audio",
    "text",
    "folder",
    "archive",
    "bundle_info",
    "spreadsheet",
    "font",
    "rich_document",
    "presentation",
    "unknown",
};

} // namespace

QString toRaw(AnalyticsOrigin value)
{
    return rawvalue::text(originRaw, value);
}

std::optional<AnalyticsOrigin> analyticsOriginFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsOrigin>(originRaw, raw);
}

QString toRaw(AnalyticsSurface value)
{
    return rawvalue::text(surfaceRaw, value);
}

std::optional<AnalyticsSurface> analyticsSurfaceFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsSurface>(surfaceRaw, raw);
}

QString toRaw(AnalyticsSpaceState value)
{
    return rawvalue::text(spaceStateRaw, value);
}

std::optional<AnalyticsSpaceState> analyticsSpaceStateFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsSpaceState>(spaceStateRaw, raw);
}

QString toRaw(AnalyticsPreviewSource value)
{
    return rawvalue::text(previewSourceRaw, value);
}

std::optional<AnalyticsPreviewSource> analyticsPreviewSourceFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsPreviewSource>(previewSourceRaw, raw);
}

QString toRaw(AnalyticsFeature value)
{
    return rawvalue::text(featureRaw, value);
}

std::optional<AnalyticsFeature> analyticsFeatureFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsFeature>(featureRaw, raw);
}

QString toRaw(AnalyticsRetryKind value)
{
    return rawvalue::text(retryKindRaw, value);
}

std::optional<AnalyticsRetryKind> analyticsRetryKindFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsRetryKind>(retryKindRaw, raw);
}

QString toRaw(AnalyticsCheckMode value)
{
    return rawvalue::text(checkModeRaw, value);
}

std::optional<AnalyticsCheckMode> analyticsCheckModeFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsCheckMode>(checkModeRaw, raw);
}

QString toRaw(AnalyticsDefaultsCoverage value)
{
    return rawvalue::text(defaultsCoverageRaw, value);
}

std::optional<AnalyticsDefaultsCoverage> analyticsDefaultsCoverageFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsDefaultsCoverage>(defaultsCoverageRaw, raw);
}

QString toRaw(AnalyticsSearchOutcome value)
{
    return rawvalue::text(searchOutcomeRaw, value);
}

std::optional<AnalyticsSearchOutcome> analyticsSearchOutcomeFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsSearchOutcome>(searchOutcomeRaw, raw);
}

QString toRaw(AnalyticsResult value)
{
    return rawvalue::text(resultRaw, value);
}

std::optional<AnalyticsResult> analyticsResultFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsResult>(resultRaw, raw);
}

QString toRaw(AnalyticsAssocGroup value)
{
    return rawvalue::text(assocGroupRaw, value);
}

std::optional<AnalyticsAssocGroup> analyticsAssocGroupFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsAssocGroup>(assocGroupRaw, raw);
}

QString toRaw(AnalyticsOutputFormat value)
{
    return rawvalue::text(outputFormatRaw, value);
}

std::optional<AnalyticsOutputFormat> analyticsOutputFormatFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsOutputFormat>(outputFormatRaw, raw);
}

QString toRaw(AnalyticsFileAction value)
{
    return rawvalue::text(fileActionRaw, value);
}

std::optional<AnalyticsFileAction> analyticsFileActionFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsFileAction>(fileActionRaw, raw);
}

QString toRaw(AnalyticsSettingValue value)
{
    return rawvalue::text(settingValueRaw, value);
}

std::optional<AnalyticsSettingValue> analyticsSettingValueFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsSettingValue>(settingValueRaw, raw);
}

QString toRaw(AnalyticsOutputAction value)
{
    return rawvalue::text(outputActionRaw, value);
}

std::optional<AnalyticsOutputAction> analyticsOutputActionFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsOutputAction>(outputActionRaw, raw);
}

QString toRaw(AnalyticsFailureKind value)
{
    return rawvalue::text(failureKindRaw, value);
}

std::optional<AnalyticsFailureKind> analyticsFailureKindFromRaw(QStringView raw)
{
    return rawvalue::match<AnalyticsFailureKind>(failureKindRaw, raw);
}

QString analyticsFileKind(FileCategory category)
{
    return rawvalue::text(fileKindRaw, category);
}

QString analyticsFileKind(std::optional<FileCategory> category)
{
    return analyticsFileKind(category.value_or(FileCategory::unknown));
}

} // namespace tolvane
