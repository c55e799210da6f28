#pragma once
// The slots lying over one slot of a layout. Nearly every slot of the shipped layouts has
// five or fewer, so those are held inside the slot itself: reading the 135 layouts for the
// level-use table then makes no heap block per slot, and neither does each dealt tile's
// copy of its slot. A longer list moves to the heap, as a vector would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

class CoverIds {
 public:
  using value_type = int32_t;
  using size_type = std::size_t;
  using iterator = int32_t*;
  using const_iterator = const int32_t*;
  static constexpr size_type kInline = 5;

  CoverIds() = default;
  CoverIds(std::initializer_list<int32_t> ids) { assign(ids.begin(), ids.end()); }
  CoverIds(const std::vector<int32_t>& ids) { assign(ids.begin(), ids.end()); }
  CoverIds(const CoverIds& other) { assign(other.begin(), other.end()); }
  CoverIds(CoverIds&& other) noexcept { Take(other); }
  CoverIds& operator=(const CoverIds& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  CoverIds& operator=(CoverIds&& other) noexcept {
    if (this != &other) Take(other);
    return *this;
  }
  CoverIds& operator=(std::initializer_list<int32_t> ids) {
    assign(ids.begin(), ids.end());
    return *this;
  }

  template <class It>
  void assign(It first, It last) {
    const auto count = static_cast<size_type>(std::distance(first, last));
    count_ = 0;
    reserve(count);
    std::copy(first, last, data());
    count_ = count;
  }
  void reserve(size_type wanted) {
    if (wanted <= capacity_) return;
    auto grown = std::make_unique<int32_t[]>(wanted);
    std::copy(begin(), end(), grown.get());
    heap_ = std::move(grown);
    capacity_ = wanted;
  }
  // Inlined where lists are read; the growing is out of the way.
  [[gnu::always_inline]] inline void push_back(int32_t id) {
    if (count_ == capacity_) [[unlikely]]
      Grow();
    data()[count_++] = id;
  }
  iterator erase(const_iterator first, const_iterator last) {
    iterator at = begin() + (first - begin());
    iterator rest = std::move(begin() + (last - begin()), end(), at);
    count_ = static_cast<size_type>(rest - begin());
    return at;
  }
  void clear() { count_ = 0; }
  [[gnu::noinline]] void Grow() { reserve(capacity_ * 2); }

  int32_t* data() { return heap_ ? heap_.get() : local_; }
  const int32_t* data() const { return heap_ ? heap_.get() : local_; }
  size_type size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int32_t& operator[](size_type i) { return data()[i]; }
  int32_t operator[](size_type i) const { return data()[i]; }
  iterator begin() { return data(); }
  iterator end() { return data() + count_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + count_; }

  friend bool operator==(const CoverIds& a, const CoverIds& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const CoverIds& a, const std::vector<int32_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // A moved-from list is left empty and small, as a moved-from vector is.
  void Take(CoverIds& other) {
    if (other.heap_) {
      heap_ = std::move(other.heap_);
      capacity_ = other.capacity_;
    } else {
      heap_.reset();
      capacity_ = kInline;
      std::copy(other.local_, other.local_ + other.count_, local_);
    }
    count_ = other.count_;
    other.count_ = 0;
    other.capacity_ = kInline;
  }

  int32_t local_[kInline] = {};
  std::unique_ptr<int32_t[]> heap_;  // set once the list outgrows local_
  size_type count_ = 0;
  size_type capacity_ = kInline;
};
