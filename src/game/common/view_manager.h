#pragma once
// The window registry: windows register here by name when they are constructed, and features
// open, close, refresh and look up windows by name. Opening by name asks the unlock check.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/xui_base_view.h"
#include "runtime/singleton_slot.h"

class ViewManager : public Singleton<ViewManager, SingletonPolicy::ReplaceFirst> {
 public:
  // (window, tab or nothing) -> whether it may show.
  using UnlockCheck = std::function<bool(std::string_view view, std::optional<int> tab)>;

  static constexpr std::string_view kTwiceText = "[ViewManager]:Attempt to create singleton twice!";

  // A later registration under the same name replaces the earlier one.
  void RegisterView(XuiBaseView* view, std::string_view name);
  // Only removes the entry while it is that window's.
  void UnRegisterView(std::string_view name, const XuiBaseView* view);

  // Opens through the unlock check; an unknown name is logged once and opens nothing.
  // Answers whether the window was opened.
  bool Open(std::string_view view, std::optional<int> tab = std::nullopt);
  void Close(std::string_view view);
  void FlushView(std::string_view view, int tab = 0, std::string_view key = "all",
                 const nlohmann::json& params = XuiBaseView::DefaultFlushParams());
  XuiBaseView* GetView(std::string_view view) const;
  bool IsOpen(std::string_view view) const;
  // Closes every open window through its own Close.
  void CloseAllView();
  // The tutorial's lookup of a node inside a window.
  XuiUiNode GetUiNode(std::string_view view, std::string_view node_name);

  void SetUnlockCheck(UnlockCheck fn) { unlock_check_ = std::move(fn); }
  // Allowed until a check is set; the flag changes nothing.
  bool CanShowUi(std::string_view view, std::optional<int> tab = std::nullopt, bool flag = false) const;

  // Windows closed on a cross server (`CrossSerHideViewName`, only while IS_ON_CROSSSERVER) and
  // in the store-review build (`AuditViewName`, only while IS_AUDIT_VERSION). A name the set
  // does not hold, or a set that is not loaded, answers false.
  static bool IsCrossHideByViewName(std::string_view view);
  static bool IsAuditByViewName(std::string_view view);

  // A window hands its tab bar over while loaded and withdraws it at release.
  void RegsiterTabFunUi(std::string_view view, XuiTabbar* tabbar);
  void UnRegsiterTabFunUi(std::string_view view);
  XuiTabbar* GetTabFunUi(std::string_view view) const;

  std::size_t ViewCount() const { return views_.size(); }

 private:
  XuiBaseView* Lookup(std::string_view view, std::string_view op) const;

  std::map<std::string, XuiBaseView*, std::less<>> views_;
  std::map<std::string, XuiTabbar*, std::less<>> tab_fun_ui_;
  UnlockCheck unlock_check_;
};
