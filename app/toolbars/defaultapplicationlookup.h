#pragma once

#include "app/toolbars/openwithapps.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QThreadPool;

namespace tolvane {

// Finds a file's default application on a worker: the desktop entries and
// MIME associations are read there, and the answer comes back by a queued
// signal to this object, which makes the icon on the GUI thread. An answer
// for a lookup that was replaced, or that arrives after this object is gone,
// is dropped. GUI thread.
class DefaultApplicationLookup : public QObject
{
    Q_OBJECT

public:
    // Runs on a worker thread; the desktop's (OpenWithApps::defaultChoice) by default.
    using Find = std::function<std::optional<OpenWithApps::Choice>(const QUrl &)>;

    explicit DefaultApplicationLookup(QObject *parent = nullptr, Find find = {}, QThreadPool *pool = nullptr);
    ~DefaultApplicationLookup() override;

    // Starts looking up url's default application; a lookup still running is forgotten.
    void start(const QUrl &url);
    // The URL of the lookup running now; empty when none runs.
    const QUrl &pending() const { return m_pending; }

Q_SIGNALS:
    void found(const QUrl &url, const std::optional<OpenWithApps::Application> &app);

private:
    Find m_find;
    QThreadPool *m_pool;
    QUrl m_pending;
    quint64 m_generation = 0;
};

} // namespace tolvane
