#pragma once
// The face-to-face trade: the requests other players send (a HUD tip to answer them), the trade
// the server runs (both offers, locks, completion and cancel mirrored from its notices) and the
// requests of the trade window. The server decides every step.
#include <memory>

#include "exchange.pb.h"
#include "game/common/alert.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/exchange/exchange_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class ExchangeView;

class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExchangeCtrl] Attemp to create a singleton twice !";
  // The player menu's trade entry.
  static constexpr int kTradeMenuIndex = 16;
  // The blacklist entry of the player menu, whose label the request question's middle button takes.
  static constexpr int kBlacklistMenuIndex = 9;

  ExchangeCtrl();
  ~ExchangeCtrl() override;

  static void ApplyExchange(std::string_view role_name);
  static void ReplyExchangeReq(std::int64_t role_id, int accept);
  static void InputItemReq(const ItemSeries& serial);
  static void ChangeExchangeMoneyReq(std::int64_t amount, int money_type);
  static void ExchangeLockReq();
  // flag 0 marks the cancel as this client's own.
  static void CancelExchangReq(int flag = 0);
  static void ConfirmExchangeReq();
  static void TakeOutItemReq(const ItemSeries& serial);

  // The HUD tip of the apply list: its length, none when empty.
  void CheckExchangeInfo();
  // The question about the oldest request.
  void CreateTip();
  void SendAgreeHandler();
  void SendUnAgreeHander();
  // A trade runs from its start notice to its cancel notice.
  bool IsTrading() const;

  ExchangeView* GetView() const { return view_.get(); }
  Alert* GetApplyAlert() const { return apply_alert_.get(); }
  Alert* GetBlacklistAlert() const { return blacklist_alert_.get(); }

  void OnExchangereq(const SCSendExchangereq& msg);
  void OnExchangeRefuse(const SCExchangeRefuse& msg);
  void OnBeginExchange(const SCBeginExchange& msg);
  void OnSelfInputItemResult(const SCSelfInputItemResult& msg);
  void OnOppositeInputItem(const SCOppositeInputItem& msg);
  void OnMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& msg);
  void OnOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& msg);
  void OnExchanLockStateChangeResult(const SCExchanLockStateChangeResult& msg);
  void OnCancleExchange(const SCCancleExchange& msg);
  void OnExchangeNotLock(const SCExchangeNotLock& msg);
  void OnExchangeComplete(const SCExchangeComplete& msg);
  void OnSelfTakeOutExchangeItemInfo(const SCSelfTakeOutExchangeItemInfo& msg);
  void OnOppositeTakeOutExchangeItemInfo(const SCOppositeTakeOutExchangeItemInfo& msg);

 private:
  void FlushView(std::string_view key, const nlohmann::json& params = XuiBaseView::DefaultFlushParams());

  std::unique_ptr<ExchangeData> data_;
  ViewPtr<ExchangeView> view_;
  ViewPtr<Alert> apply_alert_;
  ViewPtr<Alert> blacklist_alert_;
  ScopedNotify menu_token_;
};
