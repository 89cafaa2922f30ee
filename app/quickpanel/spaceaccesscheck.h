#pragma once

#include <QObject>

namespace tolvane {

class InterceptorPlatform;

enum class SpaceAccessState { checking, allowed, notAllowed };

// Whether the space bar can reach the file manager, as the permission card,
// the onboarding and the guide show it: checking until the desktop's check
// (the file manager's application and list view on the accessibility bus)
// has answered, allowed only after it answered yes. The check runs off the
// GUI thread; this object only keeps its last answer. GUI thread.
class SpaceAccessCheck : public QObject
{
    Q_OBJECT

public:
    using State = SpaceAccessState;

    explicit SpaceAccessCheck(InterceptorPlatform &platform, QObject *parent = nullptr);

    // The shared interceptor's check.
    static SpaceAccessCheck &shared();

    State state() const { return m_state; }
    bool isAllowed() const { return m_state == State::allowed; }
    // Asks again, unless a check is on its way; the last answer stands meanwhile.
    void refresh();

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state);

    InterceptorPlatform &m_platform;
    State m_state = State::checking;
    bool m_asking = false;
    // Answers to an earlier question than the last trust change are dropped.
    quint64 m_question = 0;
};

// The space-bar permission card: what it reads for the check's state and the interceptor's readiness.
enum class SpacePermissionCard { checking, notAllowed, allowed, ready };
SpacePermissionCard spacePermissionCard(SpaceAccessCheck::State access, bool spacePreviewReady);

} // namespace tolvane
