#include "calculators/figuretable.h"

#include <algorithm>
#include <cmath>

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

// A double as the exact sum of a high part of 26 significant bits and the rest (Veltkamp), so
// that the product of two high or low parts is exact.
struct Split {
    double high;
    double low;
};
Split split(double a) {
    const double scaled = a * 134217729.0;  // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

// a * b as the rounded product and its exact error (Dekker), with no fused multiply-add, which
// not every target has in hardware.
struct ExactProduct {
    double rounded;
    double error;
};
ExactProduct exactProduct(double a, double b) {
    const double rounded = a * b;
    const auto [aHigh, aLow] = split(a);
    const auto [bHigh, bLow] = split(b);
    const double error = ((aHigh * bHigh - rounded) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {rounded, error};
}

}  // namespace

double cube(double a) {
    const ExactProduct square = exactProduct(a, a);
    const ExactProduct product = exactProduct(square.rounded, a);
    if (!std::isfinite(product.rounded)) {
        return product.rounded;
    }
    // What is left is below a 2^-104 part of the cube: one rounding of the sum gives the cube
    // rounded once, but at a vanishing few values lying that close to halfway.
    return product.rounded + (product.error + square.error * a);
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
