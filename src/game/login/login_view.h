#pragma once
// The full-screen window behind the login road: background, the first-login panel with the
// chosen server, the choose-server panel with the server groups, and the loading panel.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/progress_bar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/login/group_animate_sprite.h"
#include "game/login/server_list.h"

class Alert;
class RoleDisplay;

// The built-in login background: two halves side by side with the door between them.
inline constexpr double kLoginBgWidth = 2978;
inline constexpr double kLoginBgHeight = 1722;

class LoginView : public XuiBaseView {
 public:
  LoginView();
  ~LoginView() override;

  // After a verified channel login: the server list afresh.
  void OnLoginPlatSucc();
  void LoadServerList();
  void SetLastServer(int id) { last_server = id; }
  int GetLastServer() const { return last_server; }
  // visible: server panels shown and the channel login window closed; else the reverse.
  // No force is the gentle form.
  void SetLoginVisible(bool visible, std::optional<bool> force = std::nullopt);
  void SetChooseServerVisible(bool visible);
  void SelectTabCallback(int index);
  // The composite zooms towards the door, the door opens, the screen goes black; then `done`.
  void PlayEnterGameEffect(std::function<void()> done);
  // Loading panel at 0 %, the list rebuilt, and while reconnecting the connect to its target.
  void Reconnect();
  // The cross-server record's server, else the stored server (the last one when none is
  // stored); nothing when that server is not in the list or the record does not decode.
  std::optional<ServerEntry> ReconnectTarget() const;
  bool GetIsInSelectServerView();
  void SetLogoVisible(bool visible);
  // A role model of that resource on `parent`, 30 above `anchor`, at that scale and in front
  // of the rest; nothing without parent, anchor or scale.
  static std::unique_ptr<RoleDisplay> CreateAnimDisplay(engine::Node* parent, const engine::Node* anchor,
                                                        std::optional<double> scale, int role_res_id);

  // Confirm a server (the enter buttons): the checks, then the connect.
  void ConfirmServer(const std::optional<ServerEntry>& entry);
  void DoLogin(const std::string& address, int port);
  void ChooseServer(const ServerEntry& entry) { cur_server_data = entry; }

  // The loading panel.
  void OpenLoading();
  void UpdateLoading(double percent);
  bool GetIsLoadingFinish() const { return is_loading_finish; }

  const std::vector<ServerGroup>& GetServerDataList() const { return server_data_list; }
  const std::map<int, ServerEntry>& GetServerList() const { return server_list; }
  const std::optional<ServerEntry>& GetCurServerData() const { return cur_server_data; }

  // What the window built, for its owner and tests; null before the build.
  ListView* GetSelectServerList() const { return select_server_list.get(); }
  BaseGrid* GetServerGrid() const { return all_server_grid.get(); }
  ListView* GetHealthList() const { return health_list.get(); }
  engine::Node* GetLoginBg() const { return login_bg.get(); }
  GroupAnimateSprite* GetDoor() const { return door.get(); }
  engine::Layout* GetBlackLayer() const { return black_layer.get(); }
  engine::ImageView* GetLogo() const { return logo.get(); }
  ProgressBar* GetLoadingProgress() const { return loading_progress.get(); }
  Alert* GetFailAlert() const { return fail_alert.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void BuildBackground(engine::Size screen);
  void BuildHealthAdvice();
  void BuildLoading(engine::Size screen);
  // The composite covers the screen with its bottom on the screen's bottom, the door stands on
  // its first frame and the black layer is clear.
  void RefreshBgState();
  void RefreshFirstLogon();
  void ShowRecommendSlots();
  void ChooseServerCell(BaseRender* cell);
  void OnLoadingBarComplete();
  void OnLoadResCallback(std::int64_t bytes);
  void OnPerload(double percent);
  double CalcPercent() const;
  // Bytes loaded over the scene's total, at most 1.
  double LoadedShare() const;
  void CloseOnAllReady();
  std::optional<ServerEntry> LastServerEntry() const;

  std::map<int, ServerEntry> server_list;
  int last_server = 0;
  int recommend_server = 1;
  std::vector<ServerGroup> server_data_list;
  std::optional<std::vector<ServerGroupRow>> group_rows;
  std::optional<ServerEntry> cur_server_data;
  bool is_load_server = false;
  bool reconnect_on_load = false;
  bool is_use_agentres_login = false;
  bool choosing_by_code_ = false;

  engine::RefPtr<engine::Node> login_bg;
  engine::RefPtr<GroupAnimateSprite> door;
  engine::RefPtr<engine::Layout> black_layer;
  engine::RefPtr<engine::ImageView> logo;
  std::unique_ptr<ListView> select_server_list;
  std::unique_ptr<BaseGrid> all_server_grid;
  std::unique_ptr<ListView> recommend_list;
  std::unique_ptr<ListView> last_list;
  std::unique_ptr<ListView> health_list;
  std::unique_ptr<ProgressBar> loading_progress;

  double perload_percent = 0;
  std::int64_t res_loaded_size = 0;
  std::int64_t res_tatol_size = 0;
  double res_weight = 0;
  bool is_loading_finish = false;
  bool is_loading_bar_complete = false;
  bool is_enter_scene_succ = false;
  bool is_done_on_all_ready = false;
  ViewPtr<Alert> fail_alert;
  ScopedBinding scene_enter_binding;
};
