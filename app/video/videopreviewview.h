#pragma once

#include "app/audio/audiopreviewview.h"
#include "app/audio/mediaeditbar.h"
#include "app/toolbars/popovertogglestate.h"
#include "app/video/videoeditstate.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stop_token>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace tolvane {

class DocumentSession;
class FilmstripTrimBar;
class MediaPlayback;
class PausedFrame;
class VideoFrameView;
class VideoStage;

// The viewer of a video file. In preview mode the picture with a transport
// row (play, track, clock, mute); in edit mode the edit bar, the rotated
// stage and the filmstrip trim bar. It loads the filmstrip once when edit mode
// begins, mutes the player while the strip-audio option is set and gives the
// flag back when it goes off or edit mode ends. The player's picture goes to
// one output at a time. GUI thread.
class VideoPreviewView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int thumbnailCount = 12;
    static constexpr double thumbnailMaxWidth = 180;

    // Loads the thumbnails on a worker thread; throws on failure and CancellationError once stop fires.
    using ThumbnailLoader = std::function<QList<QImage>(const QUrl &url, int count, double maxWidth, std::stop_token stop)>;
    // Replaces the loader for the whole process (tests); an empty one restores the media reader.
    static void setThumbnailLoader(ThumbnailLoader loader);

    VideoPreviewView(std::shared_ptr<MediaPlayback> media, DocumentSession &session, QWidget *parent = nullptr);
    ~VideoPreviewView() override;

    bool isEditing() const { return m_editing; }
    VideoStage *stage() const { return m_stage; }
    VideoFrameView *playerSurface() const { return m_videoWidget; }
    FilmstripTrimBar *trimBar() const { return m_trimBar; }
    QWidget *editBar() const { return m_editBar; }
    const PopoverToggleState &exportPopover() const { return m_exportPopover.state(); }
    QWidget *exportPopup() const { return m_exportPopover.popup(); }
    const StripAudioMute &stripAudioMute() const { return m_mute; }
    bool isLoadingThumbnails() const { return m_thumbnailTask.has_value(); }
    // Opens or closes the export settings popover as its button does.
    void toggleExportSettings();

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildEditBar();
    QWidget *buildPreviewSurface();
    void applyMode();
    void refresh();
    void editingChanged();
    void exportOptionsChanged();
    void loadThumbnails();
    void cancelThumbnails();
    void closePopover();

    std::shared_ptr<MediaPlayback> m_media;
    QPointer<DocumentSession> m_session;
    PlaybackTransport m_transport;
    bool m_editing = false;
    bool m_stripAudio = false;
    StripAudioMute m_mute;
    MediaExportPopoverHost m_exportPopover;
    struct ThumbnailResult
    {
        QList<QImage> images;
        std::optional<QString> error;
        bool cancelled = false;
    };
    std::optional<std::stop_source> m_thumbnailTask;
    QFutureWatcher<ThumbnailResult> *m_thumbnailWatcher = nullptr;

    QWidget *m_editBar = nullptr;
    QWidget *m_topRule = nullptr;
    QStackedWidget *m_picture = nullptr;
    QWidget *m_previewSurface = nullptr;
    VideoFrameView *m_videoWidget = nullptr;
    VideoStage *m_stage = nullptr;
    PausedFrame *m_pausedFrame = nullptr;
    QWidget *m_bottomRule = nullptr;
    FilmstripTrimBar *m_trimBar = nullptr;
    QPushButton *m_rotate = nullptr;
    QPushButton *m_strip = nullptr;
    QPushButton *m_extract = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_exportSettings = nullptr;
    QPushButton *m_export = nullptr;
    QWidget *m_progressChip = nullptr;
    QProgressBar *m_progress = nullptr;
    QToolButton *m_previewPlay = nullptr;
    QToolButton *m_previewMute = nullptr;
    QWidget *m_previewTrack = nullptr;
    QLabel *m_previewClock = nullptr;
};

} // namespace tolvane
