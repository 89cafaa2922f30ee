// Reads a table from the first part of the input, then applies edits that
// the rest of the input chooses, both to the table and to a plain model (a
// header list and a list of string lists edited as the operations describe).
// After every edit both must hold the same rows and write the same text.
#include "core/data/delimitedtable.h"

#include <algorithm>
#include <cstdlib>

using tolvane::DelimitedTable;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void padTo(QStringList &list, qsizetype length)
{
    while (list.size() < length)
        list.append(QString());
}

struct Model
{
    QStringList headers;
    QStringList original;
    QList<QStringList> rows;
    std::uint8_t delimiter = DelimitedTable::comma;

    void recompute(qsizetype width) { headers = DelimitedTable::displayNames(original, width); }
    void extend() { padTo(original, headers.size()); }

    void setHeader(const QString &name, qsizetype column)
    {
        if (column < 0)
            return;
        padTo(original, column + 1);
        original[column] = name;
        recompute(std::max(headers.size(), original.size()));
    }

    void setValue(const QString &text, qsizetype row, qsizetype column)
    {
        if (row < 0 || row >= rows.size() || column < 0)
            return;
        if (column >= headers.size())
            setHeader(QString(), column);
        padTo(rows[row], column + 1);
        rows[row][column] = text;
    }

    void moveColumn(qsizetype from, qsizetype to)
    {
        if (from == to || from < 0 || to < 0 || from >= headers.size() || to >= headers.size())
            return;
        extend();
        original.move(from, to);
        recompute(original.size());
        for (QStringList &cells : rows) {
            padTo(cells, std::max(from, to) + 1);
            cells.move(from, to);
        }
    }

    void insertColumn(qsizetype at, const QString &name)
    {
        at = std::clamp<qsizetype>(at, 0, headers.size());
        extend();
        original.insert(at, name);
        recompute(original.size());
        for (QStringList &cells : rows) {
            padTo(cells, at);
            cells.insert(at, QString());
        }
    }

    void removeColumn(qsizetype at)
    {
        if (headers.size() < 2 || at < 0 || at >= headers.size())
            return;
        extend();
        original.removeAt(at);
        recompute(original.size());
        for (QStringList &cells : rows) {
            if (at < cells.size())
                cells.removeAt(at);
        }
    }

    void appendColumns(qsizetype to)
    {
        if (headers.size() >= to)
            return;
        extend();
        for (qsizetype number = headers.size() + 1; number <= to; ++number)
            original.append(QStringLiteral("c%1").arg(number));
        recompute(to);
    }

    QString serialized() const
    {
        QString text;
        if (!original.isEmpty())
            text += DelimitedTable::record(original, delimiter) + QLatin1String("\r\n");
        for (const QStringList &cells : rows)
            text += DelimitedTable::record(cells, delimiter) + QLatin1String("\r\n");
        return text;
    }
};

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) { }
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // A short text over the characters that matter to the writer.
    QString text()
    {
        static const char16_t alphabet[] = { u'a', u'b', u',', u'\t', u'"', u'\r', u'\n', u' ', u'\u00e9', u'|', u'1', u'.' };
        QString out;
        for (int length = byte() % 6; length > 0; --length)
            out += QChar(alphabet[byte() % std::size(alphabet)]);
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t delimiter = data[0] & 1 ? DelimitedTable::tab : DelimitedTable::comma;
    const size_t textSize = std::min<size_t>(size - 1, data[1]);
    const QByteArray text(reinterpret_cast<const char *>(data + 2), qsizetype(std::min(textSize, size - 2)));
    std::optional<DelimitedTable> table;
    try {
        table = DelimitedTable::parse(text, delimiter);
    } catch (const DelimitedTable::ParseError &) {
        return 0;
    }
    Model model { table->headers(), table->originalHeaders(), table->rows(), delimiter };
    require(model.serialized() == table->serialized());

    Input input(data + 2 + text.size(), size - 2 - size_t(text.size()));
    while (!input.atEnd()) {
        const uint8_t op = input.byte() % 7;
        const qsizetype a = qsizetype(input.byte() % 12) - 1;
        const qsizetype b = qsizetype(input.byte() % 12) - 1;
        switch (op) {
        case 0: {
            const QString value = input.text();
            table->setValue(value, a, b);
            model.setValue(value, a, b);
            break;
        }
        case 1: {
            const QString name = input.text();
            table->setHeader(name, a);
            model.setHeader(name, a);
            break;
        }
        case 2:
            table->moveColumn(a, b);
            model.moveColumn(a, b);
            break;
        case 3: {
            const QString name = input.text();
            table->insertColumn(a, name);
            model.insertColumn(a, name);
            break;
        }
        case 4:
            table->removeColumn(a);
            model.removeColumn(a);
            break;
        case 5:
            table->appendColumns(b, [](qsizetype number) { return QStringLiteral("c%1").arg(number); });
            model.appendColumns(b);
            break;
        case 6: {
            // A copy taken now must not see later edits.
            const DelimitedTable copy = *table;
            const QString before = copy.serialized();
            table->setValue(QStringLiteral("z"), 0, 0);
            require(copy.serialized() == before);
            model.setValue(QStringLiteral("z"), 0, 0);
            break;
        }
        }
        require(table->headers() == model.headers);
        require(table->originalHeaders() == model.original);
        require(table->rows() == model.rows);
        require(table->serialized() == model.serialized());
    }
    return 0;
}
