#pragma once
// The typed-account login window of the desktop build: an account box, a masked password
// box that nothing reads, and the login button.
#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/xui_base_view.h"

class AgentLoginView : public XuiBaseView {
 public:
  AgentLoginView();

  // Stores the typed account as "last_account" and hands it to the login road.
  void OnClickLogin();
  engine::EditBox* GetAccountBox() const { return user_name_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<engine::EditBox> user_name_;
  engine::RefPtr<engine::EditBox> pass_;
};
