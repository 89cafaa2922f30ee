/*
 * Tests how relationships in an office package are looked up and how their targets resolve to
 * member paths. A test puts the XML of a relationship part together from small fragments, packs it
 * into a real ZIP file and passes the opened archive to OfficeRelationship::relationships. What
 * comes back is a hash from relationship id to kind and path, or an exception whose key failureOf
 * turns into a string. The resolve cases need no archive and pass a folder and a target straight
 * in.
 */
#include "core/office/officerelationship.h"

#include "tests/core/office/officefixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::fixtures;

namespace {

const QByteArray worksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const QByteArray hyperlinkType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";

// The body goes in unescaped, so a caller can pass several relationships, odd prefixes or a broken
// fragment such as "<Relationship", which spoils the whole part.
QByteArray relationshipsPart(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        + body + "</Relationships>";
}

// Extra directly follows the closing quote of Target, so it has to begin with a space, as in "
// TargetMode=\"External\"".
QByteArray relationship(const QByteArray &id, const QByteArray &type, const QByteArray &target, const QByteArray &extra = {})
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"" + extra + "/>";
}

// Source and part are separate arguments so that a test itself states where the relationships of a
// source must be found. A reader that looked elsewhere would find no part and return an empty
// hash. Errors pass through to the caller.
QHash<QString, OfficeRelationship> lookUp(const QByteArray &source, const QByteArray &part, const QByteArray &body, const QSet<QString> &kinds,
    PreviewScope scope = PreviewScope::application)
{
    const ZipArchive archive = openPackage({ { part, relationshipsPart(body) }, { "filler.xml", "<a/>" } }, scope);
    return OfficeRelationship::relationships(QString::fromUtf8(source), archive, kinds);
}

QHash<QString, OfficeRelationship> worksheetsOf(const QByteArray &body)
{
    return lookUp("xl/workbook.xml", "xl/_rels/workbook.xml.rels", body, { QStringLiteral("worksheet") });
}

struct ResolveCase
{
    const char *name;
    QByteArray folder;
    QByteArray target;
    // The resolved path, or the error key.
    QByteArray expected;
};

class OfficeRelationshipResolve : public testing::TestWithParam<ResolveCase>
{
};

TEST_P(OfficeRelationshipResolve, ResolvesInsideThePackageOrRefuses)
{
    const ResolveCase &c = GetParam();
    QString result;
    const QString failure = failureOf([&] {
        result = OfficeRelationship::resolve(OfficeRelationship { QStringLiteral("worksheet"), QString::fromUtf8(c.target) }, QString::fromUtf8(c.folder)).path;
    });
    EXPECT_EQ(failure == u"<none>" ? result : failure, QString::fromUtf8(c.expected));
}

// From xl, "../docProps/app.xml" removes xl and continues at the root, while "../../outside.xml"
// has no second folder to remove and is refused. The encoded rows show that percent sequences are
// decoded before the checks, so "%2E%2E" climbs like ".." and "%3A" counts as a colon. The key is
// archive.invalid_path when the decoded path holds a NUL, a backslash or too many segments, and
// office.invalid_links in the other refusals.
INSTANTIATE_TEST_SUITE_P(Targets, OfficeRelationshipResolve,
    testing::Values(ResolveCase { "relative_up_one", "ppt/slides", "../media/image1.png", "ppt/media/image1.png" },
        ResolveCase { "absolute", "xl", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml" },
        ResolveCase { "percent_space", "xl", "worksheets/sheet%201.xml", "xl/worksheets/sheet 1.xml" },
        ResolveCase { "percent_utf8", "xl", "worksheets/%C3%A9.xml", "xl/worksheets/\xC3\xA9.xml" },
        ResolveCase { "dot_and_empty_segments", "xl", "./worksheets//sheet2.xml", "xl/worksheets/sheet2.xml" },
        ResolveCase { "empty_target_is_folder", "xl", "", "xl" },
        ResolveCase { "dot_target_is_folder", "xl", ".", "xl" },
        ResolveCase { "climbs_to_root_then_down", "xl", "../docProps/app.xml", "docProps/app.xml" },
        ResolveCase { "climbs_out", "xl", "../../outside.xml", "office.invalid_links" },
        ResolveCase { "climbs_out_absolute", "xl", "/../x.xml", "office.invalid_links" },
        ResolveCase { "climbs_out_encoded", "xl", "%2E%2E/%2E%2E/x.xml", "office.invalid_links" },
        ResolveCase { "drive_letter", "xl", "C:/sheet.xml", "office.invalid_links" },
        ResolveCase { "scheme", "xl", "file:///etc/passwd", "office.invalid_links" },
        ResolveCase { "web_address", "xl", "https://example.com/a.xml", "office.invalid_links" },
        ResolveCase { "encoded_colon", "xl", "c%3A/x.xml", "office.invalid_links" },
        ResolveCase { "percent_without_digits", "xl", "sheet%2.xml", "office.invalid_links" },
        ResolveCase { "percent_not_hex", "xl", "sheet%zz.xml", "office.invalid_links" },
        ResolveCase { "percent_at_end", "xl", "sheet%", "office.invalid_links" },
        ResolveCase { "percent_bad_utf8", "xl", "sheet%C3%28.xml", "office.invalid_links" },
        ResolveCase { "encoded_nul", "xl", "sheet%00.xml", "archive.invalid_path" },
        ResolveCase { "backslash", "xl", "worksheets\\sheet1.xml", "archive.invalid_path" },
        ResolveCase { "root_only", "", "/", "office.invalid_links" },
        ResolveCase { "too_many_segments", "xl", QByteArray("a/").repeated(130), "archive.invalid_path" }),
    [](const testing::TestParamInfo<ResolveCase> &info) { return std::string(info.param.name); });

TEST(OfficeRelationship, MissingRelationshipPartGivesNothing)
{
    const ZipArchive archive = openPackage({ { "xl/workbook.xml", "<workbook/>" } });
    EXPECT_TRUE(OfficeRelationship::relationships(QStringLiteral("xl/workbook.xml"), archive, { QStringLiteral("worksheet") }).isEmpty());
}

TEST(OfficeRelationship, FindsThePartBesideTheSource)
{
    // The part lies in a _rels folder beside the source and adds .rels to its file name. A source
    // at the root has no folder in front, so its part is _rels/book.xml.rels and its target stays
    // at the root.
    const auto slide = lookUp("ppt/slides/slide3.xml", "ppt/slides/_rels/slide3.xml.rels",
        relationship("rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image", "../media/image1.png"),
        { QStringLiteral("image") });
    EXPECT_EQ(slide.value(QStringLiteral("rId1")), (OfficeRelationship { QStringLiteral("image"), QStringLiteral("ppt/media/image1.png") }));
    const auto root = lookUp("book.xml", "_rels/book.xml.rels", relationship("a", worksheetType, "s.xml"), { QStringLiteral("worksheet") });
    EXPECT_EQ(root.value(QStringLiteral("a")).path, QStringLiteral("s.xml"));
}

TEST(OfficeRelationship, KeepsOnlyWantedKindsKeyedById)
{
    // The kind is the last segment of Type, with a trailing slash ignored, and ids that differ in
    // case are separate entries. The target of rId3 climbs out of the package, yet nothing fails,
    // because an unwanted kind is dropped without resolving its target.
    const auto found = worksheetsOf(relationship("rId1", worksheetType, "worksheets/sheet1.xml")
        + relationship("rId2", "http://x/relationships/chartsheet", "chartsheets/sheet1.xml")
        + relationship("RID1", worksheetType + "/", "worksheets/sheet2.xml")
        + relationship("rId3", "http://x/relationships/styles", "../../../styles.xml"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.value(QStringLiteral("rId1")).path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(found.value(QStringLiteral("RID1")), (OfficeRelationship { QStringLiteral("worksheet"), QStringLiteral("xl/worksheets/sheet2.xml") }));
}

TEST(OfficeRelationship, ExternalTargetsAreSkippedOnlyWhenMarkedExternal)
{
    const QByteArray web = relationship("rId9", hyperlinkType, "https://example.com/", " TargetMode=\"External\"");
    const QSet<QString> hyperlinks { QStringLiteral("hyperlink") };
    // TargetMode decides, not the look of the target. Without the mark, the same web address is
    // treated as a package path and its colon fails the lookup, unless hyperlinks were not asked
    // for in the first place.
    EXPECT_TRUE(lookUp("xl/workbook.xml", "xl/_rels/workbook.xml.rels", web, hyperlinks).isEmpty());
    const QByteArray unmarked = relationship("rId9", hyperlinkType, "https://example.com/");
    EXPECT_EQ(failureOf([&] { lookUp("xl/workbook.xml", "xl/_rels/workbook.xml.rels", unmarked, hyperlinks); }), u"office.invalid_links");
    EXPECT_TRUE(worksheetsOf(unmarked).isEmpty());
}

TEST(OfficeRelationship, ElementsMatchByLocalNameAndCase)
{
    // The prefixes are not declared, so matching goes by the written name: the text after the last
    // colon must be exactly Relationship. The lower-case element b is ignored, which leaves a and
    // c.
    const auto found = worksheetsOf("<pr:Relationship Id=\"a\" Type=\"" + worksheetType + "\" Target=\"one.xml\"/>"
        + "<relationship Id=\"b\" Type=\"" + worksheetType + "\" Target=\"two.xml\"/>"
        + "<x:y:Relationship Id=\"c\" Type=\"" + worksheetType + "\" Target=\"three.xml\"/>");
    EXPECT_EQ(found.keys().size(), 2);
    EXPECT_EQ(found.value(QStringLiteral("a")).path, QStringLiteral("xl/one.xml"));
    EXPECT_EQ(found.value(QStringLiteral("c")).path, QStringLiteral("xl/three.xml"));
}

struct PartFailureCase
{
    const char *name;
    QByteArray body;
    const char *key;
};

class OfficeRelationshipPartFailures : public testing::TestWithParam<PartFailureCase>
{
};

TEST_P(OfficeRelationshipPartFailures, FailTheWholeLookup)
{
    EXPECT_EQ(failureOf([&] { worksheetsOf(GetParam().body); }), QString::fromUtf8(GetParam().key));
}

// One bad wanted entry fails the lookup with no partial result, even after a good one. An absent
// Target is an error, unlike an empty one, which resolves to the folder of the source.
INSTANTIATE_TEST_SUITE_P(Parts, OfficeRelationshipPartFailures,
    testing::Values(PartFailureCase { "repeated_wanted_id", relationship("a", worksheetType, "1.xml") + relationship("a", worksheetType, "2.xml"), "office.invalid_links" },
        PartFailureCase { "missing_target", "<Relationship Id=\"a\" Type=\"" + worksheetType + "\"/>", "office.invalid_links" },
        PartFailureCase { "missing_id", "<Relationship Type=\"" + worksheetType + "\" Target=\"a.xml\"/>", "office.invalid_links" },
        PartFailureCase { "one_bad_target_among_good", relationship("a", worksheetType, "1.xml") + relationship("b", worksheetType, "../../x.xml"), "office.invalid_links" },
        PartFailureCase { "malformed", "<Relationship", "office.invalid_links" }),
    [](const testing::TestParamInfo<PartFailureCase> &info) { return std::string(info.param.name); });

TEST(OfficeRelationship, RepeatedIdOfAnUnwantedKindIsAccepted)
{
    // The hyperlink counts neither as a first use of the id nor as a bad target, since its kind is
    // not wanted.
    const auto found = worksheetsOf(relationship("a", hyperlinkType, "https://x/") + relationship("a", worksheetType, "1.xml"));
    EXPECT_EQ(found.value(QStringLiteral("a")).path, QStringLiteral("xl/1.xml"));
}

TEST(OfficeRelationship, RefusesADoctypeInTheRelationshipPart)
{
    // If the entity were expanded, the target would be a plain sheet1.xml and the lookup would
    // succeed, so the expected key shows that the declaration itself is refused.
    const QByteArray part = "<!DOCTYPE r [<!ENTITY t \"sheet1.xml\">]><Relationships><Relationship Id=\"a\" Type=\"" + worksheetType
        + "\" Target=\"&t;\"/></Relationships>";
    const ZipArchive archive = openPackage({ { "xl/_rels/workbook.xml.rels", part } });
    EXPECT_EQ(failureOf([&] { OfficeRelationship::relationships(QStringLiteral("xl/workbook.xml"), archive, { QStringLiteral("worksheet") }); }),
        u"office.invalid_links");
}

TEST(OfficeRelationship, PartSizeLimitFollowsTheArchiveScope)
{
    QByteArray body = relationship("a", worksheetType, "1.xml");
    // The 7 below covers the four characters of "<!--" and the three of "-->", which brings the
    // part to 1048577 bytes. A run of x deflates to far less than 1 MiB, so it is the unpacked
    // size that meets the limit.
    QByteArray part = relationshipsPart(body);
    // Pad with a comment to exactly 1 MiB plus one byte.
    part.insert(part.indexOf("<Relationships"), "<!--" + QByteArray((1 << 20) + 1 - part.size() - 7, 'x') + "-->");
    ASSERT_EQ(part.size(), (1 << 20) + 1);
    // Both archives open the same file, so the scope alone makes the difference between "limit"
    // and a result.
    const QString path = writePackage({ { "xl/_rels/workbook.xml.rels", part } });
    const ZipArchive quickLook(path, PreviewScope::quickLook);
    EXPECT_EQ(failureOf([&] { OfficeRelationship::relationships(QStringLiteral("xl/workbook.xml"), quickLook, { QStringLiteral("worksheet") }); }), u"limit");
    const ZipArchive application(path, PreviewScope::application);
    EXPECT_EQ(OfficeRelationship::relationships(QStringLiteral("xl/workbook.xml"), application, { QStringLiteral("worksheet") }).size(), 1);
}

TEST(OfficeRelationship, CancellationWinsOverABrokenPart)
{
    // This part would give office.invalid_links by itself. As the stop is requested before the
    // call, the caller must learn of the cancellation and not of a damaged file.
    const ZipArchive archive = openPackage({ { "xl/_rels/workbook.xml.rels", "<broken" } });
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(failureOf([&] { OfficeRelationship::relationships(QStringLiteral("xl/workbook.xml"), archive, { QStringLiteral("worksheet") }, stop.get_token()); }),
        u"cancelled");
}

} // namespace
