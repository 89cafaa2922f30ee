#include "app/pdfedit/pdfoperation.h"

#include "app/pdfedit/pdfinflate.h"
#include "app/pdfedit/pdfreaderror.h"
#include "app/pdfedit/pdfscanner.h"

#include <cmath>

namespace tolvane {

namespace {

[[noreturn]] void fail(PDFReadErrorCase value, qint64 offset)
{
    throw PDFReadError(value, QStringLiteral("offset %1").arg(offset));
}

constexpr qint64 largestInlineWidth = 144115188075855871LL; // 2^57 - 1

// The value under the abbreviation, else under the full name.
const PDFToken *inlineEntry(const PDFDictionary &entries, QByteArrayView abbreviation, QByteArrayView full)
{
    if (const PDFToken *value = entries.find(abbreviation))
        return value;
    return entries.find(full);
}

// A name, or the name that starts an array; none for any other form.
std::optional<QByteArray> leadingName(const PDFToken &token)
{
    if (token.kind == PDFToken::Kind::name)
        return token.text;
    if (token.kind == PDFToken::Kind::array && token.elements && !token.elements->empty() && token.elements->front().kind == PDFToken::Kind::name)
        return token.elements->front().text;
    return std::nullopt;
}

bool isTextShowing(const QByteArray &name)
{
    return name == "Tj" || name == "TJ" || name == "'" || name == "\"";
}

} // namespace

void PDFWorkBudget::countOperations(qint64 count)
{
    m_operations += count;
    if (m_operations > maximumOperations)
        fail(PDFReadErrorCase::invalidReference, m_operations);
}

void PDFWorkBudget::countDecoded(qint64 bytes)
{
    if (bytes < 0 || bytes > maximumDecodedBytes - m_decoded)
        fail(PDFReadErrorCase::compression, m_decoded);
    m_decoded += bytes;
}

PDFAffine affineTransform(const std::vector<PDFToken> &operands)
{
    if (operands.size() != 6)
        fail(PDFReadErrorCase::syntax, operands.empty() ? 0 : operands.front().start);
    double values[6];
    for (int i = 0; i < 6; ++i) {
        const std::optional<double> value = operands[i].numberValue();
        if (!value)
            fail(PDFReadErrorCase::syntax, operands[i].start);
        values[i] = *value;
    }
    return { values[0], values[1], values[2], values[3], values[4], values[5] };
}

std::optional<PDFOperation> PDFScanner::nextOperation()
{
    PDFOperation operation;
    while (skipWhitespace()) {
        PDFToken token = parseObject(0);
        if (token.kind == PDFToken::Kind::word && !token.numberValue()) {
            if (budget)
                budget->countOperation();
            operation.start = operation.operands.empty() ? token.start : operation.operands.front().start;
            operation.name = std::move(token.text);
            if (operation.name == "BI")
                skipInlineImage();
            operation.end = position;
            return operation;
        }
        operation.operands.push_back(std::move(token));
    }
    return std::nullopt;
}

void PDFScanner::skipInlineImage()
{
    PDFDictionary entries;
    PDFToken token = parseObject(0);
    while (token.kind == PDFToken::Kind::name) {
        PDFToken value = parseObject(0);
        entries.insert(token.text, std::move(value));
        token = parseObject(0);
    }
    if (!token.isWord("ID"))
        fail(PDFReadErrorCase::syntax, token.start);

    const qsizetype size = bytes.size();
    if (position >= size)
        fail(PDFReadErrorCase::syntax, position);
    const unsigned char separator = at(position);
    if (separator == '\r') {
        ++position;
        if (position < size && at(position) == '\n')
            ++position;
    } else if (separator == 0 || separator == '\t' || separator == '\n' || separator == '\f' || separator == ' ') {
        ++position;
    } else {
        fail(PDFReadErrorCase::syntax, position);
    }
    const qsizetype start = position;
    const qint64 remaining = size - start;
    qsizetype end = start;

    const PDFToken *filter = inlineEntry(entries, "F", "Filter");
    const PDFToken *lengthEntry = inlineEntry(entries, "L", "Length");
    const std::optional<qint64> length = lengthEntry ? lengthEntry->intValue() : std::nullopt;
    if (length) {
        if (*length < 0 || *length > remaining)
            fail(PDFReadErrorCase::syntax, start);
        end = start + qsizetype(*length);
    } else if (!filter) {
        const PDFToken *mask = inlineEntry(entries, "IM", "ImageMask");
        const bool isMask = mask && mask->isWord("true");
        qint64 components = 1;
        if (!isMask) {
            const PDFToken *space = inlineEntry(entries, "CS", "ColorSpace");
            const std::optional<QByteArray> spaceName = space ? leadingName(*space) : std::nullopt;
            if (!spaceName)
                fail(PDFReadErrorCase::unsupportedStream, start);
            if (*spaceName == "G" || *spaceName == "DeviceGray" || *spaceName == "I" || *spaceName == "Indexed")
                components = 1;
            else if (*spaceName == "RGB" || *spaceName == "DeviceRGB")
                components = 3;
            else if (*spaceName == "CMYK" || *spaceName == "DeviceCMYK")
                components = 4;
            else
                fail(PDFReadErrorCase::unsupportedStream, start);
        }
        const auto integer = [&](QByteArrayView abbreviation, QByteArrayView full) {
            const PDFToken *value = inlineEntry(entries, abbreviation, full);
            const std::optional<qint64> number = value ? value->intValue() : std::nullopt;
            if (!number)
                fail(PDFReadErrorCase::syntax, start);
            return *number;
        };
        const qint64 width = integer("W", "Width");
        const qint64 height = integer("H", "Height");
        const qint64 bits = isMask ? 1 : integer("BPC", "BitsPerComponent");
        if (bits < 1 || bits > 16 || width < 1 || width > largestInlineWidth || height < 1)
            fail(PDFReadErrorCase::syntax, start);
        const qint64 row = (width * components * bits + 7) / 8;
        if (remaining / height < row)
            fail(PDFReadErrorCase::syntax, start);
        end = start + qsizetype(row * height);
    } else {
        const std::optional<QByteArray> filterName = leadingName(*filter);
        if (!filterName)
            fail(PDFReadErrorCase::unsupportedStream, start);
        const QByteArrayView data = bytes.sliced(start);
        if (*filterName == "Fl" || *filterName == "FlateDecode") {
            const qint64 limit = budget ? qMin(pdfInflateOutputLimit, budget->decodedLeft()) : pdfInflateOutputLimit;
            const std::optional<std::pair<qint64, qint64>> counts = inflatePrefixLength(data, limit);
            if (!counts)
                fail(PDFReadErrorCase::compression, start);
            if (budget)
                budget->countDecoded(counts->first);
            end = start + qsizetype(counts->second);
        } else if (*filterName == "AHx" || *filterName == "ASCIIHexDecode") {
            const qsizetype close = data.indexOf('>');
            if (close < 0)
                fail(PDFReadErrorCase::syntax, start);
            end = start + close + 1;
        } else if (*filterName == "A85" || *filterName == "ASCII85Decode") {
            const qsizetype close = data.indexOf(QByteArrayView("~>"));
            if (close < 0)
                fail(PDFReadErrorCase::syntax, start);
            end = start + close + 2;
        } else if (*filterName == "RL" || *filterName == "RunLengthDecode") {
            qsizetype i = start;
            for (;;) {
                if (i >= size)
                    fail(PDFReadErrorCase::syntax, i);
                const unsigned char count = at(i);
                if (count == 128) {
                    end = i + 1;
                    break;
                }
                i += count < 128 ? qsizetype(count) + 2 : 2;
            }
        } else if (*filterName == "DCT" || *filterName == "DCTDecode") {
            position = start;
            skipJPEG();
            end = position;
        } else {
            fail(PDFReadErrorCase::unsupportedStream, start);
        }
    }

    if (end >= size || !isWhitespace(at(end)))
        fail(PDFReadErrorCase::syntax, end);
    position = end;
    if (nextWord() != "EI")
        fail(PDFReadErrorCase::syntax, end);
}

namespace PDFContentStreamEraser {

PDFTextOperations textOperations(QByteArrayView content)
{
    struct Saved
    {
        PDFAffine ctm;
        double charSpace;
        double scale;
    };
    struct Marked
    {
        qsizetype textCount;
        std::optional<PDFToken> actualText;
    };
    PDFTextOperations result;
    PDFWorkBudget budget;
    PDFScanner scanner(content, 0, false);
    scanner.budget = &budget;
    PDFAffine ctm;
    PDFAffine textMatrix;
    double charSpace = 0;
    double scale = 1;
    std::vector<Saved> saved;
    std::vector<Marked> marked;
    qsizetype textIndex = 0;
    const auto lastNumber = [](const PDFOperation &operation) -> std::optional<double> {
        return operation.operands.empty() ? std::nullopt : operation.operands.back().numberValue();
    };
    while (const std::optional<PDFOperation> operation = scanner.nextOperation()) {
        const QByteArray &name = operation->name;
        if (name == "q") {
            saved.push_back({ ctm, charSpace, scale });
        } else if (name == "Q") {
            if (!saved.empty()) {
                ctm = saved.back().ctm;
                charSpace = saved.back().charSpace;
                scale = saved.back().scale;
                saved.pop_back();
            }
        } else if (name == "cm") {
            ctm = affineTransform(operation->operands) * ctm;
        } else if (name == "BT") {
            textMatrix = {};
        } else if (name == "Tm") {
            textMatrix = affineTransform(operation->operands);
        } else if (name == "Tc") {
            charSpace = lastNumber(*operation).value_or(0);
        } else if (name == "Tz") {
            const std::optional<double> value = lastNumber(*operation);
            scale = value ? *value / 100 : 1;
        } else if (name == "BMC" || name == "BDC") {
            Marked entry { qsizetype(result.texts.size()), std::nullopt };
            if (!operation->operands.empty())
                entry.actualText = operation->operands.back().entry("ActualText");
            marked.push_back(std::move(entry));
        } else if (name == "EMC") {
            if (!marked.empty()) {
                const Marked entry = std::move(marked.back());
                marked.pop_back();
                if (entry.actualText && entry.actualText->kind == PDFToken::Kind::string && qsizetype(result.texts.size()) == entry.textCount + 1)
                    result.actualTexts[entry.textCount] = { entry.actualText->start, entry.actualText->end };
            }
        } else if (isTextShowing(name)) {
            const std::vector<PDFToken> &operands = operation->operands;
            if (operands.empty())
                fail(PDFReadErrorCase::syntax, operation->start);
            if (name == "\"" && operands.size() == 3)
                charSpace = operands[1].numberValue().value_or(0);
            const PDFToken &shown = operands.back();
            QByteArray text;
            if (shown.kind == PDFToken::Kind::array) {
                for (const PDFToken &element : *shown.elements) {
                    if (element.kind == PDFToken::Kind::string)
                        text += element.text;
                }
            } else if (shown.kind == PDFToken::Kind::string) {
                text = shown.text;
            }
            if (!text.isEmpty()) {
                const PDFAffine trm = textMatrix * ctm;
                result.texts.push_back(std::move(text));
                result.ranges.push_back({ operation->start, operation->end });
                result.spacings.emplace_back(textIndex, charSpace * std::hypot(trm.a, trm.b) * scale);
            }
            ++textIndex;
        }
    }
    return result;
}

} // namespace PDFContentStreamEraser

} // namespace tolvane
