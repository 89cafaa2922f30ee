#pragma once

namespace tolvane {

// Whether the space-bar preview works right now: switched on, Accessibility granted and the key
// interception running. Read by the analytics facade for the "space_ready" user property.
class SpacePreviewReadiness
{
public:
    virtual ~SpacePreviewReadiness() = default;
    virtual bool isSpacePreviewReady() const = 0;
};

// Stands in until the space-bar interceptor exists: the preview is never ready.
class SpacePreviewReadinessStandIn : public SpacePreviewReadiness
{
public:
    bool isSpacePreviewReady() const override { return false; }
};

} // namespace tolvane
