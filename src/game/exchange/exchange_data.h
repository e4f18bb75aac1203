#pragma once
// The face-to-face trade as the client mirrors it: the requests other players sent (oldest
// first), the partner, both offers (numbered from 0), both diamond amounts and both locks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct ExchangeApply {
  std::int64_t role_entity_id = 0;
  std::string my_name;
};

// Class-level state of the trade: set by a cancel this client sends, so the next cancel notice
// closes the trade without the cancelled text.
struct ExchangeGlobals {
  bool Cancel_Exchange = false;
};

class ExchangeData : public Singleton<ExchangeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExchangeData] Attemp to create a singleton twice !";
  // Other players grow the list; the 51st request is refused at once.
  static constexpr std::size_t kMaxApplies = 50;

  // ---- apply list ----
  // False (nothing added) when the list is full.
  bool SetReturnExchange(const ExchangeApply& apply);
  void SetRefuseExchange() {}
  const std::vector<ExchangeApply>& GetExchangeApplyList() const { return exchange_req_list; }
  std::vector<ExchangeApply>& GetExchangeApplyList() { return exchange_req_list; }

  // ---- the trade ----
  // Stores the partner and drops the last request of that name.
  void SetBeginExchange(std::int64_t role_id, std::string name, int level);
  // Adds the bag item of the serial to my offer; false when the bag has none.
  bool SetInputItemResult(const ItemSeries& serial);
  void SetOppositeInputItem(ItemDataWrapper item);
  void SetMyChangeExchangeMoneyResult(std::int64_t amount, int money_type);
  void SetOppositeChangeExchangeMoneyResult(std::int64_t amount, int money_type);
  void SetExchanLockStateChangeResult(int locking) { opposite_locking = locking; }
  void SetExchangeNotLock(int state) { locking_state = state; }
  void SetLockState(int state) { locking_state = state; }
  void SetOppositeLockState(int state) { opposite_locking = state; }
  // Removes the first item of the serial and numbers the rest from 0; false when none has it.
  bool TakeOutOneInputItemBySerial(const ItemSeries& serial);
  bool OppositeTakeOutOneInputItemBySerial(const ItemSeries& serial);
  // Offers, amounts and locks back to nothing; the partner and the apply list stay.
  void EmptyExchangeInfo();
  // The partner no longer trades.
  void ClearTrader();
  static std::vector<ItemDataWrapper> GetGridDataList(const std::vector<ItemDataWrapper>& list) { return list; }

  const std::vector<ItemDataWrapper>& GetMyInputItemsList() const { return my_input_items_t; }
  const std::vector<ItemDataWrapper>& GetOppoItemsList() const { return opposite_items_t; }
  std::int64_t GetMyExchangeMoney() const { return my_money_number; }
  std::int64_t GetOppositeExchangeMoney() const { return oppo_money_number; }
  int GetLockState() const { return locking_state; }
  int GetOppositeState() const { return opposite_locking; }
  const std::optional<std::string>& GetTraderName() const { return opposite_name; }
  std::optional<int> GetTraderLevel() const { return opposite_lev; }
  std::optional<std::int64_t> GetTraderId() const { return opposite_role_id; }
  // Unbound bag items, in bag order.
  static std::vector<ItemDataWrapper> GetCanExchangeItemsData();

 private:
  std::vector<ExchangeApply> exchange_req_list;
  std::optional<std::int64_t> opposite_role_id;
  std::optional<std::string> opposite_name;
  std::optional<int> opposite_lev;
  std::vector<ItemDataWrapper> my_input_items_t;
  std::vector<ItemDataWrapper> opposite_items_t;
  std::int64_t my_money_number = 0;
  std::int64_t oppo_money_number = 0;
  int money_type = 0;
  int locking_state = 0;
  int opposite_locking = 0;
};
