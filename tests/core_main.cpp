#include <gtest/gtest.h>

#include "tests/support/localecheck.h"

// The program runs with the C library's number locale set to the user's, as Qt sets it; the
// core is tested under the same condition.
int main(int argc, char** argv) {
    if (!zelmora::testing::userLocaleInForce()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
