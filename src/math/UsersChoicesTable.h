// The table of every value a user sets through a View, Settings or Action
// item, a dialog or a held key, with what an object choice and a Category
// item do to it, and the one routine that records a user's value.
//
// Every item, dialog and key that sets one of the record's values
// (math/MyGlobalsUsersChoices.h) writes it through RecordUsersChoice, which
// copies the program's current value into the record. An object chosen from
// its menu is given the record's values in one place (StartObjectChoice in
// the category switch), in this order: the values whose rows name the
// object left among those whose leaving gives them back start again
// (givenBackOnLeaving); the object is left; the standard defaults run here
// only for the few objects whose own defaults do not begin with them; the
// objects' start values and the category's values are set; the record's
// values are given (the user's anaglyph last, outside the surfaces). Then
// the object's own defaults run, for most objects beginning with the
// standard defaults: these set anew what the rows' ownIn name as the
// object's own (the axes outside the space curves, the conformal maps and
// the central force; the pen of 1 where no pen is sticky), and the object
// may set its own value over the user's for itself, never into the record
// (the implicit surfaces give the user's dot size back after their standard
// defaults, which ran while the surface was not yet an implicit one). A
// Category item first gives back what its object left gives back, then
// records the values it sets anew (the rows whose categoryItem is SetAnew
// for it); an opened settings file records what its Category item sets
// anew, then the values it holds of the rows whose file tells them
// (fileTellsIt), leaving out those the object shown set for itself (the
// rows' ownIn).
#pragma once

#include <cstdint>
#include <vector>

#include "math/MyGlobalsUsersChoices.h"

// The user's values kept beside the record of math/MyGlobalsUsersChoices.h,
// given at every object choice and Category item as the record's are.
struct UsersKeptValuesRecord {
  // ColorCodeGridLines (Action > Color Code Gridlines); Category > Conformal
  // Maps sets it anew.
  bool ColorCodeGridLines = false;
  // The waves' displays: WantsWaveformDisplay, WantsFourierAmplitudes,
  // WantsFourierAmplitudesAndPhases (Action > Display Wave Form Only,
  // Display Fourier Transform Only, Display Both); and the solution or its
  // derivative, ShowSolutionDerivative (Action > Show Solution, Show
  // Solution Derivative).
  bool WaveformDisplay = true;
  bool FourierAmplitudes = false;
  bool FourierAmplitudesAndPhases = false;
  bool SolutionDerivative = true;
  // DotSize of Settings > "Set Eye Separation & Dot Size" or of a digit key
  // held while the object draws, the pen of the space curves and the
  // implicit surfaces.
  std::int32_t DotSize = 1;
  // StepSize of Settings > "Set Timings..." on a plane curve; 0 while none
  // is recorded (the object's start step stays).
  double StepSize = 0.0;
  // WantsNormalModeEnergyDisplay (Action > Show Normal Mode Display, Hide
  // Normal Mode Display) of the lattice models; the models but the user's
  // set their own.
  bool NormalModeDisplay = true;
  // WantsDirectionFields (Action > Show Direction Fields, Hide Direction
  // Fields) of the equations whose items leave it as it was.
  bool DirectionFields = false;
};

inline UsersKeptValuesRecord UsersKeptValues;

// What the user chose is a new session's again: both records, and the
// values the user sets that no object choice gives anew (the coloration
// formulas, the randomized time steps, the stereo multipliers, the light set
// saved as the user's).
// Defined with the start values (shell/StartValues.cpp).
void ForgetTheUsersChoices();

// The values of the record, one per row of the table that the record holds.
enum class UsersValue : std::int16_t {
  None,  // a row the record does not hold (kept by no one resetting it, or an object's own)
  Background,
  ColorView,
  Axes,
  Pen,
  MorphingStrip,
  ImplicitRenderStyle,
  ODEControls,
  OrbitProjections,
  Anaglyph,
  PolyhedronDisplayStyle,
  ColorCodeGridLines,
  WaveDisplays,
  SolutionDerivative,
  DotSize,
  StepSize,
  NormalModeDisplay,
  DirectionFields,
};

// The user's value of `which` becomes the program's current value of it.
// The anaglyph is the user's only when theItemCmdID (the View item that set
// it) is one of the two anaglyph items and anaglyph stereo is on; any other
// id ends it. The background and the colour view also end the user's
// anaglyph when they end anaglyph stereo.
void RecordUsersChoice(UsersValue which, std::int32_t theItemCmdID = 0);

// Whether the object shown draws with the user's dot size (DotSize): a space
// curve or an implicit surface, whose pen the standard defaults keep.
bool TheObjectShownTakesTheUsersDotSize();

// At an object choice or a Category item, before the object shown is left:
// the record's values whose rows name the object shown among those whose
// leaving gives the value back become their start values.
void ForgetTheChoicesTheObjectShownGivesBack();

// Whether every object of the category sets the record's value `which` for
// itself (the value's row names the category whole among ownIn).
bool TheCategorySetsItsOwn(UsersValue which, std::int16_t category);

// Whether the object shown set the record's value `which` for itself over
// the user's (its defaults, its stereo view, its display): a settings file
// of it does not tell the user's value from the object's. The objects are
// those the value's row names (ownIn).
bool TheObjectShownSetsItsOwn(UsersValue which);

// What an object choice or a Category item does to a value the user set.
enum class ChoiceFate : std::int8_t {
  Kept,        // the user's value stays
  SetAnew,     // set to the category's (or the standard defaults') value
  ObjectsOwn,  // the object's own value is given back: the user's goes
};

// Objects that set a value for themselves: every object shown in a stereo
// view (anaglyph, cross-eyed or parallel view), every object of a category,
// one object of a category (its ThePlaneCurve, TheSpaceCurve, TheSurface or
// TheConformalMap), or the surfaces of one surface type.
struct ShownObjects {
  enum Kind : std::int8_t { InAStereoView, OfCategory, OneObject, OfSurfaceType };
  Kind kind;
  std::int16_t category = 0;
  std::int32_t id = 0;  // the object or the surface type
};

struct UsersChoiceRow {
  UsersValue value;                // the record's value, None where the record holds none
  const char* name;                // the program's value(s) it is
  std::vector<const char*> items;  // the items as the bar shows them ("View > Black & White")
  const char* key;                 // a key held that sets it, nullptr for none
  ChoiceFate objectChoice;         // what an object chosen from its menu does to it
  ChoiceFate categoryItem;         // what a Category item does to it
  // The Category items (or ODE submenu items) that set it anew where
  // categoryItem is SetAnew; empty for every one.
  std::vector<std::int32_t> settingCategoryItems;
  const char* readme;              // its line in README's "What an object keeps from the one before"
  // The objects that set it for themselves over the user's: in a category
  // named whole, the next object gives its own whatever the user chose
  // (objectChoice holds in the others); the file of any of them does not
  // tell the user's value, and an open leaves the user's as the file's
  // Category item gives it.
  std::vector<ShownObjects> ownIn = {};
  // Whether an open makes the file's value the user's where the object
  // shown does not set its own: false where no file tells the user's value
  // from one an object set (the anaglyph, the Fourier displays).
  bool fileTellsIt = true;
  // The objects whose leaving gives the value its start value back: the
  // user's choice made on them goes at the next object choice or Category
  // item.
  std::vector<ShownObjects> givenBackOnLeaving = {};
};

// The category of a Category item or ODE submenu item (0 for any other id),
// and the item of a category (0 for any other value).
std::int16_t CategoryOfItem(std::int32_t categoryItem);
std::int32_t CategoryItemOf(std::int16_t category);

// The table, in the order of the README's list.
const std::vector<UsersChoiceRow>& UsersChoicesTable();
// The row of a value the record holds; nullptr for None.
const UsersChoiceRow* UsersChoiceRowOf(UsersValue which);
// Whether a Category item (or ODE submenu item) sets the row's value anew.
bool CategoryItemSetsAnew(const UsersChoiceRow& row, std::int32_t categoryItem);
// What choosing the next object of the menu of a category (its Category or
// ODE submenu item) does to the value an item sets, the item as the bar
// shows it ("View > Hide Axes"): the fate of the first row that names the
// item and not the whole category among the objects that set it for
// themselves, the object's own where none does. With nextObject (its
// command id) the object's own also where the row names that object.
ChoiceFate ObjectChoiceFateOf(const char* itemPath, std::int32_t categoryItem, std::int32_t nextObject = 0);
