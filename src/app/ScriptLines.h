#pragma once
// The QA script lines of the game itself (the runner's own lines know no game):
//   open PANEL                  opens a panel by name through the panel manager
//   sdk ...                     drives the stand-in SDK
//   expect player FIELD VALUE   a field of the player record, named as `tiletray save show`
//                               prints it; numbers compare as numbers, texts and booleans
//                               as written
#include <string>

#include "data/PlayerData.h"

namespace tt {
class ScriptRunner;
}

void AddGameScriptLines(tt::ScriptRunner& runner);

// Empty when the record's field holds want; else what it holds, or that there is no such
// field.
std::string ComparePlayerField(const PlayerData& player, const std::string& field, const std::string& want);
