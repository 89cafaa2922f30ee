#pragma once

#include "app/session/readaccess.h"
#include "app/analytics/analyticsvalues.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace tolvane {

// Shown in place of the viewer while reading the file's folder is refused. It
// never reopens the file itself: it asks its owner through onRetry, by hand,
// when the application becomes active again and the file is readable, and
// once a second while the file has become readable.
class FolderAccessDeniedView : public QWidget
{
    Q_OBJECT

public:
    using Probe = std::function<ReadAccessProbe(const QUrl &)>;
    using OpenSettings = std::function<void(const std::optional<QUrl> &, const std::optional<QString> &, bool)>;

    FolderAccessDeniedView(const QUrl &url, const std::optional<QString> &folderName, std::function<void()> onOpenSettings,
        std::function<void(AnalyticsRetryKind)> onRetry, Probe probe = probeReadAccess, OpenSettings openSettings = {}, QWidget *parent = nullptr);

    static constexpr int pollIntervalMs = 1000;

    // The title for a folder name: the named format, else the generic title.
    static QString titleFor(const std::optional<QString> &folderName);

    const QTimer &pollTimer() const { return m_poll; }

    // The two buttons' actions.
    void openSettings();
    void retry();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void probeAndRetry(AnalyticsRetryKind kind);

    QUrl m_url;
    std::optional<QString> m_folderName;
    std::function<void()> m_onOpenSettings;
    std::function<void(AnalyticsRetryKind)> m_onRetry;
    Probe m_probe;
    OpenSettings m_openSettings;
    QTimer m_poll;
    bool m_retried = false;
};

} // namespace tolvane
