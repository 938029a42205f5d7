/*
 * Benchmarks Engine::Decide on a fixed thirteen-card hand in three setups: two cards already in
 * the trick, an empty trick, and a status marked at another position. Each case builds one Table
 * and then calls Decide repeatedly with the same status string.
 */
#include "model/engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kHand[kHandSize] = {"AS", "KS", "7S", "3S", "AH", "QH", "9H",
                                          "4H", "KD", "8D", "2D", "6C", "3C"};

// A full hand at the start of a deal, with two earlier cards gone from the deck.
struct Table {
  Table() {
    state.RebuildDeck();
    for (int slot = 0; slot < kHandSize; ++slot) {
      // Each two-character code passes rank, then suit, to CCard, so "AS" becomes 'A','S', and the
      // card is marked playable.
      state.handCards[slot] = CCard(kHand[slot][0], kHand[slot][1]);
      state.handCards[slot].playable = 1;
    }
    state.deckCards[20].Clear();
    state.deckCards[45].Clear();
  }

  // A 43-character status made of dots with one X; for example, Status(15) puts the X at index 15.
  static std::string Status(int position) {
    std::string status(43, '.');
    status[position] = 'X';
    return status;
  }

  GameState state;
  SettingsValues settings;
  RunFlags flags;
  Engine engine{state, settings, flags};
};

void BM_DecideFollowingSuit(benchmark::State& run) {
  Table table;
  table.state.trickCards[1] = CCard('T', 'H');
  table.state.trickCards[2] = CCard('J', 'H');
  const std::string status = Table::Status(15);
  for (auto _ : run) benchmark::DoNotOptimize(table.engine.Decide(status));
}
BENCHMARK(BM_DecideFollowingSuit);

void BM_DecideLeading(benchmark::State& run) {
  Table table;
  const std::string status = Table::Status(15);
  for (auto _ : run) benchmark::DoNotOptimize(table.engine.Decide(status));
}
BENCHMARK(BM_DecideLeading);

void BM_DecideExchange(benchmark::State& run) {
  Table table;
  const std::string status = Table::Status(16);
  for (auto _ : run) benchmark::DoNotOptimize(table.engine.Decide(status));
}
BENCHMARK(BM_DecideExchange);

}  // namespace
