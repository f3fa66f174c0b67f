#pragma once
// The harness's command groups. Each group registers its commands, the dump keys it provides
// and the hooks it fills; SimCommandGroups::RegisterAll runs every group in one fixed order.
namespace SimBuiltinCommands {
void Register();
}
namespace SimBoardCommands {
void Register();
}
namespace SimBotCommand {
void Register();
}
namespace SimContentCommands {
void Register();
}
namespace SimHelpCommands {
void Register();
}
namespace SimInterfaceCommands {
void Register();
}
namespace SimMatchCommands {
void Register();
}
namespace SimMenuCommands {
void Register();
}
namespace SimMonkeyCommand {
void Register();
}
namespace SimPadCommands {
void Register();
}
namespace SimSpellCommands {
void Register();
}
namespace SimWindowCommands {
void Register();
}

namespace SimCommandGroups {
// Registers every group: the harness's own commands first, so that the game's replace their
// placeholders. Every program that runs a script, plays or records a replay calls it before
// it starts; it runs once per process, so a test may replace a registration after calling it.
void RegisterAll();
}  // namespace SimCommandGroups
