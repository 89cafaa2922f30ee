#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tolvane {

// What probeReadAccess found out about a file.
struct ReadAccessProbe
{
    enum class Kind {
        readable,
        missing,
        denied,
    };

    Kind kind = Kind::readable;
    // For denied: the display name of the protected folder, when one is known.
    std::optional<QString> folderName;

    static ReadAccessProbe readable() { return { Kind::readable, std::nullopt }; }
    static ReadAccessProbe missing() { return { Kind::missing, std::nullopt }; }
    static ReadAccessProbe denied(std::optional<QString> folderName) { return { Kind::denied, std::move(folderName) }; }

    friend bool operator==(const ReadAccessProbe &, const ReadAccessProbe &) = default;
};

// Whether the file can be opened for reading, without reading it: the path's
// own status (a final link not followed), then an open that neither blocks
// nor takes a terminal, closed at once. Permission errors give denied; a
// failing status gives missing; any other failed open gives readable, so that
// the viewer reports its own failure. Blocking on metadata only.
ReadAccessProbe probeReadAccess(const QUrl &url);

// The name under which a refused location is shown: "Desktop", "Documents"
// or "Downloads" (the XDG user folders, localised) for anything inside them;
// the volume's name on a removable medium (/media/$USER/NAME,
// /run/media/$USER/NAME, /mnt/NAME); otherwise the name of the parent folder,
// none for a file at the root.
std::optional<QString> folderDisplayName(const QUrl &url);

} // namespace tolvane
