#pragma once
// The autopilot script of the dev road: a typed account, a server of the list, a new role,
// into the first scene, and the scene's objects coming and going there. Played by ./run against
// tools/devserver/scenarios/scene.textproto and login.textproto.
#include <string>

struct RoadOptions {
  std::string account = "dev_player";
  int server = 1;
  std::string role_name = "开发者";
};

// The server the road takes from the first-login panel without opening the list: the start-up
// configuration's last server, on a device with no remembered server.
inline constexpr int kRoadDefaultServer = 1;

// Script text for Autopilot::Parse.
std::string BuildLoginRoadScript(const std::string& account, int server, const std::string& role_name);

// What the road watches in the first scene, as tools/devserver/scenarios/scene.textproto plays
// it: the player 30001 and the monster 40001 appear (a screenshot of the scene goes to
// `screenshot`), both arrive where they walk, the monster dies, and both leave.
std::string BuildSceneWalkScript(const std::string& screenshot);

// The bag of the road's role as tools/devserver/scenarios/bag.textproto fills it: the bag window
// opens, its grid shows the three records in 60 cells, a double tap on the potion's cell uses it
// and its count falls from 5 to 4; a second tap inside the cooldown sends nothing.
std::string BuildBagWalkScript();

// The HUD's walk, after the scene's: each HUD part adds its steps here; the picked boss's head
// goes to `target_shot`.
std::string BuildHudWalkScript(const std::string& target_shot);

// The chat of the road's role as tools/devserver/scenarios/chat.textproto answers it: the chat
// window sends a world line, shows its echo and another player's row, and that row's item link
// opens the item tip, drawn to `shot`.
std::string BuildChatWalkScript(const std::string& shot);

// The login road, then the scene walk, the HUD walk, the bag walk and the chat walk.
std::string BuildRoadScript(const RoadOptions& road, const std::string& screenshot);
