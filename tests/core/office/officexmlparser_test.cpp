/*
 * Tests the event parser for office XML by recording its callbacks as lines of text. The local
 * parse function runs OfficeXmlParser::parse with a fresh Recorder and returns the success flag
 * together with the events seen up to the end or the failure. Accepted documents are compared
 * event by event, while refused ones must return false and leave no trace of expanded entities or
 * outside files.
 */
#include "core/office/officexmlparser.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Writes every event as one line: "<name a=v ...", ">name", "text".
class Recorder : public OfficeXmlParser::Handler
{
public:
    // An element name is not empty in XML, so the default value aborts nowhere.
    QByteArray abortAt;
    QStringList events;
    // Text may arrive in several pieces, so it is collected here until the next tag or the end of
    // the parse.
    QByteArray text;

    void startElement(QByteArrayView name, const OfficeXmlParser::Attributes &attributes) override
    {
        flush();
        QString line = u'<' + QString::fromUtf8(name);
        // Attributes are looked up in this fixed order, not in document order: name="One"
        // r:id="rId1" is recorded as "r:id=rId1 name=One". Others, such as xmlns:x, are left out
        // of the line.
        for (const char *attribute : { "r:id", "id", "name", "x" }) {
            if (const char *value = attributes.value(attribute))
                line += u' ' + QString::fromUtf8(attribute) + u'=' + QString::fromUtf8(value);
        }
        // The line is stored before the abort, so the aborting element is the last event a test
        // sees.
        events << line;
        if (name == abortAt)
            abort();
    }

    void endElement(QByteArrayView name) override
    {
        flush();
        events << u'>' + QString::fromUtf8(name);
    }

    void characters(QByteArrayView piece) override { text.append(piece); }

    void flush()
    {
        if (!text.isEmpty())
            events << u'"' + QString::fromUtf8(text) + u'"';
        text.clear();
    }
};

struct Parsed
{
    bool ok = false;
    QStringList events;
};

Parsed parse(const QByteArray &xml, const QByteArray &abortAt = {})
{
    Recorder recorder;
    recorder.abortAt = abortAt;
    Parsed result;
    result.ok = OfficeXmlParser::parse(xml, recorder);
    // A parse that stops inside text has no later tag to flush it, so what is left is recorded
    // here.
    recorder.flush();
    result.events = recorder.events;
    return result;
}

struct EventCase
{
    const char *name;
    QByteArray xml;
    QStringList events;
};

class OfficeXmlParserEvents : public testing::TestWithParam<EventCase>
{
};

TEST_P(OfficeXmlParserEvents, ReportsNamesAndTextAsWritten)
{
    const Parsed parsed = parse(GetParam().xml);
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.events, GetParam().events);
}

// Entities are decoded exactly once: "&amp;#38;" becomes "&#38;" and not "&". Dropped CDATA does
// not split the text around it, so "a" and "b" arrive as one "ab". The UTF-16 row gives its length
// of 18 because the literal contains NUL bytes: 2 for the byte order mark, 6 for the start tag, 2
// for the letter and 8 for the end tag.
INSTANTIATE_TEST_SUITE_P(Parts, OfficeXmlParserEvents,
    testing::Values(EventCase { "prefixed_names_and_attributes",
                        R"(<x:sheets xmlns:x="urn:a" xmlns:r="urn:r"><x:sheet name="One" r:id="rId1"/></x:sheets>)",
                        { "<x:sheets", "<x:sheet r:id=rId1 name=One", ">x:sheet", ">x:sheets" } },
        EventCase { "whitespace_only_text_kept", "<t>  </t>", { "<t", "\"  \"", ">t" } },
        EventCase { "character_references_and_predefined_entities", "<t>&lt;&amp;&#x41;&#66;&quot;&apos;&gt;</t>", { "<t", "\"<&AB\"'>\"", ">t" } },
        EventCase { "cdata_dropped", "<t>a<![CDATA[hidden]]>b</t>", { "<t", "\"ab\"", ">t" } },
        EventCase { "comments_and_instructions_dropped", "<?xml version=\"1.0\"?><t><!-- c --><?pi x?>a</t>", { "<t", "\"a\"", ">t" } },
        EventCase { "attribute_entities_decoded", "<c x=\"a&amp;b&#x20;c&#38;&lt;\"/>", { "<c x=a&b c&<", ">c" } },
        EventCase { "attribute_escaped_reference_stays_literal", "<c x=\"&amp;#38;\" name=\"&amp;amp;\"/>", { "<c name=&amp; x=&#38;", ">c" } },
        EventCase { "utf16_part_arrives_as_utf8",
            QByteArray("\xFF\xFE<\0t\0>\0\xE9\0<\0/\0t\0>\0", 18), { "<t", QString::fromUtf8("\"\xC3\xA9\""), ">t" } }),
    [](const testing::TestParamInfo<EventCase> &info) { return std::string(info.param.name); });

struct RefusalCase
{
    const char *name;
    QByteArray xml;
};

class OfficeXmlParserRefusals : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(OfficeXmlParserRefusals, FailsWithoutExpandingAnything)
{
    const Parsed parsed = parse(GetParam().xml);
    EXPECT_FALSE(parsed.ok);
    // Nothing that an entity or external file would have produced shows up.
    for (const QString &event : parsed.events) {
        // The plain_doctype case has "lol" as ordinary text, so this also shows that parsing stops
        // at the doctype and does not reach the content.
        EXPECT_FALSE(event.contains(QStringLiteral("lol"))) << event.toStdString();
        EXPECT_FALSE(event.contains(QStringLiteral("root:"))) << event.toStdString();
    }
}

// Nine levels each repeat the one below ten times: lol1 holds 10 copies of "lol", lol2 holds 100,
// and lol9 would hold 1,000,000,000, about 3 GB of text from a part of under 1 KiB.
QByteArray billionLaughs()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int k = 0; k < 10; ++k)
            xml += "&lol" + (i == 1 ? QByteArray() : QByteArray::number(i - 1)) + ";";
        xml += "\">\n";
    }
    return xml + "]>\n<t>&lol9;</t>";
}

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

INSTANTIATE_TEST_SUITE_P(Parts, OfficeXmlParserRefusals,
    testing::Values(RefusalCase { "billion_laughs", billionLaughs() },
        RefusalCase { "external_entity", "<!DOCTYPE t [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><t>&x;</t>" },
        RefusalCase { "external_dtd", "<!DOCTYPE t SYSTEM \"file:///etc/passwd\"><t/>" },
        RefusalCase { "plain_doctype", "<!DOCTYPE t><t>lol</t>" },
        RefusalCase { "undeclared_entity", "<t>&lol;</t>" },
        RefusalCase { "nesting_100000", nested(100000) },
        RefusalCase { "nesting_258", nested(258) },
        RefusalCase { "truncated", "<sst><si><t>a</t></si" },
        RefusalCase { "unclosed", "<sst><si>" },
        RefusalCase { "mismatched_end", "<a></b>" },
        RefusalCase { "empty", "" },
        RefusalCase { "text_only", "not xml" },
        RefusalCase { "second_root", "<a/><b/>" },
        RefusalCase { "bad_utf8", "<t>\xC3\x28</t>" }),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST(OfficeXmlParser, AcceptsNestingUpToItsDepthLimit)
{
    // Together with the nesting_258 refusal this fixes the limit at exactly 257 levels.
    EXPECT_TRUE(parse(nested(257)).ok);
}

TEST(OfficeXmlParser, AbortStopsEventsAndFailsTheParse)
{
    const Parsed parsed = parse("<a><b/><c/><d>text</d></a>", "b");
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.events, QStringList({ "<a", "<b" }));
}

TEST(OfficeXmlParser, AbortInTheLastEventStillFails)
{
    // The input is complete and well-formed, so a false result can come only from the abort.
    EXPECT_FALSE(parse("<a/>", "a").ok);
}

TEST(OfficeXmlParser, TextInManyPiecesJoinsUnchanged)
{
    QByteArray text;
    // The entity in each round breaks up the text, so pieces of many sizes may arrive. For i = 12
    // the round adds "x&amp;2", which must come out as "x&2".
    for (int i = 0; i < 20000; ++i)
        text += "x&amp;" + QByteArray::number(i % 10);
    const Parsed parsed = parse("<t>" + text + "</t>");
    ASSERT_TRUE(parsed.ok);
    // Two tags and one joined text make three events; the size is asserted because events[1] is
    // read below.
    ASSERT_EQ(parsed.events.size(), 3);
    QByteArray expected = text;
    expected.replace("&amp;", "&");
    EXPECT_EQ(parsed.events[1], u'"' + QString::fromUtf8(expected) + u'"');
}

TEST(OfficeXmlParser, LocalNameIsTheTextAfterTheLastColon)
{
    EXPECT_EQ(OfficeXmlParser::localName("x:c"), "c");
    EXPECT_EQ(OfficeXmlParser::localName("a:b:row"), "row");
    EXPECT_EQ(OfficeXmlParser::localName("si"), "si");
    EXPECT_EQ(OfficeXmlParser::localName("c:"), "");
}

} // namespace
