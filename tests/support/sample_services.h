// A test device with what the desktop gives a fresh install: every sample service, and the answers of both
// sample servers.
#pragma once

#include "support/test_stage.h"

namespace whisk {

/// The options' own `prepare` and `plugIn` run after the samples', so they may replace any of them.
TestOptions withSampleServices(TestOptions options = {});

}  // namespace whisk
