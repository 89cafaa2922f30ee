#include "core/text/propertylistformat.h"

#include "core/text/propertylisterror.h"
#include "core/text/propertylistvalue.h"

#include <QString>

#include <cctype>

namespace tolvane {

namespace {

// Deeper input is refused rather than risk the stack.
constexpr int deepestOpenStepNesting = 512;

class OpenStepScanner
{
public:
    explicit OpenStepScanner(QStringView text) : m_text(text) { }

    bool document()
    {
        skipBlanks();
        if (atEnd())
            return false;
        if (!value(0))
            return false;
        skipBlanks();
        if (atEnd())
            return true;
        // A strings file: key = value; pairs without braces.
        if (peek() != u'=')
            return false;
        m_pos = 0;
        return entries(0, false);
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return m_text.at(m_pos); }

    static bool isBareCharacter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'$' || u == u'/' || u == u':' || u == u'.'
            || u == u'-' || u == u'+';
    }

    void skipBlanks()
    {
        while (!atEnd()) {
            if (peek().isSpace()) {
                ++m_pos;
            } else if (m_text.sliced(m_pos).startsWith(u"//")) {
                while (!atEnd() && peek() != u'\n' && peek() != u'\r')
                    ++m_pos;
            } else if (m_text.sliced(m_pos).startsWith(u"/*")) {
                const qsizetype end = m_text.indexOf(u"*/", m_pos + 2);
                m_pos = end < 0 ? m_text.size() : end + 2;
            } else {
                return;
            }
        }
    }

    bool value(int depth)
    {
        if (depth > deepestOpenStepNesting || atEnd())
            return false;
        const QChar c = peek();
        if (c == u'{') {
            ++m_pos;
            return entries(depth + 1, true);
        }
        if (c == u'(') {
            ++m_pos;
            return elements(depth + 1);
        }
        if (c == u'<') {
            ++m_pos;
            return data();
        }
        return string();
    }

    bool string()
    {
        const QChar c = peek();
        if (c == u'"' || c == u'\'') {
            for (++m_pos; !atEnd(); ++m_pos) {
                if (peek() == u'\\')
                    ++m_pos;
                else if (peek() == c)
                    return ++m_pos, true;
            }
            return false;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && isBareCharacter(peek()))
            ++m_pos;
        return m_pos > start;
    }

    bool data()
    {
        qsizetype digits = 0;
        for (; !atEnd(); ++m_pos) {
            const QChar c = peek();
            if (c == u'>')
                return ++m_pos, digits % 2 == 0;
            if (isxdigit(c.unicode()) && c.unicode() < 0x80)
                ++digits;
            else if (!c.isSpace())
                return false;
        }
        return false;
    }

    bool elements(int depth)
    {
        skipBlanks();
        while (!atEnd() && peek() != u')') {
            if (!value(depth))
                return false;
            skipBlanks();
            if (!atEnd() && peek() == u',') {
                ++m_pos;
                skipBlanks();
            } else if (atEnd() || peek() != u')') {
                return false;
            }
        }
        return !atEnd() && (++m_pos, true);
    }

    // key = value; entries up to "}" (braced) or the end of the text.
    bool entries(int depth, bool braced)
    {
        for (;;) {
            skipBlanks();
            if (atEnd())
                return !braced;
            if (braced && peek() == u'}')
                return ++m_pos, true;
            if (!string())
                return false;
            skipBlanks();
            if (atEnd() || peek() != u'=')
                return false;
            ++m_pos;
            skipBlanks();
            if (!value(depth))
                return false;
            skipBlanks();
            if (atEnd() || peek() != u';')
                return false;
            ++m_pos;
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

bool isOpenStepPropertyList(QStringView text)
{
    return OpenStepScanner(text).document();
}

PropertyListFormat detectPropertyListFormat(QByteArrayView bytes, QStringView text)
{
    if (bytes.startsWith("bplist")) {
        (void)PropertyListValue::fromBinary(bytes);
        return PropertyListFormat::binary;
    }
    QStringView content = text;
    if (content.startsWith(QChar(0xFEFF)))
        content = content.sliced(1);
    if (content.trimmed().startsWith(u'<')) {
        try {
            (void)PropertyListValue::fromXml(content.toUtf8());
            return PropertyListFormat::xml;
        } catch (const PropertyListError &) {
            // An old-style list may be a single <hex data> value.
            if (!isOpenStepPropertyList(content))
                throw;
            return PropertyListFormat::openStep;
        }
    }
    if (isOpenStepPropertyList(content))
        return PropertyListFormat::openStep;
    throw PropertyListError(QStringLiteral("text"));
}

} // namespace tolvane
