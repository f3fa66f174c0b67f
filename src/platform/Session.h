#pragma once
// The state of one run of the game that outlives its scenes. It owns the handle table every
// Ref<T> reads, and one record of each type of carry-over state that the subsystems declare in
// their own headers (the rules' generator, the spell bags, the next actor's id, the managers of
// the scene, ...). There is one Session at a time and it outlives the engine; a fresh Session is
// a full reset, so the harness, the tests and the benchmarks make one for every run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Handle.h"

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The live session; a clear error when there is none.
  static Session& Get();
  // The live session or null.
  static Session* Current() { return current_; }
  // A number of this session's own, never given to another in this process: what a cache of a
  // record may check before it trusts a pointer it kept.
  uint64_t Serial() const { return serial_; }

  // The session's record of type T, value-initialised on first use. Each subsystem declares the
  // types of its own records.
  template <class T>
  T& State() {
    const size_t i = StateIndex<T>();
    if (i >= states_.size()) states_.resize(i + 1);
    auto& slot = states_[i];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>*>(slot.get())->value;
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder final : HolderBase {
    T value{};
  };
  static size_t NextStateIndex();
  // The first handle generation of the next session's table.
  static uint32_t NextFirstGeneration();
  // A number per record type, the same in every session.
  template <class T>
  static size_t StateIndex() {
    static const size_t index = NextStateIndex();
    return index;
  }

  static inline Session* current_ = nullptr;
  // Declared first so that it goes last: a record may hold handles.
  HandleTable handles_;
  uint64_t serial_;
  std::vector<std::unique_ptr<HolderBase>> states_;
};
