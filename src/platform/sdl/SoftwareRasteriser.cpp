#include "platform/sdl/SoftwareRasteriser.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>

#if defined(__unix__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// From the OpenGL headers, which we do not include for two values.
constexpr unsigned GL_RENDERER_NAME = 0x1F01;
using GetStringFn = const unsigned char* (*)(unsigned);

// Whether the environment names a display SDL could open with GL at all.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (!std::strcmp(driver, "dummy") || !std::strcmp(driver, "offscreen"))) return false;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}
}  // namespace

bool SoftwareRasteriser::Named(std::string_view glRenderer) {
  const std::string name = Lower(glRenderer);
  for (std::string_view word : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

std::string SoftwareRasteriser::GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
  const std::string_view name = info.name;
  if (name.substr(0, 6) != "opengl") return {};
  // SDL's GL renderers leave their context current once made; drawing a frame would too.
  if (!SDL_GL_GetCurrentContext()) return {};
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  const unsigned char* text = getString(GL_RENDERER_NAME);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::string SoftwareRasteriser::ProbeGlRenderer(int timeoutMs) {
#if defined(__unix__)
  if (!HasDisplay()) return {};
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return {};
  }
  if (pid == 0) {
    // The child: a hidden window with SDL's own choice of renderer, its GL name down the pipe,
    // and out without running this program's exit handlers.
    close(fds[0]);
    std::string gl;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
      if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN))
        gl = GlRendererOf(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
    gl += '\n';  // the end of the answer: the parent need not wait for this process to end
    size_t sent = 0;
    while (sent < gl.size()) {
      ssize_t n = write(fds[1], gl.data() + sent, gl.size() - sent);
      if (n <= 0) break;
      sent += size_t(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string received;
  bool answered = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!answered && received.size() < 4096) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[256];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the child ended without a whole answer
    received.append(buf, size_t(n));
    answered = received.find('\n') != std::string::npos;
  }
  close(fds[0]);
  // Its work is done (or it hangs): its own teardown of GL is no reason to wait.
  kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return answered ? received.substr(0, received.find('\n')) : std::string();
#else
  (void)timeoutMs;
  return {};
#endif
}
