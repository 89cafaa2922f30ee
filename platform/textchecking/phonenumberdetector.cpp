/*
 * Finds phone numbers by handing UTF-8 text to a separately loaded module and turning the byte
 * ranges it reports into UTF-16 ranges. The first search or availability check loads the module,
 * and its outcome, entry or failure, serves every later call in the process. A replacement path
 * therefore has to be set before that.
 */
#include "platform/textchecking/phonenumberdetector.h"

#include "platform/platformlogging.h"
#include "platform/textchecking/phonenumbers/phonenumbermatching.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace tolvane::platform {

namespace {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcPhoneNumbers, "PhoneNumbers")

// The module beside the platform library, by an absolute path, so the
// loader's search path never picks another file.
QByteArray modulePath()
{
    Dl_info info {};
    // The bare name is the fallback when the library's own file is unknown; dlopen then uses its
    // search path.
    if (!::dladdr(reinterpret_cast<const void *>(&modulePath), &info) || !info.dli_fname)
        return phonenumbers::moduleName;
    return QFileInfo(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/') + QLatin1String(phonenumbers::moduleName))
        .absoluteFilePath()
        .toLocal8Bit();
}

QByteArray &moduleOverride()
{
    static QByteArray path;
    return path;
}

struct Matcher
{
    phonenumbers::Entry *entry = nullptr;
    QString failure;
};

// The matcher, opened on the first search; no entry when the module cannot be
// loaded, with the reason (logged once).
const Matcher &matcher()
{
    // Initialized once even when several threads arrive together; a failure is kept too, so
    // loading is not retried.
    static const Matcher loaded = [] {
        const QByteArray path = moduleOverride().isEmpty() ? modulePath() : moduleOverride();
        Matcher result;
        // RTLD_NOW makes unresolved functions fail here instead of during a search. The handle is
        // never closed, so entry stays valid.
        if (void *library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL)) {
            result.entry = reinterpret_cast<phonenumbers::Entry *>(::dlsym(library, phonenumbers::entryName));
            if (!result.entry)
                result.failure
                    = QStringLiteral("the phone-number module %1 has no %2").arg(QString::fromLocal8Bit(path), QLatin1String(phonenumbers::entryName));
        } else {
            result.failure = QStringLiteral("the phone-number module cannot be loaded: %1").arg(QString::fromLocal8Bit(::dlerror()));
        }
        if (!result.entry)
            qCWarning(lcPhoneNumbers).noquote() << result.failure;
        return result;
    }();
    return loaded;
}

// The matcher counts UTF-8 bytes; a byte offset at a character start becomes
// the number of UTF-16 units before it.
qsizetype utf16Offset(const QByteArray &utf8, int byteOffset)
{
    // Measures by decoding the prefix: "é" is two bytes but one unit, a character outside the BMP
    // four bytes and two units.
    return QString::fromUtf8(utf8.constData(), byteOffset).size();
}

} // namespace

QString PhoneNumberDetector::defaultRegion(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return QStringLiteral("US");
    const QString code = QLocale::territoryToCode(locale.territory());
    // Some territories have three-digit codes, such as "001" for the world, which name no single
    // region.
    return code.size() == 2 ? code : QStringLiteral("US");
}

bool PhoneNumberDetector::isAvailable(QString *reason)
{
    const Matcher &loaded = matcher();
    if (!loaded.entry && reason)
        *reason = loaded.failure;
    return loaded.entry;
}

void PhoneNumberDetector::useModuleForTesting(const QByteArray &path)
{
    moduleOverride() = path;
}

QList<TextRange> PhoneNumberDetector::findNumbers(QStringView text, const QString &region)
{
    phonenumbers::Entry *find = matcher().entry;
    if (!find)
        return {};
    // The callback must be a plain function pointer and cannot capture, so the text and the
    // results travel through its context pointer.
    struct Search
    {
        const QByteArray utf8;
        QList<TextRange> found;
    } search { text.toUtf8(), {} };
    const QByteArray regionCode = region.toLatin1();
    const bool done = find(
        search.utf8.constData(), size_t(search.utf8.size()), regionCode.constData(),
        [](void *context, int start, int end) {
            auto &into = *static_cast<Search *>(context);
            // For bytes 5 to 13 of "Tél 030 1234", from is 4 and the length 12 - 4 = 8.
            const qsizetype from = utf16Offset(into.utf8, start);
            into.found.append(TextRange { from, utf16Offset(into.utf8, end) - from });
        },
        &search);
    // A failed search may have reported some ranges already; they are dropped, so callers see the
    // same empty list as without a module.
    return done ? search.found : QList<TextRange>();
}

} // namespace tolvane::platform
