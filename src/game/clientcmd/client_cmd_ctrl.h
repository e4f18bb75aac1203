#pragma once
// The developer console: "/cmd" lines from the chat and horn inputs run named commands (only in
// a development build), the debug window and the memory overlay; and two duties of every
// build: the texture watchdog and the back key.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/ref.h"
#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/runner.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class Alert;
class ClientCmdView;
namespace engine {
class Layout;
class Text;
}  // namespace engine

class ClientCmdCtrl : public BaseController,
                      public RunObj,
                      public Singleton<ClientCmdCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ClientCmdCtrl] Attempt to create singleton twice!";
  static constexpr int kRunPriority = 4;
  static constexpr std::size_t kMemClearValue = 838860800;  // 800 MiB
  static constexpr std::size_t kMemMinValue = 524288000;    // 500 MiB
  static constexpr int kMaxTestAddChat = 1000;
  using CmdFunc = std::function<void(const std::string& arg)>;
  using BytesSource = std::function<std::size_t()>;

  ClientCmdCtrl();
  ~ClientCmdCtrl() override;

  // One console line; nothing outside a development build.
  void Cmd(std::string_view line);
  void RegCmdFunc(std::string word, std::string_view description, CmdFunc fn);
  void InitConsoleCmd();

  void Update(double now, double elapsed) override;
  void ClearMemory();
  // ClearMemory only from mem_min_value bytes of textures on.
  void MiniClearMemory();
  bool IsMemoryLack() const { return is_memory_lack_; }
  void OnMemoryInfo();
  void OnKeypad(engine::KeyCode key);
  void OnLoadingSceneEnter(int scene_id);

  ClientCmdView* GetView() const { return view_.get(); }
  Alert* GetEndGameAlert() const { return end_game_alert_.get(); }
  // The memory overlay's panel, or null while there is none.
  engine::Layout* GetMemoryPanel() const { return memory_info_.layout.get(); }
  bool IsGcReporting() const { return gc_timer_.Active(); }
  bool IsAddingChat() const { return chat_timer_.Active(); }
  // Where the watchdog reads the texture cache's size (the sheet cache unless a test says).
  void SetTextureBytesSource(BytesSource fn) { texture_bytes_ = std::move(fn); }

 private:
  struct MemoryInfo {
    engine::RefPtr<engine::Layout> layout;
    engine::RefPtr<engine::Text> text_uss, text_pss, text_rss;
  };

  std::size_t TextureBytes() const;
  void CloseMemoryInfo();
  void GcCmd(const std::string& arg);
  void MemCmd(const std::string& arg);
  void AddChatCmd(const std::string& arg);
  void TestAddChatCmd(const std::string& arg);
  void LogNodeCount() const;
  void LogRefCount() const;
  void LogHeapSize() const;

  ViewPtr<ClientCmdView> view_;
  std::map<std::string, CmdFunc, std::less<>> cmd_func_list_;
  ViewPtr<Alert> end_game_alert_;
  bool mem_info_is_open_ = false;
  double last_mem_info_time_ = 0;
  MemoryInfo memory_info_;
  double last_check_mem_time_ = 0;
  std::size_t mem_clear_value_ = kMemClearValue;
  std::size_t mem_min_value_ = kMemMinValue;
  std::int64_t mach_mem_value_ = 0;
  bool is_memory_lack_ = false;
  TimerHandle gc_timer_;
  std::size_t last_mem_count_ = 0;
  TimerHandle chat_timer_;
  BytesSource texture_bytes_;
};
