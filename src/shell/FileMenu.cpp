// The File menu and its Save Window As submenu.
#include "shell/FileMenu.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "files/SettingsFile.h"
#include "files/SurfaceExport.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyGlobalsRuntime.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassTiles.h"
#include "polyhedra/PointCloudFiles.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "render/LightSources.h"
#include "render/ObjectDispatcher.h"
#include "render/SurfaceGrid.h"
#include "render/SurfaceGridServices.h"
#include "shell/BusyCursor.h"
#include "shell/CategorySwitch.h"
#include "shell/DataFileText.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/ODEControls.h"
#include "shell/RestoreState.h"
#include "shell/ScreenBuffers.h"
#include "shell/StandardDefaults.h"
#include "shell/SurfaceDataFile.h"
#include "shell/TriangleFiles.h"
#include "spacecurves/SpaceCurveServices.h"
#include "surfaces/SurfaceMenus.h"
#include "toolbox/Files.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/ToolkitStart.h"
#include "toolbox/Windows.h"

namespace {

constexpr uint32_t kCreatorVOXR = FourCharCode("VOXR");
constexpr uint32_t kCreatorRich = FourCharCode("R*ch");
constexpr uint32_t kTypeSettings = FourCharCode("Stng");
constexpr uint32_t kTypeSurface = FourCharCode("Surf");
constexpr uint32_t kTypeTriangles = FourCharCode("TRNG");
constexpr uint32_t kTypeText = FourCharCode("TEXT");

// Writes one file through a temporary file beside it (or in place where
// the folder takes no new file). False, after telling the user the file's
// name and the system's reason, when the file could not be created or
// written completely; through a temporary file the file at path is then what
// it was before.
bool WriteFileSafely(const std::string& path, const std::function<bool(std::ostream&)>& writer,
                     uint32_t creator, uint32_t fileType) {
  const BusyCursor busy;
  SafeTextFileWriter file;
  if (!file.Begin(path)) {
    TellUser(FileErrorMessage(file.Replaces() ? "Cannot write the file" : "Cannot create the file", path,
                              file.Error()));
    return false;
  }
  if (!writer(file.Out())) {
    file.Abandon();
    // A write the system refused stopped the writer: say why; otherwise the
    // writer found data it cannot write.
    if (file.Error() != 0)
      TellUser(FileErrorMessage("Cannot write the file", path, file.Error()));
    else
      TellUser(FileMessage("Nothing was saved: the data could not be written to", path, "."));
    return false;
  }
  if (!file.Commit()) {
    TellUser(FileErrorMessage("Cannot write the file", path, file.Error()));
    return false;
  }
  FsPathSetFileTypeCreator(path, creator, fileType);
  return true;
}

// Asks for the file to read with the open chooser and opens it. False when
// the chooser was cancelled (nothing is said) and when the chosen file cannot
// be opened: the user is told the file's name and the system's reason after
// the head ("Cannot open the file" unless the command has its own).
bool OpenChosenFileForReading(std::string_view head = "Cannot open the file") {
  if (OpenForReadingOldMyTextFile()) return true;
  if (MyTextFileOpenError() != 0) TellUser(FileErrorMessage(head, MyTextFilePath, MyTextFileOpenError()));
  return false;
}

// Asks for the target with the save chooser; false when cancelled.
bool ChooseFileToWrite(int32_t cmd) {
  return GetNewTextFileName(Str255(), SuggestedFileName(cmd)) == 0;
}

void ComputeTileMatrices() {
  if (TheSurfaceType == WeierstrassType)
    GetNumberOfTilesAndTMatrixForWeierstrassSurface();
  else
    GetTMatrixForNon_WeierstrassSurface();
}

void SaveWithChooser(int32_t cmd, const std::function<bool(std::ostream&)>& writer, uint32_t creator,
                     uint32_t fileType) {
  if (!ChooseFileToWrite(cmd)) return;
  WriteFileSafely(MyTextFilePath, writer, creator, fileType);
}

void CloseMyTextFile() {
  if (MyTextFile.is_open()) MyTextFile.close();
  MyTextFile.clear();
}

void SetWindowTitle(const Str255& title) {
  GraphicsWindowTitle = title;
  if (XGraphicsWindow != nullptr) XGraphicsWindow->SetTitle(title);
}

void SaveMultipleObjFiles() {
  // The chosen name is only the base of the tiles' names; no file is made
  // under it, so an existing file of that name is left alone. A cancelled
  // chooser leaves the tiles as they were.
  if (!ChooseFileToWrite(kCmdFileSaveSurfaceAsMultipleObjFiles)) return;
  const BusyCursor busy;
  ComputeTileMatrices();
  if (TheSurfaceType == WeierstrassType || TheSurface == ImportedSurface) GetNormalCorrectors();
  const std::string base = MyTextFilePath;
  const int32_t tiles = NumberOfTiles < 1 ? 1 : (NumberOfTiles > 64 ? 64 : NumberOfTiles);
  for (int32_t i = 1; i <= tiles; ++i) {
    const std::string path = MultipleObjFileName(base, i);
    if (!WriteFileSafely(
            path, [i](std::ostream& out) { return SaveSurfaceDataAsMultipleOBJFiles(i, out); }, kCreatorRich,
            kTypeText))
      return;
  }
}

void ReadSurfaceDataCommand() {
  if (!SetMemoryForSurfaceArrays()) {
    TellUser("Insufficient Memory");
    return;
  }
  // A cancelled chooser or a refused file leaves the program as it was; the
  // standard defaults come only with a file that was read.
  if (!OpenChosenFileForReading()) return;
  const BusyCursor busy;
  SurfaceDataContents surface;
  const bool ok = ParseSurfaceData(MyTextFile, surface) == SurfaceDataStatus::Ok;
  CloseMyTextFile();
  if (!ok) {
    TellUser(Str255CutAt255(SurfaceDataRefusalMessage(surface)));
    return;
  }
  ResetStandardDefaults();
  ApplySurfaceData(surface);
  ResolutionFactor = 3;
  Nominal_UResolution = (UResolution - 1) / 3;
  Nominal_VResolution = (VResolution - 1) / 3;
  AnObjectExists = true;
  MySurfaceIsValid = true;
  TheSurfaceType = ArrayType;
  SetWindowTitle("Imported Surface");
  TheSurface = ImportedSurface;
  if (FileVersion < 3) UseOrientation = false;
  DrawSelectedObject();
}

void ReadTriangleDataCommand() {
  if (!OpenChosenFileForReading("Cannot open Triangle Data File")) return;
  const BusyCursor busy;
  const bool ok = OpenTriangleDataFile(MyTextFile);
  CloseMyTextFile();
  if (ok)
    FsPathSetFileTypeCreator(MyTextFilePath, kCreatorVOXR, kTypeTriangles);
  else
    TellUser("Problem opening Triangle Data File.");
}

void ReadPointCloudCommand() {
  // A cancelled chooser or a refused file leaves the program as it was; the
  // Surfaces category and the imported cloud's defaults come only with a
  // file that was read.
  if (!OpenChosenFileForReading()) return;
  // Reading a large cloud and rebuilding its normals takes seconds.
  const BusyCursor busy;
  PointCloudFileContents cloud;
  const PointCloudFileStatus status = ParsePointCloudFile(MyTextFile, cloud);
  CloseMyTextFile();
  if (status == PointCloudFileStatus::Refused) return;
  if (status == PointCloudFileStatus::Unreadable) {
    TellUser("Problem opening PointCloud file.");
    return;
  }
  TheCategory = SurfaceCategory;
  InitializePointCloudStructures();
  ResetStandardDefaults();
  SetImplicitSurfaceDefaults(kCmdImplicitImportedPointCloud, "Imported Point Cloud");
  if (!ApplyPointCloudFile(cloud)) {
    TellUser("Problem opening PointCloud file.");
    return;
  }
  EE = 2000.0;
  HH = 1.0;
  SetWindowTitle("Imported PointCloud");
  DrawSelectedObject();
}

void OpenSettingsCommand() {
  if (!OpenChosenFileForReading()) return;
  if (!OpenSettingsFile()) TellUser("Problem opening Settings file.");
  CloseMyTextFile();
}

}  // namespace

Str255 SuggestedFileName(int32_t cmd) {
  std::string title = GraphicsWindowTitle.ToStdString();
  for (char& c : title)
    if (c == kPOSIXDirSeparator || c == '\0') c = '-';
  auto first = [&title](std::size_t n) { return title.substr(0, n); };
  std::string name;
  switch (cmd) {
    case kCmdFileSaveSettings: name = title + ".stng"; break;
    case kCmdFileSaveSurfaceData: name = title + ".surf"; break;
    case kCmdFileSaveSurfaceAsPOVRayIncFile: name = first(27) + ".inc"; break;
    case kCmdFileSaveSurfaceAsSingleObjFile: name = first(27) + ".obj"; break;
    case kCmdFileSaveSurfaceAsMathematica: name = first(27) + ".m"; break;
    case kCmdFileSaveSurfaceAsMathematicaNotebook: name = first(27) + ".nb"; break;
    case kCmdFileSavePointCloudAsPCLFile: name = first(27) + ".pcl"; break;
    case kCmdFileSaveSurfaceAsMultipleObjFiles: name = first(25); break;
    default: name = title; break;
  }
  return Str255CutAt255(name);
}

std::string MultipleObjFileName(const std::string& base, int32_t theTile) {
  return base + (theTile < 10 ? "0" : "") + StrOf(theTile) + ".obj";
}

void DoQuit() { XQuitMainLoop(); }

bool OpenSettingsFile() {
  const int16_t oldCategory = TheOriginalCategory;
  // The watch shows while the file is read and the state restored; the
  // drawing afterwards may run until the user stops it, under the arrow.
  std::optional<BusyCursor> busy(std::in_place);
  // The file is checked whole before the resets: a refused file leaves the
  // program, its object, grids and film strip as they were.
  const bool read = RestoreSettingsFromDisk(MyTextFile, [oldCategory] {
    if (XODEControlsAndValuesWindow != nullptr) XODEControlsAndValuesWindow->Hide();
    WantsCurrentValues = false;
    ResetStandardDefaults();
    TheCategoryIsUndeformable = false;
    SetLightSourceDefaults();
    DisposeMemoryForComplexGrids();
    DisposeMyFilmStrip();
    SetGWorldOnScreenWorld();
    SavedOldCategory = oldCategory;
  });
  if (!read) {
    // A damaged file has told its line already.
    if (SettingsFileHasUnknownCategory())
      TellUser("Programming Error: Unknown Category");
    else if (SettingsFileDamagedAtLine() == 0)
      TellUser("Not a Settings File");
    CloseMyTextFile();
    return false;
  }
  // Read before the rebuild, which may count again what they show.
  const std::uint32_t keysOfTheDrawing = KeysHeldAtTheSavedDrawing();
  RestoreProgramState(oldCategory, TheCategory);
  // An object chosen after the open starts from the opened state's choices,
  // as after the same choices made on the object the file holds.
  RecordTheOpenedStateAsTheUsers();
  CloseMyTextFile();
  busy.reset();
  SetGWorldOnScreenWorld();
  if (XGraphicsWindow != nullptr) XGraphicsWindow->Select();
  SetAppropriateForeAndBackColors(XGPort);
  // A file saved after choosing the Surfaces category, before any surface,
  // opens to that state: no surface, an empty pane.
  if (TheCategory == SurfaceCategory && TheSurface == kNoSurfaceSelected) {
    AnObjectExists = false;
    ClearGraphicsScreen();
    CopyScreenToUpdateBits();
    return true;
  }
  CopyScreenToUpdateBits();
  // A file saved before any curve, map or wave was chosen (just the
  // category, or a composition or the circular display set) holds no
  // object: the pane stays empty, as it was.
  AnObjectExists = !((TheCategory == SpaceCurveCategory && TheSpaceCurve == kNoSpaceCurveSelected) ||
                     (TheCategory == ConformalMapCategory && TheConformalMap == kNoConformalMapSelected) ||
                     (TheCategory == WaveCategory && TheWaveEquation == kNoWaveEquationSelected));
  // A curve saved as a tube or developable is drawn as that surface again. A
  // curve saved as a curve keeps what the file holds: preparing the tube
  // would turn the orientation, set the v range to the t range and raise ii,
  // none of which the user's curve had. Only a curve given by its
  // parameter has a tube or a developable: the braids' Show Tangent
  // Developable sets its flag and draws nothing, and their file opens so.
  if (TheOriginalCategory == SpaceCurveCategory && TheSpaceCurveType == ParametricSpaceCurveType &&
      (WantsTangentDevelopableDisplay || WantsTubeDisplay)) {
    PrepareTheFilesTube();
    TheCategory = SurfaceCategory;
  }
  // The view as the file holds it: an anaglyph object a drag moved stands
  // where it was saved, not at the place the anaglyph gives a new object.
  // The object drawn as its saved drawing was, with the keys held then that
  // the file shows, and only this drawing.
  if (AnObjectExists) {
    SetModifiersTakenAsHeld(keysOfTheDrawing);
    DrawSelectedObjectWhereItStands();
    SetModifiersTakenAsHeld(kMBNoModifiers);
  }
  // A count the drawing did not take is no later cloud's.
  CastTheNextImplicitCloudToReach(0);
  return true;
}

void DoFileMenu2(int32_t theItemCmdID) {
  switch (theItemCmdID) {
    case kCmdFileOpenSettings: OpenSettingsCommand(); break;
    case kCmdFileSaveSettings:
      SaveWithChooser(theItemCmdID, [](std::ostream& out) { return SaveSettingsToDisk(out); }, kCreatorVOXR,
                      kTypeSettings);
      break;
    case kCmdFileSaveSurfaceAsPOVRayIncFile:
    case kCmdFileSaveSurfaceAsSingleObjFile:
    case kCmdFileSaveSurfaceAsMathematica:
    case kCmdFileSaveSurfaceAsMathematicaNotebook: {
      if (!ChooseFileToWrite(theItemCmdID)) break;
      // A large surface's export writes hundreds of megabytes.
      const BusyCursor busy;
      ComputeTileMatrices();
      std::function<bool(std::ostream&)> writer;
      if (theItemCmdID == kCmdFileSaveSurfaceAsPOVRayIncFile) writer = SaveSurfaceDataAsPOVRayIncFile;
      if (theItemCmdID == kCmdFileSaveSurfaceAsSingleObjFile) writer = SaveSurfaceDataAsSingleOBJFile;
      if (theItemCmdID == kCmdFileSaveSurfaceAsMathematica) writer = SaveSurfaceDataAsMathematicaGraphics;
      if (theItemCmdID == kCmdFileSaveSurfaceAsMathematicaNotebook) writer = SaveSurfaceDataAsMathematicaNotebook;
      WriteFileSafely(MyTextFilePath, writer, kCreatorRich, kTypeText);
      break;
    }
    case kCmdFileSaveSurfaceAsMultipleObjFiles: SaveMultipleObjFiles(); break;
    case kCmdFileSaveSurfaceData: {
      if (!ChooseFileToWrite(theItemCmdID)) break;
      const BusyCursor busy;
      ComputeTileMatrices();
      WriteFileSafely(MyTextFilePath, [](std::ostream& out) { return SaveSurfaceToDisk(out); }, kCreatorVOXR,
                      kTypeSurface);
      break;
    }
    case kCmdFileReadSurfaceData: ReadSurfaceDataCommand(); break;
    case kCmdFileReadTriangleDataFile: ReadTriangleDataCommand(); break;
    case kCmdFileSaveTriangleDataToFile:
      SaveWithChooser(theItemCmdID, [](std::ostream& out) { return SaveTriangulatedSurfaceToDisk(out); },
                      kCreatorVOXR, kTypeTriangles);
      break;
    case kCmdFileSaveSurfaceAsTriangulationFile: {
      if (!ChooseFileToWrite(theItemCmdID)) break;
      // The whole triangulation is written, for other programs, even when
      // it exceeds what this program can read back; the user hears of that.
      const bool saved = WriteFileSafely(
          MyTextFilePath, [](std::ostream& out) { return SaveSurfaceAsTriangulationFile(out); }, kCreatorVOXR,
          kTypeTriangles);
      const std::string warning = saved ? TriangulationReadBackWarning() : std::string();
      if (!warning.empty()) TellUser(Str255CutAt255(warning));
      break;
    }
    case kCmdFileSavePointCloudAsPCLFile:
      SaveWithChooser(theItemCmdID, [](std::ostream& out) { return SavePointCloudAsPCLFile(out); }, kCreatorRich,
                      kTypeText);
      break;
    case kCmdFileReadPointCloudPCLFile: ReadPointCloudCommand(); break;
    case kCmdFileQuit: DoQuit(); break;
    default: break;
  }
}

void DoCodecsMenu2(int32_t) {
  // "Save Window As" JPEG and PNG exist in the menu but save nothing.
}
