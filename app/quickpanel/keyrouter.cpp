/*
 * Turns each key event into a decision and a list of tasks for the caller to run afterwards. A
 * press is tried against the hand-off and reclaim states first, then against the open panel, and a
 * plain space that is still undecided leads to a look-up of the file manager's selection. Presses
 * that were swallowed are remembered, so that their releases are swallowed too and no application
 * sees half a key stroke. Arrow keys also start a short timer, after which the panel follows the
 * file manager's new selection.
 */
#include "app/quickpanel/keyrouter.h"

#include "app/quickpanel/quickpanellogging.h"

namespace tolvane {

using Case = QuickGlimMode::Case;

KeyRouter::KeyRouter(QuickPanelControl &control, FinderEnvironment &finder, SystemPreviewer &previewer, PanelScheduler &scheduler)
    : m_control(control)
    , m_finder(finder)
    , m_previewer(previewer)
    , m_scheduler(scheduler)
{
}

void KeyRouter::reset()
{
    m_swallowedSpaceDown = false;
    m_forwardedArrows.clear();
    m_arrowSync.reset();
}

void KeyRouter::keyReplayed(const Event &event)
{
    // The press did reach an application, so its release must reach it as well.
    if (event.key == Key::space && event.isDown)
        m_swallowedSpaceDown = false;
}

void KeyRouter::scheduleArrowSync(qint64 finderPID, int delayMs)
{
    // Assigning the new timer destroys the pending one, so a quick run of arrows ends in a single
    // follow. The action destroys its own timer and then still reads finderPID, which needs a
    // scheduler that runs a copy of the action, as QtPanelTimer does.
    m_arrowSync = m_scheduler.start(std::chrono::milliseconds(delayMs), [this, finderPID] {
        m_arrowSync.reset();
        // Another application may have come to the front during the delay; its arrows say nothing
        // about this selection.
        if (m_finder.frontmost().pid == finderPID)
            m_control.followFinderSelection(finderPID);
    });
}

KeyRouter::Result KeyRouter::swallowSpace(std::vector<std::function<void()>> tasks)
{
    // Set when the decision is made, not in a task, so that a release or repeat routed before the
    // tasks run already finds it.
    m_swallowedSpaceDown = true;
    return { Decision::swallow, std::move(tasks) };
}

KeyRouter::Result KeyRouter::route(const Event &event)
{
    // Keys posted by this process pass at once; otherwise a space given back to the file manager
    // could be intercepted again.
    if (event.own)
        return {};
    // The forwarded arrow was posted as a full press and release, so the physical release is
    // dropped. This comes before any look at the mode, which may have changed since the press.
    if (!event.isDown && m_forwardedArrows.erase(event.keycode))
        return { Decision::swallow, {} };

    const QuickGlimMode mode = m_control.mode();
    const bool plain = !event.modifiers;
    const bool spaceOrEscape = event.key == Key::space || event.key == Key::escape;

    // Handed off: the desktop's previewer shows a file the panel does not.
    if (event.isDown && mode.is(Case::handedOffToSystemQuickLook)) {
        const Frontmost front = m_finder.frontmost();
        if (front.isFinder()) {
            if (spaceOrEscape && plain) {
                // The file manager would open the file: close the previewer ourselves.
                const qint64 pid = front.pid;
                std::vector<std::function<void()>> tasks { [this, pid] { m_control.scheduleDismissCheck(pid); } };
                // Put in front, so the previewer is told to close before the dismiss check is
                // scheduled.
                if (m_previewer.isAvailable())
                    tasks.insert(tasks.begin(), [this] { m_previewer.close(); });
                if (event.key == Key::space)
                    return swallowSpace(std::move(tasks));
                return { Decision::swallow, std::move(tasks) };
            }
            if (event.key == Key::arrow) {
                scheduleArrowSync(front.pid, handoffArrowFollowMs);
                return {};
            }
        }
    }

    if (mode.is(Case::reclaiming) && event.isDown) {
        const Frontmost front = m_finder.frontmost();
        if (front.isFinder()) {
            if (spaceOrEscape && plain) {
                std::vector<std::function<void()>> tasks { [this] { m_control.cancelReclaim(); } };
                // Escape only cancels the reclaim and still reaches the file manager, while space
                // also closes a visible previewer and is swallowed.
                if (event.key == Key::escape)
                    return { Decision::pass, std::move(tasks) };
                if (m_previewer.isVisible())
                    tasks.push_back([this] { m_previewer.close(); });
                return swallowSpace(std::move(tasks));
            }
            if (event.key == Key::arrow) {
                scheduleArrowSync(front.pid, arrowFollowMs);
                return {};
            }
        }
    }

    if (!event.isDown) {
        if (event.key == Key::space && m_swallowedSpaceDown) {
            m_swallowedSpaceDown = false;
            return { Decision::swallow, {} };
        }
        return {};
    }
    if (event.key == Key::arrow || event.key == Key::escape)
        return arrowOrEscape(event, m_finder.frontmost());
    if (event.key == Key::space)
        return space(event, m_finder.frontmost());
    return {};
}

KeyRouter::Result KeyRouter::arrowOrEscape(const Event &event, const Frontmost &front)
{
    // A sheet, sharing or a modal window has its own use for these keys, so they pass.
    if (!m_control.isPanelVisible() || m_control.isPresentingSheetOrSharing() || m_control.hasModalWindow())
        return {};
    if (event.key == Key::escape) {
        // With this application in front, Escape closes the panel only if the panel has the
        // keyboard and no search is going on; otherwise it goes to the focused widget.
        if (!event.modifiers && (front.isFinder() || (front.isSelf() && m_control.panelIsKeyAndNotSearching())))
            return { Decision::swallow, { [this] { m_control.closePanel(true); } } };
        return {};
    }
    if (front.isFinder()) {
        scheduleArrowSync(front.pid, arrowFollowMs);
        return {};
    }
    if (front.isSelf() && m_control.panelIsKeyAndIdle()) {
        m_forwardedArrows.insert(event.keycode);
        const quint32 keycode = event.keycode;
        return { Decision::swallow, { [this, keycode] {
                    // The timer is owned by a pointer that its own action holds, which keeps it
                    // alive after this task returns. The reset at the end of the action breaks
                    // that cycle; without it the timer would leak.
                    const std::optional<qint64> pid = m_finder.postKeyToFinder(keycode);
                    if (!pid)
                        return;
                    // Give the file manager time to move its selection before reading it.
                    auto follow = std::make_shared<std::unique_ptr<PanelTimer>>();
                    *follow = m_scheduler.start(std::chrono::milliseconds(forwardedArrowFollowMs), [this, follow, finderPID = *pid] {
                        m_control.followFinderSelection(finderPID);
                        follow->reset();
                    });
                } } };
    }
    return {};
}

KeyRouter::Result KeyRouter::space(const Event &event, const Frontmost &front)
{
    // Repeats of a held space are swallowed without tasks, so holding the key does not close the
    // panel it has just opened.
    if (m_swallowedSpaceDown && event.autorepeat)
        return { Decision::swallow, {} };
    if (event.modifiers)
        return {};
    if (m_control.isPanelVisible()) {
        if (m_control.isPresentingSheetOrSharing() || m_control.hasModalWindow())
            return {};
        // If neither case applies, as while searching in the panel, control falls through to
        // lookUp(), which passes the key unless the file manager is in front.
        if (front.isFinder() || (front.isSelf() && m_control.panelIsKeyAndNotSearching()))
            return swallowSpace({ [this] { m_control.closePanel(true); } });
    }
    return lookUp(event, front);
}

KeyRouter::Result KeyRouter::lookUp(const Event &event, const Frontmost &front)
{
    if (!front.isFinder())
        return {};
    const qint64 pid = front.pid;
    // Checked before the selection is read: during a rename a file is still selected, but the
    // space belongs to the text.
    if (m_finder.isTextInputFocused(pid)) {
        qCInfo(lcSpaceInterceptor) << "Space ignored: focused element is text input";
        return {};
    }
    if (m_previewer.isVisible()) {
        // The file manager would open the file instead of closing the preview: close it ourselves.
        qCInfo(lcSpaceInterceptor) << "Space: the desktop's previewer is already visible";
        return swallowSpace({ [this] { m_previewer.close(); } });
    }
    const std::optional<QUrl> url = m_finder.selectedFinderFileURL(pid);
    if (!url) {
        qCInfo(lcSpaceInterceptor) << "Space pass-through: selectedFinderFileURL returned nil";
        return {};
    }
    if (m_control.isSupported(*url)) {
        qCInfo(lcSpaceInterceptor) << "Space INTERCEPTED -> QuickGlimPanel";
        qCDebug(lcSpaceInterceptor) << "Intercepted for" << url->fileName();
        const QUrl file = *url;
        return swallowSpace({ [this, file] { m_control.show(file, AnalyticsPreviewSource::spaceGlim); } });
    }
    qCInfo(lcSpaceInterceptor) << "Space pass-through: unsupported item";
    qCDebug(lcSpaceInterceptor) << "Unsupported item" << url->fileName();
    if (!m_previewer.isAvailable())
        return {};
    const QUrl file = *url;
    std::vector<std::function<void()>> tasks;
    // Queued before showFile, so that the failure answer finds the hand-off state and its URL in
    // place. The previewer's visibility is read when the task runs, not now.
    if (m_control.mode().is(Case::closed))
        tasks.push_back([this, file] { m_control.enterHandoffState(file, m_previewer.isVisible()); });
    // A previewer that cannot show the file gives the key back: the file manager's own action runs.
    tasks.push_back([this, file, keycode = event.keycode] {
        m_previewer.showFile(file, [this, alive = std::weak_ptr(m_lifetime), file, keycode] {
            if (alive.expired())
                return;
            // Unless the panel has moved on meanwhile: then the key is no longer about this file.
            const QuickGlimMode now = m_control.mode();
            // The file's path segments are normalized before comparing, so /a/../b matches a mode
            // that holds /b. A hand-off that has since gone to another file does not match, and no
            // key is posted.
            if (!now.is(Case::closed) && !(now.is(Case::handedOffToSystemQuickLook) && now.url == file.adjusted(QUrl::NormalizePathSegments)))
                return;
            qCInfo(lcSpaceInterceptor) << "The desktop's previewer did not show the item -> the space bar goes to the file manager";
            // The hand-off ends before the key is posted, so the file manager's own action does
            // not start in a state that waits for the previewer.
            m_control.endHandoffState();
            m_finder.postKeyToFinder(keycode);
        });
    });
    return swallowSpace(std::move(tasks));
}

} // namespace tolvane
