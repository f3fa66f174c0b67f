/*
 * Hands out slots of the live table, reusing the last freed one first; a release raises the slot's
 * generation, so old handles stop resolving before the slot is used again.
 */
#include "platform/Handle.h"

#include <cstdio>
#include <cstdlib>

Handle HandleTable::Register(void* target) {
  HandleTable* t = current_;
  if (!t) {
    std::fprintf(stderr, "welko: a scene object was made with no Session live\n");
    std::abort();
  }
  auto& slots = t->slots_;
  auto& free = t->free_;
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = uint32_t(slots.size());
    slots.push_back(Slot{nullptr, t->firstGeneration_});
  }
  slots[index].target = target;
  return Handle{index, slots[index].generation};
}

void HandleTable::Release(Handle h) {
  HandleTable* t = current_;
  if (!t) return;
  auto& slots = t->slots_;
  // The generation check also makes a second release of the same handle do nothing, which keeps a
  // slot from entering the free list twice.
  if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return;
  slots[h.index].target = nullptr;
  slots[h.index].generation++;
  t->free_.push_back(h.index);
}
