#pragma once
// The shuffles of play. The game shuffles with Tool::RandomSortList, whose generators are
// seeded from the one global random source; the bot and the difficulty tool deal many
// games at once, each on a private stream, and shuffle the same way on that stream.
#include <cstddef>
#include <random>
#include <vector>

#include "frame/Tool.h"
#include "platform/core/Random.h"

// Each element in turn is inserted at a position drawn from 0 to the result's current
// length, as Tool::RandomSortList does.
template <class T>
std::vector<T> RandomSortWith(const std::vector<T>& list, tt::Random& rng) {
  std::vector<T> result;
  result.reserve(list.size());
  for (const T& element : list) {
    std::uniform_int_distribution<std::size_t> position(0, result.size());
    result.insert(result.begin() + static_cast<std::ptrdiff_t>(position(rng.Engine())), element);
  }
  return result;
}

// A shuffle source: the game's (nullptr stream, Tool::RandomSortList and the global
// source) or a private stream.
struct PlayRandom {
  tt::Random* stream = nullptr;

  template <class T>
  std::vector<T> Shuffle(const std::vector<T>& list) const {
    return stream ? RandomSortWith(list, *stream) : Tool::RandomSortList(list);
  }
  // Whole number in [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive) const { return (stream ? *stream : tt::Random::Global()).Range(lo, hiExclusive); }
};
