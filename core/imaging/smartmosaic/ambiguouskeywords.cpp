/*
 * Supplies a fixed set of label words, in English and a few other languages, built on the first
 * call and shared by later ones.
 */
#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Keywords too common to open a line as a label.
const QSet<QString> &ambiguousKeywords()
{
    // Entries are lower case and QSet compares exactly, so a word has to be lower-cased before
    // lookup: "Name" would not be found.
    static const QSet<QString> table {
        QStringLiteral("client"),
        QStringLiteral("customer"),
        QStringLiteral("contact"),
        QStringLiteral("name"),
        QStringLiteral("nom"),
        QStringLiteral("nome"),
        QStringLiteral("nombre"),
        QStringLiteral("from"),
        QStringLiteral("sender"),
        QStringLiteral("recipient"),
        QStringLiteral("buyer"),
        QStringLiteral("seller"),
        QStringLiteral("payee"),
        QStringLiteral("payer"),
        QStringLiteral("issuer"),
        QStringLiteral("balance"),
        QStringLiteral("saldo"),
        QStringLiteral("solde"),
        QStringLiteral("phone"),
        QStringLiteral("address"),
        QStringLiteral("secret"),
        QStringLiteral("token"),
    };
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
