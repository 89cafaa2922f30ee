#pragma once

#include <QByteArrayView>

namespace tolvane {

// The one event parser behind every Office Open XML reader. It reports element
// and attribute names exactly as written, prefixes included ("r:id"), never
// loads a DTD or expands an entity: a part with a DOCTYPE is refused outright,
// as the package format forbids DTDs. Character references and the predefined
// entities decode; CDATA sections, comments and processing instructions are
// dropped; whitespace-only text is kept. Documents nested deeper than 257
// elements are refused. All texts arrive as UTF-8, whatever the part's own
// encoding. Stateless; any number of parses may run at once on any threads.
//
// A reader subclasses Handler, compares element names by localName() and
// attribute names exactly as written, and calls abort() on anything it cannot
// trust. After parse() it checks its cancellation token first, then turns a
// false result into its own error key:
//
//     MyReader reader;
//     const bool parsed = OfficeXmlParser::parse(bytes, reader);
//     throwIfCancelled(stop);
//     if (!parsed)
//         throw InspectionError(QStringLiteral("presentation.invalid"));
class OfficeXmlParser
{
public:
    // The attributes of one element start, as libxml2 hands them over.
    class Attributes
    {
    public:
        explicit Attributes(const unsigned char *const *pairs) : m_pairs(pairs) { }

        // The value of the attribute whose name is exactly name; null when absent.
        const char *value(QByteArrayView name) const;

        // Calls function(name, value) for every attribute, in document order.
        template<typename Function> void forEach(Function &&function) const
        {
            for (const unsigned char *const *pair = m_pairs; pair && pair[0]; pair += 2)
                function(QByteArrayView(reinterpret_cast<const char *>(pair[0])), QByteArrayView(pair[1] ? reinterpret_cast<const char *>(pair[1]) : ""));
        }

    private:
        // name, value, name, value, ..., null; or null for none.
        const unsigned char *const *m_pairs;
    };

    // Receives the events of one parse. A handler that meets structure it
    // cannot trust calls abort(): no further event arrives and parse() fails.
    class Handler
    {
    public:
        virtual ~Handler() = default;

        virtual void startElement(QByteArrayView name, const Attributes &attributes) = 0;
        virtual void endElement(QByteArrayView name) = 0;
        // Text may arrive in several pieces; they belong together unchanged.
        virtual void characters(QByteArrayView text) = 0;

        void abort() { m_aborted = true; }
        bool aborted() const { return m_aborted; }

    private:
        bool m_aborted = false;
    };

    // Parses one whole part. True when it is well-formed, has no DOCTYPE and
    // the handler did not abort. Blocking.
    static bool parse(QByteArrayView bytes, Handler &handler);

    // The text after the last ":" of a qualified name.
    static QByteArrayView localName(QByteArrayView qualifiedName);
};

} // namespace tolvane
