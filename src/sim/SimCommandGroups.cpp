/*
 * Runs each command group's Register once per process, the built-in group first; a function-local
 * static flag makes every later call return at once.
 */
#include "sim/SimCommandGroups.h"

void SimCommandGroups::RegisterAll() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  SimBuiltinCommands::Register();
  SimBoardCommands::Register();
  SimBotCommand::Register();
  SimContentCommands::Register();
  SimHelpCommands::Register();
  SimInterfaceCommands::Register();
  SimMatchCommands::Register();
  SimMenuCommands::Register();
  SimMonkeyCommand::Register();
  SimPadCommands::Register();
  SimSpellCommands::Register();
  SimWindowCommands::Register();
}
