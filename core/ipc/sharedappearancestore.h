#pragma once

#include "core/base/previewscope.h"
#include "core/ipc/sharedappearance.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

namespace tolvane {

// Keeps the reading appearance in step between the application and the
// extension. In the application it owns "appearance.json" in the group container
// and announces every change; in the extension its saves become save requests to
// the application. Each process also keeps its own copy in its settings under
// "shared.appearance.*"; loading takes the newer of the two. Both are written
// on the settings file's writer thread (core/base/settingsfile.h), so a save
// never waits on a file; until then a load reads them back from memory.
class SharedAppearanceStore
{
public:
    // Called on the GUI thread or on the thread that delivers the other process's message: never assume the GUI thread.
    using ChangeHandler = std::function<void(const SharedAppearance &)>;

    // The instance of the running process, in the process's own scope.
    static SharedAppearanceStore &shared();

    explicit SharedAppearanceStore(PreviewScope scope);
    ~SharedAppearanceStore();
    SharedAppearanceStore(const SharedAppearanceStore &) = delete;
    SharedAppearanceStore &operator=(const SharedAppearanceStore &) = delete;

    static QString appGroupID();
    static QString updatedNotification();
    static QString requestSaveNotification();

    // Never fails; SharedAppearance::defaultValue() when nothing is stored.
    SharedAppearance load() const;
    // Uses the theme and font size (clamped); updatedAt is the time of the call.
    void save(const SharedAppearance &appearance);

    // The first registration starts listening to the other process, for the life of the store.
    QUuid addObserver(ChangeHandler handler);
    void removeObserver(const QUuid &token);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tolvane
