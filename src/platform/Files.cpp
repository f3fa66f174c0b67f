#include "platform/Files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
std::string gOverride;
}

std::string Files::DataFolder() {
  std::string dir;
  if (!gOverride.empty()) {
    dir = gOverride;
  } else if (const char* d = std::getenv("WELKO_DATA_DIR"); d && *d) {
    dir = d;
  } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    dir = Join(x, "welko");
  } else {
    const char* home = std::getenv("HOME");
    dir = Join(Join(home && *home ? home : ".", ".local/share"), "welko");
  }
  MakeDirs(dir);
  return dir;
}

void Files::SetDataFolder(const std::string& path) { gOverride = path; }

bool Files::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::path target(path);
  if (target.has_parent_path()) MakeDirs(target.parent_path().string());
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(tmp.c_str());
    return false;
  }
  std::error_code ec;
  fs::rename(tmp, target, ec);
  if (ec) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
  return WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool Files::MakeDirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return !ec;
}

std::string Files::Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }
