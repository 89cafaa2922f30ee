#pragma once

#include "app/analytics/analyticsvalues.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tolvane {

// The pages of the first-run flow.
enum class OnboardingStep {
    welcome,
    space,
    defaults,
};

QString toRaw(OnboardingStep step);

class OnboardingWindow;

// The first-run window: a fixed 780 x 540 window whose content reports its
// progress here, and which reports once per close how the flow ended.
class OnboardingWindowController : public QObject
{
    Q_OBJECT

public:
    using CloseHandler = std::function<void(bool finishedWithCTA, AnalyticsOrigin origin, OnboardingStep lastStep)>;

    OnboardingWindowController(AnalyticsOrigin origin, CloseHandler onClose);
    ~OnboardingWindowController() override;

    QWidget *window() const;
    bool finishedWithCTA() const { return m_finishedWithCTA; }
    AnalyticsOrigin origin() const { return m_origin; }
    OnboardingStep lastStep() const { return m_lastStep; }

    // (Re)builds the flow at its first page; origin replaces the stored one when given.
    void installContent(std::optional<AnalyticsOrigin> origin = std::nullopt);
    // The flow's callbacks.
    void stepChanged(OnboardingStep step)
    {
        m_lastStep = step;
        if (m_stepObserver)
            m_stepObserver(m_origin, step);
    }
    // Told of every step the flow shows, with the flow's origin.
    void setStepObserver(std::function<void(AnalyticsOrigin, OnboardingStep)> observer) { m_stepObserver = std::move(observer); }
    void finish();

private:
    void windowWillClose();

    CloseHandler m_onClose;
    std::function<void(AnalyticsOrigin, OnboardingStep)> m_stepObserver;
    bool m_finishedWithCTA = false;
    AnalyticsOrigin m_origin;
    OnboardingStep m_lastStep = OnboardingStep::welcome;
    std::unique_ptr<OnboardingWindow> m_window;
};

} // namespace tolvane
