#pragma once
// The chat's numbers: channels, content kinds, tip flags, the limits of one message and the
// report channel codes. The channel numbers are the server's.
#include <array>
#include <string_view>

namespace CHANNEL_TYPE {
inline constexpr int WORLD = 0;
inline constexpr int NEAR = 1;
inline constexpr int SPEAKER = 2;  // the horn
inline constexpr int TEAM = 3;
inline constexpr int GUILD = 4;
inline constexpr int PRIVATE = 5;
inline constexpr int SYSTEM = 6;  // server tips and client notices
inline constexpr int CAMP = 7;
inline constexpr int BIGTEAM = 8;
inline constexpr int TIPMSG = 9;
inline constexpr int SCENE = 10;
inline constexpr int HELP = 11;
inline constexpr int SELL = 12;
inline constexpr int FRIEND = 13;
inline constexpr int CROSS = 14;
inline constexpr int COUNTRY = 100;
inline constexpr int ALL = 9999;  // the combined list
inline constexpr std::array<int, 17> kAll{WORLD,  NEAR,  SPEAKER, TEAM, GUILD,  PRIVATE, SYSTEM,  CAMP, BIGTEAM,
                                          TIPMSG, SCENE, HELP,    SELL, FRIEND, CROSS,   COUNTRY, ALL};
constexpr bool IsKnown(int channel) {
  for (int c : kAll) {
    if (c == channel) return true;
  }
  return false;
}
}  // namespace CHANNEL_TYPE

namespace CHAT_CONTENT_TYPE {
inline constexpr int TEXT = 0;
inline constexpr int AUDIO = 1;  // the content is a voice file name
}  // namespace CHAT_CONTENT_TYPE

// Limits of one chat message and of the lists the model keeps.
inline constexpr int MAX_CHANNEL_MSG_NUM = 100;
inline constexpr int MAX_PRESERVE_MSG_NUM = 100;
inline constexpr int MAX_TRANSMIT_MSG_NUM = 10;
inline constexpr int CHAT_EDIT_MAX = 60;
inline constexpr int CHAT_POS_MAX = 1;
inline constexpr int CHAT_ITEM_MAX = 3;
inline constexpr int CHAT_FACE_MAX = 5;
inline constexpr int MAX_CHAT_ROLE_NUM = 15;  // recent partners per channel
inline constexpr int CHAT_FONT_SIZE = 20;
// Big faces: cell k (1 to BIG_FACE_COUNT) of the big-face picker, and the face the server shows
// over an object for that k, is the animation BIG_FACE_ANIM_BASE + k.
inline constexpr int BIG_FACE_COUNT = 33;
inline constexpr int BIG_FACE_ANIM_BASE = 99;

// Line colour by channel; "" for a channel drawn in the palette's yellow.
constexpr std::string_view CHANNEL_COLOR(int channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE:
      return "df7de0";
    case CHANNEL_TYPE::NEAR:
      return "ffffff";
    case CHANNEL_TYPE::GUILD:
      return "53cc58";
    case CHANNEL_TYPE::TEAM:
      return "35f3ff";
    case CHANNEL_TYPE::TIPMSG:
    case CHANNEL_TYPE::SYSTEM:
      return "ece057";
    case CHANNEL_TYPE::WORLD:
      return "d6a203";
    case CHANNEL_TYPE::COUNTRY:
      return "ff731f";
    default:
      return "ffff00";
  }
}

// Bits of a server tip's tips_type: where it shows.
namespace tagTipmsgType {
inline constexpr int ttTipmsgWindow = 1;
inline constexpr int ttFlyTip = 2;
inline constexpr int ttChatWindow = 4;
inline constexpr int ttScreenCenter = 8;
inline constexpr int ttMessage = 16;
inline constexpr int ttRoleTopMessage = 64;
inline constexpr int ttScreenCenterWithEffect = 128;
inline constexpr int ttInvalidTmType = -1;
}  // namespace tagTipmsgType

// The code a channel is reported under to the telemetry and the partners.
constexpr int UploadChannelType(int channel) {
  switch (channel) {
    case CHANNEL_TYPE::PRIVATE:
      return 5;
    case CHANNEL_TYPE::NEAR:
      return 6;
    case CHANNEL_TYPE::SPEAKER:
      return 7;
    case CHANNEL_TYPE::GUILD:
      return 3;
    case CHANNEL_TYPE::TEAM:
    case CHANNEL_TYPE::BIGTEAM:
      return 4;
    case CHANNEL_TYPE::CAMP:
      return 2;
    default:
      return 1;
  }
}

// Tabs of the chat window.
namespace ChatViewIndex {
inline constexpr int All = 1;
inline constexpr int Near = 2;
inline constexpr int World = 3;
inline constexpr int Guild = 4;
inline constexpr int Team = 5;
inline constexpr int Private = 6;
inline constexpr int Country = 7;
inline constexpr int Camp = 8;
}  // namespace ChatViewIndex

// Where a horn line was shouted: this server, or every server of the cross zone.
namespace SPEAKER_TYPE {
inline constexpr int SPEAKER_TYPE_LOCAL = 0;
inline constexpr int SPEAKER_TYPE_CROSS = 1;
}  // namespace SPEAKER_TYPE
