// The Fractals & Chaos object menu and the c-value submenus.
#include "shell/FractalMenus.h"

#include <string>

#include "math/MyMenuCmds.h"
#include "math/MyStrings.h"
#include "shell/MenuLayer.h"
#include "shell/ObjectMenuRows.h"

using namespace objectmenus;

// Both menus here are built from tables of rows: the Fractals & Chaos object menu in one
// AddObjectMenu call, and the c-value submenu through AddRows. The c-value rows name five filler
// functions, which differ only in their submenu id, first command id and pair of string tables and
// leave the appending to AddCValueFamily. Error codes come back as return values, 0 meaning that
// the whole table went in.
OSErr XAddFractalsAndChaosMenu() {
  return AddObjectMenu("Fractals & Chaos", kCmdFractalsMenu,
                       {
                           Item(kCmdFractalsKochSnowflake, "Koch Snowflake"),
                           Item(kCmdFractalsHilbertSquareFillCurve, "Hilbert SquareFillCurve"),
                           Item(kCmdFractalsSierpinskiCurve, "Sierpinski Curve"),
                           Item(kCmdFractalsHilbertCubeFillCurve, "Hilbert CubeFillCurve"),
                           Item(kCmdFractalsDragonCurve, "Dragon Curve"),
                           Item(kCmdFractalsJuliaSetOfZ2_C, "Julia Set of  z^2 - c"),
                           Item(kCmdFractalsMandelbrotSet, "Mandelbrot Set"),
                           Item(kCmdFractalsHenonMap, "Henon Map"),
                           Item(kCmdFractalsFeigenbaumTree, "Feigenbaum Tree"),
                           Item(kCmdFractalsUserDefinedFeigenbaumIteration, "User Defined Feigenbaum Iteration"),
                           Item(kCmdFractalsUserDefinedXYIteration, "User Defined x y Iteration"),
                           DisabledItem(kCmdFractalsWellingIteration, "Welling Iteration"),
                       });
}

// The id in each row must be the one its filler appends to, because the fillers ignore the id they
// are called with. Changing only one of the two would send the items to another submenu than the
// one entered here.
OSErr XAddCValueSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                SubMenu(kCmdCValueAttractorsSubMenu, "Attractors", XAddAttractorsSubItems),
                                SubMenu(kCmdCValueBetweenAttractorsSubMenu, "Between Attractors",
                                        XAddBetweenAttractorsSubItems),
                                SubMenu(kCmdCValueSiegelDisksSubMenu, "Siegel Disks", XAddSiegelDisksSubItems),
                                SubMenu(kCmdCValueOneSCOpenComponentSubMenu, "One S.C. Open Component",
                                        XAddOpenComponentSubItems),
                                SubMenu(kCmdCValueOutsideMandelbrotSetSubMenu, "Outside Mandelbrot Set",
                                        XAddOutsideMandelbrotSetSubItems),
                            });
}

namespace {

// Appends the family's items 1..Count to its submenu while every append
// succeeds.
template <long Count>
OSErr AddCValueFamily(int32_t familyMenuCmdID, int32_t base, const Array1<const char*, 1, Count>& values,
                      const Array1<const char*, 1, Count>& names) {
  // Starting at 0 lets the first pass run. The loop head tests the code before the next append, so
  // items already appended stay in the submenu after a failure.
  OSErr err = 0;
  for (long i = 1; i <= Count && err == 0; ++i) {
    std::string label = std::string(values[i]) + names[i];
    // The cut counts bytes of the joined label, so a long name loses its end first and the value
    // in front is kept as far as it fits.
    if (label.size() > Str255::kMaxLength) label.resize(Str255::kMaxLength);
    Str255 text;
    text.SetBytes(label);
    // The application string is the value text alone, taken from the table and not from the label,
    // so cutting the label does not change it.
    err = XAppendMenuItem(familyMenuCmdID, text, kEnable, kNoCheckMark, kNoCommandChar, kNoModifiers,
                          MBAppString(values[i]), base + static_cast<int32_t>(i));
  }
  return err;
}

}  // namespace

// The base is one below the family's first id because the tables count from 1: item 1 gets First -
// 1 + 1 = First, item 3 gets First + 2. Count is deduced from both tables, so tables of different
// length do not compile.
OSErr XAddAttractorsSubItems(int32_t) {
  return AddCValueFamily(kCmdCValueAttractorsSubMenu, kCmdAttractorsFirst - 1, kAttractorValueStrs,
                         kAttractorNameStrs);
}

OSErr XAddBetweenAttractorsSubItems(int32_t) {
  return AddCValueFamily(kCmdCValueBetweenAttractorsSubMenu, kCmdBetweenAttractorsFirst - 1,
                         kBetweenAttractorValueStrs, kBetweenAttractorNameStrs);
}

OSErr XAddSiegelDisksSubItems(int32_t) {
  return AddCValueFamily(kCmdCValueSiegelDisksSubMenu, kCmdSiegelDisksFirst - 1, kSiegelDiskValueStrs,
                         kSiegelDiskNameStrs);
}

OSErr XAddOpenComponentSubItems(int32_t) {
  return AddCValueFamily(kCmdCValueOneSCOpenComponentSubMenu, kCmdOneSCOpenComponentFirst - 1,
                         k1ScOpenCompValueStrs, k1ScOpenCompNameStrs);
}

// As in the other families, the ids form an unbroken run as long as the tables. A longer table
// needs that many free ids after the first one.
OSErr XAddOutsideMandelbrotSetSubItems(int32_t) {
  return AddCValueFamily(kCmdCValueOutsideMandelbrotSetSubMenu, kCmdOutsideMandelbrotSetFirst - 1,
                         kOutsideMandelbrotValueStrs, kOutsideMandelbrotNameStrs);
}
