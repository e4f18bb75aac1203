/*
 * Drives the tabs of the open-service activity window: gift ladders, races, daily ranks, charge
 * investment and several smaller reward tabs. A page's InitPage takes the window's XuiBaseView,
 * looks up nodes and placeholders by name, builds lists and cells, and binds to the events that
 * redraw it. Contents come from the OpenServiceAcitivityData singleton and the config tables, and
 * requests leave through OpenServiceAcitivityCtrl; a page draws what the model holds and draws
 * again when an event tells it to. UpdateData is the way in for parameters from outside, such as a
 * tab or list position to select. DeleteMe drops events, timers and widgets, and has to run before
 * the widgets it points to go away.
 */
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "core/render_unit.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_ctrl.h"
#include "config/named_tables.h"
#include "game/common/tail_mask.h"
#include "game/common/award_rows.h"
#include "game/common/common_action.h"
#include "game/common/colours.h"
#include "game/common/node_util.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/other/other_data.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/role/role_display.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/safe_sort.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
// Distance between the centres of neighbouring award cells in a row; half of it is the inset of
// the first centre.
constexpr double kCellStep = 90;
// Distance between the centres of two award rows, measured downwards.
constexpr double kAwardRowStep = 100;
// Number of award cells a link page builds through the base CellCount.
constexpr int kAwardCells = 6;

// May be null, so the pages test it before they use it, and often draw an empty state instead.
OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Diamonds per yuan; 0 when the table holds no positive rate.
std::int64_t ExchangeRate() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  // An entry that is absent or not a number leaves n unset, which ends as 0 just like a zero or
  // negative rate.
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  // The result is used as a divisor, so a caller has to test for 0 first, as
  // ChargeInvestBtnCell::OnFlush does.
  return n && *n > 0 ? *n : 0;
}

using node_util::Show;

using node_util::SetText;

// Builds n hidden cells under the pane and returns them. Names count from 1 while the vector
// counts from 0: with the prefix "ath_cell_", element 0 is "ath_cell_1". A null pane gives an
// empty vector, which ShowOpenServerAwards accepts.
std::vector<engine::RefPtr<BaseCell>> MakeCells(engine::Node* pane, int n, const std::string& prefix) {
  std::vector<engine::RefPtr<BaseCell>> out;
  if (!pane) return out;
  for (int i = 1; i <= n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i));
    cell->SetAnchorPoint({0.5, 0.5});
    // No position or item yet: ShowOpenServerAwards sets both and turns the cell visible.
    cell->SetVisible(false);
    // The child has to be added before the move below, which leaves the local pointer empty.
    pane->AddChild(cell, 5);
    out.push_back(std::move(cell));
  }
  return out;
}

// Does nothing while there is no view manager; without a tab the choice of tab is left to the
// manager.
void OpenView(std::string_view view, std::optional<int> tab = std::nullopt) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view, tab);
}
}  // namespace

// Puts one award in each cell and lays the used cells out in rows. Awards beyond the number of
// cells are not shown, and cells beyond the number of awards are hidden, so a list can shrink
// between two calls without leaving old items behind.
void ShowOpenServerAwards(const std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<AwardRecord>& awards,
                          std::size_t columns) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  const std::size_t shown = std::min(items.size(), cells.size());
  // A column count of 0 means one row as long as the cells. The lower bound of 1 keeps the divisor
  // used below from being zero.
  if (columns == 0) columns = std::max<std::size_t>(cells.size(), 1);
  // The pane is taken from the first cell's parent, so the cells must already be attached;
  // otherwise the size counts as 0 and the layout is worked out around the origin.
  engine::Node* pane = cells.empty() || !cells[0] ? nullptr : cells[0]->GetParent();
  const double width = pane ? pane->GetContentSize().width : 0;
  const double height = pane ? pane->GetContentSize().height : 0;
  // Fewer than four are centred; a fuller row starts at the left edge. Rows run downwards from
  // the pane's middle.
  const std::size_t first_row = std::min(shown, columns);
  // Width of the first row, used for centring: two awards give 180. Later rows reuse the same
  // start, so columns line up.
  const double row = static_cast<double>(first_row) * kCellStep;
  // In a pane 400 wide, two awards start at (400 - 180) / 2 + 45 = 155, with centres at 155 and
  // 245. Four awards start at 45, with centres at 45, 135, 225 and 315.
  const double start = (first_row < 4 ? (width - row) / 2 : 0) + kCellStep / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    BaseCell* cell = cells[i].get();
    if (!cell) continue;
    // Set for unused cells too, before the early continue, so that they disappear.
    cell->SetVisible(i < shown);
    if (i >= shown) continue;
    cell->SetData(items[i]);
    // Remainder and quotient give column and row: with three columns, index 4 is column 1 of row
    // 1, one step right of the start and 100 below the middle.
    cell->SetPosition(start + static_cast<double>(i % columns) * kCellStep,
                      height / 2 - static_cast<double>(i / columns) * kAwardRowStep);
  }
}

// The bound handlers capture their page by address, so they must be unbound before the page or its
// widgets go. Clearing the list makes a second call harmless.
void PageEvents::Reset() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
}

// ======== gift ladders ========

std::string GiftRender::StepPicture(int gift_type, int position) {
  // Pictures are numbered 1 to 4, and positions outside that range take the nearest one: type 2 at
  // position 6 loads "gift_bg_2_4", at position 0 "gift_bg_2_1".
  const int step = std::clamp(position, 1, 4);
  return ResPath::GetBigPainting("gift_bg_" + std::to_string(gift_type) + "_" + std::to_string(step));
}

void GiftRender::CreateChild() {
  // FindNode can find the layout's nodes only once they are built, so this comes first.
  BuildFromLayout();
  // A slot of the list's minimum is never flushed: it starts without the template's picture.
  Show(FindNode("img_gift_cell"), false);
  // The selection frame is filled: it lies behind the ladder's picture, its rim around it.
  if (engine::Node* frame = FindNode("gift_select")) frame->SetLocalZOrder(-1);
}

void GiftRender::OnFlush() {
  // The row's data is itself a pointer to a group, hence the double indirection. Either level can
  // be null: the first when the slot holds no such data, the second when the stored pointer is
  // null.
  const auto* const* group = GetDataAs<const OpenServerGiftGroup*>();
  SetName("gift_ladder_" + std::to_string(GetIndex()));
  auto* picture = dynamic_cast<engine::ImageView*>(FindNode("img_gift_cell"));
  engine::Node* stamp = FindNode("img_stamp");
  // An empty slot of the list's minimum shows nothing.
  const OpenServiceAcitivityData::CanGift can = group && *group && Model()
                                                    ? Model()->GetCanGiftDataByType((*group)->gift_type)
                                                    : OpenServiceAcitivityData::CanGift{};
  Show(picture, can.entry != nullptr);
  // A stamp value of 0 means the entry carries no stamp.
  Show(stamp, can.entry && can.entry->stamp != 0);
  // An entry exists only if the group pointer passed its test above, so testing the entry also
  // covers the dereference of the group here.
  if (picture && can.entry) picture->LoadTexture(StepPicture((*group)->gift_type, can.position));
  // The frame is worked out again with the data, so a selected slot whose ladder has no entry
  // loses it.
  Show(FindNode("gift_select"), IsSelect() && can.entry);
}

// A slot without data gets no frame even when it is selected.
void GiftRender::OnSelectChange(bool selected) { Show(FindNode("gift_select"), selected && GetData().has_value()); }

void OpenServiceAcitivityGiftPage::InitPage(XuiBaseView* view) {
  // Clears what an earlier call built; without it a second call would add another set of cells,
  // another effect and another event binding.
  DeleteMe();
  view_ = view;
  if (!view) return;
  engine::Node* parent = view->GetNode("layout_gift");
  list_ = MakeLayoutList<GiftRender>(
      *view, parent, "ph_item_grid", "ph_gift_grid_cell",
      {.name = "gift_list", .interval = 4, .margin = 1, .direction = ListView::Direction::Horizontal, .z = 5});
  if (list_) {
    // Keeps at least four slots on show. With two ladders the other two are empty slots, which
    // GiftRender hides the pictures of.
    list_->SetMinCount(4);
    TakeTailMask(list_.get(), view->GetNode("img_gift_arrow"));
    // Selection by touch and by SelectIndex is meant to end in OnSelectGift, which is where the
    // page's current ladder is set.
    list_->SetSelectCallBack([this](BaseRender* cell, int index) { OnSelectGift(cell, index); });
  }
  // The effect sits at the centre of its placeholder: x 100 and width 60 give 130. A layout
  // without the placeholder simply has no effect.
  if (const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_gift_down_effec"); ph && parent) {
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kEffectId), parent, 6, std::nullopt, engine::kMaxLoops,
                                             ph->x + ph->w / 2, ph->y + ph->h / 2);
    if (effect_) effect_->SetName("gift_down_effect");
  }
  for (int i = 1; i <= kGiftCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("gift_cell_" + std::to_string(i));
    cell->SetIndex(i);
    cell->SetAnchorPoint({0.5, 0.5});
    // The cell's anchor is its middle, so the placeholder's corner is moved by half its size.
    if (const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_gift_cell_" + std::to_string(i)))
      cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    if (parent) parent->AddChild(cell, 5);
    // The page keeps its own reference next to the parent's, and DeleteMe uses it to take the cell
    // out of the parent again.
    cells_.push_back(std::move(cell));
  }
  XUI::AddClickEventListener(view->GetNode("btn_buy_gift"), [this](engine::Node*) { OnClickBuy(); });
  // The event carries no ladder, so the whole page is read from the model again.
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_GIFT_GIRD_BACK, [this] { Refresh(); }));
  // Comes after the list and cells are built, since it fills both.
  Refresh();
  CommonAction::ShowJumpAction(view->GetNode("img_gift_bg"), kJumpHeight);
}

// Reloads the ladders, selects the remembered position again and redraws the awards. Runs at the
// end of InitPage and whenever the gift event arrives.
void OpenServiceAcitivityGiftPage::Refresh() {
  if (!list_ || !Model()) return;
  list_->SetDataList(Model()->GetGiftData());
  // The position outlives the refresh: a ladder sold out of the list leaves it on the one that
  // moves into its place, or on the last.
  select_index_ = std::min(list_->GetCount(), select_index_);
  // With position 4 remembered and three ladders left, the third is selected. An empty list brings
  // the index to 0, and then nothing is selected.
  if (select_index_ >= 1) list_->SelectIndex(select_index_);
  // Drawn here as well as in OnSelectGift, so that the cells and the buy button follow the model
  // even when no ladder was selected above.
  DrawAwards();
}

// Makes the touched ladder the current one. gift_type_ is what DrawAwards and OnClickBuy go by,
// select_index_ what Refresh, MoveLeft and MoveRight go by, so both change together. An empty slot
// returns early and leaves the former ladder in force.
void OpenServiceAcitivityGiftPage::OnSelectGift(BaseRender* cell, int index) {
  const auto* const* group = cell ? cell->GetDataAs<const OpenServerGiftGroup*>() : nullptr;
  if (!group || !*group || !Model()) return;
  gift_type_ = (*group)->gift_type;
  select_index_ = index;
  const OpenServiceAcitivityData::CanGift can = Model()->GetCanGiftDataByType(gift_type_);
  if (view_) {
    XUI::SetLayoutImgsGrey(view_->GetNode("btn_buy_gift"), !can.can);
    // The ladder's type number picks its pictures: type 3 loads "gift_effect_3" and
    // "openser_gift_word3".
    const std::string type = std::to_string(gift_type_);
    if (auto* bg = view_->GetNode<engine::ImageView>("img_gift_bg"))
      bg->LoadTexture(ResPath::GetBigPainting("gift_effect_" + type));
    if (auto* desc = view_->GetNode<engine::ImageView>("img_gift_box_desc"))
      desc->LoadTexture(ResPath::GetBigPainting("openser_gift_word" + type));
    // Without an entry both prices are blanked, so the figures of the ladder shown before do not
    // stay.
    SetText(view_->GetNode("gift_txt_price"), can.entry ? std::to_string(can.entry->cost) : "");
    XUI::SetStrikethrough(view_->GetNode("gift_txt_old_price"), can.entry ? std::to_string(can.entry->oldPrice) : "",
                          engine::Color3B{255, 0, 0});
  }
  DrawAwards();
}

// Fills the cells from the current step of the ladder in gift_type_, asking the model afresh
// rather than reading the list's row. Cells past the end of the awards are cleared, and the buy
// button is enabled only if the model says the step can be bought.
void OpenServiceAcitivityGiftPage::DrawAwards() {
  const OpenServiceAcitivityData::CanGift can =
      Model() ? Model()->GetCanGiftDataByType(gift_type_) : OpenServiceAcitivityData::CanGift{};
  // A named empty vector lets the reference below bind to the entry's own list without copying it,
  // and lives as long as the loop.
  const std::vector<AwardRecord> none;
  const std::vector<AwardRecord>& awards = can.entry ? can.entry->awards : none;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    if (k < awards.size()) cells_[k]->SetData(ItemData::AwardToItem(awards[k]));
    else cells_[k]->ClearData();
  }
  if (view_) XUI::SetButtonEnabled(view_->GetNode("btn_buy_gift"), can.can);
}

// Moves to a ladder by its position in the list, counted from 1. A position outside the list
// changes nothing and is logged the first time. Both the arrows and the delayed outside selection
// come through here, so the bounds are tested when the selection happens, not when it was asked
// for.
void OpenServiceAcitivityGiftPage::SelectAt(int position) {
  if (!list_) return;
  if (position < 1 || position > list_->GetCount()) {
    if (engine::logging::FirstTime("gift page position"))
      Log("[OpenServiceAcitivityGiftPage] position ", position, " outside the ", list_->GetCount(), " ladders listed");
    return;
  }
  list_->SetSelectItemToLeft(position);
  list_->SelectIndex(position);
}

// Stops at the first ladder: from position 1 it selects 1 again. The count has to be tested first,
// because std::clamp is undefined when the upper bound is below the lower one.
void OpenServiceAcitivityGiftPage::MoveLeft() {
  if (list_ && list_->GetCount() > 0) SelectAt(std::clamp(select_index_ - 1, 1, list_->GetCount()));
}

// Stops at the last ladder: with five ladders, position 5 stays 5. The count test guards
// std::clamp as in MoveLeft.
void OpenServiceAcitivityGiftPage::MoveRight() {
  if (list_ && list_->GetCount() > 0) SelectAt(std::clamp(select_index_ + 1, 1, list_->GetCount()));
}

void OpenServiceAcitivityGiftPage::UpdateData(const json& param_t) {
  // Only an outside selection is read: "SelectData" names a list position; 0 (a ladder not on
  // offer) selects nothing. A later one within the delay replaces an earlier one.
  if (!param_t.is_object() || !param_t.contains("SelectData")) return;
  const json& sel = param_t["SelectData"];
  // A key that is absent or not an integer reads as 0 and is dropped by the next test.
  const int key = sel.is_object() && sel.contains("key") && sel["key"].is_number_integer() ? sel["key"].get<int>() : 0;
  if (key == 0) return;
  select_timer_.Cancel();
  // The list may change during the delay, which is why SelectAt checks the position again. The
  // handler holds the page's address, so DeleteMe has to cancel the timer.
  select_timer_ = GlobalTimerQuest::AddDelayTimer([this, key] { SelectAt(key); }, kSelectDelay);
}

// Asks the model again at the click, so the step sent is the one current now and not the one last
// drawn. A step that cannot be bought sends nothing.
void OpenServiceAcitivityGiftPage::OnClickBuy() {
  if (!Model() || !Ctrl()) return;
  const OpenServiceAcitivityData::CanGift can = Model()->GetCanGiftDataByType(gift_type_);
  if (can.can) Ctrl()->SendBuyOpenServerGiftReq(gift_type_, can.position);
}

// Brings the page back to the state before InitPage, which itself calls this first. It copes with
// a page that was never set up, because each pointer is tested or can be reset while empty.
void OpenServiceAcitivityGiftPage::DeleteMe() {
  // The effect and the cells hang in the window's own node, so dropping the page's references
  // would not take them off the screen.
  if (effect_) effect_->RemoveFromParent();
  effect_.reset();
  events_.Reset();
  select_timer_.Cancel();
  list_.reset();
  for (auto& c : cells_)
    if (c) c->RemoveFromParent();
  cells_.clear();
  // The next InitPage starts on the first ladder again.
  select_index_ = 1;
  view_ = nullptr;
}

// ======== races ========

OpenSevrAthleticAwardItem::~OpenSevrAthleticAwardItem() { timer_.Cancel(); }

void OpenSevrAthleticAwardItem::CreateChild() {
  // Must run first, since the pane and the button below belong to the layout.
  BuildFromLayout();
  cells_ = MakeCells(FindNode("ath_award_pane"), 4, "ath_cell_");
  XUI::AddClickEventListener(FindNode("ath_btn_fetch"), [this](engine::Node*) {
    // The row's data is read at the click and not captured at creation, so the request names the
    // race and tier the row shows at that moment.
    const AthleticReward* r = GetDataAs<AthleticReward>();
    if (r && Ctrl()) Ctrl()->ReqSingleGetData(r->act_type, r->idx);
  });
}

void OpenSevrAthleticAwardItem::OnFlush() {
  SetName("ath_award_" + std::to_string(GetIndex()));
  const AthleticReward* r = GetDataAs<AthleticReward>();
  if (!r) return;
  SetText(FindNode("ath_txt_desc"), r->desc);
  // Without a column count the awards lie in one row of up to four cells.
  ShowOpenServerAwards(cells_, r->awards);
  // A max_cnt of -1 means the tier is unlimited. Otherwise the text gives the number remaining,
  // not the maximum.
  SetText(FindNode("ath_txt_count"),
          r->max_cnt == -1 ? Language::Text("OpenServiceAcitivity", "NoLimit") : std::to_string(r->rest_cnt));
  namespace S = OPEN_ATHLETICS_FETCH_STATE;
  // The button and the stamp exclude each other: the button shows while the reward can be fetched,
  // the stamp in the other states.
  Show(FindNode("ath_btn_fetch"), r->state == S::CAN_FETCH);
  if (auto* stamp = FindNode<engine::ImageView>("ath_img_stamp")) {
    stamp->SetVisible(r->state != S::CAN_FETCH);
    // Fetched rewards take stamp_10 and tiers that have run out take stamp_11; the remaining
    // states fall to stamp_3.
    const char* name = r->state == S::HAVE_FETCHED ? "stamp_10" : r->state == S::NO_CNT ? "stamp_11" : "stamp_3";
    stamp->LoadTexture(ResPath::GetCommon(name));
  }
}

// Writes the time left to the end of the open-server day and starts itself again, so one call
// keeps the text current. A row without data neither writes nor starts the timer.
void OpenSevrAthleticAwardItem::SetTimerCountDown() {
  if (!GetDataAs<AthleticReward>()) return;
  // Armed before the time is worked out, so the branch for an ended day has to cancel it to stop
  // the chain.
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
  // The seconds are split into days, hours and minutes; seconds are not shown, which fits the
  // timer's coarse step.
  const TimeParts p = TimeUtil::Format2TableDHM(static_cast<double>(left));
  SetText(FindNode("ath_txt_time"),
          FormatText(Language::Text("OpenServiceAcitivity", "CountDownTime"), p.day, p.hour, p.min));
  SetText(FindNode("ath_txt_fetch"), Language::Text("OpenServiceAcitivity", "Fetch"));
}

// Sorts a copy of a race's tiers and leaves the model's list as it is. Higher rank_l comes first,
// and equal ones go by ascending idx: (30, idx 2), (50, idx 5), (30, idx 1) become 50, then 30
// with idx 1, then 30 with idx 2. An unknown race gives an empty list, which clears the page's
// rows.
std::vector<AthleticReward> OpenServiceLevelAthleticPage::SortedRewards(int act_type) {
  const std::vector<AthleticReward>* list = Model() ? Model()->GetOpenSerOneAthleticData(act_type) : nullptr;
  std::vector<AthleticReward> out = list ? *list : std::vector<AthleticReward>{};
  SafeSort(out, [](const AthleticReward& a, const AthleticReward& b) {
    if (a.rank_l != b.rank_l) return a.rank_l > b.rank_l;
    return a.idx < b.idx;
  });
  return out;
}

std::optional<std::pair<int, std::string>> OpenServiceLevelAthleticPage::JumpRow(int act_type) {
  // The row is chosen by race type. Its number is the sub-tab of the daily ranks to open, and its
  // name is the title of the jump button.
  TablePtr cfg = GetServerTable("ClientOpenSeverAthleticRankJumpCfg");
  const json* list = cfg ? FindSetMember(*cfg, "JumpList") : nullptr;
  const json* row = list ? At1(*list, act_type) : nullptr;
  if (!row) return std::nullopt;
  // A row without jumpAthleticId yields 0, which the rank page ignores because its sub-tabs start
  // at 1.
  return std::make_pair(LooseInt<int>(*row, "jumpAthleticId", 0), LooseText(*row, "name"));
}

void OpenServiceLevelAthleticPage::InitPage(XuiBaseView* view) {
  // The seven race tabs share this page: set up once per load of the window.
  if (view_) return;
  // While this pointer is set, later calls return above. DeleteMe clears it, so it must run before
  // the page can be set up for a newly loaded window.
  view_ = view;
  if (!view) return;
  list_ = MakeLayoutList<OpenSevrAthleticAwardItem>(*view, view->GetNode("layout_lev_ahletic"), "ph_ath_list",
                                                    "ph_ath_item", {.name = "ath_award_list", .interval = 2, .z = 5});
  // Each race's tiers fill the list from its top; the gift's contents scroll from the left.
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  if (engine::Node* pane = view->GetNode("ath_gift_pane")) {
    gift_list_ = std::make_unique<ListView>();
    // The scrolling strip takes the whole size of the pane.
    gift_list_->Create(pane, 0, 0, pane->GetContentSize().width, pane->GetContentSize().height,
                       MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, 5);
    gift_list_->SetItemsInterval(5);
    gift_list_->SetJumpDirection(ListView::JumpEnd::Top);
  }
  // Hidden until FlushGiftInfo knows whether the gift has been bought.
  Show(view->GetNode("ath_img_sold"), false);
  if (auto* old = view->GetNode<engine::Text>("ath_txt_gift_old")) old->SetStrikeThrough(engine::Color4F{1, 0, 0, 1});
  events_.Add(
      GlobalEventSystem::Bind(E::OPENSERVER_LEVEL_ATHLETIC, [this](int type) { OnOpenSerLvAthleticDataChange(type); }));
  // This event and the one above name a race, and their handlers drop those for a race other than
  // the one shown.
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_XQTH_GIFT_BAG_DATA, [this](int type) { FlushGiftInfo(type); }));
  // One button serves all races on this page: it reads cur_ty_ at the click, so it buys for the
  // race shown then.
  XUI::AddClickEventListener(view->GetNode("btn_athletic_buy"), [this](engine::Node*) {
    // No price check here: the server refuses what the player cannot pay for.
    if (Ctrl() && Model())
      Ctrl()->BuyOpenSerRaceStandardGiftReq(cur_ty_, Model()->GetOpenServerAthleticMyLv(cur_ty_).pos);
  });
  XUI::AddClickEventListener(view->GetNode("btn_go_level_up"), [](engine::Node*) {
    OpenView(ViewName::LevelRefineView);
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
  });
  XUI::AddClickEventListener(view->GetNode("btn_jump"), [this](engine::Node*) { OnJump(); });
}

void OpenServiceLevelAthleticPage::UpdateData(const json& param_t) {
  // nlohmann's contains is false for anything but an object, so other kinds of json pass by. A tab
  // that maps to no race gives 0 and leaves the former race in force.
  if (param_t.contains("idx") && param_t["idx"].is_number_integer())
    if (const int type = OpenServiceAcitivityData::RaceTypeOfTab(param_t["idx"].get<int>())) cur_ty_ = type;
  // The race is remembered even when the window is not loaded yet; only the drawing and the
  // request are skipped.
  if (!view_) return;
  if (Ctrl()) Ctrl()->ReqOpenSerRaceStandardReq(cur_ty_);
  // What the model holds until the answer comes.
  OnOpenSerLvAthleticDataChange(cur_ty_);
  FlushGiftInfo(cur_ty_);
  // The level race has no gift: a panel of its own stands in its place.
  const bool gift = cur_ty_ != OPEN_ATHLETICS_TYPE::Pet;
  // FlushGiftInfo returns at once for Pet, so the widgets an earlier race turned on have to be
  // hidden here. For the other races it has just set their visibility, and this loop leaves them
  // alone.
  for (const char* name : {"ath_gift_bg", "ath_txt_gift_name", "ath_gift_pane", "ath_txt_gift_old",
                           "ath_txt_gift_price", "btn_athletic_buy", "ath_img_sold"})
    if (!gift) Show(view_->GetNode(name), false);
  Show(view_->GetNode("ath_second_panel"), !gift);
  // The button's text and its enabled state both follow whether the refine function is open: text
  // 1 when open, text 2 when not.
  const bool refine = LevelRefineCtrl::Instance && LevelRefineCtrl::Instance->GetLevelUpFunIsOpen();
  if (auto* b = view_->GetNode<engine::Button>("btn_go_level_up")) {
    b->SetTitleText(Language::Get("OpenServiceAcitivity", "RefineState", refine ? 1 : 2).value_or(""));
    XUI::SetButtonEnabled(b, refine);
  }
  if (auto* b = view_->GetNode<engine::Button>("btn_jump")) {
    // A race without a jump row gets an empty title, and OnJump does nothing for it.
    const auto row = JumpRow(cur_ty_);
    b->SetTitleText(row ? row->second : "");
  }
}

// Redraws the tiers and the player's own standing. Called by the event and directly by UpdateData;
// an answer for a race the player has since left is dropped, so it cannot overwrite the present
// one.
void OpenServiceLevelAthleticPage::OnOpenSerLvAthleticDataChange(int act_type) {
  if (act_type != cur_ty_ || !view_ || !Model()) return;
  if (list_) list_->SetDataList(SortedRewards(cur_ty_));
  SetText(view_->GetNode("ath_txt_lv_title"), OpenServiceAcitivityData::GetAthleticCurLvTitle(cur_ty_));
  const AthleticMyLv lv = Model()->GetOpenServerAthleticMyLv(cur_ty_);
  // FightSoul and SoulBead are shown as a stage and a star, the other races as a single number
  // taken from my_state.
  const bool staged = cur_ty_ == OPEN_ATHLETICS_TYPE::FightSoul || cur_ty_ == OPEN_ATHLETICS_TYPE::SoulBead;
  SetText(view_->GetNode("ath_txt_lv"),
          staged
              ? FormatText(Language::Get("OpenServiceAcitivity", "StageAndLv", 3).value_or(""), lv.my_state, lv.my_star)
              : std::to_string(lv.my_state));
}

void OpenServiceLevelAthleticPage::FlushGiftInfo(int act_type) {
  // A purchase answers for the race bought, which is the one shown; the offers' bags carry no race.
  if (act_type != cur_ty_ || !view_ || !Model() || cur_ty_ == OPEN_ATHLETICS_TYPE::Pet) return;
  // The pair holds the gift's config and whether it has been bought. Without a config the gift
  // widgets stay as they were.
  const auto gift = Model()->GetOpenSerAthleticGiftCfg(act_type);
  if (!gift) return;
  if (gift_list_) gift_list_->SetDataList(ItemData::AwardsToItems(gift->first.awards));
  SetText(view_->GetNode("ath_txt_gift_name"), gift->first.sItemName);
  SetText(view_->GetNode("ath_txt_gift_price"), std::to_string(gift->first.yuanbao));
  SetText(view_->GetNode("ath_txt_gift_old"), std::to_string(gift->first.yuanbao2));
  for (const char* name :
       {"ath_gift_bg", "ath_txt_gift_name", "ath_gift_pane", "ath_txt_gift_old", "ath_txt_gift_price"})
    Show(view_->GetNode(name), true);
  // The purchase flag swaps the buy button for the sold mark, so one of the two is visible.
  Show(view_->GetNode("btn_athletic_buy"), !gift->second);
  Show(view_->GetNode("ath_img_sold"), gift->second);
}

// Leads from a race to its daily ranking in the same window, using the row that also gave the
// button its title.
void OpenServiceLevelAthleticPage::OnJump() {
  const auto row = JumpRow(cur_ty_);
  if (!row || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_athletic_rank);
  // Hands the sub-tab to OpenServiceAthleticRankPage::UpdateData: {"index": 3} selects the third
  // one. The tab is opened first and then receives the selection.
  if (view_) view_->Flush(TabIndex::openserviceacitivity_athletic_rank, "jump_tab_index", json{{"index", row->first}});
}

// Clearing view_ is what lets InitPage build the page again; cur_ty_ goes back to the race shown
// by default.
void OpenServiceLevelAthleticPage::DeleteMe() {
  events_.Reset();
  list_.reset();
  gift_list_.reset();
  cur_ty_ = OPEN_ATHLETICS_TYPE::Pet;
  view_ = nullptr;
}

// The single-race pages share their code and are told apart here by race type, the event that
// refills them, the prefix of their node names and the gap between rows.
OpenServiceDiamondAthleticPage::OpenServiceDiamondAthleticPage()
    : OpenServiceSingleAthleticPage(OPEN_ATHLETICS_TYPE::Attack, E::OPENSERVER_DIAMOND_ATHLETIC, "diamond", 2) {}
OpenServiceSealbeadAthleticPage::OpenServiceSealbeadAthleticPage()
    : OpenServiceSingleAthleticPage(OPEN_ATHLETICS_TYPE::NobelTitle, E::OPENSERVER_SEALBEAD_ATHLETIC, "sealbead", 2) {}
OpenServiceWingAthleticPage::OpenServiceWingAthleticPage()
    : OpenServiceSingleAthleticPage(OPEN_ATHLETICS_TYPE::Wing, E::OPENSERVER_WING_ATHLETIC, "wing", 3) {}

void OpenServiceSingleAthleticPage::InitPage(XuiBaseView* view) {
  // Unlike the shared race page, this one rebuilds on each call, so what was built before goes
  // first.
  DeleteMe();
  if (!view) return;
  // The prefix completes the names: "wing" looks up "layout_wing_ath" and "ph_wing_ath_list". The
  // row template "ph_ath_item" is shared by these pages.
  list_ = MakeLayoutList<OpenSevrAthleticAwardItem>(*view, view->GetNode("layout_" + prefix_ + "_ath"),
                                                    "ph_" + prefix_ + "_ath_list", "ph_ath_item",
                                                    {.interval = spacing_, .z = 5});
  events_.Add(GlobalEventSystem::Bind(event_, [this] { Fill(); }));
  // Shows what the model already holds; UpdateData asks the server for newer figures.
  Fill();
}

// Sends the request if "all" is present, either as a key of an object or as an element of an
// array. Nothing is drawn here: the page's event calls Fill when there is something new.
void OpenServiceSingleAthleticPage::UpdateData(const json& param_t) {
  const bool all = param_t.is_object()
                       ? param_t.contains("all")
                       : param_t.is_array() && std::find(param_t.begin(), param_t.end(), "all") != param_t.end();
  if (all && Ctrl()) Ctrl()->GetOpenSerAthleticAwardInfoReq(act_type_);
}

// Keeps the model's own order, unlike SortedRewards. An absent race sets an empty list, so old
// rows do not stay.
void OpenServiceSingleAthleticPage::Fill() {
  const std::vector<AthleticReward>* list = Model() ? Model()->GetOpenSerOneAthleticData(act_type_) : nullptr;
  if (list_) list_->SetDataList(list ? *list : std::vector<AthleticReward>{});
}

void OpenServiceSingleAthleticPage::DeleteMe() {
  events_.Reset();
  list_.reset();
}

// ======== daily ranks ========

void OpenSevrAthleticRankItem::CreateChild() {
  // Comes first, since the award pane is part of the layout.
  BuildFromLayout();
  // Every award of the band, in a strip that scrolls when they outgrow the pane.
  if (engine::Node* pane = FindNode("rank_award_pane")) {
    // The strip fills the pane exactly; what does not fit is reached by scrolling.
    const engine::Size size = pane->GetContentSize();
    cells_ = std::make_unique<ListView>();
    cells_->Create(pane, 0, 0, size.width, size.height, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal,
                   5);
    cells_->SetItemsInterval(10);
    if (cells_->GetView()) cells_->GetView()->SetName("rank_cells");
  }
}

// A rank nobody holds is still a full row: it shows the band's text and awards, with the "NoPost"
// text in place of a name.
void OpenSevrAthleticRankItem::OnFlush() {
  SetName("rank_row_" + std::to_string(GetIndex()));
  const AthleticRankRow* r = GetDataAs<AthleticRankRow>();
  if (!r) return;
  SetText(FindNode("rank_txt_rank"), r->rankCondDesc);
  // Other players' names are shown as plain text.
  SetText(FindNode("rank_txt_name"), r->rank_info ? r->rank_info->name : Language::Text("WangChengZhengBa", "NoPost"));
  if (cells_) cells_->SetDataList(ItemData::AwardsToItems(r->awards));
}

// Joins the award bands of the table with the players the model knows, one row for each rank from
// 1 to the last. With bands starting at 1, 2 and 4 and 1, 2 and 7 ranks long, last is 4 + 7 - 1 =
// 10, and rank 3 takes the second band because 2 <= 3 < 4. No bands means no rows.
std::vector<AthleticRankRow> OpenServiceAthleticRankPage::Rows(int rank_type) {
  struct Band {
    // First rank the band covers, counted from 1.
    int first = 0;
    // Number of ranks covered, so the band ends at first + num - 1; 0 covers none.
    int num = 0;
    std::string desc;
    std::vector<AwardRecord> awards;
  };
  std::vector<AthleticRankRow> out;
  TablePtr cfg = OpenServiceAcitivityData::GetAthleticRankCfg(rank_type);
  const json* rewards = cfg ? FindSetMember(*cfg, "Rewards") : nullptr;
  std::vector<Band> bands;
  if (rewards && rewards->is_array())
    for (const json& b : *rewards) {
      Band band{LooseInt<int>(b, "firstRank", 0), LooseInt<int>(b, "num", 0), LooseText(b, "rankCondDesc"), {}};
      if (const json* awards = FindSetMember(b, "awards")) band.awards = ReadAwardRecords(*awards, "Rewards.awards");
      bands.push_back(std::move(band));
    }
  if (bands.empty()) {
    // The key contains the ranking, so each one is reported once and not on every refresh.
    if (engine::logging::FirstTime("openserver daily rank bands " + std::to_string(rank_type)))
      ErrorLog("[OpenServiceAthleticRankPage] daily rank ", rank_type, " has no bands");
    return out;
  }
  // The table says how far the ranking reaches; a rank past a sane length is table damage.
  constexpr std::int64_t kMaxRows = 1000;
  // The last band in the table sets the end, so the bands have to stand in ascending order. The
  // sum is done in 64 bits, so large table values cannot overflow it.
  const std::int64_t last = std::min<std::int64_t>(
      kMaxRows, static_cast<std::int64_t>(bands.back().first) + static_cast<std::int64_t>(bands.back().num) - 1);
  const std::vector<AthleticRankEntry>* holders = Model() ? Model()->GetAthleticRankData(rank_type) : nullptr;
  for (int rank = 1; rank <= last; ++rank) {
    AthleticRankRow row;
    row.rank = rank;
    // The first matching band wins. A rank between two bands keeps an empty text and no awards.
    for (const Band& b : bands)
      if (b.first <= rank && rank < static_cast<std::int64_t>(b.first) + b.num) {
        row.rankCondDesc = b.desc;
        row.awards = b.awards;
        break;
      }
    // Players are matched by their stored rank, not by their place in the list, so gaps in the
    // ranking leave rows without a holder.
    if (holders)
      for (const AthleticRankEntry& e : *holders)
        if (e.rank == rank) {
          row.rank_info = e;
          break;
        }
    // Rows are added without gaps, so the row of rank n is at index n - 1; Refresh relies on this
    // to reach the top row.
    out.push_back(std::move(row));
  }
  return out;
}

// Gives the rank of the best placed player, or the last rank when nobody holds one, or 0 without
// rows. If ranks 1 and 2 are vacant and 3 is held, it gives 3. A result above 0 therefore does not
// prove there is a holder: the caller must test rank_info.
int OpenServiceAthleticRankPage::TopRank(const std::vector<AthleticRankRow>& rows) {
  for (const AthleticRankRow& r : rows)
    if (r.rank_info) return r.rank;
  return rows.empty() ? 0 : rows.back().rank;
}

// True means the sub-tab is closed. Positions outside 1 to 8 and an absent model count as closed
// as well.
bool OpenServiceAthleticRankPage::CheckTabModel(int position) {
  if (position < 1 || position > 8 || !Model()) return true;
  const int type = OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(position - 1)];
  const auto w = Model()->GetTabbarOpenTime(TabIndex::openserviceacitivity_athletic_rank, type);
  const int d = OpenServiceAcitivityData::TodayOpenDay();
  // Both ends of the window belong to it: a window of days 3 to 5 is open on day 5 and closed on
  // day 6. A ranking without a window counts as open.
  return w && (d < w->first || d > w->last);
}

// Splits a running level into stages of ten levels, both counted from 1: 1 is (1, 1), 10 is (1,
// 10), 11 is (2, 1) and 37 is (4, 7). Subtracting 1 first keeps 10 in the first stage. Zero and
// negative values give (0, 0).
std::pair<std::int64_t, std::int64_t> OpenServiceAthleticRankPage::StageAndLevel(std::int64_t value) {
  if (value <= 0) return {0, 0};
  return {(value - 1) / 10 + 1, (value - 1) % 10 + 1};
}

// Destroying the owned display needs the full definition of RoleDisplay, which is included here.
OpenServiceAthleticRankPage::TopPlayer::~TopPlayer() = default;

void OpenServiceAthleticRankPage::InitPage(XuiBaseView* view) {
  if (view_) return;
  view_ = view;
  if (!view || !Model()) return;
  engine::Node* parent = view->GetNode("layout_ahletic_rank");
  list_ = MakeLayoutList<OpenSevrAthleticRankItem>(*view, parent, "ph_rank_list", "ph_rank_item",
                                                   {.name = "rank_list", .interval = 2, .z = 5});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  if (engine::Node* bar = view->GetNode("rank_sub_bar")) {
    // Eight rankings outgrow the strip: it scrolls sideways.
    tabbar_ = std::make_unique<ScrollTabbar>();
    tabbar_->SetViewSize(bar->GetContentSize().width, bar->GetContentSize().height);
    std::vector<std::string> titles(Model()->GetAthleticRankTabName().begin(), Model()->GetAthleticRankTabName().end());
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    // A change of sub-tab arrives in ChangeToIndex, which sets the ranking and asks the server for
    // it.
    tabbar_->CreateWithNameList(
        bar, 0, 0, [this](int pos) { ChangeToIndex(pos); }, titles, false, style);
    tabbar_->SetSpaceInterval(6);
    // The first function tests whether a ranking is closed, the second answers with a tip naming
    // its first open day, or 0 if no window is known.
    tabbar_->SetCheckFunc(
        [](int pos) { return CheckTabModel(pos); },
        [](int pos) {
          if (pos < 1 || pos > 8 || !Model()) return;
          const int type = OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(pos - 1)];
          const auto w = Model()->GetTabbarOpenTime(TabIndex::openserviceacitivity_athletic_rank, type);
          SysMsgCtrl::Float(FormatText(Language::Text("Common", "ActOpenDayTip"), w ? w->first : 0));
        });
    // The sub-tabs of rankings not running today are hidden; the first running one is shown.
    int first = OPENSERVER_DAILY_RANK_TYPE::MaxCnt;
    // Leaves first at the lowest running position: if 1 and 2 are closed and 3 and 5 are open, it
    // ends at 3.
    for (int pos = 1; pos <= 8; ++pos) {
      if (CheckTabModel(pos)) tabbar_->SetToggleVisible(pos, false);
      else first = std::min(first, pos);
    }
    // Set here as well as in ChangeToIndex, so the ranking is right before the bar is moved.
    // Positions count from 1, the array from 0.
    cur_ty_ = OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(first - 1)];
    tabbar_->ChangeToIndex(first);
  }
  // Held by a shared pointer so that the browse callback in Refresh can watch it through a weak
  // one.
  top_ = std::make_shared<TopPlayer>();
  if (engine::Node* anchor = view->GetNode("rank_role_display")) {
    top_->display = std::make_unique<RoleDisplay>(anchor, engine::Vec2{0, 0});
    if (engine::Node* v = top_->display->GetView()) v->SetScale(0.8);
  }
  Show(view->GetNode("rank_img_default"), false);
  // The answers to the requests sent from ChangeToIndex and UpdateData are drawn through this
  // event.
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_ATHLETIC_RANK_DATA, [this] { Refresh(); }));
}

// Switches the ranking and asks for its data but draws nothing itself; the page is redrawn by the
// data event, or by UpdateData.
void OpenServiceAthleticRankPage::ChangeToIndex(int position) {
  if (position < 1 || position > 8) return;
  cur_ty_ = OpenServiceAcitivityData::AthleticRankTabIndxToType[static_cast<std::size_t>(position - 1)];
  if (Ctrl()) Ctrl()->SendMyRankingListDataReq(cur_ty_);
}

void OpenServiceAthleticRankPage::UpdateData(const json& param_t) {
  if (!view_) return;
  if (param_t.is_object() && param_t.contains("jump_tab_index")) {
    const json& jump = param_t["jump_tab_index"];
    const int index =
        jump.is_object() && jump.contains("index") && jump["index"].is_number_integer() ? jump["index"].get<int>() : 0;
    // Done before the request below, because selecting a sub-tab may change cur_ty_ through
    // ChangeToIndex. An index that is absent, not an integer or outside 1 to 8 keeps the present
    // sub-tab.
    if (tabbar_ && index >= 1 && index <= 8) tabbar_->SelectIndex(index);
  }
  if (Ctrl()) Ctrl()->SendMyRankingListDataReq(cur_ty_);
  // Draws what the model holds for the ranking without waiting for the answer.
  Refresh();
}

// Redraws the whole ranking: rows, title, the player's own value and rank, the countdown and the
// figure of the top player. Returns early once no one holds a rank, so the code after that point
// can count on a holder.
void OpenServiceAthleticRankPage::Refresh() {
  if (!view_ || !Model()) return;
  const std::vector<AthleticRankRow> rows = Rows(cur_ty_);
  // The countdown starts itself again, so the old one is cancelled first; otherwise each refresh
  // would add another chain.
  timer_.Cancel();
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { FlushTime(); }, 0);
  if (list_) list_->SetDataList(rows);
  SetText(view_->GetNode("rank_txt_title"),
          Language::Get("OpenServiceAcitivity", "AthleticRankTitle", cur_ty_).value_or(""));
  const AthleticMyRank mine = Model()->GetAthleticMyRankInfo(cur_ty_);
  namespace R = OPENSERVER_DAILY_RANK_TYPE;
  const bool staged = cur_ty_ == R::Elf || cur_ty_ == R::QieGe || cur_ty_ == R::LingZhu || cur_ty_ == R::WuHun;
  // Worked out for all rankings but used for the staged ones: a value of 37 reads as stage 4,
  // level 7, elsewhere as plain 37.
  const auto [stage, level] = StageAndLevel(mine.value);
  SetText(view_->GetNode("rank_txt_my_value"),
          staged ? FormatText(Language::Get("OpenServiceAcitivity", "StageAndLv", 3).value_or(""), stage, level)
                 : std::to_string(mine.value));
  // A rank of 0 or below means the player is not placed.
  SetText(view_->GetNode("rank_txt_my_rank"),
          mine.rank > 0 ? FormatText(Language::Text("OpenServiceAcitivity", "MyRank"), mine.rank)
                        : Language::Text("Common", "NoRank"));
  const int top = TopRank(rows);
  // The test of rank_info is needed because TopRank also returns a rank when nobody is placed. The
  // index is top - 1 since the rows run from rank 1 without gaps.
  const AthleticRankRow* holder =
      top > 0 && rows[static_cast<std::size_t>(top - 1)].rank_info ? &rows[static_cast<std::size_t>(top - 1)] : nullptr;
  auto* pos_text = view_->GetNode<engine::Text>("rank_txt_top_pos");
  // The figure and the default picture exclude each other, depending on whether there is a holder.
  if (top_ && top_->display && top_->display->GetView()) top_->display->GetView()->SetVisible(holder != nullptr);
  Show(view_->GetNode("rank_img_default"), holder == nullptr);
  if (!holder) {
    // Drops the handle of the request made for the former top player, who is no longer shown.
    if (top_) top_->pending = {};
    SetText(view_->GetNode("rank_txt_top_name"), "");
    if (pos_text) {
      pos_text->SetString(Language::Text("WangChengZhengBa", "NoPost"));
      pos_text->SetTextColor(ToEngine(COLOR3B::WHITE));
    }
    return;
  }
  SetText(view_->GetNode("rank_txt_top_name"), holder->rank_info->name);
  // Position and colour are both set in each branch, because the same text widget served the other
  // case before.
  if (pos_text) {
    pos_text->SetString(FormatText(Language::Text("DesertKillGod", "StageRankStr"), top));
    pos_text->SetTextColor(ToEngine(COLOR3B::ORANGE2));
  }
  if (!BrowseCtrl::Instance || !top_) return;
  // The answer may come after the window let go of its widgets: it reaches the display only
  // while the page still holds it.
  std::weak_ptr<TopPlayer> weak = top_;
  top_->pending = BrowseCtrl::Instance->BrowRoleInfo(OUT_LINE_SHOW_TYPE::RANK_LIST, holder->rank_info->name,
                                                     holder->rank_info->role_id, 0, FORMVIEW_OUTLINE_RANKING,
                                                     [weak](const BrowseRoleRecord& rec) {
                                                       if (std::shared_ptr<TopPlayer> t = weak.lock())
                                                         if (t->display) t->display->SetRoleVo(rec.attrs);
                                                     });
}

// Writes the time left in the ranking's window and starts itself again after a delay of 1. Once
// the last day has passed it writes the ended text and does not start again. Cancelling at the top
// keeps a single timer when Refresh and the countdown meet.
void OpenServiceAthleticRankPage::FlushTime() {
  timer_.Cancel();
  if (!view_ || !Model()) return;
  const auto w = Model()->GetTabbarOpenTime(TabIndex::openserviceacitivity_athletic_rank, cur_ty_);
  const int d = OpenServiceAcitivityData::TodayOpenDay();
  if (w && w->last < d) {
    SetText(view_->GetNode("rank_txt_time"), Language::Text("OpenServiceAcitivity", "RankEnded"));
    return;
  }
  // Without a window the time left is 0; a negative result is raised to 0 before it is formatted.
  const std::int64_t left = w ? TimeUtil::SecondsLeftToOpenDayEnd(w->last, d, TimeCtrl::ServerNowSeconds()) : 0;
  SetText(view_->GetNode("rank_txt_time"),
          TimeUtil::FormatSecond2Str(static_cast<double>(std::max<std::int64_t>(0, left)), 1));
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { FlushTime(); }, 1);
}

void OpenServiceAthleticRankPage::DeleteMe() {
  events_.Reset();
  timer_.Cancel();
  list_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  // Releases the last lasting owner, so a browse answer that comes later finds the weak pointer
  // empty and does nothing.
  top_.reset();
  cur_ty_ = OPENSERVER_DAILY_RANK_TYPE::Elf;
  // Lets InitPage build the page again, since that returns early while a view is set.
  view_ = nullptr;
}

// ======== charge investment ========

engine::Node* ChargeInvestBtnCell::FindNode(std::string_view name) const {
  // The table is filled by GeneratorUI in CreateChild, so before that every name gives a null
  // pointer.
  auto it = nodes_.find(name);
  return it == nodes_.end() ? nullptr : it->second.node.get();
}

// One class serves both levels of the accordion: is_child chooses the template and the default
// height. Without a size in the layout, a group is 440 by 84 and a child 440 by 44.
void ChargeInvestBtnCell::CreateChild() {
  const json& layout = is_child ? child_layout_ : group_layout_;
  const double w = layout.is_object() ? layout.value("w", 440.0) : 440.0;
  const double h = layout.is_object() ? layout.value("h", is_child ? 44.0 : 84.0) : (is_child ? 44.0 : 84.0);
  SetContentSize({w, h});
  if (layout.is_object())
    XUI::GeneratorUI(json{{"x", 0}, {"y", 0}, {"w", w}, {"h", h}, {"node", layout}}, this, 0,
                     XuiLists{&nodes_, nullptr, nullptr});
  // The row itself takes no touch; its buttons do.
  is_view_enabled = false;
  // A child row is text alone; the handlers below belong to the option row.
  if (is_child) return;
  XUI::AddClickEventListener(FindNode("invest_btn"), [this](engine::Node*) {
    // No local check of the recharge or the diamonds: the server decides.
    const ChargeInvestOptionRow* r = GetDataAs<ChargeInvestOptionRow>();
    if (r && Ctrl()) Ctrl()->OpenServiceChargeInvestReq(r->option);
  });
  if (auto* detail = dynamic_cast<engine::Button*>(FindNode("invest_btn_detail"))) {
    detail->SetTitleUnderline(true);
    // The button passes its click on to the row's own OnClick, since the row takes no touch
    // itself.
    XUI::AddClickEventListener(detail, [this](engine::Node*) { OnClick(); });
  }
}

// Draws either kind of row. A child shows one day's amounts and rates as pairs, such as "100+20";
// an option shows cost, rate, the recharge still needed and the state of its button. Data of the
// wrong kind leaves the texts as they were.
void ChargeInvestBtnCell::OnFlush() {
  if (is_child) {
    SetName("invest_child_" + std::to_string(GetGroupIndex()) + "_" + std::to_string(GetIndex()));
    const ChargeInvestChildRow* c = GetDataAs<ChargeInvestChildRow>();
    if (!c) return;
    SetText(FindNode("invest_child_name"), c->name);
    SetText(FindNode("invest_child_gold"),
            std::to_string(c->gold_num.first) + "+" + std::to_string(c->gold_num.second));
    SetText(FindNode("invest_child_rate"), FormatText(Language::Text("OpenServiceAcitivity", "RateText"),
                                                      c->shouyi_rate2.first, c->shouyi_rate2.second));
    return;
  }
  SetName("invest_option_" + std::to_string(GetGroupIndex()));
  const ChargeInvestOptionRow* r = GetDataAs<ChargeInvestOptionRow>();
  if (!r) return;
  SetText(FindNode("invest_txt_cost"), std::to_string(r->needCost));
  SetText(FindNode("invest_txt_rate"), std::to_string(r->shouyi_rate) + "%");
  // The recharge still needed is held in diamonds and shown in yuan: 300 at a rate of 100 shows 3.
  // A rate of 0 shows 0 instead of dividing by it.
  const std::int64_t rate = ExchangeRate();
  SetText(FindNode("invest_txt_need"), r->needRecharge == 0
                                           ? std::string()
                                           : FormatText(Language::Text("OpenServiceAcitivity", "NeedChargeText"),
                                                        rate > 0 ? r->needRecharge / rate : 0));
  auto* btn = dynamic_cast<engine::Button*>(FindNode("invest_btn"));
  auto title = [&](const char* key) {
    if (btn) btn->SetTitleText(Language::Text("OpenServiceAcitivity", key));
  };
  // Set first as the usual case; the branches below overwrite it for options already taken or
  // expired.
  title("CunRuText");
  // Once the period is past nothing can be deposited, so the button is off and its title tells
  // whether the player had invested or let it expire.
  if (r->period_past) {
    XUI::SetButtonEnabled(btn, false);
    Show(FindNode("invest_cunru_tips"), false);
    title(r->is_invest == 1 ? "AlreadyCunRuText" : "GuoQiText");
    Show(FindNode("invest_txt_need"), false);
    return;
  }
  // A recharge still owed does not grey the button; an option already taken does. The tip appears
  // when nothing stands in the way any more.
  XUI::SetButtonEnabled(btn, r->is_invest != 1);
  Show(FindNode("invest_cunru_tips"), r->needRecharge == 0 && r->is_invest != 1);
  Show(FindNode("invest_txt_need"), true);
  if (r->is_invest == 1) title("AlreadyCunRuText");
}

void ChargeInvestRewardCell::OnFlush() {
  SetName("invest_day_" + std::to_string(GetIndex()));
  const ChargeInvestDayRow* r = GetDataAs<ChargeInvestDayRow>();
  if (!r) return;
  SetText(FindNode("invest_day_txt"), FormatText(Language::Text("OpenServiceAcitivity", "OpenDayText"), r->day));
  if (auto* amount = FindNode<engine::RichText>("invest_day_amount")) {
    // With something left to collect the text names both the whole return and the uncollected
    // part, otherwise the whole return alone.
    const std::string text =
        r->haveNum > 0 ? FormatText(Language::Text("OpenServiceAcitivity", "HaveNumText"), r->all_shouyi, r->haveNum)
                       : std::to_string(r->all_shouyi);
    RichTextUtil::ParseRichText(amount, text, 20, COLOR3B::GREEN);
  }
  if (auto* state = FindNode<engine::Text>("invest_day_state")) {
    // The state is the number ReturnRows assigned, used as an index into the language table; the
    // colour comes from its red flag.
    state->SetString(Language::Get("OpenServiceAcitivity", "StateText", r->state).value_or(""));
    state->SetTextColor(ToEngine(r->red ? COLOR3B::RED : COLOR3B::GREEN));
  }
}

OpenServiceChargeInvestPage::OpenServiceChargeInvestPage() = default;
OpenServiceChargeInvestPage::~OpenServiceChargeInvestPage() = default;

// Periods count from 1, and a number outside the table has not begun. A period counts as begun
// from its first day on, also after it is over: one starting on day 4 gives false on day 3 and
// true on days 4 and 9.
bool OpenServiceChargeInvestPage::PeriodBegun(int period) {
  const std::vector<InvestCfgPeriod> cfg = OpenServiceAcitivityData::InvestPeriods();
  if (period < 1 || period > static_cast<int>(cfg.size())) return false;
  return cfg[static_cast<std::size_t>(period - 1)].cond.first <= OpenServiceAcitivityData::TodayOpenDay();
}

std::vector<std::pair<ChargeInvestOptionRow, std::vector<ChargeInvestChildRow>>>
OpenServiceChargeInvestPage::OptionRows(int period) {
  // Builds one row per investment option of the period, each with its daily returns as children.
  // The config sets the number of rows; the server's data adds the recharge and the deposit flag
  // where it has them.
  std::vector<std::pair<ChargeInvestOptionRow, std::vector<ChargeInvestChildRow>>> out;
  const std::vector<InvestCfgPeriod> cfg = OpenServiceAcitivityData::InvestPeriods();
  if (period < 1 || period > static_cast<int>(cfg.size()) || !Model()) return out;
  const std::size_t pi = static_cast<std::size_t>(period - 1);
  const InvestCfgPeriod& p = cfg[pi];
  const auto& data = Model()->GetOpenServerChargeInvestDataList();
  // Before the server's data arrives the recharge counts as 0, so the full requirement is shown.
  const std::int64_t charged = pi < data.size() ? data[pi].today_charge_num : 0;
  for (std::size_t j = 0; j < p.options.size(); ++j) {
    ChargeInvestOptionRow row;
    row.period = period;
    row.option = static_cast<int>(j) + 1;
    // The cost and recharge lists may be shorter than the options; a gap reads as 0.
    row.needCost = j < p.needCost.size() ? p.needCost[j] : 0;
    const std::int64_t need = j < p.needRecharge.size() ? p.needRecharge[j] : 0;
    // What is still to be recharged today: 500 needed and 200 charged leave 300, while 600 charged
    // leave 0.
    row.needRecharge = need <= charged ? 0 : SaturatingSub(need, charged);
    row.shouyi_rate = OpenServiceAcitivityData::InvestRate(p, j);
    // Without data for this option it counts as not invested.
    row.is_invest = pi < data.size() && j < data[pi].arr.size() ? data[pi].arr[j].is_invest : 0;
    // A period takes deposits on its first day alone: one starting on day 4 is past on day 5.
    row.period_past = p.cond.first < OpenServiceAcitivityData::TodayOpenDay();
    std::vector<ChargeInvestChildRow> children;
    // One child a day of the option's returns; a day the table gives no amounts or rates shows 0.
    const auto at = [](const std::vector<std::vector<std::pair<int, int>>>& per_option, std::size_t o, std::size_t k) {
      return o < per_option.size() && k < per_option[o].size() ? per_option[o][k] : std::pair<int, int>{0, 0};
    };
    for (std::size_t k = 0; k < p.options[j].size(); ++k) {
      ChargeInvestChildRow c;
      // The child's title is chosen by its day within the option, counted from 1.
      c.name = Language::Get("OpenServiceAcitivity", "ChargeInvestText", static_cast<int>(k) + 1).value_or("");
      c.gold_num = at(p.money, j, k);
      c.shouyi_rate2 = at(p.rate, j, k);
      children.push_back(std::move(c));
    }
    out.emplace_back(row, std::move(children));
  }
  return out;
}

// Builds one row per open-server day of the configured span, with the return due, the part not yet
// collected and a state number that picks the text and colour in ChargeInvestRewardCell. A span
// that cannot be read gives no rows.
std::vector<ChargeInvestDayRow> OpenServiceChargeInvestPage::ReturnRows() {
  std::vector<ChargeInvestDayRow> out;
  TablePtr cfg = NamedTables::Get("OpenServerInvestConfig");
  const json* days = cfg ? FindSetMember(*cfg, "openDay") : nullptr;
  const std::optional<std::pair<int, int>> span = days ? ReadIntPair(*days) : std::nullopt;
  if (!span || !Model()) return out;
  const int today = OpenServiceAcitivityData::TodayOpenDay();
  // Limits the list to 366 rows, both ends included, however far the table's last day lies.
  const int last = std::min(span->second, span->first + 365);
  for (int d = span->first; d <= last; ++d) {
    ChargeInvestDayRow r;
    r.day = d;
    r.all_shouyi = Model()->GetOpenServerChargeInvestShouYiByDay(d);
    // Uncollected part of the day's return: 100 due and 40 taken leave 60. It never drops below 0,
    // even if more was taken than is due.
    r.haveNum =
        std::max<std::int64_t>(0, SaturatingSub(r.all_shouyi, Model()->GetOpenServerChargeInvestHaveShouYiByDay(d)));
    // A future day is tested first and is state 4 whatever its return would be.
    if (d > today) {
      r.state = 4;
      r.red = true;
    } else if (r.all_shouyi > 0) {
      // State 2 still has something to collect, state 5 has been collected in full.
      r.state = r.haveNum > 0 ? 2 : 5;
    } else {
      // Nothing due: a past day, or the last day, is lost; today before the last may still come.
      r.state = d == today && d != last ? 3 : 1;
      r.red = r.state == 1;
    }
    out.push_back(r);
  }
  return out;
}

void OpenServiceChargeInvestPage::InitPage(XuiBaseView* view) {
  if (view_) return;
  view_ = view;
  if (!view) return;
  // Opening the tab counts as having seen the tip. It is set to 0 before DoRemind, so a check made
  // by that call finds the new value.
  if (Model()) Model()->SetOpenServerChargeInvestTip(0);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::OpenServiceChargeInvest);
  const auto area = view->GetPlaceholder("ph_invest_list");
  const auto group = view->GetPlaceholder("ph_invest_item");
  const auto child = view->GetPlaceholder("ph_invest_child");
  if (engine::Node* parent = view->GetNode("layout_charge_invest"); parent && area) {
    btn_list_ = std::make_unique<Accordion>();
    // The templates are copied into the factory below, which the accordion keeps beyond this
    // function; the local placeholders would be gone by then.
    json g = group ? group->template_node : json();
    json c = child ? child->template_node : json();
    btn_list_->Create(
        parent, area->x, area->y, area->w, area->h,
        [g, c](bool is_child) {
          return engine::RefPtr<AccordionItemRender>(engine::MakeRef<ChargeInvestBtnCell>(g, c, is_child));
        },
        5);
    btn_list_->SetItemsInterval(8);
    btn_list_->SetChildrenInterval(3);
    if (btn_list_->GetView()) btn_list_->GetView()->SetName("invest_list");
  }
  if (engine::Node* bar = view->GetNode("invest_sub_bar")) {
    tabbar_ = std::make_unique<TabbarTwo>();
    std::vector<std::string> titles;
    // One sub-tab per period, titled by the day it starts on, so bar positions equal the period
    // numbers used by OptionRows and PeriodBegun.
    for (const InvestCfgPeriod& p : OpenServiceAcitivityData::InvestPeriods())
      titles.push_back(FormatText(Language::Text("OpenServiceAcitivity", "OpenDayText"), p.cond.first));
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2");
    tabbar_->Create(
        bar, 0, 0, [this](int pos) { SelectTabCallback(pos); }, titles, style);
    tabbar_->SetSpaceInterval(5);
    // Set before the bar is moved, because SelectTabCallback falls back on it when a period has
    // not begun.
    nowSelectIndex_ = 1;
    tabbar_->ChangeToIndex(1);
  }
  // Uses the same request as the option rows, which send numbers from 1 up; -1 marks the fetch.
  XUI::AddClickEventListener(view->GetNode("invest_btn_fetch"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->OpenServiceChargeInvestReq(-1);
  });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_CHARGE_INVEST_CHANGE, [this] { UpdateDataList(); }));
  // A new day can open a period or end one, so the whole bar is worked out again.
  events_.Add(GlobalEventSystem::Bind(OtherEventType::TIME_DAY, [this] { UpdateData(json::object()); }));
}

// Accepts a touched period that has begun. Otherwise the player gets a tip and the bar, which has
// already moved, is set back to the last accepted period. nowSelectIndex_ therefore changes after
// the test and not before it.
void OpenServiceChargeInvestPage::SelectTabCallback(int position) {
  if (!PeriodBegun(position)) {
    SysMsgCtrl::Float(Language::Text("OpenServiceAcitivity", "NoOpenTips"));
    if (tabbar_) tabbar_->ChangeToIndex(nowSelectIndex_);
  } else {
    nowSelectIndex_ = position;
  }
  UpdateDataList();
}

void OpenServiceChargeInvestPage::UpdateData(const json&) {
  if (!tabbar_) return;
  // Grey, never refused by the bar: a touch on a period not begun answers with a tip.
  const int n = tabbar_->GetCount();
  // All toggles turn grey first, then those of begun periods turn white, so no state is left from
  // the day before.
  for (int p = 1; p <= n; ++p)
    if (TabbarToggle* t = tabbar_->GetToggle(p)) t->SetColor(engine::Color3B{128, 128, 128});
  for (int p = 1; p <= n; ++p)
    if (PeriodBegun(p)) {
      if (TabbarToggle* t = tabbar_->GetToggle(p)) t->SetColor(engine::Color3B{255, 255, 255});
      // Ends at the last period that has begun: with starts on days 1, 3 and 5, day 4 selects the
      // second. If none has begun, the former index stays.
      nowSelectIndex_ = p;
    }
  tabbar_->ChangeToIndex(nowSelectIndex_);
  UpdateDataList();
}

// Redraws the option rows of the selected period and the totals below them. The totals cover the
// investment as a whole and do not depend on the selected period.
void OpenServiceChargeInvestPage::UpdateDataList() {
  if (!view_ || !Model()) return;
  if (btn_list_) {
    std::vector<AccordionRow> rows;
    for (auto& [option, children] : OptionRows(nowSelectIndex_)) {
      AccordionRow row{option, {}};
      for (ChargeInvestChildRow& c : children) row.child.emplace_back(std::move(c));
      rows.push_back(std::move(row));
    }
    btn_list_->SetUpdataData(std::move(rows));
  }
  // The first amount is what can be fetched now and controls the button and its tip; the second is
  // shown and goes into the remainder below.
  const auto [today, other] = Model()->GetOpenServerChargeInvestGoldNum();
  SetText(view_->GetNode("invest_txt_today"), FormatText(Language::Text("OpenServiceAcitivity", "GoldText"), today));
  SetText(view_->GetNode("invest_txt_other"), FormatText(Language::Text("OpenServiceAcitivity", "GoldText"), other));
  XUI::SetButtonEnabled(view_->GetNode("invest_btn_fetch"), today > 0);
  Show(view_->GetNode("invest_btn_fetch"), today > 0);
  Show(view_->GetNode("invest_lingqu_tips"), today > 0);
  const std::int64_t total = Model()->GetOpenServerChargeInvestAllShouYi();
  // What remains of the whole return: 1000 in total with 100 for today and 300 for the other
  // amount leaves 600.
  const std::int64_t rest = SaturatingSub(SaturatingSub(total, today), other);
  // With day 10 as the last, day 8 gives 2 and the text that counts days, day 10 gives 0 and the
  // text for the last day, and day 11 gives -1 and the text for a span that is over.
  const std::int64_t left_days = static_cast<std::int64_t>(Model()->GetOpenServerChargeInvestLastLingQuDay()) -
                                 OpenServiceAcitivityData::TodayOpenDay();
  std::string summary;
  if (left_days == 0) summary = FormatText(Language::Text("OpenServiceAcitivity", "AllShouYiText1"), total, rest);
  else if (left_days > 0)
    summary = FormatText(Language::Text("OpenServiceAcitivity", "AllShouYiText2"), total, rest, left_days);
  else summary = FormatText(Language::Text("OpenServiceAcitivity", "AllShouYiText3"), total, rest);
  if (auto* rich = view_->GetNode<engine::RichText>("invest_rich_summary"))
    RichTextUtil::ParseRichText(rich, summary, 20);
}

void OpenServiceChargeInvestPage::DeleteMe() {
  events_.Reset();
  btn_list_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  nowSelectIndex_ = 1;
  view_ = nullptr;
}

// ======== the smaller tabs ========

void OpenServerLinkPage::InitPage(XuiBaseView* view) {
  // Clears the event bindings and cells of an earlier call before new ones are added.
  DeleteMe();
  view_ = view;
  if (!view) return;
  // The tab's layout name gives the name of its award pane and the prefix of its cells, so one
  // routine serves the smaller tabs.
  cells_ = MakeCells(view->GetNode(layout_ + "_awards"), CellCount(), layout_ + "_cell_");
  XUI::AddClickEventListener(view->GetNode(go_), [this](engine::Node*) { OnGo(); });
}

int OpenServerLinkPage::CellCount() const { return kAwardCells; }

// Shared order of drawing: the awards first, then whatever the tab adds in Refresh.
void OpenServerLinkPage::UpdateData(const json&) {
  if (!view_) return;
  // Held at 1 or more, because 0 would be read as a single row of all cells and a negative number
  // would turn into a huge one as size_t.
  ShowOpenServerAwards(cells_, Awards(), static_cast<std::size_t>(std::max(Columns(), 1)));
  Refresh();
}

void OpenServerLinkPage::DeleteMe() {
  events_.Reset();
  cells_.clear();
  view_ = nullptr;
}

// The boss arrival's place: entry and result are the server's, so the window closes at once.
void OpenServiceAcitivityBossPage::OnGo() {
  TablePtr boss = OpenServiceAcitivityData::GetDragonBossCfg();
  // An absent table or field gives 0, which is logged and sends no request; the window closes in
  // either case.
  const int tele_id = boss ? LooseInt<int>(*boss, "teleId", 0) : 0;
  if (tele_id > 0 && Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
  else Log("[OpenServiceAcitivityBossPage] the boss arrival names no teleport");
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
}

// Read from the table on each call; a table without rewards gives an empty list, and the cells are
// then hidden.
std::vector<AwardRecord> OpenServiceAcitivityBossPage::Awards() const {
  TablePtr boss = OpenServiceAcitivityData::GetDragonBossCfg();
  const json* awards = boss ? FindSetMember(*boss, "Rewards") : nullptr;
  return awards ? ReadAwardRecords(*awards, "BossArrives.Rewards") : std::vector<AwardRecord>{};
}

void OpenSerGuildFightAward::CreateChild() {
  // The size was handed over by the page from the placeholder, as this row is placed by hand and
  // not by a list.
  SetContentSize(size_);
  if (layout_.is_object())
    XUI::GeneratorUI(json{{"x", 0}, {"y", 0}, {"w", size_.width}, {"h", size_.height}, {"node", layout_}}, this, 0,
                     XuiLists{&nodes_, nullptr, &phs_});
  for (int j = 1; j <= 3; ++j) {
    // Built after the layout, because GeneratorUI fills the placeholder table that the cell
    // positions are read from.
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("lczb_cell_" + std::to_string(j));
    cell->SetAnchorPoint({0.5, 0.5});
    if (auto it = phs_.find("ph_cell_" + std::to_string(j)); it != phs_.end())
      cell->SetPosition(it->second.x, it->second.y);
    cell->SetVisible(false);
    AddChild(cell, 5);
    cells_.push_back(std::move(cell));
  }
}

// The title depends on the row's index, the cells on its data. A row without data hides all its
// cells, and items beyond the third are not shown.
void OpenSerGuildFightAward::OnFlush() {
  if (auto it = nodes_.find("lczb_row_title"); it != nodes_.end())
    SetText(it->second.node.get(),
            Language::Get("OpenServiceAcitivity", "GuildFightAwardTitle", GetIndex()).value_or(""));
  const auto* items = GetDataAs<std::vector<ItemDataWrapper>>();
  for (std::size_t j = 0; j < cells_.size(); ++j) {
    const bool shown = items && j < items->size();
    cells_[j]->SetVisible(shown);
    if (shown) cells_[j]->SetData((*items)[j]);
  }
}

void OpenServiceAcitivityLcZbPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view || !Model()) return;
  if (auto* t = view->GetNode<engine::Text>("txt_time_lczb"))
    if (const auto dates = Model()->GetActivityTime(TabIndex::openserviceacitivity_lc_zb))
      t->SetString(FormatText(Language::Text("OpenServiceAcitivity", "OpenTime"), dates->first.year, dates->first.month,
                              dates->first.day));
  if (auto* rich = view->GetNode<engine::RichText>("rich_activity_lczb"))
    RichTextUtil::ParseRichText(
        rich, Language::Text("Common", "ActInterpTitle") + Model()->GetActInterp(TabIndex::openserviceacitivity_lc_zb),
        20);
  engine::Node* parent = view->GetNode("layout_lc_zb");
  // Indexed from 0 to 2 in the loop below, so it has to hold at least three lists.
  const auto lists = Model()->GetGCData();
  for (int k = 1; k <= 3; ++k) {
    const auto ph = view->GetPlaceholder("ph_lczb_award_" + std::to_string(k));
    // A layout without this placeholder leaves the row out and goes on with the next.
    if (!ph || !parent) continue;
    auto row = engine::MakeRef<OpenSerGuildFightAward>(ph->template_node, engine::Size{ph->w, ph->h});
    row->SetName("lczb_award_" + std::to_string(k));
    row->SetPosition(ph->x, ph->y);
    // Set before the data, because OnFlush picks the title by the index.
    row->SetIndex(k);
    row->Build();
    row->SetData(ItemData::AwardsToItems(lists[static_cast<std::size_t>(k - 1)]));
    parent->AddChild(row, 5);
    rows_.push_back(std::move(row));
  }
}

// Rows count from 1 in the order they were built; a number outside that gives a null pointer.
OpenSerGuildFightAward* OpenServiceAcitivityLcZbPage::GetAwardRow(int k) const {
  return k >= 1 && k <= static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

// The rows hang in the window's node, so they are taken out of it before the page lets go of them.
void OpenServiceAcitivityLcZbPage::DeleteMe() {
  for (auto& r : rows_)
    if (r) r->RemoveFromParent();
  rows_.clear();
  view_ = nullptr;
}

void OpenServerGuildCell::OnFlush() {
  SetName("guild_pack_" + std::to_string(GetIndex()));
  const GuildPackRow* r = GetDataAs<GuildPackRow>();
  if (!r) return;
  // The packets of the sieges of days three, four and five; later rows keep the layout's text.
  static constexpr std::array<std::string_view, 3> kDays = {"三", "四", "五"};
  // Positions count from 1, the array from 0; the test keeps later rows from reading past its end.
  if (r->pos >= 1 && r->pos <= static_cast<int>(kDays.size()))
    SetText(FindNode("guildpack_txt_day"), FormatText(Language::Text("OpenServiceAcitivity", "guildDay"),
                                                      kDays[static_cast<std::size_t>(r->pos - 1)]));
  SetText(FindNode("guildpack_txt_count"),
          FormatText(Language::Text("OpenServiceAcitivity", "RedPackAmount"), r->count));
  // Before the server's first list the layout's text stays.
  if (r->guild)
    SetText(FindNode("guildpack_txt_name"),
            r->guild->empty() ? Language::Text("OpenServiceAcitivity", "NoGuild") : *r->guild);
}

// Builds one row per packet in the table and adds the guild that won it. The table alone sets the
// number of rows, so the list is complete before the server has answered.
std::vector<GuildPackRow> OpenServerGuildPackPage::Rows() {
  std::vector<GuildPackRow> out;
  TablePtr cfg = OpenServiceAcitivityData::OpenServerCfg();
  const json* pack = cfg ? FindMember(*cfg, "GuildSiegeRedPacket") : nullptr;
  const json* rows = pack ? FindSetMember(*pack, "awards") : nullptr;
  if (!rows || !rows->is_array()) return out;
  const auto* names = Ctrl() ? &Ctrl()->GetGuildRedPackNames() : nullptr;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    GuildPackRow r;
    r.pos = static_cast<int>(i) + 1;
    r.count = LooseInt<std::int64_t>((*rows)[i], "count", 0);
    // Three cases stay apart: no list yet leaves guild unset, a list without this packet gives an
    // empty name, which the cell shows as "NoGuild", and otherwise the name is taken over.
    if (names && *names) {
      auto it = (*names)->find(r.pos);
      r.guild = it != (*names)->end() ? it->second : std::string();
    }
    out.push_back(std::move(r));
  }
  return out;
}

void OpenServerGuildPackPage::InitPage(XuiBaseView* view) {
  // The base goes first because it clears the page's events; a binding made before it would be
  // lost.
  OpenServerLinkPage::InitPage(view);
  if (!view) return;
  list_ = MakeLayoutList<OpenServerGuildCell>(*view, view->GetNode("layout_guild_pack"), "ph_guildpack_list",
                                              "ph_guildpack_item", {.name = "guild_pack_list", .z = 5});
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_GUILD_RED_PACK, [this] { Refresh(); }));
}

// Asks for the winners, then draws with the names held so far. The red packet event calls Refresh
// when new names are in.
void OpenServerGuildPackPage::UpdateData(const json& p) {
  if (Ctrl()) Ctrl()->SCGuildRedPack();
  OpenServerLinkPage::UpdateData(p);
}

void OpenServerGuildPackPage::Refresh() {
  if (list_) list_->SetDataList(Rows());
}

// The list belongs to this page alone, so it is dropped here before the base clears the events,
// cells and view.
void OpenServerGuildPackPage::DeleteMe() {
  list_.reset();
  OpenServerLinkPage::DeleteMe();
}

void OpenServerGuildPackPage::OnGo() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
  OpenView(ViewName::WangChengZhengBa);
}

void OpenServerXunBaoPage::InitPage(XuiBaseView* view) {
  OpenServerLinkPage::InitPage(view);
  if (!view || !Model()) return;
  // The second period has its own header.
  TablePtr dmkj = NamedTables::Get("DmkjActivityConfig");
  // Last day of the first period. With 7, day 7 keeps the layout's header and day 8 loads the
  // second one; without the field it is 0.
  const int first_end = dmkj ? LooseInt<int>(*dmkj, "openActFirstEndDay", 0) : 0;
  if (OtherData::Instance && OtherData::Instance->GetOpenServerDays() > first_end)
    if (auto* header = view->GetNode<engine::ImageView>("xunbao_banner"))
      header->LoadTexture(ResPath::GetOpenServerActivities("words_20"));
}

void OpenServerXunBaoPage::OnGo() {
  OpenView(ViewName::Explore);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
}

std::vector<AwardRecord> OpenServerXunBaoPage::Awards() const {
  return OpenServiceAcitivityData::GetOpenSerExploreAwards();
}

void OpenServiceAcitivityFashionPage::OnGo() {
  // Opens the shop on tab 4 and then closes this window.
  OpenView(ViewName::Shop, 4);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::OpenServiceAcitivity);
}
