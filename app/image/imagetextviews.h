#pragma once

#include <QObject>
#include <QPointer>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace tolvane {

class ImageCanvas;
class ImageOCRTranslationDrawer;
class ImagePreviewModel;
class LiveTextImageView;
class OverlayBatchTranslator;
class OverlayTranslationBar;
class TranslatedTextOverlayView;

// The image viewer's text views, kept in step with the session: the
// translation bar above the picture and its overlay over it while a
// translation shows, and the drawer of recognised text beside it.
class ImageTextViews : public QObject
{
    Q_OBJECT

public:
    // Puts the bar and a row of the canvas and the drawer into column.
    ImageTextViews(ImagePreviewModel &model, ImageCanvas &canvas, QVBoxLayout &column, QWidget *host);

    OverlayTranslationBar *bar() const;
    ImageOCRTranslationDrawer *drawer() const;
    TranslatedTextOverlayView *overlay() const { return m_overlay; }
    LiveTextImageView *liveText() const { return m_liveText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void refreshBar();
    void refreshDrawer();
    void placeOverlay();
    void refreshLiveText();

    ImagePreviewModel &m_model;
    ImageCanvas &m_canvas;
    QWidget *m_host;
    QVBoxLayout &m_column;
    QHBoxLayout *m_row;
    QPointer<OverlayTranslationBar> m_bar;
    QPointer<ImageOCRTranslationDrawer> m_drawer;
    TranslatedTextOverlayView *m_overlay;
    LiveTextImageView *m_liveText;
    OverlayBatchTranslator *m_barTranslator = nullptr;
    OverlayBatchTranslator *m_drawerTranslator = nullptr;
};

} // namespace tolvane
