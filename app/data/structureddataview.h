#pragma once

#include "shared-views/data/structurededitnode.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

class QStackedLayout;

namespace tolvane {

class DocumentSession;
class SourceTextView;
class StructuredTreeEditor;
class StructuredTreeModel;
class TextPreviewState;

// A JSON, JSON Lines or property-list file in the text preview: the tree
// editor over the text state's tree, or over a quick tree of the first
// records while the whole document is being built, or the tree as JSON text.
// Copies and failures go to the session.
class StructuredDataView : public QWidget
{
    Q_OBJECT

public:
    enum class Content { progress, tree, error, text };

    explicit StructuredDataView(DocumentSession &session, QWidget *parent = nullptr);
    ~StructuredDataView() override;

    Content content() const { return m_content; }
    StructuredTreeEditor *treeEditor() const { return m_tree; }
    SourceTextView *textView() const { return m_text; }
    const StructuredEditNode::Ptr &firstRecords() const { return m_firstRecords; }
    const std::optional<QString> &raw() const { return m_raw; }

private:
    StructuredEditNode::Ptr wholeTree() const;
    void refresh();
    void loadTree();
    void buildEditor();
    void renderJSON();
    void show(Content content, QWidget *widget);
    void reportError(const QString &message);

    DocumentSession &m_session;
    std::shared_ptr<TextPreviewState> m_state;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_current = nullptr;
    Content m_content = Content::progress;
    StructuredTreeEditor *m_tree = nullptr;
    StructuredTreeModel *m_treeModel = nullptr;
    SourceTextView *m_text = nullptr;
    // What the shown page was built for.
    StructuredEditNode *m_shownRoot = nullptr;
    bool m_shownEditing = false;
    QString m_shownText;

    StructuredEditNode::Ptr m_firstRecords;
    std::optional<QString> m_raw;
    std::stop_source m_stop;
    std::unique_ptr<std::stop_source> m_renderStop;
    bool m_loading = false;
    // The next text-mode page renders the tree first.
    bool m_needsRender = true;
};

} // namespace tolvane
