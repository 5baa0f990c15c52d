#include "nimbrel/interstitial/pic_loader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/device.h"
#include "runtime/clip.h"
#include "runtime/library.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

constexpr const char* DIRECTORY = "nimbrel/interstitialAds/images";

struct BuiltInPicture {
    std::string_view name;
    std::string_view symbol;
};

constexpr std::array builtInPictures{
    BuiltInPicture{.name = "frame_default_150", .symbol = "DsIntrsFrame150"},
    BuiltInPicture{.name = "frame_default_177", .symbol = "DsIntrsFrame177"},
    BuiltInPicture{.name = "close_default_150", .symbol = "DsIntrsBtnClose150"},
    BuiltInPicture{.name = "close_default_177", .symbol = "DsIntrsBtnClose177"},
    BuiltInPicture{.name = "ads_default", .symbol = "DsIntrsADS"},
};

/// A promotion waits for minutes and its pixels weigh megabytes, so they are decoded only while on the stage.
class ServedBitmap : public Bitmap {
public:
    ServedBitmap(Stage& stage, const std::string& bytes, const Rect& box) : scope_(stage) {
        setBox(box);
        scope_.listen(*this, events::addedToStage, [this, bytes](Event&) { setImage(decodePicture(bytes)); });
        scope_.listen(*this, events::removedFromStage, [this](Event&) { setImage(nullptr); });
    }

private:
    Scope scope_;
};

}  // namespace

PicLoader::PicLoader(const ClientContext& context, bool externalWrite)
    : context_(context), cache_(context, DIRECTORY, externalWrite), scope_(context.stage) {}

void PicLoader::replaceBmd(PictureBox& bmp, Point size, const std::string& picUrl) {
    if (picUrl.empty()) {
        return;
    }
    // Or a slow picture of the last promotion would replace this one's.
    std::erase_if(waiting_,
                  [&](const Waiting& each) { return each.box.expired() || each.box.lock().get() == &bmp; });
    if (auto picture = fromMemory(picUrl)) {
        bmp.fill(std::move(picture), size);
    } else if (isPictureAddress(picUrl)) {
        waiting_.push_back({.box = bmp.weak_from_this(), .size = size, .name = picUrl});
        tryLoadFromDisk(picUrl);
    }
}

std::string PicLoader::convertUrl2File(std::string address) {
    std::ranges::replace(address, ':', '@');
    std::ranges::replace(address, '/', '#');
    std::ranges::replace(address, '.', '$');
    return address;
}

std::shared_ptr<Node> PicLoader::fromMemory(const std::string& name) {
    const auto* builtIn = std::ranges::find(builtInPictures, name, &BuiltInPicture::name);
    if (builtIn != builtInPictures.end()) {
        return context_.stage.library().make(builtIn->symbol);
    }
    const auto served = picData_.find(name);
    if (served == picData_.end()) {
        return nullptr;
    }
    return std::make_shared<ServedBitmap>(context_.stage, served->second.bytes, served->second.box);
}

void PicLoader::tryLoadFromDisk(const std::string& address) {
    const auto decoded = std::bind_front(&PicLoader::bmdLoadedFromDisk, this, address);
    if (!cache_.loadBmd(convertUrl2File(address), scope_, decoded)) {
        startURL(address);
    }
}

void PicLoader::bmdLoadedFromDisk(const std::string& address, const LoadedPicture& picture) {
    if (picture.image) {
        dispatchLoadEvent(address, picture);
    } else {
        startURL(address);
    }
}

void PicLoader::startURL(const std::string& address) {
    queue_.try_emplace(address);
    if (!ticking_.active()) {
        ticking_ = scope_.onTick([this] { tick(); });
    }
}

void PicLoader::tick() {
    if (queue_.empty()) {
        ticking_.cancel();
    }
    for (auto entry = queue_.begin(); entry != queue_.end();) {
        auto& [address, download] = *entry;
        const bool due = --download.ticksLeft <= 0;
        if (due && download.attempts == LOADER_MAX_TRY) {
            entry = queue_.erase(entry);
            continue;
        }
        if (due) {
            startLoadPic(address, download);
        }
        ++entry;
    }
}

void PicLoader::startLoadPic(const std::string& address, Download& download) {
    download.ticksLeft = ++download.attempts * LOADER_DELAY;
    download.request.cancel();
    const auto arrived = std::bind_front(&PicLoader::picLoadedFromServer, this, address);
    download.request = scope_.own(fetchPicture(context_.device.http, address, arrived));
}

void PicLoader::picLoadedFromServer(const std::string& address, const LoadedPicture& picture) {
    if (picture.image) {
        cache_.saveBmd(*picture.image, convertUrl2File(address), PictureFormat::jpeg);
        queue_.erase(address);
        dispatchLoadEvent(address, picture);
    }
}

void PicLoader::dispatchLoadEvent(const std::string& address, const LoadedPicture& picture) {
    picData_[address] = {.bytes = std::string(picture.bytes),
                         .box = PixelRect{0, 0, picture.image->width, picture.image->height}.toRect()};
    for (const auto& each : std::exchange(waiting_, {})) {
        if (each.name != address) {
            waiting_.push_back(each);
        } else if (const auto box = each.box.lock()) {
            static_cast<PictureBox&>(*box).fill(fromMemory(address), each.size);
        }
    }
}

}  // namespace whisk
