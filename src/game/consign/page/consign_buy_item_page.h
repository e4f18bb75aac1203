#pragma once
// The market's buy page: every listing of other players, narrowed by a category tree and an
// item-name search, sorted one of five ways, bought after a confirmation. The search is local:
// the server always sends the whole market.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/accordion.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "game/consign/consign_data.h"
#include "game/consign/consign_filter_cfg.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BuyItemRender : public LayoutCell {
 public:
  using BuyFn = std::function<void(const ConsignListingInfo& listing)>;
  BuyItemRender(nlohmann::json layout, BuyFn on_buy)
      : LayoutCell(std::move(layout), {320, 110}), on_buy_(std::move(on_buy)) {}
  const char* Kind() const override { return "BuyItemRender"; }
  BaseCell* GetItemCell() const { return cell_.get(); }
  // The unit price shown: the stack's price over its count, the stack's price for a count not above 0.
  static std::int64_t UnitPrice(const ConsignListingInfo& l);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  BuyFn on_buy_;
};

class OrderChoseItem : public LayoutCell {
 public:
  explicit OrderChoseItem(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 44}) {}
  const char* Kind() const override { return "OrderChoseItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// One option of a choice of the choice filter (its name); no window places it.
class ChoiceRender : public LayoutCell {
 public:
  explicit ChoiceRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 44}) {}
  const char* Kind() const override { return "ChoiceRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A group row or a child row of the category tree.
class ConsignFilterAccordionRender : public AccordionItemRender {
 public:
  static constexpr double kRowHeight = 54;
  static constexpr double kChildNarrower = 16;
  ConsignFilterAccordionRender(double width, bool child);
  const char* Kind() const override { return "ConsignFilterAccordionRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  double width_ = 0;
  engine::RefPtr<engine::ImageView> normal_, select_, arrow_;
  engine::RefPtr<engine::Text> title_;
  bool first_refresh_ = true;
};

class ConsignBuyItemPage : public TabPage {
 public:
  static constexpr double kFlushSeconds = 20;
  static constexpr int kOrderZ = 200;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Rebuilds the shown list from the model.
  void RereshBuyItem();
  void SetBuyItemData(std::vector<ConsignListingInfo> list);

  // What shows: the category's listings whose item name holds the text (plainly), in the order.
  static std::vector<ConsignListingInfo> FilterListings(std::vector<ConsignListingInfo> list,
                                                        const std::string& search_name);
  static void SortListings(std::vector<ConsignListingInfo>& list, int order_type);

  int consignType = 0;
  std::string search_name;
  int order_type = 0;

  GridScroll* GetGrid() const { return buy_item_list_.get(); }
  Accordion* GetTree() const { return tabbar_.get(); }
  ListView* GetOrderList() const { return order_chose_list_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 private:
  void OnSearch();
  void OnOrderChosen(int position);
  void OnBuy(const ConsignListingInfo& listing);
  void OnChildSelected(AccordionItemRender* row);
  void OnGroupSelected(AccordionItemRender* row);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> buy_item_list_;
  std::unique_ptr<ListView> order_chose_list_;
  std::unique_ptr<Accordion> tabbar_;
  engine::RefPtr<engine::EditBox> edit_search_;
  engine::Node* order_layer_ = nullptr;
  ViewPtr<Alert> alert_;
  std::map<int, int> group_child_;  // group -> its selected child
  TimerHandle flush_timer_quest;
  ScopedBinding search_binding_;
  ConsignListingInfo pending_buy_;
};
