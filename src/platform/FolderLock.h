#pragma once
// An advisory lock on a folder (flock on the folder itself), held from Acquire until Release or
// the end of the object, and dropped by the kernel when the process ends however it ends. Two
// programs that both take it before writing never write the folder at the same time.
#include <string>

class FolderLock {
 public:
  enum class Result {
    // This process holds the lock now.
    Held,
    // Another process holds it.
    Busy,
    // The folder could not be opened or does not support locks; `error` says why.
    Failed,
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Never waits. A lock already held by this object is released first.
  Result Acquire(const std::string& folder, std::string& error);
  void Release();
  bool IsHeld() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
