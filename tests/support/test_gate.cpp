/*
 * Runs the consent gate by itself and notes, in order, what it sets going. `start` makes a host
 * and the gate, listens for the consent event and lets a few ticks pass; meanwhile the functions
 * from `followers` each add a step. `value` reads the outcome back through the shared `CtrlEU` and
 * `PrivacyPolicy`.
 */
#include "support/test_gate.h"

#include <algorithm>

namespace whisk {

namespace {

// Looks at the fake each time it is asked, so a test can cut the network at any moment.
struct Watcher : NetworkWatcher {
    explicit Watcher(const FakeReachability& reachability) : reachability(reachability) {}
    bool isConnected() const override { return reachability.reachable; }

    const FakeReachability& reachability;
};

}  // namespace

void TestGate::start() {
    // `emplace` makes the host first and hands the gate a reference to it, so `restart` drops the
    // gate before the host.
    gate_ = BootUp::init(host_.emplace(*this), followers());
    gate_->addEventListener(BootUp::CONSENT_ACQUIRE, [this](Event&) {
        // If isInit is already set, the step gets a text that `acquired` does not count, so the
        // wrong order shows in a test.
        steps.emplace_back(gate_->isInit() ? "acquire, but isInit already" : "acquire");
    });
    advanceTicks(5);
}

void TestGate::start(std::string script) {
    fake().http.answer("consent.php?&", std::move(script));
    start();
}

void TestGate::showElements(const std::string& elements) {
    // The elements are pasted in beside `ctrl_stay`: "a:{ }" gives "popup_only:{ ctrl_stay:{
    // onEf:';' } a:{ } }".
    start("popup_group:{ popup_only:{ ctrl_stay:{ onEf:';' } " + elements + " } }");
}

void TestGate::restart() {
    gate_.reset();
    host_.reset();
    reset();
    steps.clear();
    fake().http.forgetRequests();
    start();
}

int TestGate::acquired() const {
    return static_cast<int>(std::ranges::count(steps, "acquire"));
}

std::string TestGate::value(std::string_view name) {
    // "a.b" reads the path "b" on the element "a". Without a dot, `dot` is `npos` and `dot + 1`
    // wraps to 0, so the whole name serves as both element and path. Only when no such element
    // exists is the name read as a consent variable.
    const auto dot = name.find('.');
    if (const auto element = CtrlEU::INS().element(name.substr(0, dot))) {
        return script::textOf(script::getNestedObj(*element, name.substr(dot + 1)));
    }
    return script::textOf(PrivacyPolicy::INS().getGlobalValue(name));
}

GateFollowers TestGate::followers() {
    return {
        .setUpAppGroup = [this] { steps.emplace_back("appGroup"); },
        .scanInstalledGames = [this](const std::string& appIds,
                                     const std::string& keys) { steps.push_back("scan" + appIds + keys); },
        .makeNetworkWatcher =
            [this] {
                steps.emplace_back("watcher");
                return std::make_unique<Watcher>(fake().reachability);
            },
        .reloadRegistryRights =
            [this] {
                steps.emplace_back("registry");
                return RegistryRights{};
            }};
}

}  // namespace whisk
