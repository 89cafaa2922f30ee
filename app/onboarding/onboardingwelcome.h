#pragma once

#include <QSizeF>
#include <QWidget>

class QLabel;

namespace tolvane {

class WelcomeHeroStage;

// The onboarding's first page: the card stage above the welcome title and
// subtitle. The pointer over the page leans the stage towards it.
class OnboardingWelcome : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingWelcome(QWidget *parent = nullptr);

    WelcomeHeroStage *stage() const { return m_stage; }
    QLabel *title() const { return m_title; }
    QLabel *subtitle() const { return m_subtitle; }
    // The lean handed to the stage, in degrees.
    QSizeF tilt() const { return m_tilt; }

    // The subtitle's pixel size for a line of natural width (at pixels) in room:
    // shrunk to fit, but never below 92 % of pixels (the line is cut then).
    static int fittedSubtitlePixels(int pixels, qreal natural, int room);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTilt(std::optional<QPointF> point);
    void fitSubtitle();

    WelcomeHeroStage *m_stage;
    QLabel *m_title;
    QLabel *m_subtitle;
    QString m_subtitleText;
    QSizeF m_tilt;
};

} // namespace tolvane
