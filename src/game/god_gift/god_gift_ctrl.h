#pragma once
// The divine gift: the draws left at every main-role information, the draw, the red dot while
// draws are left, the HUD icon re-laid when the buff attributes change, and its two windows.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/god_gift/god_gift_data.h"
#include "runtime/singleton_slot.h"

class GodGiftBrowseView;
class GodGiftView;
struct RoleVo;
class SCGodGiftInfoBack;
class SCGodGiftResultBack;

class GodGiftCtrl : public BaseController, public Singleton<GodGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GodGiftCtrl]:Attempt to create singleton twice!";

  GodGiftCtrl();
  ~GodGiftCtrl() override;

  void OnRecvMainRoleInfo();
  // 0 asks for the draws left, 1 draws once.
  void GodGiftOpReq(int type);
  int CheckGodGift() const;
  void RoleDataChangeCallback(int key);
  GodGiftData* GetData() const { return data_.get(); }
  GodGiftView* GetView() const { return view_.get(); }
  GodGiftBrowseView* GetBrowseView() const { return browse_view_.get(); }
  // Hands a role record to the browse window, which keeps it and opens.
  void OpenGodGiftBrowseView(const RoleVo* record);

 private:
  void OnGodGiftInfoBack(const SCGodGiftInfoBack& msg);
  void OnGodGiftResultBack(const SCGodGiftResultBack& msg);

  std::unique_ptr<GodGiftData> data_;
  ViewPtr<GodGiftView> view_;
  ViewPtr<GodGiftBrowseView> browse_view_;
};
