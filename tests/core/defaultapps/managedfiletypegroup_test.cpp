#include "core/defaultapps/managedfiletypegroup.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tolvane;
using Policy = ManagedFileTypeGroup::RecommendationPolicy;

namespace {

const ManagedFileTypeGroup *group(const char *id)
{
    for (const ManagedFileTypeGroup &candidate : ManagedFileTypeGroup::allGroups()) {
        if (candidate.id == QLatin1String(id))
            return &candidate;
    }
    return nullptr;
}

TEST(ManagedFileTypeGroup, FourteenGroupsInSettingsOrder)
{
    const struct
    {
        const char *id, *titleKey, *symbol;
        Policy policy;
    } expected[] = {
        { "markdown", "filetype.markdown", "doc.richtext", Policy::always },
        { "jpeg_png", "filetype.images_common", "photo.on.rectangle.angled", Policy::always },
        { "pdf", "filetype.pdf", "doc.text.fill", Policy::always },
        { "plain_text", "filetype.plain_text", "doc.plaintext", Policy::always },
        { "data_config", "filetype.data_config", "curlybraces", Policy::always },
        { "logs_diff_env", "filetype.logs_diff_env", "text.alignleft", Policy::always },
        { "video", "filetype.video", "film", Policy::whenBasicSystemDefault },
        { "audio", "filetype.audio", "waveform", Policy::whenBasicSystemDefault },
        { "archives", "filetype.archives", "doc.zipper", Policy::whenBasicSystemDefault },
        { "source", "filetype.source", "chevron.left.forwardslash.chevron.right", Policy::whenBasicSystemDefault },
        { "html", "filetype.html", "globe", Policy::optional },
        { "spreadsheets", "filetype.spreadsheets", "tablecells", Policy::optional },
        { "documents", "filetype.documents", "doc.richtext", Policy::optional },
        { "fonts", "filetype.fonts", "textformat", Policy::optional },
    };
    const auto &groups = ManagedFileTypeGroup::allGroups();
    ASSERT_EQ(groups.size(), std::size(expected));
    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(groups[i].id, QLatin1String(expected[i].id));
        EXPECT_EQ(groups[i].titleKey, QLatin1String(expected[i].titleKey));
        EXPECT_EQ(groups[i].symbolName, QLatin1String(expected[i].symbol));
        EXPECT_EQ(groups[i].recommendationPolicy, expected[i].policy);
    }
    EXPECT_EQ(&ManagedFileTypeGroup::allGroups(), &groups) << "built once";
}

TEST(ManagedFileTypeGroup, LabelsListTheExtensionsInUpperCase)
{
    EXPECT_EQ(group("markdown")->extensionsLabel, QStringLiteral("MD · MARKDOWN · MDX · MDOWN · MKD · MKDN"));
    EXPECT_EQ(group("pdf")->extensionsLabel, QStringLiteral("PDF"));
    EXPECT_EQ(group("spreadsheets")->extensionsLabel, QStringLiteral("XLSX · XLSM"));
}

TEST(ManagedFileTypeGroup, TypesAreCanonicalKnownAndListedOnce)
{
    const QMimeDatabase database;
    QSet<QString> seen;
    for (const ManagedFileTypeGroup &candidate : ManagedFileTypeGroup::allGroups()) {
        SCOPED_TRACE(candidate.id.toStdString());
        EXPECT_FALSE(candidate.contentTypes.isEmpty());
        for (const QString &type : candidate.contentTypes) {
            SCOPED_TRACE(type.toStdString());
            EXPECT_EQ(database.mimeTypeForName(type).name(), type) << "known to the database, not an alias";
            EXPECT_FALSE(seen.contains(type)) << "in one group only, once";
            seen.insert(type);
        }
    }
}

TEST(ManagedFileTypeGroup, NoForeignFormatsFromAmbiguousExtensions)
{
    // What the extensions alone would give: TypeScript's "ts" and MDX's "mdx" name other formats entirely.
    for (const char *foreign : { "video/mp2t", "text/vnd.trolltech.linguist", "application/x-genesis-32x-rom", "application/schema+json", "video/ogg" }) {
        for (const ManagedFileTypeGroup &candidate : ManagedFileTypeGroup::allGroups())
            EXPECT_FALSE(candidate.contentTypes.contains(QLatin1String(foreign))) << candidate.id.toStdString() << " has " << foreign;
    }
    const QStringList data = group("data_config")->contentTypes;
    EXPECT_EQ(data.count(QStringLiteral("application/x-yaml")) + data.count(QStringLiteral("application/yaml")), 1) << "yaml and yml share a type";
    EXPECT_TRUE(group("markdown")->contentTypes.contains(QStringLiteral("text/markdown")));
    EXPECT_TRUE(group("audio")->contentTypes.contains(QStringLiteral("audio/x-vorbis+ogg"))) << "what .ogg files are sniffed as";
}

TEST(ManagedFileTypeGroup, DesktopEntryDeclaresEveryType)
{
    QFile file(QStringLiteral(BREVIX_DESKTOP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRegularExpression line(QStringLiteral("^MimeType=(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(match.hasMatch());
    const QStringList declared = match.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const ManagedFileTypeGroup &candidate : ManagedFileTypeGroup::allGroups()) {
        for (const QString &type : candidate.contentTypes)
            EXPECT_TRUE(declared.contains(type)) << type.toStdString();
    }
}

} // namespace
