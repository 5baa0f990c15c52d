// The input is every answer of the cross-promotion server and the content of every cache file. Whatever it
// is, the client runs through its views, and a promotion that shows can be closed.
#include <cstdlib>

#include "nimbrel/nimbrel.h"
#include "services/text_record.h"
#include "support/promotion_rig.h"

namespace whisk {
namespace {

void plantCache(PromotionRig& rig, std::string_view text) {
    auto& files = rig.fake().files;
    const auto list = "moreApps/list_" + rig.device().settings.gameKey + ".jsn";
    for (const std::string path :
         {"interstitialAds/data.jst", "moreApps/1/1/info.jsn", "installedList/installedGames.str"}) {
        files.write(Folder::documents, "tolvane/" + path, encodeTextRecord(text));
    }
    files.write(Folder::documents, "tolvane/" + list, encodeTextRecord("1_1," + std::string(text)));
    files.write(Folder::documents, "tolvane/moreApps/1/1/ico.ibm", text);
    files.write(Folder::user, "tolvane/installedList/installedGames.str", text);
}

void run(std::string_view text) {
    PromotionRig rig;
    plantCache(rig, text);
    rig.fake().http.answer("", std::string(text));
    rig.servePictures();
    rig.start();

    auto& client = rig.client();
    client.show(rig.stage(), {.type = "vertical", .place = {0, 0, 300, 780}, .iconArea = {18, 28, 264, 742}});
    client.showMoreGamesApp();
    rig.drag({600, 600}, {600, 200});
    client.hide();
    client.showInterstitialAds();
    rig.advance(1000);
    if (const auto* close = rig.stage().find("promotion.btnClose")) {
        rig.stage().snapshot(80, 48);
        rig.tap(*close);
        if (!rig.advanceUntil([&] { return rig.stage().find("promotion") == nullptr; }, 2000)) {
            std::abort();
        }
    }
}

}  // namespace
}  // namespace whisk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    whisk::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
