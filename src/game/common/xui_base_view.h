#pragma once
// The base of every window. A window declares in its constructor which layout records make
// it (per tab), which sprite sheets it needs and how it opens and closes; nothing is built
// until the first Open, and what was built is released `release_delay_time` seconds after a
// destroying close.
//
// Hook order. Synchronous window, inside Open: LoadCallBack, title and frame effects,
// ShowIndexCallBack, the pending OnFlush, OpenCallBack. Asynchronous window: OpenCallBack
// inside Open before any layout node exists; ticks later the title, LoadCallBack,
// ShowIndexCallBack and OnFlush (a window with no sheets and nothing to generate completes
// its build inside Open).
//
// Owners hold windows as ViewPtr<T> (view_ptr.h); deleting runs DeleteMe: unregister, then
// Release, which still reaches the derived ReleaseCallBack. Teardown never calls Close.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "game/common/xui.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

enum class OpenMode { OpenOnly = 1, OpenToggle = 2 };
enum class CloseMode { CloseVisible = 1, CloseDestroy = 2 };
enum class XuiLoadState { Loading = 1, Loaded = 2 };

// Windows whose closing leaves the tutorial's task-window arrow open.
bool IsIgnoreCloseArrowView(std::string_view view_name);

// One layout record of a window: table name, record index (from 1), the tabs it serves (0 =
// every tab) and whether the base shows it (false: built hidden, the window shows it itself).
struct XuiConfigEntry {
  XuiConfigEntry() = default;
  XuiConfigEntry(std::string table_name, int record_index, std::vector<int> tab_list, bool shown = true)
      : table(std::move(table_name)), index(record_index), tabs(std::move(tab_list)), visible(shown) {}

  std::string table;
  int index = 0;
  std::vector<int> tabs;
  bool visible = true;

  TablePtr config;                    // the record, once read
  engine::RefPtr<engine::Node> node;  // its top node, once built
};

// A tab bar a window keeps in `tabbar`, asked by the tutorial lookup, and handed to the
// window registry so the unlock check can open its tabs. Tabs are TabIndex numbers.
class XuiTabbar {
 public:
  virtual ~XuiTabbar() = default;
  // The toggle of a tab and the bar's second value; null when there is none.
  virtual std::pair<engine::Node*, bool> GetToggleByIndex(int index) = 0;
  // The unlock check shows a tab, or makes it usable.
  virtual void SetTabVisible(int index);
  virtual void SetTabEnabled(int index);
};

struct XuiUiNode {
  engine::Node* node = nullptr;
  bool flag = false;
  explicit operator bool() const { return node != nullptr; }
};

class XuiBaseView {
 public:
  static constexpr int kDefaultUiGroup = 100;  // render group of the UI root until SetUiRoot

  explicit XuiBaseView(std::string_view view_name = {});
  virtual ~XuiBaseView();
  XuiBaseView(const XuiBaseView&) = delete;
  XuiBaseView& operator=(const XuiBaseView&) = delete;

  // Seams to the rest of the client, per game layer. Each may stay unset.
  static void SetUiRoot(engine::Node* root);
  static engine::Node* GetUiRoot();
  // The UI effect factory of the render unit: (effect id, parent, z, x, y) -> node.
  using EffectFactory = std::function<engine::RefPtr<engine::Node>(int, engine::Node*, int, double, double)>;
  static void SetEffectFactory(EffectFactory fn);
  // The window title texts by window name (the language table).
  static void SetTitleTextSource(std::function<std::string(std::string_view)> fn);
  // The main role's map cell, when the scene has a main role.
  static void SetMainRoleCellSource(std::function<std::optional<std::pair<int, int>>()> fn);
  // Closes the tutorial's arrow over the task window (the guide sets it).
  static void SetGuideArrowCloser(std::function<void()> fn);
  // Whether the HUD's bottom area and top-right area are unfolded (the HUD sets it); a close
  // flies into a folded area's button instead of the icon inside it.
  struct HudToggles {
    bool nav_open = false;
    bool top_right_open = false;
  };
  static void SetHudTogglesSource(std::function<HudToggles()> fn);

  // Teardown: unregister, then Release. Called by ViewPtr's deleter before delete.
  void DeleteMe();

  // Opening and tabs.
  void Open(std::optional<int> tab = std::nullopt);
  void OpenOnly(std::optional<int> tab = std::nullopt);
  void OpenToggle(std::optional<int> tab = std::nullopt);
  void ShowIndex(std::optional<int> tab, bool force = false);
  void ChangeToIndex(std::optional<int> tab);
  void Load(int tab);
  // Reads every entry's record once per build; false after a failure (logged).
  bool LoadUiConfig();

  bool IsOpen() const { return is_popup; }
  bool IsLoading() const { return loading_index.has_value(); }
  bool IsLoadedIndex(int tab) const;
  bool IsLoaded() const { return root_node && async_task_count <= 0; }
  static bool IsValidIndex(const std::vector<int>& tabs, int tab);
  void SetVisible(bool flag);
  void UpdateLocalZOrder();
  int GetLocalZOrder() const;

  // Settings; they take effect at the next build.
  void SetModal(bool flag) { is_modal = flag; }
  bool IsModal() const { return is_modal; }
  void SetIsAnyClickClose(bool flag) { is_any_click_close = flag; }
  void SetBgOpacity(int opacity) { background_opacity = opacity; }
  void SetRootNodeOffPos(engine::Vec2 offset) { root_node_off_pos = offset; }
  void SetScaleXY(double scale) { scaleXY = scale; }
  const std::string& GetViewName() const { return view_name; }
  int GetShowIndex() const { return show_index; }
  engine::Layout* GetRootNode() const { return root_node.get(); }
  engine::Layout* GetRealRootNode() const { return real_root_node.get(); }

  // Title and frame.
  void CreateTopTitle(std::optional<std::string> title = std::nullopt);
  void SetTopTitlePic();
  void SetTitlePath(std::string path);
  void CreateWndFrameEffect();
  void ReleaseWndFrameEffect();
  void RegisterDefClose();
  void CreateDefCloseBtn();

  // Refresh. Params: an object (its keys merge under `key`) or a list (element i under "i").
  static nlohmann::json DefaultFlushParams() { return nlohmann::json::array({"all"}); }
  void Flush(int tab = 0, std::string_view key = "all", const nlohmann::json& params = DefaultFlushParams());
  void Flush(const std::vector<int>& tabs, std::string_view key = "all",
             const nlohmann::json& params = DefaultFlushParams());
  void FlushIndex(int tab);
  void CancelDelayFlushTimer();

  // Closing and release.
  virtual void Close();
  virtual void CloseVisible();
  void CloseDestroy();
  void CancelReleaseTimer();
  // The close button's handler: flies the window into its HUD icon, then closes it.
  virtual void OnCloseHandler();
  void Release();
  void AddMoveAutoClose();
  void RemoveMoveAutoClose();

  // The tutorial's node lookup.
  virtual XuiUiNode OnGetUiNode(std::string_view name);
  // The node of that name in the built layouts, or null (logged once per window build and
  // name).
  engine::Node* GetNode(std::string_view name);
  // The same as a T: null, logged once, when the node is missing or of another type.
  template <class T>
  T* GetNode(std::string_view name) {
    engine::Node* n = GetNode(name);
    T* typed = dynamic_cast<T*>(n);
    if (n && !typed) LogWrongType(name, typeid(T));
    return typed;
  }
  // The placeholder rectangle of that name in the built layouts, or nothing (logged once per
  // window build and name).
  std::optional<XuiPlaceholder> GetPlaceholder(std::string_view name);
  // A node the window made itself, found by name like the layout's own until the release;
  // `type` is its layout type ("edit_box", ...).
  void AddNode(std::string_view name, engine::RefPtr<engine::Node> node, std::string_view type);
  // What the builds made, by name.
  const XuiNodeList& GetNodeList() const { return node_t_list; }

  // Whether a hook of this window is running (deleting it then waits for the frame's end).
  bool InCallback() const { return hook_depth_ > 0; }

  // Settings (the subclass constructor sets them).
  std::string view_name;
  OpenMode open_mode = OpenMode::OpenOnly;
  CloseMode close_mode = CloseMode::CloseDestroy;
  bool is_async_load = true;
  int zorder = 0;
  bool can_penetrate = false;
  bool is_modal = false;
  int background_opacity = 178;
  bool is_any_click_close = false;
  std::vector<XuiConfigEntry> config_tab;
  std::vector<std::string> texture_path_list;
  engine::Vec2 root_node_off_pos;
  double scaleXY = 1;
  int def_index = 0;
  std::string title_path;
  double release_delay_time = 5;
  XuiTabbar* tabbar = nullptr;

  // Read-only views of the build and close state.
  int GetLoadedTimes() const { return loaded_times; }
  // The flight into the HUD icon is under way.
  bool IsCloseEffect() const { return is_close_effect; }
  // Walking away or changing scene closes the window.
  bool IsMoveAutoClose() const { return change_map_handler.get() != 0; }
  engine::Node* GetTitleEffect() const { return wnd_title_effec.get(); }
  // The refresh parameters waiting for the tab to show; null when none are.
  const nlohmann::json* GetPendingFlush(int tab) const;

 protected:
  // Hooks; the base versions do nothing.
  virtual void LoadCallBack(int /*tab*/, int /*loaded_times*/) {}
  virtual void OpenCallBack() {}
  virtual void ShowIndexCallBack(int /*tab*/) {}
  virtual void OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {}
  virtual void CloseCallBack() {}
  virtual void ReleaseCallBack() {}

 private:
  friend struct ViewDeleter;
  class HookScope;

  // Build state.
  bool is_loaded_config = false;
  bool texture_is_loaded = false;
  // A path listed twice has two pending loads.
  std::multimap<std::string, engine::SheetCache::Handle> loading_texture_list;
  std::vector<std::string> loaded_path_list;
  engine::RefPtr<engine::Layout> root_node;
  engine::RefPtr<engine::Layout> real_root_node;
  XuiNodeList node_t_list;
  XuiNodeTree node_tree;
  XuiPhList ph_list;
  int async_task_count = 0;
  std::map<int, XuiLoadState> loadstate_list;
  std::optional<int> loading_index;
  int loaded_times = 0;
  std::optional<int> next_load_index;
  int show_index = -1;
  // Counts the tab changes: a hook that changed the tab again supersedes the one it ran for.
  unsigned show_serial_ = 0;
  bool is_popup = false;
  // An opening refreshes its tab before the window counts as open: a close asked for then is made
  // once the opening is done.
  bool opening_ = false;
  bool close_when_open_ = false;
  engine::RefPtr<engine::Node> wnd_title_effec, wnd_effec_l, wnd_effec_r;

  // Refresh, close and release state.
  std::map<int, nlohmann::json> flush_param_t;  // tab -> key -> parameter map
  TimerHandle delay_flush_timer;
  TimerHandle release_timer;
  bool is_close_effect = false;
  ScopedBinding change_map_handler;
  ScopedBinding main_role_move_handler;
  std::pair<int, int> main_role_fix_pos{0, 0};
  engine::RefPtr<engine::Button> def_close_btn;

  bool ConfigFailed() const { return config_failed_; }
  void CreateHolder();
  void CreateUI(int tab);
  void AsyncLoadPlist(int tab);
  void OnSheetLoaded(int tab, const std::string& path, bool ok);
  void AsyncCreateUI(int tab);
  void OnAsyncLoadFinish(std::size_t entry, engine::RefPtr<engine::Node> top);
  void asyncLoadComplete();
  void OnDelayFlush(int bound_tab);
  void OnChangMap();
  void OnMainRolePosChange(int x, int y);
  void MergeFlush(int tab, std::string_view key, const nlohmann::json& params);
  engine::Node* FindNode(std::string_view name) const;
  void LogWrongType(std::string_view name, const std::type_info& type);

  void CallLoadCallBack(int tab, int times);
  void CallShowIndexCallBack(int tab);
  void CallOpenCallBack();
  void CallCloseCallBack();
  void CallReleaseCallBack();

  bool config_failed_ = false;
  bool deleted_ = false;
  int hook_depth_ = 0;
  std::set<std::string, std::less<>> missing_logged_;
};
