#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <compare>

namespace tolvane {

// An indirect reference: object number and generation.
struct PDFRef
{
    qint64 number = 0;
    qint64 generation = 0;

    friend bool operator==(const PDFRef &, const PDFRef &) = default;
    friend auto operator<=>(const PDFRef &, const PDFRef &) = default;
};

inline size_t qHash(const PDFRef &ref, size_t seed = 0)
{
    return qHashMulti(seed, ref.number, ref.generation);
}

} // namespace tolvane
