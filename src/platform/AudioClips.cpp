#include "platform/AudioClips.h"

#include <chrono>
#include <future>
#include <map>
#include <memory>

namespace {
struct Entry {
  std::unique_ptr<AudioClip> clip;
  std::function<AudioClip()> make;
  std::shared_future<AudioClip> pending;  // valid while a worker renders it
};
bool gBackground = false;
std::map<std::string, Entry>& All() {
  static std::map<std::string, Entry> all;
  return all;
}
}  // namespace

void AudioClips::Add(AudioClip clip) {
  std::string name = clip.name;
  Entry e;
  e.clip = std::make_unique<AudioClip>(std::move(clip));
  All()[name] = std::move(e);
}

void AudioClips::AddLazy(const std::string& name, std::function<AudioClip()> make) {
  Entry e;
  e.make = std::move(make);
  All()[name] = std::move(e);
}

const AudioClip* AudioClips::Find(const std::string& name) {
  auto it = All().find(name);
  if (it == All().end()) return nullptr;
  if (!it->second.clip && it->second.pending.valid()) {
    it->second.clip = std::make_unique<AudioClip>(it->second.pending.get());
    it->second.clip->name = name;
    it->second.pending = {};
    it->second.make = nullptr;
  }
  if (!it->second.clip && it->second.make) {
    it->second.clip = std::make_unique<AudioClip>(it->second.make());
    it->second.clip->name = name;
    it->second.make = nullptr;
  }
  return it->second.clip.get();
}

bool AudioClips::Has(const std::string& name) { return All().count(name) > 0; }

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> out;
  for (auto& [n, e] : All()) out.push_back(n);
  return out;
}

void AudioClips::SetBackgroundRendering(bool on) { gBackground = on; }

void AudioClips::Prefetch(const std::string& name) {
  if (!gBackground) return;
  auto it = All().find(name);
  if (it == All().end() || it->second.clip || it->second.pending.valid() || !it->second.make) return;
  // The recipe is a pure function of the name; the worker touches nothing else.
  it->second.pending = std::async(std::launch::async, it->second.make).share();
}

bool AudioClips::IsReady(const std::string& name) {
  if (!gBackground) return true;
  auto it = All().find(name);
  if (it == All().end()) return true;
  if (it->second.clip) return true;
  if (!it->second.pending.valid()) return false;
  return it->second.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClips::Clear() {
  // Pending renders finish before their entries go.
  for (auto& [n, e] : All())
    if (e.pending.valid()) e.pending.wait();
  All().clear();
}
