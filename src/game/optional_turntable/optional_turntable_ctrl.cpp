/*
 * Connects the turntable's server messages to its model, its events and its reminder. Requests
 * leave through two senders, and each of the three answers goes through life_ with a step that
 * stores it and the event to announce. The reminder depends on the select state and on the bag, so
 * it is asked for again after data and result answers and when the cost item changes.
 */
#include "game/optional_turntable/optional_turntable_ctrl.h"

#include "game/bag/item_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/welfare_event_type.h"
#include "game/optional_turntable/optional_turntable_event.h"
#include "game/optional_turntable/optional_turntable_view.h"
#include "optional_turntable.pb.h"

OptionalTurntableCtrl::OptionalTurntableCtrl()
    : view_(MakeView<OptionalTurntableView>()),
      data_(std::make_unique<OptionalTurntableData>()),
      life_(
          *this,
          [this] {
            // The refresh sends both requests with the level and prize left at their defaults, as
            // neither is about one chosen prize.
            OptionalTurntableOpReq(0);
            OptionalTurntableOpReq(4);
          },
          OfferLifecycle::Refresh::EveryDay) {
  REGISTER_PROTOCOL(SCOptionalTurntableDataBack, OnOptionalTurntableDataBack);
  REGISTER_PROTOCOL(SCOptionalTurntableResultBack, OnOptionalTurntableResultBack);
  REGISTER_PROTOCOL(SCOptionalTurntableCanSelectDataBack, OnOptionalTurntableCanSelectDataBack);
  Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) { OnDataChangeCallback(c); });
  // The reminder manager has to exist before this controller: if it is null here, the check is not
  // registered.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckOptionalTurntable(); },
                                                 RemindName::OptionalTurnTable);
}

OptionalTurntableCtrl::~OptionalTurntableCtrl() {
  // The view goes before the data, so its teardown can still reach the model.
  view_.reset();
  data_.reset();
}

// The refresh uses operations 0 and 4 with no prize; a tap on an offer uses 1 with its grade and
// index.
void OptionalTurntableCtrl::OptionalTurntableOpReq(int op_type, int level_type, int award_idx) {
  auto& req = NewProtocol<CSOptionalTurntableOpReq>();
  req.set_op_type(op_type);
  req.set_level_type(level_type);
  req.set_award_idx(award_idx);
  SendProtocol(req);
}

void OptionalTurntableCtrl::OptionalTurntableGetAwardReq(int op_type) {
  auto& req = NewProtocol<CSOptionalTurntableGetAwardReq>();
  req.set_op_type(op_type);
  SendProtocol(req);
}

// Answers 1 when the select state is 1 and the bag covers a draw. At a cost of 2, holding 2 gives
// 1 and holding 1 gives 0. Without item data the count is taken as 0.
int OptionalTurntableCtrl::CheckOptionalTurntable() const {
  if (!OptionalTurntableData::Instance || OptionalTurntableData::Instance->GetOptionalTurntableSelectState() != 1)
    return 0;
  const OptionalTableConfig::Cost cost = GetOptionalTableConfig().DrawCost();
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
  return have >= cost.count ? 1 : 0;
}

void OptionalTurntableCtrl::OnOptionalTurntableDataBack(const SCOptionalTurntableDataBack& msg) {
  // The lambda holds msg by reference, so Handle must run it before this method returns; the same
  // goes for the two handlers below.
  life_.Handle(
      [&] {
        if (OptionalTurntableData::Instance) OptionalTurntableData::Instance->SetOptionalTurntableData(msg);
      },
      {.event = &WelfareEventType::OPTIONAL_TURNTABLE_DATA_CHANGE,
       .icon_view = {},
       .reminds = {RemindName::OptionalTurnTable}});
}

// A separate event lets listeners tell a draw's result from a plain data update.
void OptionalTurntableCtrl::OnOptionalTurntableResultBack(const SCOptionalTurntableResultBack& msg) {
  life_.Handle(
      [&] {
        if (OptionalTurntableData::Instance) OptionalTurntableData::Instance->SetOptionalTurntableResult(msg);
      },
      {.event = &WelfareEventType::OPTIONAL_TURNTABLE_RESULT_CHANGE,
       .icon_view = {},
       .reminds = {RemindName::OptionalTurnTable}});
}

// Names no reminder, since CheckOptionalTurntable reads the select state and the bag and not the
// list of prizes on offer.
void OptionalTurntableCtrl::OnOptionalTurntableCanSelectDataBack(const SCOptionalTurntableCanSelectDataBack& msg) {
  life_.Handle(
      [&] {
        if (OptionalTurntableData::Instance) OptionalTurntableData::Instance->SetOptionalTurntableCanSelectData(msg);
      },
      {.event = &WelfareEventType::OPTIONAL_TURNTABLE_CAN_SELECT_DATA_CHANGE, .icon_view = {}, .reminds = {}});
}

void OptionalTurntableCtrl::OnDataChangeCallback(const BagItemChange& change) {
  // Changes without an item id, or for items other than the draw cost, are ignored, which spares
  // the reminder a check on each bag change.
  if (!change.item_id || *change.item_id != GetOptionalTableConfig().DrawCost().id) return;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::OptionalTurnTable);
}
