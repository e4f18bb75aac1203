/*
 * Shows an advert window whose three buttons lead to other windows, and sets its contents by the
 * days since the server opened and by the role's level and circle. OnFlush sets the state of the
 * nodes; showing the window, the passing of a day and a change of level or circle all lead to it.
 * The bindings and the role token made on the first load last until release. The handlers of the
 * three buttons ask ViewManager for their target and then close this window, even if there is no
 * manager.
 */
#include "game/compose/artifact/double_knife_adverts_view.h"

#include "audio/audio_manager.h"
#include "core/setting_event_type.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/compose/compose_data.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"

namespace {

void ShowNode(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

// Reads as 0 while there is no role data.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

DoubleKnifeAdvertsView::DoubleKnifeAdvertsView() : XuiBaseView(ViewName::DoubleKnifeAdvertsView) {
  is_modal = true;
  texture_path_list = {"res/xui/double_knife.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"artifact_ui_cfg", 11, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetDoubleKnifePath("title_1");
}

DoubleKnifeAdvertsView::~DoubleKnifeAdvertsView() = default;

void DoubleKnifeAdvertsView::LoadCallBack(int, int loaded_times) {
  // Bindings are appended further down, so running this twice would handle each event twice.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_go"), [this](engine::Node*) { OpenDoubleKnifeView(); });
  XUI::AddClickEventListener(GetNode("btn_go_0"), [this](engine::Node*) { OpenDoubleKnifeFashionView(); });
  XUI::AddClickEventListener(GetNode("btn_go_2"), [this](engine::Node*) { OpenDoubleKnifeActivityView(); });
  if (RoleData::Instance)
    role_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  // The day can reach kGoDay while the window is open, and the flush then swaps the waiting panel
  // for the buttons.
  bindings_.emplace_back(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { Flush(GetShowIndex()); }));
  // Refreshes this view's icon on the main screen and leaves the window's own nodes alone.
  bindings_.emplace_back(GlobalEventSystem::Bind(SettingEventType::MY_DIC_CHANGE, [this] { UpdateIconShow(); }));
}

void DoubleKnifeAdvertsView::OpenCallBack() {
  // The tip is cleared before DoRemind, so whatever is worked out there already sees the new
  // value.
  if (ComposeData::Instance) ComposeData::Instance->SetDoubleKnifeAdvertsTips(0);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::DoubleKnifeAdverts);
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void DoubleKnifeAdvertsView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void DoubleKnifeAdvertsView::ShowIndexCallBack(int tab) { Flush(tab); }

void DoubleKnifeAdvertsView::OnFlush(const nlohmann::json&, int) {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Both conditions have to hold; a high level does not make up for a low circle.
  const bool qualified =
      RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= kNeedLevel && RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) >= kNeedCircle;
  // The waiting panel and the four nodes below are opposites: on day kGoDay - 1 the panel shows,
  // and from kGoDay itself the buttons and the tip do.
  ShowNode(GetNode("layout_eight_day"), day < kGoDay);
  for (const char* name : {"btn_go", "tips_1", "btn_go_0", "btn_go_2"}) ShowNode(GetNode(name), day >= kGoDay);
  for (const char* name : {"btn_go", "btn_go_0"}) {
    engine::Node* btn = GetNode(name);
    if (!btn) continue;
    // These two buttons stay visible to a role that falls short, but take no touch and have a grey
    // face. The face is a child named after its button, such as "btn_go_img" for "btn_go".
    btn->SetTouchEnabled(qualified);
    if (auto* face = dynamic_cast<engine::ImageView*>(btn->GetChildByName(std::string(name) + "_img")))
      face->SetGrey(!qualified);
  }
  // This button has no level or circle condition, so it stays touchable for any role.
  if (engine::Node* btn = GetNode("btn_go_2")) btn->SetTouchEnabled(true);
}

void DoubleKnifeAdvertsView::RoleDataChangeCallback(int key) {
  // Other attributes do not enter into OnFlush, so their changes cause no redraw.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) Flush(GetShowIndex());
}

void DoubleKnifeAdvertsView::OpenDoubleKnifeView() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Artifact, TabIndex::artifact_idx4);
  Close();
}

void DoubleKnifeAdvertsView::OpenDoubleKnifeFashionView() {
  if (ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::Wardrobe, TabIndex::Wardrobe_base);
    // Sent after the wardrobe is opened, to pass it the id and fashion type of the second weapon.
    ViewManager::Instance->FlushView(ViewName::Wardrobe, TabIndex::Wardrobe_base, "all",
                                     nlohmann::json{{"id", 1}, {"fasion_ty", FASHION_TYPE::SecondWeapon}});
  }
  Close();
}

void DoubleKnifeAdvertsView::OpenDoubleKnifeActivityView() {
  if (ViewManager::Instance)
    ViewManager::Instance->Open(ViewName::OperateActivity, TabIndex::operact_doubleweapon_sports);
  Close();
}

void DoubleKnifeAdvertsView::UpdateIconShow() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::DoubleKnifeAdvertsView);
}

// The callbacks capture this view, so they are dropped on release; the emptied list is also what
// the next first load appends to.
void DoubleKnifeAdvertsView::ReleaseCallBack() {
  bindings_.clear();
  role_token_.Reset();
}
