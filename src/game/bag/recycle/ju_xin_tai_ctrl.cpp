/*
 * Carries target data between the server and JuXinTaiData, which it owns. An incoming message is
 * converted to records, stored, and then announced through the red dot and the event, while the
 * two Req methods send the outgoing side.
 */
#include "game/bag/recycle/ju_xin_tai_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"

JuXinTaiCtrl::JuXinTaiCtrl() {
  // An object that did not become the Instance creates no model and registers no handlers.
  if (Instance != this) return;
  data_ = std::make_unique<JuXinTaiData>();
  REGISTER_PROTOCOL(SCCommonTargetInfo, OnCommonTargetInfo);
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view name) { return GetRemindNum(name); },
                                                 RemindName::JuXinTai);
}

JuXinTaiCtrl::~JuXinTaiCtrl() = default;

void JuXinTaiCtrl::OnCommonTargetInfo(const SCCommonTargetInfo& msg) {
  std::map<int, std::vector<TargetRecordData>> data_arr;
  for (const TargetGroup& group : msg.dataarr()) {
    std::vector<TargetRecordData>& list = data_arr[group.funid()];
    // If two groups carry the same funid, the later one replaces the earlier instead of being
    // appended to it.
    list.clear();
    for (const TargetRecord& r : group.records())
      list.push_back(TargetRecordData{r.funid(), r.targetid(), r.index(), r.num(), r.state()});
  }
  // The model is written before the two notifications, because GetRemindNum reads the counts from
  // it.
  if (JuXinTaiData::Instance) JuXinTaiData::Instance->SetJuXinTaiData(data_arr);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::JuXinTai);
  Fire(JuXinTaiEvent::JuXinTaiDataBack);
}

// Returns 1 as soon as one unfetched target has reached its goal, so the result is a flag and not
// a number of rewards. The test matches the Ready look of the cell.
int JuXinTaiCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::JuXinTai || !JuXinTaiData::Instance) return 0;
  for (const TargetRecordData& r : JuXinTaiData::Instance->GetJuXinTaiData(JuXinTaiData::kRecycleGroup)) {
    if (r.state != 0) continue;
    std::optional<TargetEntry> entry = JuXinTaiData::GetTargetEntry(r.targetId, r.index);
    if (entry && r.num >= entry->maxCount) return 1;
  }
  return 0;
}

void JuXinTaiCtrl::ReqGetTargetInfo(int targetId) {
  auto& req = NewProtocol<CSGetTargetInfo>();
  req.set_targetid(targetId);
  SendProtocol(req);
}

void JuXinTaiCtrl::ReqGetTargetReward(int targetId, int index) {
  auto& req = NewProtocol<CSGetTargetReward>();
  req.set_targetid(targetId);
  req.set_index(index);
  SendProtocol(req);
}
