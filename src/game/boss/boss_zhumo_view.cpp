/*
 * Pages through the current map's bosses, showing for each its model, its drops and the map's kill
 * progress, with up to three buttons that put in items. LoadCallBack builds the pages once for the
 * map the player is in; ChoosePage then picks one by progress and ShowPage draws it. A flush and
 * the ZhuMoBossChange event run both steps, while the turn buttons change selectIndex and run
 * ShowPage alone. selectIndex counts from 1, and maxPage must equal the size of allConfigArr,
 * since both steps index the array by it.
 */
#include "game/boss/boss_zhumo_view.h"

#include <array>

#include "audio/audio_manager.h"
#include "boss.pb.h"
#include "config/table.h"
#include "core/game_math.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/boss_event_type.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The result points into the table that keep holds, so the caller must let keep live as long as it
// uses the pointer. Null means that the table or the map's entry is missing.
const nlohmann::json* MapEntry(TablePtr& keep, int map_id) {
  keep = GetServerTable("ZhuMoBossConfig");
  if (!keep || !keep->is_object()) return nullptr;
  auto it = keep->find(std::to_string(map_id));
  return it == keep->end() || !it->is_object() ? nullptr : &*it;
}

// A map without stored progress counts as 0, the same as one just begun.
int Progress(int map_id) {
  const auto* p = BossData::Instance ? BossData::Instance->GetZhuMoBossInfo(map_id) : nullptr;
  return p ? *p : 0;
}

int CurrentMap() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }
}  // namespace

ZhuMoBossView::ZhuMoBossView() : XuiBaseView(ViewName::ZhuMoBoss) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/boss.png"};
  title_path = ResPath::GetBoss("zhumobosstitle");
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"zhumoboss_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

ZhuMoBossView::~ZhuMoBossView() = default;

// Reads just the first entry of "zhumoBoss", one page for each of its bosses in table order. Any
// missing level of the table gives no pages, which ShowPage treats as a map without bosses.
std::vector<ZhuMoBossPage> ZhuMoBossView::BuildPages(int map_id) {
  std::vector<ZhuMoBossPage> pages;
  TablePtr keep;
  const nlohmann::json* entry = MapEntry(keep, map_id);
  if (!entry) return pages;
  auto zhumo = entry->find("zhumoBoss");
  if (zhumo == entry->end()) return pages;
  const nlohmann::json* first = At1(*zhumo, 1);
  if (!first || !first->is_object()) return pages;
  auto bosses = first->find("boss");
  if (bosses == first->end() || !bosses->is_array()) return pages;
  for (std::size_t i = 0; i < bosses->size(); ++i) {
    const nlohmann::json& b = (*bosses)[i];
    // An unreadable boss id or count becomes 0 instead of dropping the page, so page numbers keep
    // matching the table's order.
    pages.push_back(
        {map_id, static_cast<int>(i + 1), FieldInt<int>(b, "bossId").value_or(0), FieldInt<int>(b, "num").value_or(0)});
  }
  return pages;
}

void ZhuMoBossView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const int map = CurrentMap();
  allConfigArr = BuildPages(map);
  maxPage = static_cast<int>(allConfigArr.size());
  selectIndex = 1;
  TablePtr keep;
  const nlohmann::json* entry = MapEntry(keep, map);
  // One count for each put-in option; their number decides how many of the three buttons are
  // visible.
  std::vector<int> counts;
  if (entry)
    if (auto it = entry->find("putInConsumes"); it != entry->end() && it->is_array())
      for (const auto& c : *it) counts.push_back(FieldInt<int>(c, "count").value_or(0));
  int shown = 0;
  for (int option = 1; option <= 3; ++option) {
    engine::Button* btn = GetNode<engine::Button>("btn" + std::to_string(option));
    if (!btn) continue;
    const bool has = entry && option <= static_cast<int>(counts.size());
    btn->SetVisible(has);
    if (has) {
      btn->SetTitleText(
          FormatText(Language::Text("Boss", "ZhuMoBossGetNum"), counts[static_cast<std::size_t>(option - 1)]));
      ++shown;
    }
    // option is captured by value, so each button keeps its own number after the loop has moved
    // on.
    XUI::AddClickEventListener(btn, [option](engine::Node*) {
      if (BossCtrl::Instance) BossCtrl::Instance->ReqPutZhuMoBossItem(option);
    });
  }
  static constexpr std::array<double, 3> kThree{121, 351, 595};
  // A second pass, because the positions depend on the final number of visible buttons. One button
  // sits at 351, two at 211 and 491, and three use kThree.
  for (int option = 1; option <= 3; ++option) {
    engine::Node* btn = GetNode("btn" + std::to_string(option));
    if (!btn) continue;
    double x = kThree[static_cast<std::size_t>(option - 1)];
    if (shown == 1) x = 351;
    if (shown == 2) x = option == 1 ? 211 : 491;
    btn->SetPosition(x, 33);
  }
  if (engine::Node* left = GetNode("turnLeftBtn")) {
    // A negative x scale mirrors the button so that it points the other way.
    left->SetScaleX(-1);
    XUI::AddClickEventListener(left, [this](engine::Node*) { TurnLeft(); });
  }
  XUI::AddClickEventListener(GetNode("turnRightBtn"), [this](engine::Node*) { TurnRight(); });
  monster_display = boss_ui::MakeMonsterModel(GetNode("effPane"), 4);
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("page_cell_Pane"))
    show_cell = boss_ui::MakeItemCells(GetNode("layout_bossInfo"), {ph->x, ph->y}, 120, 6, 103, "zhumo_drop");
  // New progress can finish the displayed page, so the page is chosen again before drawing. This
  // may leave a page that was reached with the turn buttons.
  bossData_event = ScopedBinding(GlobalEventSystem::Bind(BossEventType::ZhuMoBossChange, [this] {
    ChoosePage();
    ShowPage();
  }));
}

void ZhuMoBossView::ShowIndexCallBack(int tab) { Flush(tab); }

void ZhuMoBossView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  ChoosePage();
  ShowPage();
}

// Picks the first page whose num is above the progress. All pages share the map's one progress
// value, so their nums act as steps: with 10, 30 and 60 and a progress of 30, the third page is
// chosen. When every step is reached, selectIndex stays as it was.
void ZhuMoBossView::ChoosePage() {
  for (int i = 1; i <= maxPage; ++i) {
    const ZhuMoBossPage& p = allConfigArr[static_cast<std::size_t>(i - 1)];
    if (p.num > Progress(p.goToMapId)) {
      selectIndex = i;
      return;
    }
  }
}

void ZhuMoBossView::ShowPage() {
  // A map without bosses shows no boss, no paging and no drops.
  const bool has_page = selectIndex >= 1 && selectIndex <= maxPage;
  for (const char* name : {"layout_bossInfo", "messagePane", "effPane", "bossName"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(has_page);
  if (engine::Node* left = GetNode("turnLeftBtn")) left->SetVisible(has_page && selectIndex > 1);
  if (engine::Node* right = GetNode("turnRightBtn")) right->SetVisible(has_page && selectIndex < maxPage);
  if (!has_page) {
    // An empty list clears the drops, and the return keeps the code below from indexing an empty
    // allConfigArr.
    boss_ui::ShowItems(show_cell, {});
    return;
  }
  const ZhuMoBossPage& page = allConfigArr[static_cast<std::size_t>(selectIndex - 1)];
  const std::optional<MonsterRecord> monster = BossData::GetMosterRecord(page.bossId);
  const std::string name = monster ? DelNumByString(monster->name) : std::string();
  if (auto* t = GetNode<engine::Text>("bossName")) t->SetString(name);
  if (auto* rich = GetNode<engine::RichText>("messageText")) {
    // The page's num goes in twice, the second time right after the progress it is measured
    // against.
    const std::string text = FormatText(Language::Text("Boss", "ZhuMoBossMessage"), page.num,
                                        boss_ui::SceneName(page.goToMapId), name, Progress(page.goToMapId), page.num);
    RichTextUtil::ParseRichText(rich, text, 18, COLOR3B{0xd2, 0xc6, 0x9b});
    // The x below is the line's left edge, so the line is centred in the pane whatever its width.
    rich->SetAnchorPoint({0, 0.5});
    if (engine::Node* pane = GetNode("messagePane"))
      rich->SetPosition((pane->GetContentSize().width - rich->GetContentSize().width) / 2, 20);
  }
  if (monster_display && monster) monster_display->Show(monster->modelid);
  std::vector<ServerAward> drops;
  // Drops are looked up by boss id as text. A boss without an entry ends with an empty list.
  if (TablePtr t = GetServerTable("BossDropShowConfig"); t && t->is_object())
    if (auto it = t->find(std::to_string(page.bossId)); it != t->end() && it->is_array())
      for (const auto& a : *it)
        if (auto award = ReadAward(a)) drops.push_back(*award);
  boss_ui::ShowItems(show_cell, boss_ui::AwardItems(drops));
}

void ZhuMoBossView::TurnLeft() {
  // The check holds even if the hidden button is triggered, so selectIndex can't fall below 1;
  // TurnRight guards the upper end.
  if (selectIndex <= 1) return;
  --selectIndex;
  ShowPage();
}

void ZhuMoBossView::TurnRight() {
  if (selectIndex >= maxPage) return;
  ++selectIndex;
  ShowPage();
}

void ZhuMoBossView::OpenCallBack() { PlaySound(); }
void ZhuMoBossView::CloseCallBack() { PlaySound(); }

void ZhuMoBossView::ReleaseCallBack() {
  boss_ui::DeleteCells(show_cell);
  monster_display.reset();
  // Dropping the binding stops the event from reaching a view whose cells and model are gone.
  bossData_event = ScopedBinding();
  allConfigArr.clear();
  // maxPage goes to 0 together with the cleared array, so ShowPage finds no page until the next
  // load builds them.
  maxPage = 0;
  selectIndex = 1;
}

// ---- the controller's demon-slaying messages ----

void BossCtrl::OnGetZhuMoBossInfo(const SCGetZhuMoBossInfo& msg) {
  std::map<int, int> progress;
  for (const auto& [map, p] : msg.zhumobossdata()) progress[map] = p.num();
  // The data is stored before the event fires, because the view answers the event by reading it
  // through Progress.
  data_->SetZhuMoBossInfo(std::move(progress));
  Fire(BossEventType::ZhuMoBossChange);
}

// option is the button's number, 1 to 3, as passed by the view's click handlers.
void BossCtrl::ReqPutZhuMoBossItem(int option) {
  auto& req = NewProtocol<CSReqPutZhuMoBossItem>();
  req.set_bosstype(option);
  SendProtocol(req);
}
