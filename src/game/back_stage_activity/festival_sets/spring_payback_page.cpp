/*
 * Fills named nodes of a view with a recharge sum, a payback amount and a row of texts for each
 * tier. InitPage keeps a plain pointer to the view and hooks up the data event, the timer and the
 * button; later calls write through that pointer. Tier texts come from configuration and are
 * written by UpdateData, while the two amounts come from held activity data and are rewritten when
 * the change event fires. InitPage must run before UpdateData, which returns at once without a
 * view. DeleteMe undoes the setup, after which InitPage can start again.
 */
#include "game/back_stage_activity/festival_sets/spring_payback_page.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/addup_payback_kind.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
}  // namespace

BackStageSpringChargePaybackPage::~BackStageSpringChargePaybackPage() { DeleteMe(); }

void BackStageSpringChargePaybackPage::InitPage(XuiBaseView* view) {
  // Starting from a cleared page means a second InitPage does not keep the old handler or timer,
  // and a null view leaves the page empty.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_RECHARGE_PAYBACK_DATA_CHANGE, [this] { OnInfoChange(); }));
  remain_.Start(view_, ID::SPRING_ADDUP_CHARGE_PAYBACK, "spring_chargepayback_rest_time",
                RemainTimeTimer::Mode::WriteEvery);
  XUI::AddClickEventListener(view_->GetNode("btn_spring_chargepayback_1"),
                             [this](engine::Node*) { OnClickChongzhiHandler(); });
  remain_.Flush();
  OnInfoChange();
}

void BackStageSpringChargePaybackPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Tier texts need only the configuration, so they are written before the request and do not wait
  // for its answer.
  FlushCfgInfo();
  BackStageActivityData* d = Data();
  if (!d || !Ctrl()) return;
  // Asked also while the act is not open: the server answers what it holds.
  Ctrl()->ReqBackStageActData(d->GetOneOpenActCmdID(ID::SPRING_ADDUP_CHARGE_PAYBACK).value_or(1),
                              ID::SPRING_ADDUP_CHARGE_PAYBACK);
}

void BackStageSpringChargePaybackPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  view_ = nullptr;
}

void BackStageSpringChargePaybackPage::OnInfoChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  SetText(view_, "txt_spring_charpayback_mymoney",
          std::to_string(d->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackMoney()));
  SetText(view_, "txt_spring_back_money",
          FormatText("%s", d->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackCnt()));
}

void BackStageSpringChargePaybackPage::FlushCfgInfo() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  const auto tiers = d->Kind<BsAddupPaybackKind>().GetSpringAddupRechargePaybackCfg();
  if (!tiers) return;
  for (std::size_t i = 0; i < tiers->size(); ++i) {
    // Node names count from 1 and the vector from 0, so tiers[0] fills the nodes ending in "1".
    const std::string n = std::to_string(i + 1);
    // Tiers beyond the layout's slots are not shown.
    if (!view_->GetNodeList().count("txt_spring_charpayback_target" + n)) continue;
    const BsPaybackStage& t = (*tiers)[i];
    SetText(view_, "txt_spring_charpayback_target" + n, t.desc);
    // The factor is a fraction: 0.5 becomes 50, and the percent sign is appended afterwards.
    SetText(view_, "txt_spring_charpayback_rate" + n, FormatText("%s", t.awardFactor * 100) + "%");
    SetText(view_, "txt_spring_charpayback_des" + n, t.desc2);
  }
}

void BackStageSpringChargePaybackPage::OnClickChongzhiHandler() {
  // After Close the handler reads nothing from the page, only the view manager, so it does not
  // depend on the page still being set up.
  XuiBaseView* view = view_;
  if (view) view->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}
