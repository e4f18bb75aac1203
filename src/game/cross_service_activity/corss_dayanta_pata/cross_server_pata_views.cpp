/*
 * Shows the tower's floor list and the ranking of one floor, joining server records with the
 * CrossMagicTowerCfg table. The list window asks for its data on load and fills its grid when the
 * answer event fires; from a row the player enters the floor or opens its ranking. The chosen
 * floor travels between the windows in crossPataRankIndex, which has to be set before the ranking
 * opens because its title, request, awards and claim all read it. Claim states are looked up per
 * floor and drive both the dots in the list and the claim button in the ranking.
 */
#include "game/cross_service_activity/corss_dayanta_pata/cross_server_pata_views.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Falls back to plain digits when the language table has no word for the number.
std::string Chn(int n) { return Language::Get("Common", "ChnNumTxt", n).value_or(std::to_string(n)); }

// A missing text node is ignored. Without a colour the text keeps the one it had, and a colour
// that can't be parsed becomes white.
void SetText(engine::Text* t, const std::string& s, const char* colour = nullptr) {
  if (!t) return;
  t->SetString(s);
  if (colour) t->SetTextColor(XuiParseColor(colour).value_or(engine::Color3B{255, 255, 255}));
}

// Gives -1 both without a controller and for an unknown floor, so callers that test for 0, 1 or 2
// show nothing in either case.
int GetState(int floor) {
  if (!CrossActivityCtrl::Instance) return -1;
  const auto& states = CrossActivityCtrl::Instance->GetCrossPataMyGetState();
  auto it = states.find(floor);
  return it == states.end() ? -1 : it->second;
}

int RankIndex() { return CrossActivityData::Instance ? CrossActivityData::Instance->crossPataRankIndex : -1; }

// Hides the cells that have no item, so an empty award list clears the whole row. Items beyond the
// number of cells are dropped.
void FillCells(std::span<engine::RefPtr<BaseCell>> cells, const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (!cells[k]) continue;
    cells[k]->SetVisible(k < items.size());
    if (k < items.size()) cells[k]->SetData(items[k]);
  }
}

}  // namespace

// ---- floor list ----

std::vector<CrossPataFloorRow> CrossServerPataNpcView::Floors() {
  std::vector<CrossPataFloorRow> out;
  const TablePtr cfg = NamedTables::Get("CrossMagicTowerCfg");
  const nlohmann::json* floors = cfg ? FindMember(*cfg, "floors") : nullptr;
  if (!floors || !floors->is_array()) return out;
  for (const nlohmann::json& f : *floors)
    out.push_back({FieldInt<int>(f, "openServerDay").value_or(0), FieldInt<int>(f, "circle").value_or(0)});
  return out;
}

// Pairs the player's records with the table by position. Five records against four floors give
// four lines and one log entry, as the loop stops at the first record without a floor.
std::vector<CrossPataLineData> CrossServerPataNpcView::Lines(const CrossPataNpcRecord& r) {
  const std::vector<CrossPataFloorRow> floors = Floors();
  std::vector<CrossPataLineData> out;
  for (std::size_t i = 0; i < r.myDataList.size(); ++i) {
    if (i >= floors.size()) {
      if (engine::logging::FirstTime("CrossPata floor " + std::to_string(i + 1)))
        Log("CrossServerPataNpcView: no floor row ", i + 1);
      break;
    }
    // myFloor is copied into the line so that ShowOf can decide from the line alone.
    out.push_back({static_cast<int>(i + 1), r.myDataList[i], floors[i], r.myFloor});
  }
  return out;
}

CrossServerPataNpcLevelCell::CrossServerPataNpcLevelCell(nlohmann::json row_layout)
    : LayoutCell(std::move(row_layout), {600, 100}) {}

CrossServerPataNpcLevelCell::~CrossServerPataNpcLevelCell() = default;

// Decides text, colour and greying from its arguments, without reading shared data, so the same
// inputs give the same result.
CrossServerPataNpcLevelCell::Show CrossServerPataNpcLevelCell::ShowOf(const CrossPataLineData& d, int open_day,
                                                                      int circle) {
  Show s;
  // Set first as a default: a lock reason found further down replaces it, so a killed floor that
  // is locked by day shows the day.
  if (d.userData.bossState == 1) {
    s.state_text = "已击杀，可查看排行";
    s.state_colour = "FFCC33";
  }
  // A myFloor of 0 ties the player to no floor; otherwise just that floor is open. With myFloor 2,
  // floor 3 is greyed even when day and circle suffice, and gets no lock text.
  s.open = (d.myFloor == 0 || d.myFloor == d.floor) && d.cfg.openServerDay <= open_day && d.cfg.circle <= circle;
  if (s.open) {
    // An open floor still turns grey once its boss is killed.
    s.grey = d.userData.bossState == 1;
    return s;
  }
  s.grey = true;
  // One reason is shown, the day before the circle. On day 3 with circle 1, a floor needing day 5
  // and circle 2 shows the day.
  if (open_day < d.cfg.openServerDay) {
    s.state_text = FormatText("第%s日开放", d.cfg.openServerDay);
    s.state_colour = "ff0000";
  } else if (circle < d.cfg.circle) {
    s.state_text = FormatText("需要%s转", d.cfg.circle);
    s.state_colour = "ff0000";
  }
  return s;
}

void CrossServerPataNpcLevelCell::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("layout_go"), [this](engine::Node*) { Enter(); });
  XUI::AddClickEventListener(FindNode("layout_rank"), [this](engine::Node*) {
    const CrossPataLineData* d = GetDataAs<CrossPataLineData>();
    if (!d) return;
    // Must come before Open, since the ranking reads this floor for its title and its request.
    if (CrossActivityData::Instance) CrossActivityData::Instance->crossPataRankIndex = d->floor;
    if (ViewManager::Instance) {
      ViewManager::Instance->Open(ViewName::CrossServerPataRankView);
      ViewManager::Instance->Close(ViewName::CrossServerPataNpcView);
    }
  });
  // Both the ranking answer and the claim state answer refresh the dot, so it can change without
  // the list being refilled.
  rank_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewDataBack, [this] { FlushDot(); }));
  state_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewGetStateBack, [this] { FlushDot(); }));
}

void CrossServerPataNpcLevelCell::Enter() {
  const CrossPataLineData* d = GetDataAs<CrossPataLineData>();
  if (!d) return;
  // The floor is copied because the alert may run go later, when this row could hold other data.
  const int floor = d->floor;
  auto go = [floor] {
    CrossActivityCtrl::ReqEnterCrossPataCopy(floor);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossServerPataNpcView);
  };
  const CrossActivityData* data = CrossActivityData::Instance;
  // Read from the shared record at the click, not from the row's copy, so a newer value counts.
  const int my_floor = data && data->pataNpcViewData ? data->pataNpcViewData->myFloor : 0;
  // A player already tied to a floor goes straight in; the question is asked just for the first
  // choice.
  if (my_floor >= 1) {
    go();
    return;
  }
  // One alert is created on first use and kept. Its text and its action are set again at each
  // click, so they match the floor of the row's current data.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Language::Text("CrossActivity", "pataNpcAlert"), Chn(floor)));
  alert_->SetOkFunc(go);
  alert_->Open();
}

void CrossServerPataNpcLevelCell::OnFlush() {
  const CrossPataLineData* d = GetDataAs<CrossPataLineData>();
  if (!d) return;
  SetName("pata_floor_" + std::to_string(d->floor));
  // Without role data the day and circle count as 0, so floors that ask for more appear locked.
  const int day =
      RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY)) : 0;
  const int circle = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)) : 0;
  SetText(FindNode<engine::Text>("text_level"), FormatText("第%s层", Chn(d->floor)));
  const Show s = ShowOf(*d, day, circle);
  // An empty colour is passed as null, which leaves the text's present colour alone.
  SetText(FindNode<engine::Text>("open_day"), s.state_text, s.state_colour.empty() ? nullptr : s.state_colour.c_str());
  XUI::SetLayoutImgsGrey(FindNode("layout_go"), s.grey, true);
  // A rank of 0 means the player has none and is shown as a word instead of a number.
  SetText(FindNode<engine::Text>("text_old_rank"),
          FormatText("历史最佳名次：%s", d->userData.rank == 0 ? std::string("无") : std::to_string(d->userData.rank)));
  FlushDot();
}

// The dot shows for state 1 alone, the state in which the ranking enables its claim button. A row
// without data hides it.
void CrossServerPataNpcLevelCell::FlushDot() {
  const CrossPataLineData* d = GetDataAs<CrossPataLineData>();
  if (engine::Node* dot = FindNode("img_remind")) dot->SetVisible(d && GetState(d->floor) == 1);
}

CrossServerPataNpcView::CrossServerPataNpcView() : XuiBaseView(ViewName::CrossServerPataNpcView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png"};
  config_tab = {XuiConfigEntry{"npc_dialog_ui_cfg", 10, {0}}};
}

CrossServerPataNpcView::~CrossServerPataNpcView() = default;

void CrossServerPataNpcView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  SetText(GetNode<engine::Text>("text0"), Language::Text("CrossActivity", "pataNpcViewText1"));
  SetText(GetNode<engine::Text>("text1"), Language::Text("CrossActivity", "pataNpcViewText2"));
  SetText(GetNode<engine::Text>("text2"), Language::Text("CrossActivity", "pataNpcViewText3"));
  grid_ = MakeLayoutList<CrossServerPataNpcLevelCell>(*this, GetNode("layout_level_list"), "ph_pata_levels",
                                                      "ph_pata_levels", {.interval = 3, .z = 5});
  XUI::AddClickEventListener(GetNode("closeBtn"), [this](engine::Node*) { Close(); });
  // Bound before the request below, so the answer can't arrive with nobody listening.
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataNpcViewDataBack, [this] { Fill(); }));
  CrossActivityCtrl::ReqGetCrossPataNpcData();
}

void CrossServerPataNpcView::Fill() {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!grid_ || !data || !data->pataNpcViewData) return;
  grid_->SetDataList(Lines(*data->pataNpcViewData));
  // Up to floor 3 the list starts from the top; for a higher floor Fill doesn't move it.
  if (data->pataNpcViewData->myFloor <= 3) grid_->JumpToTop();
}

void CrossServerPataNpcView::OpenCallBack() { PlaySound(); }
void CrossServerPataNpcView::CloseCallBack() { PlaySound(); }

// The binding goes first, so no answer can call Fill while the grid is being let go.
void CrossServerPataNpcView::ReleaseCallBack() {
  data_binding_ = ScopedBinding();
  grid_.reset();
}

// ---- ranking ----

std::vector<AwardRecord> CrossServerPataRankView::PlaceAward(int place) {
  const TablePtr cfg = NamedTables::Get("CrossMagicTowerCfg");
  const nlohmann::json* floors = cfg ? FindMember(*cfg, "floors") : nullptr;
  const nlohmann::json* floor = floors ? At1(*floors, RankIndex()) : nullptr;
  const nlohmann::json* rows = floor ? FindMember(*floor, "rankAward") : nullptr;
  if (!rows || !rows->is_array()) return {};
  for (const nlohmann::json& r : *rows) {
    const nlohmann::json* cond = FindMember(r, "cond");
    const nlohmann::json* a = cond ? At1(*cond, 1) : nullptr;
    const nlohmann::json* b = cond ? At1(*cond, 2) : nullptr;
    const int lo = a ? NumberAs<int>(*a, "cond").value_or(0) : 0;
    const int hi = b ? NumberAs<int>(*b, "cond").value_or(0) : 0;
    // Both ends belong to the range: a cond of 4 and 10 covers places 4 and 10 but not 11.
    if (lo > place || place > hi) continue;
    const nlohmann::json* awards = FindMember(r, "awards");
    // Just the first entry of awards is used; any others in the row are not read.
    const nlohmann::json* first = awards ? At1(*awards, 1) : nullptr;
    const nlohmann::json* award = first ? FindMember(*first, "award") : nullptr;
    return award ? ReadAwardRecords(*award, "CrossMagicTowerCfg rankAward") : std::vector<AwardRecord>{};
  }
  return {};
}

// Places come from the order of rankList, counted from 1, so the server's order decides rank and
// award.
std::vector<CrossPataRankLineData> CrossServerPataRankView::Lines(const CrossPataRankRecord& r) {
  std::vector<CrossPataRankLineData> out;
  int p = 0;
  for (const CrossPataRankRow& row : r.rankList) {
    ++p;
    out.push_back({p, row, PlaceAward(p)});
  }
  // Fills up to kLeastLines with vacant places that still show their awards: after three ranked
  // players, place 4 is the first vacant one. A longer ranking gets no padding.
  while (p < kLeastLines) {
    ++p;
    CrossPataRankLineData& vacant = out.emplace_back();
    vacant.place = p;
    vacant.userData.name = "虚位以待";
    vacant.awards = PlaceAward(p);
  }
  return out;
}

void CrossServerPataNpcRankCell::CreateChild() {
  BuildFromLayout();
  // The row layout has a claim button of its own, hidden here because claiming is done by the
  // window's button.
  if (engine::Node* b = FindNode("btn_get")) b->SetVisible(false);
  if (engine::Node* pane = FindNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      cell->SetScale(0.7);
      cell->SetPosition(static_cast<double>(k) * 60, 0);
      pane->AddChild(cell, 1);
      cells_[k] = std::move(cell);
    }
  }
}

void CrossServerPataNpcRankCell::OnFlush() {
  const CrossPataRankLineData* d = GetDataAs<CrossPataRankLineData>();
  if (!d) return;
  SetText(FindNode<engine::Text>("text_rank"), std::to_string(d->place));
  SetText(FindNode<engine::Text>("text_name"), d->userData.name);
  // The value is printed as received with the unit for ten thousand behind it; nothing is divided
  // here.
  SetText(FindNode<engine::Text>("text_hurt"), std::to_string(d->userData.hurt) + "万");
  FillCells(cells_, d->awards);
}

CrossServerPataRankView::CrossServerPataRankView() : XuiBaseView(ViewName::CrossServerPataRankView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"npc_dialog_ui_cfg", 11, {0}}};
}

CrossServerPataRankView::~CrossServerPataRankView() = default;

void CrossServerPataRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The grid, cells and listeners are built once. What depends on the floor is set in
  // OpenCallBack, so reopening can show another floor.
  if (loaded_times != 1) return;
  grid_ = MakeLayoutList<CrossServerPataNpcRankCell>(*this, GetNode("layout_rank_list"), "ph_pata_ranks",
                                                     "ph_pata_ranks", {.interval = 3, .z = 5});
  if (engine::Node* pane = GetNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      cell->SetScale(0.7);
      cell->SetPosition(static_cast<double>(k) * 60, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      cells_[k] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("closeBtn"), [this](engine::Node*) { Close(); });
  XUI::AddClickEventListener(GetNode("btn_get"),
                             [](engine::Node*) { CrossActivityCtrl::ReqCrossPataGetAward(1, RankIndex()); });
  rank_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewDataBack, [this] { Fill(); }));
  state_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossPataRankViewGetStateBack, [this] { FlushClaim(); }));
}

// Sets the title at once from the chosen floor, while the list waits for the answer to this
// request.
void CrossServerPataRankView::OpenCallBack() {
  PlaySound();
  SetText(GetNode<engine::Text>("title_text"), FormatText("第%s层排行榜", Chn(RankIndex())));
  CrossActivityCtrl::ReqGetCrossPataRankData(RankIndex());
}

void CrossServerPataRankView::Fill() {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!data || !data->pataRankData) return;
  const CrossPataRankRecord& r = *data->pataRankData;
  if (grid_) {
    grid_->SetDataList(Lines(r));
    grid_->JumpToTop();
  }
  // Rank 0 means the player isn't listed: the text says so, and the empty award list on the next
  // line hides the reward cells.
  SetText(GetNode<engine::Text>("text_rank"), r.myRank == 0 ? std::string("未上榜") : std::to_string(r.myRank));
  FillCells(cells_, r.myRank == 0 ? std::vector<AwardRecord>{} : PlaceAward(r.myRank));
  if (Scene::Instance && Scene::Instance->GetMainRole())
    SetText(GetNode<engine::Text>("text_name"), Scene::Instance->GetMainRole()->GetName());
  SetText(GetNode<engine::Text>("text_hurt"), std::to_string(r.myHurt) + "万");
  // Called here as well as on the state event, so the button is right whichever answer comes last.
  FlushClaim();
}

// Hides both widgets first, then shows at most one: state 0 gives a disabled button, 1 an enabled
// one, 2 the claimed mark. For -1 both stay hidden.
void CrossServerPataRankView::FlushClaim() {
  engine::Node* btn = GetNode("btn_get");
  engine::Node* got = GetNode("has_get");
  if (btn) btn->SetVisible(false);
  if (got) got->SetVisible(false);
  const int state = GetState(RankIndex());
  if (state == 0 || state == 1) {
    if (btn) btn->SetVisible(true);
    XUI::SetButtonEnabled(btn, state == 1);
  } else if (state == 2 && got) {
    got->SetVisible(true);
  }
}

void CrossServerPataRankView::CloseCallBack() { PlaySound(); }

// Dropping the bindings first keeps Fill and FlushClaim from running on a window whose grid and
// cells are gone.
void CrossServerPataRankView::ReleaseCallBack() {
  rank_binding_ = ScopedBinding();
  state_binding_ = ScopedBinding();
  grid_.reset();
  for (auto& c : cells_) c = nullptr;
}
