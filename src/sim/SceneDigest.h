#pragma once
// The rules' digest of the match the scene shows today, read from its objects: the board and its
// cells and actors, the match controller, the spell buttons and the turn controller. Walks only
// the lists the rules keep (no search of the scene's components), so it can run every frame.
#include <cstdint>
#include <string>

#include "rules/Digest.h"

class Engine;

class SceneDigest {
 public:
  // Outside the match scene, only the generator.
  static rules::Digest Extract(const Engine& engine);
  // FNV-1a of the digest's canonical text; `text` is the buffer it is written into.
  static uint64_t Hash(const rules::Digest& digest, std::string& text);
};
