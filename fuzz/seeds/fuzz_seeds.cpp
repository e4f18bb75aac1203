// Writes the fuzz targets' seed corpora, one folder per target, from the shipped files and the
// dev-server scenarios:
//   fuzz_seeds <corpus folder> <assets folder> <scenarios folder>
// Scenario messages are encoded as the dev server sends them (placeholders filled), so the
// seeds follow the protocol; web answers are the scenarios' routes. A scenario that does not
// load fails the build. The message fuzzer also gets every server message at each extreme in
// id order (support/message_extremes.h), and the table fuzzer every shipped table with each
// number at INT_MIN and at INT_MAX: both are made from what the build holds, so a message or
// table added joins by itself.
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/store.h"
#include "expand.h"
#include "message_records.h"
#include "net/frame.h"
#include "scenario.h"
#include "support/message_extremes.h"
#include "support/table_extremes.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Corpus {
  fs::path root;
  std::map<std::string, int> counts;

  void Write(const std::string& target, const std::string& name, std::string_view bytes) {
    const fs::path dir = root / target;
    fs::create_directories(dir);
    std::ofstream out(dir / (name + "-" + std::to_string(counts[target]++)), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

void EachString(const json& j, const std::function<void(const std::string&)>& fn) {
  if (j.is_string()) fn(j.get_ref<const std::string&>());
  if (j.is_structured())
    for (const json& v : j) EachString(v, fn);
}

devserver::Values FixedValues(const google::protobuf::Message* request) {
  devserver::Values v;
  v.home_port = 9000;
  v.cross_port = 9001;
  v.http_port = 8080;
  v.now = 1700000000;
  v.request = request;
  return v;
}

// The steps' messages as records; false (said on stderr) when one does not encode.
bool Encode(const std::vector<devserver::Step>& steps, const google::protobuf::Descriptor* on,
            std::vector<fuzz::MessageRecord>& out) {
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  std::unique_ptr<google::protobuf::Message> request(on ? factory->GetPrototype(on)->New() : nullptr);
  for (const devserver::Step& step : steps) {
    if (step.kind != devserver::Step::Kind::kSend) continue;
    std::string why;
    const auto text = devserver::Expand(step.body, FixedValues(request.get()), why);
    std::unique_ptr<google::protobuf::Message> msg(factory->GetPrototype(step.type)->New());
    if (!text || !google::protobuf::TextFormat::ParseFromString(*text, msg.get())) {
      std::fprintf(stderr, "fuzz_seeds: scenario line %d: %s does not encode %s\n", step.line,
                   step.type->name().c_str(), why.c_str());
      return false;
    }
    out.push_back({static_cast<std::uint16_t>(step.id), 1, msg->SerializeAsString()});
  }
  return true;
}

// The game-message and frame-decoder seeds of one run of records.
void WriteMessages(Corpus& c, const std::string& name, const std::vector<fuzz::MessageRecord>& records) {
  if (records.empty()) return;
  c.Write("fuzz_game_messages", name, fuzz::SerializeRecords(records));
  std::string stream(1, '\x07');  // the decoder target's first byte: the chunk size
  for (const fuzz::MessageRecord& r : records) stream += net::EncodeFrame(r.id, r.body);
  c.Write("fuzz_frame_decoder", name, stream);
}

bool Scenarios(Corpus& c, const fs::path& dir) {
  std::vector<fuzz::MessageRecord> all;
  for (const fs::path& file : FilesUnder(dir, ".textproto")) {
    const devserver::LoadResult loaded = devserver::LoadScenario(file);
    if (const auto* e = std::get_if<devserver::LoadError>(&loaded)) {
      std::fprintf(stderr, "fuzz_seeds: %s\n", e->Text().c_str());
      return false;
    }
    const devserver::Scenario& s = std::get<devserver::Scenario>(loaded);
    const std::string stem = file.stem().string();
    for (const devserver::Push& p : s.pushes) {
      std::vector<fuzz::MessageRecord> records;
      if (!Encode(p.steps, nullptr, records)) return false;
      WriteMessages(c, stem + "-connect", records);
      all.insert(all.end(), records.begin(), records.end());
    }
    for (const devserver::Rule& r : s.rules) {
      std::vector<fuzz::MessageRecord> records;
      if (!Encode(r.steps, r.on, records)) return false;
      WriteMessages(c, stem + "-" + r.on->name(), records);
      all.insert(all.end(), records.begin(), records.end());
    }
    for (const devserver::WebRoute& route : s.routes) {
      std::string why;
      const auto body = devserver::Expand(route.body, FixedValues(nullptr), why);
      if (!body) {
        std::fprintf(stderr, "fuzz_seeds: %s:%d: %s\n", route.file.c_str(), route.line, why.c_str());
        return false;
      }
      const bool config = route.path.find("GLOBAL_CONFIG") != std::string::npos;
      c.Write(config ? "fuzz_startup_config" : "fuzz_web_answers", stem, *body);
      EachString(json::parse(*body, nullptr, false), [&](const std::string& text) {
        if (text.find('{') != std::string::npos || text.find('\n') != std::string::npos)
          c.Write("fuzz_rich_text", stem, text);
      });
    }
  }
  WriteMessages(c, "all", all);
  return true;
}

// Every server message at each extreme, in id order, one seed per extreme, the mixed ones too. A
// seed stays under libFuzzer's largest input (1 MiB unless told otherwise): a longer sequence
// goes on in the next part, which the fuzzer plays on the same client.
void WriteSequence(Corpus& c, const std::string& target, const std::string& name,
                   const std::vector<std::pair<std::uint16_t, std::string>>& sequence) {
  constexpr std::size_t kMaxSeed = 1u << 20;
  std::string seed;
  int parts = 0;
  for (const auto& [id, body] : sequence) {
    std::string record;
    fuzz::AppendRecord(record, {id, 1, body});
    if (!seed.empty() && seed.size() + record.size() > kMaxSeed) {
      c.Write(target, "extreme-" + name + "-part" + std::to_string(parts++), seed);
      seed.clear();
    }
    seed += record;
  }
  c.Write(target, "extreme-" + name + (parts ? "-part" + std::to_string(parts) : ""), seed);
}

// The window fuzzer gets the numbers' extremes alone: its messages cost far more each.
void Extremes(Corpus& c) {
  for (test_support::Extreme e : test_support::kExtremes) {
    const auto sequence = test_support::ExtremeSequence(e);
    WriteSequence(c, "fuzz_game_messages", std::string(test_support::ExtremeName(e)), sequence);
    using test_support::Extreme;
    if (e == Extreme::kMax || e == Extreme::kMin || e == Extreme::kMinusOne || e == Extreme::kZero)
      WriteSequence(c, "fuzz_game_windows", std::string(test_support::ExtremeName(e)), sequence);
  }
  for (test_support::MixedExtreme e : test_support::kMixedExtremes) {
    const auto sequence = test_support::ExtremeSequence(e);
    for (const char* target : {"fuzz_game_messages", "fuzz_game_windows"})
      WriteSequence(c, target, std::string(test_support::ExtremeName(e)), sequence);
  }
}

void Assets(Corpus& c, const fs::path& assets) {
  for (const fs::path& file : FilesUnder(assets / "config/map", ".xml"))
    c.Write("fuzz_map_xml", file.stem().string(), ReadFile(file));

  for (const fs::path& file : FilesUnder(assets / "scripts/gameui/config", ".json")) {
    const json doc = json::parse(ReadFile(file), nullptr, false);
    if (!doc.is_array()) continue;
    for (const json& record : doc) c.Write("fuzz_ui_layout", file.stem().string(), record.dump());
  }

  const std::vector<fs::path> language = FilesUnder(assets / "scripts/language", ".json");
  for (const fs::path& file : language) c.Write("fuzz_language", file.stem().string(), ReadFile(file));
  if (language.size() >= 2)
    c.Write("fuzz_language", "pair", ReadFile(language[0]) + std::string(1, '\0') + ReadFile(language[1]));

  std::set<std::string> rich;
  std::vector<std::string> chat;
  for (const fs::path& file : FilesUnder(assets / "scripts", ".json")) {
    const std::string text = ReadFile(file);
    c.Write("fuzz_table_file", file.stem().string(), text);
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_discarded()) {
      c.Write("fuzz_table_file", file.stem().string() + "-int-min", test_support::NumbersAt(doc, INT32_MIN).dump());
      c.Write("fuzz_table_file", file.stem().string() + "-int-max", test_support::NumbersAt(doc, INT32_MAX).dump());
    }
    EachString(doc, [&](const std::string& s) {
      if (s.find('{') != std::string::npos && rich.size() < 300) rich.insert(s);
    });
    if (file.string().find("language") != std::string::npos && chat.size() < 40)
      EachString(doc, [&](const std::string& s) { chat.push_back(s); });
  }
  // One of each markup the game writes, for the tags no shipped text uses yet.
  for (const char* markup : {"{color;FF0000;红字}与{wordcolor;80FF0000;半透明}", "{colorandsize;00FF00;28;大字}",
                             "{rolename;FFFF00;s1.老兵}",
                             "{i;FFFF00FF;屠龙刀;1001:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24}",
                             "{point;比奇城;60;40;1}", "{talknpc;1;60;40;1001;老兵;00FF00}",
                             "{flyact;FFFFFF;去看看;12}", "{openLink;3;打开背包}{openLinkclient;4;设置}",
                             "{btn;1;确定;a;b}", "{reward;1;1001;5}", "{face;01}{face;32}{flag}{flag;20;}{star;3;5}",
                             "a\\{b\\;c\\}\\\\d\nline two\nline three", "{unknown;tag}{color;GG0000;x}{star}"})
    rich.insert(markup);
  for (const std::string& s : rich) c.Write("fuzz_rich_text", "text", s);
  const char* const words[] = {"", "坏|坏蛋", "ab|b|abc", "{|}|*"};
  for (std::size_t i = 0; i < chat.size() && i < 40; ++i)
    c.Write("fuzz_chat_filter", "chat", std::string(words[i % 4]) + "\n" + chat[i]);
  c.Write("fuzz_chat_filter", "link", "坏|剑\n坏蛋{i;FF00FF;剑;1:2:3}坏人");
}

// A store as the client leaves it, and one caught with its write-ahead log still open.
void Stores(Corpus& c, const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path file = scratch / "client.db";
  {
    auto store = engine::StoreFile::Open(file);
    engine::UserDefaults defaults(store);
    engine::ShareStore share(store);
    defaults.SetStringForKey("PRVE_ACCOUNT_NAME", "aq1_player");
    defaults.SetIntegerForKey("music_volume", 7);
    share.SetDoubleForKey("last_time", 1700000000.5);
    share.SetBoolForKey("agreed", true);
    fs::path wal = file;
    wal += "-wal";
    c.Write("fuzz_store_file", "open", ReadFile(file) + std::string("\0WAL\0", 5) + ReadFile(wal));
  }
  c.Write("fuzz_store_file", "closed", ReadFile(file));
  fs::remove_all(scratch);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder> <assets folder> <scenarios folder>\n");
    return 2;
  }
  Corpus c{argv[1], {}};
  // The seeds are written anew each time: none is left from an older protocol.
  for (const char* target :
       {"fuzz_game_messages", "fuzz_frame_decoder", "fuzz_startup_config", "fuzz_web_answers", "fuzz_rich_text",
        "fuzz_map_xml", "fuzz_ui_layout", "fuzz_language", "fuzz_table_file", "fuzz_chat_filter", "fuzz_store_file"}) {
    fs::remove_all(c.root / target);
    fs::create_directories(c.root / target);
  }
  if (!Scenarios(c, argv[3])) return 1;
  Extremes(c);
  Assets(c, argv[2]);
  Stores(c, c.root / ".store-scratch");
  return 0;
}
