#pragma once

#include "core/base/tolvaneerror.h"

#include <QByteArray>

namespace tolvane {

// The process a reader works for. Readers take it as an explicit argument and
// apply smaller limits in the Quick Look extension.
enum class PreviewScope {
    application,
    quickLook,
};

// The scope of the running process, decided once from the executable's
// manifest (the resource :/tolvane/Info.json). Safe from any thread.
PreviewScope currentPreviewScope();

// Decides the scope from the bytes of a manifest (a JSON object). Anything
// missing or malformed gives application.
PreviewScope previewScopeFromManifest(const QByteArray &manifest);

// Thrown by a reader when a file exceeds what the scope allows.
class PreviewLimitError : public TolvaneError
{
public:
    PreviewLimitError()
        : TolvaneError(QStringLiteral("inspection.too_large"))
    {
    }
};

} // namespace tolvane
