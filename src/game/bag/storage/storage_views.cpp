/*
 * Turns clicks in the warehouse's password and cell-buying dialogs into BagPageData requests, or
 * into opening another dialog by name. The shared base binds the buttons on the first load and
 * asks for a flush on opening; the dialogs that show state then reread it from BagPageData in
 * OnFlush. None of them keeps a copy of the lock state, so the status and set-password dialogs can
 * hand over to each other by checking it at flush time.
 */
#include "game/bag/storage/storage_views.h"

#include <utility>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/bag/bag_page_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"

namespace {

// Reads as 0 while there is no role data, so the callers below need no null check of their own.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

void OpenView(std::string_view name) {
  if (ViewManager::Instance) ViewManager::Instance->Open(name);
}

}  // namespace

BagCkDialog::BagCkDialog(std::string_view name, int record, bool sound) : XuiBaseView(name), sound_(sound) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"storage_ui_cfg", record, {0}}};
}

void BagCkDialog::LoadCallBack(int /*tab*/, int loaded_times) {
  // Every box of these dialogs takes a password.
  for (const auto& [name, record] : GetNodeList())
    if (auto* box = dynamic_cast<engine::EditBox*>(record.node.get())) box->SetPasswordMode(true);
  if (loaded_times == 1) BindButtons();
}

void BagCkDialog::OpenCallBack() {
  if (sound_ && AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  Flush(0);
}

void BagCkDialog::CloseCallBack() {
  if (sound_ && AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BagCkDialog::Bind(std::string_view button, std::function<void()> fn) {
  // The listener owns the moved callback, which lives as long as the binding; the clicked node is
  // dropped because no handler here needs it.
  XUI::AddClickEventListener(GetNode(button), [fn = std::move(fn)](engine::Node*) { fn(); });
}

// A name that is missing or is not an edit box reads as an empty string.
std::string BagCkDialog::TextOf(std::string_view edit_box) {
  auto* box = GetNode<engine::EditBox>(edit_box);
  return box ? box->GetText() : std::string();
}

// ---- status ----

void BagCkProtectView::BindButtons() {
  Bind("btn_qxbh", [] { OpenView(StorageViews::Unlock); });
  Bind("btn_lsjs", [] {
    // The state is read at the click, not at binding, because one button serves both directions: a
    // locked warehouse needs the password dialog, an unlocked one is locked again by a plain
    // request.
    const int state = BagPageData::StorageLockType();
    if (state == BagPageData::kLocked) {
      OpenView(StorageViews::TempUnlock);
    } else if (state == BagPageData::kUnlocked) {
      BagPageData::SendStorageRecoveryLockReq();
    }
  });
  Bind("btn_xgmm", [] { OpenView(StorageViews::ResetPassword); });
}

void BagCkProtectView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const int state = BagPageData::StorageLockType();
  // Without a password there is no status to show, so the set-password dialog takes over and the
  // labels below are left alone.
  if (state == BagPageData::kNotLocked) {
    OpenView(StorageViews::Encryption);
    Close();
    return;
  }
  if (auto* label = GetNode<engine::Text>("lbl_type")) {
    // The text entries count from 1 while the state counts from 0, so state 0 reads entry 1. A
    // missing entry gives an empty label.
    label->SetString(Language::Get("Bag", "StroageLockType", state + 1).value_or(""));
    label->SetTextColor(Colour(state == BagPageData::kLocked ? COLOR3B::RED : COLOR3B::GREEN));
  }
  if (auto* btn = GetNode<engine::Button>("btn_lsjs"))
    btn->SetTitleText(Language::Text("Bag", state == BagPageData::kLocked ? "LSJS" : "HFBH"));
}

// ---- set password ----

void BagCkEncryptionView::BindButtons() {
  Bind("btn_OK", [this] {
    const std::string pass = TextOf("edit_password_0_0");
    // On a mismatch nothing is sent and the dialog stays open with both entries.
    if (pass != TextOf("edit_passwordconfirm_0_0")) return;
    BagPageData::SendStorageSetLockReq(pass);
  });
  Bind("btn_cancel", [this] { Close(); });
}

// The OK button leaves the dialog open; it closes here, on the first flush that finds a lock in
// place.
void BagCkEncryptionView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (BagPageData::StorageLockType() != BagPageData::kNotLocked) Close();
}

// ---- temporary unlock, remove, change ----

void BagCkTempUnlockView::BindButtons() {
  Bind("btn_OK", [this] {
    // Closes right after sending, without waiting for the answer, unlike the set-password dialog.
    BagPageData::SendStorageTempUnlockReq(TextOf("edit_password_0_0"));
    Close();
  });
  Bind("btn_cancel", [this] { Close(); });
}

void BagCkUnlockView::BindButtons() {
  Bind("btn_OK", [this] {
    BagPageData::SendStorageDelLockReq(TextOf("edit_password_0_0"));
    Close();
  });
  Bind("btn_cancel", [this] { Close(); });
}

void BagCkResetPasswordView::BindButtons() {
  Bind("btn_OK", [this] {
    // Compares the two new entries with each other; the old password is passed on as typed.
    const std::string fresh = TextOf("edit_npassword_0_0");
    if (fresh != TextOf("edit_npassword2_0_0")) return;
    BagPageData::SendStorageChangeLockReq(TextOf("edit_password_0_0"), fresh);
    Close();
  });
  Bind("btn_cancel", [this] { Close(); });
}

// ---- buying cells ----

int BagCkOpenCellView::OpenCells() const {
  // The bag attribute is the plain count, while the warehouse count sits above the low 16 bits:
  // 3276805 is 50 * 65536 + 5 and gives 50 cells. A negative attribute counts as 0.
  if (type == kBag) return static_cast<int>(std::max<std::int64_t>(0, Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)));
  return static_cast<int>(std::max<std::int64_t>(0, Attr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT)) >> 16);
}

void BagCkOpenCellView::BindButtons() {
  keypad_ = NumKeypad::Create();
  keypad_->SetPosition(240, 160);
  if (engine::Node* root = GetNode("layout_ck_open_cell")) root->AddChild(keypad_, 50);
  // The keypad speaks in cells to buy, cell_id in the last cell to open: with 30 open, entering 5
  // stores 35, and opening the keypad turns 35 back into 5.
  keypad_->SetOkCallBack([this](int n) {
    cell_id = n + OpenCells();
    Refresh();
  });
  Bind("img9_open_num", [this] {
    if (keypad_) keypad_->Open(cell_id - OpenCells());
  });
  Bind("btn_OK", [this] {
    // The two requests take different numbers: for cell 35 with 30 open, the warehouse request
    // sends 35 and the bag request sends 5.
    if (type == kStorage) {
      BagPageData::SendStorageBuyCell(cell_id);
    } else {
      BagPageData::SendExpandBagReq(cell_id - OpenCells());
    }
    Close();
  });
  Bind("btn_cancel", [this] { Close(); });
  Bind("btn_recharge", [this] {
    OpenView(ViewName::Vip);
    Close();
  });
}

void BagCkOpenCellView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  auto it = param_t.find("cell_id");
  // A flush without a cell_id object keeps the earlier target, and a field missing from the object
  // keeps its current value.
  if (it != param_t.end() && it->is_object()) {
    type = it->value("type", type);
    cell_id = it->value("cell_id", cell_id);
  }
  Refresh();
}

void BagCkOpenCellView::Refresh() {
  const auto [cost, count] = BagPageData::OpenCellCost(type, cell_id);
  if (auto* num = GetNode<engine::Text>("lbl_open_num")) num->SetString(std::to_string(count));
  if (auto* consume = GetNode<engine::Text>("lbl_consume")) {
    consume->SetString(std::to_string(cost));
    // Gold equal to the cost still counts as enough and shows green.
    consume->SetTextColor(Colour(Attr(OBJ_ATTR::ACTOR_GOLD) < cost ? COLOR3B::RED : COLOR3B::GREEN));
  }
}

void BagCkOpenCellView::ReleaseCallBack() { keypad_.reset(); }

// ---- the set ----

struct StorageDialogs::Impl {
  ViewPtr<BagCkEncryptionView> encryption = MakeView<BagCkEncryptionView>();
  ViewPtr<BagCkProtectView> protect = MakeView<BagCkProtectView>();
  ViewPtr<BagCkTempUnlockView> temp_unlock = MakeView<BagCkTempUnlockView>();
  ViewPtr<BagCkUnlockView> unlock = MakeView<BagCkUnlockView>();
  ViewPtr<BagCkResetPasswordView> reset_password = MakeView<BagCkResetPasswordView>();
  ViewPtr<BagCkOpenCellView> open_cell = MakeView<BagCkOpenCellView>();
};

StorageDialogs::StorageDialogs() : impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
StorageDialogs::~StorageDialogs() = default;
