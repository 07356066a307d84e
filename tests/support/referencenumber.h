#pragma once

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

// The double nearest to a decimal text, read without the code under test: the reference the core
// suite holds the parse to. The standard library's from_chars where it reads doubles (libstdc++);
// emscripten's libc++ does not, and there the C library's strtod under the C locale (musl's, also
// exactly rounded) reads it.
namespace zelmora::reference {

struct ReferenceNumber {
    double value = 0;
    bool whole = false;       // the whole text was read
    bool outOfRange = false;  // the value is beyond a double: too large, or too small for any
};

inline ReferenceNumber referenceNumber(std::string_view text) {
    ReferenceNumber read;
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read.value);
    read.whole =
        result.ec != std::errc::invalid_argument && result.ptr == text.data() + text.size();
    read.outOfRange = result.ec == std::errc::result_out_of_range;
#else
    const std::string terminated(text);
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    errno = 0;
    char* end = nullptr;
    read.value = std::strtod(terminated.c_str(), &end);
    const bool range = errno == ERANGE;
    std::setlocale(LC_NUMERIC, previous.c_str());
    read.whole = end == terminated.c_str() + terminated.size();
    // strtod also says so of a value it could only give in less than full precision; like
    // from_chars, only a value with no double beyond zero or infinity counts here.
    read.outOfRange = range && (read.value == 0 || std::isinf(read.value));
#endif
    return read;
}

}  // namespace zelmora::reference
