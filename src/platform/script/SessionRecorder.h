#pragma once
// Records a window session as a QA script that `--script` replays to the same state.
//
// While it records, the window's input reaches the scene through it, and only as script
// lines do: a press and release on the same element is a tap at that element's centre
// (`tap PATH`), keys typed into the field a tap focused are `type PATH TEXT` lines with the
// field's whole text, Escape is `key back`. Each input waits for the next frame of the
// fixed step, and at most one lands on a frame, as one script line and its frame do; the
// frames between are written as waits of game time. So the window's game and the replay
// see the same input on the same frames, whatever the window's frame times were.
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptRunner.h"

namespace tt {

class SessionRecorder : public WindowInput {
 public:
  // Starts the script at `path` with `header` (lines the game reads before it starts) and
  // takes the loop's window input; nullptr with `error` set when the file cannot be written.
  static std::unique_ptr<SessionRecorder> Open(FrameLoop& loop, const std::string& path, const std::string& header,
                                               std::string& error);
  // Finishes the script and gives the window's input back to the scene.
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // The roots a path is named from, as the replay's runner has them.
  void SetPathRoot(std::function<Element*()> root) {
    pathRoot = root;
    resolver.SetPathRoot(std::move(root));
  }
  void SetFallbackRoot(std::function<Element*()> root) {
    fallbackRoot = root;
    resolver.SetFallbackRoot(std::move(root));
  }

  // Writes the wait up to the last frame run and closes the script.
  void Finish();
  // Lines written so far (taps, types, keys and waits).
  long linesWritten() const { return lines; }

  void PointerDown(Vec2 canvas) override;
  void PointerUp(Vec2 canvas) override;
  void TypeText(const std::string& utf8) override;
  void TypeBackspace() override;
  void PressBack() override;
  void BeforeStep() override;

  // The text of a type line that types exactly `text` (the inverse of its escapes).
  static std::string EscapeTyped(const std::string& text);
  // A wait line's seconds for a number of frames of the fixed step.
  static std::string WaitSeconds(long frames);

 private:
  SessionRecorder(FrameLoop& loop, std::ofstream out);
  struct Input {
    enum Kind { kTap, kText, kBackspace, kBack } kind;
    std::string text;  // the tapped path, or the text typed
  };
  // The element a press at p lands on, named as a script names it; empty for none.
  std::string TargetAt(Vec2 p) const;
  std::string PathOf(const Element& e) const;
  // Applies the input to the scene as its script line would; returns the line, or an
  // empty text when it cannot be replayed (it is then not applied).
  std::string Apply(const Input& input);
  std::string ApplyTyping(const Input& input);
  void Write(const std::string& line);
  void WriteWait(long frames);

  FrameLoop& loop;
  ScriptRunner resolver;  // resolves paths exactly as the replay does
  std::function<Element*()> pathRoot;
  std::function<Element*()> fallbackRoot;
  std::ofstream out;
  std::deque<Input> queued;
  std::string pressTarget;
  std::string typingPath;  // the field a tap focused, which keys typed go to
  long framesRun = 0;
  long scriptFrame = 1;  // the frame the replay has reached: it runs one before its first line
  long lines = 0;
  bool finished = false;
};

}  // namespace tt
