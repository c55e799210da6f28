#pragma once
// The pool of tile objects: idle tiles wait as hidden children of the pool's element, so
// starting a level makes no new tile while the pool holds enough. It holds enough for any
// level: it fills to, and keeps, poolCapacity tiles or the most tiles a shipped layout
// deals where that is more (every tile of a level is back in the pool before the next
// level is laid: board, tray and the tiles still shrinking from a match).
#include <cstdint>
#include <vector>

#include "platform/ui/Component.h"

class ItemCube;

class ItemPool : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "ItemPool"; }
  void Start() override;

  ItemCube* CreateItem();
  ItemCube* GetItemCube();
  void PutItem(ItemCube* cube);
  void InitItem(ItemCube* cube);
  const std::vector<tt::Watch<ItemCube>>& ItemCardPool() const { return pool; }
  // Tiles this pool has made so far; the benchmarks read it to see that a level start
  // reuses the idle tiles.
  int64_t CreatedCount() const { return created; }

  int32_t poolCapacity = 128;
  // The idle tiles the pool fills to and keeps: poolCapacity, or the most tiles a level
  // deals where that is more; set when the pool fills.
  int32_t Capacity() const { return capacity; }

 private:
  void Fill();
  std::vector<tt::Watch<ItemCube>> pool;
  bool filled = false;
  int32_t capacity = 0;
  int64_t created = 0;
};
