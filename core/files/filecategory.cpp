/*
 * Puts a file URL into one category by a chain of tests in which the first match decides. Tests on
 * the lower-cased name come first and cost no file access; stat then separates plain folders from
 * files and packages; the extension table follows, and the MIME database is asked last. The order
 * carries meaning, since one name can satisfy several tests. The lookup sets, the table and the
 * MIME cache are built on first use and shared by the whole process, with a mutex around the
 * cache. Raw names and symbols are found by a category's position in the enum.
 */
#include "core/files/filecategory.h"

#include "core/base/logging.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>

TOLVANE_CORE_LOGGING_CATEGORY(lcFileCategory, "FileCategory")

namespace tolvane {

namespace {

// Case names and symbols, in declaration order.
constexpr std::array<std::string_view, allFileCategories.size()> rawNames = {
    "markdown", "html", "image", "pdf", "video", "audio", "text", "folder",
    "archive", "bundleInfo", "spreadsheet", "font", "richDocument", "presentation", "unknown",
};

// The index is the enum's numeric value, so the order here must be the enum's order. A missing
// entry at the end would still compile and leave a null pointer.
constexpr std::array<const char *, allFileCategories.size()> symbols = {
    "doc.richtext", "globe", "photo", "doc.text.fill", "film", "waveform", "doc.plaintext", "folder",
    "doc.zipper", "shippingbox", "tablecells", "textformat", "doc.richtext", "play.rectangle", "doc",
};

QSet<QString> stringSet(std::initializer_list<const char *> items)
{
    QSet<QString> set;
    set.reserve(qsizetype(items.size()));
    for (const char *item : items)
        set.insert(QString::fromLatin1(item));
    return set;
}

// Whole names, compared after lower-casing, so entries must be lower case. "README" matches, while
// "README.md" does not and goes on to the extension table.
const QSet<QString> &specialTextNames()
{
    static const QSet<QString> names = stringSet({"dockerfile", "makefile", "procfile", "gemfile", "podfile", "rakefile", "vagrantfile", "license",
                                                  "readme", ".gitignore", ".dockerignore", ".editorconfig", ".zshrc", ".bashrc", ".npmrc"});
    return names;
}

// These are answered as unknown before the file system is read, so "deck.key" gets the same result
// as a file and as a folder.
const QSet<QString> &opaqueExtensions()
{
    static const QSet<QString> extensions = stringSet({"xcodeproj", "xcworkspace", "pages", "numbers", "key", "sketch", "fig", "playground",
                                                       "framework", "bundle", "plugin", "appex", "qlgenerator", "psd", "ai", "usdz"});
    return extensions;
}

// Directory extensions that make a folder a package (a bundle shown as one item).
const QSet<QString> &packageExtensions()
{
    static const QSet<QString> extensions = stringSet({"app", "rtfd", "xcodeproj", "xcworkspace", "pages", "numbers", "key", "playground", "framework",
                                                       "bundle", "plugin", "appex", "qlgenerator", "kext", "xpc", "pkg", "mpkg", "prefpane",
                                                       "saver", "mdimporter", "photoslibrary", "sketch", "fig", "usdz"});
    return extensions;
}

struct ExtensionRow {
    FileCategory category;
    const char *extensions; // separated by spaces
};

// Tested from the first row to the last; an extension appears in one row only.
constexpr ExtensionRow extensionRows[] = {
    {FileCategory::presentation, "pptx"},
    {FileCategory::spreadsheet, "xlsx xlsm"},
    {FileCategory::font, "ttf otf woff woff2 ttc otc dfont bdf"},
    {FileCategory::richDocument, "rtf doc docx odt"},
    {FileCategory::bundleInfo, "dmg iso pkg mpkg"},
    {FileCategory::archive, "zip tar tgz tbz tbz2 txz gz bz2 xz 7z"},
    {FileCategory::markdown, "md markdown mdown mkd mkdn mdx"},
    {FileCategory::html, "html htm xhtml"},
    {FileCategory::pdf, "pdf"},
    {FileCategory::image, "jpg jpeg png gif webp heic heif avif tiff tif bmp ico svg icns"},
    {FileCategory::video, "mp4 mov m4v mkv webm avi"},
    {FileCategory::audio, "mp3 m4a wav aac flac aiff ogg"},
    {FileCategory::text, "txt json jsonl plist yaml yml xml csv tsv log swift py js ts tsx jsx css scss sh zsh toml ini sql diff patch "
                         "go rs java kt c cpp h hpp rb php vue svelte graphql proto tf hcl"},
};

const QHash<QString, FileCategory> &extensionTable()
{
    // A function-local static is initialised once even when several threads make the first call
    // together, and the table is not changed afterwards, so reads need no lock.
    static const QHash<QString, FileCategory> table = [] {
        QHash<QString, FileCategory> result;
        for (const ExtensionRow &row : extensionRows) {
            const QStringList extensions = QString::fromLatin1(row.extensions).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &extension : extensions) {
                // In a build without assertions, a repeated extension would take the category of
                // the later row, because insert replaces the value.
                Q_ASSERT(!result.contains(extension));
                result.insert(extension, row.category);
            }
        }
        return result;
    }();
    return table;
}

// Expects a name already in lower case. ".env", ".env.local" and "prod.env" match;
// "environment.txt" does not.
bool isEnvironmentName(const QString &lowerName)
{
    return lowerName.startsWith(QLatin1String(".env.")) || lowerName.endsWith(QLatin1String(".env"));
}

// A directory (links followed) that lacks the Finder-info attribute is a plain folder.
bool isPlainFolderWithoutFinderInfo(const QByteArray &path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // A null buffer of size 0 asks for the attribute's length alone. ENODATA means the attribute
    // is absent; other errors, such as a file system without attributes, prove nothing, so the
    // answer is false and the caller goes on to its general directory test.
    const ssize_t size = ::getxattr(path.constData(), "user.com.apple.FinderInfo", nullptr, 0);
    return size < 0 && errno == ENODATA;
}

// Both values stay empty when stat fails, which lets the caller tell "not a directory" from "not
// known".
struct DirectoryFlags {
    std::optional<bool> isDirectory;
    std::optional<bool> isPackage;
};

DirectoryFlags readDirectoryFlags(const QByteArray &path, const QString &lowerExtension)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Saved at once, because the logging call may change errno.
        const int error = errno;
        qCCritical(lcFileCategory, "Cannot read directory metadata: %s", std::strerror(error));
        return {};
    }
    const bool isDirectory = S_ISDIR(st.st_mode);
    // A package must be a directory: a folder "x.pkg" is one, a regular file "x.pkg" is not.
    return {isDirectory, isDirectory && packageExtensions().contains(lowerExtension)};
}

// Font formats the font inspector reads besides the sfnt family under font/.
bool isReadableFontType(const QString &name)
{
    return name.startsWith(QLatin1String("font/")) || name == QLatin1String("application/x-font-type1")
        || name == QLatin1String("application/x-font-pcf") || name == QLatin1String("application/x-font-bdf");
}

// Wider than isReadableFontType: it also accepts font types the inspector cannot read, which
// categoryOfType turns into unknown.
bool isFontType(const QString &name)
{
    return name.startsWith(QLatin1String("font/")) || name.startsWith(QLatin1String("application/x-font-"));
}

// Extensions the shared MIME database has no glob for.
QString registeredTypeName(const QString &lowerExtension)
{
    if (lowerExtension == QLatin1String("t1"))
        return QStringLiteral("application/x-font-type1");
    return {};
}

// The order of the tests matters. HTML must come before the "text/" prefix, which "text/html" also
// has, and images before the text/plain test, because SVG descends from XML and so from plain text
// in the shared database.
FileCategory categoryOfType(const QMimeType &type)
{
    const QString name = type.name();
    // Some font types descend from text/plain in the database; a font is never text.
    if (name.startsWith(QLatin1String("font/")) || name.startsWith(QLatin1String("application/x-font-")))
        return isReadableFontType(name) ? FileCategory::font : FileCategory::unknown;
    if (type.inherits(QStringLiteral("text/html")))
        return FileCategory::html;
    if (type.inherits(QStringLiteral("application/pdf")))
        return FileCategory::pdf;
    if (name.startsWith(QLatin1String("image/")))
        return FileCategory::image;
    if (name.startsWith(QLatin1String("video/")))
        return FileCategory::video;
    if (name.startsWith(QLatin1String("audio/")))
        return FileCategory::audio;
    if (type.inherits(QStringLiteral("text/plain")) || name.startsWith(QLatin1String("text/")))
        return FileCategory::text;
    return FileCategory::unknown;
}

const QMimeDatabase &mimeDatabase()
{
    static const QMimeDatabase db;
    return db;
}

// What the name's types make of a file; whether the name is also a font
// type's, which the file's bytes then decide.
struct NameLookUp
{
    FileCategory category = FileCategory::unknown;
    bool sharedWithFont = false;
};

// Looks up an invented name, "file." plus the extension, so the result depends on the extension
// alone and can be cached under it.
NameLookUp lookUpMimeType(const QString &lowerExtension)
{
    const QMimeDatabase &db = mimeDatabase();
    QList<QMimeType> types = db.mimeTypesForFileName(QLatin1String("file.") + lowerExtension);
    if (const QString alias = registeredTypeName(lowerExtension); types.isEmpty() && !alias.isEmpty())
        types.append(db.mimeTypeForName(alias));
    if (types.isEmpty())
        return {};
    // The first type sets the category. If that is not a readable font but a font type is among
    // the matches, the flag is set: a first type of video/... with a font type behind it gives
    // {video, true}. An unreadable font type in first place gives unknown and sets the flag too.
    NameLookUp result { categoryOfType(types.first()), false };
    if (result.category != FileCategory::font)
        result.sharedWithFont = std::any_of(types.cbegin(), types.cend(), [](const QMimeType &type) { return isFontType(type.name()); });
    return result;
}

// The MIME database's glob matching costs tens of microseconds a call, so each
// extension is looked up once per process (up to a bound, against odd names).
NameLookUp categoryFromMimeType(const QString &lowerExtension)
{
    if (lowerExtension.isEmpty())
        return {};
    static QMutex mutex;
    static QHash<QString, NameLookUp> cache;
    {
        // The lock covers the search and the copy of the hit, not the slow lookup below. Two
        // threads may therefore look up the same new extension; the second insert stores an equal
        // value.
        const QMutexLocker locker(&mutex);
        const auto hit = cache.constFind(lowerExtension);
        if (hit != cache.cend())
            return *hit;
    }
    const NameLookUp category = lookUpMimeType(lowerExtension);
    const QMutexLocker locker(&mutex);
    // Nothing is evicted. Once 4096 extensions are stored, further ones are looked up on each
    // call.
    if (cache.size() < 4096)
        cache.insert(lowerExtension, category);
    return category;
}

// A name that a font type shares with another (".pcf" is also a VPN
// profile) is told by the file's first bytes, which the database's magic reads.
FileCategory categoryByContent(const QByteArray &native, FileCategory byName)
{
    // MatchContent leaves the name out of the decision. If the bytes do not show a font, the
    // category found by name stands.
    const QMimeType type = mimeDatabase().mimeTypeForFile(QFile::decodeName(native), QMimeDatabase::MatchContent);
    return isFontType(type.name()) ? categoryOfType(type) : byName;
}

} // namespace

QString toRaw(FileCategory category)
{
    return rawvalue::text(rawNames, category);
}

std::optional<FileCategory> fileCategoryFromRaw(QStringView raw)
{
    return rawvalue::match<FileCategory>(rawNames, raw);
}

QString systemSymbol(FileCategory category)
{
    // There is no bounds check, so the value must be a declared case.
    return QString::fromLatin1(symbols[static_cast<size_t>(category)]);
}

bool supportsEditing(FileCategory category)
{
    // Depends on the enum order: text is 6 and passes, folder is 7 and does not. A case inserted
    // before text would become editable.
    return static_cast<int>(category) <= static_cast<int>(FileCategory::text);
}

bool isEnvironmentFile(const QUrl &url)
{
    return isEnvironmentName(lastPathComponent(url).toLower());
}

FileCategory detectFileCategory(const QUrl &url)
{
    const QString name = lastPathComponent(url).toLower();
    // The suffix is the part after the last dot: "a.tar.gz" gives "gz", ".gitignore" gives
    // "gitignore". It is plain string work, without file access.
    const QString extension = QFileInfo(name).suffix();

    // Must precede the extension tests, or ".env.html" would be taken for HTML.
    if (isEnvironmentName(name) || specialTextNames().contains(name))
        return FileCategory::text;

    if (extension == QLatin1String("app"))
        return FileCategory::bundleInfo;
    if (extension == QLatin1String("rtfd"))
        return FileCategory::richDocument;
    if (opaqueExtensions().contains(extension))
        return FileCategory::unknown;

    const QByteArray native = nativePath(url);
    // The common plain folder leaves here, before the second stat in readDirectoryFlags.
    if (extension.isEmpty() && isPlainFolderWithoutFinderInfo(native))
        return FileCategory::folder;

    const DirectoryFlags flags = readDirectoryFlags(native, extension);
    // A package goes on to the tests below as if it were a file, so a folder "x.pkg" becomes
    // bundleInfo through the table. A folder "trip.jpg" is no package and ends here as a folder.
    if (!flags.isPackage.value_or(false)) {
        // If stat failed, a trailing slash in the URL is the remaining sign of a directory.
        const bool isDirectory = flags.isDirectory.value_or(url.path().endsWith(QLatin1Char('/')));
        if (isDirectory)
            return FileCategory::folder;
    }

    // The suffix shows just the last part, so "a.tar.zst" would be looked up as "zst", which the
    // table lacks. The ".pcf.gz" test likewise has to run before the table, where "gz" means
    // archive.
    for (const char *compound : {".tar.gz", ".tar.bz2", ".tar.xz", ".tar.zst"}) {
        if (name.endsWith(QLatin1String(compound)))
            return FileCategory::archive;
    }
    // Compressed bitmap fonts, which the font inspector reads as they are.
    if (name.endsWith(QLatin1String(".pcf.gz")))
        return FileCategory::font;

    // The table overrides the MIME database. "ts" is text here, though the shared database also
    // knows it as a video type.
    const auto row = extensionTable().constFind(extension);
    if (row != extensionTable().cend())
        return *row;

    // A regular file without an extension, such as "notes", ends here as unknown, since an empty
    // extension is not looked up.
    const NameLookUp byName = categoryFromMimeType(extension);
    return byName.sharedWithFont ? categoryByContent(native, byName.category) : byName.category;
}

} // namespace tolvane
