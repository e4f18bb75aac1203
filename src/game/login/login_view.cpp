/*
 * Runs the login window from the choice of a server to the end of the loading panel. After the
 * platform login the servers come from the startup config, are sorted into tabs and shown; a
 * chosen one passes the checks of ConfirmServer, which records it in the user record and the data
 * cache before it connects. The loading panel then blends resource bytes and preload percent into
 * one bar. The window closes when that bar has completed and the scene has been entered, in
 * whichever order these happen. The layout must be built first, so a reconnect asked for earlier
 * waits for LoadCallBack.
 */
#include "game/login/login_view.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <set>

#include "agent/agent_adapter.h"
#include "agent/agent_ms.h"
#include "audio/audio_manager.h"
#include "config/startup_config.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/random.h"
#include "engine/platform/res_manager.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/base_render.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/login/cross_server_record.h"
#include "game/login/local_role_info.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"
#include "game/login/main_prober.h"
#include "game/perload/perload_ctrl.h"
#include "game/role/role_display.h"
#include "core/scene_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "net/game_net.h"
#include "runtime/format_text.h"
#include "runtime/process.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
namespace Key = LoginCacheKey;

// A position inside the background composite, not on the screen: the door is a child of login_bg
// and moves and scales with it.
constexpr double kDoorX = 1489, kDoorY = 480;
// The composite's anchor: centred across, 30 % up its height.
constexpr double kBgAnchorY = 0.3;
// One list serves both the preload in the constructor and SetGroup, so the sheets requested early
// are the ones the door uses.
const std::vector<int> kDoorEffects = {214, 215, 216, 217, 218};
// A frame time that never runs out: the door stands on its first frame.
constexpr double kStandStill = 4294967295.0;
// Three columns by four rows give 12 cells; the tab of servers with roles has two rows, so 6
// cells, each 110 high instead of 54.
constexpr int kGridCols = 3;
constexpr int kGridRows = 4;
constexpr int kHasRoleGridRows = 2;
constexpr int kLoadingTailEffect = 990;
constexpr double kLoadingTailScale = 1.5;

// Null while the manager does not exist, so callers test the result. Otherwise it points at the
// record the manager hands out, and what ConfirmServer writes through it is there for later
// readers.
UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }

bool IsTestAccount() {
  UserVo* u = User();
  return u && u->plat_account_type == PLAT_ACCOUNT_TYPE_TEST;
}

engine::Size ScreenSize() {
  // Without a render unit the layout sums still get a usable, nonzero size.
  if (!HandleRenderUnit::Instance) return {1136, 640};
  return {HandleRenderUnit::Instance->GetWidth(), HandleRenderUnit::Instance->GetHeight()};
}

// An empty path or an absent file service counts as not found, so callers fall back to the
// built-in picture.
bool PackageHas(const std::string& path) {
  const engine::FileSystem* fs = engine::Services::Get().files;
  return !path.empty() && fs && fs->FindInSearchPaths(path).has_value();
}

// Converts to the time zone of the device. The result has to fit 64 bytes with its terminator, as
// strftime leaves the buffer unspecified otherwise; the longest format used here, "%Y/%m/%d
// %H:%M", takes 16 characters for a four-digit year.
std::string LocalTime(std::int64_t t, const char* fmt) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, fmt, &tm);
  return buf;
}

using node_util::SetText;

// A full-screen nine-slice backdrop, a little larger than the screen on every side.
engine::RefPtr<engine::ImageView> MakeBackdrop(engine::Size screen) {
  auto img = engine::ImageView::Create(ResPath::GetCommon("img9_9"));
  img->SetScale9Enabled(true);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetContentSize({screen.width + 50, screen.height + 150});
  img->SetPosition(screen.width / 2, screen.height / 2);
  return img;
}

// The path may be empty: cells create such a picture first and load its texture once they have
// data.
engine::RefPtr<engine::ImageView> MakeImage(const std::string& path, engine::Vec2 at,
                                            engine::Vec2 anchor = {0.5, 0.5}) {
  auto img = engine::ImageView::Create(path);
  img->SetAnchorPoint(anchor);
  img->SetPosition(at.x, at.y);
  return img;
}

// A nine-slice picture that fills a cell of that size.
engine::RefPtr<engine::ImageView> MakeCellBackground(const std::string& path, engine::Size size) {
  auto img = MakeImage(path, {size.width / 2, size.height / 2});
  img->SetScale9Enabled(true);
  img->SetContentSize(size);
  return img;
}

// The default anchor is the middle of the left edge, so text grows to the right of the point;
// centred texts pass {0.5, 0.5}.
engine::RefPtr<engine::Text> MakeText(double size, engine::Vec2 at, engine::Vec2 anchor = {0, 0.5}) {
  auto t = engine::Text::Create({}, size);
  t->SetAnchorPoint(anchor);
  t->SetPosition(at.x, at.y);
  return t;
}

constexpr engine::Color3B kCellSelected{0xff, 0xe4, 0x8d};
constexpr engine::Color3B kCellNormal{0x80, 0x6a, 0x5c};

// What both server cells draw: the background, the state picture and the display name; a cell
// without a server stays out of sight (the spare cells of a grid page).
class ServerCell : public BaseRender {
 protected:
  // A subclass calls this from CreateChild. It has to run before FlushServer, which uses state_
  // and name_ without a null test. The picture and the name share row_y and so stay on one line.
  void BuildServerParts(engine::Size size, const std::string& bg, double row_y, double name_size) {
    SetContentSize(size);
    bg_ = MakeCellBackground(bg, size);
    AddChild(bg_, -1);
    state_ = MakeImage({}, {30, row_y});
    AddChild(state_);
    name_ = MakeText(name_size, {56, row_y});
    AddChild(name_);
    SetVisible(false);
  }
  // Returns the entry so that the subclass can go on drawing, or null when it has to stop because
  // the cell has just been hidden.
  const ServerEntry* FlushServer() {
    const ServerEntry* e = GetDataAs<ServerEntry>();
    SetVisible(e != nullptr);
    if (!e) return nullptr;
    SetName("server_item_" + std::to_string(e->id));
    // The flag picks the picture by its number: flag 5 loads "point_5".
    state_->LoadTexture(ResPath::GetLogin("point_" + std::to_string(e->flag)));
    name_->SetString(ServerDisplayName(*e));
    return e;
  }
  // Draws nothing in place of the base's effect; LoginServerItem shows its selection by texture
  // and text colour instead.
  void CreateSelectEffect() override {}

  engine::RefPtr<engine::ImageView> bg_, state_;
  engine::RefPtr<engine::Text> name_;
};

// A server of a group or slot, drawn as a toggle, with the "new" badge on recommended servers;
// a tap chooses it.
class LoginServerItem : public ServerCell {
 protected:
  void CreateChild() override {
    BuildServerParts({293, 54}, ResPath::GetLogin("btn_server_normal"), 27, 25);
    // The badge is centred at (261, 40), near the top right corner of the 293 by 54 cell.
    new_ = MakeImage(ResPath::GetLogin("bg_5"), {293 - 32, 54 - 14});
    AddChild(new_, 1);
  }
  void OnFlush() override {
    const ServerEntry* e = FlushServer();
    if (!e) return;
    new_->SetVisible(e->flag == 1);
    // Without this call the name would keep its creation colour until the selection first changed.
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    // The null tests let a selection change arrive before CreateChild has made the parts.
    if (bg_) bg_->LoadTexture(ResPath::GetLogin(selected ? "btn_server_select" : "btn_server_normal"));
    if (name_) name_->SetTextColor(selected ? kCellSelected : kCellNormal);
  }

 private:
  engine::RefPtr<engine::ImageView> new_;
};

// A server where this device holds roles: the server, and the role last used there (else the
// first) with its head, level and name.
class LoginHasRoleServerItem : public ServerCell {
 protected:
  void CreateChild() override {
    BuildServerParts({293, 110}, ResPath::GetLogin("all_character_bg"), 88, 24);
    name_->SetTextColor({0xff, 0xec, 0x85});
    head_ = MakeImage({}, {52, 40});
    head_->SetName("img_role_head");
    head_->SetScale(0.8);
    AddChild(head_);
    badge_ = MakeImage(ResPath::GetLogin("circle_2"), {84, 20});
    AddChild(badge_, 1);
    level_ = MakeText(16, {84, 20}, {0.5, 0.5});
    level_->SetName("txt_role_level");
    AddChild(level_, 2);
    role_name_ = MakeText(20, {112, 40});
    role_name_->SetName("txt_role_name");
    AddChild(role_name_);
  }
  void OnFlush() override {
    const ServerEntry* e = FlushServer();
    if (!e) return;
    // The roles are read again at each flush. The chosen role may point into this vector, so the
    // vector has to live until the last use of role below.
    const std::vector<LocalRole> roles = LoadRoleLocalInfo(e->id);
    const LocalRole* role = NearLoginRole(roles, GetNearLoginId(e->id));
    // The four role parts share one visibility, so a cell reused for a server without roles does
    // not keep the head, level or name of an earlier one.
    for (engine::Node* n : {static_cast<engine::Node*>(head_.get()), static_cast<engine::Node*>(badge_.get()),
                            static_cast<engine::Node*>(level_.get()), static_cast<engine::Node*>(role_name_.get())})
      n->SetVisible(role != nullptr);
    if (!role) return;
    // A role stored without a sex gets "head_icon_0".
    head_->LoadTexture(ResPath::GetRoleHead("head_icon_" + std::to_string(role->sex.value_or(0))));
    level_->SetString(std::to_string(role->level));
    // Plain texts: the name is shown as it was stored, never read as markup.
    role_name_->SetString(role->name);
  }

 private:
  engine::RefPtr<engine::ImageView> head_, badge_;
  engine::RefPtr<engine::Text> level_, role_name_;
};

// What a tab needs from a server group: its caption and the ids for the marks. It holds copies, so
// it does not depend on the group's entries staying in place.
struct GroupRow {
  std::string label;
  std::vector<int> server_ids;
};

// A tab of the group list. Each server of the group leaves a mark of the tab's size, so the
// road's script can find the tab that holds a server.
class LoginSelectServersItem : public BaseRender {
 public:
  explicit LoginSelectServersItem(double width) : width_(width) {}

 protected:
  void CreateChild() override {
    SetContentSize({width_, 60});
    bg_ = MakeCellBackground(ResPath::GetLogin("login_toggle_normal"), {width_, 60});
    AddChild(bg_, -1);
    label_ = MakeText(28, {width_ / 2, 30}, {0.5, 0.5});
    AddChild(label_);
  }
  void OnFlush() override {
    SetName("server_group_" + std::to_string(GetIndex()));
    // The marks of the earlier group go first; if they stayed, a search for "server_tab_" and an
    // id could end at a tab that no longer holds that server.
    for (auto& m : marks_) m->RemoveFromParent();
    marks_.clear();
    if (const GroupRow* g = GetDataAs<GroupRow>()) {
      label_->SetString(g->label);
      for (int id : g->server_ids) {
        auto mark = engine::Node::Create();
        mark->SetName("server_tab_" + std::to_string(id));
        mark->SetContentSize(GetContentSize());
        AddChild(mark);
        marks_.push_back(std::move(mark));
      }
    }
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    if (bg_) bg_->LoadTexture(ResPath::GetLogin(selected ? "login_toggle_select" : "login_toggle_normal"));
    if (label_) label_->SetTextColor(selected ? kCellSelected : kCellNormal);
  }
  void CreateSelectEffect() override {}

 private:
  double width_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> label_;
  std::vector<engine::RefPtr<engine::Node>> marks_;
};

// One line of the health advice, centred in its row.
class HealthAdviceItem : public BaseRender {
 public:
  explicit HealthAdviceItem(double width) : width_(width) {}

 protected:
  void CreateChild() override {
    SetContentSize({width_, 30});
    line_ = MakeText(22, {width_ / 2, 15}, {0.5, 0.5});
    line_->SetTextColor({0xc2, 0xb9, 0x9d});
    AddChild(line_);
  }
  void OnFlush() override {
    if (const std::string* text = GetDataAs<std::string>()) line_->SetString(*text);
  }
  void CreateSelectEffect() override {}

 private:
  double width_;
  engine::RefPtr<engine::Text> line_;
};

// Makes rows for cell types whose constructor takes a width. The width is captured by value, so
// the factory stays valid after the placeholder it was read from is gone.
template <class Cell>
RenderFactory SizedFactory(double width) {
  return [width] { return engine::RefPtr<BaseRender>(engine::MakeRef<Cell>(width)); };
}

}  // namespace

LoginView::LoginView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  // The window shows its panels itself, by state.
  config_tab = {XuiConfigEntry{"login_ui_cfg", 1, {0}, false}, XuiConfigEntry{"login_ui_cfg", 2, {0}, false},
                XuiConfigEntry{"login_ui_cfg", 4, {0}, false}};
  texture_path_list = {"res/xui/login.png", "res/xui/role_create.png"};
  // The door's frames are on their way before the window is first built.
  PreloadEffectSheets(kDoorEffects, [](int id) { return ResPath::GetEffectAnimPath(id); });
}

LoginView::~LoginView() = default;

void LoginView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Only the first load builds. Another pass would add the backgrounds to the root and wire the
  // buttons a second time.
  if (loaded_times > 1) return;
  const engine::Size screen = ScreenSize();
  if (engine::Layout* root = GetRootNode()) root->SetContentSize(screen);
  for (const char* name : {"layout_first_logon", "layout_bg"})
    if (engine::Node* n = GetNode(name)) n->SetPosition(screen.width / 2, screen.height / 2);
  if (engine::Node* first = GetNode("layout_first_logon")) first->SetVisible(true);
  if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
  if (engine::Node* ret = GetNode("btn_return")) ret->SetVisible(false);
  BuildBackground(screen);
  BuildHealthAdvice();
  BuildLoading(screen);
  if (Globals().IS_AUDIT_VERSION)
    for (const char* name : {"gonggao_btn", "xiufu_btn", "age_btn"})
      if (engine::Node* n = GetNode(name)) n->SetVisible(false);

  // This button enters the last used server, or server 1 when none is known; btn_enter_server
  // below enters the one chosen in the grid or in a slot.
  XUI::AddClickEventListener(GetNode("btn_enter_game"), [this](engine::Node*) { ConfirmServer(LastServerEntry()); });
  XUI::AddClickEventListener(GetNode("btn_enter_server"), [this](engine::Node*) { ConfirmServer(cur_server_data); });
  XUI::AddClickEventListener(GetNode("select_btn"), [this](engine::Node*) {
    if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(true);
    if (engine::Node* first = GetNode("layout_first_logon")) first->SetVisible(false);
  });
  XUI::AddClickEventListener(GetNode("changeuser_btn"), [](engine::Node*) {
    LoginController* c = LoginController::Instance;
    // Switching the user is refused while a role is being created or the game is loading.
    // Otherwise the connection is dropped before the channel's adapter is told, so the old user's
    // session is not carried into the new login.
    if (!c || c->GetLoginState() == LOGIN_STATE_CREATE_ROLE || c->GetLoginState() == LOGIN_STATE_LOADING) return;
    // The second argument makes the controller receive false here, where a call without it would
    // pass true.
    if (c->GetLoginView()) c->GetLoginView()->SetLoginVisible(false, false);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
    if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasOnClickBackLogin()) a->OnClickBackLogin();
  });
  XUI::AddClickEventListener(GetNode("gonggao_btn"), [](engine::Node*) {
    // With no update note stored, a floating tip replaces the notice window.
    if (engine::DataCacheGet(Key::GAME_UPDATE_NOTE).empty())
      SysMsgCtrl::Float(Language::Text("Common", "NotGonggaoTip"));
    else if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Notice);
  });
  XUI::AddClickEventListener(GetNode("age_btn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::AgeView);
  });
  XUI::AddClickEventListener(GetNode("xiufu_btn"), [](engine::Node*) {
    // The write comes before the restart so that the next start finds "0" in the file. Without a
    // file service the button only restarts.
    if (engine::FileSystem* fs = engine::Services::Get().files) fs->WriteTextAtomic("version.pkg", "0");
    ReStart();
  });
  // Undoes the panel switch of select_btn and drops a connection that may have been started in the
  // meantime.
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) {
    if (engine::Node* first = GetNode("layout_first_logon")) first->SetVisible(true);
    if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  });

  // The handler uses this window, so the binding is kept in a member and ends in ReleaseCallBack.
  // The scene may be entered before the bar completes; the flag remembers that until the bar
  // catches up.
  scene_enter_binding = ScopedBinding(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int) {
    is_enter_scene_succ = true;
    CloseOnAllReady();
  }));
  // Besides hiding the server choice, this asks the controller to open the channel's login window.
  SetLoginVisible(false);
  if (AudioManager::Instance) AudioManager::Instance->PlayMusic(AudioManager::GetAudioBgResPath(AudioBg::LoginView));
  // Comes last because Reconnect shows the loading panel and uses the progress bar, both prepared
  // above, and SetLoginVisible would hide that panel again.
  if (reconnect_on_load) Reconnect();
}

// Stacks the layers by order: backdrop at -4, picture or composite at -3, black layer at -2 and
// logo at -1. The negative orders keep them behind children added at zero.
void LoginView::BuildBackground(engine::Size screen) {
  engine::Layout* root = GetRootNode();
  if (!root) return;
  root->AddChild(MakeBackdrop(screen), -4);
  const std::string own = ResPath::GetAgentRes("login_bg.jpg");
  is_use_agentres_login = PackageHas(own);
  // A picture from the channel's resources replaces the composite. login_bg and door then stay
  // null, which RefreshBgState, ConfirmServer and PlayEnterGameEffect allow for.
  if (is_use_agentres_login) {
    root->AddChild(MakeImage(own, {screen.width / 2, screen.height / 2}), -3);
  } else {
    login_bg = engine::Node::Create();
    login_bg->SetName("login_bg");
    login_bg->SetContentSize({kLoginBgWidth, kLoginBgHeight});
    login_bg->SetAnchorPoint({0.5, kBgAnchorY});
    login_bg->AddChild(MakeImage("res/xui/login/login_bg_11_1.jpg", {0, 0}, {0, 0}));
    // Both halves are anchored at their lower left corner, so the right one starts where the left
    // one should end, at half the width.
    login_bg->AddChild(MakeImage("res/xui/login/login_bg_11_2.jpg", {kLoginBgWidth / 2, 0}, {0, 0}));
    door = GroupAnimateSprite::Create([](int id) { return ResPath::GetEffectAnimPath(id); });
    door->SetName("login_door");
    door->SetPosition(kDoorX, kDoorY);
    door->SetGroup(kDoorEffects);
    login_bg->AddChild(door, 1);
    root->AddChild(login_bg, -3);
  }
  black_layer = engine::Layout::Create();
  black_layer->SetName("login_black_layer");
  black_layer->SetContentSize(screen);
  black_layer->SetBackGroundColor({0, 0, 0});
  black_layer->SetOpacity(0);
  root->AddChild(black_layer, -2);
  engine::Vec2 logo_at{screen.width / 2, screen.height - 120};
  // The logo stands 120 below the top edge unless the channel's adapter gives a position of its
  // own.
  if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasGetLoginViewLogoPosition()) {
    const auto [x, y] = a->GetLoginViewLogoPosition();
    logo_at = {x, y};
  }
  logo = MakeImage(ResPath::GetLogoPath(), logo_at);
  logo->SetName("img_login_logo");
  logo->SetVisible(Globals().IS_RECORD_VERSION);
  root->AddChild(logo, -1);
  RefreshBgState();
}

void LoginView::RefreshBgState() {
  if (!login_bg) return;
  const engine::Size screen = ScreenSize();
  // The larger ratio makes the picture cover the screen. If the width needs 0.6 and the height
  // 0.5, the scale is 0.6 and the surplus height is cut off; 0.5 would leave gaps at the sides.
  const double s = std::max(screen.width / kLoginBgWidth, screen.height / kLoginBgHeight);
  // A zoom of PlayEnterGameEffect may still be running and would go on changing the scale and
  // position set below.
  login_bg->StopAllActions();
  login_bg->SetScale(s);
  // The anchor lies at 30 % of the height, so this places the bottom edge at 0: a scaled height of
  // 1000 puts the anchor at 300.
  login_bg->SetPosition(screen.width / 2, kLoginBgHeight * kBgAnchorY * s);
  if (door) door->Play(COMMON_CONSTS::MAX_LOOPS, kStandStill);
  // The entry effect ends with this layer fully black; unless it is cleared here, a window shown
  // again would stay dark.
  if (black_layer) {
    black_layer->StopAllActions();
    black_layer->SetOpacity(0);
  }
}

void LoginView::BuildHealthAdvice() {
  engine::Node* panel = GetNode("layout_bg");
  auto ph = GetPlaceholder("ph_grid_list");
  // The placeholder gives the list its place and size; without it or the panel, no list is made.
  if (!panel || !ph) return;
  health_list = std::make_unique<ListView>();
  health_list->Create(panel, ph->x, ph->y, ph->w, ph->h, SizedFactory<HealthAdviceItem>(ph->w));
  health_list->GetView()->SetName("list_health_advice");
  health_list->SetMargin(10);
  std::vector<std::string> lines;
  for (std::string_view line : SplitText(AgentMs::archivalInformation(), '\\')) lines.emplace_back(line);
  health_list->SetDataList(lines);
  health_list->JumpToTop();
}

void LoginView::BuildLoading(engine::Size screen) {
  auto* panel = GetNode<engine::Layout>("layout_loading");
  if (!panel) return;
  // Everything of the panel stands on the screen's size, whatever the record was drawn for.
  panel->SetAnchorPoint({0, 0});
  panel->SetPosition(0, 0);
  panel->SetContentSize(screen);
  panel->SetVisible(false);
  panel->AddChild(MakeBackdrop(screen), -2);
  const double cx = screen.width / 2;
  if (auto* bg = GetNode<engine::ImageView>("img_loading_bg")) {
    const std::string own = ResPath::GetAgentRes("loadings_bg.jpg");
    // The channel's own loading picture goes before the built-in one.
    bg->LoadTexture(PackageHas(own) ? own : ResPath::GetLoadingBgPath());
    // Takes over the size of the picture just loaded, so it is not stretched to the size the
    // record gave the node.
    bg->SetContentSize(bg->GetImageSize());
    bg->SetPosition(cx, screen.height / 2);
  }
  if (engine::Node* up = GetNode("img_loading_up")) up->SetPosition(cx, 112);
  for (const auto& [name, y] : {std::pair{"txt_loading_tip", 62.0}, std::pair{"txt_loading_audit", 70.0}}) {
    auto* t = GetNode<engine::Text>(name);
    if (!t) continue;
    t->SetPosition(cx, y);
    t->SetTextAreaSize({screen.width, 0});
    t->EnableOutline({0, 0, 0}, 1);
  }
  // If the layout has no bar, loading_progress stays null and UpdateLoading reports the completion
  // itself.
  if (auto* bar = GetNode<engine::LoadingBar>("loading_bar")) {
    bar->SetPosition(cx, 92);
    bar->SetPercent(0);
    loading_progress = std::make_unique<ProgressBar>();
    loading_progress->SetView(bar);
    loading_progress->SetTotalTime(1);
    auto tail = HandleRenderUnit::CreateEffect(std::to_string(kLoadingTailEffect));
    tail->SetScale(kLoadingTailScale);
    loading_progress->SetTailEffect(tail, {0, -1});
    loading_progress->SetCompleteCallback([this] { OnLoadingBarComplete(); });
  }
  // The members may still hold the counts and flags of an earlier build, and a leftover flag could
  // close the window too soon.
  perload_percent = 0;
  res_loaded_size = 0;
  res_tatol_size = 0;
  res_weight = 0;
  is_loading_finish = is_loading_bar_complete = is_enter_scene_succ = is_done_on_all_ready = false;
  // In audit mode the panel shows a text in place of the bar and the tip. The hidden bar is still
  // fed, as the completion signal comes from it.
  const bool audit = Globals().IS_AUDIT_VERSION;
  for (const char* name : {"loading_bar", "img_loading_up", "txt_loading_tip"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(!audit);
  if (engine::Node* n = GetNode("txt_loading_audit")) n->SetVisible(audit);
}

void LoginView::OpenCallBack() {
  // Clears the mark of an earlier confirm, so that a new visit does not start as if a server had
  // just been entered.
  engine::SetDataCacheFlag(Key::IS_CLICK_LOGIN_ENTER, false);
  // Before the first load there is nothing to refresh; LoadCallBack then does both steps itself.
  if (GetLoadedTimes() > 0) {
    SetLoginVisible(false);
    RefreshBgState();
  }
}

// The channel login window never outlives the login window.
void LoginView::CloseCallBack() {
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(false);
}

void LoginView::ReleaseCallBack() {
  // Released first, so that a scene event cannot reach the window while its parts are being
  // dropped.
  scene_enter_binding = ScopedBinding();
  select_server_list.reset();
  all_server_grid.reset();
  recommend_list.reset();
  last_list.reset();
  health_list.reset();
  if (loading_progress) loading_progress->DeleteMe();
  loading_progress.reset();
  if (door) door->Stop();
  door = nullptr;
  login_bg = nullptr;
  black_layer = nullptr;
  logo = nullptr;
  fail_alert.reset();
  // Keeps RefreshFirstLogon idle until LoadServerList has run on the next layout.
  is_load_server = false;
}

// Returns a copy, so the result stays valid when server_list is replaced. It is empty when neither
// the stored id nor the fallback 1 is among the visible servers.
std::optional<ServerEntry> LoginView::LastServerEntry() const {
  const int id = last_server > 0 ? last_server : 1;
  auto it = server_list.find(id);
  if (it == server_list.end()) return std::nullopt;
  return it->second;
}

// ---- server list ----

void LoginView::OnLoginPlatSucc() {
  // LoadServerList keeps groups that are already there, so they are cleared to be sorted anew for
  // the account that has just logged in.
  server_data_list.clear();
  LoadServerList();
  RefreshFirstLogon();
}

// Picks the server ids, filters the visible servers, serves a pending reconnect, and only then
// builds the tabs. A reconnect normally ends the method halfway, leaving the tabs as they were.
void LoginView::LoadServerList() {
  if (!GetRootNode()) return;
  Log("Login::LoadServerList ");
  const StartupConfig& cfg = GLOBAL_CONFIG();
  // Both ids start from the config; the value kept in the shared store replaces last_server alone,
  // so the recommended server stays that of the config.
  recommend_server = cfg.last_server.value_or(1);
  last_server = recommend_server;
  if (engine::ShareStore* store = engine::Services::Get().share_store) {
    AgentAdapter* a = AgentAdapter::Current();
    // The platform name is part of the key, which keeps the last servers of different channels
    // apart.
    const std::string shared = store->GetStringForKey((a ? a->GetPlatName() : std::string()) + "last_login_server");
    if (!shared.empty()) {
      int v = 0;
      auto res = std::from_chars(shared.data(), shared.data() + shared.size(), v);
      // The whole text has to be a number: "12" gives 12, while "12a" or a number too large for
      // int gives 1.
      last_server = (res.ec == std::errc() && res.ptr == shared.data() + shared.size()) ? v : 1;
    }
  }
  server_list = VisibleServers(cfg, IsTestAccount());
  LoginController* ctrl = LoginController::Instance;
  // A reconnect goes straight to its target and needs no list. When a role is being selected again
  // the method carries on, so the tabs are filled, but SetLoginVisible below keeps them hidden.
  if (ctrl && ctrl->GetIsReConnectIng()) {
    const std::optional<ServerEntry> target = ReconnectTarget();
    if (!target) {
      ctrl->ReconnectFail();
      return;
    }
    DoLogin(target->ip, target->port);
    if (!engine::DataCacheFlag(Key::IS_RESELECTROLE)) return;
  }
  MainProber::Step(MainProber::STEP_SERVER_SHOW_LIST);
  SetLoginVisible(!engine::DataCacheFlag(Key::IS_RESELECTROLE));
  if (server_data_list.empty()) {
    AgentAdapter* a = AgentAdapter::Current();
    group_rows = GetSortListCfg(a ? a->GetSpid() : std::string());
    const std::set<int> with_roles = ServersWithRoleLocalInfo();
    auto has_role = [&with_roles](int id) { return with_roles.count(id) > 0; };
    // The channel's switch matters only where the channel has group rows.
    const bool only_new_area = group_rows && ReadOnlyShowNewAreaServer(ResPath::GetAgentRes("agentres_config.json"));
    server_data_list = GroupServers(server_list, group_rows, has_role, Globals().IS_AUDIT_VERSION, only_new_area);
  }
  // The list is made once for each layout; later calls replace its data only.
  if (!select_server_list) {
    select_server_list = std::make_unique<ListView>();
    const XuiPlaceholder ph = GetPlaceholder("ph_selectsever_list").value_or(XuiPlaceholder{});
    select_server_list->Create(GetNode("layout_select_sever_list"), ph.x, ph.y, ph.w, ph.h,
                               SizedFactory<LoginSelectServersItem>(ph.w));
    select_server_list->SetSelectCallBack([this](BaseRender*, int index) { SelectTabCallback(index); });
  }
  // The rows keep the order of server_data_list, so the tab with index n belongs to group n - 1,
  // which SelectTabCallback relies on.
  std::vector<GroupRow> labels;
  for (const ServerGroup& g : server_data_list) {
    GroupRow row{GroupLabel(g, group_rows, cfg.server_offset), {}};
    for (const ServerEntry& e : g.servers) row.server_ids.push_back(e.id);
    labels.push_back(std::move(row));
  }
  select_server_list->SetDataList(labels);
  is_load_server = true;
  // Indices count from 1. Selecting the first tab leads to SelectTabCallback, which fills the
  // slots as well; without groups they are filled directly.
  if (!server_data_list.empty()) select_server_list->SelectIndex(1);
  else ShowRecommendSlots();
}

void LoginView::SelectTabCallback(int index) {
  if (engine::Node* all = GetNode("layout_all")) all->SetVisible(true);
  ShowRecommendSlots();
  // By now the slots have been refreshed; an index outside the groups leaves the grid as it was.
  if (index < 1 || index > static_cast<int>(server_data_list.size())) {
    Log("data is null");
    return;
  }
  // Brings the tab list into step when the caller names another tab than the selected one. When
  // they agree nothing is selected again.
  if (select_server_list && select_server_list->GetCurSelectIndex() != index) select_server_list->ChangeToIndex(index);
  engine::Node* panel = GetNode("layout_all");
  const auto ph = GetPlaceholder("ph_all_server_list");
  if (!panel || !ph) return;
  const ServerGroup& group = server_data_list[static_cast<std::size_t>(index - 1)];
  const bool has_role = group.marker == kGroupHasRole;
  // The number of rows and the cell type are given when the cells are created, so each tab change
  // drops the old grid and makes a new one.
  all_server_grid.reset();
  all_server_grid = std::make_unique<BaseGrid>();
  BaseGrid::Config c;
  c.col = kGridCols;
  c.row = has_role ? kHasRoleGridRows : kGridRows;
  c.w = ph->w;
  c.h = ph->h;
  c.itemRender = has_role ? MakeRenderFactory<LoginHasRoleServerItem>() : MakeRenderFactory<LoginServerItem>();
  all_server_grid->CreateCells(c);
  engine::ScrollView* view = all_server_grid->GetView();
  view->SetName("grid_all_server");
  view->SetPosition(ph->x, ph->y);
  panel->AddChild(engine::RefPtr<engine::Node>(view));
  all_server_grid->SetSelectCallBack([this](BaseRender* cell) { ChooseServerCell(cell); });
  all_server_grid->SetDataList(group.servers);
}

// A tapped server cell is the choice; a server not open yet says when it opens.
void LoginView::ChooseServerCell(BaseRender* cell) {
  const ServerEntry* e = cell ? cell->GetDataAs<ServerEntry>() : nullptr;
  if (!e) return;
  // Stored as a copy, so the choice outlives the grid, which goes at the next tab change. A server
  // that opens later is chosen all the same; ConfirmServer decides whether it may be entered.
  cur_server_data = *e;
  if (!choosing_by_code_ && e->open_time > 0 && static_cast<double>(e->open_time) > TimeCtrl::ServerNow())
    SysMsgCtrl::Float(FormatText(Language::Text("Common", "OpenServerTimeTip"),
                                 "(" + LocalTime(e->open_time, "%Y/%m/%d %H:%M") + ")"));
}

void LoginView::ShowRecommendSlots() {
  engine::Node* panel = GetNode("layout_server_recommend");
  if (!panel) return;
  auto make = [this, panel](std::unique_ptr<ListView>& list, const char* ph_name, std::unique_ptr<ListView>& other) {
    if (list) return;
    const XuiPlaceholder ph = GetPlaceholder(ph_name).value_or(XuiPlaceholder{});
    list = std::make_unique<ListView>();
    list->Create(panel, ph.x, ph.y, ph.w, ph.h, MakeRenderFactory<LoginServerItem>());
    // A choice in one slot clears the other, so the two do not look selected together. The
    // captured reference names a member that is read when the callback runs, which lets the first
    // list be wired before the second exists.
    list->SetSelectCallBack([this, &other](BaseRender* cell, int) {
      ChooseServerCell(cell);
      if (other) other->CancelSelect();
    });
  };
  make(recommend_list, "ph_recommend_server", last_list);
  make(last_list, "ph_last_server", recommend_list);
  std::vector<ServerEntry> rec, last;
  // Each slot holds one server at most; an id that is not visible leaves it empty.
  if (auto it = server_list.find(recommend_server); it != server_list.end()) rec.push_back(it->second);
  if (auto e = LastServerEntry()) last.push_back(*e);
  recommend_list->SetDataList(rec);
  last_list->SetDataList(last);
  // A slot the window picks itself says nothing; only a touch does.
  choosing_by_code_ = true;
  // The last used server goes before the recommended one. With last_server at 0, the last slot may
  // still show server 1, but the recommended server is the one selected.
  if (last_server > 0 && !last.empty()) last_list->SelectIndex(1);
  else if (!rec.empty()) recommend_list->SelectIndex(1);
  choosing_by_code_ = false;
}

void LoginView::RefreshFirstLogon() {
  // SetChooseServerVisible calls this also before any list has been loaded; such calls end here.
  if (!is_load_server || !IsOpen()) return;
  int id = last_server > 0 ? last_server : 1;
  if (!server_list.count(id) && !server_list.empty()) {
    // An id that is not in the list is replaced by the list's first entry. It is stored in
    // last_server, so btn_enter_game enters the server whose name is on the screen.
    last_server = server_list.begin()->first;
    id = last_server;
  }
  auto it = server_list.find(id);
  if (it == server_list.end()) return;
  if (auto* img = GetNode<engine::ImageView>("server_state_img"))
    img->LoadTexture("res/xui/login/point_" + std::to_string(it->second.flag) + ".png");
  SetText(GetNode<engine::Text>("server_name_txt"), ServerDisplayName(it->second));
  const StartupConfig& cfg = GLOBAL_CONFIG();
  SetText(GetNode<engine::Text>("version_txt"), "V" + cfg.package_version + "." + cfg.assets_version);
}

// Only the presence of force counts, not its value: without it the controller receives true, and
// with either true or false it receives false. Showing the server choice closes the channel's
// login window and hiding it opens that window, so the two take turns.
void LoginView::SetLoginVisible(bool visible, std::optional<bool> force) {
  LoginController* c = LoginController::Instance;
  if (visible) {
    if (c) c->AgentLoginViewClose(!force.has_value());
  } else if (c) {
    c->AgentLoginViewOpen(!force.has_value());
  }
  SetChooseServerVisible(visible);
  if (engine::Node* loading = GetNode("layout_loading")) loading->SetVisible(false);
}

// Switches the panels of the server choice together. layout_bg is hidden in both cases, as
// select_btn is what brings it up. Through RefreshBgState this also stops a running entry
// animation.
void LoginView::SetChooseServerVisible(bool visible) {
  if (!GetRootNode()) return;
  if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
  for (const char* name : {"layout_first_logon", "layout_select_sever_list", "layout_server_recommend", "layout_all"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(visible);
  RefreshFirstLogon();
  RefreshBgState();
}

void LoginView::SetLogoVisible(bool visible) {
  if (logo) logo->SetVisible(visible);
}

bool LoginView::GetIsInSelectServerView() {
  if (!GetRootNode()) return false;
  // The visibility of the tab list stands for the whole choice, since SetChooseServerVisible
  // switches its panels as one.
  engine::Node* n = GetNode("layout_select_sever_list");
  return n && n->IsVisible();
}

std::unique_ptr<RoleDisplay> LoginView::CreateAnimDisplay(engine::Node* parent, const engine::Node* anchor,
                                                          std::optional<double> scale, int role_res_id) {
  // A missing parent, anchor or scale gives null, so the caller has to test the result, which it
  // then owns.
  if (!parent || !anchor || !scale) return nullptr;
  const engine::Vec2 at = anchor->GetPosition();
  // The display stands 30 above the anchor: one at (200, 100) gives (200, 130). The position is
  // used unconverted, so the anchor should share the parent's coordinates.
  auto display = std::make_unique<RoleDisplay>(parent, engine::Vec2{at.x, at.y + 30});
  display->SetLocalZOrder(999);
  if (engine::Node* view = display->GetView()) view->SetScale(*scale);
  display->SetRoleResId(role_res_id);
  return display;
}

void LoginView::PlayEnterGameEffect(std::function<void()> done) {
  // Has to come before the animation starts, because it resets the background and stops the
  // actions running on it.
  SetChooseServerVisible(false);
  // Without the composite there is nothing to animate; done runs at once, so the caller's next
  // step still happens.
  if (!login_bg || !door || !black_layer) {
    if (done) done();
    return;
  }
  const engine::Size screen = ScreenSize();
  // Absolute scales, the bottom edge kept on the screen's bottom.
  auto zoom = [screen](double scale) -> engine::RefPtr<engine::FiniteTimeAction> {
    return engine::Spawn::Create(
        {engine::ScaleTo::Create(0.3, scale),
         engine::MoveTo::Create(0.3, {screen.width / 2, kLoginBgHeight * kBgAnchorY * scale})});
  };
  // These copies hold references of their own, so the door and the layer stay alive for the
  // running actions even if ReleaseCallBack clears the members.
  engine::RefPtr<GroupAnimateSprite> the_door = door;
  engine::RefPtr<engine::Layout> black = black_layer;
  // The door opens after the first zoom of 0.3 s. The layer then waits 0.5 s and darkens for 0.8
  // s, so done runs about 1.6 s after the start.
  auto open_door = engine::CallFunc::Create([the_door, black, done = std::move(done)] {
    the_door->Play(1, 0.2);
    black->RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(0.5), engine::FadeTo::Create(0.8, 255), engine::CallFunc::Create([done] {
           if (done) done();
         })}));
  });
  login_bg->RunAction(engine::Sequence::Create({zoom(0.65), open_door, zoom(0.8), engine::DelayTime::Create(1)}));
}

// ---- confirm and connect ----

void LoginView::ConfirmServer(const std::optional<ServerEntry>& entry) {
  UserVo* u = User();
  // A tap without a chosen server, a user record or a verified platform login is ignored without a
  // message. Nothing is stored until the checks below have passed too.
  if (!entry || !u || !u->plat_is_verify) return;
  const bool ordinary = u->plat_account_type == PLAT_ACCOUNT_TYPE_COMMON;
  // ahead_time lets ordinary accounts in early: with open_time 10000 and ahead_time 600 they enter
  // from 9400, though the message names the open time. A result of zero or less means no time
  // check, and other account types skip it.
  const std::int64_t entry_point = entry->open_time - entry->ahead_time;
  if (ordinary && entry_point > 0 && TimeCtrl::ServerNow() < static_cast<double>(entry_point)) {
    const StartupConfig& cfg = GLOBAL_CONFIG();
    std::optional<std::string> fmt;
    // A text for this agent goes before the general one, which serves when no agent is set or it
    // has no entry.
    if (!cfg.agent_id.empty()) fmt = Language::GetByKey("Login", "ServerNotOpenTips", cfg.agent_id);
    if (!fmt) fmt = Language::Text("Login", "ServerOpenTips2");
    const std::int64_t t = entry->open_time;
    const std::string when =
        FormatText(Language::Text("Common", "XXMXXD"), std::stoi(LocalTime(t, "%m")), std::stoi(LocalTime(t, "%d"))) +
        FormatText(Language::Text("Common", "XXHXXM"), std::stoi(LocalTime(t, "%H")), std::stoi(LocalTime(t, "%M")));
    SysMsgCtrl::Float(FormatText(*fmt, when));
    return;
  }
  // Flag 5 turns ordinary accounts away even when the opening time has passed.
  if (entry->flag == 5 && ordinary) {
    SysMsgCtrl::Float(Language::Text("Login", "ServerOpenTips3"));
    return;
  }
  // From here the choice is committed. The user record and the data cache get the same server, and
  // ReconnectTarget later reads the id back from the cache.
  u->plat_server_id = entry->id;
  u->real_server_id = entry->id;
  u->plat_server_name = entry->name;
  u->merge_id = entry->merge_id;
  u->fill_pay_url = entry->fill_pay_url;
  // Test accounts and ids above 1500 get an open time of 0: server 1500 keeps its time, server
  // 1501 does not.
  u->open_time = (IsTestAccount() || entry->id > 1500) ? 0 : entry->open_time;
  engine::DataCacheSet(Key::PRVE_SRVER_ID, std::to_string(entry->id));
  engine::DataCacheSet(Key::PRVE_SRVER_NAME, entry->name);
  // A merge_id of 0 is replaced by the server's own id: id 12 with merge_id 0 is stored as "12".
  engine::DataCacheSet(Key::MERGE_ID, std::to_string(entry->merge_id ? entry->merge_id : entry->id));
  engine::DataCacheSet(Key::SERVER_OPENTIME, std::to_string(u->open_time));
  MainProber::Step(MainProber::STEP_CLICK_CONFIRM_LOGIN, u->plat_name, entry->id, entry->ip, entry->port);
  Log("Login::OnLoginConfirm ip:", entry->ip, " , port:", entry->port, ", name:", u->plat_name,
      ", server_id:", entry->id);
  // The role list then opens through the door.
  if (login_bg) engine::SetDataCacheFlag(Key::IS_CLICK_LOGIN_ENTER, true);
  DoLogin(entry->ip, entry->port);
}

void LoginView::DoLogin(const std::string& address, int port) {
  if (address.empty() || port <= 0 || !GameNet::Instance) return;
  // A second tap while connected or connecting does nothing, so one login does not start two
  // connections.
  if (GameNet::Instance->IsGameServerConnected() || GameNet::Instance->IsGameServerInAsyncConnect()) return;
  UserVo* u = User();
  MainProber::Step(MainProber::STEP_SERVER_LOGIN_BEG, u ? u->plat_name : "", u ? u->plat_server_id : 0, address, port);
  MainProber::Step2(MainProber::PHP_PUSH_CONNECT_SERVER_START, u ? u->plat_server_id : 0);
  if (LoginController::Instance) LoginController::Instance->ResetConnectCount();
  // The address has to be set before the connect that uses it. The call below only starts the
  // connection, so success is not known when this method returns.
  GameNet::Instance->SetGameServerInfo(address, port);
  GameNet::Instance->AsyncConnectGameServer(kFirstConnectTimeout);
}

// A stored cross-server record takes precedence and is final: if it does not decode, the result is
// empty rather than the ordinary server. Without one, the confirmed id is looked up, or
// last_server when none is stored.
std::optional<ServerEntry> LoginView::ReconnectTarget() const {
  const std::string cross = engine::DataCacheGet(Key::CROSS_SERVER_INFO);
  if (!cross.empty()) {
    if (std::optional<CrossServerRecord> record = CrossServerRecord::Decode(cross)) return record->ToServerEntry();
    Log("Login: the cross-server record does not decode");
    return std::nullopt;
  }
  const std::string stored = engine::DataCacheGet(Key::PRVE_SRVER_ID);
  int id = last_server;
  if (!stored.empty()) {
    auto res = std::from_chars(stored.data(), stored.data() + stored.size(), id);
    // A stored id that is not wholly a number is looked up as 0, so a damaged value does not
    // quietly lead to last_server or to its leading digits.
    if (res.ec != std::errc() || res.ptr != stored.data() + stored.size()) id = 0;
  }
  auto it = server_list.find(id);
  if (it == server_list.end()) {
    Log("Login: the server ", id, " to reconnect to is not in the list");
    return std::nullopt;
  }
  return it->second;
}

void LoginView::Reconnect() {
  // The layout may still be building; its load runs the reconnect.
  if (!GetRootNode()) {
    reconnect_on_load = true;
    return;
  }
  // Cleared before the work starts, so a later load does not reconnect again by itself.
  reconnect_on_load = false;
  SetChooseServerVisible(false);
  if (engine::Node* loading = GetNode("layout_loading")) loading->SetVisible(true);
  // The connecting happens in here: LoadServerList sees the controller's reconnect state and calls
  // DoLogin.
  OnLoginPlatSucc();
  if (loading_progress) loading_progress->SetPercent(0, false);
}

// ---- loading panel ----

void LoginView::OpenLoading() {
  if (!GetRootNode()) return;
  // Cleared so that tween ends of an earlier run do not count as the end of this loading.
  is_loading_finish = false;
  is_done_on_all_ready = false;
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(true);
  SetChooseServerVisible(false);
  if (engine::Node* loading = GetNode("layout_loading")) loading->SetVisible(true);
  Log("Login: loading panel opened");
  // The tips are numbered from 1 and counting stops at the first gap: with 1, 2 and 4 present, the
  // random choice is between 1 and 2.
  int tips = 0;
  while (Language::Get("MapLoading", "Tips", tips + 1)) ++tips;
  if (tips > 0)
    if (auto tip = Language::Get("MapLoading", "Tips", engine::Random::Int(1, tips)))
      SetText(GetNode<engine::Text>("txt_loading_tip"), *tip);
  SetText(GetNode<engine::Text>("txt_loading_audit"), Language::Text("MapLoading", "AuditTips"));
  UserVo* u = User();
  // Stays 0 without a resource manager or a user, and then the bar follows the preload alone.
  res_tatol_size = 0;
  if (engine::ResManager* res = engine::Services::Get().res; res && u)
    res_tatol_size = res->ChangeScene(u->scene_id, [this](std::int64_t bytes) { OnLoadResCallback(bytes); });
  // The resources' part of the bar grows by 0.1 for each 524288 bytes, within 0.1 and 0.8: 2 MiB
  // give 0.4, while 5 MiB would give 1.0 and are held at 0.8, which leaves the preload a visible
  // part.
  res_weight = res_tatol_size <= 0 ? 0 : std::clamp(static_cast<double>(res_tatol_size) / 524288 * 0.1, 0.1, 0.8);
  // A preload that has already finished is taken at its value here instead of waiting for a
  // callback.
  if (PerloadCtrl::Instance && PerloadCtrl::Instance->GetPercent() >= 100) perload_percent = 100;
  else if (PerloadCtrl::Instance)
    PerloadCtrl::Instance->SetCallbackFunc([this](double percent) { OnPerload(percent); });
  // With nothing to load and the preload done, this first update is the one that finishes the
  // loading.
  UpdateLoading(CalcPercent());
}

void LoginView::OnLoadResCallback(std::int64_t bytes) {
  // A count of zero or less is taken as a failed load. The remaining loads are cancelled and the
  // player can restart or quit; further failures find the alert in place and add no second one.
  if (bytes <= 0) {
    if (engine::ResManager* res = engine::Services::Get().res) res->CancelAll();
    if (fail_alert) return;
    fail_alert = MakeView<Alert>();
    fail_alert->zorder = ZORDER_MAX;
    fail_alert->SetModal(true);
    fail_alert->SetIsAnyClickClose(false);
    fail_alert->SetLableString(Language::Text("Common", "ResLoadingFail"));
    fail_alert->SetOkString(Language::Text("Login", "ReLogin"));
    fail_alert->SetCancelString(Language::Text("Login", "EndGame"));
    fail_alert->SetOkFunc([] { ReStart(); });
    fail_alert->SetCancelFunc([] { Process::Quit(0); });
    fail_alert->Open();
    return;
  }
  res_loaded_size += bytes;
  // Cuts to two decimals instead of rounding, so a share of 0.99999 shows 99.99 and not 100.00
  // while bytes are still to come.
  const double share = std::floor(LoadedShare() * 10000) / 100;
  const std::string text = Language::Text("Common", "ResLoading") + FormatText("%.2f", share) + "%";
  SetText(GetNode<engine::Text>("txt_loading_tip"), text);
  SetText(GetNode<engine::Text>("txt_loading_audit"), text);
  UpdateLoading(CalcPercent());
}

void LoginView::OnPerload(double percent) {
  perload_percent = percent;
  UpdateLoading(CalcPercent());
}

// The bytes counted so far may pass a later, smaller total (a reconnect opens the panel again).
double LoginView::LoadedShare() const {
  // Nothing to load counts as fully loaded, which also avoids a division by zero.
  if (res_tatol_size <= 0) return 1;
  return std::min(static_cast<double>(res_loaded_size) / static_cast<double>(res_tatol_size), 1.0);
}

double LoginView::CalcPercent() const {
  if (res_tatol_size <= 0) return perload_percent;
  // Returns exactly 100, since the weighted sum below could end a fraction short through rounding
  // and UpdateLoading would then not see the end.
  if (res_loaded_size >= res_tatol_size && perload_percent >= 100) return 100;
  // With weight 0.4, preload at 80 and half the bytes loaded, this gives 80 * 0.6 + 50 * 0.4 = 68.
  return perload_percent * (1 - res_weight) + LoadedShare() * 100 * res_weight;
}

void LoginView::UpdateLoading(double percent) {
  // Set before the bar gets its value, so that the end of this very tween already counts as
  // completion.
  if (percent >= 100) is_loading_finish = true;
  if (loading_progress) loading_progress->SetPercent(std::min(percent, 100.0), true);
  else OnLoadingBarComplete();
}

// Every tween end signals; only one after loading finished completes the loading.
void LoginView::OnLoadingBarComplete() {
  if (!is_loading_finish) return;
  // Tween ends can repeat, but the event is fired for the first completion alone.
  if (!is_loading_bar_complete) {
    is_loading_bar_complete = true;
    GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  }
  CloseOnAllReady();
}

void LoginView::CloseOnAllReady() {
  // The bar and the scene both lead here, and whichever comes second passes. The done flag is set
  // before Close, so a call arriving while the window closes returns at once.
  if (!is_loading_bar_complete || !is_enter_scene_succ || is_done_on_all_ready) return;
  is_done_on_all_ready = true;
  Close();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasOnFirstEnterGameScene()) a->OnFirstEnterGameScene();
}
