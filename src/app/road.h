#pragma once
// The autopilot script of the dev road: a typed account, a server of the list, a new role,
// into the first scene, the scene's objects coming and going there, then the walked features.
// Played by ./run against tools/devserver/scenarios/scene.textproto, login.textproto and the
// walked features' scenarios.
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
// opens, its grid shows `used_cells` of 60 cells used (the three records, and what other
// scenarios add after them), a double tap on the potion's cell uses it and its count falls from 5
// to 4; a second tap inside the cooldown sends nothing.
std::string BuildBagWalkScript(int used_cells = 3);

// The road's bag: the three records, then the gem scenario's protect cost and gems and the
// item_process scenario's ores. (The forge scenario's stones come before the bag list, which
// replaces them; road_growth's recycle pieces come with the growth walk.)
inline constexpr int kRoadBagCells = 6;

// The HUD's walk, after the scene's: each HUD part adds its steps here; the picked boss's head
// goes to `target_shot`.
std::string BuildHudWalkScript(const std::string& target_shot);

// The chat of the road's role as tools/devserver/scenarios/chat.textproto answers it: the chat
// window sends a world line, shows its echo and another player's row, and that row's item link
// opens the item tip, drawn to `shot`.
std::string BuildChatWalkScript(const std::string& shot);

// The face and item pickers and the horn window, each opened and drawn into `shots` (a folder).
std::string BuildChatPickersWalkScript(const std::string& shots);

// The mailbox as tools/devserver/scenarios/mail.textproto fills it: the unread mail is read, its
// attachments taken and it is deleted, leaving two rows, drawn into `shots`.
std::string BuildMailWalkScript(const std::string& shots);

// The rankings of tools/devserver/scenarios/rankings.textproto: the battle tab lists the first
// player, the own place 7 and the first player's equipment; every tab and both blacklist windows
// are drawn into `shots`.
std::string BuildRankingWalkScript(const std::string& shots);

// The forge of tools/devserver/scenarios/forge.textproto and gem.textproto: the weapon's slot
// rises to +1, the second raise floats the refusal, the worn super-soul item is protected; every
// forge tab, the god-plate suit, element-quench and super-soul windows are drawn into `shots`.
std::string BuildForgeWalkScript(const std::string& shots);

// The growth tracks of tools/devserver/scenarios/compose.textproto with compose_window,
// item_process and road_growth: the bag's first material recipe composes one more stack
// (`used_cells` before it) and brings four pieces (`used_cells` + 5 after), the recycle window smelts the three class-1
// pieces of five (before the role's level rises: pieces the role could wear are not offered), a
// compose track's star rises (its cost falls from 100 to 80) and lifts the role to level 120,
// and the artifact door activates track 1 and track 2 steps up; each is drawn into `shots`.
std::string BuildComposeWalkScript(const std::string& shots, int used_cells);

// After the compose walk, tools/devserver/scenarios/road_growth2.textproto's state (asked for with
// a game-master line) and yuanshen.textproto: god-pot position 3 is activated, the double knife
// rises a star and track 13 is activated, the primordial spirit's door opens and its first
// talent line is activated, and both sword-system tracks are raised; each drawn into `shots`.
std::string BuildGrowthPagesWalkScript(const std::string& shots);

// road_ladders.textproto's state, asked for the same way: the god piece of slot 38 is upgraded,
// the ready recycle target is fetched, the first hallow's reward is claimed, the merit rank is
// raised and a level refining is bought; each drawn into `shots`.
std::string BuildLaddersWalkScript(const std::string& shots);

// The activity window of activity.textproto: its chest tip, chest 2's claim and a row's notice,
// whose join asks for guidance; drawn into `shots`.
std::string BuildActivityWalkScript(const std::string& shots);

// road_guild.textproto makes the role a guild's assistant leader: the member tab lists the leader
// first and the upgrade pop-up sends its request; drawn into `shots`.
std::string BuildGuildWalkScript(const std::string& shots);

// festival.textproto's god-of-wealth icon flies the role to its boss, the activity window's sprite
// tab activates the sprite (its doors open) and the mining shop asks for its state; the sprite tab
// and the shop are drawn into `shots`.
std::string BuildFestivalWalkScript(const std::string& shots);

// The login road, then the scene walk, the HUD walk, the bag walk, the chat walk with its pickers,
// the mail, ranking and forge walks, the growth walks, the ladders, the activities and the guild;
// screenshots go beside `screenshot`.
std::string BuildRoadScript(const RoadOptions& road, const std::string& screenshot);

// The material dungeons of tools/devserver/scenarios/fuben.textproto: dungeon 1 is entered, its
// clear award claimed for free (the scene change back to scene 1 claims once more), and a sweep
// lists its awards; the list and the sweep result are drawn into `shots`.
std::string BuildMaterialFbWalkScript(const std::string& shots);
// The boss window of tools/devserver/scenarios/boss.textproto: the world tab's tier 1, the
// personal, sprite and hunt tabs, the dig request and the go that moves the role to scene 30
// where the boss 50002 stands; each drawn into `shots`. It changes the scene, so it walks last.
std::string BuildBossWalkScript(const std::string& shots);
// The treasure hunt of tools/devserver/scenarios/explore.textproto: a draw of one and of ten, each
// paid for in gold with its result panel, the warehouse holding their eleven prizes and the
// exchange, each drawn into `shots`.
std::string BuildExploreWalkScript(const std::string& shots);
// The arena of tools/devserver/scenarios/arena.textproto: the honour window's arena tab, step
// box 1's award tip, the ranking, and a match whose replay plays to the result, which brings the
// arena tab back; each window is drawn into `shots`.
std::string BuildArenaWalkScript(const std::string& shots);
// The bounty quest of tools/devserver/scenarios/fumo.textproto (the opening request at level 150,
// a turn taken) and the welfare window of guild_welfare.textproto (a gift bag bought, the shop at
// its discount); the bounty window and both tabs are drawn into `shots`.
std::string BuildFumoWelfareWalkScript(const std::string& shots);
