#pragma once

namespace Kelvane::Tools {

class Driver;
class Session;

/// Time, raw input, what the phone does, photographs and measurements.
void AddSessionCommands(Driver& driver, Session& session);
/// Finding, listing and tapping what is on the screen.
void AddInterfaceCommands(Driver& driver, Session& session);
/// Looking at a level and playing it.
void AddLevelCommands(Driver& driver, Session& session);
/// Moving about the farm and waiting for it.
void AddFarmCommands(Driver& driver, Session& session);
/// The marketing plugin's campaigns document.
void AddCampaignCommands(Driver& driver, Session& session);
/// `expect`, the files that it can be pointed at, and the commands that run other commands.
void AddScriptCommands(Driver& driver, Session& session);

}  // namespace Kelvane::Tools
