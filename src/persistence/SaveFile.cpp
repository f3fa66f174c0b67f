/*
 * Packs the tables of a save into bytes and unpacks them. A table is a plain run of records to the
 * end of the bytes, with no count or header: a key, then a four-byte number or a second string.
 * Each string has its length in front. Decoding stops with a message at the first record that does
 * not hold together.
 */
#include "persistence/SaveFile.h"

#include <cstddef>

namespace {

// Keeps a reference, so the bytes must outlive it. The position never passes the end, so
// subtracting it from the size cannot wrap around.
class Reader {
 public:
  explicit Reader(const SaveFile::Bytes& bytes) : bytes(bytes) {}

  bool AtEnd() const { return pos >= bytes.size(); }

  // Each byte gives seven bits, the lowest first, and a set top bit says another follows: 0xAC
  // 0x02 is 44 + (2 << 7) = 300.
  bool ReadLength(uint32_t& length, std::string& error) {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      if (AtEnd()) {
        error = "record cut short in a length prefix";
        return false;
      }
      uint8_t b = bytes[pos++];
      // The fifth byte may only carry the top bits of a non-negative 32-bit length.
      if (i == 4 && b > 0x07) {
        error = "invalid length prefix";
        return false;
      }
      value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        length = value;
        return true;
      }
    }
    error = "invalid length prefix";
    return false;
  }

  bool ReadString(std::string& out, std::string& error) {
    uint32_t length = 0;
    if (!ReadLength(length, error)) return false;
    // Compared with what is left, since adding a huge length to the position could overflow where
    // size_t has 32 bits.
    if (length > bytes.size() - pos) {
      error = "record cut short in a string";
      return false;
    }
    out.assign(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    return true;
  }

  bool ReadInt32(int32_t& out, std::string& error) {
    if (bytes.size() - pos < 4) {
      error = "record cut short in a value";
      return false;
    }
    // Put together byte by byte, lowest first, so the result does not depend on the machine's byte
    // order.
    uint32_t v = static_cast<uint32_t>(bytes[pos]) | static_cast<uint32_t>(bytes[pos + 1]) << 8 |
                 static_cast<uint32_t>(bytes[pos + 2]) << 16 | static_cast<uint32_t>(bytes[pos + 3]) << 24;
    pos += 4;
    out = static_cast<int32_t>(v);
    return true;
  }

 private:
  const SaveFile::Bytes& bytes;
  size_t pos = 0;
};

}  // namespace

void SaveFile::AppendLength(Bytes& out, uint32_t length) {
  while (length >= 0x80) {
    // The cast keeps the low eight bits: 300 gives 0xAC, then 300 >> 7 leaves 2 for the last byte.
    out.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<uint8_t>(length));
}

void SaveFile::AppendString(Bytes& out, const std::string& text) {
  AppendLength(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

void SaveFile::AppendInt32(Bytes& out, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

SaveFile::Bytes SaveFile::EncodeInts(const IntTable& table) {
  Bytes out;
  for (const auto& [key, value] : table.Entries()) {
    AppendString(out, key);
    AppendInt32(out, value);
  }
  return out;
}

SaveFile::Bytes SaveFile::EncodeStrings(const StringTable& table) {
  Bytes out;
  for (const auto& [key, value] : table.Entries()) {
    AppendString(out, key);
    AppendString(out, value);
  }
  return out;
}

// Empty input succeeds and adds nothing. On failure, the records before the broken one have
// already been handed to the table.
bool SaveFile::DecodeInts(const Bytes& bytes, IntTable& table, std::string& error) {
  Reader in(bytes);
  while (!in.AtEnd()) {
    std::string key;
    int32_t value = 0;
    if (!in.ReadString(key, error) || !in.ReadInt32(value, error)) return false;
    table.AddIfAbsent(key, value);
  }
  return true;
}

bool SaveFile::DecodeStrings(const Bytes& bytes, StringTable& table, std::string& error) {
  Reader in(bytes);
  while (!in.AtEnd()) {
    std::string key;
    std::string value;
    if (!in.ReadString(key, error) || !in.ReadString(value, error)) return false;
    table.AddIfAbsent(key, std::move(value));
  }
  return true;
}
