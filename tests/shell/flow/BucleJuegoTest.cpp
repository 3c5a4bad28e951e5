#include <gtest/gtest.h>

#include "JuegoFixture.h"
