/*
 * Owns the team data for the controller's lifetime; data_ stays null in an object that is not the
 * singleton instance.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/team/team_data.h"
#include "runtime/singleton_slot.h"

class TeamCtrl : public BaseController, public Singleton<TeamCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TeamCtrl]:Attempt to create singleton twice!";

  TeamCtrl();
  ~TeamCtrl() override;

 private:
  std::unique_ptr<TeamData> data_;
};
