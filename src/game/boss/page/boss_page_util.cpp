/*
 * Gives the boss pages small stateless helpers for reading refresh parameters, showing rewards and
 * building shared visuals. Rewards follow a fixed order: AwardItems converts server awards to
 * items, MakeItemCells creates hidden cells, ShowItems fills them and DeleteCells takes them down.
 * A missing key, node or scene name comes back as nullopt, null or something empty, so callers
 * check the result.
 */
#include "game/boss/page/boss_page_util.h"

#include "config/config_manager.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "runtime/time_util.h"

namespace boss_ui {

bool HasFlushKey(const nlohmann::json& param_t, std::string_view key) {
  return param_t.is_object() && param_t.contains(std::string(key));
}

std::optional<int> FlushValue(const nlohmann::json& param_t, std::string_view key) {
  if (!HasFlushKey(param_t, key)) return std::nullopt;
  // Indexing a const json object with an absent key is undefined, which is why HasFlushKey is
  // asked first.
  const nlohmann::json& v = param_t[std::string(key)];
  // A bare integer is accepted as well as the wrapped form: 7 and {"1": 7} both give 7, while the
  // string "7" gives nullopt.
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_object() && v.contains("1") && v["1"].is_number_integer()) return v["1"].get<int>();
  return std::nullopt;
}

std::vector<ItemDataWrapper> AwardItems(const std::vector<ServerAward>& awards) {
  std::vector<AwardRecord> list;
  list.reserve(awards.size());
  for (const ServerAward& a : awards) list.push_back(ToAward(a));
  return ItemData::AwardsToItems(list);
}

std::vector<engine::RefPtr<BaseCell>> MakeItemCells(engine::Node* parent, engine::Vec2 origin, double step, int n,
                                                    int z, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> cells;
  if (!parent) return cells;
  for (int k = 0; k < n; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + "_" + std::to_string(k + 1));
    // Names count from 1 but offsets from 0: with origin.x 50 and step 90, the third cell is named
    // with 3 and sits at 50 + 180 = 230.
    cell->SetPosition(origin.x + step * k, origin.y);
    // Cells start hidden and stay so until ShowItems gives them an item.
    cell->SetVisible(false);
    parent->AddChild(cell, z);
    cells.push_back(std::move(cell));
  }
  return cells;
}

void ShowItems(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    BaseCell* cell = cells[k].get();
    // With 7 cells and 3 items, cells 0 to 2 are shown and 3 to 6 hidden; items beyond the last
    // cell are not drawn. The cells are reused, so the arrow is set on both paths.
    if (k >= items.size()) {
      cell->SetVisible(false);
      cell->SetUpFlagIconVisible(false);
      continue;
    }
    cell->SetData(items[k]);
    cell->SetVisible(true);
    const bool better = EquipData::BeatsWornPiece(items[k]);
    cell->SetUpFlagIconVisible(better);
  }
}

void DeleteCells(std::vector<engine::RefPtr<BaseCell>>& cells) {
  for (auto& c : cells)
    if (c) c->RemoveFromParent();
  cells.clear();
}

std::string CountdownText(double seconds) {
  return TimeUtil::FormatSecond(seconds) + Language::Text("Boss", "BossRemainTimeTip");
}

std::string SceneName(int scene_id) {
  TablePtr scene = ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfig(scene_id) : nullptr;
  if (scene && scene->is_object())
    if (auto it = scene->find("name"); it != scene->end() && it->is_string()) return it->get<std::string>();
  return {};
}

engine::RefPtr<engine::Node> MakeSelectFrame(engine::Node* cell, const engine::Node& bg) {
  auto frame = engine::ImageView::Create(ResPath::GetCommon("btn_102_select"));
  if (!frame || !cell) {
    Log("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({37, 19, 73, 22});
  // Size, position and anchor are copied from bg so the frame covers it exactly; this holds when
  // bg is a direct child of cell, sharing its coordinates.
  frame->SetContentSize(bg.GetContentSize());
  frame->SetPosition(bg.GetPosition().x, bg.GetPosition().y);
  frame->SetAnchorPoint(bg.GetAnchorPoint());
  cell->AddChild(frame, 10);
  return frame;
}

std::unique_ptr<ModelAnimate> MakeMonsterModel(engine::Node* pane, int dir) {
  if (!pane) return nullptr;
  const engine::Size s = pane->GetContentSize();
  // The model stands at half the width and a quarter of the height: a 400 by 300 pane puts it at
  // (200, 75).
  return std::make_unique<ModelAnimate>(
      pane, engine::Vec2{s.width / 2, s.height / 4}, 1.0, dir, FrameTime::RoleStand,
      [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
}

TabbarStyle SubTabStyle() {
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_2_normal");
  const COLOR3B on = Str2C3b("fff999");
  const COLOR3B off = Str2C3b("bdaa93");
  // The pair takes the selected colour first, then the unselected one.
  style.title_colours = std::pair{engine::Color3B{on.r, on.g, on.b}, engine::Color3B{off.r, off.g, off.b}};
  return style;
}

}  // namespace boss_ui
