/*
 * Runs the two day-by-day reward tabs, login gifts and consecutive recharge, on one shared base.
 * InitPage writes the texts, and MakeList builds the list and binds the page's data event.
 * UpdateData sends the request; when the event fires, OnDataChange takes the stored day entries,
 * has SortedRows order them by the page's SortKey and refills the list from the top.
 */
#include "game/combine_server/page/combine_server_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_cfg.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/xui_base_view.h"

namespace {
using node_util::SetText;
std::string Date() { return CombineServerData::Instance ? CombineServerData::Instance->GetCombineDate(7, true) : ""; }
}  // namespace

CombineRewardPageBase::~CombineRewardPageBase() { DeleteMe(); }

// Can run more than once: the handle is zeroed as it is unbound, and resetting an empty list does
// nothing.
void CombineRewardPageBase::DeleteMe() {
  if (data_evt_) GlobalEventSystem::UnBind(std::exchange(data_evt_, 0));
  list_.reset();
}

// The sort value is the state's key plus the day index. With the login keys, day 1 in state 3
// gives 41, day 2 in state 1 gives 12 and day 3 in state 0 gives 33, so the order is 2, 3, 1. Keys
// lie 10 apart, so states stay in separate groups while indexes run from 1 to 10.
std::vector<CombineRewardListRow> CombineRewardPageBase::SortedRows(const std::vector<CombineDayEntry>& list,
                                                                    int (*key)(int state)) {
  std::vector<CombineRewardListRow> rows;
  rows.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CombineDayEntry& e = list[i];
    rows.push_back({static_cast<int>(i) + 1, e.index, e.state, std::int64_t{key(e.state)} + e.index});
  }
  // The stable sort keeps rows with equal sort values in server order.
  std::stable_sort(rows.begin(), rows.end(), [](const CombineRewardListRow& a, const CombineRewardListRow& b) {
    return a.sortIndex < b.sortIndex;
  });
  return rows;
}

template <class Cell>
void CombineRewardPageBase::MakeList(XuiBaseView* view, const char* list_node, const char* cell_ph,
                                     const EventId<>& event) {
  if (!view) return;
  // The list is built once and kept. If its node or placeholder is missing, list_ stays null and
  // OnDataChange returns early, though the event is still bound.
  if (!list_) {
    engine::Node* parent = view->GetNode(list_node);
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder(cell_ph);
    if (parent && ph) {
      const engine::Size size = parent->GetContentSize();
      list_ = std::make_unique<ListView>();
      list_->Create(parent, 0, 0, size.width, size.height, LayoutRowFactory<Cell>(ph->template_node));
      list_->SetItemsInterval(5);
    }
  }
  // Drops the old binding first, so repeated set-up does not refresh the list twice per event.
  if (data_evt_) GlobalEventSystem::UnBind(data_evt_);
  data_evt_ = GlobalEventSystem::Bind(event, [this] { OnDataChange(); });
}

int CombineServerPage1::SortKey(int state) {
  switch (state) {
    case 1:
      return 10;
    case CombineServerData::kLoginLate:
      return 20;
    case 0:
      return 30;
    default:
      return 40;
  }
}

void CombineServerPage1::InitPage(XuiBaseView* view) {
  if (view) SetText(view->GetNode("page1_date"), Date());
  MakeList<CombineServerLoginCell>(view, "layout_login_list", "ph_login_cell", CombineServerActiviType::LOGIN_DAY);
}

void CombineServerPage1::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page1SendReq(1, 0);
}

void CombineServerPage1::OnDataChange() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!list_ || !data || !data->loginData) return;
  list_->SetDataList(SortedRows(*data->loginData, &SortKey));
  list_->JumpToTop();
}

// State numbers differ from the login page: here 2 means fetched and falls to the default, where
// the login page sorts 2 as late.
int CombineServerPage2::SortKey(int state) {
  switch (state) {
    case 1:
      return 10;
    case 0:
      return 20;
    default:
      return 30;
  }
}

void CombineServerPage2::InitPage(XuiBaseView* view) {
  if (view) {
    SetText(view->GetNode("page2_date"), Date());
    SetText(view->GetNode("need"), std::to_string(GetCombineServerCfg().gold));
  }
  MakeList<CombineServerReChargeCell>(view, "layout_charge_list", "ph_charge_cell",
                                      CombineServerActiviType::CHARGE_DALIY_CHANGE);
}

void CombineServerPage2::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page2SendReq();
}

void CombineServerPage2::OnDataChange() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!list_ || !data || !data->chargeData) return;
  list_->SetDataList(SortedRows(data->chargeData->chargeDataList, &SortKey));
  list_->JumpToTop();
}
