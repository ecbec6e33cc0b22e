#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "data/data_fields.h"
#include "data/data_file_error.h"
#include "data/data_lines.h"
#include "data/npy_file.h"
#include "data/point_columns.h"
#include "data/scattered_grid.h"
#include "data/surface_data.h"
#include "data/surface_data_grid.h"

namespace quil {

namespace {

// Lines of fewer values, in a data set of at least twice as many lines, could as well be columns
// of points (x, y, time, height, ...): read as a matrix, but the reading is told.
constexpr std::size_t kFewestMatrixColumnsWithoutNotice = 10;

std::string_view TrimmedComment(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '#')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; });
}

// The state of one reading: the data sets so far, the one being read, and where they came from.
class TSurfaceDataParser {
 public:
  TSurfaceDataParser(TDataLineReader& lines, const TDataReadOptions& options)
      : lines_(lines), options_(options), form_(options.Form) {}

  TSurfaceDataSets Parse();

 private:
  // Failures of the current line, and of the file as a whole.
  [[noreturn]] void Fail(const std::string& message) const;
  [[noreturn]] void FailFile(const std::string& message) const;
  const std::string& File() const { return lines_.FileName(); }
  std::string Line() const { return std::to_string(lines_.LineNumber()); }
  void CheckPointCount(std::size_t count) const;
  void TakeContentLine(std::string_view content);
  void StartSet();
  void FinishSet();
  void TakeFirstDataLine(std::string_view content);
  void TakeFirstSetLine();
  void TakeColumnNames();
  // Whether a header one name short of the lines, or beginning with an empty name, heads a
  // column of row names.
  bool HeadsRowNames(std::string_view header, std::size_t columns) const;
  void FindRowNames();
  void TakeDataLine();
  void TakePoint();
  void TakeMatrixRow();
  bool TakePlainMatrixRow(std::string_view content);
  double Number(std::string_view field) const;
  std::string FieldTextAt(int line, int column) const;
  void Reserve();

  TDataLineReader& lines_;
  const TDataReadOptions& options_;
  TDataForm form_;
  TFieldSeparator separator_ = TFieldSeparator::Blank;
  TNumberSpelling spelling_;
  std::vector<std::string_view> fields_;
  bool formFixed_ = false;
  std::size_t fileColumns_ = 0;
  TPointColumns pointColumns_;
  TPointColumnNames names_;
  // The header's names of the x, y and height columns of points.
  std::string headerNames_[3];
  std::string fileHeader_;
  std::string notice_;
  // Read as a matrix by the automatic rule although its lines could be points.
  bool guessedMatrix_ = false;
  // The comment line since the last data line: the next data set's name.
  std::string pendingName_;
  int setCount_ = 0;
  bool inSet_ = false;
  bool keepSet_ = false;
  // The data set being read.
  TSurfaceData data_;
  std::string setHeader_;
  std::size_t setColumns_ = 0;
  bool rowNames_ = false;
  bool rowNamesAreNumbers_ = true;
  std::vector<uint32_t> pointLines_;
  std::vector<TSurfaceData> sets_;
};

void TSurfaceDataParser::Fail(const std::string& message) const {
  throw EDataFileError(message, lines_.FileName(), lines_.LineNumber());
}

void TSurfaceDataParser::FailFile(const std::string& message) const {
  throw EDataFileError(message, lines_.FileName(), 0);
}

void TSurfaceDataParser::CheckPointCount(std::size_t count) const {
  if (static_cast<int64_t>(count) > kMaxDataPoints)
    FailFile(QuilFormat(QuilMsg_DataFileTooLarge, File(), std::to_string(kMaxDataPoints)));
}

double TSurfaceDataParser::Number(std::string_view field) const {
  const auto value = ParseDataNumber(field, spelling_);
  if (!value) {
    // A field of a binary-looking line can be long; the start tells what it was.
    constexpr std::size_t kShown = 40;
    const std::string text = UnquotedField(field);
    const std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    Fail(QuilFormat(QuilMsg_DataFileNumber, File(), Line(), shown));
  }
  return *value;
}

// A value as the file wrote it, read again from its line: the reading keeps no text per point.
std::string TSurfaceDataParser::FieldTextAt(int line, int column) const {
  TDataLineReader again(File());
  std::string_view text;
  while (again.Next(text))
    if (again.LineNumber() == line) {
      std::vector<std::string_view> fields;
      SplitDataFields(DataContent(text), separator_, fields);
      const auto at = static_cast<std::size_t>(pointColumns_.Index[column]);
      return at < fields.size() ? UnquotedField(fields[at]) : std::string();
    }
  return {};
}

// The first line with values fixes the separator, the spelling of numbers and (automatically)
// the form.
void TSurfaceDataParser::TakeFirstDataLine(std::string_view content) {
  formFixed_ = true;
  separator_ = options_.Separator != TFieldSeparator::Auto ? options_.Separator : FindFieldSeparator(content);
  spelling_.DecimalComma = separator_ == TFieldSeparator::Semicolon;
  spelling_.Missing = options_.Missing;
  SplitDataFields(content, separator_, fields_);
  fileColumns_ = fields_.size();
  if (form_ == TDataForm::Auto && !options_.Columns.empty()) form_ = TDataForm::Points;
  if (form_ == TDataForm::Auto && HeadsRowNames(fileHeader_, fileColumns_)) form_ = TDataForm::Matrix;
  if (form_ == TDataForm::Auto) {
    form_ = fileColumns_ == 3 ? TDataForm::Points : TDataForm::Matrix;
    guessedMatrix_ = fileColumns_ > 3 && fileColumns_ < kFewestMatrixColumnsWithoutNotice;
  }
  if (form_ == TDataForm::Points) TakeColumnNames();
}

void TSurfaceDataParser::TakeColumnNames() {
  std::vector<std::string_view> header;
  if (!fileHeader_.empty()) SplitDataFields(fileHeader_, separator_, header);
  std::vector<std::string> names;
  for (const std::string_view name : header) names.push_back(UnquotedField(name));
  pointColumns_ = FindPointColumns(options_.Columns, names, File());
  const int needed = *std::max_element(pointColumns_.Index, pointColumns_.Index + 3) + 1;
  if (static_cast<int>(fileColumns_) < needed)
    Fail(QuilFormat(QuilMsg_DataFilePointFields, File(), Line(), std::to_string(fileColumns_), std::to_string(needed),
                    pointColumns_.Described));
  const auto nameOf = [&](int column) {
    const auto at = static_cast<std::size_t>(pointColumns_.Index[column]);
    return at < names.size() ? names[at] : std::string();
  };
  for (int column = 0; column < 3; ++column) headerNames_[column] = nameOf(column);
  if (!headerNames_[0].empty()) names_.X = headerNames_[0];
  if (!headerNames_[1].empty()) names_.Y = headerNames_[1];
  if (!headerNames_[2].empty()) names_.Height = headerNames_[2];
  names_.FieldText = [this](int line, int column) { return FieldTextAt(line, column); };
}

// A matrix header one name short, or beginning with an empty name, heads a first column of row
// names (R's write.csv, pandas' to_csv with its index); names that are numbers place the columns.
bool TSurfaceDataParser::HeadsRowNames(std::string_view header, std::size_t columns) const {
  if (header.empty()) return false;
  std::vector<std::string_view> names;
  SplitDataFields(header, separator_, names);
  return names.size() + 1 == columns || (names.size() == columns && UnquotedField(names.front()).empty());
}

void TSurfaceDataParser::FindRowNames() {
  rowNames_ = HeadsRowNames(setHeader_, setColumns_);
  if (!rowNames_) return;
  std::vector<std::string_view> header;
  SplitDataFields(setHeader_, separator_, header);
  if (header.size() == setColumns_) header.erase(header.begin());
  std::vector<double> places;
  for (const std::string_view name : header) {
    const auto value = ParseDataNumber(name, spelling_);
    if (!value || std::isnan(*value)) return;
    places.push_back(*value);
  }
  data_.ColumnValues = std::move(places);
}

void TSurfaceDataParser::Reserve() {
  // Every line with content of the data set may be data: its storage is taken once, and blank
  // or comment lines and the data sets left out take none.
  const std::vector<std::size_t>& counted = lines_.SetContentLines();
  const auto set = static_cast<std::size_t>(setCount_ - 1);
  const std::size_t lines = set < counted.size() ? counted[set] : 0;
  if (form_ == TDataForm::Points) {
    const std::size_t points = std::min<std::size_t>(lines, kMaxDataPoints + 1);
    data_.X.reserve(points);
    data_.Y.reserve(points);
    data_.Z.reserve(points);
    pointLines_.reserve(points);
  } else {
    data_.Y.reserve(std::min<std::size_t>(lines * setColumns_, kMaxDataPoints + 1));
  }
}

void TSurfaceDataParser::TakeFirstSetLine() {
  setColumns_ = fields_.size();
  if (form_ == TDataForm::Matrix) {
    FindRowNames();
    data_.Columns = static_cast<int>(std::min<std::size_t>(setColumns_ - (rowNames_ ? 1 : 0), kMaxDataPoints + 1));
  }
  Reserve();
}

void TSurfaceDataParser::TakeDataLine() {
  const std::size_t expected = form_ == TDataForm::Points ? fileColumns_ : setColumns_;
  if (fields_.size() != expected)
    Fail(QuilFormat(QuilMsg_DataFileRagged, File(), Line(), std::to_string(fields_.size()), std::to_string(expected)));
  if (form_ == TDataForm::Points)
    TakePoint();
  else
    TakeMatrixRow();
}

void TSurfaceDataParser::TakePoint() {
  const std::string_view texts[3] = {fields_[static_cast<std::size_t>(pointColumns_.Index[0])],
                                     fields_[static_cast<std::size_t>(pointColumns_.Index[1])],
                                     fields_[static_cast<std::size_t>(pointColumns_.Index[2])]};
  const double x = Number(texts[0]);
  const double z = Number(texts[1]);
  const double y = Number(texts[2]);
  if (!std::isfinite(x)) Fail(QuilFormat(QuilMsg_DataFilePosition, File(), Line(), names_.X, UnquotedField(texts[0])));
  if (!std::isfinite(z)) Fail(QuilFormat(QuilMsg_DataFilePosition, File(), Line(), names_.Y, UnquotedField(texts[1])));
  if (std::isinf(y)) Fail(QuilFormat(QuilMsg_DataFileInfinite, File(), Line(), UnquotedField(texts[2])));
  CheckPointCount(data_.X.size() + 1);
  data_.X.push_back(x);
  data_.Y.push_back(y);
  data_.Z.push_back(z);
  pointLines_.push_back(static_cast<uint32_t>(lines_.LineNumber()));
}

void TSurfaceDataParser::TakeMatrixRow() {
  std::size_t first = 0;
  if (rowNames_) {
    first = 1;
    const auto place = ParseDataNumber(fields_.front(), spelling_);
    rowNamesAreNumbers_ = rowNamesAreNumbers_ && place && !std::isnan(*place);
    if (rowNamesAreNumbers_) data_.RowValues.push_back(*place);
  }
  CheckPointCount(data_.Y.size() + fields_.size() - first);
  for (std::size_t i = first; i < fields_.size(); ++i) {
    const double y = Number(fields_[i]);
    if (std::isinf(y)) Fail(QuilFormat(QuilMsg_DataFileInfinite, File(), Line(), UnquotedField(fields_[i])));
    data_.Y.push_back(y);
  }
  ++data_.Rows;
}

// A row of finite numbers between blanks, as most matrices are, is read where it lies in the
// buffer. Anything else (quotes, a word for a missing value, an infinity, too few or too many
// numbers) is left to the general way, which reads it or says what is wrong; nothing is kept of
// the attempt.
bool TSurfaceDataParser::TakePlainMatrixRow(std::string_view content) {
  const std::size_t before = data_.Y.size();
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r'; };
  const char* p = content.data();
  const char* const end = p + content.size();
  for (;;) {
    while (p != end && isBlank(*p)) ++p;
    if (p == end) break;
    double value = 0;
    const auto [next, error] = std::from_chars(p, end, value);
    if (error != std::errc() || (next != end && !isBlank(*next)) || !std::isfinite(value) ||
        data_.Y.size() - before == setColumns_) {
      data_.Y.resize(before);
      return false;
    }
    data_.Y.push_back(value);
    p = next;
  }
  if (data_.Y.size() - before != setColumns_) {
    data_.Y.resize(before);
    return false;
  }
  CheckPointCount(data_.Y.size());
  ++data_.Rows;
  return true;
}

void TSurfaceDataParser::StartSet() {
  ++setCount_;
  inSet_ = true;
  keepSet_ = options_.Index < 0 || options_.Index == setCount_ - 1;
  data_ = TSurfaceData();
  data_.Name = pendingName_.empty() ? "data set " + std::to_string(setCount_) : pendingName_;
  pendingName_.clear();
  setHeader_.clear();
  setColumns_ = 0;
  rowNames_ = false;
  rowNamesAreNumbers_ = true;
  pointLines_.clear();
}

void TSurfaceDataParser::TakeContentLine(std::string_view content) {
  if (setColumns_ == 0 && setHeader_.empty() && IsHeaderLine(content)) {
    setHeader_ = content;
    if (fileHeader_.empty() && !formFixed_) fileHeader_ = content;
    return;
  }
  if (!formFixed_) TakeFirstDataLine(content);
  data_.Form = form_;
  if (!keepSet_) {
    setColumns_ = 1;
    return;
  }
  const bool plainMatrix = form_ == TDataForm::Matrix && setColumns_ != 0 && separator_ == TFieldSeparator::Blank &&
                           !rowNames_ && spelling_.Missing.empty() && !spelling_.DecimalComma;
  if (plainMatrix && TakePlainMatrixRow(content)) return;
  SplitDataFields(content, separator_, fields_);
  if (setColumns_ == 0) TakeFirstSetLine();
  TakeDataLine();
}

void TSurfaceDataParser::FinishSet() {
  inSet_ = false;
  if (!keepSet_) return;
  if (setColumns_ == 0) FailFile(QuilFormat(QuilMsg_DataFileEmpty, File()));
  if (!rowNamesAreNumbers_) data_.RowValues.clear();
  data_.XName = headerNames_[0];
  data_.YName = headerNames_[1];
  data_.HeightName = headerNames_[2];
  const bool resample = form_ == TDataForm::Points && (options_.GridColumns != 0 || options_.GridRows != 0);
  if (resample)
    data_ = GridScatteredPoints(data_, options_.GridColumns, options_.GridRows, File());
  else if (form_ == TDataForm::Points)
    CheckPointGrid(data_, pointLines_, File(), names_);
  else
    CheckMatrixGrid(data_, File());
  if (data_.PointCount() == 0) FailFile(QuilFormat(QuilMsg_DataFileEmpty, File()));
  CheckValueRanges(data_, File());
  if (guessedMatrix_ && static_cast<std::size_t>(data_.Rows) >= 2 * fileColumns_)
    notice_ = QuilFormat(QuilMsg_DataFileAmbiguous, File(), std::to_string(fileColumns_));
  sets_.push_back(std::move(data_));
}

TSurfaceDataSets TSurfaceDataParser::Parse() {
  std::string_view line;
  int blankLines = 0;
  while (lines_.Next(line)) {
    const std::string_view content = DataContent(line);
    if (content.empty()) {
      if (IsBlankLine(line))
        ++blankLines;
      else
        pendingName_ = TrimmedComment(line);
      continue;
    }
    // One blank line ends a scan line (a grid row), two or more a data set.
    if (blankLines >= 2 && inSet_) FinishSet();
    blankLines = 0;
    if (!inSet_) StartSet();
    pendingName_.clear();
    TakeContentLine(content);
  }
  if (inSet_) FinishSet();
  if (setCount_ == 0) FailFile(QuilFormat(QuilMsg_DataFileEmpty, File()));
  if (options_.Index >= setCount_)
    FailFile(QuilFormat(QuilMsg_DataFileIndex, File(), std::to_string(setCount_), std::to_string(setCount_ - 1),
                        std::to_string(options_.Index)));
  return {std::move(sets_), std::move(notice_)};
}

}  // namespace

int64_t TSurfaceData::PointCount() const {
  int64_t count = 0;
  for (const double y : Y) count += std::isnan(y) ? 0 : 1;
  return count;
}

TSurfaceDataSets ReadSurfaceDataSets(const std::string& fileName, const TDataReadOptions& options) {
  if (IsNpyFile(fileName)) {
    if (options.Index > 0)
      throw EDataFileError(QuilFormat(QuilMsg_DataFileIndex, fileName, "1", "0", std::to_string(options.Index)), fileName, 0);
    return {{ReadNpyFile(fileName)}, {}};
  }
  TDataLineReader lines(fileName);
  return TSurfaceDataParser(lines, options).Parse();
}

TSurfaceData ReadSurfaceData(const std::string& fileName, const TDataReadOptions& options) {
  TSurfaceDataSets read = ReadSurfaceDataSets(fileName, options);
  if (read.Sets.size() > 1)
    throw EDataFileError(QuilFormat(QuilMsg_DataFileSeveralSets, fileName, std::to_string(read.Sets.size())), fileName, 0);
  return std::move(read.Sets.front());
}

TSurfaceData ReadSurfaceData(const std::string& fileName, TDataForm form) {
  TDataReadOptions options;
  options.Form = form;
  return ReadSurfaceData(fileName, options);
}

}  // namespace quil
