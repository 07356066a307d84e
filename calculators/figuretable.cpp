#include "calculators/figuretable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/numbertext.h"

namespace zelmora {
namespace {

std::optional<std::size_t> unitIndex(const std::array<std::string_view, kUnitCount>& units,
                                     std::string_view unit) {
    const auto found = std::find(units.begin(), units.end(), unit);
    if (found == units.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - units.begin());
}

// The cube of a 53-bit whole number: at most 159 bits, least significant 64 first. Built from
// products of 32-bit halves, which every target computes exactly in 64 bits.
class WideCube {
  public:
    explicit WideCube(std::uint64_t m) {
        const auto [squareHigh, squareLow] = product(m, m);
        const auto [lowHigh, lowLow] = product(squareLow, m);
        const auto [highHigh, highLow] = product(squareHigh, m);
        limbs_[0] = lowLow;
        limbs_[1] = lowHigh + highLow;
        limbs_[2] = highHigh + (limbs_[1] < lowHigh ? 1 : 0);
    }

    int width() const {
        for (int i = 2; i >= 0; --i) {
            if (limbs_[i] != 0) {
                return 64 * i + std::bit_width(limbs_[i]);
            }
        }
        return 0;
    }

    // The bits from place n up, where they fit in 64 bits.
    std::uint64_t bitsFrom(int n) const {
        if (n >= 192) {
            return 0;
        }
        const int limb = n / 64;
        const int place = n % 64;
        std::uint64_t bits = limbs_[limb] >> place;
        if (place != 0 && limb < 2) {
            bits |= limbs_[limb + 1] << (64 - place);
        }
        return bits;
    }

    bool bit(int n) const { return n < 192 && ((limbs_[n / 64] >> (n % 64)) & 1) != 0; }

    // Whether any bit below place n is set.
    bool anyBelow(int n) const {
        for (int limb = 0; limb < 3 && 64 * limb < n; ++limb) {
            const int count = n - 64 * limb;
            const std::uint64_t mask =
                count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
            if ((limbs_[limb] & mask) != 0) {
                return true;
            }
        }
        return false;
    }

  private:
    struct Wide {
        std::uint64_t high;
        std::uint64_t low;
    };
    static Wide product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kHalf = 0xFFFFFFFF;
        const std::uint64_t lowLow = (a & kHalf) * (b & kHalf);
        const std::uint64_t lowHigh = (a & kHalf) * (b >> 32);
        const std::uint64_t highLow = (a >> 32) * (b & kHalf);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
        return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
                (middle << 32) | (lowLow & kHalf)};
    }

    std::array<std::uint64_t, 3> limbs_{};
};

}  // namespace

// The cube is worked out exactly in whole numbers and rounded once, to nearest with ties to even,
// onto the steps of the double it falls among: 53 significant bits in the normal range, steps of
// 2^-1074 below 2^-1022, where a subnormal keeps fewer bits or the cube becomes a zero of a's sign.
// Floating-point tricks (Dekker's exact products) round the subnormals twice, as their low parts
// underflow, and the C libraries' pow differs in the last place; whole numbers and the bit layout
// of a double give the same answer on every target.
double cube(double a) {
    if (a == 0 || !std::isfinite(a)) {
        return a;  // zeros, infinities and NaN are their own cubes
    }
    constexpr int kFractionBits = 52;
    constexpr int kLowestPlace = -1074;  // of the smallest subnormal's bit
    constexpr int kHighestPlace = 971;   // of the last significant bit of the largest double
    constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << kFractionBits;

    // a = ±m × 2^e with m a whole number of at most 53 bits.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t sign = bits & (std::uint64_t{1} << 63);
    const int biasedExponent = static_cast<int>((bits >> kFractionBits) & 0x7FF);
    const std::uint64_t fraction = bits & (kImplicitBit - 1);
    const std::uint64_t m = biasedExponent == 0 ? fraction : fraction | kImplicitBit;
    const int e = biasedExponent == 0 ? kLowestPlace : biasedExponent - 1075;

    // The cube is c × 2^(3e). Drop the bits of c below the last place the result keeps: all but
    // 53, and at least those below 2^-1074.
    const WideCube c(m);
    const int dropped = std::max(c.width() - (kFractionBits + 1), kLowestPlace - 3 * e);
    std::uint64_t kept;
    if (dropped <= 0) {
        kept = c.bitsFrom(0) << -dropped;  // exact; at most 53 bits with the zeros added
    } else {
        kept = c.bitsFrom(dropped);
        if (c.bit(dropped - 1) && (c.anyBelow(dropped - 1) || (kept & 1) != 0)) {
            ++kept;
        }
    }
    // The cube rounded is kept × 2^place; rounding up may have carried into a 54th bit.
    int place = 3 * e + dropped;
    if (kept == kImplicitBit << 1) {
        kept >>= 1;
        ++place;
    }
    if (place > kHighestPlace) {
        return std::bit_cast<double>(sign | 0x7FF0000000000000);  // an infinity of a's sign
    }
    // A normal kept has its 53rd bit set, which adds 1 to the biased exponent (place + 1074);
    // a subnormal's place is -1074, and a kept of 2^52 there is the smallest normal double.
    const auto magnitude =
        (static_cast<std::uint64_t>(place - kLowestPlace) << kFractionBits) + kept;
    return std::bit_cast<double>(sign | magnitude);
}

FigureAnswer computeFigure(const CalculatorTable& table, int figure, std::string_view textA,
                           std::string_view textB, std::string_view textC, double pi) {
    const FigureRow& row = table.figures[static_cast<std::size_t>(figure - 1)];
    const double respuesta =
        row.formula(leadingNumber(textA), leadingNumber(textB), leadingNumber(textC), pi);
    // Overflow anywhere (a measure beyond a double, a product) ends in an infinity or a NaN,
    // which the general number text writes as the overflow word.
    return {respuesta, generalNumberText(respuesta)};
}

std::optional<std::string> convertedAnswerText(const CalculatorTable& table,
                                               std::string_view measureUnit,
                                               std::string_view answerUnit, double respuesta) {
    const auto row = unitIndex(table.measureUnits, measureUnit);
    const auto column = unitIndex(table.answerUnits, answerUnit);
    if (!row || !column) {
        return std::nullopt;
    }
    return generalNumberText(table.factors[*row][*column].apply(respuesta));
}

}  // namespace zelmora
