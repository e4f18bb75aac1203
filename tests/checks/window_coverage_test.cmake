# The window coverage check itself: a small tree of windows reached each way, one reached none,
# and allow-lists right and wrong.
#   cmake -DCHECK=<window_coverage.cmake> -DWORK=<scratch dir> -P window_coverage_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
file(WRITE ${src}/views.h [[
#pragma once
class Opened : public XuiBaseView {
 public:
  Opened();
};
class Popped final : public XuiBaseView, public Singleton<Popped, SingletonPolicy::ReplaceFirst> {
 public:
  Popped() : XuiBaseView(ViewName::PoppedTip) {}
};
class Iconed : public XuiBaseView {};
class Drawn : public XuiBaseView {
 public:
  explicit Drawn(int layout);
};
class PanelBase : public XuiBaseView {
 public:
  explicit PanelBase(std::string_view name);
};
class Panel : public PanelBase {
 public:
  Panel() : PanelBase(ViewName::Panel) {}
};
class Nameless : public XuiBaseView {};
class Spare : public XuiBaseView {};
class NotAWindow : public BaseRender {};
]])
file(WRITE ${src}/views.cpp [[
Opened::Opened() : XuiBaseView(ViewName::Opened) {}
Drawn::Drawn(int layout)
    : XuiBaseView(ViewName::DrawnView) {}
void Make() {
  iconed_ = MakeView<Iconed>(ViewName::Iconed);
  spare_ = MakeView<Spare>(ViewName::Spare);
  row_ = new NotAWindow(ViewName::NotAWindow);
}
]])
set(walks ${WORK}/walks)
file(WRITE ${walks}/feature.walk "# a walk\n#! about: the fixture\n#! windows: PoppedTip\ninclude common/in_first_scene.walk\nopen Opened\nclick icon_Iconed\nclose Opened\n")
set(hosts ${WORK}/hosts)
file(WRITE ${hosts}/shots_test.cpp "TEST_F(WindowScreenshotTest, Drawn) { ViewPtr<Drawn> view(new Drawn(1)); }\n")
file(WRITE ${hosts}/host_test.cpp "const char* kSteps = \"wait x\\nopen Panel\\n\";\n")

function(run_case name allow ok regex)
  file(WRITE ${WORK}/${name}.txt "${allow}")
  expect_script(${name} ${CHECK} ${ok} "${regex}" -DSRC=${src} -DWALKS=${walks} "-DHOSTS=${hosts}"
                -DALLOW=${WORK}/${name}.txt)
  set(${name}_output "${${name}_output}" PARENT_SCOPE)
endfunction()

# Every named window reached or allowed: a walk's open and icon, its header, a screenshot test,
# a test's steps; the nameless window and the cell are not windows to reach.
run_case(clean "# windows no opener reaches\n\nSpare: nothing in the game opens it\n" TRUE "")

run_case(unreached "" FALSE "windows no walk or test reaches")
if(NOT unreached_output MATCHES "Spare \\([^)]*views\\.h; windows: Spare\\): no walk opens it and no test names it")
  message(SEND_ERROR "unreached: Spare is not named:\n${unreached_output}")
endif()
foreach(quiet Opened Popped Iconed Drawn Panel PanelBase Nameless NotAWindow)
  if(unreached_output MATCHES " ${quiet} \\(")
    message(SEND_ERROR "unreached: the reached or unnamed ${quiet} is named:\n${unreached_output}")
  endif()
endforeach()

# The header is what reaches the pop-up: without it the pop-up is named.
file(WRITE ${walks}/feature.walk "# a walk\ninclude common/in_first_scene.walk\nopen Opened\nclick icon_Iconed\n")
run_case(no_header "Spare: nothing opens it\n" FALSE "Popped \\([^)]*windows: PoppedTip\\): no walk opens it")

run_case(bad_entries "Spare:\nPopped: opens by itself\nOpened: a stale entry\nNotAWindow: a cell\nNameless: no name\n" FALSE
         "windows no walk or test reaches")
foreach(bad "bad_entries\\.txt:1: not 'Class: reason': Spare:" "bad_entries\\.txt:3: Opened is reached; its entry is stale"
            "bad_entries\\.txt:4: NotAWindow is no named window class" "bad_entries\\.txt:5: Nameless is no named window class")
  if(NOT bad_entries_output MATCHES "${bad}")
    message(SEND_ERROR "bad_entries: '${bad}' is not named:\n${bad_entries_output}")
  endif()
endforeach()
if(bad_entries_output MATCHES "Popped")
  message(SEND_ERROR "bad_entries: the allowed, unreached Popped is named:\n${bad_entries_output}")
endif()
