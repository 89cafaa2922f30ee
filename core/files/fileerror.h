#pragma once

#include "core/base/tolvaneerror.h"

#include <array>
#include <optional>

namespace tolvane {

// Codes of the framework's file errors. The raw values are those of the
// desktop file-error domain the formats were first written against, so logs
// and peers that exchange codes agree.
enum class FileErrorCode {
    fileNoSuchFile = 4,
    fileReadUnknown = 256,
    fileReadNoPermission = 257,
    fileReadNoSuchFile = 260,
    fileReadCorruptFile = 259,
    fileReadUnsupportedScheme = 262,
    fileReadTooLarge = 263,
    fileWriteUnknown = 512,
    fileWriteNoPermission = 513,
    fileWriteInapplicableStringEncoding = 517,
    fileWriteUnsupportedScheme = 518,
    propertyListReadCorrupt = 3840,
};

inline constexpr std::array allFileErrorCodes = {
    FileErrorCode::fileNoSuchFile,
    FileErrorCode::fileReadUnknown,
    FileErrorCode::fileReadNoPermission,
    FileErrorCode::fileReadNoSuchFile,
    FileErrorCode::fileReadCorruptFile,
    FileErrorCode::fileReadUnsupportedScheme,
    FileErrorCode::fileReadTooLarge,
    FileErrorCode::fileWriteUnknown,
    FileErrorCode::fileWriteNoPermission,
    FileErrorCode::fileWriteInapplicableStringEncoding,
    FileErrorCode::fileWriteUnsupportedScheme,
    FileErrorCode::propertyListReadCorrupt,
};

constexpr int toRaw(FileErrorCode code)
{
    return static_cast<int>(code);
}

std::optional<FileErrorCode> fileErrorCodeFromRaw(int raw);

// Localisation key of a code ("file.error.no_such_file", ...).
const char *fileErrorKey(FileErrorCode code);

// A failed file read or write, identified by its code; the detail names the
// file or the failed step.
class FileError : public TolvaneError
{
public:
    explicit FileError(FileErrorCode code, QString detail = {}) : TolvaneError(QString::fromLatin1(fileErrorKey(code)), std::move(detail)), m_code(code) { }

    // The error of a file at path that could not be opened or read:
    // fileReadNoSuchFile, fileReadNoPermission or fileReadUnknown.
    static FileError failedRead(const QString &path);

    FileErrorCode code() const noexcept { return m_code; }

private:
    FileErrorCode m_code;
};

} // namespace tolvane
