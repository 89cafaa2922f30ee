#include "app/overlays/overlaybatchtranslator.h"

namespace tolvane {

void OverlayBatchTranslator::setInput(const QStringList &texts)
{
    if (m_input == texts)
        return;
    m_input = texts;
    Q_EMIT inputChanged();
}

void OverlayBatchTranslator::cancel()
{
    setTranslating(false);
    setOutput(std::nullopt);
}

void OverlayBatchTranslator::setTranslating(bool value)
{
    if (m_isTranslating == value)
        return;
    m_isTranslating = value;
    Q_EMIT isTranslatingChanged();
}

void OverlayBatchTranslator::setOutput(const std::optional<QStringList> &output)
{
    if (m_output == output)
        return;
    m_output = output;
    Q_EMIT outputChanged();
}

} // namespace tolvane
