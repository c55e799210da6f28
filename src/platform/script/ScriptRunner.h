#pragma once
// QA scripts played headless on a fixed 1/60 s step. Lines:
//   wait SECONDS | tap PATH | expect PATH PROPERTY VALUE | screenshot FILE.png
//   waitfor PATH PROPERTY VALUE [SECONDS] | now yyyy-MM-dd-HH:mm:ss | key back | quit
//   type PATH TEXT | type PATH repeat N TEXT | choose PATH INDEX | # comment
// type replaces an input field's text the way a player does (focus, delete, type), so the
// field's own cap and character filter apply; in TEXT, \\ \t \n \r and \xHH name a
// byte. choose opens a dropdown and taps its option INDEX (from 0) through the hit test.
// and lines the game adds (open PANEL, sdk ...). PATH starts at the path root (the
// panel manager's element), its first part a panel's name; a part "#N" is the child of
// index N, counted from 0 among the children not being destroyed (negative from the end:
// "#-1" is the last), so rows and tiles without names of their own can be reached.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tt {

class Element;
class FrameLoop;

class ScriptRunner {
 public:
  // A game command: gets the words after the command name and the text after it as
  // written; returns an error text, or an empty string when it went well. A name of two
  // words ("expect player") takes the lines that start with both, before the runner's
  // own line of the first word.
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

  // The element at PATH (below the path root, else the fallback root), or nullptr with
  // *error saying which part is missing.
  Element* Resolve(const std::string& path, std::string* error = nullptr) const;
  // The text of line after its first n words, as written (texts may hold spaces).
  static std::string TextAfter(const std::string& line, size_t n);

 private:
  // What an expect line finds: it holds; or it does not (yet), with the value seen; or the
  // line can never hold as written.
  struct Expectation {
    enum Outcome { kHolds, kDiffers, kInvalid } outcome;
    std::string message;
  };
  std::string RunLine(const std::string& line, bool& quit);
  Expectation Expect(const std::string& path, const std::string& prop, const std::string& want) const;
  std::string WaitFor(const std::vector<std::string>& words, const std::string& line);
  std::string Type(const std::vector<std::string>& words, const std::string& line);
  std::string Choose(const std::vector<std::string>& words);
  // A pointer down and up at the element's centre, through the real hit test.
  void TapCentre(const Element& e);
  FrameLoop& loop;
  std::map<std::string, Command> commands;
  std::function<Element*()> pathRoot;
  std::function<Element*()> fallbackRoot;
  std::string scriptDir;
};

}  // namespace tt
