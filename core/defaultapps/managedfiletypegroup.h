#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tolvane {

// A group of file kinds for which Brevix can become the default application.
struct ManagedFileTypeGroup
{
    enum class RecommendationPolicy {
        always,
        // Recommended while every type opens with nothing, with Brevix or with a stock viewer.
        whenBasicSystemDefault,
        optional,
    };

    QString id;
    QString titleKey;
    // The extensions in upper case joined by " · ".
    QString extensionsLabel;
    QString symbolName;
    // MIME types, canonical names from the system's MIME database, each once.
    QStringList contentTypes;
    RecommendationPolicy recommendationPolicy = RecommendationPolicy::optional;

    // The fourteen groups, built once on first use.
    static const std::vector<ManagedFileTypeGroup> &allGroups();

    friend bool operator==(const ManagedFileTypeGroup &, const ManagedFileTypeGroup &) = default;
};

} // namespace tolvane
