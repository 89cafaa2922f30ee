#pragma once

#include "core/files/tolvaneerror.h"

namespace tolvane {

class InspectionError : public TolvaneError
{
public:
    using TolvaneError::TolvaneError;
};

} // namespace tolvane
