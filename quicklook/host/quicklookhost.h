#pragma once

#include "quicklook/host/previewdesktopaccess.h"
#include "quicklook/host/previewframegate.h"

#include <QDBusContext>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace tolvane {

// One sandboxed preview process and the host's end of its socket.
class PreviewSession : public QObject
{
    Q_OBJECT

public:
    // Starts program under bwrap's arguments with the peer socket as fd 3 and
    // the system call filter's descriptor as fd 4 (both given are closed
    // here), once access has settled; access lives as long as the session.
    PreviewSession(const QString &file, const QString &bwrap, const QStringList &arguments, int hostFd, int childFd, int filterFd, HandoffScope scope,
        std::unique_ptr<PreviewDesktopAccess> access, QObject *parent);
    ~PreviewSession() override;

    const QString &file() const { return m_file; }
    // The document the preview shows (links resolved) and its image staging:
    // its image requests name both, and the folder is removed when it ends.
    void setImageStaging(const QString &document, const QString &preview, const QString &folder);
    bool hasCompleted() const { return m_gate.hasCompleted(); }
    // Whether the host ended it (a new request or Close).
    bool wasDismissed() const { return m_dismissed; }
    bool isRunning() const;
    // Closes the channel (the preview's disappearance) and kills the process after a second.
    void dismiss();
    // The bound the preview went over and was ended for, with its figure; empty while none.
    const QString &exceededBound() const { return m_exceeded; }
    void relay(const QString &name, const QString &object);

Q_SIGNALS:
    void completed();
    void ended();

private:
    void start();
    void readFrames();
    void closeChannel();
    void endForBound(const QString &bound);
    void removeStaging();

    QString m_file;
    std::unique_ptr<PreviewDesktopAccess> m_access;
    int m_childFd = -1;
    int m_filterFd = -1;
    QProcess m_process;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_killTimer = nullptr;
    PreviewFrameGate m_gate;
    bool m_ended = false;
    bool m_dismissed = false;
    QString m_exceeded;
    QString m_document;
    QString m_preview;
    QString m_stagingFolder;
};

// The bus object io.brevix.QuickLook: shows one sandboxed preview at a time.
class QuickLookHost : public QObject, protected QDBusContext
{
    Q_OBJECT
    // moc takes no macros here; the cpp checks the name against the prefix.
    Q_CLASSINFO("D-Bus Interface", "io.brevix.QuickLook")
    Q_PROPERTY(bool Visible READ isVisible)

public:
    explicit QuickLookHost(QObject *parent = nullptr);
    ~QuickLookHost() override;

    static QString serviceName();
    static QString objectPath();
    static QString sandboxUnavailableError();
    static QString invalidUriError();
    // The preview ended before its first completion: it never showed.
    static QString previewFailedError();

    // The local path of an existing local absolute file: URI; nothing for anything
    // else, and nothing for a path that is not UTF-8 (the preview opens its file
    // by a text path, and the decoded name is another file's).
    static std::optional<QString> localFileOfUri(const QString &uri);
    // The X11 window id of "x11:<hex>"; nothing for anything else.
    static std::optional<quint64> x11Window(const QString &windowHandle);

    bool isVisible() const;
    // The answer to one request: an error name, or empty for success.
    using Answer = std::function<void(const QString &error)>;
    // Shows path (links resolved); an error name when no preview could be
    // started (invalidUriError() when what the links lead to is not UTF-8), else empty, and then answered is called once: empty when the
    // preview completed its request or was ended by the host, else
    // previewFailedError(). reason, when given, says why for an error.
    QString show(const QString &path, const QString &windowHandle, Answer answered = {}, QString *reason = nullptr);

public Q_SLOTS:
    Q_SCRIPTABLE void ShowFile(const QString &uri, const QString &windowHandle, bool closeIfShown);
    Q_SCRIPTABLE void Close();

Q_SIGNALS:
    // The shown preview has ended (closed by the user, dismissed or failed).
    void previewEnded();

private:
    void setVisible(bool visible);
    void relay(const QString &name, const QString &object);
    // The image staging folders of earlier previews still there.
    static void removeLeftStagings();

    QPointer<PreviewSession> m_session;
    QList<QUuid> m_observers;
    bool m_visible = false;
};

} // namespace tolvane
