#include "game/login/login_view.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <set>

#include "agent/agent_adapter.h"
#include "config/startup_config.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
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
#include "game/common/xui.h"
#include "game/login/local_role_info.h"
#include "game/login/login_consts.h"
#include "game/login/login_controller.h"
#include "game/login/main_prober.h"
#include "game/perload/perload_ctrl.h"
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

UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }

bool IsTestAccount() {
  UserVo* u = User();
  return u && u->plat_account_type == PLAT_ACCOUNT_TYPE_TEST;
}

std::string LocalTime(std::int64_t t, const char* fmt) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, fmt, &tm);
  return buf;
}

void SetText(engine::Text* node, const std::string& text) {
  if (node) node->SetString(text);
}

// A server of a group or slot: state picture and display name; a tap chooses it.
class LoginServerItem : public BaseRender {
 protected:
  void CreateChild() override {
    SetContentSize({293, 54});
    state_ = engine::ImageView::Create();
    state_->SetPosition(24, 27);
    AddChild(state_);
    name_ = engine::Text::Create({}, 25);
    name_->SetPosition(50, 27);
    name_->SetAnchorPoint({0, 0.5});
    AddChild(name_);
  }
  void OnFlush() override {
    const ServerEntry* e = GetDataAs<ServerEntry>();
    if (!e) return;
    SetName("server_item_" + std::to_string(e->id));
    state_->LoadTexture("res/xui/login/point_" + std::to_string(e->flag) + ".png");
    name_->SetString(ServerDisplayName(*e));
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    if (name_) name_->SetTextColor(selected ? engine::Color3B{0xff, 0xe4, 0x8d} : engine::Color3B{0x80, 0x6a, 0x5c});
  }
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> state_;
  engine::RefPtr<engine::Text> name_;
};

struct GroupRow {
  std::string label;
};

class LoginSelectServersItem : public BaseRender {
 protected:
  void CreateChild() override {
    SetContentSize({240, 60});
    label_ = engine::Text::Create({}, 28);
    label_->SetPosition(120, 30);
    label_->SetAnchorPoint({0.5, 0.5});
    AddChild(label_);
  }
  void OnFlush() override {
    if (const GroupRow* g = GetDataAs<GroupRow>()) label_->SetString(g->label);
    SetName("server_group_" + std::to_string(GetIndex()));
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    if (label_) label_->SetTextColor(selected ? engine::Color3B{0xff, 0xe4, 0x8d} : engine::Color3B{0x80, 0x6a, 0x5c});
  }
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> label_;
};
}  // namespace

LoginView::LoginView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"login_ui_cfg", 1, {0}}, XuiConfigEntry{"login_ui_cfg", 2, {0}},
                XuiConfigEntry{"login_ui_cfg", 4, {0}}};
}

LoginView::~LoginView() = default;

void LoginView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 1280;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 720;
  if (engine::Layout* root = GetRootNode()) root->SetContentSize({w, h});
  for (const char* name : {"layout_first_logon", "layout_bg"})
    if (engine::Node* n = GetNode(name)) n->SetPosition(w / 2, h / 2);
  if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
  if (engine::Node* ret = GetNode("btn_return")) ret->SetVisible(false);
  if (Globals().IS_AUDIT_VERSION)
    for (const char* name : {"gonggao_btn", "xiufu_btn", "age_btn"})
      if (engine::Node* n = GetNode(name)) n->SetVisible(false);

  XUI::AddClickEventListener(GetNode("btn_enter_game"), [this](engine::Node*) { ConfirmServer(LastServerEntry()); });
  XUI::AddClickEventListener(GetNode("btn_enter_server"), [this](engine::Node*) { ConfirmServer(cur_server_data); });
  XUI::AddClickEventListener(GetNode("select_btn"), [this](engine::Node*) {
    if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(true);
    if (engine::Node* first = GetNode("layout_first_logon")) first->SetVisible(false);
  });
  XUI::AddClickEventListener(GetNode("changeuser_btn"), [](engine::Node*) {
    LoginController* c = LoginController::Instance;
    if (!c || c->GetLoginState() == LOGIN_STATE_CREATE_ROLE || c->GetLoginState() == LOGIN_STATE_LOADING) return;
    if (c->GetLoginView()) c->GetLoginView()->SetLoginVisible(false, false);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
    if (AgentAdapter* a = AgentAdapter::Current(); a && a->HasOnClickBackLogin()) a->OnClickBackLogin();
  });
  XUI::AddClickEventListener(GetNode("gonggao_btn"), [](engine::Node*) {
    // The notice window is not part of this build; the text says so when there is none.
    if (engine::DataCacheGet(Key::GAME_UPDATE_NOTE).empty()) SysMsgCtrl::Float(Language::Text("Common", "NotGonggaoTip"));
  });
  XUI::AddClickEventListener(GetNode("xiufu_btn"), [](engine::Node*) {
    if (engine::FileSystem* fs = engine::Services::Get().files) fs->WriteTextAtomic("version.pkg", "0");
    ReStart();
  });
  XUI::AddClickEventListener(GetNode("btn_return"), [this](engine::Node*) {
    if (engine::Node* first = GetNode("layout_first_logon")) first->SetVisible(true);
    if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(DisconnectReason::DISCONNECT_REASON_SILENT_LOGIN);
  });

  // The loading panel.
  perload_percent = 0;
  res_loaded_size = 0;
  res_tatol_size = 0;
  res_weight = 0;
  is_loading_finish = is_loading_bar_complete = is_enter_scene_succ = is_done_on_all_ready = false;
  if (engine::Node* loading = GetNode("layout_loading")) loading->SetVisible(false);
  if (Globals().IS_AUDIT_VERSION) {
    for (const char* name : {"loading_bar", "img_loading_up", "txt_loading_tip"})
      if (engine::Node* n = GetNode(name)) n->SetVisible(false);
    if (engine::Node* n = GetNode("txt_loading_audit")) n->SetVisible(true);
  }
  scene_enter_binding = ScopedBinding(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int) {
    is_enter_scene_succ = true;
    CloseOnAllReady();
  }));
  SetLoginVisible(false);
}

void LoginView::OpenCallBack() { engine::SetDataCacheFlag(Key::IS_CLICK_LOGIN_ENTER, false); }

void LoginView::ReleaseCallBack() {
  scene_enter_binding = ScopedBinding();
  select_server_list.reset();
  all_server_list.reset();
  recommend_list.reset();
  last_list.reset();
  fail_alert.reset();
  is_load_server = false;
}

std::optional<ServerEntry> LoginView::LastServerEntry() const {
  const int id = last_server > 0 ? last_server : 1;
  auto it = server_list.find(id);
  if (it == server_list.end()) return std::nullopt;
  return it->second;
}

// ---- server list ----

void LoginView::OnLoginPlatSucc() {
  server_data_list.clear();
  LoadServerList();
  RefreshFirstLogon();
}

void LoginView::LoadServerList() {
  if (!GetRootNode()) return;
  Log("Login::LoadServerList ");
  const StartupConfig& cfg = GLOBAL_CONFIG();
  recommend_server = cfg.last_server.value_or(1);
  last_server = recommend_server;
  if (engine::ShareStore* store = engine::Services::Get().share_store) {
    AgentAdapter* a = AgentAdapter::Current();
    const std::string shared = store->GetStringForKey((a ? a->GetPlatName() : std::string()) + "last_login_server");
    if (!shared.empty()) {
      int v = 0;
      auto res = std::from_chars(shared.data(), shared.data() + shared.size(), v);
      last_server = (res.ec == std::errc() && res.ptr == shared.data() + shared.size()) ? v : 1;
    }
  }
  server_list = VisibleServers(cfg, IsTestAccount());
  LoginController* ctrl = LoginController::Instance;
  if (ctrl && ctrl->GetIsReConnectIng()) {
    Reconnect();
    if (!engine::DataCacheFlag(Key::IS_RESELECTROLE)) return;
  }
  MainProber::Step(MainProber::STEP_SERVER_SHOW_LIST);
  SetLoginVisible(!engine::DataCacheFlag(Key::IS_RESELECTROLE));
  if (server_data_list.empty()) {
    AgentAdapter* a = AgentAdapter::Current();
    group_rows = GetSortListCfg(a ? a->GetSpid() : std::string());
    const std::set<int> with_roles = ServersWithRoleLocalInfo();
    auto has_role = [&with_roles](int id) { return with_roles.count(id) > 0; };
    server_data_list = GroupServers(server_list, group_rows, has_role, Globals().IS_AUDIT_VERSION, false);
  }
  if (!select_server_list) {
    select_server_list = std::make_unique<ListView>();
    const XuiPlaceholder ph = GetPlaceholder("ph_selectsever_list").value_or(XuiPlaceholder{});
    select_server_list->Create(GetNode("layout_select_sever_list"), ph.x, ph.y, ph.w, ph.h,
                               MakeRenderFactory<LoginSelectServersItem>());
    select_server_list->SetSelectCallBack([this](BaseRender*, int index) { SelectTabCallback(index); });
  }
  std::vector<GroupRow> labels;
  for (const ServerGroup& g : server_data_list) labels.push_back({GroupLabel(g, group_rows, cfg.server_offset)});
  select_server_list->SetDataList(labels);
  is_load_server = true;
  if (!server_data_list.empty()) select_server_list->SelectIndex(1);
  else ShowRecommendSlots();
}

void LoginView::SelectTabCallback(int index) {
  if (engine::Node* all = GetNode("layout_all")) all->SetVisible(true);
  ShowRecommendSlots();
  if (index < 1 || index > static_cast<int>(server_data_list.size())) return;
  if (select_server_list && select_server_list->GetCurSelectIndex() != index) select_server_list->ChangeToIndex(index);
  all_server_list.reset();
  all_server_list = std::make_unique<ListView>();
  const XuiPlaceholder ph = GetPlaceholder("ph_all_server_list").value_or(XuiPlaceholder{});
  all_server_list->Create(GetNode("layout_all"), ph.x, ph.y, ph.w, ph.h, MakeRenderFactory<LoginServerItem>());
  all_server_list->SetSelectCallBack([this](BaseRender* cell, int) {
    const ServerEntry* e = cell ? cell->GetDataAs<ServerEntry>() : nullptr;
    if (!e) return;
    cur_server_data = *e;
    if (e->open_time > 0 && static_cast<double>(e->open_time) > TimeCtrl::ServerNow())
      SysMsgCtrl::Float(FormatText(Language::Text("Common", "OpenServerTimeTip"),
                            "(" + LocalTime(e->open_time, "%Y/%m/%d %H:%M") + ")"));
  });
  all_server_list->SetDataList(server_data_list[static_cast<std::size_t>(index - 1)].servers);
}

void LoginView::ShowRecommendSlots() {
  engine::Node* panel = GetNode("layout_server_recommend");
  if (!panel) return;
  auto make = [this, panel](std::unique_ptr<ListView>& list, double x, std::unique_ptr<ListView>& other) {
    if (list) return;
    list = std::make_unique<ListView>();
    list->Create(panel, x, 30, 300, 60, MakeRenderFactory<LoginServerItem>());
    list->SetSelectCallBack([this, &other](BaseRender* cell, int) {
      if (const ServerEntry* e = cell ? cell->GetDataAs<ServerEntry>() : nullptr) cur_server_data = *e;
      if (other) other->CancelSelect();
    });
  };
  make(recommend_list, 0, last_list);
  make(last_list, 360, recommend_list);
  std::vector<ServerEntry> rec, last;
  if (auto it = server_list.find(recommend_server); it != server_list.end()) rec.push_back(it->second);
  if (auto e = LastServerEntry()) last.push_back(*e);
  recommend_list->SetDataList(rec);
  last_list->SetDataList(last);
  if (last_server > 0 && !last.empty()) last_list->ChangeToIndex(1);
  else if (!rec.empty()) recommend_list->ChangeToIndex(1);
}

void LoginView::RefreshFirstLogon() {
  if (!is_load_server || !IsOpen()) return;
  int id = last_server > 0 ? last_server : 1;
  if (!server_list.count(id) && !server_list.empty()) {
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

void LoginView::SetChooseServerVisible(bool visible) {
  if (!GetRootNode()) return;
  if (engine::Node* bg = GetNode("layout_bg")) bg->SetVisible(false);
  for (const char* name : {"layout_first_logon", "layout_select_sever_list", "layout_server_recommend", "layout_all"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(visible);
  RefreshFirstLogon();
}

bool LoginView::GetIsInSelectServerView() {
  if (!GetRootNode()) return false;
  engine::Node* n = GetNode("layout_select_sever_list");
  return n && n->IsVisible();
}

void LoginView::PlayEnterGameEffect(std::function<void()> done) {
  SetChooseServerVisible(false);
  // The door animation's art is not shipped; the road goes on at once.
  if (done) done();
}

// ---- confirm and connect ----

void LoginView::ConfirmServer(const std::optional<ServerEntry>& entry) {
  UserVo* u = User();
  if (!entry || !u || !u->plat_is_verify) return;
  const bool ordinary = u->plat_account_type == PLAT_ACCOUNT_TYPE_COMMON;
  const std::int64_t entry_point = entry->open_time - entry->ahead_time;
  if (ordinary && entry_point > 0 && TimeCtrl::ServerNow() < static_cast<double>(entry_point)) {
    const StartupConfig& cfg = GLOBAL_CONFIG();
    std::optional<std::string> fmt;
    if (!cfg.agent_id.empty()) fmt = Language::Get("Login", "ServerNotOpenTips_" + cfg.agent_id);
    if (!fmt) fmt = Language::Text("Login", "ServerOpenTips2");
    const std::int64_t t = entry->open_time;
    const std::string when = FormatText(Language::Text("Common", "XXMXXD"), std::stoi(LocalTime(t, "%m")),
                                        std::stoi(LocalTime(t, "%d"))) +
                             FormatText(Language::Text("Common", "XXHXXM"), std::stoi(LocalTime(t, "%H")),
                                        std::stoi(LocalTime(t, "%M")));
    SysMsgCtrl::Float(FormatText(*fmt, when));
    return;
  }
  if (entry->flag == 5 && ordinary) {
    SysMsgCtrl::Float(Language::Text("Login", "ServerOpenTips3"));
    return;
  }
  u->plat_server_id = entry->id;
  u->real_server_id = entry->id;
  u->plat_server_name = entry->name;
  u->merge_id = entry->merge_id;
  u->fill_pay_url = entry->fill_pay_url;
  u->open_time = (!ordinary || entry->id > 1500) ? 0 : entry->open_time;
  engine::DataCacheSet(Key::PRVE_SRVER_ID, std::to_string(entry->id));
  engine::DataCacheSet(Key::PRVE_SRVER_NAME, entry->name);
  engine::DataCacheSet(Key::MERGE_ID, std::to_string(entry->merge_id ? entry->merge_id : entry->id));
  engine::DataCacheSet(Key::SERVER_OPENTIME, std::to_string(u->open_time));
  MainProber::Step(MainProber::STEP_CLICK_CONFIRM_LOGIN, u->plat_name, entry->id, entry->ip, entry->port);
  Log("Login::OnLoginConfirm ip:", entry->ip, " , port:", entry->port, ", name:", u->plat_name,
      ", server_id:", entry->id);
  DoLogin(entry->ip, entry->port);
}

void LoginView::DoLogin(const std::string& address, int port) {
  if (address.empty() || port <= 0 || !GameNet::Instance) return;
  if (GameNet::Instance->IsGameServerConnected() || GameNet::Instance->IsGameServerInAsyncConnect()) return;
  UserVo* u = User();
  MainProber::Step(MainProber::STEP_SERVER_LOGIN_BEG, u ? u->plat_name : "", u ? u->plat_server_id : 0, address, port);
  MainProber::Step2(MainProber::PHP_PUSH_CONNECT_SERVER_START, u ? u->plat_server_id : 0);
  if (LoginController::Instance) LoginController::Instance->ResetConnectCount();
  GameNet::Instance->SetGameServerInfo(address, port);
  GameNet::Instance->AsyncConnectGameServer(kFirstConnectTimeout);
}

void LoginView::Reconnect() {
  // The restart-based reconnect is not built: back to the channel login.
  if (LoginController::Instance) LoginController::Instance->ReconnectFail();
}

// ---- loading panel ----

void LoginView::OpenLoading() {
  if (!GetRootNode()) return;
  is_loading_finish = false;
  is_done_on_all_ready = false;
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(true);
  SetChooseServerVisible(false);
  if (engine::Node* loading = GetNode("layout_loading")) loading->SetVisible(true);
  int tips = 0;
  while (Language::Get("MapLoading", "Tips", tips + 1)) ++tips;
  if (tips > 0)
    if (auto tip = Language::Get("MapLoading", "Tips", engine::Random::Int(1, tips))) SetText(GetNode<engine::Text>("txt_loading_tip"), *tip);
  SetText(GetNode<engine::Text>("txt_loading_audit"), Language::Text("MapLoading", "AuditTips"));
  UserVo* u = User();
  res_tatol_size = 0;
  if (engine::ResManager* res = engine::Services::Get().res; res && u)
    res_tatol_size = res->ChangeScene(u->scene_id, [this](std::int64_t bytes) { OnLoadResCallback(bytes); });
  res_weight = res_tatol_size <= 0 ? 0 : std::clamp(static_cast<double>(res_tatol_size) / 524288 * 0.1, 0.1, 0.8);
  if (PerloadCtrl::Instance && PerloadCtrl::Instance->GetPercent() >= 100) perload_percent = 100;
  else if (PerloadCtrl::Instance)
    PerloadCtrl::Instance->SetCallbackFunc([this](double percent) { OnPerload(percent); });
  UpdateLoading(CalcPercent());
}

void LoginView::OnLoadResCallback(std::int64_t bytes) {
  if (bytes <= 0) {
    if (engine::ResManager* res = engine::Services::Get().res) res->CancelAll();
    if (fail_alert) return;
    fail_alert = MakeView<Alert>();
    fail_alert->zorder = ZORDER_MAX;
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
  const double share = res_tatol_size > 0 ? std::floor(static_cast<double>(res_loaded_size) / static_cast<double>(res_tatol_size) * 10000) / 100 : 100;
  const std::string text = Language::Text("Common", "ResLoading") + FormatText("%.2f", share) + "%";
  SetText(GetNode<engine::Text>("txt_loading_tip"), text);
  SetText(GetNode<engine::Text>("txt_loading_audit"), text);
  UpdateLoading(CalcPercent());
}

void LoginView::OnPerload(double percent) {
  perload_percent = percent;
  UpdateLoading(CalcPercent());
}

double LoginView::CalcPercent() const {
  if (res_tatol_size <= 0) return perload_percent;
  if (res_loaded_size >= res_tatol_size && perload_percent >= 100) return 100;
  return perload_percent * (1 - res_weight) +
         static_cast<double>(res_loaded_size) / static_cast<double>(res_tatol_size) * 100 * res_weight;
}

void LoginView::UpdateLoading(double percent) {
  if (percent >= 100) is_loading_finish = true;
  if (auto* bar = GetNode<engine::LoadingBar>("loading_bar")) bar->SetPercent(std::min(percent, 100.0));
  // The bar is set at once, so it completes as soon as loading finishes.
  if (!is_loading_finish || is_loading_bar_complete) {
    if (is_loading_finish) CloseOnAllReady();
    return;
  }
  is_loading_bar_complete = true;
  GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  CloseOnAllReady();
}

void LoginView::CloseOnAllReady() {
  if (!is_loading_bar_complete || !is_enter_scene_succ || is_done_on_all_ready) return;
  is_done_on_all_ready = true;
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(false);
  Close();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
}
