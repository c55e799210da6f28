/*
 * Recycles tile objects so that play seldom has to instantiate one. A request takes the tile at
 * the back of the list, and a return resets the tile, hides it and puts it at the back again.
 * Tiles beyond the capacity are destroyed on return.
 */
#include "play/ItemPool.h"

#include <algorithm>
#include <stdexcept>

#include "data/LevelManager.h"
#include "frame/DataPath.h"
#include "platform/log/Log.h"
#include "platform/ui/Element.h"
#include "platform/ui/Template.h"
#include "play/ItemCube.h"

void ItemPool::Start() { Fill(); }

// The pool fills on its first frame, or earlier when a tile is asked for first: some 200
// tiles, under a millisecond.
void ItemPool::Fill() {
  if (filled) return;
  filled = true;
  // Has to be set before the loop, because PutItem compares against it. With poolCapacity 128 and
  // a largest deal of 200, a capacity still at 0 would have the tiles after the 128th destroyed as
  // soon as they were made.
  capacity = std::max(poolCapacity, MostTilesDealt());
  pool.reserve(static_cast<std::size_t>(capacity));
  for (int32_t i = 0; i < capacity; ++i) PutItem(CreateItem());
}

ItemCube* ItemPool::CreateItem() {
  tt::Element* tile = element()->AddChild(tt::Instantiate(DataPath::CubePrefab));
  tile->SetActive(true);
  tile->localScale = {1, 1};
  auto* cube = tile->Get<ItemCube>();
  if (!cube) throw std::runtime_error(std::string(DataPath::CubePrefab) + " carries no ItemCube");
  ++created;
  return cube;
}

ItemCube* ItemPool::GetItemCube() {
  Fill();
  if (pool.empty()) return CreateItem();
  tt::Watch<ItemCube> top = pool.back();
  pool.pop_back();
  ItemCube* cube = top.get();
  // A tile destroyed while it waited in the pool is replaced by a new one, so the caller still
  // gets a tile.
  if (!cube || cube->element()->isDestroyed()) {
    tt::log::Error("拿到一个空对象");
    return CreateItem();
  }
  cube->element()->SetActive(true);
  cube->Init();
  return cube;
}

void ItemPool::PutItem(ItemCube* cube) {
  if (!cube) return;
  // Before the fill capacity is 0, and poolCapacity alone sets the limit.
  if (static_cast<int32_t>(pool.size()) >= std::max(poolCapacity, capacity)) {
    cube->StopMotion();
    cube->element()->Destroy();
    return;
  }
  InitItem(cube);
  pool.emplace_back(cube);
}

void ItemPool::InitItem(ItemCube* cube) {
  // Animations stop first, so none can move the tile after its reset.
  cube->StopMotion();
  cube->Init();
  tt::Element* tile = cube->element();
  tile->SetActive(false);
  // The parent comes before the position, which is local to it.
  if (tile->parent() != element()) tile->SetParent(element());
  tile->SetLocalPosition({0, 0});
  tile->localRotation = 0;
  tile->localScale = {1, 1};
}
