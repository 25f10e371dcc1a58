// The point-cloud text file and the reconstruction of normals.
#include "polyhedra/PointCloudFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <utility>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/Vectors.h"
#include "polyhedra/PointClouds.h"
#include "polyhedra/TriangleArrays.h"
#include "shell/DataFileText.h"
#include "shell/LongCommands.h"
#include "toolbox/NumberText.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {
constexpr const char* kHeader = "PointCloud";
constexpr const char* kParameters = "Parameters";
constexpr const char* kScale = "Graphics Scale = ";
constexpr const char* kNormals = "Normals to Surface at Point Cloud Points";
constexpr const char* kRefusal = "Not a Valid PointCloud File.";
constexpr const char* kFileName = "PointCloud file";
}  // namespace

std::string PCLCoordinate(double value) {
  // A zero is written without a sign; every other value keeps its own, so a
  // negative number however small is read back negative.
  if (value == 0.0) value = 0.0;
  // The shortest text that reads back as the same double: at most 24
  // characters, well within the 255 the reader keeps of a line.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string PCLScientific(double value) {
  if (value == 0.0) value = 0.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.16E", std::fabs(value));
  std::string text = buf;
  const std::size_t e = text.find('E');
  if (e != std::string::npos && e + 2 < text.size()) {
    // The exponent with its sign and three digits.
    const int exponent = std::atoi(text.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text = text.substr(0, e) + tail;
  }
  return (std::signbit(value) ? "-" : " ") + text;
}

bool SavePointCloudAsPCLFile(std::ostream& out) {
  std::int32_t N = std::clamp<std::int32_t>(NumPointsInCloud, 0, kMaxPointsInCloud);
  if (ThePointCloud == nullptr || ThePointCloudNormals == nullptr) N = 0;
  out << kHeader << '\n' << GraphicsWindowTitle.ToStdString() << '\n' << N << '\n';
  auto writePoints = [&out, N](const PointCloudArray& a) {
    for (std::int32_t i = 1; i <= N; ++i)
      out << PCLCoordinate(a[i].X) << '\n' << PCLCoordinate(a[i].Y) << '\n' << PCLCoordinate(a[i].Z) << '\n' << " \n";
  };
  if (N > 0) writePoints(*ThePointCloud);
  out << kParameters << '\n';
  for (const double v : {AA, BB, CC, DD, EE, FF, GG, HH, II}) out << PCLScientific(v) << '\n';
  out << " \n" << kScale << '\n' << Graphic_Scale << '\n' << kNormals << '\n';
  if (N > 0) writePoints(*ThePointCloudNormals);
  out.flush();
  return static_cast<bool>(out);
}

namespace {

// A refusal, already told to the user.
struct Refusal {};

// Reads the file line by line, counting the lines; a number is the whole of
// its line (blanks around it allowed), as the program writes it. A line ends
// at "\n" or "\r\n". Whatever is missing, out of place or not wholly a number
// is told to the user, naming the line, and ends the reading (Refusal).
class PCLReader {
 public:
  explicit PCLReader(std::istream& in) : in_(in) {}
  // The next line (its first 255 characters); false at the end of the file.
  bool TryLine(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++number_;
    blank_ = line.find_first_not_of(" \t") == std::string::npos;
    cut_ = line.size() > 255;
    if (cut_) line.resize(255);
    return true;
  }
  // The next line, which must be there.
  std::string Line() {
    std::string line;
    if (!TryLine(line)) Refuse(DataFileRefusalAtEnd(kRefusal, kFileName, static_cast<std::size_t>(number_)) + ".");
    return line;
  }
  // The blank line after each point and after the parameters.
  void Blank() {
    Line();
    if (!blank_) Refuse(At() + " should be blank.");
  }
  double Number() {
    const std::string line = Line();
    double value = 0.0;
    // A line longer than the 255 characters kept holds more than the number
    // read from its front.
    if (cut_ || !ParseDataFileReal(line, value) || !std::isfinite(value)) Refuse(At() + " holds no finite number.");
    return value;
  }
  // A whole number within lo .. hi; beyond them the refusal's message is
  // outOfRange(the number as written, the line's number).
  template <typename Message>
  long long Integer(long long lo, long long hi, Message outOfRange) {
    const std::string line = Line();
    const std::string text = WithoutBlanks(line);
    const char* start = text.c_str();
    const char* const end = start + text.size();
    if (start != end && *start == '+') ++start;
    long long value = 0;
    const auto [stop, ec] = std::from_chars(start, end, value);
    // Digits beyond 64 bits are still a whole number, one out of range.
    const bool digits = start != end && stop == end && (ec == std::errc() || ec == std::errc::result_out_of_range);
    if (cut_ || !digits) Refuse(At() + " holds no whole number.");
    if (ec != std::errc() || value < lo || value > hi) Refuse(outOfRange(text, number_));
    return value;
  }
  vector Vector() {
    vector v;
    v.X = Number();
    v.Y = Number();
    v.Z = Number();
    return v;
  }
  // The start of the refusal of the line last read.
  std::string At() const { return DataFileRefusalAtLine(kRefusal, kFileName, static_cast<std::size_t>(number_)); }
  [[noreturn]] static void Refuse(const std::string& message) {
    TellUser(Str255CutAt255(message));
    throw Refusal{};
  }

 private:
  // The line without the blanks around it.
  static std::string WithoutBlanks(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
  }
  std::istream& in_;
  std::int64_t number_ = 0;
  bool cut_ = false;    // the last line was longer than the 255 characters kept
  bool blank_ = false;  // the last line held nothing but blanks (or nothing)
};

}  // namespace

PointCloudFileStatus ParsePointCloudFile(std::istream& in, PointCloudFileContents& c) {
  c = PointCloudFileContents{};
  const bool DeleteFlag = DeleteIsPressed();
  if (!in) return PointCloudFileStatus::Unreadable;
  PCLReader r(in);
  PointCloudFileContents read;
  try {
    std::string line;
    if (!r.TryLine(line) || line != kHeader) PCLReader::Refuse(kRefusal);
    read.Title = Str255CutAt255(r.Line());
    const auto N =
        static_cast<std::int32_t>(r.Integer(0, kMaxPointsInCloud, [](const std::string& n, std::int64_t line) {
          return "The PointCloud file holds " + n + " points (line " + std::to_string(line) +
                 "); a cloud holds 0 to 250000 points.";
        }));
    read.Points.reserve(static_cast<std::size_t>(N));
    for (std::int32_t i = 1; i <= N; ++i) {
      read.Points.push_back(r.Vector());
      r.Blank();
    }
    if (r.Line() != kParameters) PCLReader::Refuse(r.At() + " should read \"Parameters\".");
    for (double& v : read.Parameters) v = r.Number();
    r.Blank();
    r.Line();  // "Graphics Scale = "
    read.GraphicScale =
        static_cast<std::int32_t>(r.Integer(1, INT32_MAX, [](const std::string& n, std::int64_t line) {
          return "The PointCloud file holds the graphics scale " + n + " (line " + std::to_string(line) +
                 "); the scale is 1 to 2147483647.";
        }));
    // The normals are there when their header follows; then all of them.
    if (r.TryLine(line) && line == kNormals) {
      read.Normals.reserve(static_cast<std::size_t>(N));
      for (std::int32_t i = 1; i <= N; ++i) {
        read.Normals.push_back(r.Vector());
        r.Blank();
      }
    }
  } catch (const Refusal&) {
    return PointCloudFileStatus::Refused;
  }
  read.ReconstructNormals = DeleteFlag;
  c = std::move(read);
  return PointCloudFileStatus::Read;
}

bool ApplyPointCloudFile(const PointCloudFileContents& c) {
  if (ThePointCloud == nullptr && !CreatePointCloudArrays()) return false;
  GraphicsWindowTitle = c.Title;
  const auto N = static_cast<std::int32_t>(c.Points.size());
  for (std::int32_t i = 1; i <= N; ++i) (*ThePointCloud)[i] = c.Points[static_cast<std::size_t>(i - 1)];
  NumPointsInCloud = CurrentNumberOfPointsInCloud = N;
  double* const parameters[] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II};
  for (std::size_t k = 0; k < 9; ++k) *parameters[k] = c.Parameters[k];
  Graphic_Scale = c.GraphicScale;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(c.Normals.size()); ++i)
    (*ThePointCloudNormals)[i] = c.Normals[static_cast<std::size_t>(i - 1)];
  if (c.ReconstructNormals) ReconstructNormalsFromCloud();
  return true;
}

bool ReadPointCloudFromPCLFile(std::istream& in) {
  PointCloudFileContents c;
  switch (ParsePointCloudFile(in, c)) {
    case PointCloudFileStatus::Unreadable: return false;
    case PointCloudFileStatus::Refused: return true;
    case PointCloudFileStatus::Read: break;
  }
  return ApplyPointCloudFile(c);
}

// ---------------------------------------------------------------------------
// Reconstruction of the normals
// ---------------------------------------------------------------------------

std::vector<std::int32_t> SortAsArrays(const std::vector<double>& Keys, std::int32_t N) {
  N = std::clamp<std::int32_t>(N, 0, static_cast<std::int32_t>(Keys.size()) - 1);
  std::vector<double> copy(Keys.begin(), Keys.begin() + N + 1);
  std::vector<std::int32_t> key(static_cast<std::size_t>(N) + 1);
  DescendingIndexSort(copy, N, key);
  key[0] = 0;
  return key;
}

namespace {
// Places of the points in the descending x, y and z orders.
std::vector<std::int32_t> gAxKey, gAxInv, gAyInv, gAzInv;
std::int32_t gOrderedPoints = 0;

std::int32_t CloudSize() {
  if (ThePointCloud == nullptr || ThePointCloudNormals == nullptr) return 0;
  return std::clamp<std::int32_t>(std::min(NumPointsInCloud, CurrentNumberOfPointsInCloud), 0, kMaxPointsInCloud);
}
}  // namespace

void MakeCloudCoordinateOrders() {
  const std::int32_t N = CloudSize();
  gOrderedPoints = N;
  std::vector<double> coord(static_cast<std::size_t>(N) + 1);
  std::vector<std::int32_t> key(static_cast<std::size_t>(N) + 1);
  gAxKey.assign(static_cast<std::size_t>(N) + 1, 0);
  gAxInv.assign(static_cast<std::size_t>(N) + 1, 0);
  gAyInv.assign(static_cast<std::size_t>(N) + 1, 0);
  gAzInv.assign(static_cast<std::size_t>(N) + 1, 0);
  const auto order = [&](double vector::*axis, std::vector<std::int32_t>& inv, bool keepKey) {
    for (std::int32_t i = 1; i <= N; ++i) coord[i] = (*ThePointCloud)[i].*axis;
    SortByCoordinates(coord, N, key);
    for (std::int32_t j = 1; j <= N; ++j) {
      if (keepKey) gAxKey[j] = key[j];
      inv[key[j]] = j;
    }
  };
  order(&vector::X, gAxInv, true);
  order(&vector::Y, gAyInv, false);
  order(&vector::Z, gAzInv, false);
  MicroPause(NormalReconstructionPauseMicroseconds);
}

std::vector<std::int32_t> NeighboursOfCloudPoint(std::int32_t J) {
  const std::int32_t N = gOrderedPoints;
  std::vector<std::int32_t> FN;
  if (N < 6 || J < 1 || J > N) return FN;
  const std::int32_t NX = gAxInv[J], NY = gAyInv[J], NZ = gAzInv[J];
  std::int32_t L = MyRound(0.9 * std::sqrt(static_cast<double>(N)) + 1.0);
  while (FN.size() < 6) {
    L = std::min(2 * L, 2 * N);
    const std::int32_t NX1 = std::max(1, NX - L), NXL = std::min(N, NX + L);
    const std::int32_t NY1 = std::max(1, NY - L), NYL = std::min(N, NY + L);
    const std::int32_t NZ1 = std::max(1, NZ - L), NZL = std::min(N, NZ + L);
    for (std::int32_t FX = NX1; FX <= NXL; ++FX) {
      const std::int32_t MX = gAxKey[FX];
      if (NY1 <= gAyInv[MX] && gAyInv[MX] <= NYL && NZ1 <= gAzInv[MX] && gAzInv[MX] <= NZL &&
          std::find(FN.begin(), FN.end(), MX) == FN.end()) {
        FN.push_back(MX);
        if (FN.size() > 10) break;
      }
    }
  }
  // ShortDistances: J out of the list (or the last entry), then the rest by
  // distance from J, farthest first.
  const auto self = std::find(FN.begin(), FN.end(), J);
  if (self != FN.end())
    FN.erase(self);
  else
    FN.pop_back();
  const auto F = static_cast<std::int32_t>(FN.size());
  std::vector<double> NearDi(static_cast<std::size_t>(F) + 1, 0.0);
  const vector& P = (*ThePointCloud)[J];
  for (std::int32_t K = 1; K <= F; ++K) NearDi[K] = Norm(VectorDiffFcn(P, (*ThePointCloud)[FN[K - 1]]));
  const std::vector<std::int32_t> AKey = SortAsArrays(NearDi, F);
  std::vector<std::int32_t> ordered(static_cast<std::size_t>(F));
  for (std::int32_t K = 1; K <= F; ++K) ordered[K - 1] = FN[AKey[K] - 1];
  return ordered;
}

vector NormalFromNeighbours(std::int32_t J, const std::vector<std::int32_t>& Neighbours) {
  std::vector<vector> S;
  const vector& P = (*ThePointCloud)[J];
  for (const std::int32_t k : Neighbours) {
    vector s = VectorDiffFcn(P, (*ThePointCloud)[k]);
    WhenPossibleNormalize(s);
    S.push_back(s);
  }
  if (S.size() < 3) return vector{1.0, 0.0, 0.0};
  auto toEnd = [&S](std::size_t k) { std::rotate(S.begin() + static_cast<std::ptrdiff_t>(k), S.begin() + static_cast<std::ptrdiff_t>(k) + 1, S.end()); };
  auto bad = [](double c) { return c > 0.98 || c < -0.9; };
  if (bad(DotProd(S[0], S[1]))) toEnd(1);
  if (bad(DotProd(S[0], S[2])) || bad(DotProd(S[1], S[2]))) toEnd(2);
  const vector N1 = CrossFcn(S[0], S[1]), N2 = CrossFcn(S[0], S[2]), N3 = CrossFcn(S[1], S[2]);
  auto sgn = [](double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); };
  const double SIG12 = sgn(DotProd(N1, N2)), SIG13 = sgn(DotProd(N1, N3));
  vector NA = VectorSumFcn(VectorSumFcn(N1, ScalarTimesVector(SIG12, N2)), ScalarTimesVector(SIG13, N3));
  WhenPossibleNormalize(NA);
  return NA;
}

void ReconstructNormalsFromCloud() {
  const std::int32_t N = CloudSize();
  if (N < 6) {
    TellUser(Str255CutAt255("At least 6 points are needed to reconstruct the normals."));
    return;
  }
  MakeCloudCoordinateOrders();
  double R = 1.0;
  for (std::int32_t J = 1; J <= N; ++J) {
    const vector NA = NormalFromNeighbours(J, NeighboursOfCloudPoint(J));
    R = std::min(R, std::fabs(DotProd(NA, (*ThePointCloudNormals)[J])));
    (*ThePointCloudNormals)[J] = NA;
  }
  TellUser(Str255CutAt255("numPointsInCloud= " + StrOf(N) + "\r" + "scalar product > " + StrOf(R)));
}
