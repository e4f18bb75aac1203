/*
 * Keeps, for each window and tab, a table of numbered conditions, and turns the answers of the
 * outside ones into the shown or hidden state of that tab's toggle. Registering only stores a
 * condition; nothing on screen changes until CheckTabbarVisible runs. A check copies the stored
 * entries, combines their answers into one flag and hands it to SetViewTabbarVisible, which finds
 * the open window's bar and, if the selected tab was hidden, looks for a replacement in the list
 * given to SetViewAllTabIndex. That list must therefore be set for the replacement to work, and
 * set again after a window's last entry is unregistered.
 */
#include "game/openserviceacitivity/open_server_tabbar_manager.h"

#include <algorithm>
#include <climits>

#include "engine/log.h"
#include "game/common/tabbar.h"
#include "game/common/tabbar_owner.h"
#include "game/common/view_manager.h"

namespace {
constexpr int kOutside = TabbarHideCondition::Outside;
}  // namespace

OpenServerTabbarManager::~OpenServerTabbarManager() {
  check_tabbar_list.clear();
  outside_mark_list.clear();
  tab_index_mark_list.clear();
  tabbar_visible_list.clear();
}

void OpenServerTabbarManager::RegisterCheckTabbarVisible(std::string_view view_name, int tab_index, int condition,
                                                         std::optional<CheckTable> t) {
  auto view_it = check_tabbar_list.find(view_name);
  if (view_it == check_tabbar_list.end())
    view_it = check_tabbar_list.emplace(std::string(view_name), std::map<int, TabEntries>{}).first;
  // Creates the tab's table on first use, so the count below finds nothing and the entry keeps the
  // number it was given.
  TabEntries& entries = view_it->second[tab_index];
  // A number below 1000 can be held once per tab, so a second try is refused. A repeated outside
  // number is moved instead: registering 1000 three times on one tab stores 1000, 1001 and 1002.
  if (entries.count(condition)) {
    if (condition < kOutside) {
      ErrorLog("[ViewName: ", view_name, "][TabIndex: ", tab_index, "][condition: ", condition,
               "]:Already be registered");
      return;
    }
    // Repeated outside conditions stack up above the tab's highest one.
    const auto marks = outside_mark_list.find(view_name);
    int highest = condition;
    if (marks != outside_mark_list.end())
      if (auto m = marks->second.find(tab_index); m != marks->second.end()) highest = std::max(highest, m->second);
    // Adding one to INT_MAX would overflow a signed int, which is undefined.
    if (highest == INT_MAX) {
      ErrorLog("[ViewName: ", view_name, "][TabIndex: ", tab_index, "][condition: ", condition,
               "]:no outside number left");
      return;
    }
    // The mark is the tab's highest outside number, so the next one up is free and no entry gets
    // overwritten. With 1000 and 1005 stored, a second 1000 becomes 1006.
    condition = highest + 1;
  }
  entries[condition] = Entry{std::string(view_name), tab_index, condition, std::move(t)};
  if (condition >= kOutside) {
    auto marks = outside_mark_list.find(view_name);
    if (marks == outside_mark_list.end())
      marks = outside_mark_list.emplace(std::string(view_name), std::map<int, int>{}).first;
    auto [m, fresh] = marks->second.emplace(tab_index, condition);
    if (!fresh) m->second = std::max(m->second, condition);
  }
}

void OpenServerTabbarManager::UnRegisterCheckTabbarVisible(std::string_view view_name, std::optional<int> tab_index) {
  auto view_it = check_tabbar_list.find(view_name);
  if (view_it == check_tabbar_list.end()) return;
  if (tab_index) {
    view_it->second.erase(*tab_index);
    if (auto m = outside_mark_list.find(view_name); m != outside_mark_list.end()) m->second.erase(*tab_index);
    if (auto v = tabbar_visible_list.find(view_name); v != tabbar_visible_list.end()) v->second.erase(*tab_index);
  } else {
    view_it->second.clear();
  }
  // Removing the last tab drops the whole window, its tab list included. While other tabs remain,
  // the tab list is left as it was.
  if (view_it->second.empty()) ForgetView(view_name);
}

void OpenServerTabbarManager::ForgetView(std::string_view view_name) {
  if (auto it = check_tabbar_list.find(view_name); it != check_tabbar_list.end()) check_tabbar_list.erase(it);
  if (auto it = outside_mark_list.find(view_name); it != outside_mark_list.end()) outside_mark_list.erase(it);
  if (auto it = tab_index_mark_list.find(view_name); it != tab_index_mark_list.end()) tab_index_mark_list.erase(it);
  if (auto it = tabbar_visible_list.find(view_name); it != tabbar_visible_list.end()) tabbar_visible_list.erase(it);
}

void OpenServerTabbarManager::SetViewAllTabIndex(std::string_view view_name, std::vector<int> tabs) {
  // Ascending order makes the search in SetViewTabbarVisible pick the lowest visible tab.
  std::sort(tabs.begin(), tabs.end());
  auto it = tab_index_mark_list.find(view_name);
  if (it == tab_index_mark_list.end()) tab_index_mark_list.emplace(std::string(view_name), std::move(tabs));
  else it->second = std::move(tabs);
}

void OpenServerTabbarManager::CheckTabbarVisible(std::string_view view_name, std::optional<int> tab_index) {
  const auto view_it = check_tabbar_list.find(view_name);
  if (view_it == check_tabbar_list.end()) return;
  if (tab_index) {
    const auto tab_it = view_it->second.find(*tab_index);
    if (tab_it == view_it->second.end()) return;
    const TabEntries entries = tab_it->second;  // a condition may register or unregister
    CheckTVByCheckTabbarTable(entries, view_name, *tab_index);
    return;
  }
  // Copied for the same reason as above: a condition that changes the registry would invalidate
  // the loop. Entries added during the pass wait for the next check, and removed ones are still
  // asked in this one.
  const std::map<int, TabEntries> tabs = view_it->second;
  for (const auto& [tab, entries] : tabs) CheckTVByCheckTabbarTable(entries, view_name, tab);
}

void OpenServerTabbarManager::CheckTVByCheckTabbarTable(const TabEntries& entries, std::string_view view_name,
                                                        int tab_index) {
  // Starts visible, so a tab whose entries are all below 1000 or without a function is shown.
  // Answers of nothing, true, false, true end in false, and later functions are still called after
  // a false.
  bool visible = true;
  for (const auto& [condition, entry] : entries) {
    if (condition < kOutside || !entry.t) continue;
    const std::optional<bool> answer = CheckTVByOutside(view_name, tab_index, &entry.t->func);
    // One false hides for good; no opinion does not count.
    if (answer && visible) visible = *answer;
  }
  SetViewTabbarVisible(view_name, tab_index, visible);
}

void OpenServerTabbarManager::SetViewTabbarVisible(std::string_view view_name, int tab_index, bool visible) {
  XuiBaseView* view = ViewManager::Instance ? ViewManager::Instance->GetView(view_name) : nullptr;
  auto* owner = dynamic_cast<TabbarOwner*>(view);
  ScrollTabbar* bar = owner ? owner->GetTabbar() : nullptr;
  if (!bar) return;
  // The result is recorded only when the toggle really changes, so GetViewTabbarVisible gives
  // nothing for a tab whose state has not been changed here.
  if (TabbarToggle* toggle = bar->GetToggleByIndex(tab_index); toggle && toggle->IsVisible() != visible) {
    bar->SetToggleVisible(tab_index, visible);
    auto it = tabbar_visible_list.find(view_name);
    if (it == tabbar_visible_list.end())
      it = tabbar_visible_list.emplace(std::string(view_name), std::map<int, bool>{}).first;
    it->second[tab_index] = visible;
  }
  // Reached even when the toggle was already hidden, so a hidden tab that is still selected is
  // moved away from too.
  if (visible || bar->GetCurSelectIndex() != tab_index || !check_tabbar_list.count(view_name)) return;
  const auto tabs = tab_index_mark_list.find(view_name);
  if (tabs == tab_index_mark_list.end()) return;
  // The tab just hidden is passed over because its toggle was switched off above. If no listed tab
  // is visible, the selection stays.
  for (const int tab : tabs->second)
    if (TabbarToggle* toggle = bar->GetToggleByIndex(tab); toggle && toggle->IsVisible()) {
      bar->SelectIndex(tab);
      return;
    }
}

std::optional<bool> OpenServerTabbarManager::GetViewTabbarVisible(std::string_view view_name, int tab_index) const {
  const auto it = tabbar_visible_list.find(view_name);
  if (it == tabbar_visible_list.end()) return std::nullopt;
  const auto v = it->second.find(tab_index);
  return v == it->second.end() ? std::nullopt : std::optional<bool>(v->second);
}

std::optional<bool> OpenServerTabbarManager::CheckTVByOutside(std::string_view view_name, std::optional<int> tab_index,
                                                              const ConditionFn* func) {
  // Calling an empty std::function throws, so a missing function counts as no opinion.
  if (view_name.empty() || !tab_index || !func || !*func) return std::nullopt;
  return (*func)();
}
