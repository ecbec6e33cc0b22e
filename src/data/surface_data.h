#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quil {

class TCustom3DSeries;

/// The two ways a data file lays out a surface.
enum class TDataForm {
  /// Three values a line are points, any other count a matrix (see ReadSurfaceDataSets).
  Auto,
  /// One point a line: x, y, height.
  Points,
  /// One grid row a line: the heights of row y, column x being the value's place in the line.
  Matrix,
};

/// How the values of a data line are separated.
enum class TFieldSeparator { Auto, Comma, Semicolon, Tab, Blank };

/// How to read a data file; the default reads it by the rules of ReadSurfaceDataSets.
struct TDataReadOptions {
  TDataForm Form = TDataForm::Auto;  ///< points, a matrix, or decided by the file
  /// Points: the columns of the file's x, y and height, each a 1-based number or a name of the
  /// header line; none: columns 1, 2 and 3. Giving them reads the file as points.
  std::vector<std::string> Columns;
  /// The one data set to read (0-based, blocks separated by two blank lines); -1: all of them.
  int Index = -1;
  /// A field written so is a hole, as "NA", "nan" and an empty field are.
  std::string Missing;
  TFieldSeparator Separator = TFieldSeparator::Auto;  ///< what separates values; Auto: found from the first data line
  /// Unless both are 0: scattered points are resampled onto a grid of this many columns (along x)
  /// and rows (along y) over their range, by linear interpolation over their Delaunay
  /// triangulation (see GridScatteredPoints).
  int GridColumns = 0;
  int GridRows = 0;  ///< see GridColumns
};

/// The most points a data file may hold: the most cells a grid index can have.
inline constexpr int64_t kMaxDataPoints = int64_t{1} << 25;

/// A surface read from a data file, checked but not yet given to a series. Heights that are NaN
/// are holes: the point is left out, so the surface leaves out the cells around it.
struct TSurfaceData {
  TDataForm Form = TDataForm::Points;  ///< how the file was read
  /// Points: X (the file's x), Y (heights) and Z (the file's y) in file order. Matrix: Y only,
  /// row after row.
  std::vector<double> X;
  std::vector<double> Y;  ///< see X
  std::vector<double> Z;  ///< see X
  int Columns = 0;  ///< matrix: values a row
  int Rows = 0;  ///< matrix: rows
  /// Matrix: the x of each column and the y of each row, when the file gives them (a header of
  /// numbers, row names that are numbers); empty: 0, 1, 2, ...
  std::vector<double> ColumnValues;
  std::vector<double> RowValues;  ///< see ColumnValues
  /// The X and Z values are not consecutive integers, so the grid must match them exactly.
  bool IrregularGrid = false;
  /// The names a header line gives the columns, for axis titles; empty without a header. The
  /// file's x is the series' X, its y the series' depth (Z) and its height the series' Y.
  std::string XName;
  std::string YName;  ///< see XName
  std::string HeightName;  ///< see XName
  /// The data set's name: the comment line above it, else "data set N" (1-based).
  std::string Name;

  /// Points with a height, holes left out.
  int64_t PointCount() const;
};

/// Every data set a file holds, and how the file was read where it could be read either way.
struct TSurfaceDataSets {
  std::vector<TSurfaceData> Sets;  ///< in file order
  /// One line saying how a file that could also be read the other way was read, and the option
  /// that reads it the other way; empty when the file left no choice.
  std::string Notice;
};

/// Reads and checks a data file.
///
/// A 2-D NumPy array (.npy: any integer, boolean or floating dtype, either byte order, C or
/// Fortran order) is a matrix. Any other file is text: one line a point or a grid row, the values
/// separated by semicolons, commas, tabs or blanks (found from the first data line, or
/// Separator); a semicolon file reads "," as the decimal mark. Fields may be quoted as CSV
/// writers quote them. "#" starts a comment; one blank line is nothing (gnuplot's scan lines),
/// two or more separate data sets (each named by the comment line above it). A first line
/// without a number written unquoted, or beginning with a separator, is a header. Numbers are
/// decimal with an optional exponent; "nan", "NA", an empty field and Missing are holes.
///
/// Form: three values a line are points (x, y, height), any other count a matrix; four to nine
/// values a line in a data set of at least twice as many lines could be columns of points, so
/// Notice says how the file was read and names --points.
/// A matrix whose header begins with an empty name, or is one name short, has row names in its
/// first column: the header's names are the columns' x and the row names the rows' y when they
/// are numbers, else the places count.
///
/// Points must form a grid: each x with each y, at least a quarter of those places holding a
/// point; otherwise (scattered points) the file is refused unless GridColumns and GridRows
/// resample them.
///
/// Everything that does not make a surface raises EDataFileError, one line naming the file and,
/// where one line is at fault, that line, with values as the file wrote them.
TSurfaceDataSets ReadSurfaceDataSets(const std::string& fileName, const TDataReadOptions& options = {});

/// The one surface of a file: a file of several data sets needs options.Index.
TSurfaceData ReadSurfaceData(const std::string& fileName, const TDataReadOptions& options = {});
TSurfaceData ReadSurfaceData(const std::string& fileName, TDataForm form);

/// Replaces the series' points with the data, in one update: a matrix value at column x of row z
/// becomes the point (x, height, z). A grid series is told whether its grid is irregular.
void LoadSurfaceData(TCustom3DSeries& series, const TSurfaceData& data);

/// Fills `row` (the matrix's Columns values) with the heights of grid row `index`, counted from
/// 0; NaN is a hole.
using TSurfaceRowReader = std::function<void(int index, std::span<double> row)>;
/// Loads a matrix whose heights stay where the caller keeps them (a program's own array), so
/// that they are copied once, into the series: as LoadSurfaceData with `layout` (Columns, Rows
/// and, where given, ColumnValues, RowValues and IrregularGrid; its Y is not read), each row's
/// heights read through `rows`. An exception from `rows` leaves the series empty.
void LoadSurfaceRows(TCustom3DSeries& series, const TSurfaceData& layout, const TSurfaceRowReader& rows);
/// Reads the file, then loads it: a file that cannot be read leaves the series as it was.
void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, const TDataReadOptions& options = {});
void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, TDataForm form);

}  // namespace quil
