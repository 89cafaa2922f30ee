#pragma once

#include "shared-views/textviews/codeediting.h"

#include <QColor>
#include <QStringView>

#include <stop_token>
#include <vector>

namespace tolvane {

// The colouring scan of the HTML source editor: one regular expression over
// the whole text, knowing nothing of HTML structure. Any thread.
namespace HTMLSourceScan {

enum class Kind {
    tag,
    attribute,
    string,
    comment,
    entity,
};

struct Token
{
    // UTF-16 units over the whole text.
    TextRange range;
    Kind kind;
    bool operator==(const Token &) const = default;
};

// Ordered, non-overlapping tokens; stops early, with what it found, when stop
// is requested or matching fails.
std::vector<Token> tokens(QStringView text, std::stop_token stop = {});

// The colour of kind in a light or dark appearance.
QColor colour(Kind kind, bool dark);

} // namespace HTMLSourceScan

} // namespace tolvane
