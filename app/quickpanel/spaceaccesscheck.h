#pragma once

#include <QObject>

#include <memory>

namespace tolvane {

class InterceptorPlatform;
class PanelScheduler;
class PanelTimer;

enum class SpaceAccessState { checking, allowed, notAllowed };

// Whether the space bar can reach the file manager, as the permission card,
// the onboarding and the guide show it: checking until the desktop's check
// (the file manager's application and list view on the accessibility bus)
// has answered, allowed only after it answered yes. Short of a yes it asks
// again when a window of the file manager becomes active, so a file manager
// started after Brevix is found. The check runs off the GUI thread; this
// object only keeps its last answer. GUI thread.
class SpaceAccessCheck : public QObject
{
    Q_OBJECT

public:
    using State = SpaceAccessState;

    // How long the file manager's activations are gathered before asking again.
    static constexpr int activationSettleMs = 400;

    SpaceAccessCheck(InterceptorPlatform &platform, PanelScheduler &scheduler, QObject *parent = nullptr);
    ~SpaceAccessCheck() override;

    // The shared interceptor's check.
    static SpaceAccessCheck &shared();

    State state() const { return m_state; }
    bool isAllowed() const { return m_state == State::allowed; }
    // Asks again, after the check on its way when there is one; the last answer stands meanwhile.
    void refresh();

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state);
    // Makes any answer on its way a stale one.
    void dropQuestion();
    void handleFileManagerActivated();

    InterceptorPlatform &m_platform;
    PanelScheduler &m_scheduler;
    std::unique_ptr<PanelTimer> m_settle;
    State m_state = State::checking;
    bool m_asking = false;
    // refresh() came while a check was on its way: ask once more after its answer.
    bool m_askAgain = false;
    // Answers to an earlier question than the last trust change are dropped.
    quint64 m_question = 0;
};

// The space-bar permission card: what it reads for the check's state and the interceptor's readiness.
enum class SpacePermissionCard { checking, notAllowed, allowed, ready };
SpacePermissionCard spacePermissionCard(SpaceAccessCheck::State access, bool spacePreviewReady);

} // namespace tolvane
