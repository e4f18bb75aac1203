#pragma once
// UI highlight effects and the pop-up menu.

class UiInstanceMgr {
 public:
  UiInstanceMgr();
  ~UiInstanceMgr();
  UiInstanceMgr(const UiInstanceMgr&) = delete;
  UiInstanceMgr& operator=(const UiInstanceMgr&) = delete;

  static UiInstanceMgr* Instance;
};
