// A slot's covering list held in the slot while short and on the heap once long: every
// way of filling, copying, moving and trimming it reads as the same ids in both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "data/CoverIds.h"

namespace {

std::vector<int32_t> Ids(std::size_t n) {
  std::vector<int32_t> v(n);
  std::iota(v.begin(), v.end(), 100);
  return v;
}

TEST(CoverIds, ShortAndLongListsCopyMoveAndTrimAsVectorsDo) {
  for (const std::size_t n :
       {std::size_t{0}, std::size_t{1}, CoverIds::kInline, CoverIds::kInline + 1, std::size_t{40}}) {
    SCOPED_TRACE(n);
    const std::vector<int32_t> want = Ids(n);
    CoverIds pushed;
    for (int32_t id : want) pushed.push_back(id);
    EXPECT_TRUE(pushed == want);
    CoverIds assigned;
    assigned.assign(want.begin(), want.end());
    EXPECT_TRUE(assigned == pushed);

    CoverIds copy = pushed;
    copy.push_back(7);  // the copy owns its ids
    EXPECT_TRUE(pushed == want);
    EXPECT_EQ(copy.size(), n + 1);

    CoverIds moved = std::move(copy);
    EXPECT_EQ(moved.size(), n + 1);
    EXPECT_EQ(moved[n], 7);
    EXPECT_TRUE(copy.empty());  // a moved-from list is empty and can be filled again
    copy.push_back(1);
    EXPECT_EQ(copy.size(), 1u);

    // Assigning a short list over a long one, and the other way round.
    CoverIds over = CoverIds(Ids(40));
    over = pushed;
    EXPECT_TRUE(over == want);
    over = std::move(moved);
    EXPECT_EQ(over.size(), n + 1);

    // Trimming as the cycle breaker does: remove_if, then erase the tail.
    CoverIds odd = pushed;
    odd.erase(std::remove_if(odd.begin(), odd.end(), [](int32_t id) { return id % 2 == 0; }), odd.end());
    std::vector<int32_t> wantOdd;
    std::copy_if(want.begin(), want.end(), std::back_inserter(wantOdd), [](int32_t id) { return id % 2 != 0; });
    EXPECT_TRUE(odd == wantOdd);
  }
}

}  // namespace
