#pragma once

#include "core/base/tolvaneerror.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <stop_token>

namespace tolvane {

// One line (or, for a quoted value spanning lines, several lines) of an
// environment file. An entry keeps every byte around its key and value, so an
// unchanged entry writes back exactly the text it came from and an edited
// value changes nothing but the value.
struct EnvironmentEntry
{
    // A key that does not match [A-Za-z_][A-Za-z0-9_.-]* as a whole.
    class InvalidKey : public TolvaneError
    {
    public:
        InvalidKey() : TolvaneError(QStringLiteral("env.invalid_key")) { }
    };

    // Position in the parsed list, or the number given by EnvironmentDocument::append().
    qint64 id = 0;
    // The key of an assignment; a display label for other lines.
    QString label;
    // Without quotes, escapes as written; absent for comments and blank lines.
    std::optional<QString> value;
    // Before the key (indentation, "export "); the whole line for other lines.
    QString prefix;
    // Blanks, "=" and blanks; empty for lines that are no assignment.
    QString separator;
    // The value as written, quotes included.
    QString original;
    // After the value up to the line's end: blanks and a comment.
    QString suffix;
    // The terminator that ended the entry; empty at the end of the text.
    QString newline;

    bool isAssignment() const { return !separator.isEmpty(); }

    // The entry's text, terminator included; InvalidKey for a bad edited key.
    QString serialized() const;

    // Every line in file order, or only the assignments in reduced form.
    // Blocking, never failing; checks stop before each line and then returns
    // the entries made so far.
    static QList<EnvironmentEntry> parse(QStringView text, bool assignmentsOnly, std::stop_token stop = {});

    static bool isValidKey(QStringView key);

    bool operator==(const EnvironmentEntry &) const = default;
};

} // namespace tolvane
