/*
 * Applies the environment's locale to the C library, then, only when LC_ALL starts with es_, fails
 * unless the decimal point has become a comma.
 */
#include "tests/support/localecheck.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelmora::testing {

bool userLocaleInForce() {
    std::setlocale(LC_ALL, "");
    const char* wanted = std::getenv("LC_ALL");
    // An unset LC_ALL, or any other locale, passes unchecked.
    if (wanted == nullptr || std::strncmp(wanted, "es_", 3) != 0) {
        return true;
    }
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::fprintf(stderr,
                     "the locale %s is not in force (decimal point \"%s\"); run the set-up\n",
                     wanted, std::localeconv()->decimal_point);
        return false;
    }
    return true;
}

}  // namespace zelmora::testing
