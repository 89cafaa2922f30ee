#include "shared-views/textviews/previewsearch.h"

namespace tolvane {

PreviewSearch::PreviewSearch(QObject *parent) : QObject(parent)
{ }

void PreviewSearch::setPresented(bool value)
{
    assign(m_isPresented, value, &PreviewSearch::isPresentedChanged);
}

void PreviewSearch::setQuery(const QString &value)
{
    assign(m_query, value, &PreviewSearch::queryChanged);
}

void PreviewSearch::setFocusRequest(int value)
{
    assign(m_focusRequest, value, &PreviewSearch::focusRequestChanged);
}

void PreviewSearch::setCount(int value)
{
    assign(m_count, value, &PreviewSearch::countChanged);
}

void PreviewSearch::setIndex(int value)
{
    assign(m_index, value, &PreviewSearch::indexChanged);
}

void PreviewSearch::present()
{
    setPresented(true);
    setFocusRequest(m_focusRequest + 1);
}

void PreviewSearch::setMatchCount(int count)
{
    setCount(count);
    setIndex(0);
}

void PreviewSearch::advance(int delta)
{
    if (m_count <= 0)
        return;
    // A true modulo, so that no delta can leave a negative index.
    setIndex(((m_index + delta) % m_count + m_count) % m_count);
}

} // namespace tolvane
