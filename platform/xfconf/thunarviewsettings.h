#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane::platform {

// Runs xfconf-query with an argument vector and reports its exit and output.
class XfconfRunner
{
public:
    struct Result
    {
        // False when the program could not run or exited with a failure.
        bool ok = false;
        QString output;
    };
    virtual ~XfconfRunner() = default;
    // done is called once, later, on the caller's thread.
    virtual void run(const QStringList &arguments, std::function<void(const Result &)> done) = 0;
};

// The real runner: xfconf-query through QProcess, never waited on.
class ProcessXfconfRunner : public XfconfRunner
{
public:
    explicit ProcessXfconfRunner(QString program = QStringLiteral("xfconf-query"),
        std::optional<QProcessEnvironment> environment = std::nullopt);
    void run(const QStringList &arguments, std::function<void(const Result &)> done) override;

private:
    QString m_program;
    std::optional<QProcessEnvironment> m_environment;
};

// Thunar's list view and the full path in its window title, read and set in
// Thunar's Xfconf channel. The folder of a window is read from that title.
class ThunarViewSettings : public QObject
{
    Q_OBJECT

public:
    // writeFailed: nothing stays changed. restoreFailed: a write failed and
    // the values written before it could not all be put back.
    enum class Error { none, writeFailed, restoreFailed };

    static inline const QString channel = QStringLiteral("thunar");
    static inline const QString defaultViewProperty = QStringLiteral("/default-view");
    static inline const QString lastViewProperty = QStringLiteral("/last-view");
    static inline const QString fullPathProperty = QStringLiteral("/misc-full-path-in-title");
    static inline const QString listView = QStringLiteral("ThunarDetailsView");

    explicit ThunarViewSettings(std::shared_ptr<XfconfRunner> runner, QObject *parent = nullptr);

    // Whether both settings hold, as last read; none before the first read ends.
    std::optional<bool> isSet() const { return m_isSet; }
    Error error() const { return m_error; }
    bool isBusy() const { return m_pending > 0 || m_applying; }

    // Reads the three properties; changed() follows.
    void refresh();
    // Reads the current values, writes the list view and the full path, then
    // reads them back. All or nothing: when a write fails, nothing after it is
    // written, the values written before it are put back as they were read,
    // and error() says writeFailed (or restoreFailed when that failed too).
    void apply();

Q_SIGNALS:
    void changed();

private:
    struct Reading
    {
        std::optional<QString> defaultView;
        std::optional<QString> lastView;
        std::optional<QString> fullPath;
    };
    struct Write
    {
        QString property;
        QString type;
        QString value;
        // As read before writing; none when the property was not set.
        std::optional<QString> before;
    };
    void finishRead(const Reading &reading);
    void writeFrom(std::shared_ptr<std::vector<Write>> writes, std::size_t next);
    void restoreBefore(std::shared_ptr<std::vector<Write>> writes, std::size_t end);
    void finishApply(Error error);

    std::shared_ptr<XfconfRunner> m_runner;
    std::optional<bool> m_isSet;
    Error m_error = Error::none;
    int m_pending = 0;
    bool m_applying = false;
    int m_generation = 0;
};

} // namespace tolvane::platform
