#pragma once
// Small helpers shared by the daily features, the deal and the coin redemption form.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

class Tool {
 public:
  Tool() = delete;

  // Whether a date the game wrote (yyyy-MM-dd-HH:mm:ss, local time) lies on today's date.
  // The empty text is never today.
  static bool IsToday(std::string_view text);

  // The same elements in a uniformly random order: each element in turn is inserted at a
  // position drawn from 0 to the result's current length. The input is left as it is.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::mt19937_64 generator(FreshSeed());
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& element : list) {
      std::uniform_int_distribution<std::size_t> position(0, result.size());
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(position(generator)), element);
    }
    return result;
  }

  // Whether the text is exactly one e-mail address and nothing else.
  static bool CheckEmail(std::string_view text);

 private:
  // Every shuffle gets a generator of its own, seeded from the game's one random source so
  // that a run started with --seed deals the same boards again.
  static uint64_t FreshSeed();
};
