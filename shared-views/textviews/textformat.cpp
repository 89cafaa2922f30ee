/*
 * Maps text formats to and from their raw names, picks a format from a file's name and names its
 * formatted editor. textFormat() tests its rules in order and the first match wins, with source as
 * the fallback for whatever no rule claims.
 */
#include "shared-views/textviews/textformat.h"

#include "core/base/localization.h"
#include "core/files/filecategory.h"

#include <string_view>

namespace tolvane {

namespace {

// In the order of the TextFormat cases; a new case needs its name at the same place here.
constexpr std::array<std::string_view, 6> rawValues = { "structured", "table", "environment", "log", "diff", "source" };

} // namespace

QString toRaw(TextFormat format)
{
    return rawvalue::text(rawValues, format);
}

std::optional<TextFormat> textFormatFromRaw(QStringView raw)
{
    return rawvalue::match<TextFormat>(rawValues, raw);
}

TextFormat textFormat(const QUrl &url)
{
    if (url.isEmpty())
        return TextFormat::source;
    // The name rule comes first: ".env.json" is an environment file.
    if (isEnvironmentFile(url))
        return TextFormat::environment;
    // Lowered once, so the comparisons below need only lower-case literals: "Data.CSV" gives
    // table.
    const QString extension = pathExtension(lastPathComponent(url)).toLower();
    if (extension == u"json" || extension == u"jsonl" || extension == u"plist")
        return TextFormat::structured;
    if (extension == u"csv" || extension == u"tsv")
        return TextFormat::table;
    if (extension == u"log")
        return TextFormat::log;
    if (extension == u"diff" || extension == u"patch")
        return TextFormat::diff;
    return TextFormat::source;
}

std::optional<QString> editorTitle(TextFormat format)
{
    // Without a default label, so that compilers can warn when a new case is not handled here.
    switch (format) {
    case TextFormat::structured:
        return localizedString("editor.tree");
    case TextFormat::table:
        return localizedString("editor.table");
    case TextFormat::environment:
        return localizedString("editor.form");
    case TextFormat::log:
    case TextFormat::diff:
    case TextFormat::source:
        break;
    }
    return std::nullopt;
}

} // namespace tolvane
