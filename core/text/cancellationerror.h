#pragma once

#include "core/files/tolvaneerror.h"

namespace tolvane {

// Thrown by a reader whose caller cancelled it; callers drop the result silently.
class CancellationError : public TolvaneError
{
public:
    CancellationError() : TolvaneError(QStringLiteral("text.cancelled")) { }
};

} // namespace tolvane
