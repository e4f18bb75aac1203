#include "game/mainui/mainui_team.h"

#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

void MainuiTeam::Init(MainuiMultiLayout* parent) {
  if (!parent || !parent->TextureLayout()) return;
  btn_simple_model_ = engine::Button::Create(ResPath::GetMainui("btn_simple_model"));
  btn_simple_model_->SetName("btn_simple_model");
  btn_simple_model_->SetContentSize({56, 56});
  btn_simple_model_->SetPosition(210, 190);
  btn_simple_model_->AddClickEventListener([this](engine::Node*) { OnChangeSimpleModel(); });
  parent->TextureLayout()->AddChild(btn_simple_model_, 10);
}

void MainuiTeam::DeleteMe() {
  if (btn_simple_model_) btn_simple_model_->RemoveFromParent();
  btn_simple_model_ = nullptr;
}

void MainuiTeam::OnChangeSimpleModel() {
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (level < kSimpleModelLevel) {
    if (auto text = Language::Get("Common", "SimpleModelTips")) {
      std::string t = *text;
      if (auto at = t.find("%d"); at != std::string::npos) t.replace(at, 2, std::to_string(kSimpleModelLevel));
      SysMsgCtrl::Float(t);
    }
    return;
  }
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetSimpleModel(true);
}

void MainuiTeam::OnLeaveSimpleModel() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetSimpleModel(false);
}
