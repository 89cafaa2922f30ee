// A one-pass RTF reader: a tokenizer over the bytes and a stack of group
// states, writing runs through a QTextCursor as paragraphs end.
#include "core/office/rtfreader.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/richimage_p.h"
#include "core/office/rtfformat_p.h"
#include "core/office/symbolfontcharacters.h"

#include <QHash>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tolvane {

namespace {

constexpr int maximumDepth = 256;
constexpr int maximumSkip = 16;
constexpr double twipsPerPoint = 20.0;
// The indent of one list level, in points.
constexpr double listIndent = 36.0;
// Larger tables are read as lines of text.
constexpr int maximumColumns = 256;
constexpr qint64 maximumCells = 200000;
// Cell edges in twips, and a column's width, as the writer bounds it (220 inches).
constexpr int maximumEdge = 1 << 28;
constexpr int maximumColumnWidth = 316800;
// Bytes in a symbol font stand for the font's own codes.
constexpr int rawCodePage = -1;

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
    listTable,
    levelText,
    listOverrides,
    // A shape's properties: skipped, but for the text of its frame.
    shape,
};

enum class PictureType { none, png, jpeg, dib, stored };

// What closing a group finishes besides its destination.
enum class GroupKind { plain, list, listLevel, marker, field, fieldResult, instruction, kept, shape, frame };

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
    bool inTable = false;
    bool breakBefore = false;
    int list = 0;
    int level = 0;
    int style = -1;
};

// One border side of a cell: RTF width in twips, colour index, and whether it is drawn.
struct Border
{
    bool set = false;
    int width = 15;
    int colour = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_Solid;
};

struct CellDef
{
    int right = 0;
    bool mergeFirst = false;
    bool mergeNext = false;
    bool verticalFirst = false;
    bool verticalNext = false;
    Border borders[4]; // top, left, bottom, right
    int background = 0;
    Qt::Alignment vertical = Qt::AlignTop;
};

struct CellContent
{
    CellDef def;
    int firstBlock = 0;
    int lastBlock = 0;
};

struct ListLevel
{
    int format = 0;
    QString text;
    int font = -1;
};

struct ListDef
{
    int id = 0;
    std::vector<ListLevel> levels;
};

struct GroupState
{
    Destination destination = Destination::text;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    int style = 0;
    GroupKind kind = GroupKind::plain;
    // The field whose result the group's text is; 0 for none.
    int field = 0;
    // The byte offset of the group's "{".
    qsizetype start = 0;
    // Inside the text of a frame anchored in a table: its paragraphs stay in the cell.
    bool frameInTable = false;
    // A shape group (\shp) whose frame gave text: its \shprslt stand-in is not read.
    bool framed = false;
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

// Destinations with content of their own that a save cannot write back.
bool isUnkeptDestination(QByteArrayView word)
{
    static const QByteArrayView unkept[] = { "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
        "objdata", "shpinst", "do", "xe", "tc", "txe" };
    return std::find(std::begin(unkept), std::end(unkept), word) != std::end(unkept);
}

bool isSkippedDestination(QByteArrayView word)
{
    static const QByteArrayView skipped[] = { "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
        "annotation", "atnid", "atnauthor", "revtbl", "rsidtbl", "filetbl", "pgdsctbl", "objdata", "xmlnstbl", "themedata", "colorschememapping", "datastore",
        "latentstyles", "nonshppict", "private", "mmathPr", "generator", "pnseclvl", "bkmkstart", "bkmkend", "xe", "tc", "txe", "userprops", "template",
        "docvar", "comment", "title", "author", "operator", "keywords", "subject", "doccomm", "company", "category", "manager", "hlinkbase", "objclass",
        "objname", "objtime", "protusertbl" };
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

class Parser
{
public:
    Parser(QByteArrayView bytes, PreviewScope scope, const RtfReader::Attachments &attachments, const std::stop_token &stop)
        : m_bytes(bytes)
        , m_scope(scope)
        , m_attachments(attachments)
        , m_stop(stop)
        , m_document(std::make_unique<QTextDocument>())
        , m_cursor(m_document.get())
        , m_source(std::make_shared<RichDocumentRtfSource>())
    {
        m_document->setUndoRedoEnabled(false);
        m_document->setIndentWidth(listIndent);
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
        // A row, table or paragraph still open ends in the state the document closed with.
        if (m_states.empty())
            m_states.push_back(m_endState);
        if (!m_states.empty())
            m_lastPara = state().para;
        flush();
        if (m_table) {
            if (!m_table->cells.empty() || m_cursor.block().length() > 1)
                endRow();
            endTable();
        }
        finishParagraph(false);
        giveDefaultFontToUnfontedText();
        m_document->setUndoRedoEnabled(true);
        m_document->setModified(false);
        std::set<QString> unkept(m_unkept.begin(), m_unkept.end());
        m_source->unkept = QStringList(unkept.begin(), unkept.end());
        m_source->defaultFont = m_defaultFont;
        for (auto it = m_fonts.constBegin(); it != m_fonts.constEnd(); ++it)
            m_source->fonts.insert(it.key(), it->name.trimmed());
        for (const std::optional<QColor> &colour : m_colours)
            m_source->colours.append(colour.value_or(QColor()));
        m_source->lastListId = m_lastListId;
        m_source->lastOverride = m_lastOverride;
        m_attributes.rtf = m_source;
        return { std::move(m_document), m_attributes };
    }

private:
    GroupState &state() { return m_states.back(); }

    // Text and pictures read before the font table, or in a font it does not
    // define, are in the document's default font, as they read back once written.
    void giveDefaultFontToUnfontedText()
    {
        const auto font = m_fonts.constFind(m_defaultFont);
        if (font == m_fonts.constEnd() || font->name.trimmed().isEmpty() || symbolfont::fontOf(font->name))
            return;
        std::vector<std::pair<int, int>> ranges;
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().fontFamilies().toStringList().isEmpty())
                    ranges.emplace_back(fragment.position(), fragment.length());
            }
        }
        QTextCharFormat format;
        format.setFontFamilies(QStringList { font->name.trimmed() });
        QTextCursor cursor(m_document.get());
        for (const auto &[position, length] : ranges) {
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }

    void openGroup()
    {
        if (int(m_states.size()) >= maximumDepth)
            unreadable();
        flush();
        // "{\*{": the starred group names no destination, and is skipped whole.
        if (m_ignorable)
            skipMalformedStarredGroup();
        GroupState next = state();
        next.kind = GroupKind::plain;
        next.start = m_at - 1;
        m_states.push_back(next);
        m_groupStart = true;
        // Characters a \u stands in for do not reach into another group.
        m_skipBytes = 0;
    }

    void closeGroup()
    {
        flush();
        // A frame's last paragraph ends with the frame.
        if (state().kind == GroupKind::frame && m_cursor.block().length() > 1)
            finishParagraph(true);
        const GroupState closing = state();
        m_states.pop_back();
        m_groupStart = false;
        m_ignorable = false;
        if (m_states.size() <= 1) {
            // The document's own group ends here; anything after it is ignored.
            m_lastPara = closing.para;
            m_endState = closing;
            m_endState.destination = Destination::text;
            m_states.clear();
            return;
        }
        const QByteArrayView raw = m_bytes.sliced(closing.start, m_at - closing.start);
        closeKind(closing, raw);
        if (closing.destination == Destination::picture && state().destination != Destination::picture)
            insertPicture(raw.toByteArray());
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
            // "{\*" must be followed by the destination's word.
            if (m_ignorable && c != '*')
                skipMalformedStarredGroup();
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
            // Nothing inside a skipped group becomes a destination of its own.
            if (state().destination == Destination::skip || state().destination == Destination::shape)
                return;
            if (word == "shppict" || word == "fldrslt")
                return;
            // A shape's frame is read; a shape before the body, outside a group
            // of its own, goes back as it was.
            if (word == "shpinst" && state().destination == Destination::text && (m_bodyStarted || m_states.size() != 3)) {
                beginShape();
                return;
            }
            if (word == "listtable" || word == "listoverridetable") {
                destination(word);
                return;
            }
            if (word != "NeXTGraphic") {
                skipGroup(word);
                return;
            }
        }
        m_ignorable = false;
        if (state().destination == Destination::skip)
            return;
        if (state().destination == Destination::shape) {
            if (startsGroup && word == "shptxt")
                beginFrame();
            return;
        }
        const int v = int(value.value_or(1));
        if (startsGroup && word == "field") {
            flush();
            state().field = ++m_fieldCount;
            state().kind = GroupKind::field;
            return;
        }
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
        if (state().destination == Destination::listOverrides) {
            if (word == "listid" && !m_overrides.empty())
                m_overrides.back().first = v;
            else if (word == "ls" && !m_overrides.empty())
                m_overrides.back().second = v;
            return;
        }
        if (state().destination == Destination::listTable && listWord(word, v))
            return;
        if (documentWord(word, value))
            return;
        // Text so far belongs to the format before this word.
        flush();
        if (charWord(word, value, v) || paraWord(word, v) || tableWord(word, v))
            return;
        textWord(word, v);
    }

    // Text read since the group opened, before the word that makes the group a
    // destination, is the destination's: the whole group is the destination,
    // and a group kept verbatim for writing back gives the document no text.
    void takeGroupTextIntoDestination()
    {
        m_pending.clear();
        m_run.clear();
        m_highSurrogate = 0;
    }

    // A "{\*" group without a destination word after the star is an unknown
    // destination: skipped whole, as readers skip every unknown "{\*\dest".
    void skipMalformedStarredGroup()
    {
        m_ignorable = false;
        m_groupStart = false;
        if (state().destination != Destination::skip)
            skipGroup({});
    }

    // A group whose content is not read: kept verbatim in the header, or
    // counted as content a save drops.
    void skipGroup(QByteArrayView word)
    {
        GroupState &s = state();
        s.destination = Destination::skip;
        takeGroupTextIntoDestination();
        if (word == "fldinst")
            s.kind = s.field > 0 ? GroupKind::instruction : GroupKind::plain;
        else if (!m_bodyStarted && m_states.size() == 3)
            s.kind = GroupKind::kept;
        else if (isUnkeptDestination(word))
            m_unkept.push_back(unkeptName(word));
    }

    // A shape (\*\shpinst): its position and properties are not read, and a
    // save drops it; the text of its frame is read.
    void beginShape()
    {
        state().destination = Destination::shape;
        takeGroupTextIntoDestination();
        m_unkept.push_back(QStringLiteral("shape"));
    }

    // A frame's text (\shptxt) is read where its shape is anchored, in
    // paragraphs of its own: in the cell when the anchor is in a table.
    void beginFrame()
    {
        GroupState &s = state();
        s.destination = Destination::text;
        s.kind = GroupKind::frame;
        // The text is the frame's, not the result of the field that holds the shape.
        s.field = 0;
        s.frameInTable = s.para.inTable;
        for (auto it = m_states.rbegin(); it != m_states.rend(); ++it) {
            if (it->kind == GroupKind::shape) {
                it->framed = true;
                break;
            }
        }
        if (m_cursor.block().length() > 1)
            finishParagraph(true);
    }

    static QString unkeptName(QByteArrayView word)
    {
        if (word.startsWith("header") || word.startsWith("footer"))
            return QStringLiteral("header");
        if (word == "shpinst" || word == "do")
            return QStringLiteral("shape");
        if (word == "objdata")
            return QStringLiteral("object");
        if (word == "xe" || word == "tc" || word == "txe")
            return QStringLiteral("index");
        return QString::fromLatin1(word.toByteArray());
    }

    bool listWord(QByteArrayView word, int v)
    {
        if (word == "listid" && state().kind == GroupKind::list && !m_lists.empty())
            m_lists.back().id = v;
        else if ((word == "levelnfc" || word == "levelnfcn") && state().kind == GroupKind::listLevel && !m_lists.empty() && !m_lists.back().levels.empty())
            m_lists.back().levels.back().format = v;
        else
            return word == "listtemplateid" || word == "listhybrid" || word == "listsimple" || word == "levelstartat" || word == "leveljc" || word == "leveljcn"
                || word == "levelfollow";
        return true;
    }

    bool destination(QByteArrayView word)
    {
        GroupState &s = state();
        if (s.destination == Destination::listTable) {
            if (word == "list") {
                m_lists.emplace_back();
                s.kind = GroupKind::list;
                return true;
            }
            if (word == "listlevel" && !m_lists.empty()) {
                m_lists.back().levels.emplace_back();
                s.kind = GroupKind::listLevel;
                return true;
            }
            if (word == "leveltext" && !m_lists.empty() && !m_lists.back().levels.empty()) {
                s.destination = Destination::levelText;
                m_levelText.clear();
                return true;
            }
            s.destination = Destination::skip;
            return true;
        }
        if (s.destination == Destination::listOverrides) {
            if (word == "listoverride")
                m_overrides.emplace_back(0, 0);
            else
                s.destination = Destination::skip;
            return true;
        }
        // The document's tables stand in its text, not inside another
        // destination, where they are skipped: a table kept verbatim inside
        // another kept group would go back twice, and out of order.
        const bool table = word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "listtable" || word == "listoverridetable";
        if ((table || word == "listtext" || word == "pntext") && s.destination != Destination::text) {
            skipGroup(word);
            return true;
        }
        if (word == "listtable" || word == "listoverridetable") {
            s.destination = word == "listtable" ? Destination::listTable : Destination::listOverrides;
            s.kind = GroupKind::kept;
            takeGroupTextIntoDestination();
            return true;
        }
        if (word == "listtext" || word == "pntext") {
            flush();
            beginText();
            s.kind = GroupKind::marker;
            ++m_markerDepth;
            m_markerStart = m_cursor.position();
            return true;
        }
        if (word == "fldrslt") {
            s.kind = GroupKind::fieldResult;
            return true;
        }
        if (word == "shp" && s.destination == Destination::text) {
            s.kind = GroupKind::shape;
            return true;
        }
        // What a shape looks like to readers without shapes; its frame's text was read.
        if (word == "shprslt" && m_states.size() >= 2 && m_states[m_states.size() - 2].framed) {
            skipGroup(word);
            return true;
        }
        if (word == "fonttbl") {
            s.destination = Destination::fontTable;
            s.kind = GroupKind::kept;
            takeGroupTextIntoDestination();
        } else if (word == "colortbl") {
            takeGroupTextIntoDestination();
            s.kind = GroupKind::kept;
            s.destination = Destination::colorTable;
            m_colours.clear();
            m_colour = {};
        } else if (word == "stylesheet") {
            takeGroupTextIntoDestination();
            s.destination = Destination::styleSheet;
            if (!m_bodyStarted && m_states.size() == 3)
                s.kind = GroupKind::kept;
        } else if (word == "pict") {
            takeGroupTextIntoDestination();
            s.destination = Destination::picture;
            m_picture.clear();
            m_pictureHex.clear();
            m_pictureType = PictureType::none;
            m_pictureSize = {};
        } else if (word == "NeXTGraphic") {
            takeGroupTextIntoDestination();
            s.destination = Destination::attachment;
            m_attachmentName.clear();
        } else if (isSkippedDestination(word) || isUnkeptDestination(word) || word == "fldinst") {
            skipGroup(word);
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
        else if (word == "v" && on && state().destination == Destination::text)
            // Hidden text is read as text; a save would show it.
            m_unkept.push_back(QStringLiteral("hidden text"));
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
            p.inTable = state().frameInTable;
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
        else if (word == "s") {
            const ParaState kept = p;
            applyStyle(std::max(v, 0));
            ParaState &now = state().para;
            now.style = std::max(v, 0);
            now.inTable = kept.inTable;
            now.breakBefore = kept.breakBefore;
            now.list = kept.list;
            now.level = kept.level;
        } else if (word == "intbl")
            p.inTable = true;
        else if (word == "pagebb")
            p.breakBefore = v != 0;
        else if (word == "ls")
            p.list = std::max(v, 0);
        else if (word == "ilvl")
            p.level = std::clamp(v, 0, 8);
        else
            return false;
        return true;
    }

    Border *borderTarget()
    {
        if (m_borderSide < 0)
            return nullptr;
        return &m_cellDef.borders[m_borderSide];
    }

    bool tableWord(QByteArrayView word, int v)
    {
        static const QByteArrayView sides[] = { "clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr" };
        if (word == "trowd") {
            m_rowDefs.clear();
            m_cellDef = {};
            m_borderSide = -1;
        } else if (word == "cellx") {
            // Edges only order the cells; widths are bounded where they are set.
            m_cellDef.right = std::clamp(v, -31680, maximumEdge);
            m_rowDefs.push_back(m_cellDef);
            m_cellDef = {};
            m_borderSide = -1;
        } else if (word == "clmgf") {
            m_cellDef.mergeFirst = true;
        } else if (word == "clmrg") {
            m_cellDef.mergeNext = true;
        } else if (word == "clvmgf") {
            m_cellDef.verticalFirst = true;
        } else if (word == "clvmrg") {
            m_cellDef.verticalNext = true;
        } else if (word == "clcbpat") {
            m_cellDef.background = std::max(v, 0);
        } else if (word == "clvertalt") {
            m_cellDef.vertical = Qt::AlignTop;
        } else if (word == "clvertalc") {
            m_cellDef.vertical = Qt::AlignVCenter;
        } else if (word == "clvertalb") {
            m_cellDef.vertical = Qt::AlignBottom;
        } else if (const auto side = std::find(std::begin(sides), std::end(sides), word); side != std::end(sides)) {
            m_borderSide = int(side - std::begin(sides));
            m_cellDef.borders[m_borderSide] = Border { true };
        } else if (word.startsWith("trbrdr") || word == "brdrt" || word == "brdrb" || word == "brdrl" || word == "brdrr" || word == "brdrbtw"
            || word == "brdrbar" || word == "box") {
            // Row and paragraph borders are not read; their words must not reach a cell's.
            m_borderSide = -1;
            return false;
        } else if (word == "brdrw") {
            if (Border *border = borderTarget())
                border->width = std::clamp(v, 0, 255);
        } else if (word == "brdrcf") {
            if (Border *border = borderTarget())
                border->colour = std::max(v, 0);
        } else if (word == "brdrnone" || word == "brdrnil") {
            if (Border *border = borderTarget())
                border->set = false;
        } else if (word == "brdrdb") {
            if (Border *border = borderTarget())
                border->style = QTextFrameFormat::BorderStyle_Double;
        } else if (word == "brdrdot") {
            if (Border *border = borderTarget())
                border->style = QTextFrameFormat::BorderStyle_Dotted;
        } else if (word == "brdrdash" || word == "brdrdashsm") {
            if (Border *border = borderTarget())
                border->style = QTextFrameFormat::BorderStyle_Dashed;
        } else if (word.startsWith("brdr")) {
            if (Border *border = borderTarget())
                border->style = QTextFrameFormat::BorderStyle_Solid;
        } else if (word == "itap" && v > 1) {
            m_unkept.push_back(QStringLiteral("nested table"));
        } else {
            return false;
        }
        return true;
    }

    void textWord(QByteArrayView word, int)
    {
        if (word == "par" || word == "nestrow")
            paragraph();
        else if (word == "sect") {
            // A section break ends the paragraph or table it stands in, as
            // \par does; right after a \par it adds no empty paragraph (as
            // LibreOffice reads it).
            if (state().destination == Destination::text) {
                flush();
                if (m_cursor.block().length() > 1 || (m_table && !state().para.inTable))
                    paragraph();
            }
            m_unkept.push_back(QStringLiteral("section"));
        } else if ((word == "row" || word == "cell") && state().frameInTable) {
            // A table inside a frame that stands in a cell reads as paragraphs of the cell.
            flush();
            if (m_cursor.block().length() > 1)
                paragraph();
        } else if (word == "row")
            endRow();
        else if (word == "cell")
            endCell();
        else if (word == "page")
            pageBreak();
        else if (word == "line")
            unicode(QChar::LineSeparator);
        else if (word == "tab" || word == "nestcell")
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
        else if (word == "dibitmap")
            m_pictureType = PictureType::dib;
        else if ((word == "wmetafile" || word == "emfblip" || word == "wbitmap" || word == "macpict" || word == "pmmetafile")
            && m_pictureType == PictureType::none)
            m_pictureType = PictureType::stored;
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
        // "{\*" followed by text names no destination.
        if (m_ignorable) {
            skipMalformedStarredGroup();
            return;
        }
        switch (state().destination) {
        case Destination::skip:
        case Destination::shape:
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
        case Destination::levelText:
            if (c != ';')
                m_levelText.append(QChar(char16_t(c)));
            return;
        case Destination::listTable:
        case Destination::listOverrides:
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

    // The font text in font number is drawn in: a number the font table does
    // not define, or none, falls back to the default font.
    QHash<int, Font>::const_iterator fontOfNumber(int number) const
    {
        auto font = m_fonts.constFind(number < 0 ? m_defaultFont : number);
        if (font == m_fonts.constEnd())
            font = m_fonts.constFind(m_defaultFont);
        return font;
    }

    int currentCodePage() const
    {
        const auto it = fontOfNumber(m_states.back().chars.font);
        if (it != m_fonts.constEnd() && symbolfont::fontOf(it->name))
            return rawCodePage;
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
            else if (state().destination == Destination::levelText)
                m_levelText.append(QString::fromUcs4(&code, 1));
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
        QString text = m_pendingCodePage == rawCodePage || !decoder.isValid() ? QString::fromLatin1(m_pending) : decoder.decode(m_pending);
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
        const auto font = fontOfNumber(c.font);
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
        // Ending a table flushes too: the run waits outside.
        QString run = std::exchange(m_run, QString());
        beginText();
        QTextCharFormat format = charFormat();
        const auto font = fontOfNumber(state().chars.font);
        if (const std::optional<symbolfont::Font> symbols = font != m_fonts.constEnd() ? symbolfont::fontOf(font->name) : std::nullopt) {
            // The characters become Unicode, drawn in the default font, as
            // the text would read back once written.
            run = symbolfont::toUnicode(run, *symbols);
            format.clearProperty(QTextFormat::FontFamilies);
            const auto fallback = m_fonts.constFind(m_defaultFont);
            if (fallback != m_fonts.constEnd() && !fallback->name.trimmed().isEmpty() && !symbolfont::fontOf(fallback->name))
                format.setFontFamilies(QStringList { fallback->name.trimmed() });
        }
        if (state().field > 0) {
            format.setProperty(rtfformat::field, state().field);
            m_fieldsUsed.insert(state().field);
        }
        m_cursor.insertText(run, format);
    }

    // Text is about to go into the document: the body has started, and a
    // table begins or ends with the paragraph's \intbl.
    void beginText()
    {
        m_bodyStarted = true;
        // A marker's own \pard does not end the table its paragraph is in.
        if (state().kind == GroupKind::marker || m_markerDepth > 0)
            return;
        const bool inTable = state().para.inTable;
        if (inTable && !m_table) {
            beginTable();
        } else if (!inTable && m_table) {
            if (!m_table->cells.empty() || m_cursor.block().length() > 1)
                endRow();
            endTable();
        }
    }

    void paragraph()
    {
        if (state().destination != Destination::text)
            return;
        flush();
        beginText();
        finishParagraph(true);
    }

    void pageBreak()
    {
        if (state().destination != Destination::text)
            return;
        flush();
        beginText();
        if (m_table)
            return;
        if (m_cursor.block().length() > 1)
            finishParagraph(true);
        m_breakNext = true;
    }

    void beginTable()
    {
        m_table = std::make_unique<Table>();
        m_table->cellText = std::make_unique<QTextDocument>();
        m_table->cellText->setUndoRedoEnabled(false);
        m_table->cellText->setIndentWidth(listIndent);
        m_table->cellText->setProperty("richImageCount", m_document->property("richImageCount"));
        m_mainCursor = m_cursor;
        m_cursor = QTextCursor(m_table->cellText.get());
        m_activeLists.clear();
        m_markerStart = -1;
    }

    void endCell()
    {
        if (state().destination != Destination::text)
            return;
        flush();
        m_bodyStarted = true;
        if (!m_table)
            beginTable();
        finishParagraph(true);
        const int last = m_cursor.block().blockNumber() - 1;
        m_table->cells.push_back(CellContent { {}, m_table->cellStart, last });
        m_table->cellStart = m_cursor.block().blockNumber();
    }

    void endRow()
    {
        if (state().destination != Destination::text)
            return;
        flush();
        if (!m_table) {
            finishParagraph(true);
            return;
        }
        if (m_cursor.block().length() > 1)
            endCell();
        // A row's cell definitions may also follow its cells: the last ones count.
        int right = 0;
        for (std::size_t i = 0; i < m_table->cells.size(); ++i) {
            CellDef &def = m_table->cells[i].def;
            def = i < m_rowDefs.size() ? m_rowDefs[i] : CellDef {};
            // A cell without a definition, or with an edge left of the last, gets an inch.
            if (i >= m_rowDefs.size() || def.right <= right)
                def.right = std::min(right, std::numeric_limits<int>::max() - 1440) + 1440;
            right = def.right;
        }
        if (!m_table->cells.empty())
            m_table->rows.push_back(std::move(m_table->cells));
        m_table->cells.clear();
    }

    std::optional<QColor> colourAt(int index) const
    {
        if (index > 0 && index < int(m_colours.size()))
            return m_colours[index];
        return std::nullopt;
    }

    void endTable()
    {
        std::unique_ptr<Table> table = std::move(m_table);
        m_cursor = m_mainCursor;
        m_activeLists.clear();
        m_markerStart = -1;
        m_document->setProperty("richImageCount", table->cellText->property("richImageCount"));
        if (table->rows.empty())
            return;
        // Columns: every distinct right edge of every row.
        std::vector<int> edges;
        for (const auto &row : table->rows)
            for (const CellContent &cell : row)
                edges.push_back(cell.def.right);
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        struct Placed
        {
            const CellContent *content;
            int column;
            int span;
        };
        std::vector<std::vector<Placed>> placed;
        int columns = 1;
        for (const auto &row : table->rows) {
            std::vector<Placed> cells;
            int next = 0;
            for (const CellContent &cell : row) {
                int end = int(std::lower_bound(edges.begin(), edges.end(), cell.def.right) - edges.begin());
                end = std::max(end, next);
                if (cell.def.mergeNext && !cells.empty()) {
                    auto owner = std::find_if(cells.rbegin(), cells.rend(), [](const Placed &p) { return p.column >= 0; });
                    if (owner != cells.rend())
                        owner->span = end + 1 - owner->column;
                    cells.push_back({ &cell, -1, 0 });
                } else {
                    cells.push_back({ &cell, next, end + 1 - next });
                }
                next = end + 1;
            }
            columns = std::max(columns, next);
            placed.push_back(std::move(cells));
        }
        const int rows = int(placed.size());
        if (columns > maximumColumns || qint64(rows) * columns > maximumCells) {
            // Too large for a table: its rows as lines of tab-separated cells.
            m_unkept.push_back(QStringLiteral("table"));
            bool firstRow = true;
            for (const auto &row : placed) {
                if (!firstRow)
                    m_cursor.insertBlock();
                firstRow = false;
                bool firstCell = true;
                for (const Placed &cell : row) {
                    if (!firstCell)
                        m_cursor.insertText(QStringLiteral("\t"));
                    firstCell = false;
                    for (int n = cell.content->firstBlock; n <= cell.content->lastBlock; ++n) {
                        const QTextBlock block = table->cellText->findBlockByNumber(n);
                        for (auto it = block.begin(); !it.atEnd(); ++it)
                            if (!it.fragment().charFormat().isImageFormat())
                                m_cursor.insertText(it.fragment().text(), it.fragment().charFormat());
                    }
                }
            }
            m_cursor.insertBlock();
            return;
        }
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(2);
        if (int(edges.size()) == columns) {
            QList<QTextLength> widths;
            int left = 0;
            for (int i = 0; i < columns; ++i) {
                widths.append(QTextLength(QTextLength::FixedLength, std::clamp(edges[i] - left, 20, maximumColumnWidth) / twipsPerPoint));
                left = edges[i];
            }
            format.setColumnWidthConstraints(widths);
        }
        // A table stands after an empty block of its own, as a written table
        // reads back after the paragraph before it ends; so does a table
        // right after another, which a written empty paragraph parts from it.
        if (m_cursor.block().length() > 1 || m_cursor.position() == m_tableEnd) {
            QTextBlockFormat next = m_cursor.blockFormat();
            next.clearProperty(QTextFormat::PageBreakPolicy);
            m_cursor.insertBlock(next, m_cursor.charFormat());
        }
        QTextBlockFormat anchor = m_cursor.blockFormat();
        anchor.setProperty(rtfformat::tableAnchor, true);
        m_cursor.setBlockFormat(anchor);
        QTextTable *grid = m_cursor.insertTable(rows, columns, format);
        QTextDocument &cells = *table->cellText;
        for (int r = 0; r < rows; ++r) {
            for (const Placed &cell : placed[r]) {
                if (cell.column < 0)
                    continue;
                const CellDef &def = cell.content->def;
                if (def.verticalNext && r > 0)
                    continue;
                int rowSpan = 1;
                if (def.verticalFirst) {
                    for (int below = r + 1; below < rows; ++below) {
                        const auto same = std::find_if(placed[below].begin(), placed[below].end(), [&](const Placed &p) { return p.column == cell.column; });
                        if (same == placed[below].end() || !same->content->def.verticalNext)
                            break;
                        ++rowSpan;
                    }
                }
                if (rowSpan > 1 || cell.span > 1)
                    grid->mergeCells(r, cell.column, rowSpan, cell.span);
                QTextTableCell target = grid->cellAt(r, cell.column);
                QTextTableCellFormat cellFormat = target.format().toTableCellFormat();
                const Border *borders = def.borders;
                const auto width = [&](int side) { return borders[side].set ? std::max(borders[side].width, 1) / twipsPerPoint : 0.0; };
                const auto style = [&](int side) { return borders[side].set ? borders[side].style : QTextFrameFormat::BorderStyle_None; };
                const auto brush = [&](int side) { return QBrush(colourAt(borders[side].colour).value_or(QColor(Qt::black))); };
                cellFormat.setTopBorder(width(0));
                cellFormat.setTopBorderStyle(style(0));
                cellFormat.setTopBorderBrush(brush(0));
                cellFormat.setLeftBorder(width(1));
                cellFormat.setLeftBorderStyle(style(1));
                cellFormat.setLeftBorderBrush(brush(1));
                cellFormat.setBottomBorder(width(2));
                cellFormat.setBottomBorderStyle(style(2));
                cellFormat.setBottomBorderBrush(brush(2));
                cellFormat.setRightBorder(width(3));
                cellFormat.setRightBorderStyle(style(3));
                cellFormat.setRightBorderBrush(brush(3));
                if (const std::optional<QColor> background = colourAt(def.background))
                    cellFormat.setBackground(*background);
                if (def.vertical == Qt::AlignVCenter)
                    cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (def.vertical == Qt::AlignBottom)
                    cellFormat.setVerticalAlignment(QTextCharFormat::AlignBottom);
                target.setFormat(cellFormat);
                QTextCursor into = target.firstCursorPosition();
                copyBlocks(cells, into, cell.content->firstBlock, cell.content->lastBlock);
            }
        }
        m_cursor.setPosition(grid->lastPosition() + 1);
        m_tableEnd = m_cursor.position();
    }

    // Copies the blocks first...last of from into the cursor's empty cell,
    // with their formats, lists and pictures.
    void copyBlocks(QTextDocument &from, QTextCursor &into, int first, int last)
    {
        QHash<QTextList *, QTextList *> lists;
        for (int n = first; n <= last; ++n) {
            const QTextBlock block = from.findBlockByNumber(n);
            if (!block.isValid())
                break;
            if (n == first) {
                // The cell's own format sits where a block's character format would.
                into.setBlockFormat(block.blockFormat());
            } else {
                into.insertBlock(block.blockFormat(), block.charFormat());
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (format.isImageFormat()) {
                    const QUrl name(format.toImageFormat().name());
                    if (!m_document->resource(QTextDocument::ImageResource, name).isValid())
                        m_document->addResource(QTextDocument::ImageResource, name, from.resource(QTextDocument::ImageResource, name));
                }
                into.insertText(fragment.text(), format);
            }
            if (QTextList *list = block.textList()) {
                QTextList *&copy = lists[list];
                if (copy)
                    copy->add(into.block());
                else
                    copy = into.createList(list->format());
            }
        }
    }

    void finishParagraph(bool more)
    {
        const ParaState p = m_states.empty() ? m_lastPara : state().para;
        // The empty end after a last \par is no list item either.
        const bool end = !more && m_cursor.block().length() == 1;
        const std::optional<QTextListFormat> list = p.list > 0 && !end ? listFormat(p.list, p.level) : std::nullopt;
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        // A list's own indent comes on top of the block's margin.
        format.setLeftMargin(p.left / twipsPerPoint - (list ? list->indent() * listIndent : 0));
        format.setRightMargin(p.right / twipsPerPoint);
        format.setTextIndent(p.first / twipsPerPoint);
        format.setTopMargin(p.before / twipsPerPoint);
        format.setBottomMargin(p.after / twipsPerPoint);
        if ((p.breakBefore && !end) || m_breakNext)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakNext = false;
        if (p.style >= 0)
            format.setProperty(rtfformat::paragraphStyle, p.style);
        m_cursor.setBlockFormat(format);
        if (list)
            joinList(p, *list);
        m_markerStart = -1;
        if (!m_states.empty())
            m_lastPara = p;
        if (more) {
            format.clearProperty(QTextFormat::PageBreakPolicy);
            m_cursor.insertBlock(format, charFormat());
        }
    }

    // The current block becomes an item of list \ls at level; its drawn
    // marker text, when the file has one, goes.
    void joinList(const ParaState &p, const QTextListFormat &format)
    {
        QTextBlock block = m_cursor.block();
        if (m_markerStart >= block.position() && m_markerEnd > m_markerStart) {
            QTextCursor marker(m_cursor.document());
            marker.setPosition(m_markerStart);
            marker.setPosition(std::min(m_markerEnd, block.position() + block.length() - 1), QTextCursor::KeepAnchor);
            marker.removeSelectedText();
        }
        // A deeper level starts again under each item above it.
        for (auto it = m_activeLists.begin(); it != m_activeLists.end();)
            it = it->first.first == p.list && it->first.second > p.level ? m_activeLists.erase(it) : std::next(it);
        QPointer<QTextList> &list = m_activeLists[{ p.list, p.level }];
        if (list)
            list->add(m_cursor.block());
        else
            list = m_cursor.createList(format);
    }

    std::optional<QTextListFormat> listFormat(int override, int level) const
    {
        const auto found = std::find_if(m_overrides.begin(), m_overrides.end(), [override](const auto &o) { return o.second == override; });
        if (found == m_overrides.end())
            return std::nullopt;
        const auto list = std::find_if(m_lists.begin(), m_lists.end(), [id = found->first](const ListDef &l) { return l.id == id; });
        if (list == m_lists.end() || list->levels.empty())
            return std::nullopt;
        const ListLevel &def = list->levels[std::min<std::size_t>(level, list->levels.size() - 1)];
        QTextListFormat format;
        format.setIndent(level + 1);
        format.setProperty(rtfformat::listOverride, override);
        format.setProperty(rtfformat::listLevel, level);
        // The level text: its length, then text with level numbers as codes 0-8.
        QString text = def.text.mid(1, def.text.isEmpty() ? 0 : def.text.at(0).unicode());
        const auto fontName = m_fonts.constFind(def.font);
        if (fontName != m_fonts.constEnd()) {
            if (const std::optional<symbolfont::Font> symbols = symbolfont::fontOf(fontName->name))
                text = symbolfont::toUnicode(text, *symbols);
        }
        switch (def.format) {
        case 1:
            format.setStyle(QTextListFormat::ListUpperRoman);
            break;
        case 2:
            format.setStyle(QTextListFormat::ListLowerRoman);
            break;
        case 3:
            format.setStyle(QTextListFormat::ListUpperAlpha);
            break;
        case 4:
            format.setStyle(QTextListFormat::ListLowerAlpha);
            break;
        case 23:
        case 255: {
            const QString bullet = text.trimmed();
            if (bullet == QStringLiteral("o") || bullet == QStringLiteral("\u25e6") || bullet == QStringLiteral("\u25cb"))
                format.setStyle(QTextListFormat::ListCircle);
            else if (!bullet.isEmpty() && QStringLiteral("\u25aa\u25a0\u25a1\u25fb\u2751\u2752\u00a7").contains(bullet.at(0)))
                format.setStyle(QTextListFormat::ListSquare);
            else
                format.setStyle(QTextListFormat::ListDisc);
            return format;
        }
        default:
            format.setStyle(QTextListFormat::ListDecimal);
            break;
        }
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).unicode() < 9) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        if (first >= 0) {
            format.setNumberPrefix(text.left(first));
            format.setNumberSuffix(text.mid(last + 1));
        }
        return format;
    }

    void closeKind(const GroupState &closing, QByteArrayView raw)
    {
        if (closing.destination == Destination::levelText && state().destination != Destination::levelText && !m_lists.empty()
            && !m_lists.back().levels.empty())
            m_lists.back().levels.back().text = m_levelText;
        switch (closing.kind) {
        case GroupKind::kept:
            // Font and list tables add to each other, as they are read: all go
            // back. A colour table replaces the one before.
            if (closing.destination == Destination::fontTable)
                m_source->fontTable += raw.toByteArray();
            else if (closing.destination == Destination::colorTable)
                m_source->colourTable = raw.toByteArray();
            else if (closing.destination == Destination::listTable)
                m_source->listTable += raw.toByteArray();
            else if (closing.destination == Destination::listOverrides)
                m_source->listOverrideTable += raw.toByteArray();
            else
                m_source->header.append(raw.toByteArray());
            break;
        case GroupKind::listLevel:
            if (!m_lists.empty() && !m_lists.back().levels.empty())
                m_lists.back().levels.back().font = closing.chars.font;
            break;
        case GroupKind::list:
            if (!m_lists.empty())
                m_lastListId = std::max(m_lastListId, m_lists.back().id);
            break;
        case GroupKind::marker:
            m_markerEnd = m_cursor.position();
            m_markerDepth = std::max(0, m_markerDepth - 1);
            break;
        case GroupKind::instruction:
            m_source->fields.insert(closing.field, raw.toByteArray());
            break;
        case GroupKind::field:
            if (m_source->fields.contains(closing.field) && !m_fieldsUsed.contains(closing.field)) {
                m_source->fields.remove(closing.field);
                m_unkept.push_back(QStringLiteral("field"));
            }
            break;
        case GroupKind::plain:
        case GroupKind::fieldResult:
        case GroupKind::shape:
        case GroupKind::frame:
            break;
        }
        if (closing.destination == Destination::listOverrides && state().destination != Destination::listOverrides)
            for (const auto &[id, override] : m_overrides)
                m_lastOverride = std::max(m_lastOverride, override);
    }

    // A picture that cannot be drawn keeps its place as a grey box.
    static QImage placeholder(QSizeF size)
    {
        const QSize pixels = size.isEmpty() ? QSize(96, 96) : size.toSize().boundedTo(QSize(2048, 2048)).expandedTo(QSize(8, 8));
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(QColor(0xe4, 0xe4, 0xe7));
        for (int x = 0; x < pixels.width(); ++x) {
            image.setPixel(x, 0, 0xffa1a1aa);
            image.setPixel(x, pixels.height() - 1, 0xffa1a1aa);
        }
        for (int y = 0; y < pixels.height(); ++y) {
            image.setPixel(0, y, 0xffa1a1aa);
            image.setPixel(pixels.width() - 1, y, 0xffa1a1aa);
        }
        return image;
    }

    // A device-independent bitmap as a BMP file: the file header it lacks, in front.
    static QByteArray bitmapFile(const QByteArray &dib)
    {
        if (dib.size() < 40)
            return {};
        const auto le32 = [&](int at) {
            return quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8 | quint32(uchar(dib[at + 2])) << 16 | quint32(uchar(dib[at + 3])) << 24;
        };
        const quint32 headerSize = le32(0);
        const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
        const quint32 used = le32(32);
        const quint32 compression = le32(16);
        if (headerSize < 40 || headerSize > quint32(dib.size()) || used > 256)
            return {};
        const quint32 palette = used != 0 ? used : bits <= 8 ? (1u << bits) : 0;
        const quint32 offset = 14 + headerSize + 4 * palette + (compression == 3 && headerSize == 40 ? 12 : 0);
        QByteArray file("BM");
        const quint32 total = quint32(dib.size()) + 14;
        for (const quint32 value : { total, 0u, offset })
            for (int i = 0; i < 4; ++i)
                file.append(char((value >> (8 * i)) & 0xff));
        return file + dib;
    }

    void insertPicture(const QByteArray &raw)
    {
        QByteArray data = m_picture;
        if (data.isEmpty())
            data = QByteArray::fromHex(m_pictureHex);
        m_picture.clear();
        m_pictureHex.clear();
        if (m_pictureType == PictureType::none || state().destination != Destination::text)
            return;
        std::optional<QImage> image;
        if (m_pictureType == PictureType::png || m_pictureType == PictureType::jpeg)
            image = richimage::decode(data, m_scope);
        else if (m_pictureType == PictureType::dib)
            image = richimage::decode(bitmapFile(data), m_scope, true);
        // Kept as read either way, drawn as a box when it cannot be drawn.
        insertImage(image ? *image : placeholder(m_pictureSize), m_pictureSize, raw);
    }

    void insertAttachment()
    {
        QString name = QString::fromUtf8(m_attachmentName).trimmed();
        m_attachmentName.clear();
        m_dropAttachmentMark = true;
        if (!m_attachments || name.isEmpty() || state().destination != Destination::text)
            return;
        if (const std::optional<QImage> image = richimage::decode(m_attachments(name), m_scope))
            insertImage(*image, {}, {});
    }

    void insertImage(const QImage &image, QSizeF size, const QByteArray &raw)
    {
        flush();
        beginText();
        QTextCharFormat format = charFormat();
        if (!raw.isEmpty())
            format.setProperty(rtfformat::rawPicture, raw);
        richimage::insert(m_cursor, image, size, format);
        if (m_table && !raw.isEmpty())
            m_document->setProperty("richImageCount", m_cursor.document()->property("richImageCount"));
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
    GroupState m_endState;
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

    std::shared_ptr<RichDocumentRtfSource> m_source;
    std::vector<QString> m_unkept;
    bool m_bodyStarted = false;
    bool m_breakNext = false;
    // Lists and overrides (list id, \ls) of the list tables.
    std::vector<ListDef> m_lists;
    std::vector<std::pair<int, int>> m_overrides;
    QString m_levelText;
    int m_lastListId = 0;
    int m_lastOverride = 0;
    std::map<std::pair<int, int>, QPointer<QTextList>> m_activeLists;
    // The list marker text read into the current block.
    int m_markerStart = -1;
    int m_markerEnd = -1;
    int m_markerDepth = 0;
    int m_fieldCount = 0;
    std::set<int> m_fieldsUsed;
    // Row and cell definitions of the table row being read.
    std::vector<CellDef> m_rowDefs;
    CellDef m_cellDef;
    int m_borderSide = -1;
    struct Table
    {
        // Cells are read into a document of their own, laid out when the table ends.
        std::unique_ptr<QTextDocument> cellText;
        std::vector<std::vector<CellContent>> rows;
        std::vector<CellContent> cells;
        int cellStart = 0;
    };
    std::unique_ptr<Table> m_table;
    QTextCursor m_mainCursor;
    // Where the document went on after the last table laid out.
    int m_tableEnd = -1;
};

} // namespace

RtfReader::Result RtfReader::read(QByteArrayView bytes, PreviewScope scope, const Attachments &attachments, std::stop_token stop)
{
    throwIfCancelled(stop);
    Parser parser(bytes, scope, attachments, stop);
    return parser.run();
}

} // namespace tolvane
