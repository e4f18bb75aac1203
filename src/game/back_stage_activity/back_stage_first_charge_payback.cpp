/*
 * Shows the first-recharge payback rate and its time left in two hosts, a page inside a hub window
 * and a separate pop-up. The free helpers at the top do the work common to both: reading the rate,
 * building the number bar, writing the time and opening the recharge window. The page is set up by
 * InitPage and cleared by DeleteMe, the pop-up by LoadCallBack and ReleaseCallBack. The page
 * listens for the payback state to swap its button image, while the pop-up listens for closing
 * activities to shut itself.
 */
#include "game/back_stage_activity/back_stage_first_charge_payback.h"

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"
#include "game/common/digit_set.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr int kBarZ = 300;

// Falls back to 0 when the activity data or its config is missing, and the bar then shows 0.
std::int64_t Precent() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::FIRST_CHARGE_PAYBACK) : nullptr;
  return cfg ? bs_cfg::Int(&cfg->config, "precent") : 0;
}

// Returns null when the placeholder or layout is missing, so callers must accept a null bar. The
// position is the placeholder's centre whatever centred says: x 40 and w 100 give 90. The flag
// only decides whether centre gravity is set.
engine::RefPtr<NumberBar> BarAt(XuiBaseView& view, engine::Node* layout, std::string_view ph, std::string prefix,
                                bool centred) {
  const std::optional<XuiPlaceholder> p = view.GetPlaceholder(ph);
  if (!p || !layout) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::string(ph) + "_bar");
  bar->SetRootPath(std::move(prefix));
  if (centred) bar->SetGravity(NumberBarGravity::Center);
  bar->SetSpace(-3);
  bar->SetPosition(p->x + p->w / 2, p->y + p->h / 2);
  layout->AddChild(bar.get(), kBarZ, kBarZ);
  // The rate is read once, here. Neither the timers nor RefreshState touch the number, so a
  // changed config shows only when the bar is built again.
  bar->SetNumber(Precent());
  return bar;
}

void OpenCharge() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

// Missing data clears the label. The timers that lead here are not stopped by an empty text, so
// the label fills again as soon as the model returns one.
void WriteTime(XuiBaseView& view, std::string_view label) {
  const BackStageActivityData* d = Data();
  if (auto* t = view.GetNode<engine::Text>(label))
    t->SetString(d ? d->GetActRemainTimeStrByActId(ID::FIRST_CHARGE_PAYBACK).first : std::string());
}
}  // namespace

// ---- Page ----

std::string BackStageFirstChargePaybackPage::StateImage(int fetch_state) {
  // Only 1 selects the stamp; any other state, including the 0 used when there is no data, gives
  // the button text.
  return fetch_state == 1 ? ResPath::GetCommon("stamp_47") : ResPath::GetLimitedActivity("btn_text");
}

BackStageFirstChargePaybackPage::~BackStageFirstChargePaybackPage() { DeleteMe(); }

void BackStageFirstChargePaybackPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  bar_ = BarAt(*view_, view_->GetNode("layout_first_charge_payback"), "ph_first_charge_payback_num_bar",
               DigitSetPrefix(ResPath::GetVipResPath("vip_1_")), true);
  XUI::AddClickEventListener(view_->GetNode("btn_charge_repeat_first"), [this](engine::Node*) {
    // The window is copied first, so closing it does not depend on view_ still being set after the
    // recharge window has opened.
    XuiBaseView* hub = view_;
    OpenCharge();
    if (hub) hub->Close();
  });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ShowTime(); }, 1));
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FIRST_CHARGE_PAYBACK_DATA, [this] { RefreshState(); }));
  ShowTime();
  RefreshState();
}

void BackStageFirstChargePaybackPage::DeleteMe() {
  timer_.Cancel();
  binding_ = ScopedBinding();
  if (bar_) bar_->RemoveFromParent();
  bar_ = nullptr;
  view_ = nullptr;
}

void BackStageFirstChargePaybackPage::RefreshState() {
  if (!view_) return;
  engine::Node* btn = view_->GetNode("btn_charge_repeat_first");
  // The picture is a named child of the button. If the button or child is missing, or the child is
  // not an ImageView, the refresh does nothing.
  auto* img = btn ? dynamic_cast<engine::ImageView*>(btn->GetChildByName("img_recharge_repeat")) : nullptr;
  const BackStageActivityData* d = Data();
  if (img) img->LoadTexture(StateImage(d ? d->Kind<BsFirstChargePaybackKind>().GetFirstChargePaybackState() : 0));
}

void BackStageFirstChargePaybackPage::ShowTime() {
  if (view_) WriteTime(*view_, "txt_first_charge_payback_rest_time");
}

// ---- Pop-up ----

BackStageFirstChargePaybackView::BackStageFirstChargePaybackView() : XuiBaseView(ViewName::FirstChargePayback2) {
  is_modal = true;
  texture_path_list = {"res/xui/limit_activity.png", "res/xui/boss.png", "res/xui/charge.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png"};
  using Entry = XuiConfigEntry;
  // The frame (with its close button) over the content.
  config_tab = {Entry{"common_ui_cfg", 1, {0}}, Entry{"first_charge_payback_ui_cfg", kEntry, {0}},
                Entry{"common_ui_cfg", 2, {0}}};
}

BackStageFirstChargePaybackView::~BackStageFirstChargePaybackView() = default;

// The layout is shared with the operated twin.
void BackStageFirstChargePaybackView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must stop here, or they would add a second bar and further click listeners.
  if (loaded_times > 1) return;
  close_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [this] { CheckOpen(); }));
  bar_ = BarAt(*this, GetNode("layout_panel"), "ph_num_bar", DigitSetPrefix(ResPath::GetScene("fb_num_101_")), false);
  // Unlike the page's button, this one leaves its own window open.
  XUI::AddClickEventListener(GetNode("btn_charge_repeat"), [](engine::Node*) { OpenCharge(); });
  if (auto* close = GetNode<engine::Button>("btn_close_window"))
    XUI::AddClickEventListener(close, [this](engine::Node*) { Close(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ShowTime(); }, 1));
  ShowTime();
}

void BackStageFirstChargePaybackView::ShowTime() { WriteTime(*this, "txt_rest_time"); }

void BackStageFirstChargePaybackView::CheckOpen() {
  const BackStageActivityData* d = Data();
  // The binding lasts from load to release, so the event can arrive while the window is closed;
  // hence the IsOpen test. Missing data counts as nothing to show.
  if (IsOpen() && (!d || !d->Kind<BsFirstChargePaybackKind>().IsShowFirstChargePayback())) Close();
}

void BackStageFirstChargePaybackView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void BackStageFirstChargePaybackView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void BackStageFirstChargePaybackView::ShowIndexCallBack(int /*tab*/) { Flush(); }

void BackStageFirstChargePaybackView::ReleaseCallBack() {
  close_binding_ = ScopedBinding();
  timer_.Cancel();
  // The bar sits in this window's own layout, so only the reference is dropped, whereas the page
  // also detaches its bar from the hub's layout.
  bar_ = nullptr;
}
