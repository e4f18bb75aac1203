#pragma once
// The item tip: the item's cell, its name in the item colour, type, level and circle needs,
// description and static attributes, and the action buttons its source allows; opened for the
// ways to get the item, it lists them in place of the attributes.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class ItemTip : public XuiBaseView {
 public:
  static constexpr int kMaxButtons = 3;

  ItemTip();
  ~ItemTip() override;

  // What the next flush shows; `way` lists the item's ways to get it.
  void SetData(const ItemDataWrapper& item, int source, nlohmann::json params, bool way);
  const ItemDataWrapper& GetItem() const { return item_; }
  int GetSource() const { return source_; }
  bool IsWayTip() const { return way_; }
  // The actions of the buttons now shown, in order.
  const std::vector<int>& GetActions() const { return actions_; }
  ListView* GetWayList() const { return way_list_.get(); }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnClickAction(int slot);

  ItemDataWrapper item_;
  int source_ = 0;
  nlohmann::json params_ = nlohmann::json::object();
  bool way_ = false;
  std::vector<int> actions_;
  engine::RefPtr<BaseCell> cell_;
  std::unique_ptr<ListView> way_list_;
};
