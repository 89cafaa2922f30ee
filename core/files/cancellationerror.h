#pragma once

#include "core/files/tolvaneerror.h"

namespace tolvane {

// Thrown by long work that noticed its cancellation token was triggered.
class CancellationError : public TolvaneError
{
public:
    CancellationError() : TolvaneError(QStringLiteral("error.cancelled")) { }
};

} // namespace tolvane
