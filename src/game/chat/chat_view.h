#pragma once
// The chat window: the combined list of every channel but the horn, drawn row by row with
// the sender's name and the line's links, and the input bar that sends on the world channel.
#include <cstddef>
#include <memory>

#include "game/chat/chat_data.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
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
};
