/*
 * Fills the window's lists: static builders turn the task and boss tables into plain row data, and
 * the render cells draw one row each. A page's UpdateData runs the builder and hands the result to
 * its list; each cell reads its row back in OnFlush, together with live task, boss and item state.
 * Task rows are rebuilt when the fetch state changes, while altar cells also get a one-second
 * timer for their countdown. Clicks go out through the controllers. Singletons reached through
 * Instance can be absent and are checked for null before use.
 */
#include "game/kill_boss_record/page/kill_boss_record_pages.h"

#include <algorithm>

#include "config/table.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/kill_boss_record/kill_boss_record_ctrl.h"
#include "game/other/other_data.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
constexpr int kListZ = 1000;
constexpr int kCellZ = 9;

// Without OtherData the server counts as day 0, so an altar boss with a later opening day stays
// shut.
int OpenDays() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
int MergeDays() { return OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0; }

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Only the first inner list is used: [[a, b], [c]] gives a and b. An empty or differently shaped
// value gives no awards, and entries ReadAward cannot read are left out.
std::vector<ServerAward> FirstAwardList(const nlohmann::json& awards) {
  std::vector<ServerAward> out;
  const nlohmann::json* first = awards.is_array() && !awards.empty() ? &awards[0] : nullptr;
  if (!first || !first->is_array()) return out;
  for (const auto& a : *first)
    if (auto award = ReadAward(a)) out.push_back(*award);
  return out;
}

std::unique_ptr<ListView> MakeList(XuiBaseView* view, const char* list_ph, const char* page, ListView::Direction dir,
                                   RenderFactory factory) {
  return MakeLayoutList(*view, view->GetNode(page), list_ph, std::move(factory),
                        {.interval = 4, .margin = 2, .direction = dir, .z = kListZ});
}
}  // namespace

// ---- task pages ----

std::vector<KillTaskEntry> KillBossTaskPage::BuildEntries(const std::vector<int>& list) {
  const KillBossRecordData* data = KillBossRecordData::Instance;
  const TaskData* tasks = TaskData::Instance;
  const int open_day = OpenDays();
  const int merge_day = MergeDays();
  std::vector<KillTaskEntry> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int id = list[i];
    // The position is counted in the full list, before tasks are skipped, so the key follows the
    // table order.
    const int pos = static_cast<int>(i + 1);
    if (!KillBossRecordData::IsTaskOffered(id, open_day, merge_day)) continue;
    const TaskInfo* info = tasks ? tasks->GetTaskInfo(id) : nullptr;
    const bool fetched = data && data->IsFetched(id);
    // A task that the player neither holds nor has fetched has nothing to show.
    if (!info && !fetched) continue;
    // The key sets the groups apart by offset. For a list of three with the first in progress, the
    // second complete and the third fetched and no longer held, the keys are 5001, 2 and 10003, so
    // the order becomes second, first, third. A held task in another state that is not fetched
    // keeps 0 and leads. The offsets keep the groups apart as long as a list has at most 5000
    // tasks.
    int key = 0;
    if (info && info->task_state == TaskState::NotComplete) {
      key = pos + 5000;
    } else if (info && info->task_state == TaskState::Complete) {
      key = pos;
    } else if (fetched) {
      key = pos + 10000;
    }
    out.push_back({id, key});
  }
  // Keys of 0 can occur more than once; the stable sort keeps those tasks in list order.
  std::stable_sort(out.begin(), out.end(),
                   [](const KillTaskEntry& a, const KillTaskEntry& b) { return a.sortIdx < b.sortIdx; });
  return out;
}

void KillBossTaskPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!list_ && view) {
    const nlohmann::json row = view->GetPlaceholder(m_.item_ph).value_or(XuiPlaceholder{}).template_node;
    const std::string prefix = m_.cell_prefix;
    list_ = MakeList(view, m_.list_ph, m_.page_node, ListView::Direction::Vertical, [row, prefix] {
      return engine::RefPtr<BaseRender>(engine::MakeRef<KillBossTaskRender>(row, prefix));
    });
  }
  // The binding is renewed on each call and dropped in DeleteMe, which is needed as the callback
  // holds a bare this.
  fetch_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(KillBossRecordEvent::TaskFetchStateChange, [this] { UpdateData(); }));
}

void KillBossTaskPage::UpdateData() {
  if (!list_) return;
  const std::vector<int> ids =
      m_.daily ? KillBossRecordData::GetDailyTaskDataList() : KillBossRecordData::GetAllLifeTaskDataList();
  list_->SetDataList(BuildEntries(ids));
  list_->JumpToTop();
}

void KillBossTaskPage::DeleteMe() {
  fetch_evt_ = ScopedBinding();
  list_.reset();
  view_ = nullptr;
}

void KillBossTaskRender::CreateChild() {
  BuildFromLayout();
  progress_ = FindNode<engine::Text>("progress");
  content_ = FindNode<engine::Text>("task_content");
  name_ = FindNode<engine::Text>("task_name");
  state_ = FindNode<engine::ImageView>("img_state");
  bg_ = FindNode<engine::ImageView>("cell_bg");
  go_ = FindNode<engine::Button>("btn_go");
  fetch_ = FindNode<engine::Button>("btn_fetch");
  engine::Node* ph = FindNode("award_ph_cell");
  const engine::Vec2 origin = ph ? ph->GetPosition() : engine::Vec2{};
  cells_ = boss_ui::MakeItemCells(this, origin, kAwardStep, 3, kCellZ, "task_award");
  XUI::AddClickEventListener(go_, [this](engine::Node*) { OnClickGo(); });
  XUI::AddClickEventListener(fetch_, [this](engine::Node*) { OnClickFetch(); });
}

void KillBossTaskRender::OnFlush() {
  const KillTaskEntry* entry = GetDataAs<KillTaskEntry>();
  if (!entry) return;
  SetName(prefix_ + std::to_string(GetIndex()));
  const std::optional<StdTask> cfg = TaskData::GetTaskCfg(entry->id);
  const TaskInfo* info = TaskData::Instance ? TaskData::Instance->GetTaskInfo(entry->id) : nullptr;
  const bool fetched = KillBossRecordData::Instance && KillBossRecordData::Instance->IsFetched(entry->id);
  const TaskTargetCfg* first_target = cfg && !cfg->target.empty() ? &cfg->target.front() : nullptr;
  // A row counts as done when it is fetched or no longer held. No live progress is needed then, so
  // it shows the needed count twice, such as (5/5), or (0/0) when the task has no target.
  if (!info || fetched) {
    const std::string need = std::to_string(first_target ? first_target->count : 0);
    if (progress_) progress_->SetString("(" + need + "/" + need + ")");
    if (progress_) progress_->SetColor(C3(COLOR3B::GREEN));
    if (content_) content_->SetColor(C3(COLOR3B::GREEN));
    if (state_) state_->SetVisible(true);
    if (go_) go_->SetVisible(false);
    if (fetch_) fetch_->SetVisible(false);
  } else {
    std::int64_t cur = 0;
    std::int64_t need = first_target ? first_target->count : 0;
    if (!info->progress_list.empty()) {
      const TaskProgress& p = info->progress_list.front();
      cur = p.cur_value;
      // target_index counts from 1: index 2 reads cfg->target[1]. An index outside the list leaves
      // need at the first target's count.
      if (cfg && p.target_index >= 1 && static_cast<std::size_t>(p.target_index) <= cfg->target.size())
        need = cfg->target[static_cast<std::size_t>(p.target_index - 1)].count;
    }
    const engine::Color3B colour = C3(cur >= need ? COLOR3B::GREEN : COLOR3B::RED);
    if (progress_) {
      progress_->SetString("(" + std::to_string(cur) + "/" + std::to_string(need) + ")");
      progress_->SetColor(colour);
    }
    if (content_) content_->SetColor(colour);
    if (state_) state_->SetVisible(false);
    if (go_) go_->SetVisible(info->task_state == TaskState::NotComplete);
    if (fetch_) fetch_->SetVisible(info->task_state == TaskState::Complete);
  }
  if (name_) name_->SetString(cfg ? cfg->name : std::string());
  // The text names the first target. If the table, the row or its name is missing, the text
  // already in the node stays.
  if (content_ && first_target) {
    TablePtr targets = GetServerTable("ClientMonsterTaskTarget49Cfg");
    if (targets && targets->is_object()) {
      auto it = targets->find(std::to_string(first_target->id));
      if (it != targets->end())
        if (auto name = FieldText(*it, "name")) content_->SetString(Language::Text("KillBossRecord", "Kill") + *name);
    }
  }
  if (bg_)
    if (std::optional<int> img = KillBossRecordData::GetTaskImgId(entry->id)) {
      // Loading a texture can change the node's size to that of the picture, so the size it had
      // before is saved and set again.
      const engine::Size box = bg_->GetContentSize();
      bg_->LoadTexture(ResPath::GetBigPainting("wipe_boss_bg_" + std::to_string(*img), true));
      bg_->SetContentSize(box);
    }
  std::vector<ServerAward> awards = cfg ? FirstAwardList(cfg->awards) : std::vector<ServerAward>{};
  // The flag is cleared on the local copy, so the task table is not touched.
  for (ServerAward& a : awards) a.bind = 0;
  boss_ui::ShowItems(cells_, boss_ui::AwardItems(awards));
}

void KillBossTaskRender::OnClickGo() {
  const KillTaskEntry* entry = GetDataAs<KillTaskEntry>();
  if (!entry) return;
  if (const TaskInfo* info = TaskData::Instance ? TaskData::Instance->GetTaskInfo(entry->id) : nullptr) {
    // The task data may change while the task is started, so ExeTask gets a copy rather than a
    // reference into TaskData.
    const TaskInfo copy = *info;
    TaskCtrl::ExeTask(copy, false);
  }
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::KillBossRecordView);
}

void KillBossTaskRender::OnClickFetch() {
  const KillTaskEntry* entry = GetDataAs<KillTaskEntry>();
  if (entry && KillBossRecordCtrl::Instance) KillBossRecordCtrl::Instance->GetRewardReq(entry->id);
}

// ---- devil altar ----

std::vector<DevilAltarSlot> DevilAltarPage::BuildSlots(const WipeBossCfg& cfg, int open_day) {
  // There are at least three slots. With one boss and three award lists, slots 2 and 3 carry
  // awards only and are drawn as not open.
  const std::size_t n = std::max<std::size_t>(cfg.boss.size(), kMinSlots);
  std::vector<DevilAltarSlot> slots(n);
  for (std::size_t s = 0; s < n; ++s) {
    DevilAltarSlot& slot = slots[s];
    if (s < cfg.showawards.size()) slot.awards = cfg.showawards[s];
    if (s >= cfg.boss.size()) continue;
    const WipeAltarBoss& boss = cfg.boss[s];
    slot.can_fight_value = boss.zhanli;
    slot.consumes = boss.cost;
    slot.config = boss;
    if (boss.monsters) {
      slot.index = boss.idx;
      // Both ends of a range count, and the last match wins: with ranges 1-7 and 8-30, day 8 gives
      // the second monster. No match leaves model_id at 0, and OnFlush then skips the model.
      for (const WipeAltarBoss::Monster& m : *boss.monsters)
        if (m.openServerDayRange.first <= open_day && open_day <= m.openServerDayRange.second)
          slot.model_id = m.monsterId;
    }
  }
  return slots;
}

void DevilAltarPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!list_ && view) {
    const nlohmann::json row = view->GetPlaceholder("itemCell1").value_or(XuiPlaceholder{}).template_node;
    list_ =
        MakeList(view, "itemPane1", "page3", ListView::Direction::Horizontal, LayoutRowFactory<DevilAltarRender>(row));
  }
  // InitPage can run again on a live page; the check keeps it to one timer.
  if (!timer_.Active()) timer_ = GlobalTimerQuest::AddRunQuest([this] { RefreshCountdowns(); }, 1);
}

void DevilAltarPage::UpdateData() {
  if (list_) list_->SetDataList(BuildSlots(KillBossRecordData::GetCfg(), OpenDays()));
}

void DevilAltarPage::RefreshCountdowns() {
  if (!list_) return;
  for (BaseRender* cell : list_->GetAllItems())
    if (auto* altar = dynamic_cast<DevilAltarRender*>(cell)) altar->RefreshCountdown();
}

void DevilAltarPage::DeleteMe() {
  // The timer callback holds a bare this, so it has to end with the page's widgets.
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

DevilAltarRender::~DevilAltarRender() = default;

void DevilAltarRender::CreateChild() {
  BuildFromLayout();
  model_ = boss_ui::MakeMonsterModel(FindNode("boss_modal"), 5);
  engine::Node* ph = FindNode("award_ph_cell");
  const engine::Vec2 p = ph ? ph->GetPosition() : engine::Vec2{};
  cells_ = boss_ui::MakeItemCells(this, {p.x + 5, p.y}, kAwardStep, 3, 9, "altar_award");
  number_ = NumberBar::Create();
  number_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  number_->SetSpace(-4);
  number_->SetNumber(kStartNumber);
  if (engine::Node* pane = FindNode("numPane")) pane->AddChild(number_, 300);
  open_day_ = FindNode<engine::Text>("openDayText");
  if (open_day_) open_day_->SetVisible(false);
  time_text_ = FindNode<engine::Text>("time_text");
  no_open_ = FindNode("no_open");
  need_pic_ = FindNode<engine::ImageView>("needPic");
  need_num_ = FindNode<engine::Text>("needNum");
  go_ = FindNode<engine::Button>("go_btn");
  XUI::AddClickEventListener(go_, [this](engine::Node*) { OnClickGo(); });
}

void DevilAltarRender::OnFlush() {
  const DevilAltarSlot* slot = GetDataAs<DevilAltarSlot>();
  if (!slot) return;
  SetName("altar_slot_" + std::to_string(GetIndex()));
  // A slot counts as open when it has a cost. Without one, only the closed marks and the countdown
  // are updated.
  const bool open = slot->consumes.has_value();
  if (no_open_) no_open_->SetVisible(!open);
  if (open_day_) open_day_->SetVisible(!open);
  if (open) {
    if (model_ && slot->model_id != 0)
      if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(slot->model_id)) model_->Show(m->modelid);
    if (number_) number_->SetNumber(slot->can_fight_value);
    boss_ui::ShowItems(cells_, boss_ui::AwardItems(slot->awards));
    const ServerConsume& cost = *slot->consumes;
    // A cost with id 0 is known by its type alone, which is turned into a virtual item so that an
    // icon can be found.
    std::optional<int> item = cost.id != 0 ? std::optional<int>(cost.id) : ItemData::GetVirtualItemId(cost.type);
    if (need_pic_ && item)
      if (auto cfg = ItemData::Config(*item)) need_pic_->LoadTexture(ResPath::GetItem(cfg->icon));
    if (need_num_) need_num_->SetString(std::to_string(cost.count));
    const int after = slot->config ? slot->config->afterOpenServerDay : 0;
    const int today = OpenDays();
    // With afterOpenServerDay 10, day 7 shows the opening text and hides the button; day 10 does
    // the reverse.
    if (after <= today) {
      if (open_day_) open_day_->SetVisible(false);
      if (go_) go_->SetVisible(true);
    } else {
      if (open_day_) {
        open_day_->SetString(FormatText(Language::Text("Boss", "BossOpenText"), CountDiff(after, today)));
        open_day_->SetVisible(true);
      }
      if (go_) go_->SetVisible(false);
    }
  }
  RefreshCountdown();
}

void DevilAltarRender::RefreshCountdown() {
  if (!time_text_) return;
  // Without BossData the time left is 0, and 0 or less clears the text.
  const double left = BossData::Instance ? BossData::Instance->getCdTimeByTypeAndId(2, GetIndex()) : 0;
  time_text_->SetString(left <= 0 ? std::string()
                                  : TimeUtil::FormatSecond(left) + Language::Text("KillBossRecord", "TimeText"));
}

void DevilAltarRender::OnClickGo() {
  const DevilAltarSlot* slot = GetDataAs<DevilAltarSlot>();
  // index is set only for a boss with a monster list, so other slots send nothing.
  if (slot && slot->index && KillBossRecordCtrl::Instance) KillBossRecordCtrl::Instance->DevilAltarEnter(*slot->index);
}
