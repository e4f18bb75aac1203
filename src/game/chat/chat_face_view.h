#pragma once
// The face picker: faces 01-32 go into the line being typed as "/NN", big faces go out at once
// as an animation over the player's character. The unused big-face window of fourteen cells
// comes with it.
#include <memory>
#include <string_view>

#include "game/common/tabbar.h"
#include "game/events/chat_types.h"
#include "game/common/xui_base_view.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

// The two-tab bar of a picker, titled by the Chat texts' list `titles_key`, on its placeholder.
std::unique_ptr<Tabbar> MakeChatPickerTabbar(XuiBaseView& view, std::string_view parent_name, std::string_view ph,
                                             std::string_view titles_key, Tabbar::SelectCallBack on_select);

class ChatFaceView : public XuiBaseView {
 public:
  static constexpr int kFaceCount = 32;
  static constexpr int kBigFaceCount = BIG_FACE_COUNT;
  static constexpr int kCols = 7;
  static constexpr int kRows = 4;
  static constexpr int kBigFaceAnimBase = BIG_FACE_ANIM_BASE;

  ChatFaceView();
  ~ChatFaceView() override;

  void SetPosition(double x, double y);
  // Faces go into this box instead of the chat input's; forgotten at close.
  void SetEditOpen(engine::EditBox* edit);
  void OnClickFace(int n);
  void OnClickBigFace(int k);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // A scrolling page of cells over the page placeholder; `make` builds cell n at its centre.
  engine::RefPtr<engine::ScrollView> MakePages(int count, const std::string& name,
                                               const std::function<void(engine::Node*, int, double, double)>& make);
  void CreateFacePage();
  void CreateBigFacePage();

  engine::EditBox* edit_text_ = nullptr;
  engine::RefPtr<engine::ScrollView> face_page_;
  engine::RefPtr<engine::ScrollView> big_face_page_;
  std::unique_ptr<Tabbar> tabbar_;
};

// Fourteen big faces (animations 100-113) in three rows of five; a tap does nothing.
class ChatBigFaceView : public XuiBaseView {
 public:
  static constexpr int kCount = 14;
  static constexpr int kCols = 5;
  static constexpr int kRows = 3;
  ChatBigFaceView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
