#include "records/exchangeorder.h"

#include <algorithm>
#include <bit>
#include <numeric>

// Why this gives the exchange sort's order without its n² steps:
// - The entries scoring at least v are rearranged among themselves exactly as the procedure
//   would rearrange them alone; lower entries never change their relative order.
// - Among those, an entry scoring v moves only while it heads the unsorted rest, and then to
//   the place of the first higher entry after it. So each higher entry, when its pass comes,
//   turns the entries scoring v that precede it (in file order) one step: the first of them
//   goes behind the others.
// - With c_t higher entries between the t-th and the (t+1)-th entry scoring v, the final order
//   of the entries scoring v is the file order after turning the first t of them c_t steps,
//   for t = 1, 2, ... in turn. That sequence of turns is undone backwards below.
// The tests compare this with the procedure itself on many random tables.

namespace {

// Counts of marked places 0..n-1.
class Marks {
public:
    explicit Marks(std::size_t n) : m_tree(n + 1, 0) {}

    void add(std::size_t place, int amount)
    {
        for (std::size_t i = place + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] += amount;
    }
    // Marked places before `place`.
    std::size_t before(std::size_t place) const
    {
        std::size_t count = 0;
        for (std::size_t i = place; i > 0; i -= i & (~i + 1))
            count += static_cast<std::size_t>(m_tree[i]);
        return count;
    }
    // The marked place with `rank` marked places before it.
    std::size_t withRank(std::size_t rank) const
    {
        std::size_t place = 0;
        for (std::size_t step = std::bit_floor(m_tree.size() - 1); step > 0; step >>= 1) {
            const std::size_t next = place + step;
            if (next < m_tree.size() && static_cast<std::size_t>(m_tree[next]) <= rank) {
                place = next;
                rank -= static_cast<std::size_t>(m_tree[next]);
            }
        }
        return place;
    }

private:
    std::vector<int> m_tree;
};

// Final order of the entries scoring one value: `places` in file order, `higher[t]` the number
// of higher entries after places[t] and before places[t + 1] (or the end).
std::vector<std::size_t> orderOfEqualScores(const std::vector<std::size_t>& places,
                                            const std::vector<std::size_t>& higher)
{
    const std::size_t m = places.size();
    std::vector<std::size_t> order(m);
    Marks free(m);
    for (std::size_t slot = 0; slot < m; ++slot)
        free.add(slot, 1);
    // The arrangement of the first t entries starts at the free slot of rank `start`.
    std::size_t start = 0;
    for (std::size_t t = m; t > 0; --t) {
        const std::size_t turns = higher[t - 1] % t;
        const std::size_t rank = (start + t - 1 - turns) % t;
        const std::size_t slot = free.withRank(rank);
        order[slot] = places[t - 1];
        free.add(slot, -1);
        start = rank == t - 1 ? 0 : rank;
    }
    return order;
}

} // namespace

std::vector<std::size_t> exchangeOrder(const std::vector<std::int16_t>& scores)
{
    const std::size_t n = scores.size();
    std::vector<std::size_t> byScore(n);
    std::iota(byScore.begin(), byScore.end(), std::size_t{0});
    std::stable_sort(byScore.begin(), byScore.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });

    std::vector<std::size_t> result;
    result.reserve(n);
    Marks higherPlaces(n);
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first;
        while (last < n && scores[byScore[last]] == scores[byScore[first]])
            ++last;
        const std::vector<std::size_t> places(byScore.begin() + static_cast<std::ptrdiff_t>(first),
                                              byScore.begin() + static_cast<std::ptrdiff_t>(last));
        std::vector<std::size_t> higher(places.size());
        for (std::size_t t = 0; t < places.size(); ++t) {
            const std::size_t end = t + 1 < places.size() ? places[t + 1] : n;
            higher[t] = higherPlaces.before(end) - higherPlaces.before(places[t]);
        }
        const std::vector<std::size_t> order = orderOfEqualScores(places, higher);
        result.insert(result.end(), order.begin(), order.end());
        for (const std::size_t place : places)
            higherPlaces.add(place, 1);
        first = last;
    }
    return result;
}
