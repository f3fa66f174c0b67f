// Any bytes as a save file of either kind: the readers must not crash, and whatever they read
// must write out as a file that reads back as exactly the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/SaveFile.h"

namespace {
template <class Table, class Decode, class Encode>
void Check(const SaveFile::Bytes& bytes, Decode decode, Encode encode) {
  Table table;
  std::string error;
  bool whole = decode(bytes, table, error);
  if (!whole && error.empty()) std::abort();  // a failure always says why
  Table back;
  std::string backError;
  if (!decode(encode(table), back, backError) || back.Entries() != table.Entries()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SaveFile::Bytes bytes(data, data + size);
  Check<SaveFile::IntTable>(bytes, SaveFile::DecodeInts, SaveFile::EncodeInts);
  Check<SaveFile::StringTable>(bytes, SaveFile::DecodeStrings, SaveFile::EncodeStrings);
  return 0;
}
