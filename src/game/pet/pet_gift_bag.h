#pragma once
// The cheap pet packs, one pack a window: its awards, skill and description images, and a buy
// button or the bought mark. The default shows the first unbought of packs 1 and 2, else pack
// 3; a "show_skill_buy" {index} shows that pack, whichever refresh comes first. A buy answer
// that went through closes the window.
#include <array>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class PetGiftBag : public XuiBaseView {
 public:
  static constexpr int kAwardCells = 6;
  PetGiftBag();
  // The cheap-pack index shown; 0 before the first.
  int GetShownIndex() const { return index; }
  BaseCell* GetAwardCell(int k) const;

 protected:
  // The four-tab form's window, without the name that belongs to this one.
  struct Unnamed {};
  explicit PetGiftBag(Unnamed);
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override { sign = false; }
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;
  virtual void SetData(int n);
  // The pack's awards in the cells and its two pictures.
  void ShowPack(int n, const std::vector<AwardRecord>& awards);

  int index = 0;
  bool sign = false;
  std::vector<engine::RefPtr<BaseCell>> cells_;

 private:
  ScopedBinding close_binding_;
};

// The four-tab form of the cheap-pack window: tab i shows pack PetSkillType[i]; a bought pack's
// tab is greyed on the default refresh. Nothing in the game opens it; the cheap packs go
// through PetGiftBag.
class NewPetGiftBag : public PetGiftBag {
 public:
  static constexpr std::array<int, 4> PetSkillType{1, 2, 6, 7};
  NewPetGiftBag();
  // The tab whose mark shows; 0 for none.
  int GetSelectedTab() const { return selected_tab_; }
  // What a touch on tab i's button does.
  void SelectTab(int tab);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;
  void SetData(int n) override;

 private:
  // The first tab whose pack is still for sale (state 0), or, without `only_unsold`, whose pack
  // is not bought (state other than 1); 0 when there is none.
  static int FirstTab(bool only_unsold);
  int selected_tab_ = 0;
};

// The advert pop-up: one picture; a touch opens what it advertises and closes the pop-up. It
// takes its advert (the tab it was opened on) at its first load and keeps it until released.
class GiftBagAdverts : public XuiBaseView {
 public:
  GiftBagAdverts();
  int GetIndex() const { return index; }
  // What a touch on the picture does.
  void CloseView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }

 private:
  int index = 1;
};
