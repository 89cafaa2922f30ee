/*
 * Maps a two-letter country code to the number of letters and digits a complete IBAN of that
 * country has. ibanRange uses the table twice: a missing country rejects a candidate at once, and
 * the length found tells it how many characters to collect before it stops.
 */
#include "core/imaging/smartmosaic/sensitivetextvalidators.h"

namespace tolvane::SmartMosaicTextEngine {

// ISO 13616 registry lengths, country code and total IBAN length.
const QHash<QString, int> &ibanLengths()
{
    // Keys are upper case and the hash compares them exactly, so a code has to be upper-cased
    // before the lookup, as ibanRange does. The lengths include the country letters and the two
    // check digits but no spaces or hyphens: "DE" gives 22, which leaves 18 characters after a
    // four-character opening such as "DE" plus two digits. The values run from 15 for "NO" to 31
    // for "MT". A wrong length makes ibanRange stop too early or read too far, so genuine IBANs of
    // that country would be dropped.
    static const QHash<QString, int> table {
        { QStringLiteral("AL"), 28 }, { QStringLiteral("AD"), 24 }, { QStringLiteral("AT"), 20 }, { QStringLiteral("AZ"), 28 },
        { QStringLiteral("BH"), 22 }, { QStringLiteral("BY"), 28 }, { QStringLiteral("BE"), 16 }, { QStringLiteral("BA"), 20 },
        { QStringLiteral("BR"), 29 }, { QStringLiteral("BG"), 22 }, { QStringLiteral("CR"), 22 }, { QStringLiteral("HR"), 21 },
        { QStringLiteral("CY"), 28 }, { QStringLiteral("CZ"), 24 }, { QStringLiteral("DK"), 18 }, { QStringLiteral("DO"), 28 },
        { QStringLiteral("EE"), 20 }, { QStringLiteral("FO"), 18 }, { QStringLiteral("FI"), 18 }, { QStringLiteral("FR"), 27 },
        { QStringLiteral("GE"), 22 }, { QStringLiteral("DE"), 22 }, { QStringLiteral("GI"), 23 }, { QStringLiteral("GR"), 27 },
        { QStringLiteral("GL"), 18 }, { QStringLiteral("GT"), 28 }, { QStringLiteral("HU"), 28 }, { QStringLiteral("IS"), 26 },
        { QStringLiteral("IE"), 22 }, { QStringLiteral("IL"), 23 }, { QStringLiteral("IT"), 27 }, { QStringLiteral("JO"), 30 },
        { QStringLiteral("KZ"), 20 }, { QStringLiteral("KW"), 30 }, { QStringLiteral("LV"), 21 }, { QStringLiteral("LB"), 28 },
        { QStringLiteral("LI"), 21 }, { QStringLiteral("LT"), 20 }, { QStringLiteral("LU"), 20 }, { QStringLiteral("MK"), 19 },
        { QStringLiteral("MT"), 31 }, { QStringLiteral("MR"), 27 }, { QStringLiteral("MU"), 30 }, { QStringLiteral("MC"), 27 },
        { QStringLiteral("MD"), 24 }, { QStringLiteral("ME"), 22 }, { QStringLiteral("NL"), 18 }, { QStringLiteral("NO"), 15 },
        { QStringLiteral("PK"), 24 }, { QStringLiteral("PS"), 29 }, { QStringLiteral("PL"), 28 }, { QStringLiteral("PT"), 25 },
        { QStringLiteral("QA"), 29 }, { QStringLiteral("RO"), 24 }, { QStringLiteral("SM"), 27 }, { QStringLiteral("SA"), 24 },
        { QStringLiteral("RS"), 22 }, { QStringLiteral("SK"), 24 }, { QStringLiteral("SI"), 19 }, { QStringLiteral("ES"), 24 },
        { QStringLiteral("SE"), 24 }, { QStringLiteral("CH"), 21 }, { QStringLiteral("TN"), 24 }, { QStringLiteral("TR"), 26 },
        { QStringLiteral("UA"), 29 }, { QStringLiteral("AE"), 23 }, { QStringLiteral("GB"), 22 }, { QStringLiteral("VG"), 24 },
    };
    // Returning the one static table by reference matters to ibanRange, which calls this function
    // once for constFind and again for cend: the two iterators can be compared because they belong
    // to the same container. The iterator it keeps also stays valid, since the table never
    // changes.
    return table;
}

} // namespace tolvane::SmartMosaicTextEngine
