#pragma once
// The data folder and file helpers. Every write is atomic: a temporary file is written,
// flushed and renamed over the old one, so a crash never leaves a half-written file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Files {
 public:
  // $WELKO_DATA_DIR, else $XDG_DATA_HOME/welko, else ~/.local/share/welko. Created on demand.
  static std::string DataFolder();
  // Overrides the data folder (welko-sim, tests). An empty path restores the default lookup.
  // A private folder (a temporary folder made for one run) is used by no other program, so
  // nothing there needs a lock.
  static void SetDataFolder(const std::string& path, bool privateFolder = false);
  static bool DataFolderIsPrivate();

  // The folder is synced after the rename, so the new name survives a power cut too.
  static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool WriteAtomic(const std::string& path, const std::string& text);
  // The steps of an atomic write, for callers that replace several files together: a file
  // written and synced under its final contents (not atomic by itself), a rename, a folder sync.
  // On failure `error` says why.
  static bool WriteSynced(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
  static bool Rename(const std::string& from, const std::string& to, std::string& error);
  static bool SyncFolder(const std::string& folder);
  // Called after every folder sync (so after every atomic write), with the folder: where files
  // live in memory until they are copied to lasting storage (the browser's), that copy starts
  // here. Empty: nobody listens.
  static void SetAfterSync(std::function<void(const std::string& folder)> hook);
  // The temporary name an atomic write of `path` by this process uses.
  static std::string TempPathFor(const std::string& path);
  // The names (not paths) of the entries of a folder; empty when it cannot be listed.
  static std::vector<std::string> List(const std::string& folder);
  // Last modification, in nanoseconds since the epoch; nullopt when it cannot be read.
  static std::optional<long long> ModifiedTime(const std::string& path);
  // Reads go through an open file's own type and size, so that a folder, a pipe or a device
  // (/dev/zero) given where a file belongs is refused at once instead of blocking or filling the
  // memory; symbolic links are followed to decide. At most `limit` bytes plus one are read: more
  // than `limit` bytes back means the file is bigger than that. nullopt with the reason when it
  // is not a regular file or cannot be read.
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t limit, std::string& error);
  // The same with READ_LIMIT, and nullopt for a bigger file (never a part of one).
  static constexpr size_t READ_LIMIT = size_t(64) << 20;
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);
  static bool Exists(const std::string& path);
  // Whether something is at `path`: true or false when that can be told, nullopt with the
  // reason when it cannot (a folder on the way that may not be searched, an I/O error). Only
  // "no such file" and "not a folder" on the way count as missing.
  static std::optional<bool> Probe(const std::string& path, std::string& error);
  static bool Remove(const std::string& path);
  static bool MakeDirs(const std::string& path);
  // The same, saying why the folder could not be made.
  static bool MakeDirs(const std::string& path, std::string& error);
  static std::string Join(const std::string& a, const std::string& b);
};
