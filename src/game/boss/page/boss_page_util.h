#pragma once
// What the boss window's pages share: flush values, reward cells, the countdown text, scene
// names and the model display of a monster.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "game/common/base_cell.h"
#include "game/common/model_animate.h"
#include "game/common/tabbar.h"

namespace boss_ui {

// The first value a flush key carries ({"1": n}); nothing without the key.
std::optional<int> FlushValue(const nlohmann::json& param_t, std::string_view key);
bool HasFlushKey(const nlohmann::json& param_t, std::string_view key);

std::vector<ItemDataWrapper> AwardItems(const std::vector<ServerAward>& awards);

// n item cells in a row from origin at that step, named prefix + "_" + k.
std::vector<engine::RefPtr<BaseCell>> MakeItemCells(engine::Node* parent, engine::Vec2 origin, double step, int n,
                                                    int z, const std::string& prefix);
// Cell k shows item k with the better-equipment arrow, or hides with the arrow off.
void ShowItems(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items);
void DeleteCells(std::vector<engine::RefPtr<BaseCell>>& cells);

// The clock form of the seconds followed by the refresh suffix.
std::string CountdownText(double seconds);
std::string SceneName(int scene_id);

// The frame of a selected row: the common "btn_102_select" nine-slice over the row's
// background, added to the cell; null with one log line when the image cannot be made.
engine::RefPtr<engine::Node> MakeSelectFrame(engine::Node* cell, const engine::Node& bg);

// A monster's standing model centred in the pane.
std::unique_ptr<ModelAnimate> MakeMonsterModel(engine::Node* pane, int dir);

// The small tab bars of the boss pages: the common toggle "toggle_2_normal", titles light when
// selected and dull when not.
TabbarStyle SubTabStyle();

}  // namespace boss_ui
