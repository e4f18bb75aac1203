/*
 * Turns the server's two skill messages into changes of the SkillData this controller owns. A list
 * replaces the whole model and then fires INIT_SKILL_LIST, while a single update changes one skill
 * and fires nothing from here.
 */
#include "game/skill/skill_ctrl.h"

#include <vector>

#include "engine/log.h"
#include "game/events/other_event_type.h"

namespace {

SkillInfo FromRecord(const SkillRecord& r) { return {r.skill_id(), r.level(), r.auto_()}; }

}  // namespace

SkillCtrl::SkillCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCSkillList, OnSkillList);
  REGISTER_PROTOCOL(SCSkillUpdate, OnSkillUpdate);
}

void SkillCtrl::OnSkillList(const SCSkillList& msg) {
  std::vector<SkillInfo> skills;
  skills.reserve(static_cast<std::size_t>(msg.skills_size()));
  for (const SkillRecord& r : msg.skills()) skills.push_back(FromRecord(r));
  data_->SetSkillList(skills);
  Log("[SkillCtrl] skill list: ", data_->GetSkillList().size(), " skills");
  // Fired only after the model is filled, so a listener reads the new list.
  Fire(OtherEventType::INIT_SKILL_LIST);
}

void SkillCtrl::OnSkillUpdate(const SCSkillUpdate& msg) {
  if (!msg.has_skill()) {
    Log("[SkillCtrl] SCSkillUpdate without a skill ignored");
    return;
  }
  data_->UpdateSkill(FromRecord(msg.skill()));
}
