/*
 * Owns the HUD's view and data and stands between them and the rest of the game. Server messages
 * and events come in here and are passed on to the view's parts, with null tests because the view
 * or a part may be absent. The open or closed state of the navigation buttons, the top-right area
 * and the chat lives here too: a setter stores the new value and then fires an event. Push and pop
 * pairs remember one earlier state each, so that a caller can force an area for a while and then
 * give it back.
 */
#include "game/mainui/mainui_ctrl.h"

#include <string>

#include "core/scene_event_type.h"
#include "engine/log.h"
#include "game/common/view_events.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/events/main_ui_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/fun_icon_cfg.h"
#include "game/mainui/low_fps_watch.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_simple_chat.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/common/offer_lifecycle.h"
#include "mainui.pb.h"
#include "runtime/script_globals.h"

MainuiCtrl::MainuiCtrl() {
  // This hook and the relay below capture this, so they must be withdrawn before the controller
  // dies; the destructor does so.
  XuiBaseView::SetHudTogglesSource([this] {
    return XuiBaseView::HudToggles{mainui_navbtn_is_toggle, mainui_topright_is_toggle};
  });
  OfferLifecycle::SetIconRelay([this](std::string_view view) { UpdateIconListByViewName(view); });
  data_ = std::make_unique<MainuiData>();
  view_ = MakeView<MainuiView>();
  REGISTER_PROTOCOL(SCPKModeChange, OnPKModeChange);
  REGISTER_PROTOCOL(SCOpenOnHookGuide, OnOpenOnHookGuide);
  Bind(MainUIEventType::CHAT_CHANGE, [this](const ChatMsgInfo&) { UpdateChat(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); });
  simple_model_ = false;
  low_fps_watch_ = std::make_unique<LowFpsWatch>([this](bool low) { SetIsLowFpsWarn(low); });
}

MainuiCtrl::~MainuiCtrl() {
  // The hooks are cleared only while this object is still the current instance, so that a
  // controller which has taken its place keeps its own.
  if (Instance == this) {
    XuiBaseView::SetHudTogglesSource({});
    OfferLifecycle::SetIconRelay({});
  }
  // The watch goes before the view because its callback reaches into view_ through
  // SetIsLowFpsWarn.
  low_fps_watch_.reset();
  view_.reset();
  data_.reset();
  EntryIconsDic::Clear();
}

void MainuiCtrl::SetMainuiNavBtnToggle(bool flag) {
  // Setting the present state fires nothing. On a real change the field is written before the
  // event, so a listener that reads it sees the new value.
  if (flag == mainui_navbtn_is_toggle) return;
  mainui_navbtn_is_toggle = flag;
  Fire(MainUIEventType::BOTTOMAREA_TOGGLE, flag);
}

void MainuiCtrl::SwitchMainuiNavBtnToggle() { SetMainuiNavBtnToggle(!mainui_navbtn_is_toggle); }

void MainuiCtrl::PushMainuiNavBtnToggle(bool flag) {
  // There is one slot, not a stack: a second push before the pop replaces the saved state. The
  // state is saved even if the flag changes nothing.
  saved_navbtn_ = mainui_navbtn_is_toggle;
  SetMainuiNavBtnToggle(flag);
}

void MainuiCtrl::PopMainuiNavBtnToggle() {
  if (!saved_navbtn_) return;
  // The slot is emptied before the setter fires its event. A second pop without a push does
  // nothing, and a listener that pushes during the event does not have its saved state wiped.
  bool v = *std::exchange(saved_navbtn_, std::nullopt);
  SetMainuiNavBtnToggle(v);
}

void MainuiCtrl::SetTopRightToggle(bool flag, bool by_arrow) {
  // While a tutorial runs the area may be opened but not closed, so the icons there stay in reach.
  if (!flag && GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()) return;
  if (flag == mainui_topright_is_toggle) return;
  mainui_topright_is_toggle = flag;
  Fire(MainUIEventType::RIGHTAREA_TOGGLE, flag, by_arrow);
}

void MainuiCtrl::PushTopRightToggle() {
  // Unlike the navigation buttons' push, which takes a flag, this one always opens the area, and
  // so does the chat's.
  saved_topright_ = mainui_topright_is_toggle;
  SetTopRightToggle(true);
}

void MainuiCtrl::PopTopRightToggle() {
  if (!saved_topright_) return;
  bool v = *std::exchange(saved_topright_, std::nullopt);
  SetTopRightToggle(v);
}

void MainuiCtrl::SetChatToggle(bool flag) {
  if (flag == mainui_chat_is_toggle) return;
  mainui_chat_is_toggle = flag;
  Fire(MainUIEventType::CHAT_TOGGLE, flag);
}

void MainuiCtrl::PushChatToggle() {
  saved_chat_ = mainui_chat_is_toggle;
  SetChatToggle(true);
}

void MainuiCtrl::PopChatToggle() {
  if (!saved_chat_) return;
  bool v = *std::exchange(saved_chat_, std::nullopt);
  SetChatToggle(v);
}

void MainuiCtrl::SetSimpleModel(bool flag) {
  // Fires even when the value stays the same. The event carries no flag, so listeners read
  // GetSimpleModel, and the field must be set first.
  simple_model_ = flag;
  Fire(MainUIEventType::MAINUI_SIMPLE_CHANGE);
}

MainuiMultiLayout* MainuiCtrl::GetRootLayout() const { return view_ ? view_->GetRootLayout() : nullptr; }

void MainuiCtrl::Open() {
  if (view_) view_->Open();
}

bool MainuiCtrl::UpdateIconListByViewName(std::string_view view_name) {
  if (!view_) return false;
  MainUiIconbar* bar = view_->GetIconbar();
  if (!bar) return false;
  // The key picks which group of icons is refreshed: a view whose icon has the area "top2" flushes
  // "icon_pos2". A view without an icon entry, or with an area not listed here, falls back to
  // "icon_pos".
  std::string_view key = "icon_pos";
  if (const FunIconCfg* cfg = bar->GetIconCfgByViewName(view_name)) {
    if (cfg->area == "top1") key = "icon_pos1";
    else if (cfg->area == "top2") key = "icon_pos2";
    else if (cfg->area == "botMid") key = "icon_bottom";
    else if (cfg->area == "topLeft") key = "top_left";
  }
  view_->Flush(0, key);
  // True means that a refresh was requested, not that the view has an icon. False means there was
  // no view or icon bar to ask.
  return true;
}

MainuiChat* MainuiCtrl::Chat() const { return view_ ? view_->GetChat() : nullptr; }

MainUiIcon* MainuiCtrl::InvateTip(int kind, int count, MainuiChat::TipCallback callback, int param, int effect_id, int,
                                  int) {
  MainuiChat* chat = Chat();
  if (!chat) return nullptr;
  // This test comes before the count is looked at, so on a cross server a call for another kind
  // neither adds nor removes a tip.
  if (Globals().IS_ON_CROSSSERVER && kind != MAINUI_TIP_TYPE::DeathDrop) return nullptr;
  // A positive count returns the icon from the chat part. Zero or less removes that kind's icon
  // and returns null, so null is a normal result for callers.
  if (count > 0) return chat->AddTipIcon(kind, std::move(callback), count, param, effect_id);
  chat->RemoveTipIcon(kind);
  return nullptr;
}

MainUiIcon* MainuiCtrl::GetTipIcon(int kind) const {
  MainuiChat* chat = Chat();
  return chat ? chat->GetTipIcon(kind) : nullptr;
}

void MainuiCtrl::SendSetAttackMode(int mode) {
  // Only sends the wish. The shown mode changes when the server answers through OnPKModeChange.
  auto& req = NewProtocol<CSSetPKMode>();
  req.set_mode(mode);
  SendProtocol(req);
}

void MainuiCtrl::OnPKModeChange(const SCPKModeChange& msg) {
  // A message without the field is ignored; reading it anyway would give the protobuf default as
  // if it were a chosen mode.
  if (!msg.has_mode()) return;
  const int mode = msg.mode();
  Log("MainuiCtrl: attack mode ", mode);
  // Stored before the view is tested, so the mode is kept even when there is no view to show it.
  if (data_) data_->SetPkMode(mode);
  if (!view_) return;
  if (MainuiHeadBar* head = view_->GetHeadbar()) head->SetAttackMode(mode);
  if (MainuiHpMpBar* bar = view_->GetHpMpBar()) bar->SetAttackMode(mode);
}

void MainuiCtrl::OnOpenOnHookGuide(const SCOpenOnHookGuide& msg) {
  if (!view_) return;
  // Type 1 only asks the skill bar for an effect. Other types start auto fight through the
  // button's own handler, and a role already fighting that way is left alone. Without a main role
  // the handler is still called.
  if (msg.on_hook_type() == 1) {
    view_->Flush(0, "act_skillbar_auto_fight_effect");
    return;
  }
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (role && role->GetIsAutoFight()) return;
  if (MainuiSkillBar* bar = view_->GetSkillbar()) bar->OnClickAutoFight();
}

void MainuiCtrl::OpenHorn(const std::optional<HornMessage>& message) {
  if (MainuiChat* chat = Chat()) chat->OpenHorn(message);
}

void MainuiCtrl::UpdatePrivateTip() {
  if (MainuiChat* chat = Chat()) chat->UpdataChatHead();
}

void MainuiCtrl::UpdateChat() {
  // The message in the event is not used: both chat parts are told to refresh their own content.
  if (!view_) return;
  if (MainuiChat* chat = view_->GetChat()) chat->UpdateWorldChatContent();
  if (MainuiSimpleChat* simple = view_->GetSimpleChat()) simple->UpdateWorldChatContent();
}

void MainuiCtrl::SetMainViewVisible(bool flag) {
  if (view_ && view_->GetRootNode()) view_->GetRootNode()->SetVisible(flag);
}

bool MainuiCtrl::GetMenuIsShow() const { return view_ && view_->GetMenuIsShow(); }

void MainuiCtrl::ShowNavRightPartImmediately() {
  if (view_) view_->ShowNavRightPartImmediately();
}

void MainuiCtrl::SetIsLowFpsWarn(bool flag) {
  MainuiSmallParts* parts = view_ ? view_->GetSmallparts() : nullptr;
  if (!parts) return;
  bool hiding_roles = Scene::Instance && Scene::Instance->is_pingbi_other_role;
  // The hint stays hidden when other roles are already hidden. This is judged at the time of the
  // call, so a later change of that setting shows only with the next call.
  parts->SetShieldingDescIconVisble(flag && !hiding_roles);
}

// Each completed scene change closes the navigation buttons. It goes through the setter, so
// nothing fires if they are closed already, and a state saved by a push is kept for its pop.
void MainuiCtrl::OnChangMap() { SetMainuiNavBtnToggle(false); }
