// Machine code for the optimised copies of real formulas. On x86-64 the nodes
// of a flattened real tree are translated into one routine of x87 code: the
// operands stay in the registers of the extended arithmetic from leaf to
// root, a constant or cell is loaded where it is used, and + - * /, negation,
// square root, reciprocal, squares and cubes are single x87 instructions,
// which round exactly as the same operations of compiled C++ on long double.
// Every other operation calls the routine the tree walk computes it with, so
// each value is the tree walk's to the last bit. Operands are evaluated in
// whichever order keeps the fewest values across calls; the operations are
// free of side effects, so only the values count, never the order.
//
// Nodes that the tree walk computes (those reading another domain) are
// computed by ExpCalcReal from the code; a failure there is noted, the code
// runs to its end, and ExpMachineCodeRun raises it.
#pragma once

#include <cstddef>

#include "formula/ExpTree.h"

struct ExpMachineCode;

// Set when a node computed by the tree walk failed during the current run.
inline thread_local bool gExpMachineCodeFailed = false;

// The code for the tree under Root (whose nodes must not change while the
// code exists); nil where it cannot be had: another processor, executable
// memory refused, a tree needing more than the eight x87 registers, or code
// switched off for tests.
ExpMachineCode* ExpMachineCodeBuild(const ExpNode* Root);
void ExpMachineCodeFree(ExpMachineCode* Code);

// The routine of the code (the value in extended precision), and whether it
// computes nodes by the tree walk, which may fail.
using ExpMachineCodeEntry = long double (*)();
ExpMachineCodeEntry ExpMachineCodeEntryOf(const ExpMachineCode& Code);
bool ExpMachineCodeMayFail(const ExpMachineCode& Code);

// Runs the code: the tree's real value, raising ExpEvaluationFailure where
// the tree walk would.
inline long double ExpMachineCodeRun(ExpMachineCodeEntry Entry) {
  gExpMachineCodeFailed = false;
  const long double V = Entry();
  if (gExpMachineCodeFailed) throw ExpEvaluationFailure{};
  return V;
}

// Test support: whether ExpMachineCodeBuild makes code (the default), so
// that the instruction array it replaces can be tested as well.
void ExpSetMachineCodeAllowed(bool Allowed);
bool ExpMachineCodeAllowed();
