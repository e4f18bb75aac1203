#pragma once
// The letterboxed dialog of story scenes: black bars top and bottom, the speaker's portrait
// (it changes sides whenever the speaker changes), the line in a box along the bottom, a hint to
// tap on and a skip button. A tap anywhere goes on; the skip button ends the story. The story
// player owns the one instance and opens it for each spoken line; it has no window name.
#include <functional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/xui_base_view.h"
#include "runtime/singleton_slot.h"

class StoryDialog : public XuiBaseView, public Singleton<StoryDialog, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[StoryDialog] Attemp to create a singleton twice !";
  static constexpr const char* kRootName = "story_dialog";
  static constexpr const char* kSkipButton = "story_skip";
  static constexpr const char* kHeadPic = "story_head_pic";
  static constexpr const char* kContent = "story_content";
  static constexpr const char* kGoon = "story_goon";
  static constexpr int kDefaultPortrait = 146;
  static constexpr double kFontSize = 24;
  static constexpr double kPortraitY = 300;

  StoryDialog();

  // One spoken line: the portrait number, the text (rich-text markup of the table), what a tap
  // does and what the skip button does.
  void DoDialog(int actor_id, std::string content, std::function<void()> on_tap, std::function<void()> on_skip);
  void ClickHandler();
  void SkipHandler();

  bool IsHeadPicRight() const { return head_pic_right_; }
  int GetActorId() const { return actor_id_; }
  const std::string& GetContent() const { return content_; }
  engine::ImageView* GetHeadPic() const { return head_pic_.get(); }
  engine::RichText* GetContentNode() const { return content_node_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  bool head_pic_right_ = true;
  int old_actor_id_ = 0;
  bool has_old_actor_ = false;
  int actor_id_ = 0;
  std::string content_;
  std::function<void()> dialog_end_callback_;
  std::function<void()> skip_call_back_;
  engine::RefPtr<engine::ImageView> head_pic_;
  engine::RefPtr<engine::RichText> content_node_;
};
