#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace tolvane {

// Says once, in the window where a setting was last changed, that the settings
// could not be saved, or that a damaged settings file was kept aside. Every
// window's changes (the onboarding's end, the space-bar switch, recent files)
// reach the file through one writer, which fails for all of them alike. GUI thread.
class SettingsSaveNotice : public QObject
{
    Q_OBJECT

public:
    struct Surfaces
    {
        // The window the user works in now.
        std::function<QWidget *()> activeWindow;
        // Whether window already says a failed write on a line of its own (the General page).
        std::function<bool(QWidget *window)> saysItItself;
        // Shows message in window.
        std::function<void(QWidget *window, const QString &message)> say;
    };

    explicit SettingsSaveNotice(Surfaces surfaces, QObject *parent = nullptr);

    // A change was just made, in the active window.
    void changeMade();
    // The writer's report: the file that could not be written, or empty once a write succeeded.
    void writeFailureChanged(const QString &failedFile);
    void fileSetAside(const QString &keptAs);

private:
    void sayInChangeWindow(const QString &message, bool writeFailure);

    const Surfaces m_surfaces;
    QPointer<QWidget> m_changeWindow;
    bool m_failing = false;
};

} // namespace tolvane
