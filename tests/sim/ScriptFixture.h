#pragma once
// A test that runs harness scripts in this process and keeps what each one wrote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/SimProgram.h"

class ScriptFixture : public ::testing::Test {
 protected:
  // The script's exit status; what it printed is left in out, what it complained of in err.
  int Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream o, e;
    const int status = SimProgram::Main({"-"}, in, o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  std::string out;
  std::string err;
};
