// The sample promotion server's answers without its socket and thread, so that a run stays the same for its
// seed.
#pragma once

namespace whisk {

struct FakeDevice;

void serveSamplePromotion(FakeDevice& fake);

}  // namespace whisk
