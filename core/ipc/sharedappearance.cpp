/*
 * Converts the reading appearance to and from short "theme:size" text and brings parsed sizes into
 * range. Theme names go through one table in both directions, so parsing accepts the names that
 * toRaw produces.
 */
#include "core/ipc/sharedappearance.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tolvane {

namespace {

// Entries stand in the order of the enumerators; nothing else here links a name to its theme.
constexpr std::array<std::string_view, allSharedCanvasThemes.size()> themeNames = { "swiss", "sepia", "green" };

} // namespace

QString toRaw(SharedCanvasTheme theme)
{
    return rawvalue::text(themeNames, theme);
}

std::optional<SharedCanvasTheme> sharedCanvasThemeFromRaw(QStringView raw)
{
    return rawvalue::match<SharedCanvasTheme>(themeNames, raw);
}

SharedAppearance SharedAppearance::defaultValue()
{
    return { QStringLiteral("swiss"), 15, 0 };
}

int SharedAppearance::clampedFontSize(qint64 size)
{
    return int(std::clamp<qint64>(size, minimumFontSize, maximumFontSize));
}

QString SharedAppearance::payloadString() const
{
    return canvasTheme + QLatin1Char(':') + QString::number(fontSize);
}

std::optional<SharedAppearance> SharedAppearance::parsePayload(const QString &payload)
{
    // Unlike $, \z refuses a trailing line break. The pattern also refuses blanks around the
    // number, which toLongLong would skip.
    static const QRegularExpression decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    const QStringList pieces = payload.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() != 2 || !decimal.match(pieces[1]).hasMatch() || !sharedCanvasThemeFromRaw(pieces[0]))
        return std::nullopt;
    // A size outside the 64-bit range is no integer at all; one inside is clamped.
    bool ok = false;
    const qint64 size = pieces[1].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // "sepia:99" gives size 22. The division turns milliseconds into seconds with a fraction.
    return SharedAppearance { pieces[0], clampedFontSize(size), QDateTime::currentMSecsSinceEpoch() / 1000.0 };
}

} // namespace tolvane
