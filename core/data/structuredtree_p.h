// The storage behind StructuredValue handles. For core/data only.
#pragma once

#include "core/data/structuredvalue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

namespace tolvane {

// One immutable tree. Decoded documents keep every node here and their
// strings, keys and long integers as UTF-8 in text; values built from parts
// keep their children as handles to other trees.
struct StructuredTree
{
    enum Form : quint8 {
        // string, decimal number and a double with count > 0 (its literal):
        // UTF-8 at payload in text, count bytes.
        inText = 0,
        // string: strings[payload].
        given = 1,
        // object and array: children through links from payload on, count of
        // them (a key node and a value node per member).
        linked = 0,
        // object and array: children are externals (with keys strings) in order.
        external = 1,
    };

    struct Node
    {
        quint8 kind = quint8(StructuredValue::Kind::null);
        // Form, or for numbers the StructuredNumber::Kind.
        quint8 form = 0;
        quint32 count = 0;
        // Bits of a number, a bool, an offset or an index, by kind.
        quint64 payload = 0;
    };

    std::vector<Node> nodes;
    std::vector<quint32> links;
    std::string text;
    std::vector<QString> strings;
    std::vector<QDateTime> dates;
    std::vector<QByteArray> blobs;
    std::vector<StructuredValue> externals;

    QByteArrayView textOf(const Node &node) const { return QByteArrayView(text.data() + node.payload, qsizetype(node.count)); }
};

static_assert(sizeof(StructuredTree::Node) == 16);

} // namespace tolvane
