#include "core/office/xlsxparser.h"

#include "core/inspectors/inspectionerror.h"
#include "core/office/officerelationship.h"

namespace tolvane {

namespace {

const QString workbookPart = QStringLiteral("xl/workbook.xml");
const QString sharedStringsPart = QStringLiteral("xl/sharedStrings.xml");

} // namespace

XLSXParser::XLSXParser(ZipArchive archive, std::vector<Tab> tabs, std::vector<QString> shared)
    : m_tabs(std::move(tabs))
    , m_archive(std::make_shared<const ZipArchive>(std::move(archive)))
    , m_shared(std::make_shared<const std::vector<QString>>(std::move(shared)))
{
}

XLSXParser XLSXParser::open(const QUrl &url, PreviewScope scope, std::stop_token stop)
{
    ZipArchive archive(url.toLocalFile(), scope, stop);
    const Contents workbook = readSheet(workbookPart, {}, archive, stop);
    const QHash<QString, OfficeRelationship> links = OfficeRelationship::relationships(workbookPart, archive, { QStringLiteral("worksheet") }, stop);
    std::vector<QString> shared;
    if (archive.find(sharedStringsPart))
        shared = readSheet(sharedStringsPart, {}, archive, stop).strings;

    std::vector<Tab> tabs;
    for (const auto &[name, id] : workbook.names) {
        const auto link = links.constFind(id);
        if (link == links.cend())
            continue;
        if (!link->path.startsWith(QStringLiteral("xl/")) || !archive.find(link->path))
            throw InspectionError(QStringLiteral("sheet.bad_path"));
        tabs.push_back(Tab { name, link->path });
    }
    if (tabs.empty())
        throw InspectionError(QStringLiteral("sheet.empty"));
    return XLSXParser(std::move(archive), std::move(tabs), std::move(shared));
}

XLSXParser::Sheet XLSXParser::sheet(const Tab &tab, std::stop_token stop) const
{
    return Sheet::fromContents(readSheet(tab.id, *m_shared, *m_archive, stop), m_archive->scope());
}

} // namespace tolvane
