#pragma once
// welko-sim's commands and dump keys of the board and its actors.
namespace SimBoardCommands {
// Registers them (again, harmlessly); also done at static initialisation when this file is linked.
void Register();
}  // namespace SimBoardCommands
