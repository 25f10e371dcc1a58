// Cases of a test run in child processes of the test binary.
#include "support/ChildProcesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace gui {

namespace {

constexpr const char* kPrefix = "ORLANVIS_CHILD_";
constexpr const char* kFrom = "ORLANVIS_CHILD_FROM";
constexpr const char* kResults = "ORLANVIS_CHILD_RESULTS";
constexpr const char* kPhase = "ORLANVIS_CHILD_PHASE";
constexpr const char* kDir = "ORLANVIS_CHILD_DIR";

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<ChildRun> ThisChildRun() {
  const char* from = std::getenv(kFrom);
  const char* results = std::getenv(kResults);
  if (from == nullptr || results == nullptr) return std::nullopt;
  ChildRun run;
  run.from = std::strtoul(from, nullptr, 10);
  run.results = results;
  if (const char* phase = std::getenv(kPhase)) run.phase = phase;
  if (const char* dir = std::getenv(kDir)) run.dir = dir;
  return run;
}

void RunChildCases(const ChildRun& run, std::size_t count, const std::function<std::string(std::size_t)>& runCase) {
  std::FILE* out = std::fopen(run.results.c_str(), "a");
  ASSERT_NE(out, nullptr) << run.results;
  for (std::size_t k = run.from; k < count; ++k) {
    std::fprintf(out, "start %zu\n", k);
    std::fflush(out);
    // One line per outcome: a message the program told (a dialog's text
    // with its line breaks, say) is folded onto it.
    std::string outcome = runCase(k);
    std::replace(outcome.begin(), outcome.end(), '\n', ' ');
    std::fprintf(out, "%zu %s\n", k, outcome.c_str());
    std::fflush(out);
  }
  std::fclose(out);
}

std::map<std::size_t, std::string> ChildOutcomes(std::size_t count, const fs::path& dir, const std::string& phase) {
  const fs::path results = dir / ("results" + phase + ".txt"), log = dir / ("child" + phase + ".log");
  const std::string filter =
      std::string("--gtest_filter=") + ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "." +
      ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::map<std::size_t, std::string> outcome;
  std::size_t from = 0;
  while (from < count) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
      if (std::strncmp(*e, kPrefix, std::strlen(kPrefix)) != 0) env.emplace_back(*e);
    env.push_back(std::string(kFrom) + "=" + std::to_string(from));
    env.push_back(std::string(kResults) + "=" + results.string());
    env.push_back(std::string(kPhase) + "=" + phase);
    env.push_back(std::string(kDir) + "=" + dir.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv{exe.data(), const_cast<char*>(filter.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    fs::remove(results);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (child == 0) return outcome;
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // The outcomes told, and the case the child was in when it ended.
    std::size_t started = count;
    std::ifstream in(results);
    for (std::string l; std::getline(in, l);) {
      if (l.rfind("start ", 0) == 0) {
        started = std::stoul(l.substr(6));
        continue;
      }
      const std::size_t k = std::stoul(l);
      outcome[k] = l.substr(l.find(' ') + 1);
      started = count;
    }
    // Every case told its outcome: what the child does after them (its
    // leak check, say) is not a case's.
    if (started == count && outcome.size() == count) break;
    const std::string end = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                : "ended with status " + std::to_string(WEXITSTATUS(status));
    if (started >= count) {
      // How it ended tells a child killed from outside (a signal, say, with
      // nothing written) from one that ran no case.
      ADD_FAILURE() << "the child " << end << " outside its cases:\n" << FileText(log);
      return outcome;
    }
    // The sanitizer's report from its first line, or the end of the output.
    std::string tail = FileText(log);
    const std::size_t report = std::min(tail.find("runtime error"), tail.find("ERROR: "));
    if (report != std::string::npos)
      tail = tail.substr(tail.rfind('\n', report) + 1, 2000);
    else if (tail.size() > 2000)
      tail = tail.substr(tail.size() - 2000);
    outcome[started] = "the program " + end + ":\n" + tail;
    from = started + 1;
  }
  return outcome;
}

// The pixels go through one buffer of a fixed size, reused: a pane is a few
// megabytes, the cases of a test write and read several, and a buffer of the
// whole picture, zeroed before it is filled, costs as much again.
namespace {
constexpr std::size_t kChunkPixels = 1 << 16;
}  // namespace

bool WriteSnapshot(const Snapshot& s, const fs::path& path) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << s.Width() << " " << s.Height() << "\n255\n";
  static char bytes[3 * kChunkPixels];
  const std::vector<Colour>& pixels = s.Pixels();
  for (std::size_t at = 0; at < pixels.size(); at += kChunkPixels) {
    const std::size_t n = std::min(kChunkPixels, pixels.size() - at);
    char* out = bytes;
    for (const Colour* c = pixels.data() + at; c != pixels.data() + at + n; ++c) {
      *out++ = static_cast<char>(*c >> 16);
      *out++ = static_cast<char>(*c >> 8);
      *out++ = static_cast<char>(*c);
    }
    file.write(bytes, static_cast<std::streamsize>(3 * n));
  }
  return static_cast<bool>(file);
}

Snapshot ReadSnapshot(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  if (!(in >> magic >> width >> height >> depth) || magic != "P6" || depth != 255 || width < 0 || height < 0 ||
      static_cast<long>(width) * height > 100'000'000L)
    return {};
  in.get();
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<Colour> pixels(count);
  static char bytes[3 * kChunkPixels];
  for (std::size_t at = 0; at < count; at += kChunkPixels) {
    const std::size_t n = std::min(kChunkPixels, count - at);
    if (!in.read(bytes, static_cast<std::streamsize>(3 * n))) return {};
    const unsigned char* rgb = reinterpret_cast<const unsigned char*>(bytes);
    Colour* out = pixels.data() + at;
    for (std::size_t k = 0; k < n; ++k, rgb += 3) out[k] = (Colour{rgb[0]} << 16) | (Colour{rgb[1]} << 8) | rgb[2];
  }
  return Snapshot(width, height, std::move(pixels));
}

}  // namespace gui
