#pragma once

class QSaveFile;

namespace tolvane {

// Commits file only when all that was written to it reached the disk. A full
// disk can refuse the bytes still buffered at the flush, which commit() does
// not see: it would put the short copy in the file's place. Otherwise false,
// with the copy dropped and the file's error set.
bool commitSaveFile(QSaveFile &file);

} // namespace tolvane
