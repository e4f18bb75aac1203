/*
 * Raises a role already in the game to a level by the messages a server would send, then shows by
 * hand the icons that no message here brings up. The order matters: the messages are pushed first
 * and delivered by one frame, the advert that the rise pops is closed, the icon and skill bars are
 * brought up to date, and only then are single icons switched on. The HUD and its controllers must
 * exist beforehand, as most are used without a check.
 */
#include "support/hud_at_level.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "achieve.pb.h"
#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/events/mohunmibao_event.h"
#include "game/mainui/chat_tips.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_state.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/other/other_data.h"
#include "core/setting_event_type.h"
#include "role.pb.h"
#include "setting.pb.h"
#include "support/first_charge_advert.h"
#include "skill.pb.h"
#include "runtime/event_system.h"

namespace test_support {

void BringHudToLevel(Harness& h, int level) {
  // Set before any message is delivered, so whatever reacts to the new level already reads day 3.
  if (OtherData::Instance) OtherData::Instance->open_server_day = 3;
  SCMainRoleAttrChange msg;
  auto* a = msg.add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_LEVEL);
  a->set_value(level);
  // From level 300 the role also gets circle 1; at 260 the circle is left as it was.
  if (level >= 300) {
    a = msg.add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_CIRCLE);
    a->set_value(1);
  }
  h.Push(msg);
  // The warrior's learnt skills, each on its bar slot, so the bar shows named skills.
  constexpr int kSkills[] = {101, 102, 103, 113, 118, 111, 112, 161};
  SCSkillList learnt;
  SCSystemSettings slots;
  for (std::size_t i = 0; i < std::size(kSkills); ++i) {
    auto* s = learnt.add_skills();
    s->set_skill_id(kSkills[i]);
    s->set_level(1);
    auto* e = slots.add_entries();
    // List order gives the slot: the third skill, 103, goes to SKILL_BAR_FIRST + 2 with the value
    // 2000000103.
    e->set_index(SETTING_INDEX::SKILL_BAR_FIRST + static_cast<int>(i));
    e->set_value(2000000000LL + kSkills[i]);
  }
  learnt.add_skills()->set_skill_id(9);
  h.Push(learnt);
  h.Push(slots);
  // A role from level 260 has long finished the limited task: every task of its table and the
  // special ones claimed, so its HUD entry is gone.
  if (level >= 260) {
    const LimitTaskTable limit = AchieveData::ReadLimitTaskTable();
    std::vector<int> claimed(limit.specialShow.begin(), limit.specialShow.end());
    for (const LimitTaskStageCfg& stage : limit.clientShow)
      for (const LimitTaskCfg& task : stage.mainTask) {
        claimed.push_back(task.achieveId);
        claimed.insert(claimed.end(), task.subTask.begin(), task.subTask.end());
      }
    SCAchieveInfo achieved;
    std::vector<std::uint32_t> words;
    for (int id : claimed) {
      // A negative id has no place in the words, and its remainder would give a negative shift.
      if (id < 0) continue;
      // Four ids share a word, two bits each: id 991 falls in word 247 (991 / 4) with remainder 3,
      // so its bits are 3 << 6 = 192. The list grows with zeros up to the highest word needed.
      const std::size_t word = static_cast<std::size_t>(id / 4);
      if (words.size() <= word) words.resize(word + 1, 0);
      words[word] |= 3u << (2 * (id % 4));  // finished and claimed
    }
    // Words without a claimed id are sent as zeros too, since a word's position tells which ids it
    // covers.
    for (std::uint32_t w : words) achieved.add_reward_flag_t(w);
    h.Push(achieved);
  }
  h.Step();
  CloseFirstChargeAdvert(h);
  MainuiView& hud = *MainuiCtrl::Instance->GetView();
  MainUiIconbar& bar = *hud.GetIconbar();
  bar.UpdateIconPos();
  // The skill bar as the first settings leave it (the target and pickup buttons at their places).
  GlobalEventSystem::Fire(SettingEventType::SKILL_BAR_CHANGE);
  h.Step();

  if (MainUiIcon* guild = bar.GetStateIcons()->GetGuildIcon()) guild->SetVisible(true);
  MainUiIconbarTimed& timed = *bar.GetTimedIcons();
  if (MainUiIcon* dragon = timed.GetDragonHaulIcon()) dragon->SetVisible(true);
  if (timed.GetLimitFirstChargeTime()) timed.GetLimitFirstChargeTime()->SetVisible(true);
  if (timed.GetLimitFirstChargeBtn()) timed.GetLimitFirstChargeBtn()->SetVisible(true);
  MainuiSmallParts& small = *hud.GetSmallparts();
  for (MainUiIcon* icon : {small.GetPetIcon(), small.GetLevelRedBagIcon(), small.GetSuperMemberIcon()})
    if (icon) icon->SetVisible(true);
  MainuiSkillBar& skills = *hud.GetSkillbar();
  for (const char* btn : {"ride_horse_state", "uppower_icon"})
    if (MainuiSkillBarBtn* b = skills.GetBtn(btn)) b->SetVisible(true);
  // The flag is raised before the event is fired, so a listener that reads it finds it set.
  MoHunMiBaoCtrl::Instance->MoHunMiBaoRemind[0] = 1;
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
  // A second of client time lets the HUD react before the bag's bubble is put up last.
  h.Advance(1);
  if (ChatTips* bag = skills.GetBagTipBubble()) bag->SetVisible(true);
  h.Step();
}

}  // namespace test_support
