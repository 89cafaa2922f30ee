/*
 * Checks the rules that confine a page to one local folder, both as an encoded JSON list and as
 * decisions on single URLs. The fixture lays out real files, symlinks and a sibling folder,
 * because the answers depend on the disk as well as on the URL's text. Order matters in the list:
 * a broad rule blocks file URLs, the next lifts that for the root, and the network rules follow.
 * The last tests compile short hand-written lists to check case handling and the rejection of
 * malformed input.
 */
#include "platform/web/localcontentrules.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

class LocalContentRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_base = test::makeTempDir();
        m_root = m_base + QStringLiteral("/a b/ü");
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("/sub")));
        ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("/outside")));
        // Its path begins with the root's whole path, so a prefix check without the closing slash
        // would take it for part of the root.
        ASSERT_TRUE(QDir().mkpath(m_base + QStringLiteral("/a b/ü-sibling")));
        for (const QString &name : { QStringLiteral("/page.html"), QStringLiteral("/sub/img.png"), QStringLiteral("/notes.env"),
                 QStringLiteral("/.env.production"), QStringLiteral("/.env"), QStringLiteral("/environment.txt"), QStringLiteral("/Page.HTML") })
            test::writeFile(m_root + name, "x");
        test::writeFile(m_base + QStringLiteral("/outside/secret.txt"), "secret");
        test::writeFile(m_base + QStringLiteral("/a b/ü-sibling/secret.txt"), "secret");
        // The two links reach the same secret in different ways: one as the last part of the path,
        // the other as a folder along it. Resolving only the last part would miss the second.
        ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/outside/secret.txt"), m_root + QStringLiteral("/link.txt")));
        ASSERT_TRUE(QFile::link(m_base + QStringLiteral("/outside"), m_root + QStringLiteral("/linkdir")));
    }

    // The argument starts with a slash, because m_root has none at its end.
    QUrl file(const QString &relative) const { return QUrl::fromLocalFile(m_root + relative); }
    QUrl rootURL() const { return QUrl::fromLocalFile(m_root + QLatin1Char('/')); }

    QString m_base;
    QString m_root;
};

TEST_F(LocalContentRulesTest, ListHoldsTheRulesInOrder)
{
    for (const bool env : { false, true }) {
        SCOPED_TRACE(env);
        const QJsonArray rules = QJsonDocument::fromJson(LocalContentRules::encodedRuleList(rootURL(), env)).array();
        // Restricting env files adds two rules after the first five, so the indices checked below
        // hold in both cases.
        ASSERT_EQ(rules.size(), env ? 7 : 5);
        // A missing key gives an undefined value and then an empty string, so a malformed rule
        // fails the comparison instead of crashing the test.
        const auto filter = [&](int i) { return rules[i][QStringLiteral("trigger")][QStringLiteral("url-filter")].toString(); };
        const auto type = [&](int i) { return rules[i][QStringLiteral("action")][QStringLiteral("type")].toString(); };
        EXPECT_EQ(filter(0), QStringLiteral("^file:"));
        // This rule undoes the block on file URLs for the root. The network rules must come after
        // it, or it could undo them too.
        EXPECT_EQ(type(1), QStringLiteral("ignore-previous-rules"));
        EXPECT_TRUE(rules[1][QStringLiteral("trigger")][QStringLiteral("url-filter-is-case-sensitive")].toBool());
        // The root in the engine's percent-encoded form, closed by a slash.
        EXPECT_TRUE(filter(1).endsWith(QRegularExpression::escape(QStringLiteral("/a%20b/%C3%BC/")))) << filter(1).toStdString();
        EXPECT_EQ(filter(2), QStringLiteral("^https?:"));
        EXPECT_EQ(filter(3), QStringLiteral("^wss?:"));
        EXPECT_EQ(filter(4), QStringLiteral("^ftp:"));
        // Only the root's rule may carry the flag: "A b" and "a b" can be different folders, while
        // a scheme such as HTTP means the same in any case.
        for (int i = 0; i < rules.size(); ++i)
            EXPECT_FALSE(i != 1 && rules[i][QStringLiteral("trigger")].toObject().contains(QStringLiteral("url-filter-is-case-sensitive")));
    }
}

TEST_F(LocalContentRulesTest, DecidesEachRequest)
{
    const LocalContentRules open = LocalContentRules::forRoot(rootURL(), false);
    const LocalContentRules restricted = LocalContentRules::forRoot(rootURL(), true);
    // Holds one URL with its expected answer without and with the env restriction.
    struct Row
    {
        const char *name;
        QUrl url;
        bool blocked;
        bool blockedRestricted;
    };
    // The two columns differ only for env files. page.html is blocked by the file rule and freed
    // by the root rule. link.txt also matches the root as text, yet stays blocked because its
    // target lies outside, and a missing file is blocked as well. The glim-local and data URLs
    // pass because no rule names their schemes.
    const Row rows[] = {
        { "page", file(QStringLiteral("/page.html")), false, false },
        { "subfolder", file(QStringLiteral("/sub/img.png")), false, false },
        { "engine spelling", QUrl(rootURL().toString(QUrl::FullyEncoded) + QStringLiteral("sub/img.png")), false, false },
        { "query", QUrl(rootURL().toString(QUrl::FullyEncoded) + QStringLiteral("page.html?x=1")), false, false },
        { "parent traversal", QUrl(rootURL().toString(QUrl::FullyEncoded) + QStringLiteral("../../outside/secret.txt")), true, true },
        { "outside", QUrl::fromLocalFile(m_base + QStringLiteral("/outside/secret.txt")), true, true },
        { "sibling with the same prefix", QUrl::fromLocalFile(m_base + QStringLiteral("/a b/ü-sibling/secret.txt")), true, true },
        { "symlink to an outside file", file(QStringLiteral("/link.txt")), true, true },
        { "file through a symlinked folder", file(QStringLiteral("/linkdir/secret.txt")), true, true },
        { "missing file", file(QStringLiteral("/missing.png")), true, true },
        { "root in other case",
            QUrl(rootURL().toString(QUrl::FullyEncoded).replace(QStringLiteral("a%20b"), QStringLiteral("A%20B")) + QStringLiteral("page.html")), true, true },
        { "upper-case scheme", QUrl(QStringLiteral("HTTP://127.0.0.1/x")), true, true },
        { "http", QUrl(QStringLiteral("http://127.0.0.1:8080/a.png")), true, true },
        { "https", QUrl(QStringLiteral("https://example.org/")), true, true },
        { "ws", QUrl(QStringLiteral("ws://127.0.0.1:8080/")), true, true },
        { "wss", QUrl(QStringLiteral("wss://example.org/")), true, true },
        { "ftp", QUrl(QStringLiteral("ftp://example.org/a")), true, true },
        { "http whose path names the root", QUrl(QStringLiteral("http://example.org") + rootURL().path() + QStringLiteral("page.html")), true, true },
        { "env file", file(QStringLiteral("/notes.env")), false, true },
        { "dot env", file(QStringLiteral("/.env")), false, true },
        { "env with suffix", file(QStringLiteral("/.env.production")), false, true },
        { "env with query", QUrl(rootURL().toString(QUrl::FullyEncoded) + QStringLiteral(".env?x")), false, true },
        { "not an env file", file(QStringLiteral("/environment.txt")), false, false },
        { "local image scheme", QUrl(QStringLiteral("glim-local:///etc/passwd")), false, false },
        { "data", QUrl(QStringLiteral("data:text/plain,hi")), false, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(open.blocks(row.url), row.blocked) << row.url.toString().toStdString();
        EXPECT_EQ(restricted.blocks(row.url), row.blockedRestricted);
    }
}

TEST_F(LocalContentRulesTest, RootThroughASymlinkIsResolved)
{
    const QString linkedRoot = m_base + QStringLiteral("/rootlink");
    ASSERT_TRUE(QFile::link(m_root, linkedRoot));
    // The root is given through a link. Both spellings of page.html lead to one file inside it, so
    // both must pass, while link.txt still leads outside and must not.
    const LocalContentRules rules = LocalContentRules::forRoot(QUrl::fromLocalFile(linkedRoot + QLatin1Char('/')), false);
    EXPECT_FALSE(rules.blocks(QUrl::fromLocalFile(linkedRoot + QStringLiteral("/page.html"))));
    EXPECT_FALSE(rules.blocks(file(QStringLiteral("/page.html"))));
    EXPECT_TRUE(rules.blocks(file(QStringLiteral("/link.txt"))));
}

TEST_F(LocalContentRulesTest, FiltersIgnoreCaseUnlessTheRuleSaysOtherwise)
{
    // The second rule lifts the block only for the exact spelling. "data:text/PLAIN,x" matches
    // both rules and passes; "data:text/plain,x" matches only the first and stays blocked.
    const LocalContentRules rules = LocalContentRules::compile(R"([
        {"trigger": {"url-filter": "^data:"}, "action": {"type": "block"}},
        {"trigger": {"url-filter": "^data:text/PLAIN", "url-filter-is-case-sensitive": true}, "action": {"type": "ignore-previous-rules"}}])");
    EXPECT_TRUE(rules.blocks(QUrl(QStringLiteral("DATA:text/html,x"))));
    EXPECT_FALSE(rules.blocks(QUrl(QStringLiteral("data:text/PLAIN,x"))));
    EXPECT_TRUE(rules.blocks(QUrl(QStringLiteral("data:text/plain,x"))));
}

TEST_F(LocalContentRulesTest, RejectsInvalidLists)
{
    // In order: text that is not JSON, an object where an array is needed, a pattern that does not
    // compile, an unknown action, and a trigger without a filter. Each must throw, since silently
    // dropping a bad rule could leave requests unblocked.
    const char *lists[] = {
        "not json",
        R"({"trigger": {}})",
        R"([{"trigger": {"url-filter": "("}, "action": {"type": "block"}}])",
        R"([{"trigger": {"url-filter": "^x"}, "action": {"type": "allow"}}])",
        R"([{"trigger": {}, "action": {"type": "block"}}])",
    };
    for (const char *list : lists) {
        SCOPED_TRACE(list);
        EXPECT_THROW(LocalContentRules::compile(list), LocalContentRulesError);
    }
}

} // namespace
} // namespace tolvane::platform
