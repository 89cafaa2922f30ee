#include "core/files/pathname.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct PathCase
{
    const char *path;
    const char *withoutSlashes;
    const char *lastComponent;
};

// Trailing slashes go, the root stays; the last component ignores them.
const PathCase pathCases[] = {
    { "/a/b", "/a/b", "b" },
    { "/a/b/", "/a/b", "b" },
    { "/a/b///", "/a/b", "b" },
    { "/", "/", "" },
    { "///", "/", "" },
    { "", "", "" },
    { "name", "name", "name" },
    { "dir/", "dir", "dir" },
};

TEST(PathName, TrailingSlashesAndLastComponent)
{
    for (const PathCase &row : pathCases) {
        SCOPED_TRACE(row.path);
        const QString path = QString::fromLatin1(row.path);
        EXPECT_EQ(removingTrailingSlashes(path), QLatin1String(row.withoutSlashes));
        EXPECT_EQ(lastPathComponent(path), QLatin1String(row.lastComponent));
        EXPECT_EQ(lastPathComponent(QUrl::fromLocalFile(path)), QLatin1String(row.lastComponent));
    }
}

struct ExtensionCase
{
    const char *name;
    const char *extension;
    const char *withoutExtension;
};

// A dot that begins or ends the name is no extension; case is kept.
const ExtensionCase extensionCases[] = {
    { "a.txt", "txt", "a" },
    { "archive.tar.GZ", "GZ", "archive.tar" },
    { ".bashrc", "", ".bashrc" },
    { "name.", "", "name." },
    { "plain", "", "plain" },
    { ".env.local", "local", ".env" },
};

TEST(PathName, ExtensionAfterTheLastDot)
{
    for (const ExtensionCase &row : extensionCases) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(pathExtension(name), QLatin1String(row.extension));
        EXPECT_EQ(deletingPathExtension(name), QLatin1String(row.withoutExtension));
    }
}

} // namespace
