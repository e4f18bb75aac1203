#pragma once
// The warehouse's small dialogs: the password lock's status, set, temporary unlock, remove and
// change dialogs, and the cell-buying dialog that the bag page also uses for closed bag cells.
// Password boxes mask their input; what is typed goes only into the request.
#include <cstdint>
#include <memory>
#include <string>

#include "game/bag/bag_data.h"
#include "game/common/num_keypad.h"
#include "game/common/xui_base_view.h"

// What the dialogs share: modal, closed by a tap outside, one layout record, buttons bound on
// the first load, the open and close sound.
class BagCkDialog : public XuiBaseView {
 public:
  BagCkDialog(std::string_view name, int record, bool sound = true);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  // Plays the sound; every open refreshes the dialog on the next tick.
  void OpenCallBack() override;
  void CloseCallBack() override;
  // Binds the buttons; runs on the first load only.
  virtual void BindButtons() = 0;
  void Bind(std::string_view button, std::function<void()> fn);
  std::string TextOf(std::string_view edit_box);

 private:
  bool sound_;
};

class BagCkProtectView : public BagCkDialog {
 public:
  BagCkProtectView() : BagCkDialog(StorageViews::Protect, 2) {}

 protected:
  void BindButtons() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

class BagCkEncryptionView : public BagCkDialog {
 public:
  BagCkEncryptionView() : BagCkDialog(StorageViews::Encryption, 1) {}

 protected:
  void BindButtons() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

class BagCkTempUnlockView : public BagCkDialog {
 public:
  BagCkTempUnlockView() : BagCkDialog(StorageViews::TempUnlock, 3) {}

 protected:
  void BindButtons() override;
};

class BagCkUnlockView : public BagCkDialog {
 public:
  BagCkUnlockView() : BagCkDialog(StorageViews::Unlock, 4, false) {}

 protected:
  void BindButtons() override;
};

class BagCkResetPasswordView : public BagCkDialog {
 public:
  BagCkResetPasswordView() : BagCkDialog(StorageViews::ResetPassword, 5) {}

 protected:
  void BindButtons() override;
};

class BagCkOpenCellView : public BagCkDialog {
 public:
  static constexpr int kStorage = 1;
  static constexpr int kBag = 2;

  BagCkOpenCellView() : BagCkDialog(StorageViews::OpenCell, 6) {}

  int cell_id = 0;
  int type = kStorage;
  NumKeypad* GetKeypad() const { return keypad_.get(); }

 protected:
  void BindButtons() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  int OpenCells() const;
  void Refresh();
  engine::RefPtr<NumKeypad> keypad_;
};

// One instance of each dialog, registered under its name.
struct StorageDialogs {
  StorageDialogs();
  ~StorageDialogs();
  struct Impl;
  std::unique_ptr<Impl> impl;
};
