#include "app/web/htmlsourcescan.h"

#include "shared-views/chrome/palette.h"

#include <QRegularExpression>

namespace tolvane::HTMLSourceScan {
namespace {

const QRegularExpression &pattern()
{
    // Unicode properties make \w and \s match beyond ASCII.
    static const QRegularExpression expression(QStringLiteral(R"RE(<!--[\s\S]*?-->|<\/?[A-Za-z][\w:.-]*|<!\w+|\s[\w:.-]+(?=\s*=)|"[^"]*"|'[^']*'|&(?:#x?[\da-fA-F]+|\w+);)RE"),
        QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

Kind classify(QStringView match)
{
    if (match.isEmpty())
        return Kind::attribute;
    const QChar first = match.front();
    if (first == QLatin1Char('<'))
        return match.startsWith(u"<!--") ? Kind::comment : Kind::tag;
    if (first == QLatin1Char('"') || first == QLatin1Char('\''))
        return Kind::string;
    if (first == QLatin1Char('&'))
        return Kind::entity;
    return Kind::attribute;
}

} // namespace

std::vector<Token> tokens(QStringView text, std::stop_token stop)
{
    std::vector<Token> result;
    if (stop.stop_requested())
        return result;
    const QRegularExpression &expression = pattern();
    if (!expression.isValid())
        return result;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result.push_back(Token { TextRange { match.capturedStart(), match.capturedLength() }, classify(match.capturedView()) });
        if (stop.stop_requested())
            break;
    }
    return result;
}

QColor colour(Kind kind, bool dark)
{
    switch (kind) {
    case Kind::tag:
        return srgbColor(dark ? 0xD2A8FF : 0x7535A3);
    case Kind::attribute:
        return srgbColor(dark ? 0x79C0FF : 0x0550AE);
    case Kind::string:
        return srgbColor(dark ? 0x7EE787 : 0x116329);
    case Kind::comment:
        return srgbColor(dark ? 0xA1A1AA : 0x71717A);
    case Kind::entity:
        return srgbColor(dark ? 0xFFA657 : 0x953800);
    }
    return {};
}

} // namespace tolvane::HTMLSourceScan
