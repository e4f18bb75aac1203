#pragma once
// The cheap pet packs, one pack a window: its awards, skill and description images, and a buy
// button or the bought mark. The default shows the first unbought of packs 1 and 2, else pack
// 3; a "show_skill_buy" {index} shows that pack, whichever refresh comes first. A buy answer
// that went through closes the window.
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
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override { sign = false; }
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void SetData(int n);
  int index = 0;
  bool sign = false;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  ScopedBinding close_binding_;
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
