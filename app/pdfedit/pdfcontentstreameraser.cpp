/*
 * Interprets a PDF content stream, follows its graphics and text state, and cuts out the glyphs
 * whose centre falls inside the edit's target. Edits are not made in place: handlers collect
 * byte-range replacements, and the end of the run splices them into a copy of the stream. A form
 * drawn by the stream is interpreted recursively with the same Edit, so its target, count, style
 * and budget span all nesting levels. A form that changed is stored as a new stream under a new
 * resource name, which is why a run can also return a rewritten resource dictionary. Malformed
 * input is reported by throwing PDFReadError.
 */
#include "app/pdfedit/pdfcontentstreameraser.h"

#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfscanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>

namespace tolvane {

// Object 12 of generation 0 becomes "12 0 R".
QByteArray pdfReferenceText(const PDFRef &ref)
{
    return pdfDecimal(ref.number) + ' ' + pdfDecimal(ref.generation) + " R";
}

namespace PDFContentStreamEraser {

namespace {

// Being noreturn, this lets callers use a checked optional straight after the test. The offset is
// a token or operation position, or 0 where the caller has none at hand.
[[noreturn]] void fail(PDFReadErrorCase value, qint64 offset)
{
    throw PDFReadError(value, QStringLiteral("offset %1").arg(offset));
}

// The minimum edges are inside, the maximum edges outside.
bool targetContains(const QRectF &target, const QPointF &point)
{
    // A rectangle may have a negative width or height, so the edges are sorted first: x 10 with
    // width -4 spans 6 to 10. With half-open edges, a point on the border between two adjoining
    // targets belongs to just one of them.
    const double left = std::min(target.x(), target.x() + target.width());
    const double right = std::max(target.x(), target.x() + target.width());
    const double bottom = std::min(target.y(), target.y() + target.height());
    const double top = std::max(target.y(), target.y() + target.height());
    return point.x() >= left && point.x() < right && point.y() >= bottom && point.y() < top;
}

// Hex form needs no escaping of parentheses, backslashes or control bytes, so any character code
// can be written this way.
void appendHex(QByteArray &out, QByteArrayView bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out.append('<');
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give a negative index
        // into digits.
        const auto value = static_cast<unsigned char>(byte);
        out.append(digits[value >> 4]);
        out.append(digits[value & 15]);
    }
    out.append('>');
}

double number(const PDFToken &token)
{
    const std::optional<double> value = token.numberValue();
    if (!value)
        fail(PDFReadErrorCase::syntax, token.start);
    return *value;
}

// Reads the last operand and ignores any before it; an operator without operands is a syntax
// error.
double lastNumber(const PDFOperation &operation)
{
    if (operation.operands.empty())
        fail(PDFReadErrorCase::syntax, operation.start);
    return number(operation.operands.back());
}

// Bytes to put in place of the half-open range [start, end) of the interpreted content. Ranges
// must not overlap, which run() checks when it splices them.
struct Replacement
{
    qsizetype start;
    qsizetype end;
    QByteArray bytes;
};

// One open BMC or BDC. Comparing countAtStart with the edit's count at EMC tells whether text was
// erased in between, including inside forms drawn there.
struct MarkedContent
{
    std::optional<PDFToken> properties;
    int countAtStart;
};

// The state of one interpretation of one stream.
class Interpreter
{
public:
    Interpreter(QByteArrayView content, const std::optional<PDFToken> &resources, const Graphics &graphics, Edit &edit)
        : m_content(content), m_resources(resources), m_graphics(graphics), m_edit(edit)
    { }

    // Returns the new content, and new resources if a form drawn here was replaced. The members
    // hold the state of one pass, so each stream gets its own Interpreter.
    std::pair<QByteArray, std::optional<QByteArray>> run();

private:
    void dispatch(const PDFOperation &operation);
    void selectFont(const PDFOperation &operation);
    void showText(const PDFOperation &operation);
    void endMarkedContent(const PDFOperation &operation);
    void drawForm(const PDFOperation &operation);
    PDFByteDocument &pdf() { return *m_edit.pdf; }

    QByteArrayView m_content;
    std::optional<PDFToken> m_resources;
    // A copy, so changes made inside a form do not leak back into the stream that draws it.
    Graphics m_graphics;
    // Shared with the interpreters of nested forms, which is how an erasure inside a form becomes
    // visible to its caller.
    Edit &m_edit;
    std::vector<Graphics> m_graphicsStack;
    // The text and line matrices are kept outside Graphics, so q and Q neither save nor restore
    // them.
    PDFAffine m_textMatrix;
    PDFAffine m_lineMatrix;
    bool m_inTextObject = false;
    std::optional<PDFToken> m_fonts;
    std::optional<PDFToken> m_xobjects;
    // Keyed by resource name. A name has meaning only within one resource dictionary, so the cache
    // is not shared with nested forms.
    QHash<QByteArray, std::shared_ptr<const PDFFontMetrics>> m_fontCache;
    std::vector<MarkedContent> m_markedContent;
    std::vector<Replacement> m_replacements;
    // Entries for the XObject dictionary, one "/name n g R " for each changed form.
    QByteArray m_resourceAdditions;
    // Counts the text-showing operations of this stream, changed or not; it is the key into the
    // edit's sourceSpacing.
    qsizetype m_textOperationIndex = 0;
};

std::pair<QByteArray, std::optional<QByteArray>> Interpreter::run()
{
    // Must come first, as pdf() dereferences this pointer.
    if (!m_edit.pdf)
        fail(PDFReadErrorCase::invalidReference, 0);
    m_edit.budget.countDecoded(m_content.size());
    if (m_resources) {
        m_fonts = pdf().resolve(m_resources->entry("Font"));
        m_xobjects = pdf().resolve(m_resources->entry("XObject"));
    }
    PDFScanner scanner(m_content, 0, false);
    scanner.budget = &m_edit.budget;
    while (const std::optional<PDFOperation> operation = scanner.nextOperation())
        dispatch(*operation);
    // A sequence still open at the end never reached EMC, so its ActualText could not have been
    // checked.
    if (!m_markedContent.empty())
        fail(PDFReadErrorCase::syntax, m_content.size());

    std::optional<QByteArray> newResources;
    if (!m_resourceAdditions.isEmpty()) {
        if (!m_resources || !m_xobjects)
            fail(PDFReadErrorCase::syntax, 0);
        // The extended XObject dictionary is written inline into the resources, replacing the old
        // entry. The original dictionaries, which other content may share, stay as they were.
        const QByteArray xobjects = pdf().rewriteDictionary(*m_xobjects, {}, m_resourceAdditions);
        newResources = pdf().rewriteDictionary(*m_resources, { "XObject" }, "/XObject " + xobjects);
    }

    // Replacements do not arrive in stream order: the one for a BDC operand is added at its EMC,
    // after those for the text inside it. The splice below needs ascending starts.
    std::stable_sort(m_replacements.begin(), m_replacements.end(), [](const Replacement &a, const Replacement &b) { return a.start < b.start; });
    QByteArray out;
    qsizetype end = 0;
    for (const Replacement &replacement : m_replacements) {
        // Ranges that overlap cannot both be applied, so they are rejected instead of producing
        // garbled output.
        if (replacement.start < end)
            fail(PDFReadErrorCase::syntax, replacement.start);
        out.append(m_content.sliced(end, replacement.start - end));
        out.append(replacement.bytes);
        end = replacement.end;
    }
    out.append(m_content.sliced(end));
    return { out, newResources };
}

enum class Operator { other, q, Q, cm, BT, ET, Tm, Td, TD, TStar, TL, Tc, Tw, Ts, Tz, Tf, BMC, BDC, EMC, Tj, TJ, apostrophe, quotation, Do };

// The operators the eraser follows, compared as exact byte strings.
Operator operatorOf(const QByteArray &name)
{
    const char *c = name.constData();
    switch (name.size()) {
    case 1:
        return c[0] == 'q' ? Operator::q
            : c[0] == 'Q'  ? Operator::Q
            : c[0] == '\'' ? Operator::apostrophe
            : c[0] == '"'  ? Operator::quotation
                           : Operator::other;
    case 2: {
        // The two tables run in step: the pair at an index maps to the code at the same index, so
        // both must be extended together.
        static constexpr std::pair<char, char> pairs[] = { { 'c', 'm' }, { 'B', 'T' }, { 'E', 'T' }, { 'T', 'm' }, { 'T', 'd' }, { 'T', 'D' }, { 'T', '*' },
            { 'T', 'L' }, { 'T', 'c' }, { 'T', 'w' }, { 'T', 's' }, { 'T', 'z' }, { 'T', 'f' }, { 'T', 'j' }, { 'T', 'J' }, { 'D', 'o' } };
        static constexpr Operator codes[] = { Operator::cm, Operator::BT, Operator::ET, Operator::Tm, Operator::Td, Operator::TD, Operator::TStar, Operator::TL,
            Operator::Tc, Operator::Tw, Operator::Ts, Operator::Tz, Operator::Tf, Operator::Tj, Operator::TJ, Operator::Do };
        for (std::size_t i = 0; i < std::size(pairs); ++i) {
            if (c[0] == pairs[i].first && c[1] == pairs[i].second)
                return codes[i];
        }
        return Operator::other;
    }
    case 3:
        if (name == "BMC")
            return Operator::BMC;
        if (name == "BDC")
            return Operator::BDC;
        if (name == "EMC")
            return Operator::EMC;
        return Operator::other;
    default:
        return Operator::other;
    }
}

void Interpreter::dispatch(const PDFOperation &operation)
{
    switch (operatorOf(operation.name)) {
    case Operator::q:
        m_graphicsStack.push_back(m_graphics);
        break;
    case Operator::Q:
        if (m_graphicsStack.empty())
            fail(PDFReadErrorCase::invalidGraphicsState, operation.start);
        m_graphics = std::move(m_graphicsStack.back());
        m_graphicsStack.pop_back();
        break;
    case Operator::cm:
        // The new matrix goes on the left, so it applies to coordinates before the existing CTM
        // does.
        m_graphics.ctm = affineTransform(operation.operands) * m_graphics.ctm;
        break;
    case Operator::BT:
        // Only the two matrices are reset. Font, spacing, leading and the other text parameters
        // live in Graphics and carry over from one text object to the next.
        m_textMatrix = m_lineMatrix = {};
        m_inTextObject = true;
        break;
    case Operator::ET:
        m_inTextObject = false;
        break;
    case Operator::Tm:
        m_textMatrix = m_lineMatrix = affineTransform(operation.operands);
        break;
    case Operator::Td:
    case Operator::TD: {
        if (operation.operands.size() != 2)
            fail(PDFReadErrorCase::syntax, operation.start);
        const double tx = number(operation.operands[0]);
        const double ty = number(operation.operands[1]);
        // The offset is relative to the start of the current line, not to the point where the last
        // shown text ended.
        m_lineMatrix = m_lineMatrix.translated(tx, ty);
        m_textMatrix = m_lineMatrix;
        // "0 -12 TD" sets the leading to 12, so a following T* moves down by another 12.
        if (operation.name == "TD")
            m_graphics.leading = -ty;
        break;
    }
    case Operator::TStar:
        m_lineMatrix = m_lineMatrix.translated(0, -m_graphics.leading);
        m_textMatrix = m_lineMatrix;
        break;
    case Operator::TL:
        m_graphics.leading = lastNumber(operation);
        break;
    case Operator::Tc:
        m_graphics.charSpace = lastNumber(operation);
        break;
    case Operator::Tw:
        m_graphics.wordSpace = lastNumber(operation);
        break;
    case Operator::Ts:
        m_graphics.rise = lastNumber(operation);
        break;
    case Operator::Tz:
        // The operand is a percentage: 80 becomes the factor 0.8.
        m_graphics.scale = lastNumber(operation) / 100;
        break;
    case Operator::Tf:
        selectFont(operation);
        break;
    case Operator::BMC:
        m_markedContent.push_back({ std::nullopt, m_edit.count });
        break;
    case Operator::BDC: {
        std::optional<PDFToken> properties;
        if (!operation.operands.empty())
            properties = operation.operands.back();
        // The count is taken at the start, so EMC can tell erasures within the sequence from
        // earlier ones.
        m_markedContent.push_back({ std::move(properties), m_edit.count });
        break;
    }
    case Operator::EMC:
        endMarkedContent(operation);
        break;
    case Operator::Tj:
    case Operator::TJ:
    case Operator::apostrophe:
    case Operator::quotation:
        showText(operation);
        break;
    case Operator::Do:
        drawForm(operation);
        break;
    // Nothing is recorded for other operators, so their bytes are copied through unchanged.
    case Operator::other:
        break;
    }
}

// Looks the font up by resource name and builds its metrics on first use. A missing font is an
// error, since glyph positions cannot be computed without widths.
void Interpreter::selectFont(const PDFOperation &operation)
{
    const std::vector<PDFToken> &operands = operation.operands;
    if (operands.size() != 2 || operands[0].kind != PDFToken::Kind::name || !operands[1].numberValue())
        fail(PDFReadErrorCase::invalidFont, operation.start);
    const QByteArray &name = operands[0].text;
    auto cached = m_fontCache.constFind(name);
    if (cached == m_fontCache.constEnd()) {
        const std::optional<PDFToken> font = m_fonts ? pdf().resolve(m_fonts->entry(name)) : std::nullopt;
        if (!font)
            fail(PDFReadErrorCase::invalidFont, operands[0].start);
        cached = m_fontCache.insert(name, std::make_shared<const PDFFontMetrics>(*font, pdf()));
    }
    m_graphics.font = *cached;
    m_graphics.size = *operands[1].numberValue();
}

// Applies the line move and spacing that ' and " imply, then walks the shown strings, moving the
// text matrix on even where nothing is erased. Later text is tested at the right place only if
// every string is walked.
void Interpreter::showText(const PDFOperation &operation)
{
    if (!m_inTextObject || operation.operands.empty())
        fail(PDFReadErrorCase::invalidGraphicsState, operation.start);
    const std::vector<PDFToken> &operands = operation.operands;
    const PDFToken &shown = operands.back();
    QByteArray prefix;
    const bool quotation = operation.name == "\"";
    if (quotation) {
        if (operands.size() != 3)
            fail(PDFReadErrorCase::syntax, operation.start);
        const double aw = number(operands[0]);
        const double ac = number(operands[1]);
        m_graphics.wordSpace = aw;
        m_graphics.charSpace = ac;
        // The replacement is a TJ, which does not set spacing as " does, so the operands are
        // written out as explicit Tw and Tc.
        prefix = operands[0].text + " Tw " + operands[1].text + " Tc ";
    }
    if (quotation || operation.name == "'") {
        m_lineMatrix = m_lineMatrix.translated(0, -m_graphics.leading);
        m_textMatrix = m_lineMatrix;
        // T* stands in for the line move built into ' and ". Erasing B in "(AB) '" gives "T* [<41>
        // -500.000000] TJ", spacing aside, if B is 500 units wide.
        prefix += "T* ";
    }
    const std::size_t before = m_replacements.size();
    const bool isArray = shown.kind == PDFToken::Kind::array;
    const auto walk = [&](const PDFToken &element) {
        if (const std::optional<double> value = element.numberValue()) {
            // Array numbers are thousandths of the font size, and positive ones move back: -500 at
            // size 10 and scale 1 advances by 5.
            m_textMatrix = m_textMatrix.translated(-*value * m_graphics.size * m_graphics.scale / 1000, 0);
        } else if (element.kind == PDFToken::Kind::string) {
            const std::optional<QByteArray> replaced = eraseGlyphs(element.text, m_graphics, m_textMatrix, m_edit);
            if (!replaced)
                return;
            // In a TJ the string is replaced within its array, leaving its neighbours alone.
            // Otherwise the whole operation is rewritten, because the gap left by erased glyphs
            // needs an array to hold its number.
            if (operation.name == "TJ")
                m_replacements.push_back({ element.start, element.end, *replaced });
            else
                m_replacements.push_back({ operation.start, operation.end, ' ' + prefix + '[' + *replaced + "] TJ " });
        } else {
            fail(PDFReadErrorCase::syntax, element.start);
        }
    };
    if (isArray) {
        for (const PDFToken &element : *shown.elements)
            walk(element);
    } else {
        walk(shown);
    }
    if (m_replacements.size() > before) {
        // For the first changed operation, if it lies in the outermost stream, a recorded finite
        // spacing overrides the one eraseGlyphs derived. This must run before the count goes up.
        if (m_edit.count == 0 && m_edit.activeForms.isEmpty() && m_edit.style) {
            const auto recorded = m_edit.sourceSpacing.constFind(m_textOperationIndex);
            if (recorded != m_edit.sourceSpacing.constEnd() && std::isfinite(*recorded))
                m_edit.style->spacing = *recorded;
        }
        // Counts changed operations, not glyphs or strings.
        ++m_edit.count;
    }
    ++m_textOperationIndex;
}

// ActualText would still hold the erased words, so it is dropped from sequences in which something
// was erased. Enclosing sequences make the same test at their own EMC.
void Interpreter::endMarkedContent(const PDFOperation &operation)
{
    if (m_markedContent.empty())
        fail(PDFReadErrorCase::syntax, operation.start);
    const MarkedContent marked = std::move(m_markedContent.back());
    m_markedContent.pop_back();
    if (m_edit.count <= marked.countAtStart || !marked.properties)
        return;
    const PDFToken &properties = *marked.properties;
    if (properties.kind == PDFToken::Kind::name) {
        const std::optional<PDFToken> named = m_resources ? pdf().resolve(m_resources->entry("Properties")) : std::nullopt;
        const std::optional<PDFToken> list = named ? pdf().resolve(named->entry(properties.text)) : std::nullopt;
        // The name operand is replaced by an inline copy of the list without ActualText, leaving
        // the shared property list untouched.
        if (list && list->entry("ActualText"))
            m_replacements.push_back({ properties.start, properties.end, pdf().rewriteDictionary(*list, { "ActualText" }, {}) });
    } else if (properties.entry("ActualText")) {
        // An inline dictionary has its positions in this stream, not in the file, so the stream is
        // passed as the source.
        m_replacements.push_back({ properties.start, properties.end, PDFByteDocument::rewriteDictionary(properties, { "ActualText" }, {}, m_content) });
    }
}

// Interprets the form at each place it is drawn, since the matrix and graphics state there decide
// which glyphs meet the target. XObjects of other subtypes, such as images, are skipped.
void Interpreter::drawForm(const PDFOperation &operation)
{
    if (operation.operands.empty() || operation.operands.back().kind != PDFToken::Kind::name || !m_xobjects)
        return;
    const PDFToken &nameToken = operation.operands.back();
    const std::optional<PDFToken> reference = m_xobjects->entry(nameToken.text);
    if (!reference || reference->kind != PDFToken::Kind::ref)
        return;
    const std::optional<PDFToken> form = pdf().resolve(reference);
    const std::optional<PDFToken> subtype = form->entry("Subtype");
    if (!subtype || !subtype->isName("Form"))
        return;
    // Stops forms that draw themselves, directly or through others, and limits the nesting depth.
    if (m_edit.activeForms.size() >= maximumActiveForms || m_edit.activeForms.contains(reference->ref))
        fail(PDFReadErrorCase::invalidReference, nameToken.start);
    m_edit.activeForms.insert(reference->ref);
    m_edit.budget.countOperations(PDFWorkBudget::operationsPerForm);

    Graphics formGraphics = m_graphics;
    if (const std::optional<PDFToken> matrix = pdf().resolve(form->entry("Matrix"))) {
        if (matrix->kind != PDFToken::Kind::array)
            fail(PDFReadErrorCase::syntax, matrix->start);
        // The form's matrix applies before the CTM in force at the Do operator.
        formGraphics.ctm = affineTransform(*matrix->elements) * formGraphics.ctm;
    }
    std::optional<PDFToken> formResources = pdf().resolve(form->entry("Resources"));
    // A form without its own resources uses those of the stream that draws it.
    if (!formResources)
        formResources = m_resources;
    // Held in a local because the nested interpreter keeps just a view of these bytes.
    const QByteArray formContent = pdf().streamBytes(*form);
    const int before = m_edit.count;
    const auto [newContent, newResources] = Interpreter(formContent, formResources, formGraphics, m_edit).run();
    // An erasure in a deeper form also raises the count, so every form on the way up is copied and
    // points to its changed child.
    if (m_edit.count > before) {
        const PDFRef copy = pdf().addStream(newContent, *form, newResources, std::nullopt);
        QByteArray newName = "Glim" + pdfDecimal(copy.number);
        // Underscores are added until the name is free in the existing XObject dictionary.
        while (m_xobjects->entry(newName))
            newName += '_';
        m_resourceAdditions += '/' + newName + ' ' + pdfReferenceText(copy) + ' ';
        m_replacements.push_back({ nameToken.start, nameToken.end, '/' + newName });
    }
    m_edit.activeForms.remove(reference->ref);
}

} // namespace

// The graphics argument is the state in force where the content begins. The second result is empty
// when the existing resources still serve.
std::pair<QByteArray, std::optional<QByteArray>> rewrite(QByteArrayView content, const std::optional<PDFToken> &resources, const Graphics &graphics, Edit &edit)
{
    return Interpreter(content, resources, graphics, edit).run();
}

// Writes an adjustment for a TJ array, with spaces around it so that it cannot merge with its
// neighbours. Fixed notation is used because PDF numbers have no exponent form; the buffer has
// room for the 309 integer digits of the largest double.
QByteArray shiftNumber(double value)
{
    char buffer[400];
    buffer[0] = ' ';
    const auto [ptr, ec] = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, value, std::chars_format::fixed, 6);
    if (ec != std::errc())
        fail(PDFReadErrorCase::invalidGraphicsState, 0);
    *ptr = ' ';
    return QByteArray(buffer, ptr + 1 - buffer);
}

// Returns the array elements that replace the string, or nothing if no glyph was erased. Kept
// glyphs stay as hex runs, and erased ones become numbers of the same advance, so what follows
// does not move. textMatrix advances over the full original string either way.
std::optional<QByteArray> eraseGlyphs(QByteArrayView shown, const Graphics &graphics, PDFAffine &textMatrix, Edit &edit)
{
    if (!graphics.font)
        fail(PDFReadErrorCase::invalidFont, 0);
    const PDFFontMetrics &font = *graphics.font;
    const qsizetype cs = font.codeSize;
    const qsizetype n = shown.size();
    if (n % cs != 0)
        fail(PDFReadErrorCase::invalidFont, 0);
    // With a zero horizontal scale every advance is zero, so leaving the matrix as it is stays
    // correct.
    if (graphics.scale == 0)
        return std::nullopt;
    const PDFAffine trm = textMatrix * graphics.ctm;
    const double styleSize = std::abs(graphics.size) * std::hypot(trm.c, trm.d);
    // The test point sits above the baseline by 0.3 of the font size, roughly mid-height of a
    // small letter, rather than on the baseline itself.
    const double baselineOffset = graphics.rise + 0.3 * graphics.size;
    double x = 0;
    double shift = 0;
    qsizetype runStart = 0;
    QByteArray out;
    for (qsizetype p = 0; p < n; p += cs) {
        const qint64 code = cs == 1 ? qint64(static_cast<unsigned char>(shown[p]))
                                    : (qint64(static_cast<unsigned char>(shown[p])) << 8) | static_cast<unsigned char>(shown[p + 1]);
        const double adv0 = font.width(code) * graphics.size / 1000;
        // Word spacing applies to the single-byte code 32 alone, not to a two-byte code of that
        // value.
        const double ws = cs == 1 && code == 32 ? graphics.wordSpace : 0;
        // x is kept without the horizontal scale, which is applied here and in the final
        // translation. The centre is that of the glyph's own width, without character or word
        // spacing.
        const QPointF centre = trm.map((adv0 * 0.5 + x) * graphics.scale, baselineOffset);
        const double adv = adv0 + graphics.charSpace + ws;
        if (graphics.size != 0 && targetContains(edit.target, centre)) {
            // The first erased glyph sets the style for the whole edit; later ones leave it alone.
            if (!edit.style) {
                const double theta = std::atan2(trm.b, trm.a) * 180 / std::numbers::pi;
                const double spacing = graphics.charSpace * std::hypot(trm.a, trm.b) * graphics.scale;
                if (!std::isfinite(theta) || !std::isfinite(styleSize) || styleSize <= 0 || !std::isfinite(spacing))
                    fail(PDFReadErrorCase::invalidGraphicsState, 0);
                // Adding 360 before the remainder brings negative angles into 0 to 359: -90
                // becomes 270.
                const int rotation = (int(std::round(theta)) + 360) % 360;
                edit.style = Style { font.name, styleSize, rotation, spacing };
            }
            edit.glyphCenters.push_back(centre);
            if (p > runStart)
                appendHex(out, shown.sliced(runStart, p - runStart));
            // Neighbouring erased glyphs add up to a single number, written when the next kept
            // glyph or the end of the string is reached.
            shift += adv;
            runStart = p + cs;
        } else if (shift != 0) {
            // Undoes the scaling a reader applies to array numbers: an erased advance of 5 at size
            // 10 gives -500. Size cannot be zero here, because glyphs are not erased at size zero.
            out += shiftNumber(-shift * 1000 / graphics.size);
            shift = 0;
        }
        x += adv;
    }
    textMatrix = textMatrix.translated(x * graphics.scale, 0);
    // Erasing a glyph sets runStart to at least one code size, so zero means that nothing was
    // erased.
    if (runStart == 0)
        return std::nullopt;
    if (shift != 0)
        out += shiftNumber(-shift * 1000 / graphics.size);
    if (n > runStart)
        appendHex(out, shown.sliced(runStart));
    return ' ' + out + ' ';
}

} // namespace PDFContentStreamEraser

} // namespace tolvane
