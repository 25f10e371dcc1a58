// Sorting and binary search through index callbacks, the modal file choosers,
// the program's one shared text file, path helpers, and the launching of
// documents and web pages through the desktop.
//
// The file chooser and the desktop opener are seams: tests install their own
// procedure with SetFileChooserProc / SetDesktopOpenerProc and get the real
// GTK+ behaviour back by installing nullptr.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "toolbox/Str255.h"

struct _GtkWindow;

// ---- Sorting -------------------------------------------------------------

// True when the element at the index is smaller than the value.
using BinSearchSmallerProc = std::function<bool(int32_t index, const void* value)>;
// Exchanges the elements at the two indices.
using QuickSortSwapProc = std::function<void(int32_t i, int32_t j)>;
// True when the element at the first index may stand before the one at the second.
using QuickSortInOrderProc = std::function<bool(int32_t i, int32_t j)>;

// The first index in first..last whose element is not smaller than the value;
// last when every element is smaller.
int32_t BinSearch(const void* value, int32_t first, int32_t last, const BinSearchSmallerProc& isSmaller);

// Sorts the elements first..last in place; the recursion goes into the smaller
// part only, so its depth stays logarithmic.
void QuickSort(int32_t first, int32_t last, const QuickSortSwapProc& swap, const QuickSortInOrderProc& inOrder);

// ---- File choosers -------------------------------------------------------

constexpr char kPOSIXDirSeparator = 47;  // '/'

enum class FileChooserAction { Open, Save };

// Replaces the modal chooser dialog: given the action, the dialog's title and
// (for Save) the suggested name, it returns 0 with the chosen path or
// kMBUserCanceledErr (-128).
using FileChooserProc = int32_t (*)(FileChooserAction action, const std::string& title,
                                    const std::string& defaultName, std::string& path);
void SetFileChooserProc(FileChooserProc proc);

// Modal open dialog: 0 and the chosen path, or -128 and an empty path.
int32_t ChooseFileToGet(const Str255& prompt, _GtkWindow* parent, std::string& path);
// Modal save dialog with overwrite confirmation: 0 and the chosen path, or -128.
int32_t ChooseFileToPut(const Str255& prompt, _GtkWindow* parent, const Str255& defaultName, std::string& path);

// ---- The shared text file ------------------------------------------------

// The one text file through which settings and data are written and read.
inline std::fstream MyTextFile;
inline std::string MyTextFilePath;

// Save chooser titled "Save File"; on success MyTextFilePath := the path.
int32_t GetNewTextFileName(const Str255& prompt, const Str255& defaultFileName);
// Open chooser titled "Open File"; on success MyTextFilePath := the path.
int32_t GetOldTextFileName();
// True when a file was chosen and MyTextFile is now open on it, empty, for
// writing. False on cancel and when the file cannot be created.
bool OpenForWritingNewMyTextFile(const Str255& defaultFileName);
// True when a file was chosen and MyTextFile is now open on it for reading
// from its start. False on cancel and when the file cannot be opened (a
// folder counts as a file that cannot be opened: EISDIR).
bool OpenForReadingOldMyTextFile();
// Why the last of the two opens above gave false: the system's error number
// (errno) when a chosen file could not be opened, 0 when the chooser was
// cancelled (and after an open that succeeded).
int MyTextFileOpenError();

// A message of at most 255 bytes that names a file:
//   <head> "<name>"<tail>
// The name is the last part of the path, its characters outside Mac Roman
// shown as '?'. A name too long for the message is shortened in its middle
// ("..."), so that the head and the tail always show.
Str255 FileMessage(std::string_view head, const std::string& path, std::string_view tail);
// FileMessage with the system's reason for the error number as its tail:
//   <head> "<name>": <strerror(error)>.
Str255 FileErrorMessage(std::string_view head, const std::string& path, int error);

// ---- Paths ---------------------------------------------------------------

// The program's own path (the first command-line argument); the resources
// path is empty. Returns 0.
int32_t GetApplicationPath(std::string& applicationPath, std::string& resourcesPath);
// The folder "USERDocs" beside the program.
void GetUserDocFolderPath(const std::string& applicationPath, std::string& documentsPath);
// The path up to and including the last '/' before its final character;
// empty when there is none.
void GetPathParentPath(const std::string& path, std::string& parent);
// name, folder + name, or folder + "/" + name.
void GetPathSubPath(const std::string& folder, const std::string& name, std::string& path);

int32_t FsPathDelete(const std::string& path);
// File type and creator codes mean nothing on this platform; returns 0.
int32_t FsPathSetFileTypeCreator(const std::string& path, uint32_t creator, uint32_t fileType);

// ---- Launching -------------------------------------------------------------

// Replaces the desktop's opener: receives the address to open as one string
// and returns 0 or an error code.
using DesktopOpenerProc = int32_t (*)(const std::string& uri);
void SetDesktopOpenerProc(DesktopOpenerProc proc);

// Opens the address through the desktop (gtk_show_uri): 0, or the error code.
int32_t MBLaunchURL(const std::string& url);
// Opens the file with the desktop's application for it.
int32_t LaunchFileByPath(const std::string& path);
int32_t LaunchFileInFolderPath(const std::string& folder, const std::string& subFolder, const std::string& fileName);
