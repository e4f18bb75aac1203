#pragma once
// The recharge shop of the store-review build: the same packs and payment, drawn as price,
// picture and digits only, and no tip.
#include <nlohmann/json.hpp>

#include "game/charge/charge_plat_form_view.h"
#include "game/charge/recharge_item_render.h"
#include "game/common/layout_cell.h"
#include "game/common/number_bar.h"

class AuditRechargeItemRender : public LayoutCell {
 public:
  explicit AuditRechargeItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 260}) {}
  const char* Kind() const override { return "AuditRechargeItemRender"; }
  void OnClickBuyBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<NumberBar> digits_;
};

class AuditChargePlatFormView : public ChargePlatFormView {
 public:
  AuditChargePlatFormView();
};
