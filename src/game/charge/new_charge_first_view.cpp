/*
 * Shows the free rewards of one day, with arrows to page between days and a button to claim the
 * day shown. Opening asks the server for the states; the answer arrives as an event, and Refresh
 * then picks the first day whose state is 0 and redraws. The arrows move award_day_index and
 * redraw without picking again, so the next Refresh may leave the day the player had paged to.
 */
#include "game/charge/new_charge_first_view.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_first_data.h"
#include "game/charge/charge_pay.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"

namespace {
using node_util::Show;

const std::vector<int>& States() {
  // Static, so the reference returned without the data singleton stays valid after the call.
  static const std::vector<int> kNone;
  return ChargeFirstData::Instance ? ChargeFirstData::Instance->GetNewFirstChargeAwardInfo() : kNone;
}

// Days count from 1 and the list from 0, so day 3 reads s[2]. A day outside the list gives 0, the
// same value as a day not yet claimed.
int StateOf(int day) {
  const std::vector<int>& s = States();
  return day >= 1 && static_cast<std::size_t>(day) <= s.size() ? s[static_cast<std::size_t>(day - 1)] : 0;
}
}  // namespace

NewChargeFirstView::NewChargeFirstView() : ChargeFirstWindow(ViewName::NewChargeFirstView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/charge.png", "res/xui/role_create.png", "res/xui/vip.png"};
  config_tab = {XuiConfigEntry{"charge_ui_cfg", 5, {0}}};
}

NewChargeFirstView::~NewChargeFirstView() = default;

void NewChargeFirstView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load that still has its cells must not add a second set of cells, listeners and
  // digits.
  if (loaded_times > 1 && !cells_.empty()) return;
  engine::Node* page = GetNode("layout_new_first_charge");
  MakeCells(page, "ph_award_cell_", "free_charge_cell_", kCells);
  XUI::AddClickEventListener(GetNode("btn_charge"), [this](engine::Node*) { GetAwardReq(); });
  XUI::AddClickEventListener(GetNode("btn_new_first_charge_close"), [this](engine::Node*) { Close(); });
  // btn_1 pays 500 yuan and btn_4 pays 10. The index is captured by value because the loop is long
  // over when a click comes.
  if (engine::Node* row = GetNode("layout_btn_charge"))
    for (int i = 1; i <= 4; ++i)
      XUI::AddClickEventListener(row->GetChildByName("btn_" + std::to_string(i)),
                                 [i](engine::Node*) { ChargePayYuan(kPayYuan[i - 1]); });
  XUI::AddClickEventListener(GetNode("right_btn"), [this](engine::Node*) { ClickRightBtn(); });
  XUI::AddClickEventListener(GetNode("left_btn"), [this](engine::Node*) { ClickLeftBtn(); });
  // Drawn at once: the claim button must follow the server's answer within the frame.
  data_evt_ = GlobalEventSystem::Bind(OtherEventType::FREE_FIRST_CHARGE_DATA, [this] { Refresh(); });
  if (engine::Node* pane = GetNode("day_num")) {
    day_bar_ = NumberBar::Create();
    day_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    pane->AddChild(day_bar_.get());
    pane->SetVisible(false);
  }
}

void NewChargeFirstView::OpenCallBack() {
  // Sends 0 where GetAwardReq sends the day being claimed. The answer redraws the window through
  // the event bound in LoadCallBack.
  if (ChargeFirstCtrl::Instance) ChargeFirstCtrl::Instance->SendNewFirstChargeReq(0);
  ChargeFirstWindow::OpenCallBack();
}

void NewChargeFirstView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { Refresh(); }

void NewChargeFirstView::Refresh() {
  // An event or flush without loaded nodes changes nothing, not even the day chosen.
  if (!IsLoaded()) return;
  const std::vector<int>& states = States();
  auto it = std::find(states.begin(), states.end(), 0);
  // States {1, 1, 0, 0} choose day 3. With no 0 left, or an empty list, the window falls back to
  // day 1.
  award_day_index = it == states.end() ? 1 : static_cast<int>(it - states.begin()) + 1;
  ShowRewardByDay();
}

// Gives the days still to wait, for days 2 and 3 only: with one day reached, day 2 waits 1 and day
// 3 waits 2; with two reached, day 3 waits 1. A claimed day, a day already reached or no day
// reached at all gives nothing.
std::optional<int> NewChargeFirstView::DayLimitDays(int day, int state, int reached) {
  if (day <= 1 || state != 0 || reached < 1) return std::nullopt;
  if (day == 2) return reached <= 1 ? std::optional<int>(1) : std::nullopt;
  if (day == 3) {
    if (reached <= 1) return 2;
    if (reached == 2) return 1;
  }
  return std::nullopt;
}

void NewChargeFirstView::ShowRewardByDay() {
  const int day = award_day_index;
  const int state = StateOf(day);
  const int reached = ChargeFirstData::Instance ? ChargeFirstData::Instance->GetNewFirstChargeFinishDay() : 0;
  const std::vector<ChargeFirstReward> rewards = ChargeFirstData::GetRewardCfg2(day);
  // Cells past the day's rewards are emptied, so no other day's items stay behind.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    ChargeFirstCell* cell = cells_[i].get();
    const bool has = i < rewards.size();
    if (has) {
      cell->SetData(rewards[i]);
    } else {
      cell->SetData(std::any());
      if (cell->GetItemCell()) cell->GetItemCell()->ClearData();
    }
    cell->SetVisible(has);
  }
  if (day_bar_) day_bar_->SetNumber(day);
  if (auto* text = GetNode<engine::Text>("day_text_2")) {
    const std::optional<int> wait = DayLimitDays(day, state, reached);
    text->SetVisible(wait.has_value());
    if (wait) text->SetString(FormatText(Language::Text("Charge", "DayLimitText"), *wait));
  }
  engine::Node* row = GetNode("layout_btn_charge");
  auto* claim = GetNode<engine::Button>("btn_charge");
  auto* pic = GetNode<engine::ImageView>("img_bg_2");
  // The pay row and the claim button with its picture exclude each other: until a first day is
  // reached the player can only pay.
  Show(row, reached < 1);
  Show(claim, reached >= 1);
  Show(pic, reached >= 1);
  // With two days reached, day 3 is disabled and grey. Day 2 in state 1 is grey too, but carries
  // the stamp picture instead of the usual one.
  const bool can = day <= reached && state == 0;
  if (claim) claim->SetEnabled(can);
  if (pic) {
    pic->SetGrey(!can);
    pic->LoadTexture(state == 1 ? ResPath::GetCommon("stamp_47") : ResPath::GetCharge("bg_10"));
  }
  const int days = ChargeFirstData::FreeDayCount();
  // The click handlers do not check the range themselves; hiding the arrows at the first and last
  // day keeps paging within 1 to days.
  Show(GetNode("right_btn"), day < days);
  Show(GetNode("left_btn"), day > 1);
  const ChargePlatFormData* shop = ChargePlatFormData::Instance;
  for (int id : {2, 4, 5}) {
    const std::optional<ChargeRebateCfg> cfg = shop ? shop->GetChargeRebateCfg(id) : std::nullopt;
    // A tip shows while fewer rebates were given than the pack allows: 0 of 1 shows it, 1 of 1
    // hides it. cfg is set only when shop exists, so shop is not null where it is read.
    if (row) Show(row->GetChildByName("tips_" + std::to_string(id)), cfg && shop->GetRebateNum(id) < cfg->count);
  }
}

void NewChargeFirstView::ClickRightBtn() {
  ++award_day_index;
  ShowRewardByDay();
}

void NewChargeFirstView::ClickLeftBtn() {
  --award_day_index;
  ShowRewardByDay();
}

void NewChargeFirstView::GetAwardReq() {
  if (ChargeFirstCtrl::Instance) ChargeFirstCtrl::Instance->SendNewFirstChargeReq(award_day_index);
}

void NewChargeFirstView::ReleaseCallBack() {
  ReleaseCells();
  day_bar_.reset();
}
