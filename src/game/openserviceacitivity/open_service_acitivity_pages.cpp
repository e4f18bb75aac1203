#include "game/openserviceacitivity/open_service_acitivity_pages.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
constexpr double kCellStep = 90;
constexpr int kAwardCells = 6;

OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

void Show(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

void SetText(engine::Node* n, const std::string& s) {
  if (auto* t = dynamic_cast<engine::Text*>(n)) t->SetString(s);
}

std::vector<engine::RefPtr<BaseCell>> MakeCells(engine::Node* pane, int n, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> out;
  if (!pane) return out;
  for (int i = 1; i <= n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i));
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetVisible(false);
    pane->AddChild(cell, 5);
    out.push_back(std::move(cell));
  }
  return out;
}

void OpenView(std::string_view view, std::optional<int> tab = std::nullopt) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view, tab);
}
}  // namespace

void ShowOpenServerAwards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  const std::size_t shown = std::min(items.size(), cells.size());
  engine::Node* pane = cells.empty() || !cells[0] ? nullptr : cells[0]->GetParent();
  const double width = pane ? pane->GetContentSize().width : 0;
  const double height = pane ? pane->GetContentSize().height : 0;
  // Fewer than four are centred; a fuller row starts at the left edge.
  const double row = static_cast<double>(shown) * kCellStep;
  const double start = (shown < 4 ? (width - row) / 2 : 0) + kCellStep / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].get();
    if (!cell) continue;
    cell->SetVisible(i < shown);
    if (i >= shown) continue;
    cell->SetData(items[i]);
    cell->SetPosition(start + static_cast<double>(i) * kCellStep, height / 2);
  }
}

void PageEvents::Reset() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
}

// ======== gift ladders ========

void GiftRender::OnFlush() {
  const auto* const* group = GetDataAs<const OpenServerGiftGroup*>();
  SetName("gift_ladder_" + std::to_string(GetIndex()));
  if (!group || !*group) return;
  const OpenServerGiftEntry* next = nullptr;
  for (const OpenServerGiftEntry& e : (*group)->entries)
    if (e.getReward == 0) {
      next = &e;
      break;
    }
  SetText(FindNode("gift_name"), next ? next->name : "");
  SetText(FindNode("gift_price"), next ? std::to_string(next->cost) : "");
  Show(FindNode("gift_select"), IsSelect());
}

void GiftRender::OnSelectChange(bool selected) { Show(FindNode("gift_select"), selected); }

void OpenServiceAcitivityGiftPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  engine::Node* parent = view->GetNode("layout_gift");
  list_ = MakeLayoutList<GiftRender>(*view, parent, "ph_gift_list", "ph_gift_item", {.name = "gift_list", .z = 5});
  if (list_) list_->SetSelectCallBack([this](BaseRender*, int) { FlushGift(); });
  cells_ = MakeCells(view->GetNode("gift_award_pane"), kAwardCells, "gift_cell_");
  XUI::AddClickEventListener(view->GetNode("gift_btn_buy"), [this](engine::Node*) { OnClickBuy(); });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_GIFT_GIRD_BACK, [this] { UpdateData(json::object()); }));
}

void OpenServiceAcitivityGiftPage::UpdateData(const json& param_t) {
  if (!list_ || !Model()) return;
  const int keep = std::max(1, list_->GetCurSelectIndex());
  list_->SetDataList(Model()->GetGiftData());
  // "SelectData" names a list position; 0 (a ladder not on offer) selects nothing.
  if (param_t.contains("SelectData")) {
    const json& sel = param_t["SelectData"];
    const int key =
        sel.is_object() && sel.contains("key") && sel["key"].is_number_integer() ? sel["key"].get<int>() : 0;
    if (key <= 0) return;
    pending_select_ = key;
    select_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          if (list_ && pending_select_ >= 1 && pending_select_ <= list_->GetCount())
            list_->SelectIndex(pending_select_);
          pending_select_ = 0;
          ShowJumpAction();
        },
        kSelectDelay);
    return;
  }
  if (list_->GetCount() > 0) list_->SelectIndex(std::min(keep, list_->GetCount()));
  FlushGift();
}

void OpenServiceAcitivityGiftPage::FlushGift() {
  BaseRender* cell = list_ ? list_->GetItemAt(list_->GetCurSelectIndex()) : nullptr;
  const auto* const* group = cell ? cell->GetDataAs<const OpenServerGiftGroup*>() : nullptr;
  const OpenServiceAcitivityData::CanGift can = group && *group && Model()
                                                    ? Model()->GetCanGiftDataByType((*group)->gift_type)
                                                    : OpenServiceAcitivityData::CanGift{};
  ShowOpenServerAwards(cells_, can.entry ? can.entry->awards : std::vector<AwardRecord>{});
  if (!view_) return;
  SetText(view_->GetNode("gift_txt_name"), can.entry ? can.entry->name : "");
  SetText(view_->GetNode("gift_txt_price"), can.entry ? std::to_string(can.entry->cost) : "");
  SetText(view_->GetNode("gift_txt_old_price"), can.entry ? std::to_string(can.entry->oldPrice) : "");
  Show(view_->GetNode("gift_btn_buy"), can.can);
}

void OpenServiceAcitivityGiftPage::ShowJumpAction() {
  if (view_) Show(view_->GetNode("gift_jump_arrow"), list_ && list_->GetCurSelectIndex() > 0);
}

void OpenServiceAcitivityGiftPage::OnClickBuy() {
  BaseRender* cell = list_ ? list_->GetItemAt(list_->GetCurSelectIndex()) : nullptr;
  const auto* const* group = cell ? cell->GetDataAs<const OpenServerGiftGroup*>() : nullptr;
  if (!group || !*group || !Model() || !Ctrl()) return;
  const OpenServiceAcitivityData::CanGift can = Model()->GetCanGiftDataByType((*group)->gift_type);
  if (can.can) Ctrl()->SendBuyOpenServerGiftReq((*group)->gift_type, can.position);
}

void OpenServiceAcitivityGiftPage::DeleteMe() {
  events_.Reset();
  select_timer_.Cancel();
  pending_select_ = 0;
  list_.reset();
  cells_.clear();
  view_ = nullptr;
}

// ======== races ========

OpenSevrAthleticAwardItem::~OpenSevrAthleticAwardItem() { timer_.Cancel(); }

void OpenSevrAthleticAwardItem::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(FindNode("ath_award_pane"), 4, "ath_cell_");
  XUI::AddClickEventListener(FindNode("ath_btn_fetch"), [this](engine::Node*) {
    const AthleticReward* r = GetDataAs<AthleticReward>();
    if (r && Ctrl()) Ctrl()->ReqSingleGetData(r->act_type, r->idx);
  });
}

void OpenSevrAthleticAwardItem::OnFlush() {
  SetName("ath_award_" + std::to_string(GetIndex()));
  const AthleticReward* r = GetDataAs<AthleticReward>();
  if (!r) return;
  SetText(FindNode("ath_txt_desc"), r->desc);
  ShowOpenServerAwards(cells_, r->awards);
  SetText(FindNode("ath_txt_count"),
          r->max_cnt == -1 ? Language::Text("OpenServiceAcitivity", "NoLimit") : std::to_string(r->rest_cnt));
  namespace S = OPEN_ATHLETICS_FETCH_STATE;
  Show(FindNode("ath_btn_fetch"), r->state == S::CAN_FETCH);
  if (auto* stamp = FindNode<engine::ImageView>("ath_img_stamp")) {
    stamp->SetVisible(r->state != S::CAN_FETCH);
    const char* name = r->state == S::HAVE_FETCHED ? "stamp_10" : r->state == S::NO_CNT ? "stamp_11" : "stamp_3";
    stamp->LoadTexture(ResPath::GetCommon(name));
  }
}

void OpenSevrAthleticAwardItem::SetTimerCountDown() {
  if (!GetDataAs<AthleticReward>()) return;
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { SetTimerCountDown(); }, 60);
  const std::int64_t left =
      TimeUtil::SecondsLeftToOpenDayEnd(OpenServiceAcitivityData::OpenServerDay(),
                                        OpenServiceAcitivityData::TodayOpenDay(), TimeCtrl::ServerNowSeconds());
  if (left <= 0) {
    SetText(FindNode("ath_txt_time"), "");
    SetText(FindNode("ath_txt_fetch"), "");
    timer_.Cancel();
    return;
  }
  const TimeParts p = TimeUtil::Format2TableDHM(static_cast<double>(left));
  SetText(FindNode("ath_txt_time"),
          FormatText(Language::Text("OpenServiceAcitivity", "CountDownTime"), p.day, p.hour, p.min));
  SetText(FindNode("ath_txt_fetch"), Language::Text("OpenServiceAcitivity", "Fetch"));
}

std::vector<AthleticReward> OpenServiceLevelAthleticPage::SortedRewards(int act_type) {
  const std::vector<AthleticReward>* list = Model() ? Model()->GetOpenSerOneAthleticData(act_type) : nullptr;
  std::vector<AthleticReward> out = list ? *list : std::vector<AthleticReward>{};
  SafeSort(out, [](const AthleticReward& a, const AthleticReward& b) {
    if (a.rank_l != b.rank_l) return a.rank_l > b.rank_l;
    return a.idx < b.idx;
  });
  return out;
}

void OpenServiceLevelAthleticPage::InitPage(XuiBaseView* view) {
  // The seven race tabs share this page: set up once per load of the window.
  if (view_) return;
  view_ = view;
  if (!view) return;
  list_ = MakeLayoutList<OpenSevrAthleticAwardItem>(*view, view->GetNode("layout_lev_ahletic"), "ph_ath_list",
                                                    "ph_ath_item", {.name = "ath_award_list", .z = 5});
  gift_cells_ = MakeCells(view->GetNode("ath_gift_pane"), 4, "ath_gift_cell_");
  XUI::AddClickEventListener(view->GetNode("ath_btn_buy"), [this](engine::Node*) {
    if (Ctrl() && act_type_)
      Ctrl()->BuyOpenSerRaceStandardGiftReq(act_type_, Model()->GetOpenServerAthleticMyLv(act_type_).pos);
  });
  XUI::AddClickEventListener(view->GetNode("ath_btn_refine"), [](engine::Node*) {
    if (LevelRefineCtrl::Instance && LevelRefineCtrl::Instance->GetLevelUpFunIsOpen())
      OpenView(ViewName::LevelRefineView);
  });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_LEVEL_ATHLETIC, [this](int type) {
    if (type == act_type_) Flush();
  }));
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_XQTH_GIFT_BAG_DATA, [this](int type) {
    if (type == act_type_) Flush();
  }));
}

void OpenServiceLevelAthleticPage::UpdateData(const json& param_t) {
  if (param_t.contains("idx") && param_t["idx"].is_number_integer())
    act_type_ = OpenServiceAcitivityData::RaceTypeOfTab(param_t["idx"].get<int>());
  if (!act_type_) return;
  if (Ctrl()) Ctrl()->ReqOpenSerRaceStandardReq(act_type_);
  Flush();
}

void OpenServiceLevelAthleticPage::Flush() {
  if (!view_ || !Model()) return;
  if (list_) list_->SetDataList(SortedRewards(act_type_));
  const AthleticMyLv lv = Model()->GetOpenServerAthleticMyLv(act_type_);
  SetText(view_->GetNode("ath_txt_lv"),
          FormatText(OpenServiceAcitivityData::GetAthleticCurLvTitle(act_type_), lv.my_state, lv.my_star));
  const auto gift = Model()->GetOpenSerAthleticGiftCfg(act_type_);
  ShowOpenServerAwards(gift_cells_, gift ? gift->first.awards : std::vector<AwardRecord>{});
  SetText(view_->GetNode("ath_txt_gift_name"), gift ? gift->first.sItemName : "");
  SetText(view_->GetNode("ath_txt_gift_price"), gift ? std::to_string(gift->first.yuanbao) : "");
  SetText(view_->GetNode("ath_txt_gift_old"), gift ? std::to_string(gift->first.yuanbao2) : "");
  Show(view_->GetNode("ath_btn_buy"), gift && !gift->second);
}

void OpenServiceLevelAthleticPage::DeleteMe() {
  events_.Reset();
  list_.reset();
  gift_cells_.clear();
  view_ = nullptr;
}

// ======== daily ranks ========

void OpenSevrAthleticRankItem::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(FindNode("rank_award_pane"), 4, "rank_cell_");
}

void OpenSevrAthleticRankItem::OnFlush() {
  SetName("rank_row_" + std::to_string(GetIndex()));
  const AthleticRankRow* r = GetDataAs<AthleticRankRow>();
  if (!r) return;
  SetText(FindNode("rank_txt_rank"),
          r->from == r->to ? std::to_string(r->from) : std::to_string(r->from) + "-" + std::to_string(r->to));
  // Other players' names are shown as plain text.
  SetText(FindNode("rank_txt_name"), r->name.empty() ? Language::Text("OpenServiceAcitivity", "NoRankName") : r->name);
  ShowOpenServerAwards(cells_, r->awards);
}

std::vector<AthleticRankRow> OpenServiceAthleticRankPage::Rows(int rank_type) {
  std::vector<AthleticRankRow> out;
  TablePtr cfg = OpenServiceAcitivityData::GetAthleticRankCfg(rank_type);
  const json* ranks = cfg ? FindSetMember(*cfg, "ranks") : nullptr;
  if (!ranks || !ranks->is_array() || ranks->empty()) {
    if (engine::logging::FirstTime("openserver daily rank bands " + std::to_string(rank_type)))
      ErrorLog("[OpenServiceAthleticRankPage] daily rank ", rank_type, " has no bands");
    return out;
  }
  const std::vector<AthleticRankEntry>* holders = Model() ? Model()->GetAthleticRankData(rank_type) : nullptr;
  for (const json& band : *ranks) {
    const json* range = FindSetMember(band, "range");
    const std::optional<std::pair<int, int>> r = range ? ReadIntPair(*range) : std::nullopt;
    if (!r) continue;
    AthleticRankRow row{r->first, r->second, "", {}};
    if (const json* awards = FindSetMember(band, "awards")) row.awards = ReadAwardRecords(*awards, "ranks.awards");
    if (holders)
      for (const AthleticRankEntry& e : *holders)
        if (e.rank == r->first) row.name = e.name;
    out.push_back(std::move(row));
  }
  return out;
}

bool OpenServiceAthleticRankPage::TypeOpenToday(int rank_type) {
  if (!Model()) return false;
  const auto w = Model()->GetTabbarOpenTime(TabIndex::openserviceacitivity_athletic_rank, rank_type);
  const int d = OpenServiceAcitivityData::TodayOpenDay();
  return w && w->first <= d && d <= w->last;
}

struct OpenServiceAthleticRankPage::TopPlayer {
  engine::Text* name = nullptr;
  ScopedNotify pending;
};

void OpenServiceAthleticRankPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view || !Model()) return;
  engine::Node* parent = view->GetNode("layout_ahletic_rank");
  list_ = MakeLayoutList<OpenSevrAthleticRankItem>(*view, parent, "ph_rank_list", "ph_rank_item",
                                                   {.name = "rank_list", .z = 5});
  if (engine::Node* bar = view->GetNode("rank_sub_bar")) {
    sub_bar_ = std::make_unique<TabbarTwo>();
    std::vector<std::string> titles(Model()->GetAthleticRankTabName().begin(), Model()->GetAthleticRankTabName().end());
    sub_bar_->Create(
        bar, 0, 0, [this](int pos) { SelectType(pos); }, titles);
    sub_bar_->SetCheckFunc(
        [](int pos) {
          return pos < 1 || pos > 8 ||
                 !TypeOpenToday(OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(pos - 1)]);
        },
        nullptr);
    sub_bar_->SetTabbtnModal();
  }
  top_ = std::make_shared<TopPlayer>();
  top_->name = view->GetNode<engine::Text>("rank_txt_top_name");
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_ATHLETIC_RANK_DATA, [this] { Flush(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Flush(); }, 1);
}

void OpenServiceAthleticRankPage::SelectType(int position) {
  if (position < 1 || position > 8) return;
  rank_type_ = OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(position - 1)];
  if (Ctrl()) Ctrl()->SendMyRankingListDataReq(rank_type_);
  Flush();
  ShowTopPlayer();
}

void OpenServiceAthleticRankPage::UpdateData(const json& param_t) {
  if (!sub_bar_) return;
  int want = 0;
  if (param_t.contains("jump_tab_index") && param_t["jump_tab_index"].is_number_integer())
    want = param_t["jump_tab_index"].get<int>();
  if (want < 1 || want > 8 ||
      !TypeOpenToday(OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(want - 1)])) {
    want = 0;
    for (int pos = 1; pos <= 8 && !want; ++pos)
      if (TypeOpenToday(OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(pos - 1)]))
        want = pos;
  }
  if (!want) {
    Flush();
    return;
  }
  if (sub_bar_->GetCurSelectIndex() != want) sub_bar_->ChangeToIndex(want);
  SelectType(want);
}

void OpenServiceAthleticRankPage::Flush() {
  if (!view_ || !Model()) return;
  if (list_) list_->SetDataList(rank_type_ ? Rows(rank_type_) : std::vector<AthleticRankRow>{});
  const AthleticMyRank mine = Model()->GetAthleticMyRankInfo(rank_type_);
  SetText(view_->GetNode("rank_txt_my_rank"),
          mine.rank > 0 ? FormatText(Language::Text("OpenServiceAcitivity", "MyRank"), mine.rank)
                        : Language::Text("OpenServiceAcitivity", "NotRanked"));
  const auto w =
      rank_type_ ? Model()->GetTabbarOpenTime(TabIndex::openserviceacitivity_athletic_rank, rank_type_) : std::nullopt;
  const std::int64_t left = w ? TimeUtil::SecondsLeftToOpenDayEnd(w->last, OpenServiceAcitivityData::TodayOpenDay(),
                                                                  TimeCtrl::ServerNowSeconds())
                              : 0;
  SetText(view_->GetNode("rank_txt_time"), left > 0 ? TimeUtil::FormatSecond2Str(static_cast<double>(left), 1)
                                                    : Language::Text("OpenServiceAcitivity", "RankEnded"));
}

void OpenServiceAthleticRankPage::ShowTopPlayer() {
  if (!top_ || !Model()) return;
  const std::vector<AthleticRankEntry>* list = Model()->GetAthleticRankData(rank_type_);
  const AthleticRankEntry* first = nullptr;
  if (list)
    for (const AthleticRankEntry& e : *list)
      if (e.rank == 1) first = &e;
  if (top_->name) top_->name->SetString(first ? first->name : "");
  if (!first || !BrowseCtrl::Instance) return;
  // The answer may come after the window let go of its widgets: it reaches the display only
  // while the page still holds it.
  std::weak_ptr<TopPlayer> weak = top_;
  top_->pending = BrowseCtrl::Instance->BrowRoleInfo(0, first->name, first->role_id, 0, FORMVIEW_OUTLINE_RANKING,
                                                     [weak](const BrowseRoleRecord& rec) {
                                                       if (std::shared_ptr<TopPlayer> t = weak.lock())
                                                         if (t->name) t->name->SetString(rec.name);
                                                     });
}

void OpenServiceAthleticRankPage::DeleteMe() {
  events_.Reset();
  timer_.Cancel();
  list_.reset();
  if (sub_bar_) sub_bar_->DeleteMe();
  sub_bar_.reset();
  top_.reset();
  view_ = nullptr;
}

// ======== charge investment ========

void ChargeInvestBtnCell::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("invest_btn"), [this](engine::Node*) {
    const ChargeInvestOptionRow* r = GetDataAs<ChargeInvestOptionRow>();
    if (r && Ctrl()) Ctrl()->OpenServiceChargeInvestReq(r->option);
  });
}

void ChargeInvestBtnCell::OnFlush() {
  SetName("invest_option_" + std::to_string(GetIndex()));
  const ChargeInvestOptionRow* r = GetDataAs<ChargeInvestOptionRow>();
  if (!r) return;
  SetText(FindNode("invest_txt_cost"), std::to_string(r->need_cost));
  SetText(FindNode("invest_txt_rate"), std::to_string(r->rate) + "%");
  Show(FindNode("invest_btn"), r->is_invest != 1);
  XUI::SetButtonEnabled(FindNode("invest_btn"), r->period_running);
  Show(FindNode("invest_img_done"), r->is_invest == 1);
}

void ChargeInvestRewardCell::OnFlush() {
  SetName("invest_day_" + std::to_string(GetIndex()));
  const ChargeInvestDayRow* r = GetDataAs<ChargeInvestDayRow>();
  if (!r) return;
  SetText(FindNode("invest_day_txt"), FormatText(Language::Text("OpenServiceAcitivity", "InvestDay"), r->day));
  SetText(FindNode("invest_day_amount"), std::to_string(r->amount));
  Show(FindNode("invest_day_got"), r->claimed >= r->amount);
}

bool OpenServiceChargeInvestPage::PeriodRunning(int period) {
  const std::vector<InvestCfgPeriod> cfg = OpenServiceAcitivityData::InvestPeriods();
  if (period < 1 || period > static_cast<int>(cfg.size())) return false;
  const OpenDayWindow& w = cfg[static_cast<std::size_t>(period - 1)].cond;
  const int d = OpenServiceAcitivityData::TodayOpenDay();
  return w.first <= d && d <= w.last;
}

void OpenServiceChargeInvestPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  if (Model()) Model()->SetOpenServerChargeInvestTip(0);
  list_ = MakeLayoutList<ChargeInvestBtnCell>(*view, view->GetNode("layout_charge_invest"), "ph_invest_list",
                                              "ph_invest_item", {.name = "invest_list", .z = 5});
  if (engine::Node* bar = view->GetNode("invest_sub_bar")) {
    sub_bar_ = std::make_unique<TabbarTwo>();
    std::vector<std::string> titles;
    const std::size_t n = OpenServiceAcitivityData::InvestPeriods().size();
    for (std::size_t i = 1; i <= n; ++i)
      titles.push_back(FormatText(Language::Text("OpenServiceAcitivity", "InvestPeriod"), i));
    sub_bar_->Create(
        bar, 0, 0,
        [this](int pos) {
          period_ = pos;
          Flush();
        },
        titles);
  }
  XUI::AddClickEventListener(view->GetNode("invest_btn_fetch"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->OpenServiceChargeInvestReq(-1);
  });
  XUI::AddClickEventListener(view->GetNode("invest_btn_list"),
                             [](engine::Node*) { OpenView(ViewName::OpenServiceChargeInvestAwardTips); });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_CHARGE_INVEST_CHANGE, [this] { Flush(); }));
}

void OpenServiceChargeInvestPage::UpdateData(const json&) {
  if (!sub_bar_) return;
  if (period_ == 0) {
    const int n = static_cast<int>(OpenServiceAcitivityData::InvestPeriods().size());
    period_ = 1;
    for (int p = 1; p <= n; ++p)
      if (PeriodRunning(p)) {
        period_ = p;
        break;
      }
    sub_bar_->ChangeToIndex(period_);
  }
  Flush();
}

void OpenServiceChargeInvestPage::Flush() {
  if (!view_ || !Model()) return;
  // Grey, never refused: a past or future period can still be looked at.
  if (sub_bar_)
    for (int p = 1; p <= sub_bar_->GetCount(); ++p)
      if (TabbarToggle* t = sub_bar_->GetToggle(p))
        t->SetColor(PeriodRunning(p) ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128});
  std::vector<ChargeInvestOptionRow> rows;
  const std::vector<InvestCfgPeriod> cfg = OpenServiceAcitivityData::InvestPeriods();
  const auto& data = Model()->GetOpenServerChargeInvestDataList();
  if (period_ >= 1 && period_ <= static_cast<int>(cfg.size())) {
    const InvestCfgPeriod& p = cfg[static_cast<std::size_t>(period_ - 1)];
    for (std::size_t j = 0; j < p.options.size(); ++j) {
      ChargeInvestOptionRow row;
      row.period = period_;
      row.option = static_cast<int>(j) + 1;
      row.need_cost = j < p.needCost.size() ? p.needCost[j] : 0;
      row.rate = OpenServiceAcitivityData::InvestRate(p, j);
      const std::size_t pi = static_cast<std::size_t>(period_ - 1);
      row.is_invest = pi < data.size() && j < data[pi].arr.size() ? data[pi].arr[j].is_invest : 0;
      row.period_running = PeriodRunning(period_);
      rows.push_back(row);
    }
  }
  if (list_) list_->SetDataList(rows);
  const auto [today, other] = Model()->GetOpenServerChargeInvestGoldNum();
  SetText(view_->GetNode("invest_txt_today"), std::to_string(today));
  SetText(view_->GetNode("invest_txt_total"), std::to_string(Model()->GetOpenServerChargeInvestAllShouYi()));
  XUI::SetButtonEnabled(view_->GetNode("invest_btn_fetch"), today > 0 || other > 0);
}

void OpenServiceChargeInvestPage::DeleteMe() {
  events_.Reset();
  list_.reset();
  if (sub_bar_) sub_bar_->DeleteMe();
  sub_bar_.reset();
  period_ = 0;
  view_ = nullptr;
}

// ======== the smaller tabs ========

void OpenServerLinkPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view) return;
  cells_ = MakeCells(view->GetNode(layout_ + "_awards"), kAwardCells, layout_ + "_cell_");
  XUI::AddClickEventListener(view->GetNode(go_), [this](engine::Node*) { OnGo(); });
}

void OpenServerLinkPage::UpdateData(const json&) {
  if (!view_) return;
  ShowOpenServerAwards(cells_, Awards());
  Refresh();
}

void OpenServerLinkPage::DeleteMe() {
  events_.Reset();
  cells_.clear();
  view_ = nullptr;
}

void OpenServiceAcitivityBossPage::OnGo() { OpenView(ViewName::Boss); }

std::vector<AwardRecord> OpenServiceAcitivityBossPage::Awards() const {
  TablePtr cfg = OpenServiceAcitivityData::OpenServerCfg();
  const json* boss = cfg ? FindMember(*cfg, "BossArrives") : nullptr;
  const json* awards = boss ? FindSetMember(*boss, "awards") : nullptr;
  return awards ? ReadAwardRecords(*awards, "BossArrives.awards") : std::vector<AwardRecord>{};
}

void OpenServiceAcitivityLcZbPage::OnGo() { OpenView(ViewName::WangChengZhengBa); }

std::vector<AwardRecord> OpenServiceAcitivityLcZbPage::Awards() const {
  if (!Model()) return {};
  return Model()->GetGCData()[0];
}

void OpenServiceAcitivityLcZbPage::Refresh() {
  if (!Model()) return;
  const auto lists = Model()->GetGCData();
  SetText(view_->GetNode("lczb_txt_leader"), std::to_string(lists[1].size()));
  SetText(view_->GetNode("lczb_txt_member"), std::to_string(lists[2].size()));
}

void OpenServerGuildCell::OnFlush() {
  SetName("guild_pack_" + std::to_string(GetIndex()));
  const GuildPackRow* r = GetDataAs<GuildPackRow>();
  if (!r) return;
  SetText(FindNode("guildpack_txt_day"), FormatText(Language::Text("OpenServiceAcitivity", "RedPackDay"), r->pos));
  SetText(FindNode("guildpack_txt_name"),
          r->guild.empty() ? Language::Text("OpenServiceAcitivity", "NoGuild") : r->guild);
}

std::vector<GuildPackRow> OpenServerGuildPackPage::Rows() {
  std::vector<GuildPackRow> out;
  TablePtr cfg = OpenServiceAcitivityData::OpenServerCfg();
  const json* rows = cfg ? FindSetMember(*cfg, "GuildSiegeRedPacket") : nullptr;
  if (!rows || !rows->is_array()) return out;
  const auto* names = Ctrl() ? &Ctrl()->GetGuildRedPackNames() : nullptr;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    GuildPackRow r{static_cast<int>(i) + 1, ""};
    if (names && *names)
      if (auto it = (*names)->find(r.pos); it != (*names)->end()) r.guild = it->second;
    out.push_back(std::move(r));
  }
  return out;
}

void OpenServerGuildPackPage::InitPage(XuiBaseView* view) {
  OpenServerLinkPage::InitPage(view);
  if (!view) return;
  list_ = MakeLayoutList<OpenServerGuildCell>(*view, view->GetNode("layout_guild_pack"), "ph_guildpack_list",
                                              "ph_guildpack_item", {.name = "guild_pack_list", .z = 5});
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_GUILD_RED_PACK, [this] { Refresh(); }));
}

void OpenServerGuildPackPage::UpdateData(const json& p) {
  if (Ctrl()) Ctrl()->SCGuildRedPack();
  OpenServerLinkPage::UpdateData(p);
}

void OpenServerGuildPackPage::Refresh() {
  if (list_) list_->SetDataList(Rows());
}

void OpenServerGuildPackPage::DeleteMe() {
  list_.reset();
  OpenServerLinkPage::DeleteMe();
}

void OpenServerGuildPackPage::OnGo() { OpenView(ViewName::Guild); }

void OpenServerRedBagRainPage::OnGo() { OpenView(ViewName::Activity); }

void OpenServerXunBaoPage::OnGo() { OpenView(ViewName::Explore); }

std::vector<AwardRecord> OpenServerXunBaoPage::Awards() const {
  return OpenServiceAcitivityData::GetOpenSerExploreAwards();
}

void OpenServiceAcitivityFashionPage::OnGo() {
  OpenView(ViewName::Shop, 4);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
}
