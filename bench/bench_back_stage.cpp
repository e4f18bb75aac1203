// The back-stage configuration text: a 64 KB table literal read by ours, paired with
// nlohmann-json's parse of the same data written as JSON.
#include <string>

#include "bench_support.h"
#include "config/table_literal.h"

namespace {

// Reward tiers as a server writes them, to about 64 KB.
std::string LiteralText() {
  std::string s = "{act_id = 1, act_name = '每日充值', end_time = 1900000000, config = {Gold = {";
  for (int i = 1; i <= 400; ++i) s += std::to_string(i * 60) + ",";
  s += "}, Rewards = {";
  while (s.size() < 64 * 1024) s += "{{type = 0, id = 1001, count = 2, bind = 1}, {type = 3, id = 0, count = 500}},";
  s += "}}}";
  return s;
}

void BM_TableLiteralParse(benchmark::State& state) {
  const std::string text = LiteralText();
  const std::optional<nlohmann::json> parsed = ParseTableLiteral(text);
  if (!parsed) {
    state.SkipWithError("the text does not read");
    return;
  }
  const std::string as_json = parsed->dump();
  bench::Paired pair(state);
  for (auto _ : state) {
    const double t0 = bench::Now();
    benchmark::DoNotOptimize(nlohmann::json::parse(as_json));
    const double t1 = bench::Now();
    benchmark::DoNotOptimize(ParseTableLiteral(text));
    const double t2 = bench::Now();
    pair.Raw(t1 - t0);
    pair.Ours(t2 - t1);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
CLIENT_BENCHMARK(BM_TableLiteralParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
