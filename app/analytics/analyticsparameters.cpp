/*
 * Builds the parameter set of an event and checks it before queueing. One check covers size limits
 * and turns keys into wire names; the other tests a value against the texts its key admits.
 * AnalyticsService::log runs both and drops the whole event when either fails, so values are never
 * truncated or repaired on the way.
 */
#include "app/analytics/analyticsparameters.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tolvane {

namespace {

constexpr std::size_t maxParameterCount = 12;
constexpr int maxValueLength = 100;

// Counts user-perceived characters, stopping once the count passes limit.
int graphemeCount(const QString &value, int limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    int count = 0;
    // Each step crosses one grapheme, so a letter with combining marks counts once. The loop ends
    // at limit + 1: with a limit of 100, a text of 5000 characters stops at 101, which is enough
    // to show that it is too long.
    while (finder.toNextBoundary() != -1 && count <= limit)
        ++count;
    return count;
}

bool inLiterals(std::initializer_list<std::string_view> literals, QStringView value)
{
    // The comparison is exact and case-sensitive. The length is passed along because a string_view
    // need not be null-terminated.
    return std::any_of(
        literals.begin(), literals.end(), [value](std::string_view literal) { return value == QLatin1String(literal.data(), qsizetype(literal.size())); });
}

bool isFileKind(QStringView value)
{
    // Runs the forward mapping over the categories instead of keeping a second list, so the
    // accepted texts follow analyticsFileKind. documentContext also asks for the kind of an absent
    // category; that text is accepted only if some category maps to it.
    return std::any_of(allFileCategories.begin(), allFileCategories.end(), [value](FileCategory category) { return analyticsFileKind(category) == value; });
}

} // namespace

AnalyticsParameters AnalyticsParameters::documentContext(
    AnalyticsSurface surface, AnalyticsPreviewSource source, std::optional<FileCategory> category, const QString &textMode)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::surface, toRaw(surface))
        .set(AnalyticsParamKey::previewSource, toRaw(source))
        .set(AnalyticsParamKey::fileKind, analyticsFileKind(category));
    // An empty optional compares unequal to text, so an unknown category never gets a mode. A text
    // file with mode "log" adds text_mode=log; with an empty mode the key has to stay out, because
    // an empty value would make analyticsPacketParams reject the event.
    if (category == FileCategory::text && !textMode.isEmpty())
        parameters.set(AnalyticsParamKey::textMode, textMode);
    return parameters;
}

std::optional<std::vector<std::pair<QString, QString>>> analyticsPacketParams(const AnalyticsParameters &parameters)
{
    // None means rejected, whereas an event without parameters yields an empty vector and is
    // valid.
    if (parameters.values.size() > maxParameterCount)
        return std::nullopt;
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(parameters.values.size());
    // The map iterates in enumerator order, so the pairs come out the same whatever the order of
    // the set calls.
    for (const auto &[key, value] : parameters.values) {
        if (value.isEmpty() || graphemeCount(value, maxValueLength) > maxValueLength)
            return std::nullopt;
        pairs.emplace_back(toRaw(key), value);
    }
    return pairs;
}

bool isAnalyticsVocabularyValue(AnalyticsParamKey key, QStringView value)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points out a
    // key added without a rule. At run time such a key falls through to the final return, and
    // events that carry it are dropped.
    switch (key) {
    case AnalyticsParamKey::launchKind:
        return inLiterals({ "first", "returning", "unknown" }, value);
    case AnalyticsParamKey::origin:
        return analyticsOriginFromRaw(value).has_value();
    case AnalyticsParamKey::surface:
        return analyticsSurfaceFromRaw(value).has_value();
    case AnalyticsParamKey::stepName:
        return inLiterals({ "welcome", "space", "defaults" }, value);
    case AnalyticsParamKey::spaceState:
        return analyticsSpaceStateFromRaw(value).has_value();
    case AnalyticsParamKey::result:
        return analyticsResultFromRaw(value).has_value();
    case AnalyticsParamKey::assocGroup:
        return analyticsAssocGroupFromRaw(value).has_value();
    case AnalyticsParamKey::priorState:
        return inLiterals({ "none", "some", "all" }, value);
    case AnalyticsParamKey::previewSource:
        return analyticsPreviewSourceFromRaw(value).has_value();
    case AnalyticsParamKey::fileKind:
        return isFileKind(value);
    case AnalyticsParamKey::textMode:
        return inLiterals({ "structured", "table", "environment", "log", "diff", "source" }, value);
    case AnalyticsParamKey::handoffAction:
        return inLiterals({ "open_web", "open_file", "edit", "export", "yield_system", "reclaim", "promote" }, value);
    case AnalyticsParamKey::transport:
        return inLiterals({ "ipc", "url", "local" }, value);
    case AnalyticsParamKey::feature:
        return analyticsFeatureFromRaw(value).has_value();
    case AnalyticsParamKey::viewportMode:
        return inLiterals({ "desktop", "tablet", "mobile" }, value);
    case AnalyticsParamKey::searchOutcome:
        return analyticsSearchOutcomeFromRaw(value).has_value();
    case AnalyticsParamKey::outputAction:
        // This key takes one text beyond the enumerated output actions; failureStage below uses
        // the same enumeration without it.
        return analyticsOutputActionFromRaw(value).has_value() || value == QLatin1String("save_as");
    case AnalyticsParamKey::outputFormat:
        return analyticsOutputFormatFromRaw(value).has_value();
    case AnalyticsParamKey::fileCommand:
        return analyticsFileActionFromRaw(value).has_value();
    case AnalyticsParamKey::settingKey:
        return inLiterals({ "appearance", "login", "auto_check", "hide_dock", "reading_theme", "font_size", "language", "space" }, value);
    // Only the value itself is checked here; nothing ties it to the setting named by settingKey in
    // the same event.
    case AnalyticsParamKey::settingValue:
        return analyticsSettingValueFromRaw(value).has_value();
    case AnalyticsParamKey::accessStage:
        return inLiterals({ "denied", "settings", "retry", "recovered", "still_denied", "missing" }, value);
    case AnalyticsParamKey::retryKind:
        return analyticsRetryKindFromRaw(value).has_value();
    case AnalyticsParamKey::failureStage:
        return analyticsOutputActionFromRaw(value).has_value();
    case AnalyticsParamKey::failureKind:
        return analyticsFailureKindFromRaw(value).has_value();
    case AnalyticsParamKey::checkMode:
        return analyticsCheckModeFromRaw(value).has_value();
    case AnalyticsParamKey::updateAction:
        return inLiterals({ "move", "install", "retry", "dismiss" }, value);
    }
    return false;
}

} // namespace tolvane
