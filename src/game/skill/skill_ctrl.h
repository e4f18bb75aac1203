#pragma once
// The main role's skill list from the server: the whole list after every login, then single
// updates.
#include <memory>

#include "game/common/base_controller.h"
#include "game/skill/skill_data.h"
#include "runtime/singleton_slot.h"
#include "skill.pb.h"

class SkillCtrl : public BaseController, public Singleton<SkillCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SkillCtrl]:Attempt to create singleton twice!";

  SkillCtrl();

  SkillData& Data() { return *data_; }

  void OnSkillList(const SCSkillList& msg);
  void OnSkillUpdate(const SCSkillUpdate& msg);

 private:
  std::unique_ptr<SkillData> data_ = std::make_unique<SkillData>();
};
