/*
 * Shows the seal bosses with their progress, the chosen one's details, and where the variation
 * bosses of the same row number can be found. FlushList rebuilds rows_ and the list, then
 * refreshes the progress and variation parts; it runs on opening and on each progress event.
 * SelectRow fills the static details and sends requests, while bars and button change in
 * FlushProg. The methods share select_index_, a row number from 1 that Selected turns into a
 * config, and broken_, which FlushProg sets and OnClickGo obeys.
 */
#include "game/boss/page/boss_seal_page.h"

#include <algorithm>
#include <limits>

#include "config/config_manager.h"
#include "core/game_math.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_tables.h"
#include "game/boss/cell/boss_cells.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/progress_bar.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/role/game_attribute_type.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {
constexpr int kEffectZ = 1;
constexpr double kEffectX = 52, kEffectY = 25;

engine::Color3B C3(COLOR3B c) { return engine::Color3B{c.r, c.g, c.b}; }
}  // namespace

double BossSealPage::ProgPercent(int prog, int progress) { return FillPercent(prog, progress); }

// If the attribute occurs more than once the last value wins; they are not summed. Without it the
// result is 0, which FlushProg shows as an empty bar.
std::int64_t BossSealPage::MaxHp(const MonsterRecord& m) {
  std::int64_t hp = 0;
  for (const auto& [type, value] : m.staticAttrs)
    if (type == GAME_ATTRIBUTE_TYPE::MAX_HP_ADD) hp = value;
  return hp;
}

void BossSealPage::InitPage(XuiBaseView* view) {
  // Releases what an earlier InitPage made, and must precede the next line because it clears
  // view_.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("page7");
  list_ = MakeLayoutList<BossBtnCell>(*view_, root, "page7_btnPane", "page7_btn_cell", {.interval = 10});
  if (list_) list_->SetSelectCallBack([this](BaseRender*, int index) { SelectRow(index); });
  model_ = boss_ui::MakeMonsterModel(view_->GetNode("page7_bossEffPane"), GameMath::DirDownLeft);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("page7_cell_wild"))
    cells_ = boss_ui::MakeItemCells(root, {ph->x, ph->y}, kCellStep, kAwardCells, 5, "page7_award");
  if (engine::Node* lv = view_->GetNode("page7_layout_bossLv")) {
    level_ = NumberBar::Create();
    level_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    level_->SetSpace(-4);
    level_->SetGravity(NumberBarGravity::Center);
    lv->AddChild(level_);
  }
  // Both bars stand at half until FlushProg finds progress data for the selected boss.
  for (const char* bar : {"exp_bar", "hp_exp_bar"})
    if (auto* b = view_->GetNode<engine::LoadingBar>(bar)) b->SetPercent(50);
  if (engine::Node* go = view_->GetNode("page7_goBtn")) {
    go_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kGoEffect), go, kEffectZ);
    if (go_effect_) {
      go_effect_->SetScaleX(0.85);
      go_effect_->SetScaleY(0.95);
    }
    XUI::AddClickEventListener(go, [this](engine::Node*) { OnClickGo(); });
  }
  // The number is captured by value, so each link passes its own place, 1 to 3, to OnClickMap.
  for (int i = 1; i <= 3; ++i)
    if (auto* link = view_->GetNode<engine::Text>("map_" + std::to_string(i))) {
      link->SetUnderline(true);
      XUI::AddClickEventListener(link, [this, i](engine::Node*) { OnClickMap(i); });
    }
  prog_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::SealBossProgChange, [this] { FlushList(); }));
  var_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(BossEventType::VariationBossNumChange, [this] { FlushVariation(); }));
  // The flag lets only the first filled list after InitPage select row 1; later refreshes keep the
  // user's choice.
  select_index_ = 1;
  first_fill_ = true;
}

void BossSealPage::UpdateData(const nlohmann::json&) {
  // Has to come before the loop, which reads the rows_ filled here.
  FlushList();
  if (!BossCtrl::Instance) return;
  for (const SealBossCfg& c : rows_) {
    const std::optional<MonsterRecord> m = BossData::GetMosterRecord(c.monsterId);
    // The request uses the monster's entityid and falls back to boss_id when there is no record.
    BossCtrl::Instance->CSGetSealBossProgReq(m ? m->entityid : c.boss_id);
  }
}

void BossSealPage::FlushList() {
  if (!BossData::Instance) return;
  rows_ = BossData::GetSealBossCfgs();
  const auto& progs = BossData::Instance->GetSealBossProgData();
  std::vector<BossBtnRow> list;
  for (const SealBossCfg& c : rows_) {
    BossBtnRow r;
    const std::optional<MonsterRecord> m = BossData::GetMosterRecord(c.monsterId);
    r.name = m ? m->name : std::string();
    r.index = c.boss_id;
    r.pageIndex = kPageIndex;
    // A boss without progress data counts as 0. With a target of 50, progress 30 gives no tip and
    // 50 gives one; a target of 0 gives one straight away.
    auto it = progs.find(c.boss_id);
    r.remindTips = (it != progs.end() ? it->second.prog : 0) >= c.progress ? 1 : 0;
    list.push_back(std::move(r));
  }
  if (list_) {
    list_->SetDataList(list);
    list_->JumpToTop();
    // An empty list leaves the flag set, so a later fill still selects. It is cleared before the
    // selection, so a refresh set off by the selection cannot select again.
    if (first_fill_ && !list.empty()) {
      first_fill_ = false;
      list_->SelectIndex(1);
    }
  }
  FlushProg();
  FlushVariation();
}

// With three rows, 0 and 4 give null and 3 gives the last row. The pointer leads into rows_, so it
// must not be kept across a FlushList, which replaces them.
const SealBossCfg* BossSealPage::Selected() const {
  if (select_index_ < 1 || static_cast<std::size_t>(select_index_) > rows_.size()) return nullptr;
  return &rows_[static_cast<std::size_t>(select_index_) - 1];
}

void BossSealPage::SelectRow(int row_number) {
  // Stored before the checks, so the later flushes use the new row even if nothing can be drawn
  // now.
  select_index_ = row_number;
  const SealBossCfg* c = Selected();
  if (!c || !view_ || !BossData::Instance) return;
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(c->monsterId);
  if (auto* need = view_->GetNode<engine::RichText>("page7_goNeedlText")) {
    const std::optional<TeleportCheck> check = BossData::Instance->CheckWorldBossCanGo(c->teleId, "\n", "{flag;100;}");
    RichTextUtil::ParseRichText(need, check ? check->joined : std::string(), 20, COLOR3B::WHITE);
  }
  // The explanation is chosen by row number, not by boss_id, so its texts must follow the order of
  // the rows.
  if (auto* explain = view_->GetNode<engine::RichText>("explain_text")) {
    explain->SetVerticalSpace(kExplainLineSpace);
    RichTextUtil::ParseRichText(explain, Language::Get("Boss", "SealBossGetProgDesc", row_number).value_or(""), 18,
                                COLOR3B::YELLOW);
  }
  if (level_) level_->SetNumber(m ? m->level : 0);
  // Fresh progress and variation data are requested for this row; the two bound events then redraw
  // the parts that depend on them.
  if (BossCtrl::Instance) {
    BossCtrl::Instance->CSGetSealBossProgReq(m ? m->entityid : c->boss_id);
    BossCtrl::Instance->CSGetVariationBossDataReq();
  }
  if (model_ && m) model_->Show(m->modelid);
  boss_ui::ShowItems(cells_, boss_ui::AwardItems(c->showAwards));
}

void BossSealPage::FlushProg() {
  const SealBossCfg* c = Selected();
  if (!c || !view_ || !BossData::Instance) return;
  const auto& progs = BossData::Instance->GetSealBossProgData();
  auto it = progs.find(c->boss_id);
  // Without data for this boss the bars, the button and broken_ keep their last state.
  if (it == progs.end()) return;
  const SealBossProg& p = it->second;
  // A target of 0 or less has nothing to fill: the seal counts as broken and nothing divides.
  broken_ = SealBroken(p.prog, c->progress);
  // The seal bar and the health bar take turns: the first shows until the seal is broken, the
  // second afterwards.
  for (const char* n : {"layout_prog_bar", "prog_title_1"})
    if (engine::Node* node = view_->GetNode(n)) node->SetVisible(!broken_);
  for (const char* n : {"layout_hp_prog_bar", "prog_title_2"})
    if (engine::Node* node = view_->GetNode(n)) node->SetVisible(broken_);
  if (go_effect_) {
    go_effect_->SetVisible(broken_);
    go_effect_->SetPosition(kEffectX, kEffectY);
  }
  if (auto* go = view_->GetNode<engine::Button>("page7_goBtn"))
    go->SetTitleText(Language::Get("Boss", "SealBossBtnLabel", broken_ ? 1 : 2).value_or(""));
  if (auto* bar = view_->GetNode<engine::LoadingBar>("exp_bar")) bar->SetPercent(ProgPercent(p.prog, c->progress));
  if (auto* t = view_->GetNode<engine::Text>("txt_prog"))
    t->SetString(std::to_string(p.prog) + "/" + std::to_string(c->progress));
  // The cast comes before the division, as whole numbers would give 0 for anything below full
  // health. Health 300 of 1200 gives 25, values above the maximum stop at 100, and a maximum of 0
  // gives 0 without dividing.
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(c->monsterId);
  const std::int64_t max = m ? MaxHp(*m) : 0;
  if (auto* bar = view_->GetNode<engine::LoadingBar>("hp_exp_bar"))
    bar->SetPercent(max > 0 ? std::clamp(static_cast<double>(p.hp) / static_cast<double>(max) * 100.0, 0.0, 100.0)
                            : 0.0);
  if (auto* t = view_->GetNode<engine::Text>("txt_hp_prog"))
    t->SetString(std::to_string(p.hp) + "/" + std::to_string(max));
}

// The count, map and open-day lookups use the selected row number as their key, not a boss_id.
void BossSealPage::FlushVariation() {
  if (!view_ || !BossData::Instance) return;
  const int r = select_index_;
  const auto& nums = BossData::Instance->GetVariationBossNumData();
  const auto& maps = BossData::Instance->GetVariationBossMapData();
  if (auto* t = view_->GetNode<engine::Text>("variation_boss_title"))
    t->SetString(FormatText(Language::Text("Boss", "VariationBossNum"), r));
  if (auto* t = view_->GetNode<engine::Text>("variation_boss_num")) {
    auto it = nums.find(r);
    t->SetString(it == nums.end() ? std::string() : std::to_string(it->second));
  }
  const std::optional<int> open_day = BossData::GetVariationOpenDay(r);
  if (auto* t = view_->GetNode<engine::Text>("flush_day_text"))
    t->SetString(FormatText(Language::Text("Boss", "VariationBossFlush"), open_day.value_or(0)));
  // The opening day itself counts: with day 5 the count shows from day 5 on, and day 4 still shows
  // the waiting text. A row without an open day is treated as not yet out.
  const bool out = open_day && boss_tables::OpenServerDays() >= *open_day;
  for (const char* n : {"variation_boss_title", "variation_boss_num"})
    if (engine::Node* node = view_->GetNode(n)) node->SetVisible(out);
  if (engine::Node* node = view_->GetNode("flush_day_text")) node->SetVisible(!out);
  // All links are hidden first, so two scenes after three leave no old third link behind.
  for (int i = 1; i <= 3; ++i)
    if (engine::Node* link = view_->GetNode("map_" + std::to_string(i))) link->SetVisible(false);
  auto it = maps.find(r);
  if (engine::Node* none = view_->GetNode("no_map_text")) none->SetVisible(it == maps.end());
  if (it == maps.end()) return;
  // The layout has three links, so further scenes are not shown.
  for (std::size_t i = 0; i < it->second.size() && i < 3; ++i) {
    auto* link = view_->GetNode<engine::Text>("map_" + std::to_string(i + 1));
    if (!link) continue;
    const int scene = it->second[i];
    std::string name;
    if (ConfigManager::Instance)
      if (TablePtr cfg = ConfigManager::Instance->GetSceneConfig(scene))
        name = cfg->is_object() ? LooseText(*cfg, "name") : std::string();
    link->SetString(name);
    link->SetVisible(true);
    const std::optional<TeleportCheck> check =
        BossData::Instance->CheckWorldBossCanGo(BossData::GetVariationSceneTeleId(scene), "  ");
    // Green needs a check result with every condition met; no result at all shows red. The colour
    // does not block the click.
    link->SetTextColor(C3(check && check->all_met ? COLOR3B::GREEN : COLOR3B::RED));
  }
}

void BossSealPage::OnClickMap(int i) {
  if (!BossData::Instance || !Scene::Instance) return;
  const auto& maps = BossData::Instance->GetVariationBossMapData();
  auto it = maps.find(select_index_);
  // Checked again at the click, because the map data is read afresh and may be shorter than when
  // the links were drawn.
  if (it == maps.end() || i < 1 || static_cast<std::size_t>(i) > it->second.size()) return;
  Scene::Instance->CommonSwitchTransmitSceneReq(BossData::GetVariationSceneTeleId(it->second[i - 1]));
}

void BossSealPage::OnClickGo() {
  const SealBossCfg* c = Selected();
  if (!c) return;
  // broken_ comes from the last FlushProg. While the seal holds, the click only floats a tip and
  // sends no travel request.
  if (!broken_) {
    SysMsgCtrl::Float(Language::Text("Boss", "SealBossTip"));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(c->teleId);
}

// The bindings go first, since their callbacks redraw the widgets released after them. rows_ and
// broken_ are kept; InitPage resets the selected row and the first-fill flag.
void BossSealPage::DeleteMe() {
  prog_evt_ = ScopedBinding();
  var_evt_ = ScopedBinding();
  list_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  if (level_) level_->RemoveFromParent();
  level_ = nullptr;
  if (go_effect_) go_effect_->RemoveFromParent();
  go_effect_ = nullptr;
  view_ = nullptr;
}
