#pragma once
// The voice messages of the run, one ArmSound per voice file name, and their play list. Owned
// by the chat controller.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/chat/arm_sound.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

class ChatRecordMgr : public Singleton<ChatRecordMgr, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChatRecordMgr]:Attempt to create singleton twice!";
  static constexpr std::size_t kMaxPlayList = 100;
  // Recorders leave their files in this folder of the data path; none larger is uploaded.
  static constexpr std::string_view kRecordFolder = "record";
  static constexpr std::uintmax_t kMaxRecordBytes = 256 * 1024;

  // Plays the current message once its file arrives, and the next unheard one after each end.
  ChatRecordMgr();
  // Empties the voice cache.
  ~ChatRecordMgr();
  ChatRecordMgr(const ChatRecordMgr&) = delete;
  ChatRecordMgr& operator=(const ChatRecordMgr&) = delete;

  // The message of that name, made and appended to the play list the first time. The list
  // keeps the latest kMaxPlayList: older ones leave it stopped (and stay known by name), the
  // play position moving back with them, never below 1. Nothing for a name that is not a
  // voice file name.
  ArmSound* AddSoundByName(std::string_view name, int channel);
  ArmSound* GetSoundByName(std::string_view name) const;
  const std::deque<ArmSound*>& GetPlayList() const { return sound_play_list_; }
  int GetPlayIndex() const { return sound_play_index_; }
  // (play list position from 1, message), or (-1, null) for a name not in the list.
  std::pair<int, ArmSound*> GetSoundIndexWithListByName(std::string_view name) const;

  // When nothing plays: from the current position on, the first unheard message of another
  // role on a channel whose voice plays by itself becomes current and plays.
  void AutoNextValidSound();
  // A tap on a voice item: that message becomes current and plays; nothing for a name that
  // left the play list.
  void HandPlayBySoundName(std::string_view name);

  // The file a recorder reported (absolute, or relative to the data path) when it is a regular
  // file inside the record folder of at most kMaxRecordBytes; nothing, with one log line,
  // otherwise.
  static std::optional<std::filesystem::path> CheckRecordedFile(std::string_view path);
  // The Chat text for a recorder that refused to start: on iPhone and iPad that is the
  // microphone permission.
  static std::string_view StartFailTextKey();

 private:
  std::map<std::string, std::unique_ptr<ArmSound>, std::less<>> sound_name_dic_;
  std::deque<ArmSound*> sound_play_list_;
  int sound_play_index_ = 1;
  std::vector<ScopedBinding> bindings_;
};
