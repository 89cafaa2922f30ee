/*
 * Builds a video viewer with two surfaces, a preview and an editor, and keeps both in step with
 * one shared playback object. Most controls write their change to that object, whose change
 * signals lead to refresh(), which copies the state back into the widgets. When the session's
 * editing flag changes, editingChanged() updates the mode and applyMode() moves the picture and
 * the player's output to the other surface. Filmstrip frames are loaded on a worker pool and come
 * back to the GUI thread through a future watcher; a stop source ends the load when edit mode or
 * the screen is left.
 */
#include "app/video/videopreviewview.h"

#include "app/audio/audiopreviewtexts.h"
#include "app/audio/clipexport.h"
#include "app/audio/mediaeditbar.h"
#include "app/audio/mediaplayback.h"
#include "app/audio/mediatimetext.h"
#include "app/audio/mediatransport.h"
#include "app/audio/qtplatformplayer.h"
#include "app/audio/videoframeview.h"
#include "app/session/documentsession.h"
#include "app/toolbars/mediapopovers.h"
#include "app/video/filmstriptrimbar.h"
#include "app/video/pausedframe.h"
#include "app/video/videostage.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(videoLog, "io.brevix.Brevix.app.Video")

namespace tolvane {

namespace {

// A function-local static gives the process one loader, built on first use. It starts empty, and
// loadThumbnails() takes an empty one as the sign to use MediaAnalysis.
VideoPreviewView::ThumbnailLoader &loaderSlot()
{
    static VideoPreviewView::ThumbnailLoader loader;
    return loader;
}

// The header holds the buttons as plain QPushButton pointers. The cast is unchecked, so pass only
// buttons that buildEditBar() created as MediaCapsuleButton; with another class the calls on the
// result are undefined.
MediaCapsuleButton *capsule(QPushButton *button)
{
    return static_cast<MediaCapsuleButton *>(button);
}

// Chips and the settings button: Medium text, DemiBold while active.
constexpr MediaCapsuleStyle chipStyle { 24, 11, QFont::Medium, QFont::DemiBold, 15 };
constexpr MediaCapsuleStyle settingsStyle { 26, 11, QFont::Medium, QFont::DemiBold, 15 };
constexpr MediaCapsuleStyle exportStyle { 26, 11.5, QFont::DemiBold, QFont::DemiBold, 15 };

// The preview row's track: the played part, the playhead; drags scrub at inset 0.
class PreviewTrack : public QWidget
{
public:
    explicit PreviewTrack(MediaTransportModel &model) : m_model(model)
    {
        setObjectName(QStringLiteral("previewTrack"));
        setFixedHeight(22);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_scrubber = new MediaScrubber(model, this);
    }

protected:
    // Inset 0 and the full width make the scrubber's span match the groove painted below. The span
    // stays at 1 or more, even when the layout squeezes the track to nothing.
    void resizeEvent(QResizeEvent *) override { m_scrubber->setGeometry(0, std::max(width(), 1)); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The floor of 0.001 prevents a division by zero while the duration is 0. A position of 15
        // in a duration of 60 gives the fraction 0.25, so a track 200 wide is filled up to 50.
        const double duration = std::max(m_model.duration(), 0.001);
        const double fraction = std::clamp(m_model.currentPosition() / duration, 0.0, 1.0);
        const QRectF groove(0, height() / 2.0 - 2, width(), 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SwissPalette::surface().resolve(this));
        painter.drawRoundedRect(groove, 2, 2);
        painter.setBrush(SwissPalette::accentFill().resolve(this));
        painter.drawRoundedRect(QRectF(groove.left(), groove.top(), groove.width() * fraction, groove.height()), 2, 2);
        // The playhead keeps 2 pixels from both ends: on a track 200 wide it runs from 2 to 198.
        // The inner max holds the upper bound at 2 on a track narrower than 4, since std::clamp
        // needs its bounds in order.
        paintMediaPlayhead(painter, palette(), std::clamp(width() * fraction, 2.0, std::max(width() - 2.0, 2.0)), 2, height() - 4, true);
    }

private:
    MediaTransportModel &m_model;
    MediaScrubber *m_scrubber;
};

QWidget *rule()
{
    auto *line = new MediaFillArea(SwissPalette::hairline());
    line->setFixedHeight(1);
    return line;
}

} // namespace

// The slot has no lock, so call this on the GUI thread, where loadThumbnails() reads it. A load
// already running keeps the copy it took; the new loader counts from the next load.
void VideoPreviewView::setThumbnailLoader(ThumbnailLoader loader)
{
    loaderSlot() = std::move(loader);
}

// The media must not be null, as m_transport is built from it in the initialiser list. That works
// because m_media is declared before m_transport: members are initialised in the order of their
// declaration.
VideoPreviewView::VideoPreviewView(std::shared_ptr<MediaPlayback> media, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_media(std::move(media)), m_session(&session), m_transport(*m_media)
{
    setObjectName(QStringLiteral("videoPreview"));
    // Start value for exportOptionsChanged(), which touches the player's mute flag only when the
    // option differs from the value stored here.
    m_stripAudio = m_media->videoExportOptions().stripAudio;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_editBar = buildEditBar();
    column->addWidget(m_editBar);
    m_topRule = rule();
    column->addWidget(m_topRule);
    m_picture = new QStackedWidget;
    m_picture->setObjectName(QStringLiteral("pictureArea"));
    m_previewSurface = buildPreviewSurface();
    m_picture->addWidget(m_previewSurface);
    m_stage = new VideoStage;
    m_stage->setOnTogglePlayback([this] { m_media->togglePlayback(); });
    m_picture->addWidget(m_stage);
    column->addWidget(m_picture, 1);
    m_bottomRule = rule();
    column->addWidget(m_bottomRule);
    m_trimBar = new FilmstripTrimBar(m_transport, 12, 2.5);
    auto *barBackground = new MediaFillArea(SwissPalette::canvas());
    auto *barLayout = new QVBoxLayout(barBackground);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(m_trimBar);
    column->addWidget(barBackground);
    m_trimBar->setThumbnails(m_media->videoThumbnails());
    // The first callback shows a still on the surface of the current mode. The second releases
    // both surfaces, since the mode may have changed since the still was shown. Both use m_stage
    // and m_videoWidget, so those have to exist by now.
    m_pausedFrame = new PausedFrame(
        *m_media,
        [this](const QImage &image) {
            if (m_editing)
                m_stage->holdFrame(image);
            else
                m_videoWidget->holdImage(image);
        },
        [this] {
            m_stage->releaseFrame();
            m_videoWidget->releaseImage();
        },
        this);

    // The pointers in this list must share one signature, or the list has no common type. All of
    // them lead to the same full refresh(), so no signal needs its own partial update.
    for (auto signal : { &MediaPlayback::playingChanged, &MediaPlayback::playheadChanged, &MediaPlayback::clipChanged, &MediaPlayback::tasksChanged,
                         &MediaPlayback::clipProgressChanged, &MediaPlayback::clipErrorChanged, &MediaPlayback::mutedChanged, &MediaPlayback::factsChanged })
        connect(m_media.get(), signal, this, &VideoPreviewView::refresh);
    // Options take their own slot because a change of the strip-audio option also has to reach the
    // player's mute flag, before refresh() draws the result.
    connect(m_media.get(), &MediaPlayback::exportOptionsChanged, this, &VideoPreviewView::exportOptionsChanged);
    connect(m_media.get(), &MediaPlayback::videoThumbnailsChanged, this, [this] { m_trimBar->setThumbnails(m_media->videoThumbnails()); });
    connect(&session, &DocumentSession::editingChanged, this, &VideoPreviewView::editingChanged);
    // The mode is set by hand here. editingChanged() returns early when the mode is unchanged, so
    // for a session that is not editing it would never choose a surface or give the player an
    // output.
    m_editing = session.isEditing();
    applyMode();
    refresh();
}

// The playback object is shared and may outlive the view. So the player's output is taken away
// while the sinks still exist, and the load is told to stop without waiting for the worker.
VideoPreviewView::~VideoPreviewView()
{
    cancelThumbnails();
    m_exportPopover.destroy();
    if (auto *player = dynamic_cast<QtPlatformPlayer *>(&m_media->player()))
        player->setVideoOutput(nullptr);
    // Cut by hand, because QObject drops its connections only in the base destructor, when the
    // members that refresh() reads are already destroyed.
    m_media->disconnect(this);
}

// Returns the surface without a parent; the constructor's addWidget() on m_picture takes
// ownership. The button texts and the clock stay empty until the first refresh().
QWidget *VideoPreviewView::buildPreviewSurface()
{
    auto *surface = new QWidget;
    surface->setObjectName(QStringLiteral("playerSurface"));
    auto *stack = new QVBoxLayout(surface);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_videoWidget = new VideoFrameView;
    m_videoWidget->setObjectName(QStringLiteral("mediaVideoPage"));
    stack->addWidget(m_videoWidget, 1);
    auto *controls = new MediaFillArea(SwissPalette::canvas());
    controls->setObjectName(QStringLiteral("playerControls"));
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    m_previewPlay = new QToolButton;
    m_previewPlay->setObjectName(QStringLiteral("play"));
    m_previewPlay->setAutoRaise(true);
    // The click only asks for the toggle. The button's text is set in refresh() from the state of
    // the playback object, so it also follows a change made elsewhere.
    connect(m_previewPlay, &QToolButton::clicked, this, [this] { m_media->togglePlayback(); });
    row->addWidget(m_previewPlay);
    m_previewTrack = new PreviewTrack(m_transport);
    row->addWidget(m_previewTrack, 1);
    m_previewClock = new MediaClockText(m_transport, false);
    m_previewClock->setFont(chromeFont(11.5, QFont::Medium));
    row->addWidget(m_previewClock);
    m_previewMute = new QToolButton;
    m_previewMute->setObjectName(QStringLiteral("mute"));
    m_previewMute->setAutoRaise(true);
    connect(m_previewMute, &QToolButton::clicked, this, [this] { m_transport.toggleMute(); });
    row->addWidget(m_previewMute);
    stack->addWidget(controls);
    return surface;
}

QWidget *VideoPreviewView::buildEditBar()
{
    MediaEditBarFrame frame = MediaEditBarFrame::make();
    QHBoxLayout *items = frame.items;

    auto *chips = new MediaFillArea(SwissPalette::surface(), true);
    chips->setObjectName(QStringLiteral("clipEditChips"));
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(2, 2, 2, 2);
    chipRow->setSpacing(2);
    // Makes a chip without text. The rotate chip gets its title in refresh(), as it depends on the
    // angle; the others get a fixed text after this call.
    const auto chip = [](const QString &symbol, const char *name) {
        auto *button = new MediaCapsuleButton(symbol, QString(), std::nullopt, SwissPalette::secondaryInk(), 9, chipStyle);
        button->makeChip();
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    m_rotate = chip("rotate.right"_sym, "rotate");
    connect(m_rotate, &QPushButton::clicked, this, [this] {
        // Works on a copy and hands the whole set back, so the other options keep their values.
        // The chip itself is not touched here; refresh() sets its title and active state.
        VideoExportOptions options = m_media->videoExportOptions();
        options.rotationDegrees = nextRotation(options.rotationDegrees);
        m_media->setVideoExportOptions(options);
    });
    chipRow->addWidget(m_rotate);
    m_strip = chip("speaker.slash"_sym, "stripAudio");
    m_strip->setText(qtTrId("video.edit.strip_audio"));
    // Flips the option and leaves the muting to exportOptionsChanged(), so a change of the option
    // from another place mutes the player in the same way.
    connect(m_strip, &QPushButton::clicked, this, [this] {
        VideoExportOptions options = m_media->videoExportOptions();
        options.stripAudio = !options.stripAudio;
        m_media->setVideoExportOptions(options);
    });
    chipRow->addWidget(m_strip);
    // A chip that is never active; its menu opens on a press and draws no indicator.
    m_extract = chip("waveform"_sym, "extractAudio");
    m_extract->setText(qtTrId("video.edit.extract_audio"));
    auto *menu = new QMenu(m_extract);
    for (const AudioExportFormat format : allAudioExportFormats) {
        QAction *item = menu->addAction(extractAudioItemTitle(format));
        item->setObjectName(rawValue(format));
        // The format is captured by value, as the loop variable is gone when the item is chosen.
        // It is stored in the options before the export starts, because exportAudio() is given
        // only the session.
        connect(item, &QAction::triggered, this, [this, format] {
            AudioExportOptions options = m_media->audioExportOptions();
            options.format = format;
            m_media->setAudioExportOptions(options);
            // m_session is a QPointer and turns null when the session is deleted; the format is
            // then stored but no export starts.
            if (m_session)
                MediaClipExport::of(*m_media).exportAudio(*m_session);
        });
    }
    m_extract->setMenu(menu);
    chipRow->addWidget(m_extract);
    m_reset = chip("arrow.counterclockwise"_sym, "reset");
    m_reset->setText(qtTrId("media.edit.reset"));
    connect(m_reset, &QPushButton::clicked, this, [this] { m_media->resetEdits(); });
    chipRow->addWidget(m_reset);
    items->addWidget(chips);
    items->addSpacing(8);
    // The stretch takes the free width, which pushes the settings, the export button and the
    // progress chip to the far end of the bar.
    items->addStretch(1);

    // Created without text, since refresh() writes the summary of the current options into it.
    m_exportSettings = new MediaCapsuleButton(QString(), "chevron.down"_sym, SwissPalette::surface(), SwissPalette::ink(), 10, settingsStyle);
    m_exportSettings->setObjectName(QStringLiteral("exportSettings"));
    m_exportSettings->setToolTip(qtTrId("video.export.title"));
    connect(m_exportSettings, &QPushButton::clicked, this, &VideoPreviewView::toggleExportSettings);
    items->addWidget(m_exportSettings);

    m_export = new MediaCapsuleButton("arrow.down.doc"_sym, QString(), SwissPalette::accentFill().withOpacity(0.92), SwissPalette::onAccent(), 12, exportStyle);
    m_export->setObjectName(QStringLiteral("export"));
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_session)
            MediaClipExport::of(*m_media).exportVideo(*m_session);
    });
    items->addWidget(m_export);

    m_progressChip = mediaExportProgressChip(*m_media, m_progress);
    items->addWidget(m_progressChip);

    frame.finish();
    return frame.bar;
}

// Reads m_editing, so set that first. The constructor and editingChanged() call it, and both
// follow it with refresh().
void VideoPreviewView::applyMode()
{
    m_editBar->setVisible(m_editing);
    m_topRule->setVisible(m_editing);
    m_bottomRule->setVisible(m_editing);
    // The trim bar sits in a background area of its own. Hiding that parent removes the coloured
    // strip as well as the bar.
    m_trimBar->parentWidget()->setVisible(m_editing);
    m_picture->setCurrentWidget(m_editing ? static_cast<QWidget *>(m_stage) : m_previewSurface);
    // The picture goes along: a player that has ended delivers no frame to its new output.
    // The paused frame of the playhead stays in place of the player's.
    const bool held = m_pausedFrame && m_pausedFrame->shownTime();
    // The old surface's picture is read before its release, as a held picture may not be readable
    // afterwards. A held still is passed on as held; any other picture goes over as a plain frame,
    // which the next one from the sink replaces.
    if (m_editing) {
        if (const QImage shown = m_videoWidget->currentImage(); !shown.isNull())
            held ? m_stage->holdFrame(shown) : m_stage->setFrame(shown);
        m_videoWidget->releaseImage();
    } else {
        if (const QImage shown = m_stage->frame(); !shown.isNull())
            held ? m_videoWidget->holdImage(shown) : m_videoWidget->showImage(shown);
        m_stage->releaseFrame();
    }
    // One output at a time: switching only moves the picture.
    if (auto *player = dynamic_cast<QtPlatformPlayer *>(&m_media->player()))
        player->setVideoOutput(m_editing ? static_cast<QObject *>(m_stage->sink()) : static_cast<QObject *>(m_videoWidget->videoSink()));
    // In the constructor the view is not visible yet, so the load waits for showEvent(). Entering
    // edit mode in a view already on screen brings no show event, so the load starts here.
    if (m_editing && isVisible())
        loadThumbnails();
}

// Reads the state afresh and may be called at any time after construction. It also runs on each
// playhead change, so keep it cheap, and do not change m_media in it: the signals that call it
// would call it again.
void VideoPreviewView::refresh()
{
    const VideoExportOptions &options = m_media->videoExportOptions();
    const bool running = m_media->clipTask().has_value();
    const bool trimmed = m_media->isTrimmed();
    m_rotate->setText(rotateChipTitle(options.rotationDegrees));
    capsule(m_rotate)->setActive(options.rotationDegrees != 0);
    capsule(m_strip)->setActive(options.stripAudio);
    m_reset->setVisible(clipHasEdits(trimmed, options));
    // The chips area is not a member and is found by the object name set in buildEditBar(). The
    // result is used without a null check, so change both names together. Disabling the area
    // disables its chips, which keeps the edits fixed while a clip task runs.
    m_editBar->findChild<QWidget *>(QStringLiteral("clipEditChips"))->setEnabled(!running);
    m_exportSettings->setText(videoExportSummary(options));
    m_exportSettings->setEnabled(!running);
    capsule(m_export)->setLeading(trimmed ? "scissors"_sym : "arrow.down.doc"_sym);
    m_export->setText(qtTrId(trimmed ? "video.export_clip" : "video.edit.export_video"));
    m_export->setEnabled(!running);
    const std::optional<double> &progress = m_media->clipProgress();
    showMediaExportProgress(m_export, m_progressChip, m_progress, progress);
    // New texts and icons change the width a button asks for; updateGeometry() makes the layout
    // ask again.
    for (QWidget *widget : { static_cast<QWidget *>(m_rotate), static_cast<QWidget *>(m_strip), static_cast<QWidget *>(m_reset),
                             static_cast<QWidget *>(m_exportSettings), static_cast<QWidget *>(m_export) })
        widget->updateGeometry();
    // The edit rotation goes to the stage alone, so the preview surface keeps showing the file
    // without it. Passing it on each refresh is cheap, since the stage returns early for an
    // unchanged angle.
    m_stage->setRotationDegrees(int(options.rotationDegrees));
    // The player hands out stored frames: the views turn and stretch them as the file says.
    if (const std::optional<MediaVideoFacts> &video = m_media->video()) {
        m_stage->setSourceShape(video->pixelAspect, video->rotation);
        m_videoWidget->setSourceShape(video->pixelAspect, video->rotation);
    }
    m_trimBar->setClipError(m_media->clipError());
    m_trimBar->refresh();
    m_previewPlay->setText(m_media->isPlaying() ? qtTrId("media.pause") : qtTrId("media.play"));
    m_previewMute->setText(m_media->isMuted() ? qtTrId("media.unmute") : qtTrId("media.mute"));
    m_previewClock->setText(mediaTimeText(m_media->playhead(), false) + QStringLiteral(" / ") + mediaTimeText(m_media->duration(), false));
    // The track paints straight from the transport model and listens to no signal, so its repaint
    // has to be asked for here.
    m_previewTrack->update();
}

void VideoPreviewView::exportOptionsChanged()
{
    const bool strip = m_media->videoExportOptions().stripAudio;
    // The signal stands for a change of any option. Without this comparison a mere rotation would
    // run the mute logic again, possibly over a choice the user made with the mute button.
    if (strip != m_stripAudio) {
        m_stripAudio = strip;
        // An empty optional means the player's flag stays as it is; otherwise the value inside is
        // the flag to set.
        if (const std::optional<bool> muted = m_mute.stripAudioChanged(strip, m_media->player().isMuted()))
            m_media->player().setMuted(*muted);
    }
    refresh();
}

void VideoPreviewView::editingChanged()
{
    // A deleted session counts as not editing.
    const bool editing = m_session && m_session->isEditing();
    if (editing == m_editing)
        return;
    m_editing = editing;
    // The popover and the filmstrip load belong to edit mode, so they end before applyMode() swaps
    // the surfaces.
    if (!editing) {
        closePopover();
        cancelThumbnails();
        if (const std::optional<bool> muted = m_mute.editingEnded())
            m_media->player().setMuted(*muted);
    }
    applyMode();
    refresh();
}

void VideoPreviewView::loadThumbnails()
{
    // Both applyMode() and showEvent() come here, so one change may ask twice. The task check
    // keeps a second load from starting, and frames already stored in the playback object are used
    // again.
    if (!m_editing || !m_media->videoThumbnails().isEmpty() || m_thumbnailTask)
        return;
    std::stop_source task;
    // Copies of a stop source share one stop state. The member, the finished handler and the
    // worker's token thus all speak of the same load, and comparing two sources tells whether they
    // belong together.
    m_thumbnailTask = task;
    const ThumbnailLoader loader = loaderSlot() ? loaderSlot() : ThumbnailLoader([](const QUrl &url, int count, double maxWidth, std::stop_token stop) {
        return MediaAnalysis::videoThumbnails(url, count, maxWidth, stop);
    });
    const QUrl url = m_media->url();
    m_thumbnailWatcher = new QFutureWatcher<ThumbnailResult>(this);
    auto *watcher = m_thumbnailWatcher;
    // The watcher lives on the GUI thread, so this handler runs there and may touch members. With
    // the view as context it is not called after the view is gone.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, task] {
        // The deletion waits for the event loop, so the result can still be read below.
        watcher->deleteLater();
        if (m_thumbnailWatcher == watcher)
            m_thumbnailWatcher = nullptr;
        // After a cancel and a new start the member already belongs to the newer load. An older
        // one that ends late must not clear it, or a further load could start beside the newer
        // one.
        if (m_thumbnailTask && *m_thumbnailTask == task)
            m_thumbnailTask.reset();
        const ThumbnailResult result = watcher->result();
        // Left edit mode or the screen meanwhile: the frames are dropped.
        if (task.stop_requested() || result.cancelled)
            return;
        if (result.error) {
            // A failure is only logged. The task is cleared and no frames are stored, so the next
            // show or entry into edit mode tries again.
            qCWarning(videoLog, "Filmstrip unavailable: %s", qUtf8Printable(*result.error));
            return;
        }
        m_media->setVideoThumbnails(result.images);
    });
    // The worker gets copies of the loader, the address and the token but not the view, which may
    // be deleted while it runs. Exceptions become fields of the result, so they do not come out of
    // result() in the handler.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [loader, url, token = task.get_token()] {
        ThumbnailResult result;
        try {
            result.images = loader(url, thumbnailCount, thumbnailMaxWidth, token);
        } catch (const CancellationError &) {
            result.cancelled = true;
        } catch (const TolvaneError &error) {
            result.error = error.description();
        } catch (const std::exception &error) {
            result.error = QString::fromLocal8Bit(error.what());
        }
        return result;
    }));
}

void VideoPreviewView::cancelThumbnails()
{
    // The member is cleared at once, not when the worker ends, so a new load can start right away.
    // The stopped one is still known to its handler, which drops its frames.
    if (m_thumbnailTask) {
        m_thumbnailTask->request_stop();
        m_thumbnailTask.reset();
    }
}

void VideoPreviewView::closePopover()
{
    m_exportPopover.close();
}

void VideoPreviewView::toggleExportSettings()
{
    // The popover is made on demand by the lambda, which returns null when the session is gone.
    m_exportPopover.toggle(this, m_exportSettings, QStringLiteral("videoExportPopup"),
        [this]() -> MediaExportPopover * { return m_session ? new VideoExportPopover(m_media, m_session.data()) : nullptr; });
}

void VideoPreviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadThumbnails();
}

// Hiding stops an unfinished load, and showEvent() starts it again from the beginning.
void VideoPreviewView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    cancelThumbnails();
}

} // namespace tolvane
