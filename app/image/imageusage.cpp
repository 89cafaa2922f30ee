// The usage events of ImagePreviewModel.

#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"

namespace tolvane {

void ImagePreviewModel::reportUsage(AnalyticsEvent event, AnalyticsResult result, std::optional<AnalyticsFeature> feature, const AnalyticsParameters &extra)
{
    if (!m_session)
        return;
    AnalyticsParameters parameters;
    parameters.set(AnalyticsParamKey::result, toRaw(result));
    if (feature)
        parameters.set(AnalyticsParamKey::feature, toRaw(*feature));
    for (const auto &[key, value] : extra.values)
        parameters.set(key, value);
    // The session adds the document's context and flushes a pending quick-panel open first.
    m_session->logDocumentEvent(event, parameters);
}

} // namespace tolvane
