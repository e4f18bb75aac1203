/*
 * Draws the bounty's windows: the task cards, the compact task list, two in-scene panes and the
 * rank window. Opening a task window asks the controller for fresh data; the answer reaches the
 * data singleton, and a change event makes the window copy the rows into its list. Between
 * messages a repeating timer redraws just the countdown lines. Buttons either walk the player to a
 * monster or NPC, or send a request. Each window drops its event binding, and its timer if it has
 * one, on release, because those callbacks hold a raw `this`.
 */
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

constexpr double kListInterval = 2;
constexpr double kTabSpacing = 20;
constexpr const char* kSheet = "res/xui/crossland_dailyrewd.png";
constexpr const char* kOwnCampRefusal = "{color;ff0000;己方阵营的无法攻击！}";

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossLandDailyRewdCtrl* Ctrl() { return CrossLandDailyRewdCtrl::Instance; }

// Returns a copy, so a list filled from it doesn't depend on the data object's rows, which the
// next view record replaces. Before the first record it is empty, which clears the list.
std::vector<CrossLandDailyRewdRow> Rows() {
  const CrossLandDailyRewdData* d = CrossLandDailyRewdData::Instance;
  const std::vector<CrossLandDailyRewdRow>* rows = d ? d->GetCrossLandDailyRewdViewInfo() : nullptr;
  return rows ? *rows : std::vector<CrossLandDailyRewdRow>{};
}

// Tolerates a null target, because RichAt gives null for a slot the layout lacks.
void Line(engine::RichText* t, std::string_view text, COLOR3B colour = COLOR3B::WHITE) {
  if (t) RichTextUtil::ParseRichText(t, text, daily_rewd::kLineFont, colour);
}

// Adds a rich text centred in the slot and wrapped at its width. For a 200 by 40 slot the text
// sits at (100, 20) with its middle as anchor, so one line or several stay centred.
engine::RefPtr<engine::RichText> RichAt(engine::Node* slot) {
  if (!slot) return nullptr;
  engine::RefPtr<engine::RichText> t = engine::RichText::Create();
  t->SetAnchorPoint({0.5, 0.5});
  t->SetWrapWidth(slot->GetContentSize().width);
  t->SetPosition(slot->GetContentSize().width / 2, slot->GetContentSize().height / 2);
  slot->AddChild(t, 1);
  return t;
}

// Redraws the countdown text of each built cell of the given type and nothing else. A full flush
// on each tick would also reload the pictures and reset the item cells.
template <class Render>
void FlushEveryCd(ListView* list) {
  if (!list) return;
  for (BaseRender* r : list->GetAllItems())
    if (auto* cell = dynamic_cast<Render*>(r)) cell->FlushCdTime();
}

}  // namespace

// ---- the task card ----

BaseCell* CrossLandDailyRewdRender::GetItemCell(int n) const {
  // Counts from 1, so GetItemCell(1) is items_[0]. Out of range gives null, and so does a cell
  // whose placeholder was missing.
  return n >= 1 && n <= kItemCells ? items_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// Builds the nodes once and leaves the content to OnFlush. The click handlers look the row up when
// pressed instead of capturing it, so they act on whatever data the card holds at that moment.
void CrossLandDailyRewdRender::CreateChild() {
  BuildFromLayout();
  bg_ = FindNode<engine::ImageView>("dr_card_bg");
  progress_ = RichAt(FindNode("dr_card_progress"));
  cd_ = RichAt(FindNode("dr_card_cd"));
  score_ = RichAt(FindNode("dr_card_score"));
  go_ = FindNode<engine::Button>("dr_card_go");
  claim_ = FindNode<engine::Button>("dr_card_claim");
  for (int k = 1; k <= kItemCells; ++k) {
    engine::Node* ph = FindNode("ph_cell" + std::to_string(k));
    // Leaves a null entry in items_, which is why OnFlush tests each cell before using it.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetScale(kItemScale);
    cell->SetAnchorPoint({0, 0});
    // Hidden until OnFlush finds an award for it.
    cell->SetVisible(false);
    ph->AddChild(cell, 5);
    // The move comes after AddChild because it empties the local reference; from here both the
    // placeholder and items_ hold the cell.
    items_[static_cast<std::size_t>(k - 1)] = std::move(cell);
  }
  if (go_)
    go_->AddClickEventListener([this](engine::Node*) {
      const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>();
      if (!row) return;
      // Walking comes before the close, while the row is still certain to be there: closing may
      // take the card and its data away.
      daily_rewd::WalkToTaskMonster(*row);
      if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossServerDailyRewdView);
    });
  // The card changes only when the server answers with a task state.
  if (claim_)
    claim_->AddClickEventListener([this](engine::Node*) {
      const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>();
      // `idx` is the row's position from 1, which is the numbering the request uses.
      if (row && Ctrl()) Ctrl()->ReqDoCrossDailyRewdTask(row->idx, 1);
    });
}

// Called from OnFlush and from the window's timer. The line is worked out afresh from the row's
// refresh moment and the current client clock, so a late or skipped tick leaves no accumulated
// error.
void CrossLandDailyRewdRender::FlushCdTime() {
  if (const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>())
    Line(cd_.get(), daily_rewd::CdLine(*row, Status::NowTime), COLOR3B::GREEN);
}

void CrossLandDailyRewdRender::OnFlush() {
  const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>();
  if (!row) return;
  const std::string n = std::to_string(GetIndex());
  SetName("dr_card_" + n);
  // The picture follows the card's place in the list, not the task's content: index 2 loads
  // `crossland_dailyrewd_item2`.
  if (bg_) bg_->LoadTexture(ResPath::GetBigPainting("crossland_dailyrewd_item" + n, true));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(row->cfg.awards);
  for (std::size_t k = 0; k < items_.size(); ++k) {
    if (!items_[k]) continue;
    // With two awards the first two cells show and the rest hide, so a card given new data keeps
    // no leftover items. Awards beyond the number of cells are not drawn.
    items_[k]->SetVisible(k < items.size());
    if (k < items.size()) items_[k]->SetData(items[k]);
  }
  Line(progress_.get(), daily_rewd::ProgressLine(*row));
  FlushCdTime();
  Line(score_.get(), daily_rewd::ScoreLine(*row));
  const daily_rewd::CardButtons b = daily_rewd::CardButtonsFor(row->task_info.tsk_st);
  if (go_) {
    go_->SetName("dr_card_go_" + n);
    go_->SetVisible(b.go);
  }
  if (claim_) {
    claim_->SetName("dr_card_claim_" + n);
    claim_->SetVisible(b.claim);
    // Enabled and bright change together, so a button that can't be pressed also looks that way.
    claim_->SetEnabled(b.claim_enabled);
    claim_->SetBright(b.claim_enabled);
    claim_->SetTitleText(b.claim_title);
  }
}

// ---- the main window ----

CrossLandDailyRewdView::CrossLandDailyRewdView() : XuiBaseView(ViewName::CrossServerDailyRewdView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {kSheet};
  title_path = ResPath::GetCrossLandDailyRewdPath("wnd_title1");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_dailyrewd_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossLandDailyRewdView::~CrossLandDailyRewdView() = default;

void CrossLandDailyRewdView::LoadCallBack(int, int loaded_times) {
  // The wiring below belongs to the first load only; a second pass would add another click
  // listener to the rank button and rebuild the list.
  if (loaded_times != 1) return;
  ScrollRuleText(GetNode<engine::ScrollView>("dr_rule_scroll"),
                 Language::GetByKey("CrossActivity", "ActivityTime", "14").value_or(""), kRuleWidth, kRuleFont,
                 COLOR3B::WHITE, 20);
  // The same placeholder name is passed twice, for the list's area and for its item.
  list_ = MakeLayoutList<CrossLandDailyRewdRender>(
      *this, GetNode("layout_dailyrewd"), "ph_dailyrewd_list", "ph_dailyrewd_list",
      {.name = "dr_card_list", .interval = kListInterval, .direction = ListView::Direction::Horizontal, .z = 10});
  XUI::AddClickEventListener(GetNode("btn_dailyrewd_rank"), [this](engine::Node*) {
    if (ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuRankView, TabIndex::zonghengdalu_rank_page6);
    Close();
  });
  // The event carries no data: FillList reads the rows from the data singleton, so the data must
  // be stored before the event is fired.
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceDailyRewdViewDataChange, [this] { FillList(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushEveryCd<CrossLandDailyRewdRender>(list_.get()); }, 1);
}

// Whatever rows are already stored can be shown at once; the request's answer then refreshes them
// through the change event.
void CrossLandDailyRewdView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) Ctrl()->ReqGetCrossDailyRewdViewInfo();
}

void CrossLandDailyRewdView::CloseCallBack() { PlaySound(); }
void CrossLandDailyRewdView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossLandDailyRewdView::OnFlush(const nlohmann::json&, int) { FillList(); }

void CrossLandDailyRewdView::FillList() {
  // The list is null before loading and after release, and a flush may come at either time.
  if (list_) list_->SetDataList(Rows());
}

void CrossLandDailyRewdView::ReleaseCallBack() {
  // The timer is cancelled first because its callback reads list_, then the event binding goes,
  // whose callback fills it. Only then is the list dropped.
  timer_.Cancel();
  binding_ = ScopedBinding();
  list_.reset();
}

// ---- the task list row ----

void CrossLandDailyRewdInfoRender::CreateChild() {
  BuildFromLayout();
  bg_ = FindNode<engine::ImageView>("dr_row_bg");
  progress_ = RichAt(FindNode("dr_row_progress"));
  cd_ = RichAt(FindNode("dr_row_cd"));
  op_ = FindNode<engine::Button>("dr_row_op");
  if (op_)
    op_->AddClickEventListener([this](engine::Node*) {
      const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>();
      if (!row) return;
      // Only a task in progress leads to its monster. States 1 and 2 both lead to the bounty NPC,
      // since this row has no claim request of its own.
      if (row->task_info.tsk_st == 0) {
        daily_rewd::WalkToTaskMonster(*row);
      } else {
        daily_rewd::WalkToBountyNpc();
      }
      if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossServerDailyRewdInfoListView);
    });
}

// Same countdown as on the task card, so both windows show the same text for a task at the same
// moment.
void CrossLandDailyRewdInfoRender::FlushCdTime() {
  if (const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>())
    Line(cd_.get(), daily_rewd::CdLine(*row, Status::NowTime), COLOR3B::GREEN);
}

// Without data the row keeps its previous look. Otherwise the picture and node names follow the
// list index, while the texts and button title follow the task.
void CrossLandDailyRewdInfoRender::OnFlush() {
  const CrossLandDailyRewdRow* row = GetDataAs<CrossLandDailyRewdRow>();
  if (!row) return;
  const std::string n = std::to_string(GetIndex());
  SetName("dr_row_" + n);
  if (bg_) bg_->LoadTexture(ResPath::GetBigPainting("crossland_dailyrewdinfo_item" + n, true));
  Line(progress_.get(), daily_rewd::ProgressLine(*row));
  FlushCdTime();
  if (op_) {
    op_->SetName("dr_row_op_" + n);
    op_->SetTitleText(daily_rewd::RowButtonTitle(row->task_info.tsk_st));
  }
}

// ---- the task list window ----

CrossLandDailyRewdInfoView::CrossLandDailyRewdInfoView() : XuiBaseView(ViewName::CrossServerDailyRewdInfoListView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {kSheet};
  config_tab = {XuiConfigEntry{"cross_server_dailyrewd_ui_cfg", 3, {0}}};
}

CrossLandDailyRewdInfoView::~CrossLandDailyRewdInfoView() = default;

// Same pattern as the main window: one list, one event binding and one timer, created on the first
// load and undone in ReleaseCallBack.
void CrossLandDailyRewdInfoView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeLayoutList<CrossLandDailyRewdInfoRender>(*this, GetNode("layout_dailyrewd_info"), "ph_rewardinfo_list",
                                                       "ph_rewardinfo_item",
                                                       {.name = "dr_row_list", .interval = kListInterval, .z = 10});
  // The layout supplies its own close button, so it has to be wired here.
  XUI::AddClickEventListener(GetNode("dr_info_close"), [this](engine::Node*) { Close(); });
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceDailyRewdViewDataChange, [this] { FillList(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushEveryCd<CrossLandDailyRewdInfoRender>(list_.get()); }, 1);
}

void CrossLandDailyRewdInfoView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) Ctrl()->ReqGetCrossDailyRewdViewInfo();
}

void CrossLandDailyRewdInfoView::CloseCallBack() { PlaySound(); }
void CrossLandDailyRewdInfoView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossLandDailyRewdInfoView::OnFlush(const nlohmann::json&, int) { FillList(); }

void CrossLandDailyRewdInfoView::FillList() {
  if (list_) list_->SetDataList(Rows());
}

void CrossLandDailyRewdInfoView::ReleaseCallBack() {
  // Same order as in the main window: both callbacks that use list_ are stopped before it is
  // reset.
  timer_.Cancel();
  binding_ = ScopedBinding();
  list_.reset();
}

// ---- the in-scene panes ----

DailyRewdPane::DailyRewdPane(std::string_view name, int record, std::string_view root, double above)
    : XuiBaseView(name), root_(root), above_(above) {
  is_modal = false;
  is_async_load = true;
  // Keeps the pane beneath windows of a higher order; together with the penetrate flag and the
  // missing modal layer it leaves the scene usable around it.
  zorder = -1;
  can_penetrate = true;
  texture_path_list = {kSheet};
  config_tab = {XuiConfigEntry{"cross_server_dailyrewd_ui_cfg", record, {0}}};
}

// Moves the window so that the layout's origin lands at a fixed offset from the screen's centre.
// Subclasses call this first and then wire their own nodes. If the layout or the root is missing,
// the pane stays where it was.
void DailyRewdPane::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* root = GetRootNode();
  if (engine::Node* layout = GetNode(root_); layout && root) {
    // The window's root stands at the screen's centre; the pane sits over the scene left of the
    // role, clear of the HUD's side panels. The root moves, so the window's bounds go with it.
    const GlobalData& g = Globals().Slot<GlobalData>();
    // Both positions are read before the move, as the shift is the target minus the layout's
    // present place. With a screen 640 high, `above_` 60 and the origin at y 300, the root rises
    // by 320 + 60 - 300 = 80, which puts the origin at 380, 60 over the centre.
    const engine::Vec2 at = layout->ConvertToWorldSpace({0, 0});
    const engine::Vec2 pos = root->GetPosition();
    root->SetPosition(pos.x + g.screen_w / 2 + kLeftOfCentre - at.x, pos.y + g.screen_h / 2 + above_ - at.y);
  }
}

void DailyRewdPane::OpenCallBack() { PlaySound(); }
void DailyRewdPane::CloseCallBack() { PlaySound(); }
void DailyRewdPane::ShowIndexCallBack(int tab) { Flush(tab); }

// The last argument is the height of the layout's origin over the screen's centre; the boss pane
// passes -110 and so lies below this one.
CrossLandDailyRewdInfoEntryView::CrossLandDailyRewdInfoEntryView()
    : DailyRewdPane(ViewName::CrossSerDailyRewdInfoEntryView, 4, "layout_dailyrewd_entry", 60) {}

void CrossLandDailyRewdInfoEntryView::LoadCallBack(int tab, int loaded_times) {
  DailyRewdPane::LoadCallBack(tab, loaded_times);
  // Repeats the base's test, because the return in the base method ends only the base part.
  if (loaded_times != 1) return;
  if (engine::Node* area = GetNode("dr_entry_click")) {
    area->SetTouchEnabled(true);
    area->AddClickEventListener([](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossServerDailyRewdInfoListView);
    });
  }
}

CrossLandDailyRewdBossInfoView::CrossLandDailyRewdBossInfoView()
    : DailyRewdPane(ViewName::CrossSerDailyRewdBossInfoView, 5, "layout_dailyrewd_boss", -110) {}

CrossLandDailyRewdBossInfoView::~CrossLandDailyRewdBossInfoView() = default;

void CrossLandDailyRewdBossInfoView::LoadCallBack(int tab, int loaded_times) {
  DailyRewdPane::LoadCallBack(tab, loaded_times);
  if (loaded_times != 1) return;
  for (int b = 1; b <= 2; ++b)
    if (engine::Node* block = GetNode("dr_boss_block_" + std::to_string(b))) {
      block->SetTouchEnabled(true);
      // `b` is captured by value, so each block keeps its own number, 1 or 2, after the loop ends.
      block->AddClickEventListener([this, b](engine::Node*) { OnClickBlock(b); });
    }
  // Boss hit points have their own event, apart from the one for task rows, so a hit-point update
  // redraws only this pane.
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceDailyRewdBossDataChange, [this] { Draw(); }));
}

void CrossLandDailyRewdBossInfoView::OnFlush(const nlohmann::json&, int) { Draw(); }

// Recomputes both blocks from the data singleton, then shows them. Without the singleton the
// blocks fall back to their defaults instead of keeping old figures.
void CrossLandDailyRewdBossInfoView::Draw() {
  const CrossLandDailyRewdData* d = CrossLandDailyRewdData::Instance;
  blocks_ = d ? daily_rewd::BossBlocks(*d) : std::array<daily_rewd::BossBlock, 2>{};
  // The pane loads asynchronously, so a flush can arrive before its nodes exist. blocks_ is
  // already up to date by then; only the drawing is skipped.
  if (GetLoadedTimes() == 0) return;
  for (int b = 1; b <= 2; ++b) {
    // Node names count from 1 and the array from 0: `dr_boss_bar_2` shows blocks_[1].
    const daily_rewd::BossBlock& s = blocks_[static_cast<std::size_t>(b - 1)];
    const std::string n = std::to_string(b);
    if (auto* bar = GetNode<engine::LoadingBar>("dr_boss_bar_" + n)) bar->SetPercent(s.percent);
    if (auto* head = GetNode<engine::ImageView>("dr_boss_head_" + n)) head->SetGrey(s.grey);
    if (auto* t = GetNode<engine::Text>("dr_boss_pct_" + n)) t->SetString(std::to_string(s.percent) + "%");
  }
}

// Walks to the block's boss unless the player stands in a scene of his own camp. The checks run in
// order: no view record means a silent return, an own-camp scene gives the refusal message, and a
// block without a matching task is only logged.
void CrossLandDailyRewdBossInfoView::OnClickBlock(int block) {
  const CrossLandDailyRewdData* d = CrossLandDailyRewdData::Instance;
  if (!d || !d->GetCrossLandDailyRewdViewInfo()) return;
  // The scene tested is the one the player is in now, not the one the boss stands in.
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (Ctrl() && Ctrl()->IsSelfCampSceneMap(scene)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(kOwnCampRefusal);
    return;
  }
  const CrossLandDailyRewdRow* row = daily_rewd::BossBlockRow(*d, block);
  if (!row) {
    Log("CrossLandDailyRewdBossInfoView: no task for boss block ", block);
    return;
  }
  daily_rewd::WalkToTaskMonster(*row);
}

void CrossLandDailyRewdBossInfoView::ReleaseCallBack() { binding_ = ScopedBinding(); }

// ---- the rank window ----

void CrossDailyRewdRankBtnCell::OnFlush() {
  const DailyRewdRankTab* tab = GetDataAs<DailyRewdRankTab>();
  if (!tab) return;
  SetName("dr_rank_tab_" + std::to_string(tab->index));
  if (auto* title = FindNode<engine::Text>("drTabTitle")) title->SetString(tab->text);
}

// Shows or hides the highlight and recolours the title. A colour string that can't be parsed
// leaves the title's colour as it was.
void CrossDailyRewdRankBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("drSelectBg")) bg->SetVisible(selected);
  if (auto* t = FindNode<engine::Text>("drTabTitle"))
    if (const std::optional<RichColour> c = RichTextUtil::ParseColour(selected ? kSelected : kNormal))
      t->SetTextColor({c->rgb.r, c->rgb.g, c->rgb.b});
}

void CrossDailyRewdRankCell::OnFlush() {
  const DailyRewdRankRow* r = GetDataAs<DailyRewdRankRow>();
  if (!r) return;
  // The rank is put into a translated pattern shared with another feature's texts, so a change to
  // that entry shows here too.
  if (auto* t = FindNode<engine::Text>("drRankNumText"))
    t->SetString(FormatText(Language::Text("FengShanWarfare", "RankNumText"), r->rank));
  if (auto* t = FindNode<engine::Text>("drNameText")) t->SetString(r->name);
  if (auto* t = FindNode<engine::Text>("drScoreText")) t->SetString(std::to_string(r->score));
}

// The base class is told the names of the two panes; this class supplies the lists, the request
// and the rows.
CrossLandDailyRewdRankView::CrossLandDailyRewdRankView()
    : TwoListRankView(ViewName::CrossLandDailyRewdRankView, {.camp = "drCampPane", .personal = "drPersonalPane"}) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/kunshouzhidou.png", "res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"cross_server_dailyrewd_ui_cfg", 2, {0}}};
}

void CrossLandDailyRewdRankView::BuildLists() {
  tab_list_ =
      MakeLayoutList<CrossDailyRewdRankBtnCell>(*this, GetNode("layout_dailyrewd_rank"), "drTabPane", "drTabPane",
                                                {.direction = ListView::Direction::Vertical, .z = 10});
  camp_list_ =
      MakeLayoutList<CrossDailyRewdRankCell>(*this, GetNode("drCampPane"), "drCampList", "drCampList", {.z = 10});
  personal_list_ = MakeLayoutList<CrossDailyRewdRankCell>(*this, GetNode("drPersonalPane"), "drPersonalList",
                                                          "drPersonalList", {.z = 10});
  // A rank answer redraws through this event. The binding is made before the early return below,
  // so it exists even when the tab list could not be built.
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceDailyRewdRankDataChange, [this] { Refresh(); }));
  if (!tab_list_) return;
  tab_list_->SetItemsInterval(kTabSpacing);
  std::vector<DailyRewdRankTab> tabs;
  // Tab numbers start at 1 because Ask and Fill decide by them. A missing translation gives an
  // empty title, not a missing tab.
  for (int i = 1; i <= 2; ++i) tabs.push_back({Language::Get("FengShanWarfare", "TabGrop2", i).value_or(""), i});
  tab_list_->SetDataList(tabs);
}

// Tab 1 the camps (rank type 2), tab 2 the players (type 1).
void CrossLandDailyRewdRankView::Ask(int tab) {
  // Tab and rank type run opposite ways: tab 1 asks for type 2 and tab 2 for type 1. Fill has to
  // use the same mapping, or a tab would show the other tab's list.
  if (Ctrl()) Ctrl()->GetCrossDailyRewdRank(tab == 1 ? 2 : 1);
}

// Turns the stored entries into numbered rows. A type the server hasn't answered yet gives an
// empty list, which clears the pane.
void CrossLandDailyRewdRankView::Fill(ListView& list, int tab) {
  if (!CrossLandDailyRewdData::Instance) return;
  std::vector<DailyRewdRankRow> rows;
  int i = 0;
  // The rank is simply the place in the stored list, so the order received decides it: the first
  // entry gets 1, and two equal scores still get different numbers.
  for (const RankedCrossEntry& e : CrossLandDailyRewdData::Instance->GetCrossLandDailyRewdRankInfo(tab == 1 ? 2 : 1))
    rows.push_back({++i, e.name, e.score});
  list.SetDataList(rows);
}
