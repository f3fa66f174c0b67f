#pragma once
// Runs a check in a child process as an ordinary user, so that folder permissions hold as they do
// for a player: root reads and writes a folder of mode 000 anyway. Run as root (as CI does), the
// child becomes the user "nobody" (uid and gid 65534) and `folder` is handed to it first; run as
// anyone else, the child keeps that user.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace ordinary_user {
constexpr uid_t NOBODY = 65534;

struct Outcome {
  // Set when the child could not become an ordinary user; the check did not run.
  std::string skipped;
  // What the check found wrong; empty when it held.
  std::string failure;
};

// `check` returns what it found wrong, empty when all held.
inline Outcome Run(const std::string& folder, const std::function<std::string()>& check) {
  Outcome out;
  if (::geteuid() == 0 && ::chown(folder.c_str(), NOBODY, NOBODY) != 0) {
    out.skipped = "cannot hand " + folder + " to nobody";
    return out;
  }
  int fds[2];
  if (::pipe(fds) != 0) return out.skipped = "no pipe", out;
  pid_t child = ::fork();
  if (child < 0) return out.skipped = "no fork", out;
  if (child == 0) {
    ::close(fds[0]);
    std::string text;
    int code = 0;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
      text = "cannot become nobody";
      code = 77;
    } else {
      text = check();
      code = text.empty() ? 0 : 1;
    }
    if (!text.empty() && ::write(fds[1], text.data(), text.size()) < 0) code = 2;
    ::_exit(code);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
    out.skipped = text;
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    out.failure = text.empty() ? "the check's process ended abnormally" : text;
  return out;
}
}  // namespace ordinary_user
