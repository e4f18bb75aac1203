/*
 * Runs typed console lines and, beside them, a periodic texture memory check, a memory overlay and
 * the Back key's exit prompt. The constructor fills a table of words and handlers, binds the
 * events and registers for updates; Cmd later splits a line and looks its first word up in that
 * table. Update drives the overlay and the memory check from two separate time stamps. Only Cmd
 * depends on IS_DEBUG, so the memory check and the exit prompt work in release builds too. The
 * "mem" command and Update share the overlay's open flag and time stamp.
 */
#include "game/clientcmd/client_cmd_ctrl.h"

#include <malloc.h>

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "agent/agent_adapter.h"
#include "audio/audio_manager.h"
#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/render_group.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/platform/random.h"
#include "engine/platform/res_manager.h"
#include "engine/services.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/effect/particle_system.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/login/login_controller.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/obj/role.h"
#include "game/scene/scene.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/task/task_data.h"
#include "game/guide/story.h"
#include "game/task/task_guide.h"
#include "net/game_net.h"
#include "runtime/format_text.h"
#include "runtime/process.h"
#include "runtime/script_globals.h"

namespace {
// The last disconnect reason, kept in the data cache so it outlives a restart.
constexpr std::string_view kCacheDisconnectReason = "CACHE_DISCONNECT_REASON";
// This and the next interval are added to time stamps taken from Update's clock, so they must be
// in that clock's unit.
constexpr double kMemInfoInterval = 1;
constexpr double kMemCheckInterval = 2;
// Shared by the heap report and the chat flood, so a change here alters the pace of both.
constexpr double kReportInterval = 0.1;

// Splits on spaces only, and a run of spaces gives no empty words: "a  b" yields "a" and "b". The
// results are views into the line, so the caller must keep its text alive while using them.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    // After the last space find returns npos; the min turns that into the line's length, so the
    // final word is kept and the next step ends the loop.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Accepts the text only if all of it is one number that fits T: "12" gives 12, while "12x", "+5",
// " 5", an empty text and an overflowing value give nullopt. Callers choose their own fallback or
// refuse the command.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use and still reports success, so the end
  // pointer must be checked to reject "12x".
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Counts bytes in blocks malloc has handed out, not the memory the process holds. mallinfo2 has
// size_t fields, where the older mallinfo overflows its int fields on large heaps.
std::size_t HeapBytes() { return mallinfo2().uordblks; }

// Rounds down: 1572864 bytes, one and a half MiB, gives 1.
std::size_t WholeMiB(std::size_t bytes) { return bytes / 1024 / 1024; }

Scene* TheScene() { return Scene::Instance; }
}  // namespace

ClientCmdCtrl::ClientCmdCtrl() {
  // An object that doesn't hold the singleton slot stays inert: no view, no commands, no events
  // and no updates. The destructor makes the same test, so such an object doesn't tear down what
  // it never set up.
  if (Instance != this) return;
  view_ = MakeView<ClientCmdView>();
  if (const engine::DeviceInfo* device = engine::Services::Get().device) mach_mem_value_ = device->GetDeviceMemSize();
  InitConsoleCmd();
  Bind(LayerEventType::KEYBOARD_RELEASED, [this](engine::KeyCode key) { OnKeypad(key); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int scene_id) { OnLoadingSceneEnter(scene_id); });
  // A disconnect without a reason is stored as the text "nil", which "showdisconnect" later prints
  // as it stands.
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [](std::optional<DisconnectReason> reason, const std::string&) {
    engine::DataCacheSet(kCacheDisconnectReason, reason ? std::string(net::DisconnectReasonName(*reason)) : "nil");
  });
  Runner::AddRunObj(this, kRunPriority);
}

ClientCmdCtrl::~ClientCmdCtrl() {
  if (Instance != this) return;
  // Updates stop first, so none can rebuild the overlay that the next line removes.
  Runner::RemoveRunObj(this);
  CloseMemoryInfo();
  view_.reset();
  end_game_alert_.reset();
}

// The first word picks the handler and the rest is joined again with single spaces, so "/gm  hello
// all" calls "/gm" with "hello all". A blank line or an unknown word is ignored without a message.
void ClientCmdCtrl::Cmd(std::string_view line) {
  if (!Globals().IS_DEBUG) {
    if (engine::logging::FirstTime("ClientCmdCtrl:release"))
      Log("ClientCmdCtrl: console lines run only in a development build");
    return;
  }
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty()) return;
  std::string arg;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (i > 1) arg += ' ';
    arg += words[i];
  }
  const std::string_view word = words[0];
  // Handlers may throw, and "error" does so on purpose. Both catch blocks end in the log, so a
  // failing command doesn't reach the caller; the second takes exceptions not derived from
  // std::exception.
  try {
    // "texture" and "fps" are answered before the table lookup, so a handler registered under
    // either word would not be reached.
    if (word == "texture") {
      if (const engine::SheetCache* sheets = engine::SheetCache::Current()) {
        for (const auto& s : sheets->List()) Log("texture: ", s.path, " refs ", s.refs, " ", s.bytes / 1024, " KB");
      }
      return;
    }
    if (word == "fps") {
      engine::Stats::SetDisplay(arg == "on");
      return;
    }
    auto it = cmd_func_list_.find(word);
    if (it == cmd_func_list_.end()) return;
    it->second(arg);
  } catch (const std::exception& e) {
    ErrorLog("ClientCmdCtrl: \"", word, "\" failed: ", e.what());
  } catch (...) {
    ErrorLog("ClientCmdCtrl: \"", word, "\" failed");
  }
}

// The description is not stored; it only documents the call site. Registering a word again
// replaces its earlier handler.
void ClientCmdCtrl::RegCmdFunc(std::string word, std::string_view /*description*/, CmdFunc fn) {
  cmd_func_list_[std::move(word)] = std::move(fn);
}

// A handler gets an empty text when the word stands alone. On/off commands compare with one exact
// word, "on" or "true" depending on the command, and take anything else as off. Other systems are
// looked up when a command runs, not here, because they may be absent at either time.
void ClientCmdCtrl::InitConsoleCmd() {
  RegCmdFunc("open", "toggles the debug window", [this](const std::string&) {
    if (view_) view_->Open();
  });
  RegCmdFunc("disconnect", "drops the game connection", [](const std::string&) {
    if (net::GameNet::Instance) net::GameNet::Instance->DisconnectGameServer(net::DISCONNECT_REASON_CMD_CLOSE);
  });
  RegCmdFunc("/gm", "says the text on the world channel", [](const std::string& arg) {
    if (ChatCtrl::Instance) ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, arg);
  });
  RegCmdFunc("pos", "tiles on the name boards", [](const std::string& arg) {
    // The flag is set before the scene test, so it holds even with no scene loaded, and before the
    // refresh, so that boards are rebuilt with the new value.
    Globals().Slot<GlobalData>().is_show_role_pos = arg == "on";
    Scene* scene = TheScene();
    if (!scene) return;
    for (Role* role : scene->GetRoleList()) role->RefreshNameBoard();
    if (MainRole* main = scene->GetMainRole()) main->RefreshNameBoard();
  });
  RegCmdFunc("effect", "plays a particle effect", [](const std::string& arg) {
    Log("ShowParticleEffect------", arg);
    std::string_view name;
    // Only three arguments lead to an effect: "test", which is translated to "testeffect", and the
    // two flower names, which pass unchanged. Others are logged and dropped.
    if (arg == "test") name = "testeffect";
    if (arg == "Effect_Red_Flower" || arg == "Effect_Blue_Flower") name = arg;
    if (name.empty()) return;
    const engine::GameScene* scene = engine::GameScene::Current();
    const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{};
    ParticleSystem::PlayEffect(name, nullptr, {screen.width / 2, screen.height / 2});
  });
  RegCmdFunc("nodecount", "counts the scene's nodes", [this](const std::string&) { LogNodeCount(); });
  RegCmdFunc("refcount", "counts the live engine objects", [this](const std::string&) { LogRefCount(); });
  RegCmdFunc("acce", "accelerometer input", [](const std::string& arg) {
    if (HandleRenderUnit::Instance) HandleRenderUnit::Instance->SetAccelerometerEnabled(arg == "on");
  });
  RegCmdFunc("gc", "C heap report", [this](const std::string& arg) { GcCmd(arg); });
  RegCmdFunc("wifi", "network state",
             [](const std::string&) { Log("wifi is ", engine::Platform::isWifiOpen() ? "open" : "close"); });
  RegCmdFunc("mem", "memory overlay and clearing", [this](const std::string& arg) { MemCmd(arg); });
  RegCmdFunc("stop", "ends the game", [](const std::string&) { Process::Quit(0); });
  RegCmdFunc("rolecount", "roles in the scene", [](const std::string&) {
    Scene* scene = TheScene();
    if (!scene) return;
    int total = 0, shown = 0;
    for (Role* role : scene->GetRoleList()) {
      ++total;
      if (role->GetDrawObj().IsVisible()) ++shown;
    }
    Log("========role total_count:", total, " show_count:", shown);
  });
  for (const char* word : {"funopen", "funclose", "zoome", "actedit", "fly", "test"})
    RegCmdFunc(word, "accepted, does nothing", [](const std::string&) {});
  RegCmdFunc("addchat", "system chat flood", [this](const std::string& arg) { AddChatCmd(arg); });
  RegCmdFunc("gmauto", "task GM auto", [](const std::string&) {
    if (TaskGuide::Instance) TaskGuide::Instance->SetGmAuto();
  });
  RegCmdFunc("camera", "camera scale", [](const std::string& arg) {
    // A missing or unreadable number means 1, so a bare "camera" puts the scale back to 1.
    const double scale = ParseNumber<double>(arg).value_or(1);
    Log("Camera-scale：", scale);
    if (Scene* scene = TheScene()) scene->SetSceneCameraScaleTo(scale, 1);
  });
  RegCmdFunc("error", "test dump, or a failing command", [](const std::string& arg) {
    if (arg == "c" || arg == "C") {
      engine::Platform::testDump();
      return;
    }
    // Caught in Cmd: "error x" logs that "error" failed with "console error test: x".
    throw std::runtime_error("console error test: " + arg);
  });
  RegCmdFunc("guide", "starts a tutorial guide", [](const std::string& arg) {
    // The id is tested before it is used; unlike "movieguide", a bad id is ignored without a log
    // line.
    if (std::optional<int> id = ParseNumber<int>(arg); id && GuideCtrl::Instance) GuideCtrl::Instance->TestGuide(*id);
  });
  RegCmdFunc("movieguide", "plays a movie guide", [](const std::string& arg) {
    std::optional<int> id = ParseNumber<int>(arg);
    if (!id) {
      Log("ClientCmdCtrl: movieguide needs a guide id, not \"", arg, "\"");
      return;
    }
    if (MovieGuideCtrl::Instance) MovieGuideCtrl::Instance->StartGuide(*id);
  });
  RegCmdFunc("exec", "developer hook",
             [](const std::string&) { Log("ClientCmdCtrl: exec: this build has no developer hook"); });
  RegCmdFunc("npctalktime", "NPC talk seconds", [](const std::string& arg) {
    std::optional<double> seconds = ParseNumber<double>(arg);
    if (!seconds) {
      Log("ClientCmdCtrl: npctalktime needs a number, not \"", arg, "\"");
      return;
    }
    TaskData::NPC_TALK_TIME = *seconds;
  });
  RegCmdFunc("printmapinfo", "scene and tile", [](const std::string&) {
    Scene* scene = TheScene();
    MainRole* role = scene ? scene->GetMainRole() : nullptr;
    if (!role) return;
    Log("玩家所在地图信息:", scene->GetSceneId(), " ", role->GetLogicPos().x, " ", role->GetLogicPos().y);
  });
  RegCmdFunc("clearchatcd", "chat cool-downs",
             [](const std::string& arg) { ChatMsgInput::Is_Open_Send_CD() = arg == "on"; });
  RegCmdFunc("testaddchat", "world chat records", [this](const std::string& arg) { TestAddChatCmd(arg); });
  RegCmdFunc("openview", "opens a window", [](const std::string& arg) {
    if (ViewManager::Instance) ViewManager::Instance->Open(arg);
  });
  RegCmdFunc("checkchatplatform", "chat platform check",
             [](const std::string& arg) { Globals().Slot<GlobalData>().is_chat_check_platform = arg == "true"; });
  RegCmdFunc("changespid", "channel code", [](const std::string& arg) {
    if (AgentAdapter* agent = AgentAdapter::Current()) agent->test_spid = arg;
  });
  RegCmdFunc("changerange", "role hide range", [this](const std::string& arg) {
    std::optional<int> range = ParseNumber<int>(arg);
    // 0 is a valid range; negative numbers and text that isn't a whole number leave the old range
    // in place.
    if (!range || *range < 0) {
      Log("ClientCmdCtrl: changerange needs a number of 0 or more, not \"", arg, "\"");
      return;
    }
    if (Scene* scene = TheScene()) scene->check_all_hide_range = *range;
    // Fired after the range is stored, so listeners that read it see the new value. It also fires
    // when there is no scene.
    Fire(SceneEventType::SCENE_ROLE_RANGE_CHANGE);
  });
  RegCmdFunc("setescort", "automatic escort", [](const std::string& arg) {
    Scene* scene = TheScene();
    if (MainRole* role = scene ? scene->GetMainRole() : nullptr) role->SetIsAutoEscort(arg == "true");
  });
  RegCmdFunc("ignorechatlimit", "chat channel requirements", [](const std::string& arg) {
    if (ChatCtrl::Instance) ChatCtrl::Instance->Data().is_ignore_limit = arg == "true";
  });
  RegCmdFunc("quickconnect", "quick reconnect", [](const std::string&) {
    Log("快速连接请求");
    if (!LoginController::Instance) return;
    LoginController::Instance->CAN_QUICK_CONNECT = true;
    LoginController::Instance->QuicklyReconnect();
  });
  RegCmdFunc("showdisconnect", "last disconnect reason", [](const std::string&) {
    std::string reason = engine::DataCacheGet(kCacheDisconnectReason);
    // An empty cache entry also prints "nil", so "nothing recorded" and "recorded without a
    // reason" look the same here.
    if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(reason.empty() ? "nil" : reason);
  });
  RegCmdFunc("useitem", "use the bag's first stack of an item id", [](const std::string& arg) {
    // Text that isn't a number becomes id 0 and takes the same lookup; the log line prints the
    // text as typed, not the parsed id.
    const int id = ParseNumber<int>(arg).value_or(0);
    ItemPtr item = ItemData::Instance ? ItemData::Instance->GetOneItem(id) : nullptr;
    if (!item || !BagCtrl::Instance) {
      Log("useitem: no item ", arg, " in the bag");
      return;
    }
    BagCtrl::Instance->SendUseItemByItem(*item, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
  });
  RegCmdFunc("openuseitem", "item-use echo", [](const std::string& arg) { BagCtrl::SetShowUseLogic(arg); });
  RegCmdFunc("changesetdata", "one setting by index", [](const std::string& arg) {
    const std::vector<std::string_view> words = SplitWords(arg);
    // Missing or unreadable parts count as 0, so "changesetdata 5" gives index 5 the value 0. The
    // local data and the request to the server are guarded separately, so one can happen without
    // the other.
    const int index = words.size() > 0 ? ParseNumber<int>(words[0]).value_or(0) : 0;
    const std::int64_t value = words.size() > 1 ? ParseNumber<std::int64_t>(words[1]).value_or(0) : 0;
    Log("手动设置数据:", index, " ", value);
    if (SettingData::Instance) SettingData::Instance->SetDataByIndex(index, value);
    if (SettingCtrl::Instance) SettingCtrl::Instance->SendChangeHotkeyReq(index, value);
  });
  RegCmdFunc("zhuagui", "auto-collect in scene 104 (0|1)", [](const std::string& arg) {
    // Any whole number other than 0 switches it on; a bare word or other text switches it off.
    Globals().Slot<StoryGlobals>().guajizhuagui = ParseNumber<int>(arg).value_or(0) != 0;
  });
}

// Each stamp is set to the current time, not moved on by one interval, so a long frame causes one
// late run and no series of catch-up runs. With a stamp of 10 and an interval of 1, the overlay
// refreshes at the first update from 11 on.
void ClientCmdCtrl::Update(double now, double /*elapsed*/) {
  if (mem_info_is_open_ && last_mem_info_time_ + kMemInfoInterval <= now) {
    last_mem_info_time_ = now;
    OnMemoryInfo();
  }
  if (last_check_mem_time_ + kMemCheckInterval <= now) {
    last_check_mem_time_ = now;
    // Checked whether or not the overlay is open. While usage stays at or above the limit, the
    // clearing repeats at every check.
    is_memory_lack_ = TextureBytes() >= mem_clear_value_;
    if (is_memory_lack_) ClearMemory();
  }
}

// A texture_bytes_ callback, when set, replaces the sheet cache's own total. With neither, the
// result is 0, which stays below any limit greater than 0.
std::size_t ClientCmdCtrl::TextureBytes() const {
  if (texture_bytes_) return texture_bytes_();
  const engine::SheetCache* sheets = engine::SheetCache::Current();
  return sheets ? sheets->TotalBytes() : 0;
}

// Doesn't look at any limit itself; Update and MiniClearMemory test theirs first, while "mem cls"
// clears at once. Managers that don't exist are skipped. is_memory_lack_ isn't touched here and
// changes only at Update's next check.
void ClientCmdCtrl::ClearMemory() {
  engine::Platform::clearUnusedAnimate(false);
  if (engine::ResManager* res = engine::Services::Get().res) res->ClearUnused(false);
  if (engine::SheetCache* sheets = engine::SheetCache::Current()) sheets->RemoveUnused();
  if (AudioManager::Instance) AudioManager::Instance->ClearAllNpcEffect();
}

// Tests mem_min_value_ instead of Update's mem_clear_value_, and only when called, not on a timer.
void ClientCmdCtrl::MiniClearMemory() {
  if (TextureBytes() >= mem_min_value_) ClearMemory();
}

// Builds the overlay on the first refresh and afterwards only rewrites its three texts. Without a
// core scene it returns, and Update tries again one interval later.
void ClientCmdCtrl::OnMemoryInfo() {
  if (!memory_info_.layout) {
    engine::GameScene* scene = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetCoreScene() : nullptr;
    if (!scene) return;
    auto layout = engine::Layout::Create();
    layout->SetName("client_cmd_memory_info");
    layout->SetContentSize({300, 60});
    layout->SetAnchorPoint({0.5, 0.5});
    // The anchor is the centre and the box is 300 by 60, so it sits flush with the right edge and
    // with y = 0: on a screen 960 wide the centre is 810 and the box spans 660 to 960.
    layout->SetPosition(scene->GetScreenSize().width - 150, 30);
    layout->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    layout->SetBackGroundColor(engine::Color3B{0, 0, 0});
    layout->SetBackGroundColorOpacity(160);
    auto line = [&](double y) {
      auto text = engine::Text::Create({}, 18);
      text->SetAnchorPoint({0, 0.5});
      text->SetTextHorizontalAlignment(engine::Text::HAlign::Left);
      text->SetPosition(4, y);
      layout->AddChild(text);
      return text;
    };
    // The lines are 20 apart to fit three texts of size 18 into the height of 60.
    memory_info_.text_uss = line(50);
    memory_info_.text_pss = line(30);
    memory_info_.text_rss = line(10);
    scene->GetGroup(GRQ_UI_UP)->AddChild(layout);
    // Set last, so a non-null layout means the three texts exist as well; the updates below rely
    // on that.
    memory_info_.layout = layout;
  }
  engine::DeviceInfo::MemStatus mem;
  if (const engine::DeviceInfo* device = engine::Services::Get().device) mem = device->GetMemStatus();
  // A negative size is raised to 0 before the cast, since it would otherwise wrap to a huge
  // unsigned number.
  const auto mach =
      static_cast<std::int64_t>(WholeMiB(static_cast<std::size_t>(std::max<std::int64_t>(0, mach_mem_value_))));
  memory_info_.text_uss->SetString(FormatText("USS: %d KB MACHIE:%d MB", mem.uss_kb, mach));
  // CLS is the limit at which Update clears memory and TMU below is the present texture total, so
  // the overlay shows how near the next clearing is. Both are rounded down to whole MiB, while the
  // test itself compares bytes.
  memory_info_.text_pss->SetString(
      FormatText("PSS: %d KB CLS:%d MB", mem.pss_kb, static_cast<std::int64_t>(WholeMiB(mem_clear_value_))));
  memory_info_.text_rss->SetString(
      FormatText("RSS: %d KB TMU: %d MB", mem.rss_kb, static_cast<std::int64_t>(WholeMiB(TextureBytes()))));
}

// Used by "mem off" and by the destructor. Dropping the references as well as the node makes the
// next OnMemoryInfo build a new overlay; if none was built, only the flag changes.
void ClientCmdCtrl::CloseMemoryInfo() {
  mem_info_is_open_ = false;
  if (memory_info_.layout) memory_info_.layout->RemoveFromParent();
  memory_info_ = {};
}

void ClientCmdCtrl::OnKeypad(engine::KeyCode key) {
  if (key != engine::KeyCode::Back) return;
  AgentAdapter* agent = AgentAdapter::Current();
  // An agent that reports an exit dialog of its own takes the key, and the game's prompt is not
  // created.
  if (agent && agent->HasOpenExitDialog()) {
    agent->OpenExitDialog();
    return;
  }
  // Created at the first Back press and kept for later ones. The game ends only from its OK
  // callback, not from the key itself.
  if (!end_game_alert_) {
    end_game_alert_ = MakeView<Alert>();
    end_game_alert_->open_mode = OpenMode::OpenToggle;
    end_game_alert_->SetLableString(Language::Text("Common", "IsEndGame"));
    end_game_alert_->SetOkFunc([] { engine::Platform::endGame(); });
  }
  end_game_alert_->zorder = COMMON_CONSTS::ZORDER_ENDGAME;
  end_game_alert_->Open();
}

void ClientCmdCtrl::OnLoadingSceneEnter(int /*scene_id*/) {
  if (view_) view_->OnChangeScene();
}

// Controls a report on the C heap; an unknown or empty argument does nothing.
void ClientCmdCtrl::GcCmd(const std::string& arg) {
  if (arg == "count") {
    LogHeapSize();
  } else if (arg == "collect" || arg == "step") {
    // The C heap has no incremental step: one trim serves both.
    malloc_trim(0);
  } else if (arg == "on") {
    // A second "on" keeps the running timer and its last reading.
    if (gc_timer_.Active()) return;
    // Read before the timer starts, so that the first report has a value to compare with.
    last_mem_count_ = HeapBytes();
    gc_timer_ = GlobalTimerQuest::AddRunQuest(
        [this] {
          const std::size_t now = HeapBytes();
          // The bar of equal signs marks a reading lower than the previous one: 5000 KB followed
          // by 4000 KB prints it, an unchanged value doesn't.
          Log(now < last_mem_count_ ? "============" : "", "heap: ", now / 1024, " KB");
          last_mem_count_ = now;
        },
        kReportInterval);
  } else if (arg == "off") {
    gc_timer_.Cancel();
  }
}

void ClientCmdCtrl::MemCmd(const std::string& arg) {
  if (arg == "on") {
    mem_info_is_open_ = true;
    // Zeroing the stamp makes the overlay appear at the next update, provided the clock has
    // reached 1, instead of waiting out an interval.
    last_mem_info_time_ = 0;
  } else if (arg == "off") {
    CloseMemoryInfo();
  } else if (arg == "cls") {
    ClearMemory();
  } else if (arg == "log") {
    malloc_trim(0);
    LogHeapSize();
    LogNodeCount();
    LogRefCount();
    Log("texture mem:", TextureBytes() / 1024, "KB");
  }
}

// "on" during a running flood is ignored, so timers don't pile up; arguments other than "on" and
// "off" do nothing.
void ClientCmdCtrl::AddChatCmd(const std::string& arg) {
  if (arg == "off") {
    chat_timer_.Cancel();
    return;
  }
  if (arg != "on" || chat_timer_.Active()) return;
  chat_timer_ = GlobalTimerQuest::AddRunQuest(
      [] {
        std::string text = "我是一条系统消息:  以下是凑字数的---------------------------------------！";
        // A draw of 1 adds a second part, so the flood mixes shorter and longer messages.
        if (engine::Random::Int(0, 1) == 1) text += "  再凑一段-----------------------------------------！";
        // Tested at every tick, because the chat controller may go away while the timer runs.
        if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(text);
      },
      kReportInterval);
}

// Takes a count, a content type and a content, which default to 1, 0 and an empty text. The
// content is a single word: "3 0 hi there" adds three records that say "hi".
void ClientCmdCtrl::TestAddChatCmd(const std::string& arg) {
  const std::vector<std::string_view> words = SplitWords(arg);
  int count = words.size() > 0 ? ParseNumber<int>(words[0]).value_or(1) : 1;
  // Keeps a typed number from adding an unlimited number of records; a negative count becomes 0
  // and adds none.
  count = std::clamp(count, 0, kMaxTestAddChat);
  const int content_type = words.size() > 1 ? ParseNumber<int>(words[1]).value_or(0) : 0;
  const std::string content = words.size() > 2 ? std::string(words[2]) : std::string();
  if (!ChatCtrl::Instance) return;
  for (int i = 0; i < count; ++i) {
    // Built anew in each round, because the previous record was moved into the chat controller.
    ChatMsgInfo record = ChatData::CreateMsgInfo();
    record.channel_type = CHANNEL_TYPE::WORLD;
    record.content_type = content_type;
    record.content = content;
    ChatCtrl::Instance->AddChannelMsg(std::move(record));
  }
}

void ClientCmdCtrl::LogNodeCount() const {
  const engine::GameScene* scene = engine::GameScene::Current();
  // Prints 0 when there is no current scene.
  Log("all_node_count:", scene ? engine::Platform::CountSceneNodes(*scene) : 0);
}

void ClientCmdCtrl::LogRefCount() const { Log("all_ref_count:", engine::Platform::getRefCount()); }

// The figure is the C heap's bytes in use, rounded down to whole KB; texture memory is logged
// separately by "mem log".
void ClientCmdCtrl::LogHeapSize() const { Log("gc count: ", HeapBytes() / 1024, " KB"); }
