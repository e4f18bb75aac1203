#pragma once
// The common shops' quick buy: the goods flushed under "param" as [goods, shop id], a count the
// player steps within the purchases left, the total, and the buy.
#include <cstdint>

#include "game/common/xui_base_view.h"

class QuickBuyCombine : public XuiBaseView {
 public:
  QuickBuyCombine();
  ~QuickBuyCombine() override;
  int GetCount() const { return count_; }
  std::int64_t GetTotal() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  void SetCount(int n);
  int MaxCount() const;
  int shop_id_ = 0;
  int shop_idx_ = 0;
  std::int64_t price_ = 0;
  int limit_ = 0;
  int bought_ = 0;
  int count_ = 1;
};
