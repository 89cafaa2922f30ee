/*
 * Runs libxml2's SAX interface over one part in memory and forwards its events to a Handler.
 * parse() keeps a Session on its stack and hands it to libxml2 as user data; the callbacks recover
 * it from their void pointer, forward the event and then stop the parser if the handler has
 * aborted. A DOCTYPE stops it as well, through the session's own flag. Names and texts reach the
 * handler as views of memory that is not its own, so it must copy what it keeps.
 */
#include "core/office/officexmlparser.h"

#include <QByteArray>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <cstring>
#include <mutex>
#include <vector>

namespace tolvane {

namespace {

// Borrows both pointers: parse() frees the context, the caller owns the handler. refused is
// separate from the handler's abort flag, so a DOCTYPE fails the parse without changing the
// handler.
struct Session
{
    OfficeXmlParser::Handler *handler = nullptr;
    xmlParserCtxtPtr context = nullptr;
    bool refused = false;
};

Session &sessionOf(void *data)
{
    return *static_cast<Session *>(data);
}

// Called after each forwarded event. The callbacks also test aborted() on entry, so the handler
// hears nothing more even if libxml2 still delivers an event.
void stopIfAborted(Session &session)
{
    if (session.handler->aborted())
        xmlStopParser(session.context);
}

QByteArrayView viewOf(const xmlChar *text)
{
    return QByteArrayView(reinterpret_cast<const char *>(text));
}

// Lets onStart() pass the usual attribute array on without copying it. The array itself is null
// for an element without attributes.
bool anyAmpersand(const xmlChar **attributes)
{
    for (const xmlChar **pair = attributes; pair && pair[0]; pair += 2) {
        if (pair[1] && std::strchr(reinterpret_cast<const char *>(pair[1]), '&'))
            return true;
    }
    return false;
}

// Without entity substitution libxml2 hands every "&" of an attribute value
// over as "&#38;", and nothing else in a value reads like that.
void startWithAmpersandsDecoded(OfficeXmlParser::Handler &handler, const xmlChar *name, const xmlChar **attributes)
{
    // Owns the decoded texts, "a&#38;b" becoming "a&b", while pairs only points into them. Both
    // end with this function, after startElement() has returned.
    std::vector<QByteArray> values;
    for (const xmlChar **pair = attributes; pair[0]; pair += 2)
        values.push_back(QByteArray(reinterpret_cast<const char *>(pair[1] ? pair[1] : BAD_CAST "")).replace("&#38;", "&"));
    std::vector<const xmlChar *> pairs;
    std::size_t i = 0;
    for (const xmlChar **pair = attributes; pair[0]; pair += 2, ++i) {
        pairs.push_back(pair[0]);
        pairs.push_back(reinterpret_cast<const xmlChar *>(values[i].constData()));
    }
    // Attributes finds its end by this null name.
    pairs.push_back(nullptr);
    handler.startElement(viewOf(name), OfficeXmlParser::Attributes(pairs.data()));
}

void onStart(void *data, const xmlChar *name, const xmlChar **attributes)
{
    Session &session = sessionOf(data);
    if (session.handler->aborted())
        return;
    if (anyAmpersand(attributes))
        startWithAmpersandsDecoded(*session.handler, name, attributes);
    else
        session.handler->startElement(viewOf(name), OfficeXmlParser::Attributes(attributes));
    stopIfAborted(session);
}

void onEnd(void *data, const xmlChar *name)
{
    Session &session = sessionOf(data);
    if (session.handler->aborted())
        return;
    session.handler->endElement(viewOf(name));
    stopIfAborted(session);
}

void onCharacters(void *data, const xmlChar *text, int length)
{
    Session &session = sessionOf(data);
    if (session.handler->aborted())
        return;
    // libxml2 does not end this text with a null, so the length has to travel with it.
    session.handler->characters(QByteArrayView(reinterpret_cast<const char *>(text), length));
    stopIfAborted(session);
}

// Empty but needed: with a null cdataBlock libxml2 would pass the section to characters instead.
void onCdata(void *, const xmlChar *, int) { }

// A DOCTYPE is reported before its internal subset is read, so no entity
// declaration is ever taken in.
void onDoctype(void *data, const xmlChar *, const xmlChar *, const xmlChar *)
{
    Session &session = sessionOf(data);
    session.refused = true;
    xmlStopParser(session.context);
}

// Diagnostics stay quiet: the readers report their own error keys.
void onDiagnostic(void *, const char *, ...) { }

xmlSAXHandler makeHandler()
{
    xmlSAXHandler sax;
    // Callbacks not set below stay null, which is how comments and processing instructions go
    // unreported.
    std::memset(&sax, 0, sizeof sax);
    // initialized stays 0: libxml2 then calls startElement with qualified
    // names instead of switching to namespace-aware startElementNs.
    sax.startElement = onStart;
    sax.endElement = onEnd;
    sax.characters = onCharacters;
    // Whitespace-only text is ordinary text here.
    sax.ignorableWhitespace = onCharacters;
    sax.cdataBlock = onCdata;
    sax.internalSubset = onDoctype;
    sax.warning = onDiagnostic;
    sax.error = onDiagnostic;
    sax.fatalError = onDiagnostic;
    return sax;
}

} // namespace

// Null means the attribute is absent; one that is present without a value gives "", so callers can
// tell the two apart.
const char *OfficeXmlParser::Attributes::value(QByteArrayView name) const
{
    if (!m_pairs)
        return nullptr;
    for (const unsigned char *const *pair = m_pairs; pair[0]; pair += 2) {
        if (viewOf(pair[0]) == name)
            return pair[1] ? reinterpret_cast<const char *>(pair[1]) : "";
    }
    return nullptr;
}

bool OfficeXmlParser::parse(QByteArrayView bytes, Handler &handler)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });
    // The size is passed to libxml2 as an int, so longer input is refused before the cast.
    if (bytes.isEmpty() || bytes.size() > INT_MAX)
        return false;

    // libxml2 may adjust the handler it parses with, so each parse has its own.
    xmlSAXHandler sax = makeHandler();
    xmlParserCtxtPtr context = xmlCreateMemoryParserCtxt(bytes.data(), int(bytes.size()));
    if (!context)
        return false;
    Session session { &handler, context, false };
    // Kept so it can be put back before the context is freed: xmlFreeParserCtxt() frees whatever
    // sax points at, and ours lives on the stack.
    xmlSAXHandlerPtr ownHandler = context->sax;
    context->sax = &sax;
    context->userData = &session;
    // Only NONET: never NOENT, DTDLOAD or HUGE.
    xmlCtxtUseOptions(context, XML_PARSE_NONET);
    const int status = xmlParseDocument(context);
    // errNo also catches errors that libxml2 records while leaving wellFormed set.
    const bool wellFormed = status == 0 && context->wellFormed && context->errNo == XML_ERR_OK;
    context->sax = ownHandler;
    // Freeing the context does not free a document attached to it.
    if (context->myDoc)
        xmlFreeDoc(context->myDoc);
    xmlFreeParserCtxt(context);
    return wellFormed && !session.refused && !handler.aborted();
}

// "a:t" gives "t", "t" stays as it is, and "a:" gives an empty view.
QByteArrayView OfficeXmlParser::localName(QByteArrayView qualifiedName)
{
    const qsizetype colon = qualifiedName.lastIndexOf(':');
    return colon < 0 ? qualifiedName : qualifiedName.sliced(colon + 1);
}

} // namespace tolvane
