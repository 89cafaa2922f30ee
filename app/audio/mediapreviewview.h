#pragma once

#include "app/audio/mediaplayermirror.h"

#include <QPointer>
#include <QStackedWidget>

#include <memory>

namespace tolvane {

class DocumentSession;
class MediaPlayback;
class VideoFirstFrame;

// The viewer of audio and video files: one page per presentation of the
// model (the failure, the fallback players, the audio and video players, a
// spinner while the facts load). It loads the model while it lives and tears
// it down when the router replaces it or the window goes.
class MediaPreviewView : public QStackedWidget
{
    Q_OBJECT

public:
    MediaPreviewView(std::shared_ptr<MediaPlayback> media, DocumentSession &session, QWidget *parent = nullptr);
    ~MediaPreviewView() override;

    MediaPresentation presentation() const { return m_presentation; }
    // The page of a presentation, made when first shown; null before.
    QWidget *page(MediaPresentation presentation) const;
    VideoFirstFrame *firstFrame() const { return m_firstFrame; }
    // Whether the launch's spare web page still waits for this video's first picture.
    bool holdsLaunchPriming() const;

private:
    void refresh();
    QWidget *makePage(MediaPresentation presentation);
    QWidget *makeUnplayablePage();
    QWidget *makeFallbackPage(bool compact);
    QWidget *makeVideoPage();
    // The audio player (defined in mediapreviewaudiopage.cpp).
    QWidget *makeAudioPage();

    std::shared_ptr<MediaPlayback> m_media;
    DocumentSession &m_session;
    MediaPlayerMirror *m_mirror = nullptr;
    VideoFirstFrame *m_firstFrame = nullptr;
    MediaPresentation m_presentation = MediaPresentation::loading;
    QPointer<QWidget> m_pages[6];
    QPointer<QWidget> m_videoOutput;
    // Until the video page takes it, or a page without a picture shows.
    std::shared_ptr<void> m_primingHold;
};

} // namespace tolvane
