/*
 * Turns a constant table into the list of file type groups that the rest of the program reads. The
 * first call of allGroups runs makeGroup on every row, which splits the space-separated strings
 * and lets knownTypes check the MIME names against the system's database. The result is kept for
 * the life of the process, so a later change to that database is not seen until a restart. The
 * groups keep the order of the table.
 */
#include "core/defaultapps/managedfiletypegroup.h"

#include <QMimeDatabase>

namespace tolvane {

namespace {

using Policy = ManagedFileTypeGroup::RecommendationPolicy;

// One table row, held as plain literals and converted only by makeGroup. Lists are separated by
// spaces. Where a list runs over several adjacent literals, each piece but the last must end in a
// space, or the names on either side of the break would merge into one.
struct GroupRow
{
    const char *id;
    const char *titleKey;
    const char *symbolName;
    // Used only for the label. Adding an extension here shows it to the user but makes the group
    // cover no further type; that takes an entry in mimeTypes.
    const char *extensions;
    // Reviewed by hand, never derived from the extensions: shared-mime-info maps
    // "ts" to Qt Linguist and MPEG transport streams and "mdx" to a game ROM, and
    // knows no type for many of the others (plist, jsonl, ini, env, swift, jsx,
    // vue, ...), which therefore have none here. Where a type goes by several
    // names (image/heic, application/yaml) all are listed: names the system's
    // database does not know are skipped and aliases fold into their canonical type.
    const char *mimeTypes;
    // Copied into the group unchanged; DefaultAppManager::isRecommended acts on it.
    Policy policy;
};

// clang-format off
const GroupRow groupRows[] = {
    {"markdown", "filetype.markdown", "doc.richtext", "md markdown mdx mdown mkd mkdn",
     "text/markdown", Policy::always},
    {"jpeg_png", "filetype.images_common", "photo.on.rectangle.angled", "jpg jpeg png heic heif gif webp svg tiff tif bmp ico avif icns",
     "image/jpeg image/png image/heif image/heic image/gif image/webp image/svg+xml image/tiff image/bmp image/vnd.microsoft.icon "
     "image/avif image/x-icns", Policy::always},
    {"pdf", "filetype.pdf", "doc.text.fill", "pdf",
     "application/pdf", Policy::always},
    {"plain_text", "filetype.plain_text", "doc.plaintext", "txt text",
     "text/plain", Policy::always},
    {"data_config", "filetype.data_config", "curlybraces", "json jsonl plist csv tsv yaml yml xml toml ini",
     "application/json text/csv text/tab-separated-values "
     "application/yaml application/x-yaml application/xml application/toml", Policy::always},
    {"logs_diff_env", "filetype.logs_diff_env", "text.alignleft", "log diff patch env",
     "text/x-log text/x-patch", Policy::always},
    {"video", "filetype.video", "film", "mp4 mov m4v mkv webm avi",
     "video/mp4 video/quicktime video/x-m4v video/x-matroska video/webm video/x-msvideo", Policy::whenBasicSystemDefault},
    {"audio", "filetype.audio", "waveform", "mp3 m4a wav flac aac ogg aiff",
     "audio/mpeg audio/mp4 audio/x-m4a audio/wav audio/x-wav audio/flac audio/aac audio/ogg audio/x-vorbis+ogg audio/x-aiff",
     Policy::whenBasicSystemDefault},
    {"archives", "filetype.archives", "doc.zipper", "zip tar tgz gz bz2 xz 7z tbz tbz2 txz",
     "application/zip application/x-tar application/x-compressed-tar application/gzip application/x-bzip2 application/x-bzip "
     "application/x-xz application/x-7z-compressed application/x-bzip-compressed-tar application/x-bzip2-compressed-tar "
     "application/x-xz-compressed-tar", Policy::whenBasicSystemDefault},
    {"source", "filetype.source", "chevron.left.forwardslash.chevron.right",
     "swift py js ts tsx jsx go rs java kt c cpp h hpp css scss sh zsh sql rb php proto vue svelte graphql tf hcl",
     "text/x-python3 text/x-python text/javascript application/javascript text/x-go text/rust text/x-java text/x-kotlin "
     "text/x-csrc text/x-c++src text/x-chdr text/x-c++hdr text/css text/x-scss application/x-shellscript application/sql "
     "application/x-ruby application/x-php", Policy::whenBasicSystemDefault},
    {"html", "filetype.html", "globe", "html htm xhtml",
     "text/html application/xhtml+xml", Policy::optional},
    {"spreadsheets", "filetype.spreadsheets", "tablecells", "xlsx xlsm",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet application/vnd.ms-excel.sheet.macroEnabled.12",
     Policy::optional},
    {"documents", "filetype.documents", "doc.richtext", "docx rtf rtfd doc odt pptx",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document application/rtf application/msword "
     "application/vnd.oasis.opendocument.text application/vnd.openxmlformats-officedocument.presentationml.presentation",
     Policy::optional},
    {"fonts", "filetype.fonts", "textformat", "ttf otf ttc woff woff2",
     "font/ttf font/otf font/collection font/woff font/woff2", Policy::optional},
};
// clang-format on

QStringList knownTypes(const char *candidates)
{
    // Reduces a row's candidates to the types this system knows. The result may be shorter than
    // the list, or empty, and so may differ between machines.
    const QMimeDatabase database;
    QStringList types;
    for (const QString &candidate : QString::fromLatin1(candidates).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Looks up aliases as well as canonical names, and gives an invalid type for a name the
        // database lacks.
        const QMimeType type = database.mimeTypeForName(candidate);
        // Duplicates are tested on the canonical name, not on the candidate. If application/x-yaml
        // is an alias of application/yaml, both candidates yield the same name and it is added
        // once, at the place of the first.
        if (type.isValid() && !types.contains(type.name()))
            types.append(type.name());
    }
    return types;
}

ManagedFileTypeGroup makeGroup(const GroupRow &row)
{
    QStringList labels;
    // Upper-cased and joined below, so "md markdown" becomes "MD · MARKDOWN".
    for (const QString &extension : QString::fromLatin1(row.extensions).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        labels.append(extension.toUpper());
    // The values are matched to the struct's members by position. The first four are all QString,
    // so swapping two of them, or reordering those members in the header, would still compile and
    // mix up the texts.
    return { QString::fromLatin1(row.id), QString::fromLatin1(row.titleKey), labels.join(QStringLiteral(" \u00b7 ")), QString::fromLatin1(row.symbolName),
        knownTypes(row.mimeTypes), row.policy };
}

} // namespace

const std::vector<ManagedFileTypeGroup> &ManagedFileTypeGroup::allGroups()
{
    // The lambda runs once, on the first call, and other threads that arrive meanwhile wait for
    // it. The list is const and is never rebuilt, so references to its groups stay valid until the
    // process exits.
    static const std::vector<ManagedFileTypeGroup> groups = [] {
        std::vector<ManagedFileTypeGroup> built;
        for (const GroupRow &row : groupRows)
            built.push_back(makeGroup(row));
        return built;
    }();
    return groups;
}

} // namespace tolvane
