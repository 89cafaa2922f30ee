#pragma once

#include <QStringList>

namespace tolvane {

// Executables whose distributed notifications the hand-off bridge, the image
// staging and the shared appearance accept. By default these are Brevix's own two
// executables, brevix and BrevixQuickLook, in the running executable's folder.
QStringList defaultTrustedSenderExecutables();

// Replaces the accepted executables (test programs use it to trust each other).
void setTrustedSenderExecutables(const QStringList &paths);

} // namespace tolvane
