// Program-wide state: what the user chose, kept from object to object.
//
// A View or Settings item, an Action item that sets a preference, a key held
// while drawing or a dialog records here what the user chose, through
// RecordUsersChoice (math/UsersChoicesTable.h, whose table says what an
// object choice and a Category item do to each value); an object chosen
// from its menu starts from this record (an object's block or drawing may
// then set its own value over it for that object, never into the record).
// A Category item, and an open as the file's Category item, records its own
// values for the rows it sets anew.
#pragma once

#include <cstdint>

struct UsersChoicesRecord {
  std::int16_t Background = 0;  // TheBackground: 0 white, 1 black, 3 custom
  bool ColorView = true;        // WantsColorView (false: View > Black & White)
  bool AxesVisible = false;     // VisibleAxes, kept where the standard defaults keep it
  // The pen of a digit key held while a polyhedron draws (DotSize and
  // MakeDotSizeSticky); a pen of 1 is no sticky pen.
  std::int32_t DotSize = 1;
  bool DotSizeSticky = false;
  // The plane curves' MorphingStripLength (Settings, film-strip lengths).
  std::int32_t PlaneCurveMorphingStripLength = 18;
  // The implicit surfaces' ImplicitSurfaceRenderStyle: 1 ray trace, 2 point
  // cloud, 3 tangential rings or disks; and the DisplayStyle they were
  // chosen with (View > Tangential Rings Display: 2, Tangential Disks
  // Display: 1), which only an implicit surface takes.
  std::int16_t ImplicitSurfaceRenderStyle = 1;
  std::int16_t ImplicitSurfaceDisplayStyle = 1;
  // WantsCurrentValues of the ODE equation categories (Action > Hide ODE
  // Controls, the controls window closed).
  bool ODEControlsShown = false;
  // WantsOrbitProjections of the ODE equation categories (Action > Project
  // ODE Orbits).
  bool OrbitProjections = false;
  // View > Anaglyph Stereo Vision or Anaglyph Object Into Room (WantsAnaglyphStereo
  // and WantsAnaglyphIntoRoom); Monocular Vision and the side-by-side modes
  // end it. The surfaces keep their own anaglyph memory (AnaglyphWasLast).
  bool Anaglyph = false;
  bool AnaglyphIntoRoom = false;
  // The polyhedra's DisplayStyle (View > Wireframe Display, Patch Display).
  std::int16_t PolyhedronDisplayStyle = 1;
};

inline UsersChoicesRecord UsersChoices;
