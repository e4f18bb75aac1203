#pragma once
// The privilege cards as the forge pages ask them: a red-dot count per card id.
#include <map>
#include <optional>
#include <string_view>

#include "runtime/singleton_slot.h"

class UnlimitPrivcardData : public Singleton<UnlimitPrivcardData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitPrivcardData]:Attempt to create singleton twice!";

  // 0 for a card without a count.
  int GetUnlimitPrivcardRemindById(int card_id) const;
  // Fires UNLIMIT_PRIVCARD_DATA_CHANGE.
  void SetUnlimitPrivcardRemind(int card_id, int count);
  // The card a jump entry (from 1) of ClientJumpUnlimitedPrivcardCfg leads to, through its
  // row of UnlimitedPrivCardConfig; with the row index it names.
  struct JumpCard {
    int index = 0;
    int card_id = 0;
  };
  static std::optional<JumpCard> GetJumpCard(int jump_entry);
  // The jump entry a card red-dot name stands for (UnlimitPrivcard7 -> 7, 3 -> 3 ...); nothing else.
  static std::optional<int> JumpEntryOfRemind(std::string_view name);

 private:
  std::map<int, int> card_remind_;
};
