#pragma once

#include "app/filesystem/browsersplit.h"
#include "app/filesystem/folderlisting.h"
#include "app/filesystem/inlinefilepreview.h"
#include "shared-views/chrome/inspectionviews.h"
#include "core/inspectors/folderscanner.h"
#include "shared-views/office/keyedtask.h"

#include <QListView>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>


class QMenu;
class QStackedLayout;

namespace tolvane {


class DocumentSession;
class FolderContents;
class FolderEntriesModel;


class ThumbnailLoader;

// The thin bar of a folder's files by kind, with its legend.
class TypeBreakdown : public QWidget
{
    Q_OBJECT

public:
    explicit TypeBreakdown(const FolderScanner::Totals &stats, QWidget *parent = nullptr);

    // The kinds with a count, in kind order.
    static std::vector<FolderScanner::Kind> kinds(const FolderScanner::Totals &stats);
    static QString label(FolderScanner::Kind kind);
    static qreal opacity(FolderScanner::Kind kind);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FolderScanner::Totals m_stats;
};

// The folder browser: what outlives a step from folder to folder (the
// navigation stack below the root and the sort order) around the page of the
// current folder, which is built afresh on every step.
class FolderPreviewView : public QWidget
{
    Q_OBJECT

public:
    FolderPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);

    const QUrl &root() const { return m_url; }
    const std::vector<QUrl> &path() const { return m_path; }
    void setPath(std::vector<QUrl> path);
    QUrl currentFolder() const { return m_path.empty() ? m_url : m_path.back(); }
    FileColumn sort() const { return m_sort; }
    bool descending() const { return m_descending; }
    void setSort(FileColumn sort, bool descending);
    FolderContents *contents() const { return m_contents; }

Q_SIGNALS:
    void contentsChanged();

private:
    void rebuild();

    QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::vector<QUrl> m_path;
    FileColumn m_sort = FileColumn::name;
    bool m_descending = false;
    QPointer<FolderContents> m_contents;
};

// The page of one folder: header with census, badges and breakdown; up
// button, breadcrumb and search; README card; the entries as a table or a
// grid; the selected entry's nested preview beside them.
class FolderContents : public QWidget
{
    Q_OBJECT

public:
    FolderContents(FolderPreviewView &host, const QUrl &url, DocumentSession &session, QWidget *parent = nullptr);
    ~FolderContents() override;

    const QUrl &url() const { return m_url; }
    const std::optional<FolderScanner::Directory> &directory() const { return m_directory; }
    const FolderScanner::Totals &stats() const { return m_stats; }
    bool scanning() const { return m_scanning; }
    const std::optional<FolderScanner::GitStatus> &git() const { return m_git; }
    const std::optional<QString> &gitError() const { return m_gitError; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<FolderScanner::Item> &selection() const { return m_selection; }
    const FolderListing &listing() const { return m_listing; }
    const QSet<QUrl> &expanded() const { return m_expanded; }
    QString query() const;
    void setQuery(const QString &query);
    BrowserSplit *split() const { return m_split; }
    QListView *entriesView() const { return m_entries; }
    QWidget *breadcrumb() const { return m_breadcrumb; }
    QWidget *readmeCard() const { return m_readme; }
    QWidget *header() const { return m_header; }

    FolderListing::Filter filter() const;
    void toggleSort(FileColumn column);
    void toggleExpanded(const QUrl &folder);
    // A click (doubleClick false) or double click on an entry.
    void activate(const FolderScanner::Item &item, bool doubleClick);
    void select(const std::optional<FolderScanner::Item> &item);
    void openInTerminal(const FolderScanner::Item &item);
    void fillItemMenu(QMenu &menu, const FolderScanner::Item &item);
    // The README's preview height in a browser of height.
    static int readmeHeight(int browserHeight);

Q_SIGNALS:
    void listingChanged();
    void loaded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void load();
    void startCensus();
    void showTotals(const FolderScanner::Totals &totals);
    void startGit();
    void showPage();
    void rebuildHeader();
    void rebuildListing();
    void rebuildEntries();
    void updateReadme();
    void updateDetail();

    FolderPreviewView &m_host;
    QUrl m_url;
    QPointer<DocumentSession> m_session;
    std::optional<FolderScanner::Directory> m_directory;
    FolderScanner::Totals m_stats;
    bool m_scanning = true;
    std::optional<FolderScanner::GitStatus> m_git;
    std::optional<QString> m_gitError;
    std::optional<QString> m_error;
    std::optional<FolderScanner::Item> m_selection;
    FolderListing m_listing;
    QSet<QUrl> m_expanded;
    std::optional<FolderListing::Filter> m_built;
    KeyedTask m_loadTask;
    KeyedTask m_censusTask;
    KeyedTask m_gitTask;
    KeyedTask m_listingTask;
    std::shared_ptr<quint64> m_censusGeneration;
    QStackedLayout *m_stack;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_browser;
    QPointer<BrowserSplit> m_split;
    QPointer<PreviewSearchField> m_search;
    QPointer<QWidget> m_breadcrumb;
    QPointer<QWidget> m_readme;
    QPointer<InlineFilePreview> m_readmePreview;
    QPointer<QWidget> m_entriesHost;
    QPointer<QListView> m_entries;
    FolderEntriesModel *m_model;
    ThumbnailLoader *m_thumbnails;
};

} // namespace tolvane
