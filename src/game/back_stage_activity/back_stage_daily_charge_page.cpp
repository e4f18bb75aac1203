/*
 * Shows the current recharge grade and lets one button either open the recharge shop or claim the
 * grade. InitPage builds the award row and the digit bar on the window's layout, binds the data
 * event and runs Refresh, which repaints from the daily charge state in the hub's data. A click
 * reads that state afresh, so painting and acting keep no copy of it in the page. DeleteMe undoes
 * the set-up, and only after it can InitPage build the page again.
 */
#include "game/back_stage_activity/back_stage_daily_charge_page.h"

#include <optional>
#include <string>

#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/daily_charge_kind.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
constexpr const char* kLayout = "layout_charge_everyday";
constexpr const char* kButton = "btn_charge_every_day";
}  // namespace

std::string BackStageDailyChargePage::GradeImage(int state) {
  if (state == DAILY_CHARGE_FETCH_ST::CAN) return ResPath::GetCommon("stamp_14");
  if (state == DAILY_CHARGE_FETCH_ST::FETCHED) return ResPath::GetCommon("stamp_47");
  return ResPath::GetVipResPath("text_bg");
}

void BackStageDailyChargePage::InitPage(XuiBaseView* view) {
  // A held view means the page is already built; going on would add a second award row and digit
  // bar to the layout.
  if (view_ || !view) return;
  view_ = view;
  engine::Node* layout = view_->GetNode(kLayout);
  if (engine::Node* btn = view_->GetNode(kButton); btn && layout) {
    // The row stands on the button, its bottom centre 70 above the button's position.
    const engine::Vec2 at = btn->GetPosition();
    awards_.Create(layout, at.x, at.y + 70, 100, {.cell_w = kCellW, .gap = kCellGap, .height = 80, .effect = "7"});
    if (awards_.Container()) awards_.Container()->SetName("layout_daily_awards");
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_money_num"); ph && layout) {
    target_bar_ = NumberBar::Create();
    target_bar_->SetName("daily_target_bar");
    target_bar_->SetRootPathEx(ResPath::GetFightRoot("o_"));
    target_bar_->SetSpace(-6);
    target_bar_->SetGravity(NumberBarGravity::Center);
    target_bar_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    target_bar_->SetTag(kNumberBarTag);
    layout->AddChild(target_bar_.get(), 300);
  }
  XUI::AddClickEventListener(view_->GetNode(kButton), [this](engine::Node*) { OnClickButton(); });
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(BackStageActivityEventType::DAILY_CHARGE_DATA_CHANGE, [this] { Refresh(); }));
  Refresh();
}

void BackStageDailyChargePage::Refresh() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  // Without data the page keeps what it last showed instead of being cleared.
  if (!d || !d->Kind<BsDailyChargeKind>().GetDailyChargeData()) return;
  const BsDailyChargeState& s = *d->Kind<BsDailyChargeKind>().GetDailyChargeData();
  if (auto* img = view_->GetNode<engine::ImageView>("img_recharge")) img->LoadTexture(GradeImage(s.state));
  if (auto* btn = view_->GetNode<engine::Button>(kButton)) {
    const bool fetched = s.state == DAILY_CHARGE_FETCH_ST::FETCHED;
    // With maxGrade 3, a fetched grade 2 is disabled but bright, a fetched grade 3 is disabled and
    // grey, and an unfetched grade 3 can be clicked.
    btn->SetEnabled(s.grade <= s.maxGrade && !fetched);
    // Only the last grade, once claimed, greys: today's claimed grade stays bright.
    XUI::SetLayoutImgsGrey(btn, s.grade >= s.maxGrade && fetched);
    const char* key = s.state == DAILY_CHARGE_FETCH_ST::CAN ? "DailyGet" : fetched ? "DailyFetched" : "DailyCharge";
    btn->SetTitleText(bs_row::Lang(key));
  }
  awards_.SetAwards(s.awards);
  if (target_bar_) target_bar_->SetNumber(s.target_money);
}

void BackStageDailyChargePage::OnClickButton() {
  const BackStageActivityData* d = bs_row::Data();
  if (!d || !d->Kind<BsDailyChargeKind>().GetDailyChargeData() || !bs_row::Ctrl()) return;
  const BsDailyChargeState& s = *d->Kind<BsDailyChargeKind>().GetDailyChargeData();
  if (s.state == DAILY_CHARGE_FETCH_ST::CNNOT) {
    // The hub stays open behind the recharge shop.
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    return;
  }
  // Both CAN and FETCHED lead here, but Refresh disables the button for FETCHED, so a click
  // normally sends this request for a claimable grade.
  bs_row::Ctrl()->ReqBackStageActOpr(s.cmd_id, ID::DAILY_RECHARGE, s.grade);
}

void BackStageDailyChargePage::DeleteMe() {
  // The binding goes first, so that no data event runs Refresh while the parts it paints are being
  // taken down.
  binding_ = ScopedBinding();
  awards_.Delete();
  // The layout has the bar as a child too, so dropping only the page's reference would leave it on
  // the layout.
  if (target_bar_) target_bar_->RemoveFromParent();
  target_bar_ = nullptr;
  view_ = nullptr;
}
