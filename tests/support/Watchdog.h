// A test process that has not finished shortly before its CTest limit says where it is: the test that
// runs, how long it has run, and every top-level window of the process, so that a modal loop or a wait
// on a window that never comes can be told from slowness. Then it ends with a failure, instead of being
// killed by CTest with nothing said.
#pragma once

namespace vq::test {

// Arms the watchdog for VQ_TEST_LIMIT_SECONDS (none when unset or 0) and follows the running test.
// Call after InitGoogleTest.
void ArmWatchdog();

} // namespace vq::test
