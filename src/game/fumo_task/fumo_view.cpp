/*
 * Draws the quest window from FuMoData and TaskData, and the small tips window from the parameters
 * of its flush. A redraw runs ClearPanel, UpdatePanel and UpdateMeritButton in that order: the
 * first hides everything, the second copies the current task into data_ and shows the panels of
 * its state, the third reads data_. Server events, attribute changes and flushes all lead to this
 * sequence, while task progress refreshes only the target text. Most buttons send an operation
 * code through Operate, and the screen changes once the reply's event arrives.
 */
#include "game/fumo_task/fumo_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fumo_task.pb.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/exploit/exploit_data.h"
#include "game/fumo_task/fo_mo_ctrl.h"
#include "game/fumo_task/fu_mo_data.h"
#include "game/fumo_task/fumo_event_type.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/task/task_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace {
using json = nlohmann::json;
constexpr std::int64_t kMeritShown = 6000;
constexpr int kProgressFontSize = 20;

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The clamp keeps the level within the star images img_star_1 to img_star_10, whatever the server
// sends.
int StarLevel() {
  const int lv = FuMoData::Instance ? FuMoData::Instance->level : 0;
  return std::clamp(lv, 0, FuMoData::kMaxStar);
}

engine::Color3B ToColor(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The awards the role's profession and sex may get.
std::vector<AwardRecord> FilterAwards(const std::vector<AwardRecord>& list) {
  std::vector<AwardRecord> out;
  for (const AwardRecord& a : list)
    if (ItemData::IsItemProfSexMatch(a)) out.push_back(a);
  return out;
}

// The raw target row of a task (counted from 1), for the fields the task model does not keep.
std::optional<json> RawTarget(int task_id, std::int64_t index) {
  TablePtr rec = ConfigManager::Instance ? ConfigManager::Instance->GetTaskConfig(task_id) : nullptr;
  if (!rec || !rec->is_object() || !rec->contains("target")) return std::nullopt;
  const json* t = At1((*rec)["target"], index);
  // The row is copied out because rec, which keeps the table alive, is released on return.
  return t ? std::optional<json>(*t) : std::nullopt;
}

// The reward list of the target at that position (from 1); empty without one.
std::vector<AwardRecord> TargetAwards(const TaskInfo& task, std::int64_t target_pos) {
  if (!task.std_task) return {};
  const std::optional<json> t = RawTarget(task.task_id, target_pos);
  const std::optional<std::int64_t> reward_id =
      t && t->is_object() ? FieldInt<std::int64_t>(*t, "rewardId") : std::nullopt;
  if (!reward_id || *reward_id < 0 || *reward_id >= INT32_MAX) return {};
  // rewardId counts from 0 and At1 from 1, so rewardId 0 picks the first reward list.
  const json* list = At1(task.std_task->awards, *reward_id + 1);
  return list ? FilterAwards(ReadAwardRecords(*list, "bounty awards")) : std::vector<AwardRecord>{};
}

// Positions run from 1 to the number of targets; anything else, including the 0 from
// CurrentTargetPos, gives nullptr. The result points into std_task and must not outlive it.
const TaskTargetCfg* TargetAt(const TaskInfo& task, std::int64_t pos) {
  if (!task.std_task || pos < 1 || pos > static_cast<std::int64_t>(task.std_task->target.size())) return nullptr;
  return &task.std_task->target[static_cast<std::size_t>(pos - 1)];
}

// Only the first progress entry counts. 0 stands for no progress yet.
int CurrentTargetPos(const TaskInfo& task) {
  return task.progress_list.empty() ? 0 : task.progress_list.front().target_index;
}

// The meaning of t.id depends on the type: a monster, a scene or a level. Other target types give
// an empty string, and a missing config row leaves the name blank.
std::string TargetWords(const TaskTargetCfg& t) {
  const std::string format = Language::Get("Task", "Target", 1).value_or("%s");
  std::string what;
  if (t.type == TaskTarget::Monster) {
    TablePtr m = ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(t.id) : nullptr;
    what = DelNumByString(m && m->is_object() ? FieldText(*m, "name").value_or("") : "");
  } else if (t.type == TaskTarget::SceneKillAnyMon) {
    TablePtr s = ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfig(t.id) : nullptr;
    what =
        FormatText(Language::Text("Task", "KillAnyMon"), s && s->is_object() ? FieldText(*s, "name").value_or("") : "");
  } else if (t.type == TaskTarget::KillLevelMonster) {
    what = FormatText(Language::Text("Task", "KillLevelMon"), t.id);
  } else {
    return "";
  }
  // Only the inserted words are escaped, so a name cannot be read as rich text markup while the
  // language format may still contain some.
  return FormatText(format, RichTextUtil::Escape(what));
}
}  // namespace

void FumoRewardRender::CreateChild() {
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("fumo_reward_cell");
  AddChild(cell_, 1);
  count_ = engine::MakeRef<engine::Text>();
  count_->SetName("fumo_reward_count");
  count_->SetFontSize(20);
  count_->SetTextColor(ToColor(COLOR3B::GREEN));
  count_->SetPosition(40, -14);
  AddChild(count_, 2);
}

// Shows the award after the star multiplier: a count of 100 at a rate of 1.5 becomes x150, and
// fractions are cut off, so 5 becomes x7. The multiplier is read at flush time, so a cell has to
// be given its data again after the star level changes.
void FumoRewardRender::OnFlush() {
  const AwardRecord* a = GetDataAs<AwardRecord>();
  if (!a) return;
  const double rate = FuMoData::GetFlushLevelExpRate(FuMoData::Instance ? FuMoData::Instance->level : 0);
  // The bounds keep the cast to a 64-bit integer defined even for an extreme count or rate.
  const double scaled = std::clamp(static_cast<double>(a->count.value_or(0)) * rate, -9.0e15, 9.0e15);
  std::int64_t count = static_cast<std::int64_t>(scaled);
  // Experience awards are not plain amounts: the scaled count is passed through the experience
  // library together with the role's level.
  if (a->type == tagAwardType::qatAddExp)
    count = ItemData::GetExpInExpLib(
        static_cast<int>(std::clamp<std::int64_t>(RoleAttr(OBJ_ATTR::CREATURE_LEVEL), 0, INT32_MAX)), 1, count, 0);
  if (count_) count_->SetString("x" + std::to_string(count));
  ItemDataWrapper item;
  // Equipment uses its own id. Other types prefer a virtual item that stands for the type, shown
  // as unbound, and fall back to the award's id if there is none.
  if (a->type == tagAwardType::qatEquipment) {
    item.item_id = a->id.value_or(0);
  } else if (const std::optional<int> v = ItemData::GetVirtualItemId(a->type)) {
    item.item_id = *v;
    item.is_bind = 0;
  } else {
    item.item_id = a->id.value_or(0);
  }
  item.num = 0;
  if (cell_) cell_->SetData(item);
}

FumoView::FumoView() : XuiBaseView(ViewName::FumoTask) {
  is_modal = true;
  is_async_load = false;
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 4, {0}}, E{"fumoquest_ui_config", 1, {0}}, E{"common_ui_cfg", 3, {0}}};
  def_index = 1;
}

FumoView::~FumoView() = default;

// n counts from 1. The result is also nullptr before the first load and after a release, when the
// cells are empty.
FumoRewardRender* FumoView::GetRewardCell(int n) const {
  return n >= 1 && n <= kRewardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void FumoView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Cells, listeners and click handlers are set up on the first load only; repeating this would
  // add a second set. Later loads just flush.
  if (loaded_times <= 1) {
    engine::Node* parent = GetNode("layout_fumo");
    for (int i = 1; i <= kRewardCells; ++i) {
      auto cell = engine::MakeRef<FumoRewardRender>();
      cell->Build();
      cell->SetName("fumo_reward_" + std::to_string(i));
      if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_reward_" + std::to_string(i)))
        cell->SetPosition(ph->x, ph->y);
      if (parent) parent->AddChild(cell, 5);
      cells_[static_cast<std::size_t>(i - 1)] = std::move(cell);
    }
    // The handlers capture this, so ReleaseCallBack has to unbind them.
    info_event_ = GlobalEventSystem::Bind(FumoEventType::FUMO_INFO_CHANGE_BACK, [this](int) {
      ClearPanel();
      UpdatePanel();
      UpdateMeritButton();
    });
    operate_event_ = GlobalEventSystem::Bind(FumoEventType::FUMO_VIEW_OPERATE_BACK, [this](int result) {
      ClearPanel();
      UpdatePanel();
      UpdateMeritButton();
      // Played after UpdatePanel has lit the new stars. Only result 0, a refresh that changed the
      // level, triggers it.
      if (result == FuMoTaskState::FreshStartSuccess) PlayStarEffect();
    });
    if (RoleData::Instance)
      attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
        using namespace OBJ_ATTR;
        // The level selects the price band and the money values decide whether a price is green or
        // red, so these keys need a full redraw. Merit affects only its own button.
        if (key == CREATURE_LEVEL || key == ACTOR_BIND_COIN || key == ACTOR_COIN || key == ACTOR_BIND_GOLD ||
            key == ACTOR_GOLD) {
          ClearPanel();
          UpdatePanel();
          UpdateMeritButton();
        } else if (key == ACTOR_MERITORIOUS_VALUE) {
          UpdateMeritButton();
        }
      });
    if (TaskData::Instance)
      task_token_ = TaskData::Instance->ListenerTaskChange([this](TaskChangeReason reason, int id) {
        // Progress updates redraw only the target line. data_ is replaced first because
        // UpdateTargetText reads the copy, not TaskData.
        if (reason != TaskChangeReason::Update || id != FuMoData::BookQuestId().value_or(-1)) return;
        if (TaskData::Instance && TaskData::Instance->GetTaskInfo(id)) data_ = *TaskData::Instance->GetTaskInfo(id);
        UpdateTargetText();
      });
    auto click = [this](const char* name, std::function<void()> fn) {
      XUI::AddClickEventListener(GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
    };
    // Operation codes by button: 2 refreshes the stars, 3 takes the quest, 4 collects the reward
    // at one, two or three times, 5 finishes the current turn at once. Code 6 is sent from
    // OnClickOneFinish after a confirmation.
    click("refresh_btn", [this] { Operate(2); });
    click("get_task_btn", [this] { Operate(3); });
    // Sends no quest operation: it asks the task controller to fly the role to the task held in
    // FuMoData.
    click("chuansong_btn", [] {
      if (FuMoData::Instance) TaskCtrl::SendQuickFly(FlyType::Task, FuMoData::Instance->task_id);
    });
    click("liji_finish_btn", [this] { Operate(5); });
    click("free_get_btn", [this] { Operate(4, 1); });
    click("double_get_btn", [this] { Operate(4, 2); });
    click("three_get_btn", [this] { Operate(4, 3); });
    click("btn_one_finish", [this] { OnClickOneFinish(); });
    click("btn_up_offce", [] {
      if (!ViewManager::Instance) return;
      ViewManager::Instance->Open(ViewName::Activity);
      ViewManager::Instance->FlushView(ViewName::Activity, 0, "select", json{{"key", TabIndex::activity_exploit}});
    });
    click("btn_close_window_s", [this] { Close(); });
    for (const char* name : {"get_task_btn", "refresh_btn", "chuansong_btn", "three_get_btn"}) {
      engine::Node* btn = GetNode(name);
      if (!btn) continue;
      const engine::Size s = btn->GetContentSize();
      // Half the button's width and height place the effect at its centre.
      auto eff = HandleRenderUnit::CreateEffect(std::to_string(kButtonEffect), btn, 300, std::nullopt, std::nullopt,
                                                s.width / 2, s.height / 2);
      if (!eff) continue;
      eff->SetScale(0.9);
      // UpdatePanel finds the effect on get_task_btn by this name, so both places must change
      // together.
      eff->SetName(std::string(name) + "_eff");
      // Stays hidden until UpdatePanel sees the highest star level.
      if (std::string_view(name) == "get_task_btn") eff->SetVisible(false);
    }
    ClearPanel();
  }
  Flush();
}

void FumoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FumoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FumoView::ShowIndexCallBack(int tab) { Flush(tab); }

// Drops whatever captured this or belongs to the released nodes, so that the next first load can
// build it all again. The event ids are set to 0 as they are unbound, so an old id is never
// unbound twice.
void FumoView::ReleaseCallBack() {
  for (auto& c : cells_) c.reset();
  alert_.reset();
  GlobalEventSystem::UnBind(std::exchange(info_event_, 0));
  GlobalEventSystem::UnBind(std::exchange(operate_event_, 0));
  attr_token_.Reset();
  task_token_.Reset();
  data_.reset();
  star_effects_ = 0;
}

void FumoView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  ClearPanel();
  UpdatePanel();
  UpdateMeritButton();
}

// Puts every state-dependent node back to hidden and every star to unlit. UpdatePanel only turns
// on what its state needs, so without this step panels of the previous state would remain on
// screen.
void FumoView::ClearPanel() {
  for (auto& c : cells_)
    if (c) c->SetVisible(false);
  for (int i = 1; i <= FuMoData::kMaxStar; ++i)
    if (auto* star = GetNode<engine::ImageView>("img_star_" + std::to_string(i)))
      star->LoadTexture(ResPath::GetCommon("star_2_2"));
  if (auto* rich = GetNode<engine::RichText>("rich_target")) RichTextUtil::ParseRichText(rich, "");
  for (const char* name : {"layout_accept", "layout_one_finish", "layout_liji_finish", "chuansong_btn",
                           "layout_refresh", "txt_top_level", "layout_get"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(false);
}

// An absent price clears the text. Otherwise the colour tells whether the role can pay: holding
// exactly 500 for a price of 500 is still green, and a money type without a matching role
// attribute is red.
void FumoView::SetPrice(const char* node, const std::optional<std::pair<int, std::int64_t>>& price) {
  auto* t = GetNode<engine::Text>(node);
  if (!t) return;
  if (!price) {
    t->SetString("");
    return;
  }
  t->SetString(FormatText(Language::Text("Task", "Consume"), price->second, ShopData::GetMoneyTypeName(price->first)));
  const std::optional<int> attr = ShopData::GetMoneyObjAttrIndex(price->first);
  const bool can_pay = attr && price->second <= RoleAttr(*attr);
  t->SetTextColor(ToColor(can_pay ? COLOR3B::GREEN : COLOR3B::RED));
}

// Expects ClearPanel to have run just before. The task's state picks one of three layouts: Accept
// offers the quest and star refreshes, Complete offers the rewards, and any other state offers
// travel and instant finishing.
void FumoView::UpdatePanel() {
  const int star = StarLevel();
  const TaskInfo* rec =
      FuMoData::Instance && TaskData::Instance ? TaskData::Instance->GetTaskInfo(FuMoData::Instance->task_id) : nullptr;
  for (int i = 1; i <= FuMoData::kMaxStar; ++i)
    if (auto* img = GetNode<engine::ImageView>("img_star_" + std::to_string(i)))
      img->LoadTexture(ResPath::GetCommon(i <= star ? "star_2_1" : "star_2_2"));
  // Without a task record there is nothing to show, so the window closes itself. data_ is cleared
  // as well, which makes Operate and UpdateTargetText do nothing.
  if (!rec) {
    data_.reset();
    Close();
    return;
  }
  // A copy, so later clicks and text updates do not depend on TaskData keeping its record in
  // place.
  data_ = *rec;
  const std::vector<AwardRecord> awards = TargetAwards(*data_, CurrentTargetPos(*data_));
  // Awards beyond the last cell are not shown, and cells without an award stay hidden from
  // ClearPanel.
  for (int k = 0; k < kRewardCells && k < static_cast<int>(awards.size()); ++k) {
    FumoRewardRender* cell = cells_[static_cast<std::size_t>(k)].get();
    if (!cell) continue;
    cell->SetData(awards[static_cast<std::size_t>(k)]);
    cell->SetVisible(true);
  }
  UpdateTargetText();
  const FuMoData* d = FuMoData::Instance;
  auto show = [this](const char* name, bool on = true) {
    if (engine::Node* n = GetNode(name)) n->SetVisible(on);
  };
  if (data_->task_state == TaskState::Accept) {
    show("layout_accept");
    show("layout_one_finish");
    // May be zero or negative, in which case the number is shown in red.
    const std::int64_t left = d ? d->GetRemainTick() : 0;
    if (auto* t = GetNode<engine::Text>("txt_remain_tick")) {
      t->SetString(FormatText(Language::Text("Task", "RemainTickFormat"), left));
      t->SetTextColor(ToColor(left > 0 ? COLOR3B::GREEN : COLOR3B::RED));
    }
    // At the top star level the refresh panel gives way to the top-level text, the effect on the
    // accept button appears, and no refresh price is needed.
    const bool top = d && d->level >= FuMoData::kMaxStar;
    show("txt_top_level", top);
    show("layout_refresh", !top);
    if (engine::Node* btn = GetNode("get_task_btn"))
      if (engine::Node* eff = btn->GetChildByName("get_task_btn_eff")) eff->SetVisible(top);
    if (!top) SetPrice("txt_refresh_price", d ? d->GetUpLevelConsume() : std::nullopt);
  } else if (data_->task_state == TaskState::Complete) {
    show("layout_get");
    SetPrice("txt_double_price", d ? d->GetDoubleGetConsume() : std::nullopt);
    SetPrice("txt_three_price", d ? d->GetThreeGetConsume() : std::nullopt);
  } else {
    show("chuansong_btn");
    show("layout_liji_finish");
    SetPrice("txt_liji_price", d ? d->GetLijiFinishConsume() : std::nullopt);
  }
}

void FumoView::UpdateTargetText() {
  auto* rich = GetNode<engine::RichText>("rich_target");
  if (!rich || !data_) return;
  const TaskTargetCfg* target = nullptr;
  std::int64_t progress = 0;
  // A Book task still waiting to be taken gets its target from the server's target_index, with
  // progress left at 0. That index counts from 0 and TargetAt from 1, so an index of 2 reads
  // position 3. In all other cases the first progress entry supplies both the target and the
  // progress.
  if (data_->task_state == TaskState::Accept && data_->std_task && data_->std_task->type == TaskType::Book) {
    const std::int64_t index = FuMoData::Instance ? FuMoData::Instance->target_index : 0;
    target = index >= 0 && index < INT32_MAX ? TargetAt(*data_, index + 1) : nullptr;
  } else {
    target = TargetAt(*data_, CurrentTargetPos(*data_));
    progress = data_->progress_list.empty() ? 0 : data_->progress_list.front().cur_value;
  }
  if (!target) {
    RichTextUtil::ParseRichText(rich, "");
    XUI::RichTextSetCenter(rich);
    return;
  }
  std::string text = TargetWords(*target);
  // Progress past the goal is shown as the goal: 7 of 5 reads (5/5) in the reached colour, while 3
  // of 5 reads (3/5) in the other.
  const bool reached = progress >= target->count;
  const std::string colour = reached ? "01e206" : "feffe6";
  // The progress keeps its own size, whatever size the target words take.
  text += "{colorandsize;" + colour + ";" + std::to_string(kProgressFontSize) + ";(" +
          std::to_string(reached ? target->count : progress) + "/" + std::to_string(target->count) + ")}";
  RichTextUtil::ParseRichText(rich, text);
  XUI::RichTextSetCenter(rich);
}

void FumoView::UpdateMeritButton() {
  engine::Node* btn = GetNode("btn_up_offce");
  if (!btn) return;
  // The shortcut appears only while the quest can be accepted and the role has at least
  // kMeritShown merit. It relies on data_, so UpdatePanel has to run first.
  btn->SetVisible(data_ && data_->task_state == TaskState::Accept &&
                  RoleAttr(OBJ_ATTR::ACTOR_MERITORIOUS_VALUE) >= kMeritShown);
  if (engine::Node* flag = GetNode("img_up_offce_remind"))
    flag->SetVisible(ExploitData::Instance && ExploitData::Instance->GetRemindNum() > 0);
}

void FumoView::PlayStarEffect() {
  const int star = StarLevel();
  for (int i = 1; i <= star; ++i) {
    engine::Node* img = GetNode("img_star_" + std::to_string(i));
    if (!img) continue;
    const engine::Size s = img->GetContentSize();
    HandleRenderUnit::CreateEffect(std::to_string(kStarEffect), img, 10, std::nullopt, 1, s.width / 2, s.height / 2);
    // Counts effects over the window's life, not stars: two plays at three stars make 6.
    // ReleaseCallBack sets it back to 0.
    ++star_effects_;
  }
}

// Uses the id of the task on display. Nothing is sent while the window holds no task.
void FumoView::Operate(int op, int much_award) {
  if (!data_ || !FoMoCtrl::Instance) return;
  FoMoCtrl::Instance->SendFumoOperateReq(op, data_->task_id, much_award);
}

// Asks before finishing all remaining turns, quoting the instant-finish price times the turns
// left: 3 turns at 200 each show 600. An unknown price is quoted as 0.
void FumoView::OnClickOneFinish() {
  const FuMoData* d = FuMoData::Instance;
  const std::int64_t left = d ? std::clamp<std::int64_t>(d->GetRemainTick(), -1'000'000, 1'000'000) : 0;
  const std::optional<FuMoPrice> each = d ? d->GetLijiFinishConsume() : std::nullopt;
  // Together with the clamp on the turns this limits the product to 10 to the 15th, well within 64
  // bits.
  const std::int64_t per = each ? std::clamp<std::int64_t>(each->second, -1'000'000'000, 1'000'000'000) : 0;
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetShowCheckBox(false);
  alert_->SetLableString(FormatText(Language::Text("Task", "FumoConsume"), left, per * left));
  // The request goes out only on confirmation. The alert is kept and reused, and since its
  // callback captures this, ReleaseCallBack drops it along with the window's other state.
  alert_->SetOkFunc([this] { Operate(6, 3); });
  alert_->Open();
}

FuMoRewardTips::FuMoRewardTips() : XuiBaseView(ViewName::FumoTips) {
  is_async_load = false;
  is_any_click_close = true;
  using E = XuiConfigEntry;
  config_tab = {E{"fumoquest_ui_config", 2, {0}}};
}

void FuMoRewardTips::ShowIndexCallBack(int tab) { Flush(tab); }

// Takes its content from the flush parameters alone. The plain flush from ShowIndexCallBack
// carries none and returns early, leaving the texts as they were. Finishes of tasks other than the
// bounty task are ignored too.
void FuMoRewardTips::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (!params.is_object()) return;
  auto it = params.find("type");
  if (it == params.end() || !it->is_object() || !it->contains("data") || !(*it)["data"].is_object()) return;
  const json& data = (*it)["data"];
  const int task_id = FieldInt<int>(data, "task_id").value_or(0);
  if (task_id != SpecialTaskIdMap::BountyTask) return;
  const std::optional<StdTask> cfg = TaskData::GetTaskCfg(task_id);
  if (!cfg) return;
  const std::int64_t index = FieldInt<std::int64_t>(data, "task_index").value_or(-1);
  // task_index counts from 0, so index 0 reads the first award row. A missing index becomes -1 and
  // leaves the award list empty.
  const json* row = index >= 0 && index < INT32_MAX ? At1(cfg->awards, index + 1) : nullptr;
  const std::vector<AwardRecord> awards = row ? ReadAwardRecords(*row, "bounty finish") : std::vector<AwardRecord>{};
  // Gives twice the listed count of the award at position k, so 50 is shown as 100, or 0 when the
  // row has fewer awards. The product is made in 64 bits.
  auto count = [&](std::size_t k) {
    return k < awards.size() ? std::int64_t{awards[k].count.value_or(0)} * 2 : std::int64_t{0};
  };
  if (auto* r = GetNode<engine::RichText>("rich_tips_1"))
    RichTextUtil::ParseRichText(r,
                                FormatText(Language::Get("Task", "BountyFinishAwardsTips", 1).value_or(""),
                                           FieldInt<std::int64_t>(data, "finish_num").value_or(0)),
                                22, COLOR3B::GREEN);
  if (auto* r = GetNode<engine::RichText>("rich_tips_2"))
    RichTextUtil::ParseRichText(
        r, FormatText(Language::Get("Task", "BountyFinishAwardsTips", 2).value_or(""), count(0), count(1)), 22,
        COLOR3B::GREEN);
  for (const char* name : {"rich_tips_1", "rich_tips_2"}) XUI::RichTextSetCenter(GetNode(name));
}
