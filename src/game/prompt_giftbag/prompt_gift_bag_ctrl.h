#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/prompt_giftbag/prompt_gift_bag_data.h"
#include "runtime/singleton_slot.h"

class SCPromptGiftDataBack;
class SCPromptGiftOneDataBack;
class PromptGiftBagView;
class PromptGiftBagMainUiView;

// Prompted gift bags: asked for once after login; the list opens the HUD strip, a single bag
// the bag window in place of the item-shortage tip.
class PromptGiftBagCtrl : public BaseController, public Singleton<PromptGiftBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PromptGiftBagCtrl] Attemp to create a singleton twice !";

  PromptGiftBagCtrl();
  ~PromptGiftBagCtrl() override;

  void OnRoleInit();
  // op_type 0 asks for the list (giftbag_idx 1); 1 fetches the reward of bag giftbag_idx.
  void SendPromptGiftBagDataReq(int op_type = 0, int giftbag_idx = 1);
  // Creates the HUD strip on first use, then opens it.
  void OpenPromptGiftBagMainUiView();
  void ClosePromptGiftBagMainUiView();

  PromptGiftBagView* GetView() const { return view_.get(); }
  PromptGiftBagMainUiView* GetMainUiView() const { return main_ui_view_.get(); }

 private:
  void OnPromptGiftDataBack(const SCPromptGiftDataBack& msg);
  void OnPromptGiftOneDataBack(const SCPromptGiftOneDataBack& msg);

  std::unique_ptr<PromptGiftBagData> data_;
  ViewPtr<PromptGiftBagView> view_;
  ViewPtr<PromptGiftBagMainUiView> main_ui_view_;
  EventHandle role_init_ = 0;
};
