/*
 * Asks for the time-discount groups when the main role's information arrives and turns the answer
 * into a new map for TimeDiscountData. The data object fires the change event itself.
 */
#include "game/time_discount/time_discount_ctrl.h"

#include <utility>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "time_discount.pb.h"

TimeDiscountCtrl::TimeDiscountCtrl() {
  // A further instance creates no data store and binds nothing, so its data_ stays null.
  if (Instance != this) return;
  data_ = std::make_unique<TimeDiscountData>();
  REGISTER_PROTOCOL(SCTimeDiscountInfo, OnTimeDiscountInfo);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SendTimeDiscountInfoReq(); });
}

TimeDiscountCtrl::~TimeDiscountCtrl() = default;

void TimeDiscountCtrl::SendTimeDiscountInfoReq() {
  auto& req = NewProtocol<CSTimeDiscountInfoReq>();
  SendProtocol(req);
}

void TimeDiscountCtrl::OnTimeDiscountInfo(const SCTimeDiscountInfo& msg) {
  if (!TimeDiscountData::Instance) return;
  std::map<std::string, TimeDiscountGroup, std::less<>> groups;
  for (const TimeDiscountGroupState& g : msg.groups()) {
    // A group without a key or with a gift before the first is refused; the rest stand.
    if (g.group().empty() || g.gift_index() < 0) {
      Log("[TimeDiscountCtrl] group \"", g.group(), "\" with gift ", g.gift_index(), " refused");
      continue;
    }
    // A key sent twice keeps the later gift index.
    groups[g.group()] = TimeDiscountGroup{g.gift_index()};
  }
  // Groups missing from the answer disappear, and an empty answer clears them all.
  TimeDiscountData::Instance->SetAllData(std::move(groups));
}
