/*
 * Builds the login window in one of two forms and passes the player's login on. The constructor
 * asks the current adapter once whether it has its own login and keeps the answer in sdk_login_,
 * which picks the textures, the layout and the branch taken in LoadCallBack. Both forms end in
 * OnClickLogin, which starts the channel's login or hands the typed account to LoginController.
 */
#include "game/login/agent_login_view.h"

#include "agent/agent_adapter.h"
#include "core/render_unit.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"

namespace {
// The box's frame is the login sheet's panel stretched around its centre rectangle, drawn
// behind the text.
engine::RefPtr<engine::EditBox> MakeBox(const XuiPlaceholder& p, const char* name) {
  auto box = engine::EditBox::Create({p.w, p.h});
  box->SetName(name);
  box->SetAnchorPoint({0.5, 0.5});
  box->SetPosition(p.x, p.y);
  box->SetFontSize(LOGIN_FONT_SIZE);
  box->SetFontColor({176, 166, 148});  // G_W of the palette
  auto frame = engine::ImageView::Create(ResPath::GetLogin("img9_longin_bg2"));
  frame->SetName("edit_frame");
  frame->SetScale9Enabled(true);
  // Only this inner rectangle stretches; the borders around it keep their thickness at whatever
  // size the box has.
  frame->SetCapInsets({18, 15, 15, 13});
  frame->SetContentSize({p.w, p.h});
  box->AddChild(frame, -1);
  return box;
}
}  // namespace

AgentLoginView::AgentLoginView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_AGENT_LOGIN;
  AgentAdapter* a = AgentAdapter::Current();
  sdk_login_ = a && a->HasLogin();
  if (sdk_login_) {
    // The SDK builds' window has no layout: a logo and a retry button made in code.
    texture_path_list = {"res/xui/login.png"};
    // Leaves config_tab unset, so GetNode finds only what BuildSdkLogin registers through AddNode.
    return;
  }
  is_async_load = false;
  texture_path_list = {"res/xui/login.png", "res/xui/role_create.png"};
  config_tab = {XuiConfigEntry{"login_ui_cfg", 3, {0}}};
}

void AgentLoginView::BuildSdkLogin(double w, double h) {
  engine::Layout* root = GetRootNode();
  if (!root) return;
  auto logo = engine::ImageView::Create(ResPath::GetLogoPath());
  logo->SetName("img_agent_logo");
  logo->SetAnchorPoint({0.5, 0.5});
  logo->SetPosition(w / 2, kSdkLogoY);
  root->AddChild(logo);
  AddNode("img_agent_logo", logo, "image");
  auto btn = engine::Button::Create(ResPath::GetLogin("login_btn_bg"));
  btn->SetName("btn_agent_login");
  btn->SetAnchorPoint({0.5, 0.5});
  // A third of the height keeps the button under the logo: on a screen 720 high it stands at 240,
  // the logo at 500.
  btn->SetPosition(w / 2, h / 3);
  auto label = engine::ImageView::Create(ResPath::GetLogin("font_login"));
  label->SetAnchorPoint({0.5, 0.5});
  // A child's position counts from its parent's lower left corner, so half the button's size
  // centres the label.
  label->SetPosition(btn->GetContentSize().width / 2, btn->GetContentSize().height / 2);
  btn->AddChild(label);
  root->AddChild(btn);
  AddNode("btn_agent_login", btn, "button");
  XUI::AddClickEventListener(btn.get(), [this](engine::Node*) { OnClickLogin(); });
}

void AgentLoginView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The nodes are built on the first load only; a second pass would add another set of boxes and
  // click listeners.
  if (loaded_times > 1) return;
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 1280;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 720;
  if (engine::Layout* root = GetRootNode()) root->SetContentSize({w, h});
  // SDK builds go into the channel's login at once; the button retries.
  if (sdk_login_) {
    // The window is built before the login starts, so the retry button is already there if the
    // channel login does not go through.
    BuildSdkLogin(w, h);
    OnClickLogin();
    return;
  }
  engine::Node* layout = GetNode("layout_login");
  if (!layout) return;
  layout->SetPosition(w / 2, h / 2);
  // A placeholder missing from the layout falls back to a default one, so both boxes exist and the
  // calls below need no null check.
  user_name_ = MakeBox(GetPlaceholder("ph_user_name").value_or(XuiPlaceholder{}), "edit_user_name");
  pass_ = MakeBox(GetPlaceholder("ph_pass").value_or(XuiPlaceholder{}), "edit_pass");
  pass_->SetPasswordMode(true);
  pass_->SetText("123456");
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults)
    user_name_->SetText(ud->GetStringForKey("last_account"));
  layout->AddChild(user_name_, 1);
  layout->AddChild(pass_, 1);
  // Found by name like the layout's own nodes.
  AddNode("edit_user_name", user_name_, "edit_box");
  AddNode("edit_pass", pass_, "edit_box");
  XUI::AddClickEventListener(GetNode("layout_btn_login"), [this](engine::Node*) { OnClickLogin(); });
}

void AgentLoginView::ReleaseCallBack() {
  // OnClickLogin tests user_name_ before reading it, so a call after the release sees an empty
  // account, not a dead box.
  user_name_.reset();
  pass_.reset();
}

void AgentLoginView::OnClickLogin() {
  if (AgentAdapter* a = AgentAdapter::Current(); sdk_login_ && a && a->HasLogin()) {
    if (a->HasInit()) a->Init();
    if (LoginController::Instance) LoginController::Instance->ChannelLogin();
    return;
  }
  const std::string account = user_name_ ? user_name_->GetText() : std::string();
  // Stored before the login goes on, so the next LoadCallBack fills the box with this account
  // whatever the login's outcome.
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults) ud->SetStringForKey("last_account", account);
  if (LoginController::Instance) LoginController::Instance->LoginPlatSucc(account);
}
