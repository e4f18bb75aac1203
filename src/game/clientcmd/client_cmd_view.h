#pragma once
// The console's debug window: three buttons built in code (no window name, no layout table)
// and the blocked-tile overlay of the current map, which lives in the scene, not the window.
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

namespace engine {
class DrawNode;
class Node;
}  // namespace engine

class ClientCmdView : public XuiBaseView {
 public:
  static constexpr double kButtonWidth = 120;
  static constexpr double kButtonHeight = 50;
  static constexpr int kRowsPerTick = 10;
  static constexpr double kTickSeconds = 0.01;

  ClientCmdView();
  ~ClientCmdView() override;

  void OnClickBtnClose();
  void OnClickBtnBlock();
  void OnClickBtnAddChat();
  // A scene load: the overlay goes; the next "Block" builds it for the new map.
  void OnChangeScene();

  // The overlay's node in the scene, or null before the first "Block" and after a scene load.
  engine::Node* GetBlockShowNode() const { return block_show_node_.get(); }
  // Tile rows drawn so far.
  int GetBlockRowsDrawn() const { return block_rows_drawn_; }

  const std::vector<std::string> btn_list = {"Close", "Block", "AddChat"};

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  void BuildBlockShow();
  void DrawBlockRows();
  void RemoveBlockShow();

  engine::RefPtr<engine::Node> block_show_node_;
  engine::RefPtr<engine::DrawNode> block_draw_;
  TimerHandle block_timer_;
  int block_rows_drawn_ = 0;
};
