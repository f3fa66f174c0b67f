#pragma once
// The record format of the desktop save files. Both files are a bare concatenation of records
// with no header, count or checksum:
//   integer file: key, then the value as 4 bytes little-endian two's complement;
//   string file:  key, then the value, both as length-prefixed strings.
// A length-prefixed string is its UTF-8 byte count as an unsigned 7-bit varint (least
// significant group first, 0x80 on every byte but the last, at most 5 bytes), then the bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SaveFileTable.h"

class SaveFile {
 public:
  using Bytes = std::vector<uint8_t>;
  using IntTable = SaveFileTable<int32_t>;
  using StringTable = SaveFileTable<std::string>;

  static void AppendLength(Bytes& out, uint32_t length);
  static void AppendString(Bytes& out, const std::string& text);
  static void AppendInt32(Bytes& out, int32_t value);

  static Bytes EncodeInts(const IntTable& table);
  static Bytes EncodeStrings(const StringTable& table);

  // Both decoders add every complete record to the table (first occurrence of a key wins) and
  // stop at the first damaged one. They return false on damage, with `error` saying why; the
  // records before it stay in the table.
  static bool DecodeInts(const Bytes& bytes, IntTable& table, std::string& error);
  static bool DecodeStrings(const Bytes& bytes, StringTable& table, std::string& error);
};
