/*
 * Runs the role creation window: the player picks a sex, gets a random name or types one, and
 * sends the request through the login controller. SexHandler and ProfChange store the choice and
 * hand over to TurnComplete, which redraws the model and buttons and draws a new name.
 * EnterCreateRole takes the name through CheckName and a send interval before anything leaves.
 * While the window is up the login view's panels are hidden, and ReturnToLogin brings them back.
 * The model preview and the background helpers are separate, so they work on whatever node they
 * are given.
 */
#include "game/login/role_create_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/startup_config.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/file_system.h"
#include "engine/http/base64.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/platform/random.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/chat/chat_filter.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"
#include "game/login/login_verify.h"
#include "game/login/login_view.h"
#include "game/login/main_prober.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Working byte by byte does not harm UTF-8, since the bytes of a multi-byte character are all
// above the ASCII range. For the same reason the ideographic space passes through here and needs
// its own test.
std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!IsSpace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// The name box's "return": whitespace and ideographic spaces go, and a long name is cut.
void ExamineEditNameNum(engine::EditBox* box, std::size_t limit) {
  std::string text = WithoutSpaces(box->GetText());
  std::string out;
  for (char32_t cp : engine::utf8::Decode(text))
    if (cp != U'\u3000') out += engine::utf8::Encode(cp);
  if (engine::utf8::Length(out) > limit) {
    out = engine::utf8::TruncateByUnits(out, limit);
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), static_cast<int>(limit)));
  }
  // Written back even when nothing was cut, so that removed spaces also vanish from the box.
  box->SetText(out);
}
}  // namespace

// Sex is 0 or 1 and profession 1 to 3, while the table counts both from 0: sex 1 with profession 2
// reads [1][1]. Other pairs give an empty list and are logged once per pair, not on each redraw.
std::vector<int> RoleModelEffects(int sex, int prof) {
  if (sex < 0 || sex > 1 || prof < 1 || prof > 3) {
    if (engine::logging::FirstTime(engine::logging::Concat("RoleModelEffects ", sex, " ", prof)))
      Log("RoleModelEffects: no preview for sex ", sex, " and profession ", prof);
    return {};
  }
  const auto& ids = ROLE_MODEL_SHOW_EFFECT[static_cast<std::size_t>(sex)][static_cast<std::size_t>(prof - 1)];
  return {ids.begin(), ids.end()};
}

// Starts from a released state, so a null holder leaves the preview empty and the later calls on
// it do nothing. The platform effect is given order -1 to stand behind the model.
void RolePreview::Create(engine::Node* holder) {
  Release();
  if (!holder) return;
  model_ = GroupAnimateSprite::Create([](int id) { return ResPath::GetEffectUiAnimPath(id); });
  model_->SetName("role_model");
  holder->AddChild(model_);
  platform_ = HandleRenderUnit::CreateEffect(std::to_string(kRoleModelBgEffect), holder, -1, {}, {}, 0, -250);
}

// Needs Create first. An unknown pair hands the model an empty group.
void RolePreview::Show(int sex, int prof) {
  if (!model_) return;
  model_->SetGroup(RoleModelEffects(sex, prof));
  model_->Play(COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void RolePreview::Stop() {
  if (model_) model_->Stop();
}

// The platform has to leave its parent before the pointer to it is cleared. A repeated call finds
// null and changes nothing.
void RolePreview::Release() {
  if (platform_) platform_->RemoveFromParent();
  platform_ = nullptr;
  model_ = nullptr;
}

void AddRoleWindowBackground(engine::Node* root) {
  if (!root) return;
  const engine::Size screen = root->GetContentSize();
  const std::string own = ResPath::GetAgentRes("Createrole_bg.jpg");
  const engine::FileSystem* fs = engine::Services::Get().files;
  // Without a file system the agent's picture counts as absent and the built-in painting is used.
  const bool has_own = fs && fs->FindInSearchPaths(own).has_value();
  auto bg = engine::ImageView::Create(has_own ? own : ResPath::GetBigPainting("role_create", true));
  bg->SetName("img_role_bg");
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition(screen.width / 2, screen.height / 2);
  root->AddChild(bg, -1);
  // The painting keeps its own size in the centre, so this stretched picture one layer further
  // back fills whatever part of the screen it does not reach.
  auto backdrop = engine::ImageView::Create(ResPath::GetCommon("img9_9"));
  backdrop->SetScale9Enabled(true);
  backdrop->SetContentSize(screen);
  root->AddChild(backdrop, -2);
}

// Returns the size used even for a null root, which gets no background. With no render unit the
// size is 1280 by 720.
engine::Size FitRoleWindowToScreen(engine::Layout* root) {
  const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                        HandleRenderUnit::Instance->GetHeight()}
                                                         : engine::Size{1280, 720};
  if (!root) return screen;
  // Must come before the background is added, because that reads the screen size from the root.
  root->SetContentSize(screen);
  AddRoleWindowBackground(root);
  return screen;
}

RoleCreateView::RoleCreateView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"role_create_ui_cfg", 1, {0}}};
  texture_path_list = {"res/xui/role_create.png", "res/xui/login.png"};
  // The profession-1 models of both sexes are on their way before the window first shows.
  // (The store-review window shows no model.)
  if (Globals().IS_AUDIT_VERSION) return;
  std::vector<int> first_prof;
  for (int sex = 0; sex <= 1; ++sex)
    for (int id : ROLE_MODEL_SHOW_EFFECT[static_cast<std::size_t>(sex)][0]) first_prof.push_back(id);
  // Uses the same path function as RolePreview::Create, so the sheets fetched here are the ones
  // the preview plays.
  PreloadEffectSheets(first_prof, [](int id) { return ResPath::GetEffectUiAnimPath(id); });
}

void RoleCreateView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would add the background, sex pictures and click listeners again to the same
  // nodes.
  if (loaded_times > 1) return;
  const engine::Size screen = FitRoleWindowToScreen(GetRootNode());
  if (engine::Node* c = GetNode("layout_create_container")) c->SetPosition(screen.width / 2, screen.height / 2);
  InitNameBox();
  // Each sex button holds its picture, greyed while the other sex is chosen.
  for (int sex = 0; sex <= 1; ++sex) {
    engine::Node* btn = GetNode("btn_sex" + std::to_string(sex));
    if (!btn) continue;
    auto img = engine::ImageView::Create(ResPath::GetRoleCreate("sex_" + std::to_string(sex)));
    img->SetName("sex_img");
    img->SetAnchorPoint({0.5, 0.5});
    img->SetPosition(btn->GetContentSize().width / 2, btn->GetContentSize().height / 2);
    btn->AddChild(img);
  }
  preview_.Create(GetNode("role_model_layout"));
  // Paired with the unload in ReleaseCallBack; both lists must name the same sounds.
  if (AudioManager::Instance)
    AudioManager::Instance->PreloadEffectList({AudioEffect::CreateSelectMale, AudioEffect::CreateSelectFemale});
  XUI::AddClickEventListener(GetNode("btn_sex0"), [this](engine::Node*) { SexHandler(0); });
  XUI::AddClickEventListener(GetNode("btn_sex1"), [this](engine::Node*) { SexHandler(1); });
  XUI::AddClickEventListener(GetNode("btn_random"), [this](engine::Node*) { RandomName(); });
  XUI::AddClickEventListener(GetNode("btn_enter"), [this](engine::Node*) { EnterCreateRole(); });
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) { ReturnToLogin(); });
}

void RoleCreateView::InitNameBox() {
  auto* box = GetNode<engine::EditBox>("edit_name_1");
  if (!box) return;
  box->SetFontSize(ROLE_CREATE_FONT_SIZE);
  box->SetFontColor({125, 122, 120});
  box->SetListener([](engine::EditBox* b, engine::EditBox::Event e) {
    if (e == engine::EditBox::Event::Returned) ExamineEditNameNum(b, kNameMaxUnits);
  });
}

// Only halts the animation; the nodes stay until ReleaseCallBack.
void RoleCreateView::CloseCallBack() { preview_.Stop(); }

void RoleCreateView::ReleaseCallBack() {
  preview_.Release();
  if (AudioManager::Instance)
    AudioManager::Instance->UnloadEffectList({AudioEffect::CreateSelectMale, AudioEffect::CreateSelectFemale});
}

void RoleCreateView::SetNameText(const std::string& text) {
  if (auto* box = GetNode<engine::EditBox>("edit_name_1")) box->SetText(text);
}

// A missing box reads as an empty name, which CheckName refuses.
std::string RoleCreateView::GetNameText() {
  auto* box = GetNode<engine::EditBox>("edit_name_1");
  return box ? box->GetText() : std::string();
}

void RoleCreateView::OpenRoleCreate() {
  SetCreateVisible(true);
  // Set directly, because SexHandler would return at once if the draw matched the current sex.
  role_sex = engine::Random::Int(0, 1);
  ResetRolePosition();
}

// Pressing the chosen sex again must not reach TurnComplete, which would replay the sound and
// replace a typed name.
void RoleCreateView::SexHandler(int sex) {
  if (sex == role_sex) return;
  role_sex = sex;
  TurnComplete();
}

void RoleCreateView::RandomName() { SetNameText(UserVo::RandomName(role_sex)); }

// With force the redraw happens even for the profession already chosen.
void RoleCreateView::ProfChange(int prof, bool force) {
  if (prof == prof_index && !force) return;
  prof_index = prof;
  TurnComplete();
}

// Reads role_sex and prof_index, so callers store the new choice first. It ends by overwriting the
// name box with a name for the current sex, and anything typed there is lost.
void RoleCreateView::TurnComplete() {
  preview_.Show(role_sex, prof_index);
  for (int sex = 0; sex <= 1; ++sex) {
    engine::Node* btn = GetNode("btn_sex" + std::to_string(sex));
    if (!btn) continue;
    if (auto* img = dynamic_cast<engine::ImageView*>(btn->GetChildByName("sex_img"))) img->SetGrey(sex != role_sex);
  }
  if (AudioManager::Instance)
    AudioManager::Instance->PlayOnlyEffect(
        role_sex == 1 ? AudioEffect::CreateSelectFemale : AudioEffect::CreateSelectMale, 10);
  RandomName();
}

void RoleCreateView::SetLoginPanelsHidden(bool hidden) {
  LoginView* login = LoginController::Instance ? LoginController::Instance->GetLoginView() : nullptr;
  if (!login || !login->GetRootNode()) return;
  // Hiding turns all four off. Showing turns on the three server panels but keeps "layout_bg" off,
  // so the two directions are not mirror images.
  for (const char* name : {"layout_bg", "layout_select_sever_list", "layout_server_recommend", "layout_all"})
    if (engine::Node* n = login->GetNode(name)) n->SetVisible(hidden ? false : std::string_view(name) != "layout_bg");
  if (engine::Node* first = login->GetNode("layout_first_logon")) first->SetVisible(!hidden);
}

void RoleCreateView::SetCreateVisible(bool shown) {
  role_create_view_is_show = shown;
  SetLoginPanelsHidden(shown);
}

// Returns the message to show, or nothing when the name is good. An empty name returns before
// filtered is set; every other outcome leaves the filtered text in it for the caller.
std::optional<RoleCreateView::Refusal> RoleCreateView::CheckName(const std::string& typed, std::string& filtered) {
  if (typed.empty()) return Refusal{"Login", "EditName"};
  filtered = ChatFilter::Instance ? ChatFilter::Instance->Filter(typed) : engine::utf8::Valid(typed);
  // Both limits apply: display width, and the number of characters. Either one alone is enough to
  // refuse.
  if (engine::utf8::DisplayUnits(filtered) > kNameMaxUnits || engine::utf8::Length(filtered) > kNameMaxChars)
    return Refusal{"Login", "NameToLong"};
  // The last test compares byte counts, so a space or any change of length made by the filter
  // refuses the name: "ab c" has 4 bytes typed and 3 without the space. An asterisk in the
  // filtered text is refused as well.
  if ((ChatFilter::Instance && ChatFilter::Instance->IsIllegal(filtered, true)) ||
      filtered.find('*') != std::string::npos || WithoutSpaces(filtered).size() != typed.size())
    return Refusal{"Common", "IllegalContent"};
  return std::nullopt;
}

void RoleCreateView::EnterCreateRole() {
  const std::string typed = GetNameText();
  std::string filtered;
  const std::optional<Refusal> refusal = CheckName(typed, filtered);
  // Done before the refusal is reported, so the box shows the filtered text the message is about.
  // An empty entry leaves role_name alone.
  if (!typed.empty()) {
    role_name = filtered;
    SetNameText(filtered);
  }
  if (refusal) {
    SysMsgCtrl::Float(Language::Text(refusal->module, refusal->key));
    return;
  }
  if (GLOBAL_CONFIG().Switch("open_CharacterCreation") == false) {
    SysMsgCtrl::Float(Language::Text("Common", "NotCreateRoleTip"));
    return;
  }
  // Limits repeated presses. After a send at 100, a press at 101 is ignored and one at 102 goes
  // through; a stored time of 0 means nothing was sent yet and never blocks.
  if (!(Status::NowTime > last_send_create_time + 1) && last_send_create_time > 0) return;
  MainProber::Step(MainProber::STEP_SERVER_CREATE_ROLE_BEG, role_name, prof_index, role_sex);
  if (MainProber::HasStep2() && GameVoManager::Instance) {
    const UserVo& u = GameVoManager::Instance->GetUserVo();
    MainProber::Step2(MainProber::PHP_PUSH_CREATE_ROLE_START, VerifyUserId(u.plat_name), u.plat_server_id,
                      engine::Base64::Encode(role_name));
  }
  // Set only once all checks have passed, so a refused name does not start the wait.
  last_send_create_time = Status::NowTime;
  if (LoginController::Instance) LoginController::Instance->SendCreateRole(role_name, prof_index, role_sex);
}

void RoleCreateView::ReturnToLogin() {
  SetCreateVisible(false);
  role_name.clear();
  SetNameText("");
  LoginController* c = LoginController::Instance;
  // Without the value manager the player counts as having no roles and goes back to login instead
  // of role selection.
  const bool has_roles = GameVoManager::Instance && !GameVoManager::Instance->GetUserVo().GetRoleList().empty();
  if (c) {
    if (has_roles) c->DoOpenCombineSelectRoleView();
    else c->CreateRoleViewReturnLogin();
  }
  // Stays last: the close mode destroys the window, and the steps above still use its nodes and
  // fields.
  Close();
}
