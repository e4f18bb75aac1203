/*
 * Implements three chat windows: a channel menu that reports the choice through a callback, the
 * horn input window, and a horn pop-up that sends with an item or, after confirmation, for gold.
 * Both inputs pass their text through ExamineHornText, have ChatData format it and hand the result
 * to ChatCtrl. Nodes and listeners are set up on the first load only, and later shows just refresh
 * state. Clearing an input empties the edit box and the chat data's input state together.
 */
#include "game/chat/chat_horn_views.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/platform/utf8.h"
#include "game/common/rich_text_util.h"
#include "game/common/screen_place.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
engine::Size Screen() {
  const engine::GameScene* scene = engine::GameScene::Current();
  // The fixed size stands in when no scene is current, so the windows can still be placed.
  return scene ? scene->GetScreenSize() : engine::Size{1280, 720};
}

void PlayWindowSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ClosePickers() {
  if (!ViewManager::Instance) return;
  // Closing the face picker also makes it forget the edit box it was lent.
  ViewManager::Instance->Close(ViewName::ChatFace);
  ViewManager::Instance->Close(ViewName::ChatItem);
}

void ErrorRemind(std::string_view key) { SysMsgCtrl::Float(Language::Text("Chat", key)); }

// An edit box on a placeholder, with the chat's end-of-editing length check.
engine::RefPtr<engine::EditBox> MakeEdit(XuiBaseView& view, std::string_view ph, std::string_view parent_name) {
  // Null when the placeholder or the parent is missing, so callers test the result. The listener
  // with the length check is attached by the caller.
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(ph);
  engine::Node* parent = view.GetNode(parent_name);
  if (!area || !parent) return nullptr;
  auto edit = engine::EditBox::Create({area->w, area->h}, ResPath::GetCommon("img9_9"));
  edit->SetName("edit_trumpet");
  // The anchor is the middle of the box, hence the half sizes added to the placeholder's corner.
  edit->SetPosition(area->x + area->w / 2, area->y + area->h / 2);
  edit->SetAnchorPoint({0.5, 0.5});
  edit->SetFontSize(CHAT_FONT_SIZE);
  parent->AddChild(edit);
  view.AddNode("edit_trumpet", edit, "edit_box");
  return edit;
}

// The refusals both horn inputs share: empty, too long, too many links. True when the text
// may be formatted.
bool ExamineHornText(const std::string& text) {
  if (text.empty()) {
    ErrorRemind("NilContent");
    return false;
  }
  // size() counts bytes, not characters, so a character of three UTF-8 bytes uses up three. A text
  // of exactly the limit is refused as well.
  if (text.size() >= static_cast<std::size_t>(COMMON_CONSTS::MAX_CHAT_MSG_LEN)) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), COMMON_CONSTS::MAX_CHAT_MSG_LEN));
    return false;
  }
  // True also guarantees that ChatCtrl::Instance exists; both senders dereference it afterwards
  // without a test of their own.
  return ChatCtrl::Instance && ChatCtrl::Instance->Data().ExamineEditText(text, 0);
}
}  // namespace

// ---- Channel menu ----

ChannelSelectView::ChannelSelectView() { SetIsAnyClickClose(true); }

ChannelSelectView::~ChannelSelectView() = default;

void ChannelSelectView::OpenSelectChannel(std::function<void(int)> callback) {
  // Stays set after the menu closes, until the next call replaces it.
  callback_ = std::move(callback);
  Open();
}

void ChannelSelectView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Layout* root = GetRootNode();
  if (!root) return;
  channels_ = {CHANNEL_TYPE::NEAR, CHANNEL_TYPE::WORLD, CHANNEL_TYPE::GUILD, CHANNEL_TYPE::TEAM, CHANNEL_TYPE::PRIVATE};
  // Read only while the menu is being built, so a later change of the flag does not add or remove
  // the row of a loaded menu.
  if (Globals().IS_ON_CROSSSERVER) channels_.push_back(CHANNEL_TYPE::COUNTRY);
  const double n = static_cast<double>(channels_.size());
  const engine::Size screen = Screen();
  auto panel = engine::Layout::Create();
  panel->SetName("layout_channel_select");
  panel->SetContentSize({kWidth, kRowHeight * n + 10});
  panel->SetAnchorPoint({0.5, 0});
  root->AddChild(panel);
  PlaceOnScreen(panel.get(), {screen.width / 2 - 370, screen.height / 2 - 240});
  // Each pair is the extra height and the z order; the z order also picks the image. The buttons
  // go in at 2, above both.
  const double backs[][2] = {{30, 0}, {36, 1}};
  for (const auto& [extra, z] : backs) {
    auto bg = engine::ImageView::Create(ResPath::GetCommon(z == 0 ? "img9_170" : "img9_168"));
    bg->SetScale9Enabled(true);
    bg->SetContentSize({kWidth, kRowHeight * n + extra});
    bg->SetAnchorPoint({0.5, 0});
    bg->SetPosition(kWidth / 2, 0);
    panel->AddChild(bg, static_cast<int>(z));
  }
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const int channel = channels_[i];
    auto btn = engine::Button::Create(ResPath::GetCommon("btn_142"));
    btn->SetName("btn_channel_" + std::to_string(channel));
    btn->SetTitleText(Language::GetByKey("Chat", "Channel", std::to_string(channel)).value_or(""));
    btn->SetTitleFontSize(24);
    btn->SetTitleColor({0xd9, 0xd4, 0xc2});
    // The first channel gets the smallest y: row 0 is centred at kRowHeight / 2 + 10, and each
    // further row lies one kRowHeight higher in value.
    btn->SetPosition(kWidth / 2, kRowHeight * static_cast<double>(i) + kRowHeight / 2 + 10);
    panel->AddChild(btn, 2);
    XUI::AddClickEventListener(btn.get(), [this, channel](engine::Node*) { OnChoose(channel); });
  }
}

void ChannelSelectView::OnChoose(int channel) {
  // Called through a copy, because the callback may set callback_ again through OpenSelectChannel,
  // which would destroy the function while it runs. The menu closes even when no callback is set.
  std::function<void(int)> fn = callback_;
  if (fn) fn(channel);
  Close();
}

void ChannelSelectView::ShowIndexCallBack(int /*tab*/) { Flush(); }
void ChannelSelectView::OpenCallBack() { PlayWindowSound(); }
void ChannelSelectView::CloseCallBack() { PlayWindowSound(); }
void ChannelSelectView::ReleaseCallBack() { channels_.clear(); }

// ---- Horn input window ----

ChatTrumpetView::ChatTrumpetView() : XuiBaseView(ViewName::ChatTrupet) {
  is_modal = true;
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 4, {0}}};
}

ChatTrumpetView::~ChatTrumpetView() = default;

void ChatTrumpetView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A second pass would add another edit box and another set of listeners.
  if (loaded_times > 1) return;
  if (engine::Node* panel = GetNode("layout_trumpet")) {
    const engine::Size screen = Screen();
    PlaceOnScreen(panel, {screen.width / 2 - 350, screen.height / 2 - 100});
  }
  edit_ = MakeEdit(*this, "ph_edit", "layout_trumpet");
  if (edit_) {
    edit_->SetListener([this](engine::EditBox* box, engine::EditBox::Event event) {
      ChatData::ExamineEditTextNum(box, CHAT_EDIT_MAX, event);
      // While editing goes on the hint stays as it was. Code that changes the text itself, such as
      // OnClickPos and ClearInput, calls RefreshHint on its own.
      if (event == engine::EditBox::Event::Ended) RefreshHint();
    });
  }
  RefreshHint();
  XUI::AddClickEventListener(GetNode("btn_face_1"), [](engine::Node*) {
    // The picker needs no box from here: as long as this window is open, ChatFaceView::OnClickFace
    // writes to the horn's box.
    if (ChatCtrl::Instance) ChatCtrl::Instance->OpenFace();
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ChatItem);
  });
  XUI::AddClickEventListener(GetNode("btn_pos_1"), [this](engine::Node*) { OnClickPos(); });
  XUI::AddClickEventListener(GetNode("btn_chat_bag_1"), [](engine::Node*) {
    if (ChatCtrl::Instance) ChatCtrl::Instance->OpenItem();
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ChatFace);
  });
  XUI::AddClickEventListener(GetNode("btn_send_1"), [this](engine::Node*) { SendInfoMessage(); });
}

void ChatTrumpetView::OnClickPos() {
  if (!edit_ || !ChatCtrl::Instance || !Scene::Instance || !Scene::Instance->GetMainRole()) return;
  ChatData& data = ChatCtrl::Instance->Data();
  // Checked against the text before the position is added; a refusal leaves both the text and the
  // chat data unchanged.
  if (!data.ExamineEditText(edit_->GetText(), ChatData::kPoint)) return;
  const TilePoint at = Scene::Instance->GetMainRole()->GetLogicPos();
  const std::string name = Scene::Instance->GetSceneName();
  edit_->SetText(edit_->GetText() + FormatText(Language::Text("Chat", "PosFormat"), name, at.x, at.y));
  // The visible text is built from the scene name and the tile; the scene id is kept only in this
  // record. Name and tile must be the same values in both places.
  data.InsertPointTab(name, at.x, at.y, Scene::Instance->GetSceneId());
  RefreshHint();
}

void ChatTrumpetView::SendInfoMessage() {
  // Runs before the checks, so the pickers close even when the text is then refused.
  ClosePickers();
  if (!edit_) return;
  const std::string text = edit_->GetText();
  // Command lines leave before the length and link checks and are not sent as horn messages. Only
  // the prefix is compared, so "/gmx" takes this path too.
  if (text.starts_with("/gm") || text.starts_with("/cmd")) {
    ChatMsgInput::RouteCommandLine(text);
    ClearInput();
    return;
  }
  if (!ExamineHornText(text)) return;
  const std::string line = ChatCtrl::Instance->Data().FormattingMsg(text, CHAT_CONTENT_TYPE::TEXT);
  // A text that passed the checks may still format to nothing. It is refused like an empty one,
  // and the box keeps its content.
  if (line.empty()) {
    ErrorRemind("NilContent");
    return;
  }
  ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::SPEAKER, line, CHAT_CONTENT_TYPE::TEXT);
  // Clearing comes last because it also resets the chat data that FormattingMsg is called on. It
  // does not wait for an answer to the send.
  ClearInput();
}

void ChatTrumpetView::ClearInput() {
  if (edit_) edit_->SetText("");
  if (ChatCtrl::Instance) ChatCtrl::Instance->Data().ClearInput();
  RefreshHint();
}

void ChatTrumpetView::RefreshHint() {
  // The hint also shows when there is no edit box at all.
  if (engine::Node* hint = GetNode("img_word")) hint->SetVisible(!edit_ || edit_->GetText().empty());
}

void ChatTrumpetView::ShowIndexCallBack(int /*tab*/) { Flush(); }
void ChatTrumpetView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) { RefreshHint(); }
void ChatTrumpetView::OpenCallBack() { PlayWindowSound(); }
void ChatTrumpetView::CloseCallBack() { PlayWindowSound(); }
// The methods above test edit_, so calls after the release find no box instead of a stale one.
void ChatTrumpetView::ReleaseCallBack() { edit_ = nullptr; }

// ---- Horn pop-up ----

ChatTransmitPopView::ChatTransmitPopView() {
  is_modal = true;
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png"};
  // The same layout entry as the horn input window; LoadCallBack hides that window's panel and
  // shows the pop-up's.
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 4, {0}}};
}

ChatTransmitPopView::~ChatTransmitPopView() = default;

void ChatTransmitPopView::OpenTransmitPop(int type) {
  // Set before Open, because ShowIndexCallBack selects the radio button from it.
  transmit_type_ = type;
  Open();
}

engine::EditBox* ChatTransmitPopView::GetEditText() {
  // The box belongs to the layout and is looked up on each call, so no pointer outlives the loaded
  // window. Callers must expect null.
  return IsLoaded() ? GetNode<engine::EditBox>("edit_contentbg_0") : nullptr;
}

void ChatTransmitPopView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* horn = GetNode("layout_trumpet")) horn->SetVisible(false);
  if (engine::Node* pop = GetNode("layout_transmit_pop")) pop->SetVisible(true);
  if (auto* edit = GetNode<engine::EditBox>("edit_contentbg_0")) {
    edit->SetFontSize(CHAT_FONT_SIZE);
    edit->SetListener([](engine::EditBox* box, engine::EditBox::Event event) {
      ChatData::ExamineEditTextNum(box, CHAT_EDIT_MAX, event);
    });
  }
  if (auto* rich = GetNode<engine::RichText>("rich_xiaolaba"))
    RichTextUtil::ParseRichText(rich, Language::Text("Transmit", "Small"), 18);
  if (auto* rich = GetNode<engine::RichText>("rich_dalaba"))
    RichTextUtil::ParseRichText(rich, Language::Text("Transmit", "Big"), 18);
  XUI::AddClickEventListener(GetNode("toggle_radio0"), [this](engine::Node*) { SelectType(TransmitType::xiaolaba); });
  XUI::AddClickEventListener(GetNode("toggle_radio1"), [this](engine::Node*) { SelectType(TransmitType::dalaba); });
  // One confirmation window per horn type. Each OK handler holds its own type, so choosing another
  // radio button later does not change which request an open alert sends.
  const std::pair<ViewPtr<Alert>*, int> alerts[] = {{&small_alert_, TransmitType::xiaolaba},
                                                    {&big_alert_, TransmitType::dalaba}};
  for (const auto& [alert, type] : alerts) {
    *alert = MakeView<Alert>();
    (*alert)->SetShowCheckBox(true);
    (*alert)->SetOkFunc([this, type = type] {
      if (!ChatCtrl::Instance) return;
      // The text is read when OK is tapped, so what goes out is the last text SendTransmitMsg
      // stored, not what the box holds by then.
      if (type == TransmitType::dalaba) ChatCtrl::Instance->SendCrossTransmitUseGold(pending_text_);
      else ChatCtrl::Instance->SendTransmitUseGold(pending_text_);
    });
  }
  XUI::AddClickEventListener(GetNode("btn_close"), [this](engine::Node*) {
    Close();
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ChatFace);
    // May follow Close: GetEditText gives null when nothing is loaded, and the chat data is
    // cleared either way.
    ClearInput();
  });
  XUI::AddClickEventListener(GetNode("layout_chat_pop_face"), [](engine::Node*) {
    if (ChatCtrl::Instance) ChatCtrl::Instance->OpenFace();
  });
  XUI::AddClickEventListener(GetNode("btn_send"), [this](engine::Node*) { SendTransmitMsg(); });
}

void ChatTransmitPopView::SelectType(int type) {
  transmit_type_ = type;
  // The images count from 0 and the types from 1, so type 2 lights img_radio_on1 and hides
  // img_radio_on0. Another value would hide both.
  for (int i = 0; i < 2; ++i)
    if (engine::Node* on = GetNode("img_radio_on" + std::to_string(i))) on->SetVisible(i + 1 == type);
}

void ChatTransmitPopView::ShowIndexCallBack(int /*tab*/) {
  // Applied at each show and not just at load, so a type given to OpenTransmitPop also takes
  // effect in a window that is already loaded.
  SelectType(transmit_type_);
  is_showing_ = true;
}

void ChatTransmitPopView::OpenCallBack() { PlayWindowSound(); }

void ChatTransmitPopView::CloseCallBack() {
  PlayWindowSound();
  is_showing_ = false;
}

void ChatTransmitPopView::ReleaseCallBack() {
  // The alerts' handlers capture this view, so they are let go together with its nodes.
  small_alert_.reset();
  big_alert_.reset();
  is_showing_ = false;
}

void ChatTransmitPopView::ClearInput() {
  if (engine::EditBox* edit = GetEditText()) edit->SetText("");
  if (ChatCtrl::Instance) ChatCtrl::Instance->Data().ClearInput();
}

void ChatTransmitPopView::SendTransmitMsg() {
  engine::EditBox* edit = GetEditText();
  // Stops without a message when the box is missing; ExamineHornText shows its own reason for a
  // refused text.
  if (!edit || !ExamineHornText(edit->GetText())) return;
  const std::string text = ChatCtrl::Instance->Data().FormattingMsg(edit->GetText(), CHAT_CONTENT_TYPE::TEXT);
  const bool big = transmit_type_ == TransmitType::dalaba;
  // An index of 0 or more counts as having the horn. If ItemData is absent, the gold path is
  // taken.
  const bool has_item =
      ItemData::Instance && ItemData::Instance->GetItemIndex(big ? kBigHornItem : kSmallHornItem) >= 0;
  if (has_item) {
    // With a horn in the bag the message goes out at once, without confirmation; the big horn is
    // sent as the cross type, the small one as the local type.
    ChatCtrl::Instance->SendCurrentTransmit(0, text,
                                            big ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL);
    Close();
    ClearInput();
    return;
  }
  Alert* alert = GetGoldAlert(big ? TransmitType::dalaba : TransmitType::xiaolaba);
  if (!alert) return;
  // Must be stored before the alert opens, since its OK handler sends this text. Nothing is sent
  // from here on the gold path.
  pending_text_ = text;
  alert->SetLableString(
      FormatText(Language::Text("Chat", big ? "SendSrossByGold" : "SendByGold"), big ? kBigHornGold : kSmallHornGold));
  alert->Open();
}
