/*
 * Drives the two hunt-boss tabs from one body of code that differs only in a table of node names
 * and a page number. BuildRows merges catalogue rows, monster records and refresh times into
 * groups, BuildList hands them to the accordion, and a delayed selection leads through
 * OnChildSelected to ShowBoss, which fills the right side. The pair select_index1 and
 * select_index2 outlives a rebuild, so a refresh event can return to the same row. ShowBoss stores
 * its boss in select_data, which the click handlers, the award tabs and the switches read.
 * InitPage has to run first, since the other steps stop early without a view or list.
 */
#include "game/boss/page/boss_rare_page.h"

#include <cmath>

#include "core/game_math.h"
#include "engine/log.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

namespace {

// Used both to request refresh times and to look them up, so the two sides have to keep the same
// value.
constexpr int kRefreshType = 1;
constexpr double kGroupSpacing = 8;
constexpr double kChildSpacing = 4;
constexpr double kListOffsetY = -3;
constexpr double kTabSpacing = 10;
constexpr int kCellZ = 103;
constexpr int kLevelZ = 600;
constexpr double kLevelSpace = -4;

// Filled by position, so the order must match the fields of HuntPageNodes. Nearly all of them are
// strings, and two swapped names would still compile and only show up as the wrong node on screen.
constexpr HuntPageNodes kRareNodes{1,
                                   "page2",
                                   "page2_btnPane",
                                   "page2_bossEffPane",
                                   "tabbarPane",
                                   "wabaoPane",
                                   "waBaoTimeText",
                                   "wabaoBtn",
                                   "cheackBoxPane",
                                   "cheackBoxPic",
                                   "waBaoCheackBoxPane",
                                   "waBaoCheackBoxPic",
                                   "page2_cell_wild",
                                   "layout_bossLv",
                                   "goLevelText",
                                   "goBtn",
                                   "goNeedlText",
                                   "img_point_2",
                                   "img_point_3",
                                   "goMapText",
                                   "page2_time_text"};

constexpr HuntPageNodes kRare2Nodes{2,
                                    "page6",
                                    "page6_btnPane",
                                    "page6_bossEffPane",
                                    "page6_tabbarPane",
                                    "page6_wabaoPane",
                                    "page6_waBaoTimeText",
                                    "page6_wabaoBtn",
                                    "page6_cheackBoxPane",
                                    "page6_cheackBoxPic",
                                    "page6_waBaoCheackBoxPane",
                                    "page6_waBaoCheackBoxPic",
                                    "page6_cell_wild",
                                    "page6_layout_bossLv",
                                    "page6_goLevelText",
                                    "page6_goBtn",
                                    "page6_goNeedlText",
                                    "page6_img_point_2",
                                    "page6_img_point_3",
                                    "page6_goMapText",
                                    "page6_time_text"};

// Runs of "{" in a condition text: one per clause.
int BraceRuns(const std::string& text) {
  int runs = 0;
  bool in_run = false;
  for (char c : text) {
    const bool brace = c == '{';
    // Only the first brace of a run counts: "{{a} b {c}" gives 2, and a text without braces gives
    // 0.
    if (brace && !in_run) ++runs;
    in_run = brace;
  }
  return runs;
}

using node_util::Show;

}  // namespace

BossRarePage::BossRarePage() : BossHuntPage(kRareNodes) {}
BossRarePage2::BossRarePage2() : BossHuntPage(kRare2Nodes) {}

// Inside a destructor the virtual call resolves to this class, so a subclass that adds its own
// teardown has to run it itself.
BossHuntPage::~BossHuntPage() { DeleteMe(); }

engine::Node* BossHuntPage::Node(const char* name) const { return view_ ? view_->GetNode(name) : nullptr; }

void BossHuntPage::InitPage(XuiBaseView* view) {
  // Comes before view_ is set, because DeleteMe clears view_. It also drops the timers, bindings
  // and widgets of an earlier InitPage.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = Node(n_.root);
  // Without the root or the placeholder list_ stays null, and BuildList then does nothing.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(n_.list); root && ph) {
    list_ = std::make_unique<Accordion>();
    list_->Create(
        root, ph->x, ph->y + kListOffsetY, ph->w, ph->h,
        [](double width, bool child) {
          return engine::RefPtr<AccordionItemRender>(engine::MakeRef<BossRareBtnCell>(width, child));
        },
        1);
    list_->SetItemsInterval(kGroupSpacing);
    list_->SetChildrenInterval(kChildSpacing);
    list_->SetTreeItemSelectCallBack([this](AccordionItemRender* r) { OnChildSelected(r); });
    list_->SetGroupSelectCallBack([this](AccordionItemRender* r) { OnGroupSelected(r); });
    // Opening a group highlights its header and the child the list remembers for it, if there is
    // one.
    list_->SetExpandCallBack([this](AccordionItemRender* r) {
      r->SetSelect(true);
      if (AccordionItemRender* child =
              list_->GetChildItem(r->GetGroupIndex(), list_->GetSelectChildIndex(r->GetGroupIndex())))
        child->SetSelect(true);
    });
    list_->SetCollapseCallBack([](AccordionItemRender* r) { r->SetSelect(false); });
  }
  model_ = boss_ui::MakeMonsterModel(Node(n_.model), GameMath::DirDownLeft);
  if (const std::optional<XuiPlaceholder> tab_pane = view_->GetPlaceholder(n_.tab); root && tab_pane) {
    award_tab_ = std::make_unique<Tabbar>();
    const TabbarStyle style = boss_ui::SubTabStyle();
    std::vector<std::string> titles;
    // Tab 1 holds the drops and tab 2 the dig awards. A missing title falls back to the tab's
    // number.
    for (int i = 1; i <= 2; ++i)
      titles.push_back(Language::Get("Boss", "BossRareTabbar", i).value_or(std::to_string(i)));
    award_tab_->CreateWithNameList(
        root, tab_pane->x, tab_pane->y, [this](int tab) { OnAwardTab(tab); }, titles, false, style);
    award_tab_->SetSpaceInterval(kTabSpacing);
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(n_.cell))
    cells_ =
        boss_ui::MakeItemCells(root, {ph->x, ph->y}, kCellStep, kAwardCells, kCellZ, std::string(n_.root) + "_award");
  if (engine::Node* lv = Node(n_.level_layout)) {
    level_ = NumberBar::Create();
    level_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    level_->SetSpace(kLevelSpace);
    lv->AddChild(level_, kLevelZ);
  }
  Show(Node(n_.wabao), false);
  Show(Node(n_.level_text), false);
  // Nodes that are absent from the layout are skipped. The handler is moved into the listener
  // because it has to outlive this call.
  auto click = [this](const char* name, std::function<void()> fn) {
    if (engine::Node* n = Node(name)) XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
  };
  // Travel uses teleId, while the condition text in ShowBoss is built from teleId2.
  click(n_.go_btn, [this] {
    if (select_data && Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(select_data->config.teleId);
  });
  click(n_.wabao_btn, [this] {
    if (select_data && BossCtrl::Instance) BossCtrl::Instance->SendDigBoss(kRefreshType, select_data->config.bossIndex);
  });
  click(n_.remind_box, [this] { OnClickRemind(); });
  click(n_.dig_box, [this] { OnClickDig(); });
  // The event's number is ignored: any refresh of times rebuilds the rows without a full reset,
  // and the selection that follows reads the countdowns again.
  refresh_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(BossEventType::BossDataRefreshTime, [this](int) { BuildList(false); }));
  text_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::CommonTeleportText, [this] { OnTeleportText(); }));
  // The first is a group's tabidx and the second a position within that group, counted from 1.
  // DeleteMe leaves both alone, so they are reset here.
  select_index1 = 1;
  select_index2 = 1;
}

// Timers and bindings go first, because their callbacks hold this page and use the widgets
// released below them. It can run repeatedly, as InitPage and the destructor both call it.
void BossHuntPage::DeleteMe() {
  refresh_timer_.Cancel();
  dig_timer_.Cancel();
  select_timer_.Cancel();
  refresh_evt_ = ScopedBinding();
  text_evt_ = ScopedBinding();
  list_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  if (level_) level_->RemoveFromParent();
  level_ = nullptr;
  if (award_tab_) award_tab_->DeleteMe();
  award_tab_.reset();
  select_data.reset();
  // Back to 0 so that the new model made by the next InitPage gets loaded even when the same boss
  // is shown again.
  shown_model = 0;
  view_ = nullptr;
}

// The list is built at once from the data already held, and the refresh event rebuilds it when
// newer times arrive.
void BossHuntPage::UpdateData(const nlohmann::json&) {
  if (!view_) return;
  if (BossCtrl::Instance) BossCtrl::Instance->ReqBossRefreshTime(kRefreshType);
  BuildList(true);
}

// The map sorts the groups, and keys_ is filled in step with the result. Rows with tabidx 3, 1, 3
// give two groups, the first with one child and the second with two, and keys_ becomes 1, 3.
std::vector<AccordionRow> BossHuntPage::BuildRows() {
  std::vector<AccordionRow> out;
  keys_.clear();
  BossData* data = BossData::Instance;
  if (!data) return out;
  const int remembered = data->GetOpenBossViewByBossId();
  const double now = TimeCtrl::ServerNow();
  std::map<int, HuntGroupRow> groups;
  for (HuntBossRow& row : data->FilterOpenDay(n_.page)) {
    std::shared_ptr<const MonsterRecord> rec = BossData::SharedMonsterRecord(row.bossId);
    // A skipped row takes no position, so child positions count only the rows that are kept.
    if (!rec) {
      ErrorLog("[BossHuntPage] no monster record for hunt boss ", row.bossId);
      continue;
    }
    auto e = std::make_shared<HuntBossEntry>();
    e->name = rec->name;
    e->bossInfo = std::move(rec);
    // haveNum is 1 once the refresh time is reached: with refreshTime 100 it is 0 at 90 and 1 at
    // 100. The dig time is floored, so 2.6 seconds left become 2, and it goes negative after the
    // window ends. Without a record both keep their defaults.
    if (const BossRefreshRecord* r = data->getBossRefreshTimeByTypeAndId(kRefreshType, row.bossId)) {
      e->haveNum = r->refreshTime - now <= 0 ? 1 : 0;
      e->waBaoCdTime = static_cast<int>(std::floor(static_cast<double>(r->waBaoTime) - now));
    }
    // Copied out now, because row is moved into the entry before these values are last used.
    const int tabidx = row.tabidx;
    const int boss_id = row.bossId;
    HuntGroupRow& g = groups[tabidx];
    if (g.child.empty()) {
      g.name = row.title;
      g.index = tabidx;
    }
    e->config = std::move(row);
    g.child.push_back(std::move(e));
    // The size after the push is the child's position from 1. A remembered boss that is not on
    // this page stays remembered, so the twin tab can still pick it up.
    if (remembered > 0 && remembered == boss_id) {
      select_index1 = tabidx;
      select_index2 = static_cast<int>(g.child.size());
      data->SetOpenBossViewByBossId(0);
    }
  }
  out.reserve(groups.size());
  for (auto& [tabidx, g] : groups) {
    AccordionRow r;
    keys_.push_back(tabidx);
    r.child.reserve(g.child.size());
    // Each row carries its group key and position, which OnChildSelected stores back as the
    // selection.
    for (std::size_t k = 0; k < g.child.size(); ++k)
      r.child.emplace_back(HuntBossListRow{g.child[k]->name, tabidx, static_cast<int>(k) + 1, g.child[k]});
    r.data = std::move(g);
    out.push_back(std::move(r));
  }
  return out;
}

// The keys go in before the rows because the later selection names its group by tabidx and not by
// its place in the list.
void BossHuntPage::BuildList(bool full) {
  if (!list_) return;
  std::vector<AccordionRow> rows = BuildRows();
  list_->SetGroupKeys(keys_);
  if (full) list_->SetData(std::move(rows));
  else list_->SetUpdataData(std::move(rows));
  // One pending selection is enough. It reads the indices when it fires, so a rebuild during the
  // 0.4 second wait is covered, and so is a selection changed meanwhile.
  if (select_timer_.Active()) return;
  select_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // Cancelled before selecting, so that a BuildList from here on finds the timer inactive
        // and can schedule its own selection.
        select_timer_.Cancel();
        if (list_) list_->SelectChild(select_index1, select_index2);
      },
      kSelectDelay);
}

void BossHuntPage::OnChildSelected(AccordionItemRender* row) {
  const HuntBossListRow* r = row ? row->GetDataAs<HuntBossListRow>() : nullptr;
  if (!r) return;
  // The group goes with the position, so a rebuild selects this same row again.
  select_index1 = r->mainIndex;
  select_index2 = r->subIndex;
  if (!r->bossData) return;
  // A copy, so the entry stays valid even if the list replaces its rows during the calls below.
  const HuntBossEntry entry = *r->bossData;
  // Every newly chosen boss starts on the drops; ShowBoss moves to tab 2 when a dig window is
  // open.
  SetAwardTab(1);
  ShowBoss(entry);
}

// A header has no boss of its own, so the child the list remembers in that group is shown. Without
// such a child the page stays as it is.
void BossHuntPage::OnGroupSelected(AccordionItemRender* row) {
  if (!row || !list_) return;
  const int pos = list_->GetSelectChildIndex(row->GetGroupIndex());
  AccordionItemRender* child = pos > 0 ? list_->GetChildItem(row->GetGroupIndex(), pos) : nullptr;
  const HuntBossListRow* r = child ? child->GetDataAs<HuntBossListRow>() : nullptr;
  if (!r) return;
  select_index1 = r->mainIndex;
  if (!r->bossData) return;
  const HuntBossEntry entry = *r->bossData;
  SetAwardTab(1);
  ShowBoss(entry);
}

void BossHuntPage::ShowBoss(const HuntBossEntry& entry) {
  if (!view_) return;
  // Returning before select_data changes keeps a rule that OnAwardTab relies on: a stored entry
  // has a monster record.
  if (!entry.bossInfo) return;
  select_data = entry;
  const MonsterRecord& rec = *entry.bossInfo;
  BossData* data = BossData::Instance;
  // 1. Entry conditions, one clause per line.
  std::string cond;
  if (data)
    if (std::optional<TeleportCheck> c = data->CheckWorldBossCanGo(entry.config.teleId2, "\n")) cond = c->joined;
  if (auto* t = view_->GetNode<engine::RichText>(n_.cond_text))
    RichTextUtil::ParseRichText(t, cond, boss_ui::kFontSize, COLOR3B::WHITE);
  // Each point marks one condition line: two clauses show the second point and hide the third.
  const int runs = BraceRuns(cond);
  Show(Node(n_.point2), runs >= 2);
  Show(Node(n_.point3), runs >= 3);
  // 2. Model.
  if (model_ && rec.modelid != shown_model) {
    model_->SetDir(rec.dir ? GameMath::DirDown : GameMath::DirDownLeft);
    model_->Show(rec.modelid);
    shown_model = rec.modelid;
  }
  // 3. The dig tab exists only for a boss that can be dug.
  if (award_tab_) {
    award_tab_->SetToggleVisible(2, rec.digTimes > 0);
    if (rec.digTimes <= 0) award_tab_->ChangeToIndex(1);
  }
  // 4, 5. Level and place.
  if (level_) level_->SetNumber(rec.level);
  if (auto* t = view_->GetNode<engine::Text>(n_.map_text))
    t->SetString(Language::Text("Boss", "BossPos") + boss_ui::SceneName(entry.config.sceneId));
  // 6. Countdowns of the shown boss.
  cdTime = 0;
  waBaoCdTime = 0;
  const double now = TimeCtrl::ServerNow();
  if (const BossRefreshRecord* r = data ? data->getBossRefreshTimeByTypeAndId(kRefreshType, rec.entityid) : nullptr) {
    cdTime = static_cast<double>(r->refreshTime) - now;
    waBaoCdTime = static_cast<int>(std::floor(static_cast<double>(r->waBaoTime) - now));
  }
  // 7. Refresh countdown or go button.
  if (cdTime > 0) {
    // The first tick is run by hand to show the time at once. The old timer is cancelled before
    // the new one starts, or two would count the same cdTime down.
    RefreshTick();
    refresh_timer_.Cancel();
    refresh_timer_ = GlobalTimerQuest::AddRunQuest([this] { RefreshTick(); }, 1);
    Show(Node(n_.go_btn), false);
  } else {
    if (auto* t = view_->GetNode<engine::Text>(n_.time_text)) t->SetString("");
    Show(Node(n_.go_btn), true);
  }
  // 8. Dig pane.
  const auto remote = rec.flags.find("remoteDig");
  if (waBaoCdTime > 0 && remote != rec.flags.end() && remote->second) {
    // With 1 second left this tick counts to 0 and hides the pane, the next line shows it again,
    // and the timer's next tick closes it.
    DigTick();
    // Shown even when the tick took the last second: the window still runs until the next one.
    Show(Node(n_.wabao), true);
    dig_timer_.Cancel();
    dig_timer_ = GlobalTimerQuest::AddRunQuest([this] { DigTick(); }, 1);
    if (award_tab_) award_tab_->ChangeToIndex(2);
  } else {
    Show(Node(n_.wabao), false);
    if (award_tab_) award_tab_->ChangeToIndex(1);
  }
  // 9. Awards of the tab now selected, and the switches.
  OnAwardTab(award_tab_ ? award_tab_->GetCurSelectIndex() : 1);
}

void BossHuntPage::RefreshTick() {
  if (!view_) return;
  auto* t = view_->GetNode<engine::Text>(n_.time_text);
  // The timer goes on after zero, and each further tick only repeats this finished state.
  if (cdTime <= 0) {
    if (t) t->SetString("");
    Show(Node(n_.go_btn), true);
    return;
  }
  if (t) t->SetString(boss_ui::CountdownText(cdTime));
  // Shown first, then lowered: 3 shows as 3, 2, 1 and the next tick brings the go button. The tick
  // that reaches zero asks for new times, once per countdown, because later ticks return above.
  cdTime -= 1;
  if (cdTime <= 0 && BossCtrl::Instance) BossCtrl::Instance->ReqBossRefreshTime(kRefreshType);
}

void BossHuntPage::DigTick() {
  if (!view_) return;
  auto* t = view_->GetNode<engine::RichText>(n_.wabao_text);
  if (waBaoCdTime <= 0) {
    if (t) RichTextUtil::ParseRichText(t, "", boss_ui::kFontSize, COLOR3B::WHITE);
    Show(Node(n_.wabao), false);
    return;
  }
  // Lowered before it is written, unlike cdTime: starting from 5 the text begins at 4. The pane
  // closes on reaching 0.
  --waBaoCdTime;
  if (t)
    RichTextUtil::ParseRichText(t, FormatText(Language::Text("Boss", "BossRareWaBaoTime"), waBaoCdTime),
                                boss_ui::kFontSize, COLOR3B::WHITE);
  if (waBaoCdTime <= 0) Show(Node(n_.wabao), false);
}

// OnAwardTab is called directly, so the awards are filled even when there is no tab bar.
void BossHuntPage::SetAwardTab(int tab) {
  if (award_tab_) award_tab_->ChangeToIndex(tab);
  OnAwardTab(tab);
}

void BossHuntPage::OnAwardTab(int tab) {
  if (!select_data) return;
  std::vector<ItemDataWrapper> items;
  if (tab == 2) {
    // bossInfo needs no check here, as ShowBoss never stores an entry without one. Each dig icon
    // is listed as a single item.
    for (int id : select_data->bossInfo->digIcon) {
      ItemDataWrapper item;
      item.item_id = id;
      item.num = 1;
      item.is_bind = 0;
      items.push_back(item);
    }
  } else {
    items = boss_ui::AwardItems(select_data->config.showAwards);
  }
  Show(Node(n_.remind_box), tab != 2);
  Show(Node(n_.dig_box), tab == 2);
  boss_ui::ShowItems(cells_, items);
  FlushCheckBoxes();
}

// The ticks' visibility is the state that the click handlers flip, so it has to be loaded for each
// boss shown; otherwise a click would invert the previous boss's setting. A setting never saved
// counts as off.
void BossHuntPage::FlushCheckBoxes() {
  if (!select_data || !SettingCtrl::Instance) return;
  const int key = select_data->config.saveIndex;
  Show(Node(n_.remind_tick), SettingCtrl::Instance->GetBossRevive(key).value_or(false));
  Show(Node(n_.dig_tick), SettingCtrl::Instance->GetBossWaBao(key).value_or(false));
}

void BossHuntPage::OnClickRemind() {
  engine::Node* tick = Node(n_.remind_tick);
  if (!select_data || !tick || !SettingCtrl::Instance) return;
  // The new value is the opposite of what is on screen, and it is saved under the boss's
  // saveIndex.
  const bool on = !tick->IsVisible();
  tick->SetVisible(on);
  SettingCtrl::Instance->SetBossRevive(select_data->config.saveIndex, on);
}

void BossHuntPage::OnClickDig() {
  engine::Node* tick = Node(n_.dig_tick);
  if (!select_data || !tick || !SettingCtrl::Instance) return;
  // Works like the remind switch but saves to the separate dig setting under the same key.
  const bool on = !tick->IsVisible();
  tick->SetVisible(on);
  SettingCtrl::Instance->SetBossWaBao(select_data->config.saveIndex, on);
}

// The event names no boss, so the message is fetched for the one now shown.
void BossHuntPage::OnTeleportText() {
  if (!select_data || !view_ || !BossData::Instance) return;
  if (auto* t = view_->GetNode<engine::RichText>(n_.cond_text))
    RichTextUtil::ParseRichText(t, BossData::Instance->GetTeleportMessage(select_data->config.teleId2),
                                boss_ui::kFontSize, COLOR3B::WHITE);
}
