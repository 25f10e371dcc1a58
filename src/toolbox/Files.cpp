// Sorting, file choosers, the shared text file, paths and launching.
#include "toolbox/Files.h"

#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolbox/CharSets.h"
#include "toolbox/ErrorCodes.h"
#include "toolbox/Windows.h"

// ---- Sorting -------------------------------------------------------------

int32_t BinSearch(const void* value, int32_t first, int32_t last, const BinSearchSmallerProc& isSmaller) {
  int32_t f = first;
  int32_t l = last;
  while (f < l) {
    // The midpoint rounded down, so that the range shrinks also for negative
    // indices (a division rounding towards zero would repeat m = l forever).
    const int32_t m = static_cast<int32_t>(f + (static_cast<int64_t>(l) - f) / 2);
    if (isSmaller(m, value))
      f = m + 1;
    else
      l = m;
  }
  return f;
}

namespace {

void SortRange(int32_t lo, int32_t hi, const QuickSortSwapProc& swap, const QuickSortInOrderProc& inOrder) {
  while (lo < hi) {
    int32_t p = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
    int32_t i = lo;
    int32_t j = hi;
    while (i <= j) {
      while (i != p && inOrder(i, p)) ++i;
      while (j != p && inOrder(p, j)) --j;
      if (i <= j) {
        if (i != j) swap(i, j);
        // The pivot travels with the swap.
        if (i == p)
          p = j;
        else if (j == p)
          p = i;
        ++i;
        --j;
      }
    }
    // Recurse into the smaller part, loop on the larger one.
    if (j - lo < hi - i) {
      SortRange(lo, j, swap, inOrder);
      lo = i;
    } else {
      SortRange(i, hi, swap, inOrder);
      hi = j;
    }
  }
}

}  // namespace

void QuickSort(int32_t first, int32_t last, const QuickSortSwapProc& swap, const QuickSortInOrderProc& inOrder) {
  SortRange(first, last, swap, inOrder);
}

// ---- File choosers -------------------------------------------------------

namespace {

FileChooserProc gFileChooserProc = nullptr;

int32_t RunChooserDialog(FileChooserAction action, const std::string& title, GtkWindow* parent,
                         const std::string& defaultName, std::string& path) {
  path.clear();
  const bool save = action == FileChooserAction::Save;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      title.c_str(), parent, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
      "gtk-cancel", GTK_RESPONSE_CANCEL, save ? "gtk-save" : "gtk-open", GTK_RESPONSE_ACCEPT,
      static_cast<const char*>(nullptr));
  if (save) {
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), defaultName.c_str());
  }
  int32_t result = kMBUserCanceledErr;
  if (XRunModalDialog(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    if (name != nullptr) {
      path = name;
      g_free(name);
      result = 0;
    }
  }
  gtk_widget_destroy(dialog);
  return result;
}

int32_t ChooseFile(FileChooserAction action, const Str255& prompt, _GtkWindow* parent, const std::string& defaultName,
                   std::string& path) {
  const std::string title = prompt.ToUTF8();
  int32_t result;
  if (gFileChooserProc != nullptr) {
    path.clear();
    result = gFileChooserProc(action, title, defaultName, path);
  } else {
    result = RunChooserDialog(action, title, parent, defaultName, path);
  }
  if (result != 0) {
    // Every answer but a chosen file counts as a cancel.
    path.clear();
    return kMBUserCanceledErr;
  }
  return 0;
}

}  // namespace

void SetFileChooserProc(FileChooserProc proc) { gFileChooserProc = proc; }

int32_t ChooseFileToGet(const Str255& prompt, _GtkWindow* parent, std::string& path) {
  return ChooseFile(FileChooserAction::Open, prompt, parent, std::string(), path);
}

int32_t ChooseFileToPut(const Str255& prompt, _GtkWindow* parent, const Str255& defaultName, std::string& path) {
  return ChooseFile(FileChooserAction::Save, prompt, parent, defaultName.ToUTF8(), path);
}

// ---- The shared text file ------------------------------------------------

int32_t GetNewTextFileName(const Str255& /*prompt: not shown*/, const Str255& defaultFileName) {
  std::string path;
  const int32_t result = ChooseFileToPut(Str255("Save File"), nullptr, defaultFileName, path);
  if (result == 0) MyTextFilePath = path;
  return result;
}

int32_t GetOldTextFileName() {
  std::string path;
  const int32_t result = ChooseFileToGet(Str255("Open File"), nullptr, path);
  if (result == 0) MyTextFilePath = path;
  return result;
}

namespace {

int gMyTextFileOpenError = 0;

// Binds MyTextFile to MyTextFilePath afresh; true when the stream opened.
// On failure gMyTextFileOpenError holds the system's reason. The path is
// opened once with open(2) first, because the stream does not tell why it
// failed; a folder, which open(2) would take for reading, is refused.
bool BindMyTextFile(std::ios::openmode mode) {
  if (MyTextFile.is_open()) MyTextFile.close();
  MyTextFile.clear();
  gMyTextFileOpenError = 0;
  const bool writing = (mode & std::ios::out) != 0;
  const int fd = open(MyTextFilePath.c_str(), writing ? (O_WRONLY | O_CREAT | O_NONBLOCK) : (O_RDONLY | O_NONBLOCK),
                      0666);
  if (fd < 0) {
    gMyTextFileOpenError = errno != 0 ? errno : EIO;
    return false;
  }
  struct stat st {};
  const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  close(fd);
  if (folder) {
    gMyTextFileOpenError = EISDIR;
    return false;
  }
  errno = 0;
  MyTextFile.open(MyTextFilePath, mode);
  if (!MyTextFile.is_open()) {
    gMyTextFileOpenError = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

}  // namespace

bool OpenForWritingNewMyTextFile(const Str255& defaultFileName) {
  gMyTextFileOpenError = 0;
  if (GetNewTextFileName(Str255(), defaultFileName) != 0) return false;
  return BindMyTextFile(std::ios::out | std::ios::trunc);
}

bool OpenForReadingOldMyTextFile() {
  gMyTextFileOpenError = 0;
  if (GetOldTextFileName() != 0) return false;
  return BindMyTextFile(std::ios::in);
}

int MyTextFileOpenError() { return gMyTextFileOpenError; }

namespace {

// The Mac Roman bytes of a UTF-8 text; a character outside Mac Roman, or a
// byte that is not UTF-8, becomes '?'.
std::string MacRomanOf(std::string_view utf8) {
  std::string out;
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    const gunichar code = g_utf8_get_char_validated(p, end - p);
    if (code == static_cast<gunichar>(-1) || code == static_cast<gunichar>(-2)) {
      out += '?';
      ++p;
      continue;
    }
    char ch = '?';
    bool ok = false;
    UCS4ToMacRoman(code, '?', ch, ok);
    out += ok ? ch : '?';
    p = g_utf8_next_char(p);
  }
  return out;
}

}  // namespace

Str255 FileMessage(std::string_view head, const std::string& path, std::string_view tail) {
  std::string_view name = path;
  const std::size_t slash = name.find_last_of(kPOSIXDirSeparator);
  if (slash != std::string_view::npos && slash + 1 < name.size()) name.remove_prefix(slash + 1);
  std::string shown = MacRomanOf(name);
  const std::string front = MacRomanOf(head) + " \"";
  const std::string back = "\"" + MacRomanOf(tail);
  const std::size_t room = Str255::kMaxLength > front.size() + back.size()
                               ? Str255::kMaxLength - front.size() - back.size()
                               : 0;
  if (shown.size() > room) {
    // Keep the name's start and its end (the extension); one byte per
    // character now, so any cut is at a character's boundary.
    constexpr std::string_view kCut = "...";
    const std::size_t keep = room > kCut.size() ? room - kCut.size() : 0;
    const std::size_t last = keep / 2;
    shown = shown.substr(0, keep - last) + std::string(kCut) + shown.substr(shown.size() - last);
  }
  Str255 message;
  message.SetBytes(std::string_view(front + shown + back).substr(0, Str255::kMaxLength));
  return message;
}

Str255 FileErrorMessage(std::string_view head, const std::string& path, int error) {
  const char* reason = error != 0 ? std::strerror(error) : nullptr;
  return FileMessage(head, path, std::string(": ") + (reason != nullptr ? reason : "unknown error") + ".");
}

// ---- Paths ---------------------------------------------------------------

int32_t GetApplicationPath(std::string& applicationPath, std::string& resourcesPath) {
  // The first command-line argument, as the process was started.
  applicationPath.clear();
  resourcesPath.clear();
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  if (cmdline) std::getline(cmdline, applicationPath, '\0');
  return 0;
}

void GetUserDocFolderPath(const std::string& applicationPath, std::string& documentsPath) {
  std::string parent;
  GetPathParentPath(applicationPath, parent);
  GetPathSubPath(parent, "USERDocs", documentsPath);
}

void GetPathParentPath(const std::string& path, std::string& parent) {
  // Look for the last separator before the final character, so that a
  // trailing separator of the path itself is skipped.
  if (path.size() < 2) {
    parent.clear();
    return;
  }
  const std::size_t pos = path.rfind(kPOSIXDirSeparator, path.size() - 2);
  if (pos == std::string::npos)
    parent.clear();
  else
    parent = path.substr(0, pos + 1);
}

void GetPathSubPath(const std::string& folder, const std::string& name, std::string& path) {
  if (folder.empty())
    path = name;
  else if (folder.back() == kPOSIXDirSeparator)
    path = folder + name;
  else
    path = folder + kPOSIXDirSeparator + name;
}

int32_t FsPathDelete(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : -1; }

int32_t FsPathSetFileTypeCreator(const std::string& /*path*/, uint32_t /*creator*/, uint32_t /*fileType*/) {
  return 0;
}

// ---- Launching -------------------------------------------------------------

namespace {

DesktopOpenerProc gDesktopOpenerProc = nullptr;

// The error code of a GError, never 0 so that a failure is never read as success.
int32_t ErrorCodeOf(const GError* error) { return error->code != 0 ? error->code : -1; }

int32_t ShowUri(const std::string& uri) {
  GError* error = nullptr;
  GdkScreen* screen = gdk_screen_get_default();
  if (gtk_show_uri(screen, uri.c_str(), gtk_get_current_event_time(), &error)) return 0;
  const int32_t code = error != nullptr ? ErrorCodeOf(error) : -1;
  if (error != nullptr) g_error_free(error);
  return code;
}

}  // namespace

void SetDesktopOpenerProc(DesktopOpenerProc proc) { gDesktopOpenerProc = proc; }

int32_t MBLaunchURL(const std::string& url) {
  // The address goes to the opener as one argument; no shell sees it.
  if (gDesktopOpenerProc != nullptr) return gDesktopOpenerProc(url);
  return ShowUri(url);
}

int32_t LaunchFileByPath(const std::string& path) {
  // A proper file address: blanks, '#' and '%' in the path are escaped, and a
  // relative path is taken from the current folder.
  gchar* absolute = g_canonicalize_filename(path.c_str(), nullptr);
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(absolute, nullptr, &error);
  g_free(absolute);
  if (uri == nullptr) {
    const int32_t code = error != nullptr ? ErrorCodeOf(error) : -1;
    if (error != nullptr) g_error_free(error);
    return code;
  }
  const std::string address(uri);
  g_free(uri);
  return MBLaunchURL(address);
}

int32_t LaunchFileInFolderPath(const std::string& folder, const std::string& subFolder, const std::string& fileName) {
  std::string inFolder;
  std::string path;
  GetPathSubPath(folder, subFolder, inFolder);
  GetPathSubPath(inFolder, fileName, path);
  return LaunchFileByPath(path);
}
