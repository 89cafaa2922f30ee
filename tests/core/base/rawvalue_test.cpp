// Every enumeration with raw values, in the framework and the application:
// each case has its own non-empty raw value, which reads back as that case and
// only exactly (case-sensitive, no surrounding white space).
#include "core/base/rawvalue.h"

#include "app/image/imageedittool.h"
#include "app/overlays/translationlanguageoption.h"
#include "app/session/appreferences.h"
#include "app/session/imagebackdropmode.h"
#include "app/analytics/analyticsevent.h"
#include "app/analytics/analyticsparamkey.h"
#include "app/analytics/analyticsuserproperty.h"
#include "app/analytics/analyticsvalues.h"
#include "app/shell/settingstab.h"
#include "core/files/filecategory.h"
#include "core/imaging/imageannotationitem.h"
#include "core/imaging/imageexportformat.h"
#include "core/imaging/smartmosaiccategory.h"
#include "core/inspectors/bundleinspector.h"
#include "core/inspectors/folderscanner.h"
#include "core/ipc/sharedappearance.h"
#include "core/markdown/markdownexportformat.h"
#include "core/previewactions/previewactiondescriptor.h"
#include "shared-views/chrome/readingcanvastheme.h"
#include "shared-views/textviews/textformat.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tolvane;

namespace tolvane {
// The folder scanner's kinds are a nested enumeration; the rows find their text here.
QString toRaw(FolderScanner::Kind kind)
{
    return FolderScanner::toRaw(kind);
}
} // namespace tolvane

namespace {

// One enumeration, its cases reduced to their declaration index.
struct Enumeration
{
    const char *name;
    std::vector<QString> raws;
    std::function<std::optional<std::size_t>(QStringView)> parse;
    // The longest raw value allowed, 0 for no limit.
    qsizetype maxLength = 0;
    // One case may stand for "nothing chosen" with the empty text.
    bool emptyCase = false;
};

void PrintTo(const Enumeration &row, std::ostream *os)
{
    *os << row.name;
}

template<typename E, std::size_t N>
Enumeration enumeration(
    const char *name, const std::array<E, N> &cases, std::optional<E> (*fromRaw)(QStringView), qsizetype maxLength = 0, bool emptyCase = false)
{
    std::vector<QString> raws;
    for (const E value : cases)
        raws.push_back(toRaw(value));
    return { name, std::move(raws), [fromRaw](QStringView raw) -> std::optional<std::size_t> {
                if (const std::optional<E> value = fromRaw(raw))
                    return static_cast<std::size_t>(*value);
                return std::nullopt;
            },
        maxLength, emptyCase };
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
        if (!row.emptyCase) {
            EXPECT_FALSE(raw.isEmpty());
        }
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
    if (!all.contains(QString())) {
        EXPECT_EQ(row.parse(u""), std::nullopt);
    }
}

// Every enumeration with raw values, named after its reading function.
const Enumeration rawValueEnumerations[] = {
    enumeration("fileCategoryFromRaw", allFileCategories, fileCategoryFromRaw),
    enumeration("previewActionPlacementFromRaw", allPreviewActionPlacements, previewActionPlacementFromRaw),
    enumeration("markdownExportFormatFromRaw", allMarkdownExportFormats, markdownExportFormatFromRaw),
    enumeration("sharedCanvasThemeFromRaw", allSharedCanvasThemes, sharedCanvasThemeFromRaw),
    enumeration("textFormatFromRaw", allTextFormats, textFormatFromRaw),
    enumeration("readingCanvasThemeFromRaw", allReadingCanvasThemes, readingCanvasThemeFromRaw),
    enumeration("imageBackdropModeFromRaw", allImageBackdropModes, imageBackdropModeFromRaw),
    enumeration("imageAnnotationKindFromRaw", allImageAnnotationKinds, imageAnnotationKindFromRaw),
    enumeration("imageEditToolFromRaw", allImageEditTools, imageEditToolFromRaw),
    enumeration("imageMosaicStyleFromRaw", allImageMosaicStyles, imageMosaicStyleFromRaw),
    enumeration("imageExportFormatFromRaw", allImageExportFormats, imageExportFormatFromRaw),
    enumeration("translationLanguageOptionFromRaw", allTranslationLanguageOptions, translationLanguageOptionFromRaw),
    enumeration("smartMosaicCategoryFromRaw", allSmartMosaicCategories, smartMosaicCategoryFromRaw),
    enumeration("smartMosaicSceneFromRaw", allSmartMosaicScenes, smartMosaicSceneFromRaw),
    enumeration("settingsTabFromRaw", allSettingsTabs, settingsTabFromRaw),
    enumeration("appAppearanceModeFromRaw", allAppAppearanceModes, appAppearanceModeFromRaw),
    enumeration("kindFromRaw", FolderScanner::allKinds, &FolderScanner::kindFromRaw),
    enumeration("componentGroupFromRaw", BundleInspector::allComponentGroups, BundleInspector::componentGroupFromRaw),
    // The system language is stored as no language code.
    enumeration("appLanguageOptionFromRaw", allAppLanguageOptions, appLanguageOptionFromRaw, 0, true),
    analytics("analyticsEventFromRaw", allAnalyticsEvents, analyticsEventFromRaw),
    analytics("analyticsParamKeyFromRaw", allAnalyticsParamKeys, analyticsParamKeyFromRaw),
    analytics("analyticsUserPropertyFromRaw", allAnalyticsUserProperties, analyticsUserPropertyFromRaw),
    analytics("analyticsOriginFromRaw", allAnalyticsOrigins, analyticsOriginFromRaw),
    analytics("analyticsSurfaceFromRaw", allAnalyticsSurfaces, analyticsSurfaceFromRaw),
    analytics("analyticsSpaceStateFromRaw", allAnalyticsSpaceStates, analyticsSpaceStateFromRaw),
    analytics("analyticsPreviewSourceFromRaw", allAnalyticsPreviewSources, analyticsPreviewSourceFromRaw),
    analytics("analyticsFeatureFromRaw", allAnalyticsFeatures, analyticsFeatureFromRaw),
    analytics("analyticsRetryKindFromRaw", allAnalyticsRetryKinds, analyticsRetryKindFromRaw),
    analytics("analyticsCheckModeFromRaw", allAnalyticsCheckModes, analyticsCheckModeFromRaw),
    analytics("analyticsDefaultsCoverageFromRaw", allAnalyticsDefaultsCoverages, analyticsDefaultsCoverageFromRaw),
    analytics("analyticsSearchOutcomeFromRaw", allAnalyticsSearchOutcomes, analyticsSearchOutcomeFromRaw),
    analytics("analyticsResultFromRaw", allAnalyticsResults, analyticsResultFromRaw),
    analytics("analyticsAssocGroupFromRaw", allAnalyticsAssocGroups, analyticsAssocGroupFromRaw),
    analytics("analyticsOutputFormatFromRaw", allAnalyticsOutputFormats, analyticsOutputFormatFromRaw),
    analytics("analyticsFileActionFromRaw", allAnalyticsFileActions, analyticsFileActionFromRaw),
    analytics("analyticsSettingValueFromRaw", allAnalyticsSettingValues, analyticsSettingValueFromRaw),
    analytics("analyticsOutputActionFromRaw", allAnalyticsOutputActions, analyticsOutputActionFromRaw),
    analytics("analyticsFailureKindFromRaw", allAnalyticsFailureKinds, analyticsFailureKindFromRaw),
};

INSTANTIATE_TEST_SUITE_P(Everywhere, RawValueEnumeration, ::testing::ValuesIn(rawValueEnumerations),
    [](const auto &info) { return std::string(info.param.name); });

// Every "...FromRaw(QStringView)" declared anywhere has its row above.
TEST(RawValueEnumerations, EveryOneIsChecked)
{
    QSet<QString> listed;
    for (const auto &row : rawValueEnumerations)
        listed.insert(QLatin1String(row.name));
    static const QRegularExpression declaration(QStringLiteral(R"(std::optional<\w+>\s+(\w+FromRaw)\s*\(\s*QStringView)"));
    QSet<QString> declared;
    for (const char *folder : { "core", "platform", "shared-views", "app", "quicklook" }) {
        QDirIterator it(QStringLiteral(TOLVANE_SOURCE_DIR "/") + QLatin1String(folder), { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (auto match = declaration.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
                declared.insert(match.next().captured(1));
        }
    }
    EXPECT_TRUE(declared.contains(QStringLiteral("fileCategoryFromRaw"))) << "the scan finds declarations";
    for (const QString &name : declared)
        EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " has no row in this test";
}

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
