#pragma once
// The market controller: the market's answers and requests, the server's record lists (asked
// once after each login) with the delayed events that tell of a death's lost items, and the
// death-drop tip of a new death record. Every request is fire-and-forget; the server answers
// each change with a message that makes the controller ask again.
#include <memory>
#include <vector>

#include "consign.pb.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/consign/consign_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class ConsignView;
class ConsignSellView;

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ConsignCtrl]:Attempt to create singleton twice!";
  static constexpr double kDropEventDelay = 0.3;
  static constexpr double kCuiYuanEventDelay = 0.4;
  static constexpr double kSplitFlushDelay = 0.6;
  static constexpr int kDeathTipSocietyIndex = 6;

  ConsignCtrl();
  ~ConsignCtrl() override;

  void SendGetMyConsignItemsReq();
  void SendSearchConsignItemsReq();
  void GetConsignRecordReq(int type = 0);
  void SendConsignItemReq(const ItemSeries& item_series, std::int64_t item_price);
  void SendCancelConsignItemReq(const ItemSeries& item_series, std::int64_t item_handle, int operation);
  void SendBuyConsignItem(const ConsignListingInfo& item);
  void OnRecvMainRoleInfo() { GetConsignRecordReq(0); }

  // The buy page rebuilds from the data it has; nothing is sent.
  void InputSellItem(const ItemDataWrapper& item);
  // The market window refreshes 0.6 s later.
  void SplitItemCallBack();

  void OnGetMyConsignItems(const SCGetMyConsignItems& msg);
  void OnSearchConsignItems(const SCSearchConsignItems& msg);
  void OnConsignItem(const SCConsignItem& msg);
  void OnCancelConsignItem(const SCCancelConsignItem& msg);
  void OnBuyConsignItem(const SCBuyConsignItem& msg);
  void OnConsignAllRecordIss(const SCConsignAllRecordIss& msg);
  void OnOneConsignRecordIss(const SCOneConsignRecordIss& msg);

  ConsignView* GetView() const { return view_.get(); }
  ConsignSellView* GetSellView() const { return sell_view_.get(); }
  // The listing dialog for a bag item (the item tip's sell action).
  void OpenSellView(const ItemDataWrapper& item);

 private:
  void FireLater(const EventId<>& id, double delay);
  void OnDeathTipClick();

  std::unique_ptr<ConsignData> data_;
  ViewPtr<ConsignView> view_;
  ViewPtr<ConsignSellView> sell_view_;
  // One per delayed event; each fires once, and all go with the controller.
  std::vector<TimerHandle> later_;
};
