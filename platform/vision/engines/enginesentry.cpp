#include "platform/vision/engines/engines_p.h"

extern "C" __attribute__((visibility("default"))) const tolvane::platform::vision::Engines *tolvane_vision_engines()
{
    using namespace tolvane::platform::vision;
    static const Engines table = [] {
        Engines made;
        made.recogniseText = &recognisers::recogniseText;
        made.readCodes = &recognisers::readCodes;
        made.findFaces = &recognisers::findFaces;
        made.textEngineCount = &recognisers::textEngineCount;
        return made;
    }();
    return &table;
}
