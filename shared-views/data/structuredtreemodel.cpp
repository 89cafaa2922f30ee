/*
 * Presents a tree of StructuredEditNode objects to a Qt view, searches it and applies edits to it.
 * The rows are either the root with its children or, while a filter is set, a flat list of nodes
 * made from the matches. A view-mode search runs on a worker thread over an immutable value and
 * returns to the GUI thread, where a generation number discards outdated results; an edit-mode
 * search walks the nodes directly. An edit takes a snapshot, changes the node, records the undo
 * step and then reports changed cells. Indexes and match lists hold raw node pointers, so they
 * must be renewed whenever child lists change.
 */
#include "shared-views/data/structuredtreemodel.h"

#include "core/base/cancellationerror.h"
#include "core/base/localization.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"

#include <QFontDatabase>
#include <QFutureWatcher>
#include <QPointer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>

namespace tolvane {

namespace {

using Kind = StructuredValue::Kind;

// The kinds edited as text. Booleans have a switch, null has nothing to type, and containers are
// edited through their children. Both flags() and commitValue() use this test, so a cell that
// opens is one that can be committed.
bool isTextKind(Kind kind)
{
    return kind == Kind::string || kind == Kind::number || kind == Kind::date || kind == Kind::data;
}

// Keys and scalar values in the fixed-pitch font; member counts in the UI font.
QFont fixedFont(QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(chromeFont(12.5, weight).pointSizeF());
    font.setWeight(weight);
    return font;
}

// The fonts are made on first use and kept, because a view asks for them for many cells on each
// repaint.
QFont cellFont(int column, bool container)
{
    static const QFont key = fixedFont(QFont::Medium);
    static const QFont scalar = fixedFont(QFont::Normal);
    static const QFont count = chromeFont(12);
    if (column == StructuredTreeModel::keyColumn)
        return key;
    return container ? count : scalar;
}

// What a worker hands back to the GUI thread. A cancelled or failed run leaves the matches unused;
// the reader tests cancelled first, then error.
struct FilterResult
{
    std::vector<StructuredValue::Match> matches;
    std::optional<QString> error;
    bool cancelled = false;
};

} // namespace

// The kinds are computed from the member, as the parameter has been moved from by then. This needs
// m_fileExtension to be initialised before m_kinds.
StructuredTreeModel::StructuredTreeModel(StructuredEditNode::Ptr root, QString fileExtension, bool inlineLayout, bool editing, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::move(root))
    , m_fileExtension(std::move(fileExtension))
    , m_inline(inlineLayout)
    , m_editing(editing)
    , m_kinds(StructuredKinds::available(m_fileExtension == u"plist"))
{
    installHistoryHooks();
}

StructuredTreeModel::~StructuredTreeModel()
{
    // Asks a running search to stop. The worker owns a copy of the document and uses nothing of
    // the model, so there is no need to wait for it.
    cancelFilter();
}

// The hooks are plain assignments on the root's history, so a second model over the same root
// would replace those of the first.
void StructuredTreeModel::installHistoryHooks()
{
    // Undo and redo replace whole child lists: the outline lets go of every
    // index before the step runs and rebuilds after it.
    EditorHistory &history = m_root->history();
    // The history belongs to the root and can outlive this model; the guarded pointer turns the
    // hooks into no-ops then.
    QPointer<StructuredTreeModel> self(this);
    history.onBeforeRestore = [self] {
        if (self)
            self->beginResetModel();
    };
    history.onRestore = [self] {
        if (!self)
            return;
        // The order matters: views may ask for indexes again only after the reset has ended, the
        // matches must be collected from the restored nodes, and listeners to restored() expect
        // both to be done.
        self->endResetModel();
        self->refreshMatches();
        Q_EMIT self->restored();
    };
}

StructuredEditNode *StructuredTreeModel::nodeAt(const QModelIndex &index) const
{
    // The pointer is not owned. It stays good as long as the tree or the filter list holds the
    // node, which is why structural changes are announced before they happen.
    return index.isValid() ? static_cast<StructuredEditNode *>(index.internalPointer()) : nullptr;
}

// Edits work on this owning pointer, so that the node survives its own removal from the tree
// during the call.
StructuredEditNode::Ptr StructuredTreeModel::shared(const QModelIndex &index) const
{
    StructuredEditNode *node = nodeAt(index);
    return node ? node->shared_from_this() : nullptr;
}

// Asking for a child builds that level of nodes. The index points to the node itself, not to its
// slot in the list, so a growing list does not invalidate it.
QModelIndex StructuredTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid()) {
        if (m_filtered)
            return size_t(row) < m_filtered->size() ? createIndex(row, column, (*m_filtered)[size_t(row)].get()) : QModelIndex();
        return row == 0 ? createIndex(0, column, m_root.get()) : QModelIndex();
    }
    const auto &children = nodeAt(parent)->children();
    if (size_t(row) >= children.size())
        return {};
    return createIndex(row, column, children[size_t(row)].get());
}

QModelIndex StructuredTreeModel::parent(const QModelIndex &child) const
{
    StructuredEditNode *node = nodeAt(child);
    if (!node)
        return {};
    const StructuredEditNode::Ptr parent = node->parent();
    if (!parent)
        return {};
    // The parent's stored row makes this a direct step with no search among siblings. Filter rows
    // have no parent and come out as top-level rows.
    return createIndex(int(parent->row()), 0, parent.get());
}

int StructuredTreeModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention children hang on the first column only; without this test the other
    // columns would appear to have the same rows.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return m_filtered ? int(m_filtered->size()) : 1;
    // Counts without building nodes, so showing an expansion arrow for a large unopened container
    // stays cheap.
    return int(nodeAt(parent)->childCount());
}

int StructuredTreeModel::columnCount(const QModelIndex &) const
{
    return m_inline ? 3 : 4;
}

bool StructuredTreeModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant StructuredTreeModel::data(const QModelIndex &index, int role) const
{
    StructuredEditNode *node = nodeAt(index);
    if (!node)
        return {};
    if (role == KindRole)
        return int(node->kind());
    if (role == Qt::FontRole && (index.column() == keyColumn || index.column() == valueColumn))
        return cellFont(index.column(), node->isContainer());
    switch (index.column()) {
    case keyColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return node->key();
        if (role == Qt::ToolTipRole)
            return node->path();
        break;
    case kindColumn:
        if (role == Qt::DisplayRole)
            return StructuredKinds::title(node->kind());
        break;
    case valueColumn:
        if (role == Qt::DisplayRole && node->isContainer()) {
            const qsizetype count = node->childCount();
            if (count == 1)
                return localizedString("structure.one_item");
            const QString format = localizedString("structure.items");
            // A translated text may or may not hold a placeholder. With a count of 3, "%1 items"
            // gives "3 items", and a bare "items" gives "items 3".
            return format.contains(QLatin1String("%1")) ? format.arg(count) : format + QLatin1Char(' ') + QString::number(count);
        }
        // Editing starts from the same text that is displayed, including an unparsed draft.
        // commitValue() compares against this text too, so closing an editor without changes
        // records nothing.
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !node->isContainer())
            return node->displayText();
        break;
    default:
        break;
    }
    return {};
}

QVariant StructuredTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case keyColumn:
        return localizedString("editor.key");
    case kindColumn:
        return localizedString("editor.type");
    case valueColumn:
        return localizedString("editor.value");
    default:
        return QString();
    }
}

// The gate for cell editing, used by the view, setData() and commitKey().
Qt::ItemFlags StructuredTreeModel::flags(const QModelIndex &index) const
{
    StructuredEditNode *node = nodeAt(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Filter rows are separate nodes made for display; an edit made on them would not reach the
    // document's tree.
    if (!m_editing || m_filtered)
        return flags;
    if (index.column() == keyColumn) {
        const auto parent = node->parent();
        // Only object members have a key of their own to change. An array element's key is its
        // position, and the root has no parent.
        if (parent && parent->kind() == Kind::object)
            flags |= Qt::ItemIsEditable;
    } else if (index.column() == valueColumn && isTextKind(node->kind())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool StructuredTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (index.column() == keyColumn)
        return commitKey(index, value.toString());
    return commitValue(index, value.toString());
}

bool StructuredTreeModel::isShown(const StructuredEditNode *node) const
{
    return node && indexOf(node).isValid();
}

// Finds a node's index by checking each level up to the top: the node must sit in its parent's
// list at its stored row. A removed node fails this test and gets an invalid index. While a filter
// is shown, nodes of the document's tree fail at the root, which is not in the filter list.
QModelIndex StructuredTreeModel::indexOf(const StructuredEditNode *node) const
{
    if (!node)
        return {};
    const auto parent = node->parent();
    if (!parent) {
        if (m_filtered) {
            const size_t row = size_t(node->row());
            return row < m_filtered->size() && (*m_filtered)[row].get() == node ? createIndex(int(row), 0, const_cast<StructuredEditNode *>(node))
                                                                                : QModelIndex();
        }
        return node == m_root.get() ? createIndex(0, 0, m_root.get()) : QModelIndex();
    }
    // Reads the built list and does not call children(), so a lookup builds no nodes.
    const auto &siblings = parent->expandedChildren();
    const size_t row = size_t(node->row());
    if (!siblings || row >= siblings->size() || (*siblings)[row].get() != node || !indexOf(parent.get()).isValid())
        return {};
    return createIndex(int(row), 0, const_cast<StructuredEditNode *>(node));
}

// --- Modes and search

void StructuredTreeModel::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    // Must come before the mode changes, or a search started in view mode could still put its
    // filter rows into the edit-mode tree.
    cancelFilter();
    m_editing = editing;
    m_matchQuery.clear();
    // These pointers came from the old mode's query; the editor sends its query again after the
    // switch.
    m_matches.clear();
    if (m_filtered) {
        // Dropping the filter resets the whole model, which refreshes all cells, so no separate
        // change signal is needed.
        applyFilter(std::nullopt);
        return;
    }
    // Same rows, other cells: the expansion stays.
    const QModelIndex top = index(0, 0);
    Q_EMIT dataChanged(top, index(0, columnCount() - 1));
}

QString StructuredTreeModel::copyPathTitle() const
{
    return localizedString(m_fileExtension == u"plist" ? "structure.copy_key_path" : "structure.copy_path");
}

bool StructuredTreeModel::isKindMenuEnabled(const QModelIndex &index) const
{
    StructuredEditNode *node = nodeAt(index);
    // The root of a jsonl document keeps its kind; the nodes below it may change theirs.
    return node && m_editing && !(node == m_root.get() && m_fileExtension == u"jsonl");
}

// Stopping is cooperative, and a worker may already have finished with its signal still on the
// way. Raising the generation handles that case: a search started at 4 sees 5 on return and drops
// its result.
void StructuredTreeModel::cancelFilter()
{
    if (m_filtering) {
        m_filtering->request_stop();
        m_filtering.reset();
    }
    ++m_filterGeneration;
}

// Starts a view-mode search and returns at once; the rows change later in applyFilter(). Each call
// first retires the previous search, so fast typing ends with the rows of the last query.
void StructuredTreeModel::filter(const QString &query)
{
    cancelFilter();
    if (query.isEmpty()) {
        if (m_filtered)
            applyFilter(std::nullopt);
        else
            Q_EMIT matchCountChanged(0);
        return;
    }
    StructuredValue document;
    try {
        // Unsaved drafts are searched as typed; an unedited tree is its value.
        document = m_root->resolvedValue();
    } catch (const TolvaneError &error) {
        // A draft that does not parse in its kind ends the search here, and the rows shown before
        // stay as they are.
        Q_EMIT searchFailed(error.description());
        return;
    }
    std::stop_source stop;
    // Copies of a stop source share one state, so a stop requested through the member reaches the
    // token given to the worker.
    m_filtering = stop;
    const quint64 generation = m_filterGeneration;
    auto *watcher = new QFutureWatcher<FilterResult>(this);
    // Connected before the future is set, so that even a search finishing at once is noticed. The
    // handler runs on the GUI thread, where nodes may be created.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_filterGeneration)
            return;
        m_filtering.reset();
        FilterResult result = watcher->result();
        if (result.cancelled)
            return;
        if (result.error) {
            Q_EMIT searchFailed(*result.error);
            return;
        }
        std::vector<StructuredEditNode::Ptr> rows;
        rows.reserve(result.matches.size());
        for (auto &match : result.matches) {
            // The match's path becomes the row's key, so the key column tells where the match sits
            // in the document. The nodes have no parent.
            rows.push_back(StructuredEditNode::make(std::move(match.path), std::move(match.value)));
            // Without a parent the node can't learn its position, and indexOf() needs it to find
            // the row.
            rows.back()->placeAt(qsizetype(rows.size() - 1));
        }
        applyFilter(std::move(rows));
    });
    // The worker gets the document, the query and the token by value and touches no node, since
    // nodes belong to the GUI thread. Errors are turned into data inside the worker, so reading
    // the result doesn't throw them.
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [document, query, token = stop.get_token()] {
        FilterResult result;
        try {
            result.matches = document.matches(query, token);
        } catch (const CancellationError &) {
            result.cancelled = true;
        } catch (const TolvaneError &error) {
            result.error = error.description();
        }
        return result;
    }));
}

// No value brings the document's tree back, while an empty list is a filter without hits and shows
// no rows at all.
void StructuredTreeModel::applyFilter(std::optional<std::vector<StructuredEditNode::Ptr>> rows)
{
    beginResetModel();
    // This may free the old rows that existing indexes point to, so it has to happen between the
    // begin and the end of the reset.
    m_filtered = std::move(rows);
    endResetModel();
    // Sent after the reset, because listeners ask for new indexes straight away.
    Q_EMIT filterApplied();
    Q_EMIT matchCountChanged(m_filtered ? int(m_filtered->size()) : 0);
}

// The edit-mode search: the rows stay and the hits are listed in m_matches. The query is stored
// first, as collectMatches() reads it from the member.
void StructuredTreeModel::setMatchQuery(const QString &query)
{
    m_matchQuery = query;
    m_matches.clear();
    if (!query.isEmpty())
        collectMatches(*m_root, m_matches);
    Q_EMIT matchCountChanged(int(m_matches.size()));
}

void StructuredTreeModel::refreshMatches()
{
    if (m_matchQuery.isEmpty())
        return;
    setMatchQuery(m_matchQuery);
}

namespace {

// Runs test(i) for every i below count, spread over the thread pool when the
// list is long; the values are immutable, so the walks share nothing mutable.
std::vector<char> testEach(size_t count, const std::function<bool(size_t)> &test)
{
    // Chars and not a vector of bool, whose neighbouring entries share bytes; threads writing
    // different entries would then interfere with each other.
    std::vector<char> hits(count, 0);
    if (count < 512) {
        for (size_t i = 0; i < count; ++i)
            hits[i] = test(i);
        return hits;
    }
    struct Slot
    {
        size_t begin;
        size_t end;
    };
    std::vector<Slot> slots;
    // Cuts the list into runs of 256. A count of 600 gives 0 to 255, 256 to 511 and 512 to 599,
    // and no two runs write the same entry.
    for (size_t begin = 0; begin < count; begin += 256)
        slots.push_back({ begin, std::min(count, begin + 256) });
    // Blocks until all runs are done, so the captured references stay valid and the caller's
    // thread changes no node meanwhile.
    QtConcurrent::blockingMap(platform::workerPool(), slots, [&](const Slot &slot) {
        for (size_t i = slot.begin; i < slot.end; ++i)
            hits[i] = test(i);
    });
    return hits;
}

} // namespace

// Lists a node before its descendants, which gives matches in the order the outline shows them.
// With mayHoldMatches false the node's own texts are still tested, but an unbuilt subtree below it
// is skipped.
void StructuredTreeModel::collectMatches(StructuredEditNode &node, std::vector<StructuredEditNode *> &into, bool mayHoldMatches) const
{
    const bool keyMatches = node.key().contains(m_matchQuery, Qt::CaseInsensitive);
    // A container is matched by its key alone; its displayed item count is no part of the
    // document.
    if (keyMatches || (!node.isContainer() && node.displayText().contains(m_matchQuery, Qt::CaseInsensitive)))
        into.push_back(&node);
    // Unbuilt values are tested in place, with case ignored as for the built nodes.
    const StructuredValue::TextProbe probe(m_matchQuery);
    if (const auto &built = node.expandedChildren()) {
        // Unbuilt children hold no edits: their values say at once whether
        // anything below them matches.
        const std::vector<char> below = testEach(built->size(), [&](size_t i) {
            const StructuredEditNode &child = *(*built)[i];
            // A child with built children may hold edits its stored value doesn't know, so it is
            // walked in any case.
            return child.expandedChildren() || probe.holdsBelow(child.value());
        });
        for (size_t i = 0; i < built->size(); ++i)
            collectMatches(*(*built)[i], into, below[i]);
        return;
    }
    if (!node.isContainer() || !mayHoldMatches)
        return;
    // An unbuilt subtree: walk its values and build nodes only on the paths
    // down to matches.
    const StructuredValue &value = node.value();
    const std::vector<char> hits = testEach(size_t(value.count().value_or(0)), [&](size_t i) { return probe.childHolds(value, i); });
    for (size_t i = 0; i < hits.size(); ++i) {
        // The first hit builds this node's children; a level without hits stays unbuilt. Hit i and
        // child i refer to the same position in the value.
        if (hits[i])
            collectMatches(*node.children()[i], into);
    }
}

// --- Edits

void StructuredTreeModel::record(const StructuredEditNode::Ptr &node, StructuredEditNode::Snapshot snapshot)
{
    auto box = std::make_shared<StructuredEditNode::Snapshot>(std::move(snapshot));
    // The history belongs to the root, so an owning pointer to the root in one of its own steps
    // would keep the tree alive for good.
    std::weak_ptr<StructuredEditNode> weak = node;
    m_root->history().record(QUuid::createUuid(), [weak, box] {
        // Swapping makes one step serve both directions: undo puts the old state into the node and
        // leaves the new one in the box, and redo swaps them back.
        if (auto node = weak.lock())
            node->swapState(*box);
    });
    refreshMatches();
}

bool StructuredTreeModel::commitKey(const QModelIndex &index, const QString &text)
{
    auto node = shared(index);
    // An unchanged text is refused, so leaving the editor without typing adds no undo step.
    if (!node || !m_editing || index.column() != keyColumn || !(flags(index) & Qt::ItemIsEditable) || node->key() == text)
        return false;
    auto snapshot = node->snapshot();
    node->setKey(text);
    record(node, std::move(snapshot));
    Q_EMIT dataChanged(index, index);
    return true;
}

bool StructuredTreeModel::commitValue(const QModelIndex &index, const QString &text)
{
    auto node = shared(index);
    if (!node || !m_editing || !isTextKind(node->kind()) || node->displayText() == text)
        return false;
    auto snapshot = node->snapshot();
    // Stores the text unparsed. Text that doesn't fit the kind is accepted here and is reported
    // when the value is resolved.
    node->setDraft(text);
    record(node, std::move(snapshot));
    const QModelIndex cell = index.siblingAtColumn(valueColumn);
    Q_EMIT dataChanged(cell, cell);
    return true;
}

bool StructuredTreeModel::toggleValue(const QModelIndex &index)
{
    auto node = shared(index);
    if (!node || !m_editing || node->kind() != Kind::boolean)
        return false;
    auto snapshot = node->snapshot();
    node->toggleBool();
    record(node, std::move(snapshot));
    const QModelIndex cell = index.siblingAtColumn(valueColumn);
    Q_EMIT dataChanged(cell, cell);
    return true;
}

// Refuses the current kind and kinds the document format doesn't offer. The old state is saved
// with its children before they go, so undo can bring them back.
bool StructuredTreeModel::changeKind(const QModelIndex &index, Kind kind)
{
    auto node = shared(index);
    if (!node || !isKindMenuEnabled(index) || std::find(m_kinds.begin(), m_kinds.end(), kind) == m_kinds.end() || node->kind() == kind)
        return false;
    const QModelIndex row = index.siblingAtColumn(keyColumn);
    auto snapshot = node->snapshot();
    const int count = int(node->childCount());
    // Rows must be announced before they vanish: 3 children give the range 0 to 2. An empty node
    // must skip this, as 0 to -1 is no valid range.
    if (count > 0)
        beginRemoveRows(row, 0, count - 1);
    node->setKind(kind);
    if (count > 0)
        endRemoveRows();
    record(node, std::move(snapshot));
    Q_EMIT dataChanged(row, row.siblingAtColumn(columnCount() - 1));
    return true;
}

// Picks where a new child goes: the selected container, the container around a selected scalar, or
// the root when nothing is selected. A scalar root has no container, so the index is invalid and
// nothing is added.
QModelIndex StructuredTreeModel::addTarget(const QModelIndex &selected) const
{
    StructuredEditNode *node = selected.isValid() ? nodeAt(selected) : m_root.get();
    if (!m_editing || m_filtered || !node)
        return {};
    if (node->isContainer())
        return indexOf(node);
    const auto parent = node->parent();
    return parent ? indexOf(parent.get()) : QModelIndex();
}

QModelIndex StructuredTreeModel::addChild(const QModelIndex &container)
{
    auto node = shared(container);
    if (!node || !m_editing || m_filtered || !node->isContainer())
        return {};
    const QModelIndex parent = container.siblingAtColumn(keyColumn);
    auto snapshot = node->snapshot();
    // New children go to the end, so the row equals the old count: with 2 children the new one is
    // row 2. It must be read before the node changes.
    const int row = int(node->childCount());
    beginInsertRows(parent, row, row);
    auto child = node->addChild();
    endInsertRows();
    record(node, std::move(snapshot));
    // The container's value cell shows its item count, which has just changed.
    Q_EMIT dataChanged(parent.siblingAtColumn(valueColumn), parent.siblingAtColumn(valueColumn));
    return index(row, 0, parent);
}

// The root can't be removed, having no parent. The undo step is recorded on the parent, because
// its child list is what changes.
bool StructuredTreeModel::removeNode(const QModelIndex &index)
{
    auto node = shared(index);
    if (!node || !m_editing || m_filtered)
        return false;
    auto parent = node->parent();
    if (!parent)
        return false;
    const QModelIndex parentIndex = indexOf(parent.get());
    auto snapshot = parent->snapshot();
    // The row must be read while the node is still in the list.
    const int row = int(node->row());
    beginRemoveRows(parentIndex, row, row);
    parent->removeChild(node.get(), false);
    endRemoveRows();
    // Runs after the removal has been reported complete, but before record(), whose match walk
    // reads the new keys.
    parent->renumberElements();
    record(parent, std::move(snapshot));
    // Later elements were renumbered; the container's count changed.
    const int remaining = int(parent->childCount());
    // Removing row 1 of 4 leaves 3, so rows 1 to 2 are reported. Removing the last row leaves
    // nothing behind it to refresh.
    if (row < remaining)
        Q_EMIT dataChanged(this->index(row, keyColumn, parentIndex), this->index(remaining - 1, keyColumn, parentIndex));
    Q_EMIT dataChanged(parentIndex.siblingAtColumn(valueColumn), parentIndex.siblingAtColumn(valueColumn));
    return true;
}

} // namespace tolvane
