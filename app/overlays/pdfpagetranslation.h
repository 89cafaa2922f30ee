#pragma once

#include "app/overlays/pdftranslationoverlayview.h"
#include "core/imaging/overlaytranslationblock.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

namespace tolvane {

namespace platform {
class PdfPage;
}

class OverlayBatchTranslator;
class PDFPreviewState;

// Translation in the PDF viewer, for its state: the selection into the
// drawer, and the page in view as an overlay, page after page, its blocks
// cached per page and language pair. A page's text is collected on a
// worker; results are applied on the GUI thread only while still current.
class PDFPageTranslation : public QObject, public PDFTranslationOverlaySource
{
    Q_OBJECT

public:
    static constexpr int rasterMaxDimension = 1800;
    static constexpr int debounceMs = 220;

    // Reads a page's blocks; runs on a worker, may throw. The document's
    // own lock guards each call into it.
    using Collector = std::function<QList<OverlayTranslationBlock>(platform::PdfPage &page, std::stop_token stop)>;
    using TranslatorFactory = std::function<std::shared_ptr<OverlayBatchTranslator>()>;

    explicit PDFPageTranslation(PDFPreviewState &state);
    ~PDFPageTranslation() override;

    // The raster of the page and its text lines: blocks of the lines, or
    // recognised from the raster when the page has no text layer.
    static QList<OverlayTranslationBlock> collectPage(platform::PdfPage &page, std::stop_token stop);
    // Blocks paired with texts by position, as many as the shorter list.
    static QList<OverlayTranslationBlock> translatedBlocks(const QList<OverlayTranslationBlock> &blocks, const QStringList &texts);

    void setCollector(Collector collector) { m_collector = std::move(collector); }
    void setTranslatorFactory(TranslatorFactory factory) { m_makeTranslator = std::move(factory); }

    void toggleTranslation();
    void endTranslation();
    void clearDrawerTranslation();
    void showDrawerTranslation(std::shared_ptr<OverlayBatchTranslator> translator);
    bool drawerSharesOverlay() const;
    // Makes page the active page; with debounce it is collected after a pause.
    void translatePage(const std::shared_ptr<platform::PdfPage> &page, bool debounce);
    // The blocks cached for the page under the overlay translator's pair.
    std::optional<QList<OverlayTranslationBlock>> cachedBlocks(const platform::PdfPage &page) const;
    void storePageTranslation();
    // The view moved to the page at index.
    void pageChanged(int index);

    bool translating() const { return m_translating; }
    void setTranslating(bool value);
    bool translationBilingual() const { return m_translationBilingual; }
    void setTranslationBilingual(bool value);
    void setShowOriginal(bool value);
    // A page's text is being collected.
    bool isRecognizing() const { return m_recognizing; }
    const std::optional<QString> &recognitionError() const { return m_recognitionError; }
    const std::shared_ptr<platform::PdfPage> &activePage() const { return m_activePage; }
    const QList<OverlayTranslationBlock> &pageBlocks() const { return m_pageBlocks; }
    PDFTranslationOverlayView *overlayView() const { return m_overlayView; }

    bool showOriginal() const override { return m_showOriginal; }
    std::optional<std::pair<TranslationLanguageOption, TranslationLanguageOption>> languages() const override;
    const PDFPageTranslationCache &pageCache() const override { return m_pageCache; }
    QList<VisiblePage> visiblePages() const override;
    PDFPaper paper() const override;

Q_SIGNALS:
    void translatingChanged();
    void translationBilingualChanged();
    void showOriginalChanged();
    void recognizingChanged();
    void recognitionErrorChanged();

private:
    using Outcome = std::variant<QList<OverlayTranslationBlock>, QString>;
    void cancelCollection();
    void startCollection();
    void takeCollection(Outcome outcome);
    void setRecognizing(bool value);
    void setRecognitionError(std::optional<QString> error);
    void logStarted();
    // The analytics success, once per translator.
    std::function<void()> successLogger();
    void refreshOverlay();
    void endForEdit();

    PDFPreviewState &m_state;
    Collector m_collector;
    TranslatorFactory m_makeTranslator;
    bool m_translating = true;
    bool m_translationBilingual = true;
    bool m_showOriginal = false;
    bool m_recognizing = false;
    bool m_hasLanguages = false;
    std::optional<QString> m_recognitionError;
    PDFPageTranslationCache m_pageCache;
    std::shared_ptr<platform::PdfPage> m_activePage;
    QList<OverlayTranslationBlock> m_pageBlocks;
    QPointer<PDFTranslationOverlayView> m_overlayView;
    // The debounce before a collection; a single shot.
    QTimer m_debounce;
    // Stops the running collection's worker.
    std::stop_source m_stop;
    QFutureWatcher<Outcome> *m_watcher = nullptr;
    std::optional<QUuid> m_seenChange;
};

} // namespace tolvane
