#pragma once

#include "app/chrome/appupdatephase.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QAbstractButton;

namespace tolvane {

class HoverFade;

// The software-update badge: a capsule naming the pending update's phase that
// starts the matching action, with an optional dismiss button. It draws the
// phase of updates and decides nothing itself.
class UpdateBadgePill : public QWidget
{
    Q_OBJECT

public:
    UpdateBadgePill(bool dismissable, bool fromQuickGlim, AppUpdatePhaseSource *updates, QWidget *parent = nullptr);

    // panel inside the quick panel, home elsewhere.
    AnalyticsSurface surface() const;
    // The title for a phase (localised).
    static QString title(const AppUpdatePhase &phase);

    QAbstractButton *mainButton() const { return m_main; }
    QAbstractButton *dismissButton() const { return m_dismiss; }
    bool isHovered() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyPhase();
    void updateShadow();

    bool m_dismissable;
    bool m_fromQuickGlim;
    QPointer<AppUpdatePhaseSource> m_updates;
    QAbstractButton *m_main;
    QAbstractButton *m_dismiss;
    HoverFade *m_fade;
    QTimer m_spinnerTimer;
    int m_spinnerStep = 0;
};

} // namespace tolvane
