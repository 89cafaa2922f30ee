#pragma once

#include <QObject>

namespace tolvane {

// The slide-deck state that the presentation viewer keeps in its document
// session; the session only drops it.
class PresentationState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace tolvane
