/*
 * Runs the chat window: a row of tabs with one message list per tab, a shared input bar, a list of
 * partner names and the help request with its cool-down. FirstLoad builds the widgets once the
 * layout is there, and ReleaseCallBack drops them again. TabShown is where a tab change takes
 * effect; it sets two separate channels, the one whose messages are shown and the one typed lines
 * go to. The messages themselves stay in ChatData, and the refresh methods copy them into the
 * lists when the window opens, changes tab or is flushed. Tab numbers count from 1, the vectors
 * behind them from 0.
 */
#include "game/chat/chat_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/table.h"
#include "engine/action.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_horn_views.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
constexpr int kListZ = 10;
constexpr int kInputZ = 20;
constexpr double kSlideSeconds = 0.2;
constexpr double kTabSpace = 8;
// The click-catching layer reaches this far past the window on each side, so that it covers the
// screen wherever the window is docked.
constexpr double kOutsideMargin = 10000;
constexpr std::string_view kHelpTable = "chat_help_cfg";

std::string ChannelName(int channel) {
  return Language::GetByKey("Chat", "Channel", std::to_string(channel)).value_or(std::string());
}

// A row without both channels is skipped, so tab numbers count the kept rows, not the rows of the
// table. A row that lacks only its title is kept with an empty one.
std::vector<ChatTabEntry> ReadTabGroup(std::string_view key) {
  std::vector<ChatTabEntry> out;
  const nlohmann::json* group = Language::GetRaw("Chat", key);
  if (!group || !group->is_array()) {
    Log("ChatView: no tab group ", key);
    return out;
  }
  for (const nlohmann::json& row : *group) {
    if (!row.is_object()) continue;
    std::optional<int> curr = FieldInt<int>(row, "curr");
    std::optional<int> input = FieldInt<int>(row, "input");
    if (!curr || !input) continue;
    out.push_back({FieldText(row, "btnText").value_or(std::string()), *curr, *input});
  }
  return out;
}

// Null while there is no config manager; both readers below test for it and then fall back to 0.
TablePtr HelpTable() {
  return ConfigManager::Instance ? ConfigManager::Instance->GetClientConfig(kHelpTable) : nullptr;
}

double ScreenWidth() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize().width : 1136;
}

bool AcceptsHelp(int channel) {
  return channel == CHANNEL_TYPE::WORLD || channel == CHANNEL_TYPE::NEAR || channel == CHANNEL_TYPE::GUILD ||
         channel == CHANNEL_TYPE::TEAM;
}

void FloatTopRight(std::string_view key) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Chat", key));
}
}  // namespace

// ---------------------------------------------------------------------------- partner cell

void ChatNearlistRender::CreateChild() {
  BuildFromLayout();
  lbl_role_name_ = FindNode<engine::Text>("lbl_role_name");
  img_bg_ = FindNode("img_bg");
}

// Data that is not a string gives an empty name. The colour is set again here so that it matches
// the selection after a refresh.
void ChatNearlistRender::OnFlush() {
  const std::string* name = GetDataAs<std::string>();
  if (lbl_role_name_) lbl_role_name_->SetString(name ? *name : std::string());
  OnSelectChange(IsSelect());
}

void ChatNearlistRender::OnSelectChange(bool selected) {
  if (lbl_role_name_)
    lbl_role_name_->SetTextColor(selected ? engine::Color3B{0xfa, 0xe6, 0xbf} : engine::Color3B{0x9e, 0x96, 0x88});
}

void ChatNearlistRender::CreateSelectEffect() {
  if (!img_bg_) return;  // the next refresh tries again
  auto frame = engine::ImageView::Create(ResPath::GetCommon("btn_108_select"));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->SetScale9Enabled(true);
  frame->SetContentSize(img_bg_->GetContentSize());
  frame->SetAnchorPoint({0, 0});
  img_bg_->AddChild(frame, 1);
  select_effect = frame;
}

// ---------------------------------------------------------------------------- window

ChatView::ChatView() : XuiBaseView(ViewName::Chat) {
  def_index = 1;
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 1, {0}}};
  // Events that arrive while the window is closed are dropped; OpenCallBack reads the channel's
  // messages afresh, so nothing is lost by that.
  on_flush_ = ScopedBinding(GlobalEventSystem::Bind(ChatEventType::VIEW_FLUSH, [this](const std::string& key) {
    if (IsOpen()) Flush(0, key);
  }));
}

ChatView::~ChatView() = default;

// FirstLoad stores the result, so the choice holds until the window is released, even if the scene
// changes meanwhile. Without a scene the id is 0.
std::vector<ChatTabEntry> ChatView::ChooseTabGroup() {
  if (!Globals().IS_ON_CROSSSERVER) return ReadTabGroup("TabGroup");
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene) ||
      CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(scene))
    return ReadTabGroup("TabGroupZongHengDaLu");
  return ReadTabGroup("TabGroupCross");
}

// Replaces the list's whole content with the given messages; the unread count and the lock flag
// have no influence. A null list is accepted, which lets callers pass the result of GetList
// unchecked.
void ChatView::UpdateContentListView(ChatListView* list, const std::vector<ChatMsgPtr>* messages, int /*unread_num*/,
                                     bool /*lock*/, int style) {
  if (!list || !messages) return;
  list->SetDataList(*messages, style);
}

// The count of the first "consume" entry. A table that lacks a step on the way there, or has
// another type in its place, gives a cost of 0.
int ChatView::HelpCost() {
  TablePtr t = HelpTable();
  if (!t || !t->is_object()) return 0;
  const nlohmann::json* recourse = t->contains("RecourseConfig") ? &(*t)["RecourseConfig"] : nullptr;
  if (!recourse || !recourse->is_object() || !recourse->contains("consume")) return 0;
  const nlohmann::json& consume = (*recourse)["consume"];
  if (!consume.is_array() || consume.empty() || !consume[0].is_object()) return 0;
  return FieldInt<int>(consume[0], "count").value_or(0);
}

// The time in the first row under key "4", found with the same step-by-step tests as the cost; 0
// means no cool-down.
int ChatView::HelpCdTime() {
  TablePtr t = HelpTable();
  if (!t || !t->is_object() || !t->contains("CommonOpCDConfig")) return 0;
  const nlohmann::json& cd = (*t)["CommonOpCDConfig"];
  if (!cd.is_object() || !cd.contains("4")) return 0;
  const nlohmann::json& rows = cd["4"];
  if (!rows.is_array() || rows.empty() || !rows[0].is_object()) return 0;
  return FieldInt<int>(rows[0], "cdTime").value_or(0);
}

void ChatView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times == 1) FirstLoad();
  if (engine::Node* btn = GetNode("btn_input")) btn->SetVisible(false);
}

void ChatView::FirstLoad() {
  engine::Layout* root = GetRootNode();
  if (!root) return;
  // Must be read before SlideIn moves the window, as it is derived from the laid-out position. On
  // a screen 1136 wide, a window 600 wide placed at x 568 docks at 568 - 568 + 300 = 300, and
  // SlideIn starts it at -300.
  docked_x_ = root->GetPosition().x - ScreenWidth() / 2 + root->GetContentSize().width / 2;
  // A fully transparent layer behind the window's other children takes the clicks that miss them
  // and slides the window out. For a window of 600 by 640 it measures 20600 by 20640 and starts at
  // -10000 on both axes.
  outside_ = engine::Layout::Create();
  outside_->SetName("chat_outside");
  const engine::Size size = root->GetContentSize();
  outside_->SetContentSize({size.width + 2 * kOutsideMargin, size.height + 2 * kOutsideMargin});
  outside_->SetPosition(-kOutsideMargin, -kOutsideMargin);
  outside_->SetBackGroundColor({0, 0, 0});
  outside_->SetBackGroundColorOpacity(0);
  outside_->SetTouchEnabled(true);
  outside_->AddClickEventListener([this](engine::Node*) { SlideOut(); });
  root->AddChild(outside_, -100);
  SlideIn();

  // The tab bar and the lists are both built from this group, so it has to be read before them.
  tab_group_ = ChooseTabGroup();
  engine::Node* layout = GetNode("layout_chat");
  if (!layout) layout = root;
  BuildTabbar(layout);
  if (std::optional<XuiPlaceholder> area = GetPlaceholder("ph_chat_list")) {
    for (std::size_t i = 0; i < tab_group_.size(); ++i) {
      auto list = std::make_unique<ChatListView>();
      if (engine::ListView* view = list->Create(area->x + area->w / 2, area->y + area->h / 2, area->w, area->h)) {
        view->SetVisible(false);
        layout->AddChild(engine::RefPtr<engine::Node>(view), kListZ);
      }
      // Added even when no view could be made, so that list i keeps belonging to tab i + 1.
      lists_.push_back(std::move(list));
    }
  }
  if (std::optional<XuiPlaceholder> area = GetPlaceholder("ph_chat_list2")) {
    speaker_list_ = std::make_unique<ChatListView>();
    if (engine::ListView* view =
            speaker_list_->Create(area->x + area->w / 2, area->y + area->h / 2, area->w, area->h)) {
      view->SetName("chat_list2");
      view->SetVisible(false);  // the horn strip shows it
      layout->AddChild(engine::RefPtr<engine::Node>(view), kListZ);
    }
  }
  near_list_ = MakeLayoutList<ChatNearlistRender>(*this, layout, "ph_chat_near_list", "ph_chat_near_reander",
                                                  {.name = "chat_near_list", .interval = 5});
  if (near_list_) {
    // A selected name travels through OnNearSelected to the input bar, which then holds it as the
    // private partner.
    near_list_->SetSelectCallBack([this](BaseRender*, int index) { OnNearSelected(index); });
    if (engine::ListView* view = near_list_->GetView()) view->SetVisible(false);
  }
  BindButtons();
  if (std::optional<XuiPlaceholder> area = GetPlaceholder("ph_chat_input")) {
    input_ = engine::MakeRef<ChatMsgInput>(area->w, area->h, [this] { SendMsgCallback(); });
    input_->SetPosition(area->x, area->y);
    input_->CreateRecordBtn(40, area->h / 2, 60, 60);
    // Of a bar 600 wide the edit box gets 360, which leaves 240 for the controls beside it.
    input_->CreateInputEdit(80, area->h / 2, area->w - 80 - 160, 56);
    input_->CreateSendBtn();
    input_->CreateRecordState(area->w / 2, area->h + 200, 260, 209, true);
    layout->AddChild(input_, kInputZ);
  }
  RefreshSpeakerChannel();
  // The view manager receives a plain pointer here, so ReleaseCallBack has to unregister it before
  // the object is destroyed.
  if (ViewManager::Instance && tabbar_fun_ui_)
    ViewManager::Instance->RegsiterTabFunUi(ViewName::Chat, tabbar_fun_ui_.get());
  if (auto* cost = GetNode<engine::Text>("help_consume")) cost->SetString(std::to_string(HelpCost()));
  if (auto* cd = GetNode<engine::Text>("help_cd")) cd->SetString("");
  if (engine::Node* word = GetNode("help_word")) word->SetVisible(true);
  // The cool-down is kept in ChatData and can outlast these widgets, so a rebuilt window picks up
  // what is left of it.
  if (ChatData::Instance && ChatData::Instance->help_btn_cd > 0) {
    ShowHelpCd();
    help_timer_ = GlobalTimerQuest::AddDelayTimer([this] { HelpCountDown(); }, 0);
  }
}

// Titles and tab numbers are collected side by side, so the entry at place 0 becomes tab 1.
void ChatView::BuildTabbar(engine::Node* root) {
  std::vector<std::string> titles;
  std::vector<int> tabs;
  for (std::size_t i = 0; i < tab_group_.size(); ++i) {
    titles.push_back(tab_group_[i].btnText);
    tabs.push_back(static_cast<int>(i) + 1);
  }
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_chat_tabbar");
  tabbar_ = std::make_unique<TabbarTwo>();
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_5");
  style.selected = ResPath::GetCommon("toggle_5_select");
  style.font_size = 24;
  // The tabs share the placeholder's width, so the last one stops short of the close button.
  if (area && !titles.empty()) {
    // With 5 tabs in a width of 600, the four gaps take 32 and each tab gets at most 568 / 5 =
    // 113.6. The style's own width stays if it is smaller. The test for empty titles also keeps
    // the division away from 0.
    const double n = static_cast<double>(titles.size());
    style.w = std::min(style.w, (area->w - kTabSpace * (n - 1)) / n);
  }
  tabbar_->CreateWithNameList(
      root, area ? area->x : 20, area ? area->y : 560, [this](int tab) { ChangeToIndex(tab); }, titles, false, style);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, tabs);
}

void ChatView::BindButtons() {
  XUI::AddClickEventListener(GetNode("btn_close_chat"), [this](engine::Node*) { SlideOut(); });
  XUI::AddClickEventListener(GetNode("btn_help"), [this](engine::Node*) { OnClickHelp(); });
  XUI::AddClickEventListener(GetNode("btn_guild_transmit"), [this](engine::Node*) { OnClickGuildTransmit(); });
  XUI::AddClickEventListener(GetNode("btn_chat_bag"), [](engine::Node*) {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::ChatItem);
    if (ChatCtrl::Instance) ChatCtrl::Instance->CloseFace();
  });
  XUI::AddClickEventListener(GetNode("btn_pos"), [this](engine::Node*) { GetMainRolePos(); });
  XUI::AddClickEventListener(GetNode("btn_personalization"), [this](engine::Node*) {
    if (Globals().IS_ON_CROSSSERVER) {
      if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
      return;
    }
    if (ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::Setting, TabIndex::Find("setting_personalization"));
    // Closes at once, without the slide, because the settings window takes over.
    Close();
  });
  XUI::AddClickEventListener(GetNode("btn_trumpet"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChatTrupet);
  });
  XUI::AddClickEventListener(GetNode("btn_cur_channel"), [this](engine::Node*) {
    if (ChatCtrl::Instance && ChatCtrl::Instance->GetChannelSelectView())
      ChatCtrl::Instance->GetChannelSelectView()->OpenSelectChannel(
          [this](int channel) { ChangeChannelCallBack(channel); });
  });
  if (engine::Node* n = GetNode("btn_cur_channel")) n->SetVisible(false);
  if (engine::Node* n = GetNode("btn_trumpet")) n->SetVisible(false);
}

// On an open before FirstLoad has run there is no docked position yet and the slide is skipped
// here; FirstLoad does it instead. Later opens need it because SlideOut leaves the window beside
// the screen.
void ChatView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (tabbar_) tabbar_->ChangeToIndex(temp_index_);
  if (!IsLoading()) RefreshChannel();
  if (docked_x_) SlideIn();
}

void ChatView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (ChatCtrl::Instance) {
    ChatCtrl::Instance->CloseItem();
    ChatCtrl::Instance->CloseFace();
  }
}

void ChatView::ShowIndexCallBack(int tab) { TabShown(tab); }

// Brings the tab bar, both channels, the input bar and the visible list in line with one tab. A
// number outside the tab group changes nothing, which also covers calls made before the group is
// read or after it is cleared.
void ChatView::TabShown(int index) {
  if (index < 1 || index > static_cast<int>(tab_group_.size())) return;
  if (tabbar_) tabbar_->ChangeToIndex(index);
  temp_index_ = index;
  def_index = index;  // an open without a tab shows the tab last shown
  const ChatTabEntry& entry = tab_group_[static_cast<std::size_t>(index - 1)];
  // This and the tab number above must be set before RefreshChannel runs: it takes the messages
  // from the one and the list to fill from the other.
  show_channel_ = entry.curr;
  ApplyInputChannel(entry.input);
  // A partner chosen on the former tab does not carry over to the new one.
  if (input_) input_->SetPrivateRoleName("");
  RefreshChannel();
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (engine::ListView* view = lists_[i]->GetView()) view->SetVisible(static_cast<int>(i) + 1 == index);
  }
}

// Changes where typed lines go without touching the tab or the messages shown. The member is set
// first because the horn badge and the caption are worked out from it.
void ChatView::ApplyInputChannel(int channel) {
  input_channel_ = channel;
  if (input_) input_->SetChannel(channel);
  UpdateHornBadge();
  SetChannelCaption();
}

void ChatView::SetChannelCaption() {
  if (auto* btn = GetNode<engine::Button>("btn_cur_channel")) btn->SetTitleText(ChannelName(input_channel_));
}

void ChatView::SetIndex(int index) { TabShown(index); }

// A closed window is opened on the private tab, a window already on that tab is only flushed, and
// one on another tab is switched over. The index is stored first so that each of these ways finds
// it.
void ChatView::OpenPrivate(int index) {
  // The private tab's refresh shows this conversation (0: none yet, the first one).
  panes_.cur_index = index;
  if (!IsOpen()) {
    Open(ChatViewIndex::Private);
  } else if (IsPrivateIndex()) {
    Flush(ChatViewIndex::Private);
  } else {
    ChangeToIndex(ChatViewIndex::Private);
  }
}

bool ChatView::IsPrivateIndex() const { return temp_index_ == ChatViewIndex::Private; }
bool ChatView::IsPrivateOpen() const { return IsOpen() && IsPrivateIndex(); }

// Takes a tab number from 1 and gives null for one that has no list, such as before FirstLoad has
// run.
ChatListView* ChatView::GetList(int tab) const {
  if (tab < 1 || tab > static_cast<int>(lists_.size())) return nullptr;
  return lists_[static_cast<std::size_t>(tab - 1)].get();
}

// Fills the current tab's list from the shown channel and marks that channel as read. It does
// nothing while the window is closed or has no lists, so unread messages keep their count until
// they can be seen.
void ChatView::RefreshChannel() {
  if (!IsOpen() || lists_.empty() || !ChatData::Instance) return;
  ChatChannel* channel = ChatData::Instance->GetChannel(show_channel_);
  if (!channel) return;
  const std::vector<ChatMsgPtr> messages(channel->msg_list.begin(), channel->msg_list.end());
  UpdateContentListView(GetList(temp_index_), &messages);
  channel->unread_num = 0;
  FlushChatRoleList(show_channel_);
}

// The same for the horn list, which belongs to no tab and therefore has its own refresh.
void ChatView::RefreshSpeakerChannel() {
  if (!IsOpen() || !speaker_list_ || !ChatData::Instance) return;
  ChatChannel* channel = ChatData::Instance->GetChannel(CHANNEL_TYPE::SPEAKER);
  if (!channel) return;
  const std::vector<ChatMsgPtr> messages(channel->msg_list.begin(), channel->msg_list.end());
  UpdateContentListView(speaker_list_.get(), &messages);
  channel->unread_num = 0;
}

// Refills the partner list and, when a name is given, selects its first match; the name at place 0
// is index 1. A name that is not in the channel's list leaves the selection to the list itself.
void ChatView::FlushChatRoleList(int channel, const std::string& name) {
  if (!near_list_ || !ChatData::Instance) return;
  const std::vector<std::string>& names = ChatData::Instance->GetChatRoleList(channel);
  near_list_->SetDataList(names);
  if (name.empty()) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      near_list_->SelectIndex(static_cast<int>(i) + 1);
      return;
    }
  }
}

// The index counts from 1 and is tested against the list first. An entry of another type or an
// empty name leaves the input bar's partner as it was.
void ChatView::OnNearSelected(int index) {
  if (!near_list_ || index < 1 || index > near_list_->GetCount()) return;
  const std::string* name = std::any_cast<std::string>(&near_list_->GetDataList()[static_cast<std::size_t>(index - 1)]);
  if (!name || name->empty()) return;
  if (input_) input_->SetPrivateRoleName(*name);
  // A name from "add_private" only sets the target; the role menu waits for a shared one.
  pending_private_name_.clear();
}

void ChatView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (!params.is_object()) return;
  // One flush can carry several keys, and their order here matters: this refresh fills the partner
  // list for the shown channel, and "add_private" below then replaces it with the private one.
  if (params.contains("all")) RefreshChannel();
  if (params.contains("speaker")) RefreshSpeakerChannel();
  if (auto it = params.find("add_private"); it != params.end()) {
    // Without a usable name the text is empty; the private partner list is still refreshed, but
    // nothing gets selected.
    const std::string name = it->is_object() ? FieldText(*it, "name").value_or(std::string()) : std::string();
    pending_private_name_ = name;
    FlushChatRoleList(CHANNEL_TYPE::PRIVATE, name);
  }
  if (auto it = params.find("input_channel"); it != params.end() && it->is_object()) {
    if (std::optional<int> channel = FieldInt<int>(*it, "input_channel")) ApplyInputChannel(*channel);
  }
  if (params.contains("horn_count")) UpdateHornBadge();
}

// Switches to the first tab that shows the picked channel. A channel without a tab of its own
// leaves the tab alone and only changes where lines go.
void ChatView::ChangeChannelCallBack(int channel) {
  input_channel_ = channel;
  for (std::size_t i = 0; i < tab_group_.size(); ++i) {
    if (tab_group_[i].curr == channel) {
      ChangeToIndex(static_cast<int>(i) + 1);
      break;
    }
  }
  // Comes after the tab change because TabShown sets the tab's own input channel, which may differ
  // from the picked one; this puts the picked channel back.
  Flush(0, "input_channel", {{"input_channel", channel}});
}

engine::EditBox* ChatView::GetInputEdit() const { return input_ ? input_->GetInputEdit() : nullptr; }

void ChatView::GetMainRolePos() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  engine::EditBox* edit = GetInputEdit();
  if (!role || !edit || !ChatData::Instance) return;
  const int scene_id = Scene::Instance->GetSceneId();
  std::string scene_name = Scene::Instance->GetSceneName();
  const TilePoint pos = role->GetLogicPos();
  const std::string text = FormatText(Language::Text("Chat", "PosFormat"), scene_name, pos.x, pos.y);
  // Tested before anything changes, so a refused position leaves both the text and the stored
  // points untouched.
  if (!ChatData::Instance->ExamineEditText(edit->GetText(), ChatData::kPoint)) return;
  edit->SetText(edit->GetText() + text);
  // The inserted text holds just the scene's name and the coordinates; the scene id is recorded
  // here, so the two steps belong together.
  ChatData::Instance->InsertPointTab(scene_name, pos.x, pos.y, scene_id);
}

// The badge is made the first time there is something to show, at the far corner of the channel
// button, and from then on is only shown, hidden and renumbered. It shows while lines go to the
// horn channel and at least one horn is left.
void ChatView::UpdateHornBadge() {
  const int count = ChatData::Instance ? ChatData::Instance->GetSurplusHorn() : 0;
  const bool show = input_channel_ == CHANNEL_TYPE::SPEAKER && count > 0;
  engine::Node* btn = GetNode("btn_cur_channel");
  if (show && !horn_badge_ && btn) {
    horn_badge_ = engine::ImageView::Create(ResPath::GetMainui("remind_flag"));
    horn_badge_->SetName("chat_horn_badge");
    horn_badge_->SetPosition(btn->GetContentSize().width, btn->GetContentSize().height);
    auto num = engine::Text::Create("", 20);
    num->SetName("chat_horn_count");
    num->SetTextColor({254, 255, 230});
    horn_badge_->AddChild(num);
    btn->AddChild(horn_badge_, 5);
  }
  if (!horn_badge_) return;
  horn_badge_->SetVisible(show);
  if (auto* num = dynamic_cast<engine::Text*>(horn_badge_->GetChildByName("chat_horn_count")))
    num->SetString(std::to_string(count));
}

void ChatView::SlideIn() {
  engine::Layout* root = GetRootNode();
  if (!root || !docked_x_) return;
  const double w = root->GetContentSize().width;
  // Ends a slide-out that is still running; otherwise its last step would close the window just
  // opened.
  root->StopAllActions();
  root->SetPosition(*docked_x_ - w, root->GetPosition().y);
  root->RunAction(engine::MoveTo::Create(kSlideSeconds, {*docked_x_, root->GetPosition().y}));
  if (outside_) outside_->SetVisible(true);
}

// Moves the window off to the side and closes it at the end of the move, so it still counts as
// open for those 0.2 seconds. Without a root or a docked position there is nothing to move and it
// closes at once.
void ChatView::SlideOut() {
  engine::Layout* root = GetRootNode();
  if (!root || !docked_x_) {
    Close();
    return;
  }
  if (outside_) outside_->SetVisible(false);
  const double w = root->GetContentSize().width;
  root->StopAllActions();
  root->RunAction(
      engine::Sequence::Create({engine::MoveTo::Create(kSlideSeconds, {*docked_x_ - w, root->GetPosition().y}),
                                engine::CallFunc::Create([this] { Close(); })}));
}

// The channel is tested first, then the cool-down, and only then is the player asked. The cost in
// the question is read anew each time.
void ChatView::OnClickHelp() {
  if (!AcceptsHelp(input_channel_)) {
    FloatTopRight("NoHelpTip");
    return;
  }
  if (ChatData::Instance && ChatData::Instance->help_btn_cd > 0) {
    FloatTopRight("HelpCdTip");
    return;
  }
  if (!help_alert_) {
    // Made once and kept, since the tick lives in the alert; ReleaseCallBack drops it, and the
    // next window asks again.
    help_alert_ = MakeView<Alert>();
    help_alert_->SetShowCheckBox(true);
  }
  // A ticked "do not ask again" box sends at once for as long as the alert lives.
  help_alert_->AskUnlessTicked(FormatText(Language::Text("Chat", "HelpConsumeTip"), HelpCost()),
                               [this] { OnHelpConfirmed(); });
}

void ChatView::OnClickGuildTransmit() {
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  // A guild id of 0 or less means no guild, and missing role data is treated the same way.
  if (!RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) <= 0) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Chat", "GuildTransmitNoGuild"));
    return;
  }
  if (!guild_transmit_alert_) guild_transmit_alert_ = MakeView<Alert>();
  guild_transmit_alert_->SetLableString(Language::Text("Chat", "GuildTransmitTip"));
  guild_transmit_alert_->SetOkFunc([] { GuildCtrl::ReqPersonalGuildTransmit(); });
  guild_transmit_alert_->Open();
}

// The request goes out whatever the gold. The cool-down starts only when the gold covers the cost:
// with a cost of 50, a player holding 49 gets none and one holding 50 does.
void ChatView::OnHelpConfirmed() {
  if (BossCtrl::Instance) BossCtrl::Instance->BossAsk4HelpReq(input_channel_);
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (gold < HelpCost() || !ChatData::Instance) return;
  ChatData::Instance->help_btn_cd = HelpCdTime();
  help_timer_ = GlobalTimerQuest::AddDelayTimer([this] { HelpCountDown(); }, 0);
}

// The count and the button's word take turns: 5 shows "(5)" and hides the word, while 0 empties
// the count and brings the word back.
void ChatView::ShowHelpCd() {
  const int left = ChatData::Instance ? ChatData::Instance->help_btn_cd : 0;
  auto* cd = GetNode<engine::Text>("help_cd");
  engine::Node* word = GetNode("help_word");
  if (cd) cd->SetString(left > 0 ? "(" + std::to_string(left) + ")" : std::string());
  if (word) word->SetVisible(left <= 0);
}

// Takes one off, shows the rest and sets itself up again for a second later while any is left.
// From 3 the button shows (2), then (1), then its word, and no timer remains.
void ChatView::HelpCountDown() {
  help_timer_.Cancel();
  if (!ChatData::Instance) return;
  --ChatData::Instance->help_btn_cd;
  ShowHelpCd();
  if (ChatData::Instance->help_btn_cd <= 0) return;
  help_timer_ = GlobalTimerQuest::AddDelayTimer([this] { HelpCountDown(); }, 1);
}

void ChatView::ReleaseCallBack() {
  ReleasePanes();
  // The timer's callback uses this object and its widgets, so it is cancelled before they go.
  help_timer_.Cancel();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Chat);
  // The helper was built on the tab bar and so is destroyed before it, after the view manager has
  // given up its pointer to the helper.
  tabbar_fun_ui_.reset();
  tabbar_.reset();
  input_.reset();
  help_alert_.reset();
  guild_transmit_alert_.reset();
  lists_.clear();
  speaker_list_.reset();
  near_list_.reset();
  horn_badge_.reset();
  outside_.reset();
  // Cleared so that the next FirstLoad works the position out from its own layout; until then
  // OpenCallBack does not slide.
  docked_x_.reset();
  tab_group_.clear();
}
