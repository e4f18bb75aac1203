#include "game/combine_server/combine_server_ctrl.h"

#include "combine_server.pb.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/quick_buy_combine.h"
#include "game/common/view_name.h"
#include "runtime/fun_open_rules.h"

CombineServerCtrl::CombineServerCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<CombineServerData>();
  quick_buy_ = MakeView<QuickBuyCombine>();
  FunOpenRules::Set(ViewName::CombineServerActivity,
                    [] { return CombineServerData::Instance && CombineServerData::Instance->GetIsOpen(); });
  REGISTER_PROTOCOL(SCcommonShopData, OnSCcommonShopData);
}

CombineServerCtrl::~CombineServerCtrl() { quick_buy_.reset(); }

void CombineServerCtrl::Page4SendShopReq(int shop_id) {
  auto& req = NewProtocol<CSShopCommonRefresh>();
  req.set_shopid(shop_id);
  SendProtocol(req);
}

void CombineServerCtrl::Page4BuyItemReq(int shop_id, int index, int count) {
  auto& req = NewProtocol<CSShopCommonBuy>();
  req.set_shopid(shop_id);
  req.set_shopidx(index);
  req.set_num(count);
  SendProtocol(req);
}

void CombineServerCtrl::OnSCcommonShopData(const SCcommonShopData& msg) {
  const auto& d = msg.shopdata();
  CommonShopRecord r{d.shopid(), d.shopsubidx(), {}, d.djs()};
  r.itemList.reserve(static_cast<std::size_t>(d.itemlist_size()));
  for (const auto& i : d.itemlist()) r.itemList.push_back({i.shopidx(), i.mybuynum()});
  data_->shopData = std::move(r);
  Fire(CombineServerActiviType::COMBINE_SERVER_SHOP);
}
