#pragma once
// The harness's state dump: one JSON object whose keys come in a fixed order. Every key has a
// provider; a key whose provider is not registered yet is null. The game's files register the
// providers of their keys (`SimDump::RegisterKey("score", ...)`); a provider returns null while
// the value does not exist (no match running, not built).
#include <functional>
#include <string>
#include <vector>

#include "sim/SimJson.h"

class SimContext;

class SimDump {
 public:
  using Provider = std::function<SimJson(const SimContext&)>;

  // Where a key has a value: everywhere, only in the match scene (null elsewhere), only in the
  // menu scene (absent elsewhere), or only while its provider has one (absent while it is null).
  enum class Scope { Any, Match, Menu, WhenSet };

  // Sets the provider of a key. A key of the fixed order keeps its place and scope; a new key
  // goes after the fixed ones (before "cells"), in registration order, with the scope given.
  static void RegisterKey(const std::string& key, Provider provider, Scope scope = Scope::Any);
  static bool HasProvider(const std::string& key);

  // The dump of the current state; "cells" only when asked for.
  static SimJson Build(const SimContext& context, bool withCells);
  // The dump with that one key as Build shows it (absent where Build leaves it out, and for a
  // key that does not exist): what `expect` looks at, without asking every other key.
  static SimJson BuildKey(const SimContext& context, const std::string& key);

  // The keys in dump order, as the menu scene and the match scene show them.
  static std::vector<std::string> KeyOrder();

 private:
  struct Key {
    std::string name;
    Scope scope = Scope::Any;
    Provider provider;
  };
  static std::vector<Key>& Keys();
};
