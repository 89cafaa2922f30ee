/*
 * Reads PDF objects from a byte view through one cursor, position, which moves on as bytes are
 * consumed. parseObject picks the form from the first byte, leaves strings and names to private
 * helpers and calls itself for the contents of arrays and dictionaries. The helpers step over the
 * opening byte unchecked, so their caller must have seen it. Malformed input ends in syntaxError,
 * after which position may stand inside the unfinished object.
 */
#include "app/pdfedit/pdfscanner.h"

#include "app/pdfedit/pdfreaderror.h"

namespace tolvane {

namespace {

// Being noreturn, it can end functions such as literalString and hexString, which have no value to
// return once the bytes run out.
[[noreturn]] void syntaxError(qsizetype position)
{
    throw PDFReadError(PDFReadErrorCase::syntax, QStringLiteral("offset %1").arg(position));
}

// Gives 0 to 15, or -1 for any other byte; callers test the sign before they combine digits.
int hexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool PDFScanner::skipWhitespace()
{
    const qsizetype size = bytes.size();
    while (position < size) {
        const unsigned char c = at(position);
        if (isWhitespace(c)) {
            ++position;
        } else if (c == '%') {
            // Stops on the line end without taking it; the outer loop then skips it as white
            // space.
            while (position < size && at(position) != '\r' && at(position) != '\n')
                ++position;
        } else {
            return true;
        }
    }
    return false;
}

// An empty result does not tell the end of the data from a delimiter. On a delimiter, position
// stays in front of it, so calling again makes no progress.
QByteArray PDFScanner::nextWord()
{
    if (!skipWhitespace())
        return {};
    const qsizetype begin = position;
    while (position < bytes.size() && !isWhitespace(at(position)) && !isDelimiter(at(position)))
        ++position;
    return bytes.sliced(begin, position - begin).toByteArray();
}

PDFToken PDFScanner::parseObject(int depth)
{
    // Bounds the recursion. The outermost object has depth 0, so a container at depth 63 can still
    // be opened, but anything inside it is at depth 64 and throws.
    if (depth > maximumDepth)
        syntaxError(position);
    if (!skipWhitespace())
        syntaxError(position);
    PDFToken token;
    token.start = position;
    const unsigned char c = at(position);
    if (c == '(') {
        token.kind = PDFToken::Kind::string;
        token.text = literalString();
    } else if (c == '/') {
        token.kind = PDFToken::Kind::name;
        token.text = name();
    } else if (c == '<' && position + 1 < bytes.size() && at(position + 1) == '<') {
        // This form has to be tested before the single "<": hexString would throw at the second
        // "<".
        position += 2;
        auto dictionary = std::make_shared<PDFDictionary>();
        for (;;) {
            if (!skipWhitespace())
                syntaxError(position);
            if (at(position) == '>') {
                if (position + 1 >= bytes.size() || at(position + 1) != '>')
                    syntaxError(position);
                position += 2;
                break;
            }
            const PDFToken key = parseObject(depth + 1);
            if (key.kind != PDFToken::Kind::name)
                syntaxError(key.start);
            // A key without a value, as in "<</A>>", fails in this call: ">" is a delimiter, so
            // the word read there is empty.
            PDFToken value = parseObject(depth + 1);
            // With the key's position, the whole entry can be located in the bytes. In "<</A 12>>"
            // the value has keyStart 2, start 5 and end 7.
            value.keyStart = key.start;
            dictionary->insert(key.text, std::move(value));
        }
        token.kind = PDFToken::Kind::dictionary;
        token.dictionary = std::move(dictionary);
    } else if (c == '<') {
        token.kind = PDFToken::Kind::string;
        token.text = hexString();
    } else if (c == '[') {
        ++position;
        auto elements = std::make_shared<std::vector<PDFToken>>();
        for (;;) {
            if (!skipWhitespace())
                syntaxError(position);
            if (at(position) == ']') {
                ++position;
                break;
            }
            elements->push_back(parseObject(depth + 1));
        }
        token.kind = PDFToken::Kind::array;
        token.elements = std::move(elements);
    } else {
        token.text = nextWord();
        // Reached on a stray delimiter such as ")" or "}", where nextWord takes nothing; without
        // the throw, the array loop would never advance.
        if (token.text.isEmpty())
            syntaxError(position);
        token.kind = PDFToken::Kind::word;
        if (allowsReferences) {
            const std::optional<qint64> number = pdfInteger(token.text);
            if (number && *number > 0) {
                // The look ahead runs on a copy, so this cursor moves past the generation and "R"
                // only when both are there. "12 0 R" becomes the reference 12, 0; in "[12 0 5]"
                // the 12 stays a word and 0 is read as the next element.
                PDFScanner ahead = *this;
                const std::optional<qint64> generation = pdfInteger(ahead.nextWord());
                if (generation && *generation >= 0 && ahead.nextWord() == "R") {
                    token.kind = PDFToken::Kind::ref;
                    token.ref = { *number, *generation };
                    token.text.clear();
                    position = ahead.position;
                }
            }
        }
    }
    token.end = position;
    return token;
}

QByteArray PDFScanner::literalString()
{
    ++position; // "("
    QByteArray out;
    // Counts open parentheses, the first included, so balanced inner ones are content: "(a(b)c)"
    // gives "a(b)c".
    int nesting = 1;
    const qsizetype size = bytes.size();
    while (position < size) {
        const unsigned char c = at(position++);
        if (c == '(') {
            ++nesting;
            out.append(char(c));
        } else if (c == ')') {
            if (--nesting == 0)
                return out;
            out.append(char(c));
        } else if (c == '\r') {
            // CR LF and a lone CR both come out as a single LF.
            if (position < size && at(position) == '\n')
                ++position;
            out.append('\n');
        } else if (c == '\\') {
            if (position >= size)
                syntaxError(position);
            const unsigned char e = at(position++);
            switch (e) {
            case 'n':
                out.append('\n');
                break;
            case 'r':
                out.append('\r');
                break;
            case 't':
                out.append('\t');
                break;
            case 'b':
                out.append('\b');
                break;
            case 'f':
                out.append('\f');
                break;
            // A backslash before a line end continues the string on the next line; neither byte is
            // kept. The case below does the same for CR and CR LF.
            case '\n':
                break;
            case '\r':
                if (position < size && at(position) == '\n')
                    ++position;
                break;
            default:
                if (e >= '0' && e <= '7') {
                    // Takes one to three octal digits: "\101" gives 1, then 8, then 65, which is
                    // "A". Three digits can reach 511, so the value is cut to its low eight bits.
                    int value = e - '0';
                    for (int i = 0; i < 2 && position < size && at(position) >= '0' && at(position) <= '7'; ++i)
                        value = value * 8 + (at(position++) - '0');
                    out.append(char(value & 0xFF));
                } else {
                    // Any other escaped byte stands for itself. This is how "\(" and "\)" get in
                    // without changing nesting.
                    out.append(char(e));
                }
            }
        } else {
            out.append(char(c));
        }
    }
    syntaxError(position);
}

QByteArray PDFScanner::hexString()
{
    ++position; // "<"
    QByteArray out;
    // The first digit of a pair waits here; -1 means that none is waiting.
    int high = -1;
    const qsizetype size = bytes.size();
    while (position < size) {
        const unsigned char c = at(position++);
        if (isWhitespace(c))
            continue;
        if (c == '>') {
            // An odd last digit counts as if a 0 followed: "<901>" gives the bytes 0x90 and 0x10.
            if (high >= 0)
                out.append(char(high * 16));
            return out;
        }
        const int digit = hexDigit(c);
        if (digit < 0)
            syntaxError(position - 1);
        if (high < 0) {
            high = digit;
        } else {
            out.append(char(high * 16 + digit));
            high = -1;
        }
    }
    syntaxError(position);
}

QByteArray PDFScanner::name()
{
    ++position; // "/"
    QByteArray out;
    const qsizetype size = bytes.size();
    while (position < size && !isWhitespace(at(position)) && !isDelimiter(at(position))) {
        const unsigned char c = at(position);
        if (c == '#') {
            // Both digits are checked against the end of the data before they are read. "/A#20B"
            // gives "A B"; a "#" without two hex digits throws.
            const int high = position + 1 < size ? hexDigit(at(position + 1)) : -1;
            const int low = position + 2 < size ? hexDigit(at(position + 2)) : -1;
            if (high < 0 || low < 0)
                syntaxError(position);
            out.append(char(high * 16 + low));
            position += 3;
        } else {
            out.append(char(c));
            ++position;
        }
    }
    return out;
}

void PDFScanner::skipJPEG()
{
    const qsizetype size = bytes.size();
    if (size - position < 2 || at(position) != 0xFF || at(position + 1) != 0xD8)
        syntaxError(position);
    // The walk uses its own index, so position stays at the start of the image unless the end
    // marker is found.
    qsizetype i = position + 2;
    while (i < size) {
        if (at(i) != 0xFF) {
            ++i;
            continue;
        }
        if (i + 1 >= size)
            syntaxError(i);
        const unsigned char marker = at(i + 1);
        // These markers have no length field. 0x00 after 0xFF marks a 0xFF data byte, and 0xD0 to
        // 0xD7 are restart markers inside the image data.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
        } else if (marker == 0xFF) {
            // A repeated 0xFF is fill, so one step is taken and the second 0xFF is tried as the
            // start of the marker.
            i += 1;
        } else if (marker == 0xD9) {
            position = i + 2;
            return;
        } else {
            const qsizetype lengthAt = i + 2;
            if (size - lengthAt < 2)
                syntaxError(i);
            // The big-endian length counts its own two bytes, hence the minimum of 2: 0x00 0x10
            // moves 16 bytes on from lengthAt. Jumping over the segment keeps an end marker inside
            // it, such as that of an embedded thumbnail, from ending the walk.
            const qsizetype length = (qsizetype(at(lengthAt)) << 8) | at(lengthAt + 1);
            if (length < 2 || size - lengthAt < length)
                syntaxError(i);
            i = lengthAt + length;
        }
    }
    syntaxError(i);
}

std::optional<qint64> startXRefOffset(QByteArrayView data)
{
    static constexpr QByteArrayView keyword("startxref");
    // Incremental updates append to the file, so the last keyword belongs to the newest one.
    const qsizetype at = data.lastIndexOf(keyword);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + keyword.size();
    PDFScanner scanner(data.sliced(from, std::min<qsizetype>(32, data.size() - from)), 0, false);
    return pdfInteger(scanner.nextWord());
}

} // namespace tolvane
