// Entry point of every test binary. GTK+ is not initialised here: the GUI
// fixture does that for the tests that need a display, so that listing and
// running the pure tests needs no X server. Many tests share one process (the
// test runner runs a binary's tests in shards), so before each test the
// input and the program's test seams are put back as a fresh process has
// them.
#include <gtest/gtest.h>

#include "support/TestIsolation.h"
#include "toolbox/Memory.h"

namespace {

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { gui::ResetInputAndSeams(); }
};

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: the tests draw as it does.
  MBKeepFreedBlocksForReuse();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  return RUN_ALL_TESTS();
}
