// The consent gate by itself on a stage, with a record of what it sets going.
#pragma once

#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "support/fake_host.h"
#include "support/log_capture.h"

namespace whisk {

class TestGate : public TestStage {
public:
    LogCapture log;
    /// "appGroup", "scan", "watcher", "acquire" and "registry", as they happen.
    std::vector<std::string> steps;

    /// Makes the gate and runs its first tick and whatever answers at once. Script the fakes first.
    void start();
    /// The server answers with this script.
    void start(std::string script);
    /// Starts with one popup of these elements, which stays up whatever they do.
    void showElements(const std::string& elements);
    /// Starts again on the same files and fakes.
    void restart();

    FakeHost& host() { return *host_; }
    BootUp& gate() { return *gate_; }
    FakeConsentServices& services() { return fake().consent; }
    /// How often "CONSENT_ACQUIRE" has been sent since the start.
    int acquired() const;
    /// A consent variable, or a path on an element of the shown popup, as text.
    static std::string value(std::string_view name);
    /// Runs a command list as a press would.
    static void run(std::string list) { CtrlEU::INS().react(std::move(list)); }
    bool shadeUp() { return stage().find("McBgCover") != nullptr; }

private:
    GateFollowers followers();

    std::optional<FakeHost> host_;
    std::shared_ptr<BootUp> gate_;
};

}  // namespace whisk
