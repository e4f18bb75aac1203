#pragma once
#include <cstdint>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class RuneCtrl : public BaseController, public Singleton<RuneCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RuneCtrl]:Attempt to create singleton twice!";

  // The other role whose runes the rune window would show; kept until the rune feature asks for
  // them.
  struct OtherRole {
    int kind = 0;
    std::int64_t role_id = 0;
    std::string name;
  };
  void SelectOtherRoleRune(int kind, std::int64_t role_id, const std::string& name) {
    other_role_ = {kind, role_id, name};
  }
  const OtherRole& GetOtherRole() const { return other_role_; }
  // The emblem effect of a rune state; 0 (none) until the rune tables are read.
  static int GetFuWenEffId(int) { return 0; }

 private:
  OtherRole other_role_;
};
