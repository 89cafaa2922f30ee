#pragma once

#include "core/previewactions/previewactiondescriptor.h"

#include <QList>

#include <mutex>
#include <optional>

namespace tolvane {

// The process-wide catalogue of extra preview actions. It starts with the
// three unavailable AI slots for images, video and audio. Thread-safe.
class PreviewActionRegistry
{
public:
    static PreviewActionRegistry &shared();

    // Replaces any descriptor with the same id; the new one goes to the end.
    void registerAction(const PreviewActionDescriptor &descriptor);

    // Copies of the descriptors that support category (and sit at placement
    // when one is given), in registration order, available or not.
    QList<PreviewActionDescriptor> actions(FileCategory category, std::optional<PreviewActionPlacement> placement = std::nullopt) const;

    // A registry with the built-in descriptors, apart from the shared one.
    PreviewActionRegistry();

private:
    mutable std::mutex m_mutex;
    QList<PreviewActionDescriptor> m_descriptors;
};

} // namespace tolvane
