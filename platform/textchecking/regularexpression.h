#pragma once

#include "platform/textchecking/textrange.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

namespace tolvane::platform {

class RegularExpressionPrivate;

// An ICU regular expression, compiled once and shared read-only by any number
// of threads. Ranges are UTF-16 indices of the searched text, which is aliased,
// never copied.
class RegularExpression
{
public:
    // One match: group 0 is the whole match; a group that took no part is nullopt.
    struct Match
    {
        QList<std::optional<TextRange>> groups;

        TextRange range() const { return *groups.front(); }
        std::optional<TextRange> group(int index) const { return index < groups.size() ? groups.at(index) : std::nullopt; }
    };

    // Nothing, with ICU's message and the offset of the fault in error, when
    // the pattern does not compile.
    static std::unique_ptr<RegularExpression> create(const QString &pattern, bool caseInsensitive, QString *error);
    ~RegularExpression();

    RegularExpression(const RegularExpression &) = delete;
    RegularExpression &operator=(const RegularExpression &) = delete;

    const QString &pattern() const { return m_pattern; }
    bool isCaseInsensitive() const { return m_caseInsensitive; }
    int captureGroupCount() const { return m_groupCount; }

    // Calls visit for each match from the start of text, in order, while visit returns true.
    void forEachMatch(QStringView text, const std::function<bool(const Match &)> &visit) const;
    QList<Match> matches(QStringView text) const;
    std::optional<Match> firstMatch(QStringView text) const;
    bool hasMatch(QStringView text) const;

private:
    RegularExpression(const QString &pattern, bool caseInsensitive, std::unique_ptr<RegularExpressionPrivate> d);

    const QString m_pattern;
    const bool m_caseInsensitive;
    // Keeps ICU's headers out of ours.
    const std::unique_ptr<RegularExpressionPrivate> m_d;
    const int m_groupCount;
};

} // namespace tolvane::platform
