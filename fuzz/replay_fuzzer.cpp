// Any bytes as a replay, met as `welko-sim --replay` meets a file: the reader refuses it with a
// reason, or reads a replay that writes out as a text that reads back as the same replay. A
// replay that is read is then played as `--replay` plays it: refused with a reason before any
// frame when it may not be played, else its first frames stepped on a fresh engine in a fresh
// data folder, with the ending compared as --verify does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "persistence/ReplayFile.h"
#include "platform/Log.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimProgram.h"
#include "sim/SimScript.h"

namespace {
// A part of each match: enough for the set-up commands, the first turns and the first popups.
constexpr size_t FRAMES_PLAYED = 120;

void ReadAndPlay(const std::string& text, bool play) {
  std::string why;
  auto replay = ReplayFile::Parse(text, why);
  if (!replay) {
    if (why.empty()) std::abort();  // a refusal always says why
    return;
  }
  const std::string written = replay->Write();
  std::string again;
  auto back = ReplayFile::Parse(written, again);
  if (!back || back->Write() != written) std::abort();
  if (!play) return;
  std::ostringstream out, err;
  int status = SimProgram::PlayReplay(std::move(*replay), true, out, err, FRAMES_PLAYED);
  if (status == SimScript::EXIT_USAGE && (err.str().empty() || !out.str().empty())) std::abort();
  if (status != SimScript::EXIT_USAGE && out.str().empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SimCommandGroups::RegisterAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The bytes as they stand: the magic, the version, the check line.
  ReadAndPlay(text, false);
  // Nearly every changed byte breaks the check line: signed again, the input reaches every
  // other check, and the player.
  size_t at = text.rfind("\ncheck ");
  std::string body = at == std::string::npos ? text : text.substr(0, at + 1);
  ReadAndPlay(body + "check " + ReplayFile::Fingerprint(body) + "\n", true);
  return 0;
}
