/*
 * Fills the merge window's tab buttons and its two kinds of reward row. A reward row's table
 * number leads through RowAt and PickBand to the awards for the current open-server day, and its
 * state decides which state widget is visible. A press on the fetch button goes to the controller
 * as a request. Nothing here changes the row's state, so the cell looks the same until it is
 * flushed again.
 */
#include "game/combine_server/cell/combine_server_cells.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_cfg.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/remind_name.h"
#include "game/common/xui.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"

namespace {
using node_util::Show;

// Gives 0 while there is no OtherData, so bands are then looked up for day 0.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// `row` counts from 1. The result points into `rows` and is not a copy, so the table must outlive
// its use. Null means that the row is missing or that no band covers today.
const std::vector<AwardRecord>* BandAwards(const std::vector<CombineRewardRow>& rows, int row, const char* site) {
  const CombineRewardRow* r = RowAt(rows, row, site);
  const CombineBand* band = r ? PickBand(*r, OpenDay()) : nullptr;
  return band ? &band->awards : nullptr;
}
}  // namespace

// ---- the tab button ----

void CombineServerBtnCell::CreateChild() { BuildFromLayout(); }

void CombineServerBtnCell::OnFlush() {
  const CombineBtnRow* row = GetDataAs<CombineBtnRow>();
  if (!row) return;
  SetName("combine_btn_" + std::to_string(row->index));
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetString(row->name);
  // The name's colour depends on the selection, so it is applied again after each data change.
  OnSelectChange(IsSelect());
  CheckTips();
}

void CombineServerBtnCell::CheckTips() {
  const CombineBtnRow* row = GetDataAs<CombineBtnRow>();
  if (!row) return;
  std::string_view name;
  if (row->index == 1) name = RemindName::CombServerFirstCharge;
  if (row->index == 2) name = RemindName::ComBineServerLogin;
  if (row->index == 3) name = RemindName::ComBineServerCharge;
  // An index outside 1 to 3 leaves the name empty, which counts as 0 and hides the mark.
  const int count =
      !name.empty() && CombineServerData::Instance ? CombineServerData::Instance->GetRemindNumByType(name) : 0;
  Show(FindNode("tipsPic"), count == 1);
}

void CombineServerBtnCell::OnSelectChange(bool selected) {
  Show(FindNode("selectbg"), selected);
  const COLOR3B c = Str2C3b(selected ? "ffe38c" : "877a69");
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetTextColor(engine::Color3B{c.r, c.g, c.b});
}

// ---- the reward cells ----

CombineRewardCellBase::~CombineRewardCellBase() = default;

void CombineRewardCellBase::CreateChild() {
  BuildFromLayout();
  items_.Build(FindNode("itemPane"), kItems, kItemStep, "reward_item_");
  // The handler is virtual, so this one listener serves both derived cells. It captures the cell
  // and not a row, so a press acts on the row bound at that moment.
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) { OnClickGetBtn(); });
}

void CombineRewardCellBase::ShowItems(const std::vector<AwardRecord>* awards) {
  items_.Show(awards);
  if (const CombineRewardListRow* row = Row())
    if (auto* t = FindNode<engine::Text>("text_day")) t->SetString(std::to_string(row->index) + "天");
}

void CombineRewardCellBase::ShowState(bool not_finish, bool get, bool has_get) {
  Show(FindNode("img_notFinish"), not_finish);
  Show(FindNode("btn_get"), get);
  Show(FindNode("img_hasGet"), has_get);
}

CombineServerLoginCell::~CombineServerLoginCell() = default;

void CombineServerLoginCell::OnFlush() {
  const CombineRewardListRow* row = Row();
  if (!row) return;
  SetName("combine_login_" + std::to_string(row->index));
  ShowItems(BandAwards(GetCombineServerCfg().login, row->row, "loginCfg"));
  // A late gift can still be fetched, so it shares the button with state 1; only the title set
  // below tells them apart.
  ShowState(row->state == 0, row->state == 1 || row->state == CombineServerData::kLoginLate,
            row->state == CombineServerData::kLoginFetched);
  if (auto* b = FindNode<engine::Button>("btn_get"))
    b->SetTitleText(row->state == CombineServerData::kLoginLate ? "补 领" : "领 取");
}

void CombineServerLoginCell::OnClickGetBtn() {
  const CombineRewardListRow* row = Row();
  CombineServerCtrl* ctrl = CombineServerCtrl::Instance;
  if (!row || !ctrl) return;
  // Copied out of the row because the alert is answered later, when this cell may already show
  // another gift.
  const int index = row->index;
  // A gift that is not late goes out at once, and so does a late one after the cost was accepted
  // once. Otherwise the alert asks first.
  if (row->state != CombineServerData::kLoginLate || ctrl->page1RemindClose) {
    ctrl->Page1SendReq(2, index);
    return;
  }
  const CombineRewardRow* r = RowAt(GetCombineServerCfg().login, row->row, "loginCfg late fetch");
  const CombineBand* band = r ? PickBand(*r, OpenDay()) : nullptr;
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetShowCheckBox(true);
  alert_->SetLableString(FormatText(Language::Text("CombineServerActivity", "costRemind"), band ? band->cost : 0));
  // Captures the number alone, not the cell, and looks the controller up again since it may be
  // gone by the time of the answer. The flag is set here, so closing the alert without accepting
  // keeps the question for the next late gift.
  alert_->SetOkFunc([index] {
    if (!CombineServerCtrl::Instance) return;
    CombineServerCtrl::Instance->Page1SendReq(2, index);
    CombineServerCtrl::Instance->page1RemindClose = true;
  });
  alert_->Open();
}

std::optional<std::int64_t> CombineServerReChargeCell::NeedCharge(int gold, int index, int charge_day,
                                                                  std::int64_t total) {
  // Also keeps the divisions below from dividing by zero.
  if (gold <= 0) return std::nullopt;
  // credited = D - floor(T / G); need = G x index - credited x G - T.
  const __int128 g = gold;
  // Plain integer division rounds towards zero, so a negative total takes the second form to round
  // down: -50 with gold 100 gives -1, not 0. The 128-bit type keeps the products below from
  // overflowing.
  const __int128 credited =
      static_cast<__int128>(charge_day) - (total >= 0 ? total / gold : -((-total + gold - 1) / gold));
  // With gold 100, index 3, day 1 and total 250, credited is 1 - 2 = -1 and need is 300 + 100 -
  // 250 = 150: two days' worth less the 50 left over.
  const __int128 need = g * index - credited * g - total;
  if (need <= 0) return std::nullopt;
  return need > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(need);
}

void CombineServerReChargeCell::OnFlush() {
  const CombineRewardListRow* row = Row();
  if (!row) return;
  SetName("combine_charge_" + std::to_string(row->index));
  const CombineServerCfgView& cfg = GetCombineServerCfg();
  ShowItems(BandAwards(cfg.charge, row->row, "ConRechargeConfig"));
  ShowState(row->state == 0, row->state == 1, row->state == 2);
  // Cleared first, so that a cell bound to a new row does not keep the last row's amount when one
  // of the checks below returns early.
  auto* need_text = FindNode<engine::Text>("text_need");
  if (need_text) need_text->SetString("");
  const CombineServerData* data = CombineServerData::Instance;
  if (row->state != 0 || CombineMergeDay() != CombineServerData::kLastDay || !data || !data->chargeData) return;
  if (std::optional<std::int64_t> need =
          NeedCharge(cfg.gold, row->index, data->chargeData->chargeDay, data->chargeData->myTotalCharge))
    if (need_text) need_text->SetString(FormatText(Language::Text("CombineServerActivity", "needChargeCanGet"), *need));
}

void CombineServerReChargeCell::OnClickGetBtn() {
  const CombineRewardListRow* row = Row();
  if (row && CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page2GetReq(row->index);
}
