/*
 * Runs the boss pages that pair a list of bosses with a detail area of model, level, rewards and
 * map buttons. InitPage tears down any earlier state, builds the shared parts through InitCommon,
 * wires the buttons and binds the boss event; from then on that event and UpdateData both lead to
 * Refresh. Refresh refills the list, and a selected row comes back through the list's callback to
 * fill the detail. The alive pages keep a copy of the selected entry, while the wild page keeps a
 * row number into its config. All node access goes through the view pointer, which is null before
 * InitPage and after DeleteMe.
 */
#include "game/boss/page/boss_alive_pages.h"

#include <algorithm>
#include <cmath>

#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
// Copies item id, count and binding, keeping order and duplicates, so the reward cells follow the
// order of the source list.
std::vector<ItemDataWrapper> Items(const std::vector<KillRewardItem>& rewards) {
  std::vector<ItemDataWrapper> items;
  for (const KillRewardItem& r : rewards) {
    ItemDataWrapper item;
    item.item_id = r.item_id;
    item.num = r.num;
    item.is_bind = r.is_bind;
    items.push_back(item);
  }
  return items;
}
}  // namespace

// ---- rows ----

void AliveBossRowRender::CreateChild() { BuildFromLayout(); }

// Serves two kinds of row data: alive entries carry a group whose name is shown, while the wild
// page passes bare name strings. Anything else, including an entry without a group, leaves the row
// unchanged.
void AliveBossRowRender::OnFlush() {
  std::string name;
  if (const auto* e = GetDataAs<AliveBossEntry>(); e && e->group) name = e->group->groupName;
  else if (const auto* s = GetDataAs<std::string>()) name = *s;
  else return;
  SetName("alive_row_" + std::to_string(GetIndex()));
  if (auto* t = FindNode<engine::Text>("lbl_boss_name")) t->SetString(name);
  // Makes up for a selection that came before the background existed; the check on select_effect
  // prevents a second frame.
  if (IsSelect() && !select_effect) CreateSelectEffect();
}

void AliveBossRowRender::CreateSelectEffect() {
  // Without its background yet the frame is made at the next refresh.
  if (engine::Node* bg = FindNode("img_bg")) select_effect = boss_ui::MakeSelectFrame(this, *bg);
}

// ---- shared page parts ----

BossListPageBase::~BossListPageBase() { BossListPageBase::DeleteMe(); }

// Gives null without a view, which turns the text, visibility and button helpers below into no-ops
// once the page is torn down.
engine::Node* BossListPageBase::Node(const std::string& name) const { return view_ ? view_->GetNode(name) : nullptr; }

// The cast also yields null when the node is missing or of another type, so layouts may leave a
// text out.
void BossListPageBase::SetText(const std::string& name, const std::string& text) const {
  if (auto* t = dynamic_cast<engine::Text*>(Node(name))) t->SetString(text);
}

void BossListPageBase::ShowNode(const std::string& name, bool on) const {
  if (engine::Node* n = Node(name)) n->SetVisible(on);
}

// k counts from 1, matching the node names btn_map_1 and up. Brightness follows the enabled state,
// so a button that can't be pressed also looks dimmed.
void BossListPageBase::SetMapButton(int k, const std::string& title, bool enabled) const {
  auto* b = dynamic_cast<engine::Button*>(Node("btn_map_" + std::to_string(k)));
  if (!b) return;
  b->SetTitleText(title);
  b->SetEnabled(enabled);
  b->SetBright(enabled);
}

std::string BossListPageBase::RefreshText(int seconds) {
  return Language::Text("Boss", "JianGe") + " " + TimeUtil::FormatSecond2Str(seconds, 2);
}

// The scale is handed over at construction, so changing it means building a new ModelAnimate. The
// model stands at half the pane's width and a quarter of its height: a 200 by 160 pane gives (100,
// 40).
void BossListPageBase::MakeModel(double scale) {
  if (!model_pane_) return;
  const engine::Size s = model_pane_->GetContentSize();
  model_ = std::make_unique<ModelAnimate>(
      model_pane_, engine::Vec2{s.width / 2, s.height / 4}, scale, GameMath::DirDown, FrameTime::RoleStand,
      [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
  model_scale_ = scale;
}

// A monster without a record leaves the previous model and level on show.
void BossListPageBase::ShowModelAndLevel(int monster_id, double scale) {
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(monster_id);
  if (!m) return;
  // Rebuilding must come before Show, since the new animation has no monster yet. Comparing with a
  // tolerance avoids a rebuild when the scale is practically the same.
  if (model_ && std::abs(model_scale_ - scale) > 1e-9) MakeModel(scale);
  if (model_) model_->Show(m->modelid);
  if (level_) level_->SetNumber(m->level);
}

// view_ is set first because Node depends on it. Without page11 the rest is skipped: the list,
// cells, model and level stay empty, and the methods using them check for that.
void BossListPageBase::InitCommon(XuiBaseView* view, MakeRow make_row,
                                  std::function<void(BaseRender*, int)> on_select) {
  view_ = view;
  engine::Node* page = Node("page11");
  if (!page) return;
  // The row template is copied and captured by value, because the list may ask for rows long after
  // this call returns.
  const nlohmann::json row = view_->GetPlaceholder("ph_page11_scroll_item").value_or(XuiPlaceholder{}).template_node;
  list_ = MakeLayoutList(*view_, page, "ph_page11_scroll_bar", [row, make_row] { return make_row(row); },
                         {.interval = 10, .z = 10});
  if (list_)
    list_->SetSelectCallBack([on_select = std::move(on_select)](BaseRender* cell, int index) {
      // Rows without data are filtered out here, which is why the alive pages' callback can use
      // cell without a null check.
      if (cell && cell->GetData().has_value()) on_select(cell, index);
    });
  model_pane_ = Node("page11_model_pane");
  MakeModel(1.0);
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_page11_cell"))
    cells_ = boss_ui::MakeItemCells(page, {ph->x, ph->y}, kRewardStep, kRewardCells, 103, "alive_reward");
  select_index_ = 1;
  if (engine::Node* lv = Node("page11_layout_level")) {
    level_ = NumberBar::Create();
    level_->SetRootPath(ResPath::GetCommonPath("num_100_"));
    level_->SetSpace(-2);
    level_->SetGravity(NumberBarGravity::Center);
    lv->AddChild(level_);
  }
}

// The event binding goes first, so no event can start a Refresh on half-removed parts. The view
// pointer goes last. Running this twice is harmless, which InitPage and the destructor rely on.
void BossListPageBase::DeleteMe() {
  evt_ = ScopedBinding();
  model_.reset();
  model_pane_ = nullptr;
  boss_ui::DeleteCells(cells_);
  list_.reset();
  // The digits were added to a node of the view, which outlives this page's parts. Dropping the
  // reference alone would leave them there, and the next InitCommon would add a second set.
  if (level_) level_->RemoveFromParent();
  level_ = nullptr;
  view_ = nullptr;
}

// ---- alive-boss pages ----

void AliveBossPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  MakeRow make = nullptr;
  switch (kind_) {
    case Kind::AllServer:
      make = [](const nlohmann::json& r) {
        return engine::RefPtr<BaseRender>(engine::MakeRef<BossAllServerRender>(r));
      };
      break;
    case Kind::Home:
      make = [](const nlohmann::json& r) { return engine::RefPtr<BaseRender>(engine::MakeRef<BossCanKillRender>(r)); };
      break;
    case Kind::SuoYao:
      make = [](const nlohmann::json& r) { return engine::RefPtr<BaseRender>(engine::MakeRef<BossSuoYaoRender>(r)); };
      break;
  }
  // The list only reports a selection; SelectRow does the work, using the entry stored in the row.
  InitCommon(view, make, [this](BaseRender* cell, int index) {
    if (const auto* e = cell->GetDataAs<AliveBossEntry>()) SelectRow(*e, index);
  });
  if (!view_) return;
  // k is captured by value, so each button keeps its own number after the loop has moved on.
  for (int k = 1; k <= kMapButtons; ++k)
    XUI::AddClickEventListener(Node("btn_map_" + std::to_string(k)), [this, k](engine::Node*) { OnClickMap(k); });
  // The all-server and tower pages have one map button.
  if (kind_ != Kind::Home)
    for (int k = 2; k <= kMapButtons; ++k) ShowNode("btn_map_" + std::to_string(k), false);
  ShowNode("layout_buff", false);
  ShowNode("img_no_boss_1", false);
  ShowNode("img_no_boss_2", false);
  evt_ = ScopedBinding(GlobalEventSystem::Bind(BossShouhunType::ShouLie_Boss, [this] { Refresh(); }));
}

// Forgets the selected entry too, so a page built again can't send the role to a boss chosen
// earlier.
void AliveBossPage::DeleteMe() {
  select_data_.reset();
  BossListPageBase::DeleteMe();
}

// Returns a reference, so the fallback is a static empty vector that outlives the call.
const std::vector<AliveBossEntry>& AliveBossPage::Entries() const {
  static const std::vector<AliveBossEntry> kNone;
  if (!BossData::Instance) return kNone;
  switch (kind_) {
    case Kind::AllServer:
      return BossData::Instance->GetAllServerBoss();
    case Kind::Home:
      return BossData::Instance->GetCanKillBossHome();
    case Kind::SuoYao:
      return BossData::Instance->GetSuoYaoBossData();
  }
  return kNone;
}

void AliveBossPage::UpdateData(const nlohmann::json& /*param_t*/) { Refresh(); }

void AliveBossPage::Refresh() {
  if (!view_) return;
  // Takes a copy, so changes to the data held by BossData can't affect the rows while they are
  // being filled.
  const std::vector<AliveBossEntry> entries = Entries();
  const bool empty = entries.empty();
  ShowNode("img_no_boss_1", empty);
  ShowNode("img_no_boss_2", empty);
  ShowNode("img_level", !empty);
  if (level_) level_->SetVisible(!empty);
  if (model_ && model_->GetSprite()) model_->GetSprite()->SetVisible(!empty);
  // With nothing to show, each detail that could still describe an earlier boss is cleared or
  // hidden.
  if (empty) {
    if (list_) list_->SetDataList(std::vector<std::any>{});
    boss_ui::ShowItems(cells_, {});
    for (int k = 1; k <= kMapButtons; ++k) ShowNode("btn_map_" + std::to_string(k), false);
    SetText("txt_boss_name", "");
    SetText("txt_refresh", "");
    if (kind_ == Kind::Home) ShowNode("layout_buff", false);
    return;
  }
  // Undoes the hiding done by an earlier empty refresh. The Home page handles its buttons in
  // FlushMapButtons instead.
  if (kind_ != Kind::Home) ShowNode("btn_map_1", true);
  if (!list_) return;
  list_->SetDataList(entries);
  // Each refresh goes back to the first row, whichever one was selected before.
  list_->SelectIndex(1);
}

void AliveBossPage::SelectRow(const AliveBossEntry& entry, int index) {
  if (!entry.group) return;
  // Keeps its own copy for OnClickMap, which then doesn't depend on the list row staying alive.
  select_data_ = entry;
  select_index_ = index;
  SetText("txt_boss_name", entry.group->groupName);
  const std::vector<AliveBossGroupBoss>& bosses = entry.group->groupBoss;
  // The group's first boss stands for the whole group in the details below; a group without bosses
  // uses id 0 for the lookups.
  const int first = bosses.empty() ? 0 : bosses.front().bossId;
  FlushMapButtons(entry);
  const std::optional<int> cd = BossData::GetReFreshTime(first);
  // No refresh time and a time of 0 both leave the text blank.
  SetText("txt_refresh", cd && *cd != 0 ? RefreshText(*cd) : std::string());
  // Rewards are kept under the group's last alive boss and looked up with its first boss.
  boss_ui::ShowItems(cells_, BossData::Instance ? Items(BossData::Instance->GetkillRewardBybossId(first))
                                                : std::vector<ItemDataWrapper>{});
  SetText("txt_desc", BossData::IsWildBoss(first) ? Language::Text("Boss", "BossDesc") : std::string());
  ShowModelAndLevel(first, 1.0);
  if (kind_ == Kind::Home) FlushBuff(first);
}

void AliveBossPage::FlushMapButtons(const AliveBossEntry& entry) {
  const std::vector<AliveBossGroupBoss>& bosses = entry.group->groupBoss;
  // k counts from 0 here. With state {1, 0}, boss 0 is alive and boss 1 is not; a missing or
  // shorter state counts as not alive, which disables the button.
  auto alive = [&entry](std::size_t k) { return entry.state && k < entry.state->size() && (*entry.state)[k] == 1; };
  switch (kind_) {
    case Kind::AllServer:
      if (!bosses.empty()) SetMapButton(1, boss_ui::SceneName(bosses[0].sceneId), alive(0));
      break;
    case Kind::Home: {
      // All buttons are hidden first because groups differ in size, and a smaller one must not
      // keep buttons from the group before it.
      for (int k = 1; k <= kMapButtons; ++k) ShowNode("btn_map_" + std::to_string(k), false);
      // The smallest of three limits wins: a length of 2 with 4 listed bosses shows no more than 2
      // buttons.
      const int shown = std::min<int>(kMapButtons, std::min<int>(entry.length, static_cast<int>(bosses.size())));
      for (int k = 1; k <= shown; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        ShowNode("btn_map_" + std::to_string(k), true);
        SetMapButton(k, boss_ui::SceneName(bosses[i].sceneId), alive(i));
      }
      break;
    }
    case Kind::SuoYao:
      // One button: the group's last boss leaves its scene and state on it.
      for (std::size_t k = 0; k < bosses.size(); ++k) SetMapButton(1, boss_ui::SceneName(bosses[k].sceneId), alive(k));
      break;
  }
}

void AliveBossPage::FlushBuff(int boss_id) {
  const std::optional<std::vector<int>> buffs = BossData::GetBoolHadBuffByBossId(boss_id);
  ShowNode("layout_buff", buffs.has_value());
  // No buff list means the boss has no buff panel; it has just been hidden, so filling it is
  // skipped.
  if (!buffs) return;
  if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(boss_id))
    if (auto* head = dynamic_cast<engine::ImageView*>(Node("img_buff_head"))) {
      head->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(m->HeadNumber())));
      head->SetScale(0.75);
    }
  SetText("txt_buff_group", BossData::GetBuffBossName(boss_id));
  // The role name is put into rich text, so it is escaped to appear literally instead of being
  // read as markup. An empty name selects the text for a buff nobody holds.
  const std::string holder = BossData::Instance ? BossData::Instance->GetSkillBossRole(boss_id) : std::string();
  const std::string holder_text =
      holder.empty() ? Language::Text("Boss", "killDesc")
                     : FormatText(Language::Text("Boss", "KillDescRole"), RichTextUtil::Escape(holder));
  if (auto* r = dynamic_cast<engine::RichText*>(Node("rich_buff_holder")))
    RichTextUtil::ParseRichText(r, holder_text, 18, COLOR3B::WHITE);
  if (auto* r = dynamic_cast<engine::RichText*>(Node("rich_buff_attr")))
    RichTextUtil::ParseRichText(r, BossData::GetShowText(*buffs).second, 18, COLOR3B::WHITE);
}

void AliveBossPage::OnClickMap(int k) {
  const std::vector<AliveBossEntry>& entries = Entries();
  // Before any row has been selected, the first current entry is used; with no entries the click
  // does nothing.
  const AliveBossEntry* entry = select_data_ ? &*select_data_ : entries.empty() ? nullptr : &entries.front();
  if (!entry || !entry->group || !BossCtrl::Instance) return;
  // The tower's one button goes to the group's first boss.
  const std::size_t i = kind_ == Kind::SuoYao ? 0 : static_cast<std::size_t>(k - 1);
  // Button numbers count from 1 and bosses from 0, so button 2 means boss 1. A group may have
  // fewer bosses than there are buttons.
  if (i >= entry->group->groupBoss.size()) return;
  BossCtrl::Instance->SendEnterSceneReq(entry->group->groupBoss[i].bossId, 0);
}

// ---- wild-boss page ----

void BossWildPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  // The rows hold only names, so the callback ignores the cell and finds the boss by its row
  // number in cfg_. The names must therefore stay in the same order as cfg_.
  InitCommon(
      view, [](const nlohmann::json& r) { return engine::RefPtr<BaseRender>(engine::MakeRef<BossWildeRender>(r)); },
      [this](BaseRender*, int index) {
        select_index_ = index;
        FlushDetail(index);
      });
  if (!view_) return;
  XUI::AddClickEventListener(Node("btn_map_1"), [this](engine::Node*) { OnClickMap(); });
  ShowNode("btn_map_2", false);
  ShowNode("btn_map_3", false);
  SetText("txt_desc", Language::Text("Boss", "BossDesc"));
  evt_ = ScopedBinding(GlobalEventSystem::Bind(BossShouhunType::ShouLie_Boss, [this] { Refresh(); }));
  ShowNode("layout_buff", false);
  ShowNode("img_no_boss_1", false);
  ShowNode("img_no_boss_2", false);
}

void BossWildPage::UpdateData(const nlohmann::json& /*param_t*/) { Refresh(); }

void BossWildPage::Refresh() {
  if (!view_) return;
  // Loaded first, since the detail, the names and the button all read from it. The detail is
  // filled before the list check and so appears even without a list.
  cfg_ = BossData::GetWildBossCfg();
  FlushDetail(select_index_);
  if (!list_) return;
  list_->SetDataList(BossData::GetWindBossName(cfg_));
  list_->SelectIndex(boss_index_);
}

// Remembers the row even when no list exists yet; the next Refresh applies it.
void BossWildPage::SelectIndex(int row) {
  boss_index_ = row;
  if (list_) list_->SelectIndex(row);
}

// Rows count from 1, so row 1 reads cfg_[0]. A row out of range or an empty entry leaves the
// previous detail on show.
void BossWildPage::FlushDetail(int row) {
  if (!view_ || row < 1) return;
  const auto i = static_cast<std::size_t>(row - 1);
  if (i >= cfg_.size() || !cfg_[i]) return;
  const BossData::WildBossEntry& e = *cfg_[i];
  const std::vector<std::string> names = BossData::GetWindBossName(cfg_);
  const std::vector<std::string> scenes = BossData::GetWindBossSCeneName(cfg_);
  SetText("txt_boss_name", i < names.size() ? names[i] : std::string());
  SetText("txt_refresh", RefreshText(e.time));
  ShowModelAndLevel(e.monster_id, BossData::GetScaleCfg(e.monster_id));
  const auto lists = BossData::Instance ? BossData::Instance->GetWildBossRewardCfgByBossId(e.monster_id)
                                        : std::vector<std::vector<KillRewardItem>>{};
  // Only the first reward list is displayed, even if the boss has several.
  boss_ui::ShowItems(cells_, lists.empty() ? std::vector<ItemDataWrapper>{} : Items(lists.front()));
  const std::map<int, int> state =
      BossData::Instance ? BossData::Instance->GetWildBossState(cfg_) : std::map<int, int>{};
  const auto it = state.find(e.monster_id);
  // A monster missing from the state map counts as not alive and gets a disabled button.
  SetMapButton(1, i < scenes.size() ? scenes[i] : std::string(), it != state.end() && it->second == 1);
}

void BossWildPage::OnClickMap() {
  // With select_index_ 0 the cast wraps to a huge number, but the test below rejects it before
  // cfg_ is indexed.
  const auto i = static_cast<std::size_t>(select_index_ - 1);
  if (select_index_ < 1 || i >= cfg_.size() || !cfg_[i] || !BossCtrl::Instance) return;
  BossCtrl::Instance->SendEnterSceneReq(cfg_[i]->monster_id, 0);
}
