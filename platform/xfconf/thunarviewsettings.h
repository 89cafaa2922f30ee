#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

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
    enum class Error { none, writeFailed };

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
    // Writes the list view and the full path, then reads them back. On a
    // failed write nothing else is written and error() says writeFailed.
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
    void finishRead(const Reading &reading);

    std::shared_ptr<XfconfRunner> m_runner;
    std::optional<bool> m_isSet;
    Error m_error = Error::none;
    int m_pending = 0;
    bool m_applying = false;
    int m_generation = 0;
};

} // namespace tolvane::platform
