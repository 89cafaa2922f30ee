#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest print QString values (found by argument-dependent lookup).
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
