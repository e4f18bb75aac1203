/*
 * Builds the three pages once, then lays a tab bar over them and keeps them and the coin text
 * fresh. A tab click and an UpdateData from outside take the same path: ask the server for the
 * role's own listings, update the selected page, then show its layout. Bag and coin changes arrive
 * through callbacks held in member tokens. The view is borrowed, so DeleteMe lets go of the
 * callbacks and the pointer.
 */
#include "game/consign/consign_main_page.h"

#include <string>
#include <vector>

#include "core/game_math.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/xui_base_view.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/page/consign_buy_item_page.h"
#include "game/consign/page/consign_my_item_page.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"

namespace {

// ShowLayouts gives entry i to tab key i + 1, so the order here must follow the tab keys.
constexpr const char* kLayouts[] = {"layout_buy_item", "layout_consign_item", "layout_consign_record"};

}  // namespace

ConsignMainPage::ConsignMainPage() {
  page_list[TabIndex::consign_buy_item] = std::make_unique<ConsignBuyItemPage>();
  page_list[TabIndex::consign_my_item] = std::make_unique<ConsignMyItemPage>();
  page_list[TabIndex::cosign_record] = std::make_unique<ConsignRecordPage>();
}

ConsignMainPage::~ConsignMainPage() = default;

// An unknown key gives null. Key 0, which GetSelectIndex reports before the bar exists, then
// updates no page and hides all the layouts.
TabPage* ConsignMainPage::GetPage(int key) const {
  auto it = page_list.find(key);
  return it == page_list.end() ? nullptr : it->second.get();
}

int ConsignMainPage::GetSelectIndex() const { return tabbar_ ? tabbar_->GetCurSelectIndex() : 0; }

void ConsignMainPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view_) return;
  for (auto& [key, page] : page_list) page->InitPage(view_);
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_COIN) FlushGold();
      }));
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) {
      // Bag changes matter only while the sell page is showing; switching to it later updates it
      // through OnSelectTab.
      if (GetSelectIndex() == TabIndex::consign_my_item)
        if (TabPage* page = GetPage(TabIndex::consign_my_item)) page->UpdateData(nlohmann::json());
    });
  // A bar that already exists is kept when InitPage runs again; after DeleteMe it is built anew.
  if (!tabbar_) {
    if (engine::Node* holder = view_->GetNode("layout_common_bg")) {
      std::vector<std::string> titles;
      if (const nlohmann::json* list = Language::GetRaw("Consign", "TabGroup"); list && list->is_array())
        for (const nlohmann::json& t : *list)
          if (t.is_string()) titles.push_back(t.get<std::string>());
      TabbarStyle style;
      style.normal = ResPath::GetCommon("toggle_2_normal");
      tabbar_ = std::make_unique<TabbarTwo>();
      tabbar_->Create(
          holder, 30, holder->GetContentSize().height - 110, [this](int key) { OnSelectTab(key); }, titles, style);
      tabbar_->SetSpaceInterval(kTabSpace);
      if (tabbar_->GetView()) tabbar_->GetView()->SetName("consign_tabbar");
      tabbar_->ChangeToIndex(TabIndex::consign_buy_item);
    }
  }
  FlushGold();
  // Called directly, so the buy layout shows even if there was no holder to build a bar on.
  ShowLayouts(TabIndex::consign_buy_item);
  if (engine::Node* records = view_->GetNode("layout_consign_record")) records->SetVisible(false);
}

void ConsignMainPage::OnSelectTab(int /*key*/) { UpdateData(nlohmann::json()); }

void ConsignMainPage::UpdateData(const nlohmann::json& param_t) {
  if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendGetMyConsignItemsReq();
  const int key = GetSelectIndex();
  if (TabPage* page = GetPage(key)) page->UpdateData(param_t);
  ShowLayouts(key);
}

void ConsignMainPage::ShowLayouts(int key) {
  if (!view_) return;
  for (int i = 0; i < 3; ++i)
    if (engine::Node* n = view_->GetNode(kLayouts[i])) n->SetVisible(key == i + 1);
}

void ConsignMainPage::FlushGold() {
  if (!view_) return;
  // Shows 0 while there is no role data.
  const std::int64_t coin = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) : 0;
  if (auto* t = view_->GetNode<engine::Text>("txt_gold")) t->SetString(GameMath::FormatNum(coin));
}

void ConsignMainPage::DeleteMe() {
  // The pages are emptied but stay in page_list, so a later InitPage can set them up again.
  for (auto& [key, page] : page_list) page->DeleteMe();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  bag_token_.Reset();
  attr_binding_ = ScopedBinding();
  view_ = nullptr;
}
