/*
 * Asks ICU for a language's name in its own locale and returns the given tag whenever any step
 * yields nothing usable.
 */
#include "platform/translation/localenames.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

namespace tolvane::platform {

QString languageNameInItself(const QString &tag)
{
    const QByteArray bcp47 = tag.toUtf8();
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(bcp47.constData(), id, sizeof id, nullptr, &status);
    if (U_FAILURE(status) || id[0] == '\0')
        return tag;

    UChar name[256] = {};
    status = U_ZERO_ERROR;
    // The id is passed twice, as the locale to name and as the language to name it in, so "fr"
    // gives "français", which is title-cased below. A name too long for the buffer counts as a
    // failure.
    const int32_t length = uloc_getDisplayName(id, id, name, 256, &status);
    // Without data ICU falls back to the root locale, which repeats the code.
    if (U_FAILURE(status) || length <= 0 || status == U_USING_DEFAULT_WARNING)
        return tag;

    icu::UnicodeString text(name, length);
    text.toTitle(nullptr, icu::Locale(id));
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace tolvane::platform
