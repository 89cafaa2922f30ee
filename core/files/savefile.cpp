/*
 * Commits a save file only after a flush that left no error recorded.
 */
#include "core/files/savefile.h"

#include <QSaveFile>

namespace tolvane {

bool commitSaveFile(QSaveFile &file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tolvane
