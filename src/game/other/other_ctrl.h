#pragma once
// Server pushes that belong to no single feature: open or close a window, the cross-server
// state, the guide-arrow promotion, the server-age counters and the rename.
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/common/item_series.h"
#include "game/common/view_ptr.h"
#include "game/other/other_data.h"
#include "runtime/singleton_slot.h"

class ChangeNameView;
class SCOpenView;
class SCCrossServerState;
class SCCloseGuideArrowPromote;
class SCOpenServerDays;
class SCForceRename;

class OtherCtrl : public BaseController, public Singleton<OtherCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OtherCtrl] attempt to create singleton twice!";
  // The open-link types with a rule of their own.
  static constexpr int kOpenNoTab = 150;
  static constexpr int kOpenEntryTab = 20;
  static constexpr int kOpenCrossLandDailyRewd = 559;
  static constexpr int kCrossLandActivityId = 8;

  OtherCtrl();
  ~OtherCtrl() override;

  static void RenameReq(const ItemSeries& item_series, const std::string& rename_name, bool is_send_mail);

  void OnOpenView(const SCOpenView& msg);
  void OnCrossServerState(const SCCrossServerState& msg);
  void CloseGuideArrowPromote(const SCCloseGuideArrowPromote& msg);
  void OnOpenServerDays(const SCOpenServerDays& msg);
  void OnForceRename(const SCForceRename& msg);

  ChangeNameView* GetChangeNameView() const { return change_name_view_.get(); }

 private:
  std::unique_ptr<OtherData> data_;
  ViewPtr<ChangeNameView> change_name_view_;
  // The name of the rename on its way; the server's confirm carries none.
  std::string pending_rename_;
};
