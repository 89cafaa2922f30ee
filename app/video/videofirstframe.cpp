#include "app/video/videofirstframe.h"

#include "app/audio/videoframeview.h"
#include "app/launcher/startuptiming.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "core/media/mediaanalysis.h"
#include "platform/workerpool.h"

#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace tolvane {

namespace {

VideoFirstFrame::Decoder &decoderSlot()
{
    static VideoFirstFrame::Decoder decoder;
    return decoder;
}

} // namespace

void VideoFirstFrame::setDecoder(Decoder decoder)
{
    decoderSlot() = std::move(decoder);
}

VideoFirstFrame::VideoFirstFrame(const QUrl &url, QObject *parent) : QObject(parent)
{
    const Decoder decoder
        = decoderSlot() ? decoderSlot() : Decoder([](const QUrl &source, std::stop_token stop) { return MediaAnalysis::videoFrame(source, 0, stop); });
    markStartup("video first frame begins");
    m_watcher = new QFutureWatcher<Decoded>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this] {
        markStartup("video first frame decoded");
        const Decoded decoded = m_watcher->result();
        m_image = decoded.image;
        m_watcher->deleteLater();
        m_watcher = nullptr;
        if (decoded.error) {
            Q_EMIT failed(*decoded.error);
            return;
        }
        deliver();
    });
    m_watcher->setFuture(QtConcurrent::run(platform::workerPool(), [decoder, url, stop = m_stop.get_token()] {
        Decoded decoded;
        try {
            decoded.image = decoder(url, stop);
        } catch (const CancellationError &) {
        } catch (const MediaError &error) {
            // No picture stream: the facts read says whether the file plays (as sound, or not at all).
            if (error.code() != MediaError::formatNotRecognized)
                decoded.error = error.description();
        } catch (const TolvaneError &error) {
            decoded.error = error.description();
        } catch (const std::exception &) {
            decoded.error = localizedString("media.decode_failed");
        }
        return decoded;
    }));
}

VideoFirstFrame::~VideoFirstFrame()
{
    m_stop.request_stop();
}

void VideoFirstFrame::showOn(VideoFrameView *view)
{
    m_view = view;
    deliver();
}

void VideoFirstFrame::deliver()
{
    if (m_view && !m_image.isNull()) {
        m_view->showFirstFrame(m_image);
        // Once: a later frame of the player replaces it for good.
        m_view = nullptr;
        m_image = QImage();
    }
}

} // namespace tolvane
