#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Acquire(const std::string& folder, std::string& error) {
  Release();
  // Close-on-exec, so a program started from the game does not keep the lock alive.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Result::Busy;
    error = std::strerror(why);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Held;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  // Closing the last descriptor of the open folder drops the lock.
  ::close(fd_);
  fd_ = -1;
}
