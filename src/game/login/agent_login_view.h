#pragma once
// The channel's first login window. Desktop and stub builds: an account box, a masked
// password box that nothing reads, and the login button. SDK builds: the logo and a button,
// with the channel login started as soon as the window is built; the button retries.
#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/xui_base_view.h"

class AgentLoginView : public XuiBaseView {
 public:
  AgentLoginView();

  // Stores the typed account as "last_account" and hands it to the login road.
  void OnClickLogin();
  engine::EditBox* GetAccountBox() const { return user_name_.get(); }

  // The SDK builds' logo height above the bottom.
  static constexpr double kSdkLogoY = 500;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void BuildSdkLogin(double w, double h);

  bool sdk_login_ = false;
  engine::RefPtr<engine::EditBox> user_name_;
  engine::RefPtr<engine::EditBox> pass_;
};
