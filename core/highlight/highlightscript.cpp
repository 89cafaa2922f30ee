/*
 * Runs highlight.js inside a JavaScriptCore context and turns its token tree into plain Token
 * values. build evaluates the library and then the wrapper script, calls the wrapper with the two
 * style sheets, and keeps the two functions that come back. tokens and piece both go through call,
 * which passes the text in, checks the returned array and copies it out as unsigned numbers;
 * quadruples then groups these by four. Script exceptions are not inspected: a null or wrongly
 * typed result is what becomes a HighlightError.
 */
#include "core/highlight/highlightscript_p.h"

#include "core/files/fileerror.h"
#include "core/files/userfile.h"
#include "core/highlight/highlighterror.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace tolvane {

namespace {

// Builds the colour tables from the two style sheets, registers the small
// languages the common build lacks, and returns the function that flattens
// the token tree into (offset, length, light, dark) quadruples.
const char16_t kWrapperScript[] = uR"JS((function (lightCss, darkCss) {
    function colourTable(css) {
        var table = Object.create(null);
        var rule = /([^{}]+)\{color:#([a-f0-9]{6})/gi;
        var selector = /^\.hljs-([\w-]+)(?:\.(\w+)_)?$/;
        var match;
        while ((match = rule.exec(css)) !== null) {
            var colour = parseInt(match[2], 16);
            match[1].split(',').forEach(function (part) {
                var name = selector.exec(part);
                if (name)
                    table[name[2] ? name[1] + '.' + name[2] : name[1]] = colour;
            });
        }
        return table;
    }
    var light = colourTable(lightCss);
    var dark = colourTable(darkCss);

    function small(keywords, comment) {
        return function (hljs) {
            return {
                keywords: keywords,
                contains: [hljs[comment], hljs.QUOTE_STRING_MODE, hljs.APOS_STRING_MODE, hljs.NUMBER_MODE]
            };
        };
    }
    hljs.registerLanguage('dockerfile', small('FROM ARG AS RUN COPY ADD CMD ENTRYPOINT ENV EXPOSE LABEL USER WORKDIR VOLUME HEALTHCHECK ONBUILD SHELL STOPSIGNAL', 'HASH_COMMENT_MODE'));
    hljs.registerLanguage('hcl', small('resource variable module provider terraform data output locals for in if true false null', 'HASH_COMMENT_MODE'));
    hljs.registerLanguage('proto', small('syntax package import message service rpc returns enum repeated optional required oneof reserved string bytes bool int32 int64 uint32 uint64 double float', 'C_LINE_COMMENT_MODE'));

    // The flat quadruples of text in language. With a limit, one number
    // follows them: the last line start at or before limit where the text
    // on both sides of the break lies at the top level, else the last one
    // after a top-level break, else 0.
    function run(text, language, limit) {
        if (!hljs.getLanguage(language))
            return limit === undefined ? [] : [limit];
        var result = hljs.highlight(text, { language: language, ignoreIllegals: true });
        var out = [];
        var offset = 0;
        var cut = 0;
        var beforeToken = 0;
        function walk(node, scope, depth) {
            if (typeof node === 'string') {
                if (scope !== null) {
                    out.push(offset, node.length, light[scope], dark[scope]);
                } else if (depth === 1 && limit !== undefined) {
                    // Best a break with top-level text after it too; else one before a token.
                    var last = Math.min(limit, offset + node.length - 1) - offset - 1;
                    var at = last >= 0 ? node.lastIndexOf('\n', last) : -1;
                    if (at >= 0)
                        cut = Math.max(cut, offset + at + 1);
                    at = node.lastIndexOf('\n', limit - offset - 1);
                    if (limit - offset - 1 >= 0 && at >= 0)
                        beforeToken = Math.max(beforeToken, offset + at + 1);
                }
                offset += node.length;
                return;
            }
            var current = scope;
            if (node.scope) {
                if (node.scope in light)
                    current = node.scope;
                else if (node.scope.split('.')[0] in light)
                    current = node.scope.split('.')[0];
            }
            for (var i = 0; i < node.children.length; ++i)
                walk(node.children[i], current, depth + 1);
        }
        walk(result._emitter.rootNode, null, 0);
        if (limit !== undefined)
            out.push(cut > 0 ? cut : beforeToken);
        return out;
    }
    var highlight = function (text, language) {
        return run(text, language);
    };
    highlight.piece = run;
    return highlight;
}))JS";

// Holds one script string reference and releases it at the end of the scope, also when a throw
// leaves it. Copying is deleted because two holders would release the same reference twice.
struct JsString
{
    // The length is passed along, so a null character inside the text does not end it. Both sides
    // count UTF-16 units, which is why offsets from the script fit the QString unchanged.
    explicit JsString(const QString &text) : ref(JSStringCreateWithCharacters(reinterpret_cast<const JSChar *>(text.utf16()), size_t(text.size()))) { }
    explicit JsString(const char *utf8) : ref(JSStringCreateWithUTF8CString(utf8)) { }
    ~JsString() { JSStringRelease(ref); }
    JsString(const JsString &) = delete;
    JsString &operator=(const JsString &) = delete;
    JSStringRef ref;
};

// The cap is 16 << 20 = 16777216 bytes; beyond it readAll throws a FileError, which build lets
// through to its caller.
QString readAsset(const QUrl &directory, const char *name)
{
    const QString path = QDir(directory.toLocalFile()).filePath(QString::fromLatin1(name));
    return QString::fromUtf8(UserFile(path).readAll(qint64(16) << 20));
}

// The null exception pointer drops whatever the script throws, so a failure reaches the caller as
// a null result.
JSValueRef evaluate(JSGlobalContextRef context, const QString &script)
{
    const JsString source(script);
    return JSEvaluateScript(context, source.ref, nullptr, nullptr, 1, nullptr);
}

// The element as an unsigned 32-bit integer, or nothing.
std::optional<quint32> toUInt32(JSContextRef context, JSValueRef value)
{
    // A scope with a light colour but no dark one puts undefined into the quadruple; it stops
    // here, and call then throws for the whole result.
    if (!JSValueIsNumber(context, value))
        return std::nullopt;
    const double number = JSValueToNumber(context, value, nullptr);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // 4294967295 passes; 4294967296, -1 and 1.5 do not.
    if (!(number >= 0 && number <= 4294967295.0) || std::floor(number) != number)
        return std::nullopt;
    return quint32(number);
}

} // namespace

std::unique_ptr<HighlightScript> HighlightScript::build(const std::optional<QUrl> &assetsDirectory)
{
    if (!assetsDirectory)
        throw HighlightError(QStringLiteral("no asset folder"));
    JSGlobalContextRef context = JSGlobalContextCreate(nullptr);
    if (!context)
        throw HighlightError(QStringLiteral("no script context"));
    // Owns the context from here on, so every throw below releases it.
    std::unique_ptr<HighlightScript> script(new HighlightScript(context));

    // Must come before the wrapper is called, since that function uses hljs at once. The result is
    // not checked here: if hljs was not defined, the wrapper throws when called and the null it
    // gives is reported as "highlight function".
    evaluate(context, readAsset(*assetsDirectory, "highlight.min.js"));
    const JSValueRef wrapper = evaluate(context, QString::fromUtf16(kWrapperScript));
    if (!wrapper || !JSValueIsObject(context, wrapper))
        throw HighlightError(QStringLiteral("wrapper"));
    const JSObjectRef wrapperFunction = JSValueToObject(context, wrapper, nullptr);
    if (!wrapperFunction || !JSObjectIsFunction(context, wrapperFunction))
        throw HighlightError(QStringLiteral("wrapper"));

    const JsString light(readAsset(*assetsDirectory, "hljs-github-light.min.css"));
    const JsString dark(readAsset(*assetsDirectory, "hljs-github-dark.min.css"));
    // Same order as the wrapper's parameters, light before dark; swapped, the two colours of each
    // token would trade places.
    const JSValueRef arguments[2] = { JSValueMakeString(context, light.ref), JSValueMakeString(context, dark.ref) };
    const JSValueRef highlight = JSObjectCallAsFunction(context, wrapperFunction, nullptr, 2, arguments, nullptr);
    if (!highlight || !JSValueIsObject(context, highlight))
        throw HighlightError(QStringLiteral("highlight function"));
    script->m_highlight = JSValueToObject(context, highlight, nullptr);
    // The collector does not look into the heap memory of this object, so without the protection
    // it could free the function between two calls. The destructor undoes it.
    JSValueProtect(context, script->m_highlight);
    const JsString pieceName("piece");
    // A property that does not exist comes back as undefined, not as null, so it is the object
    // test below that catches it.
    const JSValueRef piece = JSObjectGetProperty(context, script->m_highlight, pieceName.ref, nullptr);
    if (!piece || !JSValueIsObject(context, piece))
        throw HighlightError(QStringLiteral("piece function"));
    script->m_piece = JSValueToObject(context, piece, nullptr);
    JSValueProtect(context, script->m_piece);
    return script;
}

// Takes over the reference that JSGlobalContextCreate returned; the destructor gives it back.
HighlightScript::HighlightScript(JSGlobalContextRef context) : m_context(context)
{ }

// Also runs when build throws half way, with one or both functions still null. The functions are
// unprotected first because that needs the context alive.
HighlightScript::~HighlightScript()
{
    if (m_piece)
        JSValueUnprotect(m_context, m_piece);
    if (m_highlight)
        JSValueUnprotect(m_context, m_highlight);
    JSGlobalContextRelease(m_context);
}

// Without a limit two arguments are passed, so the script finds limit undefined and adds no
// trailing number. With one, the array ends in the cut offset. A language the script does not know
// gives an empty array, or just the limit itself.
std::vector<quint32> HighlightScript::call(JSObjectRef function, const QString &text, const QString &language, std::optional<qsizetype> limit)
{
    const JsString textString(text);
    const JsString languageString(language);
    const JSValueRef arguments[3]
        = { JSValueMakeString(m_context, textString.ref), JSValueMakeString(m_context, languageString.ref), JSValueMakeNumber(m_context, double(limit.value_or(0))) };
    const JSValueRef result = JSObjectCallAsFunction(m_context, function, nullptr, limit ? 3 : 2, arguments, nullptr);
    if (!result || !JSValueIsArray(m_context, result))
        throw HighlightError(QStringLiteral("result"));
    const JSObjectRef array = JSValueToObject(m_context, result, nullptr);
    const JsString lengthName("length");
    const double length = JSValueToNumber(m_context, JSObjectGetProperty(m_context, array, lengthName.ref, nullptr), nullptr);
    // Whole quadruples leave remainder 0, and the trailing number makes it 1: three tokens with a
    // limit give 3 * 4 + 1 = 13 numbers. The negated comparison also refuses a NaN length.
    if (!(length >= 0) || std::fmod(length, 4) != (limit ? 1 : 0))
        throw HighlightError(QStringLiteral("result"));
    std::vector<quint32> numbers;
    numbers.reserve(size_t(length));
    for (unsigned index = 0; index < unsigned(length); ++index) {
        const std::optional<quint32> number = toUInt32(m_context, JSObjectGetPropertyAtIndex(m_context, array, index, nullptr));
        if (!number)
            throw HighlightError(QStringLiteral("element %1").arg(index));
        numbers.push_back(*number);
    }
    return numbers;
}

namespace {

// count is the part of numbers that holds quadruples, without a trailing cut. With 13 numbers and
// count 12, at takes 0, 4 and 8, which gives three tokens.
std::vector<SourceHighlighter::Token> quadruples(const std::vector<quint32> &numbers, std::size_t count)
{
    std::vector<SourceHighlighter::Token> tokens;
    tokens.reserve(count / 4);
    // Adding 3 to at, and not taking 3 from the unsigned count, keeps a count of 0 from wrapping
    // round to a huge bound.
    for (std::size_t at = 0; at + 3 < count; at += 4)
        tokens.push_back({ { numbers[at], numbers[at + 1] }, numbers[at + 2], numbers[at + 3] });
    return tokens;
}

} // namespace

std::vector<SourceHighlighter::Token> HighlightScript::tokens(const QString &text, const QString &language)
{
    const std::vector<quint32> numbers = call(m_highlight, text, language, std::nullopt);
    return quadruples(numbers, numbers.size());
}

SourceHighlighter::Piece HighlightScript::piece(const QString &text, const QString &language, qsizetype limit)
{
    const std::vector<quint32> numbers = call(m_piece, text, language, limit);
    // back() has an element to return: call has checked that the length leaves remainder 1, so it
    // is at least 1.
    const qsizetype end = numbers.back();
    // An end outside 1 to limit becomes 0, which HighlightPieces::take reads as no place to end,
    // so it asks for the same start again with more text.
    return { quadruples(numbers, numbers.size() - 1), end > 0 && end <= limit ? end : 0 };
}

} // namespace tolvane
