/*
 * Finds the data folder and carries out file reads, writes and checks with POSIX calls and
 * std::filesystem, handing failures back as return values rather than exceptions of its own. An
 * atomic write runs MakeDirs, TempPathFor, WriteSynced, Rename and SyncFolder in that order, so
 * the bytes are synced under another name before the old file is replaced. The folder override,
 * its private flag and the after-sync hook are process-wide, so setting one changes what later
 * callers get.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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
    // A variable that is set but empty counts as unset, here and for XDG_DATA_HOME below.
    dir = d;
  } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    dir = Join(x, "welko");
  } else {
    // Without HOME the result is relative to the working directory: ./.local/share/welko.
    const char* home = std::getenv("HOME");
    dir = Join(Join(home && *home ? home : ".", ".local/share"), "welko");
  }
  MakeDirs(dir);
  return dir;
}

void Files::SetDataFolder(const std::string& path, bool privateFolder) {
  gOverride = path;
  // An empty path brings back the default folder, which other programs may share, so the flag is
  // dropped even if the caller passed true.
  gPrivate = privateFolder && !path.empty();
}

bool Files::DataFolderIsPrivate() { return gPrivate; }

// The process id keeps two processes apart, and staying beside the target keeps the rename within
// one folder: process 42 writes a.txt as a.txt.tmp42.
std::string Files::TempPathFor(const std::string& path) { return path + ".tmp" + std::to_string(::getpid()); }

bool Files::WriteSynced(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  // Cleared so that a failure below is not reported with a stale error from earlier.
  errno = 0;
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Each call stands left of the && so that it runs even after a failed step; fclose above all
  // must run to free the stream.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  // Saved before fclose, which may overwrite it; when only fclose fails this is 0 and the current
  // errno is used.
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

namespace {
std::function<void(const std::string&)>& AfterSync() {
  // Built on first use, so a hook can be set even while other globals are still being constructed.
  static std::function<void(const std::string&)> hook;
  return hook;
}
}  // namespace

void Files::SetAfterSync(std::function<void(const std::string& folder)> hook) { AfterSync() = std::move(hook); }

bool Files::SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  // The hook runs even when fsync failed, but not when the folder could not be opened.
  if (AfterSync()) AfterSync()(folder);
  return ok;
}

bool Files::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::path target(path);
  if (target.has_parent_path()) MakeDirs(target.parent_path().string());
  std::string tmp = TempPathFor(path);
  std::string error;
  if (!WriteSynced(tmp, bytes, error)) return false;
  if (!Rename(tmp, path, error)) {
    // Only a failed rename leaves the temporary file behind; WriteSynced removes its own after a
    // failed write.
    std::remove(tmp.c_str());
    return false;
  }
  // The new file is already in place, so a failed folder sync does not make the write fail.
  SyncFolder(target.parent_path().string());
  return true;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  // An error midway ends the loop, and the names gathered so far are returned.
  for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
  return names;
}

std::optional<long long> Files::ModifiedTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  // Seconds are widened before multiplying: 1 s and 500 ns give 1000000500.
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
  return WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path, size_t limit, std::string& error) {
  auto notRegular = [&error](const struct stat& st) {
    if (S_ISREG(st.st_mode)) return false;
    error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return true;
  };
  // A device is not even opened (opening some has effects of its own).
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (notRegular(st)) return std::nullopt;
  // Not blocking on the open: a pipe put there since would wait for a writer forever. The type
  // is then told again from the file that was opened.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  if (notRegular(st)) {
    ::close(fd);
    return std::nullopt;
  }
  // The extra byte reveals a bigger file: with limit 10, getting 11 bytes back means too big.
  // SIZE_MAX stays as it is, since adding 1 would wrap to 0.
  const size_t want = limit == SIZE_MAX ? limit : limit + 1;
  std::vector<uint8_t> data;
  // The size is only a hint (the file may grow or shrink while it is read).
  data.reserve(std::min<size_t>(want, st.st_size > 0 ? size_t(st.st_size) : 0));
  uint8_t buffer[65536];
  while (data.size() < want) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, want - data.size()));
    // A signal interrupted the read before any data came, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buffer, buffer + n);
  }
  ::close(fd);
  return data;
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path) {
  std::string error;
  auto data = ReadAll(path, READ_LIMIT, error);
  if (data && data->size() > READ_LIMIT) return std::nullopt;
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
  // False covers both a failure and a path where nothing existed.
  return fs::remove(path, ec);
}

bool Files::MakeDirs(const std::string& path) {
  std::string error;
  return MakeDirs(path, error);
}

bool Files::MakeDirs(const std::string& path, std::string& error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // A folder that already exists sets no error, so it counts as success.
  if (!ec) return true;
  error = ec.message();
  return false;
}

// An absolute b replaces a: joining "x" and "/y" gives "/y".
std::string Files::Join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }
