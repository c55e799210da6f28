#pragma once
// The pool of tile objects: idle tiles wait as hidden children of the pool's element, so
// starting a level makes no new tile while the pool holds enough.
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

 private:
  void Fill();
  std::vector<tt::Watch<ItemCube>> pool;
  bool filled = false;
  int64_t created = 0;
};
