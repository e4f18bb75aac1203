#pragma once
// The bag window: seven tabs, each with its page object (the bag page, the warehouse page,
// and the pages other features fill), the entry gates of the warehouse and market tabs, the
// red dots of four tabs, and the flush routing from the window to the shown tab's page.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/bag/bag_tab_page.h"
#include "game/common/alert.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class BagPage;
class StoragePage;

class BagView : public XuiBaseView {
 public:
  static constexpr int kNoIndexKey = 999;  // bag change notices without a bag index

  BagView();
  ~BagView() override;

  // The tab bar's select callback: the entry gates.
  void SelectTabCallback(int tab);
  void RemindChange(const std::string& name, int num);
  // All four tab dots from the red-dot counts.
  void UptateTabbarRemind();
  XuiUiNode OnGetUiNode(std::string_view name) override;

  // The market gate: the lifetime recharge reaches ConsignChargeRmb yuan (false, with one
  // error line, when the exchange rate is 0 or missing).
  static bool IsConsignChargeEnough();
  // Whether the warehouse privilege still runs.
  static bool IsStoragePrivilegeOn();

  BagTabPage* GetPage(int tab) const;
  BagPage* GetBagPage() const { return bag_page_; }
  StoragePage* GetStoragePage() const { return storage_page_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetAlertWindow() const { return alert_window_.get(); }
  int GetOldIndex() const { return oldIndex; }

  int oldIndex;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void SetCommonFrame(int tab);
  void Refuse();
  void OnBagChange(int change_type, std::optional<int> item_id, std::optional<int> index, const nlohmann::json& series);

  std::map<int, std::unique_ptr<BagTabPage>> page_list;
  BagPage* bag_page_ = nullptr;
  StoragePage* storage_page_ = nullptr;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  ViewPtr<Alert> alert_window_;
  ScopedBinding attr_binding_;
  ScopedBinding remind_binding_;
  ScopedNotify bag_change_token_;
};
