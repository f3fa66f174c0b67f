// welko-sim: the game on the headless backend, driven by a script (see SimProgram).
#include <iostream>
#include <string>
#include <vector>

#include "sim/SimProgram.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return SimProgram::Main(args, std::cin, std::cout, std::cerr);
}
