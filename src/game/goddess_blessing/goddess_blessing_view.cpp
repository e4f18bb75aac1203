/*
 * Draws the offer in one of two layouts chosen by the buy state: price, description and moving
 * bubbles before buying, a count-down afterwards. Opening the window and the data-change event
 * both end in UpdateData, which reads the model afresh and starts the timer when the blessing
 * runs. FlushCd then re-arms itself until the end passes and asks the controller for the new
 * state, whose answer comes back through the same event.
 */
#include "game/goddess_blessing/goddess_blessing_view.h"

#include <array>
#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge/charge_pay.h"
#include "game/common/digit_set.h"
#include "game/common/common_action.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/welfare_event_type.h"
#include "game/goddess_blessing/goddess_blessing_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "runtime/saturating.h"
#include "runtime/time_util.h"

namespace {
// Neighbouring bubbles bob in opposite directions.
constexpr std::array<const char*, 4> kBubbleNodes = {"layout_qipao_1", "layout_qipao_2", "layout_qipao_3",
                                                     "layout_qipao_gold"};
// Matched by index with kBubbleNodes, so the two arrays must keep the same length and order:
// layout_qipao_2, at index 1, gets -3.
constexpr std::array<double, 4> kBobDy = {3, -3, 3, -3};

int BuyState() {
  // No model counts as state 0, so the window shows the unbought layout.
  return GoddessBlessingData::Instance ? GoddessBlessingData::Instance->GetGoddessBlessingBuyState() : 0;
}

using node_util::Show;

using node_util::SetText;
}  // namespace

GoddessBlessingView::GoddessBlessingView() : XuiBaseView(ViewName::GoddessBlessingView) {
  is_modal = true;
  texture_path_list = {"res/xui/goddess_blessing.png", "res/xui/pet_gift.png"};
  config_tab = {XuiConfigEntry{"goddess_blessing_ui_cfg", 1, {0}}};
}

GoddessBlessingView::~GoddessBlessingView() = default;

void GoddessBlessingView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second load would bind the event again and overwrite data_evt_, leaving the first binding
  // with no handle to undo it.
  if (loaded_times > 1) return;
  InitEvent();
  InitPage();
}

void GoddessBlessingView::InitEvent() {
  XUI::AddClickEventListener(GetNode("layout_btn"), [this](engine::Node*) { ClickBtn(); });
  data_evt_ = GlobalEventSystem::Bind(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE, [this] { UpdateData(); });
}

void GoddessBlessingView::InitPage() {
  const GoddessBlessingConfig& cfg = GetGoddessBlessingConfig();
  const std::string digits = DigitSetPrefix(ResPath::GetPetGift("gift_num_"));
  price_bar_ = MakeDigitsAt(*this, "ph_num", "layout_btn", digits, "goddess_price", NumberBarGravity::Right);
  if (price_bar_) {
    price_bar_->SetSpace(-4);
    price_bar_->SetNumber(cfg.rechargeMoney);
  }
  const std::string num_text = Language::Get("GoddessBlessing", "NumText").value_or(std::string());
  for (int i = 1; i <= kBubbles; ++i) {
    const std::string n = std::to_string(i);
    SetText(GetNode("qipao_name_" + n), Language::Get("GoddessBlessing", "BlessingType", i).value_or(std::string()));
    SetText(GetNode("qipao_num_" + n), num_text);
  }
  SetText(GetNode("gold_num"), std::to_string(cfg.rechargeDiamond));
  SetText(GetNode("desc"), Language::Get("GoddessBlessing", "Desc").value_or(std::string()));
  for (std::size_t i = 0; i < kBubbleNodes.size(); ++i)
    CommonAction::ShowMoveAction(GetNode(kBubbleNodes[i]), 0, kBobDy[i]);
}

void GoddessBlessingView::ShowIndexCallBack(int tab) { Flush(tab); }

void GoddessBlessingView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { UpdateData(); }

void GoddessBlessingView::UpdateData() {
  if (!IsLoaded()) return;
  const int state = BuyState();
  Show(GetNode("text_1"), state == 0);
  Show(GetNode("desc"), state == 0);
  if (price_bar_) price_bar_->SetVisible(state == 0);
  Show(GetNode("text_2"), state == GoddessBlessingData::kRunning);
  Show(GetNode("layout_state"), state == GoddessBlessingData::kRunning);
  if (state != GoddessBlessingData::kRunning) return;
  for (const char* name : kBubbleNodes)
    if (engine::Node* n = GetNode(name)) n->StopAllActions();
  // time_text is first filled when this timer fires, not at once.
  cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

void GoddessBlessingView::FlushCd() {
  // Each round is a one-shot: cancel, redraw, and re-arm only while time is left.
  cd_timer_.Cancel();
  const std::int64_t end =
      GoddessBlessingData::Instance ? GoddessBlessingData::Instance->GetGoddessBlessingRestTime() : 0;
  // With an end of 1000 and a clock at 940, 60 seconds are left.
  const std::int64_t left = SaturatingSub(end, OfferNow());  // the server may send any end
  SetText(GetNode("time_text"), TimeUtil::FormatSecond2Str(static_cast<double>(left), 1, 1));
  if (left <= 0) {
    // An answer that repeats the same past end makes UpdateData start the timer and lead back
    // here; asking once per end keeps that from becoming a request every round.
    if (end_asked_.ShouldSend(end) && GoddessBlessingCtrl::Instance) GoddessBlessingCtrl::Instance->SendDataInitReq();
    return;
  }
  cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushCd(); }, 1);
}

void GoddessBlessingView::ClickBtn() { ChargePayYuan(GetGoddessBlessingConfig().rechargeMoney); }

void GoddessBlessingView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (GoddessBlessingData::Instance) GoddessBlessingData::Instance->is_need_show_qipao = 0;
}

void GoddessBlessingView::RemoveEvent() {
  cd_timer_.Cancel();
  // Zeroing the handle in the same step keeps a second call from unbinding twice.
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
}

void GoddessBlessingView::ReleaseCallBack() {
  RemoveEvent();
  price_bar_.reset();
  // Lets the window, once loaded again, ask anew about an end it already asked about.
  end_asked_.Reset();
}
