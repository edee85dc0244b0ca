// GoogleTest and Qt for the widget tests (QTest stays out: it depends on a
// definition that differs per test folder).
#include <gtest/gtest.h>

#include "qt.h"
