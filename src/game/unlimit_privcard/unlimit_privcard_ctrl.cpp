/*
 * Connects the privilege cards' red-dot reminders to their model. Each name in kCardReminds is
 * registered with one shared check, CardRemind, and a data change event runs all of them again.
 */
#include "game/unlimit_privcard/unlimit_privcard_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/welfare_event_type.h"

namespace {
// Goes from reminder name to jump entry, then to the card and its reminder count. A name without
// an entry, an entry without a card, or a missing model gives 0.
int CardRemind(std::string_view name) {
  std::optional<int> entry = UnlimitPrivcardData::JumpEntryOfRemind(name);
  std::optional<UnlimitPrivcardData::JumpCard> card = entry ? UnlimitPrivcardData::GetJumpCard(*entry) : std::nullopt;
  if (!card || !UnlimitPrivcardData::Instance) return 0;
  return UnlimitPrivcardData::Instance->GetUnlimitPrivcardRemindById(card->card_id);
}
constexpr std::string_view kCardReminds[] = {RemindName::UnlimitPrivcard7,  RemindName::UnlimitPrivcard8,
                                             RemindName::UnlimitPrivcard79, RemindName::UnlimitPrivcard3,
                                             RemindName::UnlimitPrivcard4,  RemindName::UnlimitPrivcard5,
                                             RemindName::UnlimitPrivcard6};
}  // namespace

UnlimitPrivcardCtrl::UnlimitPrivcardCtrl() {
  if (Instance != this) return;
  view_ = MakeView<UnlimitPrivcardView>();
  if (RemindManager::Instance)
    for (std::string_view name : kCardReminds) RemindManager::Instance->RegisterCheckRemind(CardRemind, name);
  // The manager is looked up again on every event, since it may be gone by then.
  Bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [] {
    if (!RemindManager::Instance) return;
    for (std::string_view name : kCardReminds) RemindManager::Instance->DoRemind(name);
  });
}
