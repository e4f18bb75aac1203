#pragma once
// The quick-buy window: one store entry's item and name, its price with the money's icon, a
// count stepper bounded by the purchases left today and by the money held, and the buy button,
// which sends the purchase and closes. Opened by name and flushed with the key "param" and a
// list holding either the entry's record or an item id, whose first store entry is offered.
// Other quick-buy windows derive from it: their own name and layouts, and the hooks below.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "game/shop/shop_data.h"
#include "runtime/scoped_notify.h"

class QuickBuyView : public XuiBaseView {
 public:
  static constexpr double kMoneyIcon = 30;

  QuickBuyView();
  ~QuickBuyView() override;

  // The purchases the stepper allows at most: what is left today (no bound without a daily
  // limit) and what `money_held` pays for at the entry's first price; 0 when none.
  static int MaxCount(const ShopColumnEntry& entry, std::int64_t money_held);

  // The entry on offer since the last "param" flush; nothing when the flush named none.
  const std::optional<ShopColumnEntry>& GetEntry() const { return entry_; }
  int GetCount() const { return count_; }
  int GetMaxCount() const;
  // Moves the count by delta, held between 1 and the maximum (0 when nothing can be bought).
  void AddCount(int delta);
  void OnClickBuy();
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  QuickBuyView(std::string_view view_name, std::vector<XuiConfigEntry> layouts);

  // The entry a "param" flush offers.
  virtual std::optional<ShopColumnEntry> EntryFromParam(const nlohmann::json& param) const;
  // The balance of the money the entry is priced in.
  virtual std::int64_t MoneyHeld(const ShopColumnEntry& entry) const;
  // Sends the purchase of `count` times the entry.
  virtual void Buy(const ShopColumnEntry& entry, int count);
  // Draws the entry, the count and the total.
  virtual void ShowEntry();

  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ClampCount();

  engine::RefPtr<BaseCell> cell_;
  std::optional<ShopColumnEntry> entry_;
  int count_ = 0;
  ScopedNotify attr_notify_;
};
