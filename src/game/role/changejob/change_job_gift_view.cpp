/*
 * Shows the gift packs as a horizontal list and counts down the time left on the offer. The view
 * builds its list once on first load, then fills it from RoleData and refills it at each
 * ROLE_JOB_CHANGE_GIFT_BACK event. Each cell combines its configured row with the purchase state
 * looked up under its own list index, and sends that index when the player buys. A one-second
 * timer refreshes the countdown and closes the window when the time goes below zero.
 */
#include "game/role/changejob/change_job_gift_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/common_action.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/role/changejob/change_job_list.h"
#include "game/role/role_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

void ChangeJobGiftItem::CreateChild() {
  BuildFromLayout();
  // The badge (img_desc1 holding the discount number img_desc2) pulses as the other hint badges do.
  badge_ = FindNode("img_desc1");
  discount_ = FindNode<engine::ImageView>("img_desc2");
  if (badge_) CommonAction::ShowScaleAction(badge_, kBadgePulse);
  for (int i = 0; i < kCells; ++i) {
    engine::Node* panel = FindNode("panel_" + std::to_string(i + 1));
    panels_[static_cast<std::size_t>(i)] = panel;
    if (!panel) continue;
    // OnFlush moves panels when there are few awards, so the layout position is kept here to
    // return to.
    panel_pos_[static_cast<std::size_t>(i)] = panel->GetPosition();
    auto cell = engine::MakeRef<BaseCell>();
    cell->SetPosition(19, 15);
    panel->AddChild(cell, 1);
    cells_[static_cast<std::size_t>(i)] = cell;
  }
  btn_ = FindNode<engine::Button>("btn_operate");
  XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnGoto(); });
}

void ChangeJobGiftItem::OnFlush() {
  const RoleData::JobChangeGiftRow* row = GetDataAs<RoleData::JobChangeGiftRow>();
  // Without a row the cell stays as it was, and OnGoto sends nothing either.
  if (!row) return;
  const int p = GetIndex();
  SetName("gift_pack_" + std::to_string(p));
  if (auto* icon = FindNode<engine::ImageView>("img_icon1"))
    icon->LoadTexture(ResPath::GetJobChangePath("shop_gift_" + std::to_string(p)));
  if (discount_) discount_->LoadTexture(ResPath::GetJobChangePath("num_" + std::to_string(row->discount)));
  const std::optional<RoleData::JobChangeGiftState> state =
      RoleData::Instance ? RoleData::Instance->GetJobChangeOneGiftData(p) : std::nullopt;
  // A missing state counts as nothing bought, so the pack shows its full limit.
  const int bought = state ? state->bought_num : 0;
  // With a limit of 3, two bought leaves the button enabled and the count green; three bought
  // disables it and turns the count red.
  const bool can_buy = bought < row->time;
  if (btn_) {
    btn_->SetEnabled(can_buy);
    btn_->SetBright(can_buy);
  }
  if (auto* cost = FindNode<engine::Text>("txt_cost")) cost->SetString(std::to_string(row->yuanbao));
  if (auto* rest = FindNode<engine::Text>("txt_rest")) {
    rest->SetString(FormatText(Language::Text("Common", "RestCntStr"), CountLeft(row->time, bought)));
    const COLOR3B c = can_buy ? COLOR3B::GREEN : COLOR3B::RED;
    rest->SetTextColor({c.r, c.g, c.b});
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(row->awards);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kCells); ++i) {
    engine::Node* panel = panels_[i];
    if (!panel) continue;
    // Back to the layout position first: a cell flushed before with fewer awards may have left
    // this panel at the adjust point.
    panel->SetPosition(panel_pos_[i]);
    panel->SetVisible(i < items.size());
    // Panels beyond the awards are hidden, and awards beyond kCells are not shown.
    if (i < items.size() && cells_[i]) cells_[i]->SetData(items[i]);
  }
  // Fewer awards gather towards the adjust point.
  engine::Node* adjust = FindNode("ph_adjust");
  if (!adjust) return;
  const engine::Vec2 at = adjust->GetPosition();
  auto move_x = [this, at](std::size_t i) {
    if (panels_[i]) panels_[i]->SetPosition(at.x, panels_[i]->GetPosition().y);
  };
  // One award takes the adjust point in both axes. Two awards both take its x but keep their own
  // y, and with three only the first panel moves. Four stay where the layout put them.
  if (items.size() == 1 && panels_[0]) panels_[0]->SetPosition(at);
  if (items.size() == 2) {
    move_x(0);
    move_x(1);
  }
  if (items.size() == 3) move_x(0);
}

void ChangeJobGiftItem::OnGoto() {
  if (!GetDataAs<RoleData::JobChangeGiftRow>()) return;
  // The request names the pack by list index, the same index OnFlush uses for the state and the
  // art, so list order must match the configuration's order.
  RoleCtrl::BuyChangeJobShopGiftReq(GetIndex(), 1);
}

ChangeJobGiftView::ChangeJobGiftView() : XuiBaseView(ViewName::ChangeJobGiftView) {
  is_modal = true;
  is_async_load = true;
  def_index = TabIndex::first_changejob_1;
  texture_path_list = {"res/xui/change_job.png", "res/xui/skill.png", "res/xui/achieve.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"change_job_ui_cfg", 12, {0}}, E{"common_ui_cfg", 2, {0}},
                E{"change_job_ui_cfg", 13, {0}}};
  title_path = ResPath::GetJobChangePath("wnd_title_1");
}

ChangeJobGiftView::~ChangeJobGiftView() = default;

void ChangeJobGiftView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads would otherwise build a second list and bind the timer and event again.
  if (loaded_times != 1) return;
  CreateViewElement();
  InitEvent();
}

void ChangeJobGiftView::CreateViewElement() {
  // Neighbouring packs overlap by 23 units.
  list_ = MakeChangeJobList<ChangeJobGiftItem>(this, "page_7_2", "ph_page7_list", "ph_page7_item",
                                               ListView::Direction::Horizontal, -23);
}

void ChangeJobGiftView::InitEvent() {
  // The timer is stored before CountDownTime runs below, because that call cancels timer_ and
  // closes the window if the offer is already over.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountDownTime(); }, 1));
  gift_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::ROLE_JOB_CHANGE_GIFT_BACK, [this] { OnChangeDataBack(); }));
  // Both handlers run once by hand so that the text and list are filled without waiting for a tick
  // or an event.
  CountDownTime();
  OnChangeDataBack();
}

void ChangeJobGiftView::CountDownTime() {
  auto* txt = GetNode<engine::Text>("txt_page7");
  if (!txt) return;
  // Without RoleData the time counts as -1, which closes the window just as an expired offer does.
  // At 0 it is still open.
  const int left = RoleData::Instance ? RoleData::Instance->GetJobChangeGiftCd() : -1;
  const std::string text = TimeUtil::FormatSecond2Str(left);
  txt->SetString(text.empty() ? std::string() : FormatText(Language::Text("Common", "CDStr"), text));
  if (left < 0) {
    timer_.Cancel();
    Close();
  }
}

void ChangeJobGiftView::OnChangeDataBack() {
  if (!list_ || !RoleData::Instance) return;
  list_->SetDataList(RoleData::Instance->GetJobChangeGiftCfg());
}

void ChangeJobGiftView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChangeJobGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void ChangeJobGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChangeJobGiftView::ReleaseCallBack() {
  // The timer and event callbacks capture this and use the view's nodes and list, so they are
  // stopped before the list goes.
  timer_.Cancel();
  gift_binding_ = ScopedBinding();
  list_.reset();
}
