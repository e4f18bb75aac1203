/*
 * Runs the boss carousel and its exchange shop from the CrossBossTempleCfg table and the server's
 * temple record. When a record arrives, OnData chooses a boss, shows its model and has UpdatePanel
 * put PanelOf's result on the widgets; Step slides to a neighbour and ends in the same
 * UpdatePanel. The two paths share curBossIndex, a 1-based number that stays empty until a record
 * has chosen a boss, and CurBtnState, which UpdatePanel writes and Step reads to refuse moves at
 * the ends. LoadCallBack has to fill bosses_ first, because boss numbers are checked against its
 * size. The shop lists one set of goods and switches the price type per page.
 */
#include "game/cross_service_activity/corss_boss_temple/cross_boss_temple_views.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/fengshanwarfare/feng_shan_warfare_btn_cell.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr const char* kTable = "CrossBossTempleCfg";
constexpr double kSlideSeconds = 0.2;
constexpr double kSwipe = 50;
constexpr int kDownLeft = 5;
constexpr double kStandFrame = 0.15;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

engine::Color3B Rgb(COLOR3B c) { return {c.r, c.g, c.b}; }

std::string MonsterName(int monster_id) {
  const std::optional<MonsterRecord> r = BossData::GetMosterRecord(monster_id);
  return r ? r->name : std::string();
}

// Takes a 1-based boss number and reads by position, not by the index field, so the record's list
// has to be in boss order. Out of range gives 0, which callers treat as neither standing (1) nor
// killed (2).
int StateOf(const BossTempleRecord& r, int boss) {
  return boss >= 1 && static_cast<std::size_t>(boss) <= r.bossList.size()
             ? r.bossList[static_cast<std::size_t>(boss - 1)].state
             : 0;
}

// Reads the two hand-in rates by 1-based position; a missing table, list or entry gives 0 for that
// rate, so the buttons still get a text.
std::pair<std::int64_t, std::int64_t> Rate() {
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* rate = cfg ? FindMember(*cfg, "rate") : nullptr;
  const nlohmann::json* a = rate ? At1(*rate, 1) : nullptr;
  const nlohmann::json* b = rate ? At1(*rate, 2) : nullptr;
  return {a ? NumberAs<std::int64_t>(*a, "rate").value_or(0) : 0,
          b ? NumberAs<std::int64_t>(*b, "rate").value_or(0) : 0};
}

}  // namespace

// Keeps one row per table entry even when fields are missing, so boss c is always at position c -
// 1. Skipping a bad entry would shift the numbers that the record and the carousel rely on.
std::vector<BossTempleBossRow> CrossBossTempleView::Bosses() {
  std::vector<BossTempleBossRow> out;
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* list = cfg ? FindMember(*cfg, "boss") : nullptr;
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& b : *list) {
    BossTempleBossRow r;
    if (const nlohmann::json* m = FindMember(b, "monster")) {
      r.monsterId = FieldInt<int>(*m, "monsterId").value_or(0);
      if (const nlohmann::json* off = FindMember(*m, "offset")) {
        const nlohmann::json* x = At1(*off, 1);
        const nlohmann::json* y = At1(*off, 2);
        r.offset = {x ? NumberAs<double>(*x, "offset").value_or(0) : 0,
                    y ? NumberAs<double>(*y, "offset").value_or(0) : 0};
      }
    }
    if (const nlohmann::json* a = FindMember(b, "showAwards"))
      r.showAwards = ReadAwardRecords(*a, "CrossBossTempleCfg showAwards");
    r.value = FieldInt<std::int64_t>(b, "value").value_or(0);
    out.push_back(std::move(r));
  }
  return out;
}

// Takes the first boss in state 1. With indexes 1, 2, 3 in states 2, 1, 1 it returns 2. When no
// boss is in state 1 it keeps the one shown, or falls back to the last, so three killed bosses and
// nothing shown give 3.
std::optional<int> CrossBossTempleView::BossToShow(const BossTempleRecord& r, std::optional<int> shown,
                                                   int boss_count) {
  for (const BossTempleBossRecord& b : r.bossList) {
    if (b.state != 1) continue;
    if (b.index >= 1 && b.index <= boss_count) return b.index;
    // The key contains the index, so a different bad index is still reported. The search ends here
    // and the shown boss stays, even if a later entry would fit.
    if (engine::logging::FirstTime("BossTemple boss " + std::to_string(b.index)))
      Log("CrossBossTempleView: boss index ", b.index, " outside the temple");
    return shown;
  }
  if (shown) return shown;
  // With no bosses configured the result is empty, and OnData then leaves the window untouched.
  return boss_count >= 1 ? std::optional<int>(boss_count) : std::nullopt;
}

// Works out the panel from its arguments without touching widgets. A boss number outside the table
// gives a default Panel, with empty texts and no colour or grey change.
CrossBossTempleView::Panel CrossBossTempleView::PanelOf(int c, const BossTempleRecord& r,
                                                        const std::vector<BossTempleBossRow>& bosses) {
  Panel p;
  const int n = static_cast<int>(bosses.size());
  if (c < 1 || c > n) return p;
  const BossTempleBossRow& b = bosses[static_cast<std::size_t>(c - 1)];
  // The text names the boss before this one: for c = 3 it reads position 1, which is boss 2. The
  // first boss has no predecessor, so its text stays empty.
  if (c > 1) {
    p.kill_text = Language::Text("CrossActivity", "BossTempleKillBoss") +
                  MonsterName(bosses[static_cast<std::size_t>(c - 2)].monsterId);
    const int prev = StateOf(r, c - 1);
    // States other than 1 and 2 leave kill_green unset, and UpdatePanel then keeps the colour the
    // text already has.
    if (prev == 1) p.kill_green = false;
    if (prev == 2) p.kill_green = true;
  }
  p.cond_text = Language::Text("CrossActivity", "BossTempleBossNeed") + std::to_string(b.value);
  // Reaching the value exactly is enough: with a need of 500, a total of 500 is green and 499 is
  // red.
  p.cond_green = r.totalHandIn >= b.value;
  const int own = StateOf(r, c);
  if (own == 1) p.grey = false;
  if (own == 2) p.grey = true;
  // The last boss is tested before the first, so a temple with a single boss gives -1, not 1.
  p.btn_state = c == n ? -1 : c == 1 ? 1 : 0;
  return p;
}

CrossBossTempleView::CrossBossTempleView() : XuiBaseView(ViewName::CrossBossTempleView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title4");
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/xinqutehui.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 5, {0}}, E{"cross_activity_boss_temple_ui_cfg", 1, {0}}, E{"common_ui_cfg", 3, {0}}};
}

CrossBossTempleView::~CrossBossTempleView() = default;

void CrossBossTempleView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later calls must not run the rest, or buttons, models and reward cells would be added to their
  // panes a second time.
  if (loaded_times != 1) return;
  isMoving = false;
  bosses_ = Bosses();
  const auto [rate1, rate2] = Rate();
  const std::pair<const char*, std::string> buttons[] = {
      {"layout_btn1", FormatText(Language::Text("CrossActivity", "BossTempleBtnText"), rate1)},
      {"layout_btn2", FormatText(Language::Text("CrossActivity", "BossTempleBtnText"), rate2)},
      {"layout_btn3", Language::Text("CrossActivity", "BossTempleBossExchange")}};
  for (int k = 0; k < 3; ++k) {
    engine::Node* pane = GetNode(buttons[k].first);
    if (!pane) continue;
    auto btn = engine::Button::Create(ResPath::GetCommon("btn_4"));
    // The name doubles as the key under which AddNode registers the button, here temple_btn_1 to
    // temple_btn_3.
    btn->SetName("temple_btn_" + std::to_string(k + 1));
    btn->SetScale9Enabled(true);
    btn->SetContentSize(pane->GetContentSize());
    btn->SetAnchorPoint({0.5, 0.5});
    btn->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    btn->SetTitleText(buttons[k].second);
    btn->SetTitleFontSize(22);
    // White stands in if the colour string can't be parsed.
    btn->SetTitleColor(XuiParseColor("ffecc2").value_or(engine::Color3B{255, 255, 255}));
    pane->AddChild(btn, 1);
    AddNode(btn->GetName(), btn, "button");
    // k is captured by value because the loop variable is gone by the time a click arrives.
    XUI::AddClickEventListener(btn.get(), [k](engine::Node*) {
      if (k < 2) {
        // The first argument 1 marks a hand-in and the second is the button: the left button sends
        // (1, 1), the next (1, 2). The shop rows use 2 and 3 as the first argument of the same
        // request.
        CrossActivityCtrl::ReqCrossServerBossTempleHandIn(1, k + 1);
        return;
      }
      // The shop opens only while the player is in the temple scene; elsewhere, or with no scene
      // at all, the player gets a message.
      if (Scene::Instance && Scene::Instance->GetSceneId() == kTempleScene) {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossBossTempleExchangeView);
        return;
      }
      SysMsgCtrl::Float(Language::Text("CrossActivity", "BossExchangeError"));
    });
  }
  // The resting places are read before any slide, because Step moves the centre and right panes
  // and needs these values to put them back. A pane that isn't found leaves its position at the
  // origin.
  for (const char* n : {"layout_left_boss", "layout_center_boss", "layout_right_boss"}) {
    engine::Node* pane = GetNode(n);
    const engine::Vec2 pos = pane ? pane->GetPosition() : engine::Vec2{};
    if (std::string_view(n) == "layout_left_boss") left_pos_ = pos;
    else if (std::string_view(n) == "layout_center_boss") centre_pos_ = pos;
    else right_pos_ = pos;
  }
  auto path = [](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); };
  if (engine::Node* c = GetNode("layout_center_boss"))
    centre_ = std::make_unique<ModelAnimate>(c, engine::Vec2{}, 1.0, kDownLeft, kStandFrame, path);
  if (engine::Node* r = GetNode("layout_right_boss")) {
    // The right pane holds the spare model for slides in both directions and stays hidden between
    // them. The left pane serves just as a position.
    spare_ = std::make_unique<ModelAnimate>(r, engine::Vec2{}, 1.0, kDownLeft, kStandFrame, path);
    r->SetVisible(false);
  }
  if (engine::Node* pane = GetNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      // Cells sit 85 apart, so the six of them start at x = 0, 85, 170, 255, 340 and 425. They
      // stay hidden until UpdatePanel has items for them.
      cell->SetPosition(static_cast<double>(k) * 85, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      cells_[k] = std::move(cell);
    }
  }
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceActivityDataBack, [this] { OnData(); }));
  // Both handlers capture this, so the bindings are held as members and dropped in
  // ReleaseCallBack.
  bag_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange&) { OnBag(); }));
  // The event reports changes only, so the count and the dots need one call now to show the
  // present bag.
  OnBag();
  XUI::AddTouchEventListener(GetNode("clickPane"),
                             [this](engine::Node* n, XuiTouchEventType type, const engine::Touch& t) {
                               // Start and current points are both converted to the pane's own
                               // space, so their difference is measured in the same units as
                               // kSwipe.
                               const engine::Vec2 p = n ? n->ConvertToNodeSpace(t.location) : t.location;
                               if (type == XuiTouchEventType::Began) {
                                 touch_start_ = p;
                                 tracking_ = true;
                               } else if (type == XuiTouchEventType::Moved && tracking_) {
                                 // Dragging right by more than 50 goes back one boss: from x =
                                 // 200, 250 does nothing yet and 251 steps.
                                 if (p.x - touch_start_.x > kSwipe) {
                                   // Tracking ends before the step, so one long drag moves one
                                   // boss; the next needs a new touch.
                                   tracking_ = false;
                                   Step(-1);
                                 } else if (touch_start_.x - p.x > kSwipe) {
                                   tracking_ = false;
                                   Step(1);
                                 }
                               } else {
                                 tracking_ = false;
                               }
                             });
  // The left arrow goes forward, matching the slide, where the old boss leaves to the left.
  // UpdatePanel hides this arrow on the last boss.
  XUI::AddClickEventListener(GetNode("btn_left"), [this](engine::Node*) { Step(1); });
  XUI::AddClickEventListener(GetNode("btn_right"), [this](engine::Node*) { Step(-1); });
}

// Checks the model and the 1-based boss number itself, so callers may pass a null model. A boss
// without a monster record is shown with model id 0.
void CrossBossTempleView::ShowModel(ModelAnimate* model, int boss) {
  if (!model || boss < 1 || static_cast<std::size_t>(boss) > bosses_.size()) return;
  const BossTempleBossRow& b = bosses_[static_cast<std::size_t>(boss - 1)];
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(b.monsterId);
  model->SetPosition(b.offset);
  model->Show(m ? m->modelid : 0);
}

// Returns true once a step is accepted, not when the slide has ended. It refuses while no boss is
// chosen, during a slide, with an empty table and at either end.
bool CrossBossTempleView::Step(int direction) {
  if (!curBossIndex || isMoving || bosses_.empty()) return false;
  if (direction > 0 && CurBtnState == -1) return false;
  if (direction < 0 && CurBtnState == 1) return false;
  const int n = static_cast<int>(bosses_.size());
  int next = *curBossIndex + (direction > 0 ? 1 : -1);
  // The wrap matters for a single boss: CurBtnState is -1 there, so a step back is let through,
  // next becomes 0 and turns into 1 again.
  if (next > n) next = 1;
  if (next < 1) next = n;
  engine::Node* centre = GetNode("layout_center_boss");
  engine::Node* spare = GetNode("layout_right_boss");
  // Set before the slide starts so that further clicks and swipes are refused until done clears
  // it.
  isMoving = true;
  // The index changes at once while the panel follows at the end. Code that reads it during the
  // slide already sees the new boss.
  curBossIndex = next;
  ShowModel(spare_.get(), next);
  // Brings the panes back to rest: the spare is hidden, the centre pane returns to its place and
  // takes over the model. It reads curBossIndex afresh, so a record that changed the boss during
  // the slide is respected.
  auto done = [this] {
    isMoving = false;
    if (engine::Node* s = GetNode("layout_right_boss")) s->SetVisible(false);
    if (engine::Node* c = GetNode("layout_center_boss")) c->SetPosition(centre_pos_);
    if (curBossIndex) ShowModel(centre_.get(), *curBossIndex);
    UpdatePanel();
  };
  // Without both panes there is no animation to call done, and isMoving would stay true for good,
  // so it is called directly.
  if (!centre || !spare) {
    done();
    return true;
  }
  // Going forward, the new boss enters from the right while the old one leaves to the left; going
  // back mirrors this.
  spare->SetPosition(direction > 0 ? right_pos_ : left_pos_);
  spare->SetVisible(true);
  // The spare starts transparent because FadeIn raises its opacity over the slide.
  spare->SetOpacity(0);
  spare->RunAction(engine::Spawn::Create(
      {engine::MoveTo::Create(kSlideSeconds, centre_pos_), engine::FadeIn::Create(kSlideSeconds)}));
  // done hangs on the centre's sequence, so it runs after the move and not alongside it.
  centre->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(kSlideSeconds, direction > 0 ? left_pos_ : right_pos_), engine::CallFunc::Create(done)}));
  return true;
}

// Does nothing until a record exists. Otherwise it may switch the carousel to another boss, since
// a boss in state 1 takes precedence over the one the player had stepped to.
void CrossBossTempleView::OnData() {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!data || !data->crossServerBossTempleData) return;
  const std::optional<int> shown =
      BossToShow(*data->crossServerBossTempleData, curBossIndex, static_cast<int>(bosses_.size()));
  if (!shown) return;
  curBossIndex = shown;
  ShowModel(centre_.get(), *curBossIndex);
  UpdatePanel();
}

void CrossBossTempleView::UpdatePanel() {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!curBossIndex || !data || !data->crossServerBossTempleData) return;
  const BossTempleRecord& r = *data->crossServerBossTempleData;
  const int c = *curBossIndex;
  if (c < 1 || static_cast<std::size_t>(c) > bosses_.size()) return;
  const Panel p = PanelOf(c, r, bosses_);
  if (auto* t = GetNode<engine::Text>("text_boss_name"))
    t->SetString(MonsterName(bosses_[static_cast<std::size_t>(c - 1)].monsterId));
  const std::vector<ItemDataWrapper> items =
      ItemData::AwardsToItems(bosses_[static_cast<std::size_t>(c - 1)].showAwards);
  // Cells past the end of the list are hidden, so items of the previous boss don't linger. Awards
  // beyond the sixth are not shown.
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    cells_[k]->SetVisible(k < items.size());
    if (k < items.size()) cells_[k]->SetData(items[k]);
  }
  if (auto* t = GetNode<engine::Text>("text_bossState")) {
    t->SetString(p.kill_text);
    if (p.kill_green) t->SetTextColor(Rgb(*p.kill_green ? COLOR3B::GREEN : COLOR3B::RED));
  }
  if (auto* t = GetNode<engine::Text>("text_cond")) {
    t->SetString(p.cond_text);
    t->SetTextColor(Rgb(p.cond_green ? COLOR3B::GREEN : COLOR3B::RED));
  }
  // An unset grey keeps the look the model already had, as the record gave neither state 1 nor 2.
  if (centre_ && p.grey) centre_->SetGrey(*p.grey);
  if (auto* t = GetNode<engine::Text>("text_curBossjy")) t->SetString(std::to_string(r.totalHandIn));
  // Stored for Step, which refuses forward moves at -1 and backward moves at 1.
  CurBtnState = p.btn_state;
  if (engine::Node* b = GetNode("btn_left")) b->SetVisible(p.btn_state != -1);
  if (engine::Node* b = GetNode("btn_right")) b->SetVisible(p.btn_state != 1 || bosses_.size() == 1);
}

// Shows how many hand-in items the bag holds and lights a dot from 1 and another from 10, so 7
// items light just the first. Without item data the count is 0 and both dots go dark.
void CrossBossTempleView::OnBag() {
  const TablePtr cfg = NamedTables::Get(kTable);
  const int item = cfg ? FieldInt<int>(*cfg, "itemId").value_or(0) : 0;
  const std::int64_t n = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item) : 0;
  if (auto* t = GetNode<engine::Text>("text_myJY")) t->SetString(std::to_string(n));
  if (engine::Node* m = GetNode("remind_1")) m->SetVisible(n >= 1);
  if (engine::Node* m = GetNode("remind_10")) m->SetVisible(n >= 10);
}

void CrossBossTempleView::OpenCallBack() {
  PlaySound();
  // Asked again at each opening, so the window doesn't rely on a record from an earlier one.
  CrossActivityCtrl::ReqCrossServerBossTemple();
}

void CrossBossTempleView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossBossTempleView::CloseCallBack() { PlaySound(); }

// Drops the bindings so that no event reaches a released window. Clearing curBossIndex makes the
// next record choose a boss as if for the first time; isMoving is reset in LoadCallBack.
void CrossBossTempleView::ReleaseCallBack() {
  for (auto& c : cells_) c = nullptr;
  centre_.reset();
  spare_.reset();
  data_binding_ = ScopedBinding();
  bag_binding_ = ScopedBinding();
  curBossIndex.reset();
}

// ---- exchange ----

std::vector<BossTempleGoodsRow> CrossBossTempleExchangeView::GoodsRows() {
  std::vector<BossTempleGoodsRow> out;
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* list = cfg ? FindMember(*cfg, "exchangeItems") : nullptr;
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& g : *list) {
    BossTempleGoodsRow r;
    if (const nlohmann::json* a = FindMember(g, "award")) r.award = ReadAwardRecords(*a, "CrossBossTempleCfg award");
    r.needNum = FieldInt<std::int64_t>(g, "needNum").value_or(0);
    if (const nlohmann::json* c = FindMember(g, "consume"))
      if (const nlohmann::json* first = At1(*c, 1)) r.diamonds = FieldInt<std::int64_t>(*first, "count").value_or(0);
    out.push_back(std::move(r));
  }
  return out;
}

void CrossBossTempleCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("targetCell")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetAnchorPoint({0, 0});
    ph->AddChild(item_, 1);
  }
  XUI::AddClickEventListener(FindNode("btn_exchange"), [this](engine::Node*) {
    // The data is read at the click, not when the cell is built, so the request follows the page
    // the row shows at that moment.
    const BossTempleGoods* g = GetDataAs<BossTempleGoods>();
    // Type 1 sends 2 and type 2 sends 3: row 4 on the second page sends (3, 4).
    if (g) CrossActivityCtrl::ReqCrossServerBossTempleHandIn(1 + (g->type == 1 ? 1 : 2), g->row);
  });
}

void CrossBossTempleCell::OnFlush() {
  const BossTempleGoods* g = GetDataAs<BossTempleGoods>();
  if (!g) return;
  SetName("temple_goods_" + std::to_string(g->row));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(g->cfg.award);
  if (auto* t = FindNode<engine::Text>("text_name")) {
    // The name comes from the first award, the same one drawn in the item cell. An empty award
    // list or an unknown item gives an empty name.
    const ItemConfigPtr cfg = g->cfg.award.empty() ? nullptr : ItemData::Config(g->cfg.award.front().id.value_or(0));
    t->SetString(cfg ? std::string(cfg->name) : std::string());
  }
  if (item_) {
    item_->SetVisible(!items.empty());
    if (!items.empty()) item_->SetData(items.front());
  }
  // Page 1 charges needNum in boss coins, page 2 diamonds; the icon, the price and the button text
  // all follow this one flag.
  const bool coins = g->type == 1;
  if (auto* i = FindNode<engine::ImageView>("img_cost"))
    i->LoadTexture(ResPath::GetCommon(coins ? "icon_boss_coin" : "icon_diamond"));
  if (auto* t = FindNode<engine::Text>("text_cost"))
    t->SetString(std::to_string(coins ? g->cfg.needNum : g->cfg.diamonds));
  if (auto* b = FindNode<engine::Button>("btn_exchange")) b->SetTitleText(coins ? "兑 换" : "购 买");
}

CrossBossTempleExchangeView::CrossBossTempleExchangeView() : XuiBaseView(ViewName::CrossBossTempleExchangeView) {
  is_modal = true;
  is_async_load = false;
  is_any_click_close = true;
  texture_path_list = {"res/xui/cross_activity.png"};
  config_tab = {XuiConfigEntry{"cross_activity_boss_temple_ui_cfg", 2, {0}}};
}

CrossBossTempleExchangeView::~CrossBossTempleExchangeView() = default;

void CrossBossTempleExchangeView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  goods_ = MakeLayoutList<CrossBossTempleCell>(*this, GetNode("layout_temple_goods"), "exchangeItems", "exchangeItems",
                                               {.interval = 4, .z = 5});
  if (goods_) {
    std::vector<BossTempleGoods> rows;
    int k = 0;
    // Rows are numbered from 1 in table order and start on page 1, so the list is right even
    // before a page is picked.
    for (BossTempleGoodsRow& r : GoodsRows()) rows.push_back({++k, std::move(r), 1});
    goods_->SetDataList(rows);
    goods_->JumpToTop();
  }
  if (auto* t = GetNode<engine::Text>("text_exchange_desc"))
    t->SetString(Language::Text("CrossActivity", "BossExchangeDesc"));
  pages_ = MakeLayoutList<FengShanWarfareBtnCell>(*this, GetNode("tabbarPane"), "ph_temple_pages", "ph_temple_pages",
                                                  {.interval = 6, .z = 5});
  if (pages_) {
    std::vector<std::string> names;
    for (int i = 1; i <= 2; ++i) names.push_back(Language::Get("CrossActivity", "BossExchangeTab", i).value_or(""));
    pages_->SetDataList(names);
    // The callback is set before SelectIndex so that the first selection can reach SetPage. The
    // goods list is built earlier for the same reason, as SetPage returns at once without it.
    pages_->SetSelectCallBack([this](BaseRender* cell, int index) {
      if (!cell || !cell->GetData().has_value()) return;
      SetPage(index);
    });
    pages_->SelectIndex(1);
  }
  XUI::AddClickEventListener(GetNode("e_closeBtn"), [this](engine::Node*) { Close(); });
}

// Both pages share the same goods, so switching rewrites the type in a copy of the list and hands
// it back for the cells to redraw. Order and row numbers don't change.
void CrossBossTempleExchangeView::SetPage(int page) {
  if (!goods_) return;
  std::vector<std::any> rows = goods_->GetDataList();
  for (std::any& r : rows)
    if (auto* g = std::any_cast<BossTempleGoods>(&r)) g->type = page;
  goods_->SetDataList(std::move(rows));
}

void CrossBossTempleExchangeView::OpenCallBack() { PlaySound(); }
void CrossBossTempleExchangeView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossBossTempleExchangeView::CloseCallBack() { PlaySound(); }
void CrossBossTempleExchangeView::ReleaseCallBack() {
  goods_.reset();
  pages_.reset();
}
