#include "app/audio/mediapreviewview.h"

#include "app/audio/mediaplayback.h"
#include "app/audio/qtplatformplayer.h"
#include "app/audio/videoframeview.h"
#include "app/launcher/startuptiming.h"
#include "app/settings/minispinner.h"
#include "app/video/videofirstframe.h"
#include "app/video/videopreviewview.h"
#include "app/video/webmediaplayer.h"
#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/web/markdowneditorpagepool.h"

#include <QFileInfo>
#include <QPainter>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// A system symbol drawn in a fixed square, optionally over a filled circle.
class SymbolBadge : public QWidget
{
public:
    SymbolBadge(QString symbol, qreal points, int side, bool circle) : m_symbol(std::move(symbol)), m_points(points), m_circle(circle)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_circle) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(SwissPalette::surface().resolve(this));
            painter.drawEllipse(rect());
        }
        Symbols::paint(painter, rect(), m_symbol, m_points, SwissPalette::ink().resolve(this));
    }

private:
    QString m_symbol;
    qreal m_points;
    bool m_circle;
};

InkLabel *label(const QString &text, const AdaptiveColor &ink, const QFont &font)
{
    auto *made = new InkLabel(ink);
    made->setText(text);
    made->setFont(font);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

} // namespace

MediaPreviewView::MediaPreviewView(std::shared_ptr<MediaPlayback> media, DocumentSession &session, QWidget *parent)
    : QStackedWidget(parent), m_media(std::move(media)), m_session(session)
{
    setObjectName(QStringLiteral("mediaPreview"));
    for (auto signal : { &MediaPlayback::errorChanged, &MediaPlayback::webKitFallbackChanged, &MediaPlayback::factsChanged })
        connect(m_media.get(), signal, this, &MediaPreviewView::refresh);
    refresh();
    // Decoded beside the facts, the first frame shows before the player's;
    // the web engine's start at launch waits until it has painted.
    if (m_media->category() == FileCategory::video) {
        m_primingHold = MarkdownEditorPagePool::shared().deferLaunchPriming();
        m_firstFrame = new VideoFirstFrame(m_media->url(), this);
        // A video whose first picture cannot be decoded cannot be played.
        connect(m_firstFrame, &VideoFirstFrame::failed, this, [this](const QString &description) { m_media->handleFailure(description); });
    }
    // Loading starts with the view; its facts may already be there.
    m_mirror = new MediaPlayerMirror(m_media, session, this);
    refresh();
}

MediaPreviewView::~MediaPreviewView()
{
    // Leaving the screen tears the model down; the picture has nowhere to go.
    if (auto *player = dynamic_cast<QtPlatformPlayer *>(&m_media->player()); player && m_videoOutput)
        player->setVideoOutput(nullptr);
    m_media->disconnect(this);
    delete m_mirror;
}

QWidget *MediaPreviewView::page(MediaPresentation presentation) const
{
    return m_pages[int(presentation)].data();
}

void MediaPreviewView::refresh()
{
    m_presentation = mediaPresentation(*m_media);
    QPointer<QWidget> &slot = m_pages[int(m_presentation)];
    if (!slot) {
        slot = makePage(m_presentation);
        addWidget(slot);
    }
    setCurrentWidget(slot);
    if (m_presentation != MediaPresentation::loading && m_presentation != MediaPresentation::video)
        m_primingHold.reset();
}

bool MediaPreviewView::holdsLaunchPriming() const
{
    if (m_primingHold)
        return true;
    const auto *video = qobject_cast<VideoPreviewView *>(page(MediaPresentation::video));
    return video && video->playerSurface() && video->playerSurface()->holdsUntilPainted();
}

QWidget *MediaPreviewView::makePage(MediaPresentation presentation)
{
    switch (presentation) {
    case MediaPresentation::unplayable:
        return makeUnplayablePage();
    case MediaPresentation::compactFallback:
        return makeFallbackPage(true);
    case MediaPresentation::fallback:
        return makeFallbackPage(false);
    case MediaPresentation::audio:
        return makeAudioPage();
    case MediaPresentation::video:
        return makeVideoPage();
    case MediaPresentation::loading:
        break;
    }
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("mediaLoadingPage"));
    auto *column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(new MiniSpinner, 0, Qt::AlignCenter);
    return page;
}

QWidget *MediaPreviewView::makeUnplayablePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("mediaUnplayablePage"));
    auto *column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(10);
    column->addWidget(new SymbolBadge("exclamationmark.triangle"_sym, 36, 44, false), 0, Qt::AlignCenter);
    auto *title = label(localizedString("media.unplayable"), SwissPalette::ink(), chromeFont(17, QFont::DemiBold));
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    auto *description
        = label(localizedString("media.unsupported") + QLatin1Char('\n') + m_media->error().value_or(QString()), SwissPalette::mutedInk(), chromeFont(12));
    description->setObjectName(QStringLiteral("description"));
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(description);
    connect(m_media.get(), &MediaPlayback::errorChanged, description, [description, media = m_media.get()] {
        description->setText(localizedString("media.unsupported") + QLatin1Char('\n') + media->error().value_or(QString()));
    });
    return page;
}

QWidget *MediaPreviewView::makeFallbackPage(bool compact)
{
    auto *page = new QWidget;
    page->setObjectName(compact ? QStringLiteral("mediaCompactFallbackPage") : QStringLiteral("mediaFallbackPage"));
    auto *column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(12);
    if (compact) {
        column->addWidget(new SymbolBadge("waveform"_sym, 32, 82, true), 0, Qt::AlignCenter);
        auto *name = label(QFileInfo(m_media->url().path()).completeBaseName(), SwissPalette::ink(), chromeFont(17, QFont::DemiBold));
        name->setObjectName(QStringLiteral("name"));
        name->setContentsMargins(24, 0, 24, 0);
        column->addWidget(name);
    }
    auto *player = new WebMediaPlayer(*m_media);
    player->setObjectName(QStringLiteral("webMediaPlayer"));
    if (compact)
        player->setFixedHeight(84);
    else
        player->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(player);
    return page;
}

QWidget *MediaPreviewView::makeVideoPage()
{
    markStartup("video page");
    // The video viewer attaches the picture to its own surfaces and detaches it when it goes.
    auto *view = new VideoPreviewView(m_media, m_session);
    if (m_primingHold)
        view->playerSurface()->keepUntilPainted(std::move(m_primingHold));
    if (m_firstFrame)
        m_firstFrame->showOn(view->playerSurface());
    return view;
}

} // namespace tolvane
