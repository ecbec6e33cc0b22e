/*
 * Checks how a palette series saves its palette to a text file and loads one back. Every value
 * must read back exactly under English and German number settings, older grouped files must still
 * read, lines are trimmed and sorted, and bad, huge or non-regular files raise a ChartException
 * naming the file while the palette stays as it was. A fixture gives each test its own temporary
 * folder, and ParsePaletteValue is checked on its own for each settings' notation.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/chart_exception.h"
#include "engine/format_test_settings.h"
#include "series/surface/custom3d_palette_series.h"
#include "series/surface/palette_file.h"
#include "support/hang_guard.h"

namespace quil {
namespace {

using formattest::EnglishSettings;
using formattest::GermanSettings;
using formattest::TCurrentFormatSettings;

// A file of the test's own in the temporary folder.
class PaletteFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the run's random seed and the test's name, so different tests and runs
    // do not share files.
    dir_ = std::filesystem::temp_directory_path() /
           ("quil-palette-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // Removes the folder with everything written into it, FIFOs included.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name = "palette.txt") const { return (dir_ / name).string(); }
  std::string Write(const std::string& text, const std::string& name = "palette.txt") const {
    // Binary mode keeps the text byte for byte, so \r\n endings reach the reader as written.
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;
};

// Equal bounds (NaN matching NaN) and equal colours.
void ExpectSameEntries(const TCustom3DPalette& a, const TCustom3DPalette& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    // NaN never equals itself, so a NaN bound in b only needs a NaN in a.
    if (std::isnan(b[i].UpToValue))
      EXPECT_TRUE(std::isnan(a[i].UpToValue));
    else
      EXPECT_EQ(a[i].UpToValue, b[i].UpToValue);
    EXPECT_EQ(a[i].Color, b[i].Color);
  }
}

// Values used to be written grouped with three decimals ("1,234.5"), which reading could not take
// back and which lost digits; now every value reads back exactly, in either notation.
TEST_F(PaletteFileTest, SavedPaletteReadsBackExactly) {
  const double inf = std::numeric_limits<double>::infinity();
  // The bounds cover both infinities, negative zero, the smallest denormal, 0.1 + 0.2, the largest
  // double and NaN, listed in increasing order with NaN last.
  const TCustom3DPalette palette{{-inf, clRed, {}},
                                 {-1234567.891, 0xFF00000F, {}},
                                 {-0.0, clNone, {}},
                                 {std::numeric_limits<double>::denorm_min(), clBlack, {}},
                                 {0.1 + 0.2, 0x12345678, {}},
                                 {1234.5, clWhite, {}},
                                 {1e21, 0xFFFFFFFF, {}},
                                 {std::numeric_limits<double>::max(), clBlue, {}},
                                 {inf, clGreen, {}},
                                 {std::numeric_limits<double>::quiet_NaN(), clAqua, {}}};
  for (const TFormatSettings& settings : {EnglishSettings(), GermanSettings()}) {
    SCOPED_TRACE(settings.DecimalSeparator);
    // These settings stay current until current is destroyed at the end of the iteration.
    TCurrentFormatSettings current(settings);
    TCustom3DPaletteSeries series;
    series.SetPalette(palette);
    series.SavePaletteToFile(Path());
    const std::string text = Read(Path());
    EXPECT_TRUE(text.starts_with("// Color Up to Value\n")) << text;
    // With grouping 1234.5 would show a thousands separator before 234, as in 1,234.5 in English.
    EXPECT_EQ(text.find(settings.ThousandSeparator + "234"), std::string::npos) << "no grouping: " << text;

    TCustom3DPaletteSeries loaded;
    loaded.LoadPaletteFromFile(Path());
    ExpectSameEntries(loaded.Palette(), palette);
    // A palette read from a file is marked custom.
    EXPECT_TRUE(loaded.CustomPalette());
  }
}

TEST_F(PaletteFileTest, OldGroupedFilesStillRead) {
  struct TCase {
    TFormatSettings settings;
    std::string text;
  };
  // The same entries in each notation, with \r\n endings in the English text; the file lists them
  // out of order and they must come back sorted by value, -16777201 read as the colour 0xFF00000F.
  for (const TCase& c :
       {TCase{EnglishSettings(), "// Color Up to Value\r\n255 1,234.5\r\n65280 -2,000\r\n16711680 12.346\r\n-16777201 1,234,567\r\n"},
        TCase{GermanSettings(), "// Color Up to Value\n255 1.234,5\n65280 -2.000\n16711680 12,346\n-16777201 1.234.567\n"}}) {
    SCOPED_TRACE(c.settings.DecimalSeparator);
    TCurrentFormatSettings current(c.settings);
    TCustom3DPaletteSeries series;
    series.LoadPaletteFromFile(Write(c.text));
    ExpectSameEntries(series.Palette(),
                      {{-2000, clLime, {}}, {12.346, clBlue, {}}, {1234.5, clRed, {}}, {1234567, 0xFF00000F, {}}});
  }
}

TEST_F(PaletteFileTest, LinesAreTrimmedCommentsSkippedAndEntriesPutInValueOrder) {
  TCustom3DPaletteSeries series;
  // Spaces and tabs round a line are trimmed, comment and blank lines skipped, colours may be $
  // hex or signed, and values may have exponents or no leading digit; the two 7.5 entries keep
  // their file order.
  series.LoadPaletteFromFile(Write("\n  // any comment\n\t 30   7.5  \n// another\n\n20 2\n10 7.5\n$FF 1E2\n+5 .5\n"));
  ExpectSameEntries(series.Palette(),
                    {{0.5, 5, {}}, {2, 20, {}}, {7.5, 30, {}}, {7.5, 10, {}}, {100, 255, {}}});

  // A header alone is an empty palette, unlike an empty file, which is refused below.
  series.LoadPaletteFromFile(Write("// Color Up to Value\n"));
  EXPECT_TRUE(series.Palette().empty()) << "a saved empty palette";
}

TEST_F(PaletteFileTest, BadFilesRaiseAClearErrorAndChangeNothing) {
  struct TCase {
    const char* name;
    std::string text;
    std::string message;
  };
  std::string tooMany = "// Color Up to Value\n";
  // One entry over kMaxPaletteSteps.
  for (int i = 0; i <= kMaxPaletteSteps; ++i) tooMany += "1 " + std::to_string(i) + "\n";
  const std::vector<TCase> cases{
      {"empty", "", "holds no palette"},
      {"blank", " \n\r\n\t\n", "holds no palette"},
      {"colour only", "// Color Up to Value\n255 1\n255\n", "line 3 is not a colour"},
      {"colour and blank", "255 \n", "line 1 is not a colour"},
      {"truncated number", "255 1.5e\n", "line 1 is not a colour"},
      {"colour name", "red 12\n", "line 1 is not a colour"},
      {"bad grouping", "255 1,2345\n", "line 1 is not a colour"},
      {"trailing text", "255 12abc\n", "line 1 is not a colour"},
      {"out of double range", "255 1e999\n", "line 1 is not a colour"},
      {"out of colour range", "99999999999 1\n", "line 1 is not a colour"},
      {"tab between", "255\t1\n", "line 1 is not a colour"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is not a text file"},
      {"too many entries", tooMany, "holds more than 100000 entries"},
  };
  TCustom3DPaletteSeries series;
  // A palette set with SetPalette is not marked custom; each refused load must leave it equal and
  // still not custom.
  series.SetPalette({{1, clRed, {}}, {2, clBlue, {}}});
  const TCustom3DPalette before = series.Palette();
  const auto expectUnchanged = [&](const std::string& path, const std::string& message) {
    try {
      series.LoadPaletteFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const ChartException& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      // The message must also name the path it was given.
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << "names the file: " << e.what();
    }
    EXPECT_EQ(series.Palette(), before);
    EXPECT_FALSE(series.CustomPalette());
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectUnchanged(Write(c.text), c.message);
  }
  {
    SCOPED_TRACE("huge");
    // A file of zeros just over kMaxPaletteFileSize is refused for its size.
    std::filesystem::resize_file(Write(""), kMaxPaletteFileSize + 10);
    expectUnchanged(Path(), "is larger than");
  }
  SCOPED_TRACE("missing, unreadable and not a regular file: the message says why");
  // Each message adds the system's reason, or "not a regular file" for a device or FIFO.
  expectUnchanged(Path("missing.txt"), "Cannot open palette file " + Path("missing.txt") + ": No such file or directory");
  expectUnchanged(dir_.string(), "Cannot open palette file " + dir_.string() + ": Is a directory");
  expectUnchanged("/dev/zero", "Cannot open palette file /dev/zero: not a regular file");
  {
    const testing::THangGuard guard;  // a FIFO opened for reading used to wait for a writer for ever
    // A named pipe with no writer, readable and writable by the owner only.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    expectUnchanged(Path("fifo"), "Cannot open palette file " + Path("fifo") + ": not a regular file");
  }
  // Saving into a folder that does not exist throws as well.
  EXPECT_THROW(series.SavePaletteToFile((dir_ / "no-such-folder" / "p.txt").string()), ChartException);
}

// As the other readers do, a byte-order mark some editors put at the start of a UTF-8 file is
// passed over, not read as part of the first line.
TEST_F(PaletteFileTest, AByteOrderMarkIsSkipped) {
  TCustom3DPaletteSeries series;
  series.LoadPaletteFromFile(Write("\xEF\xBB\xBF" "255 1.5\n65280 2\n"));
  ExpectSameEntries(series.Palette(), {{1.5, 255, {}}, {2, 65280, {}}});
  // With the mark before the header, the header is still taken as a comment.
  series.LoadPaletteFromFile(Write("\xEF\xBB\xBF// Color Up to Value\n16711680 3\n"));
  ExpectSameEntries(series.Palette(), {{3, 16711680, {}}});
}

// Saving replaces a regular file whole and refuses anything else, leaving it as it was.
TEST_F(PaletteFileTest, SavingRefusesWhatIsNotARegularFile) {
  TCustom3DPaletteSeries series;
  series.SetPalette({{1, clRed, {}}, {2, clBlue, {}}});
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  try {
    series.SavePaletteToFile(Path("fifo"));
    ADD_FAILURE() << "saved";
  } catch (const ChartException& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write palette file " + Path("fifo") + ": not a regular file");
  }
  // The refused save leaves the FIFO in place.
  EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo")));
  // An existing regular file with other text is replaced whole, so reading it back gives only the
  // saved entries.
  Write("older", "saved.txt");
  series.SavePaletteToFile(Path("saved.txt"));
  TCustom3DPaletteSeries loaded;
  loaded.LoadPaletteFromFile(Path("saved.txt"));
  ExpectSameEntries(loaded.Palette(), series.Palette());
}

TEST(PaletteValueText, NumbersInTheSettingsNotation) {
  struct TCase {
    const char* text;
    bool german;
    std::optional<double> value;
  };
  // English groups thousands with commas and uses a decimal point, German the other way round;
  // groups must follow the separator in threes, so 1234,567 and ,123 fail, while exponents and inf
  // read and 0x10 does not.
  for (const TCase& c : {TCase{"12.5", false, 12.5}, {"12,5", false, std::nullopt}, {"12,5", true, 12.5},
                         {"1,234", false, 1234}, {"1.234", true, 1234}, {"-1,234,567.25", false, -1234567.25},
                         {"1234,567", false, std::nullopt}, {",123", false, std::nullopt}, {"1E-10", false, 1e-10},
                         {"1,5E3", true, 1500}, {"inf", false, std::numeric_limits<double>::infinity()},
                         {"", false, std::nullopt}, {"-", false, std::nullopt}, {".", false, std::nullopt},
                         {"1e", false, std::nullopt}, {"0x10", false, std::nullopt}}) {
    SCOPED_TRACE(c.text);
    // Text it cannot read gives nullopt rather than an exception.
    EXPECT_EQ(ParsePaletteValue(c.text, c.german ? GermanSettings() : EnglishSettings()), c.value);
  }
}

}  // namespace
}  // namespace quil
