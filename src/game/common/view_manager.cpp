/*
 * Maps window names to windows and passes calls by name on to them, with an optional unlock check
 * in front of Open. The maps hold plain pointers and own nothing, so a window must unregister
 * itself and its tab bar before they are destroyed. Tab states opened by the unlock check are kept
 * apart from the bars: they can arrive before a bar exists and are applied when it registers.
 */
#include "game/common/view_manager.h"

#include <set>
#include <string>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/common/view_name.h"
#include "runtime/script_globals.h"

void ViewManager::RegisterView(XuiBaseView* view, std::string_view name) {
  if (!view || name.empty()) return;
  views_.insert_or_assign(std::string(name), view);
}

void ViewManager::UnRegisterView(std::string_view name, const XuiBaseView* view) {
  auto it = views_.find(name);
  // If window B has taken over A's name, A's later unregistering finds B's pointer and leaves the
  // entry alone.
  if (it != views_.end() && it->second == view) views_.erase(it);
}

XuiBaseView* ViewManager::Lookup(std::string_view view, std::string_view op) const {
  auto it = views_.find(view);
  if (it != views_.end()) return it->second;
  // The key holds the name without the operation, so after a failed Open a failed Close of the
  // same name is not logged again.
  if (engine::logging::FirstTime("ViewManager unknown view:" + std::string(view)))
    Log("ViewManager:", op, " no window registered as [", view, "]");
  return nullptr;
}

bool ViewManager::Open(std::string_view view, std::optional<int> tab) {
  XuiBaseView* v = Lookup(view, "Open");
  if (!v) return false;
  // Asked only for a registered window; without a check the window opens directly.
  if (check_fun_open_) {
    FunOpenAnswer answer = check_fun_open_(view, tab);
    if (!answer.ok) {
      // Without a tip handler the message is dropped, and the window stays closed either way.
      if (!answer.message.empty() && refuse_tip_) refuse_tip_(answer.message);
      return false;
    }
  }
  v->Open(tab);
  return true;
}

void ViewManager::Close(std::string_view view) {
  if (XuiBaseView* v = Lookup(view, "Close")) v->Close();
}

void ViewManager::FlushView(std::string_view view, int tab, std::string_view key, const nlohmann::json& params) {
  if (XuiBaseView* v = Lookup(view, "FlushView")) v->Flush(tab, key, params);
}

// The silent lookup: unlike Lookup it logs nothing, so it suits callers for whom a missing window
// is normal.
XuiBaseView* ViewManager::GetView(std::string_view view) const {
  auto it = views_.find(view);
  return it == views_.end() ? nullptr : it->second;
}

bool ViewManager::IsOpen(std::string_view view) const {
  const XuiBaseView* v = GetView(view);
  return v && v->IsOpen();
}

void ViewManager::CloseAllView(std::string_view kept) {
  CloseAllExcept([kept](std::string_view name) { return !kept.empty() && name == kept; });
}

void ViewManager::CloseAllViewIgnoreViews(const std::vector<std::string>& kept) {
  const std::set<std::string, std::less<>> keep(kept.begin(), kept.end());
  CloseAllExcept([&keep](std::string_view name) { return keep.count(name) > 0; });
}

void ViewManager::CloseAllExcept(const std::function<bool(std::string_view)>& kept) {
  // A close hook may register or unregister windows: walk a copy of the names.
  std::vector<std::string> names;
  names.reserve(views_.size());
  for (const auto& entry : views_)
    if (entry.first != ViewName::MainUi && !kept(entry.first)) names.push_back(entry.first);
  for (const std::string& name : names) {
    // Looked up again by name, since an earlier window's close may have unregistered or closed
    // this one.
    XuiBaseView* v = GetView(name);
    if (v && v->IsOpen()) v->Close();
  }
}

XuiUiNode ViewManager::GetUiNode(std::string_view view, std::string_view node_name) {
  XuiBaseView* v = GetView(view);
  return v ? v->OnGetUiNode(node_name) : XuiUiNode{};
}

namespace {
// A set of window names (name -> true); a missing table is logged once.
bool InViewSet(std::string_view table, std::string_view view) {
  TablePtr set = NamedTables::Get(table);
  if (!set || !set->is_object()) {
    if (engine::logging::FirstTime(std::string("view set ") + std::string(table)))
      ErrorLog("[ViewManager] ", table, " is not loaded");
    return false;
  }
  auto it = set->find(view);
  // Only a boolean true counts as a member; a name listed with false or with another type of value
  // answers false.
  return it != set->end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

bool ViewManager::IsCrossHideByViewName(std::string_view view) {
  // The global is tested first, so off a cross server the table is neither fetched nor reported as
  // missing.
  return Globals().IS_ON_CROSSSERVER && InViewSet("CrossSerHideViewName", view);
}

bool ViewManager::IsAuditByViewName(std::string_view view) {
  return Globals().IS_AUDIT_VERSION && InViewSet("AuditViewName", view);
}

bool ViewManager::CanShowUi(std::string_view view, std::optional<int> tab, bool /*flag*/) const {
  // Uses the same check as Open, but opens nothing, floats no message and does not need the window
  // to be registered.
  return check_fun_open_ ? check_fun_open_(view, tab).ok : true;
}

void ViewManager::RegsiterTabFunUi(std::string_view view, XuiTabbar* tabbar) {
  if (!tabbar) return;
  tab_fun_ui_.insert_or_assign(std::string(view), tabbar);
  // Replays what was opened before the bar existed. If tab 2 was opened with kTabVis while the
  // window was not loaded, SetTabVisible(2) is called here.
  if (auto it = tab_open_.find(view); it != tab_open_.end())
    for (const auto& [tab, state] : it->second) ApplyTabState(*tabbar, tab, state);
}

void ViewManager::SetFunOpenTabVisible(std::string_view view, int tab, int tab_param) {
  // Tested against the known names, not the registered windows, so a state can be stored before
  // its window is constructed.
  if (!ViewName::IsKnown(view)) {
    if (engine::logging::FirstTime("SetFunOpenTabVisible view:" + std::string(view)))
      Log("ViewManager:SetFunOpenTabVisible no window named [", view, "]");
    return;
  }
  if (tab_param != kTabVis && tab_param != kTabEnable) {
    if (engine::logging::FirstTime("SetFunOpenTabVisible tab_param:" + std::to_string(tab_param)))
      Log("ViewManager:SetFunOpenTabVisible unknown tab_param ", tab_param, " for [", view, "] tab ", tab);
    return;
  }
  // Opening only ever adds: a tab once shown or usable stays so.
  TabOpenState& state = tab_open_[std::string(view)][tab];
  (tab_param == kTabVis ? state.visible : state.usable) = true;
  // Applies the whole stored state: a tab shown earlier and made usable now gets both calls again.
  // Without a registered bar the state just waits in tab_open_.
  if (XuiTabbar* bar = GetTabFunUi(view)) ApplyTabState(*bar, tab, state);
}

void ViewManager::ApplyTabState(XuiTabbar& bar, int tab, const TabOpenState& state) {
  // A false flag makes no call, so this never hides or disables a tab.
  if (state.visible) bar.SetTabVisible(tab);
  if (state.usable) bar.SetTabEnabled(tab);
}

void ViewManager::UnRegsiterTabFunUi(std::string_view view) {
  // Only the bar's pointer goes; the states in tab_open_ stay for the next bar registered under
  // the name.
  if (auto it = tab_fun_ui_.find(view); it != tab_fun_ui_.end()) tab_fun_ui_.erase(it);
}

XuiTabbar* ViewManager::GetTabFunUi(std::string_view view) const {
  auto it = tab_fun_ui_.find(view);
  return it == tab_fun_ui_.end() ? nullptr : it->second;
}
