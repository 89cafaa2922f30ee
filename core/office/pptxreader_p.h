#pragma once

// The deck reader's machinery: the element tree of one XML part, the state
// of one open, and the slide, shape, table and text readers over it.

#include "core/office/officerelationship.h"
#include "core/office/pptxparser.h"

#include <QHash>
#include <QTransform>

#include <optional>

namespace tolvane::pptx {

// One XML element: its local name, its attributes as written, its children,
// and character data for "t" elements only.
struct Node
{
    QByteArray tag;
    std::vector<std::pair<QByteArray, QByteArray>> attributes;
    std::vector<Node> children;
    QString text;

    // The first child whose tag is exactly tag; null when none.
    const Node *firstChild(QByteArrayView tag) const;
    // The attribute whose name is exactly key; null when none.
    const QByteArray *attribute(QByteArrayView key) const;
    // The attribute read as a whole decimal number (optional sign, digits,
    // within 64 bits); none when absent or anything else.
    std::optional<double> number(QByteArrayView key) const;
    // "r:<name>", else any attribute named "<prefix>:<name>" (the first written).
    const QByteArray *prefixedAttribute(QByteArrayView name) const;
};

using NodePtr = std::shared_ptr<const Node>;

// The element limit of one part in scope: 30000 Quick Look, 200000 application.
int nodeLimit(PreviewScope scope);

// The tree of one member's XML, read under the scope's one-part byte cap.
// Throws PreviewLimitError, InspectionError "presentation.invalid" (not
// well-formed, over the element limit, nested deeper than 64, no root), the
// archive's errors and CancellationError.
NodePtr parsePart(const QString &path, const ZipArchive &archive, std::stop_token stop);

// The tree of bytes; what parsePart does after reading.
NodePtr parseBytes(QByteArrayView bytes, int limit, std::stop_token stop);

using Relationships = QHash<QString, OfficeRelationship>;

// The state of one open.
struct Reader
{
    Reader(const ZipArchive &archive, QTransform scale, std::stop_token stop);

    const ZipArchive &archive;
    // EMU to slide fractions.
    const QTransform scale;
    const std::stop_token stop;
    QHash<QString, NodePtr> parts;
    QHash<QString, Relationships> references;
    // The current slide's colour names.
    QHash<QByteArray, quint32> palette;
    // The current master's txStyles.
    const Node *masterStyles = nullptr;
    qint64 remainingXML = 0;

    // A slide or notes part, charged to the XML budget.
    NodePtr loadPart(const QString &path);
    // A layout, master or theme, parsed and charged once per open; null for no path.
    const Node *part(const std::optional<QString> &path);
    std::optional<QString> masterPath(const QString &path) const;
    std::optional<QString> themePath(const QString &path) const;
};

// The relationship of kind with the smallest id, so the choice never depends on hashing.
std::optional<QString> firstPath(const Relationships &relationships, const QString &kind);

PPTXParser::Slide loadSlide(const QString &path, Reader &reader);

std::optional<quint32> resolveColor(const Node *fill, const Reader &reader);

PPTXParser::TextBox parseTextBody(
    const Node *own, const Node *cellProperties, const std::vector<const Node *> &inherited, const Node *masterStyle, qreal defaultSize, const Reader &reader);

void parseShapeTree(const Node &tree, const QTransform &transform, const std::vector<const Node *> &inheritedTrees, const Relationships &relationships,
    Reader &reader, std::vector<PPTXParser::Element> &elements);

PPTXParser::Table parseTable(const Node &table, const Reader &reader);

} // namespace tolvane::pptx
