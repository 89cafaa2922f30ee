#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace tolvane::platform {

class FileSelectionReader;

// The folder a Thunar window shows, from its title with the full path in it
// ("/home/me/Documents - Thunar"); none for any other title.
std::optional<QString> folderFromWindowTitle(const QString &title);

// A file name as GLib shows it (g_filename_display_name over UTF-8 names):
// valid UTF-8 as it is, each byte where the UTF-8 is invalid as U+FFFD.
QString glibDisplayName(QByteArrayView name);

// The entry of folder that a file manager row showing shown names: the name
// itself when it is there, else the one entry whose name is not UTF-8 and
// whose GLib display name is shown, or that followed by a space and a note
// (GIO adds " (invalid encoding)", translated). None when no entry, or more
// than one, fits. Reads the folder only for a shown text that holds U+FFFD.
// Blocking.
std::optional<QUrl> folderEntryShownAs(const QString &folder, const QString &shown);

// Reads the file manager (Thunar) through the accessibility bus (AT-SPI 2):
// the selected file of its list view and whether a text field has the focus.
// Every call is bounded by an 80 ms time-out per request, and a read ends at
// its first failed request. Icon and compact views expose no items: nothing
// is found there. GUI thread only (the focus events arrive through GLib's
// main context, which Qt's event loop runs).
class FileManagerAccessibility : public QObject
{
    Q_OBJECT

public:
    static constexpr int timeoutMs = 80;

    static FileManagerAccessibility &shared();
    ~FileManagerAccessibility() override;

    // Connects to the accessibility bus and starts listening to focus
    // events; false when there is no bus. Blocks once on the bus address.
    bool initialise();
    bool isInitialised() const { return m_initialised; }

    // The file of the first selected row of the list view in the window of
    // process pid titled windowTitle (folderEntryShownAs); none when nothing
    // is selected, the folder is unknown or the file does not exist.
    std::optional<QUrl> selectedFilePath(qint64 pid, const QString &windowTitle);
    // Whether a text field, the rename dialog's entry or the type-ahead popup of process pid has the focus.
    bool isTextInputFocused(qint64 pid) const;
    // Makes the row named name the only selected row of that window's list view.
    bool selectFile(qint64 pid, const QString &windowTitle, const QString &name);
    // Moves the first selected row of that window's list view by rows, kept within the list.
    bool moveSelection(qint64 pid, const QString &windowTitle, int rows);

    // Recorded by the event listeners: the role of what last took the focus in process pid.
    void recordFocus(qint64 pid, int role, bool isPopup);
    void forgetPopup(qint64 pid);

    // An event from the accessible object at path of the bus name service: its process and
    // role are asked on the event reader's thread, and recorded here later in event order.
    enum class Event { Focus, WindowActivated, WindowDeactivated };
    void takeEvent(Event event, const QString &service, const QString &path);
    // Ends the event reader's thread; the next event starts it again.
    void endEvents();

    // Whether the bus announces selection changes to this process: then an
    // unchanged count of them means no application's selection, focus,
    // active window or accessible name changed, so a selection read before
    // still holds.
    bool announcesSelectionChanges() const { return m_announcesSelection; }
    quint64 selectionChanges() const { return m_selectionChanges; }
    // Recorded by the event listeners; no request goes to the bus from here.
    void noteSelectionChange() { ++m_selectionChanges; }

private:
    using QObject::QObject;
    struct View;
    View *viewFor(qint64 pid, const QString &windowTitle);

    bool m_initialised = false;
    bool m_announcesSelection = false;
    quint64 m_selectionChanges = 0;
    QHash<qint64, bool> m_textFocused;
    QHash<QString, View *> m_views;
    std::unique_ptr<FileSelectionReader> m_eventReader;
};

} // namespace tolvane::platform
