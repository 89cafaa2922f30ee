#pragma once

// Small PDF files built in memory for the engine's tests.
#include <QByteArray>
#include <QList>

namespace tolvane::pdftest {

// A file whose objects 1..n have the given bodies (stream bodies included),
// one classic table and a trailer with Size and the extra entries.
inline QByteArray buildFile(const QList<QByteArray> &bodies, const QByteArray &trailerEntries = "/Root 1 0 R")
{
    QByteArray out("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) + ' ' + trailerEntries + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// Object 1 at offset 9, then "xref", table text, "trailer", trailer text and
// a startxref naming the "xref" keyword.
inline constexpr qsizetype firstObjectOffset = 9;
inline QByteArray withTable(const QByteArray &table, const QByteArray &trailer)
{
    QByteArray out("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");
    const qsizetype xref = out.size();
    out += "xref\n" + table + "trailer\n" + trailer + "\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// A stream object body with the given dictionary entries (Length added) and data.
inline QByteArray streamBody(const QByteArray &entries, const QByteArray &data)
{
    return "<< /Length " + QByteArray::number(data.size()) + ' ' + entries + " >>\nstream\n" + data + "\nendstream";
}

} // namespace tolvane::pdftest
