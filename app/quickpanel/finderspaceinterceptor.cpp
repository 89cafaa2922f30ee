#include "app/quickpanel/finderspaceinterceptor.h"

#include <QCoreApplication>

namespace tolvane {

FinderSpaceInterceptor &FinderSpaceInterceptor::shared()
{
    static FinderSpaceInterceptor *const interceptor = new FinderSpaceInterceptor(qApp);
    return *interceptor;
}

void FinderSpaceInterceptor::setEnabled(bool enabled)
{
    m_enabled = enabled;
    Q_EMIT enabledRequested(enabled);
}

} // namespace tolvane
