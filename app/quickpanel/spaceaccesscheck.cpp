#include "app/quickpanel/spaceaccesscheck.h"

#include "app/quickpanel/finderspaceinterceptor.h"
#include "app/quickpanel/interceptorplatform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace tolvane {

SpaceAccessCheck::SpaceAccessCheck(InterceptorPlatform &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
{
    connect(&m_platform, &InterceptorPlatform::trustChanged, this, [this] {
        ++m_question;
        m_asking = false;
        setState(State::checking);
        refresh();
    });
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    }
    refresh();
}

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
        ++m_question;
        m_asking = false;
        setState(State::notAllowed);
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    m_platform.checkFileManagerAccess([self = QPointer(this), question = m_question](bool reachable) {
        if (!self || question != self->m_question)
            return;
        self->m_asking = false;
        self->setState(reachable ? State::allowed : State::notAllowed);
    });
}

void SpaceAccessCheck::setState(State state)
{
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
    return spacePreviewReady ? SpacePermissionCard::ready : SpacePermissionCard::allowed;
}

} // namespace tolvane
