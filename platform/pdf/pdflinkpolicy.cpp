/*
 * Sorts a link into one of three click outcomes: a page target wins even over a URI, and whatever
 * fits no rule does nothing.
 */
#include "platform/pdf/pdflinkpolicy.h"

#include <QUrl>

namespace tolvane::platform {

PdfLinkAction pdfLinkAction(const PdfDocument::Link &link)
{
    if (link.page >= 0)
        return PdfLinkAction::goToPage;
    const QUrl url(link.uri, QUrl::StrictMode);
    if (!url.isValid())
        return PdfLinkAction::none;
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return PdfLinkAction::openExternal;
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
        return PdfLinkAction::openExternal;
    return PdfLinkAction::none;
}

} // namespace tolvane::platform
