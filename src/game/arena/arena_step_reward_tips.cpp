/*
 * Shows the award items of one step in a horizontal strip beside a given point and closes on a
 * tap. SetData stores the step and position and then flushes, while OnFlush looks up the awards,
 * fills the list and sizes the strip and background to the item count. The list is built once on
 * first load, and a flush without it skips the list work.
 */
#include "game/arena/arena_step_reward_tips.h"

#include "game/arena/arena_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_list.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

ArenaStepRewardTips::ArenaStepRewardTips() : XuiBaseView(ViewName::ArenaStepRewardTip) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"arena_ui_cfg", 5, {0}}};
}

ArenaStepRewardTips::~ArenaStepRewardTips() = default;

void ArenaStepRewardTips::SetData(int step, double x, double y) {
  step_ = step;
  x_ = x;
  y_ = y;
  Flush();
}

void ArenaStepRewardTips::LoadCallBack(int /*tab*/, int loaded_times) {
  // A later load call would otherwise add a second click listener and replace the list.
  if (loaded_times != 1) return;
  XUI::AnchorLeftMiddle(GetNode("reward_bg"));
  // A tap on the tip closes it as a tap beside it does.
  XUI::AddClickEventListener(GetRootNode(), [this](engine::Node*) { Close(); });
  award_list_ = MakeLayoutList(
      *this, GetNode("layout_reward_tips"), "award_list_1", MakeRenderFactory<BaseCell>(),
      {.name = "arena_step_awards", .interval = kGap, .direction = ListView::Direction::Horizontal, .z = 5});
  // Taps on the items close the tip too.
  if (award_list_ && award_list_->GetView()) award_list_->GetView()->SetTouchEnabled(false);
}

void ArenaStepRewardTips::ShowIndexCallBack(int tab) { Flush(tab); }

void ArenaStepRewardTips::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Until SetData has run, step 1 stands in for the missing step.
  const std::optional<std::vector<AwardRecord>> awards = ArenaData::GetStepAwardCfg(step_.value_or(1));
  if (!awards) return;
  std::vector<ItemDataWrapper> items;
  for (const AwardRecord& a : *awards) items.push_back(ItemData::AwardToItem(a));
  if (award_list_) award_list_->SetDataList(items);
  const int n = static_cast<int>(items.size());
  // Three items give 76 * 3 + 8 * 2 = 244, and the background below becomes 280 wide. With no
  // items the width is set to 0, as the formula would give -8.
  const double w = n > 0 ? kCell * n + kGap * (n - 1) : 0;
  if (award_list_ && award_list_->GetView()) award_list_->GetView()->SetContentSize({w, kCell});
  if (engine::Node* bg = GetNode("reward_bg")) bg->SetContentSize({w + 36, 140});
  if (engine::Node* tips = GetNode("layout_reward_tips")) tips->SetPosition(x_ - 140, y_ - 50);
}

void ArenaStepRewardTips::ReleaseCallBack() { award_list_.reset(); }
