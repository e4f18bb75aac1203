#pragma once
// Parts of the chat window that nothing in the game shows yet: the private pane, the horn
// strip's rolling line, the top icon row and the channel mask pane; and their cells.
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/chat/chat_horn_views.h"
#include "game/chat/chat_list_view.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/role_head_cell.h"
#include "runtime/timer_quest.h"

struct ChatPrivateObj;

// One conversation partner: head, name in the sex colour, level and the unread badge.
class ChatPrivateObjItem : public BaseRender {
 public:
  static constexpr double DEF_H = 100;
  explicit ChatPrivateObjItem(double width) : width_(width) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  double width_;
  engine::RefPtr<RoleHeadCell> head_;
  engine::RefPtr<engine::Text> name_, level_, unread_;
  engine::RefPtr<engine::ImageView> badge_;
};

// A top icon: background, picture at the centre, caption near the bottom.
class ChatViewIcon : public BaseRender {
 public:
  static constexpr double kSize = 80;
  void SetIcon(const std::string& path);
  void SetImgBg(const std::string& path);
  void SetWord(const std::string& path);
  void SetImgWordPos(double x, double y);
  void SetImgIconPos(double x, double y);
  void SetImgBgIsVisible(bool on);

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<engine::ImageView> bg_, icon_, word_;
};

// What the panes keep on the chat window.
struct ChatPaneState {
  // Private pane.
  int cur_index = 0;
  int touch_index = 0;
  std::vector<std::unique_ptr<ChatListView>> content_lists;
  engine::RefPtr<engine::EditBox> name_edit;
  engine::RefPtr<engine::RichText> header;
  std::unique_ptr<ListView> obj_list;
  // Horn strip.
  engine::RefPtr<engine::Layout> strip;
  double strip_width = 0;
  engine::RefPtr<engine::RichText> roll_line;
  bool is_rolling = false;
  TimerHandle roll_timer;
  // Top icons.
  engine::RefPtr<engine::Layout> top_icons;
  std::vector<engine::RefPtr<ChatViewIcon>> icons;
};
