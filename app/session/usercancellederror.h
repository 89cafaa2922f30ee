#pragma once

#include "core/base/tolvaneerror.h"

namespace tolvane {

// Thrown by a save handler when the user cancelled one of its own dialogs:
// the write ends quietly, without an error text.
class UserCancelledError : public TolvaneError
{
public:
    UserCancelledError() : TolvaneError(QStringLiteral("error.user_cancelled")) { }
};

} // namespace tolvane
