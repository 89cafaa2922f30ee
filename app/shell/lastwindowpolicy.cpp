#include "app/shell/lastwindowpolicy.h"

#include <QGuiApplication>

namespace tolvane {

LastWindowPolicy::LastWindowPolicy(QGuiApplication &application, Facts facts, QObject *parent) : QObject(parent), m_facts(std::move(facts))
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&application, &QGuiApplication::lastWindowClosed, this, &LastWindowPolicy::lastWindowClosed);
}

void LastWindowPolicy::lastWindowClosed()
{
    const bool statusItem = m_facts.hasStatusItem && m_facts.hasStatusItem();
    const bool spaceBar = m_facts.spaceBarEnabled && m_facts.spaceBarEnabled();
    if (quitsWithLastWindow(statusItem, spaceBar) && m_facts.quit)
        m_facts.quit();
}

} // namespace tolvane
