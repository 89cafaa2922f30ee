// Copy, save and export of ImagePreviewModel.

#include "app/image/imagecutoutsessioncache.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/base/tolvaneerror.h"
#include "core/files/fileerror.h"
#include "core/imaging/imageprocessingengine.h"
#include "core/text/filebytes.h"
#include "platform/pasteboard/pasteboard.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

namespace {

AnalyticsParameters pngCopy()
{
    return AnalyticsParameters()
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::copy))
        .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::png));
}

// Extends pngCopy(), so failed copies carry the same action and format as started and successful
// ones.
AnalyticsParameters failedPNGCopy()
{
    return pngCopy()
        .set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::copy))
        .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
}

constexpr double copyQuality = 0.85;
constexpr double saveQuality = 0.9;

} // namespace

// Collects the image, annotations and translation blocks on the GUI thread, renders and encodes
// them on a worker, then returns to finishPNGCopy() or failPNGCopy(). Returns silently without a
// session or an image.
void ImagePreviewModel::copyImageAsPNG()
{
    if (!m_session)
        return;
    // Text still being typed becomes an annotation first; the annotations are copied further down
    // and would otherwise lack it.
    if (m_pendingTextAnchor)
        commitPendingText();
    const ImageBitmap shown = displayedImage();
    if (!shown)
        return;
    DocumentSession &session = *m_session;
    const QList<OverlayTranslationBlock> blocks = session.imageOverlayShowsTranslation() ? session.imageOverlayVisibleBlocks() : QList<OverlayTranslationBlock>();
    std::optional<AnalyticsFeature> feature = session.analyticsLastFeature();
    // Decides which feature the copy is credited to: visible translation blocks outrank a shown
    // cutout, and with neither the session's last feature stands. The value is fixed here so the
    // started and final events agree.
    if (!blocks.isEmpty())
        feature = AnalyticsFeature::imageTranslate;
    else if (session.imageShowingCutout())
        feature = AnalyticsFeature::cutout;
    const QUuid token = session.loadToken();
    const QList<ImageAnnotationItem> annotations = m_annotations;
    reportUsage(AnalyticsEvent::documentOutput, AnalyticsResult::started, feature, pngCopy());
    const QPointer<ImagePreviewModel> self(this);
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, shown, annotations, blocks, token, feature] {
        QByteArray png;
        std::optional<QString> failure;
        try {
            const QImage composite = ImageProcessingEngine::renderComposite(*shown, annotations);
            // A null composite is thrown as an error so that it takes the same path as a failed
            // encode.
            if (composite.isNull())
                throw FileError(FileErrorCode::fileWriteUnknown);
            png = ImageProcessingEngine::encode(composite, ImageExportFormat::png, copyQuality, 1.0, true, std::nullopt, blocks);
        } catch (const TolvaneError &error) {
            failure = error.description();
        }
        QMetaObject::invokeMethod(qApp, [self, png = std::move(png), failure, token, feature] {
            // The model can be destroyed while the worker runs; the pointer is tested here, on the
            // GUI thread, before use.
            if (!self)
                return;
            if (failure)
                self->failPNGCopy(*failure, token, feature);
            else
                self->finishPNGCopy(png, token, feature);
        });
    }));
}

void ImagePreviewModel::finishPNGCopy(const QByteArray &png, const QUuid &token, std::optional<AnalyticsFeature> feature)
{
    // If another document was loaded meanwhile, its session must not receive this copy, so the
    // pasteboard stays untouched and nothing is reported.
    if (!m_session || token != m_session->loadToken())
        return;
    try {
        m_session->copyPNGToPasteboard(png, m_pasteboard ? *m_pasteboard : platform::Pasteboard::general());
    } catch (const TolvaneError &error) {
        reportUsage(AnalyticsEvent::documentOutput, AnalyticsResult::failed, feature, failedPNGCopy());
        m_session->setErrorMessage(error.description());
        return;
    }
    reportUsage(AnalyticsEvent::documentOutput, AnalyticsResult::success, feature, pngCopy());
}

void ImagePreviewModel::failPNGCopy(const QString &error, const QUuid &token, std::optional<AnalyticsFeature> feature)
{
    if (!m_session || token != m_session->loadToken())
        return;
    reportUsage(AnalyticsEvent::documentOutput, AnalyticsResult::failed, feature, failedPNGCopy());
    m_session->setErrorMessage(error);
}

// Looks at the last suffix only, in any case: "photo.v2.JPG" counts as jpg. JPEG cannot hold
// transparency, so a cutout is encoded as PNG for those suffixes. A missing or unknown suffix also
// gives PNG.
ImageExportFormat ImagePreviewModel::saveFormat(const QUrl &destination, bool showingCutout)
{
    const QString extension = QFileInfo(destination.toLocalFile()).suffix().toLower();
    if (extension == u"jpg" || extension == u"jpeg")
        return showingCutout ? ImageExportFormat::png : ImageExportFormat::jpeg;
    if (extension == u"heic")
        return ImageExportFormat::heic;
    if (extension == u"tif" || extension == u"tiff")
        return ImageExportFormat::tiff;
    return ImageExportFormat::png;
}

// Runs synchronously and throws on failure. The image, annotations and undo history are replaced
// only after the write has returned, so a failed encode or write leaves them in place.
void ImagePreviewModel::saveImage(const QUrl &destination)
{
    if (m_pendingTextAnchor)
        commitPendingText();
    const ImageBitmap shown = displayedImage();
    if (!shown || !m_session)
        throw TolvaneError(QStringLiteral("error.image_export_failed"));
    ImageBitmap composite = makeImageBitmap(ImageProcessingEngine::renderComposite(*shown, m_annotations));
    if (!composite)
        throw TolvaneError(QStringLiteral("error.image_export_failed"));
    DocumentSession &session = *m_session;
    // Read before the cutout flag is cleared below, since the format depends on it.
    const ImageExportFormat format = saveFormat(destination, session.imageShowingCutout());
    const QByteArray data = ImageProcessingEngine::encode(*composite, format, saveQuality, 1.0, false, m_url, {});
    FileBytes::writeAtomically(destination.toLocalFile(), data);

    // The written composite becomes the new base. The annotations are now part of its pixels, so
    // they are cleared below; kept, they would be drawn a second time.
    m_baseCGImage = std::move(composite);
    m_cutoutCGImage.reset();
    session.setImageShowingCutout(false);
    ImageCutoutSessionCache &cache = ImageCutoutSessionCache::shared();
    cache.remove(m_url);
    // Cutouts cached for either file no longer match what is shown or stored. When both URLs give
    // the same key, the first removal is enough.
    if (ImageCutoutSessionCache::key(destination) != ImageCutoutSessionCache::key(m_url))
        cache.remove(destination);
    m_annotations.clear();
    m_selectedAnnotationID.reset();
    m_baseEdited = false;
    // Older steps would put annotations back over pixels that already contain them.
    m_undoStack.clear();
    m_redoStack.clear();
    refreshMosaicPreviews();
    // The size comes from the member, because the local composite was moved from above.
    session.setImagePixelSize(m_baseCGImage->size());
    noteDisplayedImage();
    notify();
}

} // namespace tolvane
