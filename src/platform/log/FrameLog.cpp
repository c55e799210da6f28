/*
 * Gathers one frame's timings and notes and writes them as a CSV line when the next frame begins,
 * on Flush or on destruction. The pending flag marks a frame with something unwritten. Without a
 * file nothing is written and the notes stay until the caller clears them.
 */
#include "platform/log/FrameLog.h"

#include <cerrno>
#include <cstring>

namespace tt {

std::unique_ptr<FrameLog> FrameLog::Open(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    error = "the frame log " + path + " cannot be written: " + std::strerror(errno);
    return nullptr;
  }
  std::fputs("frame,game_time,logic_ms,draw_ms,present_ms,events\n", f);
  return std::unique_ptr<FrameLog>(new FrameLog(f));
}

std::unique_ptr<FrameLog> FrameLog::InMemory() { return std::unique_ptr<FrameLog>(new FrameLog(nullptr)); }

FrameLog::FrameLog(std::FILE* f) : file(f) { notes.reserve(4096); }

FrameLog::~FrameLog() {
  // The last frame has no BeginFrame after it, so its line is written here.
  if (pending) WriteLine();
  if (file) std::fclose(file);
}

void FrameLog::BeginFrame() {
  if (pending && file) WriteLine();
  pending = true;
  frame = 0;
  gameTime = logicMs = drawMs = presentMs = 0;
}

void FrameLog::EndLogic(long frameNumber, double time, double ms) {
  pending = true;
  frame = frameNumber;
  gameTime = time;
  // Times add up when logic runs more than once in a frame, 4 ms and 3 ms giving 7, while the
  // number and game time are those of the last run.
  logicMs += ms;
}

void FrameLog::AddDraw(double draw, double present) {
  pending = true;
  drawMs += draw;
  presentMs += present;
}

void FrameLog::Note(std::string_view kind, std::string_view what, double ms) {
  pending = true;
  if (!notes.empty()) notes += "; ";
  notes += kind;
  notes += ' ';
  // The events column is one quoted CSV field: a quote inside it is doubled, a line
  // break becomes a space.
  for (char c : what) {
    if (c == '"')
      notes += "\"\"";
    else
      notes += (c == '\n' || c == '\r') ? ' ' : c;
  }
  // A negative ms, the default, means the note has no duration.
  if (ms >= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.2f ms", ms);
    notes += buf;
  }
}

bool FrameLog::Noted(std::string_view kind) const {
  // Each note starts the text or follows "; ", its kind then a space.
  for (std::size_t at = 0; at < notes.size();) {
    // The space after the kind must match too, so "open" does not find a note of kind "opened".
    if (notes.compare(at, kind.size(), kind) == 0 && at + kind.size() < notes.size() && notes[at + kind.size()] == ' ')
      return true;
    const std::size_t next = notes.find("; ", at);
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return false;
}

void FrameLog::WriteLine() {
  // Returns before the clear below, which is how an in-memory log keeps its notes.
  if (!file) {
    pending = false;
    return;
  }
  std::fprintf(file, "%ld,%.4f,%.3f,%.3f,%.3f,\"%s\"\n", frame, gameTime, logicMs, drawMs, presentMs, notes.c_str());
  notes.clear();
  pending = false;
}

void FrameLog::Flush() {
  if (pending) WriteLine();
  if (file) std::fflush(file);
}

}  // namespace tt
