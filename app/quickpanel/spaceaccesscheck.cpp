/*
 * Tracks whether the file manager can be reached, as a state that changes with trust, activation
 * and the answers of an asynchronous platform check. Every path goes through refresh(), which
 * settles the state at once while trust is unknown or refused and otherwise keeps a single
 * question out. Questions are numbered, so an answer to a dropped one changes nothing.
 */
#include "app/quickpanel/spaceaccesscheck.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/interceptorplatform.h"
#include "app/quickpanel/panelscheduler.h"
#include "app/quickpanel/quickpanellogging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace tolvane {

SpaceAccessCheck::SpaceAccessCheck(InterceptorPlatform &platform, PanelScheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_scheduler(scheduler)
{
    connect(&m_platform, &InterceptorPlatform::trustChanged, this, [this] {
        // Dropped first, as refresh() would otherwise only queue behind a question asked under the
        // earlier trust.
        dropQuestion();
        setState(State::checking);
        refresh();
    });
    connect(&m_platform, &InterceptorPlatform::fileManagerActivated, this, &SpaceAccessCheck::handleFileManagerActivated);
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    }
    refresh();
}

SpaceAccessCheck::~SpaceAccessCheck() = default;

SpaceAccessCheck &SpaceAccessCheck::shared()
{
    return FinderSpaceInterceptor::shared().accessCheck();
}

void SpaceAccessCheck::refresh()
{
    if (!m_platform.isTrustKnown()) {
        setState(State::checking);
        return;
    }
    if (!m_platform.isTrusted()) {
        dropQuestion();
        setState(State::notAllowed);
        return;
    }
    if (m_asking) {
        // The check on its way may have looked before the file manager was there.
        m_askAgain = true;
        return;
    }
    m_asking = true;
    // The guarded pointer covers an answer that comes after this object is gone, the number one
    // that was dropped meanwhile.
    m_platform.checkFileManagerAccess([self = QPointer(this), question = m_question](bool reachable) {
        if (!self || question != self->m_question)
            return;
        self->m_asking = false;
        qCInfo(lcSpaceInterceptor) << "The file manager's list view is reachable:" << reachable;
        self->setState(reachable ? State::allowed : State::notAllowed);
        // The flag is cleared either way, but only a no is asked again.
        if (std::exchange(self->m_askAgain, false) && !self->isAllowed())
            self->refresh();
    });
}

void SpaceAccessCheck::handleFileManagerActivated()
{
    // A yes stands; a no or a first check may be about a file manager that was not there yet.
    if (isAllowed() || !m_platform.isTrusted())
        return;
    // Waits before asking, and a further activation replaces the timer held here.
    m_settle = m_scheduler.start(std::chrono::milliseconds(activationSettleMs), [this] {
        m_settle.reset();
        refresh();
    });
}

void SpaceAccessCheck::dropQuestion()
{
    // With question 4 out this makes it 5, so answer 4 is ignored and refresh() may ask at once.
    ++m_question;
    m_asking = false;
    m_askAgain = false;
}

void SpaceAccessCheck::setState(State state)
{
    // The new state is stored before the signal, so receivers read it, and setting the same state
    // again emits nothing.
    if (std::exchange(m_state, state) != state)
        Q_EMIT stateChanged();
}

SpacePermissionCard spacePermissionCard(SpaceAccessCheck::State access, bool spacePreviewReady)
{
    switch (access) {
    case SpaceAccessCheck::State::checking:
        return SpacePermissionCard::checking;
    case SpaceAccessCheck::State::notAllowed:
        return SpacePermissionCard::notAllowed;
    case SpaceAccessCheck::State::allowed:
        break;
    }
    // Readiness counts only once access is allowed; before that the card follows the access state
    // alone.
    return spacePreviewReady ? SpacePermissionCard::ready : SpacePermissionCard::allowed;
}

} // namespace tolvane
