/*
 * Draws the recharge shop as cells of price, picture and digits. The view only hands its sheet,
 * layout and cell factory to the shared shop view, with the tip off; each cell builds its nodes,
 * redraws from the pack it holds and pays that pack's price.
 */
#include "game/charge/ios/audit_charge_plat_form_view.h"

#include <string>

#include "engine/widgets.h"
#include "game/charge/charge_pay.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"

namespace {
RenderFactory AuditCell(const nlohmann::json& layout) {
  // The factory keeps its own copy of the layout, so it doesn't depend on the caller's json.
  return [layout] { return engine::RefPtr<BaseRender>(engine::MakeRef<AuditRechargeItemRender>(layout)); };
}
}  // namespace

AuditChargePlatFormView::AuditChargePlatFormView()
    : ChargePlatFormView("res/xui/audit_chongzhi.png", "audit_recharge_ui_cfg", AuditCell, false) {}

void AuditRechargeItemRender::CreateChild() {
  BuildFromLayout();
  digits_ = MakePackDigits(FindNode("img_yb"));
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void AuditRechargeItemRender::OnFlush() {
  const RechargePack* pack = GetDataAs<RechargePack>();
  if (!pack) return;
  if (auto* buy = FindNode<engine::Button>("btn_buy")) buy->SetTitleText("¥ " + std::to_string(pack->rmb));
  if (auto* img = FindNode<engine::ImageView>("img_big_yb"))
    img->LoadTexture("res/xui/audit_chongzhi/zs_" + std::to_string(pack->icon) + ".png");
  if (digits_) digits_->SetNumber(pack->yb);
}

void AuditRechargeItemRender::OnClickBuyBtn() {
  const RechargePack* pack = GetDataAs<RechargePack>();
  // Without a pack the call goes out with 0 yuan.
  ChargePayYuan(pack ? pack->rmb : 0);
}
