// The labelled dialog fields and the rounding of shown values.
#include "dialogs/DialogFields.h"

#include "math/MyTypes.h"

// Rounds numbers to a fixed count of decimals and runs the dialog inputs that carry their own text
// labels. A field gets its label texts first, then DoSetup places labels and input together and
// fills in the default; Hide and Free act on the labels as well as the input. A real field can
// also remember an exact value behind its rounded text and hand that back while the text is
// unchanged. A final check asks a list of fields whether their texts can be read as numbers.
double RoundTo4SigFig(double x) { return MyRound(10000.0 * x) / 10000.0; }
double RoundTo5SigFig(double x) { return MyRound(100000.0 * x) / 100000.0; }

// Splits off the whole part so that only the small remainder is scaled. The remainder may be
// negative: 2.71828 gives a = 3 and -0.28172, which rounds to -0.2817, so the result is 2.7183.
double RoundTo4(double x) {
  const double a = MyRound(x);
  return a + RoundTo4SigFig(x - a);
}

double RoundTo5(double x) {
  const double a = MyRound(x);
  return a + RoundTo5SigFig(x - a);
}

namespace {

// Also positions the trailing label of the text input, whose box has another width, so PostOffset
// must make up the difference there.
constexpr std::int16_t kNumberWidth = 80;
constexpr std::int16_t kNumberHeight = 20;

// Sums of 16-bit coordinates are computed as int; this narrows them back without a range check, so
// they must fit in 16 bits.
std::int16_t At(int v) { return static_cast<std::int16_t>(v); }

// The three placements shared by the fields with two labels; the input's own
// Setup is passed in, so that each kind keeps the set-up of its base.
template <class SetupInput>
void PlaceLabelledInput(xWindow* Win, xDisplayString*& PreDisplay, xDisplayString*& PostDisplay, int TheLeft,
                        int TheTop, int PreOffset, int PostOffset, SetupInput setupInput) {
  // SetStrings may be left out: a missing label is made empty, so the calls below have an object
  // to work on.
  if (PreDisplay == nullptr) MakeOwnedLabel(PreDisplay, Str255());
  if (PostDisplay == nullptr) MakeOwnedLabel(PostDisplay, Str255());
  PreDisplay->Setup(Win, PreDisplay->fdsText, At(TheLeft), At(TheTop));
  // With TheLeft 10, PreOffset 60 and PostOffset 70, the input starts at 70 and a number box ends
  // at 150, while the trailing label starts at 10 + 80 + 70 = 160. PostOffset therefore has to
  // cover PreOffset plus the gap.
  setupInput(At(TheLeft + PreOffset), At(TheTop - 5));
  // The input's width is added to TheLeft, not to TheLeft + PreOffset.
  PostDisplay->Setup(Win, PostDisplay->fdsText, At(TheLeft + kNumberWidth + PostOffset), At(TheTop));
}

void HideLabel(xDisplayString* label) {
  if (label != nullptr) label->Hide();
}

}  // namespace

// ---- myIntegerInput -----------------------------------------------------------

void myIntegerInput::SetStrings(const Str255& ForeString, const Str255& AftString) {
  MakeOwnedLabel(PreDisplay, ForeString);
  MakeOwnedLabel(PostDisplay, AftString);
}

void myIntegerInput::DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                             std::int16_t PostOffset, std::int32_t Default) {
  PlaceLabelledInput(Win, PreDisplay, PostDisplay, TheLeft, TheTop, PreOffset, PostOffset,
                     [&](std::int16_t left, std::int16_t top) {
                       xIntegerInput::Setup(Win, left, top, kNumberWidth, kNumberHeight);
                     });
  SetContentsToNumber(Default);
}

void myIntegerInput::Hide() {
  xIntegerInput::Hide();
  HideLabel(PreDisplay);
  HideLabel(PostDisplay);
}

// The base's Free comes last, so the label pointers are not touched after it.
void myIntegerInput::Free() {
  FreeOwnedLabel(PreDisplay);
  FreeOwnedLabel(PostDisplay);
  xIntegerInput::Free();
}

// ---- myRealInput --------------------------------------------------------------

void myRealInput::SetStrings(const Str255& ForeString, const Str255& AftString) {
  MakeOwnedLabel(PreDisplay, ForeString);
  MakeOwnedLabel(PostDisplay, AftString);
}

void myRealInput::DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                          std::int16_t PostOffset, double Default) {
  PlaceLabelledInput(Win, PreDisplay, PostDisplay, TheLeft, TheTop, PreOffset, PostOffset,
                     [&](std::int16_t left, std::int16_t top) {
                       xDoubleInput::Setup(Win, left, top, kNumberWidth, kNumberHeight);
                     });
  SetContentsToNumber(Default);
}

// Call this after DoSetup: it reads back the text the input really shows, and GetNumber later
// compares against that text.
void myRealInput::KeepExactValue(double exact) {
  Str255 text;
  GetContents(text);
  fShownText = std::string(text.View());
  fExact = exact;
  fKeepsExact = true;
}

myRealInput* NewExactRealInput(xWindow* Win, const Str255& before, const Str255& after, std::int16_t left,
                               std::int16_t top, std::int16_t preOffset, std::int16_t postOffset, double shown,
                               double exact) {
  auto* field = new myRealInput();
  field->SetStrings(before, after);
  field->DoSetup(Win, left, top, preOffset, postOffset, shown);
  field->KeepExactValue(exact);
  return field;
}

void myRealInput::GetNumber(double& number, bool& error) {
  xDoubleInput::GetNumber(number, error);
  // An exact value outside the field's limits is not used, and neither is a NaN, which fails both
  // comparisons; the number read from the text then stands.
  if (error || !fKeepsExact || !(fExact >= fdiMinValue && fExact <= fdiMaxValue)) return;
  Str255 text;
  GetContents(text);
  // Texts are compared, not numbers. With 0.3333 shown for 1/3, untouched text returns 1/3, but
  // 0.33330 returns the typed number.
  if (text.View() == fShownText) number = fExact;
}

void myRealInput::Hide() {
  xDoubleInput::Hide();
  HideLabel(PreDisplay);
  HideLabel(PostDisplay);
}

void myRealInput::Free() {
  FreeOwnedLabel(PreDisplay);
  FreeOwnedLabel(PostDisplay);
  xDoubleInput::Free();
}

// ---- myStringInput ------------------------------------------------------------

void myStringInput::SetStrings(const Str255& ForeString, const Str255& AftString) {
  MakeOwnedLabel(PreDisplay, ForeString);
  MakeOwnedLabel(PostDisplay, AftString);
}

void myStringInput::DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, std::int16_t PreOffset,
                            std::int16_t PostOffset, const Str255& Default) {
  PlaceLabelledInput(Win, PreDisplay, PostDisplay, TheLeft, TheTop, PreOffset, PostOffset,
                     [&](std::int16_t left, std::int16_t top) {
                       xStringInput::Setup(Win, left, top, At(400 + WidthChanger), At(75 + HeightChanger));
                     });
  SetContents(Default);
}

void myStringInput::Hide() {
  xStringInput::Hide();
  HideLabel(PreDisplay);
  HideLabel(PostDisplay);
}

void myStringInput::Free() {
  FreeOwnedLabel(PreDisplay);
  FreeOwnedLabel(PostDisplay);
  xStringInput::Free();
}

// ---- ComplexConstantInput -----------------------------------------------------

void ComplexConstantInput::SetString(const Str255& ForeString) { MakeOwnedLabel(PreDisplay, ForeString); }

void ComplexConstantInput::DoSetup(xWindow* Win, std::int16_t TheLeft, std::int16_t TheTop, const Str255& Default) {
  if (PreDisplay == nullptr) MakeOwnedLabel(PreDisplay, Str255());
  PreDisplay->Setup(Win, PreDisplay->fdsText, TheLeft, TheTop);
  // This field has fixed offsets and no trailing label: a label at 10, 50 puts the input at 36,
  // 47.
  xStringInput::Setup(Win, At(TheLeft + 26), At(TheTop - 3), 130, 25);
  SetContents(Default);
}

void ComplexConstantInput::Hide() {
  xStringInput::Hide();
  HideLabel(PreDisplay);
}

void ComplexConstantInput::Free() {
  FreeOwnedLabel(PreDisplay);
  xStringInput::Free();
}

bool FieldsTakeTheirTexts(std::initializer_list<xStringInput*> fields) {
  for (xStringInput* field : fields) {
    bool error = false;
    // A field that is neither kind of number input, or is null, matches no cast and passes. The
    // numbers read are discarded, and the first error ends the loop.
    if (auto* whole = dynamic_cast<xIntegerInput*>(field)) {
      std::int32_t n = 0;
      whole->GetNumber(n, error);
    } else if (auto* real = dynamic_cast<xDoubleInput*>(field)) {
      double x = 0.0;
      real->GetNumber(x, error);
    }
    if (error) return false;
  }
  return true;
}
