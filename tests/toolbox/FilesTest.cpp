// Sorting and binary search through callbacks, path helpers, the shared text
// file driven through the file-chooser seam, and launching through the
// desktop-opener seam.
#include "toolbox/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "toolbox/ErrorCodes.h"

namespace {

// ---- Binary search ---------------------------------------------------------

struct BinSearchCase {
  std::vector<int> sorted;  // indexed from First
  int32_t first;
  int value;
  int32_t expected;
};

TEST(BinSearch, FindsFirstElementNotSmallerThanValue) {
  const BinSearchCase cases[] = {
      {{1, 3, 5, 7}, 1, 5, 3},    // exact hit
      {{1, 3, 5, 7}, 1, 4, 3},    // between elements: the next larger
      {{1, 3, 5, 7}, 1, 0, 1},    // below all
      {{1, 3, 5, 7}, 1, 99, 4},   // above all: last
      {{2, 2, 2, 9}, 1, 2, 1},    // the first of equal elements
      {{2, 4, 4, 4, 9}, 0, 4, 1}, // another start index
      {{10, 20}, -1, 15, 0},      // negative indices: the midpoint rounds down
  };
  for (const auto& c : cases) {
    const int32_t last = c.first + static_cast<int32_t>(c.sorted.size()) - 1;
    auto smaller = [&](int32_t index, const void* value) {
      if (index < c.first || index > last) throw std::out_of_range("index outside the range");
      return c.sorted[index - c.first] < *static_cast<const int*>(value);
    };
    EXPECT_EQ(BinSearch(&c.value, c.first, last, smaller), c.expected) << "value " << c.value;
  }
}

TEST(BinSearch, SingleElementRangeCallsNoTest) {
  int calls = 0;
  const int value = 42;
  EXPECT_EQ(BinSearch(&value, 7, 7, [&](int32_t, const void*) { ++calls; return true; }), 7);
  EXPECT_EQ(calls, 0);
}

// ---- Quicksort -------------------------------------------------------------

// Sorts v[first..last] (1-based view of the vector) through the callbacks,
// with every index checked.
void SortThroughCallbacks(std::vector<int>& v, bool strictTest, int& swaps, int& tests) {
  const int32_t first = 1;
  const int32_t last = static_cast<int32_t>(v.size());
  auto at = [&](int32_t i) -> int& {
    if (i < first || i > last) throw std::out_of_range("index outside the range");
    return v[i - 1];
  };
  QuickSort(
      first, last, [&](int32_t i, int32_t j) { ++swaps; std::swap(at(i), at(j)); },
      [&](int32_t i, int32_t j) {
        ++tests;
        return strictTest ? at(i) < at(j) : at(i) <= at(j);
      });
}

TEST(QuickSort, SortsRandomAndAwkwardInputsWithEitherTest) {
  std::mt19937 rng(12345);
  std::vector<std::vector<int>> inputs = {
      {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {7, 7, 7, 7}, {2, 1}, {1, 2}, {3, 1, 2, 3, 1, 2, 3},
      {9, 0, 9, 0, 9, 0, 9, 0, 9}};
  for (int n : {3, 10, 57, 200, 1000}) {
    for (int range : {2, 5, 1000000}) {
      std::vector<int> v(n);
      for (int& x : v) x = static_cast<int>(rng() % range);
      inputs.push_back(v);
    }
  }
  for (bool strict : {false, true}) {
    for (const auto& input : inputs) {
      std::vector<int> v = input;
      int swaps = 0, tests = 0;
      SortThroughCallbacks(v, strict, swaps, tests);
      std::vector<int> expected = input;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(v, expected) << "size " << input.size() << (strict ? " strict" : " non-strict");
    }
  }
}

TEST(QuickSort, OneElementRangeCallsNeitherCallback) {
  std::vector<int> v = {4};
  int swaps = 0, tests = 0;
  SortThroughCallbacks(v, false, swaps, tests);
  EXPECT_EQ(swaps, 0);
  EXPECT_EQ(tests, 0);
  QuickSort(5, 3, [&](int32_t, int32_t) { ++swaps; }, [&](int32_t, int32_t) { ++tests; return true; });
  EXPECT_EQ(swaps + tests, 0);
}

TEST(QuickSort, SortedInputIsNotDisturbed) {
  // The pivot sits in the middle, so an ordered range needs no swap at all.
  std::vector<int> v(100);
  for (int i = 0; i < 100; ++i) v[i] = i;
  int swaps = 0, tests = 0;
  SortThroughCallbacks(v, true, swaps, tests);
  EXPECT_EQ(swaps, 0);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

// ---- Paths ----------------------------------------------------------------

TEST(Paths, ParentPath) {
  const struct { const char* path; const char* parent; } cases[] = {
      {"/a/b/c", "/a/b/"}, {"/a/b/", "/a/"}, {"abc", ""}, {"", ""}, {"/", ""},
      {"/a", "/"},         {"a/b", "a/"},    {"a/", ""},  {"//x", "//"},
  };
  for (const auto& c : cases) {
    std::string parent = "junk";
    GetPathParentPath(c.path, parent);
    EXPECT_EQ(parent, c.parent) << "path '" << c.path << "'";
  }
}

TEST(Paths, SubPath) {
  const struct { const char* folder; const char* name; const char* path; } cases[] = {
      {"", "x", "x"}, {"/a/", "x", "/a/x"}, {"/a", "x", "/a/x"}, {"/", "x", "/x"}, {"a b", "c d", "a b/c d"},
  };
  for (const auto& c : cases) {
    std::string path;
    GetPathSubPath(c.folder, c.name, path);
    EXPECT_EQ(path, c.path) << "folder '" << c.folder << "' name '" << c.name << "'";
  }
}

TEST(Paths, UserDocsLieBesideTheProgram) {
  std::string docs;
  GetUserDocFolderPath("/opt/orlanvis/bin/orlanvis", docs);
  EXPECT_EQ(docs, "/opt/orlanvis/bin/USERDocs");
  GetUserDocFolderPath("orlanvis", docs);
  EXPECT_EQ(docs, "USERDocs");
}

TEST(Paths, ApplicationPathIsTheFirstArgument) {
  std::string app = "junk", resources = "junk";
  EXPECT_EQ(GetApplicationPath(app, resources), 0);
  EXPECT_TRUE(resources.empty());
  // This test binary was started by its own path; its name ends the path.
  ASSERT_FALSE(app.empty());
  EXPECT_NE(app.find("test_toolbox"), std::string::npos) << app;
}

// ---- The shared text file through the chooser seam --------------------------

struct ChooserScript {
  int32_t answer = 0;
  std::string path;
  int calls = 0;
  FileChooserAction action = FileChooserAction::Open;
  std::string title, defaultName;
};
ChooserScript gChooser;

int32_t ScriptedChooser(FileChooserAction action, const std::string& title, const std::string& defaultName,
                        std::string& path) {
  ++gChooser.calls;
  gChooser.action = action;
  gChooser.title = title;
  gChooser.defaultName = defaultName;
  path = gChooser.path;  // a cancel with a path set must still give no path
  return gChooser.answer;
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gChooser = ChooserScript();
    SetFileChooserProc(ScriptedChooser);
    char dirTemplate[] = "/tmp/orlanvis-files-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    dir_ = dirTemplate;
  }
  void TearDown() override {
    SetFileChooserProc(nullptr);
    if (MyTextFile.is_open()) MyTextFile.close();
    MyTextFile.clear();
    MyTextFilePath.clear();
    for (const char* f : {"/settings.stng", "/new.txt"}) std::remove((dir_ + f).c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
};

TEST_F(TextFileTest, WriteThenReadBackRoundTrips) {
  gChooser.path = dir_ + "/settings.stng";
  ASSERT_TRUE(OpenForWritingNewMyTextFile(Str255("Costa.stng")));
  EXPECT_EQ(gChooser.action, FileChooserAction::Save);
  EXPECT_EQ(gChooser.title, "Save File");
  EXPECT_EQ(gChooser.defaultName, "Costa.stng");
  EXPECT_EQ(MyTextFilePath, dir_ + "/settings.stng");
  MyTextFile << "Settings File\n" << 3 << "\n" << 0.1 << "\n";
  MyTextFile.close();

  // A second write truncates the file: nothing of the first remains.
  ASSERT_TRUE(OpenForWritingNewMyTextFile(Str255("x")));
  MyTextFile << "Settings File\n" << 7 << "\n";
  MyTextFile.close();

  ASSERT_TRUE(OpenForReadingOldMyTextFile());
  EXPECT_EQ(gChooser.action, FileChooserAction::Open);
  EXPECT_EQ(gChooser.title, "Open File");
  std::string line;
  std::getline(MyTextFile, line);
  EXPECT_EQ(line, "Settings File");
  int version = 0;
  MyTextFile >> version;
  EXPECT_EQ(version, 7);
  double rest = 0;
  EXPECT_FALSE(static_cast<bool>(MyTextFile >> rest)) << "old content survived the rewrite";
}

TEST_F(TextFileTest, CancelLeavesPathAndReturnsFalse) {
  MyTextFilePath = "/earlier/choice";
  gChooser.answer = kMBUserCanceledErr;
  gChooser.path = dir_ + "/new.txt";
  EXPECT_FALSE(OpenForWritingNewMyTextFile(Str255("a")));
  EXPECT_FALSE(OpenForReadingOldMyTextFile());
  EXPECT_EQ(MyTextFilePath, "/earlier/choice");
  EXPECT_FALSE(MyTextFile.is_open());
  EXPECT_EQ(access((dir_ + "/new.txt").c_str(), F_OK), -1) << "a cancelled save created the file";
  EXPECT_EQ(MyTextFileOpenError(), 0) << "a cancel is not a failure to open";

  std::string path = "junk";
  EXPECT_EQ(ChooseFileToPut(Str255("p"), nullptr, Str255("d"), path), kMBUserCanceledErr);
  EXPECT_TRUE(path.empty());
  // Any other answer than a chosen file counts as a cancel as well.
  gChooser.answer = -6;
  EXPECT_EQ(ChooseFileToGet(Str255("p"), nullptr, path), kMBUserCanceledErr);
  EXPECT_TRUE(path.empty());
}

// A chosen file that cannot be opened gives false with the system's reason,
// so that the caller can tell it from a cancel.
TEST_F(TextFileTest, FileThatCannotBeOpenedGivesFalseAndTheReason) {
  { std::ofstream(dir_ + "/settings.stng") << "x"; }
  struct Case {
    std::string path;
    int readError;   // 0: the read opens
    int writeError;  // 0: the write opens
  } cases[] = {
      {dir_ + "/missing/folder/file.txt", ENOENT, ENOENT},  // nothing may be written through it
      {dir_ + "/settings.stng/file.txt", ENOTDIR, ENOTDIR},  // a path through a file
      {dir_, EISDIR, EISDIR},                                 // a folder chosen as the file
      {dir_ + "/settings.stng", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    gChooser.path = c.path;
    EXPECT_EQ(OpenForReadingOldMyTextFile(), c.readError == 0);
    EXPECT_EQ(MyTextFile.is_open(), c.readError == 0);
    EXPECT_EQ(MyTextFileOpenError(), c.readError);
    EXPECT_EQ(OpenForWritingNewMyTextFile(Str255("file.txt")), c.writeError == 0);
    EXPECT_EQ(MyTextFile.is_open(), c.writeError == 0);
    EXPECT_EQ(MyTextFileOpenError(), c.writeError);
  }
  // A cancel after a failure clears the reason.
  gChooser.path = dir_ + "/missing/file.txt";
  EXPECT_FALSE(OpenForReadingOldMyTextFile());
  ASSERT_EQ(MyTextFileOpenError(), ENOENT);
  gChooser.answer = kMBUserCanceledErr;
  EXPECT_FALSE(OpenForReadingOldMyTextFile());
  EXPECT_EQ(MyTextFileOpenError(), 0);
}

// The message names the file (its last part, not the path) and the reason;
// a name too long for 255 bytes is shortened in its middle so that the
// reason still shows; characters outside Mac Roman show as '?'.
TEST(FileMessages, NameTheFileAndTheReasonWithinTheLimit) {
  EXPECT_EQ(FileErrorMessage("Cannot open the file", "/home/u/some folder/a.stng", EACCES).ToStdString(),
            "Cannot open the file \"a.stng\": Permission denied.");
  EXPECT_EQ(FileMessage("Nothing was saved to", "plain", ".").ToStdString(), "Nothing was saved to \"plain\".");
  // "é" is in Mac Roman (0x8E); a CJK character is not.
  EXPECT_EQ(FileErrorMessage("Cannot write the file", "/x/caf\xC3\xA9\xE4\xB8\xAD", ENOSPC).ToStdString(),
            "Cannot write the file \"caf\x8E?\": No space left on device.");

  const std::string longName = std::string(200, 'a') + std::string(50, 'z') + ".stng";  // 255 bytes
  const std::string m =
      FileErrorMessage("Cannot write the file", "/tmp/" + longName, ENAMETOOLONG).ToStdString();
  EXPECT_EQ(m.size(), 255u);
  EXPECT_EQ(m.rfind("Cannot write the file \"aaaa", 0), 0u) << m;
  const std::string end = "zzz.stng\": File name too long.";
  ASSERT_GE(m.size(), end.size());
  EXPECT_EQ(m.substr(m.size() - end.size()), end) << m;
  EXPECT_NE(m.find("..."), std::string::npos) << m;
}

TEST_F(TextFileTest, DeleteReportsSuccessAndFailure) {
  const std::string path = dir_ + "/new.txt";
  { std::ofstream(path) << "x"; }
  EXPECT_EQ(FsPathDelete(path), 0);
  EXPECT_EQ(access(path.c_str(), F_OK), -1);
  EXPECT_NE(FsPathDelete(path), 0);
  EXPECT_EQ(FsPathSetFileTypeCreator(path, 0x564F5852, 0x53746E67), 0);
}

// ---- Launching through the opener seam ----------------------------------------

std::vector<std::string> gOpened;
int32_t gOpenerAnswer = 0;
int32_t RecordingOpener(const std::string& uri) {
  gOpened.push_back(uri);
  return gOpenerAnswer;
}

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gOpened.clear();
    gOpenerAnswer = 0;
    SetDesktopOpenerProc(RecordingOpener);
  }
  void TearDown() override { SetDesktopOpenerProc(nullptr); }
};

TEST_F(LaunchTest, FileAddressesAreEscapedAndWhole) {
  const struct { const char* path; const char* uri; } cases[] = {
      {"/docs/Manual.pdf", "file:///docs/Manual.pdf"},
      {"/my docs/a#b%c.pdf", "file:///my%20docs/a%23b%25c.pdf"},
      {"/x/'; rm -rf ~; '.pdf", "file:///x/'%3B%20rm%20-rf%20~%3B%20'.pdf"},
  };
  for (const auto& c : cases) {
    gOpened.clear();
    EXPECT_EQ(LaunchFileByPath(c.path), 0);
    ASSERT_EQ(gOpened.size(), 1u);
    EXPECT_EQ(gOpened[0], c.uri);
  }
}

TEST_F(LaunchTest, RelativePathsBecomeAbsoluteAndFolderPartsJoin) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(LaunchFileInFolderPath("/opt/app/", "Daduraderur", "Guide.pdf"), 0);
  EXPECT_EQ(LaunchFileInFolderPath("", "sub", "f.pdf"), 0);
  ASSERT_EQ(gOpened.size(), 2u);
  EXPECT_EQ(gOpened[0], "file:///opt/app/Daduraderur/Guide.pdf");
  EXPECT_EQ(gOpened[1], "file://" + std::string(cwd == std::string("/") ? "" : cwd) + "/sub/f.pdf");
}

TEST_F(LaunchTest, UrlGoesThroughUnchangedAndErrorsComeBack) {
  gOpenerAnswer = 3;
  EXPECT_EQ(MBLaunchURL("https://example.org/a b?x=%20"), 3);
  ASSERT_EQ(gOpened.size(), 1u);
  EXPECT_EQ(gOpened[0], "https://example.org/a b?x=%20");
}

}  // namespace

// ---- The real chooser dialog and opener, under the X server -------------------------

#include <gtk/gtk.h>

#include "support/GuiFixture.h"

namespace {

struct ChooserVisit {
  std::string title;
  GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
  std::string currentName;
  bool overwriteConfirmation = false;
  std::string folder;  // accept in this folder; empty: cancel
  int found = 0;
};

GtkWidget* VisibleChooser() {
  GtkWidget* dialog = nullptr;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* l = toplevels; l != nullptr; l = l->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) dialog = GTK_WIDGET(l->data);
  g_list_free(toplevels);
  return dialog;
}

// Runs inside the dialog's own loop: first looks at the chooser and points it
// at the folder, then (on later ticks, once the folder has loaded) answers.
gboolean AnswerChooser(gpointer data) {
  auto* visit = static_cast<ChooserVisit*>(data);
  GtkWidget* dialog = VisibleChooser();
  if (dialog == nullptr) return TRUE;
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  ++visit->found;
  if (visit->found == 1) {
    visit->title = gtk_window_get_title(GTK_WINDOW(dialog));
    visit->action = gtk_file_chooser_get_action(chooser);
    visit->overwriteConfirmation = gtk_file_chooser_get_do_overwrite_confirmation(chooser);
    if (visit->action == GTK_FILE_CHOOSER_ACTION_SAVE) {
      GtkWidget* entry = gtk_window_get_focus(GTK_WINDOW(dialog));  // the name entry in save mode
      if (entry != nullptr && GTK_IS_ENTRY(entry)) visit->currentName = gtk_entry_get_text(GTK_ENTRY(entry));
    }
    if (!visit->folder.empty()) {
      gtk_file_chooser_set_current_folder(chooser, visit->folder.c_str());
      return TRUE;
    }
  }
  // Accept when asked to; give up with a cancel if the chooser will not close.
  const bool accept = !visit->folder.empty() && visit->found < 50;
  gtk_dialog_response(GTK_DIALOG(dialog), accept ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
  return TRUE;
}

class RealChooserTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    SetFileChooserProc(nullptr);
  }
};

TEST_F(RealChooserTest, CancelGivesMinus128AndNoPath) {
  ChooserVisit visit;
  g_timeout_add(20, AnswerChooser, &visit);
  std::string path = "junk";
  EXPECT_EQ(ChooseFileToGet(Str255("Open Settings"), nullptr, path), kMBUserCanceledErr);
  g_source_remove_by_user_data(&visit);
  EXPECT_GE(visit.found, 1);
  EXPECT_EQ(visit.title, "Open Settings");
  EXPECT_EQ(visit.action, GTK_FILE_CHOOSER_ACTION_OPEN);
  EXPECT_TRUE(path.empty());
}

TEST_F(RealChooserTest, SaveDialogSuggestsTheNameAndReturnsTheChosenPath) {
  char dirTemplate[] = "/tmp/orlanvis-chooser-XXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  ChooserVisit visit;
  visit.folder = dirTemplate;
  g_timeout_add(20, AnswerChooser, &visit);
  MyTextFilePath.clear();
  ASSERT_TRUE(OpenForWritingNewMyTextFile(Str255("Lima\x8D" "on.stng")));
  g_source_remove_by_user_data(&visit);
  EXPECT_EQ(visit.title, "Save File");
  EXPECT_EQ(visit.action, GTK_FILE_CHOOSER_ACTION_SAVE);
  EXPECT_TRUE(visit.overwriteConfirmation);
  EXPECT_EQ(visit.currentName, "Lima\xC3\xA7on.stng");
  EXPECT_EQ(MyTextFilePath, std::string(dirTemplate) + "/Lima\xC3\xA7on.stng");
  MyTextFile << "Settings File\n";
  MyTextFile.close();
  EXPECT_EQ(access(MyTextFilePath.c_str(), F_OK), 0);
  std::remove(MyTextFilePath.c_str());
  rmdir(dirTemplate);
  MyTextFilePath.clear();
}

TEST_F(RealChooserTest, OpenerReportsAnAddressItCannotOpen) {
  SetDesktopOpenerProc(nullptr);
  EXPECT_NE(MBLaunchURL("no-such-scheme-orlanvis:nothing"), 0);
}

}  // namespace
