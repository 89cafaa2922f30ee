#pragma once

#include "shared-views/chrome/palette.h"

#include <QAbstractButton>
#include <QVariantAnimation>

namespace tolvane {

// A small on/off switch: a capsule track, tinted when on, with a round knob
// that slides across when the user toggles it. Checkable; space and clicks toggle it.
class CadroSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CadroSwitch(const AdaptiveColor &tint, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Where the knob is drawn: 0 off, 1 on, between while sliding.
    qreal knobPosition() const { return m_position; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    AdaptiveColor m_tint;
    QVariantAnimation m_slide;
    qreal m_position = 0;
    // Only a toggle by the user slides; a state set from outside shows at once.
    bool m_slideNext = false;
};

} // namespace tolvane
