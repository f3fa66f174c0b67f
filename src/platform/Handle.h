#pragma once
// Weak handles. Every scene object and component is registered in the handle table under an
// index and a generation; a Ref<T> keeps the pair and reads as empty once its target has been
// destroyed, so a stale reference never dangles. The table belongs to the live Session.
#include <cstdint>
#include <type_traits>
#include <vector>

class Object;
class Component;

struct Handle {
  uint32_t index = 0;  // 0 is "none"
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

class HandleTable {
 public:
  // Generations start at firstGeneration (not 0): a table made after another starts above the
  // generations the other handed out, so a handle kept from an earlier session never resolves.
  explicit HandleTable(uint32_t firstGeneration = 1) : slots_(1), firstGeneration_(firstGeneration) {}  // slot 0 is never used
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // These act on the live Session's table. Registering without one is a clear error; with none,
  // nothing resolves.
  static Handle Register(void* target);
  static void Release(Handle h);
  static void* Resolve(Handle h) {
    const HandleTable* t = current_;
    if (h.index == 0 || !t || h.index >= t->slots_.size()) return nullptr;
    const Slot& s = t->slots_[h.index];
    return s.generation == h.generation ? s.target : nullptr;
  }

 private:
  friend class Session;
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  // The live Session's table (set by the Session).
  static inline HandleTable* current_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint32_t firstGeneration_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) handle_ = target->GetHandle();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    void* p = HandleTable::Resolve(handle_);
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(p));
    } else {
      return static_cast<T*>(static_cast<Object*>(p));
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  void Reset() { handle_ = {}; }
  Handle GetHandle() const { return handle_; }

 private:
  Handle handle_;
};
