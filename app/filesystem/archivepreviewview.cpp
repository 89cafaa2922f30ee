#include "app/filesystem/archivepreviewview.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/filecolumntable.h"
#include "app/filesystem/browsersplit.h"
#include "app/filesystem/filesystemcommands.h"
#include "app/filesystem/inlinefilepreview.h"
#include "app/filesystem/inspectorpane.h"
#include "app/office/officechrome.h"
#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "core/files/fileinfosummary.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/filesystem/pathtreeview.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double sizePairSpacing = 20;
constexpr double metricSpacing = 5;

struct Metric
{
    QString label;
    QString value;
};

double metricWidth(const Metric &metric)
{
    return QFontMetricsF(chromeFont(11.5)).horizontalAdvance(metric.label) + metricSpacing
        + QFontMetricsF(chromeFont(12.5, QFont::Medium)).horizontalAdvance(metric.value);
}

void paintMetric(QPainter &painter, const QWidget *widget, QPointF at, double height, const Metric &metric)
{
    painter.setFont(chromeFont(11.5));
    painter.setPen(SwissPalette::mutedInk().resolve(widget));
    const double labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(metric.label);
    painter.drawText(QRectF(at.x(), at.y(), labelWidth + 1, height), Qt::AlignLeft | Qt::AlignVCenter, metric.label);
    painter.setFont(chromeFont(12.5, QFont::Medium));
    painter.setPen(SwissPalette::ink().resolve(widget));
    painter.drawText(QRectF(at.x() + labelWidth + metricSpacing, at.y(), 400, height), Qt::AlignLeft | Qt::AlignVCenter, metric.value);
}

// The failure of one member's preview, with its extract button unless it is a link.
QWidget *previewFailurePane(const QString &message, bool offerExtract, std::function<void()> extract)
{
    auto *pane = new QWidget;
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addStretch(1);
    auto *symbol = new QLabel;
    symbol->setFixedSize(34, 34);
    symbol->setAlignment(Qt::AlignCenter);
    QPixmap picture(QSize(34, 34) * pane->devicePixelRatioF());
    picture.setDevicePixelRatio(pane->devicePixelRatioF());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        Symbols::paint(painter, QRectF(0, 0, 34, 34), "doc.zipper"_sym, 30, SwissPalette::mutedInk().resolve(pane));
    }
    symbol->setPixmap(picture);
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *text = new InkLabel(SwissPalette::secondaryInk());
    text->setText(message);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    if (offerExtract) {
        auto *button = new QPushButton(qtTrId("archive.selected"));
        QObject::connect(button, &QPushButton::clicked, pane, [pane, extract = std::move(extract)] { QMetaObject::invokeMethod(pane, extract, Qt::QueuedConnection); });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return pane;
}

} // namespace

std::optional<ArchiveCompression> archiveCompression(qint64 archiveBytes, const std::optional<qint64> &expandedBytes)
{
    if (!expandedBytes || *expandedBytes <= 0)
        return std::nullopt;
    ArchiveCompression result;
    result.ratio = double(archiveBytes) / double(*expandedBytes);
    const QLocale locale;
    result.percent = locale.toString(result.ratio * 100.0, 'f', 1) + locale.percent();
    result.fill = std::min(result.ratio, 1.0);
    return result;
}

QString archiveExpandedText(const std::optional<qint64> &expandedBytes)
{
    return expandedBytes ? formattedByteCount(*expandedBytes) : QStringLiteral("\u2014");
}

ArchiveSummary::ArchiveSummary(const ArchiveInspector &archive, QWidget *parent)
    : QWidget(parent), m_archiveBytes(archive.archiveBytes()), m_expandedBytes(archive.expandedBytes()),
      m_compression(archiveCompression(archive.archiveBytes(), archive.expandedBytes())),
      m_counts(new CountStrip(int(archive.fileCount()), int(archive.folderCount()), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double ArchiveSummary::metricsWidth() const
{
    return metricWidth({ qtTrId("archive.expanded"), archiveExpandedText(m_expandedBytes) }) + sizePairSpacing
        + metricWidth({ qtTrId("archive.compressed"), formattedByteCount(m_archiveBytes) });
}

int ArchiveSummary::wideWidth() const
{
    return int(std::ceil(18 + m_counts->sizeHint().width() + 24 + 8 + 24 + metricsWidth() + (m_compression ? 24 + 142 : 0) + 18));
}

QSize ArchiveSummary::sizeHint() const
{
    const int line = std::max(m_counts->sizeHint().height(), 22);
    return { wideWidth(), m_wide ? 14 + line + 14 : 14 + line + 10 + 22 + 14 };
}

QSize ArchiveSummary::minimumSizeHint() const
{
    return { 200, sizeHint().height() };
}

void ArchiveSummary::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = width() >= wideWidth();
    if (wide != m_wide) {
        m_wide = wide;
        updateGeometry();
    }
    const QSize counts = m_counts->sizeHint();
    const int line = std::max(counts.height(), 22);
    m_counts->setGeometry(18, 14 + (line - counts.height()) / 2, counts.width(), counts.height());
    update();
}

QString compressionValueText(const QString &percent, const QString &label, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    constexpr double gap = 6;
    return metrics.elidedText(percent, Qt::ElideRight, std::max(0.0, width - metrics.horizontalAdvance(label) - gap));
}

QRectF ArchiveSummary::compressionRect() const
{
    const int line = std::max(m_counts->sizeHint().height(), 22);
    const double width = m_wide ? 142 : 152;
    return { this->width() - 18 - width, 14.0, width, double(line) };
}

QRectF ArchiveSummary::metricsRect() const
{
    const int line = std::max(m_counts->sizeHint().height(), 22);
    if (!m_wide)
        return { 18, 14.0 + line + 10, metricsWidth(), 22 };
    const double right = m_compression ? compressionRect().left() - 24 : width() - 18;
    return { right - metricsWidth(), 14, metricsWidth(), double(line) };
}

void ArchiveSummary::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF metrics = metricsRect();
    const Metric expanded { qtTrId("archive.expanded"), archiveExpandedText(m_expandedBytes) };
    paintMetric(painter, this, metrics.topLeft(), metrics.height(), expanded);
    paintMetric(painter, this, metrics.topLeft() + QPointF(metricWidth(expanded) + sizePairSpacing, 0), metrics.height(),
        { qtTrId("archive.compressed"), formattedByteCount(m_archiveBytes) });
    if (!m_compression)
        return;
    const QRectF block = compressionRect();
    const QFont font = chromeFont(11);
    painter.setFont(font);
    painter.setPen(SwissPalette::mutedInk().resolve(this));
    const double textHeight = QFontMetricsF(font).height();
    const double top = block.center().y() - (textHeight + 5 + 4) / 2;
    const QRectF text(block.left(), top, block.width(), textHeight);
    const QString label = qtTrId("archive.compression");
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.setPen(SwissPalette::ink().resolve(this));
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, compressionValueText(m_compression->percent, label, font, block.width()));
    const QRectF bar(block.left(), top + textHeight + 5, block.width(), 4);
    painter.fillPath(capsulePath(bar), SwissPalette::hairline().resolve(this));
    painter.fillPath(capsulePath(QRectF(bar.left(), bar.top(), bar.width() * m_compression->fill, bar.height())), SwissPalette::secondaryInk().resolve(this));
}

ArchivePreviewView::ArchivePreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_url(url), m_session(&session), m_identity(session.previewIdentity()), m_load(this), m_preview(this), m_stack(new QStackedLayout(this))
{
    m_stack->addWidget(new officechrome::ProgressPane);
    connect(&session, &DocumentSession::selectedArchiveFileChanged, this, &ArchivePreviewView::updateDetail);
    connect(&session, &DocumentSession::previewRequestChanged, this, &ArchivePreviewView::updateBusy);
    onPreviewRequest(this, session, [this](const PreviewRequest &request, std::stop_token stop) { return extract(request, std::move(stop)); });
    load();
}

ArchivePreviewView::~ArchivePreviewView()
{
    m_preview.cancel();
    m_load.cancel();
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    // Leaving drops the extracted copy of this document, unless a window took it.
    if (m_session && m_session->previewIdentity() == m_identity)
        m_session->setSelectedArchiveFile(std::nullopt);
}

void ArchivePreviewView::load()
{
    QPointer<ArchivePreviewView> self(this);
    struct Listing
    {
        ArchiveInspector archive;
        std::shared_ptr<const PathTree> tree;
    };
    m_load.start(
        [url = m_url](std::stop_token stop) {
            ArchiveInspector archive = ArchiveInspector::inspect(url, PreviewScope::application, stop);
            auto tree = std::make_shared<const PathTree>(PathTree::build(archive.entries(), {}, stop));
            return Listing { std::move(archive), std::move(tree) };
        },
        [self](TaskOutcome<Listing> outcome) {
            if (!self)
                return;
            if (outcome.error) {
                self->m_error = outcome.error;
                if (!self->m_archive) {
                    auto *failure = new PreviewFailure(*outcome.error);
                    self->m_stack->addWidget(failure);
                    self->m_stack->setCurrentWidget(failure);
                }
                Q_EMIT self->loaded();
                return;
            }
            self->m_archive = std::move(outcome.value->archive);
            self->m_tree = std::move(outcome.value->tree);
            self->showLoaded();
            if (self->m_session)
                self->m_session->setPreviewReady(true);
            Q_EMIT self->loaded();
        });
}

void ArchivePreviewView::showLoaded()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new ArchiveSummary(*m_archive));
    column->addWidget(new CadroDivider);

    auto *browser = new QWidget;
    auto *browserColumn = new QVBoxLayout(browser);
    browserColumn->setContentsMargins(0, 0, 0, 0);
    browserColumn->setSpacing(0);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 10, 16, 10);
    m_search = new PreviewSearchField;
    searchRow->addWidget(m_search, 1);
    m_busy = new officechrome::ProgressPane(14);
    m_busy->setFixedSize(18, 18);
    searchRow->addWidget(m_busy);
    browserColumn->addLayout(searchRow);

    m_treeView = new PathTreeView(m_tree);
    QPointer<ArchivePreviewView> self(this);
    m_treeView->setFileHandler([self](const ArchiveEntry &entry, bool doubleClick) {
        if (self)
            self->select(entry, doubleClick);
    });
    m_treeView->setMenuBuilder([self](QMenu &menu, const ArchiveEntry &entry) {
        if (self)
            self->fillEntryMenu(menu, entry);
    });
    auto *table = new FileColumnTable([](FileColumn column) { return FileColumnTable::titleCell(column); }, m_treeView);
    connect(table, &FileColumnTable::widthsChanged, m_treeView, [tree = m_treeView](const FileColumnWidths &widths) { tree->setColumns(widths.widths); });
    browserColumn->addWidget(table, 1);
    connect(m_search, &PreviewSearchField::queryChanged, m_treeView, &PathTreeView::setQuery);

    m_split = new BrowserSplit(browser);
    column->addWidget(m_split, 1);
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    updateBusy();
}

void ArchivePreviewView::updateBusy()
{
    if (m_busy)
        m_busy->setVisible(m_session && m_session->previewRequest().has_value());
}

void ArchivePreviewView::select(const ArchiveEntry &entry, bool open)
{
    if (!m_session)
        return;
    if (m_selection != entry) {
        m_session->setSelectedArchiveFile(std::nullopt);
        m_previewError.reset();
        m_openWhenReady = open;
        m_selection = entry;
        if (m_treeView)
            m_treeView->setSelectedPath(entry.path);
        updateDetail();
        previewSelection();
    } else if (open && m_session->selectedArchiveFile()) {
        openSelectedInWindow();
    } else {
        m_openWhenReady = open;
    }
}

void ArchivePreviewView::previewSelection()
{
    if (!m_selection || !m_archive)
        return;
    QPointer<ArchivePreviewView> self(this);
    const ArchiveEntry entry = *m_selection;
    const QUuid identity = m_identity;
    m_preview.start(
        [archive = *m_archive, entry](std::stop_token stop) { return archive.preview(entry, QUrl::fromLocalFile(QDir::tempPath()), stop); },
        [self, entry, identity](TaskOutcome<ArchiveInspector::PreviewFile> outcome) {
            // A dropped result takes its scratch folder with it.
            if (!self || !self->m_session || self->m_session->previewIdentity() != identity || self->m_selection != entry)
                return;
            if (outcome.error) {
                self->m_previewError = outcome.error;
                self->updateDetail();
            } else {
                self->m_session->setSelectedArchiveFile(std::move(outcome.value));
                if (self->m_openWhenReady)
                    self->openSelectedInWindow();
            }
            Q_EMIT self->previewSettled();
        });
}

void ArchivePreviewView::openSelectedInWindow()
{
    if (!m_session)
        return;
    const auto &file = m_session->selectedArchiveFile();
    if (!file || !file->supported) {
        m_session->setErrorMessage(qtTrId("archive.not_previewable"));
        return;
    }
    if (const auto &open = FileSystemCommands::shared().openInPreviewWindow)
        open(file->url, file->directory, AnalyticsPreviewSource::archive);
}

void ArchivePreviewView::clearSelection()
{
    m_preview.cancel();
    m_selection.reset();
    m_previewError.reset();
    if (m_treeView)
        m_treeView->setSelectedPath(std::nullopt);
    if (m_session)
        m_session->setSelectedArchiveFile(std::nullopt);
    updateDetail();
}

void ArchivePreviewView::updateDetail()
{
    if (!m_split || !m_session)
        return;
    if (!m_selection) {
        m_split->setDetail(nullptr);
        return;
    }
    const auto &file = m_session->selectedArchiveFile();
    QWidget *content = nullptr;
    if (file)
        content = new InlineFilePreview(file->url);
    else if (m_previewError)
        content = previewFailurePane(*m_previewError, !m_selection->isLink && !m_selection->hasRefusedName, [this, entry = *m_selection] {
            if (m_session)
                m_session->setPreviewRequest(PreviewRequest(previewrequest::Extract { entry }));
        });
    else
        content = new officechrome::ProgressPane(14);
    std::function<void()> open;
    if (file && file->supported)
        open = [this] { openSelectedInWindow(); };
    m_split->setDetail(new InspectorPane(m_selection->name(), open, [this] { clearSelection(); }, content));
}

QFuture<void> ArchivePreviewView::extract(const PreviewRequest &request, std::stop_token stop)
{
    const auto *extract = std::get_if<previewrequest::Extract>(&request);
    if (!extract || !m_archive || !m_session || !m_session->previewWindow() || !FileSystemCommands::shared().chooseExtractionFolder)
        return QtFuture::makeReadyFuture();
    officechrome::RequestCompletion completion;
    QPointer<ArchivePreviewView> self(this);
    // The chooser opens beside the archive itself, not beside the link it is read through.
    const QUrl archiveFolder = m_url.isLocalFile() ? QUrl::fromLocalFile(proposedSaveFolder(m_url)) : m_url.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
    FileSystemCommands::shared().chooseExtractionFolder(
        m_session->previewWindow(), archiveFolder, [self, archive = *m_archive, entry = extract->entry, stop, completion](std::optional<QUrl> folder) {
            if (!folder || !self) {
                completion.succeed();
                return;
            }
            if (stop.stop_requested()) {
                completion.fail(std::make_exception_ptr(CancellationError()));
                return;
            }
            officechrome::runOffThread(
                self, stop, completion,
                [archive, entry, destination = *folder](std::stop_token stop) {
                    archive.extract(entry, destination, stop);
                    return true;
                },
                [self, completion](bool) {
                    if (self && self->m_session)
                        self->m_session->showStatus(qtTrId("archive.extracted"));
                    completion.succeed();
                });
        });
    return completion.future();
}

void ArchivePreviewView::fillEntryMenu(QMenu &menu, const ArchiveEntry &entry)
{
    QPointer<ArchivePreviewView> self(this);
    const bool pending = m_session && m_session->previewRequest().has_value();
    if (!entry.isDirectory && !entry.isLink && !entry.hasRefusedName) {
        menu.addAction(qtTrId("file.preview"), this, [self, entry] {
            if (self)
                self->select(entry, false);
        });
        menu.addAction(qtTrId("quickglim.open_window"), this, [self, entry] {
            if (self)
                self->select(entry, true);
        });
        menu.addSeparator();
    }
    QAction *one = menu.addAction(qtTrId("archive.selected"), this, [self, entry] {
        if (self && self->m_session)
            self->m_session->setPreviewRequest(PreviewRequest(previewrequest::Extract { entry }));
    });
    one->setEnabled(!entry.isLink && !entry.hasRefusedName && !pending);
    const std::optional<PreviewRequest> whole = PreviewRequest(previewrequest::Extract {});
    QAction *all = menu.addAction(qtTrId("archive.all"), this, [self, whole] {
        if (self && self->m_session)
            self->m_session->setPreviewRequest(whole);
    });
    all->setEnabled(!pending);
    menu.addAction(qtTrId("archive.copy_path"), this, [self, path = entry.path] {
        if (self && self->m_session)
            copyTextToPasteboard(path, *self->m_session);
    });
}

} // namespace tolvane
