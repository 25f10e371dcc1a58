// The table of every value a user sets through a View, Settings or Action
// item, a dialog or a held key, with what an object choice, a Category item
// and an open do to it, and the one routine that records a user's value.
//
// Every item, dialog and key that sets one of the record's values
// (math/MyGlobalsUsersChoices.h) writes it through RecordUsersChoice, which
// copies the program's current value into the record. Each row of the table
// carries, beside who owns the value, how it is given and set (its
// UsersValueAccess): the object choice, the Category item and the open walk
// the rows and do what each row says.
//
// An object chosen from its menu (StartObjectChoice in the category switch)
// first gives back the start values of the rows that name the object left
// among those whose leaving gives them back (givenBackOnLeaving), leaves the
// object, gives the standard defaults of the category chosen, once, sets
// the objects' start values and the category's values, then walks the
// rows: a row whose objectChoice is Kept gives the record's value to the
// program where the category chosen is one of its givenIn; any other row,
// and every row outside its givenIn, leaves the value the standard
// defaults, the category (SetAnew) or the object (ObjectsOwn) set. The rows
// given on the cleared screen (the user's anaglyph, the surfaces' memory of
// one) are given once the choice has cleared it. The object's own defaults
// then run, without the standard defaults again, and set their own values
// over the user's where the rows' ownIn name them, never into the record.
//
// A Category item gives back what its object left gives back, then walks
// the rows twice: each row it sets anew (categoryItem SetAnew for the item)
// takes the item's value (CategoryItemsValues) into the program and is
// recorded; then each row it keeps that every object choice gives (given in
// every category) gives the record's value. An opened settings file records
// the item's values of the rows its Category item sets anew, then the values
// it holds of the rows whose file tells them (fileTellsIt), leaving out
// those the object shown set for itself (the rows' ownIn).
#pragma once

#include <cstdint>
#include <optional>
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
// Whether RecordUsersChoice records: not while object choices are bare (the
// test seam of shell/BareObjectChoice.h, which defines it), so that no bare
// choice finds a value of the record.
bool TheUsersChoicesAreRecorded();

// Whether the object shown draws with the user's dot size (DotSize): a space
// curve (also one shown as a tube) or an implicit surface, whose pen the
// standard defaults keep.
bool TheObjectShownTakesTheUsersDotSize();

// At an object choice or a Category item, before the object shown is left:
// the record's values whose rows name the object shown among those whose
// leaving gives the value back become their start values.
void ForgetTheChoicesTheObjectShownGivesBack();

// Whether the object shown set the record's value `which` for itself over
// the user's (its defaults, its stereo view, its display): a settings file
// of it does not tell the user's value from the object's. The objects are
// those the value's row names (ownIn).
bool TheObjectShownSetsItsOwn(UsersValue which);

// The values a Category item (or ODE submenu item) gives the values a user
// may choose, worked out from the category and the user's colour view alone
// (the category switch's ValuesOfTheCategoryItem): the item sets them anew,
// and an open records those the file's item sets anew without running it.
struct CategoryItemsValues {
  std::int16_t background = 0;
  bool colourView = true;
  // The axes; none where the item leaves them as they are (the equations of
  // three variables).
  std::optional<bool> axes;
  std::int32_t morphingStrip = 18;
  std::int16_t implicitRenderStyle = 1;
  std::int16_t implicitDisplayStyle = 1;
  std::int16_t polyhedronDisplayStyle = 1;
  bool controls = false;
  // The orbit projections; none where the item leaves them as they are (the
  // central force and the lattice models).
  std::optional<bool> projections;
  bool directionFields = false;
  bool gridLines = false;
  bool waveformDisplay = true;
  bool fourierAmplitudes = false;
  bool fourierAmplitudesAndPhases = false;
  bool solutionDerivative = true;
  std::int32_t dotSize = 1;
  double stepSize = 0.0;
  bool normalModeDisplay = true;
};

// The user's anaglyph (the record's) becomes the program's stereo view, on
// the object chosen: with the stereo colouring and the dimmed ambient light
// over the standard lights (saved for its end), at the standard position.
// Defined with the View menu's stereo (shell/ViewMenu.cpp).
void GiveTheUsersAnaglyph();
// Outside the surfaces (whose anaglyph is their own), the user's anaglyph
// still on takes back over the standard defaults the stereo colouring and
// the dimmed ambient light it was chosen with.
// Defined with the View menu's stereo (shell/ViewMenu.cpp).
void KeepTheUsersAnaglyphsColouring();
// A surface that is no implicit one shows again the anaglyph chosen in the
// View menu on the surface before it (AnaglyphWasLast), any other ends.
// Defined with the standard defaults (shell/StandardDefaults.cpp).
void GiveTheSurfacesAnaglyphMemory();

// When an object choice gives a row's value: with the category's values,
// or once the choice has cleared the screen (a stereo view that the clear
// would otherwise undo).
enum class GivenWhen : std::int8_t { WithTheCategorysValues, OnTheClearedScreen };

// How a row's value passes between the record, the program and a Category
// item's values; nullptr for a step the row does not take.
struct UsersValueAccess {
  // The record's value becomes the program's.
  void (*give)() = nullptr;
  // The Category item's value becomes the program's (the item then records
  // it through RecordUsersChoice).
  void (*setAnew)(const CategoryItemsValues&) = nullptr;
  // The Category item's value becomes the record's, the program's staying
  // as it is (an open).
  void (*recordAnew)(const CategoryItemsValues&) = nullptr;
  GivenWhen when = GivenWhen::WithTheCategorysValues;
  // The record's value becomes the program's for the object chosen (its
  // item's command id), where that object takes it: a value only some
  // objects take, in whatever category (the implicit surfaces' display
  // style and dot size). An object choice runs it, with the category's
  // values, for every row it keeps, in every category (givenIn names
  // those of give).
  void (*giveTo)(std::int32_t theObjectItemCmdID) = nullptr;
  // What of the user's value the standard defaults undo while it still
  // shows, given back over them (the user's anaglyph's colouring and light
  // outside the surfaces).
  void (*overTheStandardDefaults)() = nullptr;
};

// After the standard defaults: each row's value that still shows and that
// they undid is given back from the record (ResetStandardDefaults runs it).
void GiveTheUsersValuesOverTheStandardDefaults();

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
  // What an object chosen from its menu does to it: Kept, the choice gives
  // the record's value in the categories of givenIn; SetAnew or ObjectsOwn,
  // the choice leaves the category's value or the object's.
  ChoiceFate objectChoice;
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
  // The categories in whose objects an object choice gives the record's
  // value where objectChoice is Kept; in the others the category's value
  // (or the object's own) stays.
  std::vector<std::int16_t> givenIn = {};
  UsersValueAccess access = {};
};

// Whether an object chosen in the category is given the row's value: the
// row is Kept at an object choice and names the category among givenIn.
bool AnObjectChoiceGivesIt(const UsersChoiceRow& row, std::int16_t category);
// Whether an object choice in every category gives the row's value (a
// Category item that keeps the value gives it too).
bool EveryObjectChoiceGivesIt(const UsersChoiceRow& row);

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
// themselves nor keeps it outside the category (givenIn), the object's own
// where none does. With nextObject (its command id) the object's own also
// where the row names that object, and with nextSurfaceType (the surface
// type its choice gives a surface) where the row names the surfaces of that
// type.
ChoiceFate ObjectChoiceFateOf(const char* itemPath, std::int32_t categoryItem, std::int32_t nextObject = 0,
                              std::int32_t nextSurfaceType = -1);
// Whether choosing the item nextObject while the object of the item
// shownObject is shown keeps the whole present state (the item is then no
// object choice): a user's plane curve after a user's plane curve, and "User
// Defined (Implicit)..." after an implicit surface of its menu.
bool ChoosingItKeepsThePresentState(std::int32_t shownObject, std::int32_t nextObject);
