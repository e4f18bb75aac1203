#pragma once
// The listing dialog (ConsignSell): a bag item, a price for the whole stack (digits only,
// 1 to 2^31 - 1), the tax the market keeps, and OK to list it. Refused with a floating text
// while the role has the most listings the market allows.
#include <optional>

#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/xui_base_view.h"

class ConsignSellView : public XuiBaseView {
 public:
  static constexpr std::int64_t kMaxPrice = 2147483647;

  ConsignSellView();

  void SetItem(const ItemDataWrapper& item);
  const std::optional<ItemDataWrapper>& GetItem() const { return item_; }
  // The price of a typed text: digits only, 1 to kMaxPrice; nothing otherwise.
  static std::optional<std::int64_t> ParsePrice(std::string_view text);
  // The tax of a price at the market's rate, rounded down.
  static std::int64_t Tax(std::int64_t price);
  void OnClickOk();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushTax();

  std::optional<ItemDataWrapper> item_;
  engine::RefPtr<BaseCell> cell_;
};
