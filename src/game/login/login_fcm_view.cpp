/*
 * Two modal windows over the login screen: the anti-addiction notice with its achievement reward,
 * and the real-name form. The controller opens the notice and then flushes it with a text or a
 * bare refresh, while its reward buttons follow the achievement data through an event bound on
 * load and unbound on release. The form filters each box when editing ends, checks both on
 * confirm, stores the number on the user object and then has the main UI update the form's icon.
 */
#include "game/login/login_fcm_view.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/achieve/achieve_award_cells.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/login/login_consts.h"
#include "game/login/login_fcm_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/event_system.h"

namespace {
constexpr int kCellCount = 5;
constexpr int kIdCardLength = 18;

engine::Size ScreenSize() {
  // A fixed size stands in until the render unit exists, so centring still has numbers to work
  // with.
  if (!HandleRenderUnit::Instance) return {1136, 640};
  return {HandleRenderUnit::Instance->GetWidth(), HandleRenderUnit::Instance->GetHeight()};
}

// The root covers the screen and the panel sits at its centre.
void CentrePanel(XuiBaseView& view, std::string_view panel) {
  const engine::Size screen = ScreenSize();
  if (engine::Layout* root = view.GetRootNode()) root->SetContentSize(screen);
  if (engine::Node* n = view.GetNode(panel)) n->SetPosition(screen.width / 2, screen.height / 2);
}

UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }
}  // namespace

// ---- the notice ----

LoginFcmView::LoginFcmView() : XuiBaseView(ViewName::Fcm) {
  is_modal = true;
  // Twenty above ZORDER_LOGIN, to lie over windows placed at the login order itself.
  zorder = ZORDER_LOGIN + 20;
  config_tab = {XuiConfigEntry{"login_ui_cfg", 5, {0}}};
  texture_path_list = {"res/xui/login.png"};
}

void LoginFcmView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The nodes and listeners below are added once; running this again would double them and
  // overwrite achieve_handle_, leaving the first binding with no handle to unbind it.
  if (loaded_times > 1) return;
  CentrePanel(*this, "layout_fcm");
  cells_ = MakeAchieveAwardCells(*this, GetNode("layout_gift_cells"), kCellCount, AchieveData::FcmAchievenID,
                                 AwardBind::None);
  if (auto* scroll = GetNode<engine::ScrollView>("scroll_fcm_rule")) {
    const engine::Size view = scroll->GetContentSize();
    auto rich = engine::RichText::Create();
    rich->SetWrapWidth(view.width);
    RichTextUtil::ParseRichText(rich.get(), Language::Text("Login", "FcmRule"));
    // The container is never shorter than the visible area, so a short text still starts at the
    // top. With a view 300 high, a text of 180 gives max(200, 300) = 300, and one of 500 gives
    // 520, which scrolls.
    const double h = std::max(rich->GetLaidOutSize().height + 20, view.height);
    scroll->SetInnerContainerSize({view.width, h});
    // Anchored by its top edge at height h, the text hangs down from the top of the container.
    rich->SetAnchorPoint({0.5, 1});
    rich->SetPosition(view.width / 2, h);
    scroll->AddToContainer(rich);
    scroll->JumpToTop();
  }
  XUI::AddClickEventListener(GetNode("btn_quit"), [this](engine::Node*) { Close(); });
  XUI::AddClickEventListener(GetNode("btn_check"),
                             [](engine::Node*) { SysMsgCtrl::Float(Language::Text("Login", "FcmCheckTip")); });
  // Only sends the claim. The button changes once ACHIEVE_DATA_CHANGE brings the new state, not on
  // the click.
  XUI::AddClickEventListener(GetNode("btn_reward"), [](engine::Node*) {
    if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(AchieveData::FcmAchievenID);
  });
  // The handler captures this, so the handle is kept for ReleaseCallBack to unbind.
  achieve_handle_ = GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { RefreshButtons(); });
  RefreshButtons();
}

// Shows exactly one of three nodes when all are present: btn_check while unfinished, btn_reward
// when finished and unclaimed, img_reward once claimed.
void LoginFcmView::RefreshButtons() {
  const AchieveAwardState s =
      AchieveData::Instance ? AchieveData::Instance->GetAwardState(AchieveData::FcmAchievenID) : AchieveAwardState{};
  const bool claimable = s.finish != 0 && s.reward == 0;
  const bool claimed = s.finish != 0 && s.reward != 0;
  if (engine::Node* n = GetNode("btn_reward")) n->SetVisible(claimable);
  if (engine::Node* n = GetNode("btn_check")) n->SetVisible(s.finish == 0);
  if (engine::Node* n = GetNode("img_reward")) n->SetVisible(claimed);
}

void LoginFcmView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (auto it = param_t.find("fcm_type"); it != param_t.end()) {
    // Accepts either an object holding "text" or the bare value; anything but a string leaves the
    // shown text as it was.
    const nlohmann::json& text = it->is_object() && it->contains("text") ? (*it)["text"] : *it;
    if (auto* rich = GetNode<engine::RichText>("rich_alert_tip"); rich && text.is_string())
      RichTextUtil::ParseRichText(rich, text.get<std::string>(), RichTextUtil::kDefaultFontSize, COLOR3B::YELLOW);
  }
  // Tested apart from fcm_type, so one flush may carry both keys.
  if (param_t.contains("achieve_type")) RefreshButtons();
}

// Unbinds before the nodes go, since RefreshButtons would otherwise run for a released window.
// Zeroing the handle makes a second release harmless.
void LoginFcmView::ReleaseCallBack() {
  if (achieve_handle_) GlobalEventSystem::UnBind(achieve_handle_);
  achieve_handle_ = 0;
  cells_.clear();
}

// ---- the real-name form ----

LoginFcmIndentView::LoginFcmIndentView() : XuiBaseView(ViewName::FcmIdent) {
  is_modal = true;
  zorder = ZORDER_LOGIN + 20;
  config_tab = {XuiConfigEntry{"login_ui_cfg", 6, {0}}};
  texture_path_list = {"res/xui/login.png"};
}

void LoginFcmIndentView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  CentrePanel(*this, "layout_fcm_ident");
  engine::Node* panel = GetNode("layout_fcm_ident");
  if (!panel) return;
  if (auto ph = GetPlaceholder("ph_ident_desc")) {
    auto rich = engine::RichText::Create();
    rich->SetWrapWidth(ph->w);
    rich->SetVerticalSpace(5);
    RichTextUtil::ParseRichText(rich.get(), "根据国家规定,为了保障您的权益,请登记本人实名信息,未完成将影响您的游戏收益",
                                20, COLOR3B::GREEN);
    // Top-left anchor on the placeholder's upper edge, so extra lines grow downwards: y 100 and
    // height 40 put the top at 140.
    rich->SetAnchorPoint({0, 1});
    rich->SetPosition(ph->x, ph->y + ph->h);
    AddNode("rich_ident_desc", rich, "rich_text");
    panel->AddChild(rich);
  }
  // Builds one input box on its placeholder and registers it under name, which is how OnClickOk
  // finds it. A missing placeholder skips the box, and OnClickOk then does nothing.
  auto make_box = [&](const char* ph_name, const char* name, const char* placeholder,
                      std::string (*filter)(std::string_view)) {
    auto ph = GetPlaceholder(ph_name);
    if (!ph) return;
    auto box = engine::EditBox::Create({ph->w, ph->h}, ResPath::GetLogin("img9_longin_bg2"));
    box->SetAnchorPoint({0, 0});
    box->SetPosition(ph->x, ph->y);
    box->SetFontSize(LOGIN_FONT_SIZE);
    box->SetMaxLength(kIdCardLength);
    box->SetPlaceHolder(placeholder);
    // The filter runs only when editing ends, so a half-typed number is not wiped at each key. It
    // is captured by value because the listener outlives this call.
    box->SetListener([filter](engine::EditBox* b, engine::EditBox::Event e) {
      if (e == engine::EditBox::Event::Returned) b->SetText(filter(b->GetText()));
    });
    AddNode(name, box, "edit_box");
    panel->AddChild(box);
  };
  make_box("ph_id_card", "edit_id_card", "请输入18位身份证号码", &FilterIdCardInput);
  make_box("ph_ident_name", "edit_user_name", "请输入姓名", &FilterNameInput);
  XUI::AddClickEventListener(GetNode("btn_ok"), [this](engine::Node*) { OnClickOk(); });
}

// Checks the number first, then the name, and reports one problem at a time; on either the form
// stays open with its input kept. The name only has to be non-empty.
void LoginFcmIndentView::OnClickOk() {
  auto* id_box = GetNode<engine::EditBox>("edit_id_card");
  auto* name_box = GetNode<engine::EditBox>("edit_user_name");
  if (!id_box || !name_box) return;
  const UserVo::IdCardCheck check = UserVo::GetIDCardValidate(id_box->GetText());
  if (!check.valid) {
    SysMsgCtrl::Float(check.message);
    return;
  }
  if (name_box->GetText().empty()) {
    SysMsgCtrl::Float("姓名不能为空!");
    return;
  }
  if (UserVo* u = User()) u->SaveUserIdCardInfo(id_box->GetText());
  Close();
  SysMsgCtrl::Float("认证成功!");
  // Must follow the save: the icon rule set in InitFcm shows the icon only while no number is
  // stored.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::FcmIdent);
}
