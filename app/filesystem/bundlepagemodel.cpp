#include "app/filesystem/bundlepagemodel.h"

#include "app/filesystem/folderlisting.h"

#include "core/base/localization.h"
#include "core/files/fileinfosummary.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace tolvane {

using namespace BundleInspector;

BundlePage bundlePageFor(const QUrl &url)
{
    const QString extension = QFileInfo(url.adjusted(QUrl::StripTrailingSlash).path()).suffix().toLower();
    if (extension == QLatin1String("app"))
        return BundlePage::application;
    if (extension == QLatin1String("dmg") || extension == QLatin1String("iso"))
        return BundlePage::diskImage;
    return BundlePage::installer;
}

BundleColumn bundleColumn(int available)
{
    constexpr int padding = 24;
    constexpr int widest = 820;
    const int width = std::clamp(available - 2 * padding, 0, widest);
    return { std::max(padding, (available - width) / 2), width };
}

QString applicationTitle(const ApplicationState &state, const QUrl &url)
{
    if (state.app)
        return state.app->name;
    return QFileInfo(url.adjusted(QUrl::StripTrailingSlash).path()).completeBaseName();
}

std::optional<QString> applicationSubtitle(const ApplicationState &state)
{
    return state.app ? state.app->identifier : std::nullopt;
}

std::vector<BundleRow> applicationRows(const Application &app)
{
    return {
        { qtTrId("file.version"), app.version },
        { qtTrId("bundle.build"), app.build },
        { qtTrId("bundle.minimum"), app.minimumSystem },
        { qtTrId("bundle.arch"), localizedString(architectureKey(app.architecture)) },
    };
}

QString applicationSizeText(const FolderScanner::Totals &totals)
{
    QString text = folderSizeText(totals);
    if (totals.isPartial)
        text += QStringLiteral(" \u00B7 ") + qtTrId("file.partial");
    return text;
}

BundleRow applicationSizeRow(const std::optional<FolderScanner::Totals> &totals)
{
    return { qtTrId("file.size"), totals ? std::optional(folderSizeText(*totals)) : std::nullopt };
}

BundleBadge signatureBadge(Signature signature)
{
    return { localizedString(signatureKey(signature)),
        signature == Signature::signed_ ? QStringLiteral("checkmark.seal") : QStringLiteral("seal") };
}

std::vector<BundleRow> signingRows(const Signing &signing)
{
    return {
        { qtTrId("bundle.team"), signing.team },
        { qtTrId("bundle.authorities"), signing.authorities.join(QLatin1Char('\n')) },
    };
}

std::vector<BundleRow> assessmentRows(const Assessment &assessment)
{
    return {
        { qtTrId("bundle.gatekeeper"), localizedString(gatekeeperKey(assessment.accepted)) },
        { qtTrId("bundle.notarization"), localizedString(notarizationKey(assessment.notarized)) },
    };
}

QStringList capabilityTexts(const std::vector<Capability> &capabilities)
{
    QStringList texts;
    for (const Capability capability : capabilities)
        texts.append(localizedString(capabilityKey(capability)));
    return texts;
}

std::vector<ComponentSection> componentSections(const std::vector<Component> &components)
{
    static const char *const titles[] = { "bundle.frameworks", "bundle.plugins", "bundle.services", "bundle.login" };
    std::vector<ComponentSection> sections;
    for (const ComponentGroup group : allComponentGroups) {
        ComponentSection section;
        section.group = group;
        section.title = qtTrId(titles[int(group)]);
        std::copy_if(components.begin(), components.end(), std::back_inserter(section.components),
            [group](const Component &component) { return component.group == group; });
        if (section.components.empty())
            continue;
        section.count = QLocale().toString(qlonglong(section.components.size()));
        sections.push_back(std::move(section));
    }
    return sections;
}

QString componentName(const Component &component)
{
    return component.id.adjusted(QUrl::StripTrailingSlash).fileName();
}

std::vector<BundleRow> diskRows(const DiskImage &image)
{
    const char *encrypted = !image.encrypted ? "bundle.unknown" : *image.encrypted ? "bundle.yes" : "bundle.no";
    return {
        { qtTrId("file.size"), formattedByteCount(image.fileBytes) },
        { qtTrId("bundle.total"), image.totalBytes ? std::optional(formattedByteCount(*image.totalBytes)) : std::nullopt },
        { qtTrId("bundle.encrypted"), qtTrId(encrypted) },
        { qtTrId("bundle.checksum"), image.checksum },
        { qtTrId("bundle.partitions"), image.volumes.join(QLatin1Char('\n')) },
    };
}

HashCard hashCard(bool computing, const std::optional<QString> &digest)
{
    HashCard card;
    card.progress = computing;
    card.digest = digest;
    if (!digest)
        card.button = qtTrId(computing ? "bundle.cancel_hash" : "bundle.hash");
    return card;
}

std::vector<BundleRow> packageRows(const Package &package)
{
    return {
        { qtTrId("bundle.package_id"), package.identifier },
        { qtTrId("file.version"), package.version },
        { qtTrId("bundle.location"), package.location },
        { qtTrId("bundle.installed_size"), package.installBytes ? std::optional(formattedByteCount(*package.installBytes)) : std::nullopt },
    };
}

QString payloadLabel(qsizetype paths)
{
    return paths == 1 ? qtTrId("bundle.one_entry") : qtTrId("bundle.entries").arg(QLocale().toString(qlonglong(paths)));
}

} // namespace tolvane
