/*
 * Turns file error codes into localisation keys, finds a code from its raw number, and works out
 * after a failed read which code describes the failure.
 */
#include "core/files/fileerror.h"

#include <QFileInfo>

namespace tolvane {

std::optional<FileErrorCode> fileErrorCodeFromRaw(int raw)
{
    // Compared against the listed codes instead of cast, so a number such as 5 gives nothing. A
    // new code must also be added to that list to be found.
    for (FileErrorCode code : allFileErrorCodes) {
        if (toRaw(code) == raw)
            return code;
    }
    return std::nullopt;
}

const char *fileErrorKey(FileErrorCode code)
{
    // Without a default label, compilers can warn about a case left out. The return after the
    // switch serves values that are no declared code.
    switch (code) {
    case FileErrorCode::fileNoSuchFile:
        return "file.error.no_such_file";
    case FileErrorCode::fileReadUnknown:
        return "file.error.read_unknown";
    case FileErrorCode::fileReadNoSuchFile:
        return "file.error.read_no_such_file";
    case FileErrorCode::fileReadNoPermission:
        return "file.error.read_no_permission";
    case FileErrorCode::fileReadCorruptFile:
        return "file.error.read_corrupt";
    case FileErrorCode::fileReadUnsupportedScheme:
        return "file.error.read_unsupported";
    case FileErrorCode::fileReadTooLarge:
        return "file.error.read_too_large";
    case FileErrorCode::fileWriteUnknown:
        return "file.error.write_unknown";
    case FileErrorCode::fileWriteNoPermission:
        return "file.error.write_no_permission";
    case FileErrorCode::fileWriteInapplicableStringEncoding:
        return "file.error.write_inapplicable_encoding";
    case FileErrorCode::fileWriteUnsupportedScheme:
        return "file.error.write_unsupported";
    case FileErrorCode::propertyListReadCorrupt:
        return "file.error.property_list_corrupt";
    }
    return "file.error.read_corrupt";
}

FileError FileError::failedRead(const QString &path)
{
    // Existence is tested first, because a missing file is not readable either. A dangling link
    // counts as missing.
    const QFileInfo info(path);
    if (!info.exists())
        return FileError(FileErrorCode::fileReadNoSuchFile, path);
    if (!info.isReadable())
        return FileError(FileErrorCode::fileReadNoPermission, path);
    return FileError(FileErrorCode::fileReadUnknown, path);
}

} // namespace tolvane
