/*
 * Supplies a fixed list of field names that can run straight into their value with no colon
 * between them, built on the first call and shared by reference afterwards.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Identity-card and invoice field names written directly before their value.
const QStringList &fieldPrefixes()
{
    // The trailing space is part of the alphabetic entries and marks the end of the word: "sex f"
    // starts with "sex ", while "sexe f" does not and needs its own entry. The Chinese entries
    // have no space because the value follows directly, as in "性别女". The alphabetic entries are in
    // lower case and QString comparison is case-sensitive by default, so text has to be
    // lower-cased before it is compared with them.
    static const QStringList table {
        QStringLiteral("性别"),
        QStringLiteral("民族"),
        QStringLiteral("国籍"),
        QStringLiteral("有效期限"),
        QStringLiteral("签发机关"),
        QStringLiteral("项目名称"),
        QStringLiteral("sex "),
        QStringLiteral("gender "),
        QStringLiteral("nationality "),
        QStringLiteral("geschlecht "),
        QStringLiteral("sexe "),
        QStringLiteral("пол "),
    };
    // The reference stays valid until static destruction at program exit, and the list is const,
    // so concurrent readers need no lock.
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
