#pragma once
// What the game's files use to extend welko-sim.
//
// Commands:  SimCommands::Register("tap", {"<int:X> <int:Y>"}, "press and release on cell (X, Y)",
//              [](SimContext& ctx, const SimArgs& a) {
//              ... a.Int(0), a.Int(1) ...; ctx.StepFrame(); if (bad) ctx.Fail("no cell (3, 4)"); });
//            The summary and the argument names are what `welko-sim --help` shows.
//            A registered command replaces the placeholder that told the script it was not built.
// Dump keys: SimDump::RegisterKey("score", [](const SimContext&) -> SimJson {
//              if (!Game::HasInstance()) return nullptr; return Game::Instance().score; });
// Hooks:     SimHooks::SetModeSetter, SetCellCentre, AddClickResolver, SetRestCondition.
// Register from the Register() of a command group (SimCommandGroups.h), which
// SimCommandGroups::RegisterAll calls before any script runs.
#include "sim/SimCommands.h"
#include "sim/SimContext.h"
#include "sim/SimDump.h"
#include "sim/SimHooks.h"
#include "sim/SimJson.h"
