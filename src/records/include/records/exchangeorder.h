#pragma once

#include <cstdint>
#include <vector>

// The order in which the records list's exchange sort leaves its entries: for j from the first
// entry to the last but one, and for every k after j, entries j and k are swapped when k's score
// is greater. Highest score first; among equal scores the order that procedure gives, which is
// not the file order. Returns entry numbers (from 0) in that order, in O(n log n) time.
std::vector<std::size_t> exchangeOrder(const std::vector<std::int16_t>& scores);
