#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace tolvane::rawvalue {

// The cases of an enumeration whose cases are numbered 0 to N-1 in declaration order.
template<typename E, std::size_t N> constexpr std::array<E, N> cases()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<E, N> { static_cast<E>(I)... };
    }
    (std::make_index_sequence<N>());
}

// Wire text of a case, looked up by declaration index.
template<typename E, std::size_t N> QString text(const std::array<std::string_view, N> &table, E value)
{
    const std::string_view raw = table[static_cast<std::size_t>(value)];
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

// Exact, case-sensitive match of the whole string against the table.
template<typename E, std::size_t N> std::optional<E> match(const std::array<std::string_view, N> &table, QStringView raw)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (raw == QLatin1String(table[i].data(), qsizetype(table[i].size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace tolvane::rawvalue
