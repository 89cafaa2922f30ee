#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tolvane {

class SingleInstanceService;

// The bus object of the single-instance service; lives on the service's thread.
class SingleInstanceEndpoint : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.brevix.Brevix")

public:
    SingleInstanceEndpoint(const QStringList &trustedExecutables, SingleInstanceService &service);

public Q_SLOTS:
    Q_SCRIPTABLE void Open(const QStringList &uris, const QString &workingDirectory, const QString &startupId);

private:
    const QStringList m_trusted;
    SingleInstanceService &m_service;
};

} // namespace tolvane
