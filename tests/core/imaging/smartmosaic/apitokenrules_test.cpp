#include "core/imaging/smartmosaic/sensitivetextpatterns.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;

namespace {

struct TokenRow
{
    const char *label;
    const char *text;
    // (reported text, rule label) pairs in order.
    std::vector<std::pair<const char *, const char *>> expected;
};

void PrintTo(const TokenRow &row, std::ostream *os)
{
    *os << row.label;
}

class APITokenMatches : public ::testing::TestWithParam<TokenRow>
{
};

// Every token below is made up in the issuer's shape.
const TokenRow tokenRows[] = {
    { "secret_key_project", "key sk-proj-Ab12Cd34Ef56Gh78Ij90 end", { { "sk-proj-Ab12Cd34Ef56Gh78Ij90", "OpenAI / Stripe Key" } } },
    { "secret_key_vendor_marker", "SK-ANT-api03-Zz9Yy8Xx7Ww6Vv5Uu4", { { "SK-ANT-api03-Zz9Yy8Xx7Ww6Vv5Uu4", "OpenAI / Stripe Key" } } },
    { "secret_key_too_short", "sk-Ab12Cd34Ef56Gh7", {} },
    { "stripe_live", "sk_live_4eC39HqLyjWDarjtT1zdp7dc", { { "sk_live_4eC39HqLyjWDarjtT1zdp7dc", "Stripe Live Key" } } },
    { "stripe_restricted", "rk_live_9Zq8Wx7Ec6Rv5Tb4Yn3M", { { "rk_live_9Zq8Wx7Ec6Rv5Tb4Yn3M", "Stripe Live Key" } } },
    { "github_classic", "ghp_a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6q7R8", { { "ghp_a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6q7R8", "GitHub Token" } } },
    { "github_fine_grained", "github_pat_11AZQ7K3W0Lm9Pq2Rs4Tu6_Vw8Xy1Za3Bc5De", { { "github_pat_11AZQ7K3W0Lm9Pq2Rs4Tu6_Vw8Xy1Za3Bc5De", "GitHub Token" } } },
    { "gitlab", "glpat-x1Y2z3W4v5U6t7S8r9Q0", { { "glpat-x1Y2z3W4v5U6t7S8r9Q0", "GitLab Token" } } },
    { "access_key_identifier", "id=AKIAZ7Q3M9X2K4W8P1T6 ok", { { "AKIAZ7Q3M9X2K4W8P1T6", "AWS Access Key" } } },
    { "access_key_identifier_too_long", "AKIAZ7Q3M9X2K4W8P1T6X", {} },
    { "google_api_key", "AIzaSyA1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q", { { "AIzaSyA1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q", "Google API Key" } } },
    { "slack", "xoxb-918273645012-AbCdEfGhIjKl", { { "xoxb-918273645012-AbCdEfGhIjKl", "Slack Token" } } },
    { "bearer_jwt_overlap", "Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.SflKxwRJSMeKKF2QT4fw",
        { { "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.SflKxwRJSMeKKF2QT4fw", "JWT Token" },
            { "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.SflKxwRJSMeKKF2QT4fw", "Bearer Token" } } },
    { "bearer_reports_token_only", "bearer Zx9Yw8Vu7Ts6Rq5Po4Nm", { { "Zx9Yw8Vu7Ts6Rq5Po4Nm", "Bearer Token" } } },
    { "database_password", "postgres://app:S3cr3tPw9@db:5432/x", { { "S3cr3tPw9", "DB Connection Password" } } },
    { "database_password_mongodb_srv", "MONGODB+SRV://u:Qw9Er8Ty7@c0.x.net", { { "Qw9Er8Ty7", "DB Connection Password" } } },
    { "database_password_five_characters", "mysql://root:Pw9x2@localhost/db", {} },
    { "repeated_character_body", "ghp_aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {} },
    { "placeholder_body", "sk-proj-your_key_goes_here_12345", {} },
};

TEST_P(APITokenMatches, ReportsRangesAndLabels)
{
    const QString text = QString::fromUtf8(GetParam().text);
    std::vector<std::pair<QString, QString>> found;
    for (const APITokenMatch &match : apiTokenMatches(text))
        found.emplace_back(text.mid(match.range.start, match.range.length), match.label);
    std::vector<std::pair<QString, QString>> expected;
    for (const auto &[reported, label] : GetParam().expected)
        expected.emplace_back(QString::fromUtf8(reported), QString::fromUtf8(label));
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(APITokenRules, APITokenMatches, ::testing::ValuesIn(tokenRows), [](const auto &info) { return std::string(info.param.label); });

TEST(APITokenRules, RangesAreUtf16IndicesAfterWideCharacters)
{
    const QString text = QString::fromUtf8("密钥😀 ghp_a1B2c3D4e5F6g7H8i9J0k1L2m3N4");
    const QList<APITokenMatch> found = apiTokenMatches(text);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].range.start, 5);
    EXPECT_EQ(text.mid(found[0].range.start, found[0].range.length), QStringLiteral("ghp_a1B2c3D4e5F6g7H8i9J0k1L2m3N4"));
}

} // namespace
