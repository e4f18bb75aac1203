#pragma once
// The merge window's login-gift page (tab 2) and consecutive-recharge page (tab 3).
#include <memory>
#include <vector>

#include "game/combine_server/cell/combine_server_cells.h"
#include "game/combine_server/combine_server_data.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class CombineRewardPageBase : public TabPage {
 public:
  ~CombineRewardPageBase() override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  // The rows of a server list in list order, sorted by the page's key, smallest first.
  static std::vector<CombineRewardListRow> SortedRows(const std::vector<CombineDayEntry>& list, int (*key)(int state));

 protected:
  // Builds the list over `list_node` with cells from `cell_ph`'s template and binds `event`.
  template <class Cell>
  void MakeList(XuiBaseView* view, const char* list_node, const char* cell_ph, const EventId<>& event);
  virtual void OnDataChange() = 0;

  std::unique_ptr<ListView> list_;
  EventHandle data_evt_ = 0;
};

class CombineServerPage1 : public CombineRewardPageBase {
 public:
  // 1 fetchable first, then 2 late, 0 not reached, 3 fetched; by day within each.
  static int SortKey(int state);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;

 protected:
  void OnDataChange() override;
};

class CombineServerPage2 : public CombineRewardPageBase {
 public:
  // 1 fetchable first, then 0 not reached, 2 fetched.
  static int SortKey(int state);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;

 protected:
  void OnDataChange() override;
};
