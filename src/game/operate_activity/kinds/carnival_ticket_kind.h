#pragma once
// The weekend carnival ticket: the record of its draw button; a draw's result goes straight to
// the page by event.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpCarnivalTicketKind : public ActKindBase {
 public:
  explicit OpCarnivalTicketKind(OperateActivityData& /*model*/) {}

  void InitWeekendCarnivalTicketData() {}
  void SetWeekendCarnivalTicketData(const OperateActData& d);
  void UpdateWeekendCarnivalTicketData(const OperateActResult& r);
  bool IsOpCarnivalTicket();
  const std::optional<CarnivalTicketData>& GetWeekendCarnivalTicketData() const { return carnival_ticket_data; }

 private:
  std::optional<CarnivalTicketData> carnival_ticket_data;
};

void RegisterCarnivalTicketSets(OperateActivityData& data);
