/*
 * Turns the quest's server replies into stored state and screen updates. Each info or state reply
 * is written to FuMoData or TaskData first, and an event is fired after that, because the window's
 * handlers redraw from those models. Requests go out through one operation message, sent by the
 * window's buttons and by the attribute listener when the role reaches the opening level. The
 * controller owns the data model, both windows and, if none existed before, the privilege data.
 */
#include "game/fumo_task/fo_mo_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "fumo_task.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fumo_task/fu_mo_data.h"
#include "game/fumo_task/fumo_event_type.h"
#include "game/fumo_task/fumo_view.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "runtime/event_system.h"

namespace {
constexpr int kDefaultOpenLevel = 150;

bool IsSpecialTask(int id) { return id == SpecialTaskIdMap::BountyTask || id == SpecialTaskIdMap::RecycleTask; }

// Finish and the two refresh results have no counterpart here and fall through to NotComplete.
int ToTaskState(int quest_state) {
  if (quest_state == FuMoTaskState::Accept) return TaskState::Accept;
  if (quest_state == FuMoTaskState::Complete) return TaskState::Complete;
  return TaskState::NotComplete;
}
}  // namespace

// KeepFirst lets only the first instance be live, so a second one leaves before it creates models,
// windows or protocol handlers.
FoMoCtrl::FoMoCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<FuMoData>();
  if (!PrivilegeData::Instance) privilege_ = std::make_unique<PrivilegeData>();
  view_ = MakeView<FumoView>();
  tips_ = MakeView<FuMoRewardTips>();
  REGISTER_PROTOCOL(SCFumoInfoBack, OnFumoInfoBack);
  REGISTER_PROTOCOL(SCFumoStateBack, OnFumoStateBack);
  REGISTER_PROTOCOL(SCTaskOneFinishBack, OnFumoOneFinishBack);
  // The callback looks up Instance at each call instead of capturing this, and reports 0 when
  // there is no controller.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view name) { return FoMoCtrl::Instance ? FoMoCtrl::Instance->GetRemind(name) : 0; },
        RemindName::EliminateDemons);
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { OnAttrChange(key, value, old); });
}

// The attribute token goes first because its callback captures this. The windows go before the
// data they read.
FoMoCtrl::~FoMoCtrl() {
  attr_token_.Reset();
  tips_.reset();
  view_.reset();
  privilege_.reset();
  data_.reset();
}

int FoMoCtrl::OpenLevel() {
  TablePtr rows = NamedTables::Get("ClientMainuiGuideFuncOpen");
  const nlohmann::json* first = rows ? At1(*rows, 1) : nullptr;
  if (!first || !first->is_object()) return kDefaultOpenLevel;
  return FieldInt<int>(*first, "level").value_or(kDefaultOpenLevel);
}

// Op 1 is the opening request from OnAttrChange, and the window sends 2 to 6. much_award carries
// the reward multiple for ops 4 and 6.
void FoMoCtrl::SendFumoOperateReq(int op_type, int task_id, int much_award) {
  auto& req = NewProtocol<CSFumoOperateReq>();
  req.set_op_type(op_type);
  req.set_task_id(task_id);
  req.set_much_award(much_award);
  SendProtocol(req);
}

int FoMoCtrl::GetRemind(std::string_view name) const {
  if (name != RemindName::EliminateDemons || !FuMoData::Instance) return 0;
  return FuMoData::Instance->GetRemind();
}

void FoMoCtrl::SetNewFumoInfo(int day_count) {
  if (FuMoData::Instance) FuMoData::Instance->SetFumoTask(day_count);
  GlobalEventSystem::Fire(FumoEventType::FUMO_INFO_CHANGE_BACK, 0);
  DoRemind();
}

void FoMoCtrl::OnTaskChange(std::string_view event, int task_id) {
  if (event != "complete" || task_id != FuMoData::BookQuestId().value_or(-1) || !ViewManager::Instance) return;
  if (!ViewManager::Instance->IsOpen(ViewName::FumoTask)) ViewManager::Instance->Open(ViewName::FumoTask);
  ViewManager::Instance->FlushView(ViewName::FumoTask);
}

void FoMoCtrl::OnFumoInfoBack(const SCFumoInfoBack& msg) {
  if (FuMoData::Instance) FuMoData::Instance->ChangeBaseInfo(msg);
  // New info of the recycle task names the target of a running turn.
  if (msg.task_id() == SpecialTaskIdMap::RecycleTask && TaskData::Instance)
    TaskData::Instance->SetRecycleTaskState(TaskState::NotComplete);
  // Must follow ChangeBaseInfo, since the window redraws from FuMoData while the event runs.
  GlobalEventSystem::Fire(FumoEventType::FUMO_INFO_CHANGE_BACK, msg.task_id());
  DoRemind();
}

// Replies for the two special tasks end in the info event and leave FuMoData alone; the others end
// in the operation event.
void FoMoCtrl::OnFumoStateBack(const SCFumoStateBack& msg) {
  if (IsSpecialTask(msg.task_id())) {
    if (msg.task_id() == SpecialTaskIdMap::RecycleTask && TaskData::Instance)
      TaskData::Instance->SetRecycleTaskState(ToTaskState(msg.quest_state()));
    GlobalEventSystem::Fire(FumoEventType::FUMO_INFO_CHANGE_BACK, msg.task_id());
    return;
  }
  int result = 1;
  if (msg.quest_state() == FuMoTaskState::FreshStartSuccess || msg.quest_state() == FuMoTaskState::FreshStartFailed) {
    // The held level has to be read before ChangeStateInfo overwrites it. With 4 held, a refresh
    // reply of level 5 gives result 0 and the star effect plays; a reply of 4 gives result 1.
    const int held = FuMoData::Instance ? FuMoData::Instance->level : 0;
    result = msg.level() != held ? FuMoTaskState::FreshStartSuccess : FuMoTaskState::FreshStartFailed;
  }
  if (FuMoData::Instance) FuMoData::Instance->ChangeStateInfo(msg);
  GlobalEventSystem::Fire(FumoEventType::FUMO_VIEW_OPERATE_BACK, result);
}

void FoMoCtrl::OnFumoOneFinishBack(const SCTaskOneFinishBack& msg) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::FumoTips);
  nlohmann::json data = {
      {"task_id", msg.task_id()}, {"task_index", msg.task_index()}, {"finish_num", msg.finish_num()}};
  // FuMoRewardTips::OnFlush looks for exactly this nesting, "type" and then "data", and ignores a
  // flush without it.
  ViewManager::Instance->FlushView(ViewName::FumoTips, 0, "type", nlohmann::json{{"data", std::move(data)}});
  if (msg.task_id() == SpecialTaskIdMap::BountyTask) ViewManager::Instance->Close(ViewName::BountyTaskView);
}

void FoMoCtrl::OnAttrChange(int key, std::int64_t value, std::int64_t old) {
  if (key != OBJ_ATTR::CREATURE_LEVEL && key != OBJ_ATTR::ACTOR_CIRCLE) return;
  const int open = OpenLevel();
  // Fires only on the crossing. With an opening level of 150, a change from 149 to 150 or from 148
  // to 152 sends the request, while 150 to 151 does not.
  if (old < open && value >= open) {
    if (const std::optional<int> id = FuMoData::BookQuestId()) SendFumoOperateReq(1, *id, 0);
  }
  DoRemind();
}

void FoMoCtrl::DoRemind() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::EliminateDemons);
}
