// Checked line reading and safe writing of the program's text data files.
#include "shell/DataFileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "toolbox/NumberText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits a line at blanks into its fields.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace

bool ParseDataFileReal(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (text == "Nan") {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (text == "+Inf" || text == "-Inf") {
    value = text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only digits, a point and an exponent: from_chars would also take "inf"
  // and "nan" in other spellings, which no writer of ours produces.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return false;
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  return true;
}

bool ParseDataFileInt(std::string_view text, std::int64_t lo, std::int64_t hi, std::int32_t& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  std::int64_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || v < lo || v > hi) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

bool DataFileLines::Load(std::istream& in) {
  lines_.clear();
  next_ = 0;
  std::string text;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    std::streamsize got = in.gcount();
    if (got <= 0) break;
    if (text.size() + static_cast<std::size_t>(got) > kMaxDataFileBytes) return false;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (in.bad()) return false;
  LoadText(text);
  return true;
}

void DataFileLines::LoadText(std::string_view text) {
  lines_.clear();
  next_ = 0;
  lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines_.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines_.emplace_back(text.substr(start));
}

bool DataFileLines::NextLine(std::string& line) {
  if (AtEnd()) return false;
  line = lines_[next_++];
  return true;
}

bool DataFileLines::NextInt(std::int64_t lo, std::int64_t hi, std::int32_t& value) {
  if (AtEnd()) return false;
  return ParseDataFileInt(lines_[next_++], lo, hi, value);
}

bool DataFileLines::NextReal(double& value) {
  if (AtEnd()) return false;
  return ParseDataFileReal(lines_[next_++], value);
}

bool DataFileLines::NextReals(std::size_t n, double* values) {
  if (AtEnd()) return false;
  auto fields = Fields(lines_[next_++]);
  if (fields.size() != n) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (!ParseDataFileReal(fields[k], values[k])) return false;
  return true;
}

bool DataFileLines::NextInts(std::size_t n, std::int64_t lo, std::int64_t hi, std::int32_t* values) {
  if (AtEnd()) return false;
  auto fields = Fields(lines_[next_++]);
  if (fields.size() != n) return false;
  for (std::size_t k = 0; k < n; ++k)
    if (!ParseDataFileInt(fields[k], lo, hi, values[k])) return false;
  return true;
}

SafeTextFileWriter::~SafeTextFileWriter() { Abandon(); }

namespace {

// The file a save to path really writes: a symbolic link is followed (also a
// chain of links, and a link to a file not yet made), so that the save
// replaces the link's target and the link itself stays. Empty for a loop of
// links.
std::string FileBehindLinks(const std::string& path) {
  std::string file = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(file.c_str(), buffer.data(), buffer.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::string();
    std::string next(buffer.data(), static_cast<std::size_t>(n));
    if (next.empty()) return std::string();
    if (next.front() != '/') {
      // A relative link is taken from the folder that holds the link.
      const std::size_t slash = file.rfind('/');
      if (slash != std::string::npos) next = file.substr(0, slash + 1) + next;
    }
    file = next;
  }
  return std::string();
}

// mkstemp's pattern for a temporary file beside target. The name is the
// target's own with ".tmpXXXXXX" appended, its front cut (at a character
// boundary of UTF-8) where the whole would pass the folder's limit on the
// length of a name.
std::string TemporaryPattern(const std::string& target) {
  constexpr std::string_view kSuffix = ".tmpXXXXXX";
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  const std::size_t room = static_cast<std::size_t>(limit) > kSuffix.size()
                               ? static_cast<std::size_t>(limit) - kSuffix.size()
                               : 0;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return folder + name + std::string(kSuffix);
}

}  // namespace

namespace {

// errno, or EIO where a failed call left no error number.
int SystemError() { return errno != 0 ? errno : EIO; }

}  // namespace

SafeTextFileWriter::ReasonKeepingFileBuf::int_type SafeTextFileWriter::ReasonKeepingFileBuf::overflow(int_type c) {
  errno = 0;
  const int_type r = std::filebuf::overflow(c);
  if (traits_type::eq_int_type(r, traits_type::eof()) && error == 0) error = SystemError();
  return r;
}

std::streamsize SafeTextFileWriter::ReasonKeepingFileBuf::xsputn(const char* s, std::streamsize n) {
  errno = 0;
  const std::streamsize r = std::filebuf::xsputn(s, n);
  if (r < n && error == 0) error = SystemError();
  return r;
}

int SafeTextFileWriter::ReasonKeepingFileBuf::sync() {
  errno = 0;
  const int r = std::filebuf::sync();
  if (r != 0 && error == 0) error = SystemError();
  return r;
}

bool SafeTextFileWriter::Begin(const std::string& path) {
  Abandon();
  error_ = file_.error = 0;
  inPlace_ = replaces_ = false;
  if (path.empty()) {
    error_ = ENOENT;
    return false;
  }
  const std::string target = FileBehindLinks(path);
  if (target.empty()) {
    error_ = ELOOP;
    return false;
  }
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  replaces_ = exists;
  if (exists && S_ISDIR(old.st_mode)) {
    error_ = EISDIR;
    return false;
  }
  if (exists && S_ISREG(old.st_mode)) {
    // Saving over a file is allowed where writing to it is: a read-only
    // file is refused as an ordinary write would be. Opening without
    // O_TRUNC leaves the file as it is. A file that grants writing to no one
    // is refused also to a user whom the system lets write anything.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      error_ = EACCES;
      return false;
    }
    errno = 0;
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      error_ = SystemError();
      return false;
    }
    close(fd);
  }
  std::string pattern = TemporaryPattern(target);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  errno = 0;
  int fd = mkstemp(name.data());
  if (fd < 0) {
    const int folderError = SystemError();
    if (exists && S_ISREG(old.st_mode)) {
      // The folder takes no new file, but the file may be written: write it
      // in place.
      fd_ = open(target.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) {
        error_ = SystemError();
        return false;
      }
      target_ = target;
      buffer_.str(std::string());
      buffer_.clear();
      inPlace_ = true;
      open_ = true;
      return true;
    }
    error_ = folderError;
    return false;
  }
  // mkstemp makes the file private. A file that replaces another keeps the
  // rights of the old one (a private file stays private); a new file gets
  // the rights a new file would get.
  if (exists && S_ISREG(old.st_mode)) {
    fchmod(fd, old.st_mode & 07777);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  close(fd);
  temp_ = name.data();
  target_ = target;
  out_.clear();
  errno = 0;
  if (file_.open(temp_, std::ios::out | std::ios::trunc | std::ios::binary) == nullptr) {
    error_ = SystemError();
    std::remove(temp_.c_str());
    temp_.clear();
    return false;
  }
  open_ = true;
  return true;
}

bool SafeTextFileWriter::Commit() {
  if (!open_) return false;
  open_ = false;
  if (inPlace_) {
    const std::string text = buffer_.str();
    bool ok = buffer_.good();
    if (!ok) error_ = EIO;
    errno = 0;
    if (ok && ftruncate(fd_, 0) != 0) ok = false;
    for (std::size_t done = 0; ok && done < text.size();) {
      const ssize_t n = write(fd_, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = false;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    if (ok && fsync(fd_) != 0) ok = false;
    if (!ok && error_ == 0) error_ = SystemError();
    if (close(fd_) != 0 && ok) {
      ok = false;
      error_ = SystemError();
    }
    fd_ = -1;
    buffer_.str(std::string());
    return ok;
  }
  out_.flush();
  bool ok = out_.good();
  if (!ok && Error() == 0) error_ = EIO;
  errno = 0;
  if (file_.close() == nullptr && ok) {
    ok = false;
    if (Error() == 0) error_ = SystemError();
  }
  if (ok) {
    errno = 0;
    int fd = open(temp_.c_str(), O_RDONLY);
    ok = fd >= 0 && fsync(fd) == 0;
    if (!ok) error_ = SystemError();
    if (fd >= 0) close(fd);
  }
  if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    ok = false;
    error_ = SystemError();
  }
  if (!ok) std::remove(temp_.c_str());
  temp_.clear();
  return ok;
}

void SafeTextFileWriter::Abandon() {
  if (!open_) return;
  open_ = false;
  if (inPlace_) {
    close(fd_);
    fd_ = -1;
    buffer_.str(std::string());
    return;
  }
  file_.close();
  std::remove(temp_.c_str());
  temp_.clear();
}

namespace {

// The refusal as the first sentence of a longer message.
std::string RefusalSentence(std::string_view refusal) {
  std::string text(refusal);
  if (text.empty() || text.back() != '.') text += '.';
  return text;
}

}  // namespace

std::string DataFileRefusalAtLine(std::string_view refusal, std::string_view file, std::size_t line) {
  return RefusalSentence(refusal) + " Line " + std::to_string(line) + " of the " + std::string(file);
}

std::string DataFileRefusalAtEnd(std::string_view refusal, std::string_view file, std::size_t line) {
  return RefusalSentence(refusal) + " The " + std::string(file) + " ends after its line " + std::to_string(line);
}

std::string DataFileRealText(double value) {
  // The number form writes a blank for the sign of every zero; a negative
  // zero keeps its minus so that a grid read back is the grid written.
  if (value == 0.0 && std::signbit(value)) {
    std::string text = StrOf(0.0);
    if (!text.empty()) text[0] = '-';
    return text;
  }
  return StrOf(value);
}

Str255 Str255CutAt255(std::string_view text) {
  Str255 s;
  s.SetBytes(text.substr(0, Str255::kMaxLength));
  return s;
}
