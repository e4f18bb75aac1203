/*
 * Keeps the voice messages and decides which one plays. A map owns the messages by file name while
 * the play list holds plain pointers to them, so a message that leaves the list stays valid. A
 * position counted from 1 marks the current message: the end of a playback moves it on through
 * AutoNextValidSound, a tap moves it through HandPlayBySoundName, and a finished download plays
 * the message it marks. CheckRecordedFile stands apart and tests a recording's path before upload.
 */
#include "game/chat/chat_record_mgr.h"

#include <algorithm>
#include <system_error>

#include "audio/audio_manager.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "game/chat/arm_sound_event.h"
#include "game/setting/setting_data.h"
#include "runtime/device_platform.h"

ChatRecordMgr::ChatRecordMgr() {
  bindings_.emplace_back(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_PLAY_COMPLETE,
                                                 [this](const std::string&) { AutoNextValidSound(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_DOWNLOAD_COMPLETE, [this](const std::string& name) {
        // The position counts from 1 and the deque from 0. A download that ends for a message
        // other than the current one starts nothing.
        const int at = sound_play_index_ - 1;
        if (at >= 0 && at < static_cast<int>(sound_play_list_.size()) && sound_play_list_[at]->GetSoundName() == name)
          sound_play_list_[at]->Play();
      }));
}

ChatRecordMgr::~ChatRecordMgr() {
  // An instance that is not the registered one leaves the cache alone, as the registered one may
  // still use it.
  if (Instance != this) return;
  if (engine::FileSystem* fs = engine::FileSystem::Current()) {
    std::string_view folder = AudioManager::kVoiceCacheFolder;
    if (folder.ends_with('/')) folder.remove_suffix(1);
    fs->RemoveTree(folder);
  }
}

ArmSound* ChatRecordMgr::AddSoundByName(std::string_view name, int channel) {
  if (ArmSound* known = GetSoundByName(name)) return known;
  std::unique_ptr<ArmSound> sound = ArmSound::Create(name, channel);
  if (!sound) return nullptr;
  ArmSound* added = sound.get();
  sound_name_dic_.emplace(std::string(name), std::move(sound));
  sound_play_list_.push_back(added);
  std::size_t dropped = 0;
  while (sound_play_list_.size() > kMaxPlayList) {
    sound_play_list_.front()->Stop();
    sound_play_list_.pop_front();
    ++dropped;
  }
  // Dropping from the front moves the entries down, so the position moves too and keeps naming the
  // same message: with 100 entries and position 40, a new message drops the first and makes it 39.
  // If the first one was itself current, position 1 now means its successor.
  sound_play_index_ = std::max(1, sound_play_index_ - static_cast<int>(dropped));
  return added;
}

ArmSound* ChatRecordMgr::GetSoundByName(std::string_view name) const {
  auto it = sound_name_dic_.find(name);
  return it == sound_name_dic_.end() ? nullptr : it->second.get();
}

std::pair<int, ArmSound*> ChatRecordMgr::GetSoundIndexWithListByName(std::string_view name) const {
  for (std::size_t i = 0; i < sound_play_list_.size(); ++i)
    if (sound_play_list_[i]->GetSoundName() == name) return {static_cast<int>(i) + 1, sound_play_list_[i]};
  return {-1, nullptr};
}

void ChatRecordMgr::AutoNextValidSound() {
  const int count = static_cast<int>(sound_play_list_.size());
  if (sound_play_index_ < 1 || sound_play_index_ > count) return;
  if (sound_play_list_[sound_play_index_ - 1]->GetIsPlaying()) return;
  // The search begins at the current message itself, so one not yet heard is not skipped. Without
  // a match the position stays where it was.
  for (int i = sound_play_index_; i <= count; ++i) {
    ArmSound* sound = sound_play_list_[i - 1];
    const bool auto_play =
        SettingData::Instance && SettingData::Instance->SettingPlayNow(sound->GetChannelType()).value_or(false);
    if (!auto_play || !sound->GetIsFirstPlay()) continue;
    sound_play_index_ = i;
    if (!sound->GetIsPlaying()) sound->Play();
    return;
  }
}

void ChatRecordMgr::HandPlayBySoundName(std::string_view name) {
  const auto [index, sound] = GetSoundIndexWithListByName(name);
  if (!sound) return;
  const int count = static_cast<int>(sound_play_list_.size());
  // The current message is stopped before the position moves, while the position still finds it.
  if (sound_play_index_ >= 1 && sound_play_index_ <= count) {
    ArmSound* current = sound_play_list_[sound_play_index_ - 1];
    if (current->GetIsPlaying()) current->Stop();
  }
  sound_play_index_ = index;
  if (!sound->GetIsPlaying()) sound->Play();
}

std::string_view ChatRecordMgr::StartFailTextKey() {
  const std::string& platform = PLATFORM();
  return platform == "iPhone" || platform == "iPad" ? "NotRecordPermissionIOS" : "RecordFail";
}

std::optional<std::filesystem::path> ChatRecordMgr::CheckRecordedFile(std::string_view path) {
  namespace fs = std::filesystem;
  engine::FileSystem* files = engine::FileSystem::Current();
  auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
    Log("ChatRecordMgr: the recording \"", path, "\" is not uploaded: ", why);
    return std::nullopt;
  };
  if (!files || files->DataPath().empty()) return refuse("no data path");
  if (path.empty() || path.find('\0') != std::string_view::npos) return refuse("no path");
  std::error_code ec;
  const fs::path folder = fs::canonical(files->DataPath() / kRecordFolder, ec);
  if (ec) return refuse("no record folder");
  fs::path given(path);
  if (given.is_relative()) given = files->DataPath() / given;
  // Links are followed first, so one inside the folder cannot point out of it.
  const fs::path real = fs::canonical(given, ec);
  if (ec) return refuse("no such file");
  // The paths are compared part by part, not as text: for a folder /d/record the file /d/record2/a
  // differs at the third part and is refused, though its text begins the same.
  const auto inside = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
  if (inside.first != folder.end() || real == folder) return refuse("outside the record folder");
  if (!fs::is_regular_file(real, ec)) return refuse("not a regular file");
  const std::uintmax_t size = fs::file_size(real, ec);
  if (ec || size > kMaxRecordBytes) return refuse("larger than 256 KiB");
  return real;
}
