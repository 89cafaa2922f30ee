#include "core/files/filecategory.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/xattr.h>

using namespace tolvane;
using tolvane::test::makeTempDir;
using tolvane::test::writeFile;

namespace {

struct NameCase {
    const char *label;
    const char *name;
    FileCategory expected;
};

// Names decided without the file existing.
const NameCase nameCases[] = {
    {"dockerfile", "Dockerfile", FileCategory::text},
    {"license", "LICENSE", FileCategory::text},
    {"readme", "README", FileCategory::text},
    {"readme_md_is_markdown", "README.md", FileCategory::markdown},
    {"env_plain", ".env", FileCategory::text},
    {"env_local", ".env.local", FileCategory::text},
    {"env_suffix", "prod.env", FileCategory::text},
    {"app_bundle", "Mail.app", FileCategory::bundleInfo},
    {"rtfd", "Notes.rtfd", FileCategory::richDocument},
    {"xcodeproj", "Project.xcodeproj", FileCategory::unknown},
    {"keynote", "Talk.key", FileCategory::unknown},
    {"usdz", "Scene.usdz", FileCategory::unknown},
    {"tar_zst", "backup.tar.zst", FileCategory::archive},
    {"tar_gz", "src.tar.gz", FileCategory::archive},
    {"upper_case_jpg", "PHOTO.JPG", FileCategory::image},
    {"pptx", "deck.pptx", FileCategory::presentation},
    {"xlsm", "book.xlsm", FileCategory::spreadsheet},
    {"woff2", "font.woff2", FileCategory::font},
    {"docx", "letter.docx", FileCategory::richDocument},
    {"dmg", "setup.dmg", FileCategory::bundleInfo},
    {"seven_z", "a.7z", FileCategory::archive},
    {"mdx", "page.mdx", FileCategory::markdown},
    {"xhtml", "page.xhtml", FileCategory::html},
    {"pdf", "gone.pdf", FileCategory::pdf},
    {"webm", "clip.webm", FileCategory::video},
    {"ogg", "song.ogg", FileCategory::audio},
    {"typescript_is_text", "main.ts", FileCategory::text},
    {"hcl", "main.hcl", FileCategory::text},
    {"registry_source_code", "main.m", FileCategory::text},
    {"registry_image", "scan.pcx", FileCategory::image},
    {"no_registered_type", "blob.qqqzz", FileCategory::unknown},
    {"type1_binary_is_no_text", "C059-Italic.pfb", FileCategory::font},
    {"type1_ascii_is_no_text", "Sans.pfa", FileCategory::font},
    {"type1_t1", "C059-Roman.t1", FileCategory::font},
    {"type1_upper_case", "FONT.PFB", FileCategory::font},
    {"pcf_compressed", "6x13.pcf.gz", FileCategory::font},
    {"bdf", "6x13.bdf", FileCategory::font},
    {"dfont", "Geneva.dfont", FileCategory::font},
    {"opentype_collection", "NotoSansCJK.otc", FileCategory::font},
    {"font_metrics_are_no_text", "C059-Roman.afm", FileCategory::unknown},
    {"font_source_is_no_text", "Sans.ttx", FileCategory::unknown},
    {"bitmap_font_unread", "console.psf", FileCategory::unknown},
    {"no_extension_missing", "nothing-here", FileCategory::unknown},
};

void PrintTo(const NameCase &row, std::ostream *os)
{
    *os << row.label;
}

class FileCategoryByName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(FileCategoryByName, DetectsMissingFileByNameAlone)
{
    const NameCase &row = GetParam();
    const QString path = makeTempDir() + QLatin1Char('/') + QString::fromUtf8(row.name);
    EXPECT_EQ(detectFileCategory(QUrl::fromLocalFile(path)), row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Names, FileCategoryByName, ::testing::ValuesIn(nameCases), [](const auto &info) { return std::string(info.param.label); });

// ".pcf" names a bitmap font and a VPN profile, which is text: the file's bytes decide.
TEST(FileCategory, ANameAFontSharesIsToldByTheFilesBytes)
{
    const QString folder = makeTempDir();
    QFile font(test::fixturePath(QStringLiteral("fonts/tiny.pcf")));
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    const struct {
        const char *name;
        QByteArray bytes;
        FileCategory expected;
    } cases[] = {
        {"6x13.pcf", font.readAll(), FileCategory::font},
        {"office.pcf", "[main]\nDescription=Office\nHost=vpn.example.org\n", FileCategory::text},
        {"EMPTY.PCF", {}, FileCategory::text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        writeFile(path, c.bytes);
        EXPECT_EQ(detectFileCategory(QUrl::fromLocalFile(path)), c.expected);
    }
}

TEST(FileCategory, EnvironmentNamesWinOverDirectories)
{
    const QString dir = makeTempDir();
    for (const char *name : {".env", ".env.local", "prod.env"}) {
        QDir(dir).mkdir(QString::fromLatin1(name));
        EXPECT_EQ(detectFileCategory(QUrl::fromLocalFile(dir + QLatin1Char('/') + QLatin1String(name))), FileCategory::text) << name;
    }
    EXPECT_FALSE(isEnvironmentFile(QUrl::fromLocalFile(dir + QStringLiteral("/.envrc"))));
}

TEST(FileCategory, DirectoriesAreFoldersUnlessTheirNameSaysOtherwise)
{
    const QString dir = makeTempDir();
    for (const char *name : {"holiday.jpg", "plain", "Mail.app", "Notes.rtfd", "Project.xcodeproj"})
        QDir(dir).mkdir(QString::fromLatin1(name));
    auto at = [&](const char *name) { return detectFileCategory(QUrl::fromLocalFile(dir + QLatin1Char('/') + QLatin1String(name))); };
    EXPECT_EQ(at("holiday.jpg"), FileCategory::folder);
    EXPECT_EQ(at("plain"), FileCategory::folder);
    EXPECT_EQ(at("Mail.app"), FileCategory::bundleInfo);
    EXPECT_EQ(at("Notes.rtfd"), FileCategory::richDocument);
    EXPECT_EQ(at("Project.xcodeproj"), FileCategory::unknown);
}

TEST(FileCategory, PackageDirectoryFallsThroughToTheExtensionTable)
{
    const QString dir = makeTempDir();
    QDir(dir).mkdir(QStringLiteral("Installer.pkg"));
    EXPECT_EQ(detectFileCategory(QUrl::fromLocalFile(dir + QStringLiteral("/Installer.pkg"))), FileCategory::bundleInfo);
}

TEST(FileCategory, ExtensionlessDirectoryWithFinderInfoIsDecidedByFlags)
{
    const QString dir = makeTempDir() + QStringLiteral("/tagged");
    QDir().mkpath(dir);
    const QByteArray path = QFile::encodeName(dir);
    const char value[32] = {};
    if (::setxattr(path.constData(), "user.com.apple.FinderInfo", value, sizeof value, 0) != 0)
        GTEST_SKIP() << "file system without user extended attributes";
    EXPECT_EQ(detectFileCategory(QUrl::fromLocalFile(dir)), FileCategory::folder);
}

TEST(FileCategory, TrailingSlashMarksAMissingDirectory)
{
    EXPECT_EQ(detectFileCategory(QUrl(QStringLiteral("file:///nonexistent-brevix/photos/"))), FileCategory::folder);
    EXPECT_EQ(detectFileCategory(QUrl(QStringLiteral("file:///nonexistent-brevix/photos"))), FileCategory::unknown);
}

struct CaseFacts {
    FileCategory category;
    const char *label;
    const char *symbol;
    bool editing;
};

// Every case in declaration order, with its symbol and editing flag.
const CaseFacts caseFacts[] = {
    {FileCategory::markdown, "markdown", "doc.richtext", true},
    {FileCategory::html, "html", "globe", true},
    {FileCategory::image, "image", "photo", true},
    {FileCategory::pdf, "pdf", "doc.text.fill", true},
    {FileCategory::video, "video", "film", true},
    {FileCategory::audio, "audio", "waveform", true},
    {FileCategory::text, "text", "doc.plaintext", true},
    {FileCategory::folder, "folder", "folder", false},
    {FileCategory::archive, "archive", "doc.zipper", false},
    {FileCategory::bundleInfo, "bundleInfo", "shippingbox", false},
    {FileCategory::spreadsheet, "spreadsheet", "tablecells", false},
    {FileCategory::font, "font", "textformat", false},
    {FileCategory::richDocument, "richDocument", "doc.richtext", false},
    {FileCategory::presentation, "presentation", "play.rectangle", false},
    {FileCategory::unknown, "unknown", "doc", false},
};

TEST(FileCategory, EveryCaseHasItsRawValueSymbolAndEditingFlag)
{
    ASSERT_EQ(std::size(caseFacts), allFileCategories.size());
    for (size_t i = 0; i < allFileCategories.size(); ++i) {
        const CaseFacts &facts = caseFacts[i];
        SCOPED_TRACE(facts.label);
        EXPECT_EQ(allFileCategories[i], facts.category);
        EXPECT_EQ(systemSymbol(facts.category), QLatin1String(facts.symbol));
        EXPECT_EQ(supportsEditing(facts.category), facts.editing);
    }
}

TEST(FileCategory, SymbolsAndEditing)
{
    EXPECT_EQ(systemSymbol(FileCategory::markdown), systemSymbol(FileCategory::richDocument));
    EXPECT_EQ(systemSymbol(FileCategory::archive), QStringLiteral("doc.zipper"));
    EXPECT_EQ(systemSymbol(FileCategory::unknown), QStringLiteral("doc"));
    EXPECT_TRUE(supportsEditing(FileCategory::text));
    EXPECT_TRUE(supportsEditing(FileCategory::markdown));
    EXPECT_FALSE(supportsEditing(FileCategory::folder));
    EXPECT_FALSE(supportsEditing(FileCategory::unknown));
}

} // namespace
