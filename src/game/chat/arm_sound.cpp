/*
 * Carries one voice message through upload, download and playback. The file name is the key: it
 * yields the sender and duration, and both the cache path and the store address are built from it.
 * UpLoad and DownLoad are asynchronous; each sets a flag that blocks a second start, and its
 * answer handler clears the flag and records the outcome. Play needs a cached file and otherwise
 * only starts the download, whose success is announced by an event without starting playback here.
 * Other code follows the progress through global events carrying the sound name.
 */
#include "game/chat/arm_sound.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

#include "audio/audio_manager.h"
#include "config/startup_config.h"
#include "engine/file_system.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/services.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/game_vo_manager.h"

namespace {

constexpr std::string_view kPrefix = "sound_";
constexpr std::string_view kSuffix = ".amr";

// The next run of 1 to max_digits digits up to `stop` (or the end), as a number; nothing when
// it does not fit T.
template <class T>
std::optional<T> Digits(std::string_view& rest, char stop, std::size_t max_digits) {
  // A stop of 0 takes everything that is left. A missing separator gives npos and is rejected, as
  // is an empty run.
  const std::size_t end = stop ? rest.find(stop) : rest.size();
  if (end == std::string_view::npos || end == 0 || end > max_digits) return std::nullopt;
  const std::string_view run = rest.substr(0, end);
  // from_chars would accept a leading minus sign, so the characters are checked first.
  for (const char c : run)
    if (c < '0' || c > '9') return std::nullopt;
  T v{};
  const auto res = std::from_chars(run.data(), run.data() + run.size(), v);
  // The length limit alone does not prevent overflow: 20 digits are allowed for the role, but a
  // 64-bit signed number holds at most 19.
  if (res.ec != std::errc() || res.ptr != run.data() + run.size()) return std::nullopt;
  // Steps over the separator too, so the next call starts on the next field. On failure rest is
  // left unchanged.
  rest.remove_prefix(stop ? end + 1 : end);
  return v;
}

}  // namespace

// Splits a name into time, role and duration: sound_123_42_35.amr gives 123, 42 and 35.
std::optional<ArmSound::NameParts> ArmSound::ParseName(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  // No ending of the prefix is also a beginning of the suffix, so a name that passes both tests
  // has at least 10 characters and this length cannot wrap below zero.
  std::string_view rest = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const auto time = Digits<std::int64_t>(rest, '_', 12);
  const auto role = time ? Digits<std::int64_t>(rest, '_', 20) : std::nullopt;
  const auto duration = role ? Digits<int>(rest, 0, 6) : std::nullopt;
  // Each field is read only if the one before it succeeded, so testing the last covers all three.
  if (!duration || !rest.empty()) return std::nullopt;
  return NameParts{*time, *role, *duration};
}

// Returns null for a malformed name or a duration outside the inclusive limits, and logs each such
// name once. An accepted name has only digits and underscores between prefix and suffix, so it
// adds no folder separator to the cache path.
std::unique_ptr<ArmSound> ArmSound::Create(std::string_view name, int channel) {
  const auto parts = ParseName(name);
  if (!parts || parts->duration < kMinDuration || parts->duration > kMaxDuration) {
    if (engine::logging::FirstTime(engine::logging::Concat("voice-name:", name)))
      Log("ArmSound: \"", name, "\" is not a voice file name; ignored");
    return nullptr;
  }
  return std::unique_ptr<ArmSound>(new ArmSound(name, channel, *parts));
}

ArmSound::ArmSound(std::string_view name, int channel, const NameParts& parts)
    : sound_name_(name),
      channel_type_(channel),
      path_(CachePath(name)),
      url_path_(UrlPath(name)),
      role_id_(parts.role_id),
      duration_(parts.duration) {}

std::string ArmSound::CachePath(std::string_view name) {
  return std::string(AudioManager::kVoiceCacheFolder) + std::string(name);
}

std::string ArmSound::UrlPath(std::string_view name) {
  const std::string& base = GLOBAL_CONFIG().upload_url;
  // An empty result tells UpLoad and DownLoad that there is no store. The parts are joined without
  // a separator, so the configured base must end in its own slash.
  return base.empty() ? std::string() : base + "sound/" + engine::UrlQuery::Encode(name);
}

void ArmSound::UpLoad(const std::filesystem::path& file) {
  // A finished upload is not repeated, but a failed one leaves both flags clear and can be tried
  // again.
  if (is_uploading_ || is_upload_complete_) return;
  engine::HttpClient* http = engine::Services::Get().http;
  if (!http || url_path_.empty()) {
    Log("ArmSound: no voice store to upload ", sound_name_, " to");
    GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, sound_name_);
    return;
  }
  // Set before the request, so that an answer delivered inside Upload is not overwritten by it.
  is_uploading_ = true;
  // The path is captured by value because the caller's reference may be gone when the answer
  // arrives.
  upload_ = http->Upload(url_path_, file, [this, file](int status, std::string) { OnUploadAnswer(status, file); });
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOADING, sound_name_);
}

void ArmSound::OnUploadAnswer(int status, const std::filesystem::path& file) {
  is_uploading_ = false;
  // Only a 2xx answer means the store kept the file; a 404 or 500 would post a name nobody
  // can fetch.
  if (status < 200 || status >= 300) {
    Log("ArmSound: the voice store answered ", status, " for ", sound_name_);
    GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, sound_name_);
    return;
  }
  is_upload_complete_ = true;
  // The upload counts as complete even if the move fails; the sound then stays marked as not
  // downloaded, and Play fetches it from the store.
  if (MoveToCache(file)) {
    is_download_complete_ = true;
    ConvertForPlay();
  }
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, sound_name_);
}

void ArmSound::ConvertForPlay() const {
  engine::FileSystem* fs = engine::FileSystem::Current();
  engine::NativeBridge* bridge = engine::Services::Get().bridge;
  // Without a file system, bridge or data folder the conversion is silently skipped.
  if (fs && bridge && !fs->DataPath().empty())
    bridge->Call("call_amr_to_wave", nlohmann::json{{"path", (fs->DataPath() / path_).string()}}.dump());
}

void ArmSound::DownLoad() {
  if (is_downloading_ || is_download_complete_) return;
  engine::HttpClient* http = engine::Services::Get().http;
  engine::FileSystem* fs = engine::FileSystem::Current();
  const auto to = fs ? fs->ResolveData(path_) : std::nullopt;
  if (!http || url_path_.empty() || !to) {
    Log("ArmSound: nowhere to download ", sound_name_, " from or to");
    // Takes the ordinary failure path, so a Play that is waiting for the file is ended too.
    OnDownloadAnswer(false);
    return;
  }
  is_downloading_ = true;
  download_ = http->Download(
      url_path_, *to, [this](int /*status*/, bool ok) { OnDownloadAnswer(ok); }, std::nullopt, kMaxDownloadBytes);
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_DOWNLOADING, sound_name_);
}

void ArmSound::OnDownloadAnswer(bool ok) {
  is_downloading_ = false;
  if (ok) {
    is_download_complete_ = true;
    ConvertForPlay();
    GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_DOWNLOAD_COMPLETE, sound_name_);
    return;
  }
  is_download_complete_ = false;
  Log("ArmSound: the download of ", sound_name_, " failed");
  // A failed download raises an event only when a Play was waiting for it; listeners then get the
  // stop and the completion they would see after real playback.
  if (!is_playing_) return;
  Stop();
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_PLAY_COMPLETE, sound_name_);
}

void ArmSound::Play() {
  is_playing_ = true;
  // Cleared even when the file still has to be downloaded.
  is_first_ = false;
  if (!is_download_complete_) {
    DownLoad();
  } else if (AudioManager::Instance) {
    // Looked up again: the registry may be gone when playback ends.
    AudioManager::Instance->PlayChatRecord(path_, duration_ * 0.1, [name = sound_name_] {
      ArmSound* sound = ChatRecordMgr::Instance ? ChatRecordMgr::Instance->GetSoundByName(name) : nullptr;
      if (!sound) return;
      sound->Stop();
      GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_PLAY_COMPLETE, name);
    });
  }
  // Fires whether playback began or only the download did.
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_PLAY, sound_name_);
}

// The player's own messages never count as unplayed.
bool ArmSound::GetIsFirstPlay() const {
  const std::int64_t own = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  return is_first_ && role_id_ != own;
}

bool ArmSound::MoveToCache(const std::filesystem::path& file) const {
  engine::FileSystem* fs = engine::FileSystem::Current();
  const auto to = fs ? fs->ResolveData(path_) : std::nullopt;
  if (!to) return false;
  std::error_code ec;
  std::filesystem::create_directories(to->parent_path(), ec);
  // rename resets ec, so a folder that could not be created shows up as a failure of this step.
  std::filesystem::rename(file, *to, ec);
  if (ec) {
    // Another file system: copy, then drop the recording.
    ec.clear();
    std::filesystem::copy_file(file, *to, std::filesystem::copy_options::overwrite_existing, ec);
    // Kept apart from ec: a recording that cannot be deleted must not turn a finished copy into a
    // failure.
    std::error_code ignored;
    if (!ec) std::filesystem::remove(file, ignored);
  }
  if (ec) Log("ArmSound: ", sound_name_, " stays out of the voice cache: ", ec.message());
  return !ec;
}

void ArmSound::Stop() {
  // The flag drops before the audio call, so a playback callback that re-enters Stop returns early
  // and the stop event fires once.
  const bool was_playing = is_playing_;
  is_playing_ = false;
  if (!was_playing) return;
  if (AudioManager::Instance) AudioManager::Instance->StopChatRecord(path_);
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_STOP, sound_name_);
}
