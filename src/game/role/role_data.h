#pragma once
// The main role's attributes (kept in the main-role record of GameVoManager) with change
// notification, and the money text.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class RoleData : public Singleton<RoleData, SingletonPolicy::ReplaceFirst> {
 public:
  // (OBJ_ATTR key, new value, old value)
  using AttrFn = std::function<void(int key, std::int64_t value, std::int64_t old_value)>;

  static constexpr std::string_view kTwiceText = "[RoleData]:Attempt to create singleton twice!";

  // 0 for an attribute never set (or without the account records).
  std::int64_t GetAttr(int key) const;
  // Stores the value; a change notifies the listeners, then fires MAIN_ROLE_ATTR_CHANGE.
  void SetAttr(int key, std::int64_t value);

  // The token unregisters when destroyed.
  [[nodiscard]] ScopedNotify NotifyAttrChange(AttrFn fn) { return attr_listeners_.Add(std::move(fn)); }
  // Registers again under the same token, at the end of the call order.
  void NotifyAttrChange(ScopedNotify& token, AttrFn fn) { attr_listeners_.Readd(token, std::move(fn)); }
  void UnNotifyAttrChange(ScopedNotify& token) { token.Reset(); }

  std::int64_t GetBattle() const;
  std::int64_t GetRoleDrawGoldCount() const;

  // Whole numbers below 100000 as they are; above, in units of ten thousand (and of a hundred
  // million from there), cut to whole units.
  static std::string ToStringByNumber(std::int64_t n);

  std::int64_t charge_gold_today = 0;       // diamonds recharged today
  std::int64_t real_charge_gold_today = 0;  // of them, bought with money
  std::int64_t consume_gold_today = 0;
  int charge_day = 0;

 private:
  NotifyList<int, std::int64_t, std::int64_t> attr_listeners_;
};
