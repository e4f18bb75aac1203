#pragma once
// The window registry: windows register here by name when they are constructed, and features
// open, close, refresh and look up windows by name. Opening by name asks the unlock check; a
// refusal that comes with a text floats it.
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
  // What the unlock check answers. An empty message refuses silently.
  struct FunOpenAnswer {
    bool ok = true;
    std::string message;
  };
  // (window, tab number or nothing) -> the answer.
  using CheckFunOpen = std::function<FunOpenAnswer(std::string_view view, std::optional<int> tab)>;
  // Shows a refusal message to the player (the floating-text service sets it).
  using RefuseTip = std::function<void(std::string_view text)>;
  // How the unlock check opens a tab: shown, or usable.
  static constexpr int kTabVis = 1;
  static constexpr int kTabEnable = 2;

  static constexpr std::string_view kTwiceText = "[ViewManager]:Attempt to create singleton twice!";

  // A later registration under the same name replaces the earlier one.
  void RegisterView(XuiBaseView* view, std::string_view name);
  // Only removes the entry while it is that window's.
  void UnRegisterView(std::string_view name, const XuiBaseView* view);

  // Opens through the unlock check; an unknown name is logged once and opens nothing. A
  // refusal floats its message when it has one. Answers whether the window was opened.
  bool Open(std::string_view view, std::optional<int> tab = std::nullopt);
  void Close(std::string_view view);
  void FlushView(std::string_view view, int tab = 0, std::string_view key = "all",
                 const nlohmann::json& params = XuiBaseView::DefaultFlushParams());
  XuiBaseView* GetView(std::string_view view) const;
  bool IsOpen(std::string_view view) const;
  // Closes every open window through its own Close, except the named one (none when empty),
  // or except those listed. The HUD root always stays: guide steps point at its buttons.
  void CloseAllView(std::string_view kept = {});
  void CloseAllViewIgnoreViews(const std::vector<std::string>& kept);
  // The tutorial's lookup of a node inside a window.
  XuiUiNode GetUiNode(std::string_view view, std::string_view node_name);

  // A later check replaces the earlier one.
  void RegisterCheckFunOpen(CheckFunOpen fn) { check_fun_open_ = std::move(fn); }
  bool HasCheckFunOpen() const { return static_cast<bool>(check_fun_open_); }
  void SetRefuseTip(RefuseTip fn) { refuse_tip_ = std::move(fn); }
  // Allowed until a check is registered; the flag changes nothing.
  bool CanShowUi(std::string_view view, std::optional<int> tab = std::nullopt, bool flag = false) const;

  // Windows closed on a cross server (`CrossSerHideViewName`, only while IS_ON_CROSSSERVER) and
  // in the store-review build (`AuditViewName`, only while IS_AUDIT_VERSION). A name the set
  // does not hold, or a set that is not loaded, answers false.
  static bool IsCrossHideByViewName(std::string_view view);
  static bool IsAuditByViewName(std::string_view view);

  // A window hands its tab bar over while loaded and withdraws it at release. Registering
  // applies every open state the unlock check gave the window's tabs so far.
  void RegsiterTabFunUi(std::string_view view, XuiTabbar* tabbar);
  void UnRegsiterTabFunUi(std::string_view view);
  XuiTabbar* GetTabFunUi(std::string_view view) const;
  // The unlock check opened a tab (kTabVis shows it, kTabEnable makes it usable). Kept for
  // the window's next registration too; an unknown window or tab_param is logged once.
  void SetFunOpenTabVisible(std::string_view view, int tab, int tab_param);

  std::size_t ViewCount() const { return views_.size(); }

 private:
  struct TabOpenState {
    bool visible = false;
    bool usable = false;
  };
  XuiBaseView* Lookup(std::string_view view, std::string_view op) const;
  void CloseAllExcept(const std::function<bool(std::string_view)>& kept);
  static void ApplyTabState(XuiTabbar& bar, int tab, const TabOpenState& state);

  std::map<std::string, XuiBaseView*, std::less<>> views_;
  std::map<std::string, XuiTabbar*, std::less<>> tab_fun_ui_;
  std::map<std::string, std::map<int, TabOpenState>, std::less<>> tab_open_;
  CheckFunOpen check_fun_open_;
  RefuseTip refuse_tip_;
};
