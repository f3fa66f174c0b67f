#include "platform/web/WebTestHook.h"

#include <emscripten.h>

#include <utility>

namespace {
WebTestHook::Answerer& TheAnswerer() {
  static WebTestHook::Answerer answerer;
  return answerer;
}
// The question arrives here; the answer stays here until the next question.
char question[1024];
std::string answer;
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE char* welko_test_question() { return question; }

EMSCRIPTEN_KEEPALIVE const char* welko_test_answer() {
  question[sizeof question - 1] = '\0';
  answer = TheAnswerer() ? TheAnswerer()(question) : "null";
  return answer.c_str();
}
}

// Module.welkoTest(question): the parsed answer. A question longer than the buffer is refused
// rather than cut short.
EM_JS(void, welko_test_install, (), {
  Module['welkoTest'] = function(q) {
    q = String(q);
    if (lengthBytesUTF8(q) >= 1024) throw new Error('welkoTest: question too long');
    stringToUTF8(q, _welko_test_question(), 1024);
    return JSON.parse(UTF8ToString(_welko_test_answer()));
  };
});

void WebTestHook::SetAnswerer(Answerer answerer) {
  TheAnswerer() = std::move(answerer);
  welko_test_install();
}
