#pragma once

#include <QObject>

namespace tolvane {

// The space-bar interception's switch. Until the interception itself exists this
// only records the wanted state and announces each request.
class FinderSpaceInterceptor : public QObject
{
    Q_OBJECT

public:
    static FinderSpaceInterceptor &shared();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

Q_SIGNALS:
    // After every call of setEnabled, also when the state did not change.
    void enabledRequested(bool enabled);

private:
    using QObject::QObject;

    bool m_enabled = false;
};

} // namespace tolvane
