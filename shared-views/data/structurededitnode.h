#pragma once

#include "core/base/tolvaneerror.h"
#include "core/data/structuredvalue.h"
#include "shared-views/textviews/editorhistory.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tolvane {

// The kinds the tree editor offers, in menu order, with their labels. This
// table is the menu's own order, independent of StructuredValue::Kind.
namespace StructuredKinds {
using Kind = StructuredValue::Kind;
inline constexpr std::array<Kind, 8> allCases = {
    Kind::string,
    Kind::number,
    Kind::boolean,
    Kind::null,
    Kind::object,
    Kind::array,
    Kind::date,
    Kind::data,
};
const char *titleKey(Kind kind);
QString title(Kind kind);
// Property lists have no null; other documents no date and no data.
std::vector<Kind> available(bool propertyList);
} // namespace StructuredKinds

// One editable value of a structured document: the root, an object member or
// an array element. Children are built on first request and held strongly;
// the parent is held weakly. Scalars typed by the user stay as a draft until
// resolvedValue() parses them in the node's kind. GUI thread only.
class StructuredEditNode : public std::enable_shared_from_this<StructuredEditNode>
{
    struct Private
    {
    };

public:
    using Ptr = std::shared_ptr<StructuredEditNode>;
    using Children = std::vector<Ptr>;

    struct Snapshot
    {
        QString key;
        StructuredValue value;
        std::optional<QString> draft;
        std::optional<Children> expandedChildren;
        bool edited = false;
    };

    class EditError : public TolvaneError
    {
    public:
        enum class Case {
            duplicate,
            invalid,
        };
        static EditError duplicate(const QString &key);
        static EditError invalid(const QString &key, StructuredValue::Kind kind);

        Case errorCase() const { return m_case; }
        const QString &nodeKey() const { return detail(); }
        StructuredValue::Kind kind() const { return m_kind; }
        QString description() const override;

    private:
        EditError(Case errorCase, const QString &key, StructuredValue::Kind kind);
        Case m_case;
        StructuredValue::Kind m_kind;
    };

    static Ptr make(QString key, StructuredValue value, const Ptr &parent = {});
    StructuredEditNode(Private, QString key, StructuredValue value, const Ptr &parent);
    StructuredEditNode(const StructuredEditNode &) = delete;
    StructuredEditNode &operator=(const StructuredEditNode &) = delete;

    const QString &key() const { return m_key; }
    void setKey(const QString &key);
    const StructuredValue &value() const { return m_value; }
    void setValue(const StructuredValue &value);
    const std::optional<QString> &draft() const { return m_draft; }
    void setDraft(const std::optional<QString> &draft);
    Ptr parent() const { return m_parent.lock(); }
    const std::optional<Children> &expandedChildren() const { return m_expandedChildren; }
    bool edited() const { return m_edited; }
    StructuredValue::Kind kind() const { return m_value.kind(); }

    // Builds the children on first use; empty for scalars.
    const Children &children();
    // The number of children without building them; 0 for scalars.
    qsizetype childCount() const;
    // Position among the parent's children; for a parentless node, what its
    // host placed it at (0 for a root).
    qsizetype row() const { return m_row; }
    void placeAt(qsizetype row) { m_row = row; }
    bool isContainer() const;
    // Display path such as $.items[0].name.
    QString path() const;
    // The text a scalar cell shows: the draft, else the scalar text, else empty.
    QString displayText() const;

    void markEdited();
    Ptr addChild();
    // Without renumber the caller calls renumberElements() itself.
    void removeChild(const StructuredEditNode *child, bool renumber = true);
    void setKind(StructuredValue::Kind kind);
    void toggleBool();
    void renumberElements();

    Snapshot snapshot() const;
    // Exchanges the node's editing fields with box: the undo and redo step.
    void swapState(Snapshot &box);

    // The value rebuilt from the edited nodes; an unedited subtree is its
    // stored value, shared. Throws EditError or an error of the JSON reader.
    StructuredValue resolvedValue() const;
    // Text of a resolved value for copying: a scalar's own text unless
    // asDocument, else indented JSON. Safe on any thread.
    static QString exportText(const StructuredValue &value, bool asDocument);

    // Only the root's is used; made on first use.
    EditorHistory &history();

private:
    void setChildren(std::optional<Children> children);

    QString m_key;
    StructuredValue m_value;
    std::weak_ptr<StructuredEditNode> m_parent;
    std::optional<Children> m_expandedChildren;
    std::optional<QString> m_draft;
    std::unique_ptr<EditorHistory> m_history;
    qsizetype m_row = 0;
    bool m_edited = false;
};

} // namespace tolvane
