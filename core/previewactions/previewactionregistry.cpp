/*
 * Holds action descriptors in a mutex-guarded list that keeps registration order. Registration
 * rewrites the list and a query copies matching entries out, both under the same lock, so a result
 * already returned is unaffected by later registrations.
 */
#include "core/previewactions/previewactionregistry.h"

namespace tolvane {

PreviewActionRegistry::PreviewActionRegistry()
    : m_descriptors {
        { QStringLiteral("ai.image.enhance"), QStringLiteral("ai.slot.image"), QStringLiteral("sparkles"), { FileCategory::image },
            PreviewActionPlacement::aiDrawer, false },
        { QStringLiteral("ai.video.transcribe"), QStringLiteral("ai.slot.video"), QStringLiteral("sparkles.tv"), { FileCategory::video },
            PreviewActionPlacement::aiDrawer, false },
        { QStringLiteral("ai.audio.transcribe"), QStringLiteral("ai.slot.audio"), QStringLiteral("waveform.badge.magnifyingglass"), { FileCategory::audio },
            PreviewActionPlacement::aiDrawer, false },
    }
{ }

PreviewActionRegistry &PreviewActionRegistry::shared()
{
    // Process-lifetime singleton: made on first use, destroyed at exit.
    static PreviewActionRegistry registry;
    return registry;
}

void PreviewActionRegistry::registerAction(const PreviewActionDescriptor &descriptor)
{
    const std::lock_guard lock(m_mutex);
    // Removing before appending keeps ids unique: registering "ai.image.enhance" again drops the
    // built-in entry and puts the new one last, so the list still holds three.
    m_descriptors.removeIf([&descriptor](const PreviewActionDescriptor &existing) { return existing.id == descriptor.id; });
    m_descriptors.append(descriptor);
}

QList<PreviewActionDescriptor> PreviewActionRegistry::actions(FileCategory category, std::optional<PreviewActionPlacement> placement) const
{
    const std::lock_guard lock(m_mutex);
    QList<PreviewActionDescriptor> result;
    for (const PreviewActionDescriptor &descriptor : m_descriptors) {
        // An absent placement ends the test early, so *placement is read only when it holds a
        // value.
        if (descriptor.supportedCategories.contains(category) && (!placement || descriptor.placement == *placement))
            result.append(descriptor);
    }
    return result;
}

} // namespace tolvane
