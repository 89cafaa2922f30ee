/*
 * Defines the quick panel's two log categories and decides, from a read probe and the detected
 * category, whether the panel takes a file.
 */
#include "app/quickpanel/quickpanelcontrol.h"
#include "app/quickpanel/quickpanellogging.h"

#include "app/session/readaccess.h"
#include "core/files/filecategory.h"
#include "core/tolvaneconfig.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcSpaceInterceptor, TOLVANE_IDENTIFIER_PREFIX ".Brevix.SpaceInterceptor", QtInfoMsg)
Q_LOGGING_CATEGORY(lcQuickGlim, TOLVANE_IDENTIFIER_PREFIX ".Brevix.QuickGlim", QtInfoMsg)

namespace tolvane {

bool isQuickPanelSupported(const QUrl &url)
{
    const ReadAccessProbe probe = probeReadAccess(url);
    if (probe.kind == ReadAccessProbe::Kind::missing)
        return false;
    const FileCategory category = detectFileCategory(url);
    if (category != FileCategory::unknown)
        return true;
    // Only an unknown category gets here: a refused "Photos" passes, a readable file does not.
    return probe.kind == ReadAccessProbe::Kind::denied && QFileInfo(url.toLocalFile()).suffix().isEmpty();
}

} // namespace tolvane
