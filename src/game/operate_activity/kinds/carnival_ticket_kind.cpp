/*
 * Keeps the latest ticket record and turns server messages into events. A data record replaces the
 * stored one and then fires the activity event, while a draw result is passed on in the lottery
 * event and stored nowhere. The red dot is worked out from the stored record alone, so a draw
 * changes it only once a new data record arrives.
 */
#include "game/operate_activity/kinds/carnival_ticket_kind.h"

#include "game/common/remind_name.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

void OpCarnivalTicketKind::SetWeekendCarnivalTicketData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kCarnivalTicket) return;
  const OpCarnivalTicketData& s = d.carnival_ticket();
  carnival_ticket_data = CarnivalTicketData{s.lefttime(), s.btnstate(), s.total()};
  // Fired after the store, so a listener that reads the getter sees the new record.
  GlobalEventSystem::Fire(E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA);
}

void OpCarnivalTicketKind::UpdateWeekendCarnivalTicketData(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kCarnivalTicket) return;
  GlobalEventSystem::Fire(E::WEEKEND_CARNIVAL_TICKET_LOTTERY_DATA, r.carnival_ticket().type(),
                          r.carnival_ticket().index());
}

bool OpCarnivalTicketKind::IsOpCarnivalTicket() {
  // No record means no dot. The time left is compared as last sent, since nothing here counts it
  // down: state 1 with 0 left gives false.
  return carnival_ticket_data && carnival_ticket_data->btnState == 1 && carnival_ticket_data->leftTime > 0;
}
void RegisterCarnivalTicketSets(OperateActivityData& data) {
  auto& k = data.Kind<OpCarnivalTicketKind>();
  // Its handlers fire its own two events.
  data.RegisterRow(ID::WEEKEND_CARNIVAL_TICKET,
                   {.init = [&k](int) { k.InitWeekendCarnivalTicketData(); },
                    .set = [&k](const OperateActData& a) { k.SetWeekendCarnivalTicketData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateWeekendCarnivalTicketData(r); },
                    .remind = [&k](int) { return k.IsOpCarnivalTicket(); },
                    .remind_name = RemindName::OpCarnivalTicket,
                    .fires = E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA.name,
                    .names = "weekend carnival ticket"});
}
