// The difference tree: AVL insert, removal, line shifts and iteration over
// nodes whose keys are stored relative to their parents.
#include "toolbox/DifferenceTree.h"

#include "toolbox/Memory.h"
#include "toolbox/RuntimeErrors.h"

namespace {

// Node blocks: one heap block per node, node fields then the element.
int32_t DiffTreeGetBlock(int32_t size, void*& block) { return MBGetMem(static_cast<uint32_t>(size), block); }

void DiffTreeDisposeBlock(void*& block) { MBDisposeMem(block); }

// The element sits at a fixed offset behind the node fields. Rotations and removals relink nodes
// and never copy them, so an element's pointer stays valid until that element is removed.
void* ElementOf(DiffTreeNode* node) {
  return reinterpret_cast<char*>(node) + kDiffTreeElementOffset;
}

// ---- rotations: the only places that move nodes; each keeps every absolute
// position by rewriting three differences.

// Right rotation at p with left child l: l takes p's place.
void RotateRight(DiffTreeNode*& p) {
  // For example, with p at 100, l at 60 (a = -40) and l's right child at 70 (difference 10): l
  // gets 60, the old top gets 40 (60 + 40 = 100) and the child, now under the old top, gets -30
  // (100 - 30 = 70).
  DiffTreeNode* old = p;
  DiffTreeNode* l = old->lnLPtr;
  const int64_t a = l->lnDiff;
  DiffTreeNode* r = l->lnRPtr;
  l->lnDiff = a + old->lnDiff;
  old->lnDiff = -a;
  if (r != nullptr) r->lnDiff += a;
  old->lnLPtr = r;
  l->lnRPtr = old;
  p = l;
}

// Left rotation at p with right child r: the mirror image.
void RotateLeft(DiffTreeNode*& p) {
  DiffTreeNode* old = p;
  DiffTreeNode* r = old->lnRPtr;
  // a is positive here, because a right child lies after its parent. It must be read before r's
  // difference is overwritten, since all three new differences are built from it.
  const int64_t a = r->lnDiff;
  DiffTreeNode* l = r->lnLPtr;
  r->lnDiff = a + old->lnDiff;
  old->lnDiff = -a;
  if (l != nullptr) l->lnDiff += a;
  old->lnRPtr = l;
  r->lnLPtr = old;
  p = r;
}

// Balances after a double rotation, from the balance the grandchild had.
void SetDoubleRotationBalances(DiffTreeNode* top, DiffTreeNode* left, DiffTreeNode* right) {
  // The grandchild's two subtrees were handed to left and right. If it leaned right, its shallower
  // left subtree went to left, which now leans left; right got the deeper one and is even. Top's
  // balance must be reset last, as both lines read it.
  left->lnBalance = top->lnBalance == eTreeBalanceR ? eTreeBalanceL : eTreeBalanceEqual;
  right->lnBalance = top->lnBalance == eTreeBalanceL ? eTreeBalanceR : eTreeBalanceEqual;
  top->lnBalance = eTreeBalanceEqual;
}

// Insert-time reduction of a node that became two levels left-heavy.
void DiffTreeNodeReduceL(DiffTreeNode*& p) {
  DiffTreeNode* l = p->lnLPtr;
  // A left child that leans right has its extra depth on the inner side, where one rotation would
  // only move it across. Rotating the child first brings the inner grandchild to the top:
  // inserting 30, 10, 20 ends with 20 above 10 and 30.
  if (l->lnBalance == eTreeBalanceR) {
    RotateLeft(p->lnLPtr);
    RotateRight(p);
    SetDoubleRotationBalances(p, p->lnLPtr, p->lnRPtr);
  } else {
    RotateRight(p);
    p->lnBalance = eTreeBalanceEqual;
    p->lnRPtr->lnBalance = eTreeBalanceEqual;
  }
}

// Mirror image of DiffTreeNodeReduceL, for a node that became two levels right-heavy. The subtree
// ends at the height it had before the insertion, so InsertNode stops rebalancing there.
void DiffTreeNodeReduceR(DiffTreeNode*& p) {
  DiffTreeNode* r = p->lnRPtr;
  if (r->lnBalance == eTreeBalanceL) {
    RotateRight(p->lnRPtr);
    RotateLeft(p);
    SetDoubleRotationBalances(p, p->lnLPtr, p->lnRPtr);
  } else {
    RotateLeft(p);
    p->lnBalance = eTreeBalanceEqual;
    p->lnLPtr->lnBalance = eTreeBalanceEqual;
  }
}

// Deletion-time rebalancing after the LEFT subtree of p shrank by one level;
// shrank tells on return whether p's whole subtree got lower.
void DiffTreeNodeBalanceL(DiffTreeNode*& p, bool& shrank) {
  switch (p->lnBalance) {
    case eTreeBalanceL:
      p->lnBalance = eTreeBalanceEqual;
      shrank = true;
      break;
    // The right side still has the old height, so the subtree is no lower and the ancestors need
    // no change.
    case eTreeBalanceEqual:
      p->lnBalance = eTreeBalanceR;
      shrank = false;
      break;
    case eTreeBalanceR: {
      DiffTreeNode* r = p->lnRPtr;
      if (r->lnBalance == eTreeBalanceL) {
        RotateRight(p->lnRPtr);
        RotateLeft(p);
        SetDoubleRotationBalances(p, p->lnLPtr, p->lnRPtr);
        shrank = true;
      } else if (r->lnBalance == eTreeBalanceEqual) {
        // An even right child occurs only on removal. After the single rotation its former left
        // subtree keeps the old top one level deeper on the right, so the new top leans left and
        // the total height is unchanged.
        RotateLeft(p);
        p->lnBalance = eTreeBalanceL;
        p->lnLPtr->lnBalance = eTreeBalanceR;
        shrank = false;
      } else {
        RotateLeft(p);
        p->lnBalance = eTreeBalanceEqual;
        p->lnLPtr->lnBalance = eTreeBalanceEqual;
        shrank = true;
      }
      break;
    }
  }
}

// Mirror image: the RIGHT subtree of p shrank.
void DiffTreeNodeBalanceR(DiffTreeNode*& p, bool& shrank) {
  switch (p->lnBalance) {
    case eTreeBalanceR:
      p->lnBalance = eTreeBalanceEqual;
      shrank = true;
      break;
    case eTreeBalanceEqual:
      p->lnBalance = eTreeBalanceL;
      shrank = false;
      break;
    // The left side is now two levels deeper, so a rotation is needed. Only an even left child
    // keeps the subtree at its old height; the other two cases lower it, and the caller must go on
    // rebalancing above.
    case eTreeBalanceL: {
      DiffTreeNode* l = p->lnLPtr;
      if (l->lnBalance == eTreeBalanceR) {
        RotateLeft(p->lnLPtr);
        RotateRight(p);
        SetDoubleRotationBalances(p, p->lnLPtr, p->lnRPtr);
        shrank = true;
      } else if (l->lnBalance == eTreeBalanceEqual) {
        RotateRight(p);
        p->lnBalance = eTreeBalanceR;
        p->lnRPtr->lnBalance = eTreeBalanceL;
        shrank = false;
      } else {
        RotateRight(p);
        p->lnBalance = eTreeBalanceEqual;
        p->lnRPtr->lnBalance = eTreeBalanceEqual;
        shrank = true;
      }
      break;
    }
  }
}

// ---- insertion

int32_t InsertNode(DiffTree& tree, DiffTreeNode*& node, int64_t p, void*& element, bool& isNew,
                   bool& grew) {
  // node is a reference to the parent's link (or the root pointer), so assigning it hooks the new
  // node in. A failed allocation leaves the tree and its count unchanged.
  if (node == nullptr) {
    void* block = nullptr;
    const int32_t err = DiffTreeGetBlock(tree.ltParticleSize, block);
    if (err != 0) {
      element = nullptr;
      isNew = false;
      grew = false;
      return err;
    }
    auto* fresh = static_cast<DiffTreeNode*>(block);
    fresh->lnLPtr = nullptr;
    fresh->lnRPtr = nullptr;
    fresh->lnBalance = eTreeBalanceEqual;
    // p has been reduced by every ancestor's difference on the way down, so it is already relative
    // to the parent. Only the node fields are set; filling the element is left to the caller, who
    // learns of it through isNew.
    fresh->lnDiff = p;
    node = fresh;
    tree.ltCount += 1;
    element = ElementOf(fresh);
    isNew = true;
    grew = true;
    return 0;
  }
  // Turns p into a position relative to this node: negative leads left, positive right. Looking
  // for 7 below a root at 10 gives -3, which a left child with difference -3 matches exactly.
  const int64_t d = p - node->lnDiff;
  if (d == 0) {
    element = ElementOf(node);
    isNew = false;
    grew = false;
    return 0;
  }
  if (d < 0) {
    const int32_t err = InsertNode(tree, node->lnLPtr, d, element, isNew, grew);
    // Once the subtree below kept its height, no balance from here up can change.
    if (err != 0 || !grew) return err;
    switch (node->lnBalance) {
      case eTreeBalanceR: node->lnBalance = eTreeBalanceEqual; grew = false; break;
      case eTreeBalanceEqual: node->lnBalance = eTreeBalanceL; break;
      // The reduction restores the height from before the insertion, so growth ends here and one
      // insertion needs at most one reduction.
      case eTreeBalanceL: DiffTreeNodeReduceL(node); grew = false; break;
    }
  } else {
    const int32_t err = InsertNode(tree, node->lnRPtr, d, element, isNew, grew);
    if (err != 0 || !grew) return err;
    switch (node->lnBalance) {
      case eTreeBalanceL: node->lnBalance = eTreeBalanceEqual; grew = false; break;
      case eTreeBalanceEqual: node->lnBalance = eTreeBalanceR; break;
      case eTreeBalanceR: DiffTreeNodeReduceR(node); grew = false; break;
    }
  }
  return 0;
}

// ---- removal

// Unlinks the first (leftmost) node of the subtree n; offset accumulates the
// differences on the way down, so on return it is the unlinked node's position
// relative to the subtree's parent.
DiffTreeNode* UnlinkFirst(DiffTreeNode*& n, int64_t& offset, bool& shrank) {
  offset += n->lnDiff;
  if (n->lnLPtr == nullptr) {
    DiffTreeNode* found = n;
    n = found->lnRPtr;
    // The child moves up to the unlinked node's place, so its difference must absorb that node's:
    // -10 and 4 become -6.
    if (n != nullptr) n->lnDiff += found->lnDiff;
    shrank = true;
    return found;
  }
  DiffTreeNode* found = UnlinkFirst(n->lnLPtr, offset, shrank);
  // Each level on the way back up is rebalanced only while the part below it got lower.
  if (shrank) DiffTreeNodeBalanceL(n, shrank);
  return found;
}

// Mirror image of UnlinkFirst: takes the rightmost node and lifts its left child into its place.
DiffTreeNode* UnlinkLast(DiffTreeNode*& n, int64_t& offset, bool& shrank) {
  offset += n->lnDiff;
  if (n->lnRPtr == nullptr) {
    DiffTreeNode* found = n;
    n = found->lnLPtr;
    if (n != nullptr) n->lnDiff += found->lnDiff;
    shrank = true;
    return found;
  }
  DiffTreeNode* found = UnlinkLast(n->lnRPtr, offset, shrank);
  if (shrank) DiffTreeNodeBalanceR(n, shrank);
  return found;
}

void RemoveNode(DiffTree& tree, DiffTreeNode*& node, int64_t p, int64_t parentPos, bool& found,
                bool& shrank, const DiffTreeDoneProc& done) {
  if (node == nullptr) {
    found = false;
    shrank = false;
    return;
  }
  // p and d are relative, for choosing the branch; here is the absolute position, kept only to be
  // reported to done.
  const int64_t d = p - node->lnDiff;
  const int64_t here = parentPos + node->lnDiff;
  if (d < 0) {
    RemoveNode(tree, node->lnLPtr, d, here, found, shrank, done);
    if (shrank) DiffTreeNodeBalanceL(node, shrank);
    return;
  }
  if (d > 0) {
    RemoveNode(tree, node->lnRPtr, d, here, found, shrank, done);
    if (shrank) DiffTreeNodeBalanceR(node, shrank);
    return;
  }
  found = true;
  DiffTreeNode* removed = node;
  if (removed->lnLPtr == nullptr && removed->lnRPtr == nullptr) {
    node = nullptr;
    shrank = true;
  } else {
    int64_t o = 0;
    bool sideShrank = false;
    // Taking the neighbour from the deeper side, or from the right when both are even, means that
    // side cannot be empty and that the balance step below never has to rotate.
    const bool takeFromRight = removed->lnBalance != eTreeBalanceL;
    DiffTreeNode* repl = takeFromRight ? UnlinkFirst(removed->lnRPtr, o, sideShrank)
                                       : UnlinkLast(removed->lnLPtr, o, sideShrank);
    // The links are copied only after the unlink, which may have changed removed's own child link,
    // for instance when the replacement was its direct child.
    repl->lnLPtr = removed->lnLPtr;
    repl->lnRPtr = removed->lnRPtr;
    repl->lnBalance = removed->lnBalance;
    // o is the replacement's position relative to the removed node. Replacing 50 by 53 gives o =
    // 3; a right child at 60 then goes from difference 10 to 7 and stays at 60.
    repl->lnDiff = removed->lnDiff + o;
    if (repl->lnLPtr != nullptr) repl->lnLPtr->lnDiff -= o;
    if (repl->lnRPtr != nullptr) repl->lnRPtr->lnDiff -= o;
    node = repl;
    shrank = false;
    if (sideShrank) {
      shrank = true;
      if (takeFromRight) DiffTreeNodeBalanceR(node, shrank);
      else DiffTreeNodeBalanceL(node, shrank);
    }
  }
  // done runs after the node is unlinked but before its block is freed, so the element is still
  // readable. The ancestors are not rebalanced yet and ltCount still includes the node, so done
  // must not use or change the tree.
  if (done) done(static_cast<int32_t>(here), ElementOf(removed));
  void* block = removed;
  DiffTreeDisposeBlock(block);
  tree.ltCount -= 1;
}

// ---- shifting

// Every element at position >= t moves by s.
void DiffTreeShiftNodeLines(DiffTree& tree, int64_t t, int64_t s) {
  DiffTreeNode* node = tree.ltRootPtr;
  int64_t r = t;
  while (node != nullptr) {
    // r is the threshold relative to the current node's parent. A node before it stays, along with
    // its whole left subtree, so only the right side can hold elements to move.
    const int64_t c = r - node->lnDiff;
    if (c > 0) {
      r = c;
      node = node->lnRPtr;
    } else {
      node->lnDiff += s;
      // Moving a node carries both subtrees along. The right one should move; the left one is held
      // back here and then searched for elements that still lie at or after t.
      if (node->lnLPtr != nullptr) node->lnLPtr->lnDiff -= s;
      // The node is exactly at t, so everything to its left lies before t and stays.
      if (c == 0) return;
      // The node itself has moved by s, so the threshold relative to it changes by -s, matching
      // the correction just made to the left child.
      r = c - s;
      node = node->lnLPtr;
    }
  }
}

// The element with the highest position <= p, with that position.
bool FindFloor(const DiffTree& tree, int64_t p, int64_t& position, DiffTreeNode*& found) {
  found = nullptr;
  int64_t pos = 0;
  for (DiffTreeNode* node = tree.ltRootPtr; node != nullptr;) {
    pos += node->lnDiff;
    if (pos == p) {
      found = node;
      position = pos;
      return true;
    }
    if (pos < p) {
      // The best candidate so far; a closer one can only be in the right subtree. With nothing at
      // or below p, position is left untouched and the result is false.
      found = node;
      position = pos;
      node = node->lnRPtr;
    } else {
      node = node->lnLPtr;
    }
  }
  return found != nullptr;
}

// ---- walks

// In-order walk that can stop: visit returns false to stop; the walk returns
// false once stopped.
template <typename F>
bool WalkInOrderUntil(DiffTreeNode* node, int64_t parentPos, F& visit) {
  if (node == nullptr) return true;
  const int64_t here = parentPos + node->lnDiff;
  if (!WalkInOrderUntil(node->lnLPtr, here, visit)) return false;
  if (!visit(static_cast<int32_t>(here), ElementOf(node))) return false;
  // The right link is read after the visit, so a visitor must not remove nodes.
  return WalkInOrderUntil(node->lnRPtr, here, visit);
}

// Visits from the highest position to the lowest. done is called unchecked, so the caller must
// make sure it is set.
void WalkReverse(DiffTreeNode* node, int64_t parentPos, const DiffTreeDoneProc& done) {
  if (node == nullptr) return;
  const int64_t here = parentPos + node->lnDiff;
  WalkReverse(node->lnRPtr, here, done);
  done(static_cast<int32_t>(here), ElementOf(node));
  WalkReverse(node->lnLPtr, here, done);
}

// Children go first, because the links to them are stored in the block being freed.
void FreePostOrder(DiffTreeNode* node) {
  if (node == nullptr) return;
  FreePostOrder(node->lnLPtr);
  FreePostOrder(node->lnRPtr);
  void* block = node;
  DiffTreeDisposeBlock(block);
}

// Height of the subtree, or -1 when some balance disagrees with the heights.
int32_t CheckedHeight(const DiffTreeNode* node, int32_t& count) {
  if (node == nullptr) return 0;
  count += 1;
  const int32_t hl = CheckedHeight(node->lnLPtr, count);
  const int32_t hr = CheckedHeight(node->lnRPtr, count);
  // A failure below is passed up as -1; it must not enter the height comparison as if it were a
  // height.
  if (hl < 0 || hr < 0) return -1;
  const TreeBalance expected = hl > hr ? eTreeBalanceL : (hl < hr ? eTreeBalanceR : eTreeBalanceEqual);
  if (hl - hr > 1 || hr - hl > 1 || node->lnBalance != expected) return -1;
  return 1 + (hl > hr ? hl : hr);
}

}  // namespace

// The root is overwritten without freeing anything, so a tree that still holds nodes needs
// DiffTreeDone first.
void DiffTreeInit(DiffTree& tree, int32_t elementSize) {
  if (elementSize < 0) MBFatalError(kTreeBadParameter);
  tree.ltRootPtr = nullptr;
  tree.ltCount = 0;
  tree.ltParticleSize = kDiffTreeElementOffset + elementSize;
}

int32_t DiffTreeGetCount(const DiffTree& tree) { return tree.ltCount; }

void DiffTreeFind(const DiffTree& tree, int32_t position, void*& element) {
  element = nullptr;
  int64_t p = position;
  for (DiffTreeNode* node = tree.ltRootPtr; node != nullptr;) {
    const int64_t d = p - node->lnDiff;
    if (d == 0) {
      element = ElementOf(node);
      return;
    }
    p = d;
    node = d < 0 ? node->lnLPtr : node->lnRPtr;
  }
}

void* DiffTreeFind(const DiffTree& tree, int32_t position) {
  void* element = nullptr;
  DiffTreeFind(tree, position, element);
  return element;
}

bool DiffTreeFound(const DiffTree& tree, int32_t position, void*& element) {
  DiffTreeFind(tree, position, element);
  return element != nullptr;
}

// In an empty tree the position is 0 and the element nil; test the element, since 0 alone does not
// tell the cases apart.
void DiffTreeFindLast(const DiffTree& tree, int32_t& position, void*& element) {
  position = 0;
  element = nullptr;
  int64_t pos = 0;
  for (DiffTreeNode* node = tree.ltRootPtr; node != nullptr; node = node->lnRPtr) {
    pos += node->lnDiff;
    position = static_cast<int32_t>(pos);
    element = ElementOf(node);
  }
}

int32_t DiffTreeFindInsert(DiffTree& tree, int32_t position, void*& element, bool& isNew) {
  bool grew = false;
  return InsertNode(tree, tree.ltRootPtr, position, element, isNew, grew);
}

// Returns 0 even when nothing is at the position; found tells the difference.
int32_t DiffTreeFindRemove(DiffTree& tree, int32_t position, bool& found, const DiffTreeDoneProc& done) {
  bool shrank = false;
  found = false;
  RemoveNode(tree, tree.ltRootPtr, position, kRootDiff, found, shrank, done);
  return 0;
}

int32_t DiffTreeInsertEmptyLines(DiffTree& tree, int32_t first, int32_t lineCount) {
  if (lineCount < 0) return kTreeBadParameter;
  if (lineCount == 0) return 0;
  int32_t last = 0;
  void* element = nullptr;
  DiffTreeFindLast(tree, last, element);
  // Checked before any node changes, and by subtraction so that the sum cannot overflow. The
  // highest element counts even when it lies before first and would not move.
  if (kDiffTreeMaxID - lineCount < last) return kTreeOverflow;
  DiffTreeShiftNodeLines(tree, first, lineCount);
  return 0;
}

int32_t DiffTreeRemoveLines(DiffTree& tree, int32_t first, int32_t last, const DiffTreeDoneProc& done) {
  if (last < first) return kTreeBadParameter;
  int64_t candidate = 0;
  DiffTreeNode* node = nullptr;
  bool haveCandidate = FindFloor(tree, last, candidate, node) && candidate >= first;
  while (haveCandidate) {
    int64_t previous = 0;
    DiffTreeNode* previousNode = nullptr;
    // The next candidate is looked up before the removal and remembered by position, which
    // removing another node does not change. done therefore sees the elements from high to low, at
    // their positions before the shift.
    const bool havePrevious = FindFloor(tree, candidate - 1, previous, previousNode);
    bool found = false;
    DiffTreeFindRemove(tree, static_cast<int32_t>(candidate), found, done);
    if (!found) return kTreeInternalError;
    haveCandidate = havePrevious && previous >= first;
    candidate = previous;
  }
  // Nothing is left between first and last, so shifting from last moves just the elements after
  // it. Removing 3 to 5 shifts by -3, and an element at 6 lands on 3.
  DiffTreeShiftNodeLines(tree, last, -(static_cast<int64_t>(last) - first + 1));
  return 0;
}

void DiffTreeIterate(const DiffTree& tree, const DiffTreeIterProc& routine) {
  auto visit = [&](int32_t pos, void* element) {
    routine(pos, element);
    return true;
  };
  WalkInOrderUntil(tree.ltRootPtr, kRootDiff, visit);
}

bool DiffTreeIterateUntil(const DiffTree& tree, const DiffTreeUntilProc& routine, bool& stop) {
  stop = false;
  auto visit = [&](int32_t pos, void* element) {
    routine(pos, element, stop);
    return !stop;
  };
  WalkInOrderUntil(tree.ltRootPtr, kRootDiff, visit);
  return stop;
}

// Stops at the first nonzero result and returns it; an empty tree gives 0.
int32_t DiffTreeIterateErr(const DiffTree& tree, const DiffTreeErrProc& routine) {
  int32_t err = 0;
  auto visit = [&](int32_t pos, void* element) {
    err = routine(pos, element);
    return err == 0;
  };
  WalkInOrderUntil(tree.ltRootPtr, kRootDiff, visit);
  return err;
}

void DiffTreeDone(DiffTree& tree, const DiffTreeDoneProc& done) {
  // All elements are reported, highest first, before any block is freed. ltParticleSize is kept,
  // so the tree can be filled again without DiffTreeInit.
  if (done) WalkReverse(tree.ltRootPtr, kRootDiff, done);
  FreePostOrder(tree.ltRootPtr);
  tree.ltRootPtr = nullptr;
  tree.ltCount = 0;
}

void DiffTreeEmpty(DiffTree& tree, const DiffTreeDoneProc& done) { DiffTreeDone(tree, done); }

int32_t DiffTreeCheck(const DiffTree& tree) {
  int32_t count = 0;
  if (CheckedHeight(tree.ltRootPtr, count) < 0) return kTreeInternalError;
  if (count != tree.ltCount) return kTreeBadNodeCount;
  bool ascending = true;
  int64_t previous = 0;
  bool first = true;
  auto visit = [&](int32_t pos, void*) {
    // The first flag keeps the starting value of previous from rejecting a lowest position of 0 or
    // less.
    if (!first && pos <= previous) ascending = false;
    first = false;
    previous = pos;
    return true;
  };
  WalkInOrderUntil(tree.ltRootPtr, kRootDiff, visit);
  return ascending ? 0 : kTreeInternalError;
}
