#pragma once
// QA scripts played headless on a fixed 1/60 s step. Lines:
//   wait SECONDS | tap PATH | expect PATH PROPERTY VALUE | screenshot FILE.png
//   now yyyy-MM-dd-HH:mm:ss | key back | quit | # comment
// and lines the game adds (open PANEL, sdk ...). PATH starts at the path root (the
// panel manager's element), its first part a panel's name.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tt {

class Element;
class FrameLoop;

class ScriptRunner {
 public:
  // A game command: gets the words after the command name; returns an error text, or
  // an empty string when it went well.
  using Command = std::function<std::string(const std::vector<std::string>& args, const std::string& rest)>;

  explicit ScriptRunner(FrameLoop& loop);
  void AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }
  void SetPathRoot(std::function<Element*()> root) { pathRoot = std::move(root); }
  // Where a path is looked for when the path root lacks it (screens above the panels).
  void SetFallbackRoot(std::function<Element*()> root) { fallbackRoot = std::move(root); }

  // Runs the script file; returns the process exit code (0 when every line passed).
  int RunFile(const std::string& path);
  // Runs script text; source names it in messages.
  int RunText(const std::string& text, const std::string& source);

 private:
  std::string RunLine(const std::string& line, bool& quit);
  Element* Resolve(const std::string& path) const;
  FrameLoop& loop;
  std::map<std::string, Command> commands;
  std::function<Element*()> pathRoot;
  std::function<Element*()> fallbackRoot;
  std::string scriptDir;
};

}  // namespace tt
