#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicLabelLexicon;
using Kind = SmartMosaicLabelKind;

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(SmartMosaicLabelLexicon, TablesHoldEveryListedEntry)
{
    qsizetype keywords = 0;
    for (const QStringList &list : labelKeywords())
        keywords += list.size();
    EXPECT_EQ(keywords, 517);
    const std::pair<Kind, qsizetype> sizes[] = {
        { Kind::password, 22 },
        { Kind::secret, 38 },
        { Kind::financialBalance, 51 },
        { Kind::bankAux, 24 },
        { Kind::ssn, 4 },
        { Kind::personName, 105 },
        { Kind::bookingOrTracking, 60 },
        { Kind::recoveryCode, 23 },
        { Kind::meeting, 21 },
        { Kind::wifiPassword, 19 },
        { Kind::deviceID, 19 },
        { Kind::dob, 22 },
        { Kind::imAccount, 15 },
        { Kind::phone, 29 },
        { Kind::idNumber, 47 },
        { Kind::address, 18 },
    };
    for (const auto &[kind, size] : sizes) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(labelKeywords()[size_t(kind)].size(), size);
    }
    EXPECT_EQ(ambiguousKeywords().size(), 22);
    EXPECT_EQ(containmentExcludedKeywords().size(), 7);
    EXPECT_EQ(genericHeadings().size(), 52);
    EXPECT_EQ(interfaceWords().size(), 258);
    EXPECT_EQ(plainFieldNames().size(), 98);
    EXPECT_EQ(instructionPrefixes().size(), 24);
    EXPECT_EQ(fieldPrefixes().size(), 12);
    EXPECT_EQ(confusableFolds().size(), 29);
    EXPECT_EQ(labelEdgeCharacters().size(), 11);
    EXPECT_EQ(sceneKeywords()[size_t(SmartMosaicScene::financialStatement)].size(), 92);
    EXPECT_EQ(sceneKeywords()[size_t(SmartMosaicScene::developerConfig)].size(), 25);
    EXPECT_EQ(sceneKeywords()[size_t(SmartMosaicScene::identityDocument)].size(), 35);
}

TEST(SmartMosaicLabelLexicon, KeywordsAreStoredNormalised)
{
    for (const QStringList &list : labelKeywords())
        for (const QString &keyword : list)
            EXPECT_EQ(keyword, keyword.toLower()) << keyword.toStdString();
    for (const QStringList &list : sceneKeywords())
        for (const QString &keyword : list)
            EXPECT_EQ(keyword, keyword.toLower()) << keyword.toStdString();
}

TEST(SmartMosaicLabelLexicon, KeywordsByLengthLongestFirstWithoutAmbiguousOnes)
{
    const QList<KindKeyword> &sorted = keywordsByLength();
    ASSERT_FALSE(sorted.isEmpty());
    for (qsizetype i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorted[i - 1].keyword.size(), sorted[i].keyword.size()) << sorted[i].keyword.toStdString();
    const auto has = [&sorted](const char *keyword) {
        return std::any_of(sorted.begin(), sorted.end(), [keyword](const KindKeyword &entry) { return entry.keyword == u(keyword); });
    };
    EXPECT_TRUE(has("phone number"));
    EXPECT_TRUE(has("密码"));
    EXPECT_FALSE(has("phone"));
    EXPECT_TRUE(has("pwd"));
    EXPECT_FALSE(has("to"));
    EXPECT_FALSE(has("secret"));
}

TEST(SmartMosaicLabelLexicon, NormalizeLabel)
{
    EXPECT_EQ(normalizeLabel(u("  Password: ")), u("password"));
    EXPECT_EQ(normalizeLabel(u("＊Passwort＊")), u("passwort"));
    EXPECT_EQ(normalizeLabel(u("•• E-Mail ••")), u("e-mail"));
    EXPECT_EQ(normalizeLabel(u("\n# Tracking # \t")), u("tracking"));
    EXPECT_EQ(normalizeLabel(u("ﾊﾟｽﾜｰﾄﾞ：")), u("パスワード"));
}

TEST(SmartMosaicLabelLexicon, FoldConfusablesAndCJK)
{
    EXPECT_EQ(foldConfusables(u("раssword")), u("password"));
    EXPECT_EQ(foldConfusables(u("Нello")), u("Hello"));
    EXPECT_EQ(foldConfusables(u("plain")), u("plain"));
    EXPECT_TRUE(containsCJK(u("a密")));
    EXPECT_TRUE(containsCJK(u("パス")));
    EXPECT_TRUE(containsCJK(u("비밀")));
    EXPECT_FALSE(containsCJK(u("ＡＢＣ")));
    EXPECT_FALSE(containsCJK(u("пароль")));
}

TEST(SmartMosaicLabelLexicon, WordsAndSlashParts)
{
    // The pieces are views: the texts they point into must outlive them.
    const QString spaced = u(" a  b\tc\nd ");
    const QList<QStringView> pieces = words(spaced);
    EXPECT_EQ(pieces.size(), 4);
    const QString label = u("Card / Password／PIN//");
    const QList<QStringView> parts = slashParts(label);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1].toString(), u(" Password"));
}

TEST(SmartMosaicLabelLexicon, FindWholeWord)
{
    EXPECT_EQ(findWholeWord(u("pin"), u("spin pin"), 0), (TextRange { 5, 3 }));
    EXPECT_FALSE(findWholeWord(u("pin"), u("spinning pins"), 0));
    EXPECT_EQ(findWholeWord(u("pin"), u("pin-code"), 0), (TextRange { 0, 3 }));
    EXPECT_FALSE(findWholeWord(u("pin"), u("pin"), 1));
    EXPECT_EQ(findWholeWord(u("密码"), u("新密码"), 0), (TextRange { 1, 2 }));
    EXPECT_FALSE(findWholeWord(u("Pin"), u("pin"), 0));
    EXPECT_FALSE(findWholeWord(u(""), u("pin"), 0));
    EXPECT_FALSE(findWholeWord(u("pin"), u("épin"), 0));
}

TEST(SmartMosaicLabelLexicon, ClassifyLabel)
{
    const struct
    {
        const char *text;
        std::optional<Kind> expected;
    } rows[] = {
        { "password", Kind::password },
        { "wifi password", Kind::wifiPassword },
        { "new password", Kind::password },
        { "password manager settings", std::nullopt },
        { "email", std::nullopt },
        { "username", std::nullopt },
        { "status", std::nullopt },
        { "edit", std::nullopt },
        { "enter password", std::nullopt },
        { "name", Kind::personName },
        { "from", Kind::personName },
        { "customer name", Kind::personName },
        { "the name", std::nullopt },
        { "номер счета", Kind::bankAux },
        { "пароль", Kind::password },
        { "新密码", Kind::password },
        { "账户余额", Kind::financialBalance },
        { "登录密码设置", std::nullopt },
        { "个人信息", std::nullopt },
        { "long label with many words password", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(classifyLabel(u(row.text)), row.expected);
    }
}

TEST(SmartMosaicLabelLexicon, ClassifyLabelLengthLimit)
{
    // 42 characters are examined, 43 are not, whatever they hold.
    const QString fortyTwo = u("wifi password") + QString(29, u'x');
    EXPECT_EQ(fortyTwo.size(), 42);
    const QString exact42 = u("password ") + QString(33, u'x');
    const QString exact43 = u("password ") + QString(34, u'x');
    EXPECT_EQ(classifyLabel(exact42), Kind::password);
    EXPECT_EQ(classifyLabel(exact43), std::nullopt);
}

TEST(SmartMosaicLabelLexicon, LabelKindForLine)
{
    const struct
    {
        const char *line;
        std::optional<Kind> expected;
    } rows[] = {
        { "Password:", Kind::password },
        { "  Wi-Fi Password  ", Kind::wifiPassword },
        { "раsswоrd", Kind::password },
        { "Card / Password", Kind::password },
        { "-----BEGIN RSA PRIVATE KEY-----", std::nullopt },
        { "-----END PRIVATE KEY-----", std::nullopt },
        { "[Password]", std::nullopt },
        { "\"Password\"", std::nullopt },
        { "“Password", std::nullopt },
        { "请输入密码。", std::nullopt },
        { "Reset your account password now.", std::nullopt },
        { "New password here.", Kind::password },
        { "Tracking #", std::nullopt },
        { "Tracking number", Kind::bookingOrTracking },
        // A CJK label split by a space is read without it.
        { "会议 号", Kind::meeting },
        { "会议 密码", Kind::password },
        { "", std::nullopt },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(labelKind(u(row.line)), row.expected);
    }
}

TEST(SmartMosaicLabelLexicon, IsNonValueLine)
{
    const struct
    {
        const char *line;
        bool expected;
    } rows[] = {
        { "What is your pet's name?", true },
        { "Edit?", true },
        { "hunter2?", false },
        { "民族汉", true },
        { "Enter password", true },
        { "Your email", true },
        { "Email", true },
        { "Password", true },
        { "Сохранить", true },
        { "  ", true },
        { "hunter2", false },
        { "4111 1111 1111 1111", false },
        { "Jane Doe", false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(isNonValueLine(u(row.line)), row.expected);
    }
}

TEST(SmartMosaicLabelLexicon, LeadingLabel)
{
    const struct
    {
        const char *text;
        std::optional<Kind> kind;
        const char *value;
    } rows[] = {
        { "Password hunter2", Kind::password, "hunter2" },
        { "  PASSWORD   hunter2  ", Kind::password, "hunter2" },
        { "Password: hunter2", std::nullopt, nullptr },
        { "Password=hunter2", std::nullopt, nullptr },
        { "Passwordhunter2", std::nullopt, nullptr },
        { "Password", std::nullopt, nullptr },
        { "Password   ", std::nullopt, nullptr },
        { "密码123456", Kind::password, "123456" },
        { "密码设置", std::nullopt, nullptr },
        { "Passport number X1234567", Kind::idNumber, "X1234567" },
        { "Phone 555 0100", std::nullopt, nullptr },
        { "Phone number 555 0100", Kind::phone, "555 0100" },
        { "Tracking # 1Z999AA10123456784", Kind::bookingOrTracking, "1Z999AA10123456784" },
        { "раssword hunter2", Kind::password, "hunter2" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = u(row.text);
        const std::optional<LeadingLabel> found = leadingLabel(text);
        ASSERT_EQ(found.has_value(), row.kind.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->kind, *row.kind);
        EXPECT_EQ(text.mid(found->value.start, found->value.length), u(row.value));
    }
}

} // namespace
