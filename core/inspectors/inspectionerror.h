#pragma once

#include "core/base/tolvaneerror.h"

namespace tolvane {

// Failure of an external inspection: a localisation key and an optional detail
// line (the runner's own keys are "quicklook.unsupported" and "inspection.timeout").
class InspectionError : public TolvaneError
{
public:
    explicit InspectionError(QString key, QString detail = {}) : TolvaneError(std::move(key), std::move(detail)) { }

    // The finished, localised message.
    QString errorDescription() const { return description(); }
};

} // namespace tolvane
