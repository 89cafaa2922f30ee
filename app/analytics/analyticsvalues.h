#pragma once

#include "core/base/rawvalue.h"
#include "core/files/filecategory.h"

#include <QString>
#include <QStringView>

#include <optional>

// The value enumerations of the analytics vocabulary. The raw value of each case is the text sent to
// the analytics client; a case named after a C++ keyword carries a trailing underscore.

namespace tolvane {

// Where a flow that the user can reach from several places was started.
enum class AnalyticsOrigin {
    onboarding,
    replay,
    settings,
    welcome,
    menu,
    external,
};

inline constexpr auto allAnalyticsOrigins = rawvalue::cases<AnalyticsOrigin, 6>();

QString toRaw(AnalyticsOrigin value);
std::optional<AnalyticsOrigin> analyticsOriginFromRaw(QStringView raw);

// The part of the interface where something happened.
enum class AnalyticsSurface {
    home,
    general,
    spaceSettings,
    defaults,
    panel,
    window,
    inline_,
    menu,
    status,
};

inline constexpr auto allAnalyticsSurfaces = rawvalue::cases<AnalyticsSurface, 9>();

QString toRaw(AnalyticsSurface value);
std::optional<AnalyticsSurface> analyticsSurfaceFromRaw(QStringView raw);

// The state of the space-bar preview.
enum class AnalyticsSpaceState {
    off,
    awaiting,
    trusted,
    ready,
    revoked,
    cancelled,
    tapFailed,
};

inline constexpr auto allAnalyticsSpaceStates = rawvalue::cases<AnalyticsSpaceState, 7>();

QString toRaw(AnalyticsSpaceState value);
std::optional<AnalyticsSpaceState> analyticsSpaceStateFromRaw(QStringView raw);

// How the previewed file was opened.
enum class AnalyticsPreviewSource {
    spaceGlim,
    osOpen,
    service,
    panelPicker,
    recent,
    drop,
    qlHandoff,
    sibling,
    folder,
    archive,
    systemReclaim,
};

inline constexpr auto allAnalyticsPreviewSources = rawvalue::cases<AnalyticsPreviewSource, 11>();

QString toRaw(AnalyticsPreviewSource value);
std::optional<AnalyticsPreviewSource> analyticsPreviewSourceFromRaw(QStringView raw);

// The viewer features.
enum class AnalyticsFeature {
    edit,
    ocr,
    imageTranslate,
    cutout,
    smartMosaic,
    crop,
    rotate,
    imageAnnotate,
    pdfTranslate,
    pdfAnnotate,
    pdfPages,
    frameCapture,
    trim,
    playback,
    speed,
    stripAudio,
    viewport,
    search,
    discard,
    keep,
    reload,
};

inline constexpr auto allAnalyticsFeatures = rawvalue::cases<AnalyticsFeature, 21>();

QString toRaw(AnalyticsFeature value);
std::optional<AnalyticsFeature> analyticsFeatureFromRaw(QStringView raw);

// What started a retry of a refused open.
enum class AnalyticsRetryKind {
    manual,
    foreground,
    automatic,
};

inline constexpr auto allAnalyticsRetryKinds = rawvalue::cases<AnalyticsRetryKind, 3>();

QString toRaw(AnalyticsRetryKind value);
std::optional<AnalyticsRetryKind> analyticsRetryKindFromRaw(QStringView raw);

// How an update check was started.
enum class AnalyticsCheckMode {
    manual,
    background,
    unknown,
};

inline constexpr auto allAnalyticsCheckModes = rawvalue::cases<AnalyticsCheckMode, 3>();

QString toRaw(AnalyticsCheckMode value);
std::optional<AnalyticsCheckMode> analyticsCheckModeFromRaw(QStringView raw);

// For how many recommended file-type groups the application is the default handler.
enum class AnalyticsDefaultsCoverage {
    none,
    some,
    all,
    unknown,
};

inline constexpr auto allAnalyticsDefaultsCoverages = rawvalue::cases<AnalyticsDefaultsCoverage, 4>();

QString toRaw(AnalyticsDefaultsCoverage value);
std::optional<AnalyticsDefaultsCoverage> analyticsDefaultsCoverageFromRaw(QStringView raw);

// How a find-bar search settled.
enum class AnalyticsSearchOutcome {
    hit,
    miss,
    unknown,
};

inline constexpr auto allAnalyticsSearchOutcomes = rawvalue::cases<AnalyticsSearchOutcome, 3>();

QString toRaw(AnalyticsSearchOutcome value);
std::optional<AnalyticsSearchOutcome> analyticsSearchOutcomeFromRaw(QStringView raw);

// The outcome of an action.
enum class AnalyticsResult {
    started,
    success,
    failed,
    cancelled,
    dismissed,
    partial,
    requested,
    current,
    ready,
    pending,
};

inline constexpr auto allAnalyticsResults = rawvalue::cases<AnalyticsResult, 10>();

QString toRaw(AnalyticsResult value);
std::optional<AnalyticsResult> analyticsResultFromRaw(QStringView raw);

// The default-application group of a "default_apps" event.
enum class AnalyticsAssocGroup {
    recommended,
    markdown,
    jpegPng,
    pdf,
    plainText,
    dataConfig,
    logsDiffEnv,
    video,
    audio,
    archives,
    source,
    html,
    spreadsheets,
    documents,
    fonts,
};

inline constexpr auto allAnalyticsAssocGroups = rawvalue::cases<AnalyticsAssocGroup, 15>();

QString toRaw(AnalyticsAssocGroup value);
std::optional<AnalyticsAssocGroup> analyticsAssocGroupFromRaw(QStringView raw);

// The format of a produced document.
enum class AnalyticsOutputFormat {
    original,
    plain,
    rich,
    png,
    jpeg,
    heic,
    tiff,
    pdf,
    html,
    docx,
    mp4H264,
    mp4Hevc,
    mov,
    gif,
    m4a,
    wav,
    flac,
    aiff,
    alac,
    csv,
    markdown,
    other,
};

inline constexpr auto allAnalyticsOutputFormats = rawvalue::cases<AnalyticsOutputFormat, 22>();

QString toRaw(AnalyticsOutputFormat value);
std::optional<AnalyticsOutputFormat> analyticsOutputFormatFromRaw(QStringView raw);

// The values of "file_command".
enum class AnalyticsFileAction {
    openWith,
    share,
    reveal,
    browser,
    installFont,
    fontBook,
    feedback,
    website,
    clearRecent,
    removeRecent,
    openPanel,
};

inline constexpr auto allAnalyticsFileActions = rawvalue::cases<AnalyticsFileAction, 11>();

QString toRaw(AnalyticsFileAction value);
std::optional<AnalyticsFileAction> analyticsFileActionFromRaw(QStringView raw);

// The new value of a changed setting.
enum class AnalyticsSettingValue {
    on,
    off,
    system,
    light,
    dark,
    explicit_,
    swiss,
    sepia,
    green,
    increase,
    decrease,
    reset,
};

inline constexpr auto allAnalyticsSettingValues = rawvalue::cases<AnalyticsSettingValue, 12>();

QString toRaw(AnalyticsSettingValue value);
std::optional<AnalyticsSettingValue> analyticsSettingValueFromRaw(QStringView raw);

// The values of "output_action" and "failure_stage".
enum class AnalyticsOutputAction {
    open,
    render,
    read,
    edit,
    save,
    export_,
    copy,
    share,
    tool,
    association,
    tap,
    handoff,
    check,
    download,
    extract,
    install,
    relaunch,
    settings,
};

inline constexpr auto allAnalyticsOutputActions = rawvalue::cases<AnalyticsOutputAction, 18>();

QString toRaw(AnalyticsOutputAction value);
std::optional<AnalyticsOutputAction> analyticsOutputActionFromRaw(QStringView raw);

// Why an action failed.
enum class AnalyticsFailureKind {
    missing,
    permission,
    unsupported,
    corrupt,
    conflict,
    noText,
    modelUnavailable,
    network,
    disk,
    location,
    signature,
    timeout,
    other,
};

inline constexpr auto allAnalyticsFailureKinds = rawvalue::cases<AnalyticsFailureKind, 13>();

QString toRaw(AnalyticsFailureKind value);
std::optional<AnalyticsFailureKind> analyticsFailureKindFromRaw(QStringView raw);

// The "file_kind" text of a category: the case name in lower snake case.
QString analyticsFileKind(FileCategory category);
// "unknown" for a document without file facts.
QString analyticsFileKind(std::optional<FileCategory> category);

} // namespace tolvane
