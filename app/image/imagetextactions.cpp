/*
 * Runs the two text jobs on the displayed image: reading its text into the drawer, and laying
 * translated blocks over it. Both take copies of the image, marks and recogniser, render and
 * recognise on the worker pool, and return a value or an error message to a callback that updates
 * the session. The session holds the stop source of each job, and a callback whose job was stopped
 * changes nothing. The drawer and the overlay exclude each other, as starting one job closes the
 * other's view. Analytics events mark the start and the outcome along the way.
 */
#include "app/image/imagetextactions.h"

#include "app/image/imagepreviewmodel.h"
#include "app/overlays/livetextanalysis.h"
#include "app/overlays/overlaybatchtranslator.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/imaging/overlaytranslationengine.h"
#include "platform/workerpool.h"
#include "shared-views/textviews/futurereply.h"

#include <QtConcurrent/QtConcurrentRun>


namespace tolvane {

namespace {

// What a background recognition ended in: its value, or the message of its failure.
template<typename T> struct Outcome
{
    // An empty value is what marks a failure. Callers test this and not the error text, which may
    // itself be empty.
    std::optional<T> value;
    QString error;
};

// Turns exceptions on the worker into plain data, so the callback can read the result without a
// try block. TolvaneError is caught first to use its own description; other standard exceptions
// give their what() text, read as UTF-8.
template<typename T, typename Work> Outcome<T> capture(Work &&work)
{
    try {
        return { work(), {} };
    } catch (const TolvaneError &error) {
        return { std::nullopt, error.description() };
    } catch (const std::exception &error) {
        return { std::nullopt, QString::fromUtf8(error.what()) };
    }
}

QImage compositeOf(const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop)
{
    QImage composite = ImageProcessingEngine::renderComposite(base, annotations, stop);
    // Cancellation is tested before the null check: a stopped render may come back null, and would
    // otherwise be taken for a corrupt file.
    throwIfCancelled(stop);
    if (composite.isNull())
        throw FileError(FileErrorCode::fileReadCorruptFile);
    return composite;
}

} // namespace

// The recognisers and the cache lookup are stored as callables with the engines as defaults, so
// the jobs below never name an engine. The cache lookup may be unset, and runTextRecognition()
// tests for that; the recognisers are called untested and must be set.
ImageTextActions::ImageTextActions(ImagePreviewModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_textRecognizer([](const QImage &image, std::stop_token stop) { return ImageProcessingEngine::recognizeText(image, stop); })
    , m_blockRecognizer([](const QImage &image, std::stop_token stop) { return OverlayTranslationEngine::recognizeBlocks(image, stop); })
    , m_cachedTranscript([](const std::optional<FileInfoSummary> &source) -> std::optional<QString> {
        const std::optional<LiveTextResult> cached = LiveTextAnalysis::shared().cachedResult(source);
        return cached ? std::optional(cached->transcript()) : std::nullopt;
    })
{ }

void ImageTextActions::install()
{
    DocumentSession &session = m_model.session();
    // The session keeps these callbacks and may outlive this object, so they hold a guarded
    // pointer and do nothing once it is gone.
    const QPointer<ImageTextActions> self(this);
    session.setOnRunOCR([self] {
        if (self)
            self->runTextRecognition();
    });
    session.setOnTranslateImage([self] {
        if (self)
            self->toggleImageTranslation();
    });
}

// Static, as is the block version below: the worker lambdas call them without capturing this, so
// the job does not touch the object from another thread. The recogniser sees the rendered
// composite, so text in the marks counts as well.
QString ImageTextActions::recognizeCompositeText(
    const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop, const TextRecognizer &recognizer)
{
    return recognizer(compositeOf(base, annotations, stop), stop);
}

QList<OverlayTranslationBlock> ImageTextActions::recognizeCompositeBlocks(
    const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop, const BlockRecognizer &recognizer)
{
    return recognizer(compositeOf(base, annotations, stop), stop);
}

// Without a factory, each call makes a new translator, so a drawer and an overlay do not share
// one.
std::shared_ptr<OverlayBatchTranslator> ImageTextActions::makeTranslator() const
{
    return m_translatorFactory ? m_translatorFactory() : std::make_shared<OverlayBatchTranslator>();
}

void ImageTextActions::report(AnalyticsResult result, AnalyticsFeature feature, std::optional<AnalyticsFailureKind> failureKind)
{
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result)).set(AnalyticsParamKey::feature, toRaw(feature));
    // The failure stage and kind go together and are left out of started and success events.
    if (failureKind)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::tool)).set(AnalyticsParamKey::failureKind, toRaw(*failureKind));
    m_model.session().logDocumentEvent(AnalyticsEvent::featureUsed, parameters);
}

// Acts as a toggle. With the drawer open on its translation, the first call returns to the
// recognised text, the second closes the drawer, and the third starts a recognition.
void ImageTextActions::runTextRecognition()
{
    DocumentSession &session = m_model.session();
    session.clearImageOverlay();
    if (session.imageDrawer()) {
        if (session.imageDrawerShowingTranslation())
            session.setImageDrawerShowingTranslation(false);
        else
            session.closeImageDrawer();
        return;
    }
    // An open text entry becomes a mark first, so that its text is read too.
    if (m_model.pendingTextAnchor())
        m_model.commitPendingText();
    const ImageBitmap image = m_model.displayedImage();
    // A recognition that is still running is left alone. The started event comes after this test,
    // so a refused call is not counted.
    if (!image || session.imageOCRTask())
        return;
    report(AnalyticsResult::started, AnalyticsFeature::ocr);

    // The cached transcript belongs to the file as stored, so it is used only when there are no
    // unsaved changes and no edit in progress. An empty transcript does not count as an answer and
    // falls through to a real recognition.
    if (!session.hasUnsavedChanges() && !session.isEditing() && m_cachedTranscript) {
        const std::optional<QString> transcript = m_cachedTranscript(session.fileInfo());
        if (transcript && !transcript->isEmpty()) {
            session.setImageDrawer(DocumentSession::ImageDrawer { *transcript, makeTranslator() });
            report(AnalyticsResult::success, AnalyticsFeature::ocr);
            return;
        }
    }

    // Copies of a stop source share one state, so a stop requested through the session's copy is
    // seen by the token that the worker and the callback hold.
    std::stop_source task;
    session.setImageOCRTask(task);
    const std::stop_token stop = task.get_token();
    // The marks and the recogniser are copied here, on the calling side, so later edits in the
    // model cannot change them under the worker.
    const QList<ImageAnnotationItem> annotations = m_model.annotations();
    const TextRecognizer recognizer = m_textRecognizer;
    const QFuture<Outcome<QString>> future = QtConcurrent::run(platform::workerPool(), [image, annotations, stop, recognizer] {
        return capture<QString>([&] { return recognizeCompositeText(*image, annotations, stop, recognizer); });
    });
    whenFinished(this, future, [this, stop](const QFuture<Outcome<QString>> &done) {
        // The canceller has already forgotten the task.
        if (stop.stop_requested())
            return;
        // A job that was not stopped is still the session's current one, so the two handlers may
        // clear the task.
        const Outcome<QString> outcome = done.result();
        if (outcome.value)
            finishTextRecognition(*outcome.value);
        else
            failTextRecognition(outcome.error);
    });
}

void ImageTextActions::finishTextRecognition(const QString &text)
{
    DocumentSession &session = m_model.session();
    // Cleared on every path, empty text included, because runTextRecognition() refuses to start
    // while a task is set.
    session.setImageOCRTask(std::nullopt);
    if (!text.isEmpty()) {
        session.setImageDrawer(DocumentSession::ImageDrawer { text, makeTranslator() });
        report(AnalyticsResult::success, AnalyticsFeature::ocr);
        return;
    }
    // An image without text is logged as a failure, but the user sees a status line and not an
    // error.
    report(AnalyticsResult::failed, AnalyticsFeature::ocr, AnalyticsFailureKind::noText);
    session.showStatus(qtTrId("image.ocr.empty"));
}

void ImageTextActions::failTextRecognition(const QString &message)
{
    DocumentSession &session = m_model.session();
    session.setImageOCRTask(std::nullopt);
    report(AnalyticsResult::failed, AnalyticsFeature::ocr, AnalyticsFailureKind::other);
    session.setErrorMessage(message);
}

void ImageTextActions::toggleImageTranslation()
{
    DocumentSession &session = m_model.session();
    // The overlay is set before recognition begins, so a second call during a slow recognition
    // takes it away instead of starting another run.
    if (session.imageOverlay()) {
        session.clearImageOverlay();
        return;
    }
    if (m_model.pendingTextAnchor())
        m_model.commitPendingText();
    const ImageBitmap image = m_model.displayedImage();
    if (!image)
        return;
    // Closed only once there is an image to work on, so a call without one leaves the drawer open.
    session.closeImageDrawer();
    report(AnalyticsResult::started, AnalyticsFeature::imageTranslate);

    const std::shared_ptr<OverlayBatchTranslator> translator = makeTranslator();
    // Shared with the callback below, so that a run logs success once even if the translator
    // reports several times.
    const auto reported = std::make_shared<bool>(false);
    const QPointer<DocumentSession> weakSession(&session);
    // Taken now and compared later: if the session has loaded something else meanwhile, a late
    // translation is not logged against it.
    const QUuid token = session.loadToken();
    const QPointer<ImageTextActions> self(this);
    translator->setOnTranslated([weakSession, token, reported, self] {
        if (*reported || !weakSession || weakSession->loadToken() != token || !self)
            return;
        *reported = true;
        self->report(AnalyticsResult::success, AnalyticsFeature::imageTranslate);
    });
    // A failure of the translator goes to the status line as it appears.
    connect(translator.get(), &OverlayBatchTranslator::errorChanged, this, [weakSession, raw = translator.get()] {
        if (weakSession && weakSession->imageOverlay().get() == raw && raw->error())
            weakSession->showStatus(*raw->error());
    });
    session.setImageOverlay(translator);
    m_model.setDragPanStart(m_model.panOffset());

    std::stop_source task;
    session.setImageOverlayRecognition(task);
    const std::stop_token stop = task.get_token();
    const QList<ImageAnnotationItem> annotations = m_model.annotations();
    const BlockRecognizer recognizer = m_blockRecognizer;
    using Blocks = QList<OverlayTranslationBlock>;
    const QFuture<Outcome<Blocks>> future = QtConcurrent::run(platform::workerPool(), [image, annotations, stop, recognizer] {
        return capture<Blocks>([&] { return recognizeCompositeBlocks(*image, annotations, stop, recognizer); });
    });
    // The shared pointer keeps the translator alive until recognition ends, even if the session
    // lets go of the overlay first.
    whenFinished(this, future, [this, stop, translator](const QFuture<Outcome<Blocks>> &done) {
        if (stop.stop_requested())
            return;
        const Outcome<Blocks> outcome = done.result();
        if (outcome.value)
            finishTranslationBlocks(*outcome.value, translator);
        else
            failTranslationBlocks(outcome.error);
    });
}

void ImageTextActions::finishTranslationBlocks(const QList<OverlayTranslationBlock> &blocks, const std::shared_ptr<OverlayBatchTranslator> &translator)
{
    DocumentSession &session = m_model.session();
    session.setImageOverlayRecognition(std::nullopt);
    if (blocks.isEmpty()) {
        session.clearImageOverlay();
        report(AnalyticsResult::failed, AnalyticsFeature::imageTranslate, AnalyticsFailureKind::noText);
        session.showStatus(qtTrId("image.ocr.empty"));
        return;
    }
    // The blocks are in place before the translator gets its input, so a quick answer finds them.
    // The texts are gathered in block order, which makes text 0 belong to block 0, text 1 to block
    // 1 and so on.
    session.setImageOverlayBlocks(blocks);
    QStringList texts;
    for (const OverlayTranslationBlock &block : blocks)
        texts.append(block.sourceText());
    // No success is logged here: that waits for the translator's callback, since found blocks are
    // not yet a translation.
    translator->setInput(texts, true);
}

void ImageTextActions::failTranslationBlocks(const QString &message)
{
    DocumentSession &session = m_model.session();
    // The overlay was put up before recognition, so a failure has to take it down again; otherwise
    // an overlay with no blocks would remain and the next toggle would merely remove it.
    session.clearImageOverlay();
    report(AnalyticsResult::failed, AnalyticsFeature::imageTranslate, AnalyticsFailureKind::other);
    session.setErrorMessage(message);
}

} // namespace tolvane
