#pragma once

#include <QObject>

class QWidget;

namespace tolvane::platform {

// Whether the application's windows appear in the taskbar. There is no Dock:
// the accessory policy marks every top-level window _NET_WM_STATE_SKIP_TASKBAR
// before it maps, and windows already shown through the window manager. Only X11
// has the state; elsewhere the policy is kept and has no visible effect. GUI thread.
class ActivationPolicy : public QObject
{
    Q_OBJECT

public:
    enum class Policy { regular, accessory };

    static ActivationPolicy &shared();

    Policy policy() const { return m_policy; }
    void setPolicy(Policy policy);

Q_SIGNALS:
    void policyChanged(tolvane::platform::ActivationPolicy::Policy policy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ActivationPolicy();
    void applyTo(QWidget &window, bool mapped) const;

    Policy m_policy = Policy::regular;
};

} // namespace tolvane::platform
