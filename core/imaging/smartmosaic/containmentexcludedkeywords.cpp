#include "core/imaging/smartmosaic/smartmosaiclabellexicon.h"

namespace tolvane::SmartMosaicLabelLexicon {

// Keywords matched only exactly, never inside a longer label.
const QSet<QString> &containmentExcludedKeywords()
{
    static const QSet<QString> table {
        QStringLiteral("name"),
        QStringLiteral("nom"),
        QStringLiteral("nome"),
        QStringLiteral("nombre"),
        QStringLiteral("client"),
        QStringLiteral("customer"),
        QStringLiteral("from"),
    };
    return table;
}

} // namespace tolvane::SmartMosaicLabelLexicon
