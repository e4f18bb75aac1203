/*
 * Declares two windows on the shared base view: the first keeps reference-counted cells and an
 * event handle as members, so they last from one flush to the next, while the second adds no state
 * of its own.
 */
#pragma once
// The anti-addiction notice (with the reward of the anti-addiction achievement) and the
// real-name form.
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class LoginFcmView : public XuiBaseView {
 public:
  LoginFcmView();

  void RefreshButtons();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  EventHandle achieve_handle_ = 0;
};

class LoginFcmIndentView : public XuiBaseView {
 public:
  LoginFcmIndentView();

  void OnClickOk();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
