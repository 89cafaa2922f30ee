/*
 * Gives assistive technology a view of the stage, which is one painted widget with no child
 * widgets for its dots. A factory answers Qt's query for a stage with an interface that owns one
 * button interface per capability. The buttons keep no state of their own: geometry, selection and
 * focus are read from the stage and its model on each call, and a press goes back into the model.
 * The factory has to be installed before Qt first queries a stage.
 */
#include "app/welcome/welcomeherostage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

namespace tolvane {

namespace {

class StageAccessible;

// One page dot: a button named after its capability, selected while active.
class DotAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    DotAccessible(StageAccessible *stage, HeroCapability capability) : m_stage(stage), m_capability(capability) { }

    bool isValid() const override;
    // A dot has no QObject behind it, so it is reached through its registered id or its parent.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? heroCapabilityTitle(m_capability) : QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    // The cast matters: the action base sits at its own offset in the object, so a plain this
    // returned as void pointer would be misread by the caller.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    WelcomeHeroStage *stage() const;

    // Not owned. The stage interface deletes its dots in its destructor, so this pointer doesn't
    // outlive its target.
    StageAccessible *m_stage;
    HeroCapability m_capability;
};

// The stage exposes only its six dots; the painted deck stays hidden.
class StageAccessible : public QAccessibleWidget
{
public:
    explicit StageAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Grouping)
    {
        // Registering hands the dot to Qt's cache, so only ids are kept here. Children are later
        // looked up by heroRawValue, so heroCapabilities must list the capabilities in raw value
        // order, starting at 0.
        for (HeroCapability capability : heroCapabilities)
            m_dots.push_back(QAccessible::registerAccessibleInterface(new DotAccessible(this, capability)));
    }

    ~StageAccessible() override
    {
        // Deleting by id removes the cache entry and destroys the dot with it.
        for (QAccessible::Id id : m_dots)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The cast relies on stageFactory, which matches the class name before it creates this
    // interface.
    WelcomeHeroStage *stage() const { return static_cast<WelcomeHeroStage *>(widget()); }
    // Named after the card it shows, which the focus on it reaches first.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? heroCapabilityTitle(stage()->model().active()) : QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(m_dots.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(m_dots[std::size_t(index)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessible::accessibleInterface(m_dots[std::size_t(i)]) == child)
                return i;
        }
        return -1;
    }
    // The active dot while the stage has the focus.
    QAccessibleInterface *focusChild() const override { return stage()->hasFocus() ? child(heroRawValue(stage()->model().active())) : nullptr; }
    // Takes screen coordinates; a point outside the dots yields null, even over a card.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const std::optional<HeroCapability> dot = stage()->dotAt(stage()->mapFromGlobal(QPoint(x, y)));
        return dot ? child(heroRawValue(*dot)) : nullptr;
    }

private:
    std::vector<QAccessible::Id> m_dots;
};

bool DotAccessible::isValid() const
{
    return m_stage && m_stage->isValid();
}

QAccessibleInterface *DotAccessible::parent() const
{
    return m_stage;
}

WelcomeHeroStage *DotAccessible::stage() const
{
    return m_stage->stage();
}

// Cuts the shared dots area into six equal slices and maps the result to the screen. With an area
// 120 wide starting at x 170, raw value 2 gets a slice 20 wide from x 210.
QRect DotAccessible::rect() const
{
    const QRectF dots = stage()->dotsArea();
    const qreal width = dots.width() / 6;
    const QRectF own(dots.left() + width * heroRawValue(m_capability), dots.top(), width, dots.height());
    return QRect(stage()->mapToGlobal(own.topLeft().toPoint()), own.size().toSize());
}

QAccessible::State DotAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.selected = stage()->model().active() == m_capability;
    state.focusable = true;
    // Keyboard focus belongs to the whole widget, so the active dot stands in for it, in step with
    // focusChild.
    state.focused = state.selected && stage()->hasFocus();
    return state;
}

void DotAccessible::doAction(const QString &name)
{
    if (name == pressAction())
        stage()->model().select(m_capability);
}

QAccessibleInterface *stageFactory(const QString &className, QObject *object)
{
    // The name must match the meta-object's, namespace included; a rename of the class has to be
    // repeated here.
    if (className == QLatin1String("tolvane::WelcomeHeroStage") && object && object->isWidgetType())
        return new StageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void WelcomeHeroStage::announceFocusedDot()
{
    // Without an active accessibility client or focus there is nothing to announce, so no
    // interface gets created.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface *stage = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface *dot = stage ? stage->child(heroRawValue(m_model.active())) : nullptr) {
        QAccessibleEvent event(dot, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void WelcomeHeroStage::installAccessibility()
{
    // The static initializer runs once, so repeated calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(stageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tolvane
