#pragma once

#include "core/base/tolvaneerror.h"

namespace tolvane {

// A property list that does not parse, or a value that cannot be serialised.
class PropertyListError : public TolvaneError
{
public:
    explicit PropertyListError(QString detail = {}) : TolvaneError(QStringLiteral("text.plist_invalid"), std::move(detail)) { }
};

} // namespace tolvane
