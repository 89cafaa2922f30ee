// The subject cut-out of ImagePreviewModel.

#include "app/image/imagecutoutsessioncache.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/vision/foregroundmask.h"
#include "platform/vision/visionrequest.h"
#include "platform/workerpool.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

namespace {

// source with mask (same size, 8-bit) as its alpha, premultiplied.
QImage withAlphaMask(const QImage &source, const QImage &mask, const std::stop_token &stop)
{
    // This is a fresh copy with four bytes per pixel, so source stays untouched. In premultiplied
    // form, fading a pixel means scaling its colours and its alpha alike.
    QImage result = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // The mask is read at the same x and y as the image, so a size mismatch would read past its
    // rows. The null image returned here becomes renderingFailed in generateCutoutImage.
    if (result.isNull() || mask.size() != result.size())
        return {};
    for (int y = 0; y < result.height(); ++y) {
        // Checked at rows 0, 256, 512 and so on. The exception passes through generateCutoutImage
        // to the worker lambda in toggleCutout.
        if (y % 256 == 0)
            throwIfCancelled(stop);
        uchar *row = result.scanLine(y);
        const uchar *alpha = mask.constScanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            const unsigned a = alpha[x];
            if (a == 255)
                continue;
            uchar *pixel = row + 4 * x;
            // Adding 127 rounds to the nearest value: 201 under a mask of 128 gives (25728 + 127)
            // / 255 = 101, where plain division would give 100. Alpha already in the source is
            // multiplied by the mask, not replaced.
            for (int c = 0; c < 4; ++c)
                pixel[c] = uchar((pixel[c] * a + 127) / 255);
        }
    }
    return result;
}

} // namespace

// Runs on a worker thread and touches no model state. Each ending is an outcome kind except
// cancellation, which leaves as CancellationError.
ImagePreviewModel::CutoutOutcome ImagePreviewModel::generateCutoutImage(const ImageBitmap &source, std::stop_token stop)
{
    if (!source)
        return { CutoutOutcome::Kind::renderingFailed, nullptr, {} };
    QImage mask;
    try {
        mask = platform::vision::foregroundMask(*source, stop);
    } catch (const platform::vision::VisionRequestError &error) {
        // Rethrown so that a cancelled request does not reach failCutout and show an error
        // message.
        if (error.code() == platform::vision::VisionRequestError::requestCancelled)
            throw CancellationError();
        return { CutoutOutcome::Kind::failed, nullptr, localizedString("image.cutout.failed") };
    }
    // Must come before withAlphaMask, which would turn a null mask into a null image and so into
    // renderingFailed.
    if (mask.isNull())
        return { CutoutOutcome::Kind::noSubject, nullptr, {} };
    ImageBitmap cutout = makeImageBitmap(withAlphaMask(*source, mask, stop));
    if (!cutout)
        return { CutoutOutcome::Kind::renderingFailed, nullptr, {} };
    return { CutoutOutcome::Kind::cutout, std::move(cutout), {} };
}

// Takes one of three paths: hide the cut-out being shown, show again one already made, or start a
// run whose result arrives later in finishCutout or one of its failure counterparts.
void ImagePreviewModel::toggleCutout()
{
    if (!m_session)
        return;
    DocumentSession &session = *m_session;
    if (session.imageShowingCutout()) {
        // Taken before any flag changes, so that undo returns to the state with the cut-out
        // showing.
        pushUndoSnapshot();
        session.setImageShowingCutout(false);
        ImageCutoutSessionCache::shared().setActive(false, m_url);
        // Other edits may remain once the cut-out is hidden, so this asks hasEdits instead of
        // clearing the flag.
        session.setHasUnsavedChanges(hasEdits());
        if (session.analyticsLastFeature() == AnalyticsFeature::cutout)
            session.setAnalyticsLastFeature(std::nullopt);
        refreshMosaicPreviews();
        noteDisplayedImage();
        notify();
        return;
    }
    // Hiding keeps the bitmap, so showing it again needs no new run. Started and success are
    // therefore reported together.
    if (m_cutoutCGImage) {
        pushUndoSnapshot();
        session.setImageShowingCutout(true);
        ImageCutoutSessionCache::shared().setActive(true, m_url);
        session.setHasUnsavedChanges(true);
        session.setAnalyticsLastFeature(AnalyticsFeature::cutout);
        reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::started, AnalyticsFeature::cutout);
        reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::success, AnalyticsFeature::cutout);
        showCutoutBackdrop();
        refreshMosaicPreviews();
        noteDisplayedImage();
        notify();
        return;
    }
    if (!m_baseCGImage || session.imageIsRunningCutout())
        return;
    reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::started, AnalyticsFeature::cutout);
    session.setImageIsRunningCutout(true);
    session.showStatus(localizedString("image.cutout.scanning"));
    // The token and source identify what the run was made for. The finishing methods compare them
    // with the current load and base image before applying anything.
    const QUuid token = session.loadToken();
    const ImageBitmap source = m_baseCGImage;
    CutoutMaker maker = m_cutoutMaker ? m_cutoutMaker : CutoutMaker(&ImagePreviewModel::generateCutoutImage);
    const QPointer<ImagePreviewModel> self(this);
    // The future is dropped, since results come back as calls posted to the application's thread.
    // The model may be gone by then, so self is tested there, not on the worker.
    static_cast<void>(QtConcurrent::run(platform::workerPool(), [self, maker = std::move(maker), token, source, stop = m_cutoutStop.get_token()] {
        CutoutOutcome outcome;
        try {
            outcome = maker(source, stop);
        } catch (const CancellationError &) {
            // Nothing applies; only the running flag of the same load clears.
            QMetaObject::invokeMethod(qApp, [self, token] {
                // After a new load the running flag may belong to another run, so it is left
                // alone.
                if (self && self->m_session && token == self->m_session->loadToken())
                    self->m_session->setImageIsRunningCutout(false);
            });
            return;
        }
        QMetaObject::invokeMethod(qApp, [self, token, source, outcome = std::move(outcome)] {
            if (!self)
                return;
            switch (outcome.kind) {
            case CutoutOutcome::Kind::cutout:
                self->finishCutout(outcome.image, token, source);
                break;
            case CutoutOutcome::Kind::noSubject:
                self->finishCutoutWithoutSubject(token, source);
                break;
            case CutoutOutcome::Kind::failed:
                self->failCutout(outcome.error, token, source);
                break;
            case CutoutOutcome::Kind::renderingFailed:
                self->failCutoutRendering(token);
                break;
            }
        });
    }));
}

// Only the adaptive backdrop gives way to the checkerboard; another chosen mode stays. Callers
// must have checked m_session.
void ImagePreviewModel::showCutoutBackdrop()
{
    if (m_session->imageBackdropMode() == ImageBackdropMode::adaptive)
        m_session->setImageBackdropMode(ImageBackdropMode::checkerboard);
}

void ImagePreviewModel::finishCutout(const ImageBitmap &cutout, const QUuid &token, const ImageBitmap &source)
{
    if (!m_session || token != m_session->loadToken())
        return;
    DocumentSession &session = *m_session;
    // Cleared before the source check, because a result dropped for a changed base must still
    // allow another run.
    session.setImageIsRunningCutout(false);
    if (m_baseCGImage != source || !cutout)
        return;
    pushUndoSnapshot();
    // A cut-out of an edited base does not match the image at m_url, so it stays out of the
    // session cache.
    if (!m_baseEdited)
        ImageCutoutSessionCache::shared().store(cutout, true, m_url);
    m_cutoutCGImage = cutout;
    session.setImageShowingCutout(true);
    session.setHasUnsavedChanges(true);
    session.setAnalyticsLastFeature(AnalyticsFeature::cutout);
    reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::success, AnalyticsFeature::cutout);
    showCutoutBackdrop();
    refreshMosaicPreviews();
    session.showStatus(localizedString("image.cutout.done"));
    noteDisplayedImage();
    notify();
}

namespace {

AnalyticsParameters cutoutFailure()
{
    return AnalyticsParameters()
        .set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::tool))
        .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::other));
}

} // namespace

// Counted as a failed use, but the user gets a status text instead of an error message.
void ImagePreviewModel::finishCutoutWithoutSubject(const QUuid &token, const ImageBitmap &source)
{
    if (!m_session || token != m_session->loadToken())
        return;
    m_session->setImageIsRunningCutout(false);
    if (m_baseCGImage != source)
        return;
    reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::failed, AnalyticsFeature::cutout, cutoutFailure());
    m_session->showStatus(localizedString("image.cutout.none"));
}

void ImagePreviewModel::failCutout(const QString &error, const QUuid &token, const ImageBitmap &source)
{
    if (!m_session || token != m_session->loadToken())
        return;
    m_session->setImageIsRunningCutout(false);
    if (m_baseCGImage != source)
        return;
    reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::failed, AnalyticsFeature::cutout, cutoutFailure());
    m_session->setErrorMessage(error);
}

// Reports the failure to usage only, with no message for the user.
void ImagePreviewModel::failCutoutRendering(const QUuid &token)
{
    if (!m_session || token != m_session->loadToken())
        return;
    m_session->setImageIsRunningCutout(false);
    reportUsage(AnalyticsEvent::featureUsed, AnalyticsResult::failed, AnalyticsFeature::cutout, cutoutFailure());
}

// A single annotation, a pending text entry or an edited base makes this false, as does a cut-out
// the cache does not hold as active for m_url.
bool ImagePreviewModel::cutoutIsSoleCachedChange() const
{
    return m_session && m_session->imageShowingCutout() && m_cutoutCGImage && !m_baseEdited && m_annotations.isEmpty() && !m_pendingTextAnchor
        && ImageCutoutSessionCache::shared().holdsActive(m_cutoutCGImage, m_url);
}

void ImagePreviewModel::updateCutoutPromotionFlag()
{
    // The session may already be on another file, whose flag this model must not overwrite.
    if (m_session && m_session->fileURL() == m_url)
        m_session->setImageCutoutIsSoleCachedChange(cutoutIsSoleCachedChange());
}

} // namespace tolvane
