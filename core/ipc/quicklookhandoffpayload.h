#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolvane {

// One command handed from the extension to the application, carried as JSON.
struct QuickLookHandoffPayload
{
    QString action;
    // An absolute file path; for "openWeb" the absolute URL of the link.
    QString target;
    std::optional<QString> format;
    std::optional<QString> theme;
    std::optional<int> fontSize;

    // Compact JSON object; absent fields are left out.
    QByteArray toJson() const;

    // Needs "action" and "target" as strings; optional keys may be missing or
    // null; "fontSize" must be an integer; other keys are ignored. On failure
    // error (when given) says why.
    static std::optional<QuickLookHandoffPayload> fromJson(const QByteArray &json, QString *error = nullptr);

    friend bool operator==(const QuickLookHandoffPayload &, const QuickLookHandoffPayload &) = default;
};

// The payload as the application may act on it, or nothing with the reason in
// rejection: the action must be "openFile", "openWeb", "edit" or "export"; a file
// target must be an absolute path of an existing file; a web target an absolute
// http, https or mailto URL; format (required for "export") one of the Markdown
// export formats; theme one of the canvas themes. The font size is clamped to 12...22.
std::optional<QuickLookHandoffPayload> validatedHandoff(const QuickLookHandoffPayload &payload, QString *rejection = nullptr);

} // namespace tolvane
