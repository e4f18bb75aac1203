#!/usr/bin/env python3
"""The source checks on small fixtures: a clean tree passes, each kind of fault is named with its
file and line, a kept line lets its finding pass, a stale or reasonless kept line fails, and a
source the scan cannot read fails naming the file.

    source_checks_test.py TextLookups|UnreadTables|TestOnlyHooks|SharedTypeNames|UnshippedTables|UnpaintedPictures
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text if isinstance(text, str) else json.dumps(text, ensure_ascii=False))
    return path


class CheckCase(unittest.TestCase):
    script = ""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.kept = write(self.root, "kept.txt", "# kept\n")

    def tearDown(self):
        self.dir.cleanup()

    def keep(self, *lines):
        write(self.root, "kept.txt", "# kept\n" + "".join(line + "\n" for line in lines))

    def run_check(self, *args):
        r = subprocess.run([sys.executable, os.path.join(HERE, self.script), *args, "--kept", self.kept],
                           capture_output=True, text=True, cwd=self.root)
        return r.returncode, r.stdout + r.stderr

    def assertPasses(self, *args):
        rc, out = self.run_check(*args)
        self.assertEqual(rc, 0, out)

    def assertFailsNaming(self, args, *names):
        rc, out = self.run_check(*args)
        self.assertNotEqual(rc, 0, out)
        for name in names:
            self.assertIn(name, out)
        return out


class TextLookups(CheckCase):
    script = "text_lookups.py"

    def setUp(self):
        super().setUp()
        write(self.root, "lang/Bag.json", {"Bag": {"Remind": "VIP%d", "Tabs": ["a", "b"], "Days": {"1": "x"}}})
        self.args = ["--src", os.path.join(self.root, "src"), "--lang", os.path.join(self.root, "lang")]

    def test_lookups_in_their_shapes_pass(self):
        write(self.root, "src/a.cpp",
              'auto a = Language::Text("Bag", "Remind");\n'
              'auto b = Language::Get("Bag",\n                        "Tabs", 2);\n'
              'auto c = Language::GetByKey("Bag", "Days", "1");\n'
              'auto d = Language::GetRaw("Bag", "Tabs");\n'
              'auto e = Language::Get(module, "Nowhere");  // computed: not checked\n'
              '// Language::Text("Bag", "InAComment");\n'
              'constexpr int kBig = 1\'000\'000;\n')
        self.assertPasses(*self.args)

    def test_missing_keys_and_wrong_shapes_are_named(self):
        write(self.root, "src/a.cpp",
              'auto a = Language::Get("Bag", "Remind", level);\n'
              'auto b = Language::Text("Bag", "Tabs");\n'
              'auto c = Language::Get("Tip", "Missing");\n'
              'auto d = Language::Get("Bag", "Tabs", 3);\n'
              'auto e = Language::GetByKey("Bag", "Days", "2");\n')
        self.assertFailsNaming(self.args, "a.cpp:1: Bag.Remind as a list entry (the file holds one text)",
                               "a.cpp:2: Bag.Tabs as one text (the file holds a list)",
                               "a.cpp:3: Tip.Missing missing", "a.cpp:4: Bag.Tabs entry 3", "a.cpp:5: Bag.Days member 2")

    def test_a_helper_handing_on_its_module_and_key_is_followed(self):
        write(self.root, "src/b.cpp",
              "std::string Entry(std::string_view module, std::string_view key, int n) {\n"
              "  return Language::Get(module, key, n).value_or(\"\");\n}\n"
              'auto x = Entry("Bag", "Tabs", 1);\nauto y = Entry("Bag", "Remind", 1);\n')
        self.assertFailsNaming(self.args, "b.cpp:5: Bag.Remind as a list entry")

    def test_a_kept_finding_passes_and_a_stale_or_bare_one_fails(self):
        write(self.root, "src/a.cpp", 'auto c = Language::Get("Tip", "Missing");\n')
        self.keep("Tip.Missing missing: no window of the game shows it")
        self.assertPasses(*self.args)
        self.keep("Tip.Missing missing: no window of the game shows it", "Bag.Gone missing: gone")
        self.assertFailsNaming(self.args, "Bag.Gone missing is no longer found")
        self.keep("Tip.Missing missing")
        self.assertFailsNaming(self.args, "not 'finding: reason'")

    def test_a_source_it_cannot_read_is_named(self):
        write(self.root, "src/odd.cpp", 'auto a = Language::Text("Bag", "Remind";\n')
        self.assertFailsNaming(self.args, "odd.cpp", "do not close")
        write(self.root, "src/odd.cpp", "/* never closed\n")
        self.assertFailsNaming(self.args, "odd.cpp", "does not end")


class UnreadTables(CheckCase):
    script = "unread_tables.py"

    def setUp(self):
        super().setUp()
        write(self.root, "assets/scripts/config/config.json",
              ["scripts/config/a", "scripts/config/server/language/Zh-CN/Mail"])
        write(self.root, "assets/scripts/config/a.json", {"$define": {"Read": {}, "Unread": [1]}})
        write(self.root, "assets/scripts/config/server/language/Zh-CN/Mail.json", {"$define": {"Lang.Mail": {}}})
        self.args = ["--src", os.path.join(self.root, "src"), "--assets", os.path.join(self.root, "assets")]

    def test_read_tables_pass(self):
        write(self.root, "src/a.cpp", 'constexpr std::string_view kTable = "Read";\nauto u = Get("Unread");\n'
                                      'auto m = Lang::Get("Mail", 3);\n')
        self.assertPasses(*self.args)

    def test_a_language_area_copied_by_a_table_is_read(self):
        write(self.root, "src/a.cpp", 'auto r = Get("Read");\nauto u = Get("Unread");\n')
        write(self.root, "assets/scripts/config/b.json", {"rows": [{"name": {"$lang": ["Mail", 1]}}]})
        self.assertPasses(*self.args)

    def test_unread_tables_are_named_with_their_file(self):
        write(self.root, "src/a.cpp", '// "Unread" in a comment reads nothing\nauto r = Get("Read");\n')
        self.assertFailsNaming(self.args, "a.json: Unread (loaded at start", "Mail.json: Lang.Mail")

    def test_a_kept_table_passes_and_a_stale_one_fails(self):
        write(self.root, "src/a.cpp", 'auto r = Get("Read");\nauto m = Lang::Get("Mail", 3);\n')
        self.keep("Unread: no window of the game shows it")
        self.assertPasses(*self.args)
        write(self.root, "src/a.cpp", 'auto r = Get("Read");\nauto u = Get("Unread");\nauto m = Lang::Get("Mail", 3);\n')
        self.assertFailsNaming(self.args, "Unread is no longer found")

    def test_a_list_it_cannot_read_is_named(self):
        write(self.root, "assets/scripts/config/config.json", "[\"scripts/config/a\",")
        self.assertFailsNaming(self.args, "config.json: cannot read it")
        write(self.root, "assets/scripts/config/config.json", "{}")
        self.assertFailsNaming(self.args, "config.json: not a list of table paths")


class TestOnlyHooks(CheckCase):
    script = "test_only_hooks.py"

    HEADER = (
        "using Fetch = std::function<void(int)>;\n"
        "struct Options {\n  std::function<int()> make_clock;\n  Fetch fetch;\n};\n"
        "class Data {\n public:\n  void SetSource(std::function<int()> fn) { source_ = std::move(fn); }\n"
        "  void SetFetch(Fetch fn);\n  static inline std::function<int()> extra;\n"
        " private:\n  std::function<int()> source_;\n};\n"
    )

    def setUp(self):
        super().setUp()
        write(self.root, "src/data.h", self.HEADER)
        write(self.root, "src/guide.cpp",
              "m[T::Owned] = provided(T::Owned);\nm[T::Orphan] = provided(T::Orphan);\n"
              "constexpr auto kRules = std::to_array<WindowRule>({\n  Row(ViewName::Bag, RuleKind::Answer),\n"
              '  {ViewName::Pet, TabMatch::Is, 3, 0, RuleKind::WithText, "Pet:spirit", "Pet", "Tip"},\n'
              "  Row(ViewName::Shop, RuleKind::Silent),\n});\n")
        write(self.root, "src/owner.cpp", "GuideConditions::Set(ClientGuideConditionType::Owned, test);\n"
                                          'FunOpenRules::Set(ViewName::Bag, rule);\nFunOpenRules::Set("Pet:spirit", rule);\n')
        write(self.root, "tests/data_test.cpp",
              "opts.make_clock = [] { return 1; };\nopts.fetch = f;\ndata.SetSource(f);\ndata.SetFetch(f);\n"
              "Data::extra = f;\nGuideConditions::Set(ClientGuideConditionType::Orphan, test);\n"
              "FunOpenRules::Set(ViewName::Shop, rule);\n")
        self.args = ["--src", os.path.join(self.root, "src"), "--tests", os.path.join(self.root, "tests")]

    def test_slots_the_game_fills_pass(self):
        write(self.root, "src/app.cpp",
              "void Data::SetFetch(Fetch fn) { fetch_ = fn; }\n"
              "Options o{.make_clock = Now, .fetch = Fetch};\ndata->SetSource(Read);\nGetData().SetFetch(Pull);\n"
              "Data::extra = Extra;\nGuideConditions::Set(ClientGuideConditionType::Orphan, Test);\n"
              "FunOpenRules::Set(ViewName::Shop, Rule);\n")
        self.assertPasses(*self.args)

    def test_slots_only_tests_fill_are_named(self):
        write(self.root, "src/app.cpp", "void Data::SetFetch(Fetch fn) { fetch_ = fn; }\n")
        self.assertFailsNaming(self.args, "data.h:3: Options::make_clock (only tests fill it)", "Options::fetch",
                               "Data::SetSource", "Data::SetFetch", "Data::extra",
                               "guide.cpp:2: guide condition Orphan (only tests register its test)",
                               "guide.cpp:6: window rule Shop (only tests register it)")
        rc, out = self.run_check(*self.args)
        self.assertNotIn("source_", out)  # a private member is its setter's business
        self.assertNotIn("guide condition Owned", out)
        self.assertNotIn("window rule Bag", out)
        self.assertNotIn("window rule Pet:spirit", out)

    def test_a_kept_slot_passes_and_a_stale_one_fails(self):
        write(self.root, "src/app.cpp", "Options o{.make_clock = Now, .fetch = Fetch};\ndata->SetSource(Read);\n"
                                        "GetData().SetFetch(Pull);\nData::extra = Extra;\n")
        self.keep("guide condition Orphan: no guide row of the game uses it", "window rule Shop: the shop opens by itself")
        self.assertPasses(*self.args)
        self.keep("guide condition Orphan: no guide row of the game uses it", "window rule Shop: the shop opens by itself",
                  "Data::SetSource: a test seam")
        self.assertFailsNaming(self.args, "Data::SetSource is no longer found")

    def test_a_source_it_cannot_read_is_named(self):
        write(self.root, "src/odd.h", 'const char* s = "never closed;\n')
        self.assertFailsNaming(self.args, "odd.h", "does not end")


class SharedTypeNames(CheckCase):
    script = "shared_type_names.py"

    def setUp(self):
        super().setUp()
        self.args = ["--src", os.path.join(self.root, "src")]
        write(self.root, "src/a/panel.h", "namespace ui {\nstruct Panel {\n  int w = 0;\n};\n}  // namespace ui\n")

    def test_one_definition_per_name_passes(self):
        # Another namespace, an unnamed namespace, a nested class, an out-of-line nested
        # definition and a forward declaration are no second definition.
        write(self.root, "src/b/other.cpp",
              "namespace game {\nstruct Panel {};\n}\n"
              "namespace {\nstruct Panel {};\n}\n"
              "struct Holder {\n  struct Panel {};\n};\n"
              "struct Holder::Inner : ui::Panel {};\n"
              "namespace ui {\nstruct Panel;\n}\n"
              "void F() { struct Panel {}; }\n")
        self.assertPasses(*self.args)

    def test_a_second_definition_is_named_with_both_places_and_a_kept_one_passes(self):
        write(self.root, "src/b/panel.h", "namespace ui {\n\nclass Panel final : public Base {\n};\n}\n")
        self.assertFailsNaming(self.args, "ui::Panel", "a/panel.h:2", "b/panel.h:3")
        self.keep("ui::Panel: two programs that are never linked together")
        self.assertPasses(*self.args)
        write(self.root, "src/b/panel.h", "namespace ui {\nclass Other {};\n}\n")
        self.assertFailsNaming(self.args, "ui::Panel is no longer found")


class UnpaintedPictures(CheckCase):
    script = "unpainted_pictures.py"

    def setUp(self):
        super().setUp()
        write(self.root, "src/res_path_folders.inc", 'RES_FOLDER(GetCommon, "common")\nRES_FOLDER(GetBoss, "boss")\n')
        write(self.root, "assets/res/xui/common/bg.png", "")
        write(self.root, "assets/res/xui/common/num_0.png", "")
        write(self.root, "assets/res/xui/boss.sheet.json", {"frames": {"res/xui/boss/head.png": {}}})
        self.args = ["--src", os.path.join(self.root, "src"), "--assets", os.path.join(self.root, "assets")]

    def test_pictures_digit_prefixes_and_sheet_frames_pass(self):
        write(self.root, "src/a.cpp", 'auto a = ResPath::GetCommon("bg");\nauto b = ResPath::GetCommon( "num_" );\n'
                                      'auto c = ResPath::GetBoss("head");\nauto d = ResPath::GetOther("nowhere");\n'
                                      '// ResPath::GetCommon("InAComment")\n')
        self.assertPasses(*self.args)

    def test_a_picture_without_a_file_is_named_with_its_user_and_a_kept_one_passes(self):
        write(self.root, "src/b/user.cpp", 'void F() {\n  auto p = ResPath::GetBoss("missing");\n}\n')
        self.assertFailsNaming(self.args, "boss/missing", "user.cpp:2")
        self.keep("boss/missing: drawn by another way here")
        self.assertPasses(*self.args)
        write(self.root, "src/b/user.cpp", "void F() {}\n")
        self.assertFailsNaming(self.args, "boss/missing is no longer found")


class UnshippedTables(CheckCase):
    script = "unshipped_tables.py"

    def setUp(self):
        super().setUp()
        write(self.root, "assets/scripts/config/a.json", {"$define": {"Shipped": [1]}})
        write(self.root, "assets/scripts/config/scenes/s.json", {"$merge": {"Config.scenes": {"1": {}}}})
        self.args = ["--src", os.path.join(self.root, "src"), "--assets", os.path.join(self.root, "assets")]

    def test_tables_read_that_a_file_defines_or_merges_pass(self):
        write(self.root, "src/a.cpp", 'auto a = NamedTables::Get("Shipped");\nauto b = NamedTables::Get( "Config.scenes" );\n'
                                      '// NamedTables::Get("InAComment")\n')
        self.assertPasses(*self.args)

    def test_a_table_nothing_ships_is_named_with_its_reader_and_a_kept_one_passes(self):
        write(self.root, "src/b/reader.cpp", 'void F() {\n  auto t = NamedTables::Get("Missing");\n}\n')
        self.assertFailsNaming(self.args, "Missing", "reader.cpp:2")
        self.keep("Missing: no table here gives it")
        self.assertPasses(*self.args)
        write(self.root, "src/b/reader.cpp", "void F() {}\n")
        self.assertFailsNaming(self.args, "Missing is no longer found")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
