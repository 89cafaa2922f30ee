#pragma once

namespace tolvane {

// The software-update manager's automatic-check setting, as the analytics facade reads it for
// the "auto_check_enabled" user property.
class AutomaticUpdateChecks
{
public:
    virtual ~AutomaticUpdateChecks() = default;
    virtual bool automaticallyChecksForUpdates() const = 0;
};

// Stands in until the update manager exists: no automatic checks.
class AutomaticUpdateChecksStandIn : public AutomaticUpdateChecks
{
public:
    bool automaticallyChecksForUpdates() const override { return false; }
};

} // namespace tolvane
