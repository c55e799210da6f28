#pragma once
// A developer's record of every frame: one CSV line a frame with its number, the game
// time at its end, the milliseconds its logic, its drawing and its presenting took, and
// what it opened or decoded (the first display of a screen is where a frame is lost).
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tt {

class FrameLog {
 public:
  // nullptr with `error` set when the file cannot be written.
  static std::unique_ptr<FrameLog> Open(const std::string& path, std::string& error);
  // A log that writes no file, for a caller that reads each frame's figures itself: a new
  // frame clears the figures but keeps the notes until ClearNotes, so what input did
  // between two frames (a tap that opens a panel) is read with the frame after it.
  static std::unique_ptr<FrameLog> InMemory();
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // A new frame: the line of the one before is written.
  void BeginFrame();
  // The frame's logic ended at this frame number and game time.
  void EndLogic(long frame, double gameTime, double logicMs);
  // Drawing and presenting add to the frame they follow (a screenshot's too).
  void AddDraw(double drawMs, double presentMs);
  // What happened in this frame ("open UIShop 12.1 ms"); notes are joined with "; ".
  void Note(std::string_view kind, std::string_view what, double ms = -1);
  // Writes the pending frame's line and hands the file's buffer to the system.
  void Flush();

  // The frame's figures so far, and its notes ("open UIShop 12.10 ms; upload ...").
  double logic() const { return logicMs; }
  double draw() const { return drawMs; }
  double present() const { return presentMs; }
  const std::string& events() const { return notes; }
  // Whether a note of this kind ("open", "upload") was made.
  bool Noted(std::string_view kind) const;
  void ClearNotes() { notes.clear(); }

 private:
  explicit FrameLog(std::FILE* f);
  void WriteLine();
  std::FILE* file;  // null: in memory
  bool pending = false;
  long frame = 0;
  double gameTime = 0, logicMs = 0, drawMs = 0, presentMs = 0;
  std::string notes;  // keeps its room from frame to frame: a frame's line allocates nothing
};

}  // namespace tt
