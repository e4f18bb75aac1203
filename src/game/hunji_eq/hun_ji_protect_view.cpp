/*
 * Lists the worn super-soul items still at quench level 0, shows the cost for the chosen one and
 * sends the request to raise it. A tap in the list copies the item into selectItem, from which
 * FlushCost draws the right-hand side and OnClickBtn takes the series to send. The request changes
 * nothing on screen by itself. OnDataChange, run on equipment and bag changes, compares the copy
 * with the worn item to detect success, then refreshes the list and the cost.
 */
#include "game/hunji_eq/hun_ji_protect_view.h"

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/widgets.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/quench_element/quench_element_ctrl.h"
#include "game/quench_element/quench_element_data.h"

namespace {
constexpr int kSuperSoulFamily = 12;

// The worn super-soul items, in slot order.
std::vector<ItemDataWrapper> WornSuperSoul() {
  // Empty slots are left out, and without a slot list or equipment data the result is empty.
  std::vector<ItemDataWrapper> out;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(kSuperSoulFamily);
  if (!slots || !EquipData::Instance) return out;
  for (const auto& [key, item] : EquipData::Instance->GetDataList2(*slots))
    if (item) out.push_back(*item);
  return out;
}
}  // namespace

void HunJiProtectEqCell::CreateChild() {
  BuildFromLayout();
  cell_ = ItemCellIn(FindNode("itemPane"));
  SetTouchEnabled(true);
}

void HunJiProtectEqCell::OnFlush() {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  if (!cell_) return;
  if (item) cell_->SetData(*item);
  else cell_->ClearData();
}

HunJiProtectView::HunJiProtectView() : XuiBaseView(ViewName::HunJiProtectView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/hunjieq.png", "res/xui/task.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"hunji_eq_cfg", 3, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetHunJiEq("title1");
}

void HunJiProtectView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would add the message and the effect again and bind another click handler.
  if (loaded_times > 1) return;
  const std::optional<XuiPlaceholder> area = GetPlaceholder("protectEqcell");
  const nlohmann::json row_layout = area ? area->template_node : nlohmann::json();
  list_ = MakePlaceholderGrid(*this, "protectEqcell", "protectEqPane", "protect_list", 3, 90, [row_layout] {
    return engine::RefPtr<BaseRender>(engine::MakeRef<HunJiProtectEqCell>(row_layout));
  });
  list_->SetSelectCallBack([this](BaseRender* cell) {
    // A null or empty cell leaves the former choice in place.
    const ItemDataWrapper* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
    if (!item) return;
    // This must be a copy: OnDataChange needs the level as it was at selection to notice that it
    // has risen.
    selectItem = *item;
    FlushCost();
  });
  eq_cell_ = ItemCellIn(GetNode("showEqPane"));
  cost_cell_ = ItemCellIn(GetNode("showItemPane"));
  if (auto* scroll = GetNode<engine::ScrollView>("protectMessagePane")) {
    auto text = engine::RichText::Create();
    text->SetName("protectMessage");
    text->SetWrapWidth(245);
    text->SetAnchorPoint({0, 1});
    RichTextUtil::ParseRichText(text.get(), Language::Text("HunJiEq", "HunJiEqProtectMessage"), 20, COLOR3B::WHITE);
    // The container is at least as high as the view. With a view of 200, a text of 120 gives 200
    // and a text of 500 gives 500. The top-left anchor placed at that height makes the text start
    // at the top in both cases.
    const double h = std::max(scroll->GetContentSize().height, text->GetLaidOutSize().height);
    scroll->SetInnerContainerSize({scroll->GetContentSize().width, h});
    text->SetPosition(0, h);
    scroll->AddToContainer(text, 1);
    scroll->JumpToTop();
  }
  if (engine::Node* fx = GetNode("successEffPane")) {
    // The sprite starts without an animation; OnDataChange sets one on success.
    success_eff_ = engine::AnimSprite::Create("", "", 1, FrameTime::Effect);
    success_eff_->SetName("successEff");
    success_eff_->SetPosition(fx->GetContentSize().width / 2, fx->GetContentSize().height / 2);
    fx->AddChild(success_eff_, 10);
  }
  XUI::AddClickEventListener(GetNode("btn"), [this](engine::Node*) { OnClickBtn(); });
  // Both sources are needed: equipment changes affect the list, and bag changes affect the count
  // of the cost item.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnDataChange(); });
}

void HunJiProtectView::ShowIndexCallBack(int tab) { Flush(tab); }

// The current choice survives a flush unless the list turns out empty.
void HunJiProtectView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  FlushList();
  if (list_) list_->ChangeToPage(1);
  FlushCost();
}

// Moving the items out is fine, since WornSuperSoul returns a temporary that lives until the loop
// ends.
void HunJiProtectView::FlushList() {
  std::vector<ItemDataWrapper> items;
  for (ItemDataWrapper& item : WornSuperSoul())
    if (item.quench_element_lv == 0) items.push_back(std::move(item));
  if (list_) list_->SetDataList(items);
  // With nothing left to protect, the choice is dropped too; otherwise the button would stay
  // enabled for an item no longer listed.
  if (items.empty()) {
    selectItem.reset();
    FlushCost();
  }
  if (engine::Node* hint = GetNode("eqTipsPane")) hint->SetVisible(items.empty());
}

// Each path sets or clears every field it finds, so nothing of the former item stays visible.
void HunJiProtectView::FlushCost() {
  auto* eq_name = GetNode<engine::Text>("eqName");
  auto* item_name = GetNode<engine::Text>("itemName");
  if (!selectItem) {
    if (eq_cell_) eq_cell_->ClearData();
    if (cost_cell_) cost_cell_->ClearData();
    if (eq_name) eq_name->SetString("");
    if (item_name) item_name->SetString("");
    XUI::SetButtonEnabled(GetNode("btn"), false);
    return;
  }
  if (eq_cell_) eq_cell_->SetData(*selectItem);
  ItemConfigPtr cfg = ItemCfg(*selectItem);
  if (eq_name) {
    eq_name->SetString(cfg ? cfg->name : "");
    eq_name->SetTextColor(ItemQualityColour(cfg));
  }
  // The cost is looked up by the item's type, so an item without config has no cost to show.
  const std::optional<ServerConsume> cost = cfg ? QuenchElementData::GetSuperSoulCost(cfg->type) : std::nullopt;
  if (cost) {
    AwardRecord award;
    award.type = cost->type;
    award.id = cost->id;
    award.count = cost->count;
    const ItemDataWrapper cost_item = ItemData::AwardToItem(award);
    if (cost_cell_) cost_cell_->SetData(cost_item);
    const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
    ItemConfigPtr cost_cfg = ItemData::Config(cost->id);
    if (item_name) {
      // Holding 3 of 5 gives the name followed by ":3/5" in red; from 5 on it turns green.
      item_name->SetString((cost_cfg ? cost_cfg->name : "") + ":" + std::to_string(have) + "/" +
                           std::to_string(cost->count));
      item_name->SetTextColor(HexColour(have >= cost->count ? "00ff00" : "ff0000"));
    }
  } else {
    if (cost_cell_) cost_cell_->ClearData();
    if (item_name) item_name->SetString("");
  }
  // The button follows the choice alone; the colour of the count tells whether the bag holds
  // enough.
  XUI::SetButtonEnabled(GetNode("btn"), true);
}

void HunJiProtectView::OnClickBtn() {
  // The series tells the server request which item is meant, so without one nothing is sent.
  if (!selectItem || !selectItem->series || !QuenchElementCtrl::Instance) return;
  QuenchElementCtrl::Instance->SendUpQuenchElementLv(*selectItem->series, 1);
}

void HunJiProtectView::OnDataChange() {
  if (!list_) return;
  if (selectItem && selectItem->series) {
    for (const ItemDataWrapper& item : WornSuperSoul()) {
      // Matching by series finds the same worn item again. A copy at level 0 against a worn item
      // at level 1 means the request succeeded.
      if (item.series && *item.series == *selectItem->series &&
          item.quench_element_lv > selectItem->quench_element_lv) {
        if (success_eff_) {
          const AnimPath anim = ResPath::GetEffectUiAnimPath(3);
          success_eff_->SetAnimation(anim.path, anim.name, 1, FrameTime::Effect);
        }
        ++success_plays;
        // The list highlight and the copy go together. If the copy stayed, the next change would
        // find the same rise and play the effect again.
        list_->CancelAllSelect();
        selectItem.reset();
        break;
      }
    }
  }
  FlushList();
  // FlushList refreshes the cost just when the list is empty, so a new bag count needs this call.
  FlushCost();
}

void HunJiProtectView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HunJiProtectView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HunJiProtectView::ReleaseCallBack() {
  // The callbacks capture this window, so they are dropped before the widgets they draw to.
  equip_token_.Reset();
  item_token_.Reset();
  list_.reset();
  eq_cell_.reset();
  cost_cell_.reset();
  success_eff_.reset();
  selectItem.reset();
}
