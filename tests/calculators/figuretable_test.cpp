/*
 * Checks the figure calculators' computation without any window. computeFigure reads up to three
 * measure texts and a pi value into a FigureAnswer. convertedAnswerText turns its respuesta value
 * into another unit's text, or gives nothing when a unit is outside the table. The cases trace
 * numbers through both steps, including comma and letter parsing, overflow to the word
 * Desbordamiento, and cubes rounded once even among subnormals. Further tests check that the
 * conversion factors are powers of the length ratios and round-trip, that foreign unit names
 * convert nothing, and that each figure's image index points at its shape.
 */
#include "calculators/figuretable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numbertext.h"

namespace zelmora {
namespace {

// Same digits as the pi a freshly opened calculator sets, so circle and sphere answers such as
// 3.141592654 read as they do on screen.
constexpr double kPi = 3.141592654;

// One known answer: a table accessor, a figure number counted from 1, the three measures as typed,
// the two unit names, and the exact text the answer box must show.
struct Case {
    const CalculatorTable& (*table)();
    int figure;
    const char* a;
    const char* b;
    const char* c;
    const char* measureUnit;
    const char* answerUnit;
    const char* answer;
};

// What the answer box shows after the button: the figure's value, converted into the answer unit
// when both units are the table's.
std::string shownAnswer(const CalculatorTable& table, int figure, std::string_view a,
                        std::string_view b, std::string_view c, std::string_view measureUnit,
                        std::string_view answerUnit, double pi) {
    // The figure is computed in the measure unit first and only then converted, so "3" in m to cm²
    // gives 9, then 9 × 100² = 90000.
    const FigureAnswer answer = computeFigure(table, figure, a, b, c, pi);
    // When either unit is not in the table, such as "pies" or "cm³ " with a trailing space,
    // conversion gives nothing and the figure's own text shows; that is why those rows read 9 and
    // 8.
    return convertedAnswerText(table, measureUnit, answerUnit, answer.respuesta)
        .value_or(answer.text);
}

class ComputeTest : public testing::TestWithParam<Case> {};

TEST_P(ComputeTest, GivesTheKnownAnswer) {
    const Case& c = GetParam();
    const CalculatorTable& table = c.table();
    // Figures are numbered from 1, so the failing figure's caption is at figure - 1.
    EXPECT_EQ(shownAnswer(table, c.figure, c.a, c.b, c.c, c.measureUnit, c.answerUnit, kPi),
              c.answer)
        << table.formName << " " << table.figures[c.figure - 1].caption << " " << c.a << ", " << c.b
        << ", " << c.c << " " << c.measureUnit << " to " << c.answerUnit;
}

// Traced area rows: "2,5" stops at the comma and squares 2 to 4, "abc" reads 0, the trapezoid
// gives (5 + 3) × 2 / 2 = 8, and the polygon gives 2 × 6 × 1.5 / 2 = 9. A square of 1E150 km is
// 1E+300 km², but × 10^12 into mm² overflows. An unused second measure of 1E400 beside a square
// still leaves 9.
INSTANTIATE_TEST_SUITE_P(
    Area, ComputeTest,
    testing::Values(Case{areaTable, 1, "3", "0", "0", "cm", "cm²", "9"},
                    Case{areaTable, 1, "3", "0", "0", "m", "cm²", "90000"},
                    Case{areaTable, 1, "2,5", "0", "0", "cm", "cm²", "4"},
                    Case{areaTable, 1, "2.5", "0", "0", "cm", "cm²", "6.25"},
                    Case{areaTable, 1, "abc", "0", "0", "cm", "cm²", "0"},
                    Case{areaTable, 2, "3", "4", "0", "cm", "cm²", "12"},
                    Case{areaTable, 2, "-3", "4", "0", "cm", "cm²", "-12"},
                    Case{areaTable, 3, "3", "4", "0", "cm", "cm²", "6"},
                    Case{areaTable, 4, "3", "4", "0", "cm", "cm²", "6"},
                    Case{areaTable, 5, "5", "3", "2", "cm", "cm²", "8"},
                    Case{areaTable, 6, "2", "6", "1.5", "cm", "cm²", "9"},
                    Case{areaTable, 7, "1", "0", "0", "cm", "cm²", "3.141592654"},
                    Case{areaTable, 8, "1", "0", "0", "cm", "cm²", "12.566370616"},
                    Case{areaTable, 9, "3", "4", "0", "cm", "cm²", "12"},
                    Case{areaTable, 1, "1000", "0", "0", "mm", "m²", "1"},
                    Case{areaTable, 1, "1000000", "0", "0", "mm", "km²", "1"},
                    Case{areaTable, 1, "1", "0", "0", "cm", "km²", "1E-10"},
                    Case{areaTable, 1, "1", "0", "0", "km", "mm²", "1000000000000"},
                    Case{areaTable, 1, "1E200", "0", "0", "cm", "cm²", "Desbordamiento"},
                    Case{areaTable, 1, "1E150", "0", "0", "km", "mm²", "Desbordamiento"},
                    Case{areaTable, 1, "1E150", "0", "0", "km", "km²", "1E+300"},
                    Case{areaTable, 1, "1E400", "0", "0", "cm", "cm²", "Desbordamiento"},
                    Case{areaTable, 2, "1E400", "0", "0", "cm", "cm²", "Desbordamiento"},
                    Case{areaTable, 1, "-1E400", "0", "0", "cm", "m²", "Desbordamiento"},
                    Case{areaTable, 1, "3", "0", "0", "cm", "pies", "9"},
                    Case{areaTable, 1, "3", "1E400", "0", "cm", "cm²", "9"}));

// Perimeter rows: rectangle 3 × 2 + 4 × 2 = 14, romboid with 3 and 4 also 14, trapezoid 5 + 3 + 2
// = 10, circumference pi × 2. A 0.25 cm square has 1 cm, which is 1E-05 km; 250 mm × 4 = 1 m;
// 1E308 × 4 passes the largest double.
INSTANTIATE_TEST_SUITE_P(
    Perimeter, ComputeTest,
    testing::Values(Case{perimeterTable, 1, "3", "0", "0", "cm", "cm", "12"},
                    Case{perimeterTable, 1, "3", "0", "0", "m", "cm", "1200"},
                    Case{perimeterTable, 2, "3", "4", "0", "cm", "cm", "14"},
                    Case{perimeterTable, 3, "3", "4", "5", "cm", "cm", "12"},
                    Case{perimeterTable, 4, "2", "6", "0", "cm", "cm", "12"},
                    Case{perimeterTable, 5, "3", "0", "0", "cm", "cm", "12"},
                    Case{perimeterTable, 6, "3", "4", "0", "cm", "cm", "14"},
                    Case{perimeterTable, 7, "5", "3", "2", "cm", "cm", "10"},
                    Case{perimeterTable, 8, "2", "0", "0", "cm", "cm", "6.283185308"},
                    Case{perimeterTable, 1, "0.25", "0", "0", "cm", "km", "1E-05"},
                    Case{perimeterTable, 5, "250", "0", "0", "mm", "m", "1"},
                    Case{perimeterTable, 1, "1E308", "0", "0", "cm", "cm", "Desbordamiento"}));

// Volume rows: prism 10 × 3 = 30, cone pi × 1 × 3 / 3 = pi, pyramid 9 × 2 / 3 = 6, octahedron at 3
// is √2 / 3 × 27 = 9√2. A 2 cm cube is 8 cm³ = 8E-06 m³. 1E103 cubed passes the largest double,
// while 1E100 km cubed overflows only on the × 10^18 into mm³.
INSTANTIATE_TEST_SUITE_P(
    Volume, ComputeTest,
    testing::Values(
        Case{volumeTable, 1, "2", "0", "0", "cm", "cm³", "8"},
        Case{volumeTable, 2, "2", "3", "4", "cm", "cm³", "24"},
        Case{volumeTable, 3, "10", "3", "0", "cm", "cm³", "30"},
        Case{volumeTable, 4, "1", "2", "0", "cm", "cm³", "6.283185308"},
        Case{volumeTable, 5, "1", "3", "0", "cm", "cm³", "3.141592654"},
        Case{volumeTable, 6, "9", "2", "0", "cm", "cm³", "6"},
        Case{volumeTable, 7, "1", "0", "0", "cm", "cm³", "4.18879020533333"},
        Case{volumeTable, 8, "1", "0", "0", "cm", "cm³", "0.471404520791032"},
        Case{volumeTable, 8, "3", "0", "0", "cm", "cm³", "12.7279220613579"},
        // Values at which the general power function and repeated multiplication give different
        // doubles, and different texts.
        Case{volumeTable, 7, "1.3", "0", "0", "cm", "cm³", "9.20277208111733"},
        Case{volumeTable, 7, "2.3", "0", "0", "cm", "cm³", "50.9650104282907"},
        Case{volumeTable, 8, "1.06", "0", "0", "cm", "cm³", "0.561450326734451"},
        Case{volumeTable, 8, "2.47", "0", "0", "cm", "cm³", "7.10369984700819"},
        Case{volumeTable, 1, "2", "0", "0", "cm", "m³", "8E-06"},
        Case{volumeTable, 4, "1", "2", "0", "m", "cm³", "6283185.308"},
        Case{volumeTable, 1, "2", "0", "0", "m", "cm³", "8000000"},
        Case{volumeTable, 1, "2", "0", "0", "cm", "cm³ ", "8"},
        Case{volumeTable, 1, "1E103", "0", "0", "cm", "cm³", "Desbordamiento"},
        Case{volumeTable, 7, "1E103", "0", "0", "cm", "cm³", "Desbordamiento"},
        Case{volumeTable, 1, "1E100", "0", "0", "km", "mm³", "Desbordamiento"},
        // Cubes below the smallest normal double, rounded once there too: with the cube one step
        // of 2^-1074 off, the octahedron read 2.1875912553801E-302, the sphere ...597E-309.
        Case{volumeTable, 8, "3.5935537504513E-104", "0", "0", "m", "mm³", "2.18759125538059E-302"},
        Case{volumeTable, 7, "-9.48478E-104", "0", "0", "mm", "mm³", "-3.57413041232594E-309"}));

// Pi is an argument read at each computation, and the answer text carries exactly the digits
// given, whatever they are.
TEST(Formulas, ReadPiWhenTheyCompute) {
    EXPECT_EQ(computeFigure(areaTable(), 7, "1", "0", "0", 3.1415927).text, "3.1415927");
    EXPECT_EQ(computeFigure(perimeterTable(), 8, "1", "0", "0", 3.14159).text, "3.14159");
}

// Cubes rounded once from their exact values, worked out in exact rational arithmetic. Others are
// one unit in the last place off: MinGW-w64's pow at 1.3, 2.3, -5.9, 6.52, 7.571 and 8.886 (at
// 1.3 the sphere's 9.20277208111733 would read ...734), glibc's at 7.67, 7.571 and 8.886, and
// repeated multiplication at 1.3, 2.3 and -5.9.
struct CubeCase {
    double a;
    // Expected result, written in hexadecimal floating point so that every bit is stated; HUGE_VAL
    // is the signed overflow to infinity.
    double cube;
};

class CubeTest : public testing::TestWithParam<CubeCase> {};

TEST_P(CubeTest, IsTheExactCubeRoundedOnce) {
    const double result = cube(GetParam().a);
    // Equality alone would pass 0.0 against -0.0, since the two compare equal, so the sign bit is
    // checked apart below.
    EXPECT_EQ(result, GetParam().cube) << GetParam().a;
    // A cube too small for any double is a zero of a's sign, as the power function gives.
    EXPECT_EQ(std::signbit(result), std::signbit(GetParam().cube)) << GetParam().a;
}

// Besides the ordinary values, 3 must give exactly 27, 0 gives 0, and ±1e103 overflow to infinity
// of their own sign.
INSTANTIATE_TEST_SUITE_P(
    Values, CubeTest,
    testing::Values(CubeCase{1.3, 0x1.19374bc6a7efap+1}, CubeCase{2.3, 0x1.855810624dd2ep+3},
                    CubeCase{-5.9, -0x1.9ac20c49ba5e5p+7}, CubeCase{7.67, 0x1.c337b8c32a8c9p+8},
                    CubeCase{8.886, 0x1.5ed2de5887cddp+9}, CubeCase{7.571, 0x1.b1f853e9bb5ecp+8},
                    CubeCase{6.52, 0x1.152af5771001cp+8}, CubeCase{1e-5, 0x1.203af9ee75617p-50},
                    CubeCase{1e100, 0x1.7e43c8800759cp+996}, CubeCase{3, 27}, CubeCase{0, 0},
                    CubeCase{1e103, HUGE_VAL}, CubeCase{-1e103, -HUGE_VAL},
                    // 262143^3 = 18014192351838207 and 262141^3 = 18013780041269221 lie halfway
                    // between two doubles: to the even one, up and down.
                    CubeCase{262143, 18014192351838208.0}, CubeCase{262141, 18013780041269220.0},
                    // Below 2^-1022 the cube rounds once onto the subnormals' steps of 2^-1074,
                    // or to zero under half a step. Worked out as n**3 / d**3 in Python from
                    // a.as_integer_ratio(), a quotient of integers that Python rounds once.
                    CubeCase{3.5935537504513e-104, 0x0.0088ae51a07bcp-1022},
                    CubeCase{-9.48478e-104, -0x0.09d124bb697e0p-1022},
                    CubeCase{0x1.428a2f98d728ap-341, 0x0.ffffffffffffep-1022},
                    CubeCase{0x1.428a2f98d728bp-341, 0x1p-1022},
                    CubeCase{-0x1.428a2f98d728bp-341, -0x1p-1022},
                    CubeCase{3.190861413568331e-103, 0x1.75c8684287a67p-1022},
                    // Rounded to 53 bits first, this one would land halfway and round again.
                    CubeCase{0x1.250bfe1b0833fp-341, 0x0.c000000000091p-1022},
                    CubeCase{0x1p-358, 0x0.0000000000001p-1022},
                    CubeCase{0x1.965fea53d6e3dp-359, 0x0.0000000000001p-1022},
                    CubeCase{-0x1.965fea53d6e3dp-359, -0x0.0000000000001p-1022},
                    CubeCase{0x1.965fea53d6e3cp-359, 0}, CubeCase{-0x1.965fea53d6e3cp-359, -0.0},
                    CubeCase{-1e-110, -0.0}, CubeCase{0x0.0000000000001p-1022, 0}));

// respuesta is the unconverted value, 1.5² = 2.25 in cm², and the text is written from it; on
// overflow the text becomes the word instead.
TEST(Formulas, RespuestaIsTheValueInTheMeasureUnit) {
    const FigureAnswer answer = computeFigure(areaTable(), 1, "1.5", "0", "0", kPi);
    EXPECT_EQ(answer.respuesta, 2.25);
    EXPECT_EQ(answer.text, "2.25");
    EXPECT_EQ(computeFigure(areaTable(), 1, "1E200", "0", "0", kPi).text, "Desbordamiento");
}

// Length of one unit in metres, matched by prefix so "cm", "cm²" and "cm³" all give 0.01; any
// other name, such as "m" or "m²", counts as 1 metre.
double metres(std::string_view unit) {
    if (unit.starts_with("mm")) {
        return 0.001;
    }
    if (unit.starts_with("cm")) {
        return 0.01;
    }
    if (unit.starts_with("km")) {
        return 1000;
    }
    return 1;
}

struct FactorCase {
    const CalculatorTable& (*table)();
    int power;  // of the length ratio: 2 for areas, 1 for lengths, 3 for volumes
};

class FactorTest : public testing::TestWithParam<FactorCase> {};

// Every entry is the ratio of the two lengths raised to the calculator's power, and converting
// there and back returns the value.
TEST_P(FactorTest, EveryEntryIsThePowerOfTheLengthRatioAndRoundTrips) {
    const CalculatorTable& table = GetParam().table();
    for (std::string_view measure : table.measureUnits) {
        for (std::string_view answer : table.answerUnits) {
            // For example, area from cm to m² expects (0.01 / 1)² = 0.0001, written with
            // generalNumberText so that both sides are compared as text.
            const double expected = std::pow(metres(measure) / metres(answer), GetParam().power);
            const auto converted = convertedAnswerText(table, measure, answer, 1.0);
            ASSERT_TRUE(converted) << measure << " " << answer;
            EXPECT_EQ(*converted, generalNumberText(expected)) << measure << " to " << answer;

            // The answer unit is stripped of the table's suffix by its byte length, so a two-byte
            // superscript goes whole ("m²" to "m"). That becomes the new measure unit, and the old
            // measure plus the suffix becomes the unit to convert back into.
            const std::string back(answer.substr(0, answer.size() - table.suffix.size()));
            const std::string backAnswer = std::string(measure) + std::string(table.suffix);
            // 7.25 goes there as text and comes back from that text's leading number, so the
            // written text must keep enough digits for the return to read exactly 7.25.
            const auto there = convertedAnswerText(table, measure, answer, 7.25);
            const auto returned =
                convertedAnswerText(table, back, backAnswer, leadingNumber(there.value()));
            ASSERT_TRUE(returned) << back << " " << backAnswer;
            EXPECT_EQ(*returned, "7.25") << measure << " to " << answer;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllCalculators, FactorTest,
                         testing::Values(FactorCase{areaTable, 2}, FactorCase{perimeterTable, 1},
                                         FactorCase{volumeTable, 3}));

// Unit lookup is exact: an empty name, an upper-case "CM", or a plain 3 in place of the
// superscript each give no conversion.
TEST(Tables, UnitsOutsideTheTableConvertNothing) {
    EXPECT_FALSE(convertedAnswerText(areaTable(), "", "cm²", 4));
    EXPECT_FALSE(convertedAnswerText(areaTable(), "cm", "", 4));
    EXPECT_FALSE(convertedAnswerText(areaTable(), "CM", "cm²", 4));
    EXPECT_FALSE(convertedAnswerText(volumeTable(), "cm", "cm3", 4));
}

// The picture each figure shows, by option number, written out from the figure tables.
struct PictureCase {
    const CalculatorTable& (*table)();
    // Expected shape of each figure, in option order, one entry per figure.
    std::vector<FigureShape> shapes;
};

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, EveryFigureShowsThePictureOfItsShape) {
    const CalculatorTable& table = GetParam().table();
    const std::vector<FigureShape>& shapes = GetParam().shapes;
    // One shape per figure, so a figure added to a table fails here until its shape is listed.
    ASSERT_EQ(table.figures.size(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // image counts from 1 into table.images; the range is asserted before indexing so a bad
        // number fails instead of reading past the vector.
        const int image = table.figures[i].image;
        ASSERT_GE(image, 1);
        ASSERT_LE(image, static_cast<int>(table.images.size()));
        EXPECT_EQ(table.images[static_cast<std::size_t>(image - 1)], shapes[i])
            << table.formName << " " << table.figures[i].caption;
    }
    // The column order must name as many options as there are figures.
    EXPECT_EQ(table.columnOrder.size(), table.figures.size());
}

using enum FigureShape;
INSTANTIATE_TEST_SUITE_P(
    AllCalculators, PictureTest,
    testing::Values(
        PictureCase{
            areaTable,
            {Square, Rectangle, Triangle, Rhombus, Trapezoid, Pentagon, Circle, Sphere, Romboid}},
        PictureCase{perimeterTable,
                    {Square, Rectangle, Triangle, Pentagon, Rhombus, Romboid, Trapezoid, Circle}},
        PictureCase{volumeTable,
                    {Cube, Parallelepiped, Prism, Cylinder, Cone, Pyramid, Sphere, Octahedron}}));

}  // namespace
}  // namespace zelmora
