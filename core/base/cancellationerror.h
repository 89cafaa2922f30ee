#pragma once

#include "core/base/tolvaneerror.h"

#include <stop_token>

namespace tolvane {

// Thrown by long work that noticed its cancellation token was triggered.
class CancellationError : public TolvaneError
{
public:
    CancellationError() : TolvaneError(QStringLiteral("error.cancelled")) { }
};

inline void throwIfCancelled(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw CancellationError();
}

} // namespace tolvane
