// A one-pass RTF reader: a tokenizer over the bytes and a stack of group
// states, writing runs through a QTextCursor as paragraphs end.
#include "core/office/rtfreader.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/richimage_p.h"

#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace tolvane {

namespace {

constexpr int maximumDepth = 256;
constexpr int maximumSkip = 16;
constexpr double twipsPerPoint = 20.0;

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("rich.unreadable"));
}

enum class Destination {
    text,
    skip,
    fontTable,
    colorTable,
    styleSheet,
    picture,
    attachment,
};

enum class PictureType { none, png, jpeg };

struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int font = -1;
    int halfPoints = 24;
    int foreground = 0;
    int background = 0;
    int vertical = 0;
};

struct ParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
};

struct GroupState
{
    Destination destination = Destination::text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    int style = 0;
};

struct Font
{
    QString name;
    int charset = 0;
};

// Windows code page of an RTF \fcharset; 0 for "use the document's".
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

const char *encodingOfCodePage(int codePage)
{
    switch (codePage) {
    case 932:
        return "Shift_JIS";
    case 949:
        return "windows-949";
    case 936:
        return "GBK";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 874:
        return "windows-874";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    default:
        return "windows-1252";
    }
}

bool isSkippedDestination(QByteArrayView word)
{
    static const QByteArrayView skipped[] = { "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
        "annotation", "atnid", "atnauthor", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "objdata", "fldinst", "xmlnstbl",
        "themedata", "colorschememapping", "datastore", "latentstyles", "nonshppict", "private", "mmathPr", "generator", "pnseclvl", "bkmkstart", "bkmkend",
        "xe", "tc", "txe", "userprops", "template", "docvar", "comment", "title", "author", "operator", "keywords", "subject", "doccomm", "company", "category",
        "manager", "hlinkbase", "objclass", "objname", "objtime", "protusertbl" };
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

class Parser
{
public:
    Parser(QByteArrayView bytes, PreviewScope scope, const RtfReader::Attachments &attachments, const std::stop_token &stop)
        : m_bytes(bytes), m_scope(scope), m_attachments(attachments), m_stop(stop), m_document(std::make_unique<QTextDocument>()), m_cursor(m_document.get())
    {
        m_document->setUndoRedoEnabled(false);
    }

    RtfReader::Result run()
    {
        if (!m_bytes.startsWith("{\\rtf"))
            unreadable();
        m_states.emplace_back();
        while (m_at < m_bytes.size()) {
            if ((m_at & 0xffff) == 0)
                throwIfCancelled(m_stop);
            const char c = m_bytes[m_at++];
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlWord();
            else if (c != '\r' && c != '\n')
                byte(uchar(c), false);
            if (m_states.empty())
                break;
        }
        // A missing last brace is forgiven, other open groups are not.
        if (m_states.size() > 2)
            unreadable();
        if (!m_states.empty())
            m_lastPara = state().para;
        flush();
        finishParagraph(false);
        m_document->setUndoRedoEnabled(true);
        m_document->setModified(false);
        return { std::move(m_document), m_attributes };
    }

private:
    GroupState &state() { return m_states.back(); }

    void openGroup()
    {
        if (int(m_states.size()) >= maximumDepth)
            unreadable();
        flush();
        GroupState next = state();
        m_states.push_back(next);
        m_groupStart = true;
    }

    void closeGroup()
    {
        flush();
        const GroupState closing = state();
        m_states.pop_back();
        m_groupStart = false;
        if (m_states.size() <= 1) {
            // The document's own group ends here; anything after it is ignored.
            m_lastPara = closing.para;
            m_states.clear();
            return;
        }
        if (closing.destination == Destination::picture && state().destination != Destination::picture)
            insertPicture();
        else if (closing.destination == Destination::attachment && state().destination != Destination::attachment)
            insertAttachment();
        else if (closing.destination == Destination::fontTable && state().destination == Destination::fontTable)
            m_fontEntry.reset();
        m_skipBytes = 0;
    }

    // A parameter: optional "-" and up to 10 digits; a value past 32 bits is refused.
    std::optional<qint64> parameter()
    {
        qsizetype i = m_at;
        bool negative = false;
        if (i < m_bytes.size() && m_bytes[i] == '-') {
            negative = true;
            ++i;
        }
        const qsizetype digits = i;
        qint64 value = 0;
        while (i < m_bytes.size() && m_bytes[i] >= '0' && m_bytes[i] <= '9') {
            value = value * 10 + (m_bytes[i] - '0');
            if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
                unreadable();
            ++i;
        }
        if (i == digits)
            return std::nullopt;
        m_at = i;
        value = negative ? -value : value;
        if (value > std::numeric_limits<qint32>::max())
            unreadable();
        return value;
    }

    void controlWord()
    {
        if (m_at >= m_bytes.size())
            return;
        const char c = m_bytes[m_at];
        const bool startsGroup = m_groupStart;
        m_groupStart = false;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            ++m_at;
            controlSymbol(c, startsGroup);
            return;
        }
        const qsizetype start = m_at;
        while (m_at < m_bytes.size() && ((m_bytes[m_at] >= 'a' && m_bytes[m_at] <= 'z') || (m_bytes[m_at] >= 'A' && m_bytes[m_at] <= 'Z')))
            ++m_at;
        const QByteArrayView word = m_bytes.sliced(start, std::min<qsizetype>(m_at - start, 32));
        const std::optional<qint64> value = parameter();
        if (m_at < m_bytes.size() && m_bytes[m_at] == ' ')
            ++m_at;
        if (word == "bin") {
            binary(value.value_or(0));
            return;
        }
        if (m_skipBytes > 0 && word != "u") {
            --m_skipBytes;
            return;
        }
        apply(word, value, startsGroup);
    }

    void controlSymbol(char c, bool startsGroup)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(uchar(c), true);
            break;
        case '\'':
            hexByte();
            break;
        case '*':
            if (startsGroup || m_ignorable) {
                m_ignorable = true;
                m_groupStart = true;
            }
            break;
        case '~':
            unicode(0x00a0);
            break;
        case '-':
            unicode(0x00ad);
            break;
        case '_':
            unicode(0x2011);
            break;
        case '\n':
        case '\r':
            paragraph();
            break;
        case '\t':
            unicode('\t');
            break;
        default:
            break;
        }
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void hexByte()
    {
        if (m_at + 2 > m_bytes.size())
            unreadable();
        const int high = hexDigit(m_bytes[m_at]);
        const int low = hexDigit(m_bytes[m_at + 1]);
        m_at += 2;
        if (high >= 0 && low >= 0)
            byte(uchar(high * 16 + low), true);
    }

    void binary(qint64 count)
    {
        if (count < 0 || count > m_bytes.size() - m_at)
            unreadable();
        if (state().destination == Destination::picture)
            m_picture.append(m_bytes.sliced(m_at, count));
        m_at += count;
    }

    // The control words that change state or insert text; the rest are ignored.
    void apply(QByteArrayView word, std::optional<qint64> value, bool startsGroup)
    {
        if (startsGroup && m_ignorable) {
            m_ignorable = false;
            if (word == "shppict" || word == "fldrslt")
                return;
            if (word != "NeXTGraphic") {
                state().destination = Destination::skip;
                return;
            }
        }
        m_ignorable = false;
        if (state().destination == Destination::skip)
            return;
        const int v = int(value.value_or(1));
        if (startsGroup && destination(word))
            return;
        if (state().destination == Destination::picture) {
            picture(word, v);
            return;
        }
        if (state().destination == Destination::colorTable) {
            colour(word, v);
            return;
        }
        if (documentWord(word, value))
            return;
        // Text so far belongs to the format before this word.
        flush();
        if (charWord(word, value, v) || paraWord(word, v))
            return;
        textWord(word, v);
    }

    bool destination(QByteArrayView word)
    {
        GroupState &s = state();
        if (word == "fonttbl") {
            s.destination = Destination::fontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::colorTable;
            m_colours.clear();
            m_colour = {};
        } else if (word == "stylesheet") {
            s.destination = Destination::styleSheet;
        } else if (word == "pict") {
            s.destination = Destination::picture;
            m_picture.clear();
            m_pictureHex.clear();
            m_pictureType = PictureType::none;
            m_pictureSize = {};
        } else if (word == "NeXTGraphic") {
            s.destination = Destination::attachment;
            m_attachmentName.clear();
        } else if (isSkippedDestination(word)) {
            s.destination = Destination::skip;
        } else {
            return false;
        }
        flush();
        return true;
    }

    bool documentWord(QByteArrayView word, std::optional<qint64> value)
    {
        const double points = double(value.value_or(0)) / twipsPerPoint;
        auto margins = [&]() -> QMarginsF & {
            if (!m_attributes.margins)
                m_attributes.margins = QMarginsF(90, 72, 90, 72);
            return *m_attributes.margins;
        };
        auto paper = [&]() -> QSizeF & {
            if (!m_attributes.paperSize)
                m_attributes.paperSize = QSizeF(612, 792);
            return *m_attributes.paperSize;
        };
        if (word == "ansicpg")
            m_codePage = int(value.value_or(1252));
        else if (word == "deff")
            m_defaultFont = int(value.value_or(0));
        else if (word == "paperw")
            paper().setWidth(std::clamp(points, 1.0, 14400.0));
        else if (word == "paperh")
            paper().setHeight(std::clamp(points, 1.0, 14400.0));
        else if (word == "margl")
            margins().setLeft(std::clamp(points, 0.0, 7200.0));
        else if (word == "margr")
            margins().setRight(std::clamp(points, 0.0, 7200.0));
        else if (word == "margt")
            margins().setTop(std::clamp(points, 0.0, 7200.0));
        else if (word == "margb")
            margins().setBottom(std::clamp(points, 0.0, 7200.0));
        else if (word == "uc")
            state().unicodeSkip = int(std::clamp<qint64>(value.value_or(1), 0, maximumSkip));
        else if (word == "u")
            unicodeEscape(value.value_or(0));
        else
            return false;
        return true;
    }

    bool charWord(QByteArrayView word, std::optional<qint64> value, int v)
    {
        CharState &c = state().chars;
        const bool on = !value || *value != 0;
        if (word == "b")
            c.bold = on;
        else if (word == "i")
            c.italic = on;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth")
            c.underline = on;
        else if (word == "ulnone")
            c.underline = false;
        else if (word == "strike" || word == "striked")
            c.strike = on;
        else if (word == "f")
            selectFont(v);
        else if (word == "fs")
            c.halfPoints = std::clamp(v, 2, 3276);
        else if (word == "cf")
            c.foreground = std::max(v, 0);
        else if (word == "cb" || word == "highlight" || word == "chcbpat")
            c.background = std::max(v, 0);
        else if (word == "super")
            c.vertical = 1;
        else if (word == "sub")
            c.vertical = -1;
        else if (word == "nosupersub")
            c.vertical = 0;
        else if (word == "plain")
            c = CharState {};
        else if (word == "fcharset" && m_fontEntry)
            m_fonts[*m_fontEntry].charset = v;
        else if (word == "cs" && state().destination == Destination::styleSheet)
            state().style = -1 - std::max(v, 0);
        else if (word == "cs")
            applyStyle(-1 - std::max(v, 0));
        else
            return false;
        return true;
    }

    bool paraWord(QByteArrayView word, int v)
    {
        ParaState &p = state().para;
        const int twips = std::clamp(v, -31680, 31680);
        if (word == "pard") {
            p = ParaState {};
            state().style = 0;
        } else if (word == "ql")
            p.alignment = Qt::AlignLeft;
        else if (word == "qc")
            p.alignment = Qt::AlignHCenter;
        else if (word == "qr")
            p.alignment = Qt::AlignRight;
        else if (word == "qj")
            p.alignment = Qt::AlignJustify;
        else if (word == "li")
            p.left = twips;
        else if (word == "ri")
            p.right = twips;
        else if (word == "fi")
            p.first = twips;
        else if (word == "sb")
            p.before = std::max(twips, 0);
        else if (word == "sa")
            p.after = std::max(twips, 0);
        else if (word == "s" && state().destination == Destination::styleSheet)
            state().style = std::max(v, 0);
        else if (word == "s")
            applyStyle(std::max(v, 0));
        else
            return false;
        return true;
    }

    void textWord(QByteArrayView word, int)
    {
        if (word == "par" || word == "row")
            paragraph();
        else if (word == "line")
            unicode(QChar::LineSeparator);
        else if (word == "tab" || word == "cell")
            unicode('\t');
        else if (word == "emdash")
            unicode(0x2014);
        else if (word == "endash")
            unicode(0x2013);
        else if (word == "bullet")
            unicode(0x2022);
        else if (word == "lquote")
            unicode(0x2018);
        else if (word == "rquote")
            unicode(0x2019);
        else if (word == "ldblquote")
            unicode(0x201c);
        else if (word == "rdblquote")
            unicode(0x201d);
        else if (word == "emspace")
            unicode(0x2003);
        else if (word == "enspace")
            unicode(0x2002);
    }

    void selectFont(int index)
    {
        if (state().destination == Destination::fontTable) {
            m_fontEntry = index;
            m_fonts[index] = Font {};
            return;
        }
        flush();
        state().chars.font = index;
    }

    void applyStyle(int index)
    {
        const auto style = m_styles.constFind(index);
        if (style == m_styles.constEnd())
            return;
        state().chars = style->chars;
        if (index >= 0)
            state().para = style->para;
    }

    void colour(QByteArrayView word, int v)
    {
        const int component = std::clamp(v, 0, 255);
        if (word == "red")
            m_colour.setRed(component);
        else if (word == "green")
            m_colour.setGreen(component);
        else if (word == "blue")
            m_colour.setBlue(component);
        m_colourSet = true;
    }

    void picture(QByteArrayView word, int v)
    {
        if (word == "pngblip")
            m_pictureType = PictureType::png;
        else if (word == "jpegblip")
            m_pictureType = PictureType::jpeg;
        else if (word == "picwgoal")
            m_pictureSize.setWidth(std::clamp(v, 0, 316800) / twipsPerPoint);
        else if (word == "pichgoal")
            m_pictureSize.setHeight(std::clamp(v, 0, 316800) / twipsPerPoint);
    }

    // One byte of text or table content; escaped says it came from \' or a symbol.
    void byte(uchar c, bool escaped)
    {
        if (m_skipBytes > 0) {
            --m_skipBytes;
            return;
        }
        m_ignorable = false;
        switch (state().destination) {
        case Destination::skip:
            return;
        case Destination::picture:
            if (!escaped)
                m_pictureHex.append(char(c));
            return;
        case Destination::fontTable:
            if (m_fontEntry && c == ';')
                m_fontEntry.reset();
            else if (m_fontEntry && c >= 0x20)
                m_fonts[*m_fontEntry].name.append(QLatin1Char(char(c)));
            return;
        case Destination::colorTable:
            if (c == ';') {
                m_colours.push_back(m_colourSet ? std::optional<QColor>(m_colour) : std::nullopt);
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            return;
        case Destination::styleSheet:
            if (c == ';')
                m_styles[state().style] = state();
            return;
        case Destination::attachment:
            m_attachmentName.append(char(c));
            return;
        case Destination::text:
            break;
        }
        if (m_dropAttachmentMark) {
            m_dropAttachmentMark = false;
            if (c == 0xac)
                return;
        }
        const int codePage = currentCodePage();
        if (codePage != m_pendingCodePage)
            flushBytes();
        m_pendingCodePage = codePage;
        m_pending.append(char(c));
    }

    int currentCodePage() const
    {
        int font = m_states.back().chars.font;
        if (font < 0)
            font = m_defaultFont;
        const auto it = m_fonts.constFind(font);
        const int page = it == m_fonts.constEnd() ? 0 : codePageOfCharset(it->charset);
        return page != 0 ? page : m_codePage;
    }

    void unicodeEscape(qint64 value)
    {
        if (value < 0)
            value += 65536;
        char32_t code = value < 0 || value > 0x10ffff ? 0xfffd : char32_t(value);
        unicode(code);
        m_skipBytes = state().unicodeSkip;
    }

    void unicode(char32_t code)
    {
        if (state().destination != Destination::text) {
            if (state().destination == Destination::attachment && code < 0x80)
                m_attachmentName.append(char(code));
            else if (state().destination == Destination::fontTable && m_fontEntry && code >= 0x20 && code < 0xd800)
                m_fonts[*m_fontEntry].name.append(QChar(char16_t(code)));
            return;
        }
        m_dropAttachmentMark = false;
        flushBytes();
        if (code >= 0xd800 && code <= 0xdbff) {
            m_highSurrogate = char16_t(code);
            return;
        }
        if (code >= 0xdc00 && code <= 0xdfff && m_highSurrogate) {
            m_run.append(QChar(m_highSurrogate));
            m_run.append(QChar(char16_t(code)));
            m_highSurrogate = 0;
            return;
        }
        m_highSurrogate = 0;
        if (code >= 0xd800 && code <= 0xdfff)
            code = 0xfffd;
        m_run.append(QString::fromUcs4(&code, 1));
    }

    void flushBytes()
    {
        if (m_pending.isEmpty())
            return;
        QStringDecoder decoder(encodingOfCodePage(m_pendingCodePage));
        QString text = decoder.isValid() ? decoder.decode(m_pending) : QString::fromLatin1(m_pending);
        m_pending.clear();
        m_run.append(text);
    }

    QTextCharFormat charFormat() const
    {
        const CharState &c = m_states.back().chars;
        QTextCharFormat format;
        format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(c.italic);
        format.setFontUnderline(c.underline);
        format.setFontStrikeOut(c.strike);
        format.setFontPointSize(c.halfPoints / 2.0);
        const auto font = m_fonts.constFind(c.font < 0 ? m_defaultFont : c.font);
        if (font != m_fonts.constEnd() && !font->name.trimmed().isEmpty())
            format.setFontFamilies(QStringList { font->name.trimmed() });
        if (c.foreground > 0 && c.foreground < int(m_colours.size()) && m_colours[c.foreground])
            format.setForeground(*m_colours[c.foreground]);
        if (c.background > 0 && c.background < int(m_colours.size()) && m_colours[c.background])
            format.setBackground(*m_colours[c.background]);
        if (c.vertical != 0)
            format.setVerticalAlignment(c.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        return format;
    }

    // Writes the collected text in the current character format.
    void flush()
    {
        if (m_states.empty())
            return;
        flushBytes();
        if (m_run.isEmpty())
            return;
        // Control characters would split blocks or vanish on writing; tabs stay.
        for (QChar &c : m_run) {
            if (c == QChar::ParagraphSeparator)
                c = QChar::LineSeparator;
        }
        m_run.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, charFormat());
        m_run.clear();
    }

    void paragraph()
    {
        if (state().destination != Destination::text)
            return;
        flush();
        finishParagraph(true);
    }

    void finishParagraph(bool more)
    {
        const ParaState p = m_states.empty() ? m_lastPara : state().para;
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        format.setLeftMargin(p.left / twipsPerPoint);
        format.setRightMargin(p.right / twipsPerPoint);
        format.setTextIndent(p.first / twipsPerPoint);
        format.setTopMargin(p.before / twipsPerPoint);
        format.setBottomMargin(p.after / twipsPerPoint);
        m_cursor.setBlockFormat(format);
        if (!m_states.empty())
            m_lastPara = p;
        if (more) {
            m_cursor.insertBlock(format, charFormat());
        }
    }

    void insertPicture()
    {
        QByteArray data = m_picture;
        if (data.isEmpty())
            data = QByteArray::fromHex(m_pictureHex);
        m_picture.clear();
        m_pictureHex.clear();
        if (m_pictureType == PictureType::none || state().destination != Destination::text)
            return;
        insertImage(data, m_pictureSize);
    }

    void insertAttachment()
    {
        QString name = QString::fromUtf8(m_attachmentName).trimmed();
        m_attachmentName.clear();
        m_dropAttachmentMark = true;
        if (!m_attachments || name.isEmpty() || state().destination != Destination::text)
            return;
        insertImage(m_attachments(name), {});
    }

    void insertImage(const QByteArray &data, QSizeF size)
    {
        const std::optional<QImage> image = richimage::decode(data, m_scope);
        if (!image)
            return;
        flush();
        richimage::insert(m_cursor, *image, size, charFormat());
    }

    QByteArrayView m_bytes;
    const PreviewScope m_scope;
    const RtfReader::Attachments &m_attachments;
    const std::stop_token &m_stop;
    std::unique_ptr<QTextDocument> m_document;
    QTextCursor m_cursor;
    RichDocumentAttributes m_attributes;

    qsizetype m_at = 0;
    std::vector<GroupState> m_states;
    ParaState m_lastPara;
    // The last token opened a group ("{" or "{\*").
    bool m_groupStart = false;
    bool m_ignorable = false;
    // Fallback characters still to drop after a \u.
    int m_skipBytes = 0;

    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    std::optional<int> m_fontEntry;
    std::vector<std::optional<QColor>> m_colours;
    QColor m_colour { 0, 0, 0 };
    bool m_colourSet = false;
    QHash<int, GroupState> m_styles;

    QByteArray m_pending;
    int m_pendingCodePage = 1252;
    QString m_run;
    char16_t m_highSurrogate = 0;

    QByteArray m_picture;
    QByteArray m_pictureHex;
    PictureType m_pictureType = PictureType::none;
    QSizeF m_pictureSize;
    QByteArray m_attachmentName;
    bool m_dropAttachmentMark = false;
};

} // namespace

RtfReader::Result RtfReader::read(QByteArrayView bytes, PreviewScope scope, const Attachments &attachments, std::stop_token stop)
{
    throwIfCancelled(stop);
    Parser parser(bytes, scope, attachments, stop);
    return parser.run();
}

} // namespace tolvane
