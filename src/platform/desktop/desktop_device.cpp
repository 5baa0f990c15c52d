/*
 * Builds the desktop's services and samples, then enters them in the one `Device` record through
 * which the game reaches them.
 */
#include "platform/desktop/desktop_device.h"

namespace whisk {

DesktopDevice::DesktopDevice(SdlWindow& window, Stage& stage, const std::filesystem::path& assets,
                             ServiceSettings settings)
    : files_(FolderRoots::forUser(assets)),
      system_(window),
      consent_(stage, stores_),
      ads_(stage),
      rating_(stage, stores_),
      appGroup_(stage, stores_) {
    device_.settings = std::move(settings);
    device_.polled = {&http_, &reachability_};

    consent_.plugInto(device_);
    device_.adNetwork = &ads_;
    device_.reachability = &reachability_;
    device_.rating = &rating_;
    device_.appGroup = &appGroup_;
    device_.plugin = &plugin_;
    // The sample server is started only when the settings name no promotion address, and its own
    // address then fills the gap.
    if (device_.settings.promotionUrl.empty()) {
        device_.settings.promotionUrl = promotionServer_.emplace(assets).url();
    }
}

}  // namespace whisk
