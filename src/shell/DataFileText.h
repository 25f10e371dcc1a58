// Text data files of the File menu: a checked line reader and a writer that
// never leaves a half-written file in place of an old one.
//
// The program's data files hold one value (or one short list of values) per
// line. DataFileLines reads a whole file into memory first (with a size
// limit) and hands out its lines; each number is checked completely, so a
// damaged or cut-off file is noticed before anything is copied into the
// program's state.
//
// SafeTextFileWriter writes into a temporary file in the target's folder and
// renames it over the target only when every byte reached the disk, so a
// failed save keeps the previous file. Saving to a symbolic link writes
// through to the link's target in the same way.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/Str255.h"

// Largest data file that a reader accepts (bytes). The largest legal surface
// or triangle file is well below this.
inline constexpr std::size_t kMaxDataFileBytes = 64u * 1024u * 1024u;

class DataFileLines {
 public:
  // Reads the stream to its end; false (and no lines) when it holds more than
  // kMaxDataFileBytes or cannot be read.
  bool Load(std::istream& in);
  // Splits the text into lines ("\n", "\r\n" or "\r" end a line).
  void LoadText(std::string_view text);

  bool AtEnd() const { return next_ >= lines_.size(); }
  // Hands out the lines again from the first.
  void Rewind() { next_ = 0; }
  // The next line as it stands (line end removed); false at the end.
  bool NextLine(std::string& line);
  // The next line as one integer in lo..hi (blanks around it allowed).
  bool NextInt(std::int64_t lo, std::int64_t hi, std::int32_t& value);
  // The next line as one real. Finite numbers, and the texts "Nan", "+Inf"
  // and "-Inf" that the program writes for values without digits.
  bool NextReal(double& value);
  // The next line as exactly n blank-separated reals / integers.
  bool NextReals(std::size_t n, double* values);
  bool NextInts(std::size_t n, std::int64_t lo, std::int64_t hi, std::int32_t* values);

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Parses a whole text as one number of the kinds above; false on anything
// else (empty text, trailing characters, out of range).
bool ParseDataFileReal(std::string_view text, double& value);
bool ParseDataFileInt(std::string_view text, std::int64_t lo, std::int64_t hi, std::int32_t& value);

class SafeTextFileWriter {
 public:
  ~SafeTextFileWriter();
  // Prepares the save; false when it cannot be made, with the system's
  // reason in Error(). A symbolic link at path is followed: the save replaces
  // the file it names and the link stays. An existing file is saved over only
  // when an ordinary write to it would be allowed (a read-only file, or a
  // folder, is refused; a file that grants writing to no one is refused
  // also to root).
  // The data go to a temporary file beside the target, whose name fits the
  // folder's limit on names however long the target's name is. Where the
  // folder cannot take that file but the existing target may be written, the
  // target is written in place instead: the data are gathered in memory and
  // written over the old contents at Commit.
  bool Begin(const std::string& path);
  // The stream the data go to. A write the system refuses (a full disk, the
  // file-size limit) sets its badbit; Error() then tells why.
  std::ostream& Out() { return inPlace_ ? static_cast<std::ostream&>(buffer_) : out_; }
  // Flushes, syncs and renames over the target (or writes it in place);
  // false when any step failed, with the system's reason in Error(). Through
  // a temporary file the target is then untouched and the temporary file
  // removed.
  bool Commit();
  // Gives up the save without touching the target.
  void Abandon();
  // The system's error number (errno) of the step that failed, also of a
  // write into Out() that failed; 0 when none.
  int Error() const { return error_ != 0 ? error_ : file_.error; }
  // Whether Begin found a file at the target (the save replaces a file).
  bool Replaces() const { return replaces_; }
  // Whether the save writes the target in place (no temporary file).
  bool InPlace() const { return inPlace_; }

 private:
  // A file buffer that keeps the system's reason of its first failed write.
  struct ReasonKeepingFileBuf : std::filebuf {
    int error = 0;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
  };
  std::string target_, temp_;
  ReasonKeepingFileBuf file_;
  std::ostream out_{&file_};
  std::ostringstream buffer_;
  int fd_ = -1;
  int error_ = 0;
  bool open_ = false;
  bool inPlace_ = false;
  bool replaces_ = false;
};

// The start of the message of a data file refused after its first line: the
// file's refusal, then the line at fault, as in "Not a Triangle Data File.
// Line 7 of the Triangle Data File"; the caller adds what is wrong there
// (" holds no triangle count."). A refusal that ends in a full stop keeps
// it alone ("Not a Valid PointCloud File. Line 4 of the PointCloud file").
std::string DataFileRefusalAtLine(std::string_view refusal, std::string_view file, std::size_t line);
// The same for a file that ends too early: "Not a Triangle Data File. The
// Triangle Data File ends after its line 3"; the caller adds what the file
// still owes (", before its vertex count.").
std::string DataFileRefusalAtEnd(std::string_view refusal, std::string_view file, std::size_t line);

// Text of a real as the data files write it: the 17-digit scientific form.
std::string DataFileRealText(double value);

// A program text from bytes built at run time (messages that name a path or
// a count, suggested file names), cut at 255 bytes.
Str255 Str255CutAt255(std::string_view text);
