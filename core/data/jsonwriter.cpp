/*
 * Builds JSON by appending to one byte buffer. Every key and value first passes through
 * beginValue(), which writes the comma and line break due before it, going by the item count that
 * m_levels keeps for each open container. A key sets m_afterKey, so the value after it gets
 * neither. The call order is not checked: a key must be followed by one value, and each begin call
 * needs its matching end call.
 */
#include "core/data/jsonwriter.h"

namespace tolvane {

namespace {

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

JsonWriter::JsonWriter(bool pretty) : m_pretty(pretty)
{ }

void JsonWriter::newLine(qsizetype depth)
{
    m_out += '\n';
    m_out.append(depth * 2, ' ');
}

void JsonWriter::beginValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    Level &level = m_levels.back();
    if (level.count++ > 0)
        m_out += ',';
    if (m_pretty)
        newLine(qsizetype(m_levels.size()));
}

void JsonWriter::open(char bracket)
{
    beginValue();
    m_out += bracket;
    m_levels.push_back({});
}

void JsonWriter::close(char bracket)
{
    // Needs an open container. The level is popped before the line break so that the bracket is
    // indented like the line that opened it.
    const bool empty = m_levels.back().count == 0;
    m_levels.pop_back();
    if (m_pretty && !empty)
        newLine(qsizetype(m_levels.size()));
    m_out += bracket;
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(QStringView name)
{
    beginValue();
    appendString(name);
    m_out += m_pretty ? " : " : ":";
    m_afterKey = true;
}

void JsonWriter::string(QStringView text)
{
    beginValue();
    appendString(text);
}

// The text goes out unquoted and unchecked.
void JsonWriter::number(QByteArrayView text)
{
    beginValue();
    m_out += text;
}

void JsonWriter::boolean(bool value)
{
    beginValue();
    m_out += value ? "true" : "false";
}

void JsonWriter::null()
{
    beginValue();
    m_out += "null";
}

void JsonWriter::appendString(QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    m_out.reserve(m_out.size() + utf8.size() + 2);
    m_out += '"';
    for (const char byte : utf8) {
        switch (byte) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\b':
            m_out += "\\b";
            break;
        case '\f':
            m_out += "\\f";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(byte) < 0x20) {
                const auto value = static_cast<unsigned char>(byte);
                const char escape[] = { '\\', 'u', '0', '0', hex[value >> 4], hex[value & 0xf] };
                m_out.append(escape, sizeof escape);
            } else {
                m_out += byte;
            }
        }
    }
    m_out += '"';
}

// ASCII text is already in NFC, so it skips normalization. UTF-8 bytes sort by code point, which
// UTF-16 units do not: U+FF5E precedes U+1F600 here, although the latter's first unit is d83d.
QByteArray JsonWriter::sortKey(const QString &key)
{
    return isAscii(key) ? key.toLatin1() : key.normalized(QString::NormalizationForm_C).toUtf8();
}

bool JsonWriter::keyPrecedes(const QString &a, const QString &b)
{
    return sortKey(a) < sortKey(b);
}

} // namespace tolvane
