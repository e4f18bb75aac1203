/*
 * Collects a floor's rewards from two tables and shows up to four of them in a pop-up. Text
 * arriving under "OnOpenView" goes through OnFlush and ParseParam to ShowRewards, which asks
 * GetWekinReward for the list and fills the cells made in LoadCallBack. Those cells must exist
 * first, since ShowRewards walks over cells_ and draws nothing when it is empty. A flush without
 * that parameter leaves the displayed rewards alone.
 */
#include "game/boss/boss_welkin_view.h"

#include <charconv>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/common_struct.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/magic_city/magic_city_data.h"
#include "runtime/format_text.h"

namespace {
constexpr int kCells = 4;
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The whole text must be one int: "12" gives 12, while "12x", " 12", an empty text and a value too
// large for int give nullopt.
std::optional<int> WholeNumber(std::string_view s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

BossData::WekinReward ToReward(const ServerAward& a) { return {a.type, a.id, a.count, a.bind}; }
}  // namespace

// Layer rewards come first and palace awards are appended after them. With extra 0 the first part
// is skipped and just the palace awards are returned.
std::vector<BossData::WekinReward> BossData::GetWekinReward(int floor, int extra) {
  std::vector<WekinReward> out;
  if (extra > 0) {
    for (const MagicCityRewardInfo& info : MagicCityData::GetRewardInfo()) {
      // extra counts from 1, so 2 reads child[1]. The size check keeps that subscript in range for
      // a layer with fewer entries.
      if (info.layer != floor || static_cast<std::size_t>(extra) > info.child.size()) continue;
      for (const ServerAward& a : info.child[static_cast<std::size_t>(extra - 1)]) out.push_back(ToReward(a));
    }
  }
  TablePtr t = GetServerTable("TwelvePalacesCfg");
  if (!t || !t->is_object()) return out;
  auto palaces = t->find("palaceAwards");
  if (palaces == t->end()) return out;
  // The palace table may be an array or an object keyed by the floor as text; both forms end in
  // the same entry pointer, and null means the floor has none.
  const nlohmann::json* entry = nullptr;
  if (palaces->is_array()) entry = At1(*palaces, floor);
  if (palaces->is_object())
    if (auto it = palaces->find(std::to_string(floor)); it != palaces->end()) entry = &*it;
  if (!entry || !entry->is_object()) return out;
  if (auto awards = entry->find("floorsAwards"); awards != entry->end() && awards->is_array())
    for (const auto& a : *awards)
      if (auto award = ReadAward(a)) out.push_back(ToReward(*award));
  return out;
}

WeKinView::WeKinView() : XuiBaseView(ViewName::Welkin) {
  zorder = 10;
  config_tab = {XuiConfigEntry{"welkin_ui_cfg", 1, {0}}};
}

// "3 2" gives {3, 2} and "3" gives {3, 0}. The split is at the first space, so "3 2 1" leaves "2
// 1" as the index and is refused, as is "3 " with its empty second half.
std::optional<std::pair<int, int>> WeKinView::ParseParam(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) {
    if (auto floor = WholeNumber(text)) return std::pair{*floor, 0};
    return std::nullopt;
  }
  auto floor = WholeNumber(text.substr(0, space));
  auto index = WholeNumber(text.substr(space + 1));
  if (!floor || !index) return std::nullopt;
  return std::pair{*floor, *index};
}

BaseCell* WeKinView::GetCell(int k) const {
  if (k < 1 || k > static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<std::size_t>(k - 1)].get();
}

void WeKinView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load must not add a second set of cells, because a cell's place in cells_ is its
  // number for GetCell and for the labels.
  if (loaded_times > 1) return;
  engine::Node* parent = GetNode("layout_wekin");
  if (!parent) return;
  for (int k = 1; k <= kCells; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("wekin_cell_" + std::to_string(k));
    if (auto ph = GetPlaceholder("ph_cell_" + std::to_string(k))) cell->SetPosition(ph->x, ph->y);
    parent->AddChild(cell, 103);
    cells_.push_back(cell);
  }
}

void WeKinView::OpenCallBack() {
  PlaySound();
  AddMoveAutoClose();
}

void WeKinView::CloseCallBack() { PlaySound(); }

void WeKinView::ShowIndexCallBack(int tab) { Flush(tab); }

void WeKinView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (params.is_object()) {
    auto it = params.find("OnOpenView");
    if (it != params.end()) {
      std::string text;
      // The text is accepted as the first element of an array or under key "1" of an object.
      if (it->is_array() && !it->empty() && (*it)[0].is_string()) text = (*it)[0].get<std::string>();
      if (it->is_object())
        if (auto first = it->find("1"); first != it->end() && first->is_string()) text = first->get<std::string>();
      if (!text.empty()) {
        if (std::optional<std::pair<int, int>> p = ParseParam(text)) {
          ShowRewards(p->first, p->second);
        } else {
          Log("[WeKinView] parameter text refused: ", text);
        }
      }
    }
  }
  if (auto* rich = GetNode<engine::RichText>("rich_text_1"))
    RichTextUtil::ParseRichText(rich, Language::Text("Fuben", "Content"), 18, COLOR3B::YELLOW);
}

void WeKinView::ShowRewards(int floor, int index) {
  // A positive index picks the text that names both index and floor; otherwise the text takes the
  // floor alone.
  if (auto* desc = GetNode<engine::Text>("txt_desc"))
    desc->SetString(index > 0 ? FormatText(Language::Text("Boss", "Desc"), index, floor)
                              : FormatText(Language::Text("Boss", "TTwelvePalaceRew"), floor));
  const std::vector<BossData::WekinReward> rewards = BossData::GetWekinReward(floor, index);
  const int n = static_cast<int>(rewards.size());
  // Fewer than four rewards are moved right as a group: two rewards put the first two cells 110 to
  // the right of their placeholders.
  const double shift = n == 1 ? 160 : n == 2 ? 110 : n == 3 ? 60 : 0;
  for (int k = 1; k <= static_cast<int>(cells_.size()); ++k) {
    BaseCell* cell = cells_[static_cast<std::size_t>(k - 1)].get();
    auto* label = GetNode<engine::Text>("txt_num_" + std::to_string(k));
    if (auto ph = GetPlaceholder("ph_cell_" + std::to_string(k))) {
      // Counted from the placeholder and not from the cell's present position, so repeated calls
      // don't add up their shifts.
      cell->SetPosition(ph->x + shift, ph->y);
      if (label) label->SetPositionX(ph->x + shift + cell->GetContentSize().width / 2);
    }
    const bool shown = k <= n;
    cell->SetVisible(shown);
    if (label) label->SetVisible(shown);
    if (!shown) continue;
    const BossData::WekinReward& r = rewards[static_cast<std::size_t>(k - 1)];
    ItemDataWrapper item;
    // An award with item id 0 is identified by its type, so the matching virtual item stands for
    // it and is shown as not bound.
    if (r.item_id == 0) {
      if (std::optional<int> v = ItemData::GetVirtualItemId(r.item_type)) {
        item.item_id = *v;
        item.num = r.num;
        item.is_bind = 0;
        cell->SetData(item);
      }
    } else {
      item.item_id = r.item_id;
      item.num = r.num;
      item.is_bind = r.is_bind;
      cell->SetData(item);
    }
    if (label) label->SetString("");
  }
}

void WeKinView::ReleaseCallBack() {
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
}
