// Parses arbitrary bytes as CSV or TSV under varying limits, checks the table's
// invariants, and checks that writing a fully read table reads back the same.
#include "core/data/delimitedtable.h"

#include <QSet>

#include <cstdlib>

using tolvane::DelimitedTable;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkInvariants(const DelimitedTable &table)
{
    require(table.originalHeaders().size() <= table.headers().size());
    QSet<QString> names;
    for (const QString &name : table.headers()) {
        require(!name.isEmpty());
        names.insert(name);
    }
    require(names.size() == table.headers().size());
    for (const QStringList &row : table.rows())
        require(row.size() <= table.headers().size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t control = data[0];
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const std::uint8_t delimiter = control & 1 ? DelimitedTable::tab : DelimitedTable::comma;
    const qint64 rowLimit = control & 2 ? (control >> 4) : DelimitedTable::unlimited;
    const qint64 columnLimit = control & 4 ? 1 + ((control >> 4) & 3) : DelimitedTable::unlimited;
    try {
        const DelimitedTable table = DelimitedTable::decode(text, delimiter, rowLimit, columnLimit);
        checkInvariants(table);
        if (table.isComplete() && !(control & 6)) {
            const DelimitedTable again = DelimitedTable::parse(table.serialized(), delimiter);
            require(again.originalHeaders() == table.originalHeaders());
            require(again.rows() == table.rows());
        }
        DelimitedTable edited = table;
        edited.moveColumn(0, 1);
        edited.insertColumn(1, QStringLiteral("x"));
        edited.removeColumn(0);
        checkInvariants(edited);
        (void)edited.projectedRows(QStringLiteral("a"), DelimitedTable::Sort { 0, false });
        (void)edited.exportRows(false);
    } catch (const DelimitedTable::ParseError &) { }
    return 0;
}
