/*
 * Builds, shows, refreshes, closes and releases a window made from layout records. Opening goes
 * through ShowIndex, which loads the tab at once (CreateUI) or over later ticks (AsyncLoadPlist,
 * AsyncCreateUI, asyncLoadComplete), then runs the hooks and hands over waiting refreshes.
 * loadstate_list says which tabs are built, show_index which one is shown, and show_serial_ lets a
 * running step notice that a hook has shown something else. Closing hides the window and, in
 * destroy mode, starts a timer whose Release drops the nodes; opening again before it fires keeps
 * them.
 */
#include "game/common/xui_base_view.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "config/config_manager.h"
#include "engine/action.h"
#include "engine/anim_sprite.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "engine/text.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_events.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "runtime/script_globals.h"

namespace {

// One set for all windows. The root is held weakly, so a destroyed root reads as null and
// GetUiRoot falls back to the scene.
struct XuiSeams {
  engine::WeakRef<engine::Node> ui_root;
  XuiBaseView::EffectFactory effect_factory;
  std::function<std::string(std::string_view)> title_text;
  std::function<std::optional<std::pair<int, int>>()> main_role_cell;
  std::function<void()> guide_arrow_closer;
  std::function<XuiBaseView::HudToggles()> hud_toggles;
};

XuiSeams& Seams() { return Globals().Slot<XuiSeams>(); }

engine::Size ScreenSize() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize() : engine::Size{1136, 640};
}

void CloseGuideArrow(const std::string& view_name) {
  if (view_name.empty() || IsIgnoreCloseArrowView(view_name)) return;
  if (Seams().guide_arrow_closer) Seams().guide_arrow_closer();
}

// Deletes a window when the node cleaner drops it at the end of the frame.
class DeferredViewDelete : public engine::Node {
 public:
  explicit DeferredViewDelete(XuiBaseView* view) : view_(view) {}
  // Going back through ViewDeleter makes DeleteMe run before the delete here too. The node takes
  // over the view, so a view must be handed to one such node only.
  ~DeferredViewDelete() override { ViewDeleter{}(view_); }

 private:
  XuiBaseView* view_;
};

}  // namespace

// Marks that a hook of the window is on the stack. It is a counter and not a flag because hooks
// nest: a load hook that shows another tab runs that tab's hooks inside its own. The destructor
// lowers it on every way out of the hook.
class XuiBaseView::HookScope {
 public:
  explicit HookScope(XuiBaseView& v) : v_(v) { ++v_.hook_depth_; }
  ~HookScope() { --v_.hook_depth_; }
  HookScope(const HookScope&) = delete;
  HookScope& operator=(const HookScope&) = delete;

 private:
  XuiBaseView& v_;
};

// A window dropped from inside one of its own hooks must outlive that hook, so with a cleaner at
// hand the deletion is put off. Otherwise DeleteMe runs while the derived part still exists, so
// the release hook can reach it; by the time of the base destructor it could not.
void ViewDeleter::operator()(XuiBaseView* view) const {
  if (!view) return;
  if (view->InCallback()) {
    if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
      cleaner->Add(engine::MakeRef<DeferredViewDelete>(view));
      return;
    }
  }
  view->DeleteMe();
  delete view;
}

bool IsIgnoreCloseArrowView(std::string_view view_name) {
  return view_name == ViewName::KeyEquip || view_name == ViewName::KeyItem || view_name == ViewName::NpcDialog;
}

// ---- seams ----

void XuiBaseView::SetUiRoot(engine::Node* root) { Seams().ui_root.Reset(root); }

engine::Node* XuiBaseView::GetUiRoot() {
  if (engine::Node* root = Seams().ui_root.Get()) return root;
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetGroup(kDefaultUiGroup) : nullptr;
}

void XuiBaseView::SetEffectFactory(EffectFactory fn) { Seams().effect_factory = std::move(fn); }

void XuiBaseView::SetTitleTextSource(std::function<std::string(std::string_view)> fn) {
  Seams().title_text = std::move(fn);
}

void XuiBaseView::SetMainRoleCellSource(std::function<std::optional<std::pair<int, int>>()> fn) {
  Seams().main_role_cell = std::move(fn);
}

void XuiBaseView::SetGuideArrowCloser(std::function<void()> fn) { Seams().guide_arrow_closer = std::move(fn); }

void XuiBaseView::SetHudTogglesSource(std::function<HudToggles()> fn) { Seams().hud_toggles = std::move(fn); }

// ---- construction and teardown ----

XuiBaseView::XuiBaseView(std::string_view name) {
  // A window without a name is not registered, which is why the unregistering calls test the name
  // as well.
  if (name.empty()) return;
  view_name = std::string(name);
  if (ViewManager::Instance) ViewManager::Instance->RegisterView(this, view_name);
}

XuiBaseView::~XuiBaseView() {
  if (deleted_) return;
  // Deleted without DeleteMe: drop what the base holds, without reaching the derived class.
  if (ViewManager::Instance && !view_name.empty()) ViewManager::Instance->UnRegisterView(view_name, this);
  XUI::CancelAsyncGenerator(this);
  engine::SheetCache* sheets = engine::SheetCache::Current();
  for (const auto& loading : loading_texture_list)
    if (sheets) sheets->Abort(loading.second);
  for (const std::string& path : loaded_path_list)
    if (sheets) sheets->Release(path);
  if (real_root_node) {
    real_root_node->StopAllActions();
    if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) cleaner->Add(real_root_node);
    else real_root_node->RemoveFromParent();
  }
}

// deleted_ makes a second call do nothing and tells the destructor that the nodes, sheets and
// registration are already given back.
void XuiBaseView::DeleteMe() {
  if (deleted_) return;
  if (ViewManager::Instance && !view_name.empty()) ViewManager::Instance->UnRegisterView(view_name, this);
  Release();
  deleted_ = true;
}

// ---- hooks ----

void XuiBaseView::CallLoadCallBack(int tab, int times) {
  HookScope s(*this);
  LoadCallBack(tab, times);
}
void XuiBaseView::CallShowIndexCallBack(int tab) {
  HookScope s(*this);
  ShowIndexCallBack(tab);
}
void XuiBaseView::CallOpenCallBack() {
  HookScope s(*this);
  OpenCallBack();
}
void XuiBaseView::CallCloseCallBack() {
  HookScope s(*this);
  CloseCallBack();
}
void XuiBaseView::CallReleaseCallBack() {
  HookScope s(*this);
  ReleaseCallBack();
}

// ---- state queries ----

bool XuiBaseView::IsLoadedIndex(int tab) const {
  auto it = loadstate_list.find(tab);
  return it != loadstate_list.end() && it->second == XuiLoadState::Loaded;
}

// A 0 in the list stands for every tab: {0} accepts tab 30, {10, 20} accepts 20 and refuses 30.
bool XuiBaseView::IsValidIndex(const std::vector<int>& tabs, int tab) {
  return std::find(tabs.begin(), tabs.end(), 0) != tabs.end() || std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}

void XuiBaseView::SetVisible(bool flag) {
  // is_popup is the open flag as well as the visibility, so an unchanged value or a window not yet
  // built needs no work.
  if (flag == is_popup || !real_root_node) return;
  is_popup = flag;
  real_root_node->SetVisible(flag);
  // A window hidden while open (the HUD under the loading screen) keeps the flushes asked
  // meanwhile; they reach it once it shows again, a tick later as any flush does.
  if (flag && !flush_param_t.empty() && !delay_flush_timer.Active()) {
    const int bound = show_index;
    delay_flush_timer = GlobalTimerQuest::AddDelayTimer([this, bound] { OnDelayFlush(bound); }, 0);
  }
}

void XuiBaseView::UpdateLocalZOrder() {
  if (real_root_node) real_root_node->SetLocalZOrder(real_root_node->GetLocalZOrder());
}

int XuiBaseView::GetLocalZOrder() const { return real_root_node ? real_root_node->GetLocalZOrder() : zorder; }

engine::Node* XuiBaseView::FindNode(std::string_view name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.node.get();
}

// Unlike FindNode, this logs a missing name, but once per name until Release clears
// missing_logged_. Code that treats a node as optional calls FindNode.
engine::Node* XuiBaseView::GetNode(std::string_view name) {
  engine::Node* n = FindNode(name);
  if (!n && missing_logged_.insert(std::string(name)).second)
    Log("XuiBaseView:GetNode no node [", name, "] in window [", view_name, "]");
  return n;
}

void XuiBaseView::LogWrongType(std::string_view name, const std::type_info& type) {
  int status = 0;
  // The demangled name is a malloc buffer, so it is copied into type_name before being freed. When
  // demangling fails the raw name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const std::string type_name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  if (missing_logged_.insert(std::string(name) + " as " + type_name).second)
    Log("XuiBaseView:GetNode node [", name, "] in window [", view_name, "] is not a ", type_name);
}

std::optional<XuiPlaceholder> XuiBaseView::GetPlaceholder(std::string_view name) {
  if (auto it = ph_list.find(name); it != ph_list.end()) return it->second;
  if (missing_logged_.insert("placeholder " + std::string(name)).second)
    Log("XuiBaseView:GetPlaceholder no placeholder [", name, "] in window [", view_name, "]");
  return std::nullopt;
}

void XuiBaseView::AddNode(std::string_view name, engine::RefPtr<engine::Node> node, std::string_view type) {
  if (!node) {
    Log("XuiBaseView:AddNode no node for [", name, "] in window [", view_name, "]");
    return;
  }
  auto [it, fresh] = node_t_list.try_emplace(std::string(name));
  // Adding the same node again under its name only updates the type; a different node takes the
  // place of the old one and is logged.
  if (!fresh && it->second.node != node)
    Log("XuiBaseView:AddNode [", name, "] replaces a node of window [", view_name, "]");
  it->second = XuiNodeRecord{std::move(node), std::string(type)};
}

// ---- configuration and building ----

bool XuiBaseView::LoadUiConfig() {
  // The outcome is remembered, failure included: after one bad record each later tab load fails at
  // once, until Release clears the flag and the tables are read again.
  if (is_loaded_config) return !config_failed_;
  is_loaded_config = true;
  config_failed_ = false;
  for (XuiConfigEntry& e : config_tab) {
    const std::string where = e.table + " " + std::to_string(e.index);
    // Records count from 1, and an entry without tabs could never be shown, so both are refused
    // here.
    if (e.table.empty() || e.index < 1 || e.tabs.empty()) {
      if (engine::logging::FirstTime("LoadUiConfig fail 0:" + view_name + ":" + where))
        ErrorLog("LoadUiConfig fail 0: config_tab error");
      config_failed_ = true;
      return false;
    }
    TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetUiConfig(e.table) : nullptr;
    if (!table) {
      if (engine::logging::FirstTime("LoadUiConfig fail 1:" + where)) ErrorLog("LoadUiConfig fail 1:", where);
      config_failed_ = true;
      return false;
    }
    e.config = At1(table, e.index);
    if (!e.config || !e.config->is_object()) {
      // Dropping the bad value keeps the rule the builders rely on: a config that is not null is
      // an object.
      e.config.reset();
      if (engine::logging::FirstTime("LoadUiConfig fail 2:" + where)) ErrorLog("LoadUiConfig fail 2:", where);
      config_failed_ = true;
      return false;
    }
  }
  return true;
}

// Makes the one or two nodes that hold the window. A modal or click-to-close window gets a
// screen-sized layer that takes the touches, with root_node inside it; otherwise both pointers
// name the same node. Hence visibility, position and closing work on real_root_node, while
// generated layouts go under root_node.
void XuiBaseView::CreateHolder() {
  const engine::Size screen = ScreenSize();
  root_node = engine::Layout::Create();
  root_node->SetContentSize({0, 0});
  root_node->SetAnchorPoint({0.5, 0.5});
  root_node->SetPosition(screen.width * 0.5 + root_node_off_pos.x, screen.height * 0.5 + root_node_off_pos.y);
  root_node->SetScale(scaleXY);
  root_node->SetTouchEnabled(!can_penetrate);
  if (is_modal || is_any_click_close) {
    real_root_node = engine::Layout::Create();
    real_root_node->SetContentSize(screen);
    real_root_node->SetAnchorPoint({0.5, 0.5});
    real_root_node->SetPosition(screen.width * 0.5, screen.height * 0.5);
    real_root_node->SetTouchEnabled(true);
    if (is_modal) {
      real_root_node->SetBackGroundColor({0, 0, 0});
      real_root_node->SetBackGroundColorOpacity(background_opacity);
    }
    if (is_any_click_close) real_root_node->AddClickEventListener([this](engine::Node*) { OnCloseHandler(); });
    real_root_node->AddChild(root_node);
  } else {
    real_root_node = root_node;
  }
  // Hidden until the window opens.
  real_root_node->SetVisible(false);
  is_popup = false;
  if (engine::Node* ui = GetUiRoot()) ui->AddChild(real_root_node, zorder, zorder);
  if (config_failed_) return;  // no records to size from
  double w = 0, h = 0;
  // The content size reaches from the origin to the furthest right and top edges. Records (0, 0,
  // 600, 400) and (500, 50, 300, 420) give 800 by 470. A missing or non-numeric value counts as 0.
  for (const XuiConfigEntry& e : config_tab) {
    if (!e.config) continue;
    auto num = [&e](const char* k) {
      auto it = e.config->find(k);
      return (it != e.config->end() && it->is_number()) ? it->get<double>() : 0.0;
    };
    w = std::max(w, num("x") + num("w"));
    h = std::max(h, num("y") + num("h"));
  }
  root_node->SetContentSize({w, h});
}

void XuiBaseView::Load(int tab) {
  // A tab that is still loading has an entry too, so asking again does not start a second load.
  if (loadstate_list.count(tab)) return;
  // The records are read before the holder is made because CreateHolder sizes it from them. The
  // holder is made once and shared by all tabs.
  const bool ok = LoadUiConfig();
  if (!root_node) CreateHolder();
  // Without every record the window cannot be built: it shows its empty holder.
  if (!ok) return;
  if (is_async_load) {
    AsyncLoadPlist(tab);
    return;
  }
  CreateUI(tab);
  CreateTopTitle();
  CreateWndFrameEffect();
}

void XuiBaseView::CreateUI(int tab) {
  engine::SheetCache* sheets = engine::SheetCache::Current();
  for (const std::string& path : texture_path_list) {
    // A failed sheet stops before any record is built and leaves the tab without a load state, so
    // the next time it is shown the load is tried again.
    if (!sheets || !sheets->LoadSync(path)) {
      ErrorLog("XuiBaseView:CreateUI fail 1:", path);
      return;
    }
    // Each tab built this way loads the sheets again and adds another entry, so a path may be
    // listed several times; Release then gives it back once per load.
    loaded_path_list.push_back(path);
  }
  const XuiLists lists{&node_t_list, &node_tree, &ph_list};
  for (std::size_t i = 0; i < config_tab.size(); ++i) {
    XuiConfigEntry& e = config_tab[i];
    // An entry shared by several tabs is built by the first of them and skipped by the others.
    if (e.node || !e.config || !IsValidIndex(e.tabs, tab)) continue;
    // The z-order is the entry's position counting from 1, so later entries lie above earlier
    // ones.
    e.node = XUI::GeneratorUI(*e.config, root_node.get(), static_cast<int>(i + 1), lists);
    if (e.node && !e.visible) e.node->SetVisible(false);
  }
  // A tab whose records another tab already built is loaded all the same.
  loadstate_list[0] = XuiLoadState::Loaded;
  loadstate_list[tab] = XuiLoadState::Loaded;
  RegisterDefClose();
  ++loaded_times;
  CallLoadCallBack(tab, loaded_times);
}

void XuiBaseView::AsyncLoadPlist(int tab) {
  // One tab loads at a time and only the last request made meanwhile is kept: with 10 loading,
  // asking for 20 and then 30 leaves 30 to follow.
  if (loading_index) {
    next_load_index = tab;
    return;
  }
  loading_index = tab;
  if (texture_is_loaded) {
    AsyncCreateUI(tab);
    return;
  }
  // The same counter first counts the sheets still loading, then, in AsyncCreateUI, the layouts
  // still being generated.
  async_task_count = 0;
  if (engine::SheetCache* sheets = engine::SheetCache::Current()) {
    for (const std::string& path : texture_path_list) {
      ++async_task_count;
      const engine::SheetCache::Handle h =
          sheets->LoadAsync(path, [this, tab](const std::string& p, bool ok) { OnSheetLoaded(tab, p, ok); });
      loading_texture_list.emplace(path, h);
    }
  }
  if (async_task_count <= 0) {
    texture_is_loaded = true;
    AsyncCreateUI(tab);
  }
}

void XuiBaseView::OnSheetLoaded(int tab, const std::string& path, bool ok) {
  --async_task_count;
  // Completions come in request order, so the first pending load of the path is this one.
  if (auto it = loading_texture_list.find(path); it != loading_texture_list.end()) loading_texture_list.erase(it);
  if (ok) loaded_path_list.push_back(path);
  else ErrorLog("XuiBaseView:AsyncLoadPlist fail:", path);
  // The last completion goes on to the layouts, whether it succeeded or not.
  if (async_task_count <= 0) {
    // Later tabs now skip the sheets and go straight to their layouts, until Release resets the
    // flag.
    texture_is_loaded = true;
    async_task_count = 0;
    AsyncCreateUI(tab);
  }
}

void XuiBaseView::AsyncCreateUI(int tab) {
  if (loadstate_list.count(tab)) {
    loading_index.reset();
    return;
  }
  const XuiLists lists{&node_t_list, &node_tree, &ph_list};
  for (std::size_t i = 0; i < config_tab.size(); ++i) {
    XuiConfigEntry& e = config_tab[i];
    if (e.node || !e.config || !IsValidIndex(e.tabs, tab)) continue;
    // Counting inside the loop is sound because the generator never calls back within the call
    // itself: the count cannot reach zero before all entries are requested.
    ++async_task_count;
    // The window itself is the key. Release and the destructor cancel by it, so the callback never
    // runs with a dead `this`.
    XUI::AsyncGeneratorUI(
        e.config, root_node.get(), static_cast<int>(i + 1), lists,
        [this, i](engine::RefPtr<engine::Node> top) { OnAsyncLoadFinish(i, std::move(top)); }, this, e.visible);
    // Entry 0 stands for the whole window. Once any tab has loaded it stays Loaded, so refreshes
    // for tab 0 still go out while another tab loads.
    if (!loadstate_list.count(0)) loadstate_list[0] = XuiLoadState::Loading;
    loadstate_list[tab] = XuiLoadState::Loading;
  }
  // Every record of the tab may already have been built for other tabs; no callback will come
  // then, so the load is finished here.
  if (async_task_count <= 0) asyncLoadComplete();
}

void XuiBaseView::OnAsyncLoadFinish(std::size_t entry, engine::RefPtr<engine::Node> top) {
  // The node may be null, for a record that makes none; it still counts as finished.
  if (entry < config_tab.size()) config_tab[entry].node = std::move(top);
  if (--async_task_count <= 0) asyncLoadComplete();
}

void XuiBaseView::asyncLoadComplete() {
  if (!loading_index) return;
  const int tab = *loading_index;
  loadstate_list[0] = XuiLoadState::Loaded;
  loadstate_list[tab] = XuiLoadState::Loaded;
  async_task_count = 0;
  // Cleared before the hooks run, so a load hook that shows another tab starts that load at once
  // instead of queueing behind a finished one.
  loading_index.reset();
  RegisterDefClose();
  ++loaded_times;
  if (loaded_times == 1 && !config_tab.empty()) {
    CreateTopTitle();
    CreateWndFrameEffect();
  }
  // Comparing tabs alone would miss a hook that showed this same tab again. The serial changes
  // with each ShowIndex that goes ahead, so the show hook and the refresh are not repeated after
  // such a call.
  const unsigned serial = show_serial_;
  CallLoadCallBack(tab, loaded_times);
  if (tab == show_index && serial == show_serial_) {
    CallShowIndexCallBack(tab);
    if (serial == show_serial_) FlushIndex(tab);
  }
  if (next_load_index) {
    const int next = *next_load_index;
    // Emptied first, since ShowIndex may queue a new request. It is forced because the queued tab
    // is usually already show_index, having been set when it was asked for, and would otherwise be
    // taken as shown.
    next_load_index.reset();
    ShowIndex(next, true);
  }
}

// ---- showing and opening ----

void XuiBaseView::ShowIndex(std::optional<int> tab, bool force) {
  if (tab && *tab == show_index && !force) return;
  if (!tab) {
    DebugLog("XuiBaseView:ShowIndex index == nil");
    return;
  }
  const int t = *tab;
  // Raised before loading, so that this call can tell afterwards whether a hook started a newer
  // one.
  const unsigned serial = ++show_serial_;
  Load(t);
  // A load hook that moved to another tab has shown that one: this tab is not shown.
  if (serial != show_serial_) return;
  show_index = t;
  for (XuiConfigEntry& e : config_tab)
    if (e.node) e.node->SetVisible(e.visible && IsValidIndex(e.tabs, t));
  // With asynchronous loading the tab is usually not ready here; asyncLoadComplete then runs the
  // show hook and the refresh, provided the tab is still the shown one.
  if (IsLoadedIndex(t)) {
    CallShowIndexCallBack(t);
    if (serial == show_serial_) FlushIndex(t);
  }
}

void XuiBaseView::ChangeToIndex(std::optional<int> tab) {
  if (!is_popup) return;
  ShowIndex(tab);
}

void XuiBaseView::Open(std::optional<int> tab) {
  if (open_mode == OpenMode::OpenToggle) OpenToggle(tab);
  else OpenOnly(tab);
}

void XuiBaseView::OpenOnly(std::optional<int> tab) {
  // A window closed a moment ago may still be waiting for its release; stopping the timer lets it
  // open again with its nodes.
  CancelReleaseTimer();
  // Only the outermost call finishes the opening; an Open made from a hook finds opening_ already
  // set. Close asked for before the window is visible is noted in close_when_open_ and carried out
  // at the end.
  const bool outer = !std::exchange(opening_, true);
  ShowIndex(tab.value_or(def_index));
  UpdateLocalZOrder();
  if (!is_popup && real_root_node) {
    // Opening delivers the shown tab's flushes itself (ShowIndex).
    is_popup = true;
    real_root_node->SetVisible(true);
    CallOpenCallBack();
    GlobalEventSystem::Fire(OtherEventType::VIEW_VISIBLE_CHANGE);
  }
  if (!outer) return;
  opening_ = false;
  if (std::exchange(close_when_open_, false) && is_popup) Close();
}

void XuiBaseView::OpenToggle(std::optional<int> tab) {
  if (is_popup) Close();
  else OpenOnly(tab);
}

// ---- title and frame ----

void XuiBaseView::CreateTopTitle(std::optional<std::string> title) {
  if (!root_node) {
    ErrorLog("CreateTopTitle失败,请在loadcallback后创建");
    return;
  }
  engine::Node* img = FindNode("img_wnd_title");
  // A picture title wins when there is both a path and a node for it. Otherwise the picture is
  // hidden and the text is the argument, or else what the title source gives for view_name; an
  // empty text leaves the text node as the layout made it.
  if (!title_path.empty() && img) {
    SetTopTitlePic();
    return;
  }
  if (img) img->SetVisible(false);
  std::string text;
  if (title) text = *title;
  else if (Seams().title_text && !view_name.empty()) text = Seams().title_text(view_name);
  if (text.empty()) return;
  if (auto* t = dynamic_cast<engine::Text*>(FindNode("txt_win_title_name"))) t->SetString(text);
}

void XuiBaseView::SetTopTitlePic() {
  engine::Node* img = FindNode("img_wnd_title");
  if (title_path.empty() || !img) return;
  if (auto* iv = dynamic_cast<engine::ImageView*>(img)) iv->LoadTexture(title_path);
  img->SetVisible(true);
}

void XuiBaseView::SetTitlePath(std::string path) {
  // Before the window is built there is no node to load into, so the path is just kept and
  // CreateTopTitle uses it later.
  title_path = std::move(path);
  SetTopTitlePic();
}

void XuiBaseView::CreateWndFrameEffect() {
  engine::Node* bg = FindNode("winBg");
  const EffectFactory& make = Seams().effect_factory;
  if (!bg || !make) return;
  struct Slot {
    const char* ph;
    int effect;
    int z;
    engine::RefPtr<engine::Node>* field;
  };
  const Slot slots[] = {{"ph_wnd_eff_title", 108, 4, &wnd_title_effec},
                        {"ph_wnd_eff_left", 104, 100, &wnd_effec_l},
                        {"ph_wnd_eff_right", 104, 100, &wnd_effec_r}};
  for (const Slot& s : slots) {
    auto it = ph_list.find(s.ph);
    // A filled field is skipped, so calling this again for each loaded tab does not stack a second
    // effect on the first.
    if (it == ph_list.end() || *s.field) continue;
    *s.field = make(s.effect, bg, s.z, it->second.x, it->second.y);
  }
}

void XuiBaseView::ReleaseWndFrameEffect() {
  for (engine::RefPtr<engine::Node>* f : {&wnd_title_effec, &wnd_effec_l, &wnd_effec_r}) {
    // An empty field passes through harmlessly, as dynamic_cast of null gives null.
    if (auto* anim = dynamic_cast<engine::AnimSprite*>(f->get())) anim->Stop();
    f->reset();
  }
}

void XuiBaseView::RegisterDefClose() {
  engine::Node* btn = FindNode("btn_close_window");
  // This runs after every tab load, so a button that already has a listener, from an earlier load
  // or the window's own, is left alone.
  if (!btn || btn->HasClickEventListener()) return;
  XUI::AddClickEventListener(btn, [this](engine::Node*) { OnCloseHandler(); });
}

void XuiBaseView::CreateDefCloseBtn() {
  if (!real_root_node || def_close_btn) return;
  const engine::Size screen = ScreenSize();
  def_close_btn = engine::Button::Create(ResPath::GetCommon("btn_close"));
  // The corner is given in screen coordinates, (1086, 598) on a 1136 by 640 screen, and converted
  // because the holder need not fill the screen.
  def_close_btn->SetPosition(real_root_node->ConvertToNodeSpace({screen.width - 50, screen.height - 42}));
  real_root_node->AddChild(def_close_btn, 9999);
  XUI::AddClickEventListener(def_close_btn.get(), [this](engine::Node*) { OnCloseHandler(); });
}

// ---- refresh ----

void XuiBaseView::MergeFlush(int tab, std::string_view key, const nlohmann::json& params) {
  // Refreshes collect as tab, then key, then field, and a later value replaces an earlier one:
  // {"a":1} then {"a":2,"b":3} under one key gives {"a":2,"b":3}. Array elements are named from
  // "1", so [7, 9] becomes {"1":7,"2":9}.
  nlohmann::json& tab_map = flush_param_t[tab];
  if (!tab_map.is_object()) tab_map = nlohmann::json::object();
  const std::string k(key);
  if (params.is_object()) {
    for (auto it = params.begin(); it != params.end(); ++it) tab_map[k][it.key()] = it.value();
  } else if (params.is_array()) {
    for (std::size_t i = 0; i < params.size(); ++i) tab_map[k][std::to_string(i + 1)] = params[i];
  }
}

void XuiBaseView::Flush(int tab, std::string_view key, const nlohmann::json& params) {
  Flush(std::vector<int>{tab}, key, params);
}

void XuiBaseView::Flush(const std::vector<int>& tabs, std::string_view key, const nlohmann::json& params) {
  for (int t : tabs) MergeFlush(t, key, params);
  // One timer serves all refreshes asked before it fires. A closed window only stores them; they
  // are delivered when it shows.
  if (delay_flush_timer.Active() || !is_popup) return;
  const int bound = show_index;
  delay_flush_timer = GlobalTimerQuest::AddDelayTimer([this, bound] { OnDelayFlush(bound); }, 0);
}

void XuiBaseView::OnDelayFlush(int /*bound_tab*/) {
  delay_flush_timer.Cancel();
  // The tab shown now: a tab left since the refresh was asked keeps it until it shows again.
  if (!is_popup || !IsLoadedIndex(show_index)) return;
  // Tab 0 goes first, as the part common to all tabs. When tab 0 is itself the shown one, the
  // second call finds its entry gone and does nothing.
  FlushIndex(0);
  FlushIndex(show_index);
}

void XuiBaseView::FlushIndex(int tab) {
  auto it = flush_param_t.find(tab);
  if (it == flush_param_t.end() || !IsLoadedIndex(tab)) return;
  // Taken out of the map before the hook, so a Flush made inside OnFlush starts a fresh entry
  // instead of changing the one being read. Parameters of a tab not loaded yet stay in the map.
  nlohmann::json params = std::move(it->second);
  flush_param_t.erase(it);
  HookScope s(*this);
  OnFlush(params, tab);
}

// The pointer leads into flush_param_t and dangles once that tab's refresh is delivered or the
// window is released.
const nlohmann::json* XuiBaseView::GetPendingFlush(int tab) const {
  auto it = flush_param_t.find(tab);
  return it == flush_param_t.end() ? nullptr : &it->second;
}

void XuiBaseView::CancelDelayFlushTimer() { delay_flush_timer.Cancel(); }

// ---- closing ----

void XuiBaseView::Close() {
  CloseGuideArrow(view_name);
  // While the window flies into its icon further closes are ignored; the animation calls Close
  // itself when it ends.
  if (is_close_effect) return;
  if (!is_popup) {
    if (opening_) {
      close_when_open_ = true;
      return;
    }
    if (close_mode == CloseMode::CloseDestroy) {
      // A window that was never built has nothing to tear down in its hook.
      if (real_root_node) CallCloseCallBack();
      CloseDestroy();
    }
    return;
  }
  CallCloseCallBack();
  if (close_mode == CloseMode::CloseVisible) CloseVisible();
  else CloseDestroy();
  // Auto-close lasts for one opening, in either close mode, so a window that wants it must add it
  // each time it opens.
  RemoveMoveAutoClose();
  GlobalEventSystem::Fire(OtherEventType::VIEW_VISIBLE_CHANGE);
}

void XuiBaseView::CloseVisible() {
  // Without this the next ShowIndex of the same tab would take it as already shown and return
  // early.
  show_index = -1;
  SetVisible(false);
  CancelDelayFlushTimer();
}

void XuiBaseView::CloseDestroy() {
  CloseVisible();
  // A second close does not restart the wait, so repeated closing cannot put the release off.
  if (release_timer.Active()) return;
  release_timer = GlobalTimerQuest::AddDelayTimer(
      [this] {
        release_timer.Cancel();
        Release();
      },
      release_delay_time);
}

void XuiBaseView::CancelReleaseTimer() { release_timer.Cancel(); }

void XuiBaseView::OnCloseHandler() {
  CloseGuideArrow(view_name);
  if (is_close_effect) return;
  const EntryIconRecord* record = EntryIconsDic::Find(view_name);
  const EntryIconRecord* alternative = EntryIconsDic::Find(view_name + "2");
  // A window belonging to a group flies to the icon of its group parent, which replaces its own
  // record even when the parent has none.
  if (auto parent = FindGroupParentIconName(view_name)) record = EntryIconsDic::Find(*parent);
  if (!record || !real_root_node) {
    Close();
    return;
  }
  const HudToggles hud = Seams().hud_toggles ? Seams().hud_toggles() : HudToggles{};
  const bool nav_open = hud.nav_open;
  const bool top_right_open = hud.top_right_open;
  engine::Node* target = record->icon_view.Get();
  // An icon in a folded part of the HUD cannot be flown to, so the flight goes to the alternative
  // icon or to the button that unfolds that part.
  if (record->type == EntryIconType::Floor && !nav_open) {
    target =
        alternative ? alternative->icon_view.Get() : ClientCommonButtonDic::GetNode(CommonButtonType::NAV_HP_MP_BTN);
  } else if (record->type == EntryIconType::Top && !top_right_open && target && !target->IsVisible()) {
    target = ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TOP_R_ARROW);
  }
  if (!target || !target->IsVisible()) {
    Close();
    return;
  }
  engine::Layout* holder = real_root_node.get();
  const engine::Vec2 start = holder->GetPosition();
  is_close_effect = true;
  holder->SetBackGroundColorOpacity(0);
  const engine::Size cs = target->GetContentSize();
  // MoveTo works in the space of the holder's parent, so the icon's centre goes to world space and
  // from there into that space.
  engine::Vec2 to = target->ConvertToWorldSpace({cs.width / 2, cs.height / 2});
  if (engine::Node* parent = holder->GetParent()) to = parent->ConvertToNodeSpace(to);
  // The time grows with the distance: 400 units give 0.14 for the move and 0.24 for the shrinking,
  // which ends a little later.
  const double d = (to - start).Length() * 0.00035;
  holder->RunAction(engine::Sequence::Create(
      {engine::Spawn::Create({engine::MoveTo::Create(d, to), engine::ScaleTo::Create(d + 0.1, 0)}),
       engine::CallFunc::Create([this, start] {
         // Close can lead to a release that clears real_root_node, so a reference of its own keeps
         // the node for the restoring below.
         engine::RefPtr<engine::Layout> h = real_root_node;
         if (h) h->StopAllActions();
         // Must be cleared before Close, which returns early while it is set.
         is_close_effect = false;
         Close();
         if (h) {
           // The nodes may be shown again, after a mere hide or an opening before the release, so
           // the flight's position, scale and background are undone.
           h->SetPosition(start);
           // A window without a dark holder flies its own root, whose scale is the window's.
           h->SetScale(h == root_node ? scaleXY : 1);
           h->SetBackGroundColorOpacity(background_opacity);
         }
       })}));
}

// ---- release ----

void XuiBaseView::Release() {
  if (!real_root_node) return;
  RemoveMoveAutoClose();
  CancelReleaseTimer();
  XUI::CancelAsyncGenerator(this);
  // The hook runs while the nodes are still there, so the derived class can use them to clean up,
  // but after the pending generation is cancelled, so nothing new is added.
  CallReleaseCallBack();
  ReleaseWndFrameEffect();
  if (real_root_node) {
    // The fly-into-icon animation must not finish on a released window.
    real_root_node->StopAllActions();
    is_close_effect = false;
    // The cleaner holds the tree until the end of the frame, so a button whose click led here is
    // not destroyed inside its own handler.
    if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) cleaner->Add(real_root_node);
    else real_root_node->RemoveFromParent();
  }
  real_root_node.reset();
  root_node.reset();
  def_close_btn.reset();
  engine::SheetCache* sheets = engine::SheetCache::Current();
  for (const auto& loading : loading_texture_list)
    if (sheets) sheets->Abort(loading.second);
  loading_texture_list.clear();
  for (const std::string& path : loaded_path_list)
    if (sheets) sheets->Release(path);
  loaded_path_list.clear();
  for (XuiConfigEntry& e : config_tab) {
    e.config.reset();
    e.node.reset();
  }
  is_loaded_config = false;
  config_failed_ = false;
  async_task_count = 0;
  texture_is_loaded = false;
  node_t_list.clear();
  node_tree.clear();
  loadstate_list.clear();
  loading_index.reset();
  loaded_times = 0;
  next_load_index.reset();
  show_index = -1;
  is_popup = false;
  // Refreshes not yet delivered are lost with the window; those asked after the release are stored
  // for the next opening.
  flush_param_t.clear();
  missing_logged_.clear();
  CancelDelayFlushTimer();
}

// ---- auto-close ----

void XuiBaseView::AddMoveAutoClose() {
  // Each event is bound once however often this is called, while the reference cell below is taken
  // anew each time. Without a source or a cell the previous one stays.
  if (!change_map_handler.get())
    change_map_handler = ScopedBinding(
        GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); }));
  if (!main_role_move_handler.get())
    main_role_move_handler = ScopedBinding(GlobalEventSystem::Bind(
        ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { OnMainRolePosChange(x, y); }));
  if (Seams().main_role_cell)
    if (auto cell = Seams().main_role_cell()) main_role_fix_pos = *cell;
}

void XuiBaseView::RemoveMoveAutoClose() {
  change_map_handler.Reset();
  main_role_move_handler.Reset();
}

void XuiBaseView::OnChangMap() { Close(); }

void XuiBaseView::OnMainRolePosChange(int x, int y) {
  // Either axis is enough: from (20, 30), moving to (24, 34) keeps the window open and (25, 30)
  // closes it.
  if (std::abs(x - main_role_fix_pos.first) >= 5 || std::abs(y - main_role_fix_pos.second) >= 5) Close();
}

// ---- tutorial lookup ----

XuiUiNode XuiBaseView::OnGetUiNode(std::string_view name) {
  // Tab names are tried before node names; a tab without a toggle falls through to a node of the
  // same name. An empty result means neither was found.
  if (tabbar) {
    if (auto tab = TabIndex::Find(name)) {
      auto toggle = tabbar->GetToggleByIndex(*tab);
      if (toggle.first) return {toggle.first, toggle.second};
    }
  }
  if (engine::Node* n = FindNode(name)) return {n, true};
  return {};
}

void XuiTabbar::SetTabVisible(int index) {
  if (engine::Node* toggle = GetToggleByIndex(index).first) toggle->SetVisible(true);
}

void XuiTabbar::SetTabEnabled(int index) {
  // A toggle that is missing or not a widget is passed over without a word.
  if (auto* toggle = dynamic_cast<engine::Widget*>(GetToggleByIndex(index).first)) {
    toggle->SetEnabled(true);
    toggle->SetBright(true);
  }
}
