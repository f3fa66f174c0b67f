#include "platform/Session.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"

Session::Session() : handles_(NextFirstGeneration()) {
  static std::atomic<uint64_t> serials{0};
  serial_ = ++serials;
  if (current_) {
    std::fprintf(stderr, "welko: a second Session was made while one is live\n");
    std::abort();
  }
  current_ = this;
  HandleTable::current_ = &handles_;
}

Session::~Session() {
  if (Engine::Current()) {
    std::fprintf(stderr, "welko: the Session went before its engine\n");
    std::abort();
  }
  states_.clear();
  HandleTable::current_ = nullptr;
  current_ = nullptr;
}

Session& Session::Get() {
  if (!current_) {
    std::fprintf(stderr, "welko: no Session is live (make one before the engine)\n");
    std::abort();
  }
  return *current_;
}

uint32_t Session::NextFirstGeneration() {
  // Each session's generations start 2^20 above the last one's: a slot would have to be reused a
  // million times, or a handle outlive 4095 sessions, before an old handle could match again.
  static std::atomic<uint32_t> sessions{0};
  return ((sessions++ % 4095u) << 20) + 1u;
}

size_t Session::NextStateIndex() {
  static std::atomic<size_t> next{0};
  return next++;
}
