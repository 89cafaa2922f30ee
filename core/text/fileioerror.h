#pragma once

#include "core/files/tolvaneerror.h"

namespace tolvane {

// A file could not be opened, read or written. The detail is the system's own
// reason, without the path.
class FileIOError : public TolvaneError
{
public:
    enum class Kind {
        notFound,
        notReadable,
        notWritable,
    };

    FileIOError(Kind kind, QString reason) : TolvaneError(keyFor(kind), std::move(reason)), m_kind(kind) { }

    Kind kind() const noexcept { return m_kind; }

private:
    static QString keyFor(Kind kind)
    {
        switch (kind) {
        case Kind::notFound:
            return QStringLiteral("text.file_not_found");
        case Kind::notReadable:
            return QStringLiteral("text.file_unreadable");
        case Kind::notWritable:
            break;
        }
        return QStringLiteral("text.file_unwritable");
    }

    Kind m_kind;
};

} // namespace tolvane
