/*
 * Tests the unit converter through its shared ConverterState and ConverterTexts. The tests check
 * the unit tables, GoConvert in both directions, how numbers are printed at the plain/exponent
 * boundaries, bad and negative input, overflow, switching families, stepping units, and guards
 * against indexes outside the tables. Expected numbers come from reference::referenceNumber, which
 * does not use the code under test. The source box is chosen by state.Caja: 1 converts A into B, 2
 * converts B into A, and 0, as left by loadConverter, converts nothing.
 */
#include "converter/converter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/numbertext.h"
#include "converter/unittables.h"
#include "tests/support/referencenumber.h"

namespace zelmora {
namespace {

// The decimal exponent of every unit in its family's base unit, from the metric prefixes alone:
// squares for areas, litres for volumes.
const std::vector<int> kExponents[] = {
    {},
    {-6, -4, -2, 0, 2, 4, 6},
    {-3, -2, -1, 0, 1, 2, 3},
    {-6, -3, -2, -1, 0, 1, 2, 3},
};

// The double nearest to mantissa × 10^exponent, read without the code under test.
double decimal(const std::string& mantissa, int exponent) {
    // Builds text such as "1e-6" from ("1", -6), so the reference reader gives the correctly
    // rounded double.
    const std::string text = mantissa + "e" + std::to_string(exponent);
    const reference::ReferenceNumber read = reference::referenceNumber(text);
    // Flags a test whose own expected value lies beyond a double, which would make the comparison
    // meaningless.
    EXPECT_FALSE(read.outOfRange) << text;
    return read.value;
}

// Bundles the state and the texts in their loaded starting values, so each test starts from
// centimetres in A and metres in B.
struct Converter {
    ConverterState state;
    ConverterTexts texts;

    Converter() { loadConverter(state, texts); }

    // Types into box A (caja 1) or B (caja 2), whose unit is `from`, and converts into the other
    // box, whose unit is `to`.
    Converter& convert(int modo, int from, int to, const std::string& typed, int caja = 1) {
        // The active box gets `from` and the other box gets `to`, so both call forms describe the
        // same conversion and GoConvert picks its direction from Caja.
        state.Modo = static_cast<std::int16_t>(modo);
        state.Caja = static_cast<std::int16_t>(caja);
        (caja == 1 ? state.UnidadA : state.UnidadB) = static_cast<std::int16_t>(from);
        (caja == 1 ? state.UnidadB : state.UnidadA) = static_cast<std::int16_t>(to);
        (caja == 1 ? texts.txtCajaA : texts.txtCajaB) = typed;
        GoConvert(state, texts);
        return *this;
    }

    const std::string& active(int caja = 1) const {
        return caja == 1 ? texts.txtCajaA : texts.txtCajaB;
    }
    const std::string& other(int caja = 1) const {
        return caja == 1 ? texts.txtCajaB : texts.txtCajaA;
    }
};

// Index 0 of kExponents is empty so that the family number can index it directly; the ASSERT on
// size stops the test before that index could run past the end.
TEST(UnitTables, EveryFactorIsTheNearestDoubleToItsPowerOfTen) {
    for (int modo = 1; modo <= 3; ++modo) {
        const auto table = unitTable(modo);
        ASSERT_EQ(table.size(), kExponents[modo].size()) << "family " << modo;
        EXPECT_EQ(unitCount(modo), static_cast<int>(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int exponent = kExponents[modo][i];
            // Both directions must be the nearest double to the exact power of ten; a quotient
            // such as 1 / toBase would be off by one bit for some exponents.
            EXPECT_EQ(table[i].toBase, decimal("1", exponent)) << table[i].fullName;
            EXPECT_EQ(table[i].fromBase, decimal("1", -exponent)) << table[i].fullName;
        }
    }
}

TEST(UnitTables, OnlyTheThreeFamiliesHaveUnits) {
    EXPECT_EQ(unitCount(kAreaFamily), 7);
    EXPECT_EQ(unitCount(kLengthFamily), 7);
    EXPECT_EQ(unitCount(kVolumeFamily), 8);
    // Includes both extremes of int16 to show that no family number outside 1 to 3 has any units.
    for (int modo : {0, 4, -1, 32767, -32768}) {
        EXPECT_EQ(unitCount(modo), 0) << modo;
        EXPECT_FALSE(isUnitIndex(modo, 1)) << modo;
    }
    // Unit indexes are 1-based, so 0 and count + 1 are rejected; lengths have 7 units and volumes
    // 8.
    EXPECT_FALSE(isUnitIndex(kLengthFamily, 0));
    EXPECT_TRUE(isUnitIndex(kLengthFamily, 7));
    EXPECT_FALSE(isUnitIndex(kLengthFamily, 8));
    EXPECT_TRUE(isUnitIndex(kVolumeFamily, 8));
    EXPECT_FALSE(isUnitIndex(kVolumeFamily, 9));
}

// One conversion with its known value in the family's base unit (base, shown in lblSafe) and in
// the target unit (result).
struct Worked {
    int modo, from, to;
    const char* typed;
    const char* base;
    const char* result;
};

// Gives each parameter a readable description in gtest failure output.
std::ostream& operator<<(std::ostream& out, const Worked& w) {
    return out << "family " << w.modo << " unit " << w.from << " to " << w.to << ": " << w.typed;
}

class WorkedValues : public testing::TestWithParam<Worked> {};

TEST_P(WorkedValues, GiveTheKnownBaseAndResultFromEitherBox) {
    const Worked& w = GetParam();
    // Typing into either box must give the same numbers, so the converter has no bias towards one
    // direction.
    for (int caja : {1, 2}) {
        Converter c;
        c.convert(w.modo, w.from, w.to, w.typed, caja);
        EXPECT_EQ(c.texts.lblSafe, w.base) << "box " << caja;
        EXPECT_EQ(c.other(caja), w.result) << "box " << caja;
        EXPECT_EQ(c.state.Salida, w.result);
        // The typed text is kept exactly as typed, even where the converter's own printing would
        // differ.
        EXPECT_EQ(c.active(caja), w.typed) << "the typed text stays as typed";
        EXPECT_EQ(c.state.Entrada, w.typed);
        EXPECT_EQ(c.state.Origen, w.from);
        EXPECT_EQ(c.state.Destino, w.to);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedValues,
                         testing::Values(Worked{2, 2, 4, "5", "0.05", "0.05"},
                                         Worked{2, 4, 2, "0.3", "0.3", "30"},
                                         Worked{2, 2, 7, "7", "0.07", "7E-05"},
                                         Worked{1, 7, 1, "1", "1000000", "1000000000000"},
                                         Worked{1, 1, 7, "1", "1E-06", "1E-12"},
                                         Worked{1, 7, 1, "1000000000", "1E+15", "1E+21"},
                                         Worked{3, 5, 2, "2.5", "2.5", "2500"},
                                         Worked{3, 8, 1, "1", "1000", "1000000000"}));

struct Edge {
    const char* name;
    int modo, from, to;
    const char* typed;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const Edge& e) {
    return out << e.name << ": " << e.typed;
}

class EdgeCases : public testing::TestWithParam<Edge> {};

// Converts only from box A and checks that B shows the result and A still shows the typed text.
TEST_P(EdgeCases, ConvertAsTheUserExpects) {
    const Edge& e = GetParam();
    Converter c;
    c.convert(e.modo, e.from, e.to, e.typed);
    EXPECT_EQ(c.texts.txtCajaB, e.result) << e.name;
    EXPECT_EQ(c.texts.txtCajaA, e.typed) << e.name;
}

// 10^-4 prints plain and anything smaller uses an exponent, on either sign. Fifteen digits print
// plain and 10^15 uses an exponent. Also: 999999999.9999999 km² × 10^12 rounds at fifteen digits
// up to 1E+15; 1E-90 mm² is 1E-102 km²; 1E-400 reads as 0; 0.3 m gives 30 cm, not 29.999…; leading
// and trailing zeros are dropped.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EdgeCases,
    testing::Values(Edge{"1E-4 plain", 2, 4, 2, "0.000001", "0.0001"},
                    Edge{"below 1E-4 exponent", 2, 4, 2, "0.0000001", "1E-05"},
                    Edge{"-1E-4 plain", 2, 2, 4, "-0.01", "-0.0001"},
                    Edge{"below -1E-4 exponent", 2, 2, 4, "-0.001", "-1E-05"},
                    Edge{"fifteen digits plain", 2, 4, 4, "123456789012345", "123456789012345"},
                    Edge{"fifteen digits scaled", 2, 4, 2, "1234567890123.45", "123456789012345"},
                    Edge{"1E15 exponent", 2, 4, 1, "1234567890123.45", "1.23456789012345E+15"},
                    Edge{"just below 1E15", 1, 4, 1, "999999999.999999", "999999999999999"},
                    Edge{"1E15 from rounding", 1, 4, 1, "999999999.9999999", "1E+15"},
                    Edge{"three-digit exponent", 1, 1, 7, "1E-90", "1E-102"},
                    Edge{"largest double", 2, 4, 4, "1.79769313486231E+308",
                         "1.79769313486231E+308"},
                    Edge{"below the smallest double", 2, 4, 4, "1E-400", "0"},
                    Edge{"hidden representation error", 2, 4, 2, "0.3", "30"},
                    Edge{"within one unit", 2, 4, 4, "007.50", "7.5"},
                    Edge{"micro litres", 3, 8, 1, "2.5", "2500000000"}));

// Text is read from its start up to the first character that cannot continue a number. "12abc"
// reads 12 and gives 1200 cm; "1,5" and "1e" read 1; "5 m²" reads 5 and gives 50000 cm². A leading
// letter, a lone sign or a comma reads 0. &H is read as hexadecimal, with &HFFFF read as -1,
// giving -100.
INSTANTIATE_TEST_SUITE_P(BadText, EdgeCases,
                         testing::Values(Edge{"empty", 2, 2, 4, "", "0"},
                                         Edge{"letters", 2, 2, 4, "abc", "0"},
                                         Edge{"lone comma", 2, 2, 4, ",", "0"},
                                         Edge{"lone minus", 2, 2, 4, "-", "0"},
                                         Edge{"blank and zero", 2, 2, 4, " 0", "0"},
                                         Edge{"trailing letters", 2, 4, 2, "12abc", "1200"},
                                         Edge{"decimal comma", 2, 4, 2, "1,5", "100"},
                                         Edge{"exponent without digits", 2, 4, 2, "1e", "100"},
                                         Edge{"blanks inside", 2, 4, 2, "1 2.5", "1250"},
                                         Edge{"hexadecimal", 2, 4, 2, "&H10", "1600"},
                                         Edge{"hexadecimal minus one", 2, 4, 2, "&HFFFF", "-100"},
                                         Edge{"non-ASCII letters", 1, 4, 2, "5 m²", "50000"},
                                         Edge{"eñe", 1, 4, 2, "ñ5", "0"}));

// 10^-20 ml × 10^-9 gives -1E-29 kl; negative zero is shown as "0", without its sign.
INSTANTIATE_TEST_SUITE_P(Negative, EdgeCases,
                         testing::Values(Edge{"centimetres to metres", 2, 2, 4, "-5", "-0.05"},
                                         Edge{"square kilometres to square millimetres", 1, 7, 1,
                                              "-2", "-2000000000000"},
                                         Edge{"tiny", 3, 1, 8, "-1E-20", "-1E-29"},
                                         Edge{"negative zero", 2, 4, 2, "-0", "0"}));

struct Overflow {
    const char* name;
    int modo, from, to;
    const char* typed;
    const char* base;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const Overflow& o) {
    return out << o.name << ": " << o.typed;
}

class Overflows : public testing::TestWithParam<Overflow> {};

// Runs from each box. After an overflow, an ordinary conversion must give normal texts again, so
// no overflow state is carried over.
TEST_P(Overflows, ShowTheWordAndKeepTheTypedText) {
    const Overflow& o = GetParam();
    for (int caja : {1, 2}) {
        Converter c;
        c.convert(o.modo, o.from, o.to, o.typed, caja);
        EXPECT_EQ(c.texts.lblSafe, o.base) << o.name;
        EXPECT_EQ(c.other(caja), o.result) << o.name;
        EXPECT_EQ(c.active(caja), o.typed) << o.name;
        // The next conversion is an ordinary one again.
        c.convert(2, 2, 4, "5", caja);
        EXPECT_EQ(c.texts.lblSafe, "0.05");
        EXPECT_EQ(c.other(caja), "0.05");
    }
}

// Overflow can happen while reading the text, while scaling to the base unit (1E308 km² × 10^6),
// or while scaling to the target (1E300 km² gives 1E+306 m², then × 10^6 overflows). Going to a
// smaller power needs no overflow: 1E308 mm² gives 1E+302 m² and 1E+296 km². Typing the overflow
// word itself gives overflow, not the 0 that other letters give.
INSTANTIATE_TEST_SUITE_P(
    BeyondADouble, Overflows,
    testing::Values(
        Overflow{"first step", 1, 7, 1, "1E308", "Desbordamiento", "Desbordamiento"},
        Overflow{"second step", 1, 7, 1, "1E300", "1E+306", "Desbordamiento"},
        Overflow{"typed", 2, 4, 4, "1E400", "Desbordamiento", "Desbordamiento"},
        Overflow{"typed downwards", 1, 1, 7, "1E400", "Desbordamiento", "Desbordamiento"},
        Overflow{"typed negative", 3, 5, 2, "-1E400", "Desbordamiento", "Desbordamiento"},
        Overflow{"negative product", 1, 7, 1, "-1E300", "-1E+306", "Desbordamiento"},
        Overflow{"hexadecimal beyond 32 bits", 2, 4, 2, "&HFFFFFFFFFF", "Desbordamiento",
                 "Desbordamiento"},
        Overflow{"downwards fits", 1, 1, 7, "1E308", "1E+302", "1E+296"},
        Overflow{"from a box that overflowed", 1, 1, 7, "Desbordamiento", "Desbordamiento",
                 "Desbordamiento"}));

// The typed text, what converting back writes into box A, and the exact decimal value of the typed
// number.
struct Quantity {
    const char* typed;
    const char* shown;     // what the round trip writes back
    const char* mantissa;  // the typed number is mantissa × 10^exponent
    int exponent;
};

// Every unit of every family into every other and back: the result is the typed number times
// the power of ten between the units, and converting it back gives the typed number again.
TEST(AllUnits, ConvertIntoEveryOtherAndBack) {
    // 1E-30 and -4.5E+200 keep every shifted value, at most 10^-12 or 10^12 away, inside the range
    // of a double.
    const Quantity quantities[] = {
        {"1", "1", "1", 0},
        {"0.3", "0.3", "3", -1},
        {"-2.75", "-2.75", "-2.75", 0},
        {"123456.789", "123456.789", "1.23456789", 5},
        {"9.99999999999999", "9.99999999999999", "9.99999999999999", 0},
        {"1E-30", "1E-30", "1", -30},
        {"-4.5E+200", "-4.5E+200", "-4.5", 200},
        {"007.50", "7.5", "7.5", 0},
    };
    int conversions = 0;
    for (int modo = 1; modo <= 3; ++modo) {
        const int count = unitCount(modo);
        for (int from = 1; from <= count; ++from) {
            for (int to = 1; to <= count; ++to) {
                for (const Quantity& q : quantities) {
                    Converter c;
                    c.convert(modo, from, to, q.typed);
                    // For example, in lengths from km (exponent 3) to mm (exponent -3) the shift
                    // is 6, so "0.3" must give the double nearest to 3 × 10^5.
                    const int shift = kExponents[modo][from - 1] - kExponents[modo][to - 1];
                    // The result is read back and compared with the correctly rounded value, so
                    // each conversion may be off by no more than the fifteen printed digits allow.
                    EXPECT_EQ(leadingNumber(c.texts.txtCajaB),
                              decimal(q.mantissa, q.exponent + shift))
                        << "family " << modo << " unit " << from << " to " << to << ": " << q.typed
                        << " gave " << c.texts.txtCajaB;
                    // Back from box B, whose unit is still `to`, into box A.
                    c.state.Caja = 2;
                    // The unit fields are unchanged, so this converts from `to` back into `from`.
                    GoConvert(c.state, c.texts);
                    EXPECT_EQ(c.texts.txtCajaA, q.shown)
                        << "family " << modo << " unit " << to << " back to " << from;
                    ++conversions;
                }
            }
        }
    }
    // Ordered pairs of units, 7² + 7² + 8², times the eight quantities.
    EXPECT_EQ(conversions, (49 + 49 + 64) * 8);
}

// loadConverter leaves Caja at 0, and GoConvert then leaves every text and every stored value
// untouched.
TEST(Conversion, NothingHappensBeforeABoxWasActive) {
    Converter c;
    c.texts.txtCajaA = "5";
    const ConverterTexts texts = c.texts;
    const ConverterState state = c.state;
    GoConvert(c.state, c.texts);
    EXPECT_EQ(c.texts, texts);
    EXPECT_EQ(c.state.Caja, 0);
    EXPECT_EQ(c.state.Origen, state.Origen);
    EXPECT_EQ(c.state.Destino, state.Destino);
    EXPECT_EQ(c.state.Entrada, state.Entrada);
    EXPECT_EQ(c.state.Salida, state.Salida);
}

// Box B (metres) is the source: 3 m gives 300 cm. Switching to A converts 300 cm back into 3 m, so
// B does not change.
TEST(Conversion, TheActiveBoxIsTheSource) {
    Converter c;
    c.texts.txtCajaA = "5";
    c.texts.txtCajaB = "3";
    c.state.Caja = 2;
    GoConvert(c.state, c.texts);  // 3 metres into centimetres
    EXPECT_EQ(c.texts.txtCajaA, "300");
    EXPECT_EQ(c.texts.txtCajaB, "3");
    c.state.Caja = 1;
    GoConvert(c.state, c.texts);
    EXPECT_EQ(c.texts.txtCajaB, "3");
}

// Unidades fills factors 1 to unitCount with the family's toBase values and leaves the others
// alone. An unknown family leaves the whole array untouched.
TEST(Unidades, LoadsTheFamilysToBaseFactors) {
    ConverterState state;
    state.Factor(8) = 42;
    state.Modo = kLengthFamily;
    Unidades(state);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(state.Factor(i), decimal("1", kExponents[kLengthFamily][i - 1])) << i;
    }
    EXPECT_EQ(state.Factor(8), 42) << "the eighth factor is left as it was";
    state.Modo = kVolumeFamily;
    Unidades(state);
    // The eighth volume unit is 10^3 litres.
    EXPECT_EQ(state.Factor(8), 1000);
    EXPECT_EQ(state.Factor(1), decimal("1", -6));
    const FactorArray before = state.Factor;
    for (std::int16_t modo : {0, 4, -1}) {
        state.Modo = modo;
        Unidades(state);
        EXPECT_EQ(state.Factor, before) << modo;
    }
}

// FactorArray is called with 1-based indexes and throws std::out_of_range outside 1 to 8.
TEST(FactorArray, IsIndexedFromOneToEight) {
    FactorArray factor;
    factor(1) = 1;
    factor(8) = 8;
    EXPECT_EQ(factor(1), 1);
    EXPECT_EQ(factor(8), 8);
    EXPECT_THROW(factor(0), std::out_of_range);
    EXPECT_THROW(factor(9), std::out_of_range);
}

// Each family remembers its own pair of units; volumes start at millilitres and litres (2 and 5).
// Nothing is converted, so lblSafe and Salida stay empty.
TEST(Load, SetsTheInitialUnitsAndLabelsWithoutConverting) {
    ConverterState state;
    ConverterTexts texts;
    loadConverter(state, texts);
    EXPECT_EQ(state.Modo, kLengthFamily);
    EXPECT_EQ(state.UnidadA, 2);
    EXPECT_EQ(state.UnidadB, 4);
    EXPECT_EQ(state.Caja, 0);
    EXPECT_EQ(state.AreaA, 2);
    EXPECT_EQ(state.AreaB, 4);
    EXPECT_EQ(state.LongitudA, 2);
    EXPECT_EQ(state.LongitudB, 4);
    EXPECT_EQ(state.VolumenA, 2);
    EXPECT_EQ(state.VolumenB, 5);
    EXPECT_EQ(texts.lblUnidad1Caption, "Centímetros");
    EXPECT_EQ(texts.lblUnidad1ToolTip, "Centímetros (cm)");
    EXPECT_EQ(texts.lblUnidad2Caption, "Metros");
    EXPECT_EQ(texts.lblUnidad2ToolTip, "Metros (m)");
    EXPECT_EQ(texts.txtCajaA, "0");
    EXPECT_EQ(texts.txtCajaB, "0");
    EXPECT_EQ(texts.lblSafe, "");
    EXPECT_EQ(state.Salida, "");
}

// chooseFamily brings back the family's remembered units and converts at once: 5 cm² is 0.0005 m²,
// and 5 ml is 0.005 l. Five steps take A from unit 2 to unit 7, so 5 hl becomes 500 l. That choice
// survives a trip through areas because it is stored in VolumenA, while AreaA stays 2.
TEST(ChooseFamily, ConvertsAtOnceWithTheRememberedUnits) {
    Converter c;
    c.state.Caja = 1;
    c.texts.txtCajaA = "5";
    chooseFamily(c.state, c.texts, kAreaFamily);
    EXPECT_EQ(c.texts.lblUnidad1Caption, "Centímetros cuadrados");
    EXPECT_EQ(c.texts.lblUnidad2Caption, "Metros cuadrados");
    EXPECT_EQ(c.texts.txtCajaB, "0.0005");
    chooseFamily(c.state, c.texts, kVolumeFamily);
    EXPECT_EQ(c.texts.lblUnidad1Caption, "Mililitros");
    EXPECT_EQ(c.texts.lblUnidad2Caption, "Litros");
    EXPECT_EQ(c.texts.lblUnidad2ToolTip, "Litros (l)/Decímetros cúbicos (dm³)");
    EXPECT_EQ(c.texts.txtCajaB, "0.005");
    for (int i = 0; i < 5; ++i) {
        stepUnit(c.state, c.texts, 1, Step::Next);  // Mililitros to Hectolitros
    }
    EXPECT_EQ(c.texts.lblUnidad1Caption, "Hectolitros");
    EXPECT_EQ(c.texts.txtCajaB, "500");
    chooseFamily(c.state, c.texts, kAreaFamily);
    chooseFamily(c.state, c.texts, kVolumeFamily);
    EXPECT_EQ(c.texts.lblUnidad1Caption, "Hectolitros");
    EXPECT_EQ(c.state.UnidadA, 7);
    EXPECT_EQ(c.state.VolumenA, 7);
    EXPECT_EQ(c.state.AreaA, 2);
    EXPECT_EQ(c.texts.txtCajaB, "500");
}

// 70000 lies beyond int16, so a family number that would not fit in Modo must be rejected too.
TEST(ChooseFamily, AnUnknownFamilyChangesNothing) {
    Converter c;
    c.state.Caja = 1;
    const ConverterState state = c.state;
    const ConverterTexts texts = c.texts;
    for (int modo : {0, 4, -1, 70000}) {
        chooseFamily(c.state, c.texts, modo);
        EXPECT_EQ(c.state, state) << modo;
        EXPECT_EQ(c.texts, texts) << modo;
    }
}

// Stepping a box keeps its text and makes that box the source. After B goes from m to dm, A
// becomes 0.05 dm = 0.5 cm. After A goes from cm to dm, B becomes 0.5 dm. A box number other than
// 1 or 2 changes nothing.
TEST(StepUnit, KeepsTheNumberAndConvertsFromTheSteppedBox) {
    Converter c;
    c.state.Caja = 1;
    c.texts.txtCajaA = "5";
    GoConvert(c.state, c.texts);
    ASSERT_EQ(c.texts.txtCajaB, "0.05");
    stepUnit(c.state, c.texts, 2, Step::Previous);  // box B: Metros to Decímetros
    EXPECT_EQ(c.state.Caja, 2);
    EXPECT_EQ(c.texts.lblUnidad2Caption, "Decímetros");
    EXPECT_EQ(c.state.LongitudB, 3);
    EXPECT_EQ(c.texts.txtCajaB, "0.05");
    EXPECT_EQ(c.texts.txtCajaA, "0.5");
    stepUnit(c.state, c.texts, 1, Step::Next);  // box A: Centímetros to Decímetros
    EXPECT_EQ(c.state.Caja, 1);
    EXPECT_EQ(c.texts.txtCajaA, "0.5");
    EXPECT_EQ(c.texts.txtCajaB, "0.5");
    const ConverterState state = c.state;
    const ConverterTexts texts = c.texts;
    for (int caja : {0, 3, -1}) {
        stepUnit(c.state, c.texts, caja, Step::Next);
        EXPECT_EQ(c.state, state) << caja;
        EXPECT_EQ(c.texts, texts) << caja;
    }
}

// Stepping back from the first unit gives the last, and stepping on from the last gives the first.
TEST(SteppedUnit, WrapsAroundAtBothEnds) {
    for (std::int16_t modo = 1; modo <= 3; ++modo) {
        const int count = unitCount(modo);
        for (int unit = 1; unit <= count; ++unit) {
            const auto u = static_cast<std::int16_t>(unit);
            EXPECT_EQ(steppedUnit(u, modo, Step::Previous), unit == 1 ? count : unit - 1);
            EXPECT_EQ(steppedUnit(u, modo, Step::Next), unit == count ? 1 : unit + 1);
        }
    }
}

// Tries every int16 value, 65536 per family; ASSERT stops at the first index that lands outside 1
// to count. An unknown family returns the unit unchanged.
TEST(SteppedUnit, AnyIndexLandsInTheTable) {
    for (std::int16_t modo = 1; modo <= 3; ++modo) {
        const int count = unitCount(modo);
        for (int unit = std::numeric_limits<std::int16_t>::min();
             unit <= std::numeric_limits<std::int16_t>::max(); ++unit) {
            const auto u = static_cast<std::int16_t>(unit);
            const int previous = steppedUnit(u, modo, Step::Previous);
            const int next = steppedUnit(u, modo, Step::Next);
            ASSERT_TRUE(previous >= 1 && previous <= count) << modo << " " << unit;
            ASSERT_TRUE(next >= 1 && next <= count) << modo << " " << unit;
        }
        EXPECT_EQ(steppedUnit(0, modo, Step::Previous), count);
        EXPECT_EQ(steppedUnit(static_cast<std::int16_t>(count + 1), modo, Step::Previous), count);
        EXPECT_EQ(steppedUnit(static_cast<std::int16_t>(count + 1), modo, Step::Next), 1);
        EXPECT_EQ(steppedUnit(-5, modo, Step::Next), 1);
    }
    for (std::int16_t modo : {0, 4, -1}) {
        EXPECT_EQ(steppedUnit(3, modo, Step::Next), 3);
        EXPECT_EQ(steppedUnit(3, modo, Step::Previous), 3);
    }
}

// ConvertA and ConvertB must neither throw nor change any label, nor the length family's
// remembered units, when the unit or the family is outside the table.
TEST(Guards, UnitsOutsideTheTableChangeNoLabel) {
    for (std::int16_t unit : {0, -1, 8, 9, 32767, -32768}) {
        Converter c;
        const ConverterState state = c.state;
        const ConverterTexts texts = c.texts;
        c.state.UnidadA = unit;
        c.state.UnidadB = unit;
        EXPECT_NO_THROW(ConvertA(c.state, c.texts));
        EXPECT_NO_THROW(ConvertB(c.state, c.texts));
        EXPECT_EQ(c.texts, texts) << unit;
        EXPECT_EQ(c.state.LongitudA, state.LongitudA) << unit;
        EXPECT_EQ(c.state.LongitudB, state.LongitudB) << unit;
    }
    Converter c;
    const ConverterTexts texts = c.texts;
    for (std::int16_t modo : {0, 4, -1, 32767}) {
        c.state.Modo = modo;
        EXPECT_NO_THROW(ConvertA(c.state, c.texts));
        EXPECT_NO_THROW(ConvertB(c.state, c.texts));
        EXPECT_EQ(c.texts, texts) << modo;
    }
}

TEST(Guards, ConversionsWithUnitsOutsideTheTableKeepTheirTexts) {
    Converter c;
    c.convert(2, 2, 4, "5");
    ASSERT_EQ(c.texts.lblSafe, "0.05");
    // A source outside the table keeps the base value; the target still converts it.
    EXPECT_NO_THROW(c.convert(2, 8, 2, "7"));
    EXPECT_EQ(c.texts.lblSafe, "0.05");
    EXPECT_EQ(c.texts.txtCajaB, "5");
    // A target outside the table keeps the last result.
    EXPECT_NO_THROW(c.convert(2, 4, 0, "9"));
    EXPECT_EQ(c.texts.lblSafe, "9");
    EXPECT_EQ(c.state.Salida, "5");
    for (std::int16_t modo : {0, 4, -1, -32768}) {
        EXPECT_NO_THROW(c.convert(modo, 1, 1, "3"));
        EXPECT_EQ(c.texts.lblSafe, "9") << modo;
        EXPECT_EQ(c.state.Salida, "5") << modo;
    }
    for (std::int16_t unit : {-32768, -1, 9, 32767}) {
        EXPECT_NO_THROW(c.convert(3, unit, unit, "3"));
        EXPECT_EQ(c.texts.lblSafe, "9") << unit;
        EXPECT_EQ(c.state.Salida, "5") << unit;
    }
}

}  // namespace
}  // namespace zelmora
