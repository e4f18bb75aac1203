#pragma once
// One voice message: an AMR file known by its voice file name
// "sound_<server time>_<role id>_<tenths of a second>.amr". The name is the only thing that
// travels in chat; the file goes to the voice store at upload_url + "sound/" + name and is kept
// in the voice cache of the data path.
//
// Names are another player's text until they pass ParseName and the duration range: only
// then do they become a path, an address or a bridge argument.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/http_client.h"

class ArmSound {
 public:
  // A voice download larger than this is dropped (a recording is 8 s at most).
  static constexpr std::uint64_t kMaxDownloadBytes = 256 * 1024;
  // The tenths of a second a registered message may last: at least one second, and a
  // recording ends by itself at eight.
  static constexpr int kMinDuration = 10;
  static constexpr int kMaxDuration = 100;

  // The parts of "sound_<1-12 digits>_<1-20 digits>_<1-6 digits>.amr"; nothing for any other
  // text or for numbers beyond their type.
  struct NameParts {
    std::int64_t time = 0;
    std::int64_t role_id = 0;
    int duration = 0;  // tenths of a second
  };
  static std::optional<NameParts> ParseName(std::string_view name);

  // Nothing, logged once per name, for a name that is not a voice file name or whose duration
  // lies outside kMinDuration..kMaxDuration.
  static std::unique_ptr<ArmSound> Create(std::string_view name, int channel);

  // "cache/voice/<name>" under the data path, and upload_url + "sound/" + name ("" while the
  // start-up configuration has no upload address).
  static std::string CachePath(std::string_view name);
  static std::string UrlPath(std::string_view name);

  // Posts the recorded file to the store, once: nothing while uploading or after success. When
  // the upload cannot start, ARMSOUND_UPLOAD_ERROR fires at once and nothing else; otherwise
  // the message is uploading and ARMSOUND_UPLOADING fires. A 2xx answer moves the file into
  // the voice cache, converts it for playback ("call_amr_to_wave") and fires
  // ARMSOUND_UPLOAD_COMPLETE; any other answer, or none, clears the uploading mark and fires
  // ARMSOUND_UPLOAD_ERROR, so the same file may be tried again.
  void UpLoad(const std::filesystem::path& file);
  // Fetches the file into the voice cache (at most kMaxDownloadBytes), once: nothing while
  // downloading or after success. ARMSOUND_DOWNLOADING fires; a complete file is converted
  // for playback and fires ARMSOUND_DOWNLOAD_COMPLETE. A failed or oversize download clears
  // both marks (a later play tries again) and, when the message waited to play, ends it
  // with ARMSOUND_PLAY_COMPLETE so the play list moves on.
  void DownLoad();
  // Marks the message playing and heard; plays the cached file when it is here, else starts
  // its download. ARMSOUND_PLAY fires in every case; the end of playback fires
  // ARMSOUND_PLAY_COMPLETE.
  void Play();
  // Ends playback; ARMSOUND_STOP fires when it was playing.
  void Stop();

  const std::string& GetSoundName() const { return sound_name_; }
  int GetChannelType() const { return channel_type_; }
  const std::string& GetPath() const { return path_; }
  const std::string& GetUrlPath() const { return url_path_; }
  std::int64_t GetRoleID() const { return role_id_; }
  int GetDuration() const { return duration_; }
  bool GetIsPlaying() const { return is_playing_; }
  bool GetIsUpLoading() const { return is_uploading_; }
  bool GetIsUpLoadComplete() const { return is_upload_complete_; }
  bool GetIsDownLoading() const { return is_downloading_; }
  bool GetIsDownLoadComplete() const { return is_download_complete_; }
  // Never played here and not recorded by the own role.
  bool GetIsFirstPlay() const;

 private:
  ArmSound(std::string_view name, int channel, const NameParts& parts);
  void OnUploadAnswer(int status, const std::filesystem::path& file);
  bool MoveToCache(const std::filesystem::path& file) const;
  void OnDownloadAnswer(bool ok);
  void ConvertForPlay() const;

  std::string sound_name_;
  int channel_type_ = 0;
  std::string path_;
  std::string url_path_;
  std::int64_t role_id_ = 0;
  int duration_ = 0;
  bool is_uploading_ = false;
  bool is_upload_complete_ = false;
  bool is_downloading_ = false;
  bool is_download_complete_ = false;
  bool is_playing_ = false;
  bool is_first_ = true;
  // Destroyed with the message, so no answer reaches a deleted one.
  HttpRequest upload_;
  HttpRequest download_;
};
