#pragma once

#include "app/toolbars/openwithapps.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

class QThreadPool;

namespace tolvane {

// Lists the applications that can open a file on a worker: the association
// lists and desktop entries are read there, and the answer comes back by a
// queued signal to this object, which makes the icons on the GUI thread. An
// answer for a lookup that was replaced, or that arrives after this object
// is gone, is dropped. GUI thread.
class OpenWithListLookup : public QObject
{
    Q_OBJECT

public:
    // Runs on a worker thread; the desktop's (OpenWithApps::choices) by default.
    using Find = std::function<std::vector<OpenWithApps::Choice>(const QUrl &)>;

    explicit OpenWithListLookup(QObject *parent = nullptr, Find find = {}, QThreadPool *pool = nullptr);
    ~OpenWithListLookup() override;

    // Starts listing url's applications; a lookup still running is forgotten.
    void start(const QUrl &url);
    // The URL of the lookup running now; empty when none runs.
    const QUrl &pending() const { return m_pending; }

Q_SIGNALS:
    void found(const QUrl &url, const std::vector<OpenWithApps::Application> &apps);

private:
    Find m_find;
    QThreadPool *m_pool;
    QUrl m_pending;
    quint64 m_generation = 0;
};

} // namespace tolvane
