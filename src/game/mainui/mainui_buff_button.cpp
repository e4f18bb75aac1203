/*
 * Builds a button whose number follows the main role's filtered buff groups. OnObjBuffChange reads
 * the number afresh from the role on each matching change instead of counting up and down, and a
 * click goes to OpenMainRoleBuffTip.
 */
#include "game/mainui/mainui_buff_button.h"

#include "game/common/res_path.h"
#include "game/mainui/hud_centred.h"
#include "game/scene/scene.h"
#include "game/tips/buff_tip.h"

MainuiBuffButton::MainuiBuffButton(const std::string& name_prefix) {
  btn_ = engine::Button::Create(ResPath::GetMainui("common_btn_bg1"));
  btn_->SetName(name_prefix + "btn_buff");
  btn_->SetContentSize({60, 60});
  btn_->SetAnchorPoint({0.5, 0.5});
  btn_->AddClickEventListener([](engine::Node*) { OpenMainRoleBuffTip(); });
  auto icon = Centred<engine::ImageView>(ResPath::GetMainui("state_pref"));
  icon->SetName(name_prefix + "buff_icon");
  icon->SetPosition(30, 30);
  btn_->AddChild(icon, 1);
  count_ = engine::Text::Create("", 18);
  count_->SetName(name_prefix + "buff_count");
  count_->SetPosition(46, 14);
  btn_->AddChild(count_, 2);
}

void MainuiBuffButton::OnObjBuffChange(std::int64_t obj_id) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role || role->GetObjId() != obj_id) return;
  const std::size_t n = role->GetFilterBuffGroupIds().size();
  // Having no groups hides the whole button, not just the number; the next change with at least
  // one group brings it back.
  btn_->SetVisible(n > 0);
  count_->SetString(n > 0 ? std::to_string(n) : "");
}

void MainuiBuffButton::OpenMainRoleBuffTip() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (role) OpenBuffTip({role->GetObjId()});
}
