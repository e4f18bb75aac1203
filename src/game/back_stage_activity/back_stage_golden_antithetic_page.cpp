/*
 * Draws the golden pick board, sends its operations, and runs the window in which an offered super
 * award is taken. The page copies the act's config and stored state into row structs, one per
 * cell, and the cells resolve their own award and effects from those rows. Clicks change no board
 * data here: they go out through SendOpr, and the board is redrawn from the stored state when the
 * data event fires. While an offer is pending, the page opens the choice window and refuses picks
 * and resets. InitPage must run before anything is drawn, and DeleteMe undoes it.
 */
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// With n above 0 the key holds a list of texts and n picks one of them; with the default 0 the key
// is a single text.
std::string OperText(std::string_view key, int n = 0) {
  return n > 0 ? bs_row::LangAt("OperateActivity", key, n) : Language::Text("OperateActivity", key);
}

// Award `index` (from 1) of an award list, as the main role sees it; nothing when absent.
std::optional<ItemDataWrapper> AwardAt(const nlohmann::json* list, int index) {
  // The lower bound matters as much as the upper: an index of 0 would otherwise wrap round in the
  // unsigned subtraction below.
  if (!list || !list->is_array() || index < 1 || static_cast<std::size_t>(index) > list->size()) return std::nullopt;
  // The reader takes a list, so the one entry is wrapped in an array of its own. It may yield no
  // record, hence the check that follows.
  const std::vector<AwardRecord> one = ReadAwardRecords(nlohmann::json::array({(*list)[index - 1]}), "golden award");
  if (one.empty()) return std::nullopt;
  return ItemData::AwardToItem(one.front());
}

// Null while the activity data or this act's config is missing, so callers must test it or fall
// back.
const BsActCfg* Cfg() {
  const BackStageActivityData* d = bs_row::Data();
  return d ? d->GetActCfgByActID(ID::GOLDEN_ANTITHETIC) : nullptr;
}

// The first argument is the operation in this file's calls: 1 picks a cell, 2 resets the board, 3
// takes an offered super award. The meaning of the last three depends on that operation; picks and
// resets send no type, a count of 1 and an id of 0.
void SendOpr(int award_index, std::optional<int> oper_type, int oper_time, std::int64_t dindan_id) {
  BackStageActivityData* d = bs_row::Data();
  if (!d) return;
  // The open instance, not the record's: a closed act sends nothing.
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::GOLDEN_ANTITHETIC);
  if (!cmd) return;
  bs_row::Ctrl()->ReqBackStageActOpr(*cmd, ID::GOLDEN_ANTITHETIC, award_index, oper_type, oper_time, dindan_id);
}

void OpenChoice() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SelectGoldenAntitheticGiftView);
}

// A layout without the named node is tolerated: the text is simply not written.
void Rich(XuiBaseView* view, std::string_view name, const std::string& text, double size = 20,
          COLOR3B colour = Str2C3b("d2be85")) {
  if (auto* r = view ? view->GetNode<engine::RichText>(name) : nullptr)
    RichTextUtil::ParseRichText(r, text, size, colour);
}
}  // namespace

// ---- Board cell ----

void OperActGoldenAntitheticCell::CreateChild() {
  SetContentSize({kW, kH});
  SetAnchorPoint({0.5, 0.5});
  // The frame is 8 larger than the 80 by 80 cell each way and lies at the bottom. Above it come
  // the item at 1, the loop at 5 and the flash at 6, so effects cover the icon.
  auto frame = bs_row::Image(this, "golden_cell_frame", ResPath::GetCommon("cell_bg_2"), kW / 2, kH / 2, 0);
  frame->SetScale9Enabled(true);
  frame->SetContentSize({kW + 8, kH + 8});
  frame->SetVisible(false);
  frame_ = frame;
  item_ = engine::MakeRef<BaseCell>();
  item_->Build();
  item_->SetName("golden_cell_item");
  item_->SetAnchorPoint({0.5, 0.5});
  item_->SetPosition({kW / 2, kH / 2});
  AddChild(item_.get(), 1);
  loop_ = engine::AnimSprite::Create();
  loop_->SetName("golden_cell_loop");
  loop_->SetPosition({kW / 2, kH / 2});
  loop_->SetVisible(false);
  AddChild(loop_.get(), 5);
  flash_ = engine::AnimSprite::Create();
  flash_->SetName("golden_cell_flash");
  flash_->SetPosition({kW / 2, kH / 2});
  flash_->SetVisible(false);
  flash_->AddListener([this](engine::AnimSprite* s, engine::AnimEvent e, int) { EffPlayEnd(s, e); });
  AddChild(flash_.get(), 6);
}

// Rebuilds the whole cell from its row, so repeated flushes with the same row are fine. A row
// whose award can't be found clears the item and does not keep the former one.
void OperActGoldenAntitheticCell::OnFlush() {
  const BsGoldenCellRow* r = GetDataAs<BsGoldenCellRow>();
  if (!r || !item_) return;
  frame_->SetVisible(r->type == 2);
  std::optional<ItemDataWrapper> award;
  if (r->type == 1) {
    const nlohmann::json* lib = nullptr;
    // A board entry names its award in two steps, both counted from 1: lib chooses a list in
    // normalItemList and actData.index an award in that list. With lib 2 and index 3 the award is
    // normalItemList[1][2]. A super cell skips the first step, as its config is already the award
    // list.
    const std::optional<std::int64_t> at = bs_cfg::OptInt(&r->config, "lib");
    if (at && *at >= 1 && r->normalItemList.is_array() && static_cast<std::size_t>(*at) <= r->normalItemList.size())
      lib = &r->normalItemList[static_cast<std::size_t>(*at - 1)];
    award = AwardAt(lib, r->actData.index);
  } else {
    award = AwardAt(&r->config, r->actData.index);
  }
  if (award) item_->SetData(*award);
  else item_->ClearData();
  // A flush starts from a quiet cell; the flash's own stop must not start the loop here.
  flash_playing_ = false;
  for (engine::AnimSprite* s : {loop_.get(), flash_.get()}) {
    s->Stop();
    s->SetVisible(false);
  }
  const bool opened = r->actData.state == 1;
  if (engine::ImageView* icon = item_->GetIcon()) icon->SetGrey(opened);
  if (opened) {
    // The flash marks a change from closed to open seen by this cell. last_state_ starts at -1, so
    // a cell that is already open on its first flush goes straight to the loop. A second flush
    // during the flash also goes to the loop, since last_state_ is 1 by then.
    if (last_state_ == 0) PlayEff2();
    else PlayEff1();
  }
  last_state_ = r->actData.state;
}

void OperActGoldenAntitheticCell::PlayEff1() {
  const BsGoldenCellRow* r = GetDataAs<BsGoldenCellRow>();
  // The loop is held back while the flash runs; EffPlayEnd calls this again once the flash is
  // over. Only entries with needEffect 1 loop at all.
  if (flash_playing_ || !r || bs_cfg::Int(&r->config, "needEffect") != 1) return;
  const HandleRenderUnit::AnimPath p = HandleRenderUnit::EffectUiAnimPath(std::to_string(kLoopEffect));
  loop_->SetAnimation(p.path, p.name, engine::kMaxLoops, FrameTime::Effect);
  loop_->SetVisible(true);
}

void OperActGoldenAntitheticCell::PlayEff2() {
  const HandleRenderUnit::AnimPath p = HandleRenderUnit::EffectUiAnimPath(std::to_string(kFlashEffect));
  // Set before the animation starts, because EffPlayEnd ignores events that arrive while this is
  // false.
  flash_playing_ = true;
  flash_->SetAnimation(p.path, p.name, 1, FrameTime::Effect);
  flash_->SetVisible(true);
}

void OperActGoldenAntitheticCell::EffPlayEnd(engine::AnimSprite* sprite, engine::AnimEvent event) {
  // A sheet that fails to load ends the flash too, or the cell would never loop.
  if (sprite != flash_.get() || !flash_playing_) return;
  if (event != AnimateEventType::Stop && event != AnimateEventType::AsyncLoadFail) return;
  // Cleared before Stop, so that a stop event raised by that call is turned away at the guard
  // above, and before PlayEff1, which refuses to start while it is set.
  flash_playing_ = false;
  flash_->SetVisible(false);
  flash_->Stop();
  PlayEff1();
}

// ---- Page ----

std::int64_t OperActGoldenAntithetic::PickPrice(std::int64_t every_cost, std::int64_t add_start, std::int64_t every_add,
                                                std::int64_t time_num) {
  // Wide sums: the server's numbers may be anything.
  const long double p = static_cast<long double>(every_cost) +
                        (static_cast<long double>(time_num) - add_start + 1) * static_cast<long double>(every_add);
  // The rise begins when time_num reaches add_start. With cost 100, start 5 and add 10, 4 picks
  // give 100, 5 give 110 and 7 give 130. Before the start the sum falls below the base cost, and
  // this line lifts it back.
  if (p <= every_cost) return every_cost;
  // The cap must come before the cast: converting a floating value that does not fit the integer
  // type is undefined.
  if (p >= 9.0e18L) return static_cast<std::int64_t>(9.0e18L);
  return static_cast<std::int64_t>(p);
}

// Integer division gives the row and the remainder the column. Cell 1 is at (30, 300), cell 8 at
// (95, 235) and cell 36 at (355, -25). The step of 65 fits the scaled cell width of 80 * 0.8 = 64,
// so a change to either size needs the other.
engine::Vec2 OperActGoldenAntithetic::CellPos(int k) { return {((k - 1) % 6) * 65.0 + 30, 300 - ((k - 1) / 6) * 65.0}; }

OperActGoldenAntithetic::~OperActGoldenAntithetic() { DeleteMe(); }

void OperActGoldenAntithetic::InitPage(XuiBaseView* view) {
  // Clears what an earlier InitPage built, so a second call does not leave a double set of cells,
  // timer or binding.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* pane = view_->GetNode("golden_antithetic_itemPane")) {
    for (int k = 1; k <= kCells; ++k) {
      auto c = engine::MakeRef<OperActGoldenAntitheticCell>();
      c->Build();
      c->SetName("golden_cell_" + std::to_string(k));
      c->SetPosition(CellPos(k));
      c->SetScale(kCellScale);
      pane->AddChild(c.get(), 1);
      cells_[k - 1] = c;
    }
  }
  for (int k = 1; k <= kSuperCells; ++k) {
    engine::Node* pane = view_->GetNode("golden_antithetic_bigPane" + std::to_string(k));
    // A missing pane leaves a null entry in supers_, which is why later users of the array test
    // each cell.
    if (!pane) continue;
    auto c = engine::MakeRef<OperActGoldenAntitheticCell>();
    c->Build();
    c->SetName("golden_super_cell_" + std::to_string(k));
    const engine::Size s = pane->GetContentSize();
    c->SetPosition({s.width / 2, s.height / 2});
    pane->AddChild(c.get(), 1);
    supers_[k - 1] = c;
  }
  alert_ = MakeView<Alert>();
  XUI::AddClickEventListener(view_->GetNode("btn_golden_antithetic_pick"), [this](engine::Node*) { OnClickBtn(); });
  XUI::AddClickEventListener(view_->GetNode("btn_golden_antithetic_reset"),
                             [this](engine::Node*) { OnClickResetBtn(); });
  // The timer and the binding both call back into this page, so they are kept in members that
  // DeleteMe can drop before the page goes.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::GOLDEN_ANTITHETIC_DATA, [this] { FlushPageView(); }));
}

// The argument is unused: the page reads the stored state afresh.
void OperActGoldenAntithetic::UpdateData(const nlohmann::json& /*param_t*/) { FlushPageView(); }

void OperActGoldenAntithetic::FlushTime() {
  // Called by the timer and by each full flush. Once timer_done_ is set, neither writes the label
  // again until DeleteMe clears it.
  if (!view_ || timer_done_) return;
  const BackStageActivityData* d = bs_row::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::GOLDEN_ANTITHETIC).first : std::string();
  if (left.empty()) {
    // Ended for good: the label keeps its last text.
    timer_.Cancel();
    timer_done_ = true;
    return;
  }
  Rich(view_, "rich_golden_antithetic_time", Language::Text("Common", "RemainTime") + left, 20, COLOR3B::GREEN);
}

void OperActGoldenAntithetic::FlushPageView() {
  if (!view_) return;
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = Cfg();
  // Without data, config or a received state the page stays as it was drawn before.
  if (!d || !cfg || !d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData()) return;
  const BsGoldenAntitheticState& s = *d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData();
  const nlohmann::json& c = cfg->config;
  Rich(view_, "rich_golden_antithetic_desc", FormatText(OperText("ActInterp"), cfg->act_desc), 20, COLOR3B::WHITE);
  FlushTime();
  const nlohmann::json items = bs_cfg::List(&c, "itemList").value_or(nlohmann::json::array());
  const nlohmann::json normal = bs_cfg::List(&c, "normalItemList").value_or(nlohmann::json::array());
  const nlohmann::json supers = bs_cfg::List(&c, "superItemList").value_or(nlohmann::json::array());
  // Stops at the shorter of the board and the config list; with 30 entries, cells 31 to 36 are
  // given no row.
  for (int k = 1; k <= kCells && k <= static_cast<int>(items.size()); ++k) {
    if (!cells_[k - 1]) continue;
    BsGoldenCellRow row;
    row.config = items[k - 1];
    // A position with no entry in awardArr keeps the default actData of a fresh row.
    if (auto it = s.awardArr.find(k); it != s.awardArr.end()) row.actData = it->second;
    row.type = 1;
    row.normalItemList = normal;
    cells_[k - 1]->SetData(std::move(row));
  }
  for (const auto& [k, award] : s.superAwardArr) {
    // The key becomes an array index, so positions outside 1 to 4 are dropped first.
    if (k < 1 || k > kSuperCells || !supers_[k - 1]) continue;
    supers_[k - 1]->SetData(BsGoldenCellRow{supers, award, 2, {}});
  }
  // Recomputed on each flush, so the block on picks and resets lifts with the first flush whose
  // state has no pending offer.
  pending_ = SelectGoldenAntitheticGiftView::PendingChoice(s) != 0;
  if (pending_) OpenChoice();
  const std::int64_t cost = bs_cfg::Int(&c, "everyChoiceCost");
  const std::int64_t price =
      PickPrice(cost, bs_cfg::Int(&c, "costAddStart"), bs_cfg::Int(&c, "everyChoiceAdd"), s.timeNum);
  Rich(view_, "rich_golden_antithetic_price", FormatText(OperText("NeedGoldenAntitheticText", 1), price));
  Rich(view_, "rich_golden_antithetic_reset",
       FormatText(OperText("NeedGoldenAntitheticText", 2), bs_cfg::Int(&c, "totalRefreshCost")));
}

// Tells the caller to stop, and brings the choice window back for a player who closed it without
// taking the award. It relies on pending_ as of the last flush.
bool OperActGoldenAntithetic::BlockedByChoice() {
  if (!pending_) return false;
  OpenChoice();
  SysMsgCtrl::Float(OperText("GetGoldenAntitheticGiftText"));
  return true;
}

void OperActGoldenAntithetic::OnClickBtn() {
  if (BlockedByChoice()) return;
  SendOpr(1, std::nullopt, 1, 0);
}

void OperActGoldenAntithetic::OnClickResetBtn() {
  // The pending test comes first, so its window and message appear even when there is no alert.
  if (BlockedByChoice() || !alert_) return;
  const BsActCfg* cfg = Cfg();
  alert_->SetLableString(
      FormatText(OperText("NeedGoldenAntitheticText", 5), cfg ? bs_cfg::Int(&cfg->config, "totalRefreshCost") : 0));
  alert_->SetOkString(Language::Text("Common", "Confirm"));
  alert_->SetCancelString(Language::Text("Common", "Cancel"));
  // The reset is sent from the confirm callback, not from this click. The alert belongs to the
  // page, so the captured pointer lasts as long as the alert does.
  alert_->SetOkFunc([this] { OkCallBack(); });
  alert_->Open();
}

void OperActGoldenAntithetic::OkCallBack() { SendOpr(2, std::nullopt, 1, 0); }

OperActGoldenAntitheticCell* OperActGoldenAntithetic::GetCell(int k) const {
  return k >= 1 && k <= kCells ? cells_[k - 1].get() : nullptr;
}
OperActGoldenAntitheticCell* OperActGoldenAntithetic::GetSuperCell(int k) const {
  return k >= 1 && k <= kSuperCells ? supers_[k - 1].get() : nullptr;
}

// Runs from InitPage and the destructor as well, so each step must cope with a page that was never
// set up. The binding and timer go first, so no callback can meet half-removed cells.
void OperActGoldenAntithetic::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  // Lets the countdown run again when the page is set up anew.
  timer_done_ = false;
  pending_ = false;
  for (auto& c : cells_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  for (auto& c : supers_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  alert_.reset();
  view_ = nullptr;
}

// ---- Choice window ----

void SelectGoldenAntitheticGiftCell::CreateChild() {
  SetContentSize({kW, kH});
  select_bg_ = bs_row::Image(this, "golden_choice_select", ResPath::GetCommon("cell_select_bg_2"), kW / 2, kH / 2, 0);
  select_bg_->SetVisible(false);
  item_ = engine::MakeRef<BaseCell>();
  item_->Build();
  item_->SetName("golden_choice_item");
  item_->SetAnchorPoint({0.5, 0.5});
  item_->SetPosition({kW / 2, kH / 2});
  // No tip and no touch: a tap selects the choice.
  item_->SetIsViewEnabled(false);
  AddChild(item_.get(), 1);
}

void SelectGoldenAntitheticGiftCell::OnFlush() {
  const BsGoldenChoiceRow* r = GetDataAs<BsGoldenChoiceRow>();
  if (!r || !item_) return;
  if (std::optional<ItemDataWrapper> award = AwardAt(&r->config, r->actData.index)) item_->SetData(*award);
  else item_->ClearData();
  // A newly filled choice starts without its highlight.
  SetSelect(false);
}

void SelectGoldenAntitheticGiftCell::OnSelectChange(bool selected) {
  if (select_bg_) select_bg_->SetVisible(selected);
}

SelectGoldenAntitheticGiftView::SelectGoldenAntitheticGiftView()
    : XuiBaseView(ViewName::SelectGoldenAntitheticGiftView) {
  is_modal = true;
  config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg", kEntry, {0}}};
}

SelectGoldenAntitheticGiftView::~SelectGoldenAntitheticGiftView() = default;

// State 1 marks an offer waiting to be taken. With position 1 in state 0 and position 2 in state 1
// the result is 2; if several wait, the first met in the container's order wins.
int SelectGoldenAntitheticGiftView::PendingChoice(const BsGoldenAntitheticState& s) {
  for (const auto& [pos, state] : s.superStateArr)
    if (state == 1) return pos;
  return 0;
}

void SelectGoldenAntitheticGiftView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Cells and listeners are built on the first load only; repeating this would stack a second set.
  if (loaded_times > 1) return;
  if (engine::Node* pane = GetNode("golden_choice_itemPane")) {
    for (int k = 1; k <= kChoices; ++k) {
      auto c = engine::MakeRef<SelectGoldenAntitheticGiftCell>();
      c->Build();
      c->SetName("golden_choice_cell_" + std::to_string(k));
      // The choices stand at x 0 and 240; a cell is 220 wide, which leaves a gap of 20.
      c->SetPosition({(k - 1) * 240.0, 0});
      // No list owns the cells: each takes its own taps.
      c->AddClickEventListener([this, k](engine::Node*) { OnSelectItem(k); });
      pane->AddChild(c.get(), 1);
      cells_[k - 1] = c;
    }
  }
  XUI::AddClickEventListener(GetNode("btn_golden_choice_one"), [this](engine::Node*) { OnClickOneBtn(); });
  XUI::AddClickEventListener(GetNode("btn_golden_choice_all"), [this](engine::Node*) { OnClickAllBtn(); });
}

void SelectGoldenAntitheticGiftView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SelectGoldenAntitheticGiftView::ShowIndexCallBack(int tab) { Flush(tab); }

void SelectGoldenAntitheticGiftView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = Cfg();
  const auto* s = d && d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData()
                      ? &*d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData()
                      : nullptr;
  const int choice = s ? PendingChoice(*s) : 0;
  const nlohmann::json empty = nlohmann::json::array();
  // This is a reference, not a copy, so the local empty array must live as long as it is used.
  const nlohmann::json& c = cfg ? cfg->config : empty;
  if (choice) {
    // The pending position picks a relation whose result lists the offered super positions in box
    // order. If its first entry is 3 and its second 1, super award 3 fills box 1 and super award 1
    // fills box 2. Each row keeps its position p, which OnClickOneBtn sends back.
    const nlohmann::json relations = bs_cfg::List(&c, "superRelation").value_or(empty);
    const nlohmann::json* rel = bs_cfg::At(relations, static_cast<std::size_t>(choice));
    const nlohmann::json offered = bs_cfg::List(rel, "result").value_or(empty);
    const nlohmann::json supers = bs_cfg::List(&c, "superItemList").value_or(empty);
    for (const auto& [p, award] : s->superAwardArr)
      for (int k = 1; k <= kChoices; ++k)
        if (bs_cfg::IntAt(offered, static_cast<std::size_t>(k)) == p && cells_[k - 1])
          cells_[k - 1]->SetData(BsGoldenChoiceRow{supers, award, p});
  }
  Rich(this, "rich_golden_choice_des", OperText("NeedGoldenAntitheticText", 4));
  Rich(this, "rich_golden_choice_cost",
       FormatText(OperText("NeedGoldenAntitheticText", 3), bs_cfg::Int(&c, "superAwardCost")));
}

void SelectGoldenAntitheticGiftView::OnSelectItem(int k) {
  if (k < 1 || k > kChoices || !cells_[k - 1]) return;
  // The old choice is cleared before the new one is set, so tapping the selected choice again
  // leaves it selected. The reverse order would switch it off.
  if (selected_ >= 1 && cells_[selected_ - 1]) cells_[selected_ - 1]->SetSelect(false);
  selected_ = k;
  cells_[k - 1]->SetSelect(true);
}

void SelectGoldenAntitheticGiftView::OnClickOneBtn() {
  // Stays null when nothing is selected or the chosen box was never given a row; both end in the
  // prompt below, with the window left open.
  const BsGoldenChoiceRow* r =
      selected_ >= 1 && cells_[selected_ - 1] ? cells_[selected_ - 1]->GetDataAs<BsGoldenChoiceRow>() : nullptr;
  const BackStageActivityData* d = bs_row::Data();
  const int choice = d && d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData()
                         ? PendingChoice(*d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData())
                         : 0;
  if (!r) {
    SysMsgCtrl::Float(OperText("SelectGoldenAntitheticGiftText"));
    return;
  }
  // Sends the pending position as the type, 1 as the count and the chosen award's super position
  // as the id.
  SendOpr(3, choice, 1, r->pos);
  Close();
}

void SelectGoldenAntitheticGiftView::OnClickAllBtn() {
  const BackStageActivityData* d = bs_row::Data();
  const int choice = d && d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData()
                         ? PendingChoice(*d->Kind<BsGoldenAntitheticKind>().GetGoldenAntitheticData())
                         : 0;
  // Needs no selection: the count of 2 sets this apart from taking one, and the id is a fixed 1.
  SendOpr(3, choice, 2, 1);
  Close();
}

void SelectGoldenAntitheticGiftView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // The selection does not outlive the window, so the next opening needs a new tap before one
  // award can be taken.
  if (selected_ >= 1 && cells_[selected_ - 1]) cells_[selected_ - 1]->SetSelect(false);
  selected_ = 0;
}

void SelectGoldenAntitheticGiftView::ReleaseCallBack() {
  for (auto& c : cells_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  // The index must not point at a cell that has just been dropped.
  selected_ = 0;
}

SelectGoldenAntitheticGiftCell* SelectGoldenAntitheticGiftView::GetChoiceCell(int k) const {
  return k >= 1 && k <= kChoices ? cells_[k - 1].get() : nullptr;
}
