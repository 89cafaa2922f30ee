/*
 * Turns hand-off commands into JSON and back, then decides whether a received one may be acted on.
 * fromJson checks only the shape, meaning the keys and their types, while validatedHandoff checks
 * the meaning of action, target, format and theme. A receiver has to call them in that order and
 * use the payload that validatedHandoff returns, since that one has its font size clamped.
 */
#include "core/ipc/quicklookhandoffpayload.h"

#include "core/markdown/markdownexportformat.h"
#include "core/ipc/sharedappearance.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>
#include <limits>

namespace tolvane {

namespace {

// Lets a parser set the reason and return nothing in one statement; a null error is allowed.
std::optional<QuickLookHandoffPayload> fail(QString *error, const char *reason)
{
    if (error)
        *error = QString::fromLatin1(reason);
    return std::nullopt;
}

// A key that may be missing or null; otherwise it must be a string.
bool readOptionalString(const QJsonObject &object, const char *key, std::optional<QString> *out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Leaves the output unset, so an explicit null and a missing key read the same.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    *out = value.toString();
    return true;
}

bool readOptionalInteger(const QJsonObject &object, const char *key, std::optional<int> *out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number || std::abs(number) > double(std::numeric_limits<int>::max()))
        return false;
    *out = int(number);
    return true;
}

bool isFileAction(const QString &action)
{
    return action == QLatin1String("openFile") || action == QLatin1String("edit") || action == QLatin1String("export");
}

bool isWebLink(const QString &target)
{
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // "example.com/a" has no scheme, so it counts as relative and is refused.
    return url.isValid() && !url.isRelative() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

bool isExistingAbsoluteFile(const QString &target)
{
    if (!target.startsWith(QLatin1Char('/')) || target.contains(QChar(0)))
        return false;
    const QFileInfo info(target);
    // exists follows links, so a link whose target is gone is refused.
    return info.exists() && !info.isDir();
}

std::optional<QuickLookHandoffPayload> reject(QString *rejection, const char *reason)
{
    if (rejection)
        *rejection = QString::fromLatin1(reason);
    return std::nullopt;
}

} // namespace

QByteArray QuickLookHandoffPayload::toJson() const
{
    QJsonObject object { { QStringLiteral("action"), action }, { QStringLiteral("target"), target } };
    // An absent field gets no key, which fromJson reads back as absent.
    if (format)
        object.insert(QStringLiteral("format"), *format);
    if (theme)
        object.insert(QStringLiteral("theme"), *theme);
    if (fontSize)
        object.insert(QStringLiteral("fontSize"), *fontSize);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<QuickLookHandoffPayload> QuickLookHandoffPayload::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, "not valid JSON");
    if (!document.isObject())
        return fail(error, "not a JSON object");
    const QJsonObject object = document.object();
    const QJsonValue action = object.value(QLatin1String("action"));
    const QJsonValue target = object.value(QLatin1String("target"));
    if (!action.isString() || !target.isString())
        return fail(error, "action or target missing or not a string");
    QuickLookHandoffPayload payload { action.toString(), target.toString(), {}, {}, {} };
    if (!readOptionalString(object, "format", &payload.format) || !readOptionalString(object, "theme", &payload.theme))
        return fail(error, "format or theme not a string");
    if (!readOptionalInteger(object, "fontSize", &payload.fontSize))
        return fail(error, "fontSize not an integer");
    return payload;
}

std::optional<QuickLookHandoffPayload> validatedHandoff(const QuickLookHandoffPayload &payload, QString *rejection)
{
    const bool web = payload.action == QLatin1String("openWeb");
    if (!web && !isFileAction(payload.action))
        return reject(rejection, "unknown action");
    if (web ? !isWebLink(payload.target) : !isExistingAbsoluteFile(payload.target))
        return reject(rejection, web ? "target is not an absolute web link" : "target is not an existing absolute file path");
    const bool exporting = payload.action == QLatin1String("export");
    // With a format, the action must be "export" and the name known; without one, "export" itself
    // is refused. So "openFile" with any format fails, and so does "export" with none.
    if (payload.format ? (!exporting || !markdownExportFormatFromRaw(*payload.format)) : exporting)
        return reject(rejection, "format missing or not an export format");
    if (payload.theme && !sharedCanvasThemeFromRaw(*payload.theme))
        return reject(rejection, "unknown theme");
    QuickLookHandoffPayload validated = payload;
    // 40 becomes 22 and 3 becomes 12; an absent size stays absent.
    if (validated.fontSize)
        validated.fontSize = SharedAppearance::clampedFontSize(*validated.fontSize);
    return validated;
}

} // namespace tolvane
