#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tolvane::platform {

// Reads the selected file of the file manager's list view, like
// FileManagerAccessibility::selectedFilePath, on a thread of its own over a
// connection of its own to the accessibility bus, so the caller never waits
// on the file manager. One read runs at a time; a read asked for while one
// runs waits for it and only the newest such request is kept. Each request
// is bounded by timeoutMs; a read ends at its first failed request. The
// answers arrive on the thread that made the reader. GUI thread.
class FileSelectionReader : public QObject
{
    Q_OBJECT

public:
    static constexpr int timeoutMs = 80;
    // The selected file as a file URL that keeps every byte of its name.
    using Answer = std::function<void(std::optional<QUrl>)>;
    using CheckAnswer = std::function<void(bool)>;

    // address: the accessibility bus; empty asks the session bus for it (on the reader's thread).
    explicit FileSelectionReader(const QString &address = {}, QObject *parent = nullptr);
    ~FileSelectionReader() override;

    // Reads the selection in the window of process pid titled windowTitle; answer runs later,
    // unless the reader is gone by then.
    void read(qint64 pid, const QString &windowTitle, Answer answer);
    bool isReading() const { return m_reading; }
    // Whether the space bar can read the file manager: its application is on the
    // registry and one of its windows shows a list view. answer runs later, unless
    // the reader is gone by then.
    void checkFileManager(CheckAnswer answer);

    // The process and role of the accessible object at path of the bus name service, for an
    // event that named it: every such request is answered, in the order asked, after the read
    // running before it; answer runs later (with none when the bus did not tell), unless the
    // reader is gone by then.
    struct Identity
    {
        qint64 pid = 0;
        int role = 0;
    };
    using IdentityAnswer = std::function<void(std::optional<Identity>)>;
    void identify(const QString &service, const QString &path, IdentityAnswer answer);

private:
    struct Worker;
    void start(qint64 pid, const QString &windowTitle, Answer answer);
    void finished(const std::optional<QUrl> &path, const Answer &answer);

    QThread m_thread;
    QObject *m_worker = nullptr;
    std::shared_ptr<Worker> m_state;
    bool m_reading = false;
    struct Pending
    {
        qint64 pid;
        QString windowTitle;
        Answer answer;
    };
    std::optional<Pending> m_next;
};

} // namespace tolvane::platform
