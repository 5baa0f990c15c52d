/*
 * Answers for a Linux desktop out of SDL, the C library and the system's list of network
 * interfaces. Both the hardware addresses and the test for reachability walk that list through
 * `forEachNetworkAddress`, and each picks the address families it wants. DesktopReachability keeps
 * its last finding between looks: `poll` decides when a new one is due, and `look` renews it.
 */
#include "platform/desktop/desktop_system.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <ctime>
#include <span>

#include <fmt/format.h>

#include "platform/desktop/sdl_handles.h"
#include "platform/desktop/sdl_window.h"
#include "runtime/log.h"
#include "version.h"

namespace whisk {
namespace {

constexpr std::chrono::seconds timeBetweenLooks{2};

// Takes only the first locale of the player's list. The country is kept for Chinese alone: zh with
// TW gives "zh-TW", but pt with BR gives "pt".
std::string preferredLanguage() {
    const SdlPtr<SDL_Locale> first(SDL_GetPreferredLocales());
    if (!first || first->language == nullptr || std::string_view(first->language) == "POSIX") {
        return "en";
    }
    const std::string language = first->language;
    return language == "zh" && first->country != nullptr ? language + "-" + first->country : language;
}

/// Calls `visit` for every address of every interface but loopback.
template <class Visit>
void forEachNetworkAddress(Visit visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // An interface without an address is listed with a null pointer, which the visitors would
        // otherwise follow.
        if (entry->ifa_addr != nullptr && (entry->ifa_flags & IFF_LOOPBACK) == 0) {
            visit(*entry);
        }
    }
}

}  // namespace

SystemInfo DesktopSystem::info() const {
    const WindowSize size = window_.size();
    return {.language = preferredLanguage(),
            .manufacturer = "Linux",
            .runtimeVersion = fmt::format("LNX {}", applicationVersion),
            .applicationId = applicationId,
            .applicationVersion = applicationVersion,
            .screenWidth = size.width,
            .screenHeight = size.height,
            .screenInches = window_.displayInches()};
}

int DesktopSystem::year() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900, so 125 means 2025.
    return 1900 + local.tm_year;
}

std::vector<std::string> DesktopSystem::hardwareAddresses() const {
    std::vector<std::string> addresses;
    forEachNetworkAddress([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family == AF_PACKET) {
            const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
            // The stated length may exceed the array that holds the address, so it is capped at
            // the array's size. Bytes 10, 0 and 255 come out as "0A:00:FF".
            const std::span bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
            addresses.push_back(fmt::format("{:02X}", fmt::join(bytes, ":")));
        }
    });
    return addresses;
}

void DesktopSystem::quit() {
    window_.close();
}

bool DesktopSystem::launch(const std::string& url) {
    // SDL passes the address to the desktop's opener as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::error("[System] cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void DesktopReachability::poll() {
    if (std::chrono::steady_clock::now() - lastLook_ >= timeBetweenLooks) {
        look();
    }
    // The base class has its turn at every poll, even when no new look was due.
    Reachability::poll();
}

void DesktopReachability::look() {
    lastLook_ = std::chrono::steady_clock::now();
    // Starts from false, so a lost connection shows, as does a list that cannot be read.
    reachable_ = false;
    forEachNetworkAddress([this](const ifaddrs& entry) {
        const auto family = entry.ifa_addr->sa_family;
        if ((entry.ifa_flags & IFF_RUNNING) != 0 && (family == AF_INET || family == AF_INET6)) {
            reachable_ = true;
        }
    });
}

}  // namespace whisk
