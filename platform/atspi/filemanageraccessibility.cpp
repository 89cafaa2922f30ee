/*
 * Finds the selected file in a file manager's window, changes that selection and tells whether
 * text is being typed there, by way of the AT-SPI accessibility tree. initialise must succeed
 * first, since viewFor finds nothing before it. The selection methods all start at viewFor, which
 * searches a window's tree once and keeps the result in m_views. Separately, the event callbacks
 * hand focus and window events to takeEvent; its reader's answers update m_textFocused, keyed by
 * process id, which isTextInputFocused reads without a request.
 */
#include "platform/atspi/filemanageraccessibility.h"

#include "platform/atspi/fileselectionreader.h"

#include <algorithm>

#include "platform/platformlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atspi/atspi.h>

#include <utility>

#include <dirent.h>
#include <sys/stat.h>

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcAccessibility, "Accessibility")

namespace tolvane::platform {

namespace {

// Owns one reference of a GObject.
template<typename T> class Ref
{
public:
    Ref() = default;
    // Takes over the caller's reference without adding one, so the pointer must come from a call
    // that hands its reference to the caller.
    explicit Ref(T *object)
        : m_object(object)
    {
    }
    Ref(const Ref &other)
        : m_object(other.m_object)
    {
        if (m_object)
            g_object_ref(m_object);
    }
    Ref(Ref &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {
    }
    // The parameter is already a copy or a moved-in value; after the swap its destructor releases
    // the old object, which also makes self-assignment harmless.
    Ref &operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref()
    {
        if (m_object)
            g_object_unref(m_object);
    }
    T *get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

using Accessible = Ref<AtspiAccessible>;

// One failed request ends the whole read: a stalled application answers nothing else in time either.
struct Read
{
    bool failed = false;

    // Frees the error and records the failure. The answer covers the whole read, so it is false
    // even for a null error once an earlier request has failed.
    bool ok(GError *error)
    {
        if (error) {
            g_error_free(error);
            failed = true;
        }
        return !failed;
    }

    AtspiRole role(AtspiAccessible *object)
    {
        if (failed)
            return ATSPI_ROLE_INVALID;
        GError *error = nullptr;
        const AtspiRole role = atspi_accessible_get_role(object, &error);
        return ok(error) ? role : ATSPI_ROLE_INVALID;
    }

    QString name(AtspiAccessible *object)
    {
        if (failed)
            return {};
        GError *error = nullptr;
        gchar *name = atspi_accessible_get_name(object, &error);
        // A null name becomes an empty string, so a caller cannot tell a failed request from a
        // nameless object except by looking at failed.
        QString result = QString::fromUtf8(name);
        g_free(name);
        return ok(error) ? result : QString();
    }

    int childCount(AtspiAccessible *object)
    {
        if (failed)
            return 0;
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(object, &error);
        return ok(error) ? count : 0;
    }

    Accessible child(AtspiAccessible *object, int index)
    {
        if (failed)
            return {};
        GError *error = nullptr;
        Accessible child(atspi_accessible_get_child_at_index(object, index, &error));
        return ok(error) ? child : Accessible();
    }

    bool hasState(AtspiAccessible *object, AtspiStateType state)
    {
        if (failed)
            return false;
        AtspiStateSet *states = atspi_accessible_get_state_set(object);
        // This call reports no error of its own: a missing state set reads as the state not being
        // set and does not end the read.
        if (!states)
            return false;
        const bool contains = atspi_state_set_contains(states, state);
        g_object_unref(states);
        return contains;
    }
};

// A cell of several renderers (icon and text) is a container whose children carry the text.
QString cellText(Read &read, AtspiAccessible *cell)
{
    QString text = read.name(cell);
    if (!text.isEmpty())
        return text;
    const int count = read.childCount(cell);
    // Looks at no more than four children and stops at the first with a name: an unnamed icon
    // followed by a text "a.txt" gives "a.txt".
    for (int i = 0; i < count && i < 4 && text.isEmpty(); ++i) {
        if (Accessible child = read.child(cell, i))
            text = read.name(child.get());
    }
    return text;
}

bool isTable(AtspiRole role)
{
    return role == ATSPI_ROLE_TABLE || role == ATSPI_ROLE_TREE_TABLE || role == ATSPI_ROLE_TREE || role == ATSPI_ROLE_LIST;
}

bool isTextRole(int role)
{
    return role == ATSPI_ROLE_TEXT || role == ATSPI_ROLE_ENTRY || role == ATSPI_ROLE_PASSWORD_TEXT || role == ATSPI_ROLE_EDITBAR
        || role == ATSPI_ROLE_SPIN_BUTTON;
}

// Depth-first, last levels first cut off; never into a table, whose rows are thousands of children.
Accessible findRole(Read &read, AtspiAccessible *from, AtspiRole wanted, int depth, bool wantUnfocused = false)
{
    const int count = read.childCount(from);
    for (int i = 0; i < count && !read.failed; ++i) {
        Accessible child = read.child(from, i);
        if (!child)
            continue;
        const AtspiRole role = read.role(child.get());
        // Tested before the table check below, so a search for a table can return one although it
        // never looks inside.
        if (role == wanted && (!wantUnfocused || !read.hasState(child.get(), ATSPI_STATE_FOCUSED)))
            return child;
        // Depth counts the levels below the direct children: 0 looks at those children only, 12
        // reaches thirteen levels down.
        if (isTable(role) || depth <= 0)
            continue;
        if (Accessible found = findRole(read, child.get(), wanted, depth - 1, wantUnfocused))
            return found;
    }
    return {};
}

Accessible applicationFor(Read &read, qint64 pid)
{
    Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return {};
    const int count = read.childCount(desktop.get());
    for (int i = 0; i < count && !read.failed; ++i) {
        Accessible app = read.child(desktop.get(), i);
        if (!app)
            continue;
        GError *error = nullptr;
        const guint appPid = atspi_accessible_get_process_id(app.get(), &error);
        // Kept away from the read's failure flag on purpose: an application that cannot tell its
        // process id is passed over and the search goes on.
        if (error) {
            g_error_free(error);
            continue;
        }
        if (static_cast<qint64>(appPid) == pid)
            return app;
    }
    return {};
}

// The bus name and path of what an event came from, as the event carried them: no request.
std::optional<std::pair<QString, QString>> sourceOf(const AtspiEvent *event)
{
    if (!event || !event->source)
        return std::nullopt;
    const AtspiObject *object = ATSPI_OBJECT(event->source);
    if (!object->app || !object->app->bus_name || !object->path)
        return std::nullopt;
    return std::pair(QString::fromUtf8(object->app->bus_name), QString::fromUtf8(object->path));
}

void onFocus(const AtspiEvent *event)
{
    // Called ahead of the filter, so losing focus, or an event without a source, counts as a
    // possible selection change too.
    FileManagerAccessibility::shared().noteSelectionChange();
    // detail1 is 1 when the state was gained; only the object that receives focus matters from
    // here.
    if (!event || event->detail1 != 1)
        return;
    if (const auto source = sourceOf(event))
        FileManagerAccessibility::shared().takeEvent(FileManagerAccessibility::Event::Focus, source->first, source->second);
}

void onWindow(const AtspiEvent *event)
{
    FileManagerAccessibility::shared().noteSelectionChange();
    const auto source = sourceOf(event);
    if (!source)
        return;
    // The same callback is registered for window:activate and window:deactivate, so the event's
    // type has to tell them apart.
    const bool deactivate = qstrcmp(event->type, "window:deactivate") == 0;
    FileManagerAccessibility::shared().takeEvent(
        deactivate ? FileManagerAccessibility::Event::WindowDeactivated : FileManagerAccessibility::Event::WindowActivated, source->first, source->second);
}

// Any application's: telling the file manager's apart would ask the bus.
void onSelectionChange(const AtspiEvent *)
{
    FileManagerAccessibility::shared().noteSelectionChange();
}

} // namespace

namespace {

// A file URL keeping every byte of the path, as the framework's own file URLs do.
QUrl fileUrlOfBytes(const QByteArray &path)
{
    // Encoding works on bytes, not characters: a lone byte 0xFF becomes %FF and a space %20, while
    // the slashes stay as separators.
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + path.toPercentEncoding("/"));
}

} // namespace

// Turns a file name's raw bytes into the text shown for it, with one replacement character for
// each byte that fits no valid UTF-8 sequence. The bytes 'a', 0xFF, 'b' give 'a', U+FFFD, 'b'.
// Different names can therefore give the same text.
QString glibDisplayName(QByteArrayView name)
{
    QString shown;
    shown.reserve(name.size());
    qsizetype at = 0;
    while (at < name.size()) {
        // The longest valid run from here, then one replaced byte.
        qsizetype end = at;
        while (end < name.size()) {
            const uchar lead = uchar(name[end]);
            // The lead byte tells the sequence's length; 0 marks bytes that cannot start one, such
            // as a stray continuation byte.
            const int length = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3 : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;
            // The length alone is not enough: 0xC3 followed by 'x' promises two bytes, but the
            // pair is invalid. The run ends before 0xC3, that byte alone is replaced, and 'x'
            // starts the next run.
            if (length == 0 || end + length > name.size() || !name.sliced(end, length).isValidUtf8())
                break;
            end += length;
        }
        shown += QString::fromUtf8(name.sliced(at, end - at));
        if (end < name.size()) {
            shown += QChar(QChar::ReplacementCharacter);
            // Stepping over the bad byte guarantees progress, even when the valid run was empty.
            ++end;
        }
        at = end;
    }
    return shown;
}

// Maps a name as shown in a window back to the entry on disk. The exact name is tried first; only
// a name with replacement characters is worth a directory scan, and it must match exactly one
// entry.
std::optional<QUrl> folderEntryShownAs(const QString &folder, const QString &shown)
{
    // A slash, "." or ".." would name something other than an entry of this folder.
    if (shown.isEmpty() || shown.contains(QLatin1Char('/')) || shown == QLatin1String(".") || shown == QLatin1String(".."))
        return std::nullopt;
    const QByteArray base = QFile::encodeName(folder) + (folder.endsWith(QLatin1Char('/')) ? "" : "/");
    struct stat status {};
    // lstat does not follow links, so a symbolic link with a missing target still counts as an
    // entry.
    if (::lstat((base + shown.toUtf8()).constData(), &status) == 0)
        return fileUrlOfBytes(base + shown.toUtf8());
    // Without a replacement character the text already holds the name's true bytes, so there is
    // nothing more to look for.
    if (!shown.contains(QChar(QChar::ReplacementCharacter)))
        return std::nullopt;
    DIR *dir = ::opendir(base.constData());
    if (!dir)
        return std::nullopt;
    std::optional<QByteArray> found;
    bool ambiguous = false;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // Only names with invalid bytes have an altered display; a valid name would have been
        // found by the exact lookup above.
        if (name.isValidUtf8())
            continue;
        const QString display = glibDisplayName(name);
        // The shown text may go on after the name, as long as a space follows it. The index is in
        // range: text that starts with the display but differs from it is longer.
        if (shown == display || (shown.startsWith(display) && shown.at(display.size()) == QLatin1Char(' '))) {
            // Names ending in 0xFE and 0xFF look alike when shown, so a second match ends the scan
            // and the result is nothing instead of a guess.
            ambiguous = found.has_value();
            found = name.toByteArray();
            if (ambiguous)
                break;
        }
    }
    ::closedir(dir);
    if (!found || ambiguous)
        return std::nullopt;
    return fileUrlOfBytes(base + *found);
}

std::optional<QString> folderFromWindowTitle(const QString &title)
{
    static const QString suffix = QStringLiteral(" - Thunar");
    if (!title.endsWith(suffix))
        return std::nullopt;
    // "/home/a/ - Thunar" gives "/home/a" once cleaned; "Documents - Thunar" names no absolute
    // path and gives nothing, which sends selectedFilePath to the location entry.
    const QString path = title.chopped(suffix.size());
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return QDir::cleanPath(path);
}

// What viewFor found for one window. The references keep the objects alive while cached, so the
// frame's address, part of the cache key, cannot be reused by another frame. The location entry
// starts empty and is filled by selectedFilePath when the title gives no folder.
struct FileManagerAccessibility::View
{
    Accessible frame;
    Accessible table;
    Accessible location;
    int nameColumn = -1;
};

FileManagerAccessibility &FileManagerAccessibility::shared()
{
    // Never deleted, so the event callbacks and the post routine can reach it until the process
    // ends.
    static FileManagerAccessibility *const instance = new FileManagerAccessibility();
    return *instance;
}

FileManagerAccessibility::~FileManagerAccessibility() = default;

bool FileManagerAccessibility::initialise()
{
    if (m_initialised)
        return true;
    // atspi_init returns 0 on success and 1 when it was already initialised; only higher values
    // are errors.
    if (atspi_init() > 1)
        return false;
    atspi_set_timeout(timeoutMs, timeoutMs);
    GError *error = nullptr;
    AtspiEventListener *focus = atspi_event_listener_new_simple(onFocus, nullptr);
    // Failing to register for focus or window events does not fail initialise: the selection
    // methods work without them.
    atspi_event_listener_register(focus, "object:state-changed:focused", &error);
    if (error) {
        qCInfo(lcAccessibility) << "Focus events unavailable:" << error->message;
        g_clear_error(&error);
    }
    AtspiEventListener *windows = atspi_event_listener_new_simple(onWindow, nullptr);
    atspi_event_listener_register(windows, "window:activate", &error);
    g_clear_error(&error);
    atspi_event_listener_register(windows, "window:deactivate", &error);
    g_clear_error(&error);
    // The selected row, the cursor's row and the window title (its folder).
    AtspiEventListener *selection = atspi_event_listener_new_simple(onSelectionChange, nullptr);
    bool announced = true;
    // One listener serves all three event types. Each is tried even after another has failed, but
    // m_announcesSelection becomes true only if all were accepted.
    for (const char *type : { "object:selection-changed", "object:active-descendant-changed", "object:property-change:accessible-name" }) {
        if (!atspi_event_listener_register(selection, type, &error)) {
            qCInfo(lcAccessibility) << "Selection events unavailable:" << (error ? error->message : type);
            announced = false;
        }
        g_clear_error(&error);
    }
    m_announcesSelection = announced;
    // The events' reader thread and its connection end with the application, before the bus does.
    qAddPostRoutine([] { FileManagerAccessibility::shared().endEvents(); });
    m_initialised = true;
    return true;
}

void FileManagerAccessibility::takeEvent(Event event, const QString &service, const QString &path)
{
    // Created with the first event, so nothing is connected for identification until there is
    // something to identify.
    if (!m_eventReader)
        m_eventReader = std::make_unique<FileSelectionReader>(qEnvironmentVariable("AT_SPI_BUS_ADDRESS"));
    // Answered in the order of the events, so a window's deactivation never overtakes its activation.
    m_eventReader->identify(service, path, [this, event](const std::optional<FileSelectionReader::Identity> &identity) {
        // A source that cannot be identified leaves the recorded focus as it was.
        if (!identity)
            return;
        // The type-ahead popup and dialogs are windows of their own; an ordinary window is a frame.
        const bool isPopup = event != Event::Focus && identity->role != ATSPI_ROLE_FRAME;
        // Only a popup's end clears the flag. An ordinary window going inactive keeps its
        // process's last focus state.
        if (event == Event::WindowDeactivated) {
            if (isPopup)
                forgetPopup(identity->pid);
            return;
        }
        recordFocus(identity->pid, identity->role, isPopup);
    });
}

void FileManagerAccessibility::endEvents()
{
    m_eventReader.reset();
}

void FileManagerAccessibility::recordFocus(qint64 pid, int role, bool isPopup)
{
    // An activated popup counts as text input whatever its role. An activated frame records false,
    // since a frame is no text role, until a focus event for a text field sets it to true.
    m_textFocused.insert(pid, isPopup || isTextRole(role));
}

void FileManagerAccessibility::forgetPopup(qint64 pid)
{
    m_textFocused.insert(pid, false);
}

bool FileManagerAccessibility::isTextInputFocused(qint64 pid) const
{
    // A process that has sent no identified event counts as not typing.
    return m_textFocused.value(pid, false);
}

// Finds the window's frame on every call but searches below it only the first time; later calls
// get the cached view. The pointer belongs to m_views, so callers must not delete it without
// removing its entry.
FileManagerAccessibility::View *FileManagerAccessibility::viewFor(qint64 pid, const QString &windowTitle)
{
    if (!m_initialised)
        return nullptr;
    Read read;
    Accessible app = applicationFor(read, pid);
    if (!app)
        return nullptr;
    // The frame: the active one, else the one titled like the X window.
    Accessible frame;
    const int count = read.childCount(app.get());
    for (int i = 0; i < count && !read.failed && !frame; ++i) {
        Accessible child = read.child(app.get(), i);
        if (child && read.role(child.get()) == ATSPI_ROLE_FRAME
            && (read.hasState(child.get(), ATSPI_STATE_ACTIVE) || read.name(child.get()) == windowTitle))
            frame = child;
    }
    if (!frame || read.failed)
        return nullptr;
    // Process id and frame address together, so two windows of one process get separate views.
    const QString key = QString::number(pid) + QLatin1Char(':') + QString::number(reinterpret_cast<quintptr>(frame.get()));
    if (View *cached = m_views.value(key))
        return cached;
    Accessible pane = findRole(read, frame.get(), ATSPI_ROLE_DIRECTORY_PANE, 12);
    Accessible table = pane ? findRole(read, pane.get(), ATSPI_ROLE_TREE_TABLE, 6) : Accessible();
    // A plain table is tried only when the pane holds no tree table and the read still works;
    // after a failure the missing table would prove nothing.
    if (pane && !table && !read.failed)
        table = findRole(read, pane.get(), ATSPI_ROLE_TABLE, 6);
    // Nothing is cached on this path, so the next call searches again.
    if (!table || read.failed)
        return nullptr;
    // Column 0 is used unless a header reading "Name" is found below.
    auto *view = new View { frame, table, {}, 0 };
    AtspiTable *iface = atspi_accessible_get_table_iface(table.get());
    if (iface) {
        GError *error = nullptr;
        const int columns = atspi_table_get_n_columns(iface, &error);
        g_clear_error(&error);
        for (int c = 0; c < columns; ++c) {
            Accessible header(atspi_table_get_column_header(iface, c, &error));
            if (error) {
                g_clear_error(&error);
                break;
            }
            // A fresh read for each header: one that fails to answer merely counts as not being
            // "Name", and the next column is still tried.
            Read headerRead;
            const bool isName = header && cellText(headerRead, header.get()) == QLatin1String("Name");
            if (isName) {
                view->nameColumn = c;
                break;
            }
        }
        g_object_unref(iface);
    }
    m_views.insert(key, view);
    return view;
}

// Joins the folder, taken from the title or else from the location entry, with the name in the
// first selected row. An empty selection gives nothing, as does a name that folderEntryShownAs
// cannot place in the folder.
std::optional<QUrl> FileManagerAccessibility::selectedFilePath(qint64 pid, const QString &windowTitle)
{
    View *view = viewFor(pid, windowTitle);
    if (!view)
        return std::nullopt;
    std::optional<QString> folder = folderFromWindowTitle(windowTitle);
    Read read;
    if (!folder) {
        // The location entry, while nobody types into it.
        if (!view->location)
            view->location = findRole(read, view->frame.get(), ATSPI_ROLE_TEXT, 10, true);
        // Checked again because a cached entry may have gained focus since it was found, and then
        // holds a half-typed path.
        if (view->location && !read.hasState(view->location.get(), ATSPI_STATE_FOCUSED)) {
            if (AtspiText *text = atspi_accessible_get_text_iface(view->location.get())) {
                GError *error = nullptr;
                gchar *value = atspi_text_get_text(text, 0, -1, &error);
                const QString path = QString::fromUtf8(value);
                g_free(value);
                g_object_unref(text);
                if (read.ok(error) && path.startsWith(QLatin1Char('/')))
                    folder = QDir::cleanPath(path);
            }
        }
    }
    if (!folder || read.failed)
        return std::nullopt;
    AtspiTable *table = atspi_accessible_get_table_iface(view->table.get());
    if (!table)
        return std::nullopt;
    GError *error = nullptr;
    GArray *rows = atspi_table_get_selected_rows(table, &error);
    std::optional<QUrl> result;
    if (read.ok(error) && rows && rows->len > 0) {
        // With several rows selected, only the first one reported counts.
        const int row = g_array_index(rows, gint, 0);
        Accessible cell(atspi_table_get_accessible_at(table, row, view->nameColumn, &error));
        if (read.ok(error) && cell) {
            result = folderEntryShownAs(*folder, cellText(read, cell.get()));
        }
    }
    if (rows)
        g_array_free(rows, TRUE);
    g_object_unref(table);
    // Dropping the view makes the next call search the window anew instead of meeting the same
    // dead objects. The entry is erased together with the view, so no stale pointer stays in
    // m_views.
    if (read.failed) {
        // The cached view may be gone with its window.
        for (auto it = m_views.begin(); it != m_views.end(); ++it) {
            if (it.value() == view) {
                delete view;
                m_views.erase(it);
                break;
            }
        }
    }
    return result;
}

// Walks the rows from the top and selects the first whose shown text equals name exactly; folder
// and hidden bytes play no part in the comparison.
bool FileManagerAccessibility::selectFile(qint64 pid, const QString &windowTitle, const QString &name)
{
    View *view = viewFor(pid, windowTitle);
    if (!view)
        return false;
    AtspiTable *table = atspi_accessible_get_table_iface(view->table.get());
    if (!table)
        return false;
    Read read;
    GError *error = nullptr;
    const int rows = atspi_table_get_n_rows(table, &error);
    bool done = false;
    for (int row = 0; read.ok(error) && row < rows && !done; ++row) {
        Accessible cell(atspi_table_get_accessible_at(table, row, view->nameColumn, &error));
        if (!read.ok(error) || !cell || cellText(read, cell.get()) != name)
            continue;
        // Adding a row extends the selection, so the old one is cleared first to leave the match
        // as the only selected row.
        if (AtspiSelection *selection = atspi_accessible_get_selection_iface(view->table.get())) {
            atspi_selection_clear_selection(selection, &error);
            g_clear_error(&error);
            g_object_unref(selection);
        }
        done = atspi_table_add_row_selection(table, row, &error) && read.ok(error);
    }
    g_object_unref(table);
    return done;
}

// Moves the selection by a number of rows, negative for up, counted from the first selected row.
// Without a selected row there is no starting point and the answer is false.
bool FileManagerAccessibility::moveSelection(qint64 pid, const QString &windowTitle, int rows)
{
    View *view = viewFor(pid, windowTitle);
    if (!view)
        return false;
    AtspiTable *table = atspi_accessible_get_table_iface(view->table.get());
    if (!table)
        return false;
    Read read;
    GError *error = nullptr;
    const int count = atspi_table_get_n_rows(table, &error);
    GArray *selected = read.ok(error) ? atspi_table_get_selected_rows(table, &error) : nullptr;
    bool done = false;
    // count > 0 also protects the clamp below, whose upper bound would otherwise be less than its
    // lower one.
    if (read.ok(error) && selected && selected->len > 0 && count > 0) {
        // Stops at the ends instead of wrapping: in ten rows, row 8 moved by 5 lands on 9, and row
        // 2 moved by -5 on 0.
        const int row = std::clamp(g_array_index(selected, gint, 0) + rows, 0, count - 1);
        if (AtspiSelection *selection = atspi_accessible_get_selection_iface(view->table.get())) {
            atspi_selection_clear_selection(selection, &error);
            g_clear_error(&error);
            g_object_unref(selection);
        }
        done = atspi_table_add_row_selection(table, row, &error) && read.ok(error);
    }
    if (selected)
        g_array_free(selected, TRUE);
    g_clear_error(&error);
    g_object_unref(table);
    return done;
}

} // namespace tolvane::platform
