/*
 * Looks up scene and NPC names in the language tables; both public functions go through Text,
 * which turns a missing entry into an empty string.
 */
#include "game/common/service_place.h"

#include <optional>

#include "config/lang.h"
#include "engine/log.h"

namespace service_place {
namespace {

constexpr std::string_view kServiceScene = "s00004";

std::string Text(std::string_view area, std::string_view key) {
  if (std::optional<std::string> text = Lang::Get(area, key)) return *text;
  const std::string where = Lang::TableName(area) + "." + std::string(key);
  // Keyed by table and key, so repeated lookups of one missing text log once.
  if (engine::logging::FirstTime("service place " + where)) ErrorLog("[ServicePlace] no text ", where);
  return {};
}

}  // namespace

std::string SceneName() { return Text("SceneName", kServiceScene); }

std::string NpcName(std::string_view key) { return Text("EntityName", key); }

}  // namespace service_place
