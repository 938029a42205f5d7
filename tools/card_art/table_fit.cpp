/*
 * Fills each section's template slots with renderings so the section's entries hit an exact total,
 * using two subset-sum searches. ReachableTotals finds, for one character, the totals its slot
 * count can reach. FitSection combines those per-character totals into section totals, then hands
 * out each character's chosen renderings in slot order. Only the first pick list found is kept for
 * each total.
 */
#include "table_fit.h"

#include <algorithm>

#include "glyph_variants.h"

namespace {

// For one character: every total it can reach with exactly `count` renderings (the required
// ones included), with one choice of candidate indices per total.
std::map<int, std::vector<int>> ReachableTotals(const CharacterPool& pool, int count) {
  int base = 0;
  std::vector<int> required;
  for (int i = 0; i < pool.required; ++i) {
    base += TableEntries(pool.candidates[i]);
    required.push_back(i);
  }
  const int extra = count - pool.required;
  // A character with fewer slots than required renderings reaches nothing, and that empties the
  // whole section's search.
  if (extra < 0) return {};
  std::vector<std::map<int, std::vector<int>>> reach(extra + 1);
  reach[0][base] = required;
  for (int i = pool.required; i < static_cast<int>(pool.candidates.size()); ++i) {
    const int cost = TableEntries(pool.candidates[i]);
    // k runs downward so each candidate appears at most once in a pick list, as in a 0/1 knapsack.
    for (int k = extra; k >= 1; --k) {
      for (const auto& [total, picks] : reach[k - 1]) {
        // The first pick list found for a total wins; later ones with the same total are dropped.
        if (reach[k].count(total + cost)) continue;
        std::vector<int> more = picks;
        more.push_back(i);
        reach[k][total + cost] = more;
      }
    }
  }
  return reach[extra];
}

}  // namespace

std::vector<Pixels> FitSection(const std::string& slotCharacters,
                               const std::map<char, CharacterPool>& pools, int entries) {
  std::map<char, int> counts;
  for (char c : slotCharacters) ++counts[c];

  // Totals over the characters so far, each with the per-character totals that give it.
  std::map<int, std::map<char, int>> reach = {{0, {}}};
  std::map<char, std::map<int, std::vector<int>>> perCharacter;
  for (const auto& [character, count] : counts) {
    auto pool = pools.find(character);
    if (pool == pools.end()) return {};
    perCharacter[character] = ReachableTotals(pool->second, count);
    std::map<int, std::map<char, int>> next;
    for (const auto& [sofar, choice] : reach) {
      for (const auto& [total, picks] : perCharacter[character]) {
        // Totals above the target are pruned; every rendering costs at least one entry, so a total
        // can never come back down.
        if (sofar + total > entries || next.count(sofar + total)) continue;
        std::map<char, int> more = choice;
        more[character] = total;
        next[sofar + total] = more;
      }
    }
    reach = std::move(next);
  }
  auto found = reach.find(entries);
  if (found == reach.end()) return {};

  std::map<char, std::vector<int>> queue;
  for (const auto& [character, total] : found->second) {
    queue[character] = perCharacter[character][total];
  }
  std::vector<Pixels> slots;
  for (char c : slotCharacters) {
    std::vector<int>& picks = queue[c];
    // Picks are used front first, so a character's required renderings fill its first slots in
    // table order. Picks {0, 1, 5} for three Q slots give candidates 0, 1 and 5 in turn.
    slots.push_back(pools.at(c).candidates[picks.front()]);
    picks.erase(picks.begin());
  }
  return slots;
}
