#pragma once
// The chat window: the combined list of every channel but the horn, drawn row by row with
// the sender's name and the line's links, and the input bar that sends on the world channel.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "game/chat/chat_data.h"
#include "game/chat/chat_view_panes.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// One message: the sender (escaped: his name is his own text) and the line's rich text.
class ChatItemRender : public LayoutCell {
 public:
  explicit ChatItemRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {640, 60}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RichText* rich_name_ = nullptr;
  engine::RichText* rich_content_ = nullptr;
};

class ChatView : public XuiBaseView {
 public:
  ChatView();
  ~ChatView() override;

  ListView* GetList() const { return list_.get(); }
  void OnClickSend();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  // Serial of the newest row shown: an unchanged list is not rebuilt.
  std::int64_t shown_last_ = -1;
  std::size_t shown_count_ = 0;
  ScopedBinding on_flush_;

  // ---- The horn pop-up and the panes nothing opens yet (chat_view_panes.cpp) ----
 public:
  static constexpr double kRollLeftBound = 400;
  ChatTransmitPopView* GetTransmitPop() const { return transmit_pop_.get(); }
  void OpenTransmitPop(int type);

  void InitPrivate();
  void OnAddChat();
  void OpenFriendList();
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
