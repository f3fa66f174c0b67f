#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
std::string gOverride;
bool gPrivate = false;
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

void Files::SetDataFolder(const std::string& path, bool privateFolder) {
  gOverride = path;
  gPrivate = privateFolder && !path.empty();
}

bool Files::DataFolderIsPrivate() { return gPrivate; }

std::string Files::TempPathFor(const std::string& path) { return path + ".tmp" + std::to_string(::getpid()); }

bool Files::WriteSynced(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  errno = 0;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  int writeErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    error = std::strerror(writeErrno ? writeErrno : errno);
    std::remove(path.c_str());
    return false;
  }
  return true;
}

bool Files::Rename(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

bool Files::SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool Files::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::path target(path);
  if (target.has_parent_path()) MakeDirs(target.parent_path().string());
  std::string tmp = TempPathFor(path);
  std::string error;
  if (!WriteSynced(tmp, bytes, error)) return false;
  if (!Rename(tmp, path, error)) {
    std::remove(tmp.c_str());
    return false;
  }
  SyncFolder(target.parent_path().string());
  return true;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
  return names;
}

std::optional<long long> Files::ModifiedTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
  return WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path) {
  // Plain reads: a folder or a device error reads as "cannot be read", never as an exception.
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return data;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<bool> Files::Probe(const std::string& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  error = std::strerror(errno);
  return std::nullopt;
}

bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool Files::MakeDirs(const std::string& path) {
  std::string error;
  return MakeDirs(path, error);
}

bool Files::MakeDirs(const std::string& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (!ec) return true;
  error = ec.message();
  return false;
}

std::string Files::Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }
