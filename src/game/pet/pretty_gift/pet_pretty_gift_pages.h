#pragma once
// The ten pages of the pet gift-pack window: group pages with a row of pack cells (tabs 2-4),
// single-pack pages of three kinds (A: tab 1, B: tabs 5-6, C: tabs 8-10) and the skin offers
// (tab 7). Pages live with the window; InitPage builds them on their tab's load, DeleteMe lets
// the widgets go at the window's release.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "game/pet/pet_data.h"
#include "runtime/event_system.h"

// A real-money purchase of `yuan` through the channel; without a price or the role's data the
// refusal floats and nothing is paid. true when the channel took it.
bool PayPetPrettyGift(int yuan, const std::string& refusal);

// The button title of a pack state (BtnTxts keyed by state); empty without an entry.
std::string PetPrettyGiftBtnText(int state);

// The pages by tab number (1 to 10).
std::map<int, std::unique_ptr<TabPage>> MakePetPrettyGiftPages();

// What every page shares: its group, its tab (the digit of its layout's names) and its window.
class PetPrettyGiftPageBase : public TabPage {
 public:
  PetPrettyGiftPageBase(std::string_view group_key, int tab);
  int GetGroup() const { return cur_type; }
  int GetTab() const { return tab_; }
  XuiBaseView* GetView() const { return view; }

 protected:
  // The layout's node "<base>_<tab>".
  std::string Name(std::string_view base) const;
  engine::Node* Find(std::string_view base) const;
  template <class T>
  T* Find(std::string_view base) const {
    return view ? view->GetNode<T>(Name(base)) : nullptr;
  }
  // Reward cells centred in the layout's anchors "<base>_<tab>_<k>", k from 1.
  std::vector<engine::RefPtr<BaseCell>> MakeCells(std::string_view base, int count) const;
  int State() const;

  int cur_type = 0;
  int tab_ = 0;
  XuiBaseView* view = nullptr;
};

// ---- group pages (tabs 2-4) ----

// One pack of a group; its list position is its pack index.
class PetPrettyGiftItem : public LayoutCell {
 public:
  explicit PetPrettyGiftItem(nlohmann::json row) : LayoutCell(std::move(row), {260, 330}) {}
  BaseCell* GetRewardCell(int k) const;  // 1: the one-cell layout's, 2 and 3: the two-cell layout's
  engine::Node* GetArrow() const { return arrow_.get(); }
  const char* Kind() const override { return "PetPrettyGiftItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnBuyClick();
  engine::RefPtr<BaseCell> one_, two_1_, two_2_;
  engine::RefPtr<engine::ImageView> arrow_;
};

class PetPrettyGiftGroupPage : public PetPrettyGiftPageBase {
 public:
  using PetPrettyGiftPageBase::PetPrettyGiftPageBase;
  void InitPage(XuiBaseView* window) override;
  void UpdateData(const nlohmann::json&) override { UpdateInfo(); }
  void DeleteMe() override;
  ListView* GetItemList() const { return item_list.get(); }
  bool HasPlay() const { return has_play; }

 private:
  void UpdateInfo();
  void OnGroupBuy();
  std::unique_ptr<ListView> item_list;
  bool has_play = false;
  ScopedBinding gift_data_evt;
};

class PetPrettyGiftPageTwo : public PetPrettyGiftGroupPage {
 public:
  PetPrettyGiftPageTwo() : PetPrettyGiftGroupPage("Gift2", 2) {}
};
class PetPrettyGiftPageThree : public PetPrettyGiftGroupPage {
 public:
  PetPrettyGiftPageThree() : PetPrettyGiftGroupPage("Gift3", 3) {}
};
class PetPrettyGiftPageFour : public PetPrettyGiftGroupPage {
 public:
  PetPrettyGiftPageFour() : PetPrettyGiftGroupPage("Gift4", 4) {}
};

// ---- single-pack pages ----

// Kind A (tab 1): one reward, buy / fetch / stamp.
class PetPrettyGiftPageOne : public PetPrettyGiftPageBase {
 public:
  PetPrettyGiftPageOne() : PetPrettyGiftPageBase("Gift1", 1) {}
  void InitPage(XuiBaseView* window) override;
  void UpdateData(const nlohmann::json&) override { Refresh(); }
  void DeleteMe() override;

 private:
  void Refresh();
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// Kind B (tabs 5 and 6): six rewards and one button carrying the price digits.
class PetPrettyGiftKindBPage : public PetPrettyGiftPageBase {
 public:
  using PetPrettyGiftPageBase::PetPrettyGiftPageBase;
  void InitPage(XuiBaseView* window) override;
  void UpdateData(const nlohmann::json&) override { Refresh(); }
  void DeleteMe() override;
  NumberBar* GetPriceDigits() const { return num_cap.get(); }

 private:
  void Refresh();
  void OnOper();
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> num_cap;
};
class PetPrettyGiftPageFive : public PetPrettyGiftKindBPage {
 public:
  PetPrettyGiftPageFive() : PetPrettyGiftKindBPage("Gift5", 5) {}
};
class PetPrettyGiftPageSix : public PetPrettyGiftKindBPage {
 public:
  PetPrettyGiftPageSix() : PetPrettyGiftKindBPage("Gift6", 6) {}
};

// Kind C (tabs 8-10): a pack bought up to `repeatBuy` times, following every pack change.
class PetPrettyGiftKindCPage : public PetPrettyGiftPageBase {
 public:
  using PetPrettyGiftPageBase::PetPrettyGiftPageBase;
  void InitPage(XuiBaseView* window) override;
  void UpdateData(const nlohmann::json&) override { Refresh(); }
  void DeleteMe() override;
  BaseCell* GetCell(int k) const;

 private:
  void Refresh();
  std::vector<engine::RefPtr<BaseCell>> cells_;
  ScopedBinding gift_data_evt;
};
class PetPrettyGiftPage8 : public PetPrettyGiftKindCPage {
 public:
  PetPrettyGiftPage8() : PetPrettyGiftKindCPage("Gift8", 8) {}
};
class PetPrettyGiftPage9 : public PetPrettyGiftKindCPage {
 public:
  PetPrettyGiftPage9() : PetPrettyGiftKindCPage("Gift9", 9) {}
};
class PetPrettyGiftPage10 : public PetPrettyGiftKindCPage {
 public:
  PetPrettyGiftPage10() : PetPrettyGiftKindCPage("Gift10", 10) {}
};

// ---- skin offers (tab 7) ----

class PetGiftSkinItem : public BaseRender {
 public:
  engine::Button* GetButton() const { return btn_.get(); }
  engine::RichText* GetAttrText() const { return attr_.get(); }
  const char* Kind() const override { return "PetGiftSkinItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void RefreshButton();
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> cost_, duration_;
  engine::RefPtr<engine::RichText> attr_;
  engine::RefPtr<engine::Button> btn_;
  ScopedBinding fashion_evt_;
};

class PetPrettyGiftPageSeven : public TabPage {
 public:
  void InitPage(XuiBaseView* window) override;
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override;
  BaseGrid* GetGrid() const { return grid_list.get(); }
  void Step(int step);

 private:
  void SetArrows(int page);
  XuiBaseView* view = nullptr;
  int skin_cnt = 0;
  std::unique_ptr<BaseGrid> grid_list;
};
