#pragma once

#include "app/analytics/analyticsparamkey.h"
#include "app/analytics/analyticsvalues.h"
#include "core/files/filecategory.h"

#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tolvane {

// The parameter set of one event: each key at most once, every value a wire text of the vocabulary.
struct AnalyticsParameters
{
    std::map<AnalyticsParamKey, QString> values;

    AnalyticsParameters &set(AnalyticsParamKey key, const QString &value)
    {
        values[key] = value;
        return *this;
    }

    // The parameters every event about the previewed document carries. textMode is the raw value of
    // the text format of a text file, or empty while it is not known (the key is then left out).
    static AnalyticsParameters documentContext(
        AnalyticsSurface surface, AnalyticsPreviewSource source, std::optional<FileCategory> category, const QString &textMode = {});

    friend bool operator==(const AnalyticsParameters &, const AnalyticsParameters &) = default;
};

// The (key raw value, value) pairs of an event, or none when the set breaks the limits: more than 12
// entries, or a value that is empty or longer than 100 user-perceived characters.
std::optional<std::vector<std::pair<QString, QString>>> analyticsPacketParams(const AnalyticsParameters &parameters);

// True when value is one of the texts the key takes. Values outside the vocabulary (a file name,
// a path, free text) never reach the analytics client.
bool isAnalyticsVocabularyValue(AnalyticsParamKey key, QStringView value);

} // namespace tolvane
