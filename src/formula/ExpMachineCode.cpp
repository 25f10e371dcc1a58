// x87 machine code for flattened real trees (see ExpMachineCode.h).
#include "formula/ExpMachineCode.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "formula/ExpRealOperations.h"

#if defined(__x86_64__) && defined(__linux__) && LDBL_MANT_DIG == 64
#define ORLANVIS_EXP_MACHINE_CODE 1
#include <sys/mman.h>
#include <unistd.h>
#else
#define ORLANVIS_EXP_MACHINE_CODE 0
#endif

namespace {
bool gMachineCodeAllowed = true;
}  // namespace

void ExpSetMachineCodeAllowed(bool Allowed) { gMachineCodeAllowed = Allowed; }
bool ExpMachineCodeAllowed() { return gMachineCodeAllowed; }

#if ORLANVIS_EXP_MACHINE_CODE

struct ExpMachineCode {
  void* Block = nullptr;  // the mapped code, read and executed only
  std::size_t Size = 0;
  ExpMachineCodeEntry Entry = nullptr;
  bool MayFail = false;  // calls the tree walk
  // The constants the code loads, at addresses that never move.
  std::deque<double> Doubles;
  std::deque<long double> Extendeds;
};

namespace {

// The routines the code calls. Operands of extended precision are passed in
// memory and the value comes back in st(0), as for any C++ routine.
template <int Op>
long double CallUnary(long double A) {
  return ApplyUnaryRealOperation<Op>(A);
}
template <int Op>
long double CallBinary(long double A, long double B) {
  return ApplyBinaryRealOperation<Op>(A, B);
}
long double CallIntPower(std::int64_t Exponent, long double A) { return RealToIntPower(A, Exponent); }
long double CallTreeWalk(const ExpNode* N) noexcept {
  try {
    return ExpCalcReal(N);
  } catch (...) {
    gExpMachineCodeFailed = true;
    return std::numeric_limits<long double>::quiet_NaN();
  }
}

constexpr int kRealOperations = eRealSign + 1;
using UnaryRoutine = long double (*)(long double);
using BinaryRoutine = long double (*)(long double, long double);

struct CallTable {
  UnaryRoutine Unary[kRealOperations] = {};
  BinaryRoutine Binary[kRealOperations] = {};
  template <int... Ops>
  constexpr void Put(std::integer_sequence<int, Ops...>) {
    ((FlatOperandCount(Ops) == 1 && Ops != eRealIntPower ? (Unary[Ops] = &CallUnary<Ops>, 0) : 0), ...);
    ((FlatOperandCount(Ops) == 2 ? (Binary[Ops] = &CallBinary<Ops>, 0) : 0), ...);
  }
  constexpr CallTable() { Put(std::make_integer_sequence<int, kRealOperations>()); }
};
constexpr CallTable kCalls;

// The x87 has eight registers.
constexpr int kX87Registers = 8;
// Frame: two operands of a call at rsp+0 and rsp+16, then one 16-byte slot
// for every place of the value stack.
constexpr std::int32_t kArgumentBytes = 32;

class CodeWriter {
 public:
  explicit CodeWriter(ExpMachineCode& Code) : Code_(Code) {}

  // The routine's bytes; false when the tree cannot be translated.
  bool Translate(const ExpNode* Root, std::vector<std::uint8_t>& Bytes) {
    // sub rsp, frame (patched at the end)
    Put({0x48, 0x81, 0xEC});
    const std::size_t FramePatch = Bytes_.size();
    Put32(0);
    Emit(Root);
    if (!Ok_ || Stack_.size() != 1 || InX87_ != 1) return false;
    // The frame keeps rsp 16-aligned at the calls (it is 8 off on entry).
    const std::int32_t Frame = kArgumentBytes + 16 * MaxDepth_ + 8;
    for (int K = 0; K < 4; ++K)
      Bytes_[FramePatch + K] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(Frame) >> (8 * K));
    Put({0x48, 0x81, 0xC4});  // add rsp, frame
    Put32(Frame);
    Put({0xC3});  // ret
    Bytes = std::move(Bytes_);
    return true;
  }

 private:
  ExpMachineCode& Code_;
  std::vector<std::uint8_t> Bytes_;
  // The value stack of the code: its top InX87_ values are in the x87
  // registers (the last one in st(0)), the others in their frame slots.
  std::vector<bool> Stack_;
  int InX87_ = 0;
  int MaxDepth_ = 0;
  bool Ok_ = true;

  void Put(std::initializer_list<std::uint8_t> B) {
    for (std::uint8_t Byte : B) Bytes_.push_back(Byte);
  }
  // Little-endian immediates.
  void PutBytes(std::uint64_t V, int Count) {
    for (int K = 0; K < Count; ++K) Bytes_.push_back(static_cast<std::uint8_t>(V >> (8 * K)));
  }
  void Put32(std::int32_t V) { PutBytes(static_cast<std::uint32_t>(V), 4); }
  void Put64(const void* P) { PutBytes(reinterpret_cast<std::uintptr_t>(P), 8); }
  void MovRax(const void* P) {
    Put({0x48, 0xB8});
    Put64(P);
  }
  void MovRdi(std::uint64_t V) {
    Put({0x48, 0xBF});
    Put64(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(V)));
  }
  static std::int32_t SlotOf(std::size_t Place) {
    return kArgumentBytes + 16 * static_cast<std::int32_t>(Place);
  }
  // fstp tbyte [rsp+Offset]
  void StoreTop(std::int32_t Offset) {
    Put({0xDB, 0xBC, 0x24});
    Put32(Offset);
  }
  // fld tbyte [rsp+Offset]
  void LoadFrame(std::int32_t Offset) {
    Put({0xDB, 0xAC, 0x24});
    Put32(Offset);
  }

  // Room for one more value in the x87 registers.
  bool Room() {
    if (InX87_ >= kX87Registers) Ok_ = false;
    return Ok_;
  }
  void Pushed() {
    Stack_.push_back(true);
    ++InX87_;
    if (static_cast<int>(Stack_.size()) > MaxDepth_) MaxDepth_ = static_cast<int>(Stack_.size());
  }

  void PushLeaf(const ExpNode* N) {
    if (!Room()) return;
    if (N->EvRealOp == eRealVar) {
      MovRax(N->EvRealVarPtr);
      Put({0xDD, 0x00});  // fld qword [rax]
    } else {
      const long double C = N->EvRealConst;
      const double D = static_cast<double>(C);
      if (C == 1.0L) {
        Put({0xD9, 0xE8});  // fld1
      } else if (C == 0.0L && !std::signbit(C)) {
        Put({0xD9, 0xEE});  // fldz
      } else if (static_cast<long double>(D) == C) {
        // Exact in double: the shorter load gives the same extended value.
        Code_.Doubles.push_back(D);
        MovRax(&Code_.Doubles.back());
        Put({0xDD, 0x00});  // fld qword [rax]
      } else {
        Code_.Extendeds.push_back(C);
        MovRax(&Code_.Extendeds.back());
        Put({0xDB, 0x28});  // fld tbyte [rax]
      }
    }
    Pushed();
  }

  // Moves every value still in the x87 registers into its slot, as a call
  // keeps none of them.
  void SpillAll() {
    for (std::size_t K = Stack_.size(); InX87_ > 0; --InX87_) {
      --K;
      StoreTop(SlotOf(K));
      Stack_[K] = false;
    }
  }

  // Calls Routine with the top NumArgs values as its operands (the first
  // evaluated one is the left operand when FirstIsLeft); rdi is set to Rdi
  // when HasRdi. The value replaces the operands.
  void Call(const void* Routine, int NumArgs, bool FirstIsLeft, bool HasRdi, std::uint64_t Rdi) {
    if (NumArgs == 1) {
      StoreTop(0);
      Stack_.pop_back();
      --InX87_;
    } else if (NumArgs == 2) {
      // The top value was evaluated second.
      const std::int32_t SecondAt = FirstIsLeft ? 16 : 0, FirstAt = FirstIsLeft ? 0 : 16;
      StoreTop(SecondAt);
      Stack_.pop_back();
      --InX87_;
      if (InX87_ > 0) {
        StoreTop(FirstAt);
        --InX87_;
      } else {
        LoadFrame(SlotOf(Stack_.size() - 1));
        StoreTop(FirstAt);
      }
      Stack_.pop_back();
    }
    SpillAll();
    if (HasRdi) MovRdi(Rdi);
    MovRax(Routine);
    Put({0xFF, 0xD0});  // call rax
    Pushed();
  }

  // One of + - * / on the top two values, the first evaluated one being the
  // left operand when FirstIsLeft.
  void Arithmetic(int Op, bool FirstIsLeft) {
    // Normal form: st(1) := st(1) op st(0); reversed: st(1) := st(0) op st(1).
    bool FirstInSt1;
    if (InX87_ >= 2) {
      FirstInSt1 = true;
    } else {
      if (!Room()) return;
      LoadFrame(SlotOf(Stack_.size() - 2));  // the first value onto the top
      ++InX87_;
      FirstInSt1 = false;
    }
    const bool LeftInSt1 = FirstInSt1 == FirstIsLeft;
    std::uint8_t ModRM = 0;
    switch (Op) {
      case eRealSum: ModRM = 0xC1; break;                           // faddp
      case eRealProduct: ModRM = 0xC9; break;                       // fmulp
      case eRealDifference: ModRM = LeftInSt1 ? 0xE9 : 0xE1; break;  // fsubp / fsubrp
      default: ModRM = LeftInSt1 ? 0xF9 : 0xF1; break;               // fdivp / fdivrp
    }
    Put({0xDE, ModRM});
    Stack_.pop_back();
    Stack_.back() = true;
    InX87_ -= 1;
  }

  // Whether computing the node calls a routine.
  static bool Calls(const ExpNode* N) {
    if (IsFlatLeaf(N)) return false;
    const int Count = FlatInstructionOperandCount(N);
    if (Count < 0) return true;
    switch (N->EvRealOp) {
      case eRealNegate:
      case eRealSquareRoot:
      case eRealReciprocal: return Calls(N->EvLeftPtr);
      case eRealIntPower: {
        const std::int64_t E = N->EvRightPtr->EvIntConst;
        return (E != 2 && E != 3) || Calls(N->EvLeftPtr);
      }
      case eRealSum:
      case eRealDifference:
      case eRealProduct:
      case eRealQuotient: return Calls(N->EvLeftPtr) || Calls(N->EvRightPtr);
      default: return true;
    }
  }

  // Registers the node needs without calls (Sethi-Ullman numbers).
  static int Need(const ExpNode* N) {
    if (IsFlatLeaf(N) || FlatInstructionOperandCount(N) < 0) return 1;
    const int L = Need(N->EvLeftPtr);
    if (FlatInstructionOperandCount(N) == 1) return L + 1;  // room for fld1 / fld st(0)
    const int R = Need(N->EvRightPtr);
    return L == R ? L + 1 : (L > R ? L : R);
  }

  // Evaluates both operands; true when the left one was evaluated first.
  bool EmitOperands(const ExpNode* N) {
    const ExpNode* L = N->EvLeftPtr;
    const ExpNode* R = N->EvRightPtr;
    const bool CL = Calls(L), CR = Calls(R);
    bool LeftFirst = true;
    if (CR && !CL)
      LeftFirst = false;
    else if (CR == CL && !CL && Need(R) > Need(L))
      LeftFirst = false;
    Emit(LeftFirst ? L : R);
    Emit(LeftFirst ? R : L);
    return LeftFirst;
  }

  void Emit(const ExpNode* N) {
    if (!Ok_) return;
    if (IsFlatLeaf(N)) {
      PushLeaf(N);
      return;
    }
    const int Count = FlatInstructionOperandCount(N);
    if (Count < 0) {
      Code_.MayFail = true;
      Call(reinterpret_cast<const void*>(&CallTreeWalk), 0, true, true, reinterpret_cast<std::uintptr_t>(N));
      return;
    }
    const int Op = N->EvRealOp;
    if (Count == 2) {
      const bool LeftFirst = EmitOperands(N);
      if (!Ok_) return;
      if (Op == eRealSum || Op == eRealDifference || Op == eRealProduct || Op == eRealQuotient)
        Arithmetic(Op, LeftFirst);
      else
        Call(reinterpret_cast<const void*>(kCalls.Binary[Op]), 2, LeftFirst, false, 0);
      return;
    }
    Emit(N->EvLeftPtr);
    if (!Ok_) return;
    switch (Op) {
      case eRealNegate: Put({0xD9, 0xE0}); return;      // fchs
      case eRealSquareRoot: Put({0xD9, 0xFA}); return;  // fsqrt
      case eRealReciprocal:
        if (!Room()) return;
        Put({0xD9, 0xE8, 0xDE, 0xF1});  // fld1; fdivrp: 1 / operand
        return;
      case eRealIntPower: {
        const std::int64_t E = N->EvRightPtr->EvIntConst;
        if (E == 2) {
          Put({0xD8, 0xC8});  // fmul st(0), st(0)
        } else if (E == 3) {
          if (!Room()) return;
          Put({0xD9, 0xC0, 0xD8, 0xC8, 0xDE, 0xC9});  // fld st(0); fmul st(0), st(0); fmulp
        } else {
          Call(reinterpret_cast<const void*>(&CallIntPower), 1, true, true, static_cast<std::uint64_t>(E));
        }
        return;
      }
      default: Call(reinterpret_cast<const void*>(kCalls.Unary[Op]), 1, true, false, 0); return;
    }
  }
};

}  // namespace

ExpMachineCode* ExpMachineCodeBuild(const ExpNode* Root) {
  if (!gMachineCodeAllowed || Root == nullptr) return nullptr;
  auto* Code = new (std::nothrow) ExpMachineCode;
  if (Code == nullptr) return nullptr;
  std::vector<std::uint8_t> Bytes;
  try {
    if (!CodeWriter(*Code).Translate(Root, Bytes)) {
      delete Code;
      return nullptr;
    }
  } catch (const std::bad_alloc&) {
    delete Code;
    return nullptr;
  }
  const long PageSize = sysconf(_SC_PAGESIZE);
  const std::size_t Page = PageSize > 0 ? static_cast<std::size_t>(PageSize) : 4096;
  const std::size_t Size = (Bytes.size() + Page - 1) / Page * Page;
  void* Block = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Block == MAP_FAILED) {
    delete Code;
    return nullptr;
  }
  std::memcpy(Block, Bytes.data(), Bytes.size());
  // Never writable and executable at once.
  if (mprotect(Block, Size, PROT_READ | PROT_EXEC) != 0) {
    munmap(Block, Size);
    delete Code;
    return nullptr;
  }
  Code->Block = Block;
  Code->Size = Size;
  Code->Entry = reinterpret_cast<ExpMachineCodeEntry>(Block);
  return Code;
}

void ExpMachineCodeFree(ExpMachineCode* Code) {
  if (Code == nullptr) return;
  if (Code->Block != nullptr) munmap(Code->Block, Code->Size);
  delete Code;
}

ExpMachineCodeEntry ExpMachineCodeEntryOf(const ExpMachineCode& Code) { return Code.Entry; }
bool ExpMachineCodeMayFail(const ExpMachineCode& Code) { return Code.MayFail; }

#else

struct ExpMachineCode {};

ExpMachineCode* ExpMachineCodeBuild(const ExpNode*) { return nullptr; }
void ExpMachineCodeFree(ExpMachineCode*) {}
ExpMachineCodeEntry ExpMachineCodeEntryOf(const ExpMachineCode&) { return nullptr; }
bool ExpMachineCodeMayFail(const ExpMachineCode&) { return true; }

#endif
