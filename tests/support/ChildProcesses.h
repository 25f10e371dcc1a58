// Cases of a test run in child processes: this test binary started again
// with the current test alone, which runs the cases instead of the parent.
// A case that ends the program by a signal or a sanitizer's report fails
// that case alone and the rest still run; and what a case leaves for a later
// one (a file, a picture) is read in a new process, as a new session of the
// program reads it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "support/GuiFixture.h"

namespace gui {

// What the parent gave a child process: the first case to run, the file its
// outcomes go to, the phase named by the parent and the parent's directory
// for the files the cases leave each other.
struct ChildRun {
  std::size_t from = 0;
  std::string results;
  std::string phase;
  std::filesystem::path dir;
};
// The child's run when this process is such a child (nothing in the parent).
std::optional<ChildRun> ThisChildRun();

// In the parent: runs cases 0 .. count - 1 of the current test in child
// processes until each has an outcome, and returns them by case. The child
// runs the cases from run.from on through RunChildCases. A child ended by a
// signal or a failure status fails the case it was in ("the program ended
// ..." with the sanitizer's report or the end of its output), and the next
// child starts after it. dir holds the results and the child's output and
// is handed to the child (ChildRun::dir); phase tells the child what to do.
std::map<std::size_t, std::string> ChildOutcomes(std::size_t count, const std::filesystem::path& dir,
                                                 const std::string& phase = "");

// In the child: runs runCase(k) for k = run.from .. count - 1 and tells the
// parent each outcome (one line of text).
void RunChildCases(const ChildRun& run, std::size_t count, const std::function<std::string(std::size_t)>& runCase);

// A snapshot written to a file (a binary PPM, which image viewers show) and
// read back; an empty snapshot when the file is missing or not such a file.
bool WriteSnapshot(const Snapshot& s, const std::filesystem::path& path);
Snapshot ReadSnapshot(const std::filesystem::path& path);

}  // namespace gui
