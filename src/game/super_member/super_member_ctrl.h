/*
 * Ties the lifetime of the super member data to the controller that owns it.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/super_member/super_member_data.h"
#include "runtime/singleton_slot.h"

class SuperMemberCtrl : public BaseController, public Singleton<SuperMemberCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SuperMemberCtrl]:Attempt to create singleton twice!";

  SuperMemberCtrl();
  ~SuperMemberCtrl() override;

 private:
  /* Stays null in an instance that did not get the singleton slot. */
  std::unique_ptr<SuperMemberData> data_;
};
