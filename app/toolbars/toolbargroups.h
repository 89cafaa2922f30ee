#pragma once

#include "app/toolbars/toolbarcommand.h"
#include "app/web/htmlviewportmode.h"
#include "platform/gio/defaultbrowser.h"

#include <QUrl>

#include <functional>
#include <utility>

namespace tolvane {

class DocumentSession;

// Which leading group a file's toolbar row starts with.
enum class LeadingGroupKind {
    none,
    pdf,      // the PDF document toolbar, its own capsule
    markdown,
    html,
    image,
    media,    // video and audio
    text,
    readOnly, // folder to presentation, and disk images
};

LeadingGroupKind leadingGroupKind(const DocumentSession &session);
// Whether the file has a leading group in a capsule (a PDF's toolbar is not one).
bool hasLeadingGroup(const DocumentSession &session);

// Calls a callback of the session when its viewer has installed it.
template<typename Callback, typename... Args>
void invokeSessionAction(const Callback &callback, Args &&...args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

// The preview segment: a text file hands leaving to its text state (which
// saves first); any other file only clears the editing flag.
void leaveEditing(DocumentSession &session);
// The edit segment: logs the start of editing once, then asks the session to edit.
void enterEditing(DocumentSession &session);
// A rich document can be edited once its preview is ready.
bool canChooseEditSegment(const DocumentSession &session);
// The image of session decoded and installed its actions.
bool imageOpened(const DocumentSession &session);

// Image zoom in steps of 0.25 between 0.25 and 4; the scale is written only when it changes.
void zoomInImage(DocumentSession &session);
void zoomOutImage(DocumentSession &session);
void resetImageZoom(DocumentSession &session);
void toggleFilmstrip(DocumentSession &session);
// The zoom label: the scale in percent, the fraction dropped.
QString imageZoomLabel(double scale);

// Copy rich text, the export menu and the reading-appearance button.
// appearanceOpen: the appearance popover shows; toggleAppearance opens or closes it.
ToolbarCommands markdownGroupCommands(DocumentSession &session, bool appearanceOpen, std::function<void()> toggleAppearance);
// Recognise text, translate, cut-out and export. activate brings the application
// forward before the export (nothing when unset).
ToolbarCommands imageActionCommands(DocumentSession &session, std::function<void()> activate = {});
// Zoom out, the percentage (resets) and zoom in.
ToolbarCommands imageZoomCommands(DocumentSession &session);
// The HTML document's commands as the toolbar shows them.
ToolbarCommands htmlGroupCommands(DocumentSession &session, const QUrl &url);
// The media group's two popovers: whether each shows, and what its button does.
struct MediaPopoverHooks
{
    bool audioInfoOpen = false;
    bool exportOpen = false;
    std::function<void()> toggleAudioInfo;
    std::function<void()> toggleExport;
};

// The media group: for video mute, frame capture with its menu and export; for
// audio the facts and export. narrow: the video's mute and frame menu are left
// to the overflow menu.
ToolbarCommands mediaGroupCommands(DocumentSession &session, bool narrow, const MediaPopoverHooks &popovers = {});

// The leading group's commands for the row's flags; nothing for the PDF and
// for files without a group (the PDF toolbar and the read-only toolbar are
// widgets of their own, the latter built from readOnlyToolbarCommands).
ToolbarCommands leadingGroupCommands(DocumentSession &session, const QUrl &url, bool showsZoom, bool narrowMedia,
    bool appearanceOpen = false, std::function<void()> toggleAppearance = {}, const MediaPopoverHooks &mediaPopovers = {});

// The overflow menu's category block for the open file; the media entries open
// the compact popovers through compactPopovers.
ToolbarCommands categoryCommands(DocumentSession &session, const QUrl &url, const MediaPopoverHooks &compactPopovers = {});
// The image block of the overflow menu; omitsZoom leaves the zoom entries out.
ToolbarCommands imageCommands(DocumentSession &session, bool omitsZoom);
// Speed, mute and frame of a playing video or audio file.
ToolbarCommands mediaMenuCommands(DocumentSession &session);
// The PDF's zoom out, fit and zoom in.
ToolbarCommands pdfZoomMenuCommands(DocumentSession &session);
// Copies the HTML document's source, with its two "document_output" events.
void copyHTMLSource(DocumentSession &session);
// Starts a browser with a URL; error gets the desktop's message when it fails.
using BrowserLauncher = std::function<platform::BrowserLaunch(const QUrl &url, QString *error)>;
// Opens url in the desktop's default browser and logs the "file_action"; without
// a browser "html.link_failed", on a failed start the desktop's message goes
// on the session's error line.
void openInBrowser(DocumentSession &session, const QUrl &url, const BrowserLauncher &launch);
// With the launcher the toolbar's commands use: the desktop's, unless a test replaced it.
void openInBrowser(DocumentSession &session, const QUrl &url);
BrowserLauncher &sharedBrowserLauncher();
// "desktop", "tablet" or "mobile".
QString viewportAnalyticsValue(HTMLViewportMode mode);
// A viewport picker row: the mode's name and its width in px.
QString viewportRowTitle(HTMLViewportMode mode);
// Sets the HTML viewport and logs the choice; choosing the current one does nothing.
void selectViewport(DocumentSession &session, HTMLViewportMode mode);

} // namespace tolvane
