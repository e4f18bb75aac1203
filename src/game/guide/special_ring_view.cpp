/*
 * Ties one store item to a buy button, a confirmation box and an item tip. A tap on the button
 * reads the price from ShopData and opens the confirmation, whose OK leads to Buy and from there
 * to ShopCtrl. Meanwhile a shop update can close the view. The shop binding is made at the first
 * load, the confirmation at the first valid buy tap, and ReleaseCallBack drops both.
 */
#include "game/guide/special_ring_view.h"

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/shop/shop_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

SpecialRingView::SpecialRingView() {
  texture_path_list = {"res/xui/fuben.png", "res/xui/funcnote.png", "res/xui/role_create.png"};
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 15, {0}}};
}

SpecialRingView::~SpecialRingView() = default;

void SpecialRingView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Handlers and binding are made on the first load only, so a later load does not add them twice.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("layout_btn"), [this](engine::Node*) { OnClickBuy(); });
  XUI::AddClickEventListener(GetNode("img_bg"), [this](engine::Node*) { OnClickTip(); });
  shop_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [this] { OnShopDataUpdate(); }));
}

void SpecialRingView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SpecialRingView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SpecialRingView::ReleaseCallBack() {
  shop_binding_ = ScopedBinding();
  alert_.reset();
}

void SpecialRingView::OnShopDataUpdate() {
  if (!ShopData::Instance) return;
  const std::optional<ShopOneItemData> data = ShopData::Instance->GetShopOneItemData(kStore, kItemId);
  // Only an entry marked need_del closes the view; when the shop returns no entry, it stays open.
  if (data && data->need_del) Close();
}

void SpecialRingView::OnClickBuy() {
  const std::optional<ShopItemCfg> cfg =
      ShopData::Instance ? ShopData::Instance->GetItemCfg(kStore, kItemId) : std::nullopt;
  // Without a configured price there is nothing honest to offer.
  if (!cfg || cfg->price.empty()) {
    Log("SpecialRingView: no price for item ", kItemId, " of store ", kStore);
    return;
  }
  const ItemConfigPtr item = ItemData::Config(kItemId);
  if (!item) return;
  // Kept for later taps; only the text is set anew, so it shows the price just read.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetOkFunc([this] { Buy(); });
  }
  alert_->SetLableString(FormatText(Language::Text("Fuben", "Desc"), cfg->price.front().price,
                                    C3b2Str(UInt2C3b(item->color)), RichTextUtil::Escape(item->name)));
  alert_->Open();
}

void SpecialRingView::Buy() {
  if (!ShopData::Instance) return;
  // Read again at the OK tap, so the purchase uses the id and item configured at that moment.
  const std::optional<ShopItemCfg> cfg = ShopData::Instance->GetItemCfg(kStore, kItemId);
  if (!cfg) return;
  ShopCtrl::BuyItemFromStore(cfg->id, 1, cfg->item, 1);
}

void SpecialRingView::OnClickTip() {
  if (!TipsCtrl::Instance) return;
  AwardRecord award;
  award.id = kItemId;
  award.count = 1;
  award.bind = 0;
  TipsCtrl::Instance->OpenItem(ItemData::AwardToItem(award), EquipTip::FROME_BROWSE_ROLE, nlohmann::json::object(),
                               false);
}
