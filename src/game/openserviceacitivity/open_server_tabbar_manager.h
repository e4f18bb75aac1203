#pragma once
// A registry of tab-visibility conditions by window and tab. A check asks the conditions of one
// tab (or of every registered tab of a window) and shows or hides that tab's toggle on the
// window's tab bar (through TabbarOwner); hiding the selected tab selects the first visible tab
// of the window's tab list. Nothing registers here yet.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TabbarHideCondition {
// Numbers from here up are outside conditions, answered by the registering feature's function.
inline constexpr int Outside = 1000;
}  // namespace TabbarHideCondition

class OpenServerTabbarManager {
 public:
  // True: may show; false: hide; nothing: no opinion.
  using ConditionFn = std::function<std::optional<bool>()>;
  struct CheckTable {
    ConditionFn func;
  };
  struct Entry {
    std::string view_name;
    int tab_index = 0;
    int condition = TabbarHideCondition::Outside;
    std::optional<CheckTable> t;
  };
  using TabEntries = std::map<int, Entry>;  // by condition

  OpenServerTabbarManager() = default;
  ~OpenServerTabbarManager();
  OpenServerTabbarManager(const OpenServerTabbarManager&) = delete;
  OpenServerTabbarManager& operator=(const OpenServerTabbarManager&) = delete;

  void RegisterCheckTabbarVisible(std::string_view view_name, int tab_index,
                                  int condition = TabbarHideCondition::Outside, std::optional<CheckTable> t = {});
  // Without a tab, every entry of the window goes.
  void UnRegisterCheckTabbarVisible(std::string_view view_name, std::optional<int> tab_index = {});
  void SetViewAllTabIndex(std::string_view view_name, std::vector<int> tabs);
  // Without a tab, every registered tab of the window is evaluated.
  void CheckTabbarVisible(std::string_view view_name, std::optional<int> tab_index = {});
  void SetViewTabbarVisible(std::string_view view_name, int tab_index, bool visible);
  std::optional<bool> GetViewTabbarVisible(std::string_view view_name, int tab_index) const;
  static std::optional<bool> CheckTVByOutside(std::string_view view_name, std::optional<int> tab_index,
                                              const ConditionFn* func);

  // The four tables, for inspection.
  const std::map<std::string, std::map<int, TabEntries>, std::less<>>& CheckTabbarList() const {
    return check_tabbar_list;
  }
  const std::map<std::string, std::map<int, int>, std::less<>>& OutsideMarkList() const { return outside_mark_list; }
  const std::map<std::string, std::vector<int>, std::less<>>& TabIndexMarkList() const { return tab_index_mark_list; }
  const std::map<std::string, std::map<int, bool>, std::less<>>& TabbarVisibleList() const {
    return tabbar_visible_list;
  }

 private:
  void CheckTVByCheckTabbarTable(const TabEntries& entries, std::string_view view_name, int tab_index);
  void ForgetView(std::string_view view_name);

  std::map<std::string, std::map<int, TabEntries>, std::less<>> check_tabbar_list;
  std::map<std::string, std::map<int, int>, std::less<>> outside_mark_list;  // highest outside number by tab
  std::map<std::string, std::vector<int>, std::less<>> tab_index_mark_list;  // ascending
  std::map<std::string, std::map<int, bool>, std::less<>> tabbar_visible_list;
};
