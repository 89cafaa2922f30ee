#pragma once

#include "platform/textchecking/textrange.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace tolvane::platform {

// Telephone numbers in free text, through libphonenumber's matcher at its
// "possible number" leniency. Stateless; any thread.
class PhoneNumberDetector
{
public:
    // The region that numbers without a country code are read for: the
    // territory of locale, or "US" when the locale names none.
    static QString defaultRegion(const QLocale &locale = QLocale::system());

    // UTF-16 ranges of the numbers in text, in order. region is a two-letter
    // region code ("DE").
    static QList<TextRange> findNumbers(QStringView text, const QString &region);

    // Whether the matcher can be loaded (opens it); when not, why in reason.
    static bool isAvailable(QString *reason = nullptr);

    // For tests: the matcher module is opened from path instead. Takes effect
    // only before the first search or availability check.
    static void useModuleForTesting(const QByteArray &path);
};

} // namespace tolvane::platform
