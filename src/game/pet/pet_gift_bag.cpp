/*
 * Shows the cheap skill packs and sends their purchase requests, in a single-pack window and a
 * tabbed one, and runs the full-screen adverts that lead to the gift windows. Both pack windows
 * read pack states from PetData and redraw in OnFlush, where "all" picks a pack that is still
 * unsold and "show_skill_buy" asks for a particular one. The flag sign carries that request over
 * the next "all", which then redraws index instead of choosing again. The tabbed window reuses the
 * base class's cells, buy button and closing event, so index must hold a pack number, not a tab
 * number.
 */
#include "game/pet/pet_gift_bag.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"

namespace {

// A pack with no entry, or a call before PetData exists, gives 0, which the callers treat as
// unsold.
int CheapState(int idx) {
  if (!PetData::Instance) return 0;
  const std::map<int, int>& packs = PetData::Instance->GetPetGiftBagData();
  auto it = packs.find(idx);
  return it == packs.end() ? 0 : it->second;
}

using node_util::Show;

}  // namespace

PetGiftBag::PetGiftBag() : XuiBaseView(ViewName::PetGiftBag) {
  is_modal = true;
  texture_path_list = {"res/xui/pet.png", "res/xui/wing.png"};
  config_tab = {XuiConfigEntry{"pet_giftbag_ui_cfg", 1, {0}}};
}

// Leaves the view name, textures and layout unset; the derived constructor fills in its own
// textures and layout.
PetGiftBag::PetGiftBag(Unnamed) { is_modal = true; }

BaseCell* PetGiftBag::GetAwardCell(int k) const {
  return k >= 1 && k <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void PetGiftBag::LoadCallBack(int, int loaded_times) {
  // A repeated load must not go further, or it would append a second set of cells to cells_.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_buy"), [this](engine::Node*) {
    if (index > 0 && PetCtrl::Instance) PetCtrl::Instance->BuyCheapGiftReq(index, 1);
  });
  // The event fires for an answered purchase whatever the result, so the window closes only when
  // the stored result is 1.
  close_binding_ = ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_CLOSE_GIFTBAG, [this] {
    if (PetData::Instance && PetData::Instance->GetPetGiftBagBuyIss() && IsOpen()) Close();
  }));
  engine::Node* parent = GetNode("layout_giftbag");
  for (int k = 1; k <= kAwardCells; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("giftbag_award_" + std::to_string(k));
    cell->SetCellBg(ResPath::GetCommon("cell_104"));
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetVisible(false);
    if (auto ph = GetPlaceholder("award_" + std::to_string(k)); ph && parent) {
      // The cell is anchored at its middle, so it goes to the placeholder's centre: x 100 and
      // width 80 give 140.
      cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
      parent->AddChild(cell, 10);
    }
    // A cell without a placeholder is still stored, though not attached, so that cell k stays at
    // position k - 1.
    cells_.push_back(cell);
  }
}

void PetGiftBag::OnFlush(const nlohmann::json& param_t, int) {
  if (!param_t.is_object()) return;
  for (auto it = param_t.begin(); it != param_t.end(); ++it) {
    if (it.key() == "all") {
      if (sign) {
        SetData(index);
        sign = false;
      } else {
        // Pack 3 is the fallback whatever its own state: with pack 1 at 1 and pack 2 at 0 this
        // shows 2, and with both nonzero it shows 3.
        SetData(CheapState(1) == 0 ? 1 : CheapState(2) == 0 ? 2 : 3);
      }
    } else if (it.key() == "show_skill_buy" && it->is_object()) {
      SetData(LooseInt<int>(*it, "index"));
      sign = true;
    }
  }
}

void PetGiftBag::SetData(int n) {
  const std::optional<std::vector<AwardRecord>> awards = PetData::GetPetGiftBagCfgRow(n);
  // A pack without a usable configuration leaves index and the window as they were, so the buy
  // button still matches the awards on show.
  if (!awards) return;
  index = n;
  ShowPack(n, *awards);
  // Pack 3 never counts as bought here, so its buy button stays visible in every state.
  const bool bought = n != 3 && CheapState(n) != 0;
  Show(GetNode("btn_buy"), !bought);
  Show(GetNode("btn_buy_text"), !bought);
  Show(GetNode("img_bought"), bought);
}

void PetGiftBag::ShowPack(int n, const std::vector<AwardRecord>& awards) {
  ShowItemsInCells(cells_, ItemData::AwardsToItems(awards));
  if (auto* book = GetNode<engine::ImageView>("skill_book"))
    book->LoadTexture(ResPath::GetPet("pet_icon_book_" + std::to_string(n)));
  if (auto* desc = GetNode<engine::ImageView>("giftbag_desc"))
    desc->LoadTexture(ResPath::GetPet("pet_book_desc_" + std::to_string(n)));
}

void PetGiftBag::ReleaseCallBack() {
  // The handler captures this, so the binding is dropped along with the window's contents.
  close_binding_ = ScopedBinding();
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
}

// ---- the four-tab form ----

NewPetGiftBag::NewPetGiftBag() : PetGiftBag(Unnamed{}) {
  texture_path_list = {"res/xui/pet.png", "res/xui/wing.png", "res/xui/charge.png"};
  config_tab = {XuiConfigEntry{"new_pet_giftbag_ui_cfg", 1, {0}}};
}

// Returns a tab number from 1, or 0 when none fits. With only_unsold the state must be 0;
// otherwise anything but 1 will do. For tab states 1, 2, 0, 0 the results are 3 and 2.
int NewPetGiftBag::FirstTab(bool only_unsold) {
  for (std::size_t i = 0; i < PetSkillType.size(); ++i) {
    const int state = CheapState(PetSkillType[i]);
    if (only_unsold ? state == 0 : state != 1) return static_cast<int>(i) + 1;
  }
  return 0;
}

void NewPetGiftBag::LoadCallBack(int tab, int loaded_times) {
  PetGiftBag::LoadCallBack(tab, loaded_times);
  if (loaded_times > 1) return;
  for (int t = 1; t <= static_cast<int>(PetSkillType.size()); ++t)
    XUI::AddClickEventListener(GetNode("btn_nor_" + std::to_string(t)), [this, t](engine::Node*) { SelectTab(t); });
}

void NewPetGiftBag::SelectTab(int tab) {
  if (tab < 1 || tab > static_cast<int>(PetSkillType.size())) return;
  selected_tab_ = tab;
  for (int t = 1; t <= static_cast<int>(PetSkillType.size()); ++t)
    Show(GetNode("btn_sel_" + std::to_string(t)), t == tab);
  // The buy handler set up by the base class sends index, so it has to change together with the
  // highlighted tab.
  index = PetSkillType[static_cast<std::size_t>(tab - 1)];
  SetData(index);
}

void NewPetGiftBag::OnFlush(const nlohmann::json& param_t, int) {
  if (!param_t.is_object()) return;
  for (auto it = param_t.begin(); it != param_t.end(); ++it) {
    if (it.key() == "all") {
      for (std::size_t i = 0; i < PetSkillType.size(); ++i)
        XUI::SetButtonEnabled(GetNode("btn_nor_" + std::to_string(i + 1)), CheapState(PetSkillType[i]) != 1);
      // With no request pending and no unsold tab left, the current selection stays on screen.
      if (sign) {
        SetData(index);
        sign = false;
      } else if (const int tab = FirstTab(true)) {
        SelectTab(tab);
      }
    } else if (it.key() == "show_skill_buy" && it->is_object()) {
      const int pack = LooseInt<int>(*it, "index");
      int tab = 0;
      // The requested pack wins only if it has a tab and its state is not 1; otherwise the first
      // tab whose state is not 1 is taken.
      for (std::size_t i = 0; i < PetSkillType.size(); ++i)
        if (PetSkillType[i] == pack && CheapState(pack) != 1) tab = static_cast<int>(i) + 1;
      if (!tab) tab = FirstTab(false);
      if (tab) SelectTab(tab);
      sign = true;
    }
  }
}

// The pack as it is: no buy button or bought mark to set, a pack without awards shows none.
void NewPetGiftBag::SetData(int n) { ShowPack(n, PetData::GetPetGiftBagCfg(n)); }

void NewPetGiftBag::ReleaseCallBack() {
  PetGiftBag::ReleaseCallBack();
  selected_tab_ = 0;
}

// ---- adverts ----

GiftBagAdverts::GiftBagAdverts() : XuiBaseView(ViewName::GiftBagAdverts) {
  config_tab = {XuiConfigEntry{"giftbag_adverts_ui_cfg", 1, {0}}};
}

void GiftBagAdverts::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times != 1) return;
  // The tab number is both the advert's picture number and the key CloseView uses to choose a
  // destination.
  index = tab;
  if (auto* bg = GetNode<engine::ImageView>("img_bg")) {
    bg->LoadTexture(ResPath::GetBigPainting("giftbag_advert_" + std::to_string(tab), true));
    bg->SetTouchEnabled(true);
    XUI::AddClickEventListener(bg, [this](engine::Node*) { CloseView(); });
  }
}

void GiftBagAdverts::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GiftBagAdverts::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GiftBagAdverts::CloseView() {
  // A further click after closing must not open the destination again.
  if (!IsOpen()) return;
  ViewManager* vm = ViewManager::Instance;
  auto gift_tab = [vm](int tab) {
    vm->Open(ViewName::PetPrettyGift, tab);
    vm->FlushView(ViewName::PetPrettyGift, 0, "show_skill_buy", nlohmann::json{{"page", 1}, {"index", tab}});
  };
  // Opening comes before the flush that names the pack; PetGiftBag's OnFlush reads the number from
  // "index".
  auto cheap_pack = [vm](int pack) {
    vm->Open(ViewName::PetGiftBag);
    vm->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", pack}});
  };
  if (vm) {
    switch (index) {
      case 1:
        gift_tab(TabIndex::pet_pretty_gift_1);
        break;
      case 2:
        gift_tab(TabIndex::pet_pretty_gift_2);
        break;
      case 6:
        gift_tab(TabIndex::pet_pretty_gift_3);
        break;
      case 4:
      // For these two adverts the advert number is itself the pack number, so advert 4 asks for
      // pack 4.
      case 5:
        cheap_pack(index);
        break;
      default:
        break;
    }
  }
  // Reached for every advert number, so one without a destination, such as 3, simply closes.
  Close();
}
