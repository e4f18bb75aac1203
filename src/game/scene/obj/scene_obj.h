#pragma once
// One object of the scene as the server describes it: its record, its tile and drawn position,
// its facing, its walk tile by tile, and its drawing (body, shadow, name) through a DrawObj whose
// core node in GRQ_SCENE_OBJ is named "scene_obj_<id>". The scene owns every object and keys it by
// id; nothing else keeps a pointer past the call that looked it up.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/draw_obj.h"
#include "core/render_unit.h"
#include "engine/text.h"
#include "runtime/timer_quest.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/events/chat_types.h"

// Kinds of scene objects.
namespace SceneObjType {
inline constexpr int Role = 1;
inline constexpr int MainRole = 2;
inline constexpr int Monster = 3;
inline constexpr int Npc = 4;
inline constexpr int Gather = 5;
inline constexpr int SpriteObj = 6;
}  // namespace SceneObjType

// Facings: 8 directions, 0 up (world y growing), counting clockwise.
namespace ObjDir {
inline constexpr int Up = 0;
inline constexpr int Right = 2;
inline constexpr int Down = 4;
inline constexpr int Left = 6;
inline constexpr int Count = 8;
// The facing of a step by (dx, dy) tiles; `keep` for no step.
int FromDelta(int dx, int dy, int keep);
}  // namespace ObjDir

// Entity types of scene-object records; the numbers are the server's.
namespace EntityType {
inline constexpr int Role = 1;
inline constexpr int Monster = 2;
}  // namespace EntityType
bool IsMonsterByEntityType(int entity_type);

// A skill shown over a boss's head.
struct HeadSkill {
  int id = 0;
};

// The record of a scene object as the server sent it (positions in tiles). Numbers the server
// keys by OBJ_ATTR live in `attrs`; the named readers read through them.
struct SceneObjVo {
  std::int64_t obj_id = 0;
  std::string name;
  int pos_x = 0;
  int pos_y = 0;
  int dir = ObjDir::Down;
  double move_speed = 0;  // tiles a second; 0 or less places the object at once
  int monster_id = 0;
  int npc_id = 0;
  int gather_id = 0;
  int sprite_id = 0;
  std::string guild_name;
  std::map<int, std::int64_t> attrs;
  int entity_type = 0;
  std::string ascription;               // the owner's role name, empty for none
  std::int64_t protect_end_time = 0;    // server short time
  std::int64_t protect_total_time = 0;  // seconds
  std::vector<HeadSkill> head_skill_list;
  bool hide_state = false;  // hidden from others' target lists
  bool soul_state = false;
  std::uint32_t name_color = 0;  // 0xAARRGGBB; enemies of the guild have 0xFFFF6400

  std::int64_t Attr(int key) const;
  std::int64_t hp() const;
  std::int64_t max_hp() const;
  int level() const;
  int prof() const;
  int sex() const;
};

class SceneObj : public DrawObjOwner {
 public:
  static constexpr const char* kNodePrefix = "scene_obj_";
  static constexpr const char* kNameLabelName = "name_label";
  static constexpr double kNameLabelY = 90;  // over the figure's head, in pixels above its feet
  // How many tiles and facings the object remembers (the latest ones).
  static constexpr std::size_t kRecordSize = 64;

  SceneObj(int type, SceneObjVo vo);
  ~SceneObj() override;
  // The scene calls Enter once the object is made (it is drawn and counted on its tile) and
  // Leave before it deletes it (its tile count goes); both run the kind's own hooks.
  void Enter();
  void Leave();
  SceneObj(const SceneObj&) = delete;
  SceneObj& operator=(const SceneObj&) = delete;

  int GetType() const { return type_; }
  std::int64_t GetObjId() const { return vo_.obj_id; }
  virtual const std::string& GetName() const { return vo_.name; }
  const SceneObjVo& GetVo() const { return vo_; }

  // The tile it stands on (the one it steps onto while walking) and where it is drawn.
  TilePoint GetLogicPos() const { return {vo_.pos_x, vo_.pos_y}; }
  engine::Vec2 GetRealPos() const { return real_pos_; }
  // Stops any walk and stands the object on the centre of the tile.
  void SetLogicPos(int x, int y);
  int GetDirNumber() const { return vo_.dir; }
  // 0-7; other numbers are taken modulo 8.
  void SetDirNumber(int dir);

  virtual std::int64_t GetAttr(int key) const { return vo_.Attr(key); }
  // Stores the value; the caller fires what the change means.
  virtual void SetAttr(int key, std::int64_t value);
  std::int64_t GetHp() const;
  std::int64_t GetMaxHp() const;
  std::int64_t GetMp() const;
  std::int64_t GetMaxMp() const;
  std::int64_t GetTeamId() const;
  std::int64_t GetGuildId() const;
  int GetCampId() const;
  const std::string& GetGuildName() const { return vo_.guild_name; }
  // The shield on top of the HP.
  std::int64_t GetAddHp() const;
  // When the protection ends (server short time) and how long it lasts in all (seconds).
  std::int64_t GetProtectRemainTime() const { return vo_.protect_end_time; }
  std::int64_t GetProtectTotalTime() const { return vo_.protect_total_time; }
  const std::vector<HeadSkill>& GetHeadSkillList() const { return vo_.head_skill_list; }
  // The owner and the protection together, as the server sends them.
  void SetAscription(std::string owner, std::int64_t protect_end, std::int64_t protect_total);
  bool GetHideState() const { return vo_.hide_state; }
  void SetHideState(bool flag) { vo_.hide_state = flag; }
  bool GetIsSoulState() const { return vo_.soul_state; }
  void SetSoulState(bool flag) { vo_.soul_state = flag; }
  // Characters die when their HP falls to 0; other objects never.
  virtual bool IsDead() const { return false; }
  virtual bool IsBoss() const { return false; }
  // The body's height plus its height offset, 0 before the body has a picture.
  double GetHeight() const { return draw_obj_.GetHeight(); }

  // The object walks tile by tile, straight towards the tile (diagonal steps first), at its
  // move speed; a speed of 0 or less puts it there at once. `end_dir` is its facing on arrival.
  void MoveTo(int x, int y, int end_dir);
  // Walks the tiles in order (each a neighbour of the one before).
  void WalkPath(std::vector<TilePoint> path, int end_dir);
  bool IsMoving() const { return walking_; }
  // Stops where it stands: on the tile it was stepping onto.
  void StopMove();
  // Advances the walk to the client time `now`; false once the object stands.
  bool UpdateMove(double now);
  double GetMoveSpeed() const { return vo_.move_speed; }
  // Whether the scene's list of walking objects holds it (the scene's own mark).
  bool walk_listed = false;

  // The tiles it stepped onto and the facings it turned to, oldest first.
  const std::deque<TilePoint>& GetMoveRecord() const { return move_record_; }
  const std::deque<int>& GetDirRecord() const { return dir_record_; }

  DrawObj& GetDrawObj() { return draw_obj_; }
  const DrawObj& GetDrawObj() const { return draw_obj_; }
  engine::Text* GetNameLabel() const { return name_label_.get(); }
  // Writes the name over the figure again; with the console's "pos" switch on, its tile too.
  void RefreshNameBoard();

  // Over the head for a few seconds; a new one replaces the one still shown. A big face is the
  // animated face of the big-face picker's cell `face_id` (1 to BIG_FACE_COUNT).
  static constexpr const char* kBigFaceName = "big_face";
  static constexpr const char* kSayName = "say_bubble";
  static constexpr double kBigFaceSeconds = 3;
  static constexpr double kSaySeconds = 4;
  static constexpr double kSayWidth = 220;
  // False, with one log line, for a face outside 1..BIG_FACE_COUNT.
  bool ShowBigFace(int face_id);
  // The text in a speech bubble; kind 0 is the plain bubble, the only one there is.
  void Say(const std::string& text, int kind);
  engine::Node* GetBigFace() const { return big_face_.get(); }
  engine::Text* GetSayText() const { return say_.get(); }
  // Hides the body (the name and shadow stay), as a scene hides other players.
  void SetBodyVisible(bool visible) { draw_obj_.SetVisible(visible); }
  // 0 while the body is hidden, else its opacity (0..255).
  int GetObjAlpha() const { return draw_obj_.IsVisible() ? draw_obj_.GetOpacity() : 0; }

  void OnMainAnimateCallback(engine::AnimSprite*, engine::AnimEvent, int) override {}

 protected:
  // The body's sheet for an action ("stand", "run") and facing; empty for none.
  virtual AnimPath BodyAnim(const char* action, int dir) const = 0;
  virtual COLOR3B NameColour() const { return COLOR3B::WHITE; }
  // The object's count on the map helper's tiles.
  virtual void AddPosRef(PosHandle) {}
  virtual void ReleasePosRef(PosHandle) {}
  // After the tile changed (counts already moved).
  virtual void OnTileChanged() {}
  virtual void OnRealPosChanged() {}
  virtual void OnArrived() {}
  // A walk was cut short (stopped, or the object was put on a tile).
  virtual void OnWalkStopped() {}
  // Keeps the body's picture in step with walking, facing and death.
  void RefreshBody();
  void SetNameText(const std::string& text);
  // Draws the object at the world point without changing its tile (a charge in flight).
  void SetRealPos(engine::Vec2 p);

  SceneObjVo vo_;

 private:
  void SetTile(TilePoint tile);
  void BeginStep();
  void EndWalk();
  static engine::Vec2 TileCentre(TilePoint t);

  int type_;
  DrawObj draw_obj_;
  engine::RefPtr<engine::Text> name_label_;
  engine::RefPtr<engine::Node> big_face_;
  engine::RefPtr<engine::Text> say_;
  TimerHandle big_face_timer_;
  TimerHandle say_timer_;
  engine::Vec2 real_pos_;
  bool placed_ = false;  // its tile holds a count

  bool walking_ = false;
  std::vector<TilePoint> path_;
  std::size_t next_ = 0;  // index of the tile being stepped onto
  double step_done_ = 0;  // share of the current step walked, 0..1
  engine::Vec2 step_from_, step_to_;
  double last_time_ = 0;
  int end_dir_ = -1;

  std::string body_key_;
  std::deque<TilePoint> move_record_;
  std::deque<int> dir_record_;

 public:
  // ---- staged by the client (story actors) ----
  // Tiles a second; not a finite number leaves the speed as it is.
  void SetMoveSpeed(double speed);
  // Walks to the tile holding the world point at the move speed, stepped by the scene.
  void DoMove(engine::Vec2 world);
  // Faces the tile (keeps its facing for its own tile).
  void SetDirNumberByXY(int x, int y);
  // Stops walking and stands.
  virtual void DoStand();
};
