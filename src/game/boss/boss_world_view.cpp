/*
 * Shows the week's bosses in one window and the kills of a boss in another. GetWorldBossList turns
 * the config into rows; choosing a row runs the select callback, which stores the day and has
 * ShowDay fill the model and the award cells. Opening the window and the day change both go
 * through SelectToday. OnHistory hands the stored day's first monster to the history view, which
 * uses it to filter the records in its OnFlush. Positions in the week count from 1, and the rows,
 * the awards and TodayPosition share that numbering.
 */
#include "game/boss/boss_world_view.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "boss.pb.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"

namespace {
engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// A day is represented by its first monster alone: row text, head picture, model and history
// filter all start from this id.
std::optional<int> FirstMonster(const BossData::WorldBossDay& day) {
  if (day.monsterIds.empty()) return std::nullopt;
  return day.monsterIds.front();
}

// The head picture of a monster record, when its file exists.
std::optional<std::string> HeadPath(const MonsterRecord& m) {
  const std::string path = ResPath::GetBossHead("boss_icon_" + std::to_string(m.HeadNumber()));
  engine::FileSystem* fs = engine::FileSystem::Current();
  if (!fs || !fs->Exists(path)) return std::nullopt;
  return path;
}
}  // namespace

// ---- the week table ----

std::vector<BossData::WorldBossDay> BossData::GetWorldBossList() {
  std::vector<WorldBossDay> days;
  TablePtr cfg = GetServerTable("WorldBossCfg");
  if (!cfg || !cfg->is_object()) return days;
  auto fresh = cfg->find("freshBoss");
  if (fresh == cfg->end() || !fresh->is_array()) return days;
  for (std::size_t i = 0; i < fresh->size(); ++i) {
    // A day is added even when its entry is no array or yields no id. Leaving it out would move
    // the later days up a row and break the match between row number and week day.
    WorldBossDay day;
    day.position = static_cast<int>(i + 1);
    if ((*fresh)[i].is_array())
      for (const nlohmann::json& boss : (*fresh)[i])
        if (std::optional<int> id = FieldInt<int>(boss, "monsterId")) day.monsterIds.push_back(*id);
    days.push_back(std::move(day));
  }
  return days;
}

// Gives an empty list when the table, its "awardShow" part or the position is missing, and leaves
// out single entries that ReadAward can't read.
std::vector<ServerAward> BossData::GetWorldBossShowAwards(int position) {
  std::vector<ServerAward> awards;
  TablePtr cfg = GetServerTable("WorldBossCfg");
  if (!cfg || !cfg->is_object()) return awards;
  auto show = cfg->find("awardShow");
  if (show == cfg->end()) return awards;
  const nlohmann::json* list = At1(*show, position);
  if (!list || !list->is_array()) return awards;
  for (const nlohmann::json& a : *list)
    if (std::optional<ServerAward> award = ReadAward(a)) awards.push_back(*award);
  return awards;
}

// ---- week row ----

void WorldBossRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* flag = FindNode("img_flag")) flag->SetVisible(false);
}

// Works because the row index and the week position both count from 1, so row 7 is Sunday.
bool WorldBossRender::IsToday() const { return GetIndex() == WorldBossView::TodayPosition(); }

void WorldBossRender::OnFlush() {
  const BossData::WorldBossDay* day = GetDataAs<BossData::WorldBossDay>();
  if (!day) return;
  SetName("world_boss_day_" + std::to_string(GetIndex()));
  const std::optional<int> id = FirstMonster(*day);
  const std::optional<MonsterRecord> m = id ? BossData::GetMosterRecord(*id) : std::nullopt;
  // Without a monster id or its record the row stops here, before any text, picture or colour is
  // set.
  if (!m) return;
  if (auto* name = FindNode<engine::Text>("lbl_boss_name")) name->SetString(m->name);
  if (auto* tip = FindNode<engine::Text>("lbl_boss_tip")) tip->SetString("Lv." + std::to_string(m->level));
  if (auto* head = FindNode<engine::ImageView>("img_head"))
    if (std::optional<std::string> path = HeadPath(*m)) head->LoadTexture(*path);
  Recolour();
}

// Touches colours only and reads no row data, so OnPassDay can call it on existing rows without a
// new flush.
void WorldBossRender::Recolour() {
  const bool today = IsToday();
  const engine::Color3B colour = today ? kTodayColour : C3(COLOR3B::WHITE);
  for (const char* name : {"lbl_boss_name", "lbl_boss_tip"})
    if (auto* t = FindNode<engine::Text>(name)) t->SetTextColor(colour);
  if (auto* head = FindNode<engine::ImageView>("img_head")) head->SetGrey(!today);
}

void WorldBossRender::CreateSelectEffect() {
  const engine::Size size = GetContentSize();
  // The frame is stretched to the row's size, so a row without a size can't have one.
  if (size.width <= 0 || size.height <= 0) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  auto frame = engine::ImageView::Create(ResPath::GetBoss("bg_9"));
  // Nine-patch scaling stretches only the area inside the cap insets, which keeps the frame's
  // borders undistorted at the row's size.
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({78, 35, 27, 20});
  frame->SetContentSize(size);
  frame->SetAnchorPoint({0.5, 0.5});
  // With its anchor in the middle, the frame covers the row when placed at half its size: 130, 45
  // for a row of 260 by 90.
  frame->SetPosition(size.width / 2, size.height / 2);
  frame->SetName("world_boss_select");
  AddChild(frame, 999);
  select_effect = frame;
}

// ---- window ----

WorldBossView::WorldBossView() : SinglePageView(ViewName::WorldBoss) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/boss.png", "res/xui/strength_fb.png", "res/xui/openserviceacitivity.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}},
                XuiConfigEntry{"boss_ui_cfg", 14, {0}}};
}

WorldBossView::~WorldBossView() = default;

// The server's Sunday is 0 and becomes 7, while 1 to 6 stay as they are. Without a TimeCtrl the
// day also counts as 0 and so gives 7.
int WorldBossView::TodayPosition() {
  const int day = TimeCtrl::Instance ? TimeCtrl::Instance->GetWeekDay() : 0;
  return day == 0 ? 7 : day;
}

void WorldBossView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list, the timer and the event binding are set up once per load; a repeated call would
  // append a second set of cells to boss_per_cell.
  if (loaded_times > 1) return;
  engine::Node* page = GetNode("page14");
  if (!page) return;
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_page14_model"))
    monster_display = std::make_unique<ModelAnimate>(
        page, engine::Vec2{ph->x + ph->w / 2, ph->y}, 1.3, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
  select_index = 1;
  for (int k = 1; k <= kCells; ++k) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_wb_cell_" + std::to_string(k));
    // A missing placeholder drops its cell, so boss_per_cell may hold fewer than kCells entries
    // and its indices need not match the numbers in the cell names.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("wb_cell_" + std::to_string(k));
    cell->SetPosition(ph->x, ph->y);
    // Hidden until ShowDay has awards to put in.
    cell->SetVisible(false);
    page->AddChild(cell, 103);
    boss_per_cell.push_back(std::move(cell));
  }
  boss_personal_list = MakeLayoutList<WorldBossRender>(*this, page, "ph_page14_scroll_bar", "ph_page14_scroll_item",
                                                       {.interval = 2, .z = 10});
  if (boss_personal_list) {
    // The callback is set before the rows are filled, so no selection can happen without it. It
    // captures the view, which owns the list and drops it in ReleaseCallBack.
    boss_personal_list->SetSelectCallBack([this](BaseRender* cell, int index) {
      const BossData::WorldBossDay* day = cell ? cell->GetDataAs<BossData::WorldBossDay>() : nullptr;
      if (!day) return;
      // Kept as the view's own copy, so OnHistory doesn't depend on the row still holding its
      // data.
      select_data = *day;
      select_index = index;
      ShowDay(*day, index);
    });
    boss_personal_list->SetDataList(BossData::GetWorldBossList());
    boss_personal_list->JumpToTop();
  }
  if (auto* rich = GetNode<engine::RichText>("rich_wb_interp"))
    RichTextUtil::ParseRichText(rich, Language::Text("Boss", "WorldBossDesc"), 17, COLOR3B::WHITE);
  // Cached as a plain pointer for the timer's use; ColourLabel checks it and ReleaseCallBack sets
  // it back to null.
  lbl_addCntCD = GetNode<engine::Text>("lbl_addCntCD");
  const ActivityOpenRecord* act =
      ActivityData::Instance ? ActivityData::Instance->GetActCfgByTypeAndId(kActivityList, kActivityId) : nullptr;
  if (lbl_addCntCD) lbl_addCntCD->SetString(act ? act->act_timeDesc : std::string());
  ColourLabel();
  XUI::AddClickEventListener(GetNode("tianzhanBtn"), [](engine::Node*) {
    if (BossCtrl::Instance) BossCtrl::Instance->ReqWorldBossEnter(0, 0);
  });
  XUI::AddClickEventListener(GetNode("historyBtn"), [this](engine::Node*) { OnHistory(); });
  pass_day_evt = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); }));
  // The timer repeats the colouring because the activity may open or close while the window is up.
  // The direct call above gives the first colour without waiting an interval.
  timer = GlobalTimerQuest::AddRunQuest([this] { ColourLabel(); }, kColourInterval);
}

// Green while the activity is open and red otherwise, which includes a missing ActivityData or
// activity record. The outline follows the text colour.
void WorldBossView::ColourLabel() {
  if (!lbl_addCntCD) return;
  const ActivityOpenRecord* act =
      ActivityData::Instance ? ActivityData::Instance->GetActCfgByTypeAndId(kActivityList, kActivityId) : nullptr;
  const bool open = act && act->is_open > 0;
  lbl_addCntCD->SetTextColor(C3(open ? COLOR3B::GREEN : COLOR3B::RED));
  lbl_addCntCD->EnableOutline(open ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0}, 1, kOutlineAlpha);
}

void WorldBossView::SelectToday() {
  if (!boss_personal_list) return;
  const int today = TodayPosition();
  // A week list shorter than today's position keeps its selection: with five rows, nothing is
  // selected on day 6.
  if (today <= boss_personal_list->GetCount()) boss_personal_list->SelectIndex(today);
}

void WorldBossView::ShowDay(const BossData::WorldBossDay& day, int position) {
  const std::optional<int> id = FirstMonster(day);
  const std::optional<MonsterRecord> m = id ? BossData::GetMosterRecord(*id) : std::nullopt;
  if (!m) return;
  if (monster_display) monster_display->Show(m->modelid);
  boss_ui::ShowItems(boss_per_cell, boss_ui::AwardItems(BossData::GetWorldBossShowAwards(position)));
}

// The old and the new today row both need new colours, so every row is recoloured before the
// selection moves.
void WorldBossView::OnPassDay() {
  if (!boss_personal_list) return;
  for (BaseRender* cell : boss_personal_list->GetAllItems())
    if (auto* row = dynamic_cast<WorldBossRender*>(cell)) row->Recolour();
  SelectToday();
}

void WorldBossView::OnHistory() {
  auto* history =
      ViewManager::Instance
          ? dynamic_cast<WorldBossKillHistoryView*>(ViewManager::Instance->GetView(ViewName::WorldBossKillHistory))
          : nullptr;
  if (!history || !select_data) return;
  // The filter goes in before Open, because opening requests the records and the reply is filtered
  // by it. A day without monsters passes nullopt, which lets every boss through.
  history->SetData(FirstMonster(*select_data));
  history->Open();
}

void WorldBossView::OpenCallBack() {
  SelectToday();
  SinglePageView::OpenCallBack();
}

void WorldBossView::ReleaseCallBack() {
  // The timer and the day event hold callbacks on this view, so they end before the list and the
  // label they use are dropped.
  timer.Cancel();
  pass_day_evt = ScopedBinding();
  boss_personal_list.reset();
  monster_display.reset();
  boss_ui::DeleteCells(boss_per_cell);
  lbl_addCntCD = nullptr;
  select_data.reset();
  select_index = 1;
}

// ---- kill history ----

std::string WorldBossKillRecordItem::LineText(const WorldBossKillRecord& record) {
  const std::string own = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
  const char* colour = record.name == own ? kOwnColour : kOtherColour;
  constexpr std::int64_t kLast = 253402300799;  // 9999-12-31 23:59:59 UTC
  // Clamping keeps a broken server time within 1970 to 9999 in UTC: -5 becomes 0. A huge value
  // could otherwise give a year that std::tm can't hold.
  const std::tm tm = engine::Clock::Current()->LocalTime(std::clamp<std::int64_t>(record.time, 0, kLast));
  // tm_mon counts from 0, so January needs the added 1.
  const std::string date = FormatText(Language::Text("Boss", "WorldBossHistoryDate"), tm.tm_mon + 1, tm.tm_mday,
                                      tm.tm_hour, tm.tm_min, tm.tm_sec);
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(record.boss_id);
  // Names are escaped because the result is parsed as rich text, where markup characters in a name
  // would otherwise be read as tags. An unknown boss gives an empty name.
  return FormatText(Language::Text("Boss", "WorldBossHistory"), date, colour, RichTextUtil::Escape(record.name),
                    RichTextUtil::Escape(m ? m->name : std::string()));
}

void WorldBossKillRecordItem::CreateChild() {
  BuildFromLayout();
  if (auto* rich = FindNode<engine::RichText>("rich_content")) rich->SetAnchorPoint({0.5, 0.5});
}

void WorldBossKillRecordItem::OnFlush() {
  const WorldBossKillRecord* record = GetDataAs<WorldBossKillRecord>();
  if (!record) return;
  SetName("kill_history_" + std::to_string(GetIndex()));
  if (auto* rich = FindNode<engine::RichText>("rich_content"))
    RichTextUtil::ParseRichText(rich, LineText(*record), 18, COLOR3B::WHITE);
}

WorldBossKillHistoryView::WorldBossKillHistoryView() : SinglePageView(ViewName::WorldBossKillHistory) {
  is_modal = true;
  is_any_click_close = true;
  def_index = 0;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 32, {0}}};
}

WorldBossKillHistoryView::~WorldBossKillHistoryView() = default;

void WorldBossKillHistoryView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  name_list = MakeLayoutList<WorldBossKillRecordItem>(*this, GetNode("layout_kill_history"), "ph_kill_history_list",
                                                      "ph_all_item", {.interval = 3, .z = 99});
  if (!name_list) return;
  // OnFlush stores records even while no list exists, so whatever has already arrived is shown
  // here.
  name_list->SetDataList(records_);
  name_list->JumpToTop();
}

void WorldBossKillHistoryView::OpenCallBack() {
  if (BossCtrl::Instance) BossCtrl::Instance->ReqWorldBossInfo(0);
  SinglePageView::OpenCallBack();
}

// Accepts only an "info_back" object with an array under "1". Anything else returns before
// records_ is cleared, so the displayed list stays.
void WorldBossKillHistoryView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (!params.is_object() || !params.contains("info_back")) return;
  const nlohmann::json& back = params["info_back"];
  const nlohmann::json* list = back.is_object() && back.contains("1") ? &back["1"] : nullptr;
  if (!list || !list->is_array()) return;
  records_.clear();
  for (const nlohmann::json& r : *list) {
    // A missing or unreadable boss id or time becomes 0, and a missing name stays empty.
    WorldBossKillRecord record{
        FieldInt<int>(r, "boss_id").value_or(0), {}, FieldInt<std::int64_t>(r, "time").value_or(0)};
    if (auto it = r.find("name"); it != r.end() && it->is_string()) record.name = it->get<std::string>();
    // With the filter at 12, a kill of boss 15 is left out; without a filter every record is kept.
    if (cur_boss_id && record.boss_id != *cur_boss_id) continue;
    records_.push_back(std::move(record));
  }
  if (!name_list) return;
  name_list->SetDataList(records_);
  name_list->JumpToTop();
}

void WorldBossKillHistoryView::CloseCallBack() {
  SinglePageView::CloseCallBack();
  // The filter lasts for one opening. If the view is next opened without SetData, it lists the
  // kills of all bosses.
  cur_boss_id.reset();
}

void WorldBossKillHistoryView::ReleaseCallBack() { name_list.reset(); }

// ---- the controller's kill history ----

void BossCtrl::OnWorldBossKillHistory(const SCWorldBossKillHistory& msg) {
  nlohmann::json list = nlohmann::json::array();
  for (const WorldBossKill& k : msg.history())
    list.push_back({{"boss_id", k.boss_id()}, {"name", engine::utf8::Valid(k.name())}, {"time", k.time()}});
  if (world_boss_kill_history_view_)
    world_boss_kill_history_view_->Flush(0, "info_back", nlohmann::json::array({list}));
}
