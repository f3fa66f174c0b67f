#include "platform/AudioClips.h"

#include <map>
#include <memory>

namespace {
struct Entry {
  std::unique_ptr<AudioClip> clip;
  std::function<AudioClip()> make;
};
std::map<std::string, Entry>& All() {
  static std::map<std::string, Entry> all;
  return all;
}
}  // namespace

void AudioClips::Add(AudioClip clip) {
  std::string name = clip.name;
  All()[name] = Entry{std::make_unique<AudioClip>(std::move(clip)), nullptr};
}

void AudioClips::AddLazy(const std::string& name, std::function<AudioClip()> make) {
  All()[name] = Entry{nullptr, std::move(make)};
}

const AudioClip* AudioClips::Find(const std::string& name) {
  auto it = All().find(name);
  if (it == All().end()) return nullptr;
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

void AudioClips::Clear() { All().clear(); }
