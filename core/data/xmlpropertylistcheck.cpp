/*
 * Scans the raw XML once from left to right, without building a tree, and keeps a running depth
 * from the array and dict tags. Comments and CDATA sections are skipped whole, so tag-like text
 * inside them does not count. The scan answers true at the first container beyond the limit, and
 * false at the end of the input or at a construct that is never closed.
 */
#include "core/data/xmlpropertylistcheck.h"

namespace tolvane {

namespace {

bool startsWithAt(QByteArrayView xml, qsizetype at, QByteArrayView text)
{
    // The length is checked first because sliced requires the range to lie inside the view; at
    // must not exceed the size.
    return xml.size() - at >= text.size() && xml.sliced(at, text.size()) == text;
}

// Whether the tag at at (just after "<", optionally "/") is name, ended by a
// space, "/" or ">".
bool isTag(QByteArrayView xml, qsizetype at, QByteArrayView name)
{
    if (!startsWithAt(xml, at, name))
        return false;
    const qsizetype end = at + name.size();
    if (end >= xml.size())
        return false;
    // The character after the name rules out longer names: "<dictionary>" begins with "dict" but
    // is no dict tag.
    const char next = xml[end];
    return next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' || next == '\r';
}

} // namespace

bool xmlPropertyListNestsDeeperThan(QByteArrayView xml, int limit)
{
    // Starts at -1 so that the root container raises it to 0. With limit 1, three nested arrays
    // reach 0, 1 and 2, and the third returns true.
    qsizetype depth = -1;
    qsizetype at = 0;
    while ((at = xml.indexOf('<', at)) >= 0) {
        if (startsWithAt(xml, at, "<!--")) {
            const qsizetype end = xml.indexOf("-->", at + 4);
            if (end < 0)
                return false;
            at = end + 3;
            continue;
        }
        if (startsWithAt(xml, at, "<![CDATA[")) {
            const qsizetype end = xml.indexOf("]]>", at + 9);
            if (end < 0)
                return false;
            at = end + 3;
            continue;
        }
        const bool closing = startsWithAt(xml, at, "</");
        const qsizetype name = at + (closing ? 2 : 1);
        if (isTag(xml, name, "array") || isTag(xml, name, "dict")) {
            const qsizetype end = xml.indexOf('>', name);
            if (end < 0)
                return false;
            // A self-closed tag such as <array/> has no closing tag to undo an increment, so it
            // leaves the depth alone.
            const bool empty = xml[end - 1] == '/';
            if (closing) {
                --depth;
            } else if (!empty && ++depth > limit) {
                return true;
            }
            at = end + 1;
            continue;
        }
        ++at;
    }
    return false;
}

} // namespace tolvane
