#include "platform/Handle.h"

std::vector<uint32_t>& HandleTable::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

Handle HandleTable::Register(void* target) {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = uint32_t(slots.size());
    slots.push_back(Slot{});
  }
  slots[index].target = target;
  return Handle{index, slots[index].generation};
}

void HandleTable::Release(Handle h) {
  auto& slots = Slots();
  if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return;
  slots[h.index].target = nullptr;
  slots[h.index].generation++;
  FreeList().push_back(h.index);
}
