/*
 * Keeps the set of finished guides for the current role and serves the guide tables. Each finished
 * guide is one bit in a few words, saved to the user defaults as decimal numbers joined by bars
 * under a key that ends in the role id. InitLocalData must run after a role is chosen and before
 * anything is recorded, because a save writes all the words and would replace the stored marks
 * with whatever is in memory. The two task tables are parsed on demand and parsed again only when
 * the table source hands out a different document.
 */
#include "game/guide/guide_data.h"

#include <charconv>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "game/common/game_vo_manager.h"

using nlohmann::json;

namespace {
// A piece that is not wholly a decimal word reads as 0.
std::uint32_t ReadWord(std::string_view piece) {
  std::uint32_t v = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
  // The whole piece must be consumed, so "12a", an empty piece and a number too large for 32 bits
  // all give 0.
  if (ec != std::errc() || end != piece.data() + piece.size()) return 0;
  return v;
}

std::optional<int> ReadIntKey(const std::string& key) {
  int v = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), v);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return v;
}

// Guards the word index and the shift: an id outside this range has no bit in the set.
bool Holds(int id) { return id >= 0 && id <= GuideData::kMaxStoredId; }
}  // namespace

std::optional<double> TaskFlyCfg::Seconds(int task, int state) const {
  auto t = task_id.find(task);
  if (t == task_id.end()) return std::nullopt;
  auto s = t->second.find(state);
  if (s == t->second.end()) return std::nullopt;
  return s->second;
}

std::string GuideData::KeyOfCurrentRole() {
  // Read afresh on each call, so the key follows a role change at once while the words in memory
  // do not. Role 0 stands in when there is no manager.
  std::int64_t role = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
  return std::string(kFinishSetKey) + std::to_string(role);
}

void GuideData::InitLocalData() {
  std::string text;
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults) text = ud->GetStringForKey(KeyOfCurrentRole());
  std::string_view rest = text;
  bool more = true;
  for (int i = 0; i < kWordCount; ++i) {
    std::size_t bar = rest.find('|');
    // Every word is overwritten, so nothing of the previous role survives. Once no bar is left the
    // remaining words become 0: "5|9" loads as 5, 9, 0.
    words_[i] = more ? ReadWord(rest.substr(0, bar)) : 0;
    more = more && bar != std::string_view::npos;
    rest = more ? rest.substr(bar + 1) : std::string_view();
  }
}

std::string GuideData::FinishSetText() const {
  return std::to_string(words_[0]) + "|" + std::to_string(words_[1]) + "|" + std::to_string(words_[2]);
}

void GuideData::RecordGuideFinish() {
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults)
    ud->SetStringForKey(KeyOfCurrentRole(), FinishSetText());
}

void GuideData::RecordGuideFinishById(int id, bool flag) {
  if (!Holds(id)) {
    // Logged only the first time an id is seen; later calls just replace the flag.
    auto [it, fresh] = outside_marks_.insert_or_assign(id, flag);
    if (fresh) Log("[GuideData] guide id ", id, " is outside the finish set; kept for this run only");
    return;
  }
  // The quotient picks the word and the remainder the bit, so id kBitsPerWord + 3 is bit 3 of word
  // 1. GetRecoredGuideFinishByID has to split the id the same way.
  const std::uint32_t bit = std::uint32_t{1} << (id % kBitsPerWord);
  std::uint32_t& word = words_[id / kBitsPerWord];
  word = flag ? (word | bit) : (word & ~bit);
  RecordGuideFinish();
}

bool GuideData::GetRecoredGuideFinishByID(int id) const {
  if (!Holds(id)) {
    auto it = outside_marks_.find(id);
    return it != outside_marks_.end() && it->second;
  }
  return (words_[id / kBitsPerWord] >> (id % kBitsPerWord)) & 1u;
}

const std::vector<ClientGuideRecord>& GuideData::GetGuideCfg() const { return ReadClientGuideCfg(); }

// The first record with the id wins. The result points into the list of ReadClientGuideCfg and is
// good only as long as that list is.
const ClientGuideRecord* GuideData::GetGuideCfgById(int id) const {
  for (const ClientGuideRecord& r : ReadClientGuideCfg())
    if (r.id == id) return &r;
  Log("[GuideData] no guide ", id);
  return nullptr;
}

const std::map<int, std::string>& GuideData::GetTaskGuideCfg() {
  TablePtr doc = NamedTables::Get("ClientFuncTaskCfg");
  // The same document means the parsed map still fits. A changed one empties the map first, so
  // rows of the old table do not linger, even if the new table is missing or malformed.
  if (doc == task_guide_doc_) return task_guide_;
  task_guide_.clear();
  task_guide_doc_ = doc;
  if (!doc) {
    Log("[GuideData] no table ClientFuncTaskCfg");
    return task_guide_;
  }
  if (!doc->is_object()) {
    Log("[GuideData] ClientFuncTaskCfg is not a map");
    return task_guide_;
  }
  for (const auto& [key, text] : doc->items()) {
    std::optional<int> task = ReadIntKey(key);
    if (!task || !text.is_string()) {
      Log("[GuideData] ClientFuncTaskCfg row ", key, " skipped");
      continue;
    }
    task_guide_[*task] = text.get<std::string>();
  }
  return task_guide_;
}

const std::optional<TaskFlyCfg>& GuideData::GetTaskFlyCfg() {
  TablePtr doc = NamedTables::Get("ClientTaskFlyCfg");
  // The flag makes the first call go through even when there is no document, so a missing table is
  // logged once and not on every call.
  if (task_fly_read_ && doc == task_fly_doc_) return task_fly_;
  task_fly_read_ = true;
  task_fly_doc_ = doc;
  // Cleared before parsing, so each early return below leaves the result empty rather than
  // outdated.
  task_fly_.reset();
  if (!doc || !doc->is_object()) {
    Log("[GuideData] no table ClientTaskFlyCfg of its form");
    return task_fly_;
  }
  auto level = doc->find("level");
  auto tasks = doc->find("task_id");
  std::optional<int> lv = level == doc->end() ? std::nullopt : ReadInt(*level);
  if (!lv || tasks == doc->end() || !tasks->is_object()) {
    Log("[GuideData] ClientTaskFlyCfg lacks level or task_id");
    return task_fly_;
  }
  TaskFlyCfg cfg;
  cfg.level = *lv;
  for (const auto& [task_key, states] : tasks->items()) {
    std::optional<int> task = ReadIntKey(task_key);
    if (!task || !states.is_object()) {
      Log("[GuideData] ClientTaskFlyCfg task ", task_key, " skipped");
      continue;
    }
    for (const auto& [state_key, secs] : states.items()) {
      std::optional<int> state = ReadIntKey(state_key);
      std::optional<double> s = ReadReal(secs);
      if (!state || !s) {
        Log("[GuideData] ClientTaskFlyCfg task ", task_key, " state ", state_key, " skipped");
        continue;
      }
      // The task's entry is created only here, so a task whose states are all skipped does not
      // appear at all.
      cfg.task_id[*task][*state] = *s;
    }
  }
  task_fly_ = std::move(cfg);
  return task_fly_;
}
