#include "core/base/previewscope.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct ManifestCase {
    const char *label;
    const char *json;
    PreviewScope expected;
};

const ManifestCase manifestCases[] = {
    {"quick_look_point", R"({"NSExtension":{"NSExtensionPointIdentifier":"com.apple.quicklook.preview"}})", PreviewScope::quickLook},
    {"other_point", R"({"NSExtension":{"NSExtensionPointIdentifier":"com.apple.share-services"}})", PreviewScope::application},
    {"no_extension", R"({"CFBundleIdentifier":"x"})", PreviewScope::application},
    {"extension_not_object", R"({"NSExtension":"com.apple.quicklook.preview"})", PreviewScope::application},
    {"extension_empty", R"({"NSExtension":{}})", PreviewScope::application},
    {"point_not_text", R"({"NSExtension":{"NSExtensionPointIdentifier":7}})", PreviewScope::application},
    {"point_other_case", R"({"NSExtension":{"NSExtensionPointIdentifier":"com.apple.QuickLook.preview"}})", PreviewScope::application},
    {"not_json", "NSExtension", PreviewScope::application},
    {"empty", "", PreviewScope::application},
};

void PrintTo(const ManifestCase &row, std::ostream *os)
{
    *os << row.label;
}

class PreviewScopeManifest : public ::testing::TestWithParam<ManifestCase>
{
};

TEST_P(PreviewScopeManifest, DecidesScope)
{
    EXPECT_EQ(previewScopeFromManifest(QByteArray(GetParam().json)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Manifests, PreviewScopeManifest, ::testing::ValuesIn(manifestCases), [](const auto &info) { return std::string(info.param.label); });

TEST(PreviewScope, ProcessWithoutManifestIsApplication)
{
    EXPECT_EQ(currentPreviewScope(), PreviewScope::application);
}

TEST(PreviewScope, ExtensionManifestGivesQuickLook)
{
    QProcess probe;
    probe.start(QStringLiteral(SCOPE_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("quickLook"));
}

TEST(PreviewLimitError, DescriptionIsItsKeyLookedUp)
{
    const PreviewLimitError error;
    EXPECT_EQ(error.key(), QStringLiteral("inspection.too_large"));
    EXPECT_EQ(error.description(), QStringLiteral("inspection.too_large")) << "no table installed";
}

} // namespace
