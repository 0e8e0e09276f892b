#pragma once

// The records list's exchange sort, step by step as the players' old lists were ordered: the
// reference that the fast ordering must match, ties included.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The order in which the entries end, as indices into `scores`.
inline std::vector<std::size_t> exchangeProcedure(std::vector<std::int16_t> scores)
{
    std::vector<std::size_t> entries(scores.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = i;
    for (std::size_t j = 0; j + 1 < scores.size(); ++j)
        for (std::size_t k = j + 1; k < scores.size(); ++k)
            if (scores[k] > scores[j]) {
                std::swap(scores[j], scores[k]);
                std::swap(entries[j], entries[k]);
            }
    return entries;
}
