/*
 * Runs a tab with two award lists, of which one is shown at a time, plus a daily gift and optional
 * adverts. InitPage builds the nodes and binds events, while UpdateData picks the sub-page and
 * fills the gift cells. SelectSubPage and DataRefresh both go through FillList, ListPosition and
 * DailyGiftButtons in that order, sharing pageIndex and totalData. Claim states come from
 * ChargeAwardData for the charge-day list and the daily gift, and from ChargeFirstData for the
 * cumulative list.
 */
#include "game/charge_award/charge_award_page_two.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_data.h"
#include "game/charge_award/charge_award_event.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/vip/super_vip_cfg.h"

namespace {
using node_util::Show;

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

constexpr double kGiftCellGap = 85;
constexpr double kFigureCentredUpTo = 60;

std::unique_ptr<ListView> MakeList(engine::Node* pane, RenderFactory factory, double space) {
  if (!pane) return nullptr;
  auto list = std::make_unique<ListView>();
  const engine::Size s = pane->GetContentSize();
  list->Create(pane, 0, 0, s.width, s.height, std::move(factory), ListView::Direction::Horizontal);
  list->SetItemsInterval(space);
  return list;
}

// Names the cells the list holds at this moment, so it has to follow SetDataList.
void NameRows(ListView* list, const char* prefix) {
  if (!list) return;
  for (BaseRender* cell : list->GetAllItems()) cell->SetName(prefix + std::to_string(cell->GetIndex()));
}
}  // namespace

// Expects awards in ascending chargeDays, since the last entry is taken as the highest. For awards
// at 1, 7, 31, 60 and 90 days, a count of 10 lists those up to 31, a count of 31 goes on to 60,
// and a count of 90 lists all five. Each row keeps its position in the full table; as the short
// list cuts only the tail of an ascending table, that position is also its row number, which
// ListPosition relies on when scrolling.
std::vector<ChargeDayRow> ChargeAwardPageTwo::ChargeDayRows(const std::vector<charge_award::ChargeDayAward>& all,
                                                            int charge_day, bool short_list) {
  std::vector<ChargeDayRow> rows;
  const int last = all.empty() ? 0 : all.back().chargeDays;
  int position = 0;
  for (const charge_award::ChargeDayAward& a : all) {
    ++position;
    if (!short_list) {
      rows.push_back({position, a});
      continue;
    }
    if (charge_day < kShortList) {
      if (a.chargeDays <= kShortList) rows.push_back({position, a});
      continue;
    }
    rows.push_back({position, a});
    // Short of the last award, the list ends at the next award still to reach.
    if (charge_day < last && a.chargeDays > charge_day) break;
  }
  return rows;
}

// Counts positions in the full table but asks for the state by the award's idx, as the two may
// differ. Without the data object the first award counts as unclaimed; an empty table also gives
// 1.
int ChargeAwardPageTwo::FirstUnclaimedDay(const std::vector<charge_award::ChargeDayAward>& all) {
  const ChargeAwardData* data = ChargeAwardData::Instance;
  int position = 0;
  for (const charge_award::ChargeDayAward& a : all) {
    ++position;
    if (!data || data->GetGiftState(a.idx) == 0) return position;
  }
  return 1;
}

std::int64_t ChargeAwardPageTwo::LimitHundredths(std::int64_t diamonds) {
  const TablePtr t = NamedTables::Get("GameMoneyExchangeRate");
  const std::int64_t rate = t ? NumberAs<std::int64_t>(*t, "GameMoneyExchangeRate").value_or(0) : 0;
  // Guards the division below as well as reporting the missing rate.
  if (rate <= 0) {
    ErrorLog("[ChargeAwardPageTwo] daily limit: no diamond exchange rate");
    return 0;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::int64_t whole = diamonds / rate;
  if (whole > kMax / 100) return kMax;
  if (whole < -(kMax / 100)) return -kMax;
  // Only the remainder is scaled here, and the fraction is cut off. At a rate of 10, 1234 diamonds
  // give 123 whole and 4 left over, so 40 hundredths and 12340 in all; at a rate of 3, 10 diamonds
  // give 333. A negative amount has a negative remainder, so both parts keep the same sign.
  const long double part = static_cast<long double>(diamonds % rate) * 100 / static_cast<long double>(rate);
  return whole * 100 + static_cast<std::int64_t>(part);
}

// Both thresholds are inclusive, and a missing config turns the adverts off. Without OtherData the
// day counts as 0.
bool ChargeAwardPageTwo::SuperVipAdverts() {
  const std::optional<SuperVipCfg> cfg = SuperVipCfg::Get();
  if (!cfg) return false;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return day >= cfg->first_open_day && RoleAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) >= cfg->total_real_diamond;
}

// With max at 200, 199 open cells pick list 1 and 200 pick list 2. An unreadable maximum counts as
// 0, which picks list 2 as well.
std::vector<AwardRecord> ChargeAwardPageTwo::DailyGiftAwards() {
  const TablePtr bag = NamedTables::Get("BagConfig");
  const std::int64_t max = bag ? FieldInt<std::int64_t>(*bag, "max").value_or(0) : 0;
  const std::int64_t open = RoleAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT);
  return charge_award::DailyAwards(max > open ? 1 : 2);
}

// Builds the page but leaves the day and cumulative lists empty; FillList sets their data once a
// sub-page is selected. Any node the view lacks leaves its member null, and later methods test for
// that.
void ChargeAwardPageTwo::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* pane = view_->GetNode("dayPane")) {
    figure_bar_ = NumberBar::Create();
    figure_bar_->SetName("figure_bar");
    figure_bar_->SetRootPath(ResPath::GetCommonPath("num_100_"));
    pane->AddChild(figure_bar_.get());
  }
  btn_list_ = MakeList(view_->GetNode("layout_charge_sub_btns"), MakeRenderFactory<ChargeAwardBtnCell>(), kBtnSpace);
  if (btn_list_) {
    btn_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectSubPage(index); });
    btn_list_->SetDataList(std::vector<ChargeAwardBtnRow>{{1}, {2}});
    NameRows(btn_list_.get(), "charge_sub_btn_");
  }
  day_list_ = MakeList(view_->GetNode("chargeDayItemPane"), MakeRenderFactory<ChargeAwardDayCell>(), kCellSpace);
  cum_list_ = MakeList(view_->GetNode("chargeItemPane"), MakeRenderFactory<ChargeAwardCumulativeCell>(), kCellSpace);
  if (engine::Node* panel = view_->GetNode("layout_adverts_reward_1")) {
    // Without the placeholder there is no position to use, so no gift cells are made and
    // UpdateData has nothing to fill.
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_daily_gift");
    for (int i = 0; i < 2 && ph; ++i) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("daily_gift_cell_" + std::to_string(i + 1));
      cell->SetPosition(ph->x + kGiftCellGap * i, ph->y);
      cell->SetVisible(false);
      panel->AddChild(cell.get(), 5);
      gift_cells_.push_back(cell);
    }
  }
  // With the option off, or without the node or placeholder, limit_bar_ stays null, and FillList
  // then skips the limit.
  if (engine::Node* layout = options_.daily_limit ? view_->GetNode("layout_day_needmoney") : nullptr) {
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_gold")) {
      limit_bar_ = NumberBar::Create();
      limit_bar_->SetName("limit_bar");
      limit_bar_->SetRootPath(ResPath::GetFightRoot("a_"));
      limit_bar_->SetGravity(NumberBarGravity::Center);
      limit_bar_->SetSpace(-10);
      limit_bar_->SetPosition(ph->x, ph->y);
      layout->AddChild(limit_bar_.get(), 5);
    }
  }
  // Index 0 is the daily gift, the same index DailyGiftButtons reads the claim state of.
  XUI::AddClickEventListener(view_->GetNode("get_btn"), [](engine::Node*) {
    if (ChargeAwardCtrl::Instance) ChargeAwardCtrl::Instance->GetChargeAwardGift(0);
  });
  XUI::AddClickEventListener(view_->GetNode("payBtn"), [this](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    if (view_ && options_.pay_closes) view_->Close();
  });
  XUI::AddClickEventListener(options_.adverts ? view_->GetNode("layout_adverts_reward_2") : nullptr,
                             [this](engine::Node*) {
                               if (ViewManager::Instance)
                                 ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_svip);
                               if (view_) view_->Close();
                             });
  // The two sub-pages take their claim states from different data objects, so both events lead to
  // the same redraw.
  gift_evt_ = GlobalEventSystem::Bind(ChargeAwardGiftEvent::ChargeAwardGiftDataBack, [this] { DataRefresh(); });
  first_evt_ = GlobalEventSystem::Bind(OtherEventType::FIRST_CHARGE_DATA, [this] { DataRefresh(); });
}

// No sub_index selects sub-page 2. When the key is present, 2 or [2] selects sub-page 2, while 1,
// [1], an empty array or the string "2" selects sub-page 1.
void ChargeAwardPageTwo::UpdateData(const nlohmann::json& param_t) {
  if (!view_) return;
  int sub_page = 2;
  if (param_t.is_object() && param_t.contains("sub_index")) {
    sub_page = 1;
    const nlohmann::json& v = param_t["sub_index"];
    const nlohmann::json* first = v.is_array() ? (v.empty() ? nullptr : &v[0]) : &v;
    if (first && first->is_number_integer() && first->get<std::int64_t>() == 2) sub_page = 2;
  }
  SelectSubPage(sub_page);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(DailyGiftAwards());
  for (std::size_t i = 0; i < gift_cells_.size(); ++i) {
    gift_cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) gift_cells_[i]->SetData(items[i]);
  }
}

// Any value but 1 becomes 2. FillList must come before ListPosition, which selects a row in the
// list just filled and, on sub-page 2, searches the totalData rebuilt there.
void ChargeAwardPageTwo::SelectSubPage(int sub_page) {
  if (!view_) return;
  pageIndex = sub_page == 1 ? 1 : 2;
  Show(view_->GetNode("chargeDayItemPane"), pageIndex == 1);
  Show(view_->GetNode("chargeItemPane"), pageIndex == 2);
  if (btn_list_) btn_list_->ChangeToIndex(pageIndex);
  FillList();
  ListPosition();
  DailyGiftButtons();
}

void ChargeAwardPageTwo::FillList() {
  if (!view_) return;
  if (pageIndex == 1) {
    const int c = RoleData::Instance ? RoleData::Instance->charge_day : 0;
    if (day_list_) {
      day_list_->SetDataList(ChargeDayRows(charge_award::ChargeDayAwards(), c, options_.short_list));
      NameRows(day_list_.get(), "charge_day_row_");
    }
    if (figure_bar_) {
      figure_bar_->SetHasWan(false);
      figure_bar_->SetNumber(c);
    }
    // When no limit covers the count, the bar keeps the number it had.
    if (const std::optional<std::int64_t> limit = charge_award::DayChargeLimit(c); limit && limit_bar_)
      limit_bar_->SetHundredths(LimitHundredths(*limit));
  } else {
    // The running number n is the row's place in the list and differs from the config idx, because
    // CumulativeAwards leaves out the lowest tiers. ListPosition scrolls by the former and checks
    // claims by the latter.
    totalData.clear();
    int n = 0;
    for (charge_award::CumulativeAward& a : charge_award::CumulativeAwards()) totalData.push_back({++n, std::move(a)});
    if (cum_list_) {
      cum_list_->SetDataList(totalData);
      NameRows(cum_list_.get(), "charge_total_row_");
    }
    if (figure_bar_) {
      figure_bar_->SetHasWan(true);
      figure_bar_->SetNumber(
          ItemData::DiamondToRmbYuan(RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0));
    }
  }
  // Comes last because the width of the new number decides where the figure goes.
  PlaceFigure();
}

// In a pane 100 wide, a figure 80 wide is anchored right at x = 100 and one 50 wide is centred at
// x = 50. A width of exactly 60 is still centred.
void ChargeAwardPageTwo::PlaceFigure() {
  engine::Node* pane = view_ ? view_->GetNode("dayPane") : nullptr;
  if (!figure_bar_ || !pane) return;
  const engine::Size s = pane->GetContentSize();
  const bool wide = figure_bar_->GetContentSize().width > kFigureCentredUpTo;
  figure_bar_->SetGravity(wide ? NumberBarGravity::Right : NumberBarGravity::Center);
  figure_bar_->SetPosition({wide ? s.width : s.width / 2, s.height / 2});
}

// Selects the row at once and moves it to the left edge after a delay. One timer serves both
// lists, so a new call first drops the pending scroll, even one for the other list. The timer
// holds a bare list pointer, so it must be cancelled before that list is destroyed.
void ChargeAwardPageTwo::ScrollLater(ListView* list, int row) {
  scroll_.Cancel();
  if (!list) return;
  list->ChangeToIndex(row);
  scroll_ = GlobalTimerQuest::AddDelayTimer([list, row] { list->SetSelectItemToLeft(row); }, kScrollDelay);
}

void ChargeAwardPageTwo::ListPosition() {
  if (!view_) return;
  // Hides what belongs to either sub-page first, so each branch only has to show its own.
  Show(view_->GetNode("yuanPic"), false);
  Show(view_->GetNode("tianPic"), false);
  Show(view_->GetNode("layout_day_needmoney"), false);
  if (pageIndex == 1) {
    ScrollLater(day_list_.get(), FirstUnclaimedDay(charge_award::ChargeDayAwards()));
    Show(view_->GetNode("tianPic"), true);
    Show(view_->GetNode("layout_day_needmoney"), options_.daily_limit);
  } else {
    // Stays at the first row when every award is claimed; without ChargeFirstData the search also
    // stops at the first row.
    int target = 1;
    for (const CumulativeRow& row : totalData)
      if (!ChargeFirstData::Instance || ChargeFirstData::Instance->CheckIsGetGiftByIndex(row.config.idx) == 0) {
        target = row.index;
        break;
      }
    ScrollLater(cum_list_.get(), target);
    Show(view_->GetNode("yuanPic"), true);
  }
  if (!options_.adverts) return;
  const bool svip = SuperVipAdverts();
  // Until the super-VIP conditions are met, the first advert panel and its image are left as they
  // are; only the second panel is hidden below.
  if (svip) {
    Show(view_->GetNode("layout_adverts_reward_1"), pageIndex == 1);
    if (auto* img = view_->GetNode<engine::ImageView>("img_adverts"))
      img->LoadTexture(ResPath::GetChargeAwardPath(pageIndex == 1 ? "panel_text_2" : "panel_text_7"));
  }
  Show(view_->GetNode("layout_adverts_reward_2"), svip && pageIndex == 2);
}

// Shows one of three: the claimed picture for a nonzero state, otherwise the claim button once
// today's recharge reaches kDailyGiftDiamonds, otherwise the pay button. Reaching the amount
// exactly is enough.
void ChargeAwardPageTwo::DailyGiftButtons() {
  if (!view_) return;
  engine::Node* get = view_->GetNode("get_btn");
  engine::Node* pay = view_->GetNode("payBtn");
  Show(view_->GetNode("getPic"), false);
  Show(pay, false);
  Show(get, false);
  const int state = ChargeAwardData::Instance ? ChargeAwardData::Instance->GetGiftState(0) : 0;
  if (state != 0) {
    Show(view_->GetNode("getPic"), true);
    return;
  }
  const std::int64_t today = RoleData::Instance ? RoleData::Instance->charge_gold_today : 0;
  Show(today >= ChargeAwardCtrl::kDailyGiftDiamonds ? get : pay, true);
}

// Keeps the current sub-page. The button list gets its data again so its cells are redrawn, and
// the selection is then set once more from pageIndex.
void ChargeAwardPageTwo::DataRefresh() {
  if (!view_) return;
  FillList();
  ListPosition();
  DailyGiftButtons();
  if (btn_list_) {
    btn_list_->SetDataList(std::vector<ChargeAwardBtnRow>{{1}, {2}});
    btn_list_->ChangeToIndex(pageIndex);
  }
}

// Order matters: the events and the scroll timer reach into the lists, so they are stopped before
// the lists are released. Bars and gift cells hang on the view's own nodes and are detached before
// their references are dropped.
void ChargeAwardPageTwo::DeleteMe() {
  GlobalEventSystem::UnBind(std::exchange(gift_evt_, 0));
  GlobalEventSystem::UnBind(std::exchange(first_evt_, 0));
  scroll_.Cancel();
  btn_list_.reset();
  day_list_.reset();
  cum_list_.reset();
  if (figure_bar_) figure_bar_->RemoveFromParent();
  figure_bar_.reset();
  if (limit_bar_) limit_bar_->RemoveFromParent();
  limit_bar_.reset();
  for (auto& c : gift_cells_) c->RemoveFromParent();
  gift_cells_.clear();
  view_ = nullptr;
}
