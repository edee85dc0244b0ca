// GoogleTest for the headless tests.
#include <gtest/gtest.h>

#include "std.h"
