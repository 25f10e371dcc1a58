// The formula compiler (recursive descent, bottom-up tree building).
#include "formula/ExpCompiler.h"

#include "formula/ExpFolding.h"
#include "formula/ExpFunctionTable.h"
#include "toolbox/ErrorCodes.h"
#include "toolbox/Files.h"

namespace {

// Kept in long double because real constants are stored in that width; the complex form of the
// same constant is narrowed to double in PutNamedReal.
constexpr long double kExtendedPi = 3.14159265358979323846264338327950288L;
constexpr long double kExtendedE = 2.71828182845904523536028747135266250L;

// Works on ASCII letters alone and ignores the locale, so other bytes pass through unchanged.
char LowerCase(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }

std::string LowerCased(std::string_view S) {
  std::string R(S);
  for (char& C : R) C = LowerCase(C);
  return R;
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
// The codes are tab, line feed, form feed, carriage return and space. Another control character in
// a formula is not skipped and ends in a syntax error.
bool IsWhitespace(char C) { return C == 9 || C == 10 || C == 12 || C == 13 || C == 32; }

// A node can carry up to three operations, one per number domain, side by side. Having an
// operation in a domain means that the branch can be evaluated there; the parser builds all the
// domains it can and Compile checks the wanted one at the end.
bool HasOp(const ExpNode* N, ExpType T) {
  switch (T) {
    case eExpTypeInt: return N->EvIntOp != eIntNotImplemented;
    case eExpTypeReal: return N->EvRealOp != eRealNotImplemented;
    case eExpTypeComplex: return N->EvComplexOp != eComplexNotImplemented;
    default: return false;
  }
}

// A branch that frees itself unless released: keeps every error path of the
// parser from leaking the operands it has already built. It also knows its
// depth (a leaf is 1), so that no tree deeper than the limit is ever built.
class OwnedNode {
 public:
  OwnedNode() = default;
  OwnedNode(const OwnedNode&) = delete;
  OwnedNode& operator=(const OwnedNode&) = delete;
  ~OwnedNode() { ExpDisposeBranch(N_); }
  ExpNode* get() const { return N_; }
  // Gives NewNode the pointer itself to fill in; used on a branch that is still empty.
  ExpNode*& ref() { return N_; }
  ExpNode* operator->() const { return N_; }
  // An empty branch has depth 0. Since release empties the branch, a depth that is still needed
  // must be read before release is called.
  std::int32_t Depth() const { return N_ == nullptr ? 0 : Depth_; }
  void SetDepth(std::int32_t D) { Depth_ = D; }
  // Hands the branch to the caller, who must link it into another node or tree; the destructor
  // then no longer frees it.
  ExpNode* release() {
    ExpNode* N = N_;
    N_ = nullptr;
    return N;
  }
  // Takes Other's branch and depth over; this branch must be empty.
  void Adopt(OwnedNode& Other) {
    // The depth is copied before the release, because afterwards Other would report 0.
    Depth_ = Other.Depth();
    N_ = Other.release();
  }

 private:
  ExpNode* N_ = nullptr;
  std::int32_t Depth_ = 1;
};

class ExpParser {
 public:
  // The parser keeps a view of the text and references to the tables and the error, so these must
  // outlive it. The cursor is not set back, so one parser serves for one compile.
  ExpParser(std::string_view Text, const ExpConstants& Constants, const ExpVariables& Variables,
            ExpError& Error)
      : Text_(Text),
        Length_(static_cast<std::int32_t>(Text.size())),
        Constants_(Constants),
        Variables_(Variables),
        Error_(Error) {}

  // Parses the whole text; false with the error set on failure.
  bool Compile(ExpType ResultType, OwnedNode& Root) {
    // ParseExpression stops at the first character that cannot continue the expression, having
    // skipped blanks before it. Text left over is thus an error: "2x" stops at position 2, because
    // a product needs its "*".
    if (!ParseExpression(Root)) return false;
    if (Cursor_ <= Length_) return SetError("syntax error", Cursor_, Cursor_);
    if (Root.get() == nullptr) return SetError("parser internal error", Cursor_, Cursor_);
    if (!HasOp(Root.get(), eExpTypeInt) && !HasOp(Root.get(), eExpTypeReal) &&
        !HasOp(Root.get(), eExpTypeComplex))
      return SetError("expression not implemented", Length_, Length_);
    // The wanted domain is checked on the finished root, since an operand may lack it only at the
    // top. The formula "i" compiled as real fails here: it has a complex operation but no real
    // one. The error is placed at the end of the text.
    if (!HasOp(Root.get(), ResultType)) {
      const char* Message = "expression result not implemented for real numbers";
      if (ResultType == eExpTypeComplex)
        Message = "expression result not implemented for complex numbers";
      else if (ResultType == eExpTypeInt)
        Message = "expression result not implemented for integer numbers";
      return SetError(Message, Length_, Length_);
    }
    return true;
  }

 private:
  std::string_view Text_;
  std::int32_t Length_;
  std::int32_t Cursor_ = 1;  // 1-based position of the next unread character
  const ExpConstants& Constants_;
  const ExpVariables& Variables_;
  ExpError& Error_;
  std::int32_t Nesting_ = 0;  // brackets and function calls open at the cursor

  bool AtEnd() const { return Cursor_ > Length_; }
  // The caller must have checked AtEnd first, as the position is not tested here.
  char Current() const { return Text_[static_cast<std::size_t>(Cursor_ - 1)]; }
  void SkipWhitespace() {
    while (!AtEnd() && IsWhitespace(Current())) ++Cursor_;
  }

  // Returns false so that a failing parse step can report and leave in one statement. Callers pass
  // that false straight up, which keeps the first error from being overwritten. Code stays 0 for
  // errors in the formula and is nonzero when creating a node failed.
  bool SetError(std::string Message, std::int32_t Start, std::int32_t End,
                std::int32_t Code = 0) {
    Error_.ErErrorFlag = true;
    Error_.ErErr = Code;
    Error_.ErPositionStart = Start;
    Error_.ErPositionEnd = End;
    Error_.ErMessage = std::move(Message);
    return false;
  }

  // Node must be empty on entry. A failure here has no place in the text, so both positions are 0.
  bool NewNode(OwnedNode& Node) {
    std::int32_t Err = ExpNodeCreate(Node.ref());
    if (Err != 0) return SetError("Error #" + std::to_string(Err), 0, 0, Err);
    return true;
  }

  bool NestedTooDeeply(std::int32_t Position) {
    return SetError("expression nested too deeply", Position, Position);
  }

  // One more bracket or function call opens at the cursor; refused past the
  // limit. The matching Close follows whatever the parse of its contents gives.
  bool Open() {
    // A refused bracket stays counted, which does no harm because the refusal ends the whole
    // parse. Open is called before the cursor moves on, so the error points at the opening bracket
    // itself.
    if (++Nesting_ > kExpMaxNestingDepth) return NestedTooDeeply(Cursor_);
    return true;
  }
  void Close() { --Nesting_; }

  // A freshly built (and folded) operation node is one deeper than its
  // deepest operand that folding kept; a tree deeper than the limit is refused.
  bool SetOperationDepth(OwnedNode& Node, std::int32_t LeftDepth, std::int32_t RightDepth) {
    // An operand that folding removed no longer counts: a node folded to a single constant gets
    // depth 1 again. The limit is also needed without brackets, because a plain sum leans to the
    // left and grows by one level per term: x+x has depth 2, x+x+x has depth 3.
    std::int32_t D = 0;
    if (Node->EvLeftPtr != nullptr) D = LeftDepth;
    if (Node->EvRightPtr != nullptr && RightDepth > D) D = RightDepth;
    Node.SetDepth(D + 1);
    if (D + 1 > kExpMaxNestingDepth) return NestedTooDeeply(Cursor_);
    return true;
  }

  bool MissingCharacter(char C) {
    return SetError(std::string("'") + C + "' expected", Cursor_, Cursor_);
  }

  // Folds a freshly built operation node whose operands are constants.
  bool FoldConstants(ExpNode* Node) {
    // Folding works on the node in place. When the calculation fails, the error is placed at the
    // cursor, which is already behind the sub-expression.
    bool Failed = false;
    FoldNodeConstants(Node, Failed);
    if (Failed)
      return SetError("numeric exception while evaluating constant sub-expression", Cursor_,
                      Cursor_);
    return true;
  }

  // An operator node whose operation exists in a domain only where every
  // operand has an operation in that same domain.
  bool PutSameTypeOperation(OwnedNode& Node, ExpIntOperation IntOp, ExpRealOperation RealOp,
                            ExpComplexOperation ComplexOp) {
    const ExpNode* L = Node->EvLeftPtr;
    const ExpNode* R = Node->EvRightPtr;
    // An absent operand sets no condition, so the same test serves unary minus. For 2*x with a
    // real x, the 2 has all three operations and x has real and complex ones, so the product
    // becomes real and complex but not integer. For i+1 only the complex sum remains.
    auto All = [&](ExpType T) {
      return (L == nullptr || HasOp(L, T)) && (R == nullptr || HasOp(R, T));
    };
    Node->EvIntOp = All(eExpTypeInt) ? IntOp : eIntNotImplemented;
    Node->EvRealOp = All(eExpTypeReal) ? RealOp : eRealNotImplemented;
    Node->EvComplexOp = All(eExpTypeComplex) ? ComplexOp : eComplexNotImplemented;
    return FoldConstants(Node.get());
  }

  bool MakeBinary(OwnedNode& Left, OwnedNode& Right, ExpIntOperation IntOp,
                  ExpRealOperation RealOp, ExpComplexOperation ComplexOp) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    // Both depths are read before the operands are released. From the release on, Node owns both
    // operands, so a failing return below frees them along with it.
    const std::int32_t LeftDepth = Left.Depth(), RightDepth = Right.Depth();
    Node->EvLeftPtr = Left.release();
    Node->EvRightPtr = Right.release();
    if (!PutSameTypeOperation(Node, IntOp, RealOp, ComplexOp)) return false;
    if (!SetOperationDepth(Node, LeftDepth, RightDepth)) return false;
    // Left is empty by now, as Adopt requires, and receives the new node. The calling loop can go
    // on with Left as the operand of the next operator.
    Left.Adopt(Node);
    return true;
  }

  // expression = ws ["+"|"-"] term { ws ("+"|"-") term }
  bool ParseExpression(OwnedNode& Result) {
    SkipWhitespace();
    bool Negate = false;
    // A sign is accepted only at the start of an expression, so "2*-3" is refused and must be
    // written "2*(-3)".
    if (!AtEnd() && (Current() == '+' || Current() == '-')) {
      Negate = Current() == '-';
      ++Cursor_;
    }
    OwnedNode Left;
    if (!ParseTerm(Left)) return false;
    // The minus is applied to the whole first term, after its powers and products: -2^2 is -(2^2)
    // = -4. Later terms are outside it, so -2+3 is 1.
    if (Negate) {
      OwnedNode Node;
      if (!NewNode(Node)) return false;
      const std::int32_t LeftDepth = Left.Depth();
      Node->EvLeftPtr = Left.release();
      if (!PutSameTypeOperation(Node, eIntNegate, eRealNegate, eComplexNegate)) return false;
      if (!SetOperationDepth(Node, LeftDepth, 0)) return false;
      Left.Adopt(Node);
    }
    // Each round wraps what has been built so far as the left operand, which makes the operators
    // group from the left: 8-3-2 becomes (8-3)-2 = 3.
    for (;;) {
      SkipWhitespace();
      if (AtEnd() || (Current() != '+' && Current() != '-')) break;
      bool Plus = Current() == '+';
      ++Cursor_;
      OwnedNode Right;
      if (!ParseTerm(Right)) return false;
      bool Built = Plus ? MakeBinary(Left, Right, eIntSum, eRealSum, eComplexSum)
                        : MakeBinary(Left, Right, eIntDifference, eRealDifference,
                                     eComplexDifference);
      if (!Built) return false;
    }
    // Result is filled only at the end, so on an error it stays empty and the local branches free
    // their parts.
    Result.Adopt(Left);
    return true;
  }

  // term = factor { ws ("*"|"/") factor }
  bool ParseTerm(OwnedNode& Result) {
    OwnedNode Left;
    if (!ParseFactor(Left)) return false;
    // Groups from the left like the sum: 12/2*3 is (12/2)*3 = 18.
    for (;;) {
      SkipWhitespace();
      if (AtEnd() || (Current() != '*' && Current() != '/')) break;
      bool Times = Current() == '*';
      ++Cursor_;
      OwnedNode Right;
      if (!ParseFactor(Right)) return false;
      // The quotient is given no integer operation, as dividing two integers need not give an
      // integer. 1/2 is therefore the real 0.5 and not 0.
      bool Built = Times ? MakeBinary(Left, Right, eIntProduct, eRealProduct, eComplexProduct)
                         : MakeBinary(Left, Right, eIntNotImplemented, eRealQuotient,
                                      eComplexQuotient);
      if (!Built) return false;
    }
    Result.Adopt(Left);
    return true;
  }

  // factor = subfactor [ ws "^" subfactor ]; "^" does not chain.
  bool ParseFactor(OwnedNode& Result) {
    OwnedNode Base;
    if (!ParseSubfactor(Base)) return false;
    SkipWhitespace();
    // After one exponent the method returns, so in 2^3^2 the second "^" is left unread and Compile
    // reports a syntax error at position 4. Brackets must say which power is meant. A signed
    // exponent needs them as well, because a subfactor has no sign.
    if (!AtEnd() && Current() == '^') {
      ++Cursor_;
      OwnedNode Exponent;
      if (!ParseSubfactor(Exponent)) return false;
      OwnedNode Node;
      if (!NewNode(Node)) return false;
      const ExpNode* B = Base.get();
      const ExpNode* X = Exponent.get();
      // The operations are chosen here rather than by PutSameTypeOperation because the exponent
      // may be of another domain than the base.
      Node->EvIntOp =
          (HasOp(B, eExpTypeInt) && HasOp(X, eExpTypeInt)) ? eIntPower : eIntNotImplemented;
      // The integer exponent is tested before the real one, since a whole number also has a real
      // operation and would otherwise be taken as real. With a real x, x^2 gets eRealIntPower and
      // x^0.5 gets eRealPower.
      if (!HasOp(B, eExpTypeReal))
        Node->EvRealOp = eRealNotImplemented;
      else if (HasOp(X, eExpTypeInt))
        Node->EvRealOp = eRealIntPower;
      else if (HasOp(X, eExpTypeReal))
        Node->EvRealOp = eRealPower;
      else
        Node->EvRealOp = eRealNotImplemented;
      // The same order for the complex domain. i^2 gets eComplexIntPower here and has no real
      // power, as its base i has no real operation.
      if (!HasOp(B, eExpTypeComplex))
        Node->EvComplexOp = eComplexNotImplemented;
      else if (HasOp(X, eExpTypeInt))
        Node->EvComplexOp = eComplexIntPower;
      else if (HasOp(X, eExpTypeComplex))
        Node->EvComplexOp = eComplexPower;
      else
        Node->EvComplexOp = eComplexNotImplemented;
      // The depths, and the operations above that look through B and X, are settled before the
      // operands move into the node.
      const std::int32_t BaseDepth = Base.Depth(), ExponentDepth = Exponent.Depth();
      Node->EvLeftPtr = Base.release();
      Node->EvRightPtr = Exponent.release();
      if (!FoldConstants(Node.get())) return false;
      if (!SetOperationDepth(Node, BaseDepth, ExponentDepth)) return false;
      Base.Adopt(Node);
    }
    Result.Adopt(Base);
    return true;
  }

  // subfactor = ws ( number | identifier [arguments] | "(" expression ws ")" )
  bool ParseSubfactor(OwnedNode& Result) {
    SkipWhitespace();
    // The position is that of the last character: "2+" reports 2, and an empty text reports 0.
    if (AtEnd()) return SetError("unexpected end of expression", Length_, Length_);
    char C = Current();
    // A number must begin with a digit, so "0.5" is read but ".5" falls through to the error at
    // the end.
    if (IsDigit(C)) return ParseNumberConstant(Result);
    if (IsLetter(C)) return ParseIdentifier(Result);
    if (C == '(') {
      if (!Open()) return false;
      ++Cursor_;
      OwnedNode Inner;
      // Close runs before the result is tested, so the bracket count is balanced whether or not
      // the contents parse.
      const bool Parsed = ParseExpression(Inner);
      Close();
      if (!Parsed) return false;
      SkipWhitespace();
      // The inner expression stops at whatever it cannot use, so this is where a missing bracket
      // shows, as in "(1+2".
      if (AtEnd() || Current() != ')') return MissingCharacter(')');
      ++Cursor_;
      Result.Adopt(Inner);
      return true;
    }
    return SetError("unsigned-number or identifier or '(' expected", Cursor_, Cursor_);
  }

  bool ParseNumberConstant(OwnedNode& Result) {
    const std::int32_t First = Cursor_;
    std::int64_t Value = 0;
    bool FirstDigit = true;
    while (!AtEnd() && IsDigit(Current())) {
      std::int64_t D = Current() - '0';
      ++Cursor_;
      // Tests before multiplying that 10 * Value + D still fits 64 bits. The first condition keeps
      // 10 * Value itself from overflowing. With Value at 922337203685477580, a further 7 gives
      // exactly the largest integer and is accepted, while an 8 is refused. The check also covers
      // the whole part of a number with a decimal point.
      if (!FirstDigit && (Value > 922337203685477580LL || 9223372036854775807LL - D < 10 * Value))
        return SetError("number overflow", First, Cursor_);
      Value = 10 * Value + D;
      FirstDigit = false;
    }
    bool IsReal = false;
    long double Real = static_cast<long double>(Value);
    // The point alone makes the number real, even with no digits after it: "2." has no integer
    // operation, so x^2. uses the general power and not the integer one.
    if (!AtEnd() && Current() == '.') {
      IsReal = true;
      ++Cursor_;
      long double Divisor = 1;
      for (;;) {
        if (AtEnd()) break;
        // A second point is reported at once with its own message; in "1.2.3" the error starts at
        // position 4.
        if (Current() == '.') {
          ++Cursor_;
          return SetError("invalid number format", Cursor_ - 1, Cursor_);
        }
        if (!IsDigit(Current())) break;
        // Each digit is added at its own place. For 2.75, Real starts at 2, then 7/10 makes 2.7
        // and 5/100 makes 2.75. There is no exponent form: "1e5" stops after the 1 and ends as a
        // syntax error.
        Divisor *= 10;
        Real += static_cast<long double>(Current() - '0') / Divisor;
        ++Cursor_;
      }
    }
    return PutNumberConstant(Result, IsReal, Value, Real);
  }

  bool PutNumberConstant(OwnedNode& Result, bool IsReal, std::int64_t IntValue,
                         long double RealValue) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    // A whole number gets all three forms, so it fits beside operands of any domain. A real one
    // gets no integer form, which is what ParseFactor looks at to choose the kind of power.
    if (!IsReal) {
      Node->EvIntConst = IntValue;
      Node->EvIntOp = eIntConst;
    }
    Node->EvRealConst = RealValue;
    Node->EvRealOp = eRealConst;
    Node->EvComplexConst.Re = static_cast<double>(RealValue);
    Node->EvComplexConst.Im = 0;
    Node->EvComplexOp = eComplexConst;
    Node->EvIsConst = true;
    Result.Adopt(Node);
    return true;
  }

  bool PutSymbolicConstant(OwnedNode& Result, const ExpConstant& C) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    // Values widen in one direction: an integer also serves as real and complex, a real also as
    // complex, and a complex constant as nothing else.
    switch (C.CoType) {
      case eExpTypeInt:
        Node->EvIntConst = C.CoInt;
        Node->EvIntOp = eIntConst;
        Node->EvRealConst = static_cast<long double>(C.CoInt);
        Node->EvRealOp = eRealConst;
        Node->EvComplexConst.Re = static_cast<double>(C.CoInt);
        Node->EvComplexConst.Im = 0;
        Node->EvComplexOp = eComplexConst;
        break;
      case eExpTypeReal:
        Node->EvRealConst = C.CoReal;
        Node->EvRealOp = eRealConst;
        Node->EvComplexConst.Re = C.CoReal;
        Node->EvComplexConst.Im = 0;
        Node->EvComplexOp = eComplexConst;
        break;
      case eExpTypeComplex:
        Node->EvComplexConst = C.CoComplex;
        Node->EvComplexOp = eComplexConst;
        break;
      default: break;
    }
    Node->EvIsConst = true;
    Result.Adopt(Node);
    return true;
  }

  bool PutVariable(OwnedNode& Result, const ExpVariable& V) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    // Widens like the constants, but through operations that read the cell as its own type and
    // convert: eRealIntVar and eComplexIntVar use EvIntVarPtr. The node holds the cell's address
    // and nothing of the table entry, so the cell must live as long as the tree does.
    switch (V.VrType) {
      case eExpTypeInt:
        Node->EvIntVarPtr = V.VrIntPtr;
        Node->EvIntOp = eIntVar;
        Node->EvRealOp = eRealIntVar;
        Node->EvComplexOp = eComplexIntVar;
        break;
      case eExpTypeReal:
        Node->EvRealVarPtr = V.VrRealPtr;
        Node->EvRealOp = eRealVar;
        Node->EvComplexOp = eComplexRealVar;
        break;
      case eExpTypeComplex:
        Node->EvComplexVarPtr = V.VrComplexPtr;
        Node->EvComplexOp = eComplexVar;
        break;
      default: break;
    }
    // EvIsConst is not set here, in contrast to the constants above, because the cell may change
    // between evaluations.
    Result.Adopt(Node);
    return true;
  }

  // For pi and e: a real constant that is also complex but has no integer form.
  bool PutNamedReal(OwnedNode& Result, long double Value) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    Node->EvRealConst = Value;
    Node->EvRealOp = eRealConst;
    Node->EvComplexConst.Re = static_cast<double>(Value);
    Node->EvComplexConst.Im = 0;
    Node->EvComplexOp = eComplexConst;
    Node->EvIsConst = true;
    Result.Adopt(Node);
    return true;
  }

  bool ParseIdentifier(OwnedNode& Result) {
    const std::int32_t First = Cursor_;
    while (!AtEnd() && (IsLetter(Current()) || IsDigit(Current()))) ++Cursor_;
    // The cursor counts from 1 and the text view from 0, hence First - 1.
    std::string_view AsTyped = Text_.substr(static_cast<std::size_t>(First - 1),
                                            static_cast<std::size_t>(Cursor_ - First));
    // Lookups use the lower-case name, so "PI" and "pi" are the same, while the error message
    // below keeps the user's own spelling.
    std::string LoName = LowerCased(AsTyped);
    // The order of the lookups decides who wins when names clash: built-in names first, then
    // constants, variables and functions. A variable thus hides a function of the same name, and a
    // table entry called e is not found.
    if (LoName == "pi") return PutNamedReal(Result, kExtendedPi);
    if (LoName == "e") return PutNamedReal(Result, kExtendedE);
    if (LoName == "i") {
      // The imaginary unit has a complex form and nothing else, which is how one i in a formula
      // removes the real operation from the sums and products above it.
      OwnedNode Node;
      if (!NewNode(Node)) return false;
      Node->EvComplexConst.Re = 0;
      Node->EvComplexConst.Im = 1;
      Node->EvComplexOp = eComplexConst;
      Node->EvIsConst = true;
      Result.Adopt(Node);
      return true;
    }
    const ExpConstant* C = nullptr;
    if (ExpFindConstant(Constants_, LoName, C)) return PutSymbolicConstant(Result, *C);
    const ExpVariable* V = nullptr;
    if (ExpFindVariable(Variables_, LoName, V)) return PutVariable(Result, *V);
    const ExpFunction* F = nullptr;
    if (ExpFindFunction(LoName, F)) return ParseFunction(Result, *F);
    return SetError("unknown identifier '" + std::string(AsTyped) + "'",
                    Cursor_ - static_cast<std::int32_t>(AsTyped.size()), Cursor_);
  }

  // arguments = ws "(" expression [ ws "," expression | implicit ] ws ")"
  bool ParseFunction(OwnedNode& Result, const ExpFunction& F) {
    SkipWhitespace();
    // A function name must be followed by its argument list; blanks before the bracket are
    // allowed.
    if (AtEnd() || Current() != '(') return MissingCharacter('(');
    if (!Open()) return false;
    ++Cursor_;
    OwnedNode First, Second;
    // As with plain brackets, the level is closed before the outcome is looked at.
    const bool Parsed = ParseArguments(F, First, Second);
    Close();
    if (!Parsed) return false;
    SkipWhitespace();
    if (AtEnd() || Current() != ')') return MissingCharacter(')');
    ++Cursor_;
    return PutFunction(Result, F, First, Second);
  }

  bool ParseArguments(const ExpFunction& F, OwnedNode& First, OwnedNode& Second) {
    if (!ParseExpression(First)) return false;
    // A function takes its second operand either from the text, after a comma, or from a name
    // fixed in the function table. With neither, Second stays empty and PutFunction sees a null
    // right operand.
    if (F.FExplicitParamCount == 2) {
      SkipWhitespace();
      if (AtEnd() || Current() != ',') return MissingCharacter(',');
      ++Cursor_;
      if (!ParseExpression(Second)) return false;
    } else if (F.FImplicitParamLoName[0] != '\0') {
      if (!ParseImplicitParameter(Second, F)) return false;
    }
    return true;
  }

  bool ParseImplicitParameter(OwnedNode& Result, const ExpFunction& F) {
    // The name is searched as if the user had typed it, constants before variables, so the
    // function can be used only where the tables define that name.
    const ExpConstant* C = nullptr;
    if (ExpFindConstant(Constants_, F.FImplicitParamLoName, C))
      return PutSymbolicConstant(Result, *C);
    const ExpVariable* V = nullptr;
    if (ExpFindVariable(Variables_, F.FImplicitParamLoName, V)) return PutVariable(Result, *V);
    return SetError(std::string("function '") + F.FLoName +
                        "' requires that a constant or variable '" + F.FImplicitParamLoName +
                        "' is defined",
                    Cursor_, Cursor_);
  }

  // True when the operation of one domain cannot be had because a required
  // parameter's operand lacks an operation in the required domain. Sets
  // Internal when a required operand is missing altogether.
  static bool FunctionParamNotImplemented(ExpType Required1, ExpType Required2,
                                          const ExpNode* L, const ExpNode* R, bool& Internal) {
    // A required type of eExpTypeNone means that the domain makes no demand on that parameter.
    if (Required1 != eExpTypeNone) {
      if (L == nullptr) {
        Internal = true;
        return true;
      }
      if (!HasOp(L, Required1)) return true;
    }
    if (Required2 != eExpTypeNone) {
      if (R == nullptr) {
        Internal = true;
        return true;
      }
      if (!HasOp(R, Required2)) return true;
    }
    return false;
  }

  bool PutFunction(OwnedNode& Result, const ExpFunction& F, OwnedNode& First,
                   OwnedNode& Second) {
    OwnedNode Node;
    if (!NewNode(Node)) return false;
    // Read before the release below, which sets both depths to 0. For a function of one argument
    // the second is 0 already.
    const std::int32_t FirstDepth = First.Depth(), SecondDepth = Second.Depth();
    Node->EvLeftPtr = First.release();
    Node->EvRightPtr = Second.release();
    // Starts from what the function table offers and then strikes out the domains whose operands
    // do not fit. Each domain is judged by itself, because a function may require different
    // parameter types in each of them.
    Node->EvIntOp = F.FIntOp;
    Node->EvRealOp = F.FRealOp;
    Node->EvComplexOp = F.FComplexOp;
    // CheckFunctionParamsOps
    bool Internal = false;
    const ExpNode* L = Node->EvLeftPtr;
    const ExpNode* R = Node->EvRightPtr;
    // A domain that the table does not offer is skipped, so its parameter types are not consulted
    // and cannot raise Internal.
    if (Node->EvIntOp != eIntNotImplemented &&
        FunctionParamNotImplemented(F.FIntParamType1, F.FIntParamType2, L, R, Internal))
      Node->EvIntOp = eIntNotImplemented;
    if (Node->EvRealOp != eRealNotImplemented &&
        FunctionParamNotImplemented(F.FRealParamType1, F.FRealParamType2, L, R, Internal))
      Node->EvRealOp = eRealNotImplemented;
    if (Node->EvComplexOp != eComplexNotImplemented &&
        FunctionParamNotImplemented(F.FComplexParamType1, F.FComplexParamType2, L, R, Internal))
      Node->EvComplexOp = eComplexNotImplemented;
    // Raised when the table requires an operand that the argument parsing did not supply, which is
    // a conflict inside the table entry and not a mistake in the formula.
    if (Internal) return SetError("parser internal error", Cursor_, Cursor_);
    // Losing one or two domains is normal and passes silently; it becomes an error here when none
    // is left.
    if (Node->EvIntOp == eIntNotImplemented && Node->EvRealOp == eRealNotImplemented &&
        Node->EvComplexOp == eComplexNotImplemented)
      return SetError("expression not implemented", Cursor_, Cursor_);
    if (!FoldConstants(Node.get())) return false;
    if (!SetOperationDepth(Node, FirstDepth, SecondDepth)) return false;
    Result.Adopt(Node);
    return true;
  }
};

template <typename Table>
bool FindByName(const Table& TheTable, std::string_view TheLoName, auto NameOf,
                const typename Table::value_type*& TheEntry) {
  TheEntry = nullptr;
  // Needed before the search, whose upper bound would be -1 for an empty table.
  if (TheTable.empty()) return false;
  // Compares by bytes, the same order that ExpSortVariables sets up; the two must agree or
  // existing names are missed.
  auto Smaller = [&](std::int32_t Index, const void* Value) {
    return std::string_view(NameOf(TheTable[static_cast<std::size_t>(Index)])) <
           *static_cast<const std::string_view*>(Value);
  };
  std::int32_t Found =
      BinSearch(&TheLoName, 0, static_cast<std::int32_t>(TheTable.size()) - 1, Smaller);
  const auto& Entry = TheTable[static_cast<std::size_t>(Found)];
  // The search yields a position even when the name is absent, so the entry found there must still
  // be compared.
  if (std::string_view(NameOf(Entry)) != TheLoName) return false;
  // The pointer leads into the table itself and should not be kept across a change to the table.
  TheEntry = &Entry;
  return true;
}

}  // namespace

void ExpErrorInit(ExpError& TheExpError) {
  TheExpError.ErErrorFlag = false;
  TheExpError.ErErr = 0;
  TheExpError.ErPositionStart = 0;
  TheExpError.ErPositionEnd = 0;
  TheExpError.ErMessage.clear();
}

void ExpClearConstants(ExpConstants& TheConstants) { TheConstants.clear(); }
void ExpClearVariables(ExpVariables& TheVariables) { TheVariables.clear(); }

// Appends at the end without looking for a duplicate and without keeping the order, so
// ExpSortVariables must run before the next lookup.
void ExpAddRealVariable(ExpVariables& TheVariables, std::string_view TheName,
                        double* ThePersistentPtr) {
  ExpVariable V;
  V.VrLoName = LowerCased(TheName);
  V.VrType = eExpTypeReal;
  V.VrRealPtr = ThePersistentPtr;
  TheVariables.push_back(std::move(V));
}

void ExpAddComplexVariable(ExpVariables& TheVariables, std::string_view TheName,
                           complex* ThePersistentPtr) {
  ExpVariable V;
  V.VrLoName = LowerCased(TheName);
  V.VrType = eExpTypeComplex;
  V.VrComplexPtr = ThePersistentPtr;
  TheVariables.push_back(std::move(V));
}

void ExpSortVariables(ExpVariables& TheVariables) {
  // An empty table would give the sort an upper bound of -1.
  if (TheVariables.empty()) return;
  auto Swap = [&](std::int32_t A, std::int32_t B) {
    std::swap(TheVariables[static_cast<std::size_t>(A)], TheVariables[static_cast<std::size_t>(B)]);
  };
  auto InOrder = [&](std::int32_t A, std::int32_t B) {
    // Digits come before letters in byte order, so the sequence is for example a0, a1, aa, b0.
    return TheVariables[static_cast<std::size_t>(A)].VrLoName <=
           TheVariables[static_cast<std::size_t>(B)].VrLoName;
  };
  QuickSort(0, static_cast<std::int32_t>(TheVariables.size()) - 1, Swap, InOrder);
}

bool ExpFindVariable(const ExpVariables& TheSortedVariables, std::string_view TheLoName,
                     const ExpVariable*& TheVariablePtr) {
  return FindByName(TheSortedVariables, TheLoName,
                    [](const ExpVariable& V) -> const std::string& { return V.VrLoName; },
                    TheVariablePtr);
}

bool ExpFindConstant(const ExpConstants& TheSortedConstants, std::string_view TheLoName,
                     const ExpConstant*& TheConstantPtr) {
  return FindByName(TheSortedConstants, TheLoName,
                    [](const ExpConstant& C) -> const std::string& { return C.CoLoName; },
                    TheConstantPtr);
}

std::int32_t ExpCompile(std::string_view TheExpression, ExpType TheResultType,
                        const ExpConstants& TheSortedConstants,
                        const ExpVariables& TheSortedVariables, ExpTree& TheTree,
                        ExpError& TheExpError) {
  // The error record is reset first, so a record used for an earlier compile can be passed again.
  ExpErrorInit(TheExpError);
  ExpTreeDropProgram(TheTree);  // a list of a former optimised copy
  ExpTreeInit(TheTree, TheResultType);
  ExpParser Parser(TheExpression, TheSortedConstants, TheSortedVariables, TheExpError);
  OwnedNode Root;
  if (!Parser.Compile(TheResultType, Root)) {
    // Root frees whatever was built; the tree stays empty.
    ExpTreeInit(TheTree, eExpTypeNone);
    // This is 0 for an error in the formula, as SetError stores a code only when creating a node
    // failed. Callers must therefore test ErErrorFlag as well as the result.
    return TheExpError.ErErr;
  }
  // From here the tree owns the nodes; without the release, Root would free them on return.
  TheTree.EtRootNodePtr = Root.release();
  return 0;
}
