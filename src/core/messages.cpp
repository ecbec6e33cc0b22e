/*
 * Defines the message variables declared in core/messages.h and fills or empties them as a group.
 * Texts pairs a reference to each variable with its English text. InitializeMessages walks that
 * table and copies every text into its variable, and FinalizeMessages walks it again to clear
 * them. NewLine is kept outside the table and is set and cleared by those two functions directly.
 * Before InitializeMessages runs and after FinalizeMessages, every variable here is an empty
 * string.
 */
#include "core/messages.h"

#include <functional>
#include <utility>
#include <vector>

namespace quil {

// Not in the Texts table. InitializeMessages and FinalizeMessages set and clear it by name, so a
// loop over Texts alone would leave it unchanged.
std::string NewLine;
// Filled with the size as text ("8"), not as a number, so a caller that needs the number has to
// convert it.
std::string QuilMsg_DefaultFontName;
std::string QuilMsg_DefaultFontSize;
std::string QuilMsg_DefValueFormat;
std::string QuilMsg_DefPercentFormat;
std::string QuilMsg_AxisMinMax;
std::string QuilMsg_AxisMaxMin;
std::string QuilMsg_AxisIncrementNeg;
std::string QuilMsg_AxisLogBase;
std::string QuilMsg_AxisLogNotPositive;
std::string QuilMsg_AxisLabelSep;
std::string QuilMsg_ValuesX;
std::string QuilMsg_ValuesY;
std::string QuilMsg_Series;
// From here on, several texts carry %d and %s placeholders, starting with two %d in this one.
// InitializeMessages copies them unchanged and checks neither their count nor their order.
std::string QuilMsg_SeriesDelete;
std::string QuilMsg_LegendFirstValue;
std::string QuilMsg_Default;
std::string QuilMsg_ThemeLumora;
std::string QuilMsg_ThemeExcel;
std::string QuilMsg_ThemeVictorian;
std::string QuilMsg_ThemePastels;
std::string QuilMsg_ThemeSolid;
std::string QuilMsg_ThemeClassic;
std::string QuilMsg_ThemeWeb;
std::string QuilMsg_ThemeModern;
std::string QuilMsg_ThemeRainbow;
std::string QuilMsg_ThemeWinXP;
std::string QuilMsg_ThemeMacOS;
std::string QuilMsg_ThemeWinVista;
std::string QuilMsg_ThemeGrayScale;
std::string QuilMsg_ThemeOpera;
std::string QuilMsg_ThemeWarm;
std::string QuilMsg_ThemeCool;
std::string QuilMsg_ThemeBlack;
std::string QuilMsg_Metro;
std::string QuilMsg_iOSPalette;
std::string QuilMsg_AndroidPalette;
std::string QuilMsg_LookoutPalette;
std::string QuilMsg_SeawashPalette;
std::string QuilMsg_ActivityPalette;
std::string QuilMsg_Color;
std::string QuilMsg_UpToValue;
std::string QuilMsg_PaletteSteps;
std::string QuilMsg_PaletteFileOpen;
std::string QuilMsg_PaletteFileWrite;
std::string QuilMsg_PaletteFileEmpty;
std::string QuilMsg_PaletteFileLine;
std::string QuilMsg_PaletteFileTooMany;
std::string QuilMsg_PaletteFileTooLarge;
std::string QuilMsg_PaletteFileBinary;
std::string QuilMsg_FormFileOpen;
std::string QuilMsg_FormFileRead;
std::string QuilMsg_FormFileWrite;
std::string QuilMsg_FormFileContent;
std::string QuilMsg_NoValueAtXZ;
std::string QuilMsg_GridPosition;
std::string QuilMsg_GridSize;
std::string QuilMsg_GridTooManyValues;
std::string QuilMsg_DataFileOpen;
std::string QuilMsg_DataFileRead;
std::string QuilMsg_DataFileEmpty;
std::string QuilMsg_DataFileBinary;
std::string QuilMsg_DataFileLongLine;
std::string QuilMsg_DataFileNumber;
std::string QuilMsg_DataFileRagged;
std::string QuilMsg_DataFilePointFields;
std::string QuilMsg_DataFilePosition;
std::string QuilMsg_DataFileInfinite;
std::string QuilMsg_DataFileDuplicate;
std::string QuilMsg_DataFileTooSmall;
std::string QuilMsg_DataFileTooLarge;
std::string QuilMsg_DataFileScattered;
std::string QuilMsg_DataFileGridTooLarge;
std::string QuilMsg_DataFileNoColumn;
std::string QuilMsg_DataFileColumnNumber;
std::string QuilMsg_DataFileColumnCount;
std::string QuilMsg_DataFileIndex;
std::string QuilMsg_DataFileSeveralSets;
std::string QuilMsg_DataFileAmbiguous;
std::string QuilMsg_DataFilePlaces;
std::string QuilMsg_DataFileRange;
std::string QuilMsg_DataFileGridPoints;
std::string QuilMsg_DataFileNpy;
std::string QuilMsg_LegendPalette;
std::string QuilMsg_LegendPaletteDesc;

namespace {

// Only this one character goes into NewLine; no line feed follows it.
constexpr char QuilLineBreak = 13;

// Each variable with its English text.
const std::vector<std::pair<std::reference_wrapper<std::string>, const char*>>& Texts() {
  // Each entry holds a reference_wrapper because a vector cannot store plain references. The
  // wrapper points at the global itself, so assigning through it changes the variable the rest of
  // the library reads. The vector is a function-local static, built on the first call and kept
  // until the program ends, so InitializeMessages and FinalizeMessages walk the same table. A
  // variable with no entry here would stay empty after InitializeMessages.
  static const std::vector<std::pair<std::reference_wrapper<std::string>, const char*>> texts = {
      {QuilMsg_DefaultFontName, "Arial"},
      {QuilMsg_DefaultFontSize, "8"},
      {QuilMsg_DefValueFormat, "#,##0.###"},
      {QuilMsg_DefPercentFormat, "##0.## %"},
      {QuilMsg_AxisMinMax, "Axis Minimum Value must be <= Maximum"},
      {QuilMsg_AxisMaxMin, "Axis Maximum Value must be >= Minimum"},
      {QuilMsg_AxisIncrementNeg, "Axis increment must be >= 0"},
      {QuilMsg_AxisLogBase, "Axis Logarithmic Base should be <> 1 and > 0"},
      {QuilMsg_AxisLogNotPositive, "Logarithmic Axis Min and Max values should be >= 0"},
      {QuilMsg_AxisLabelSep, "Labels Separation % must be greater than 0"},
      {QuilMsg_ValuesX, "X"},
      {QuilMsg_ValuesY, "Y"},
      {QuilMsg_Series, "Series"},
      {QuilMsg_SeriesDelete, "Series Delete: ValueIndex %d out of bounds (0 to %d)."},
      {QuilMsg_LegendFirstValue, "Legend First Value must be >= 0"},
      {QuilMsg_Default, "Default"},
      {QuilMsg_ThemeLumora, "Lumora"},
      {QuilMsg_ThemeExcel, "Excel"},
      {QuilMsg_ThemeVictorian, "Victorian"},
      {QuilMsg_ThemePastels, "Pastels"},
      {QuilMsg_ThemeSolid, "Solid"},
      {QuilMsg_ThemeClassic, "Classic"},
      {QuilMsg_ThemeWeb, "Web"},
      {QuilMsg_ThemeModern, "Modern"},
      {QuilMsg_ThemeRainbow, "Rainbow"},
      {QuilMsg_ThemeWinXP, "Win. XP"},
      {QuilMsg_ThemeMacOS, "Mac OS"},
      {QuilMsg_ThemeWinVista, "Win. Vista"},
      {QuilMsg_ThemeGrayScale, "Gray scale"},
      {QuilMsg_ThemeOpera, "Opera"},
      {QuilMsg_ThemeWarm, "Warm"},
      {QuilMsg_ThemeCool, "Cool"},
      {QuilMsg_ThemeBlack, "BlackIsBack"},
      {QuilMsg_Metro, "Metro"},
      {QuilMsg_iOSPalette, "iOS"},
      {QuilMsg_AndroidPalette, "Android"},
      {QuilMsg_LookoutPalette, "Lookout"},
      {QuilMsg_SeawashPalette, "Seawash"},
      {QuilMsg_ActivityPalette, "Activity"},
      {QuilMsg_Color, "Color"},
      {QuilMsg_UpToValue, "Up to Value"},
      {QuilMsg_PaletteSteps, "Palette steps must not exceed %d"},
      {QuilMsg_PaletteFileOpen, "Cannot open palette file %s: %s"},
      {QuilMsg_PaletteFileWrite, "Cannot write palette file %s: %s"},
      {QuilMsg_PaletteFileEmpty, "Palette file %s holds no palette"},
      {QuilMsg_PaletteFileLine, "Palette file %s, line %d is not a colour followed by a value"},
      {QuilMsg_PaletteFileTooMany, "Palette file %s holds more than %d entries"},
      {QuilMsg_PaletteFileTooLarge, "Palette file %s is larger than %d bytes"},
      {QuilMsg_PaletteFileBinary, "Palette file %s is not a text file"},
      {QuilMsg_FormFileOpen, "Cannot open form file %s: %s"},
      {QuilMsg_FormFileRead, "Cannot read form file %s: %s"},
      {QuilMsg_FormFileWrite, "Cannot write form file %s: %s"},
      {QuilMsg_FormFileContent, "Form file %s: %s"},
      {QuilMsg_NoValueAtXZ, "No value found at XZ: %d %d"},
      {QuilMsg_GridPosition, "Grid position %d %d is outside the grid (%d to %d, %d to %d)"},
      {QuilMsg_GridSize, "Grid of %d x %d values is not possible: sizes are 0 or more and a grid holds at most %d cells"},
      {QuilMsg_GridTooManyValues, "Irregular grid has more than %d different %s values"},
      {QuilMsg_DataFileOpen, "Cannot open data file %s: %s"},
      {QuilMsg_DataFileRead, "Cannot read data file %s: %s"},
      {QuilMsg_DataFileEmpty, "Data file %s holds no points"},
      {QuilMsg_DataFileBinary, "Data file %s, line %d: not a text file"},
      {QuilMsg_DataFileLongLine, "Data file %s, line %d is longer than %d bytes"},
      {QuilMsg_DataFileNumber, "Data file %s, line %d: \"%s\" is not a number"},
      {QuilMsg_DataFileRagged, "Data file %s, line %d has %d values, the lines before it %d"},
      {QuilMsg_DataFilePointFields, "Data file %s, line %d has %d values; a point needs %d (%s)"},
      {QuilMsg_DataFilePosition, "Data file %s, line %d: %s = %s is not a finite number"},
      {QuilMsg_DataFileInfinite, "Data file %s, line %d: the height %s is infinite"},
      {QuilMsg_DataFileDuplicate, "Data file %s, line %d repeats the point %s = %s, %s = %s of line %d"},
      {QuilMsg_DataFileTooSmall, "Data file %s makes no surface: it needs at least two different %s and two different %s values"},
      {QuilMsg_DataFileTooLarge, "Data file %s holds more than %d points"},
      {QuilMsg_DataFileScattered, "Data file %s: the points do not form a grid (%d points at %d different %s and %d different %s values); --grid COLSxROWS resamples them onto one"},
      {QuilMsg_DataFileGridTooLarge, "Data file %s: a grid of %d x %d values is not possible: each side needs 2 or more, and (columns + 1) x (rows + 1) at most %d (the largest square grid is 5791 x 5791)"},
      {QuilMsg_DataFileNoColumn, "Data file %s has no column named \"%s\" (its header: %s)"},
      {QuilMsg_DataFileColumnNumber, "Data file %s has no column %s: column names need a header line, numbers start at 1"},
      {QuilMsg_DataFileColumnCount, "Data file %s, line %d has %d values; %s"},
      {QuilMsg_DataFileIndex, "Data file %s holds %d data sets (0 to %d): there is no data set %d"},
      {QuilMsg_DataFileSeveralSets, "Data file %s holds %d data sets: give the index of one"},
      {QuilMsg_DataFileAmbiguous, "Data file %s: read as a matrix of %d columns; --points reads each line as a point (--columns X,Y,H picks its columns)"},
      {QuilMsg_DataFilePlaces, "Data file %s: the %s values must be different finite numbers (%s)"},
      {QuilMsg_DataFileRange, "Data file %s: the %s, from %s to %s, %s"},
      {QuilMsg_DataFileGridPoints, "Data file %s: --grid needs at least three points with a height, not all on one line"},
      {QuilMsg_DataFileNpy, "NumPy file %s: %s"},
      {QuilMsg_LegendPalette, "Legend Palette"},
      {QuilMsg_LegendPaletteDesc, "Displays legend made with 3D series palette colors"},
  };
  // Returns a reference to the static vector, so each call reaches the same table without copying
  // it.
  return texts;
}

}  // namespace

// A second call copies the English texts over whatever the variables hold, so any text assigned in
// between is replaced.
void InitializeMessages() {
  // This form of assign takes a count and a character: one copy of QuilLineBreak, so NewLine has
  // length 1.
  NewLine.assign(1, QuilLineBreak);
  // get() reaches the global behind the wrapper, and assign copies the characters of the literal
  // into it, replacing the previous contents.
  for (const auto& [variable, text] : Texts()) variable.get().assign(text);
}

// Returns every message variable to the empty state it had before InitializeMessages. Calling it
// twice, or before InitializeMessages, changes nothing further, because clearing an empty string
// leaves it empty.
void FinalizeMessages() {
  NewLine.clear();
  // clear empties each string but may keep its allocated storage; only the contents are reset.
  for (const auto& entry : Texts()) entry.first.get().clear();
}

}  // namespace quil
