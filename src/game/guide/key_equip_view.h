#pragma once
// The quick-equip card (window KeyEquip): a better piece of equipment with the score it adds and
// a 5-s countdown, after which it is put on. Any close but the close button's puts it on too.
#include <cstdint>
#include <set>

#include "engine/ref.h"
#include "game/common/common_struct.h"
#include "game/guide/key_card_view.h"

class NumberBar;

class KeyEquipView : public KeyCardView {
 public:
  static constexpr int kRecord = 10;
  static constexpr int kCountdown = 5;

  // Items sent to the wing as a soul, and items used once instead of worn (none are).
  static const std::set<int>& HUNSHI_T();
  static const std::set<int>& KEY_USE_T();

  KeyEquipView();

  void SetData(const ItemDataWrapper& item, int hand_pos, std::int64_t worn_score, std::int64_t new_score);
  void OnClickEquip() override;
  void HandClose() override;
  void EquipClose();
  // Any close but the close button's acts as a tap.
  void Close() override;

  const ItemDataWrapper& GetItem() const { return item_; }
  NumberBar* GetNumberBar() const { return number_bar_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  ItemDataWrapper item_;
  int hand_pos_ = 0;
  std::int64_t worn_score_ = 0;
  std::int64_t new_score_ = 0;
  engine::RefPtr<NumberBar> number_bar_;
  double add_info_width_ = 0;
  double btn_x_ = 0;
};
