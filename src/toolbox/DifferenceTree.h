// The difference tree: an ordered container of fixed-size elements keyed by an
// integer position (a "line number"). It is a height-balanced (AVL) tree in
// which every node stores its position as the difference to its parent's, so
// that shifting every element at or after a position (inserting or removing
// lines) rewrites only the nodes of one root-to-leaf path.
//
// The menu engine keeps the menus of a bar and the items of every menu in such
// trees, with positions equal to the 1-based index of the menu or item.
//
// Elements live in the same heap block as their node and keep their address
// while they are in the tree; operations hand out pointers to the element part.
// The tree does not construct or destroy elements: the caller initialises a new
// element's bytes, and the element-done routines are where it tears them down.
#pragma once

#include <cstdint>
#include <cstddef>
#include <functional>

// Error codes of the unit.
inline constexpr int16_t kTreeBadNodeCount = 19590;   // node count disagrees with ltCount
inline constexpr int16_t kTreeBadParameter = 19591;   // negative size or line count, empty range
inline constexpr int16_t kTreeNilPointer = 19592;     // nil where a tree or node is required
inline constexpr int16_t kTreeIncompatible = 19593;   // trees of different element size
inline constexpr int16_t kTreeOverflow = 19594;       // a shift would pass kDiffTreeMaxID
inline constexpr int16_t kTreeLinesNotEmpty = 19595;  // a range that must be empty holds elements
inline constexpr int16_t kTreeInternalError = 19596;  // an element expected to exist (or be new) is not

inline constexpr int32_t kDiffTreeMaxID = 2147483647;
inline constexpr int32_t kRootDiff = 0;  // the root's reference position

enum TreeBalance : uint8_t {
  eTreeBalanceL = 0,      // left subtree one level higher
  eTreeBalanceEqual = 1,
  eTreeBalanceR = 2,      // right subtree one level higher
};

// One node; the element follows in the same block at kDiffTreeElementOffset.
// lnDiff is the node's position minus its parent's (for the root, its absolute
// position). It is held in 64 bits: two valid 32-bit positions can lie more
// than 2^31 apart, and their difference must not wrap.
struct DiffTreeNode {
  DiffTreeNode* lnLPtr;
  DiffTreeNode* lnRPtr;
  TreeBalance lnBalance;
  int64_t lnDiff;
};
using DiffTreeNodePtr = DiffTreeNode*;

struct DiffTree {
  DiffTreeNodePtr ltRootPtr = nullptr;
  int32_t ltCount = 0;
  int32_t ltParticleSize = 0;  // node fields + element size
};

// Routines passed to the operations. Positions are the elements' own.
using DiffTreeDoneProc = std::function<void(int32_t position, void* element)>;
using DiffTreeIterProc = std::function<void(int32_t position, void* element)>;
using DiffTreeUntilProc = std::function<void(int32_t position, void* element, bool& stop)>;
using DiffTreeErrProc = std::function<int32_t(int32_t position, void* element)>;

// Byte offset of the element inside a node's block.
inline constexpr int32_t kDiffTreeElementOffset =
    static_cast<int32_t>((sizeof(DiffTreeNode) + alignof(std::max_align_t) - 1) /
                         alignof(std::max_align_t) * alignof(std::max_align_t));

// Empty tree for elements of the given size. A negative size is a programming
// error and stops the program (MBFatalError with kTreeBadParameter).
void DiffTreeInit(DiffTree& tree, int32_t elementSize);
int32_t DiffTreeGetCount(const DiffTree& tree);

// The element at the position, or nil.
void DiffTreeFind(const DiffTree& tree, int32_t position, void*& element);
void* DiffTreeFind(const DiffTree& tree, int32_t position);
bool DiffTreeFound(const DiffTree& tree, int32_t position, void*& element);

// The element with the highest position and that position; nil and 0 when empty.
void DiffTreeFindLast(const DiffTree& tree, int32_t& position, void*& element);

// Finds the element at the position or creates it (isNew true). A new
// element's bytes are not cleared. Returns 0 or kMBOutOfMemory (nil element).
int32_t DiffTreeFindInsert(DiffTree& tree, int32_t position, void*& element, bool& isNew);

// Removes the element at the position if present, calling done(position,
// element) before its node is freed. Other positions do not change.
int32_t DiffTreeFindRemove(DiffTree& tree, int32_t position, bool& found, const DiffTreeDoneProc& done);

// Moves every element at position first or later up by lineCount.
int32_t DiffTreeInsertEmptyLines(DiffTree& tree, int32_t first, int32_t lineCount);

// Removes every element in first..last (done called from the highest position
// down) and moves every later element down by last - first + 1.
int32_t DiffTreeRemoveLines(DiffTree& tree, int32_t first, int32_t last, const DiffTreeDoneProc& done);

void DiffTreeIterate(const DiffTree& tree, const DiffTreeIterProc& routine);
bool DiffTreeIterateUntil(const DiffTree& tree, const DiffTreeUntilProc& routine, bool& stop);
int32_t DiffTreeIterateErr(const DiffTree& tree, const DiffTreeErrProc& routine);

// Calls done for every element from the highest position down, frees every
// node and leaves a valid empty tree.
void DiffTreeDone(DiffTree& tree, const DiffTreeDoneProc& done);
void DiffTreeEmpty(DiffTree& tree, const DiffTreeDoneProc& done);

// Checks the tree's structure: the node count against ltCount
// (kTreeBadNodeCount), every node's balance against its subtrees' heights and
// ascending in-order positions (kTreeInternalError). 0 when sound.
int32_t DiffTreeCheck(const DiffTree& tree);
