/*
 * Ends the program when a required manager is absent, writing the message to the log and stderr
 * before aborting.
 */
#include "foundation/Singleton.h"

#include <cstdio>
#include <cstdlib>

namespace SingletonSupport {
void Missing(const std::string& typeName) {
  const std::string message = "No " + typeName + " in the scene: the scene assembly must make it";
  Log::Error(message);
  std::fprintf(stderr, "welko: %s\n", message.c_str());
  std::abort();
}
}  // namespace SingletonSupport
