/*
 * Joins the gift-bag table with the server's states, lists the bags and shows the details of the
 * picked one. Refresh rebuilds the list on a data event or UpdateData and selects the first bag
 * still to be paid for or fetched. A selection copies the bag into picked_, which UpdatePanel,
 * ShowPreview and both buttons work from. InitPage must have built the list before Refresh has any
 * effect, and DeleteMe clears it so that the page can be built again.
 */
#include "game/ba_fu_road/page/ba_fu_gift_bag_page.h"

#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_pay.h"
#include "game/common/digit_set.h"
#include "game/common/game_vo_manager.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/events/welfare_event_type.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "game/role/try_on_fashion.h"
#include "game/role/wardrobe_show.h"
#include "game/title/title_data.h"

namespace {
using node_util::Show;
}  // namespace

// The join is by position, so the server's states must follow the table order. A bag beyond the
// end of the state list keeps state 0.
std::vector<BaFuGiftBagItem> BaFuGiftBagPage::Items() {
  std::vector<BaFuGiftBagItem> items;
  const std::vector<OverlordGiftRow>& rows = GetOverlordGiftConfig();
  const std::vector<BaFuGiftBagEntry>* states =
      BaFuRoadData::Instance ? &BaFuRoadData::Instance->GetBaFuGiftBagData() : nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    BaFuGiftBagItem item{rows[i], 0};
    if (states && i < states->size()) item.state = (*states)[i].giftbag_state;
    items.push_back(std::move(item));
  }
  return items;
}

// States {2, 1, 0} give 2, the position of the first bag in state 0 or 1. Positions start at 1
// because SelectIndex takes them that way, which leaves 0 free to mean none.
int BaFuGiftBagPage::FirstToPick(const std::vector<BaFuGiftBagItem>& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].state == 0 || items[i].state == 1) return static_cast<int>(i) + 1;
  return 0;
}

void BaFuGiftBagPage::InitPage(XuiBaseView* view) {
  view_ = view;
  // An existing list marks the page as built; without this test a second call would add the award
  // cells and bindings again.
  if (!view_ || list_) return;
  engine::Node* pane = view_->GetNode("layout_giftbag");
  for (int i = 1; i <= kAwards; ++i) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("show_award_" + std::to_string(i));
    if (!pane || !ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("ba_fu_award_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    pane->AddChild(cell, 10);
    award_cells_.push_back(std::move(cell));
  }
  const std::string digits = DigitSetPrefix(ResPath::GetPetGift("gift_num_"));
  price_bar_ = MakeDigitsAt(*view_, "ph_num", "btn_charge", digits, "ba_fu_gift_price", NumberBarGravity::Right);
  if (price_bar_) price_bar_->SetNumber(0);
  list_ = MakeLayoutList<BaFuGiftBagRender>(
      *view_, pane, "ph_giftbag_list", "ph_giftbag_item",
      {.name = "ba_fu_bag_list", .interval = -15, .direction = ListView::Direction::Horizontal});
  if (list_)
    list_->SetSelectCallBack([this](BaseRender* cell, int position) {
      const BaFuGiftBagItem* item = cell ? cell->GetDataAs<BaFuGiftBagItem>() : nullptr;
      if (!item) return;
      // The bag is copied, so picked_ stays valid when a later SetDataList replaces the data
      // behind the cell.
      picked_pos_ = position;
      picked_ = *item;
      UpdatePanel();
    });
  if (engine::Node* container = view_->GetNode("role_show_container"))
    if (engine::Node* anchor = container->GetChildByName("role_modal"))
      display_ = std::make_unique<RoleDisplay>(anchor, engine::Vec2{0, 0});
  XUI::AddClickEventListener(view_->GetNode("btn_charge"), [this](engine::Node*) { ClickCharge(); });
  XUI::AddClickEventListener(view_->GetNode("btn_get_award"), [this](engine::Node*) { ClickGetAward(); });
  data_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(WelfareEventType::BA_FU_GIFT_BAG_DATA_CHANGE, [this] { Refresh(); }));
}

void BaFuGiftBagPage::UpdateData(const nlohmann::json& /*param_t*/) { Refresh(); }

void BaFuGiftBagPage::Refresh() {
  if (!list_) return;
  const std::vector<BaFuGiftBagItem> items = Items();
  const int pick = FirstToPick(items);
  list_->SetDataList(items);
  // The choice is made anew on each refresh, so a bag the player had picked by hand gives way to
  // the first open one. With none open the pick is dropped, and ClickGetAward then sends nothing.
  if (pick > 0) {
    list_->SelectIndex(pick);
  } else {
    picked_.reset();
    picked_pos_ = 0;
  }
  UpdatePanel();
}

void BaFuGiftBagPage::UpdatePanel() {
  if (!picked_ || !view_) return;
  const BaFuGiftBagItem& item = *picked_;
  const std::vector<ItemDataWrapper> awards = ItemData::AwardsToItems(item.row.award);
  for (std::size_t k = 0; k < award_cells_.size(); ++k) {
    BaseCell* cell = award_cells_[k].get();
    // The cells are fixed in number: with three awards the remaining ones are hidden, and awards
    // beyond the last cell are not drawn.
    cell->SetVisible(k < awards.size());
    if (k >= awards.size()) continue;
    cell->SetData(awards[k]);
    cell->SetUpFlagIconVisible(EquipData::BeatsWornPiece(awards[k]));
  }
  if (price_bar_) price_bar_->SetNumber(item.row.rmb);
  // State 0 offers payment and state 1 offers fetching; in other states both buttons are hidden.
  Show(view_->GetNode("btn_charge"), item.state == 0);
  Show(view_->GetNode("btn_get_award"), item.state == 1);
  if (item.row.has_show_model) ShowPreview(item.row);
}

// Type 0 previews a title as an effect, and other types dress the role model. The effect sprite is
// created on first use and then just given a new animation, so switching between titles does not
// stack sprites.
void BaFuGiftBagPage::ShowPreview(const OverlordGiftRow& row) {
  if (!display_) return;
  if (row.fashion_type == 0) {
    display_->SetPosition(display_->GetOrigin());
    const std::optional<int> eff = TitleData::GetTitleEffId(row.show_id);
    if (!eff) return;
    if (!title_effect_) {
      engine::Node* container = view_->GetNode("role_show_container");
      title_effect_ =
          HandleRenderUnit::CreateEffect(std::to_string(*eff), container, 20, FrameTime::Effect, engine::kMaxLoops);
      if (title_effect_) title_effect_->SetName("ba_fu_title_effect");
    } else {
      const AnimPath path = ResPath::GetEffectUiAnimPath(std::to_string(*eff));
      title_effect_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    }
    if (title_effect_) title_effect_->SetVisible(true);
    return;
  }
  // A title effect from an earlier pick has to be hidden, or it would stay on screen beside the
  // dressed model.
  if (title_effect_) title_effect_->SetVisible(false);
  // The player's own attributes go in first and the previewed piece is tried on afterwards, on top
  // of them.
  if (RoleData::Instance) display_->SetRoleVo(RoleData::Instance->role_vo().attrs);
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  // Clothes are the one type whose model also depends on the role's sex, so they take a separate
  // lookup. If no model is found, nothing is tried on.
  const std::optional<int> model = row.fashion_type == FASHION_TYPE::Clothes
                                       ? WardrobeShowModelForRole(row.fashion_type, row.show_id, sex)
                                       : WardrobeShowModel(row.fashion_type, row.show_id);
  if (model) TryOnFashion(*display_, row.fashion_type, *model);
}

void BaFuGiftBagPage::ClickCharge() {
  // Without a picked bag the payment refuses with its failure text.
  ChargePayYuan(picked_ ? picked_->row.rmb : 0);
}

// Sends the bag's idx from the table and not its position in the list.
void BaFuGiftBagPage::ClickGetAward() {
  if (picked_ && BaFuRoadCtrl::Instance) BaFuRoadCtrl::Instance->SendBaFuGiftBagOpReq(1, picked_->row.idx);
}

void BaFuGiftBagPage::DeleteMe() {
  // The binding goes first, so no data event can start a Refresh while the widgets are being
  // released.
  data_evt_.Reset();
  list_.reset();
  for (auto& c : award_cells_)
    if (c) c->RemoveFromParent();
  award_cells_.clear();
  display_.reset();
  price_bar_.reset();
  title_effect_.reset();
  picked_.reset();
  picked_pos_ = 0;
  view_ = nullptr;
}
