#pragma once

#include "app/session/previewrequest.h"
#include "core/inspectors/archiveinspector.h"
#include "app/filesystem/browsersplit.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/filesystem/pathtreeview.h"
#include "shared-views/office/keyedtask.h"

#include <QFont>
#include <QFuture>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

class QMenu;
class QStackedLayout;

namespace tolvane {

class DocumentSession;

// The compression block of an archive: archive size over expanded size, as
// a percentage with one fraction digit, and the bar's fill (at most 1).
struct ArchiveCompression
{
    double ratio = 0;
    QString percent;
    double fill = 0;
};
std::optional<ArchiveCompression> archiveCompression(qint64 archiveBytes, const std::optional<qint64> &expandedBytes);
// The percentage as it fits beside its whole label in a row width wide:
// elided when it would run into the label.
QString compressionValueText(const QString &percent, const QString &label, const QFont &font, double width);
// The expanded size, or an em dash when the listing does not know it.
QString archiveExpandedText(const std::optional<qint64> &expandedBytes);

// The counts, sizes and compression of a listed archive: one row when it
// fits, else counts and compression over the sizes.
class ArchiveSummary : public QWidget
{
    Q_OBJECT

public:
    explicit ArchiveSummary(const ArchiveInspector &archive, QWidget *parent = nullptr);

    bool isWide() const { return m_wide; }
    int wideWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF metricsRect() const;
    QRectF compressionRect() const;
    double metricsWidth() const;

    qint64 m_archiveBytes;
    std::optional<qint64> m_expandedBytes;
    std::optional<ArchiveCompression> m_compression;
    CountStrip *m_counts;
    bool m_wide = true;
};

// The viewer of archives: summary, a searchable member tree and, for a
// selected file, a nested preview of its copy extracted into a scratch
// folder; members open in windows, and one or all extract into a folder the
// user chooses (never outside it).
class ArchivePreviewView : public QWidget
{
    Q_OBJECT

public:
    ArchivePreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~ArchivePreviewView() override;

    const std::optional<ArchiveInspector> &archive() const { return m_archive; }
    const std::shared_ptr<const PathTree> &tree() const { return m_tree; }
    const std::optional<ArchiveEntry> &selection() const { return m_selection; }
    const std::optional<QString> &previewError() const { return m_previewError; }
    const std::optional<QString> &error() const { return m_error; }
    bool openWhenReady() const { return m_openWhenReady; }
    PathTreeView *treeView() const { return m_treeView; }
    BrowserSplit *split() const { return m_split; }
    PreviewSearchField *searchField() const { return m_search; }

    // A click (open false) or double click on a member.
    void select(const ArchiveEntry &entry, bool open);
    void openSelectedInWindow();
    void clearSelection();
    // The session's request handler: extracts for an extract request.
    QFuture<void> extract(const PreviewRequest &request, std::stop_token stop);
    void fillEntryMenu(QMenu &menu, const ArchiveEntry &entry);

Q_SIGNALS:
    // The listing and tree are on screen, or the failure is.
    void loaded();
    // The selected member's copy arrived or failed.
    void previewSettled();

private:
    void load();
    void showLoaded();
    void previewSelection();
    void updateDetail();
    void updateBusy();

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    QUuid m_identity;
    std::optional<ArchiveInspector> m_archive;
    std::shared_ptr<const PathTree> m_tree;
    std::optional<ArchiveEntry> m_selection;
    bool m_openWhenReady = false;
    std::optional<QString> m_previewError;
    std::optional<QString> m_error;
    KeyedTask m_load;
    KeyedTask m_preview;
    QStackedLayout *m_stack;
    QPointer<PathTreeView> m_treeView;
    QPointer<BrowserSplit> m_split;
    QPointer<PreviewSearchField> m_search;
    QPointer<QWidget> m_busy;
};

} // namespace tolvane
