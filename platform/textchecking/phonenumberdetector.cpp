#include "platform/textchecking/phonenumberdetector.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <limits>

namespace tolvane::platform {

namespace {

// The matcher counts UTF-8 bytes; a byte offset at a character start becomes
// the number of UTF-16 units before it.
qsizetype utf16Offset(const QByteArray &utf8, int byteOffset)
{
    return QString::fromUtf8(utf8.constData(), byteOffset).size();
}

} // namespace

QString PhoneNumberDetector::defaultRegion(const QLocale &locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return QStringLiteral("US");
    const QString code = QLocale::territoryToCode(locale.territory());
    return code.size() == 2 ? code : QStringLiteral("US");
}

QList<TextRange> PhoneNumberDetector::findNumbers(QStringView text, const QString &region)
{
    const QByteArray utf8 = text.toUtf8();
    const i18n::phonenumbers::PhoneNumberUtil &util = *i18n::phonenumbers::PhoneNumberUtil::GetInstance();
    i18n::phonenumbers::PhoneNumberMatcher matcher(
        util, utf8.toStdString(), region.toStdString(), i18n::phonenumbers::PhoneNumberMatcher::POSSIBLE, std::numeric_limits<int>::max());
    QList<TextRange> found;
    i18n::phonenumbers::PhoneNumberMatch match;
    while (matcher.HasNext() && matcher.Next(&match)) {
        const qsizetype start = utf16Offset(utf8, match.start());
        const qsizetype end = utf16Offset(utf8, match.end());
        found.append(TextRange { start, end - start });
    }
    return found;
}

} // namespace tolvane::platform
