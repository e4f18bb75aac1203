/*
 * Lets the user pick a worn item, pick a bag item that raises its level, preview the attributes
 * and send the request. FlushEqPane fills the equipment list, SelectEqCallback stores the choice
 * and calls FlushItemPane, and SelectItemCallback stores the quench item and ends in UpdataAddAtt.
 * The lower steps read the copies in selectEq and selectItem, so these must be set or cleared
 * before the display methods run. Equipment and bag changes enter the same chain through
 * OnEquipDataChange.
 */
#include "game/quench_element/quench_element_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/widgets.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/bag/bag_data.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/quench_element/quench_element_ctrl.h"
#include "game/role/game_attribute_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
QuenchElementData* Data() { return QuenchElementCtrl::Instance ? QuenchElementCtrl::Instance->Data() : nullptr; }

void ShowNode(XuiBaseView& v, std::string_view name, bool on) {
  if (engine::Node* n = v.GetNode(name)) n->SetVisible(on);
}

void ShowItemName(engine::Text* t, const ItemDataWrapper* item) {
  if (!t) return;
  if (!item) {
    t->SetString("");
    return;
  }
  ItemConfigPtr cfg = ItemCfg(*item);
  t->SetString(cfg ? cfg->name : "");
  t->SetTextColor(ItemQualityColour(cfg));
}

// The worn items of the basic positions whose tier reaches the table's minimum.
std::vector<ItemDataWrapper> EligibleEquipment() {
  std::vector<ItemDataWrapper> out;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  if (!slots || !EquipData::Instance) return out;
  const int need = QuenchElementData::GetNeedEquipTier();
  // The items are copied, so the result is a snapshot and must be built again after a change to
  // the worn items. Empty positions and items without a config are skipped.
  for (const auto& [key, item] : EquipData::Instance->GetDataList2(*slots)) {
    if (!item) continue;
    ItemConfigPtr cfg = ItemCfg(*item);
    if (cfg && cfg->tier >= need) out.push_back(*item);
  }
  return out;
}
}  // namespace

void QuenchElementEqCell::CreateChild() {
  SetContentSize({BaseCell::kSize + 10, BaseCell::kSize + 10});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetName("itemPane");
  cell_->SetPosition(5, 5);
  AddChild(cell_, 1);
  remind_ = engine::ImageView::Create(ResPath::GetCommon("remind_bg"));
  remind_->SetName("remind_bg");
  remind_->SetPosition(BaseCell::kSize, BaseCell::kSize);
  remind_->SetVisible(false);
  AddChild(remind_, 2);
}

void QuenchElementEqCell::OnFlush() {
  const ItemDataWrapper* item = GetDataAs<ItemDataWrapper>();
  if (!item) {
    cell_->ClearData();
    remind_->SetVisible(false);
    return;
  }
  cell_->SetData(*item);
  // Walks the quench items listed for this item's type and looks for one the bag holds. Its level
  // must lie above the item's own and within the type's top level: at level 2 with a top of 5,
  // items for levels 3 to 5 count, while those for 2 or 6 do not.
  bool dot = false;
  ItemConfigPtr cfg = ItemCfg(*item);
  QuenchElementData* d = Data();
  if (cfg && d && ItemData::Instance) {
    auto it = d->GetNeedUpLvItem().find(cfg->type);
    const int top = QuenchElementData::GetTopLevel(cfg->type);
    if (it != d->GetNeedUpLvItem().end())
      for (const auto& [id, lv] : it->second)
        if (lv > item->quench_element_lv && lv <= top && ItemData::Instance->GetItemNumInBagById(id) > 0) dot = true;
  }
  remind_->SetVisible(dot);
}

void QuenchElementItemCell::CreateChild() {
  SetContentSize({300, BaseCell::kSize + 10});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition(5, 5);
  AddChild(cell_, 1);
  name_ = engine::Text::Create();
  name_->SetName("itemName");
  name_->SetPosition(BaseCell::kSize + 20, BaseCell::kSize / 2 + 5);
  name_->SetAnchorPoint({0, 0.5});
  AddChild(name_, 1);
}

void QuenchElementItemCell::OnFlush() {
  const QuenchItemRow* row = GetDataAs<QuenchItemRow>();
  if (!row || !row->item) {
    cell_->ClearData();
    ShowItemName(name_.get(), nullptr);
    return;
  }
  cell_->SetData(*row->item);
  ShowItemName(name_.get(), row->item.get());
}

QuenchElementView::QuenchElementView() : XuiBaseView(ViewName::QuenchElementView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/quenchelement.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"quench_element_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetQuenchElementPath("title");
}

void QuenchElementView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads return here, so the lists, click listeners and change subscriptions are not set up
  // a second time.
  if (loaded_times > 1) return;
  eq_list_ = MakePlaceholderGrid(*this, "eqcell", "eqPane", "eq_list", 3, BaseCell::kSize + 10,
                                 [] { return engine::RefPtr<BaseRender>(engine::MakeRef<QuenchElementEqCell>()); });
  eq_list_->SetSelectCallBack([this](BaseRender* cell) { SelectEqCallback(cell, cell ? cell->GetIndex() : -1); });
  item_list_ = MakePlaceholderGrid(*this, "itemcell", "itemPane", "item_list", 1, BaseCell::kSize + 10,
                                   [] { return engine::RefPtr<BaseRender>(engine::MakeRef<QuenchElementItemCell>()); });
  item_list_->SetSelectCallBack([this](BaseRender* cell) { SelectItemCallback(cell); });
  showEqCell = ItemCellIn(GetNode("showEqPane"));
  showItemCell = ItemCellIn(GetNode("showItemPane"));
  if (engine::Node* pane = GetNode("successEffPane")) {
    successEff = engine::AnimSprite::Create("", "", 1, FrameTime::Effect);
    successEff->SetName("successEff");
    const engine::Size s = pane->GetContentSize();
    successEff->SetPosition(s.width / 2, s.height / 2);
    pane->AddChild(successEff, 10);
  }
  XUI::AddClickEventListener(GetNode("btn"), [this](engine::Node*) { OnClickBtn(); });
  XUI::AddClickEventListener(GetNode("helpBtn"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("QuenchElement", "Content", 1).value_or(""),
                                    Language::Get("QuenchElement", "Title", 1).value_or(""));
  });
  // Both sources lead to the same refresh: worn items carry the levels, while the bag decides the
  // dots and the quench list. The callbacks capture this view, so ReleaseCallBack resets their
  // tokens.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnEquipDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnEquipDataChange(); });
  if (auto* t = GetNode<engine::Text>("eqTipsMessage"))
    t->SetString(FormatText(Language::Text("QuenchElement", "eqTipsMessage"), QuenchElementData::GetNeedEquipTier()));
  SetRich("itemTipsMessage", Language::Text("QuenchElement", "itemTipsMessage"));
}

void QuenchElementView::ShowIndexCallBack(int tab) { Flush(tab); }

void QuenchElementView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  FlushEqPane();
  if (eq_list_ && !allEqArr.empty()) eq_list_->SelectCellByIndex(0);
}

void QuenchElementView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void QuenchElementView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Forgets the compared level, so the next item shown sets a new starting point instead of being
  // measured against the one from before closing.
  now_quench_element_lv = -1;
}

// The subscriptions are dropped first, so no change event reaches the view once its lists and
// cells are released.
void QuenchElementView::ReleaseCallBack() {
  equip_token_.Reset();
  item_token_.Reset();
  eq_list_.reset();
  item_list_.reset();
  showEqCell.reset();
  showItemCell.reset();
  successEff.reset();
  selectEq.reset();
  selectItem.reset();
  allEqArr.clear();
}

// Refills the list but selects nothing; the callers do that, OnFlush with the first cell and
// OnEquipDataChange with the former index.
void QuenchElementView::FlushEqPane() {
  allEqArr = EligibleEquipment();
  if (eq_list_) eq_list_->SetDataList(allEqArr);
  const bool none = allEqArr.empty();
  // With no equipment there is no cell to select, so the dependent panes are cleared by hand. Both
  // selections must be reset before the two display methods, which read them to decide between
  // showing and clearing.
  if (none) {
    selectEq.reset();
    selectItem.reset();
    UpdataShowEq();
    if (item_list_) item_list_->SetDataList(std::vector<std::any>{});
    UpdataShowItem();
  }
  ShowNode(*this, "eqTipsPane", none);
  ShowNode(*this, "itemTipsPane", none);
}

void QuenchElementView::SelectEqCallback(BaseRender* cell, int index) {
  if (!cell) return;
  const ItemDataWrapper* item = cell->GetDataAs<ItemDataWrapper>();
  if (!item) return;
  selectEq = *item;
  // A different index is taken as another item, so the compared level is dropped before
  // UpdataShowEq runs. Otherwise moving from an item at level 2 to one at level 5 would look like
  // a successful quench. The same index keeps it, so that a refresh can notice a real rise.
  if (index != selectEqIndex) now_quench_element_lv = -1;
  selectEqIndex = index;
  UpdataShowEq();
  FlushItemPane();
}

void QuenchElementView::UpdataShowEq() {
  if (!selectEq) {
    if (showEqCell) showEqCell->ClearData();
    ShowItemName(GetNode<engine::Text>("eqName"), nullptr);
    if (auto* t = GetNode<engine::Text>("eqMessage")) t->SetString("");
    return;
  }
  const int lv = selectEq->quench_element_lv;
  // Here -1 means that no level is recorded yet, so the current one is stored without an effect.
  // Later a rise plays it once: with 2 stored, level 3 plays the effect and stores 3, and another
  // refresh at 3 does nothing.
  if (now_quench_element_lv == -1) {
    now_quench_element_lv = lv;
  } else if (lv > now_quench_element_lv) {
    if (successEff) {
      const AnimPath anim = ResPath::GetEffectUiAnimPath(3);
      successEff->SetAnimation(anim.path, anim.name, 1, FrameTime::Effect);
    }
    ++success_plays;
    now_quench_element_lv = lv;
  }
  if (showEqCell) showEqCell->SetData(*selectEq);
  ShowItemName(GetNode<engine::Text>("eqName"), &*selectEq);
  if (auto* t = GetNode<engine::Text>("eqMessage"))
    t->SetString(lv > 0 ? FormatText(Language::Get("QuenchElement", "QuenchElementLvText", 2).value_or(""), lv)
                        : Language::Get("QuenchElement", "QuenchElementLvText", 1).value_or(""));
}

void QuenchElementView::FlushItemPane() {
  std::vector<QuenchItemRow> rows;
  QuenchElementData* d = Data();
  // A config here implies a selection, so the loop below may dereference selectEq without another
  // test.
  ItemConfigPtr eq_cfg = selectEq ? ItemCfg(*selectEq) : nullptr;
  if (d && eq_cfg && BagData::Instance) {
    auto it = d->GetNeedUpLvItem().find(eq_cfg->type);
    if (it != d->GetNeedUpLvItem().end()) {
      for (const auto& [key, item] : BagData::Instance->GetBagShowData(1)) {
        if (!item) continue;
        auto lv = it->second.find(item->item_id);
        if (lv != it->second.end() && lv->second > selectEq->quench_element_lv) rows.push_back({item, lv->second});
      }
    }
  }
  // Highest level first, with equal levels left in the order the bag gave them: levels 2, 4, 3, 4
  // become 4, 4, 3, 2.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const QuenchItemRow& a, const QuenchItemRow& b) { return a.sortIndex > b.sortIndex; });
  if (item_list_) item_list_->SetDataList(rows);
  // With rows, selecting the first one updates the preview through SelectItemCallback. Without
  // rows there is no cell to select, so the old choice is cleared here and the preview redrawn
  // directly.
  if (rows.empty()) {
    selectItem.reset();
    UpdataShowItem();
  } else if (item_list_) {
    item_list_->SelectCellByIndex(0);
  }
  ShowNode(*this, "itemTipsPane", rows.empty());
}

void QuenchElementView::SelectItemCallback(BaseRender* cell) {
  if (!cell) return;
  const QuenchItemRow* row = cell->GetDataAs<QuenchItemRow>();
  if (!row || !row->item) return;
  selectItem = *row;
  UpdataShowItem();
}

void QuenchElementView::UpdataShowItem() {
  if (selectItem && selectItem->item) {
    const ItemDataWrapper one = OneUnboundItem(selectItem->item->item_id);
    if (showItemCell) showItemCell->SetData(one);
    ShowItemName(GetNode<engine::Text>("itemName"), &one);
  } else {
    if (showItemCell) showItemCell->ClearData();
    ShowItemName(GetNode<engine::Text>("itemName"), nullptr);
  }
  UpdataAddAtt();
}

// Settles the state first and writes the nodes at the end, so each outcome overwrites the last
// one. With a quench item chosen, found attributes give the preview text and a missing row counts
// as the top state; without one, the worn item's own level decides. The top state hides the button
// and clears the tip.
void QuenchElementView::UpdataAddAtt() {
  bool btn = true;
  bool top = false;
  std::string tips = Language::Text("QuenchElement", "itemTipsMessage");
  std::string att;
  auto top_state = [&] {
    top = true;
    btn = false;
    tips.clear();
  };
  ItemConfigPtr eq_cfg = selectEq ? ItemCfg(*selectEq) : nullptr;
  if (selectItem && selectItem->item && eq_cfg) {
    ItemConfigPtr it_cfg = ItemCfg(*selectItem->item);
    // The quench item's tier serves as the level to look up. OnClickBtn sends the same value, so
    // the preview and the request must change together.
    const int tier = it_cfg ? it_cfg->tier : 0;
    if (std::optional<std::vector<AttrRecord>> attrs = QuenchElementData::GetLevelAttrs(eq_cfg->type, tier)) {
      AttrColours colours;
      colours.type_str_color = colours.value_str_color = colours.special_color = "f336c8";
      att = RoleData::FormatAttrContent(*attrs, colours);
      for (const AttrRecord& a : *attrs) {
        // The count is cut to a whole number, and zero or less adds no protect line.
        const int n = static_cast<int>(a.value);
        if (a.type == GAME_ATTRIBUTE_TYPE::aEquipQuenchSafeCount && n > 0)
          att = "      " + att + "\n{image;" + ResPath::GetCommonPath("quenchelementdun") + "}" +
                FormatText(Language::Text("Tip", "QuenchElementProtectText"), n);
      }
    } else {
      top_state();
    }
  } else if (selectEq && eq_cfg) {
    // With a top level of 5, an item at 5 enters the top state, while one at 4 keeps the button
    // and the tip; OnClickBtn then returns without sending, as no quench item is chosen.
    if (selectEq->quench_element_lv >= QuenchElementData::GetTopLevel(eq_cfg->type)) top_state();
  }
  if (auto* t = GetNode<engine::Text>("itemTipsMessage1"))
    t->SetString(Language::Get("QuenchElement", "GetQuenchElementLvText", top ? 2 : 1).value_or(""));
  ShowNode(*this, "btn", btn);
  ShowNode(*this, "maxtLvText", top);
  SetRich("itemTipsMessage", tips);
  SetRich("addAttText", att);
}

void QuenchElementView::SetRich(std::string_view node, const std::string& text) {
  if (auto* r = GetNode<engine::RichText>(node)) RichTextUtil::ParseRichText(r, text, 20, COLOR3B::WHITE);
}

void QuenchElementView::OnClickBtn() {
  // Nothing is changed locally after sending. The view follows through the equipment and bag
  // subscriptions, where UpdataShowEq compares the new level with the stored one.
  if (!selectEq || !selectItem || !selectItem->item || !selectEq->series || !QuenchElementCtrl::Instance) return;
  ItemConfigPtr cfg = ItemCfg(*selectItem->item);
  QuenchElementCtrl::Instance->SendUpQuenchElementLv(*selectEq->series, cfg ? cfg->tier : 0);
}

void QuenchElementView::OnEquipDataChange() {
  if (!eq_list_) return;
  FlushEqPane();
  // The bounds check covers a list that became shorter: index 2 is valid with three items but not
  // with two. Selecting the same index again keeps the compared level, which lets the success
  // effect play after an upgrade.
  if (selectEqIndex >= 0 && selectEqIndex < static_cast<int>(allEqArr.size()))
    eq_list_->SelectCellByIndex(selectEqIndex);
}
