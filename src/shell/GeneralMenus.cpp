// The general menus, row by row in building order (the order on screen).
#include "shell/GeneralMenus.h"

#include <initializer_list>

#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"

namespace {

// Builds the general menus from tables of rows. Each menu function hands its title and table to
// AddMenu, which makes the main menu and lets AddRows append the rows in table order. A submenu
// row can carry a filler, which AddRows calls as soon as the entry exists and which usually comes
// back into AddRows with the submenu's id, so nested menus are built by recursion. Documentation
// is built in two passes, since its user topics need an argument that a filler cannot take. No
// state is kept between calls; the first code other than 0 ends a table and is returned to the
// caller.
enum class RowKind { Item, Line, SubMenu };

using SubItemsFiller = OSErr (*)(int32_t menuCmdID);

// One row of a menu table. Items are enabled, unchecked, with no key and no
// application string unless the row says otherwise.
struct MenuRow {
  // Decides which append call AddRows makes and so which other fields count. A Line row uses only
  // cmdID; a SubMenu row uses cmdID, text and filler. The helpers below fill the first three
  // members by position, so their order must stay as it is.
  RowKind kind;
  // For a submenu row this is two things at once: the id of the entry, and the menu id under which
  // the filler appends its items.
  int32_t cmdID;
  Str255 text;
  char key = kNoCommandChar;
  int16_t modifiers = kNoModifiers;
  // Read for Item rows only: AddRows passes kEnable for a submenu entry, whatever stands here.
  bool enabled = kEnable;
  // The row keeps the pointer and not a copy of the text. The tables below pass string literals,
  // which last for the whole run.
  const char* appStr = "";
  // With nullptr AddRows makes the entry and leaves the submenu without items, for the caller to
  // fill afterwards.
  SubItemsFiller filler = nullptr;
};

MenuRow Item(int32_t cmdID, const Str255& text) { return {RowKind::Item, cmdID, text}; }
// The modifiers tell apart two items that share a letter: Copy has 'C' alone, About This Category
// has 'C' with kShiftModifier.
MenuRow KeyItem(int32_t cmdID, const Str255& text, char key, int16_t modifiers = kNoModifiers) {
  MenuRow row{RowKind::Item, cmdID, text};
  row.key = key;
  row.modifiers = modifiers;
  return row;
}
MenuRow DisabledItem(int32_t cmdID, const Str255& text) {
  MenuRow row{RowKind::Item, cmdID, text};
  row.enabled = kDisable;
  return row;
}
// The label and the application string are independent: the item labelled "Local HTML
// Documentation" carries "Quillet_Doc.html".
MenuRow AppItem(int32_t cmdID, const Str255& text, const char* appStr) {
  MenuRow row{RowKind::Item, cmdID, text};
  row.appStr = appStr;
  return row;
}
// A line has a command id of its own, so that the separators of one menu stay distinct; the View
// menu has seven.
MenuRow Line(int32_t cmdID) { return {RowKind::Line, cmdID, Str255()}; }
// The filler's type takes the menu id and nothing else. A function that needs more, such as a
// folder path, cannot be given here and must be called separately.
MenuRow SubMenu(int32_t cmdID, const Str255& text, SubItemsFiller filler) {
  MenuRow row{RowKind::SubMenu, cmdID, text};
  row.filler = filler;
  return row;
}

// Adds the rows in order, filling each submenu right after its entry; stops
// at the first call that does not return 0.
OSErr AddRows(int32_t menuCmdID, std::initializer_list<MenuRow> rows) {
  // Rows are taken by reference to spare copying their Str255 text. The list lives until the call
  // that received it has returned, which covers the nested fillers too.
  for (const MenuRow& row : rows) {
    OSErr err = 0;
    switch (row.kind) {
      case RowKind::Item:
        err = XAppendMenuItem(menuCmdID, row.text, row.enabled, kNoCheckMark, row.key, row.modifiers,
                              MBAppString(row.appStr), row.cmdID);
        break;
      case RowKind::Line:
        err = XAppendMenuLine(menuCmdID, row.cmdID);
        break;
      case RowKind::SubMenu:
        // The entry has to come first: the filler appends to the submenu by this same cmdID.
        err = XAppendSubMenu(menuCmdID, row.text, kEnable, kNoCheckMark, row.cmdID);
        // A failed entry skips its filler. Otherwise the whole submenu is built before the next
        // row of this table: "Save Window As" calls XAddCodecsSubItems, which appends JPEG and PNG
        // through its own AddRows, and only then does the File table go on.
        if (err == 0 && row.filler != nullptr) err = row.filler(row.cmdID);
        break;
    }
    // A filler's failure counts like one of the row itself, so an error inside a submenu also ends
    // the menu around it. Rows appended before it stay; nothing is taken back.
    if (err != 0) return err;
  }
  return 0;
}

OSErr AddMenu(const Str255& title, int32_t menuCmdID, std::initializer_list<MenuRow> rows) {
  // The main menu must exist before its rows, which find it by menuCmdID. When it cannot be made,
  // no row is tried and this code is returned.
  const OSErr err = XAppendMainMenu(title, menuCmdID);
  return err != 0 ? err : AddRows(menuCmdID, rows);
}

// Used by one row, About This Category.
constexpr int16_t kShiftModifier = 1;

}  // namespace

// The rows run in screen order, and the codecs submenu is filled while the table is being worked
// through. An error there would leave out everything below "Save Window As", Exit included.
OSErr XAddFileMenu() {
  return AddMenu("File", kCmdFileMenu,
                 {
                     Item(kCmdFileOpenSettings, "Open Settings..."),
                     KeyItem(kCmdFileSaveSettings, "Save Settings...", 'S'),
                     SubMenu(kCmdFileSaveWindowAsSubMenu, "Save Window As", XAddCodecsSubItems),
                     Item(kCmdFileSaveSurfaceAsPOVRayIncFile, "Save Surface As POVRay .inc File..."),
                     Item(kCmdFileSaveSurfaceAsSingleObjFile, "Save Surface As Single .obj File..."),
                     Item(kCmdFileSaveSurfaceAsMultipleObjFiles, "Save Surface As Multiple .obj Files..."),
                     Item(kCmdFileSaveSurfaceAsMathematica, "Save Surface As Mathematica..."),
                     Item(kCmdFileSaveSurfaceAsMathematicaNotebook, "Save Surface As Mathematica Notebook..."),
                     Item(kCmdFileSaveSurfaceData, "Save Surface Data..."),
                     Item(kCmdFileReadSurfaceData, "Read Surface Data..."),
                     Item(kCmdFileReadTriangleDataFile, "Read Triangle Data File..."),
                     Item(kCmdFileSaveTriangleDataToFile, "Save Triangle Data To File..."),
                     Item(kCmdFileSaveSurfaceAsTriangulationFile, "Save Surface as Triangulation File..."),
                     Item(kCmdFileSavePointCloudAsPCLFile, "Save PointCloud As .pcl File..."),
                     Item(kCmdFileReadPointCloudPCLFile, "Read PointCloud .pcl File..."),
                     Line(kCmdFileLine1),
                     Item(kCmdFileQuit, "Exit"),
                 });
}

// Appends to whatever menu id it is given, here the one of "Save Window As" passed on by AddRows.
// The c-value fillers of the fractal menus differ in this: they name their own submenu.
OSErr XAddCodecsSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdCodecsJPEG, "JPEG..."),
                                Item(kCmdCodecsPNG, "PNG..."),
                            });
}

OSErr XAddEditMenu() {
  return AddMenu("Edit", kCmdEditMenu,
                 {
                     Item(kCmdEditUndo, "Undo"),
                     Line(kCmdEditLine1),
                     KeyItem(kCmdEditCut, "Cut", 'X'),
                     KeyItem(kCmdEditCopy, "Copy", 'C'),
                     KeyItem(kCmdEditPaste, "Paste", 'V'),
                     Item(kCmdEditClear, "Clear"),
                 });
}

// ODE is the one category that cannot be chosen in this menu itself: its row opens a submenu, and
// the commands are the kinds of ODE listed there.
OSErr XAddCategoriesMenu() {
  return AddMenu("Category", kCmdCategoryMenu,
                 {
                     Item(kCmdCategoryPlaneCurves, "Plane Curves"),
                     Item(kCmdCategorySpaceCurves, "Space Curves"),
                     Item(kCmdCategorySurfaces, "Surfaces"),
                     Item(kCmdCategoryConformalMaps, "Conformal Maps"),
                     Item(kCmdCategoryPolyhedra, "Polyhedra"),
                     SubMenu(kCmdCategoryODESubMenu, "ODE", XAddODESubItems),
                     Item(kCmdCategoryWaves, "Waves"),
                     Item(kCmdCategoryFractalsAndChaos, "Fractals & Chaos"),
                 });
}

// Runs in the middle of the Category table, so these items are in place before the Waves and
// Fractals & Chaos rows are appended.
OSErr XAddODESubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdODE1D_1stOrder, "ODE(1D) 1storder"),
                                Item(kCmdODE1D_2ndOrder, "ODE(1D) 2nd Order"),
                                Item(kCmdODE2D_1stOrder, "ODE(2D) 1st Order"),
                                Item(kCmdODE2D_2ndOrder, "ODE(2D) 2nd Order"),
                                Item(kCmdODE3D_1stOrder, "ODE(3D) 1st Order"),
                                Item(kCmdODE3D_2ndOrder, "ODE(3D) 2nd Order"),
                                Item(kCmdODECentralForce, "Central Force"),
                                Item(kCmdODELatticeModels, "Lattice Models"),
                            });
}

// The table is split after "User Topics" because the function for that submenu also needs
// documentsFolderPath, which a row's filler cannot receive. Its row therefore has no filler, the
// function is called by hand, and a second pass appends the rest. Rows meant to stand above "User
// Topics" belong in the first table, those below it in the second.
OSErr XAddDocumentationMenu(const std::string& documentsFolderPath) {
  OSErr err = AddMenu("Documentation", kCmdDocumentationMenu,
                      {
                          Item(kCmdDocumentationAboutTheDocumentation, "About The Documentation"),
                          Line(kCmdDocumentationLine1),
                          KeyItem(kCmdDocumentationAboutThisObject, "About This Object (= ATO)", 'O'),
                          KeyItem(kCmdDocumentationAboutThisCategory, "About This Category...", 'C', kShiftModifier),
                          Item(kCmdDocumentationOnlineHTMLDocumentation, "Online HTML Documentation"),
                          Item(kCmdDocumentationCrossLinkedCollectedATOs, "Cross-linked Collected ATOs"),
                          Line(kCmdDocumentationLine2),
                          SubMenu(kCmdDocumentationTopicsSubMenu, "Topics", XAddTopicsSubItems),
                          SubMenu(kCmdDocumentationUserTopicsSubMenu, "User Topics", nullptr),
                      });
  // Without this return the second pass would go on appending to a menu that was not made or is
  // incomplete, and its result would hide the first error.
  if (err != 0) return err;
  // Its result is not tested: "User Topics" stays an empty submenu.
  XAddUserTopicsSubItems(kCmdDocumentationUserTopicsSubMenu, documentsFolderPath);
  // AddRows and not AddMenu, because the main menu exists by now; the rows go below "User Topics"
  // under the same menu id.
  return AddRows(kCmdDocumentationMenu,
                 {
                     Line(kCmdDocumentationLine3),
                     AppItem(kCmdDocumentationLocalHTMLDocumentation, "Local HTML Documentation", "Quillet_Doc.html"),
                     SubMenu(kCmdDocumentationQuickHelpSubMenu, "Quick Help", XAddQuickHelpSubItems),
                 });
}

// Each application string is a file name with its ending, and it need not follow the label:
// "Introduction To Wave Equations" carries "IntroToWaveEqns.pdf". Rewording a label leaves the
// file name alone, and a renamed document needs its string changed here.
OSErr XAddTopicsSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID,
                 {
                     AppItem(kCmdTopicsAdditionOnCubicCurves, "Addition on Cubic Curves", "Addition on Cubic Curves.pdf"),
                     AppItem(kCmdTopicsMechanicallyGeneratedCurves, "Mechanically Generated Curves",
                             "Mechanically Generated Curves.pdf"),
                     AppItem(kCmdTopicsFromAngularVelocityToRotationalMotion,
                             "From Angular Velocity To Rotational Motion",
                             "From Angular Velocity To Rotational Motion.pdf"),
                     AppItem(kCmdTopicsHowAnaglyphsWork, "How Anaglyphs Work", "How Anaglyphs Work.pdf"),
                     AppItem(kCmdTopicsIntroductionToWaveEquations, "Introduction To Wave Equations",
                             "IntroToWaveEqns.pdf"),
                 });
}

OSErr XAddUserTopicsSubItems(int32_t, const std::string&) { return kMBToDo; }

// The endings are part of the strings and are not all alike: "Link To Tutorial Movies" names an
// .html file, the other rows name .pdf files.
OSErr XAddQuickHelpSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID,
                 {
                     AppItem(kCmdQuickHelpOnceOverLightly, "Once Over Lightly", "OnceOverLightly.pdf"),
                     AppItem(kCmdQuickHelpGettingStarted1, "Getting Started 1", "GettingStarted1.pdf"),
                     AppItem(kCmdQuickHelpLinkToTutorialMovies, "Link To Tutorial Movies", "OrlanvisindexMovies.html"),
                     AppItem(kCmdQuickHelpGettingStarted2, "Getting Started 2", "GettingStarted2.pdf"),
                     AppItem(kCmdQuickHelpHints, "Hints", "Hints.pdf"),
                     AppItem(kCmdQuickHelpMouseAndKeyboardControls, "Mouse & Keyboard Controls",
                             "MouseAndKeyboardControls.pdf"),
                     AppItem(kCmdQuickHelpTheFilesMenu, "The Files Menu", "TheFilesMenu.pdf"),
                     AppItem(kCmdQuickHelpTheSettingsMenu, "The Settings Menu", "TheSettingsMenu.pdf"),
                     AppItem(kCmdQuickHelpTheActionMenu, "The Action Menu", "TheActionMenu.pdf"),
                     AppItem(kCmdQuickHelpStereoVision, "Stereo Vision", "StereoVision.pdf"),
                     AppItem(kCmdQuickHelpFurtherHelp, "Further Help", "FurtherHelp.pdf"),
                     AppItem(kCmdQuickHelpAcknowledgements, "Acknowledgements", "Acknowledgements.pdf"),
                     AppItem(kCmdQuickHelpCopyright, "Copyright", "Copyright.pdf"),
                     AppItem(kCmdQuickHelpReadMeLast, "Read Me Last", "ReadMeLast.pdf"),
                 });
}

// The table ends with a separator on purpose: the items a category appends later, such as the
// c-value submenu of the fractals, then stand below the line, apart from Create.
OSErr XAddActionMenu() {
  return AddMenu("Action", kCmdActionMenu,
                 {
                     KeyItem(kCmdActionCreate, "Create", 'K'),
                     Line(kCmdActionLine1),
                 });
}

// Two separators make three groups. The light sources submenu sits inside the middle one and is
// filled before "Set Rotation Axis..." is appended, so a failure in it cuts the Settings menu off
// at that point.
OSErr XAddSettingsMenu() {
  return AddMenu("Settings", kCmdSettingsMenu,
                 {
                     Item(kCmdSettingsSetParameters, "Set Parameters, Modify Object"),
                     Item(kCmdSettingsSetMorphing, "Set Morphing..."),
                     Line(kCmdSettingsLine1),
                     Item(kCmdSettingsSetResolutionAndScale, "Set Resolution & Scale..."),
                     Item(kCmdSettingsSetTUVRanges, "Set t,u,v ranges..."),
                     Item(kCmdSettingsSetObjectTranslation, "Set Object Translation..."),
                     Item(kCmdSettingsSetNumberOfFrames, "Set Number of Frames..."),
                     Item(kCmdSettingsSetRaytraceParameters, "Set Raytrace Parameters..."),
                     SubMenu(kCmdSettingsLightSourcesSubMenu, "Set Light Sources", XAddLightSourcesSubItems),
                     Item(kCmdSettingsSetRotationAxis, "Set Rotation Axis..."),
                     Item(kCmdSettingsSetViewpointAndUpDirection, "Set Viewpoint & Up Direction..."),
                     Item(kCmdSettingsSetFocalLength, "Set Focal Length..."),
                     Item(kCmdSettingsSetEyeSeparationAndDotSize, "Set Eye Separation & Dot Size"),
                     Item(kCmdSettingsSetClipping, "Set Clipping..."),
                     Item(kCmdSettingsSetTimings, "Set Timings..."),
                     Line(kCmdSettingsLine2),
                     Item(kCmdSettingsODESettings, "ODE Settings..."),
                     Item(kCmdSettingsWardSolitonSettings, "Ward Soliton Settings..."),
                 });
}

// The separators set the specularity choices apart from the light source choices above and from
// "Custom..." below. As in the other tables the items start without a check mark, and nothing here
// marks the setting in force.
OSErr XAddLightSourcesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdLightSourceDefault1, "Default 1"),
                                Item(kCmdLightSourceDefault2, "Default 2"),
                                Item(kCmdLightSourceDistinctlyColoredSidesDefault, "Distinctly Colored Sides Default"),
                                Item(kCmdLightSourceDefaultGray, "Default Gray"),
                                Item(kCmdLightSourceViewpointOnly, "Viewpoint Only"),
                                Item(kCmdLightSourceAmbientOnly, "Ambient Only"),
                                Item(kCmdLightSourceUserOption, "User Option"),
                                Item(kCmdLightSourceSaveCurrentOptionsAsUserOptions,
                                     "Save Current Options as User Options"),
                                Line(kCmdLightSourceLine1),
                                Item(kCmdLightSourceHighSpecularity, "High Specularity"),
                                Item(kCmdLightSourceMediumSpecularity, "Medium Specularity"),
                                Item(kCmdLightSourceLowSpecularity, "Low Specularity"),
                                Line(kCmdLightSourceLine2),
                                Item(kCmdLightSourceCustom, "Custom..."),
                            });
}

// Most groups between the separators hold alternatives, such as perspective and orthographic
// projection. A row has no field for a check mark and AddRows passes kNoCheckMark, so building the
// menu does not show the current choice; that has to be set afterwards. Three rows start disabled:
// the two-sided colouring, the axis ticks and the surface normals.
OSErr XAddViewMenu() {
  return AddMenu("View", kCmdViewMenu,
                 {
                     Item(kCmdViewShowAxes, "Show Axes"),
                     Line(kCmdViewLine1),
                     Item(kCmdViewPerspectiveProjection, "Perspective Projection"),
                     Item(kCmdViewOrthographicProjection, "Orthographic Projection"),
                     Line(kCmdViewLine2),
                     Item(kCmdViewStandardOrientation, "Standard Orientation"),
                     Item(kCmdViewReverseOrientation, "Reverse Orientation"),
                     Item(kCmdViewNoOrientation, "No Orientation"),
                     Line(kCmdViewLine3),
                     Item(kCmdViewWireframeDisplay, "Wireframe Display"),
                     Item(kCmdViewPatchDisplay, "Patch Display"),
                     Item(kCmdViewPointCloudDisplay, "Point Cloud Display"),
                     Line(kCmdViewLine4),
                     Item(kCmdViewWhiteBackground, "White Background"),
                     Item(kCmdViewBlackBackground, "Black Background"),
                     Item(kCmdViewCustomBackground, "Custom Background..."),
                     Line(kCmdViewLine5),
                     Item(kCmdViewBlackAndWhite, "Black & White"),
                     Item(kCmdViewColor, "Color"),
                     DisabledItem(kCmdViewDistinguishSidesByColor, "Distinguish Sides by Color"),
                     Line(kCmdViewLine6),
                     Item(kCmdViewMonocularVision, "Monocular Vision"),
                     Item(kCmdViewAnaglyphStereoVision, "Anaglyph Stereo Vision"),
                     Item(kCmdViewAnaglyphObjectIntoRoom, "Anaglyph Object Into Room"),
                     Item(kCmdViewCrossEyedStereoVision, "Cross-Eyed Stereo Vision"),
                     Item(kCmdViewParallelViewStereoVision, "Parallel View Stereo Vision"),
                     Line(kCmdViewLine7),
                     Item(kCmdViewUsePhongShading, "Use Phong Shading"),
                     Item(kCmdViewUseFlatShading, "Use Flat Shading"),
                     DisabledItem(kCmdViewShowTicksOnAxes, "Show Ticks On Axes"),
                     DisabledItem(kCmdViewShowSurfaceNormals, "Show Surface Normals"),
                 });
}

// Playback stands alone above the line and has the menu's only key, 'P'; the commands below it are
// plain items.
OSErr XAddAnimateMenu() {
  return AddMenu("Animate", kCmdAnimateMenu,
                 {
                     KeyItem(kCmdAnimatePlayback, "Playback", 'P'),
                     Line(kCmdAnimateLine1),
                     Item(kCmdAnimateMorph, "Morph"),
                     Item(kCmdAnimateCyclicMorph, "Cyclic Morph"),
                     Item(kCmdAnimateSpin, "Spin"),
                 });
}
