/*
 * Builds the pages and pop-ups of a set of timed acts: boss hunting, prize wheels, a running-light
 * lottery, group and lucky purchases, paybacks and gifts. A page's InitPage finds nodes in the
 * host window and binds its events and timers, UpdateData refreshes it when shown, data events
 * redraw it from the model, and DeleteMe undoes InitPage. Spins are played by the client: the
 * server's answer starts the turn, and the end of the turn sends a further claim. Handlers capture
 * the page, so they must be dropped with it.
 */
#include "game/operate_activity/boss_draw_pages.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/list_view.h"
#include "engine/platform/random.h"
#include "game/bag/item_data.h"
#include "game/common/label_text.h"
#include "game/common/rich_text_util.h"
#include "game/common/check_toggle.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/addup_payback_kind.h"
#include "game/operate_activity/kinds/boss_hunter_kind.h"
#include "game/operate_activity/kinds/first_charge_payback_kind.h"
#include "game/operate_activity/kinds/carnival_ticket_kind.h"
#include "game/operate_activity/kinds/defend_city_kind.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/kinds/group_purchase_kind.h"
#include "game/operate_activity/kinds/lucky_buy_kind.h"
#include "game/operate_activity/kinds/rotate_panel_kind.h"
#include "game/operate_activity/kinds/spend_score_kind.h"
#include "game/operate_activity/login_recharge_items.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
using namespace operact_ui;

engine::Color3B Rgb(const COLOR3B& c) { return {c.r, c.g, c.b}; }

std::string Entry(std::string_view key, int n) {
  // A missing language entry gives an empty text, so the label stays blank.
  return Language::Get("OperateActivity", key, n).value_or(std::string());
}

void SetViewText(XuiBaseView* view, std::string_view name, const std::string& text) {
  // A null view or a missing node is ignored, so timers and events may call this without testing
  // view_ themselves.
  if (!view) return;
  if (auto* t = view->GetNode<engine::Text>(name)) t->SetString(text);
}

void Bind(XuiBaseView* view, std::string_view name, std::function<void()> fn) {
  if (!view) return;
  // A button missing from the layout is skipped silently, and the rest of the page still works.
  if (engine::Node* n = view->GetNode(name))
    XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
}

// The act's `teleId`; nothing without the schedule or the field.
std::optional<int> TeleIdOf(int act_id) {
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  const nlohmann::json* f = cfg ? operact::Field(cfg->config.get(), "teleId") : nullptr;
  // A field that is not a number counts as absent, not as 0, so that GoToBoss can tell "no
  // teleport named" from a real id.
  if (!f || !f->is_number()) return std::nullopt;
  return static_cast<int>(operact::Int(cfg->config.get(), "teleId"));
}

// A go button: the server judges the teleport, -1 included when the schedule names none.
void GoToBoss(std::optional<int> tele_id, XuiBaseView* view) {
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id.value_or(-1));
  if (view) view->Close();
}

// Builds a bare item cell and adds it above the page's art. With a null parent the cell exists but
// is not shown; the returned reference keeps it alive either way, so the caller has to store it.
engine::RefPtr<BaseCell> PlainCell(engine::Node* parent, std::string_view name, double x, double y) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(std::string(name));
  cell->SetPosition(x, y);
  if (parent) parent->AddChild(cell.get(), 20);
  return cell;
}

// Copies the gift's fields and looks up the item's config by id.
ItemDataWrapper Wrap(const GiveGiftItem& g) {
  ItemDataWrapper w;
  w.item_id = g.item_id;
  w.num = g.num;
  w.is_bind = g.is_bind;
  w.stdItem = ItemData::Config(g.item_id);
  return w;
}

}  // namespace

// ---- Boss hunter ----

void OperateBossHunterPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  const OperateActivityData* d = Data();
  engine::Node* pane = view_->GetNode(kPane);
  // Without the pane no rows are made, which is why later code tests a row before using it.
  for (int g = 1; g <= kGroups && pane; ++g) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_boss_hunter_" + std::to_string(g));
    auto row = engine::MakeRef<OperateActBossHunterRender>();
    row->SetName("boss_hunter_row_" + std::to_string(g));
    row->SetIndex(g);
    // Without a placeholder the rows stand 190 apart from x 300: group 1 at 300, group 2 at 490.
    row->SetPosition(ph ? engine::Vec2{ph->x, ph->y} : engine::Vec2{300.0 + (g - 1) * 190, 60});
    pane->AddChild(row.get(), 10);
    row->Build();
    const nlohmann::json* cfg = d ? d->Kind<OpBossHunterKind>().GetBossHunterBossCfg(g) : nullptr;
    if (cfg) row->SetData(*cfg);
    // Groups count from 1 and the array from 0; GetRow makes the same shift.
    rows_[static_cast<std::size_t>(g - 1)] = row;
  }
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::BOSS_HUNTER_DATA, [this] { OnUpdateInfo(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(true); }, 1));
  // Draws at once from what the model already holds, without waiting for an answer.
  OnUpdateInfo();
}

OperateActBossHunterRender* OperateBossHunterPage::GetRow(int group) const {
  return group >= 1 && group <= kGroups ? rows_[static_cast<std::size_t>(group - 1)].get() : nullptr;
}

void OperateBossHunterPage::OnUpdateInfo() {
  FlushTime(false);
  // A page built before its schedule arrived has rows without their group; they take it with
  // the first data after it, or their buttons would stay drawn and send nothing.
  const OperateActivityData* d = Data();
  for (int g = 1; g <= kGroups; ++g) {
    auto& row = rows_[static_cast<std::size_t>(g - 1)];
    if (!row) continue;
    if (!row->GetDataAs<nlohmann::json>())
      if (const nlohmann::json* cfg = d ? d->Kind<OpBossHunterKind>().GetBossHunterBossCfg(g) : nullptr)
        row->SetData(*cfg);
    row->Flush();
  }
}

// Shows the time left until the refresh stamp, called by the timer once a second and by the data
// event. Without a stamp the timer is stopped and the text stays as it is.
void OperateBossHunterPage::FlushTime(bool from_timer) {
  const OperateActivityData* d = Data();
  const std::optional<double> stamp = d ? d->Kind<OpBossHunterKind>().GetBossHunterRefreshTime() : std::nullopt;
  if (!stamp) {
    timer_.Cancel();
    return;
  }
  // With a stamp of 1000 and a present time of 970, 30 seconds are left. Zero or less means that
  // the moment has come.
  const double left = *stamp - Status::NowTime;
  // Past the moment, the timer asks once a second until a later stamp arrives; the data event
  // itself asks nothing more.
  if (left <= 0 && from_timer) ReqData(ID::BOSS_HUNTER);
  std::string t = left > 0 ? TimeUtil::FormatSecond(left) : std::string();
  // Both a passed moment and an empty formatted time are shown as "0", so the sentence does not
  // end in a gap.
  if (t.empty()) t = "0";
  SetViewText(view_, "txt_boss_hunter_refresh", FormatText(Language::Text("OperateActivity", "BossHunterRefre"), t));
}

void OperateBossHunterPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The answer comes back through the BOSS_HUNTER_DATA event, which redraws the rows; only the
  // description is drawn here.
  ReqData(ID::BOSS_HUNTER);
  Rich(view_, "rich_boss_hunter_desc", ActDesc(ID::BOSS_HUNTER));
}

void OperateBossHunterPage::DeleteMe() {
  // The binding and the timer go first because their callbacks use the rows and view_ cleared
  // below. The rows were added to the host window's pane by this page, so the page also takes them
  // out.
  evt_ = ScopedBinding();
  timer_.Cancel();
  for (auto& row : rows_) {
    if (row) row->RemoveFromParent();
    row.reset();
  }
  view_ = nullptr;
}

// ---- Boss attack income ----

void OperateActBossAtkIncomePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  Bind(view_, "btn_boss_atk_go", [this] { OnGo(); });
}

void OperateActBossAtkIncomePage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, "rich_boss_atk_desc", ActDesc(ID::BOSS_ATK_INCOME));
}

// The teleport id is looked up at the tap, so a schedule that arrived after InitPage is still
// used.
void OperateActBossAtkIncomePage::OnGo() { GoToBoss(TeleIdOf(ID::BOSS_ATK_INCOME), view_); }

// ---- Defend city ----

void NatiDefendCityPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  list_ = ListOver(*view_, kPane, "ph_defend_city_list_71", MakeRenderFactory<OperateDefendCityItem>(),
                   ListView::Direction::Vertical, 2);
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
}

void NatiDefendCityPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The time is drawn here as well, or the label would wait for the timer's first tick.
  FlushTime();
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::DEFEND_CITY) : nullptr;
  const nlohmann::json* row = cfg ? cfg->config.get() : nullptr;
  Rich(view_, "rich_defend_city_head_71", cfg ? cfg->act_desc : std::string());
  Rich(view_, "rich_defend_city_body_71", operact::Str(row, "desc") + "\n" + operact::Str(row, "sceneDesc"));
  if (!list_ || !d) return;
  // With no lines available the list keeps the rows it had.
  if (std::optional<std::vector<DefendCityLine>> lines = d->Kind<OpDefendCityKind>().GetDefendCityData())
    list_->SetDataList(*lines);
}

void NatiDefendCityPage::FlushTime() {
  OperateActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::DEFEND_CITY) : std::string();
  // An empty remaining time ends the countdown: the timer stops and the last text stays.
  if (left.empty()) {
    timer_.Cancel();
    return;
  }
  SetViewText(view_, "txt_defend_city_time_71", FormatText(Language::Text("OperateActivity", "RemianTime"), left));
}

void NatiDefendCityPage::DeleteMe() {
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ---- Boss-hunter wheel ----

BossHunterRotateView::BossHunterRotateView() : XuiBaseView(kViewName) {
  is_modal = true;
  is_any_click_close = true;
  SetBgOpacity(100);
  texture_path_list = {"res/xui/fb_rotate_panel.png"};
  config_tab = {XuiConfigEntry{"operate_activity_ui_cfg", kEntry, {0}}};
}

BossHunterRotateView::~BossHunterRotateView() = default;

// The entry is stored before either branch, since OnFlush reads it: an open window is flushed
// directly, a closed one by ShowIndexCallBack.
void BossHunterRotateView::SetData(nlohmann::json entry, int group) {
  entry_ = std::move(entry);
  group_ = group;
  if (IsOpen()) {
    Flush();
  } else {
    Open();
  }
}

std::int64_t BossHunterRotateView::Price() const {
  // The price is the "count" of the first cost entry; the list helper counts from 1.
  return operact::Int(operact::At(operact::List(&entry_, "cost"), 1), "count");
}

BaseCell* BossHunterRotateView::GetSlot(int k) const {
  return k >= 1 && k <= kSlots ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void BossHunterRotateView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Cells, listeners and the event are set up at the first load alone; repeating it would put a
  // second set of cells over the first.
  if (loaded_times != 1) return;
  for (int k = 1; k <= kSlots; ++k) {
    const std::string ph = "ph_rotate_slot_" + std::to_string(k);
    engine::Node* parent = GetNode("layout_operact_page_57");
    const std::optional<XuiPlaceholder> at = GetPlaceholder(ph);
    // A slot without its placeholder is left out. GetSlot then returns null, and OnFlush skips it.
    if (!parent || !at) continue;
    // The cell is centred in its placeholder: one at x 100 and 80 wide puts the centre at 140,
    // which fits the middle anchor set below.
    engine::RefPtr<BaseCell> cell = PlainCell(parent, ph, at->x + at->w / 2, at->y + at->h / 2);
    cell->SetAnchorPoint({0.5, 0.5});
    cells_[static_cast<std::size_t>(k - 1)] = cell;
  }
  if (auto* mark = GetNode("img_rotate_skip_mark")) mark->SetVisible(false);
  XUI::AddClickEventListener(GetNode("btn_rotate_start"), [this](engine::Node*) { OnStartTurnClick(); });
  XUI::AddClickEventListener(GetNode("layout_rotate_skip"), [this](engine::Node*) { OnSkipClick(); });
  evt_ = ScopedBinding(
      GlobalEventSystem::Bind(E::BOSS_HUNTER_ROTATE_DATA, [this](std::optional<int> idx) { RotateDataChange(idx); }));
}

void BossHunterRotateView::ShowIndexCallBack(int tab) { Flush(tab); }

void BossHunterRotateView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const nlohmann::json* prizes = operact::List(&entry_, "circleAward");
  for (int k = 1; k <= kSlots; ++k) {
    BaseCell* cell = GetSlot(k);
    if (!cell) continue;
    // Only the prize's icon is shown: the count is fixed at 1 and the binding mark is off,
    // whatever the entry says of them.
    ItemDataWrapper item;
    item.item_id = static_cast<int>(operact::Int(operact::At(prizes, static_cast<std::size_t>(k)), "icon"));
    item.num = 1;
    item.is_bind = 0;
    cell->SetData(item);
  }
  SetViewText(this, "txt_rotate_price", std::to_string(Price()));
}

void BossHunterRotateView::OnStartTurnClick() {
  // The group is copied so that the confirmation sends the one chosen at this click, even if
  // group_ changes while the alert is open.
  const int group = group_;
  // Once the box in the alert was ticked, a click pays without asking. The turn itself starts only
  // when the server's answer reaches RotateDataChange.
  if (no_longer_ask_) {
    Claim(ID::BOSS_HUNTER, group, 2);
    return;
  }
  if (!alert_) {
    // The alert is made at the first need and used again; its text and OK action are set at each
    // click, because the price and the group can differ.
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
    alert_->SetCheckBoxFunc([this](bool ticked) { no_longer_ask_ = ticked; });
  }
  alert_->SetLableString(FormatText(Language::Text("OperateActivity", "BossHunterAlert"), Price()));
  alert_->SetOkFunc([group] { Claim(ID::BOSS_HUNTER, group, 2); });
  alert_->Open();
}

void BossHunterRotateView::RotateDataChange(std::optional<int> awar_idx) {
  engine::Node* wheel = GetWheel();
  // An answer without an index turns nothing, and the start button stays usable.
  if (!awar_idx || !wheel) return;
  // Start is blocked until EndTurn, which both branches below run as their last step.
  if (auto* start = GetNode("btn_rotate_start")) start->SetTouchEnabled(false);
  wheel->StopAllActions();
  // Slots count from 1 and slot 1 lies at 0 degrees, so slot 3 lies at twice kSlotDeg.
  const double base = (*awar_idx - 1) * kSlotDeg;
  if (!skip_) {
    // Whole turns do not change where the wheel ends: 5 of them add 1800 degrees. The second term
    // shifts the stop by at most 6 degrees to either side (20 * 0.3), so that it does not land
    // dead centre each time.
    const double target = base + 360.0 * engine::Random::Int(5, 8) + engine::Random::Int(-20, 20) * 0.3;
    wheel->RunAction(
        engine::Sequence::Create({engine::EaseExponentialOut::Create(engine::RotateTo::Create(kTurnSeconds, target)),
                                  engine::CallFunc::Create([this] { EndTurn(); })}));
    return;
  }
  // With skip on, the wheel goes straight to the slot's centre, pauses briefly and ends through
  // the same EndTurn, so the closing claim is sent here too.
  wheel->RunAction(
      engine::Sequence::Create({engine::RotateTo::Create(kQuickTurn, base), engine::DelayTime::Create(kQuickPause),
                                engine::CallFunc::Create([this] { EndTurn(); })}));
}

// Unlocks the start button and sends operation 3 for the group, after operation 2 had asked for
// the turn.
void BossHunterRotateView::EndTurn() {
  if (auto* start = GetNode("btn_rotate_start")) start->SetTouchEnabled(true);
  Claim(ID::BOSS_HUNTER, group_, 3);
}

void BossHunterRotateView::OnSkipClick() {
  // The flag is read when a turn begins, so a click during a turn changes only the next one.
  skip_ = !skip_;
  if (auto* mark = GetNode("img_rotate_skip_mark")) mark->SetVisible(skip_);
}

void BossHunterRotateView::ReleaseCallBack() {
  evt_ = ScopedBinding();
  for (auto& c : cells_) c.reset();
  alert_.reset();
  // The entry and the group are forgotten, so SetData has to supply them again before the next
  // opening.
  entry_ = nlohmann::json();
  group_ = 0;
}

// ---- Rotate panel ----

NatiRotatePanelAwardPage::NatiRotatePanelAwardPage() = default;
NatiRotatePanelAwardPage::~NatiRotatePanelAwardPage() = default;

BaseCell* NatiRotatePanelAwardPage::GetSlot(int k) const {
  return k >= 1 && k <= kSlots ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

engine::Node* NatiRotatePanelAwardPage::GetPointer() const {
  // Null before InitPage and after DeleteMe, so BeginRotate and EndTurn test it.
  return view_ ? view_->GetNode(Node("btn_rotate_award_pointer")) : nullptr;
}

void NatiRotatePanelAwardPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  engine::Node* pane = view_->GetNode("layout_operact_page_73");
  for (int k = 1; k <= kSlots; ++k) {
    const std::string ph = Node("ph_rotate_award_slot_" + std::to_string(k));
    const std::optional<XuiPlaceholder> at = view_->GetPlaceholder(ph);
    if (!pane || !at) continue;
    engine::RefPtr<BaseCell> cell = PlainCell(pane, ph, at->x + at->w / 2, at->y + at->h / 2);
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetScale(0.7);
    const engine::Size size = cell->GetContentSize();
    // The stamp is a child of the cell, so half the cell's size puts it in the middle. Refresh
    // shows it on fetched slots.
    Image(cell.get(), "img_fetched", ResPath::GetCommon("stamp_20"), size.width / 2, size.height / 2, 30)
        ->SetVisible(false);
    cells_[static_cast<std::size_t>(k - 1)] = cell;
  }
  if (auto* mark = view_->GetNode(Node("img_rotate_award_skip_mark"))) mark->SetVisible(false);
  if (auto* ten = view_->GetNode(Node("layout_rotate_award_ten"))) ten->SetVisible(false);
  Bind(view_, Node("btn_rotate_award_pointer"), [this] { OnSpin(); });
  Bind(view_, Node("btn_rotate_award_refresh"), [this] { OnRefreshClick(); });
  Bind(view_, Node("btn_rotate_award_fetch_all"), [this] { OnFetchAll(); });
  Bind(view_, Node("layout_rotate_award_skip"), [this] { OnSkipClick(); });
  data_evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ROTATE_PANEL_AWARD_TOTAL_DATA, [this] { Refresh(); }));
  // The slots are redrawn before the pointer starts to turn, so it turns over the present prizes.
  rotate_evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ROTATE_PANEL_AWARD_BEGIN_ROTATE, [this] {
    Refresh();
    BeginRotate();
  }));
  result_evt_ = ScopedBinding(GlobalEventSystem::Bind(
      E::ROTATE_PANEL_RESULT_BACK,
      [this](int pop_flag, std::vector<int> idxs, int state) { OnResult(pop_flag, idxs, state); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  Refresh();
}

void NatiRotatePanelAwardPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The page is drawn at once from the data held; the answer to this request redraws it through
  // the event.
  ReqData(ID::ROTATE_PANEL_AWARD);
  Refresh();
}

void NatiRotatePanelAwardPage::Refresh() {
  OperateActivityData* d = Data();
  if (!view_ || !d) return;
  const std::vector<RotatePanelSlotShow> slots = d->Kind<OpRotatePanelKind>().GetRotatePanelAwardCfgInfo();
  for (int k = 1; k <= kSlots; ++k) {
    BaseCell* cell = GetSlot(k);
    if (!cell) continue;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // The model may give fewer slots than the wheel has. A slot beyond them counts as not fetched
    // and keeps its last item.
    const bool fetched = i < slots.size() && slots[i].state == 1;
    if (i < slots.size()) cell->SetData(Wrap(slots[i].item));
    // Grey and stamp are set both ways at each refresh, so a new round clears the marks of the old
    // one.
    XUI::SetLayoutImgsGrey(cell, fetched);
    if (engine::Node* flag = cell->GetChildByName("img_fetched")) flag->SetVisible(fetched);
  }
  SetViewText(view_, Node("txt_rotate_award_tip"), d->Kind<OpRotatePanelKind>().GetRotatePanelTipTxt());
  SetViewText(view_, Node("txt_rotate_award_cost"),
              FormatText(Language::Text("OperateActivity", "JvBaoYBNum"),
                         d->Kind<OpRotatePanelKind>().GetRotatePanelRefreNeedMoney()));
  const OperateActCfg* cfg = d->GetActCfgByActID(ID::ROTATE_PANEL_AWARD);
  if (auto* rich = view_->GetNode<engine::RichText>(Node("rich_rotate_award_desc")))
    RichTextUtil::ParseRichText(rich, cfg ? cfg->act_desc : std::string(), 22, COLOR3B::YELLOW);
}

void NatiRotatePanelAwardPage::FlushTime() {
  OperateActivityData* d = Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::ROTATE_PANEL_AWARD) : std::string();
  // With no time left only the label remains, and the timer goes on running until DeleteMe.
  SetViewText(view_, Node("txt_rotate_award_time"), Language::Text("Common", "RemainTime") + left);
}

void NatiRotatePanelAwardPage::OnSpin() {
  // With skip a spin ends at once: one request a second at most.
  if (skip_) {
    // A spin at time 100 sets the guard to 101, so a tap at 100.4 is dropped. Without skip no
    // guard is used here, since BeginRotate disables the pointer until the turn ends.
    if (Status::NowTime < spin_guard_) return;
    spin_guard_ = Status::NowTime + 1;
  }
  Claim(ID::ROTATE_PANEL_AWARD, 1, 1);
}

void NatiRotatePanelAwardPage::OnRefreshClick() {
  const OperateActivityData* d = Data();
  if (!d) return;
  // The alert is kept between taps so that its ticked box still counts next time; DeleteMe drops
  // it, and the question comes back.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
  }
  alert_->AskUnlessTicked(
      FormatText(Entry("RotatePanelAward", 3), d->Kind<OpRotatePanelKind>().GetRotatePanelRefreNeedMoney()),
      [] { Claim(ID::ROTATE_PANEL_AWARD, 1, 3); });
}

// The last number tells the server what to do for this act: 1 spins, 2 closes a finished turn, 3
// refreshes the prizes and 4 fetches them all.
void NatiRotatePanelAwardPage::OnFetchAll() { Claim(ID::ROTATE_PANEL_AWARD, 1, 4); }

void NatiRotatePanelAwardPage::OnSkipClick() {
  skip_ = !skip_;
  if (auto* mark = view_ ? view_->GetNode(Node("img_rotate_award_skip_mark")) : nullptr) mark->SetVisible(skip_);
}

void NatiRotatePanelAwardPage::BeginRotate() {
  const OperateActivityData* d = Data();
  engine::Node* pointer = GetPointer();
  if (!d || !pointer) return;
  // The target comes from the model and not from the event, so the model must hold the new index
  // before the event is fired. Index 4 gives three times kSlotDeg.
  const double base = (d->Kind<OpRotatePanelKind>().GetRotatePanelTurnTargetIdx() - 1) * kSlotDeg;
  // The pointer is also the spin button; it stays disabled until EndTurn, so no second spin can be
  // asked during a turn.
  pointer->SetTouchEnabled(false);
  pointer->StopAllActions();
  if (!skip_) {
    // Five to eight whole turns plus a shift of up to 6 degrees, as on the boss-hunter wheel.
    const double target = base + 360.0 * engine::Random::Int(5, 8) + engine::Random::Int(-20, 20) * 0.3;
    pointer->RunAction(
        engine::Sequence::Create({engine::EaseExponentialOut::Create(engine::RotateTo::Create(kTurnSeconds, target)),
                                  engine::CallFunc::Create([this] { EndTurn(); })}));
    return;
  }
  // The quick turn borrows the other wheel's two durations, so changing those constants changes
  // both wheels.
  pointer->RunAction(engine::Sequence::Create({engine::RotateTo::Create(BossHunterRotateView::kQuickTurn, base),
                                               engine::DelayTime::Create(BossHunterRotateView::kQuickPause),
                                               engine::CallFunc::Create([this] { EndTurn(); })}));
}

void NatiRotatePanelAwardPage::EndTurn() {
  if (engine::Node* pointer = GetPointer()) pointer->SetTouchEnabled(true);
  Claim(ID::ROTATE_PANEL_AWARD, 1, 2);
}

// Opens the result window with the prizes at the given slots. A pop_flag of 0 shows nothing.
void NatiRotatePanelAwardPage::OnResult(int pop_flag, const std::vector<int>& idxs, int /*state*/) {
  const OperateActivityData* d = Data();
  if (pop_flag == 0 || !d) return;
  const std::vector<RotatePanelSlotShow> slots = d->Kind<OpRotatePanelKind>().GetRotatePanelAwardCfgInfo();
  std::vector<ItemDataWrapper> awards;
  // Slot numbers count from 1; a number outside the present slots is skipped, since it would read
  // past the vector.
  for (int idx : idxs)
    if (idx >= 1 && static_cast<std::size_t>(idx) <= slots.size())
      awards.push_back(Wrap(slots[static_cast<std::size_t>(idx - 1)].item));
  Refresh();
  // The window is created for the first result and only refilled for later ones.
  if (!result_) result_ = MakeView<RotatePanelAwardResultWnd>();
  result_->SetData(std::move(awards));
  result_->Open();
}

void NatiRotatePanelAwardPage::DeleteMe() {
  data_evt_ = ScopedBinding();
  rotate_evt_ = ScopedBinding();
  result_evt_ = ScopedBinding();
  timer_.Cancel();
  for (auto& c : cells_) c.reset();
  alert_.reset();
  result_.reset();
  view_ = nullptr;
}

// ---- Ancient temple ----

void OperateAcientTemplePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  list_ = ListOver(*view_, kPane, "ph_acient_temple_list", MakeRenderFactory<OperateAcientTempleItem>(),
                   ListView::Direction::Vertical, 15);
  // This page lives on two acts: the rows and the score come from SPEND_SCORE, while the
  // description and the teleport come from ACIENT_TEMPLE.
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::SPEND_SCORE_DATA_CHANGE, [this] { RebuildList(); }));
  Bind(view_, "btn_acient_temple_go", [this] { OnGo(); });
}

void OperateAcientTemplePage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The rows are not built here: they appear when the answer fires the event that runs
  // RebuildList.
  ReqData(ID::SPEND_SCORE);
  Rich(view_, "rich_acient_temple_desc", ActDesc(ID::ACIENT_TEMPLE));
  const OperateActivityData* d = Data();
  // The score shown is the one held at this flush; a spend-score answer rebuilds only the rows.
  SetViewText(view_, "txt_acient_temple_score",
              FormatText(Language::Text("OperateActivity", "AcientTempleScore"),
                         d ? d->Kind<OpSpendScoreKind>().GetOwnSpendScoreVal() : 0));
}

void OperateAcientTemplePage::RebuildList() {
  const OperateActivityData* d = Data();
  if (!list_ || !d) return;
  const OperateActCfg* cfg = d->GetActCfgByActID(ID::SPEND_SCORE);
  std::vector<AcientTempleRow> rows;
  const nlohmann::json* list = cfg ? operact::List(cfg->config.get(), "MonsterScore") : nullptr;
  // The index starts at 1 because both the boss lookup and the list helper count from 1. Without a
  // list the loop does not run and the view is emptied.
  for (std::size_t i = 1; list && i <= list->size(); ++i)
    rows.push_back({d->Kind<OpSpendScoreKind>().GetAcientTempleBossInfo(static_cast<int>(i)), *operact::At(list, i)});
  list_->SetDataList(rows);
  list_->JumpToTop();
}

void OperateAcientTemplePage::OnGo() { GoToBoss(TeleIdOf(ID::ACIENT_TEMPLE), view_); }

void OperateAcientTemplePage::DeleteMe() {
  evt_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

// ---- Carnival ticket ----

std::pair<std::string, bool> OperateCarnivalTicketCell::TileText(const nlohmann::json& entry) {
  if (const nlohmann::json* rate = operact::Field(&entry, "rate"); rate && rate->is_number())
    return {NumText(rate->get<double>() * 100) + "%", true};
  if (const nlohmann::json* value = operact::Field(&entry, "value"); value && value->is_number())
    return {NumText(value->get<double>()), false};
  return {std::string(), false};
}

void OperateCarnivalTicketCell::CreateChild() {
  SetContentSize({kW, kH});
  Image(this, "img_carnival_tile", ResPath::GetOperateActsRes("carnival_tile"), kW / 2, kH / 2, 0);
  Label(this, "txt_carnival_tile", 22, kW / 2, kH / 2);
}

void OperateCarnivalTicketCell::OnFlush() {
  const auto* entry = GetDataAs<nlohmann::json>();
  if (!entry) return;
  const auto [text, rate] = TileText(*entry);
  SetText(*this, "txt_carnival_tile", text);
  if (auto* t = Child<engine::Text>(*this, "txt_carnival_tile"))
    t->SetTextColor(Rgb(rate ? COLOR3B::YELLOW : COLOR3B::GREEN));
}

void OperCarnivalTicketPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  engine::Node* pane = view_->GetNode(kPane);
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::WEEKEND_CARNIVAL_TICKET) : nullptr;
  // A missing schedule still gives cells and lights; the cells just stay without text.
  const nlohmann::json* rates = cfg ? operact::List(cfg->config.get(), "rateList") : nullptr;
  for (int i = 1; i <= kCells && pane; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_carnival_cell_" + std::to_string(i));
    // Without its placeholder a cell takes its place on a 4 x 4 ring.
    const int k = i - 1;
    // The ring runs clockwise: cells 1 to 4 along the top at x 320 to 680, cells 5 and 6 down the
    // right at y 310 and 200, cells 7 to 10 back along the bottom, and cells 11 and 12 up the left
    // at y 200 and 310.
    const engine::Vec2 ring = k < 4    ? engine::Vec2{320.0 + k * 120, 420}
                              : k < 6  ? engine::Vec2{680, 420.0 - (k - 3) * 110}
                              : k < 10 ? engine::Vec2{680.0 - (k - 6) * 120, 90}
                                       : engine::Vec2{320, 90.0 + (k - 9) * 110};
    const engine::Vec2 pos = ph ? engine::Vec2{ph->x, ph->y} : ring;
    auto cell = engine::MakeRef<OperateCarnivalTicketCell>();
    cell->SetName("carnival_cell_" + std::to_string(i));
    cell->SetIndex(i);
    cell->SetPosition(pos);
    pane->AddChild(cell.get(), 10);
    cell->Build();
    if (const nlohmann::json* e = operact::At(rates, static_cast<std::size_t>(i))) cell->SetData(*e);
    // Cells and lights are pushed in step, so entry i of either vector belongs to cell i + 1.
    // ShowOnly and LitCell rely on it.
    cells_.push_back(cell);
    auto effect = engine::AnimSprite::Create();
    effect->SetName("carnival_light_" + std::to_string(i));
    effect->SetPosition(pos.x + 38, pos.y + 38);
    const AnimPath path = ResPath::GetEffectUiAnimPath(kLightEffect);
    effect->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    // The light's animation is set once here and later only shown or hidden, so a step of the run
    // costs no loading.
    effect->SetVisible(false);
    pane->AddChild(effect, 12);
    effects_.push_back(effect);
  }
  if (pane) {
    total_bar_ = DigitBar(pane, "num_carnival_total", ResPath::GetFightRoot("a_"), 860, 520);
    if (total_bar_) {
      total_bar_->SetSpace(-6);
      total_bar_->SetGravity(NumberBarGravity::Right);
    }
  }
  Bind(view_, "btn_carnival_draw", [this] { OnDrawClick(); });
  // A toggle left from an earlier InitPage is taken out first, or two would lie on top of each
  // other.
  if (skip_box_) skip_box_->RemoveFromParent();
  skip_box_ = CheckToggle::Create("btn_carnival_skip", [this](bool on) { skip = on; });
  // The page keeps `skip` itself, so a new toggle starts with the choice made before.
  skip_box_->SetTicked(skip);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_carnival_skip"))
    skip_box_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  if (pane) pane->AddChild(skip_box_.get(), 10);
  Bind(view_, "btn_carnival_help", [this] { OnHelpClick(); });
  data_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA, [this] { OnDataChange(); }));
  lottery_evt_ = ScopedBinding(GlobalEventSystem::Bind(E::WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA,
                                                       [this](int type, int index) { OnLotteryChange(type, index); }));
  OnDataChange();
}

void OperCarnivalTicketPage::UpdateData(const nlohmann::json& /*param_t*/) {
  Rich(view_, "rich_carnival_desc", ActDesc(ID::WEEKEND_CARNIVAL_TICKET));
  ReqData(ID::WEEKEND_CARNIVAL_TICKET);
}

void OperCarnivalTicketPage::OnDataChange() {
  const OperateActivityData* d = Data();
  // The ticket record may be absent before the first answer, and it is tested here before the line
  // below dereferences it.
  if (!d || !d->Kind<OpCarnivalTicketKind>().GetWeekendCarnivalTicketData() || !view_) return;
  const CarnivalTicketData& c = *d->Kind<OpCarnivalTicketKind>().GetWeekendCarnivalTicketData();
  if (auto* rich = view_->GetNode<engine::RichText>("rich_carnival_tickets")) {
    rich->SetAnchorPoint({1, 0.5});
    RichTextUtil::ParseRichText(rich, FormatText("{color;aaaa7f;我的奖券:} %d", c.leftTime), 20);
  }
  XUI::SetButtonEnabled(view_->GetNode("btn_carnival_draw"), CanDraw(c));
  if (total_bar_) total_bar_->SetNumber(c.total);
}

void OperCarnivalTicketPage::OnHelpClick() {
  if (DescTip::Instance)
    DescTip::Instance->SetContent(Language::Get("Limited", "HelpTips", 2).value_or(""),
                                  Language::Get("Limited", "HelpTips", 1).value_or(""));
}

void OperCarnivalTicketPage::OnSkipClick() {
  // The flag and the box are changed together, so a call from code shows the same state as a tap
  // on the box.
  skip = !skip;
  if (skip_box_) skip_box_->SetTicked(skip);
}

// Sends the draw and starts the light without waiting for the answer. Tick or OnLotteryChange
// finishes the draw once the result is known.
void OperCarnivalTicketPage::OnDrawClick() {
  // The stored result is the previous draw's: the light must wait for this draw's own.
  result_.reset();
  collect_timer_.Cancel();
  Claim(ID::WEEKEND_CARNIVAL_TICKET, 1);
  answer_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this] {
        // This timer covers a lost answer: without a result after kAnswerWait the light stops and
        // goes dark instead of running on for ever.
        if (result_) return;
        StopLight();
        ShowOnly(0);
      },
      kAnswerWait));
  // With skip on no light runs, and OnLotteryChange lights the won cell directly.
  if (skip) return;
  light_pos_ = engine::Random::Int(1, 10);
  // The light has to pass the last cell twice before it may stop, so a quick answer still gets a
  // visible run.
  laps_ = 2;
  // A light that is already running keeps its timer and only gets the new position and laps; a
  // second timer would double its speed.
  if (!light_timer_.Active()) light_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kStep));
}

void OperCarnivalTicketPage::Tick() {
  // Lights the present cell first and then moves on, so from here light_pos_ is the next cell to
  // light.
  ShowOnly(light_pos_);
  if (++light_pos_ > kCells) {
    light_pos_ = 1;
    --laps_;
  }
  const bool known = result_ && result_->type == 1 && result_->index >= 1 && result_->index <= kCells;
  // The light runs on until a valid result is known, the laps are used up and the next cell is the
  // won one. For a result of 5 it stops in the tick that lights cell 4, and the delayed step below
  // lights 5.
  if (!known || laps_ > 0 || light_pos_ != result_->index) return;
  // Copied because result_ may already be cleared or replaced when the delayed step runs.
  const int stop = result_->index;
  light_timer_.Cancel();
  answer_timer_.Cancel();
  collect_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this, stop] {
        ShowOnly(stop);
        // Operation 1 asked for the draw, and 2 is sent once the won cell is lit.
        Claim(ID::WEEKEND_CARNIVAL_TICKET, 2);
      },
      kCollectDelay));
}

void OperCarnivalTicketPage::OnLotteryChange(int type, int index) {
  // The result is stored whatever its type, but only type 1 ends the wait for a draw.
  result_ = CarnivalLotteryResult{type, index};
  if (type != 1) return;
  answer_timer_.Cancel();
  // Without skip the running light takes over here: Tick sees the stored result and stops at it.
  if (!skip) return;
  // The timers stop first, or a pending tick would move the light off the cell shown next.
  StopLight();
  ShowOnly(index);
  Claim(ID::WEEKEND_CARNIVAL_TICKET, 2);
}

void OperCarnivalTicketPage::ShowOnly(int cell) {
  // Cells count from 1, so 0 matches none and turns all the lights off.
  for (std::size_t i = 0; i < effects_.size(); ++i) effects_[i]->SetVisible(static_cast<int>(i) + 1 == cell);
}

int OperCarnivalTicketPage::LitCell() const {
  for (std::size_t i = 0; i < effects_.size(); ++i)
    if (effects_[i]->IsVisible()) return static_cast<int>(i) + 1;
  // Zero means that no cell is lit.
  return 0;
}

void OperCarnivalTicketPage::StopLight() {
  light_timer_.Cancel();
  collect_timer_.Cancel();
  answer_timer_.Cancel();
}

void OperCarnivalTicketPage::DeleteMe() {
  // The timers go before the vectors are cleared, since their callbacks touch the lights. `skip`
  // is left alone, so the choice lasts until the next InitPage.
  StopLight();
  data_evt_ = ScopedBinding();
  lottery_evt_ = ScopedBinding();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  for (auto& e : effects_) {
    e->Stop();
    e->RemoveFromParent();
  }
  effects_.clear();
  Drop(total_bar_);
  if (skip_box_) skip_box_->RemoveFromParent();
  skip_box_.reset();
  view_ = nullptr;
}

// ---- Group purchase ----

void GroupPurchasePage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  if (auto* rich = view_->GetNode<engine::RichText>("rich_group_total")) rich->SetAnchorPoint({0.5, 0.5});
  list_ = ListOver(*view_, kPane, "ph_group_tier_list", MakeRenderFactory<GroupPurchaseAwardRender>(),
                   ListView::Direction::Vertical, 15);
  item_cell_ = PlainCell(view_->GetNode(kPane), "group_item_cell", 320, 420);
  Bind(view_, "btn_group_buy", [this] { OnBuy(); });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::GROUP_PURCHASE_DATA_CHANGE, [this] { Draw(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest(
      [this] {
        // The countdown writes the empty text once and then cancels its own timer.
        OperateActivityData* d = Data();
        const std::string left = d ? d->GetActRemainTimeStrByActId(ID::GROUP_PURCHASE) : std::string();
        SetViewText(view_, "txt_group_time", left);
        if (left.empty()) timer_.Cancel();
      },
      1));
  Draw();
}

// Redraws the totals, the chosen item and the tiers from the model; runs at InitPage and at each
// data event.
void GroupPurchasePage::Draw() {
  OperateActivityData* d = Data();
  if (!d || !view_) return;
  Rich(view_, "rich_group_total",
       FormatText(Entry("GroupPurchaseTexts", 1), d->Kind<OpGroupPurchaseKind>().GetGroupPurchaseAllBuyTime()), true);
  SetViewText(view_, "txt_group_time", d->GetActRemainTimeStrByActId(ID::GROUP_PURCHASE));
  const GroupPurchaseItem it = d->Kind<OpGroupPurchaseKind>().GetGroupPurchaseChosenItem();
  // While no item is chosen the id is 0, and the item's cell, name and prices are left as they
  // are.
  if (it.item_id > 0) {
    if (item_cell_) item_cell_->SetData(Wrap({it.item_id, it.num, it.is_bind}));
    ItemConfigPtr cfg = ItemData::Config(it.item_id);
    SetViewText(view_, "txt_group_item_name", cfg ? cfg->name : std::string());
    SetViewText(
        view_, "txt_group_rest",
        FormatText(Entry("GroupPurchaseTexts", 4), d->Kind<OpGroupPurchaseKind>().GetGroupPurchaseRestBuyTime()));
    SetViewText(view_, "txt_group_now_price", std::to_string(it.now_price));
    // The old price, struck through in red.
    if (auto* t = view_->GetNode<engine::Text>("txt_group_old_price")) t->SetTextColor(Rgb(COLOR3B::RED));
    XUI::SetStrikethrough(view_->GetNode("txt_group_old_price"), std::to_string(it.old_price), Rgb(COLOR3B::RED));
  }
  if (list_) {
    std::vector<GroupPurchaseTier> tiers;
    // Only the tier values go to the list, in the order in which the container holds them.
    for (const auto& [key, t] : d->Kind<OpGroupPurchaseKind>().GetGroupPurchaseStandardData()) tiers.push_back(t);
    list_->SetDataList(tiers);
  }
}

void GroupPurchasePage::UpdateData(const nlohmann::json& /*param_t*/) { ReqData(ID::GROUP_PURCHASE); }

void GroupPurchasePage::OnBuy() {
  const OperateActivityData* d = Data();
  // The chosen item's index is read at the tap, so the request names the item the model holds now.
  if (d) Claim(ID::GROUP_PURCHASE, d->Kind<OpGroupPurchaseKind>().GetChosenItemIdx(), 1);
}

void GroupPurchasePage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  // The cell was added to the host window's pane by this page, so dropping the reference alone
  // would leave it on screen.
  if (item_cell_) item_cell_->RemoveFromParent();
  item_cell_.reset();
  view_ = nullptr;
}

// ---- Lucky buy ----

void LuckyBuyPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  special_cell_ = PlainCell(view_->GetNode(kPane), "lucky_special_cell", 560, 400);
  // The effect is attached to the cell and not to its item, so it is made once here while OnData
  // only changes the item.
  if (special_cell_) HandleRenderUnit::CreateEffect(std::to_string(kSpecialEffect), special_cell_.get());
  // The rule text scrolls inside its box: a long description stays within the page.
  if (auto* box = view_->GetNode<engine::ScrollView>("rich_lucky_desc")) {
    rule_ = engine::RichText::Create();
    rule_->SetName("lucky_desc_text");
    rule_->SetWrapWidth(box->GetContentSize().width);
    // The text hangs from its top left corner, which lets UpdateData pin it to the top of the
    // scroll area.
    rule_->SetAnchorPoint({0, 1});
    box->AddToContainer(rule_, 100);
  }
  Bind(view_, "btn_lucky_buy", [this] { OnBuy(); });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::LUCKY_BUY_DATA, [this] { OnData(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { TimerStep(); }, 1));
}

void LuckyBuyPage::TimerStep() {
  OperateActivityData* d = Data();
  if (!d || !view_) return;
  // The button is judged anew each second, so it opens and closes with the hour although no data
  // arrives.
  XUI::SetButtonEnabled(view_->GetNode("btn_lucky_buy"),
                        CanBuy(d->ShortTime(), d->Kind<OpLuckyBuyKind>().GetLuckyBuyAwarOpenTime()));
  const std::string left = d->GetActRemainTimeStrByActId(ID::LUCKY_BUY);
  SetViewText(view_, "txt_lucky_time", left);
  if (left.empty()) timer_.Cancel();
}

void LuckyBuyPage::UpdateData(const nlohmann::json& /*param_t*/) {
  // Runs at once, so that the button and the time are right before the timer's first tick.
  TimerStep();
  ReqData(ID::LUCKY_BUY);
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::LUCKY_BUY) : nullptr;
  std::string desc = cfg ? cfg->act_desc : std::string();
  // Turns each "##" of the description into a line break. The search goes on one character later,
  // just behind the break written: "a####b" becomes "a", two breaks and "b".
  for (std::size_t at = desc.find("##"); at != std::string::npos; at = desc.find("##", at + 1))
    desc.replace(at, 2, "\n");
  auto* box = view_ ? view_->GetNode<engine::ScrollView>("rich_lucky_desc") : nullptr;
  if (!rule_ || !box) return;
  RichTextUtil::ParseRichText(rule_.get(), desc, 20);
  const engine::Size size = box->GetContentSize();
  // The scroll area is as tall as the text plus 10, but never smaller than the box. A text of 300
  // in a box of 200 gives 310 and starts at y 305; a text of 50 gives 200 and starts at 195, so
  // short texts also sit at the top.
  const double h = std::max(rule_->GetLaidOutSize().height + 10, size.height);
  box->SetInnerContainerSize({size.width, h});
  rule_->SetPosition({0, h - 5});
  box->JumpToTop();
}

void LuckyBuyPage::OnData() {
  const OperateActivityData* d = Data();
  if (!d || !view_) return;
  const OpLuckyBuyKind::LuckyBuyCnt c = d->Kind<OpLuckyBuyKind>().GetLuckyBuyCnt();
  SetViewText(view_, "txt_lucky_all", FormatText(Entry("LuckyBuyTxts", 1), c.all));
  SetViewText(view_, "txt_lucky_mine", FormatText(Entry("LuckyBuyTxts", 2), c.mine));
  SetViewText(view_, "txt_lucky_cost", std::to_string(c.cost));
  const auto [special, pool] = d->Kind<OpLuckyBuyKind>().GetAwardsData();
  if (special_cell_) {
    // Without a special prize its cell is hidden instead of showing the last one.
    special_cell_->SetVisible(special.has_value());
    if (special) special_cell_->SetData(*special);
  }
  // The pool can change its size from one answer to the next, so its cells are removed and made
  // anew.
  for (auto& c2 : pool_cells_) c2->RemoveFromParent();
  pool_cells_.clear();
  engine::Node* pane = view_->GetNode(kPane);
  // Centres the row on x 450 with 88 for a cell: three cells start at 318 and stand at 318, 406
  // and 494, so the row ends at 582.
  const double x0 = 450 - (static_cast<double>(pool.size()) * 88) / 2;
  for (std::size_t i = 0; i < pool.size() && pane; ++i) {
    auto cell = PlainCell(pane, "lucky_pool_" + std::to_string(i + 1), x0 + 88 * static_cast<double>(i), 160);
    cell->SetData(pool[i]);
    HandleRenderUnit::CreateEffect(std::to_string(kPoolEffect), cell.get());
    pool_cells_.push_back(cell);
  }
}

void LuckyBuyPage::OnBuy() { Claim(ID::LUCKY_BUY, 1); }

void LuckyBuyPage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  for (auto& c : pool_cells_) c->RemoveFromParent();
  pool_cells_.clear();
  if (special_cell_) special_cell_->RemoveFromParent();
  special_cell_.reset();
  // The text node sits inside the host window's scroll box, so it is removed by hand; otherwise
  // the next InitPage would add a second one.
  if (rule_) rule_->RemoveFromParent();
  rule_.reset();
  view_ = nullptr;
}

// ---- Add-up spend payback ----

void OperAddupSpendPaybackPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  Bind(view_, "btn_spend_payback_go", [this] {
    // Nothing of the page is used once Close has run, as closing may lead to DeleteMe and clear
    // view_. The shop is opened through the global manager.
    XuiBaseView* v = view_;
    if (v) v->Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Shop, 1);
  });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::ADDUP_SPEND_PAYBACK_DATA, [this] { OnData(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ShowTime(); }, 1));
}

void OperAddupSpendPaybackPage::ShowTime() {
  OperateActivityData* d = Data();
  SetViewText(view_, "txt_spend_payback_time", d ? d->GetActRemainTimeStrByActId(ID::ADDUP_SPEND_PAYBACK) : "");
}

void OperAddupSpendPaybackPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const OperateActivityData* d = Data();
  const auto tiers = d ? d->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackCfg() : std::nullopt;
  // The layout numbers its tier labels from 1. A tier without both of its labels is skipped, so
  // the schedule may have more tiers than the window shows.
  for (std::size_t i = 0; tiers && i < tiers->size() && view_; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* title = view_->GetNode<engine::Text>("txt_spend_tier_title_" + n);
    auto* percent = view_->GetNode<engine::Text>("txt_spend_tier_percent_" + n);
    if (!title || !percent) continue;
    title->SetString((*tiers)[i].desc);
    // A factor of 0.5 is shown as "50%".
    percent->SetString(NumText((*tiers)[i].awardFactor * 100) + "%");
  }
  ReqData(ID::ADDUP_SPEND_PAYBACK);
  ShowTime();
}

// Fills in the player's own sums, which are known only from the server's answer; the tiers come
// from the schedule and are drawn in UpdateData.
void OperAddupSpendPaybackPage::OnData() {
  const OperateActivityData* d = Data();
  if (!d || !view_) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_spend_payback_money"))
    RichTextUtil::ParseRichText(r,
                                FormatText(Language::Text("OperateActivity", "SpendGiveMyMoney"),
                                           d->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackMoney()),
                                24);
  if (auto* r = view_->GetNode<engine::RichText>("rich_spend_payback_cnt"))
    RichTextUtil::ParseRichText(
        r, FormatText(Entry("AddChargePayback", 2), NumText(d->Kind<OpAddupPaybackKind>().GetAddupSpendPaybackCnt())),
        24);
}

void OperAddupSpendPaybackPage::DeleteMe() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  view_ = nullptr;
}

// ---- Multi-stage payback row ----

std::string OperateActMultiStagePaybackRender::DetailText(const MultiPaybackRow& r) {
  // With no money counted for the stage there is no sum to pay back, so a shorter text with just
  // the stage number is used.
  if (r.money <= 0) return FormatText(Entry("MultiPayback", 1), r.idx);
  // The payback is rounded down: 1050 at a factor of 0.25 gives 262.5 and shows 262. A product
  // that is not finite shows 0.
  const double back = std::floor(static_cast<double>(r.money) * r.awardFactor);
  return FormatText(Entry("MultiPayback", 2), r.idx, r.money, std::isfinite(back) ? SaturatingFloor(back) : 0);
}

void OperateActMultiStagePaybackRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_title", 22, 20, kH - 24, {0, 0.5});
  auto rich = engine::MakeRef<engine::RichText>();
  rich->SetName("rich_detail");
  rich->SetAnchorPoint({0, 0.5});
  rich->SetPosition({20, 30});
  AddChild(rich.get(), 2);
  // The stamp and the claim button share one place; OnFlush shows exactly one of them.
  Image(this, "img_claimed", ResPath::GetCommon("stamp_20"), kW - 80, kH / 2, 6)->SetVisible(false);
  Btn(this, "btn_claim", kW - 80, kH / 2, Language::Text("OperateActivity", "Claim"));
  XUI::AddClickEventListener(GetChildByName("btn_claim"), [this](engine::Node*) { OnClaim(); });
}

void OperateActMultiStagePaybackRender::OnFlush() {
  const MultiPaybackRow* r = GetDataAs<MultiPaybackRow>();
  if (!r) return;
  // State 2 shows the stamp, state 1 a button that can be pressed, and other states a disabled
  // button.
  ShowNode(*this, "img_claimed", r->state == 2);
  ShowNode(*this, "btn_claim", r->state != 2);
  EnableNode(*this, "btn_claim", r->state == 1);
  SetText(*this, "txt_title", r->desc);
  if (auto* rich = Child<engine::RichText>(*this, "rich_detail"))
    RichTextUtil::ParseRichText(rich, DetailText(*r), 20, COLOR3B::YELLOW);
}

void OperateActMultiStagePaybackRender::OnClaim() {
  const MultiPaybackRow* r = GetDataAs<MultiPaybackRow>();
  // The state is not tested here, because OnFlush enables the button in state 1 alone.
  if (r) Claim(ID::MULTI_STAGE_PAYBACK, r->idx);
}

// ---- First-charge payback pop-up ----

FirstChargePaybackView::FirstChargePaybackView() : XuiBaseView(ViewName::FirstChargePayback) {
  is_modal = true;
  texture_path_list = {"res/xui/limit_activity.png", "res/xui/boss.png", "res/xui/charge.png",
                       "res/xui/operate_activity.png", "res/xui/vip.png"};
  using E = XuiConfigEntry;
  // Inside this constructor E is the config entry type and hides the event namespace alias of the
  // same name, which the other functions use.
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"first_charge_payback_ui_cfg", kEntry, {0}}, E{"common_ui_cfg", 2, {0}}};
}

FirstChargePaybackView::~FirstChargePaybackView() = default;

void FirstChargePaybackView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  // When an act is closed or removed the window checks itself, so it does not stay open for an act
  // that is gone.
  evt_ = ScopedBinding(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [this] { CheckClose(); }));
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(ID::FIRST_CHARGE_PAYBACK) : nullptr;
  // Taken once, at this load: a later schedule change shows at the next load.
  const std::int64_t precent = cfg ? operact::Int(cfg->config.get(), "precent") : 0;
  percent_ = DigitBar(GetNode("layout_first_charge_payback"), "num_first_charge_percent",
                      DigitPrefix(ResPath::GetScene("fb_num_101_")), 450, 330);
  if (percent_) {
    percent_->SetSpace(-3);
    percent_->SetNumber(precent);
  }
  if (auto* btn = GetNode<engine::Button>("btn_charge_repeat"))
    XUI::AddClickEventListener(btn, [](engine::Node*) {
      // The charge window opens on top; this pop-up is not closed by the button.
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    });
  if (auto* close = GetNode<engine::Button>("btn_close_window"))
    XUI::AddClickEventListener(close, [this](engine::Node*) { Close(); });
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { ShowTime(); }, 1));
  // Drawn once at load, as the timer's first tick comes a second later.
  ShowTime();
}

void FirstChargePaybackView::ShowTime() {
  OperateActivityData* d = Data();
  if (auto* t = GetNode<engine::Text>("txt_rest_time"))
    t->SetString(d ? d->GetActRemainTimeStrByActId(ID::FIRST_CHARGE_PAYBACK) : std::string());
}

void FirstChargePaybackView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void FirstChargePaybackView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void FirstChargePaybackView::ShowIndexCallBack(int /*tab*/) { Flush(); }

void FirstChargePaybackView::CheckClose() {
  const OperateActivityData* d = Data();
  // A missing model counts as an ended act and also closes the window.
  if (IsOpen() && (!d || !d->Kind<OpFirstChargePaybackKind>().IsShowFirstChargePayback())) Close();
}

void FirstChargePaybackView::ReleaseCallBack() {
  evt_ = ScopedBinding();
  timer_.Cancel();
  percent_.reset();
}

// ---- Give-gift pages ----

ChargeGiveGiftPage::ChargeGiveGiftPage()
    : ChargeGiveGiftPage({ID::CHARGE_GIVE_GIFT, E::CHARGE_GIVE_GIFT_DATA, false, "ChargeGiveMyMoney"}, kPane) {}

ChargeGiveGiftPage::ChargeGiveGiftPage(GiveGiftPageKind kind, std::string_view pane)
    : kind_(std::move(kind)), pane_(pane) {}

ConsumeGiveGiftPage::ConsumeGiveGiftPage()
    : ChargeGiveGiftPage({ID::CONSUME_GIVE_GIFT, E::CONSUME_GIVE_GIFT_DATA, true, "ConsumeGiveMyMoney"}, kPane) {}

const GiveGiftState& ChargeGiveGiftPage::State() const {
  // Without a model a static empty state is returned, so the reference stays valid and callers see
  // no days and no gifts.
  static const GiveGiftState kEmpty;
  const OperateActivityData* d = Data();
  if (!d) return kEmpty;
  return kind_.consume ? d->Kind<OpGiveGiftKind>().GetConsumeGiveState()
                       : d->Kind<OpGiveGiftKind>().GetChargeGiveState();
}

GiveGiftOpenInfo ChargeGiveGiftPage::OpenInfo() const { return State().open_info; }

// Gives the left offset that centres fewer than five day boxes, keeping the gaps that five would
// have. With a width of 500 and boxes of 80 the gap is 25; three boxes take 290 and start at 105.
// Five or more start at 0, as does an empty strip.
double ChargeGiveGiftPage::StripX(double ph_w, double box_w, int count) {
  if (count >= 5 || count <= 0) return 0;
  const double spacing = (ph_w - 5 * box_w) / 4;
  const double w = box_w * count + (count - 1) * spacing;
  return (ph_w - w) / 2;
}

void ChargeGiveGiftPage::InitPage(XuiBaseView* view) {
  if (!view) return;
  view_ = view;
  // The two acts' layouts use the same node names after this prefix, so a node added to one needs
  // its twin in the other. Refresh and UpdateTime build the same prefix.
  const std::string pre = kind_.consume ? "consume_give_" : "charge_give_";
  engine::Node* pane = view_->GetNode(pane_);
  awards_ = ListOver(*view_, pane_, "ph_" + pre + "awards", MakeRenderFactory<OperateGiveGiftAwarRender>(),
                     ListView::Direction::Horizontal, 6);
  // A local copy is captured by the row factory, so the rows do not depend on the page.
  const int act = kind_.act_id;
  days_ = ListOver(
      *view_, pane_, "ph_" + pre + "days",
      [act] { return engine::RefPtr<BaseRender>(engine::MakeRef<OperateGiveGiftFetchStateRender>(act)); },
      ListView::Direction::Horizontal, 0);
  if (days_) {
    // The gap is the one StripX reckons with; if one formula changes, the other has to follow.
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_" + pre + "days"))
      days_->SetItemsInterval((ph->w - 5 * OperateGiveGiftFetchStateRender::kW) / 4);
    // The list reports positions from 1, which are the day numbers SelectDay takes.
    days_->SetSelectCallBack([this](BaseRender*, int i) { SelectDay(i); });
  }
  special_ = PlainCell(pane, pre + "special", 380, 330);
  if (special_) {
    if (special_->GetBg()) special_->GetBg()->SetVisible(false);
    special_->SetScale(1.1);
  }
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(kind_.act_id) : nullptr;
  target_bar_ = DigitBar(pane, pre + "target", DigitPrefix(ResPath::GetVipResPath("vip_")), 700, 470);
  days_bar_ = DigitBar(pane, pre + "day_count", DigitPrefix(ResPath::GetVipResPath("vip_")), 700, 430);
  if (target_bar_) {
    target_bar_->SetSpace(-5);
    // The target is taken once from the schedule held now; Refresh does not draw it again.
    target_bar_->SetNumber(cfg ? operact::Int(cfg->config.get(), "rechargeGoldNum") : 0);
  }
  if (days_bar_) {
    days_bar_->SetSpace(-5);
    days_bar_->SetNumber(static_cast<std::int64_t>(State().all_fetch_state_list.size()));
  }
  Bind(view_, "btn_" + pre + "recharge", [this] {
    // As in the spend page, the page is not touched after Close, and the charge window opens
    // through the manager.
    XuiBaseView* v = view_;
    if (v) v->Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
  });
  Bind(view_, "btn_" + pre + "fetch", [this] { OnFetch(); });
  evt_ = ScopedBinding(GlobalEventSystem::Bind(kind_.event, [this] { Refresh(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1));
  // Comes after the lists and bars are made, because it fills the day strip.
  Refresh();
  if (engine::Node* tip = view_->GetNode("btn_" + pre + "tip")) tip->SetVisible(false);
  if (auto* rule = view_->GetNode<engine::RichText>("rich_" + pre + "rule"))
    RichTextUtil::ParseRichText(
        rule, Language::GetByKey("OperateActivity", "Content", std::to_string(kind_.act_id)).value_or(""), 20,
        COLOR3B::YELLOW);
}

void ChargeGiveGiftPage::Refresh() {
  if (!view_) return;
  const std::string pre = kind_.consume ? "consume_give_" : "charge_give_";
  const GiveGiftState& s = State();
  std::vector<GiveGiftDayState> days;
  for (int st : s.all_fetch_state_list) days.push_back(GiveGiftDayState{st});
  if (days_) {
    days_->SetDataList(days);
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_" + pre + "days");
    if (ph && days_->GetView()) {
      // The strip is placed anew at each refresh, since the number of days decides its offset.
      const double x = StripX(ph->w, OperateGiveGiftFetchStateRender::kW, static_cast<int>(days.size()));
      days_->GetView()->SetPosition({ph->x + x, ph->y});
    }
  }
  const GiveGiftOpenInfo info = s.open_info;
  const int day = info.opened_day;
  // Days count from 1, so day 2 reads entry 1. A day outside the list gives state 0, which hides
  // the fetch button; only state 1 shows it.
  const int state = day >= 1 && day <= static_cast<int>(s.all_fetch_state_list.size())
                        ? s.all_fetch_state_list[static_cast<std::size_t>(day - 1)]
                        : 0;
  if (engine::Node* fetch = view_->GetNode("btn_" + pre + "fetch")) fetch->SetVisible(state == 1);
  SetViewText(view_, "txt_" + pre + "money",
              FormatText(Language::Text("OperateActivity", kind_.money_key), info.my_money));
}

void ChargeGiveGiftPage::SelectDay(int day) {
  const GiveGiftState& s = State();
  // A day without gifts in the state is ignored, which also covers a selection made before the
  // data arrived.
  if (day < 1 || day > static_cast<int>(s.show_awards_list.size())) return;
  const GiveGiftDay& d = s.show_awards_list[static_cast<std::size_t>(day - 1)];
  if (special_ && d.special_award) {
    special_->SetData(Wrap(*d.special_award));
    // The special gift shows without its quality frame.
    if (special_->GetQuality()) special_->GetQuality()->SetVisible(false);
  }
  if (awards_) {
    std::vector<ItemDataWrapper> items;
    for (const GiveGiftItem& g : d.normal_awards) items.push_back(Wrap(g));
    awards_->SetDataList(items);
  }
}

void ChargeGiveGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (days_) days_->SelectIndex(1);
  // Called directly as well, so the gifts of day 1 are filled in even when there is no day list to
  // report the selection.
  SelectDay(1);
  UpdateTime();
}

void ChargeGiveGiftPage::UpdateTime() {
  const std::string pre = kind_.consume ? "consume_give_" : "charge_give_";
  const OperateActivityData* d = Data();
  std::string text;
  if (OpenInfo().opened_day == 1 && d) {
    // The countdown runs to the end of the day and only on opened day 1: at 86000 seconds of the
    // day, 400 are left.
    const int left = 86400 - d->ShortTime();
    if (left > 0) text = LabelText("Common", "RemainTime") + TimeUtil::FormatSecond2Str(left, 1);
  }
  // On later days, or once the day is over, the timer stops and the text is cleared.
  if (text.empty()) timer_.Cancel();
  SetViewText(view_, "txt_" + pre + "time", text);
}

void ChargeGiveGiftPage::OnFetch() { Claim(kind_.act_id, 1, 1); }

void ChargeGiveGiftPage::DeleteMe() {
  // The event and the timer go first, since both callbacks work on the lists and cells dropped
  // below.
  evt_ = ScopedBinding();
  timer_.Cancel();
  awards_.reset();
  days_.reset();
  if (special_) special_->RemoveFromParent();
  special_.reset();
  Drop(target_bar_);
  Drop(days_bar_);
  view_ = nullptr;
}
