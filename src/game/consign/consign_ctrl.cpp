#include "game/consign/consign_ctrl.h"

#include <algorithm>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "game/consign/consign_event_type.h"

namespace {
std::optional<ConsignRecordInfo> FromRecord(int type, const ConsignRecord& r) {
  if (!r.has_time()) return std::nullopt;
  return ConsignRecordInfo{type, r.time(), r.itemid()};
}
}  // namespace

ConsignCtrl::ConsignCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ConsignData>();
  REGISTER_PROTOCOL(SCConsignAllRecordIss, OnConsignAllRecordIss);
  REGISTER_PROTOCOL(SCOneConsignRecordIss, OnOneConsignRecordIss);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
}

ConsignCtrl::~ConsignCtrl() = default;

void ConsignCtrl::GetConsignRecordReq(int type) {
  auto& req = NewProtocol<CSGetConsignRecordReq>();
  req.set_type(type);
  SendProtocol(req);
}

void ConsignCtrl::OnConsignAllRecordIss(const SCConsignAllRecordIss& msg) {
  std::map<int, std::vector<ConsignRecordInfo>> lists;
  for (const ConsignRecordList& l : msg.record_list()) {
    auto& list = lists[l.type()];
    for (const ConsignRecord& r : l.records())
      if (auto rec = FromRecord(l.type(), r)) list.push_back(*rec);
  }
  data_->UpdateAllRecordData(std::move(lists));
  Fire(ConsignEventType::RECORD_DATA_UPDATE);
}

void ConsignCtrl::OnOneConsignRecordIss(const SCOneConsignRecordIss& msg) {
  auto rec = FromRecord(msg.type(), msg.record());
  if (!rec) {
    Log("ConsignCtrl: a record of list ", msg.type(), " without time skipped");
    return;
  }
  data_->AddRecordData(msg.type(), *rec);
  if (msg.type() == ConsignData::kDropList) FireLater(ConsignEventType::RECORD_DROP_DATE, kDropEventDelay);
  if (msg.type() == ConsignData::kCuiYuanList) FireLater(ConsignEventType::RECORD_CUIYUAN_DATE, kCuiYuanEventDelay);
  Fire(ConsignEventType::RECORD_DATA_UPDATE);
}

void ConsignCtrl::FireLater(const EventId<>& id, double delay) {
  std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
  later_.emplace_back(GlobalTimerQuest::AddDelayTimer([&id] { GlobalEventSystem::Fire(id); }, delay));
}
