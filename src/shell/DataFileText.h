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
  // Creates the temporary file beside the file to be replaced; false when
  // that fails. A symbolic link at path is followed: the save replaces the
  // file it names and the link stays. The temporary name fits the folder's
  // limit on names however long the target's name is.
  bool Begin(const std::string& path);
  std::ostream& Out() { return out_; }
  // Flushes, syncs and renames over the target; false (and the temporary file
  // removed, the target untouched) when any write failed.
  bool Commit();
  // Removes the temporary file without touching the target.
  void Abandon();

 private:
  std::string target_, temp_;
  std::ofstream out_;
  bool open_ = false;
};

// Text of a real as the data files write it: the 17-digit scientific form.
std::string DataFileRealText(double value);

// A program text from bytes built at run time (messages that name a path or
// a count, suggested file names), cut at 255 bytes.
Str255 Str255CutAt255(std::string_view text);
