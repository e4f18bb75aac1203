/*
 * Connects the shop's messages with its data and window. Purchases go out through the static
 * BuyItemFromStore, which callers can use without holding the controller. Incoming quick-buy lists
 * are converted row by row and handed to ShopData, which announces them.
 */
#include "game/shop/shop_ctrl.h"

#include <utility>
#include <vector>

#include "engine/log.h"
#include "game/shop/quick_buy_view.h"

ShopCtrl::ShopCtrl() {
  // An object that does not hold the singleton slot registers no handlers and builds no window.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCQuickBuyList, OnQuickBuyList);
  REGISTER_PROTOCOL(SCBuyItemResult, OnBuyItemResult);
  quick_buy_view_ = MakeView<QuickBuyView>();
}

// Defined here, where QuickBuyView is a complete type; the header only declares its name.
ShopCtrl::~ShopCtrl() = default;

void ShopCtrl::BuyItemFromStore(int shop_id, int count, int item, int flag) {
  // Without a controller the purchase is neither sent nor remembered.
  if (!Instance) return;
  Log("ShopCtrl: buy ", count, " of store entry ", shop_id, " (item ", item, ")");
  // Overwrites the previous request and is not cleared by the result, so it tells what was last
  // asked for, not what was bought.
  Instance->last_buy_ = BuyRequest{shop_id, count, item, flag};
  auto& req = Instance->NewProtocol<CSBuyItemFromStore>();
  req.set_shop_item_id(shop_id);
  req.set_count(count);
  req.set_item_id(item);
  req.set_auto_use(flag);
  Instance->SendProtocol(req);
}

void ShopCtrl::OnQuickBuyList(const SCQuickBuyList& msg) {
  std::vector<QuickBuyItem> entries;
  for (const QuickBuyEntry& e : msg.entries()) {
    // Only the row with the negative count is left out; the rest of the list is kept.
    if (e.bought_time() < 0) {
      Log("ShopCtrl: quick-buy entry ", e.id(), " bought ", e.bought_time(), " times refused");
      continue;
    }
    QuickBuyItem row;
    row.id = e.id();
    row.item = e.item();
    row.buyOnceCount = e.buyoncecount();
    for (const ShopPriceEntry& p : e.price()) row.price.push_back(ShopPrice{p.price(), p.type()});
    row.dayLimitCount = e.daylimitcount();
    row.bought_time = e.bought_time();
    // When the field was not sent, the row keeps its own default.
    if (e.has_autouse()) row.autouse = e.autouse();
    entries.push_back(std::move(row));
  }
  // Replaces the whole list of that type, so an empty message empties it.
  data_->SetShopQuickBuyItem(msg.type(), std::move(entries));
}

// The outcome changes nothing here: the goods and the list come in their own messages.
void ShopCtrl::OnBuyItemResult(const SCBuyItemResult& msg) { Log("ShopCtrl: purchase result ", msg.result()); }
