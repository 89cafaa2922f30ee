#pragma once

#include <QLoggingCategory>

// The Markdown view's timing points and problems; debug lines are off unless
// QT_LOGGING_RULES turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcMarkdownView)
