/*
 * Shows a chest's certain and possible rewards in two horizontal lists and sizes the tip to fit
 * them. SetData stores the chest and the tap position, LoadCallBack makes the lists, and OnFlush
 * fills them, then sets the widths and moves the root. The two static functions hold the
 * arithmetic, so it depends on nothing but their arguments.
 */
#include "game/activity/activity_reward_tip.h"

#include <algorithm>
#include <vector>

#include "audio/audio_manager.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/xui.h"

namespace {

constexpr double kListOffsetX = 50;
constexpr double kListRaise = 145;  // each list sits this far above its placeholder
constexpr double kRootOffsetX = 100;
constexpr double kRootOffsetY = 200;

double RowWidth(int n) {
  // Gaps lie between cells: three cells give 76 * 3 + 8 * 2 = 244. Zero is handled apart, as the
  // formula would give -8.
  return n > 0 ? ActivityActiveDegreeRewardTips::kCell * n + ActivityActiveDegreeRewardTips::kGap * (n - 1) : 0;
}

}  // namespace

ActivityActiveDegreeRewardTips::ActivityActiveDegreeRewardTips() {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  is_async_load = false;
  texture_path_list = {"res/xui/activity.png"};
  config_tab = {XuiConfigEntry{"activity_ui_cfg", 4, {0}}};
}

ActivityActiveDegreeRewardTips::~ActivityActiveDegreeRewardTips() = default;

double ActivityActiveDegreeRewardTips::TipWidth(int sure, int random) {
  // The longer row decides: 3 sure and 2 random items give max(244, 160) + 50 = 294.
  return std::max(RowWidth(sure), RowWidth(random)) + kListOffsetX;
}

std::pair<double, double> ActivityActiveDegreeRewardTips::TipPosition(double x, double y, double root_w, int sure,
                                                                      int random) {
  // The floor of 1 keeps the division below from dividing by zero. With x 100, y 50, a root 600
  // wide and 3 items at most, the result is 400 and 250.
  const int most = std::max({sure, random, 1});
  return {x + root_w / most + kRootOffsetX, y + kRootOffsetY};
}

void ActivityActiveDegreeRewardTips::SetData(int chest, double x, double y) {
  activedegree_ = chest;
  x_ = x;
  y_ = y;
  Flush();
}

// Returns null if the layout or the placeholder is missing; OnFlush therefore checks each list
// before using it.
std::unique_ptr<ListView> ActivityActiveDegreeRewardTips::MakeList(const char* ph_name, const char* name) {
  engine::Node* parent = GetNode("layout_reward_tip");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder(ph_name);
  if (!parent || !ph) return nullptr;
  double x = ph->x;
  // The title's position replaces the placeholder's x when the title exists, so both lists start
  // at the same x.
  if (engine::Node* title = GetNode("label_title_1")) x = title->GetPosition().x + kListOffsetX;
  auto list = std::make_unique<ListView>();
  list->Create(parent, x, ph->y + kListRaise, ph->w, ph->h, MakeRenderFactory<BaseCell>(),
               ListView::Direction::Horizontal, 5);
  list->SetItemsInterval(kGap);
  if (list->GetView()) list->GetView()->SetName(name);
  return list;
}

void ActivityActiveDegreeRewardTips::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later calls must not run this again, or the lists would be replaced by new ones.
  if (loaded_times != 1) return;
  // With the anchor at the left middle, the width set in OnFlush grows to the right and the left
  // edge stays put.
  XUI::AnchorLeftMiddle(GetNode("reward_bg"));
  list_1_ = MakeList("award_list_1", "award_list_1");
  list_2_ = MakeList("award_list_2", "award_list_2");
}

void ActivityActiveDegreeRewardTips::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityActiveDegreeRewardTips::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityActiveDegreeRewardTips::ShowIndexCallBack(int tab) { Flush(tab); }

void ActivityActiveDegreeRewardTips::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const ActivityData* data = ActivityData::Instance;
  if (!data) return;
  const int chest = GetChest();
  const auto [awards, points] = data->GetActiveDegreeNum(chest);
  // The empty test must come before front(). Leaving here keeps the lists, size and position as
  // they were.
  if (awards.empty() || !ItemData::Config(awards.front().item_id)) return;
  const LivenessChestCfg* cfg = data->GetChestCfg(chest);
  if (!cfg) return;
  std::vector<ItemDataWrapper> sure, random;
  for (const AwardRecord& a : cfg->showItems) sure.push_back(ItemData::AwardToItem(a));
  for (const AwardRecord& a : cfg->randomItems) random.push_back(ItemData::AwardToItem(a));
  if (list_1_) list_1_->SetDataList(sure);
  if (list_2_) list_2_->SetDataList(random);
  const int s = static_cast<int>(sure.size()), r = static_cast<int>(random.size());
  // The background and both list views share this one width, so the shorter list is as wide as the
  // longer.
  const double w = TipWidth(s, r);
  if (engine::Node* bg = GetNode("reward_bg")) bg->SetContentSize({w, kHeight});
  for (ListView* list : {list_1_.get(), list_2_.get()})
    if (list && list->GetView()) list->GetView()->SetContentSize({w, kCell});
  if (engine::Layout* root = GetRootNode()) {
    const auto [px, py] = TipPosition(x_, y_, root->GetContentSize().width, s, r);
    root->SetPosition(px, py);
  }
}

void ActivityActiveDegreeRewardTips::ReleaseCallBack() {
  // Null lists are skipped by OnFlush, and GetList then returns null.
  list_1_.reset();
  list_2_.reset();
}
