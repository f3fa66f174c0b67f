#pragma once
// A question the page's own tests (and benchmarks) ask the running game, answered with one line
// of JSON: in the page, Module.welkoTest("state") gives the state the harness dumps. The program
// sets who answers; the page only carries the question in and the answer out.
#include <functional>
#include <string>

class WebTestHook {
 public:
  using Answerer = std::function<std::string(const std::string& question)>;
  // Sets the answerer and puts Module.welkoTest on the page.
  static void SetAnswerer(Answerer answerer);
};
