#pragma once

#include "core/files/filecategory.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace tolvane {

class DocumentSession;
class HTMLDocument;
class MediaPlayback;
class TextPreviewState;

// The viewer a file category is shown in.
enum class PreviewViewKind {
    markdown,
    html,
    image,
    pdf,
    media,
    text,
    folder,
    archive,
    bundleInfo,
    spreadsheet,
    font,
    richDocument,
    presentation,
    // An unknown file inside an archive or folder preview: icon, name and size.
    inlineSummary,
    // An unknown file anywhere else: name, hint and reveal button.
    unsupported,
    // A viewer whose model has not arrived yet: nothing is shown.
    empty,
};

// What the router decides from: the category and which per-kind models exist.
struct PreviewRouteInput
{
    FileCategory category = FileCategory::unknown;
    bool isReadOnlyInline = false;
    bool hasFileInfo = false;
    bool hasHtmlDocument = false;
    bool hasMedia = false;
};

PreviewViewKind previewViewKind(const PreviewRouteInput &input);

// Opens the file manager with a file selected.
using RevealFile = std::function<void(const QUrl &)>;
// The platform's file manager, through revealItems.
RevealFile defaultRevealFile();

// Hands one file to exactly one viewer. It is built again by its owner
// whenever the viewer's identity changes; while it lives, only a change of the
// chosen kind (an HTML document or a media model arriving) replaces the viewer.
class FilePreviewContent : public QWidget
{
    Q_OBJECT

public:
    FilePreviewContent(const QUrl &url, DocumentSession &session, bool isQuickGlimPanel, RevealFile reveal = defaultRevealFile(),
        QWidget *parent = nullptr);

    PreviewViewKind kind() const { return m_kind; }
    // The viewer shown now; nullptr for the empty kind.
    QWidget *viewer() const { return m_viewer; }
    bool isQuickGlimPanel() const { return m_isQuickGlimPanel; }

    // The input for session as the router reads it.
    static PreviewRouteInput routeInput(const DocumentSession &session);

Q_SIGNALS:
    // A new viewer replaced the previous one.
    void viewerBuilt();

private:
    void refresh();
    QWidget *makeViewer(PreviewViewKind kind);

    QUrl m_url;
    DocumentSession &m_session;
    bool m_isQuickGlimPanel;
    RevealFile m_reveal;
    PreviewViewKind m_kind = PreviewViewKind::empty;
    bool m_built = false;
    QPointer<QWidget> m_viewer;
};

} // namespace tolvane
