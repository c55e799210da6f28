// The frame log: a line a frame, what the frame decoded, and headless runs drawn on
// every step when asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/FrameLog.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

// The tests fill a frame log, through a frame loop or by hand, and read back its CSV rows or its
// in-memory notes and figures. Rows are read while the log is still open, so each test flushes
// first. Measured times differ from run to run, so rows from the loop are matched by their fixed
// parts, and only a row made without a loop is compared whole.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The name keeps the tests' files apart in the shared temporary folder; two tests using one name
// could overwrite each other's rows.
std::filesystem::path LogFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("tiletray-framelog-") + name + ".csv");
}

struct Fixture {
  explicit Fixture(const std::filesystem::path& file) {
    std::string error;
    log = tt::FrameLog::Open(file.string(), error);
    EXPECT_TRUE(log) << error;
    tt::Element* e = scene.root()->CreateChild("button");
    e->SetSize({200, 100});
    e->AddComponent<tt::Image>()->SetSprite("Image/UI/btn_green");
    loop.SetFrameLog(log.get());
  }
  // Declared before the loop, so destroyed after it: the loop is handed only a raw pointer to this
  // log.
  std::unique_ptr<tt::FrameLog> log;
  tt::Scene scene;
  tt::FrameLoop loop{scene, tt::Renderer::CreateHeadless(54, 96)};
};

TEST(FrameLog, WritesALineAFrameAndNamesTheFrameThatDecoded) {
  const auto file = LogFile("lines");
  {
    Fixture f(file);
    f.loop.StepFixed();      // logic only: nothing decoded yet
    f.loop.StepFixed(true);  // the first drawing decodes the button's picture
    f.loop.StepFixed(true);
    f.log->Flush();
    const std::vector<std::string> lines = Lines(file);
    // The header and one row for each of the three steps.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "frame,game_time,logic_ms,draw_ms,present_ms,events");
    // Searching backwards from position 0 can match only at the start, so this checks the row's
    // beginning: frame 1 at 1/60 s, printed as 0.0167. The measured logic time follows and is left
    // unchecked.
    EXPECT_EQ(lines[1].rfind("1,0.0167,", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",0.000,0.000,\"\""), std::string::npos) << "an undrawn frame: " << lines[1];
    EXPECT_EQ(lines[2].rfind("2,0.0333,", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("\"decode Image/UI/btn_green "), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(",\"\""), std::string::npos) << "decoded once: " << lines[3];
  }
  // The fixture's scope has ended and its log is destroyed, which matters where an open file
  // cannot be deleted.
  std::filesystem::remove(file);
}

TEST(FrameLog, DrawEveryStepDrawsAHeadlessRunsSteps) {
  const auto file = LogFile("drawall");
  {
    Fixture f(file);
    f.loop.DrawEveryStep(true);
    f.loop.StepFixed();  // as a script's wait steps: drawn now
    f.log->Flush();
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // A step that draws nothing leaves its events empty, so the decode note shows that this plain
    // step did draw.
    EXPECT_NE(lines[1].find("decode Image/UI/btn_green"), std::string::npos) << lines[1];
  }
  std::filesystem::remove(file);
}

TEST(FrameLog, QuotesTheEventsField) {
  const auto file = LogFile("quotes");
  {
    std::string error;
    auto log = tt::FrameLog::Open(file.string(), error);
    ASSERT_TRUE(log) << error;
    // No loop runs here, so the frame number, game time and all timings stay zero and the row can
    // be compared exactly.
    log->BeginFrame();
    log->Note("open", "a \"b\", c\nd");
    log->Note("show", "e");
    log->Flush();
  }
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  // Quotes are doubled, the comma stays because the field is quoted, and the line break becomes a
  // space, so the frame remains one line. The two notes are joined by a semicolon.
  EXPECT_EQ(lines[1], "0,0.0000,0.000,0.000,0.000,\"open a \"\"b\"\", c d; show e\"");
  std::filesystem::remove(file);
}

// The soak's log: no file; a tap's note made between two frames is read with the frame
// after it, and a new frame starts its figures from nothing.
TEST(FrameLog, InMemoryKeepsNotesUntilClearedAndFiguresAFrame) {
  auto log = tt::FrameLog::InMemory();
  tt::Scene scene;
  tt::Element* e = scene.root()->CreateChild("button");
  e->SetSize({200, 100});
  e->AddComponent<tt::Image>()->SetSprite("Image/UI/btn_green");
  tt::FrameLoop loop{scene, tt::Renderer::CreateHeadless(54, 96)};
  loop.SetFrameLog(log.get());
  loop.StepFixed(true);
  EXPECT_TRUE(log->Noted("decode")) << log->events();
  EXPECT_FALSE(log->Noted("open")) << log->events();
  // Logic this short may measure as zero, so zero is allowed; for drawing, only the sum of the two
  // times must be positive.
  EXPECT_GE(log->logic(), 0.0);
  EXPECT_GT(log->draw() + log->present(), 0.0);
  // Notes last until cleared, so without this the decode note would still be there after the next
  // step.
  log->ClearNotes();
  log->Note("open", "UIShop", 3.5);  // input between frames
  loop.StepFixed();
  EXPECT_TRUE(log->Noted("open")) << log->events();
  EXPECT_FALSE(log->Noted("decode")) << log->events();
  EXPECT_EQ(log->draw() + log->present(), 0.0) << "an undrawn frame keeps no drawing of the one before";
  log->Note("upload", "opening/x");
  EXPECT_TRUE(log->Noted("upload"));
  // The word does occur in the upload note's detail, so a plain search of the events text would
  // wrongly find it.
  EXPECT_FALSE(log->Noted("opening")) << "a kind is a whole word";
  log->Flush();  // writes nothing anywhere
  log->ClearNotes();
  EXPECT_EQ(log->events(), "");
}

TEST(FrameLog, AFileThatCannotBeWrittenIsNamed) {
  std::string error;
  // The parent folder does not exist, so opening fails: the result is null and the error carries
  // the path.
  EXPECT_FALSE(tt::FrameLog::Open("no-such-folder-for-the-log/frames.csv", error));
  EXPECT_NE(error.find("no-such-folder-for-the-log/frames.csv"), std::string::npos);
}

}  // namespace
