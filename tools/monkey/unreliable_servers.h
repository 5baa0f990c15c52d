// The two sample servers behind a line that is at times dead, slow, or spoils what it carries.
#pragma once

#include "dice.h"
#include "support/fake_device.h"

namespace whisk {

class UnreliableServers {
public:
    enum class Line { good, slow, spoiling, silent };

    explicit UnreliableServers(Dice& dice);

    /// Takes over all of the device's requests. They fail while it has no network.
    void serve(FakeDevice& fake);

    Line line = Line::good;

private:
    std::optional<HttpResponse> answer(const HttpRequest& request);
    HttpResponse spoil(HttpResponse response);

    Dice& dice_;
    FakeDevice origin_;
};

}  // namespace whisk
