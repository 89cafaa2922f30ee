/*
 * Tests a JSON message that asks for a document to be opened, edited or exported, or a web address
 * to be opened, in two separate stages. Decoding checks only shape and types, so an unknown action
 * still comes out of fromJson; validatedHandoff then decides what may be acted on and brings the
 * font size into range. The decoding rows hold raw JSON text, the validation rows hold ready
 * payloads whose placeholder targets become real paths just before the check.
 */
#include "core/ipc/quicklookhandoffpayload.h"

#include "tests/support/testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

QJsonObject objectOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(QuickLookHandoffPayload, AbsentFieldsAreLeftOut)
{
    const QJsonObject minimal = objectOf(QuickLookHandoffPayload { "openFile", "/a/b.md", {}, {}, {} }.toJson());
    // keys() comes back sorted, so the expected names stand in alphabetical order. Equality also
    // shows that unset fields are left out and not written as null.
    EXPECT_EQ(minimal.keys(), (QStringList { "action", "target" }));
    const QJsonObject full = objectOf(QuickLookHandoffPayload { "export", "/a/b.md", "pdf", "sepia", 16 }.toJson());
    EXPECT_EQ(full.size(), 5);
    EXPECT_TRUE(full.value(QLatin1String("fontSize")).isDouble());
    EXPECT_FALSE((QuickLookHandoffPayload { "openFile", "/a", {}, {}, {} }.toJson().contains('\n'))) << "compact text";
}

TEST(QuickLookHandoffPayload, RoundTripKeepsNonAsciiPaths)
{
    // The path mixes two-byte and three-byte characters with a space, a quote and a backslash; the
    // last two have to be escaped in JSON and restored on the way back.
    const QuickLookHandoffPayload payload { "edit", QStringLiteral("/Users/zoë/文档/a \"b\"/c\\d.md"), {}, "green", 22 };
    EXPECT_EQ(QuickLookHandoffPayload::fromJson(payload.toJson()), payload);
}

struct DecodeCase
{
    const char *label;
    const char *json;
    std::optional<QuickLookHandoffPayload> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; otherwise a failing row
// would show as raw bytes.
void PrintTo(const DecodeCase &row, std::ostream *os)
{
    *os << row.label;
}

// 16.0 is the same JSON number as 16 and gives an integer size, while 16.5 and 1e300 have no int
// value and fail the whole message. A null optional counts as absent, but a null action is an
// error.
const DecodeCase decodeCases[] = {
    { "extra_keys_ignored", R"({"action":"openFile","target":"/a","extra":[1,2],"more":{}})", QuickLookHandoffPayload { "openFile", "/a", {}, {}, {} } },
    { "null_optionals", R"({"action":"edit","target":"/a","fontSize":null,"theme":null,"format":null})", QuickLookHandoffPayload { "edit", "/a", {}, {}, {} } },
    { "all_fields", R"({"fontSize":16,"theme":"sepia","format":"png","target":"/a","action":"export"})",
        QuickLookHandoffPayload { "export", "/a", "png", "sepia", 16 } },
    { "integral_number_size", R"({"action":"edit","target":"/a","fontSize":16.0})", QuickLookHandoffPayload { "edit", "/a", {}, {}, 16 } },
    { "unknown_action_passes_decoding", R"({"action":"frobnicate","target":"x"})", QuickLookHandoffPayload { "frobnicate", "x", {}, {}, {} } },
    { "size_quoted", R"({"action":"edit","target":"/a","fontSize":"16"})", std::nullopt },
    { "size_fraction", R"({"action":"edit","target":"/a","fontSize":16.5})", std::nullopt },
    { "size_huge", R"({"action":"edit","target":"/a","fontSize":1e300})", std::nullopt },
    { "missing_action", R"({"target":"/a"})", std::nullopt },
    { "missing_target", R"({"action":"openFile"})", std::nullopt },
    { "target_not_string", R"({"action":"openFile","target":7})", std::nullopt },
    { "action_null", R"({"action":null,"target":"/a"})", std::nullopt },
    { "theme_not_string", R"({"action":"edit","target":"/a","theme":3})", std::nullopt },
    { "array", R"(["openFile","/a"])", std::nullopt },
    { "not_json", "openFile /a", std::nullopt },
    { "truncated", R"({"action":"openFile","target":"/a")", std::nullopt },
    { "empty", "", std::nullopt },
};

class HandoffDecoding : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(HandoffDecoding, Decodes)
{
    QString error;
    const auto decoded = QuickLookHandoffPayload::fromJson(QByteArray(GetParam().json), &error);
    EXPECT_EQ(decoded, GetParam().expected);
    // The error text is filled exactly when nothing was decoded.
    EXPECT_EQ(error.isEmpty(), decoded.has_value());
}

// The label becomes part of the test name, so it has to be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Json, HandoffDecoding, ::testing::ValuesIn(decodeCases), [](const auto &info) { return std::string(info.param.label); });

// Targets: "@file" is an existing file, "@dir" an existing folder, "@missing" a path that does not exist.
struct ValidationCase
{
    const char *label;
    QuickLookHandoffPayload payload;
    bool accepted;
    // Not looked at for rejected rows; an accepted row that leaves it out expects no size at all.
    std::optional<int> fontSize = std::nullopt; // the size after validation
};

void PrintTo(const ValidationCase &row, std::ostream *os)
{
    *os << row.label;
}

// Sizes are clamped to 12..22 and not refused: 40 gives 22, -3 gives 12, 15 stays. Action and
// theme names are matched by case, so "OpenFile" and "Sepia" fail, and a format is required for
// export and refused for edit.
const ValidationCase validationCases[] = {
    { "open_file", { "openFile", "@file", {}, {}, {} }, true },
    { "open_web_https", { "openWeb", "https://example.org/a?b=c#d", {}, {}, {} }, true },
    { "open_web_mailto", { "openWeb", "mailto:someone@example.org", {}, {}, {} }, true },
    { "edit_size_clamped_high", { "edit", "@file", {}, "sepia", 40 }, true, 22 },
    { "edit_size_clamped_low", { "edit", "@file", {}, "swiss", -3 }, true, 12 },
    { "export_each_format", { "export", "@file", "docx", "green", 15 }, true, 15 },
    { "unknown_action", { "delete", "@file", {}, {}, {} }, false },
    { "action_case_differs", { "OpenFile", "@file", {}, {}, {} }, false },
    { "relative_path", { "openFile", "notes.md", {}, {}, {} }, false },
    { "missing_file", { "openFile", "@missing", {}, {}, {} }, false },
    { "folder_target", { "edit", "@dir", {}, {}, {} }, false },
    { "file_url_as_path", { "openFile", "file:///etc/passwd", {}, {}, {} }, false },
    { "web_with_file_scheme", { "openWeb", "file:///etc/passwd", {}, {}, {} }, false },
    { "web_with_script_scheme", { "openWeb", "javascript:alert(1)", {}, {}, {} }, false },
    { "web_relative", { "openWeb", "/a/b.html", {}, {}, {} }, false },
    { "export_without_format", { "export", "@file", {}, "sepia", 16 }, false },
    { "export_unknown_format", { "export", "@file", "exe", "sepia", 16 }, false },
    { "format_on_edit", { "edit", "@file", "pdf", {}, {} }, false },
    { "unknown_theme", { "edit", "@file", {}, "Sepia", 16 }, false },
};

class HandoffValidation : public ::testing::TestWithParam<ValidationCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = test::makeTempDir();
        test::writeFile(s_dir + QStringLiteral("/notes ü.md"), "# x");
    }

    // The rows are built before main() runs, when no temporary folder exists yet, so placeholders
    // are swapped for paths only here. Any other target passes through unchanged.
    static QString resolve(const QString &target)
    {
        if (target == QLatin1String("@file"))
            return s_dir + QStringLiteral("/notes ü.md");
        if (target == QLatin1String("@dir"))
            return s_dir;
        if (target == QLatin1String("@missing"))
            return s_dir + QStringLiteral("/gone.md");
        return target;
    }

    static inline QString s_dir;
};

TEST_P(HandoffValidation, AcceptsOnlyWhatTheApplicationMayActOn)
{
    const ValidationCase &row = GetParam();
    QuickLookHandoffPayload payload = row.payload;
    payload.target = resolve(payload.target);
    QString rejection;
    const auto validated = validatedHandoff(payload, &rejection);
    // A fatal check, since the accepted rows below read through validated.
    ASSERT_EQ(validated.has_value(), row.accepted) << rejection.toStdString();
    EXPECT_EQ(rejection.isEmpty(), row.accepted);
    if (!validated)
        return;
    EXPECT_EQ(validated->action, payload.action);
    EXPECT_EQ(validated->target, payload.target);
    EXPECT_EQ(validated->fontSize, row.fontSize);
}

INSTANTIATE_TEST_SUITE_P(Payloads, HandoffValidation, ::testing::ValuesIn(validationCases), [](const auto &info) { return std::string(info.param.label); });

} // namespace
