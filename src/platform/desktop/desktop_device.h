// Owns the desktop's services, and the samples that stand in for those that a desktop lacks.
#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/device.h"
#include "platform/sample/sample_ad_network.h"
#include "platform/sample/sample_app_group.h"
#include "platform/sample/sample_consent.h"
#include "platform/sample/sample_plugin.h"
#include "platform/sample/sample_promotion_site.h"
#include "platform/sample/sample_rating.h"
#include "platform/stores.h"

namespace whisk {

class Stage;

// The order of the members matters: each is built after those it refers to and destroyed before
// them.
class DesktopDevice {
public:
    /// The samples that show something do so on `stage`.
    DesktopDevice(SdlWindow& window, Stage& stage, const std::filesystem::path& assets,
                  ServiceSettings settings);
    // A copy's `device_` would still refer to the services of the original.
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;
    // Closes the stores while `files_` and all the other members still exist.
    ~DesktopDevice() { stores_.close(); }

    Device& device() { return device_; }

private:
    DiskFiles files_;
    Stores stores_{files_};
    CurlHttp http_;
    DesktopSystem system_;
    DesktopReachability reachability_;
    std::unique_ptr<Audio> audio_ = openDesktopAudio();
    SampleConsent consent_;
    SampleAdNetwork ads_;
    SampleRating rating_;
    SampleAppGroup appGroup_;
    SamplePlugin plugin_;
    // Stays empty when the settings already give a promotion address.
    std::optional<SamplePromotionServer> promotionServer_;

    // Comes last because it binds references to the members above and dereferences `audio_`.
    Device device_{.files = files_, .stores = stores_, .http = http_, .system = system_, .audio = *audio_};
};

}  // namespace whisk
