/*
 * Mirrors the session's image text state in four widgets: the translation bar, the text drawer,
 * the translated overlay and the live text view. Signals from the model and the session lead to
 * refresh(), which reads the state again instead of applying a difference, so the order in which
 * they arrive does not matter. The bar and the drawer are rebuilt when their translator changes,
 * while the overlay and the live text view are made once and then only reconfigured. What the user
 * asks for in the bar or the drawer goes to the session or the model and comes back through
 * refresh().
 */
#include "app/image/imagetextviews.h"

#include "app/image/imagecanvas.h"
#include "app/image/imagepreviewmodel.h"
#include "app/overlays/imageocrtranslationdrawer.h"
#include "app/overlays/livetextimageoverlay.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/overlaytranslationbar.h"
#include "app/overlays/translatedtextoverlayview.h"
#include "app/session/documentsession.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tolvane {

ImageTextViews::ImageTextViews(ImagePreviewModel &model, ImageCanvas &canvas, QVBoxLayout &column, QWidget *host)
    : QObject(host)
    , m_model(model)
    , m_canvas(canvas)
    , m_host(host)
    , m_column(column)
    , m_overlay(new TranslatedTextOverlayView(&canvas))
    , m_liveText(new LiveTextImageView(&canvas))
{
    // The row must exist before the first refresh(): the bar is inserted in front of it and the
    // drawer is added inside it.
    auto *row = new QWidget(host);
    m_row = new QHBoxLayout(row);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    // Stretch 1 gives the canvas the spare width; the drawer is added later without a stretch.
    m_row->addWidget(&canvas, 1);
    column.addWidget(row, 1);
    // The overlay is a child of the canvas, so it still paints over the canvas itself; lowering
    // only puts it beneath its siblings, such as the live text view.
    m_overlay->lower();
    m_overlay->hide();
    // A resize moves the picture without any of the signals below, so it is watched here.
    canvas.installEventFilter(this);

    DocumentSession &session = model.session();
    connect(&model, &ImagePreviewModel::changed, this, &ImageTextViews::refresh);
    // The list deduces a single type, so a signal with other parameters needs a connect of its
    // own.
    for (auto signal : { &DocumentSession::imageOverlayChanged, &DocumentSession::imageOverlayRecognitionChanged, &DocumentSession::imageOverlayBlocksChanged,
             &DocumentSession::imageOverlayShowOriginalChanged, &DocumentSession::imageDrawerChanged, &DocumentSession::imageDrawerShowingTranslationChanged,
             &DocumentSession::imageDrawerBilingualChanged, &DocumentSession::imageZoomScaleChanged, &DocumentSession::editingChanged,
             &DocumentSession::hasUnsavedChangesChanged, &DocumentSession::fileInfoChanged })
        connect(&session, signal, this, &ImageTextViews::refresh);
    refresh();
}

// Null while there is no bar. A pointer kept across a refresh may belong to a bar that is already
// waiting for deletion.
OverlayTranslationBar *ImageTextViews::bar() const
{
    return m_bar;
}

ImageOCRTranslationDrawer *ImageTextViews::drawer() const
{
    return m_drawer;
}

bool ImageTextViews::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_canvas && event->type() == QEvent::Resize) {
        placeOverlay();
        refreshLiveText();
    }
    // The event is passed on, so the canvas still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void ImageTextViews::refresh()
{
    refreshBar();
    refreshDrawer();
    placeOverlay();
    refreshLiveText();
}

void ImageTextViews::refreshLiveText()
{
    DocumentSession &session = m_model.session();
    const ImageBitmap image = m_model.displayedImage();
    // Live text gives way to the translation overlay, which covers the same picture, and to
    // editing, where the pointer works on the annotations.
    const bool shown = image && LiveTextAnalysis::isSupported() && !session.imageOverlay() && !session.isEditing() && !m_model.showsAnimation();
    if (!shown) {
        m_liveText->configure(nullptr, std::nullopt, {});
        return;
    }
    // Edited pixels are never cached under the file.
    const std::optional<FileInfoSummary> source = session.hasUnsavedChanges() || m_model.hasEdits() ? std::nullopt : session.fileInfo();
    m_liveText->configure(image, source, m_canvas.imageRect());
}

// Compares translators by address and keeps the bar while the translator stays the same, so
// frequent refreshes do not rebuild it.
void ImageTextViews::refreshBar()
{
    DocumentSession &session = m_model.session();
    OverlayBatchTranslator *translator = session.imageOverlay().get();
    if (translator != m_barTranslator) {
        if (m_bar) {
            m_column.removeWidget(m_bar);
            m_bar->hide();
            // The bar's own close request can lead here, so it must outlive the signal it is still
            // emitting.
            m_bar->deleteLater();
            // Cleared at once: until the deferred deletion runs, the pointer would stay set and
            // the code below would update the discarded bar.
            m_bar.clear();
        }
        m_barTranslator = translator;
        if (translator) {
            m_bar = new OverlayTranslationBar(translator, m_host);
            // Inserting at the row's own index pushes the row down and puts the bar directly above
            // the picture.
            const int at = m_column.indexOf(m_row->parentWidget());
            m_column.insertWidget(at, m_bar);
            m_bar->show();
            connect(m_bar, &OverlayTranslationBar::closeRequested, &session, &DocumentSession::clearImageOverlay);
            connect(m_bar, &OverlayTranslationBar::showOriginalRequested, &session, &DocumentSession::setImageOverlayShowOriginal);
            // New output or a change of progress touches only the overlay, so the full refresh is
            // skipped.
            for (auto signal : { &OverlayBatchTranslator::outputChanged, &OverlayBatchTranslator::isTranslatingChanged })
                connect(translator, signal, this, &ImageTextViews::placeOverlay);
        }
    }
    if (m_bar) {
        m_bar->setRecognizing(session.imageOverlayRecognition().has_value());
        m_bar->setShowOriginal(session.imageOverlayShowOriginal());
    }
}

// A new translator brings a new drawer; with the same one, the open drawer just receives the
// current text and its two switches.
void ImageTextViews::refreshDrawer()
{
    DocumentSession &session = m_model.session();
    const std::optional<DocumentSession::ImageDrawer> &content = session.imageDrawer();
    OverlayBatchTranslator *translator = content ? content->translator.get() : nullptr;
    if (translator != m_drawerTranslator || (content && !m_drawer)) {
        if (m_drawer) {
            m_row->removeWidget(m_drawer);
            m_drawer->hide();
            // Later: the drawer may be the one whose click led here.
            m_drawer->deleteLater();
            m_drawer.clear();
        }
        m_drawerTranslator = translator;
        if (content) {
            m_drawer = new ImageOCRTranslationDrawer(translator, false, m_row->parentWidget());
            m_drawer->setSourceText(content->text);
            m_drawer->setShowingTranslation(session.imageDrawerShowingTranslation());
            m_drawer->setShowBilingualSource(session.imageDrawerBilingual());
            m_row->addWidget(m_drawer);
            m_drawer->show();
            ImagePreviewModel *model = &m_model;
            connect(m_drawer, &ImageOCRTranslationDrawer::showingTranslationRequested, &session, &DocumentSession::setImageDrawerShowingTranslation);
            connect(m_drawer, &ImageOCRTranslationDrawer::showBilingualSourceRequested, &session, &DocumentSession::setImageDrawerBilingual);
            connect(m_drawer, &ImageOCRTranslationDrawer::copyRequested, model, &ImagePreviewModel::copyDrawerText);
            connect(m_drawer, &ImageOCRTranslationDrawer::closeRequested, model, &ImagePreviewModel::closeDrawer);
        }
    }
    if (m_drawer && content) {
        m_drawer->setSourceText(content->text);
        m_drawer->setShowingTranslation(session.imageDrawerShowingTranslation());
        m_drawer->setShowBilingualSource(session.imageDrawerBilingual());
    }
}

// Runs on refreshes, canvas resizes and translator signals, so it derives everything from the
// current state and may be called at any time.
void ImageTextViews::placeOverlay()
{
    DocumentSession &session = m_model.session();
    const std::shared_ptr<OverlayBatchTranslator> &translator = session.imageOverlay();
    if (!translator) {
        m_overlay->hide();
        // Dropping the blocks keeps the old translation from showing up when the overlay next
        // appears.
        m_overlay->setBlocks({});
        return;
    }
    const QRectF target = m_canvas.imageRect();
    m_overlay->setBlocks(session.imageOverlayVisibleBlocks());
    m_overlay->setShowOriginal(session.imageOverlayShowOriginal());
    m_overlay->setTranslating(translator->isTranslating());
    m_overlay->setCanvasSize(target.size());
    // The rectangle is in canvas coordinates, which are also the overlay's parent coordinates. The
    // corner is rounded to whole pixels, so 10.6 becomes 11, while the size above stays
    // fractional.
    m_overlay->move(target.topLeft().toPoint());
    m_overlay->setVisible(!target.isEmpty());
    m_overlay->lower();
}

} // namespace tolvane
