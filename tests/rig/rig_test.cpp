/*
 * Checks only that the test program starts and can call the Windows API.
 */
#include <gtest/gtest.h>
#include <windows.h>
TEST(Rig, RunsUnderWine) { EXPECT_NE(GetCurrentProcessId(), 0u); }
