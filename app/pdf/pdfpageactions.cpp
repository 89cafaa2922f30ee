#include "app/pdf/pdfpageactions.h"

#include "app/office/officechrome.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/session/documentsession.h"
#include "app/analytics/analyticsparameters.h"
#include "app/analytics/analyticsservice.h"
#include "core/base/tolvaneerror.h"
#include "platform/workerpool.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tolvane {

namespace {

void logExport(DocumentSession &session, AnalyticsResult result)
{
    if (session.analyticsSurface() == AnalyticsSurface::panel)
        session.analytics().flushPendingPreviewOpened(session.loadToken());
    std::optional<FileCategory> category;
    if (session.fileInfo())
        category = session.fileInfo()->category;
    const std::optional<TextFormat> format = session.textFormat();
    AnalyticsParameters parameters
        = AnalyticsParameters::documentContext(session.analyticsSurface(), session.analyticsSource(), category, format ? toRaw(*format) : QString());
    parameters.set(AnalyticsParamKey::result, toRaw(result))
        .set(AnalyticsParamKey::outputAction, toRaw(AnalyticsOutputAction::export_))
        .set(AnalyticsParamKey::outputFormat, toRaw(AnalyticsOutputFormat::png));
    if (result == AnalyticsResult::failed)
        parameters.set(AnalyticsParamKey::failureStage, toRaw(AnalyticsOutputAction::export_))
            .set(AnalyticsParamKey::failureKind, toRaw(AnalyticsFailureKind::disk));
    session.analytics().log(AnalyticsEvent::documentOutput, parameters);
}

} // namespace

PDFPageActions::PDFPageActions(DocumentSession &session, std::shared_ptr<PDFPreviewState> pdf, QWidget *parent)
    : m_session(&session), m_pdf(std::move(pdf)), m_parent(parent)
{ }

QList<PDFPageAction> PDFPageActions::actions() const
{
    const std::shared_ptr<PDFPreviewState> pdf = m_pdf.lock();
    const int index = pdf ? pdf->pageIndex() : 0;
    const int count = pdf ? pdf->pageCount() : 0;
    const std::weak_ptr<PDFPreviewState> weak = m_pdf;
    auto on = [weak](void (*call)(PDFPreviewState &)) {
        return [weak, call] {
            if (const std::shared_ptr<PDFPreviewState> state = weak.lock())
                call(*state);
        };
    };
    const PDFPageActions self = *this;
    return {
        { QStringLiteral("rotate.right"), qtTrId("pdf.rotate"), qtTrId("pdf.rotate_page"), false, on([](PDFPreviewState &s) { s.rotateCurrentPage(); }) },
        { QStringLiteral("arrow.up.doc"), qtTrId("pdf.earlier"), qtTrId("pdf.move_up"), index == 0, on([](PDFPreviewState &s) { s.moveCurrentPage(-1); }) },
        { QStringLiteral("arrow.down.doc"), qtTrId("pdf.later"), qtTrId("pdf.move_down"), index + 1 >= count,
            on([](PDFPreviewState &s) { s.moveCurrentPage(+1); }) },
        { QStringLiteral("trash"), qtTrId("pdf.delete_page_short"), qtTrId("pdf.delete_page"), count <= 1,
            on([](PDFPreviewState &s) { s.deleteCurrentPage(); }) },
        { QStringLiteral("doc.badge.plus"), qtTrId("pdf.merge_short"), qtTrId("pdf.merge"), false, [self] { self.mergeDocuments(); } },
        { QStringLiteral("photo"), qtTrId("pdf.export_short"), qtTrId("pdf.export_page_image"), false, [self] { self.exportPageImage(); } },
    };
}

void PDFPageActions::mergeDocuments() const
{
    const std::shared_ptr<PDFPreviewState> pdf = m_pdf.lock();
    if (!pdf || !m_session)
        return;
    const std::weak_ptr<PDFPreviewState> weak = m_pdf;
    const QPointer<DocumentSession> session = m_session;
    officechrome::OpenChooser::shared().choose({ QStringLiteral("application/pdf") }, m_parent, [weak, session](QList<QUrl> urls) {
        const std::shared_ptr<PDFPreviewState> state = weak.lock();
        if (!state || urls.isEmpty())
            return;
        QStringList paths;
        for (const QUrl &url : urls)
            paths << url.toLocalFile();
        // Read on a worker; the watcher goes with the state.
        using Read = std::optional<std::vector<PDFPreviewState::Loaded>>;
        auto *watcher = new QFutureWatcher<Read>(state.get());
        QObject::connect(watcher, &QFutureWatcherBase::finished, state.get(), [watcher, raw = state.get(), session] {
            watcher->deleteLater();
            Read read = watcher->result();
            if (!read) {
                if (session)
                    session->setErrorMessage(PDFPreviewState::PDFError(PDFPreviewState::PDFError::read).description());
                return;
            }
            raw->appendPages(std::move(*read));
            if (session)
                session->showStatus(qtTrId("status.pdf_merged"));
        });
        watcher->setFuture(QtConcurrent::run(platform::workerPool(), [paths]() -> Read {
            try {
                return PDFPreviewState::loadAppendable(paths);
            } catch (const TolvaneError &) {
                return std::nullopt;
            }
        }));
    });
}

void PDFPageActions::exportPageImage() const
{
    const std::shared_ptr<PDFPreviewState> pdf = m_pdf.lock();
    if (!pdf || !m_session)
        return;
    logExport(*m_session, AnalyticsResult::started);
    DialogProvider::SavePanelRequest request;
    request.name = PDFPreviewState::exportFileName(pdf->url(), pdf->pageIndex());
    request.mimeTypes = { QStringLiteral("image/png") };
    const std::weak_ptr<PDFPreviewState> weak = m_pdf;
    const QPointer<DocumentSession> session = m_session;
    officechrome::SaveChooser::shared().choose(request, m_parent, [weak, session](std::optional<QUrl> target) {
        const std::shared_ptr<PDFPreviewState> state = weak.lock();
        if (!session)
            return;
        if (!state || !target) {
            logExport(*session, AnalyticsResult::cancelled);
            return;
        }
        try {
            state->exportCurrentPage(target->toLocalFile());
        } catch (const TolvaneError &error) {
            logExport(*session, AnalyticsResult::failed);
            session->setErrorMessage(error.description());
            return;
        }
        logExport(*session, AnalyticsResult::success);
        session->showStatus(qtTrId("status.exported"));
    });
}

} // namespace tolvane
