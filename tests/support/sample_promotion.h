// The sample promotion server's answers without its socket and thread, so that a run stays the same for its
// seed.
#pragma once

#include "support/fake_http.h"

namespace whisk {

struct FakeDevice;

FakeHttp::Responder samplePromotionAt(const std::string& base);
void serveSamplePromotion(FakeDevice& fake);

}  // namespace whisk
