#pragma once
// The chat window: a panel docked at the left edge that slides in, one tab per channel view
// (the home, cross or land-war group), each tab's messages in a chat message list, the horn
// list, the hidden recent-partner list that sets the private target, the input bar that sends
// on the tab's input channel, and beside it the boss help request with its cool-down, the item
// picker, the position link and the personalisation shortcut.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/chat/chat_data.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/alert.h"
#include "game/common/base_render.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include <optional>
#include <string_view>

#include "game/chat/chat_view_panes.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// A recent partner's name; the selected one is bright.
class ChatNearlistRender : public LayoutCell {
 public:
  explicit ChatNearlistRender(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 40}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override;

 private:
  engine::Text* lbl_role_name_ = nullptr;
  engine::Node* img_bg_ = nullptr;
};

// One tab: its caption, the channel it shows and the channel its input bar sends on.
struct ChatTabEntry {
  std::string btnText;
  int curr = 0;
  int input = 0;
};

class ChatView : public XuiBaseView {
 public:
  ChatView();
  ~ChatView() override;

  // The group the tab bar is built from: home, cross, or cross on a land-war map or in the
  // cross endless trial.
  static std::vector<ChatTabEntry> ChooseTabGroup();
  // Does nothing without a list or messages; style 1 gives one-line rows.
  static void UpdateContentListView(ChatListView* list, const std::vector<ChatMsgPtr>* messages, int unread_num = 0,
                                    bool lock = false, int style = ChatListView::kBubble);

  // Shows the tab at once without the base's tab switch (a guild notice while open).
  void SetIndex(int index);
  void OpenPrivate(int index);
  bool IsPrivateIndex() const;
  bool IsPrivateOpen() const;
  void RefreshChannel();
  void RefreshSpeakerChannel();
  engine::EditBox* GetInputEdit() const;
  void GetMainRolePos();
  void SendMsgCallback() {}
  // A channel-menu choice: the tab that shows the channel, then that channel as input.
  void ChangeChannelCallBack(int channel);
  void FlushChatRoleList(int channel, const std::string& name = {});
  void OnClickHelp();
  // Calls the guild to the role's place: guild members at home only, after a confirmation.
  void OnClickGuildTransmit();
  void SlideOut();

  // For the HUD and tests.
  ChatListView* GetList(int tab) const;
  ChatListView* GetSpeakerList() const { return speaker_list_.get(); }
  ChatMsgInput* GetMsgInput() const { return input_.get(); }
  ListView* GetNearList() const { return near_list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetHelpAlert() const { return help_alert_.get(); }
  Alert* GetGuildTransmitAlert() const { return guild_transmit_alert_.get(); }
  const std::vector<ChatTabEntry>& GetTabGroup() const { return tab_group_; }
  int GetShowChannel() const { return show_channel_; }
  int GetInputChannel() const { return input_channel_; }
  int GetTempIndex() const { return temp_index_; }
  static int HelpCost();
  static int HelpCdTime();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FirstLoad();
  void BuildTabbar(engine::Node* root);
  void BindButtons();
  void TabShown(int index);
  void ApplyInputChannel(int channel);
  void UpdateHornBadge();
  void SetChannelCaption();
  void SlideIn();
  void ShowHelpCd();
  void HelpCountDown();
  void OnHelpConfirmed();
  void OnNearSelected(int index);

  std::vector<ChatTabEntry> tab_group_;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<TabbarFunUi> tabbar_fun_ui_;
  std::vector<std::unique_ptr<ChatListView>> lists_;
  std::unique_ptr<ChatListView> speaker_list_;
  std::unique_ptr<ListView> near_list_;
  engine::RefPtr<ChatMsgInput> input_;
  engine::RefPtr<engine::Layout> outside_;
  engine::RefPtr<engine::ImageView> horn_badge_;
  ViewPtr<Alert> help_alert_;
  ViewPtr<Alert> guild_transmit_alert_;
  TimerHandle help_timer_;
  int show_channel_ = CHANNEL_TYPE::ALL;
  int input_channel_ = CHANNEL_TYPE::ALL;
  int temp_index_ = 1;
  std::string pending_private_name_;
  std::optional<double> docked_x_;
  ScopedBinding on_flush_;

  // ---- The horn pop-up and the panes nothing opens yet (chat_view_panes.cpp) ----
 public:
  static constexpr double kRollLeftBound = 400;
  ChatTransmitPopView* GetTransmitPop() const { return transmit_pop_.get(); }
  void OpenTransmitPop(int type);

  void InitPrivate();
  void OnAddChat();
  void OpenFriendList();
  // The friend chosen in the friend list: its conversation, made when it has none, becomes current.
  void OnPickFriend(const SocietyRole& friend_role);
  void CloseCurrentPrivate();
  void OnClickListView(BaseRender* row, int index);
  void UpdatePrivateView(bool reload);
  // Both given: the partner's name in the colour of the sex; otherwise a blank header.
  void UpdatePrivateRich(std::optional<int> sex, std::string_view name);
  void CreateContentListView();
  void RemoveContentListView(int index);
  void UpdateContentVisible();
  void PrivateReleaseCallBack();
  // From 1, 0 for none; OpenPrivate sets it before the private tab shows.
  int GetCurPrivateIndex() const { return panes_.cur_index; }
  void SetCurPrivateIndex(int index) { panes_.cur_index = index; }

  void SetComTitleVisible(bool on);
  void UpdateRollTransmit();
  void UpdateRoll();

  void InitTopIcon();
  void OnRightIconClick(int i);

  void InitSetting();
  void CloseSetting();
  void MaskChannelMsg(int channel);
  void ShowIsPingbi(int channel);

  const ChatPaneState& GetPanes() const { return panes_; }

 private:
  void ReleasePanes();

  ViewPtr<ChatTransmitPopView> transmit_pop_ = MakeView<ChatTransmitPopView>();
  ChatPaneState panes_;
};
