/*
 * Draws the offer LevelRefineCtrl computes and sends the buy request. OnFlush writes the levels,
 * price and refinings left, then CheckCountDown shows the remaining time or closes the window when
 * the offer is over. On the last day a one-second timer drives OnTick from seconds_left_; before
 * that the text is fixed and checked again on TIME_DAY. The event binding and the timers capture
 * this, so ReleaseCallBack must end them.
 */
#include "game/level_refine/level_refine_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {
// Returns null when the layout lacks the placeholder or the parent node; users of the bars check
// for that.
engine::RefPtr<NumberBar> LevelDigits(XuiBaseView& view, std::string_view ph_name, std::string name) {
  std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  engine::Node* parent = view.GetNode("layout_refiningexp");
  if (!ph || !parent) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::move(name));
  bar->SetRootPath(ResPath::GetFightRoot("o_"));
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetSpace(-10);
  bar->SetNumber(0);
  bar->SetPosition(ph->x, ph->y);
  parent->AddChild(bar, 20);
  return bar;
}

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

LevelRefineView::LevelRefineView() : XuiBaseView(ViewName::LevelRefineView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/refiningexp.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_small_ui_cfg", 1, {0}}, E{"refiningexp_ui_cfg", 1, {0}}, E{"common_small_ui_cfg", 2, {0}}};
  title_path = ResPath::GetRefiningExp("title");
}

LevelRefineView::~LevelRefineView() = default;

void LevelRefineView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The bars, the event binding and the click listener are made on the first load only; a repeat
  // would add them a second time.
  if (loaded_times > 1) return;
  cur_level_ = LevelDigits(*this, "ph_cur_level", "refine_cur_level");
  next_level_ = LevelDigits(*this, "ph_next_level", "refine_next_level");
  time_day_ = GlobalEventSystem::Bind(OtherEventType::TIME_DAY, [this] { CheckCountDown(); });
  XUI::AddClickEventListener(GetNode("btn_refine_buy"), [this](engine::Node*) { OnClickBuy(); });
  if (Globals().IS_AUDIT_VERSION) {
    if (auto* bg = GetNode<engine::ImageView>("img_refine_bg"))
      bg->LoadTexture(ResPath::GetBigPainting("refiningexp_bg_ios", true));
  }
}

void LevelRefineView::OpenCallBack() {
  busy_ = false;
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void LevelRefineView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void LevelRefineView::ShowIndexCallBack(int tab) { Flush(tab); }

void LevelRefineView::ReleaseCallBack() {
  cur_level_.reset();
  next_level_.reset();
  // The timers and the event call into this object, so they are cancelled here and their handles
  // set to 0, which marks them as not running.
  StopCountDown();
  if (time_day_) GlobalEventSystem::UnBind(time_day_);
  time_day_ = 0;
  if (busy_timer_) GlobalTimerQuest::CancelQuest(busy_timer_);
  busy_timer_ = 0;
  busy_ = false;
}

void LevelRefineView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  // The role's own level is known without the server, so it is drawn before the check for the
  // refining data.
  if (cur_level_) cur_level_->SetNumber(level);
  LevelRefineCtrl* ctrl = LevelRefineCtrl::Instance;
  if (!ctrl || !ctrl->HasLevelData()) return;
  const std::int64_t diamonds = RoleAttr(OBJ_ATTR::ACTOR_GOLD);
  const LevelRefineCtrl::Offer offer = ctrl->GetOffer(level, diamonds);
  if (next_level_) next_level_->SetNumber(offer.next_level);
  if (offer.price) {
    if (auto* price = GetNode<engine::Text>("txt_refine_price")) {
      price->SetString(std::to_string(*offer.price));
      // Red means the offered refining costs more than the role has: 300 against 200 diamonds is
      // red, 300 against 300 green. When nothing can be bought the price is green and the button
      // off. Lack of diamonds alone does not disable the button.
      const bool green = !offer.can_buy || *offer.price <= diamonds;
      const COLOR3B c = green ? COLOR3B::GREEN : COLOR3B::RED;
      price->SetTextColor({c.r, c.g, c.b});
    }
    if (auto* btn = GetNode<engine::Button>("btn_refine_buy")) {
      btn->SetEnabled(offer.can_buy);
      btn->SetBright(offer.can_buy);
    }
  }
  if (offer.left) {
    if (auto* left = GetNode<engine::Text>("txt_refine_left")) left->SetString(std::to_string(*offer.left));
  }
  CheckCountDown();
}

// Runs after a refresh and on TIME_DAY, so it may find a countdown already running. An unknown
// server day is treated like an ended offer and closes the window.
void LevelRefineView::CheckCountDown() {
  const std::optional<LevelRefineCtrl::LeftTime> left = LevelRefineCtrl::GetLeftTime();
  const int state = left ? left->state : LevelRefineCtrl::kOver;
  seconds_left_ = left ? left->seconds : 0;
  if (state == LevelRefineCtrl::kLastDay) {
    // The old timer is cancelled first, or two would count seconds_left_ down together. OnTick
    // draws the time at once and may close the window, so IsOpen is asked after it and a closed
    // window gets no new timer.
    StopCountDown();
    OnTick();
    if (IsOpen()) count_down_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
  } else if (state == LevelRefineCtrl::kDaysLeft) {
    if (auto* text = GetNode<engine::Text>("txt_refine_time"))
      text->SetString(left->text + Language::Text("Common", "EndTxt"));
  } else {
    StopCountDown();
    Close();
  }
}

// Shows the seconds left and then takes one off, so 5400 is displayed before the field becomes
// 5399. At 0 it stops the timer, clears the text and closes the window.
void LevelRefineView::OnTick() {
  auto* text = GetNode<engine::Text>("txt_refine_time");
  if (seconds_left_ <= 0) {
    StopCountDown();
    if (text) text->SetString("");
    Close();
    return;
  }
  if (text)
    text->SetString(TimeUtil::FormatSecond(static_cast<double>(seconds_left_)) + Language::Text("Common", "EndDate"));
  --seconds_left_;
}

// Can be called with no countdown running, as a handle of 0 is skipped.
void LevelRefineView::StopCountDown() {
  if (count_down_) GlobalTimerQuest::CancelQuest(count_down_);
  count_down_ = 0;
}

// Buying is refused during PK. Otherwise one request goes out and further clicks are ignored for
// kBusySeconds; the lock ends by time, not by the server's answer.
void LevelRefineView::OnClickBuy() {
  if (RoleData::Instance && RoleData::Instance->GetIsPK()) {
    SysMsgCtrl::Float(Language::Text("Common", "CanNoUseInPK"));
    return;
  }
  if (busy_) return;
  busy_ = true;
  busy_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        busy_ = false;
        busy_timer_ = 0;
      },
      kBusySeconds);
  LevelRefineCtrl::LevelRefineCtrlOpr(LevelRefineCtrl::kBuy);
}
