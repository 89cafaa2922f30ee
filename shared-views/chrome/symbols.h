#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>

class QPainter;

namespace tolvane {

// Symbol names are written as literals ("magnifyingglass"_sym) at every call site, so that the
// symbol-table test can find every name the code uses.
inline QString operator""_sym(const char *name, std::size_t length)
{
    return QString::fromLatin1(name, qsizetype(length));
}

// The symbol table: each symbol name maps to an Adwaita symbolic icon (from the
// installed theme) or to an SVG drawn for this application.
struct Symbols
{
    // Every name in the table.
    static QStringList names();
    static bool contains(const QString &name);
    // The SVG text of the symbol; empty for an unknown name or a missing theme file.
    static QByteArray svg(const QString &name);

    // Draws the symbol centred in rect, as large as fits in a square of pointSize,
    // tinted with colour. bold thickens the strokes slightly (semibold weight).
    // An unknown name draws nothing and logs at debug.
    static void paint(QPainter &painter, const QRectF &rect, const QString &name, qreal pointSize, const QColor &colour, bool bold = false);
};

} // namespace tolvane
