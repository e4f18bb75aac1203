/*
 * Runs two windows: one lists the blocked roles and deletes the ticked ones, the other looks a
 * role up by typed name and asks to block it. A row keeps its tick only in its own cell, so the
 * delete button walks the cells and not the data. The list is refilled from ChatData on a flush,
 * and the handlers here never edit it themselves. Add and delete requests both go out through
 * ChatCtrl.
 */
#include "game/chat/blacklist_view.h"

#include <string>

#include "engine/log.h"
#include "engine/text.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/role_head_cell.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/society/society_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {
constexpr double kHeadScale = 0.9;

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The text shows only when the language module has it.
void FloatIfKnown(std::string_view key) {
  if (std::optional<std::string> text = Language::Get("Chat", key)) SysMsgCtrl::Float(*text);
}
}  // namespace

// The head is built only when the layout has its placeholder, so head_ may stay null and OnFlush
// has to test it. The click is bound here, once per cell, while the row's data changes with each
// flush.
void BlacklistRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* at = FindNode("ph_avatar")) {
    head_ = RoleHeadCell::New(false);
    head_->SetScale(kHeadScale);
    head_->SetPosition(at->GetPosition().x, at->GetPosition().y);
    head_->SetAnchorPoint({0.5, 0.5});
    AddChild(head_);
  }
  XUI::AddClickEventListener(FindNode("btn_checkbg"), [this](engine::Node*) { OnChoose(); });
}

void BlacklistRender::OnChoose() {
  engine::Node* mark = FindNode("img_select");
  // The visible mark is the state that gets flipped: a hidden mark gives true and is then shown.
  // Without a mark in the layout the flag flips by itself, so choosing still works.
  is_choose_ = mark ? !mark->IsVisible() : !is_choose_;
  if (mark) mark->SetVisible(is_choose_);
}

void BlacklistRender::OnFlush() {
  // The choice is cleared before the data test, so a row left without data cannot stay chosen and
  // be picked up by RemoveBlackHandler.
  is_choose_ = false;
  if (engine::Node* mark = FindNode("img_select")) mark->SetVisible(false);
  // Rows with an odd index show the background and even ones hide it, which stripes the list.
  if (engine::Node* bg = FindNode("img9_bg")) bg->SetVisible(GetIndex() % 2 == 1);
  const SocietyRole* row = GetDataAs<SocietyRole>();
  if (!row) return;
  if (head_) head_->SetRoleInfo(row->role_id, row->name, row->prof, false, row->sex, 0);
  if (auto* name = FindNode<engine::Text>("lbl_name")) {
    name->SetString(row->name);
    // An unknown sex takes the male colour. The fallback is evaluated even when the first lookup
    // succeeds, so the table must hold a MALE entry on every refresh.
    const SexColour sex = SEX_COLOR.Find(row->sex).value_or(*SEX_COLOR.Find(GameEnum::MALE));
    name->SetTextColor(Colour(sex.colour));
  }
  if (auto* level = FindNode<engine::Text>("label_level")) level->SetString(RoleData::GetLevelString(row->level));
  if (auto* prof = FindNode<engine::Text>("label_prof")) {
    // A profession the language module does not know leaves the label blank, and one without a
    // colour is drawn white.
    prof->SetString(Language::Get("Common", "ProfName", row->prof).value_or(""));
    prof->SetTextColor(Colour(PROF_COLOR3B.Find(row->prof).value_or(COLOR3B::WHITE)));
  }
}

BlacklistView::BlacklistView() : XuiBaseView(ViewName::BlacklistView) {
  is_modal = true;
  open_mode = OpenMode::OpenOnly;
  texture_path_list = {"res/xui/chat.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 7, {0}}};
}

BlacklistView::~BlacklistView() = default;

void BlacklistView::BtnBindEven(std::string_view node_name, std::function<void()> handler) {
  if (!handler) {
    Log("绑定单击事件为空");
    return;
  }
  // A node the layout lacks is skipped silently; only an empty handler is logged.
  engine::Node* node = GetNode(node_name);
  if (!node) return;
  XUI::AddClickEventListener(node, [fn = std::move(handler)](engine::Node*) { fn(); });
}

void BlacklistView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads stop here, as another pass would bind the buttons again and replace the list.
  if (loaded_times > 1) return;
  BtnBindEven("btn_addblack", [this] { AddBlackHandler(); });
  BtnBindEven("btn_removeblack", [this] { RemoveBlackHandler(); });
  BtnBindEven("btn_window_close", [this] { OnClose(); });
  list_ = MakeLayoutList<BlacklistRender>(*this, GetNode("layout_addblackList"), "ph_blacklist", "ph_listitem",
                                          {.name = "blacklist_list", .z = 5});
}

void BlacklistView::ShowIndexCallBack(int /*tab*/) {
  // The root goes to half its parent's content size, so a 1280 by 720 parent puts it at 640, 360.
  // The Flush below then brings in the current blacklist each time the window is shown.
  if (engine::Layout* root = GetRootNode(); root && root->GetParent()) {
    const engine::Size size = root->GetParent()->GetContentSize();
    root->SetPosition(size.width / 2, size.height / 2);
  }
  Flush();
}

void BlacklistView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (list_) list_->SetDataList(ChatData::GetBlacklist());
}

void BlacklistView::AddBlackHandler() {
  if (ChatCtrl::Instance) ChatCtrl::Instance->OpenAddBlacklistView();
}

// Sends one delete request per chosen row and leaves the rows alone; they change when the list is
// next flushed. Cells of another type, or without data, are passed over.
void BlacklistView::RemoveBlackHandler() {
  if (!list_ || !ChatCtrl::Instance) return;
  for (BaseRender* cell : list_->GetAllItems()) {
    auto* row = dynamic_cast<BlacklistRender*>(cell);
    const SocietyRole* role = row ? row->GetDataAs<SocietyRole>() : nullptr;
    if (row && role && row->IsChoose()) ChatCtrl::Instance->SendDeleteBlackReq(role->role_id);
  }
}

void BlacklistView::OnClose() { Close(); }

// The list goes with the window's nodes; OnFlush and RemoveBlackHandler test list_ because they
// may run while it is null.
void BlacklistView::ReleaseCallBack() { list_.reset(); }

AddBlacklistView::AddBlacklistView() : XuiBaseView(ViewName::AddBlacklistView) {
  is_modal = true;
  texture_path_list = {"res/xui/chat.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 8, {0}}};
}

AddBlacklistView::~AddBlacklistView() = default;

void AddBlacklistView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("btn_add_confirm"), [this](engine::Node*) { OnAddBlacklist(); });
  XUI::AddClickEventListener(GetNode("btn_add_close"), [this](engine::Node*) { Close(); });
}

void AddBlacklistView::OnAddBlacklist() {
  auto* edit = GetNode<engine::EditBox>("edit_name");
  if (!edit) return;
  // The name is copied before the box is cleared. Clearing comes ahead of the checks, so a refused
  // name has to be typed again.
  const std::string name = edit->GetText();
  edit->SetText("");
  if (name.empty()) return;
  // A name already blocked ends here, before any lookup is sent.
  if (ChatData::InBlacklist(name)) {
    FloatIfKnown("AlreadyYouFriend");
    return;
  }
  if (!SocietyCtrl::Instance) return;
  // The answer arrives later, so the callback captures nothing of this window, which may be gone
  // by then, and reaches the controllers through their instances.
  SocietyCtrl::Instance->GetUserInfoByName(2151, name, [](int result, std::optional<SocietyRole> role) {
    if (result == 0 || !role) {
      FloatIfKnown("UserNotExist");
      return;
    }
    // The own role is recognised by the id in the answer, not by the typed name. Without a
    // GameVoManager the own id counts as 0.
    const std::int64_t own = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0;
    if (role->role_id == own) {
      FloatIfKnown("NotAddSelf");
      return;
    }
    if (ChatCtrl::Instance) ChatCtrl::Instance->SendAddBlackReq(role->role_id);
  });
}
