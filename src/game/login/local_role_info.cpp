/*
 * Keeps role lists in the share store, one JSON array per account and server, and converts them to
 * and from a compact text form. The other readers of the lists go through LoadRoleLocalInfo, so
 * they accept both stored formats. Keys are built from the current AgentAdapter at each call, so
 * the same server id leads to another entry once the account changes. Without a store, writes do
 * nothing and reads come back empty.
 */
#include "game/login/local_role_info.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "agent/agent_adapter.h"
#include "config/table.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "runtime/format_text.h"

namespace {
// For account "abc" and server 12 the full key is "abcrole_local_info_12". The default here must
// match the literal in Key(int), or ServersWithRoleLocalInfo would search under a prefix that
// nothing is saved with.
std::string KeyPrefix(std::string_view what = "role_local_info_") {
  AgentAdapter* a = AgentAdapter::Current();
  return (a ? a->GetPlatName() : std::string()) + std::string(what);
}

std::string Key(std::string_view what, int server_id) { return KeyPrefix(what) + std::to_string(server_id); }

std::string Key(int server_id) { return Key("role_local_info_", server_id); }

// Names are the player's own text: the separators cannot appear inside a piece.
std::string Clean(std::string_view text) {
  std::string out;
  for (char c : text) out += (c == '|' || c == ';' || c == '=') ? '_' : c;
  return out;
}

template <class T>
std::optional<T> Number(std::string_view s) {
  T v{};
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string EncodeRoleLocalInfo(const std::vector<RoleListEntry>& roles) {
  // A role with id 7, profession 2, level 30, name "A|B" and sex 1 gives
  // "1|i=7;p=2;l=30;n=A_B;s=1".
  std::string out = "1";
  for (const RoleListEntry& r : roles) {
    out += "|i=" + std::to_string(r.role_id) + ";p=" + std::to_string(r.prof) + ";l=" + std::to_string(r.level) +
           ";n=" + Clean(r.role_name) + ";s=" + std::to_string(r.sex);
  }
  return out;
}

std::vector<LocalRole> DecodeRoleLocalInfo(std::string_view text) {
  std::vector<LocalRole> out;
  std::vector<std::string_view> pieces = SplitText(text, '|');
  // Starts at 1 to step over the head, so text without a "|" holds no roles.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    LocalRole role;
    for (std::string_view pair : SplitText(pieces[i], ';')) {
      const std::size_t eq = pair.find('=');
      // Pairs without "=" and unknown keys are skipped and unreadable numbers become 0, but the
      // role is still added. An unreadable sex stays unset instead.
      if (eq == std::string_view::npos) continue;
      const std::string_view k = pair.substr(0, eq), v = pair.substr(eq + 1);
      if (k == "i") role.id = Number<std::int64_t>(v).value_or(0);
      else if (k == "p") role.prof = Number<int>(v).value_or(0);
      else if (k == "l") role.level = Number<int>(v).value_or(0);
      else if (k == "n") role.name = std::string(v);
      else if (k == "s") role.sex = Number<int>(v);
    }
    out.push_back(std::move(role));
  }
  return out;
}

void SaveRoleLocalInfo(int server_id, const std::vector<RoleListEntry>& roles) {
  engine::ShareStore* store = engine::Services::Get().share_store;
  if (!store) return;
  nlohmann::json list = nlohmann::json::array();
  for (const RoleListEntry& r : roles)
    list.push_back({{"id", r.role_id}, {"prof", r.prof}, {"level", r.level}, {"name", r.role_name}, {"sex", r.sex}});
  // The whole list is replaced, and an empty one is stored as "[]", which HasRoleLocalInfo answers
  // with false. By default dump throws on invalid UTF-8; the replace handler substitutes such
  // bytes, so an odd name can't stop the save.
  store->SetStringForKey(Key(server_id), list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<LocalRole> LoadRoleLocalInfo(int server_id) {
  engine::ShareStore* store = engine::Services::Get().share_store;
  const std::string text = store ? store->GetStringForKey(Key(server_id)) : std::string();
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  // The text form is not valid JSON once it holds a role, and a bare "1" parses as a number, so
  // both end up in the text decoder.
  if (doc.is_discarded() || !doc.is_array()) return DecodeRoleLocalInfo(text);
  std::vector<LocalRole> out;
  for (const nlohmann::json& j : doc) {
    if (!j.is_object()) continue;
    LocalRole role;
    role.id = FieldInt(j, "id").value_or(0);
    role.prof = FieldInt<int>(j, "prof").value_or(0);
    role.level = FieldInt<int>(j, "level").value_or(0);
    if (auto n = j.find("name"); n != j.end() && n->is_string()) role.name = n->get<std::string>();
    // Left unset when the field is absent, which keeps "unknown" apart from a stored 0.
    if (auto sex = FieldInt<int>(j, "sex")) role.sex = *sex;
    out.push_back(std::move(role));
  }
  return out;
}

std::string GetRoleLocalInfo(int server_id) {
  std::vector<RoleListEntry> roles;
  for (const LocalRole& r : LoadRoleLocalInfo(server_id)) {
    RoleListEntry e;
    e.role_id = r.id;
    e.prof = r.prof;
    e.level = r.level;
    e.role_name = r.name;
    // RoleListEntry has no unset state, so an unknown sex becomes 0 in the text form.
    e.sex = r.sex.value_or(0);
    roles.push_back(std::move(e));
  }
  // No roles gives an empty string, not the bare head "1" that the encoder would produce.
  return roles.empty() ? std::string() : EncodeRoleLocalInfo(roles);
}

bool HasRoleLocalInfo(int server_id) { return !LoadRoleLocalInfo(server_id).empty(); }

std::set<int> ServersWithRoleLocalInfo() {
  std::set<int> out;
  engine::ShareStore* store = engine::Services::Get().share_store;
  if (!store) return out;
  const std::string prefix = KeyPrefix();
  for (const std::string& key : store->KeysWithPrefix(prefix)) {
    // What follows the prefix must be a whole number, so other keys that merely share the prefix
    // are passed over. Each match is then loaded and parsed, because a key may exist with an empty
    // list.
    auto id = Number<int>(std::string_view(key).substr(prefix.size()));
    if (id && HasRoleLocalInfo(*id)) out.insert(*id);
  }
  return out;
}

void SetNearLoginId(int server_id, std::int64_t role_id) {
  if (engine::ShareStore* store = engine::Services::Get().share_store)
    store->SetStringForKey(Key("near_login_id_", server_id), std::to_string(role_id));
}

std::int64_t GetNearLoginId(int server_id) {
  engine::ShareStore* store = engine::Services::Get().share_store;
  return store ? Number<std::int64_t>(store->GetStringForKey(Key("near_login_id_", server_id))).value_or(0) : 0;
}

// The result points into `roles`, so the vector must outlive it and stay unchanged while it is
// used.
const LocalRole* NearLoginRole(const std::vector<LocalRole>& roles, std::int64_t near_id) {
  for (const LocalRole& r : roles)
    if (r.id == near_id) return &r;
  return roles.empty() ? nullptr : &roles.front();
}
