/*
 * Writes the autopilot script that plays a new role from the login window through the game's
 * windows, as plain text with one step per line. Each builder returns one walk as a string, and
 * BuildRoadScript joins them into a single run. The walks share one session: a later walk starts
 * from the role, bag and windows that the earlier ones left, so their order matters and each has
 * to close what it opened. An on-fail line stands ahead of the steps whose failure it describes.
 * Node names, log lines and counts are matched as text and have to change together with the client
 * and the server's scenario.
 */
#include "app/road.h"

#include <filesystem>
#include <string>

#include "app/road_steps.h"

namespace {

using road_steps::OneLine;
using road_steps::Shot;

// Opens a window by name, waits for its node `shown`, draws it into `shot` once its effects
// settled (`settle` seconds, none when empty) and closes it.
std::string DrawWindow(const std::string& view, const std::string& shown, const std::string& shot,
                       const std::string& settle = "") {
  // With no settle time this gives five lines: on-fail, open, wait, screenshot and close. The
  // texts go in as given, so a line break in one of them would split a step.
  std::string s = "on-fail the window " + view + " did not open\n";
  s += "open " + view + "\nwait " + shown + "\n";
  if (!settle.empty()) s += "sleep " + settle + "\n";
  return s + "screenshot " + shot + "\nclose " + view + "\n";
}

// Shows a tab of an open (or opening) window and draws it once it settled.
std::string DrawTab(const std::string& view, int tab, const std::string& settle, const std::string& shot) {
  // Waits for time, not for a node, so `settle` has to cover the opening too. The window stays
  // open for the next tab; the caller closes it after the last one.
  return "open " + view + " " + std::to_string(tab) + "\nsleep " + settle + "\nscreenshot " + shot + "\n";
}

}  // namespace

// Needs an account without a role on the chosen server, since the steps go through role creation.
// The account and the role name pass through OneLine because a line break inside them would begin
// a new step.
std::string BuildLoginRoadScript(const std::string& account, int server, const std::string& role_name) {
  std::string s;
  s += "# Login road: account " + OneLine(account) + ", server " + std::to_string(server) + ", role " +
       OneLine(role_name) + "\n";
  // Typed-account window of the dev channel.
  s += "on-fail the typed-account login window did not open\n";
  // Each screen is waited for by a node of its own before anything is typed or clicked on it.
  s += "wait edit_user_name\n";
  s += "type edit_user_name " + OneLine(account) + "\n";
  s += "click layout_btn_login\n";
  // The operator's notice opens by itself after the verify, above the server choice.
  s += "on-fail the login notice did not open after the verify\n";
  s += "wait scroll_content\n";
  s += "close Notice\n";
  // Server choice: the first-login panel enters the last server; any other one is picked on
  // the choose-server panel, in the group tab that holds it.
  s += "on-fail the login stayed at the account window (no server confirm panel)\n";
  s += "wait btn_enter_game\n";
  // Both branches start from the confirm panel awaited above. For a server 7 that is not the
  // default, the steps open the list, click server_tab_7, wait for server_item_7, click it and
  // enter with btn_enter_server.
  if (server != kRoadDefaultServer) {
    s += "click select_btn\n";
    s += "on-fail server " + std::to_string(server) + " is not in the list\n";
    s += "click server_tab_" + std::to_string(server) + "\n";
    s += "wait server_item_" + std::to_string(server) + "\n";
    s += "click server_item_" + std::to_string(server) + "\n";
    s += "click btn_enter_server\n";
  } else {
    s += "click btn_enter_game\n";
  }
  // Empty role list: role creation. Typing replaces the random name.
  s += "on-fail the road stayed at the server confirm: role creation did not open\n";
  s += "wait edit_name_1\n";
  s += "type edit_name_1 " + OneLine(role_name) + "\n";
  s += "click btn_enter\n";
  // Loading panel, then the login window closes into the first scene.
  s += "on-fail role creation did not lead to the loading screen\n";
  // The panel has to be seen before its end is awaited: wait-hidden alone could pass before the
  // loading screen had opened at all.
  s += "wait layout_loading\n";
  s += "on-fail the loading screen did not end in the first scene\n";
  s += "wait-hidden layout_loading\n";
  return s;
}

std::string BuildSceneWalkScript(const std::string& screenshot) {
  std::string s;
  s += "# The scene around the road's role: the objects, then its settings, skills and tasks\n";
  // Both objects have to be on screen before the picture is taken, as the steps after it wait
  // until they are gone.
  s += "wait scene_obj_30001\n";
  s += "wait scene_obj_40001\n";
  s += "screenshot " + OneLine(screenshot) + "\n";
  s += "wait-log object 30001 arrived at (66, 40)\n";
  s += "wait-log object 40001 arrived at (56, 44)\n";
  // The death is read from the log and the node's removal is checked apart from it, so a dead
  // object that stays on screen stops the walk.
  s += "wait-log object 40001 died\n";
  s += "wait-hidden scene_obj_40001\n";
  s += "wait-hidden scene_obj_30001\n";
  s += "on-fail the role's settings block never arrived\n";
  s += "wait-log [SettingCtrl] settings block:\n";
  s += "on-fail the role's skill list never arrived\n";
  s += "wait-log [SkillCtrl] skill list:\n";
  s += "on-fail the role's task list never arrived\n";
  // The text names the exact list, so the walk holds only for a role whose tasks are 1001 and
  // 1002.
  s += "wait-log [TaskCtrl] task list: 2 tasks (1001, 1002)\n";
  return s;
}

std::string BuildBagWalkScript(int used_cells) {
  // The window shows used cells over 60, so 3 used cells are awaited as "3/60". BuildRoadWalks
  // passes the same constant here and to the compose walk.
  const std::string used = std::to_string(used_cells) + "/60";
  std::string s;
  s += "# The bag: open it, use the potion, watch its stack shrink\n";
  s += "on-fail the role's bag never arrived\n";
  s += "wait-log [BagCtrl] bag list: 3 records\n";
  s += "on-fail the bag window did not open\n";
  s += "open Bag\n";
  s += "wait bag_grid_cell_0\n";
  s += "on-fail the cell count is not " + used + "\n";
  s += "wait-text bagCellNumText " + used + "\n";
  // The bag files the weapon first: the potion is in cell 1.
  s += "double-click bag_grid_cell_1\n";
  s += "on-fail the potion's count did not fall to 4\n";
  // A single use leaves 4, so the stack has to hold 5 potions when the walk begins.
  s += "wait-text bag_grid_cell_1/cell_count 4\n";
  // A second use inside the potion's cooldown sends nothing.
  s += "double-click bag_grid_cell_1\n";
  s += "close Bag\n";
  return s;
}

std::string BuildHudWalkScript(const std::string& target_shot) {
  std::string s;
  s += "# The HUD in the first scene: its parts, then simple mode in and out\n";
  s += "on-fail the head bar's attack-mode button never showed\n";
  s += "wait btn_atk_mode\n";
  s += "on-fail the icon bar never showed the shop icon\n";
  s += "wait icon_Shop\n";
  s += "# The attack-mode menu: the button follows the server's answer\n";
  s += "click btn_atk_mode\n";
  // The click only asks for the mode; the step after it waits for the log line of the server's
  // answer.
  s += "click atk_mode_row_1\n";
  s += "on-fail the server's attack-mode answer never reached the HUD\n";
  s += "wait-log MainuiCtrl: attack mode 1\n";
  s += "# A skill cell casts and sweeps its cooldown\n";
  s += "on-fail the skill cell did not cast and sweep\n";
  s += "click skill_cell_1\n";
  // The cooldown node has to appear and then vanish, which shows that the sweep both started and
  // ended.
  s += "wait skill_cell_1_cd\n";
  s += "wait-hidden skill_cell_1_cd\n";
  s += "on-fail the top-right arrow did not fold the icons\n";
  s += "click icon_toggle\n";
  s += "wait-hidden icon_Hallow\n";
  // The second click unfolds the icons again; icon_Hallow has to be back because the walk clicks
  // it further down.
  s += "click icon_toggle\n";
  s += "wait icon_Hallow\n";
  s += "on-fail the navigation panel did not slide in and out\n";
  s += "click switch_img_bg\n";
  s += "wait nav_role_btn\n";
  s += "click nav_close_arrow\n";
  s += "wait-hidden nav_role_btn\n";
  s += "on-fail the HUD's team pane never showed\n";
  s += "wait btn_simple_model\n";
  s += "click btn_simple_model\n";
  s += "on-fail the orb does not read the cast's HP and MP\n";
  // Exact readings: they hold only for the HP and MP the role has after the skill cast above.
  s += "wait-text hp_percent_text 60%\n";
  s += "wait-text mp_percent_text 50%\n";
  s += "on-fail simple mode did not bring its exit pane\n";
  s += "wait btn_out_simple\n";
  // Simple mode is left again so that the steps below find the normal HUD.
  s += "click btn_out_simple\n";
  s += "wait-hidden btn_out_simple\n";
  s += "# An icon asks for its window; the top right names the map; the target list picks the boss\n";
  s += "on-fail the hallows icon did not open its window\n";
  s += "click icon_Hallow\n";
  s += "wait hallow_list\n";
  s += "close Hallow\n";
  s += "on-fail the top right does not name the first scene\n";
  // Compared with the name the client draws, so this file has to stay in UTF-8.
  s += "wait-text label_map_name 新手村\n";
  s += "on-fail the target list did not offer or pick the boss\n";
  s += "click target_icon\n";
  // The scene walk already saw object 40001 die, so the target here is a different one, 40002.
  s += "wait target_row_40002\n";
  s += "click target_row_40002\n";
  s += "wait mt_layout_monster\n";
  s += "screenshot " + OneLine(target_shot) + "\n";
  return s;
}

// Takes a finished picture path, whereas the builders with a `shots` parameter take a folder and
// name their own pictures.
std::string BuildChatWalkScript(const std::string& shot) {
  std::string s;
  s += "# Chat: a line on the world channel comes back; another player's row shows as the client keeps it\n";
  s += "open Chat\n";
  s += "wait chat_input_edit\n";
  s += "type chat_input_edit 大家好\n";
  s += "click chat_send_btn\n";
  s += "on-fail the own chat line never came back\n";
  // Searched for within the list, since other rows stand beside the own line.
  s += "wait-text-in chat_list 大家好\n";
  s += "on-fail the other player's chat row is not shown as kept\n";
  // The markup is part of the expected text: the row has to show it unparsed.
  s += "wait-text-in chat_list (wordcolor;ff0000;系统公告)**\n";
  s += "click-link chat_list i\n";
  s += "on-fail the chat item link opened no tip\n";
  s += "wait layout_item_tip\n";
  s += "screenshot " + OneLine(shot) + "\n";
  // The tip was opened from the chat window, so it is closed first.
  s += "close ItemTip\n";
  s += "close Chat\n";
  return s;
}

std::string BuildChatPickersWalkScript(const std::string& shots) {
  // The three windows are independent: DrawWindow closes each before the next opens. The names are
  // the ones the client opens its windows by, so ChatTrupet has to keep this spelling.
  std::string s = "# Chat's pickers and horn window, each drawn\n";
  s += DrawWindow("ChatFace", "layout_face", Shot(shots, "road_chat_face.png"));
  s += DrawWindow("ChatItem", "layout_item", Shot(shots, "road_chat_item.png"));
  s += DrawWindow("ChatTrupet", "layout_trumpet", Shot(shots, "road_chat_trumpet.png"));
  return s;
}

std::string BuildMailWalkScript(const std::string& shots) {
  std::string s;
  s += "# Mail: the unread mail is read, emptied and deleted\n";
  s += "open Mail\n";
  s += "on-fail the three mails of the scenario are not listed\n";
  // Waiting for the third row shows that the whole list of three has arrived before the first is
  // clicked.
  s += "wait mail_row_3\n";
  s += "click mail_row_1\n";
  s += "on-fail the read answer did not reach the row\n";
  s += "wait-text-in mail_row_1 已读\n";
  s += "click btn_tiqu\n";
  s += "click btn_delete_simple\n";
  s += "on-fail the deleted mail's row stayed\n";
  // Row 1 was opened, yet row 3 is awaited: with one of three mails deleted the list is down to
  // two rows, so the last row number goes.
  s += "wait-hidden mail_row_3\n";
  s += "screenshot " + Shot(shots, "road_mail.png") + "\n";
  s += "close Mail\n";
  return s;
}

std::string BuildRankingWalkScript(const std::string& shots) {
  std::string s;
  s += "# Rankings: the battle ranking lists the first player and the own place, then every tab\n";
  // Tab 3 comes first because its contents are checked, not only drawn; the loop over the other
  // tabs leaves it out for that reason.
  s += "open RankingList 3\n";
  s += "on-fail the battle ranking never listed the server's first player\n";
  s += "wait-text-in ranking_row_1 s1.榜首\n";
  s += "on-fail the own place never showed\n";
  s += "wait-text txt_my_ranking 7\n";
  s += "on-fail the first player's equipment was never shown\n";
  s += "wait-log RankingListView: equipment of s1.榜首\n";
  s += "sleep 0.3\n";
  s += "screenshot " + Shot(shots, "road_ranking_3.png") + "\n";
  for (int tab : {1, 2, 4, 5, 6})
    s += DrawTab("RankingList", tab, "0.5", Shot(shots, "road_ranking_" + std::to_string(tab) + ".png"));
  // One close is enough, since the tabs were all shown in the same window.
  s += "close RankingList\n";
  s += DrawWindow("BlacklistView", "layout_addblackList", Shot(shots, "road_blacklist.png"));
  s += DrawWindow("AddBlacklistView", "layout_add_black", Shot(shots, "road_add_blacklist.png"));
  return s;
}

std::string BuildForgeWalkScript(const std::string& shots) {
  std::string s;
  s += "# Forge: the weapon's slot rises once and the refusal floats; the super-soul item is protected\n";
  s += "on-fail the forge reports never arrived\n";
  // The window is opened only after the forge data came in, so the slot levels below are the
  // server's.
  s += "wait-log recv SCEqpForgeDataIss\n";
  s += "open Equipment 10\n";
  s += "wait btn_strengthen\n";
  // Checked before the click, so that the +1 awaited later can only come from this raise. The
  // weapon's slot has to be unraised when the walk begins.
  s += "wait-text-in stren_slot_0 +0\n";
  s += "on-fail the first raise did not reach the weapon's slot\n";
  s += "click btn_strengthen\n";
  s += "wait-text-in stren_slot_0 +1\n";
  s += "sleep 0.5\n";
  s += "screenshot " + Shot(shots, "road_forge_10.png") + "\n";
  s += "on-fail the refused raise floated no error\n";
  // The same click again, now refused: the role's stones have to be enough for exactly one raise.
  s += "click btn_strengthen\n";
  s += "wait-text-in sys_msg_float_layer 强化石不足\n";
  // Still +1, which shows that the refused raise changed nothing.
  s += "wait-text-in stren_slot_0 +1\n";
  s += "close Equipment\n";
  s += "on-fail the worn super-soul item never reached the protect list\n";
  // The protect window is opened only after the worn item was reported, as its first cell is
  // clicked next.
  s += "wait-log GameNet recv SCOneEquip\n";
  s += "open HunJiProtectView\n";
  s += "wait protect_list_cell_0\n";
  s += "click protect_list_cell_0\n";
  s += "click btn\n";
  s += "on-fail the protected item stayed in the list\n";
  s += "wait eqTipsPane\n";
  s += "sleep 0.3\n";
  s += "screenshot " + Shot(shots, "road_hunji_protect.png") + "\n";
  s += "close HunJiProtectView\n";
  // Tabs not built yet show their placeholder page.
  for (int tab : {20, 30, 40, 50, 60, 70, 80})
    s += DrawTab("Equipment", tab, "0.3", Shot(shots, "road_forge_" + std::to_string(tab) + ".png"));
  // The loop leaves out tab 10, already drawn above, and keeps the window open until here.
  s += "close Equipment\n";
  // These three windows get 0.3 seconds after their node appears, so that opening effects do not
  // end up in the picture.
  s += DrawWindow("GodplateSuitView", "layout_godplate_suit", Shot(shots, "road_godplate_suit.png"), "0.3");
  s += DrawWindow("QuenchElementView", "eqPane", Shot(shots, "road_quench_element.png"), "0.3");
  s += DrawWindow("HunJiEqView", "achiev_list_cell_0", Shot(shots, "road_hunji_eq.png"), "0.3");
  return s;
}

std::string BuildComposeWalkScript(const std::string& shots, int used_cells) {
  std::string s;
  s += "# Growth: a bag recipe, the recycle window, a compose star, the artifact door and step\n";
  // The bag walk's count still has to hold: using one potion of 5 shrinks the stack but frees no
  // cell.
  const std::string before = std::to_string(used_cells) + "/60";
  // The composed stack, and road_growth's four recycle pieces that come with it.
  const std::string after = std::to_string(used_cells + 5) + "/60";
  // With 3 used cells the recipe goes from "3/60" to "8/60": one cell for the composed stack and
  // four for the recycle pieces.
  s += "on-fail the bag does not hold " + before + " before the recipe\n";
  s += "open Bag 1\nwait-text bagCellNumText " + before + "\n";
  s += "open Bag 4\n";
  s += "on-fail the material group is not the compose tab's second entry\n";
  s += "wait compose_btn_list_cell_2\nclick compose_btn_list_cell_2\nwait btn_compose\n";
  s += "sleep 0.3\nscreenshot " + Shot(shots, "road_bag_compose.png") + "\n";
  // Opening Bag with another tab number switches the open window, so it is closed only once, after
  // the last check.
  s += "click btn_compose\nopen Bag 1\n";
  s += "on-fail the composed stack never reached the bag\n";
  s += "wait-text bagCellNumText " + after + "\nclose Bag\n";
  s += "open Recycle\n";
  s += "on-fail the five pieces of the bag are not offered\n";
  // Reads chosen over offered pieces: 0/5, then 3/5 after the switch. Recycling those three leaves
  // 5 - 3 = 2, hence the 0/2 awaited below.
  s += "wait-text bagNumText 0/5\nclick checkBox1\n";
  s += "on-fail switch 1 did not choose the three class-1 pieces\n";
  s += "wait-text bagNumText 3/5\nsleep 0.3\nscreenshot " + Shot(shots, "road_recycle.png") + "\n";
  s += "click recycleBtn\n";
  s += "on-fail the recycled pieces did not leave the grid\n";
  s += "wait-text bagNumText 0/2\nclose Recycle\n";
  s += "on-fail the compose tracks never arrived\n";
  s += "wait-log recv SCComposeDataInfoIss\n";
  s += "open Compose\nwait btn_compose_uplv\n";
  s += "on-fail the track's cost is not the soul held against the next star's\n";
  s += "wait-text txt_compose_cost 血符精华: 100/20\n";
  s += "click btn_compose_uplv\n";
  s += "on-fail the raised star did not spend the soul\n";
  // Held soul over the cost: the star spent 20 of the 100, and the next one costs 20 again.
  s += "wait-text txt_compose_cost 血符精华: 80/20\n";
  s += "sleep 0.3\nscreenshot " + Shot(shots, "road_compose.png") + "\nclose Compose\n";
  s += "on-fail the artifact door did not open track 1\n";
  // The door's layout has to vanish before the window is asked for track 2.
  s += "open Artifact\nwait btn_active\nclick btn_active\nwait-hidden layout_active\n";
  s += "on-fail track 2's step-up showed no pop-up\n";
  s += "open Artifact 2\nwait btn_up2\nclick btn_up2\nwait btn_close\nsleep 0.3\n";
  // The pop-up lies over the window, so its own button closes it before Artifact is closed.
  s += "screenshot " + Shot(shots, "road_artifact_up.png") + "\nclick btn_close\nclose Artifact\n";
  return s;
}

// The order is part of the script. The login has to come first, the HUD walk relies on what the
// scene walk saw, and the bag walk comes before the compose walk, which counts the same cells.
static std::string BuildRoadWalks(const RoadOptions& road, const std::string& screenshot) {
  // Only the scene's picture uses the given path; the others go beside it under fixed names. For
  // "out/road.png" the folder is "out"; a bare file name gives an empty one.
  const std::string shots = std::filesystem::path(screenshot).parent_path().string();
  return BuildLoginRoadScript(road.account, road.server, road.role_name) + BuildSceneWalkScript(screenshot) +
         BuildHudWalkScript(Shot(shots, "road_hud_target.png")) + BuildBagWalkScript(kRoadBagCells) +
         BuildChatWalkScript(Shot(shots, "road_chat.png")) + BuildChatPickersWalkScript(shots) +
         BuildMailWalkScript(shots) + BuildRankingWalkScript(shots) + BuildForgeWalkScript(shots) +
         BuildComposeWalkScript(shots, kRoadBagCells) + BuildGrowthPagesWalkScript(shots) +
         BuildLaddersWalkScript(shots) + BuildActivityWalkScript(shots) + BuildGuildWalkScript(shots) +
         BuildMaterialFbWalkScript(shots) + BuildArenaWalkScript(shots) + BuildExploreWalkScript(shots) +
         BuildFumoWelfareWalkScript(shots) + BuildBossWalkScript(shots);
}

// Joins the long road and the festival walk. The chat line between them has to stay ahead of the
// festival steps, which need what it asks the server for, and it ends with its own line break so
// that the next step starts on a fresh line.
std::string BuildRoadScript(const RoadOptions& road, const std::string& screenshot) {
  const std::string shots = std::filesystem::path(screenshot).parent_path().string();
  // Festivals last: the god-of-wealth icon (its button state asked for here, so it stays off the
  // HUD walks), the activity sprite and the mining shop.
  return BuildRoadWalks(road, screenshot) + "chat-line /gm road:festival\n" + BuildFestivalWalkScript(shots);
}
