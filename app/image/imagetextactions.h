#pragma once

#include "app/analytics/analyticsvalues.h"
#include "core/files/fileinfosummary.h"
#include "core/imaging/imageannotationitem.h"
#include "core/imaging/overlaytranslationblock.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

class DocumentSession;
class ImagePreviewModel;
class OverlayBatchTranslator;

// The image viewer's two text actions: recognising all text into the drawer,
// and translating the text's paragraphs over the picture. Both read what the
// user sees (the cut-out while shown, marks burnt in); the recognition runs on
// the thread pool under a stop token that the session keeps, so closing the
// drawer or clearing the overlay cancels it silently. GUI thread.
class ImageTextActions : public QObject
{
    Q_OBJECT

public:
    using TextRecognizer = std::function<QString(const QImage &, std::stop_token)>;
    using BlockRecognizer = std::function<QList<OverlayTranslationBlock>(const QImage &, std::stop_token)>;
    using TranslatorFactory = std::function<std::shared_ptr<OverlayBatchTranslator>()>;
    // The transcript of a finished Live Text analysis of the file, if one is cached.
    using CachedTranscript = std::function<std::optional<QString>(const std::optional<FileInfoSummary> &)>;

    explicit ImageTextActions(ImagePreviewModel &model, QObject *parent = nullptr);

    // Installs both actions as the session's recognise and translate commands.
    void install();

    // Toggles the drawer of recognised text.
    void runTextRecognition();
    // Toggles the translation overlay.
    void toggleImageTranslation();

    // Blocking; any thread. Throw FileError fileReadCorruptFile when no composite
    // can be made, and the recognisers' errors.
    static QString recognizeCompositeText(
        const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop, const TextRecognizer &recognizer);
    static QList<OverlayTranslationBlock> recognizeCompositeBlocks(
        const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop, const BlockRecognizer &recognizer);

    // For tests: the recognisers, the translators' maker and the Live Text cache.
    void setTextRecognizer(TextRecognizer recognizer) { m_textRecognizer = std::move(recognizer); }
    void setBlockRecognizer(BlockRecognizer recognizer) { m_blockRecognizer = std::move(recognizer); }
    void setTranslatorFactory(TranslatorFactory factory) { m_translatorFactory = std::move(factory); }
    void setCachedTranscript(CachedTranscript lookup) { m_cachedTranscript = std::move(lookup); }

private:
    void finishTextRecognition(const QString &text);
    void failTextRecognition(const QString &message);
    void finishTranslationBlocks(const QList<OverlayTranslationBlock> &blocks, const std::shared_ptr<OverlayBatchTranslator> &translator);
    void failTranslationBlocks(const QString &message);
    void report(AnalyticsResult result, AnalyticsFeature feature, std::optional<AnalyticsFailureKind> failureKind = std::nullopt);
    std::shared_ptr<OverlayBatchTranslator> makeTranslator() const;

    ImagePreviewModel &m_model;
    TextRecognizer m_textRecognizer;
    BlockRecognizer m_blockRecognizer;
    TranslatorFactory m_translatorFactory;
    CachedTranscript m_cachedTranscript;
};

} // namespace tolvane
