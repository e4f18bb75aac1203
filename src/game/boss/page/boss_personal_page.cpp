/*
 * Lists the personal bosses a player qualifies for and shows the selected one's conditions, model,
 * rewards and cooldown. UpdateData filters the rows, fills the list and selects one; the list's
 * callback hands that row to SelectRow, which stores it in selected_ and redraws the details.
 * FlushCd then reads the cooldown and either starts a countdown or shows the go button. The
 * cooldown event, FlushCd and OnClickGo all work from the index in selected_. InitPage must come
 * before UpdateData, which does nothing without a view and list.
 */
#include "game/boss/page/boss_personal_page.h"

#include "core/game_math.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_tables.h"
#include "game/boss/cell/boss_cells.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

// The cooldown type this page uses both to query BossData and to filter change events.
constexpr int kCdType = 1;
constexpr double kRowSpacing = 10;
constexpr int kCellZ = 103;
constexpr int kEffectZ = 300;
constexpr const char* kGreen = "00ff00";
constexpr const char* kRed = "ff0000";

// Without role data every attribute reads as 0, so only rows that ask for no circle or level pass
// the filter.
int Attr(int key) { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(key)) : 0; }

std::string Line(bool met, const std::string& text) {
  // The text is escaped because it lands inside rich-text markup; the colour tells whether the
  // condition is met.
  return FormatText(Language::Text("Boss", "PersonalBossInItText3"), met ? kGreen : kRed, RichTextUtil::Escape(text));
}

}  // namespace

BossPersonalPage::~BossPersonalPage() { DeleteMe(); }

void BossPersonalPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = view_->GetNode("page3");
  list_ =
      MakeLayoutList<BossBtnCell>(*view_, root, "page3_btnPane", "page3_btn_cell", {.interval = kRowSpacing, .z = 20});
  if (list_) {
    list_->SetSelectCallBack([this](BaseRender* cell, int) {
      // The row is recovered from the cell's own data, which is why UpdateData stores the whole
      // record in config.
      const BossBtnRow* r = cell ? cell->GetDataAs<BossBtnRow>() : nullptr;
      if (r && r->config) SelectRow(*r->config);
    });
  }
  model_ = boss_ui::MakeMonsterModel(view_->GetNode("page3_bossEffPane"), GameMath::DirDownLeft);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("page3_cell_wild"))
    cells_ = boss_ui::MakeItemCells(root, {ph->x, ph->y}, kCellStep, kAwardCells, kCellZ, "page3_award");
  if (engine::Node* go = view_->GetNode("page3_goBtn"))
    XUI::AddClickEventListener(go, [this](engine::Node*) { OnClickGo(); });
  cd_evt_ = ScopedBinding(GlobalEventSystem::Bind(BossEventType::BossCdTimeChange, [this](int type, int index) {
    // A change for another type or another row is ignored, since only the selected row's cooldown
    // is on show.
    if (type == kCdType && selected_ && selected_->index == index) FlushCd();
  }));
}

void BossPersonalPage::DeleteMe() {
  // The event and timer callbacks capture the page, so they are stopped before the things they
  // touch are released.
  cd_evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  // The effect hangs on the view's button, so it is taken off by hand; the null pointer then lets
  // SetGoVisible make a new one for the next view.
  if (go_effect_) go_effect_->RemoveFromParent();
  go_effect_ = nullptr;
  selected_.reset();
  view_ = nullptr;
}

std::vector<PersonalBossRow> BossPersonalPage::ListedRows(const std::vector<PersonalBossRow>& all, int circle,
                                                          int level, int open_day, int combind_day) {
  std::vector<PersonalBossRow> out;
  for (const PersonalBossRow& r : all) {
    // A row without circleLevel counts as {0, 0}. Circle and level are compared separately and
    // both must hold: a row asking {1, 80} is left out for a player of circle 2 and level 75.
    const std::pair<int, int> cl = r.circleLevel.value_or(std::pair{0, 0});
    if (cl.first <= circle && cl.second <= level && r.openday <= open_day && r.combindDay <= combind_day)
      out.push_back(r);
  }
  return out;
}

int BossPersonalPage::PickRow(const std::vector<PersonalBossRow>& rows, const BossData& data, int level) {
  // Positions count from 1, and the first row is the answer when no other qualifies.
  int pick = 1;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const PersonalBossRow& r = rows[k];
    // Rows on cooldown are passed over before the privilege test, so a cooling privilege row does
    // not end the search. The last ready row ahead of the first ready privilege row wins: with
    // rows ready, cooling, ready the pick is 3, but if the third is a privilege row it is 1.
    if (data.getCdTimeByTypeAndId(kCdType, r.index) > 0) continue;
    if (r.privType) break;
    if (r.circleLevel.value_or(std::pair{0, 0}).second <= level) pick = static_cast<int>(k) + 1;
  }
  return pick;
}

std::string BossPersonalPage::LevelLine(const PersonalBossRow& row, int circle, int level) {
  const std::pair<int, int> cl = row.circleLevel.value_or(std::pair{0, 0});
  // A circle demand hides the level demand: {2, 80} gives only the circle line, while {0, 80}
  // gives the level line, red at level 75.
  if (cl.first > 0) return Line(cl.first <= circle, std::to_string(cl.first) + Language::Text("Common", "Zhuan"));
  return Line(cl.second <= level, std::to_string(cl.second) + Language::Text("Common", "Ji"));
}

std::string BossPersonalPage::CostLine(const PersonalBossRow& row) {
  // Item costs take precedence over a privilege; a row with neither returns an empty string, which
  // SelectRow uses to drop the second line.
  if (!row.consumes.empty()) {
    std::string text;
    bool all = true;
    for (const ServerConsume& c : row.consumes) {
      ItemConfigPtr cfg = ItemData::Config(c.id);
      // An item without a config is shown by its id, so three of an unknown 501 read as 501*3.
      text += (cfg ? cfg->name : std::to_string(c.id)) + "*" + std::to_string(c.count);
      // One unit of each is enough to show it green; the server checks the count.
      if (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(c.id) < 1) all = false;
    }
    return Line(all, text);
  }
  if (row.privType) {
    const bool held = RoleData::Instance && RoleData::Instance->GetTeQuanByType(*row.privType);
    return Line(held, Language::Get("Boss", "TeQuanText", *row.privType).value_or(""));
  }
  return {};
}

void BossPersonalPage::UpdateData(const nlohmann::json&) {
  if (!view_ || !list_ || !BossData::Instance) return;
  const BossData& data = *BossData::Instance;
  // Rows held by BossData win; the configured table is used while that list is empty.
  const std::vector<PersonalBossRow> all =
      data.GetBossData().empty() ? boss_tables::PersonalBosses() : data.GetBossData();
  const int circle = Attr(OBJ_ATTR::ACTOR_CIRCLE);
  const int level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  const std::vector<PersonalBossRow> rows =
      ListedRows(all, circle, level, boss_tables::OpenServerDays(), boss_tables::CombindDays());
  std::vector<BossBtnRow> shown;
  for (const PersonalBossRow& r : rows) {
    BossBtnRow b;
    const std::optional<MonsterRecord> rec = BossData::GetMosterRecord(r.bossId);
    b.name = rec ? rec->name : std::to_string(r.bossId);
    b.index = r.index;
    b.pageIndex = 3;
    b.config = r;
    shown.push_back(std::move(b));
  }
  list_->SetDataList(shown);
  for (BaseRender* cell : list_->GetAllItems())
    if (cell) cell->SetName("page3_btnPane_" + std::to_string(cell->GetIndex()));
  list_->JumpToTop();
  // Selecting comes last because the cells must exist first, and an empty list has nothing to
  // select.
  if (!rows.empty()) list_->SelectIndex(PickRow(rows, data, level));
}

void BossPersonalPage::SelectRow(const PersonalBossRow& row) {
  if (!view_) return;
  // Stored before the FlushCd call below, which reads the index from selected_.
  selected_ = row;
  const int circle = Attr(OBJ_ATTR::ACTOR_CIRCLE);
  const int level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  const std::string cost = CostLine(row);
  std::string text = LevelLine(row, circle, level);
  if (!cost.empty()) text += "\n" + cost;
  if (auto* t = view_->GetNode<engine::RichText>("page3_goNeedlText"))
    RichTextUtil::ParseRichText(t, text, boss_ui::kFontSize, COLOR3B::WHITE);
  auto show = [this](const char* name, bool on) {
    if (engine::Node* n = view_->GetNode(name)) n->SetVisible(on);
  };
  show("page3_img_point_1", true);
  // The second bullet follows the cost line, so it never stands beside an empty line.
  show("page3_img_point_2", !cost.empty());
  show("page3_img_point_3", false);
  const std::optional<MonsterRecord> rec = BossData::GetMosterRecord(row.bossId);
  if (model_ && rec) model_->Show(rec->modelid);
  boss_ui::ShowItems(cells_, boss_ui::AwardItems(row.showAwards));
  FlushCd();
}

void BossPersonalPage::FlushCd() {
  if (!selected_ || !view_) return;
  cd_left_ = BossData::Instance ? BossData::Instance->getCdTimeByTypeAndId(kCdType, selected_->index) : 0;
  if (cd_left_ > 0) {
    // The first Tick draws the full value at once instead of leaving the text stale until the
    // timer fires. With 3 seconds left it shows 3, and later ticks show 2, then 1, then clear the
    // text and bring back the button.
    Tick();
    // The old timer is cancelled before a new one starts; two running together would take off two
    // seconds each second.
    timer_.Cancel();
    timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
    SetGoVisible(false);
  } else {
    if (auto* t = view_->GetNode<engine::Text>("page3_time_text")) t->SetString("");
    SetGoVisible(true);
  }
}

void BossPersonalPage::Tick() {
  if (!view_) return;
  auto* t = view_->GetNode<engine::Text>("page3_time_text");
  if (cd_left_ > 0) {
    if (t) t->SetString(boss_ui::CountdownText(cd_left_));
    // The count runs down locally and is read from BossData again only in FlushCd.
    cd_left_ -= 1;
    return;
  }
  if (t) t->SetString("");
  SetGoVisible(true);
}

void BossPersonalPage::SetGoVisible(bool on) {
  engine::Node* go = view_ ? view_->GetNode("page3_goBtn") : nullptr;
  if (!go) return;
  go->SetVisible(on);
  // The effect is made on the first call, even one that hides the button, and kept for later
  // calls. If creation gives null, the next call tries again.
  if (!go_effect_) {
    go_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kGoEffect), go, kEffectZ);
    if (go_effect_) {
      go_effect_->SetScaleX(0.85);
      go_effect_->SetScaleY(0.95);
    }
  }
  if (go_effect_) go_effect_->SetVisible(on);
}

void BossPersonalPage::OnClickGo() {
  if (!selected_ || !BossCtrl::Instance) return;
  // The request carries the record's own index, not its position in the filtered list.
  BossCtrl::Instance->SendEnterBossSceneReq(selected_->index);
}
