/*
 * Lists the recharge packs still on offer and runs two kinds of one-second count-down, one for the
 * page and one in each row that shows a reward. UpdateData reads the seconds left, starts the
 * page's timer and passes its counter to Rows, which stamps it into each row; OnFlush then copies
 * the stamp into the row's own counter, so the two tick independently afterwards. The pack id
 * joins the table's rechargeList to the records held by ChargePlatFormData. InitPage has to run
 * first, because UpdateData does nothing without a view.
 */
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page12.h"

#include <cmath>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;

using node_util::SetText;

using node_util::Show;

// Gives 0 when the table is missing, is not a number or is not positive, so a caller must test the
// result before dividing by it.
std::int64_t DiamondsPerYuan() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  return n && *n > 0 ? *n : 0;
}

std::string DiamondName() {
  return Language::Get("AwardTypeToName", std::to_string(tagAwardType::qatYuanbao)).value_or(std::string());
}

// The table, kept alive by the caller while it reads the packs.
const json* Packs(const TablePtr& table) {
  // A missing table and a rechargeList that is not an array both give null, so callers need a
  // single test.
  const json* packs = table ? FindSetMember(*table, "rechargeList") : nullptr;
  return packs && packs->is_array() ? packs : nullptr;
}
}  // namespace

XQTHlimitedTimeRechargeItem::~XQTHlimitedTimeRechargeItem() = default;

// The award cells are built once and reused for whatever row arrives later. Without an itemPane
// the vector stays empty, and the loop in OnFlush then has nothing to fill.
void XQTHlimitedTimeRechargeItem::CreateChild() {
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    for (int i = 1; i <= kAwardCells; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetScale(0.9);
      cell->SetPosition({85.0 * (i - 1), 0});
      pane->AddChild(cell);
      cells_.push_back(std::move(cell));
    }
  }
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) { OnClickGiftBtn(); });
}

void XQTHlimitedTimeRechargeItem::OnFlush() {
  const XQTHLimitedRechargeRow* r = GetDataAs<XQTHLimitedRechargeRow>();
  if (!r) return;
  const std::int64_t yuanbao = LooseInt<std::int64_t>(r->config, "yuanbao", 0);
  const std::int64_t rate = DiamondsPerYuan();
  // Rounds down to whole units: 65 at a rate of 10 gives 6. A rate of 0 gives 0 instead of
  // dividing.
  const std::int64_t yuan = rate > 0 ? static_cast<std::int64_t>(std::floor(static_cast<double>(yuanbao) / rate)) : 0;
  SetText(FindNode("nameText"), FormatText(Language::Get("XinQuTeHui", "GoldNumText").value_or("%d"), yuan));
  SetText(FindNode("rechargeText"), std::to_string(yuanbao) + DiamondName());
  const std::optional<ChargeRebateRecord> rec =
      ChargePlatFormData::Instance ? ChargePlatFormData::Instance->GetChargeData(LooseInt<int>(r->config, "id", 0))
                                   : std::nullopt;
  // The cell may have been counting down for an earlier row. Stopping first matters most for the
  // branch without a reward, which starts no timer of its own.
  timer_.Cancel();
  // A record with at least one reward left shows the award items and the count-down; otherwise, or
  // without a record, the row shows the addyuanbao amount and hides both.
  if (rec && rec->reward_times >= 1) {
    Show(FindNode("itemPane"), true);
    SetText(FindNode("backText"), "");
    const json* list = FindSetMember(r->config, "limitTimeAward");
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(
        list && list->is_array() ? ReadAwardRecords(*list, "limitTimeAward") : std::vector<AwardRecord>{});
    // Awards beyond the built cells are dropped: three items with two cells give n = 2.
    const int n = static_cast<int>(std::min<std::size_t>(items.size(), cells_.size()));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const bool shown = static_cast<int>(i) < n;
      cells_[i]->SetVisible(shown);
      if (!shown) continue;
      cells_[i]->SetData(items[i]);
      // Centres the visible cells: one stands at (177 - 77) / 2 = 50, two stand at 11.5 and 88.5.
      cells_[i]->SetPosition({CellX(static_cast<int>(i) + 1, n), 0});
    }
    cd_time_ = r->time;
    Show(FindNode("timeText"), cd_time_ > 0);
    if (cd_time_ > 0) {
      // Draws the first value at once, so the text does not wait for the timer's first tick.
      FlushTime();
      timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
    }
    return;
  }
  Show(FindNode("itemPane"), false);
  Show(FindNode("timeText"), false);
  SetText(FindNode("backText"), std::to_string(LooseInt<std::int64_t>(r->config, "addyuanbao", 0)) + DiamondName());
}

// Shows the value before subtracting. Starting from 3, successive calls show 3, 2 and 1, and the
// next one clears the text and stops the timer.
void XQTHlimitedTimeRechargeItem::FlushTime() {
  auto* t = FindNode<engine::RichText>("timeText");
  if (!t) return;
  if (cd_time_ <= 0) {
    RichTextUtil::ParseRichText(t, "", 18, COLOR3B::WHITE);
    timer_.Cancel();
    return;
  }
  std::string text = Language::Get("XinQuTeHui", "RechargeTimeText").value_or(std::string());
  text += "{wordcolor;00ff00;";
  text += TimeUtil::FormatSecond3Str(static_cast<double>(cd_time_));
  text += '}';
  RichTextUtil::ParseRichText(t, text, 18, COLOR3B::WHITE);
  XUI::RichTextSetCenter(t);
  --cd_time_;
}

void XQTHlimitedTimeRechargeItem::OnClickGiftBtn() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::ChargePlatForm);
  ViewManager::Instance->Close(ViewName::XinQuTeHuiView);
}

std::vector<XQTHLimitedRechargeRow> XinQuTeHuiPage12::Rows(std::int64_t time) {
  std::vector<XQTHLimitedRechargeRow> rows;
  const TablePtr table = NamedTables::Get("OpenServerFirstRechargeCfg");
  const json* packs = Packs(table);
  if (!packs || !ChargePlatFormData::Instance) return rows;
  for (std::size_t i = 0; i < packs->size(); ++i) {
    const json& p = (*packs)[i];
    const std::optional<ChargeRebateRecord> rec =
        ChargePlatFormData::Instance->GetChargeData(LooseInt<int>(p, "id", 0));
    // A pack without a charge record is left out just like one whose state is not 0. The index
    // stays the table position, so dropping the second of three packs leaves rows 1 and 3.
    if (!rec || rec->limited_time_state != 0) continue;
    rows.push_back({static_cast<int>(i) + 1, p, time});
  }
  return rows;
}

void XinQuTeHuiPage12::InitPage(XuiBaseView* view) {
  // Clears any earlier list and timer, so the page can be set up again on another view.
  DeleteMe();
  view_ = view;
  if (!view) return;
  item_list = MakePaneList<XQTHlimitedTimeRechargeItem>(*view, "limitedTimeRechargePane", "limitedTimeRechargeItemPane",
                                                        {.name = "xqth_limited_recharge_list", .interval = 6});
}

void XinQuTeHuiPage12::UpdateData(const json&) {
  if (!view_) return;
  SetText(view_->GetNode("page12_messageText"), Language::Get("XinQuTeHui", "LimitTimeRecharge").value_or(""));
  // Stops the timer of an earlier update before its counter is replaced; with no time left, none
  // is started again.
  my_timer_.Cancel();
  cd_time_ = static_cast<std::int64_t>(OpenServiceAcitivityData::GetXQTHLimitedTimeRechargeTime());
  if (cd_time_ > 0) {
    OnFlushTime();
    my_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnFlushTime(); }, 1);
  } else {
    SetText(view_->GetNode("page12_timeText"), "");
  }
  if (item_list) {
    item_list->SetDataList(std::vector<std::any>());
    const std::vector<XQTHLimitedRechargeRow> rows = Rows(cd_time_);
    item_list->SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
    item_list->JumpToTop();
  }
}

void XinQuTeHuiPage12::OnFlushTime() {
  if (!view_) return;
  if (cd_time_ <= 0) {
    SetText(view_->GetNode("page12_timeText"), "");
    my_timer_.Cancel();
    return;
  }
  SetText(view_->GetNode("page12_timeText"), TimeUtil::FormatSecond2Str(static_cast<double>(cd_time_)));
  --cd_time_;
}

// The timer's callback captures this page, so it is cancelled before the list and the view pointer
// are given up. The view is not owned and is merely forgotten.
void XinQuTeHuiPage12::DeleteMe() {
  my_timer_.Cancel();
  item_list.reset();
  view_ = nullptr;
}
